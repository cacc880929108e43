// The README's commands, SQL and protocol lines, run as a newcomer runs them:
// every `sh` block in order in one shell, in a home folder of the test's own
// with the checkout at ~/orvik (its `build` is this build), against the
// stand-in backend in place of https://backend.example; then the crontab
// line's command as cron would run it, and the worker protocol lines through
// `orvik-agentd serve`. Two kinds of lines are not run here: the build
// commands (this suite is that build; each must be a line that
// scripts/demo.sh runs) and the scripts/ entry points (the demo, the tests,
// the fresh-machine check: each must exist and parse). The backend's two
// example answers are served to a run, the seed helper's options are checked
// against its --help, and the troubleshooting rows and the reference's
// tables of errors against what the worker writes. A block of another kind
// fails the test, so that no snippet is left unchecked.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/backend/stand_in_backend.h"
#include "support/child.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kSourceDir = ORVIK_SOURCE_DIR;
const fs::path kBuildDir = ORVIK_BINARY_DIR;
// What the README's own-backend commands name as the backend.
constexpr std::string_view kReadmeBackend = "https://backend.example";
const std::string kPath = "PATH=/usr/local/bin:/usr/bin:/bin";

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string trim(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return "";
  const size_t b = s.find_last_not_of(" \t");
  return std::string(s.substr(a, b - a + 1));
}

void replace_all(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
}

struct Block {
  std::string info;     // the fence's info string: "sh", "crontab", or empty
  std::string heading;  // the "## " heading it stands under
  std::vector<std::string> lines;
};

// The fenced blocks of a Markdown text, in order.
std::vector<Block> fenced_blocks(const std::string& markdown) {
  std::vector<Block> out;
  std::istringstream in(markdown);
  std::string heading;
  std::optional<Block> open;
  for (std::string line; std::getline(in, line);) {
    if (open) {
      if (line == "```") {
        out.push_back(std::move(*open));
        open.reset();
      } else {
        open->lines.push_back(line);
      }
      continue;
    }
    if (line.starts_with("## ")) heading = line.substr(3);
    if (line.starts_with("```")) open = Block{line.substr(3), heading, {}};
  }
  return out;
}

// A shell text's commands: continued lines joined, comments and blank lines
// left out.
std::vector<std::string> logical_lines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  std::string pending;
  for (const std::string& line : lines) {
    std::string t = trim(line);
    if (pending.empty() && (t.empty() || t.starts_with("#"))) continue;
    if (t.ends_with("\\")) {
      pending += t.substr(0, t.size() - 1);
      continue;
    }
    out.push_back(trim(pending + t));
    pending.clear();
  }
  return out;
}

// The commands of scripts/demo.sh, each without an output redirection to
// /dev/null at its end.
std::set<std::string> demo_commands() {
  std::istringstream in(read_file(kSourceDir / "scripts/demo.sh"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::set<std::string> out;
  for (std::string command : logical_lines(lines)) {
    if (command.ends_with(" >/dev/null")) command.resize(command.size() - std::string_view(" >/dev/null").size());
    out.insert(command);
  }
  return out;
}

bool is_build_command(const std::string& command) { return command.starts_with("cmake "); }
bool is_entry_point(const std::string& command) { return command.starts_with("scripts/"); }

// The README's `sh` blocks as one bash script, with the marker
// "@@ block <n> @@" printed before each block's output. Build commands and
// entry points are checked here and left out of the script.
std::string runnable_script(const std::vector<Block>& blocks, const std::string& backend_url) {
  const std::set<std::string> demo = demo_commands();
  std::string script;
  for (size_t i = 0; i < blocks.size(); ++i) {
    const Block& block = blocks[i];
    if (block.info != "sh") continue;
    script += "echo '@@ block " + std::to_string(i) + " @@'\n";
    for (const std::string& command : logical_lines(block.lines)) {
      if (is_build_command(command)) {
        EXPECT_TRUE(demo.contains(command)) << "a build command that scripts/demo.sh does not run: " << command;
        continue;
      }
      if (is_entry_point(command)) {
        const std::string program = command.substr(0, command.find(' '));
        EXPECT_EQ(::access((kSourceDir / program).c_str(), X_OK), 0) << program << " is not an executable file";
        const auto parsed = orvik_test::run({"bash", "-n", (kSourceDir / program).string()});
        EXPECT_EQ(parsed.exit_code, 0) << program << ": " << parsed.stderr_data;
        continue;
      }
    }
    for (std::string line : block.lines) {
      const std::string t = trim(line);
      if (is_build_command(t) || is_entry_point(t)) continue;
      replace_all(line, kReadmeBackend, backend_url);
      script += line + "\n";
    }
  }
  return script;
}

// What the script printed for block `n`.
std::string output_of_block(const std::string& output, size_t n) {
  const std::string marker = "@@ block " + std::to_string(n) + " @@\n";
  const size_t start = output.find(marker);
  if (start == std::string::npos) return "";
  const size_t from = start + marker.size();
  const size_t end = output.find("@@ block ", from);
  return output.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// The same members, recursively, with every value of `expected` that is not
// an object, a list or an example value ("...", a number, a time) equal.
void expect_same_shape(const json& expected, const json& actual, const std::string& where) {
  if (expected.is_object()) {
    ASSERT_TRUE(actual.is_object()) << where << ": " << actual.dump();
    std::set<std::string> want, got;
    for (const auto& [key, value] : expected.items()) want.insert(key);
    for (const auto& [key, value] : actual.items()) got.insert(key);
    EXPECT_EQ(got, want) << where;
    for (const auto& [key, value] : expected.items()) {
      if (actual.contains(key)) expect_same_shape(value, actual[key], where + "." + key);
    }
    return;
  }
  EXPECT_EQ(actual.type(), expected.type()) << where << ": " << actual.dump();
}

// The lines of a program's output, without their line feeds.
std::vector<std::string> lines_of(const std::string& output) {
  std::vector<std::string> out;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The text of a Markdown file's section under the "## " heading `heading`,
// its lines joined by blanks.
std::string section_prose(const std::string& markdown, const std::string& heading) {
  const size_t from = markdown.find("## " + heading + "\n");
  if (from == std::string::npos) return "";
  std::string prose = markdown.substr(from, markdown.find("\n## ", from + 3) - from);
  std::replace(prose.begin(), prose.end(), '\n', ' ');
  return prose;
}

// The names in backticks of the list that follows `lead` up to the next full
// stop.
std::vector<std::string> listed_after(const std::string& prose, const std::string& lead) {
  const size_t from = prose.find(lead);
  if (from == std::string::npos) return {};
  const std::string list = prose.substr(from + lead.size(), prose.find(". ", from + lead.size()) - from - lead.size());
  std::vector<std::string> out;
  static const std::regex name("`([^`]+)`");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), name); it != std::sregex_iterator(); ++it) {
    out.push_back((*it)[1].str());
  }
  return out;
}

class ReadmeCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(home() / "orvik");
    fs::create_directory_symlink(kBuildDir, home() / "orvik" / "build");
    // The checkout's SQL files, which the README runs from the checkout.
    fs::create_directory_symlink(kSourceDir / "docs", home() / "orvik" / "docs");
    backend_.set_accepted_access_token("readme-access");
  }

  fs::path home() const { return dir_ / "home"; }
  // The environment of a login shell of the newcomer.
  std::vector<std::string> shell_env() const {
    return {"HOME=" + home().string(), kPath, "ACCESS_TOKEN=readme-access", "REFRESH_TOKEN=readme-refresh"};
  }

  orvik_test::TempDir dir_;
  orvik_test::StandInBackend backend_;
};

