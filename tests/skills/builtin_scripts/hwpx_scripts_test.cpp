// The hwpx skill's scripts on a form built like a word processor's: inspect
// finds the fill keys, author-fill fills them in place (every other part
// byte for byte, read back by Python's zipfile as an independent reader),
// author writes a new document, and validate refuses broken packages.
#include <gtest/gtest.h>

#include "scripts_fixture.h"

namespace fs = std::filesystem;
using builtin_scripts_test::BuiltinScriptsTest;

namespace {

class HwpxScriptsTest : public BuiltinScriptsTest {
 protected:
  // SetUp needs both node and python3, and builds form.hwpx again for every test, so each test
  // starts from the same form whatever earlier tests wrote.
  void SetUp() override {
    ORVIK_REQUIRE_PEER(orvik_test::missing_program("node", "Debian package nodejs"));
    ORVIK_REQUIRE_PEER(orvik_test::missing_program("python3", "Debian package python3"));
    skill_ = provision("hwpx");
    node_ok({fixture("make_hwpx_form.mjs").string(), skill_.string(), "form.hwpx"});
  }
  std::string script(const std::string& name) const { return (skill_ / "scripts" / name).string(); }
  orvik_runtime::common::ProcessOutput node(std::vector<std::string> argv) const {
    argv.insert(argv.begin(), "node");
    return run(argv);
  }
  // The texts of some parts, read by Python's zipfile (which also checks
  // CRCs), in the order asked.
  std::vector<std::string> parts(const std::string& package, const std::vector<std::string>& names) const {
    // The Python program's assert fails if testzip finds a bad CRC. It then writes each named
    // part, decoded as text, joined by NUL characters in the order of names.
    std::vector<std::string> argv = {"python3", "-c",
                                     "import sys,zipfile\nz=zipfile.ZipFile(sys.argv[1])\nassert z.testzip() is None\n"
                                     "sys.stdout.write('\\0'.join(z.read(n).decode() for n in sys.argv[2:]))",
                                     package};
    argv.insert(argv.end(), names.begin(), names.end());
    auto r = run(argv);
    EXPECT_EQ(r.exit_code, 0) << r.stderr_data;
    std::vector<std::string> out;
    std::size_t at = 0;
    // Splits the output on NUL. After the loop, the text past the last NUL is the final part, so n
    // names give n pieces, and an empty output still gives one empty piece.
    for (std::size_t next; (next = r.stdout_data.find('\0', at)) != std::string::npos; at = next + 1)
      out.push_back(r.stdout_data.substr(at, next - at));
    out.push_back(r.stdout_data.substr(at));
    return out;
  }
  fs::path skill_;
};

}  // namespace

TEST_F(HwpxScriptsTest, InspectListsTheFormsFillKeys) {
  // The expected lines pair a label cell with the empty cell beside it as a cell: key, a
  // click-here field as a field: key, and a {{date}} placeholder with the number of places it
  // appears.
  auto r = node({script("inspect.mjs"), "form.hwpx"});
  ASSERT_EQ(r.exit_code, 0) << r.stderr_data;
  for (const std::string line : {"T1R1C1: \"성명\"", "T1R1C2: (empty)", "연락처 [CLICK_HERE]: \"여기에 입력\"",
                                 "\"cell:성명\" -> T1R1C2", "\"cell:소속\" -> T1R2C2", "\"field:연락처\" -> now \"여기에 입력\"",
                                 "\"{{date}}\" -> 1 place", "P3 신청일: {{date}}"}) {
    EXPECT_NE(r.stdout_data.find(line), std::string::npos) << line << "\n" << r.stdout_data;
  }
  // A filled cell is no longer offered.
  EXPECT_EQ(r.stdout_data.find("cell:주소"), std::string::npos) << r.stdout_data;
}

