// A schedule that names a skill, run by the built orvik-agentd against the
// stand-in backend, with the skill catalog in the run's own home folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>

#include <nlohmann/json.hpp>

#include "common/env.h"
#include "resources/config.h"
#include "support/address_shapes.h"
#include "skills/instruction.h"
#include "support/temp_dir.h"
#include "worker_fixture.h"

namespace {

using nlohmann::json;
namespace env = orvik_runtime::common::env;

class SkillRun : public worker_test::WorkerTest {
 protected:
  void SetUp() override {
    // No resource pack may be fetched from anywhere but this machine.
    extra_env_ = {"ORVIK_RESOURCE_BASE_DIR=" + (dir_ / "resources").string(),
                  "ORVIK_RESOURCE_PACK_BASE_URL=http://127.0.0.1:9/none"};
    WorkerTest::SetUp();
  }

  std::filesystem::path catalog() const { return home() / ".orvik" / "skills"; }

  // `dispatch_once` under a time limit: a worker that blocks on a file is a
  // failure of this test, not a test run that never ends.
  json bounded_dispatch_once() {
    const std::vector<std::string> argv = {
        "timeout", "-k", "5", "60", orvik_test::built_program("src/bin/orvik-agentd/orvik-agentd").string(),
        "dispatch-once", "--root", ws().string()};
    // The machine secret goes through `env`: the child runner keeps secrets
    // from every child it starts, `timeout` included.
    auto out = orvik_test::run(orvik_test::with_env({kMachineSecret}, argv), "", env());
    EXPECT_EQ(out.exit_code, 0) << "(124: still running after 60 s) " << out.stderr_data;
    last_stderr_ = out.stderr_data;
    return json::parse(out.stdout_data, nullptr, false);
  }

  // The instruction the worker builds for the skill, built here in the same
  // home and configuration folders.
  std::string instruction_of(const std::string& name) {
    env::ScopedVar h("HOME", home().string());
    env::ScopedVar c("ORVIK_CONFIG_DIR", config().string());
    env::ScopedVar s("ORVIK_MACHINE_SECRET", std::string("worker-test-machine-secret"));
    auto text = orvik_runtime::skills::build_skill_instruction(name);
    EXPECT_TRUE(text) << text.error();
    return text ? *text : "";
  }