TEST_F(ReadmeCommands, EveryCommandSqlAndProtocolLineRunsAsWritten) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const std::vector<Block> blocks = fenced_blocks(read_file(kSourceDir / "README.md"));
  ASSERT_FALSE(blocks.empty());

  // Every block is of a kind this test runs or checks.
  std::optional<size_t> own_backend, own_schedule, inspect, retry, crontab, timer, why_not_due;
  std::vector<size_t> protocol;
  for (size_t i = 0; i < blocks.size(); ++i) {
    const Block& b = blocks[i];
    if (b.info == "sh") {
      if (b.heading == "Run it against your own backend") own_backend = i;
      if (b.heading == "A schedule of your own") own_schedule = i;
      // The queries first, then the commands that make a schedule due.
      if (b.heading == "Inspect runs") (inspect ? retry : inspect) = i;
      if (b.heading == "Troubleshooting") why_not_due = i;
      if (b.heading == "How runs are triggered" && !b.lines.empty() && b.lines[0].find("systemd") != std::string::npos) {
        timer = i;
      }
    } else if (b.info == "crontab") {
      ASSERT_FALSE(crontab) << "a second crontab block";
      crontab = i;
    } else if (b.info == "json") {
      // The backend's example answers: the tests below serve them.
      EXPECT_TRUE(b.heading == "Run it against your own backend" || b.heading == "Privacy filter") << b.heading;
    } else if (b.info.empty() && !b.lines.empty() && b.lines[0].starts_with("{\"id\"")) {
      protocol.push_back(i);
    } else if (b.info.empty() && b.heading == "Privacy filter") {
      // The filtered generation body: ThePrivacySessionAnswerFiltersARun
      // compares it with what the gateway receives.
      EXPECT_EQ(b.lines.size(), 1u);
    } else if (b.info.empty()) {
      // Sample lines of standard error: nothing to run.
      for (const std::string& line : b.lines) {
        EXPECT_TRUE(line.starts_with("[")) << "a README block this test does not run or know: " << line;
      }
    } else {
      ADD_FAILURE() << "a README block of a kind this test does not run: ```" << b.info;
    }
  }
  ASSERT_TRUE(own_backend && own_schedule && inspect && retry && crontab && timer && why_not_due &&
              protocol.size() == 2)
      << "the README lost one of its runnable blocks (own backend, own schedule, inspect, retry, crontab, systemd"
         " timer, troubleshooting, two of the protocol)";

  // The shell blocks, in order, in one shell that starts in the checkout.
  const std::string script = "cd \"$HOME/orvik\"\n" + runnable_script(blocks, backend_.base_url());
  const auto ran = orvik_test::run({"bash", "-euo", "pipefail", "-c", script}, "", shell_env());
  ASSERT_EQ(ran.exit_code, 0) << ran.stdout_data << "\n" << ran.stderr_data;
  const std::string dispatched = output_of_block(ran.stdout_data, *own_backend);
  const json result = json::parse(dispatched.substr(0, dispatched.find('\n')), nullptr, false);
  EXPECT_EQ(result["errors"], json::array()) << dispatched << ran.stderr_data;
  EXPECT_EQ(result["schedulesDispatched"], 1) << dispatched;
  EXPECT_NE(dispatched.find("\ncompleted|\n"), std::string::npos) << dispatched;
  // A schedule of one's own is stored as the helper was told.
  EXPECT_NE(output_of_block(ran.stdout_data, *own_schedule)
                .find("List the invoices still open.|0 30 8 * * MON-FRI|Europe/Berlin|your-model|"),
            std::string::npos)
      << output_of_block(ran.stdout_data, *own_schedule);
  // The inspection queries show the run, its messages and events, and the
  // events query names the run each event belongs to.
  const std::string inspected = output_of_block(ran.stdout_data, *inspect);
  for (const char* shown : {"completed", "assistant", "agent.run.finished", "Summarise today's notes."}) {
    EXPECT_NE(inspected.find(shown), std::string::npos) << shown << "\n" << inspected;
  }
  {
    std::optional<std::string> events_query;
    for (const std::string& command : logical_lines(blocks[*inspect].lines)) {
      if (command.find(" FROM agent_events ") != std::string::npos) events_query = command;
    }
    ASSERT_TRUE(events_query) << "Inspect runs lost its events query";
    static const std::regex names_run_id(R"(SELECT run_id, .* FROM agent_events )");
    EXPECT_TRUE(std::regex_search(*events_query, names_run_id)) << *events_query;
    ASSERT_TRUE(result["runIds"].is_array() && result["runIds"].size() == 1u) << dispatched;
    const std::string run_id = result["runIds"][0].get<std::string>();
    size_t event_lines = 0;
    for (const std::string& line : lines_of(inspected)) event_lines += line.starts_with(run_id + " ");
    EXPECT_GE(event_lines, 2u) << inspected;
  }
  // After the retry commands made it due, the troubleshooting query, run
  // from the checkout as written, says so under the name the own-backend
  // commands gave the schedule.
  EXPECT_EQ(output_of_block(ran.stdout_data, *why_not_due), "name|state|last error\nNotes summary|due|\n")
      << ran.stderr_data;
  // The generation request went out as the reference's table shows it:
  // with filtering on (the stand-in's session), the members in ascending
  // byte order, and each message's members in the order of the table's
  // example.
  {
    const auto requests = backend_.requests_to(orvik_test::kGenerationPath);
    ASSERT_EQ(requests.size(), 1u);
    const auto body = nlohmann::ordered_json::parse(requests[0].body);
    std::vector<std::string> members;
    for (const auto& [key, value] : body.items()) members.push_back(key);
    EXPECT_TRUE(std::is_sorted(members.begin(), members.end())) << requests[0].body;
    const std::string reference = read_file(kSourceDir / "docs/reference.md");
    const size_t row = reference.find("| `messages` | `[{");
    ASSERT_NE(row, std::string::npos);
    const std::string example = reference.substr(row + 15, reference.find('}', row) - row - 15);
    std::vector<std::string> documented;
    static const std::regex member(R"re("([a-z_]+)":)re");
    for (auto it = std::sregex_iterator(example.begin(), example.end(), member); it != std::sregex_iterator(); ++it) {
      documented.push_back((*it)[1].str());
    }
    std::vector<std::string> sent;
    for (const auto& [key, value] : body["messages"].at(0).items()) sent.push_back(key);
    EXPECT_EQ(sent, documented) << requests[0].body;
  }
  // The demo prints the same queries.
  const std::set<std::string> demo = demo_commands();
  for (const std::string& command : logical_lines(blocks[*inspect].lines)) {
    if (command.starts_with("sqlite3 ")) {
      EXPECT_TRUE(demo.contains(command)) << "the demo does not print: " << command;
    }
  }
  // The settings file is for its owner only.
  struct stat st {};
  ASSERT_EQ(::stat((home() / ".config/orvik-agentd.env").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  const std::string db = (home() / "ws/.orvik/sessions.sqlite").string();
  const auto make_due = [&] {
    EXPECT_EQ(orvik_test::run({"sqlite3", db, "UPDATE schedule_definitions SET next_run_at = '2000-01-01T00:00:00Z';"})
                  .exit_code,
              0);
  };

  // The crontab line: five time fields, then the command, which cron hands
  // to /bin/sh with little more than HOME and PATH.
  {
    const std::string line = blocks[*crontab].lines.at(0);
    static const std::regex cron_line(R"(^((\S+ ){5})(.+)$)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, cron_line)) << line;
    EXPECT_EQ(m[1].str(), "* * * * * ") << "every minute";
    make_due();
    const auto cron = orvik_test::run({"/bin/sh", "-c", m[3].str()}, "", std::vector<std::string>{"HOME=" + home().string(), kPath});
    EXPECT_EQ(cron.exit_code, 0) << cron.stderr_data;
    const std::string log = read_file(home() / "orvik-agentd.log");
    const std::string last = log.substr(log.rfind('{'));
    const json logged = json::parse(last.substr(0, last.find('\n')), nullptr, false);
    EXPECT_EQ(logged["schedulesDispatched"], 1) << log;
    EXPECT_EQ(logged["errors"], json::array()) << log;
  }

  // The systemd units that the timer block wrote: a one-shot service whose
  // command runs as systemd runs it ("$$" passed on as "$", the user's
  // HOME and PATH), started every minute by a timer of the same name.
  {
    const fs::path units = home() / ".config/systemd/user";
    const std::string service = read_file(units / "orvik-agentd.service");
    const std::string timer_unit = read_file(units / "orvik-agentd.timer");
    EXPECT_NE(service.find("\n[Service]\nType=oneshot\n"), std::string::npos) << service;
    EXPECT_NE(timer_unit.find("\n[Timer]\nOnCalendar=minutely\n"), std::string::npos) << timer_unit;
    EXPECT_NE(timer_unit.find("\n[Install]\nWantedBy=timers.target\n"), std::string::npos) << timer_unit;
    static const std::regex exec_start(R"(\nExecStart=/bin/sh -c '([^'\n]*)'\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(service, m, exec_start)) << service;
    std::string command = m[1].str();
    ASSERT_EQ(command.find('%'), std::string::npos) << "a systemd specifier in " << command;
    replace_all(command, "$$", "$");
    make_due();
    const auto ran = orvik_test::run({"/bin/sh", "-c", command}, "", std::vector<std::string>{"HOME=" + home().string(), kPath});
    EXPECT_EQ(ran.exit_code, 0) << ran.stderr_data;
    const json result = json::parse(ran.stdout_data, nullptr, false);
    EXPECT_EQ(result["schedulesDispatched"], 1) << ran.stdout_data;
    EXPECT_EQ(result["errors"], json::array()) << ran.stdout_data;
  }

  // The protocol lines: the requests go to `orvik-agentd serve` with the
  // settings file's environment; each answer has the README's shape, and a
  // failed one its error text.
  for (const size_t block : protocol) {
    make_due();
    auto worker = std::make_unique<orvik_test::BackgroundProgram>(
        std::vector<std::string>{"/bin/sh", "-c",
                                 ". \"$HOME/.config/orvik-agentd.env\" && exec \"$HOME/orvik/build/src/bin/orvik-agentd/orvik-agentd\" serve"},
        std::vector<std::string>{"HOME=" + home().string(), kPath});
    ASSERT_TRUE(worker->started());
    const auto& lines = blocks[block].lines;
    ASSERT_EQ(lines.size() % 2, 0u);
    for (size_t i = 0; i < lines.size(); i += 2) {
      std::string request = lines[i];
      replace_all(request, "/path/to/workspace", (home() / "ws").string());
      ASSERT_TRUE(worker->write(request + "\n"));
      const auto answer = worker->read_line(std::chrono::seconds(60));
      ASSERT_TRUE(answer) << request << "\n" << worker->stderr_text();
      const json expected = json::parse(lines[i + 1]);
      const json actual = json::parse(*answer, nullptr, false);
      expect_same_shape(expected, actual, lines[i]);
      EXPECT_EQ(actual["id"], expected["id"]);
      EXPECT_EQ(actual["ok"], expected["ok"]) << *answer;
      if (expected.contains("error")) {
        EXPECT_EQ(actual["error"], expected["error"]) << *answer;
      }
      if (expected["data"].contains("schedulesDispatched")) {
        EXPECT_EQ(actual["data"]["schedulesDispatched"], expected["data"]["schedulesDispatched"]) << *answer;
        EXPECT_EQ(actual["data"]["errors"], expected["data"]["errors"]) << *answer;
        EXPECT_EQ(actual["data"]["runIds"].size(), expected["data"]["runIds"].size()) << *answer;
      }
    }
    worker->close_input();
    EXPECT_TRUE(worker->wait(std::chrono::seconds(30)));
  }
}

// What a shell of the newcomer prints for `script`, run in the test's home
// with the settings of the README (a configuration folder of its own, the
// machine secret, the backend) exported first.
orvik_runtime::common::ProcessOutput run_as_newcomer(const fs::path& home, const std::string& backend_url,
                                                     const std::string& script) {
  const std::string settings =
      "export ORVIK_CONFIG_DIR=\"$HOME/config\" ORVIK_MACHINE_SECRET='readme machine secret'\n"
      "export ORVIK_WEB_API_URL=" + backend_url + "\n"
      "mkdir -p -m 700 \"$ORVIK_CONFIG_DIR\"\n"
      "cd \"$HOME/orvik\"\n";
  return orvik_test::run({"bash", "-euo", "pipefail", "-c", settings + script}, "",
                         std::vector<std::string>{"HOME=" + home.string(), kPath});
}

// The backend's two smallest answers, as the README gives them, served to
// a scheduled run: the run completes with the example's answer, and the
// generation request goes out unfiltered (the session turned filtering off).
TEST_F(ReadmeCommands, TheBackendsTwoExampleAnswersGiveACompletedRun) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  std::vector<json> examples;
  for (const Block& b : fenced_blocks(read_file(kSourceDir / "README.md"))) {
    if (b.info != "json" || b.heading != "Run it against your own backend") continue;
    std::string text;
    for (const std::string& line : b.lines) text += line + "\n";
    examples.push_back(json::parse(text, nullptr, false));
  }
  ASSERT_EQ(examples.size(), 2u);
  ASSERT_EQ(examples[0], json({{"enabled", false}}));
  ASSERT_TRUE(examples[1]["output"]["text"].is_string()) << examples[1].dump();
  orvik_test::ScriptedAnswer session;
  session.body = examples[0].dump();
  backend_.push_answer(orvik_test::kLocalSessionPath, session);
  orvik_test::ScriptedAnswer generation;
  generation.body = examples[1].dump();
  backend_.push_answer(orvik_test::kGenerationPath, generation);

  const auto ran = run_as_newcomer(
      home(), backend_.base_url(),
      "echo '{\"llm\": {\"kind\": \"orvik\", \"model\": \"your-model\", \"baseUrl\": \"" + backend_.base_url() +
          "\"}}' > \"$ORVIK_CONFIG_DIR/global_llm_settings.json\"\n"
          "build/tests/support/seed/orvik-seed-workspace --root ~/ws --sign-in readme-access readme-refresh\n"
          "build/src/bin/orvik-agentd/orvik-agentd dispatch-once --root ~/ws >/dev/null\n"
          "sqlite3 ~/ws/.orvik/sessions.sqlite \"SELECT r.status, m.content FROM agent_runs r"
          " JOIN session_messages m ON m.session_id = r.session_id AND m.role = 'assistant'\"\n");
  ASSERT_EQ(ran.exit_code, 0) << ran.stderr_data;
  EXPECT_EQ(ran.stdout_data, "completed|" + examples[1]["output"]["text"].get<std::string>() + "\n") << ran.stderr_data;
  const auto requests = backend_.requests_to(orvik_test::kGenerationPath);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].header("x-orvik-local-privacy"), std::nullopt);
}

