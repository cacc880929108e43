// The video-compose launcher finds the engine of the installed video runtime
// the way the worker's environment describes it, passes arguments and the
// exit status through, and says plainly when the runtime is missing. The two
// template pages keep the scene contract they teach.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "scripts_fixture.h"
#include "skills/builtin/files.h"

namespace fs = std::filesystem;
using builtin_scripts_test::BuiltinScriptsTest;

namespace {

// Each test gets the video-compose skill written into its temporary folder, plus a runtime home
// under work("video") with an engine at orvik-video/index.mjs and ffmpeg/ffprobe files. Tests
// choose which of these the launcher sees only through the environment they pass to launch().
class VideoLauncherTest : public BuiltinScriptsTest {
 protected:
  void SetUp() override {
    // Node is needed because the launcher and every engine these tests start are .mjs scripts.
    ORVIK_REQUIRE_PEER(orvik_test::missing_program("node", "Debian package nodejs"));
    skill_ = provision("video-compose");
    // A stand-in video runtime: an engine that reports what it was given.
    home_ = work("video");
    // The engine prints its arguments, the HYPERFRAMES_FFMPEG_PATH and HYPERFRAMES_FFPROBE_PATH it
    // received, and ORVIK_TEST_NODE or 'own'. It then exits with ENGINE_EXIT (0 when unset), so
    // one run checks arguments, tool paths, Node choice and exit status together.
    orvik_test::write_file(home_ / "orvik-video/index.mjs",
                           "console.log(JSON.stringify({ argv: process.argv.slice(2), ffmpeg: process.env.HYPERFRAMES_FFMPEG_PATH,\n"
                           "  ffprobe: process.env.HYPERFRAMES_FFPROBE_PATH, node: process.env.ORVIK_TEST_NODE ?? 'own' }));\n"
                           "process.exit(Number(process.env.ENGINE_EXIT ?? 0));\n");
    // Empty files suffice: the tests only need these paths to exist, and the doctor reports
    // ffprobe missing once the file is removed.
    orvik_test::write_file(home_ / "ffmpeg/ffmpeg", "");
    orvik_test::write_file(home_ / "ffmpeg/ffprobe", "");
  }
  // The child's whole environment: PATH and HOME, plus `extra`.
  static std::vector<std::string> env(std::vector<std::string> extra) {
    // Because `env` becomes the child's whole environment, PATH is kept so sh and node resolve,
    // and HOME falls back to "/". No other variable of the test process, such as an
    // ORVIK_VIDEO_HOME of its own, reaches the launcher.
    extra.push_back(std::string("PATH=") + std::getenv("PATH"));
    extra.push_back(std::string("HOME=") + (std::getenv("HOME") ? std::getenv("HOME") : "/"));
    return extra;
  }
  orvik_runtime::common::ProcessOutput launch(std::vector<std::string> args, std::vector<std::string> extra_env) const {
    // The launcher is started as `node <skill>/scripts/video.mjs <args>`, with the test's
    // temporary folder as working directory.
    args.insert(args.begin(), {"node", (skill_ / "scripts/video.mjs").string()});
    return run(args, env(std::move(extra_env)));
  }
  fs::path skill_;
  fs::path home_;
};

}  // namespace

// With no ORVIK_VIDEO_HOME, render must stop with exit 3 and the plain message. The doctor,
// pointed at a folder that does not exist, exits 1 with the engine listed as missing. No arguments
// at all gives exit 2.
TEST_F(VideoLauncherTest, MissingRuntimeIsReportedNotGuessed) {
  auto r = launch({"render", "project", "-o", "out.mp4"}, {});
  EXPECT_EQ(r.exit_code, 3) << r.stdout_data << r.stderr_data;
  EXPECT_NE(r.stderr_data.find("the video runtime is not installed"), std::string::npos) << r.stderr_data;
  auto doctor = launch({"doctor"}, {"ORVIK_VIDEO_HOME=" + work("nowhere").string()});
  EXPECT_EQ(doctor.exit_code, 1);
  EXPECT_NE(doctor.stdout_data.find("engine   missing"), std::string::npos) << doctor.stdout_data;
  EXPECT_NE(doctor.stdout_data.find("FAILED: the video runtime is not installed"), std::string::npos) << doctor.stdout_data;
  auto usage = launch({}, {});
  EXPECT_EQ(usage.exit_code, 2);
}

TEST_F(VideoLauncherTest, ArgumentsAndExitStatusPassThrough) {
  // "my project" contains a space, so finding it as one argv entry shows the arguments were not
  // re-split. ENGINE_EXIT=4 must come back as the launcher's own exit code.
  auto r = launch({"render", "my project", "-o", "out.mp4", "--fps", "30"},
                  {"ORVIK_VIDEO_HOME=" + home_.string(), "ENGINE_EXIT=4"});
  EXPECT_EQ(r.exit_code, 4) << r.stderr_data;
  EXPECT_NE(r.stdout_data.find("\"argv\":[\"render\",\"my project\",\"-o\",\"out.mp4\",\"--fps\",\"30\"]"), std::string::npos)
      << r.stdout_data;
  // With the HYPERFRAMES variables unset, the launcher must point both at the home's ffmpeg
  // folder.
  EXPECT_NE(r.stdout_data.find("\"ffmpeg\":\"" + (home_ / "ffmpeg/ffmpeg").string() + "\""), std::string::npos) << r.stdout_data;
  EXPECT_NE(r.stdout_data.find("\"ffprobe\":\"" + (home_ / "ffmpeg/ffprobe").string() + "\""), std::string::npos) << r.stdout_data;

  auto doctor = launch({"doctor"}, {"ORVIK_VIDEO_HOME=" + home_.string()});
  EXPECT_EQ(doctor.exit_code, 0) << doctor.stdout_data;
  EXPECT_NE(doctor.stdout_data.find("OK: the video runtime is ready"), std::string::npos) << doctor.stdout_data;
}