  // The content of the last user item of the one generation request sent.
  std::string sent_user_text() {
    auto sent = backend_.requests_to(orvik_test::kGenerationPath);
    EXPECT_EQ(sent.size(), 1u);
    if (sent.empty()) return "";
    const json body = json::parse(sent[0].body, nullptr, false);
    std::string last;
    std::function<void(const json&)> walk = [&](const json& v) {
      if (v.is_object()) {
        if (v.value("role", "") == "user" && v.contains("content") && v["content"].is_string()) {
          last = v["content"].get<std::string>();
        }
        for (const auto& [k, m] : v.items()) walk(m);
      } else if (v.is_array()) {
        for (const auto& m : v) walk(m);
      }
    };
    walk(body);
    return last;
  }
};

constexpr const char* kSkillMd =
    "---\nname: weekly-digest\ndescription: Writes the weekly digest\n---\n"
    "Collect the week's notes and write a short digest.\n\n\n";

TEST_F(SkillRun, AUserSkillPutsItsInstructionBeforeTheGoal) {
  orvik_test::write_file(catalog() / "weekly-digest" / "SKILL.md", kSkillMd);
  seed({"--root", ws().string(), "--skill", "  weekly-digest ", "--prompt", "Summarise the week"});
  const std::string instruction = instruction_of("weekly-digest");
  ASSERT_NE(instruction.find("Collect the week's notes"), std::string::npos) << instruction;

  const json result = dispatch_once();
  ASSERT_TRUE(result.is_object()) << last_stderr_;
  EXPECT_EQ(result["errors"], json::array()) << last_stderr_;
  const std::string expected = instruction + "\n\n" + "Summarise the week";
  EXPECT_EQ(sent_user_text(), expected);
  // The backend echoes the execution goal; the stored user message keeps
  // the schedule's own goal.
  EXPECT_EQ(rows("SELECT content FROM session_messages WHERE role = 'assistant'"),
            std::vector<std::string>{"echo: " + expected});
  EXPECT_EQ(rows("SELECT content FROM session_messages WHERE role = 'user'"),
            std::vector<std::string>{"Summarise the week"});
  EXPECT_EQ(rows("SELECT status FROM agent_runs"), std::vector<std::string>{"completed"});
  EXPECT_EQ(last_stderr_.find("[skill]"), std::string::npos) << last_stderr_;
}

TEST_F(SkillRun, AFailedRequirementInstallOnlyAddsTheNote) {
  orvik_test::write_file(catalog() / "weekly-digest" / "SKILL.md", kSkillMd);
  orvik_test::write_file(catalog() / "weekly-digest" / "skill-deps.json", R"({"runtime": [" COBOL "]})");
  seed({"--root", ws().string(), "--skill", "weekly-digest", "--prompt", "Summarise the week"});
  const std::string instruction = instruction_of("weekly-digest");

  const json result = dispatch_once();
  ASSERT_TRUE(result.is_object()) << last_stderr_;
  EXPECT_EQ(result["errors"], json::array()) << last_stderr_;
  const std::string error = "Unsupported runtime in skill-deps.json: cobol (supported: node/python/video family)";
  EXPECT_NE(last_stderr_.find("[skill] Failed to install requirements for weekly-digest: " + error + "\n"),
            std::string::npos)
      << last_stderr_;
  // Trailing blank lines of the instruction go; the note follows one empty line.
  std::string trimmed = instruction;
  while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == ' ')) trimmed.pop_back();
  EXPECT_EQ(sent_user_text(), trimmed + "\n\n> Dependency install failed: " + error +
                                  "\n> Steps needing those dependencies may fail; report this rather than working "
                                  "around it.\n\nSummarise the week");
  EXPECT_EQ(rows("SELECT status FROM agent_runs"), std::vector<std::string>{"completed"});
}

// A pack mirror whose address holds a user and password, and a download that
// fails: the failure reaches the model's prompt, the store and standard
// error with the address, but never with its user or password. Every text
// the worker stored (each table, read by the sqlite3 program, and every file
// it wrote), printed and sent is searched.
TEST_F(SkillRun, AMirrorsUserAndPasswordShowInNoTextTheWorkerWrites) {
  const std::string user = orvik_test::kAddressUser;
  const std::string password = orvik_test::kAddressPassword;
  const std::string mirror = backend_.base_url();  // answers 404 to every file
  const std::string with_credentials = "http://" + user + ":" + password + "@" + mirror.substr(7);
  extra_env_ = {"ORVIK_RESOURCE_BASE_DIR=" + (dir_ / "resources").string(),
                "ORVIK_RESOURCE_PACK_BASE_URL=" + with_credentials + "/res",
                "ORVIK_UPDATE_MANIFEST_URL=" + with_credentials + "/latest.json"};
  orvik_test::write_file(catalog() / "weekly-digest" / "SKILL.md", kSkillMd);
  orvik_test::write_file(catalog() / "weekly-digest" / "skill-deps.json", R"({"runtime": ["node"]})");
  seed({"--root", ws().string(), "--skill", "weekly-digest", "--prompt", "Summarise the week"});

  const auto out = run_dispatch_once();
  ASSERT_EQ(out.exit_code, 0) << out.stderr_data;
  // The download was asked for, with the credentials, and failed.
  const std::string error =
      "Download failed: " + mirror + "/res/0.1.0/" + orvik_runtime::resources::config::platform_id() + "/manifest.json";
  EXPECT_NE(out.stderr_data.find("[skill] Failed to install requirements for weekly-digest: " + error + "\n"),
            std::string::npos)
      << out.stderr_data;
  ASSERT_EQ(backend_.count(orvik_test::kGenerationPath), 1u) << out.stderr_data;
  EXPECT_NE(backend_.requests_to(orvik_test::kGenerationPath)[0].body.find("> Dependency install failed: " + error),
            std::string::npos);
  EXPECT_EQ(rows("SELECT status FROM agent_runs"), std::vector<std::string>{"completed"});

  const auto holds_credentials = [&](const std::string& text) {
    return text.find(password) != std::string::npos || text.find(user) != std::string::npos;
  };
  EXPECT_FALSE(holds_credentials(out.stdout_data)) << out.stdout_data;
  EXPECT_FALSE(holds_credentials(out.stderr_data)) << out.stderr_data;
  const std::string dump = cli(".dump");
  EXPECT_NE(dump.find("Dependency install failed"), std::string::npos);
  EXPECT_FALSE(holds_credentials(dump));
  for (const auto& request : backend_.requests()) {
    std::string sent = request.body;
    for (const auto& line : request.raw_header_lines) sent += line + "\n";
    EXPECT_FALSE(holds_credentials(sent)) << request.path;
  }
  // Whatever else the worker wrote: the store's own files, the pack folder.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.path())) {
    if (!entry.is_regular_file()) continue;
    EXPECT_FALSE(holds_credentials(orvik_test::read_file(entry.path()))) << entry.path();
  }
}