// The Privacy filter's example of a session that turns filtering on is the
// stand-in backend's own answer; served to a run of the prompt the README
// names, the gateway receives the README's example body (the same members in
// the same order, the values replaced by placeholders of the same kinds),
// with the privacy headers and a receipt that the stand-in accepts, and the
// run's answer has the values back, as the README says.
TEST_F(ReadmeCommands, ThePrivacySessionAnswerFiltersARun) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const std::string readme = read_file(kSourceDir / "README.md");
  std::optional<json> session;
  std::optional<std::string> body;
  for (const Block& b : fenced_blocks(readme)) {
    if (b.heading != "Privacy filter") continue;
    std::string text;
    for (const std::string& line : b.lines) text += line + "\n";
    if (b.info == "json") session = json::parse(text, nullptr, false);
    if (b.info.empty()) body = b.lines.at(0);
  }
  ASSERT_TRUE(session && body) << "the Privacy filter section lost its session answer or its body";
  const orvik_test::PrivacySessionSpec spec;
  EXPECT_EQ(*session, json::parse(spec.to_body()));
  // The prose names the prompt and the answer.
  std::string prose = readme.substr(readme.find("## Privacy filter"));
  prose = prose.substr(0, prose.find("\n## ", 3));
  std::replace(prose.begin(), prose.end(), '\n', ' ');
  const std::string before = "For the demo's prompt \"", after = "\" the gateway";
  const size_t from = prose.find(before);
  ASSERT_NE(from, std::string::npos);
  const std::string prompt = prose.substr(from + before.size(), prose.find(after, from) - from - before.size());
  // The prompt is the one the demo sends, so that the README shows what the
  // demo prints.
  {
    const std::string demo = read_file(kSourceDir / "scripts/demo.sh");
    static const std::regex demo_prompt(R"re(--prompt "([^"]*)")re");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(demo, m, demo_prompt));
    EXPECT_EQ(m[1].str(), prompt);
  }

  orvik_test::ScriptedAnswer answer;
  answer.body = session->dump();
  backend_.push_answer(orvik_test::kLocalSessionPath, answer);
  const auto ran = run_as_newcomer(
      home(), backend_.base_url(),
      "build/tests/support/seed/orvik-seed-workspace --root ~/ws --backend " + backend_.base_url() +
          " --sign-in readme-access readme-refresh --prompt '" + prompt + "'\n"
          "build/src/bin/orvik-agentd/orvik-agentd dispatch-once --root ~/ws >/dev/null\n"
          "sqlite3 ~/ws/.orvik/sessions.sqlite \"SELECT content FROM session_messages WHERE role = 'assistant'\"\n");
  ASSERT_EQ(ran.exit_code, 0) << ran.stderr_data;
  const std::string restored = "echo: " + prompt;
  EXPECT_EQ(ran.stdout_data, restored + "\n") << ran.stderr_data;
  EXPECT_NE(prose.find("\"" + restored + "\""), std::string::npos) << "the README's answer is not " << restored;

  const auto requests = backend_.requests_to(orvik_test::kGenerationPath);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].header("x-orvik-local-privacy"), "1");
  EXPECT_EQ(requests[0].header("x-orvik-organization-id"), (*session)["organizationId"].get<std::string>());
  EXPECT_TRUE(requests[0].header("x-orvik-privacy-filter-receipt"));
  const auto checks = backend_.receipt_checks();
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_TRUE(checks[0].accepted) << checks[0].message;
  // What varies from run to run: the ids and the placeholders' tokens.
  const auto shape = [](std::string text) {
    static const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    static const std::regex token(R"(\[ORVIK_([A-Z_]+?)_[A-Z0-9]+\])");
    text = std::regex_replace(text, uuid, "<id>");
    return std::regex_replace(text, token, "[ORVIK_$1_<token>]");
  };
  EXPECT_EQ(shape(requests[0].body), shape(*body));
  EXPECT_EQ(requests[0].body.find(prompt), std::string::npos);
}

// The commands of Inspect runs that make a schedule due, each after the line
// that sets `db`, and the name they pick the schedule by.
struct RetryCommands {
  std::string retry_now;
  std::string due_again;
  std::string name;
};

RetryCommands retry_commands(const std::string& readme) {
  std::vector<std::string> commands;
  for (const Block& b : fenced_blocks(readme)) {
    if (b.heading == "Inspect runs" && b.info == "sh") commands = logical_lines(b.lines);
  }
  RetryCommands out;
  if (commands.size() != 3 || !commands[0].starts_with("db=")) {
    ADD_FAILURE() << "Inspect runs lost its two commands that make a schedule due";
    return out;
  }
  out.retry_now = commands[0] + "\n" + commands[1] + "\n";
  out.due_again = commands[0] + "\n" + commands[2] + "\n";
  static const std::regex picked(R"(WHERE name = '([^']+)';)");
  std::smatch retry, due;
  EXPECT_TRUE(std::regex_search(commands[1], retry, picked)) << commands[1];
  EXPECT_TRUE(std::regex_search(commands[2], due, picked)) << commands[2];
  out.name = retry[1].str();
  EXPECT_EQ(due[1].str(), out.name);
  return out;
}

// A row of Troubleshooting's table of states: what the query says (<...>
// standing for any text), why, and what to do.
struct StateRow {
  std::string state;
  std::string why;
  std::string what;
};

std::vector<StateRow> state_rows(const std::string& readme) {
  std::vector<StateRow> rows;
  const size_t from = readme.find("| state | why the schedule did not run | what to do |");
  if (from == std::string::npos) return rows;
  std::istringstream in(readme.substr(from, readme.find("\n\n", from) - from));
  std::string row;
  std::getline(in, row);
  std::getline(in, row);
  while (std::getline(in, row)) {
    std::vector<std::string> cells;
    for (size_t at = 1; at < row.size();) {
      const size_t end = row.find(" |", at);
      if (end == std::string::npos) break;
      cells.push_back(trim(row.substr(at, end - at)));
      at = end + 2;
    }
    if (cells.size() != 3) {
      ADD_FAILURE() << "a row of three cells: " << row;
      continue;
    }
    if (!cells[0].starts_with("`")) continue;  // not a text the query prints
    rows.push_back({cells[0].substr(1, cells[0].size() - 2), cells[1], cells[2]});
  }
  return rows;
}

// A documented text, <...> standing for any text, as a pattern.
std::regex text_pattern(const std::string& text) {
  const std::string escaped = std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
  return std::regex(std::regex_replace(escaped, std::regex("<[^<>]+>"), ".+"));
}

const StateRow* row_of(const std::vector<StateRow>& rows, const std::string& state) {
  for (const StateRow& row : rows) {
    if (std::regex_match(state, text_pattern(row.state))) return &row;
  }
  return nullptr;
}

// Troubleshooting's command: the query file run against ~/ws.
std::string why_not_due_command(const std::string& readme) {
  for (const Block& b : fenced_blocks(readme)) {
    if (b.heading == "Troubleshooting" && b.info == "sh") return logical_lines(b.lines).at(0);
  }
  ADD_FAILURE() << "Troubleshooting lost its query";
  return "false";
}