// The worker's variables win: ORVIK_VIDEO_ENTRY over the home's entry, the
// ffmpeg variables as set, and the Node of the Node runtime when present.
TEST_F(VideoLauncherTest, WorkerVariablesChooseEngineToolsAndNode) {
  // This entry prints plain text, so the exact stdout shows that this entry ran and not the home's
  // index.mjs.
  orvik_test::write_file(work("elsewhere/entry.mjs"), "console.log('other engine ' + process.argv.slice(2).join(' '));\n");
  orvik_test::write_file(work("tools/ffmpeg"), "");
  orvik_test::write_file(work("node-runtime/bin/node"), "#!/bin/sh\nORVIK_TEST_NODE=runtime exec node \"$@\"\n");
  fs::permissions(work("node-runtime/bin/node"), fs::perms::owner_all);

  auto entry = launch({"check", "p"}, {"ORVIK_VIDEO_HOME=" + home_.string(),
                                       "ORVIK_VIDEO_ENTRY=" + work("elsewhere/entry.mjs").string()});
  EXPECT_EQ(entry.exit_code, 0) << entry.stderr_data;
  EXPECT_EQ(entry.stdout_data, "other engine check p\n");

  auto tools = launch({"still", "p"}, {"ORVIK_VIDEO_HOME=" + home_.string(),
                                       "HYPERFRAMES_FFMPEG_PATH=" + work("tools/ffmpeg").string(),
                                       "ORVIK_NODE_RUNTIME_ROOT=" + work("node-runtime").string()});
  EXPECT_EQ(tools.exit_code, 0) << tools.stderr_data;
  EXPECT_NE(tools.stdout_data.find("\"ffmpeg\":\"" + work("tools/ffmpeg").string() + "\""), std::string::npos) << tools.stdout_data;
  EXPECT_NE(tools.stdout_data.find("\"node\":\"runtime\""), std::string::npos) << tools.stdout_data;

  // The doctor must fail (exit 1) on a missing ffprobe even though the engine and ffmpeg are
  // present.
  fs::remove(home_ / "ffmpeg/ffprobe");
  auto doctor = launch({"doctor"}, {"ORVIK_VIDEO_HOME=" + home_.string()});
  EXPECT_EQ(doctor.exit_code, 1);
  EXPECT_NE(doctor.stdout_data.find("ffprobe  missing"), std::string::npos) << doctor.stdout_data;
}

// Each template's scenes follow one another without gaps (overlaps are
// crossfades), stay inside the stage's length, and end where the stage ends.
TEST(VideoTemplates, ScenesFollowTheContract) {
  namespace files = orvik_runtime::skills::builtin_files;
  // The attributes must appear in this order, with data-fps fixed at 30. The groups capture width,
  // height and total duration.
  const std::regex stage_re(R"re(id="stage" data-width="(\d+)" data-height="(\d+)" data-fps="30" data-duration="([\d.]+)")re");
  // Any class starting with "scene" counts. Start and duration must directly follow the class
  // attribute.
  const std::regex scene_re(R"re(class="scene[^"]*" data-start="([\d.]+)" data-duration="([\d.]+)")re");
  // The short template is portrait (1080x1920) and the explainer landscape (1920x1080).
  const std::tuple<std::string_view, int, int> pages[] = {{files::kVideoShortTemplate, 1080, 1920},
                                                         {files::kVideoExplainerTemplate, 1920, 1080}};
  for (const auto& [page_view, width, height] : pages) {
    const std::string page(page_view);
    std::smatch stage;
    ASSERT_TRUE(std::regex_search(page, stage, stage_re));
    EXPECT_EQ(std::stoi(stage[1]), width);
    EXPECT_EQ(std::stoi(stage[2]), height);
    // The stage's CSS size must match its data attributes.
    EXPECT_NE(page.find("width: " + std::to_string(width) + "px; height: " + std::to_string(height) + "px"), std::string::npos);
    const double total = std::stod(stage[3]);
    double end = 0;
    int scenes = 0;
    // Scenes are read in page order, and `end` holds the furthest end seen so far. For example,
    // (0,4), (3.5,3), (6.5,3.5): 3.5 ≤ 4 is a crossfade, end becomes 6.5, then 6.5 ≤ 6.5, and end
    // becomes 10, which must equal the stage duration.
    for (auto it = std::sregex_iterator(page.begin(), page.end(), scene_re); it != std::sregex_iterator(); ++it) {
      const double start = std::stod((*it)[1]), duration = std::stod((*it)[2]);
      // The 1e-9 slack absorbs rounding from parsing decimals such as 3.5 + 3.
      EXPECT_LE(start, end + 1e-9) << "a gap before the scene at " << start;
      EXPECT_GT(duration, 0);
      end = std::max(end, start + duration);
      ++scenes;
    }
    EXPECT_GE(scenes, 3);
    EXPECT_DOUBLE_EQ(end, total);
    EXPECT_NE(page.find("window.__seek = function (t)"), std::string::npos);
    // Any "http" substring fails the check, including one in text or a comment.
    EXPECT_EQ(page.find("http"), std::string::npos) << "a template loads nothing from the network";
  }
}