TEST_F(HwpxScriptsTest, FillChangesOnlyTheMatchedText) {
  orvik_test::write_file(work("values.json"),
                         R"({"cell:성명": "홍길동", "cell:소속": "기획 & 전략", "field:연락처": "010-1234-5678",
                            "{{date}}": "2024년 7월 1일", "cell:T1R3C2": "부산\n해운대구"})");
  // The values exercise escaping (& must come out as &amp;), a newline that must become an
  // hp:lineBreak, and a key that names a cell by its T1R3C2 address instead of by its label.
  auto r = node({script("author-fill.mjs"), "fill", "form.hwpx", "values.json", "-o", "filled.hwpx"});
  ASSERT_EQ(r.exit_code, 0) << r.stdout_data << r.stderr_data;
  EXPECT_NE(r.stdout_data.find("filled {{date}} (1 place)"), std::string::npos) << r.stdout_data;
  EXPECT_NE(r.stdout_data.find("OK: wrote filled.hwpx"), std::string::npos) << r.stdout_data;

  // Only section0.xml is expected to change; the other four parts are compared with the form's
  // text by text.
  const std::vector<std::string> names = {"Contents/section0.xml", "Contents/header.xml", "Contents/content.hpf",
                                           "version.xml", "settings.xml"};
  const auto filled = parts(work("filled.hwpx").string(), names);
  const auto form = parts(work("form.hwpx").string(), names);
  ASSERT_EQ(filled.size(), names.size());
  ASSERT_EQ(form.size(), names.size());
  const std::string& section = filled[0];
  for (const std::string want : {"<hp:t>홍길동</hp:t>", "<hp:t>기획 &amp; 전략</hp:t>", "<hp:t>010-1234-5678</hp:t>",
                                 "<hp:t>신청일: 2024년 7월 1일</hp:t>", "<hp:t></hp:t>", "<hp:t>부산<hp:lineBreak/>해운대구</hp:t>"}) {
    EXPECT_NE(section.find(want), std::string::npos) << want << "\n" << section;
  }
  // The form's click-here text must be gone, replaced and not kept alongside the new value.
  EXPECT_EQ(section.find("여기에 입력"), std::string::npos);
  EXPECT_EQ(section.find("linesegarray"), std::string::npos) << "the changed paragraph keeps a stale layout";

  // Every other part is unchanged, and mimetype still comes first, stored.
  for (std::size_t i = 1; i < names.size(); ++i) EXPECT_EQ(filled[i], form[i]) << names[i];
  // infolist()[0] is the first entry in the archive, and a compress_type of 0 means ZIP_STORED,
  // that is, not compressed.
  auto first = run({"python3", "-c",
                    "import sys,zipfile\ni=zipfile.ZipFile(sys.argv[1]).infolist()[0]\nprint(i.filename, i.compress_type)",
                    work("filled.hwpx").string()});
  EXPECT_EQ(first.stdout_data, "mimetype 0\n");
  auto check = node({script("validate.mjs"), "filled.hwpx"});
  EXPECT_EQ(check.exit_code, 0) << check.stdout_data;
}