// What the query said of each schedule: name -> {state, last error}. The
// header comes first and every schedule is one line.
std::map<std::string, std::pair<std::string, std::string>> why_not_due(const std::string& output) {
  std::map<std::string, std::pair<std::string, std::string>> out;
  const std::vector<std::string> lines = lines_of(output);
  if (lines.empty()) return out;
  EXPECT_EQ(lines[0], "name|state|last error");
  for (size_t i = 1; i < lines.size(); ++i) {
    const size_t first = lines[i].find('|');
    const size_t second = lines[i].find('|', first + 1);
    if (second == std::string::npos) {
      ADD_FAILURE() << "not name|state|last error: " << lines[i];
      continue;
    }
    out[lines[i].substr(0, first)] = {lines[i].substr(first + 1, second - first - 1), lines[i].substr(second + 1)};
  }
  return out;
}

// The commands of Inspect runs that make a schedule due pick it by the name
// that the own-backend commands give it, and no other schedule: after a
// failed run the schedule waits for its back-off (5 minutes after a first
// failure), and the first command retries it at once; after a success, and
// after the run of a one-time schedule, the second makes it due again.
TEST_F(ReadmeCommands, TheRetryCommandsMakeTheScheduleDueAtOnce) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const std::string readme = read_file(kSourceDir / "README.md");
  const RetryCommands commands = retry_commands(readme);
  ASSERT_FALSE(commands.name.empty());
  EXPECT_NE(readme.find("orvik-seed-workspace --root ~/ws --name \"" + commands.name + "\""), std::string::npos)
      << "the own-backend commands do not name the schedule " << commands.name;

  backend_.push_answer(orvik_test::kGenerationPath,
                       orvik_test::ScriptedAnswer::error(400, "MODEL_NOT_ALLOWED", "model is not enabled"));
  const std::string dispatch = "build/src/bin/orvik-agentd/orvik-agentd dispatch-once --root ~/ws\n";
  const auto run = [&](const std::string& script) {
    const auto ran = run_as_newcomer(home(), backend_.base_url(), script);
    EXPECT_EQ(ran.exit_code, 0) << ran.stderr_data;
    return ran.stdout_data;
  };
  const auto dispatched = [&] {
    return json::parse(run(dispatch), nullptr, false).value("schedulesDispatched", -1);
  };
  const std::string db = (home() / "ws/.orvik/sessions.sqlite").string();
  const auto sql = [&](const std::string& statement) {
    const auto out = orvik_test::run({"sqlite3", db, statement});
    EXPECT_EQ(out.exit_code, 0) << out.stderr_data;
    return out.stdout_data;
  };
  const std::string picked = " WHERE name = '" + commands.name + "'";
  const auto schedule = [&] {
    return sql("SELECT enabled, failure_count,"
               " CAST(strftime('%s', backoff_until) AS INTEGER) - CAST(strftime('%s', last_run_at) AS INTEGER)"
               " FROM schedule_definitions" + picked);
  };
  // A schedule whose next regular time is far off, so that its failure is
  // retried after the back-off, and a neighbour of another name that is not
  // due.
  run("build/tests/support/seed/orvik-seed-workspace --root ~/ws --name '" + commands.name + "' --backend " +
      backend_.base_url() + " --sign-in readme-access readme-refresh --cron '0 0 0 1 1 * 2099'\n"
      "build/tests/support/seed/orvik-seed-workspace --root ~/ws\n");
  const std::string neighbour = " WHERE name IS NOT '" + commands.name + "'";
  sql("UPDATE schedule_definitions SET next_run_at = '2999-01-01T00:00:00Z'" + neighbour);
  const std::string neighbour_row = sql("SELECT * FROM schedule_definitions" + neighbour);
  ASSERT_EQ(lines_of(neighbour_row).size(), 1u);

  EXPECT_EQ(dispatched(), 1);
  EXPECT_EQ(schedule(), "1|1|300\n");
  EXPECT_EQ(dispatched(), 0);
  run(commands.retry_now);
  EXPECT_EQ(dispatched(), 1);
  EXPECT_EQ(schedule(), "1|0|\n");
  EXPECT_EQ(dispatched(), 0);
  run(commands.due_again);
  EXPECT_EQ(dispatched(), 1);
  // A one-time schedule is switched off after its run.
  sql("UPDATE schedule_definitions SET cron_expr = NULL, run_at = '2000-01-01T00:00:00Z',"
      " next_run_at = '2000-01-01T00:00:00Z'" + picked);
  EXPECT_EQ(dispatched(), 1);
  EXPECT_EQ(schedule(), "0|0|\n");
  EXPECT_EQ(dispatched(), 0);
  run(commands.due_again);
  EXPECT_EQ(dispatched(), 1);
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 5u);
  // The neighbour is as it was.
  EXPECT_EQ(sql("SELECT * FROM schedule_definitions" + neighbour), neighbour_row);
}

// Each fix applies where Troubleshooting's table says: once a failure has
// moved a schedule on to its next regular time (here its fourth failure in
// a row) the query says `not due before` with the error, retry now changes
// nothing and due again runs it; an expression that the worker cannot read
// gives `no next run` with the worker's text after every run, due again
// included, until the expression is fixed.
TEST_F(ReadmeCommands, EachFixAppliesWhereTroubleshootingSays) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const std::string readme = read_file(kSourceDir / "README.md");
  const RetryCommands commands = retry_commands(readme);
  ASSERT_FALSE(commands.name.empty());
  const std::vector<StateRow> rows = state_rows(readme);
  const std::string query = why_not_due_command(readme) + "\n";
  const auto run = [&](const std::string& script) {
    const auto ran = run_as_newcomer(home(), backend_.base_url(), script);
    EXPECT_EQ(ran.exit_code, 0) << ran.stderr_data;
    return ran.stdout_data;
  };
  const auto dispatched = [&] {
    return json::parse(run("build/src/bin/orvik-agentd/orvik-agentd dispatch-once --root ~/ws\n"), nullptr, false)
        .value("schedulesDispatched", -1);
  };
  const std::string db = (home() / "ws/.orvik/sessions.sqlite").string();
  const auto sql = [&](const std::string& statement) {
    EXPECT_EQ(orvik_test::run({"sqlite3", db, statement}).exit_code, 0) << statement;
  };
  // What the query says of the schedule, and the table's row for it.
  const auto said = [&]() -> std::pair<std::string, std::string> {
    const auto all = why_not_due(run(query));
    const auto it = all.find(commands.name);
    if (it == all.end()) return {"(not listed)", ""};
    return it->second;
  };
  const auto row = [&](const std::string& state) -> StateRow {
    const StateRow* found = row_of(rows, state);
    EXPECT_TRUE(found) << "no row of the table for " << state;
    return found ? *found : StateRow{};
  };

  run("build/tests/support/seed/orvik-seed-workspace --root ~/ws --name '" + commands.name + "' --backend " +
      backend_.base_url() + " --sign-in readme-access readme-refresh --cron '0 0 0 1 1 * 2099'\n");
  // The fourth failure in a row moves it on to its next regular time.
  sql("UPDATE schedule_definitions SET failure_count = 3");
  backend_.push_answer(orvik_test::kGenerationPath,
                       orvik_test::ScriptedAnswer::error(400, "MODEL_NOT_ALLOWED", "model is not enabled"));
  EXPECT_EQ(dispatched(), 1);
  const std::string far = "not due before 2099-01-01T00:00:00Z";
  EXPECT_EQ(said(), std::make_pair(far, std::string("MODEL_NOT_ALLOWED: model is not enabled")));
  EXPECT_NE(row(far).why.find("so retry now changes nothing"), std::string::npos) << row(far).why;
  run(commands.retry_now);
  EXPECT_EQ(dispatched(), 0) << "retry now ran a schedule that had no back-off left";
  run(commands.due_again);
  EXPECT_EQ(dispatched(), 1);
  EXPECT_EQ(said(), std::make_pair(far, std::string()));

  // An expression the worker cannot read: every run, due again included,
  // ends at `no next run` with the worker's text.
  sql("UPDATE schedule_definitions SET cron_expr = '0 * * * *'");
  const std::string unreadable = "Invalid cron expression: expected 6 or 7 fields (seconds first), found 5";
  for (int round = 0; round < 2; ++round) {
    run(commands.due_again);
    EXPECT_EQ(dispatched(), 1) << round;
    EXPECT_EQ(said(), std::make_pair(std::string("no next run"), unreadable)) << round;
  }
  EXPECT_NE(row("no next run").what.find("fix `cron_expr` or `timezone` first, then due again"), std::string::npos)
      << row("no next run").what;
  // Fixed, it moves on as usual.
  sql("UPDATE schedule_definitions SET cron_expr = '0 0 0 1 1 * 2099'");
  run(commands.due_again);
  EXPECT_EQ(dispatched(), 1);
  EXPECT_EQ(said(), std::make_pair(far, std::string()));
}