// A built-in skill switched off, by default or by the policy file, fails the
// run before anything of it is installed and before any model call.
TEST_F(SkillRun, ADisabledBuiltinSkillFailsTheRun) {
  struct Case {
    std::string skill;
    std::optional<std::string> policy;
  };
  for (const Case& c : {Case{"video-compose", std::nullopt},
                        Case{"docx", std::string(R"({"builtinSkillOverrides":{"docx":false}})")}}) {
    SCOPED_TRACE(c.skill);
    backend_.clear_requests();
    orvik_test::write_file(catalog() / ".builtin" / c.skill / "SKILL.md",
                           "---\nname: " + c.skill + "\ndescription: Built in\n---\nBody.\n");
    orvik_test::write_file(catalog() / ".builtin" / c.skill / "skill-deps.json", R"({"runtime": ["cobol"]})");
    if (c.policy) orvik_test::write_file(config() / "skill_policy.json", *c.policy);
    seed({"--root", ws().string(), "--skill", c.skill, "--prompt", "Go"});

    const json result = dispatch_once();
    ASSERT_TRUE(result.is_object()) << last_stderr_;
    ASSERT_EQ(result["errors"].size(), 1u) << result.dump();
    EXPECT_NE(result["errors"][0].get<std::string>().find("Skill '" + c.skill + "' is disabled in settings."),
              std::string::npos)
        << result.dump();
    EXPECT_EQ(last_stderr_.find("[skill]"), std::string::npos) << last_stderr_;
    EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 0u);
  }
}