TEST_F(HwpxScriptsTest, FillRefusesUnmatchedKeysAndItsOwnInput) {
  // cell:여권번호 matches nothing in the form, so fill fails with exit 1 and writes no output file at
  // all, not even the parts it could fill.
  orvik_test::write_file(work("values.json"), R"({"cell:성명": "홍길동", "cell:여권번호": "M123"})");
  auto r = node({script("author-fill.mjs"), "fill", "form.hwpx", "values.json", "-o", "filled.hwpx"});
  EXPECT_EQ(r.exit_code, 1) << r.stdout_data;
  EXPECT_NE(r.stdout_data.find("not found: cell:여권번호"), std::string::npos) << r.stdout_data;
  EXPECT_FALSE(fs::exists(work("filled.hwpx")));

  // With --allow-missing the unmatched key is tolerated and filled.hwpx is written. The run named
  // again below depends on this file existing.
  auto allowed = node({script("author-fill.mjs"), "fill", "form.hwpx", "values.json", "-o", "filled.hwpx", "--allow-missing"});
  EXPECT_EQ(allowed.exit_code, 0) << allowed.stdout_data << allowed.stderr_data;

  // --force does not allow writing over the input file: the refusal has exit 2, like other errors
  // in the command's arguments, not 1.
  auto self = node({script("author-fill.mjs"), "fill", "form.hwpx", "values.json", "-o", "form.hwpx", "--force"});
  EXPECT_EQ(self.exit_code, 2);
  EXPECT_NE(self.stderr_data.find("refusing to write over the input"), std::string::npos) << self.stderr_data;
  auto again = node({script("author-fill.mjs"), "fill", "form.hwpx", "values.json", "-o", "filled.hwpx"});
  EXPECT_EQ(again.exit_code, 2);
  EXPECT_NE(again.stderr_data.find("filled.hwpx exists; pass --force"), std::string::npos) << again.stderr_data;

  // The eight leading bytes are the OLE compound-file signature, and 504 zeros bring the file to
  // 512 bytes; inspect must recognise the file as binary HWP and not try to read it as a ZIP.
  orvik_test::write_file(work("old.hwp"), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0'));
  auto binary = node({script("inspect.mjs"), "old.hwp"});
  EXPECT_EQ(binary.exit_code, 2);
  EXPECT_NE(binary.stderr_data.find("is a binary HWP (or other OLE) file, not HWPX"), std::string::npos) << binary.stderr_data;
}

TEST_F(HwpxScriptsTest, AuthorWritesANewDocumentOnABase) {
  // The document uses six block types. The table's second row, second column becomes T1R2C2, and
  // the bullet item is read back with a bullet sign.
  orvik_test::write_file(work("doc.json"), R"({"title": "보고", "blocks": [
      {"type": "title", "text": "업무 보고"}, {"type": "heading", "level": 1, "text": "1. 실적"},
      {"type": "bullets", "items": ["정산 자동화"]}, {"type": "table", "rows": [["과제", "담당"], ["정산", "김철수"]]},
      {"type": "pagebreak"}, {"type": "paragraph", "text": "끝", "align": "right"}]})");
  auto plain = node({script("author-fill.mjs"), "author", "doc.json", "-o", "plain.hwpx"});
  ASSERT_EQ(plain.exit_code, 0) << plain.stdout_data << plain.stderr_data;
  // --base takes the page set-up from form.hwpx. Both outputs must then validate and read back
  // with the same paragraph and cell lines.
  auto based = node({script("author-fill.mjs"), "author", "doc.json", "-o", "based.hwpx", "--base", "form.hwpx"});
  ASSERT_EQ(based.exit_code, 0) << based.stdout_data << based.stderr_data;
  for (const std::string file : {"plain.hwpx", "based.hwpx"}) {
    auto check = node({script("validate.mjs"), file});
    EXPECT_EQ(check.exit_code, 0) << file << "\n" << check.stdout_data;
    auto read = node({script("inspect.mjs"), file});
    for (const std::string line : {"P1 업무 보고", "P2 1. 실적", "P3 • 정산 자동화", "T1R2C2: \"김철수\""}) {
      EXPECT_NE(read.stdout_data.find(line), std::string::npos) << file << ": " << line << "\n" << read.stdout_data;
    }
  }
  // The base's text is not carried over, its page set-up is.
  const std::string section = parts(work("based.hwpx").string(), {"Contents/section0.xml"}).at(0);
  // The base's own text must not appear in the new section, while its hp:pagePr page set-up must.
  // The pagebreak block shows up as pageBreak="1".
  EXPECT_EQ(section.find("참가 신청서"), std::string::npos);
  EXPECT_NE(section.find("<hp:pagePr"), std::string::npos);
  EXPECT_NE(section.find("pageBreak=\"1\""), std::string::npos);

  orvik_test::write_file(work("bad.json"), R"({"blocks": [{"type": "chart"}]})");
  // An unknown block type is refused as bad input with exit 2 before any file is written.
  auto bad = node({script("author-fill.mjs"), "author", "bad.json", "-o", "bad.hwpx"});
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_NE(bad.stderr_data.find("unknown block type \"chart\""), std::string::npos) << bad.stderr_data;
}