// The query folds the line breaks of an error the worker stored: an
// organisation rule whose pattern does not compile fails the run with the
// compiler's text over several lines, and the query keeps the schedule on
// one line, that text's line breaks as blanks; a name of two lines too.
TEST_F(ReadmeCommands, TheTroubleshootingQueryKeepsAMultiLineErrorOnOneLine) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const std::string readme = read_file(kSourceDir / "README.md");
  orvik_test::PrivacySessionSpec session;
  session.policy["customRules"] = json::array(
      {{{"id", "r1"}, {"pattern", "(ab"}, {"action", "redact"}, {"reversible", false}, {"maxMatchLength", 10}}});
  backend_.set_session(session);
  // A schedule whose next regular time is far off: an hourly one that fails
  // in the last five minutes of an hour moves on to its next time instead of
  // backing off.
  const auto ran = run_as_newcomer(home(), backend_.base_url(),
                                   "build/tests/support/seed/orvik-seed-workspace --root ~/ws --backend " +
                                       backend_.base_url() +
                                       " --cron '0 0 0 1 1 * 2099' --sign-in readme-access readme-refresh\n"
                                       "build/src/bin/orvik-agentd/orvik-agentd dispatch-once --root ~/ws >/dev/null\n");
  ASSERT_EQ(ran.exit_code, 0) << ran.stderr_data;
  const std::string db = (home() / "ws/.orvik/sessions.sqlite").string();
  std::string stored = orvik_test::run({"sqlite3", db, "SELECT last_error FROM schedule_definitions"}).stdout_data;
  ASSERT_TRUE(stored.starts_with("LOCAL_PRIVACY_FILTER_FAILED: r1: ")) << stored;
  stored.pop_back();  // sqlite3's line feed
  ASSERT_NE(stored.find('\n'), std::string::npos) << "the compiler's text is one line now: " << stored;
  EXPECT_EQ(orvik_test::run({"sqlite3", db, "UPDATE schedule_definitions SET name = 'Two' || char(13, 10) || 'lines'"})
                .exit_code,
            0);

  const auto queried = run_as_newcomer(home(), backend_.base_url(), why_not_due_command(readme) + "\n");
  ASSERT_EQ(queried.exit_code, 0) << queried.stderr_data;
  const std::vector<std::string> lines = lines_of(queried.stdout_data);
  ASSERT_EQ(lines.size(), 2u) << queried.stdout_data;
  std::string folded = stored;
  std::replace(folded.begin(), folded.end(), '\n', ' ');
  static const std::regex backing_off(R"(Two lines\|backing off until [0-9T:-]+Z\|(.*))");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(lines[1], m, backing_off)) << lines[1];
  EXPECT_EQ(m[1].str(), folded);
  // The README says so, and the reference's row of that error.
  EXPECT_NE(section_prose(readme, "Troubleshooting").find("with line breaks folded into blanks"), std::string::npos);
  EXPECT_NE(read_file(kSourceDir / "docs/reference.md").find("`LOCAL_PRIVACY_FILTER_FAILED: <rule id>: <the compiler's text>`, over several lines"),
            std::string::npos);
}

// The seed helper answers --help with its options, among them every one
// that the README uses or names; each option the README gives it is one
// that the help lists.
TEST_F(ReadmeCommands, TheSeedHelpersHelpListsTheOptionsTheReadmeUses) {
  const auto help = orvik_test::run({orvik_test::built_program("tests/support/seed/orvik-seed-workspace").string(),
                                     "--help"});
  ASSERT_EQ(help.exit_code, 0) << help.stderr_data;
  std::set<std::string> listed;
  static const std::regex option(R"((^|\s)(--[a-z-]+))");
  for (auto it = std::sregex_iterator(help.stdout_data.begin(), help.stdout_data.end(), option);
       it != std::sregex_iterator(); ++it) {
    listed.insert((*it)[2].str());
  }
  for (const char* needed : {"--root", "--schedules", "--name", "--prompt", "--cron", "--timezone", "--model", "--sign-in",
                             "--service-credential", "--backend", "--help"}) {
    EXPECT_TRUE(listed.contains(needed)) << needed << " is not in\n" << help.stdout_data;
  }
  // Every option written after the helper's name in the README.
  const std::string readme = read_file(kSourceDir / "README.md");
  static const std::regex used(R"(orvik-seed-workspace([^`\n]|\\\n)*)");
  size_t uses = 0;
  for (auto it = std::sregex_iterator(readme.begin(), readme.end(), used); it != std::sregex_iterator(); ++it) {
    const std::string line = it->str();
    for (auto o = std::sregex_iterator(line.begin(), line.end(), option); o != std::sregex_iterator(); ++o) {
      ++uses;
      EXPECT_TRUE(listed.contains((*o)[2].str())) << (*o)[2].str() << " in the README's " << line;
    }
  }
  EXPECT_GT(uses, 4u);
}

// The rows of the model settings file (the reference's Errors of a run, and
// the README's first error) are what the worker writes: the run's error and
// the line on standard error, for a file with no model (as the worker
// writes it when it is missing) and for one that lacks a required member.
// The store's `disk I/O error` is SQLite's own text.
TEST_F(ReadmeCommands, TheModelSettingsRowsAreWhatTheWorkerWrites) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const std::string errors = section_prose(read_file(kSourceDir / "docs/reference.md"), "Errors of a run");
  EXPECT_NE(section_prose(read_file(kSourceDir / "README.md"), "Troubleshooting")
                .find("- `LLM_CONFIG_ERROR: LLM model not configured`: the model settings file"),
            std::string::npos);
  struct Row {
    const char* settings;  // the file's text; none: missing
    std::string error;
    std::string said;  // on standard error
  };
  const Row rows[] = {
      {nullptr, "LLM_CONFIG_ERROR: LLM model not configured", ""},
      {R"({"llm": {"kind": "orvik"}})", "LLM_CONFIG_ERROR: Failed to parse global_llm_settings.json",
       "[BACKEND] Failed to parse global_llm_settings.json: missing field `model` at line 1 column 25"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.error);
    EXPECT_NE(errors.find("| `" + row.error + "` |"), std::string::npos) << "no row for " << row.error;
    if (!row.said.empty()) {
      const std::string documented = "`[BACKEND] Failed to parse global_llm_settings.json: <the JSON reader's text>`,"
                                     " such as ``missing field `model` at line 1 column 25``";
      EXPECT_NE(errors.find(documented), std::string::npos);
    }
    fs::remove_all(home() / "config");
    fs::remove_all(home() / "ws");
    std::string script;
    if (row.settings != nullptr) {
      script += "echo '" + std::string(row.settings) + "' > \"$ORVIK_CONFIG_DIR/global_llm_settings.json\"\n";
    }
    script +=
        "build/tests/support/seed/orvik-seed-workspace --root ~/ws\n"
        "build/src/bin/orvik-agentd/orvik-agentd dispatch-once --root ~/ws >/dev/null\n"
        "sqlite3 ~/ws/.orvik/sessions.sqlite \"SELECT last_error FROM agent_runs\"\n";
    const auto ran = run_as_newcomer(home(), backend_.base_url(), script);
    ASSERT_EQ(ran.exit_code, 0) << ran.stderr_data;
    EXPECT_EQ(ran.stdout_data, row.error + "\n") << ran.stderr_data;
    if (!row.said.empty()) {
      EXPECT_NE(ran.stderr_data.find(row.said + "\n"), std::string::npos) << ran.stderr_data;
    }
  }
  EXPECT_NE(read_file(kSourceDir / "docs/reference.md").find("| `" + std::string(sqlite3_errstr(SQLITE_IOERR)) + "` |"),
            std::string::npos);
}

// The events of a run, in the order that Inspect runs lists them, for a
// completed run, one whose model call failed (no `workflow.completed`) and
// one that failed with LLM_CONFIG_ERROR before its model was chosen.
TEST_F(ReadmeCommands, TheEventsOfARunAreTheOnesInspectRunsLists) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const std::string prose = section_prose(read_file(kSourceDir / "README.md"), "Inspect runs");
  struct Run {
    const char* lead;  // the README's words before the list
    const char* settings;
    bool gateway_fails;
  };
  const std::string settings = "{\"llm\": {\"kind\": \"orvik\", \"model\": \"your-model\", \"baseUrl\": \"" +
                               backend_.base_url() + "\"}}";
  const std::string no_model = "{\"llm\": {\"kind\": \"orvik\", \"model\": \"\", \"baseUrl\": \"" +
                               backend_.base_url() + "\"}}";
  const Run runs[] = {
      {"for a completed run: ", settings.c_str(), false},
      {"has no `workflow.completed`: ", settings.c_str(), true},
      {"has only ", no_model.c_str(), false},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.lead);
    const std::vector<std::string> listed = listed_after(prose, run.lead);
    ASSERT_GE(listed.size(), 2u) << "Inspect runs lists no events after \"" << run.lead << "\"";
    fs::remove_all(home() / "ws");
    if (run.gateway_fails) {
      backend_.push_answer(orvik_test::kGenerationPath,
                           orvik_test::ScriptedAnswer::error(400, "MODEL_NOT_ALLOWED", "model is not enabled"));
    }
    const auto ran = run_as_newcomer(
        home(), backend_.base_url(),
        "echo '" + std::string(run.settings) + "' > \"$ORVIK_CONFIG_DIR/global_llm_settings.json\"\n"
        "build/tests/support/seed/orvik-seed-workspace --root ~/ws --sign-in readme-access readme-refresh\n"
        "build/src/bin/orvik-agentd/orvik-agentd dispatch-once --root ~/ws >/dev/null\n"
        "sqlite3 ~/ws/.orvik/sessions.sqlite \"SELECT type FROM agent_events ORDER BY seq\"\n");
    ASSERT_EQ(ran.exit_code, 0) << ran.stderr_data;
    std::string expected;
    for (const std::string& event : listed) expected += event + "\n";
    EXPECT_EQ(ran.stdout_data, expected) << ran.stderr_data;
  }
  EXPECT_NE(prose.find("such as one with `LLM_CONFIG_ERROR`"), std::string::npos);
}

