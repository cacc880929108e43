// The docx and pptx skills' engines build documents under Node that their
// validators accept, each validator refuses a broken package with a message
// that names the part and the fault, and the build scripts the skills' texts
// show give files that readers show as intended.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <sstream>

#include "scripts_fixture.h"

namespace fs = std::filesystem;
using builtin_scripts_test::BuiltinScriptsTest;

namespace {

class DocumentScriptsTest : public BuiltinScriptsTest {
 protected:
  // Every test in this fixture launches node, so SetUp checks for the program before any test body
  // runs; the second argument is the package named when it is missing.
  void SetUp() override { ORVIK_REQUIRE_PEER(orvik_test::missing_program("node", "Debian package nodejs")); }

  // Runs the skill's own validate.mjs on one file and returns the exit code and both streams as
  // they are, so each test decides what counts as a pass: below, 0 means accepted, 1 means read
  // and refused, and 2 means the input could not be read.
  orvik_runtime::common::ProcessOutput validate(const fs::path& skill, const fs::path& file) const {
    return run({"node", (skill / "scripts" / "validate.mjs").string(), file.string()});
  }
};

// One way to damage a valid package: edit is applied by edit_package.mjs to a fresh copy, and
// message is a substring looked for in the validator's standard output, not the whole output.
struct Breakage {
  std::string what;
  std::vector<std::string> edit;  // the arguments after <in> <out> of edit_package.mjs
  std::string message;            // a line the validator must print
};

}  // namespace

TEST_F(DocumentScriptsTest, DocxEngineBuildsWhatTheValidatorAccepts) {
  const fs::path skill = provision("docx");
  node_ok({fixture("make_docx.mjs").string(), skill.string(), "report.docx"});
  auto r = validate(skill, work("report.docx"));
  EXPECT_EQ(r.exit_code, 0) << r.stdout_data << r.stderr_data;
  EXPECT_NE(r.stdout_data.find("OK: "), std::string::npos) << r.stdout_data;
  // make_docx.mjs is expected to put exactly one table and one picture in report.docx, so the
  // summary counts must match those.
  EXPECT_NE(r.stdout_data.find("1 tables, 1 images"), std::string::npos) << r.stdout_data;
  EXPECT_NE(r.stdout_data.find(", 0 warning(s)"), std::string::npos) << r.stdout_data;

  // The bare name report.docx resolves only because run starts node in the same folder that work()
  // points into; the --json form must report ok as the JSON boolean true, not as a string.
  auto json = run({"node", (skill / "scripts/validate.mjs").string(), "report.docx", "--json"});
  EXPECT_EQ(json.exit_code, 0);
  EXPECT_NE(json.stdout_data.find("\"ok\": true"), std::string::npos) << json.stdout_data;
}

TEST_F(DocumentScriptsTest, DocxValidatorRefusesBrokenPackages) {
  const fs::path skill = provision("docx");
  node_ok({fixture("make_docx.mjs").string(), skill.string(), "report.docx"});
  const std::string engine = (skill / "scripts/docx-engine.mjs").string();
  // Each case breaks a different link the validator follows: a part that a relationship targets,
  // the content types part, a relationship target, a relationship id used in the body, XML
  // well-formedness, and the package's root officeDocument relationship.
  const Breakage cases[] = {
      {"missing part", {"remove", "word/styles.xml"},
       "points to word/styles.xml, which is not in the package"},
      {"missing content types", {"remove", "[Content_Types].xml"}, "error: [Content_Types].xml is missing"},
      {"relationship to a wrong target", {"replace", "word/_rels/document.xml.rels", "Target=\"styles.xml\"", "Target=\"style.xml\""},
       "points to word/style.xml, which is not in the package"},
      {"id that no relationship defines", {"replace", "word/document.xml", "r:embed=\"", "r:embed=\"gone"},
       "refers to relationship gone"},
      {"malformed XML", {"replace", "word/document.xml", "</w:body>", "</w:bdy>"},
       "error: word/document.xml: not well-formed XML, line"},
      {"no main document", {"replace", "_rels/.rels", "relationships/officeDocument", "relationships/other"},
       "no officeDocument relationship"},
  };
  for (const Breakage& c : cases) {
    // Every case starts again from the untouched report.docx and writes over the broken.docx of
    // the previous case, so one case's fault never adds to the next.
    std::vector<std::string> argv = {fixture("edit_package.mjs").string(), engine, "report.docx", "broken.docx"};
    argv.insert(argv.end(), c.edit.begin(), c.edit.end());
    node_ok(argv);
    auto r = validate(skill, work("broken.docx"));
    // Exit code 1 marks a package that was read and refused; 2 is kept for input that cannot be
    // read at all, as ValidatorsReportUnreadableInput checks.
    EXPECT_EQ(r.exit_code, 1) << c.what << "\n" << r.stdout_data << r.stderr_data;
    EXPECT_NE(r.stdout_data.find(c.message), std::string::npos) << c.what << "\n" << r.stdout_data;
    // Besides the specific message, the docx validator must end with a FAILED summary; the pptx
    // loop below does not check for one.
    EXPECT_NE(r.stdout_data.find("FAILED: "), std::string::npos) << c.what;
  }
}