// A FIFO or a link to /dev/zero in place of a dependency file made the
// worker wait forever or read until memory ran out. Now the installation
// fails at once, so the run goes on with the install note, as any failed
// installation does.
TEST_F(SkillRun, ADependencyFileThatIsNotARegularFileOnlyAddsTheNote) {
  struct File {
    std::string relative;
    std::string label;
  };
  const std::vector<File> files = {
      {"skill-deps.json", "skill-deps.json"},      {"scripts/requirements.txt", "requirements file"},
      {"requirements.txt", "requirements file"},   {"scripts/package.json", "package.json"},
      {"package.json", "package.json"},            {"scripts/packages.json", "packages.json"},
      {"packages.json", "packages.json"},
  };
  const std::filesystem::path skill = catalog() / "weekly-digest";
  for (const File& file : files) {
    for (bool fifo : {true, false}) {
      SCOPED_TRACE(file.relative + (fifo ? " as a FIFO" : " linked to /dev/zero"));
      std::filesystem::remove_all(skill);
      orvik_test::write_file(skill / "SKILL.md", kSkillMd);
      const std::filesystem::path path = skill / file.relative;
      std::filesystem::create_directories(path.parent_path());
      if (fifo) {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      } else {
        std::filesystem::create_symlink("/dev/zero", path);
      }
      backend_.clear_requests();
      seed({"--root", ws().string(), "--skill", "weekly-digest", "--prompt", "Summarise the week"});
      const std::string instruction = instruction_of("weekly-digest");

      const json result = bounded_dispatch_once();
      ASSERT_TRUE(result.is_object()) << last_stderr_;
      EXPECT_EQ(result["errors"], json::array()) << last_stderr_;
      const std::string error = "Failed to read " + file.label + ": " + path.string() + ": not a regular file";
      EXPECT_NE(last_stderr_.find("[skill] Failed to install requirements for weekly-digest: " + error + "\n"),
                std::string::npos)
          << last_stderr_;
      std::string trimmed = instruction;
      while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
      EXPECT_EQ(sent_user_text(), trimmed + "\n\n> Dependency install failed: " + error +
                                      "\n> Steps needing those dependencies may fail; report this rather than "
                                      "working around it.\n\nSummarise the week");
      EXPECT_EQ(rows("SELECT status FROM agent_runs ORDER BY created_at DESC, rowid DESC LIMIT 1"),
                std::vector<std::string>{"completed"});
    }
  }
}

// A SKILL.md that cannot be read as text fails the run with the read error
// before the model is asked. Invalid UTF-8 used to pass here and fail later
// inside the JSON writer, with the writer's text as the run's error.
TEST_F(SkillRun, ASkillMdThatCannotBeReadFailsTheRun) {
  const std::filesystem::path md = catalog() / "weekly-digest" / "SKILL.md";
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { orvik_test::write_file(md, std::string(kSkillMd) + "Caf\xE9\n"); },
       "not valid UTF-8 (first bad byte at offset 122)"},
      {[&] { ASSERT_EQ(::mkfifo(md.c_str(), 0600), 0); }, "not a regular file"},
      {[&] { std::filesystem::create_symlink("/dev/zero", md); }, "not a regular file"},
  };
  for (const auto& [make, reason] : cases) {
    SCOPED_TRACE(reason);
    std::filesystem::remove_all(md.parent_path());
    std::filesystem::create_directories(md.parent_path());
    make();
    backend_.clear_requests();
    seed({"--root", ws().string(), "--skill", "weekly-digest", "--prompt", "Summarise the week"});

    const json result = bounded_dispatch_once();
    ASSERT_TRUE(result.is_object()) << last_stderr_;
    const std::string error = "Failed to read SKILL.md: " + md.string() + ": " + reason;
    ASSERT_EQ(result["errors"].size(), 1u) << result.dump();
    EXPECT_TRUE(result["errors"][0].get<std::string>().ends_with(":" + error)) << result.dump();
    EXPECT_EQ(rows("SELECT status, last_error FROM agent_runs ORDER BY created_at DESC, rowid DESC LIMIT 1"),
              std::vector<std::string>{"failed|" + error});
    EXPECT_EQ(rows("SELECT status, error_message FROM schedule_runs ORDER BY started_at DESC, rowid DESC LIMIT 1"),
              std::vector<std::string>{"failed|" + error});
    EXPECT_EQ(last_stderr_.find("[skill]"), std::string::npos) << last_stderr_;
    EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 0u);
  }
}