// The examples of the reference's forms of `next_run_at`, written by
// sqlite3, are due, among them a time alone, "now", a day past the month's
// end and hour 24, each the instant SQLite reads where the paragraph names
// it; a number names no time, and each `dispatch-once` names it on standard
// error (so a cron line every minute names it every minute, as the README
// says too), its NUL escaped as the paragraph shows, while `serve` names it
// once.
TEST_F(ReadmeCommands, TheNextRunFormsAreDueAndANumberIsNamedByEveryProcess) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const std::string prose = section_prose(read_file(kSourceDir / "docs/reference.md"), "When a schedule is due");
  const std::string readme_prose = section_prose(read_file(kSourceDir / "README.md"), "Inspect runs");
  const std::vector<std::string> examples = listed_after(prose, "for example ");
  ASSERT_GE(examples.size(), 5u);
  for (const char* form : {"04:31", "now", "2025-02-30", "2026-01-14 24:00"}) {
    EXPECT_NE(std::find(examples.begin(), examples.end(), form), examples.end()) << form;
  }
  const std::string db = (home() / "ws/.orvik/sessions.sqlite").string();
  const auto sql = [&](const std::string& statement) {
    const auto out = orvik_test::run({"sqlite3", db, statement});
    EXPECT_EQ(out.exit_code, 0) << out.stderr_data;
    return out.stdout_data;
  };
  // "`<example>` (which is <instant>)": the instant SQLite reads (by way of
  // its Julian day: datetime() of the text itself shows the fields as
  // written).
  static const std::regex named_instant("`([^`]+)` \\(which is ([0-9-]+(?: [0-9:]+)?)\\)");
  size_t instants_named = 0;
  for (auto it = std::sregex_iterator(prose.begin(), prose.end(), named_instant); it != std::sregex_iterator(); ++it) {
    const auto read = orvik_test::run({"sqlite3", ":memory:", "SELECT datetime(julianday('" + (*it)[1].str() + "'))"});
    EXPECT_EQ(read.stdout_data.substr(0, (*it)[2].length()), (*it)[2].str()) << (*it)[1].str();
    ++instants_named;
  }
  EXPECT_EQ(instants_named, 2u);
  const auto run = [&](const std::string& script) {
    const auto ran = run_as_newcomer(home(), backend_.base_url(), script);
    EXPECT_EQ(ran.exit_code, 0) << ran.stderr_data;
    return ran;
  };
  const std::string dispatch = "build/src/bin/orvik-agentd/orvik-agentd dispatch-once --root ~/ws\n";
  run("build/tests/support/seed/orvik-seed-workspace --root ~/ws --backend " + backend_.base_url() +
      " --sign-in readme-access readme-refresh --schedules " + std::to_string(examples.size() + 1) + "\n");
  const std::vector<std::string> ids = lines_of(sql("SELECT id FROM schedule_definitions ORDER BY id"));
  ASSERT_EQ(ids.size(), examples.size() + 1);
  for (size_t i = 0; i < examples.size(); ++i) {
    sql("UPDATE schedule_definitions SET next_run_at = '" + examples[i] + "' WHERE id = '" + ids[i] + "'");
  }
  const std::string number_id = ids.back();
  sql("UPDATE schedule_definitions SET next_run_at = 1735808400 WHERE id = '" + number_id + "'");
  const std::string named_number = "[orvik-agentd] schedule " + number_id + ": its next_run_at \"1735808400\" names no time";
  size_t dispatched = 0;
  for (int call = 0; call < 3; ++call) {
    const auto ran = run(dispatch);
    dispatched += json::parse(ran.stdout_data, nullptr, false).value("schedulesDispatched", 0);
    EXPECT_NE(ran.stderr_data.find(named_number), std::string::npos) << "call " << call << ": " << ran.stderr_data;
  }
  EXPECT_EQ(dispatched, examples.size());
  EXPECT_EQ(sql("SELECT count(*) FROM schedule_runs"), std::to_string(examples.size()) + "\n");
  EXPECT_EQ(sql("SELECT count(*) FROM schedule_runs WHERE schedule_id = '" + number_id + "'"), "0\n");
  EXPECT_NE(prose.find("each worker process names its schedule once on standard error"), std::string::npos);
  for (const std::string& text : {prose, readme_prose}) {
    EXPECT_NE(text.find("`dispatch-once` at every call, so a cron line that calls it every minute names it every minute"),
              std::string::npos);
  }

  // A NUL after a time: escaped as the paragraph shows it.
  sql("UPDATE schedule_definitions SET next_run_at = '2026-01-15T04:31:00Z' || char(0) WHERE id = '" + number_id + "'");
  const auto ran = run(dispatch);
  EXPECT_NE(prose.find("`\\u0000`"), std::string::npos);
  EXPECT_NE(ran.stderr_data.find("its next_run_at \"2026-01-15T04:31:00Z\\u0000\" names no time"), std::string::npos)
      << ran.stderr_data;

  // `serve` names it once for as long as it runs.
  auto worker = std::make_unique<orvik_test::BackgroundProgram>(
      std::vector<std::string>{"/bin/sh", "-c",
                               "export ORVIK_CONFIG_DIR=\"$HOME/config\" ORVIK_MACHINE_SECRET='readme machine secret'"
                               " ORVIK_WEB_API_URL=" + backend_.base_url() +
                               " && exec \"$HOME/orvik/build/src/bin/orvik-agentd/orvik-agentd\" serve"},
      std::vector<std::string>{"HOME=" + home().string(), kPath});
  ASSERT_TRUE(worker->started());
  for (const char* id : {"1", "2"}) {
    const json request = {{"id", id}, {"method", "dispatch_due"},
                          {"params", {{"rootPath", (home() / "ws").string()}, {"leaseOwner", "desktop"}}}};
    ASSERT_TRUE(worker->write(request.dump() + "\n"));
    ASSERT_TRUE(worker->read_line(std::chrono::seconds(60))) << worker->stderr_text();
  }
  worker->close_input();
  ASSERT_TRUE(worker->wait(std::chrono::seconds(30)));
  const std::string said = worker->stderr_text();
  const std::string line = "schedule " + number_id + ": its next_run_at";
  ASSERT_NE(said.find(line), std::string::npos) << said;
  EXPECT_EQ(said.find(line, said.find(line) + 1), std::string::npos) << said;
}

// Troubleshooting's query for `"schedulesDispatched":0`: with a schedule in
// each of the states its table names, `dispatch-once` runs nothing and the
// query prints, after each schedule's name, what the table says for it and
// the error of its last run; on a misspelt workspace folder it prints
// nothing at all.
TEST_F(ReadmeCommands, TheNothingDispatchedQueryTellsEachCause) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const std::string readme = read_file(kSourceDir / "README.md");
  const std::string query = why_not_due_command(readme);
  EXPECT_EQ(query, "sqlite3 ~/ws/.orvik/sessions.sqlite < docs/why-not-due.sql");
  ASSERT_NE(readme.find("When `dispatch-once` prints `\"schedulesDispatched\":0` though a schedule"), std::string::npos);
  const std::vector<StateRow> documented = state_rows(readme);
  ASSERT_EQ(documented.size(), 7u);
  const auto run = [&](const std::string& script) {
    const auto ran = run_as_newcomer(home(), backend_.base_url(), script);
    EXPECT_EQ(ran.exit_code, 0) << ran.stderr_data;
    return ran.stdout_data;
  };
  // One schedule in each state, named after it, the table's row for it and
  // the last error the query shows.
  struct State {
    std::string name;
    std::string set;
    size_t row;
    std::string error;
  };
  const State states[] = {
      {"switched off", "enabled = 0", 0, ""},
      {"no next run", "next_run_at = NULL", 1, ""},
      {"names no time", "next_run_at = 'tomorrow'", 2, ""},
      // A Julian day, which SQLite's own functions read as a time.
      {"a number", "next_run_at = 2460677.5", 2, ""},
      {"a number as text", "next_run_at = '2460677.5'", 2, ""},
      {"a blob", "next_run_at = CAST('2026-01-15' AS BLOB)", 2, ""},
      {"backing off", "backoff_until = '2999-01-01T00:00:00Z', last_error = 'LLM_ERROR: 500'", 3, "LLM_ERROR: 500"},
      {"leased", "lease_owner = 'desktop:1', lease_until = '2999-01-01T00:00:00Z'", 4, ""},
      {"not due", "next_run_at = '2999-01-01T00:00:00Z'", 5, ""},
      {"not due after a failure", "next_run_at = '2999-01-01T00:00:00Z', last_error = 'LLM_ERROR: 502'", 5,
       "LLM_ERROR: 502"},
  };
  run("build/tests/support/seed/orvik-seed-workspace --root ~/ws --backend " + backend_.base_url() +
      " --sign-in readme-access readme-refresh --schedules " + std::to_string(std::size(states)) + "\n");
  const std::string db = (home() / "ws/.orvik/sessions.sqlite").string();
  for (size_t i = 0; i < std::size(states); ++i) {
    const auto set = orvik_test::run({"sqlite3", db, "UPDATE schedule_definitions SET name = '" + states[i].name +
                                                         "', " + states[i].set + " WHERE name = 'Daily digest " +
                                                         std::to_string(i + 1) + "'"});
    ASSERT_EQ(set.exit_code, 0) << set.stderr_data;
  }
  const json result = json::parse(run("build/src/bin/orvik-agentd/orvik-agentd dispatch-once --root ~/ws\n"), nullptr, false);
  EXPECT_EQ(result["schedulesDispatched"], 0) << result.dump();
  const auto why = why_not_due(run(query + "\n"));
  ASSERT_EQ(why.size(), std::size(states)) << run(query + "\n");
  for (const State& state : states) {
    ASSERT_TRUE(why.contains(state.name)) << state.name;
    const auto& [said, error] = why.at(state.name);
    EXPECT_TRUE(std::regex_match(said, text_pattern(documented.at(state.row).state)))
        << state.name << ": " << said << " is not " << documented.at(state.row).state;
    EXPECT_EQ(error, state.error) << state.name;
  }
  // Its time come, the query says it is due, and it runs: a time written
  // in full, a time alone and "now".
  for (const char* come : {"2000-01-01T00:00:00Z", "04:31", "now"}) {
    const auto due = orvik_test::run({"sqlite3", db, std::string("UPDATE schedule_definitions SET next_run_at = '") +
                                                         come + "' WHERE name = 'not due'"});
    ASSERT_EQ(due.exit_code, 0);
    const auto after = why_not_due(run(query + "\n"));
    ASSERT_TRUE(after.contains("not due"));
    EXPECT_TRUE(std::regex_match(after.at("not due").first, text_pattern(documented[6].state)))
        << come << ": " << after.at("not due").first;
    EXPECT_EQ(json::parse(run("build/src/bin/orvik-agentd/orvik-agentd dispatch-once --root ~/ws\n"), nullptr, false)
                  .value("schedulesDispatched", -1),
              1)
        << come;
  }
  // A misspelt folder: a new, empty store, nothing dispatched, and the
  // query prints nothing, not even its header.
  std::string misspelt = query;
  replace_all(misspelt, "~/ws/", "~/wss/");
  ASSERT_NE(misspelt, query);
  EXPECT_EQ(json::parse(run("build/src/bin/orvik-agentd/orvik-agentd dispatch-once --root ~/wss\n"), nullptr, false)
                .value("schedulesDispatched", -1),
            0);
  EXPECT_EQ(run(misspelt + "\n"), "");
  EXPECT_NE(readme.find("| nothing at all, not even a header |"), std::string::npos);
}