TEST_F(DocumentScriptsTest, PptxEngineBuildsWhatTheValidatorAccepts) {
  const fs::path skill = provision("pptx");
  node_ok({fixture("make_pptx.mjs").string(), skill.string(), "deck.pptx"});
  auto r = validate(skill, work("deck.pptx"));
  EXPECT_EQ(r.exit_code, 0) << r.stdout_data << r.stderr_data;
  EXPECT_NE(r.stdout_data.find("OK: "), std::string::npos) << r.stdout_data;
  // 10 x 5.63 in is a 16:9 slide: 10 * 9 / 16 = 5.625, printed with two decimals as 5.63.
  EXPECT_NE(r.stdout_data.find("3 slides (10 x 5.63 in), 1 charts, 1 tables"), std::string::npos) << r.stdout_data;
  EXPECT_NE(r.stdout_data.find("3 with notes, 0 warning(s)"), std::string::npos) << r.stdout_data;
}

TEST_F(DocumentScriptsTest, PptxValidatorRefusesShapesOffTheSlideAndBrokenPackages) {
  const fs::path skill = provision("pptx");
  // With --off-slide the fixture places a shape whose right edge is at 12 in on a 10-inch slide;
  // the message must name the part, the shape's name and id, and both measures with two decimals.
  node_ok({fixture("make_pptx.mjs").string(), skill.string(), "wide.pptx", "--off-slide"});
  auto off = validate(skill, work("wide.pptx"));
  EXPECT_EQ(off.exit_code, 1) << off.stdout_data << off.stderr_data;
  EXPECT_NE(off.stdout_data.find("error: ppt/slides/slide3.xml: shape \"Shape 1\" (id 3) runs off the slide: its right "
                                 "edge is at 12.00 in, the slide is 10.00 in wide"),
            std::string::npos)
      << off.stdout_data;

  node_ok({fixture("make_pptx.mjs").string(), skill.string(), "deck.pptx"});
  const std::string engine = (skill / "scripts/pptx-engine.mjs").string();
  // A removed slide is reported against the presentation's relationship file by its rId, not by
  // the slide's file name. The offset 457200 EMU is half an inch at 914400 EMU per inch, so
  // negating it puts the shape's left edge at -0.5 in.
  const Breakage cases[] = {
      {"missing slide", {"remove", "ppt/slides/slide2.xml"},
       "ppt/_rels/presentation.xml.rels: rId"},
      {"missing chart", {"remove", "ppt/charts/chart1.xml"}, "points to ppt/charts/chart1.xml, which is not in the package"},
      {"layout relationship to nothing", {"replace", "ppt/slides/_rels/slide1.xml.rels", "slideLayout1.xml", "slideLayout9.xml"},
       "points to ppt/slideLayouts/slideLayout9.xml, which is not in the package"},
      {"negative offset", {"replace", "ppt/slides/slide1.xml", "<a:off x=\"457200\"", "<a:off x=\"-457200\""},
       "starts off the slide"},
      {"no slide size", {"replace", "ppt/presentation.xml", "<p:sldSz", "<p:sldSize"}, "no slide size"},
  };
  // Each case starts from the untouched deck.pptx, so only one fault is present in each
  // broken.pptx.
  for (const Breakage& c : cases) {
    std::vector<std::string> argv = {fixture("edit_package.mjs").string(), engine, "deck.pptx", "broken.pptx"};
    argv.insert(argv.end(), c.edit.begin(), c.edit.end());
    node_ok(argv);
    auto r = validate(skill, work("broken.pptx"));
    EXPECT_EQ(r.exit_code, 1) << c.what << "\n" << r.stdout_data << r.stderr_data;
    EXPECT_NE(r.stdout_data.find(c.message), std::string::npos) << c.what << "\n" << r.stdout_data;
  }
}

TEST_F(DocumentScriptsTest, ValidatorsReportUnreadableInput) {
  // Both validators must tell three inputs apart: a file that is not a ZIP (exit 1, reported on
  // standard output), a path that does not exist, and a folder (both exit 2, reported on standard
  // error).
  for (const std::string row : {"docx", "pptx"}) {
    const fs::path skill = provision(row);
    orvik_test::write_file(work("not-a-zip." + row), "plain text");
    auto junk = validate(skill, work("not-a-zip." + row));
    EXPECT_EQ(junk.exit_code, 1) << row;
    EXPECT_NE(junk.stdout_data.find("error: not a ZIP package"), std::string::npos) << junk.stdout_data;
    auto missing = validate(skill, work("absent." + row));
    EXPECT_EQ(missing.exit_code, 2) << row;
    EXPECT_NE(missing.stderr_data.find("cannot read"), std::string::npos) << missing.stderr_data;
    // temp_.path() is a folder that exists, so this case reaches the regular-file check and not
    // the read failure of the absent file.
    auto folder = validate(skill, temp_.path());
    EXPECT_EQ(folder.exit_code, 2) << row;
    EXPECT_NE(folder.stderr_data.find("not a regular file"), std::string::npos) << folder.stderr_data;
  }
}