// A user skill kept in a development folder and linked into the catalog is
// used by a scheduled run like any other user skill.
TEST_F(SkillRun, ALinkedUserSkillIsUsedByAScheduledRun) {
  const std::filesystem::path dev = dir_ / "dev" / "devskill";
  orvik_test::write_file(dev / "SKILL.md",
                         "---\nname: devskill\ndescription: A skill under development\n---\nFollow the draft steps.\n");
  orvik_test::write_file(dev / "scripts" / "run.sh", "echo hi\n");
  std::filesystem::create_directories(catalog());
  std::filesystem::create_directory_symlink(dev, catalog() / "devskill");
  seed({"--root", ws().string(), "--skill", "devskill", "--prompt", "Try the draft"});
  const std::string instruction = instruction_of("devskill");
  ASSERT_NE(instruction.find("Follow the draft steps."), std::string::npos) << instruction;
  ASSERT_NE(instruction.find("> Skill directory: `" + (catalog() / "devskill").string() + "`"), std::string::npos)
      << instruction;

  const json result = bounded_dispatch_once();
  ASSERT_TRUE(result.is_object()) << last_stderr_;
  EXPECT_EQ(result["errors"], json::array()) << last_stderr_;
  EXPECT_EQ(sent_user_text(), instruction + "\n\nTry the draft");
  EXPECT_EQ(rows("SELECT status, last_error FROM agent_runs"), std::vector<std::string>{"completed|NULL"});
  EXPECT_EQ(rows("SELECT status FROM schedule_runs"), std::vector<std::string>{"completed"});
  EXPECT_EQ(last_stderr_.find("[skill]"), std::string::npos) << last_stderr_;
}

// A pip that never ended used to hold the dispatch, and every due schedule
// behind it, until someone killed the worker. Each install is now stopped at
// its limit (one second here, from ORVIK_DEPENDENCY_INSTALL_TIMEOUT_S) with
// everything it started; the run goes on with the limit in its note, and the
// other schedule runs too.
TEST_F(SkillRun, AHangingInstallIsStoppedAndTheDispatchGoesOn) {
  orvik_test::write_file(catalog() / "weekly-digest" / "SKILL.md", kSkillMd);
  orvik_test::write_file(catalog() / "weekly-digest" / "skill-deps.json", R"({"pip": ["six"]})");
  const std::filesystem::path bin = dir_ / "bin";
  const std::filesystem::path pids = dir_ / "pids";
  orvik_test::write_file(bin / "python3", "#!/bin/sh\nsleep 600 &\necho $! >> '" + pids.string() + "'\necho $$ >> '" +
                                              pids.string() + "'\nsleep 600\n");
  std::filesystem::permissions(bin / "python3", std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
  path_ = bin.string() + ":" + path_;
  extra_env_.push_back("ORVIK_DEPENDENCY_INSTALL_TIMEOUT_S=1");
  seed({"--root", ws().string(), "--skill", "weekly-digest", "--prompt", "Summarise the week"});
  seed({"--root", ws().string(), "--prompt", "Plain goal"});

  const json result = bounded_dispatch_once();
  // Whatever happened, nothing of the stand-in is left running.
  const std::vector<int> started = orvik_test::pids_in_file(pids);
  std::vector<int> still_running;
  for (int pid : started) {
    if (!orvik_test::process_ended(pid, std::chrono::seconds(2))) {
      still_running.push_back(pid);
      ::kill(pid, SIGKILL);
    }
  }
  EXPECT_EQ(started.size(), 2u);
  EXPECT_TRUE(still_running.empty()) << still_running.size() << " process(es) of the install left running";

  ASSERT_TRUE(result.is_object()) << last_stderr_;
  EXPECT_EQ(result["errors"], json::array()) << last_stderr_;
  const std::string error =
      "pip install failed: did not finish within 1 second and was stopped (ORVIK_DEPENDENCY_INSTALL_TIMEOUT_S)";
  EXPECT_NE(last_stderr_.find("[skill] Failed to install requirements for weekly-digest: " + error + "\n"),
            std::string::npos)
      << last_stderr_;
  size_t with_note = 0;
  for (const auto& sent : backend_.requests_to(orvik_test::kGenerationPath)) {
    if (sent.body.find("> Dependency install failed: " + error) != std::string::npos) ++with_note;
  }
  EXPECT_EQ(with_note, 1u);
  EXPECT_EQ(rows("SELECT status FROM agent_runs"), (std::vector<std::string>{"completed", "completed"}));
}

}  // namespace