// The reference's rows of the runs that send nothing to the gateway: a
// backend that is down fails the privacy session request first, and the run
// stores LOCAL_PRIVACY_POLICY_UNKNOWN, as the row of a connection failure
// says; a gateway address without a scheme stores the row's
// INVALID_REQUEST_URL text.
TEST_F(ReadmeCommands, ARunThatReachesNoGatewayStoresWhatTheReferenceSays) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const std::string prose = section_prose(read_file(kSourceDir / "docs/reference.md"), "Errors of a run");
  std::string gone;
  {
    orvik_test::StandInBackend down;
    gone = down.base_url();
  }
  const std::string unknown = "LOCAL_PRIVACY_POLICY_UNKNOWN: the organization privacy policy could not be determined";
  const std::string no_scheme = "INVALID_REQUEST_URL: relative URL without a base";
  const std::pair<std::string, std::string> cases[] = {
      {gone, unknown},
      {gone.substr(std::string_view("http://").size()), no_scheme},
  };
  EXPECT_NE(prose.find("A backend that is down altogether fails the privacy session request first, which comes before"
                       " it: that run stores `LOCAL_PRIVACY_POLICY_UNKNOWN`"),
            std::string::npos);
  EXPECT_NE(prose.find("| `" + unknown + "` |"), std::string::npos);
  EXPECT_NE(prose.find("| `" + no_scheme + "` ("), std::string::npos);
  for (const auto& [base, error] : cases) {
    SCOPED_TRACE(base);
    fs::remove_all(home() / "ws");
    const auto ran = run_as_newcomer(
        home(), backend_.base_url(),
        "echo '{\"llm\": {\"kind\": \"orvik\", \"model\": \"your-model\", \"baseUrl\": \"" + base +
            "\"}}' > \"$ORVIK_CONFIG_DIR/global_llm_settings.json\"\n"
            "build/tests/support/seed/orvik-seed-workspace --root ~/ws --sign-in readme-access readme-refresh\n"
            "build/src/bin/orvik-agentd/orvik-agentd dispatch-once --root ~/ws >/dev/null\n"
            "sqlite3 ~/ws/.orvik/sessions.sqlite \"SELECT last_error FROM agent_runs\"\n");
    ASSERT_EQ(ran.exit_code, 0) << ran.stderr_data;
    EXPECT_EQ(ran.stdout_data, error + "\n") << ran.stderr_data;
  }
}

// The reference's causes of LOCAL_PRIVACY_POLICY_UNKNOWN, reproduced against
// the stand-in: an error status, a refused refresh, a web API out of reach
// for the refresh, an organisation rule whose action does not match
// `reversible`. Each run stores that error, and standard error says the
// row's <why> (after the row's earlier line, where it names one).
TEST_F(ReadmeCommands, ThePrivacyPolicyCausesAreWhatStandardErrorSays) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const std::string errors = section_prose(read_file(kSourceDir / "docs/reference.md"), "Errors of a run");
  // The table's rows: the <why> (<...> standing for any text) and the line
  // standard error gives before it, if any.
  std::vector<std::pair<std::string, std::string>> documented;
  {
    const std::string reference = read_file(kSourceDir / "docs/reference.md");
    const size_t from = reference.find("| cause | `<why>` |");
    ASSERT_NE(from, std::string::npos);
    std::istringstream in(reference.substr(from, reference.find("\n\n", from) - from));
    static const std::regex why_cell(R"(\| `([^`]+)`(?:[^|]*?, after `([^`]+)`)?[^|]*\|$)");
    std::string header;
    std::getline(in, header);
    std::getline(in, header);
    for (std::string row; std::getline(in, row);) {
      std::smatch m;
      if (std::regex_search(row, m, why_cell)) documented.emplace_back(m[1].str(), m[2].str());
    }
  }
  ASSERT_GE(documented.size(), 9u);
  std::string gone;
  {
    orvik_test::StandInBackend down;
    gone = down.base_url();
  }
  orvik_test::PrivacySessionSpec mismatched;
  mismatched.policy["customRules"] = json::array(
      {{{"id", "r1"}, {"pattern", "x+"}, {"action", "tokenize"}, {"reversible", false}, {"maxMatchLength", 10}}});
  struct Cause {
    const char* name;
    std::function<void()> arrange;
    std::string web_api;  // empty: the stand-in
    std::string why;      // what standard error says
  };
  const Cause causes[] = {
      {"an error status",
       [&] {
         backend_.push_answer(orvik_test::kLocalSessionPath,
                              orvik_test::ScriptedAnswer::error(500, "INTERNAL", "broken"));
       },
       "", "privacy session request failed: HTTP 500 Internal Server Error"},
      {"a refused refresh",
       [&] {
         backend_.set_accepted_access_token("a-token-the-backend-issued-later");
         backend_.push_answer(orvik_test::kTokenRefreshPath, orvik_test::ScriptedAnswer::unauthorized());
       },
       "", "Orvik sign-in expired. Sign in again to continue."},
      {"a web API out of reach",
       [&] { backend_.set_accepted_access_token("a-token-the-backend-issued-later"); }, gone,
       "Orvik auth refresh temporarily unavailable; please retry. (request failed: Failed to connect to 127.0.0.1 port " +
           gone.substr(gone.rfind(':') + 1)},
      {"a rule whose action does not match reversible", [&] { backend_.set_session(mismatched); }, "",
       "unsupported local privacy custom rule action/reversible combination: r1"},
  };
  const std::string unknown = "LOCAL_PRIVACY_POLICY_UNKNOWN: the organization privacy policy could not be determined";
  for (const Cause& cause : causes) {
    SCOPED_TRACE(cause.name);
    fs::remove_all(home() / "ws");
    fs::remove_all(home() / "config");
    backend_.set_accepted_access_token("readme-access");
    backend_.set_session(orvik_test::PrivacySessionSpec{});
    cause.arrange();
    const auto ran = run_as_newcomer(
        home(), backend_.base_url(),
        (cause.web_api.empty() ? std::string() : "export ORVIK_WEB_API_URL=" + cause.web_api + "\n") +
            "build/tests/support/seed/orvik-seed-workspace --root ~/ws --backend " + backend_.base_url() +
            " --sign-in readme-access readme-refresh\n"
            "build/src/bin/orvik-agentd/orvik-agentd dispatch-once --root ~/ws >/dev/null\n"
            "sqlite3 ~/ws/.orvik/sessions.sqlite \"SELECT last_error FROM agent_runs\"\n");
    ASSERT_EQ(ran.exit_code, 0) << ran.stderr_data;
    EXPECT_EQ(ran.stdout_data, unknown + "\n") << ran.stderr_data;
    const std::string lead = "[privacy] could not establish the privacy policy: ";
    const size_t said = ran.stderr_data.find(lead + cause.why);
    ASSERT_NE(said, std::string::npos) << ran.stderr_data;
    const std::string line = ran.stderr_data.substr(said + lead.size(), ran.stderr_data.find('\n', said) - said - lead.size());
    // The row whose <why> reads so, and the line before it that it names.
    const auto row = std::find_if(documented.begin(), documented.end(), [&](const auto& r) {
      return std::regex_match(line, text_pattern(r.first));
    });
    ASSERT_NE(row, documented.end()) << "no row of the reference for " << line;
    if (!row->second.empty()) {
      EXPECT_NE(ran.stderr_data.substr(0, said).find(row->second + "\n"), std::string::npos) << ran.stderr_data;
    }
  }
  EXPECT_NE(errors.find("`LOCAL_PRIVACY_POLICY_UNKNOWN: the organization privacy policy could not be determined` has"
                        " these causes"),
            std::string::npos);
}

