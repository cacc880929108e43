// The docx and pptx skills' engines build documents under Node that their
// validators accept, and each validator refuses a broken package with a
// message that names the part and the fault.
#include <gtest/gtest.h>

#include "scripts_fixture.h"

namespace fs = std::filesystem;
using builtin_scripts_test::BuiltinScriptsTest;

namespace {

class DocumentScriptsTest : public BuiltinScriptsTest {
 protected:
  void SetUp() override { ORVIK_REQUIRE_PEER(orvik_test::missing_program("node", "Debian package nodejs")); }

  orvik_runtime::common::ProcessOutput validate(const fs::path& skill, const fs::path& file) const {
    return run({"node", (skill / "scripts" / "validate.mjs").string(), file.string()});
  }
};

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
  EXPECT_NE(r.stdout_data.find("1 tables, 1 images"), std::string::npos) << r.stdout_data;
  EXPECT_NE(r.stdout_data.find(", 0 warning(s)"), std::string::npos) << r.stdout_data;

  auto json = run({"node", (skill / "scripts/validate.mjs").string(), "report.docx", "--json"});
  EXPECT_EQ(json.exit_code, 0);
  EXPECT_NE(json.stdout_data.find("\"ok\": true"), std::string::npos) << json.stdout_data;
}

TEST_F(DocumentScriptsTest, DocxValidatorRefusesBrokenPackages) {
  const fs::path skill = provision("docx");
  node_ok({fixture("make_docx.mjs").string(), skill.string(), "report.docx"});
  const std::string engine = (skill / "scripts/docx-engine.mjs").string();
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
    std::vector<std::string> argv = {fixture("edit_package.mjs").string(), engine, "report.docx", "broken.docx"};
    argv.insert(argv.end(), c.edit.begin(), c.edit.end());
    node_ok(argv);
    auto r = validate(skill, work("broken.docx"));
    EXPECT_EQ(r.exit_code, 1) << c.what << "\n" << r.stdout_data << r.stderr_data;
    EXPECT_NE(r.stdout_data.find(c.message), std::string::npos) << c.what << "\n" << r.stdout_data;
    EXPECT_NE(r.stdout_data.find("FAILED: "), std::string::npos) << c.what;
  }
}

TEST_F(DocumentScriptsTest, PptxEngineBuildsWhatTheValidatorAccepts) {
  const fs::path skill = provision("pptx");
  node_ok({fixture("make_pptx.mjs").string(), skill.string(), "deck.pptx"});
  auto r = validate(skill, work("deck.pptx"));
  EXPECT_EQ(r.exit_code, 0) << r.stdout_data << r.stderr_data;
  EXPECT_NE(r.stdout_data.find("OK: "), std::string::npos) << r.stdout_data;
  EXPECT_NE(r.stdout_data.find("3 slides (10 x 5.63 in), 1 charts, 1 tables"), std::string::npos) << r.stdout_data;
  EXPECT_NE(r.stdout_data.find("3 with notes, 0 warning(s)"), std::string::npos) << r.stdout_data;
}

TEST_F(DocumentScriptsTest, PptxValidatorRefusesShapesOffTheSlideAndBrokenPackages) {
  const fs::path skill = provision("pptx");
  node_ok({fixture("make_pptx.mjs").string(), skill.string(), "wide.pptx", "--off-slide"});
  auto off = validate(skill, work("wide.pptx"));
  EXPECT_EQ(off.exit_code, 1) << off.stdout_data << off.stderr_data;
  EXPECT_NE(off.stdout_data.find("error: ppt/slides/slide3.xml: shape \"Shape 1\" (id 3) runs off the slide: its right "
                                 "edge is at 12.00 in, the slide is 10.00 in wide"),
            std::string::npos)
      << off.stdout_data;

  node_ok({fixture("make_pptx.mjs").string(), skill.string(), "deck.pptx"});
  const std::string engine = (skill / "scripts/pptx-engine.mjs").string();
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
  for (const std::string row : {"docx", "pptx"}) {
    const fs::path skill = provision(row);
    orvik_test::write_file(work("not-a-zip." + row), "plain text");
    auto junk = validate(skill, work("not-a-zip." + row));
    EXPECT_EQ(junk.exit_code, 1) << row;
    EXPECT_NE(junk.stdout_data.find("error: not a ZIP package"), std::string::npos) << junk.stdout_data;
    auto missing = validate(skill, work("absent." + row));
    EXPECT_EQ(missing.exit_code, 2) << row;
    EXPECT_NE(missing.stderr_data.find("cannot read"), std::string::npos) << missing.stderr_data;
    auto folder = validate(skill, temp_.path());
    EXPECT_EQ(folder.exit_code, 2) << row;
    EXPECT_NE(folder.stderr_data.find("not a regular file"), std::string::npos) << folder.stderr_data;
  }
}