// A table grows with its rows whatever height its frame gives: 41 rows of
// 12-point text in a 1-inch frame need about 11 inches. And Hangul, like
// every full-width script, takes about twice the width of Latin letters.
TEST_F(DocumentScriptsTest, PptxValidatorMeasuresTableRowsAndFullWidthText) {
  const fs::path skill = provision("pptx");
  // From the expected message: 41 rows needing 10.93 in is about 0.267 in per row, and a bottom
  // edge at 12.13 in puts the table's top at 12.13 - 10.93 = 1.20 in, far below the 5.63-inch
  // height.
  node_ok({fixture("make_pptx.mjs").string(), skill.string(), "table.pptx", "--long-table"});
  auto table = validate(skill, work("table.pptx"));
  EXPECT_EQ(table.exit_code, 1) << table.stdout_data;
  EXPECT_NE(table.stdout_data.find("error: ppt/slides/slide3.xml: shape \"Table 0\" (id 4) runs off the slide: its 41 rows "
                                   "need at least 10.93 in, so its bottom edge is at 12.13 in, the slide is 5.63 in high"),
            std::string::npos)
      << table.stdout_data;

  node_ok({fixture("make_pptx.mjs").string(), skill.string(), "hangul.pptx", "--hangul-box"});
  auto hangul = validate(skill, work("hangul.pptx"));
  // A probable overflow is only a warning, so the exit code stays 0. The Hangul text is estimated
  // at 2.10 in, 1.75 times the 1.20-inch box.
  EXPECT_EQ(hangul.exit_code, 0) << hangul.stdout_data;
  EXPECT_NE(hangul.stdout_data.find("warning: ppt/slides/slide3.xml: text of shape \"Text 2\" (id 4) probably overflows: "
                                    "about 2.10 in of text in a 1.20 in box"),
            std::string::npos)
      << hangul.stdout_data;
}

// A picture given by its address is refused when the deck is written, with
// a message, and nothing is fetched: a listener on 127.0.0.1 at that address
// sees no connection.
TEST_F(DocumentScriptsTest, PptxEngineFetchesNoRemoteImage) {
  const fs::path skill = provision("pptx");
  // SOCK_NONBLOCK makes the final accept return at once when no connection is waiting, so the test
  // cannot hang on a fetch that never happened.
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // After listen, a client's connect completes in the backlog without any accept, so a fetch by
  // the engine would still be found afterwards as a pending connection.
  ASSERT_EQ(::listen(listener, 8), 0);
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  const std::string port = std::to_string(ntohs(addr.sin_port));
  // Both schemes point at the same listening port; an https fetch would also have to connect
  // before any TLS handshake could fail.
  for (const std::string url : {"https://127.0.0.1:" + port + "/logo.png", "http://127.0.0.1:" + port + "/logo.png"}) {
    // A fetch would wait for an answer that never comes; the time limit ends it.
    auto r = run({"timeout", "60", "node", fixture("make_pptx.mjs").string(), skill.string(), "remote.pptx", "--image", url});
    // The run must fail, print the refusal with the exact URL, and leave no remote.pptx behind, so
    // the refusal comes before the deck is written.
    EXPECT_NE(r.exit_code, 0) << url;
    EXPECT_NE(r.stderr_data.find("Error: remote image URLs are not fetched: " + url +
                                 "; download the file first and pass its local path"),
              std::string::npos)
        << r.stderr_data;
    EXPECT_FALSE(fs::exists(work("remote.pptx"))) << url;
  }
  // Any connection attempt from either run waits in the listen backlog; with the socket
  // non-blocking, accept returns -1 at once when there is none.
  const int connection = ::accept(listener, nullptr, nullptr);
  EXPECT_LT(connection, 0) << "the engine connected to the image's address";
  if (connection >= 0) ::close(connection);
  ::close(listener);
}