TEST_F(HwpxScriptsTest, ValidatorRefusesBrokenPackages) {
  struct Breakage {
    std::vector<std::string> edit;
    std::string message;
  };
  // The cases cover a missing part, a manifest item without its file, a style id the header does
  // not define, a bad rootfile, malformed XML, a row count that disagrees with the rows, and a
  // compressed mimetype entry.
  const Breakage cases[] = {
      {{"remove", "Contents/header.xml"}, "error: Contents/header.xml is missing"},
      {{"remove", "Contents/section0.xml"}, "item section0 points to Contents/section0.xml, which is not in the package"},
      {{"replace", "Contents/section0.xml", "charPrIDRef=\"1\"", "charPrIDRef=\"99\""},
       "Contents/section0.xml: charPrIDRef 99 is not defined in Contents/header.xml"},
      {{"replace", "META-INF/container.xml", "Contents/content.hpf", "Contents/missing.hpf"},
       "META-INF/container.xml: its rootfile is not in the package"},
      {{"replace", "Contents/section0.xml", "</hs:sec>", "</hs:section>"}, "Contents/section0.xml: not well-formed XML, line 1"},
      {{"replace", "Contents/section0.xml", "rowCnt=\"3\"", "rowCnt=\"4\""}, "a table declares rowCnt 4 but has 3 rows"},
      {{"compress-mimetype"}, "mimetype must be the first entry, stored uncompressed"},
  };
  // One Python run writes every broken copy (and one faithful copy).
  std::string jobs = work("copy.hwpx").string() + "\tcopy\n";
  // Each job line is an output path followed by tab-separated edit fields. The first job, copy
  // with no edit, shows that rewriting through edit_zip.py alone still gives a package that
  // validates.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    jobs += work("broken" + std::to_string(i) + ".hwpx").string();
    for (const auto& field : cases[i].edit) jobs += "\t" + field;
    jobs += "\n";
  }
  // edit_zip.py reads form.hwpx once and writes every copy; broken<i>.hwpx belongs to cases[i] by
  // index.
  auto edited = orvik_test::run({"python3", fixture("edit_zip.py").string(), work("form.hwpx").string()}, jobs);
  ASSERT_EQ(edited.exit_code, 0) << edited.stderr_data;
  auto ok = node({script("validate.mjs"), "copy.hwpx"});
  EXPECT_EQ(ok.exit_code, 0) << ok.stdout_data;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    auto r = node({script("validate.mjs"), "broken" + std::to_string(i) + ".hwpx"});
    EXPECT_EQ(r.exit_code, 1) << cases[i].message << "\n" << r.stdout_data << r.stderr_data;
    EXPECT_NE(r.stdout_data.find(cases[i].message), std::string::npos) << r.stdout_data;
  }
}

// The application's hook writes the engine's folder into scripts/rhwp-dir.txt;
// inspect --engine follows it and loads rhwp.js from there.
TEST_F(HwpxScriptsTest, EngineIsFoundThroughThePointerFile) {
  // With no rhwp-dir.txt in the skill's scripts, --engine reports the engine as not available and
  // exits 1.
  auto none = node({script("inspect.mjs"), "--engine"});
  EXPECT_EQ(none.exit_code, 1);
  EXPECT_NE(none.stdout_data.find("HWP engine: not available (the HWP engine is not installed"), std::string::npos)
      << none.stdout_data;
  // An ES module engine, marked as one by its package file as Node (18
  // included) needs for a .js file.
  orvik_test::write_file(work("vendor/rhwp/core/rhwp.js"), "export function openDocument() {}\nexport const version = '1';\n");
  orvik_test::write_file(work("vendor/rhwp/core/package.json"), R"({"type": "module"})");
  // The pointer file holds nothing but the folder's path, without a trailing newline.
  orvik_test::write_file(skill_ / "scripts/rhwp-dir.txt", work("vendor/rhwp/core").string());
  auto found = node({script("inspect.mjs"), "--engine"});
  EXPECT_EQ(found.exit_code, 0) << found.stdout_data << found.stderr_data;
  // The engine's exports must be listed by name, openDocument before version.
  EXPECT_NE(found.stdout_data.find("exports: openDocument, version"), std::string::npos) << found.stdout_data;
}