// The reference's texts of a store that the worker's user may not write,
// as the worker gives them: a read-only store file, a read-only `.orvik`
// beside the store and without it, a read-only workspace folder that has
// no `.orvik` yet. Each fails the dispatch with exit status 1 and
// `[orvik-agentd] <text>` on standard error, nothing on standard output.
TEST_F(ReadmeCommands, TheTextsOfAStoreTheWorkerMayNotWriteAreTheReferencesRows) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  if (::geteuid() == 0) ORVIK_REQUIRE_PEER(orvik_test::missing_program("setpriv", "Debian package util-linux"));
  const std::string texts = section_prose(read_file(kSourceDir / "docs/reference.md"), "Texts of the session store");
  struct Case {
    const char* name;
    bool store;               // whether the store file is there
    const char* read_only;    // the path made read-only, below the workspace
    std::string text;
  };
  const Case cases[] = {
      {"a read-only store file", true, ".orvik/sessions.sqlite", "attempt to write a readonly database"},
      {"a read-only .orvik beside the store", true, ".orvik", "attempt to write a readonly database"},
      {"a read-only .orvik without the store", false, ".orvik", "unable to open database file"},
      {"a read-only workspace without .orvik", false, "", "Permission denied"},
  };
  const fs::path seed = kBuildDir / "tests/support/seed/orvik-seed-workspace";
  const fs::path worker = kBuildDir / "src/bin/orvik-agentd/orvik-agentd";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(texts.find("| `" + c.text + "` |"), std::string::npos) << "no row for " << c.text;
    orvik_test::TempDir dir;
    const std::vector<std::string> env = {"HOME=" + dir.path().string(),
                                          "ORVIK_CONFIG_DIR=" + (dir.path() / "config").string(),
                                          "ORVIK_MACHINE_SECRET=readme machine secret", kPath};
    const fs::path ws = dir.path() / "ws";
    const auto seeded = orvik_test::run({seed.string(), "--root", ws.string()}, "", env);
    ASSERT_EQ(seeded.exit_code, 0) << seeded.stderr_data;
    if (!c.store) {
      for (const char* file : {"sessions.sqlite", "sessions.sqlite-wal", "sessions.sqlite-shm"}) {
        fs::remove(ws / ".orvik" / file);
      }
      if (std::string_view(c.read_only).empty()) fs::remove(ws / ".orvik");
    }
    orvik_test::hand_to_ordinary_user(dir.path());
    const fs::path sealed = ws / c.read_only;
    const fs::perms before = fs::status(sealed).permissions();
    fs::permissions(sealed, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const auto ran = orvik_test::run(orvik_test::as_ordinary_user({worker.string(), "dispatch-once", "--root", ws.string()}),
                                     "", env);
    fs::permissions(sealed, before);
    EXPECT_EQ(ran.exit_code, 1) << ran.stderr_data;
    EXPECT_EQ(ran.stdout_data, "");
    EXPECT_NE(ran.stderr_data.find("[orvik-agentd] " + c.text + "\n"), std::string::npos) << ran.stderr_data;
  }
}

// Where the README uses crontab, it says how to install cron, which a
// minimal Debian 12 lacks and scripts/deps.sh does not install.
TEST(ReadmeSections, SaysHowToInstallCronWhereItUsesCrontab) {
  const std::string prose = section_prose(read_file(kSourceDir / "README.md"), "How runs are triggered");
  const size_t used = prose.find("`crontab -e`");
  ASSERT_NE(used, std::string::npos);
  // Without --no-install-recommends apt also installs a mail server.
  const size_t install = prose.find("`sudo apt-get install --no-install-recommends cron`");
  ASSERT_NE(install, std::string::npos);
  EXPECT_LT(install, prose.find("```crontab"));
  EXPECT_EQ(read_file(kSourceDir / "scripts/deps.sh").find(" cron"), std::string::npos);
}

// The "## " headings of a Markdown text, in order.
std::vector<std::string> headings_of(const std::string& markdown) {
  std::vector<std::string> headings;
  std::istringstream in(markdown);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) headings.push_back(line.substr(3));
  }
  return headings;
}

// The README's guide comes in the order a newcomer needs it, one section
// after the other; and what the prerequisites say of the scripts is what
// they do (Debian 12 packages installed with apt-get, through sudo unless
// run as root, by the demo too).
TEST(ReadmeSections, ComeInTheOrderANewcomerNeedsThem) {
  const std::string readme = read_file(kSourceDir / "README.md");
  const std::vector<std::string> headings = headings_of(readme);
  const std::vector<std::string> guide = {"Prerequisites",      "Quick start",          "Run it against your own backend",
                                          "A schedule of your own", "Privacy filter", "How runs are triggered",
                                          "Inspect runs",       "Troubleshooting"};
  const auto first = std::find(headings.begin(), headings.end(), guide.front());
  ASSERT_NE(first, headings.end());
  ASSERT_EQ(first, headings.begin()) << "the guide does not begin with the prerequisites";
  ASSERT_GE(headings.end() - first, static_cast<long>(guide.size()));
  EXPECT_EQ(std::vector<std::string>(first, first + static_cast<long>(guide.size())), guide);

  const size_t from = readme.find("## Prerequisites");
  const std::string section = readme.substr(from, readme.find("\n## ", from + 1) - from);
  for (const char* said : {"Debian 12", "`scripts/deps.sh`", "`apt-get`", "`sudo`"}) {
    EXPECT_NE(section.find(said), std::string::npos) << said;
  }
  const std::string deps = read_file(kSourceDir / "scripts/deps.sh");
  EXPECT_NE(deps.find("[ \"$(id -u)\" -eq 0 ] || SUDO=\"sudo\""), std::string::npos);
  EXPECT_NE(deps.find("$SUDO apt-get install"), std::string::npos);
  EXPECT_NE(read_file(kSourceDir / "scripts/demo.sh").find("\nscripts/deps.sh"), std::string::npos);
}

// What is looked up rather than read lives in docs/reference.md, each under
// its heading there, and the README links to each where it is needed.
TEST(ReadmeSections, TheReferenceHoldsWhatIsLookedUpAndTheReadmeLinksToIt) {
  const std::string readme = read_file(kSourceDir / "README.md");
  const std::string reference = read_file(kSourceDir / "docs/reference.md");
  const std::vector<std::string> in_reference = headings_of(reference);
  const std::vector<std::string> in_readme = headings_of(readme);
  const std::pair<const char*, const char*> moved[] = {
      {"Configuration", "configuration"},
      {"Files", "files"},
      {"Exit statuses and stop signals", "exit-statuses-and-stop-signals"},
      {"When a schedule is due", "when-a-schedule-is-due"},
      {"Locks and leases", "locks-and-leases"},
      {"What a call costs", "what-a-call-costs"},
      {"Texts of the session store", "texts-of-the-session-store"},
      {"Errors of a run", "errors-of-a-run"},
      {"The backend's protocol", "the-backends-protocol"},
      {"Service credential", "service-credential"},
      {"Environment of packs, skills and the launcher", "environment-of-packs-skills-and-the-launcher"},
      {"Platform limits", "platform-limits"},
  };
  for (const auto& [heading, anchor] : moved) {
    EXPECT_NE(std::find(in_reference.begin(), in_reference.end(), heading), in_reference.end()) << heading;
    EXPECT_EQ(std::find(in_readme.begin(), in_readme.end(), heading), in_readme.end()) << heading;
    EXPECT_NE(readme.find(std::string("(docs/reference.md#") + anchor + ")"), std::string::npos)
        << "the README does not link to " << heading;
  }
  // The store's texts, every one a row there.
  for (const char* text : {"database is locked", "unable to open database file", "file is not a database",
                           "disk I/O error", "attempt to write a readonly database", "Permission denied"}) {
    EXPECT_NE(reference.find(std::string("| `") + text + "` |"), std::string::npos) << text;
  }
}

// The subsystem labels that the README names select tests, and a label of
// the suite that it does not name fails.
TEST(ReadmeLabels, EveryLabelNamedSelectsTests) {
  const std::string readme = read_file(kSourceDir / "README.md");
  const size_t from = readme.find("Tests of one subsystem:");
  ASSERT_NE(from, std::string::npos);
  const size_t to = readme.find("\n\n", from);
  const std::string paragraph = readme.substr(from, to - from);
  static const std::regex label("`([a-z]+)`");
  std::set<std::string> named;
  for (auto it = std::sregex_iterator(paragraph.begin(), paragraph.end(), label); it != std::sregex_iterator(); ++it) {
    named.insert((*it)[1].str());
  }
  ASSERT_FALSE(named.empty());
  for (const std::string& name : named) {
    const auto listed = orvik_test::run({"ctest", "--test-dir", kBuildDir.string(), "-N", "-L", "^" + name + "$"});
    EXPECT_EQ(listed.exit_code, 0) << listed.stderr_data;
    EXPECT_EQ(listed.stdout_data.find("Total Tests: 0"), std::string::npos) << "no test has the label " << name;
  }
  // Every label of the suite is named.
  std::set<std::string> labels;
  static const std::regex declared(R"(LABEL ([a-z]+))");
  for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / "tests")) {
    if (entry.path().filename() != "CMakeLists.txt") continue;
    const std::string text = read_file(entry.path());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), declared); it != std::sregex_iterator(); ++it) {
      labels.insert((*it)[1].str());
    }
  }
  for (const std::string& name : labels) EXPECT_TRUE(named.contains(name)) << "the README does not name the label " << name;
}

// The links of the README and of docs/reference.md lead to files that
// exist, and to headings that they have.
TEST(ReadmeLinks, LeadToFilesAndHeadingsThatExist) {
  // The README's links, and those of docs/reference.md (to its own headings
  // too), each relative to its file.
  static const std::regex link(R"(\]\(([^)#:]*)(#([a-z0-9-]+))?\))");
  for (const char* file : {"README.md", "docs/reference.md"}) {
    SCOPED_TRACE(file);
    const fs::path from = kSourceDir / file;
    const std::string text = read_file(from);
    size_t links = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it) {
      if ((*it)[1].str().empty() && !(*it)[3].matched) continue;
      ++links;
      const fs::path target = (*it)[1].str().empty() ? from : from.parent_path() / (*it)[1].str();
      ASSERT_TRUE(fs::is_regular_file(target)) << (*it)[0].str();
      if (!(*it)[3].matched) continue;
      // GitHub's anchors: the heading in lower case, blanks as hyphens,
      // other punctuation dropped.
      std::set<std::string> anchors;
      std::istringstream in(read_file(target));
      for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("#")) continue;
        std::string anchor;
        for (char c : trim(line.substr(line.find(' ') + 1))) {
          if (std::isalnum(static_cast<unsigned char>(c))) anchor += static_cast<char>(std::tolower(c));
          if (c == ' ' || c == '-') anchor += '-';
        }
        anchors.insert(anchor);
      }
      EXPECT_TRUE(anchors.contains((*it)[3].str())) << (*it)[0].str();
    }
    EXPECT_GT(links, 0u);
  }
}

}  // namespace