namespace {

// Decimal places that a number needs (up to 6), and that a number format
// shows ("0.00" two, "#,##0" none; "General" shows what the number has).
int decimals_needed(double v) {
  // Worked: 2.5 scaled by 10^0 is 2.5, not whole, and scaled by 10^1 is 25, so 1 is returned. The
  // 1e-9 tolerance absorbs binary rounding, and every value needing 6 or more decimals gives 6.
  for (int d = 0; d < 6; ++d) {
    const double scaled = v * std::pow(10.0, d);
    if (std::abs(scaled - std::round(scaled)) < 1e-9) return d;
  }
  return 6;
}
int decimals_shown(const std::string& format) {
  // General counts as 6, the most decimals_needed can return, so a label with the General format
  // always passes the comparison.
  if (format == "General") return 6;
  // Only the section before the first ';' is counted: "0.0;(0.0)" gives 1 and "#,##0" gives 0.
  const std::string first = format.substr(0, format.find(';'));
  const auto dot = first.find('.');
  if (dot == std::string::npos) return 0;
  int n = 0;
  // Counts the 0 and # placeholders directly after the point and stops at the first other
  // character: "0.00%" gives 2, and "#,##0.0#" gives 2.
  for (std::size_t i = dot + 1; i < first.size() && (first[i] == '0' || first[i] == '#'); ++i) ++n;
  return n;
}

}  // namespace

// Every complete build script the docx and pptx texts show, run as written,
// gives files that pass the validator and that readers show as intended:
// body paragraphs in the style Normal, line spacings with their rule (without
// one, pictures are cut to one line), a contents list that shows entries
// before any field update, chart labels that show the values' decimals. The
// examples must between them use each of these.
TEST_F(DocumentScriptsTest, DocumentedBuildScriptsGiveFilesThatReadersShowRight) {
  // This test needs more than node: missing_readers is checked before any example script runs.
  ORVIK_REQUIRE_PEER(missing_readers());
  for (const std::string row : {"docx", "pptx"}) {
    const fs::path skill = provision(row);
    const fs::path dir = work("examples-" + row);
    fs::create_directories(dir);
    // doc_examples.mjs prints one line for each script, with the script's path before the first
    // tab. The scripts run in dir, so the files they write land there and the directory scan below
    // picks them up.
    auto listed = run_in(dir, {"node", fixture("doc_examples.mjs").string(), skill.string()});
    ASSERT_EQ(listed.exit_code, 0) << listed.stderr_data;
    std::istringstream lines(listed.stdout_data);
    int scripts = 0;
    for (std::string line; std::getline(lines, line);) {
      const std::string script = line.substr(0, line.find('\t'));
      auto built = run_in(dir, {"node", script});
      EXPECT_EQ(built.exit_code, 0) << line << "\n" << built.stderr_data;
      ++scripts;
    }
    // With no listed script, the checks below would pass without looking at anything, so at least
    // one script is required.
    EXPECT_GT(scripts, 0) << row;

    int line_spacings = 0, contents = 0, decimal_labels = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
      // Only files with this row's extension are validated; any other output in dir is skipped.
      if (entry.path().extension() != "." + row) continue;
      auto checked = validate(skill, entry.path());
      EXPECT_EQ(checked.exit_code, 0) << entry.path() << "\n" << checked.stdout_data;
      const auto facts = package_facts(entry.path());
      if (row == "docx") {
        // An empty bodyStyles list would let the Normal check on the next line pass vacuously.
        EXPECT_FALSE(facts["bodyStyles"].empty()) << facts.dump();
        for (const auto& style : facts["bodyStyles"]) EXPECT_EQ(style, "Normal") << entry.path() << facts.dump();
        // Every docx line spacing must carry its rule. The totals gathered here, and the contents
        // count, are checked after the scan so that the examples between them set at least one
        // line spacing and build at least one contents list.
        EXPECT_EQ(facts["lineSpacingsWithoutRule"], 0) << entry.path() << facts.dump();
        line_spacings += facts["lineSpacings"].get<int>();
        for (const auto& field : facts["contents"]) {
          EXPECT_FALSE(field.empty()) << entry.path() << ": a contents list that shows nothing until fields are updated";
          ++contents;
        }
      } else {
        for (const auto& labels : facts["dataLabels"]) {
          // Labels that do not show the value are skipped. Worked: values 1.5 and 2.25 need 2
          // decimals, so the format "0.0" (1) fails, while "0.00" or General passes.
          if (!labels["showValue"].get<bool>()) continue;
          int needed = 0;
          for (const auto& v : labels["values"]) needed = std::max(needed, decimals_needed(v.get<double>()));
          EXPECT_GE(decimals_shown(labels["formatCode"]), needed) << entry.path() << ": " << labels.dump();
          // Only labels whose values do have decimals count toward the rule that some example
          // shows them.
          if (needed > 0) ++decimal_labels;
        }
      }
    }
    if (row == "docx") {
      EXPECT_GT(line_spacings, 0) << "no example sets a line spacing";
      EXPECT_GT(contents, 0) << "no example builds a contents list";
    } else {
      EXPECT_GT(decimal_labels, 0) << "no example labels a chart with values that have decimals";
    }
  }
}
