// The docx, pptx and hwpx validators judge packages as the user's readers
// do: lxml parses every XML part and python-docx opens a Word document, and a
// validator passes a file exactly when they read it. The cases are files of
// the skills' own writers and of another producer, broken the way real files
// break (text pasted from a PDF, a lost namespace declaration, a Strict
// package), and packages whose parts expand far past what can be read, which
// every validator refuses with its "cannot read" status. The writers
// themselves take out of the text they are given what readers refuse.
#include <gtest/gtest.h>

#include <algorithm>

#include "scripts_fixture.h"

namespace fs = std::filesystem;
using builtin_scripts_test::BuiltinScriptsTest;

namespace {

// One package made from a faithful one by a job of edit_zip.py, and what the
// validator must say about it.
struct Case {
  std::string name;
  std::string job;      // the fields after OUT, tab-separated; empty: the file as it is
  int exit_code;        // the validator's
  std::string message;  // what it prints (on standard error with status 2)
  bool judged = true;   // whether the readers must agree (not for parts past the limits, which readers may read)
  // Whether lxml judges it: not for an empty custom XML item, which readers
  // keep as data and never give lxml (python-docx opens the document).
  bool parsed_by_readers = true;
  // What the readers' verdict must hold, judged or not (what zipfile sees
  // in a file it reads otherwise than the validator).
  std::string readers_see = "";
};

// What one run of a validator gave.
struct Validation {
  int exit_code = -1;
  std::string stdout_data, stderr_data;
};

class DocumentReadersTest : public BuiltinScriptsTest {
 protected:
  void SetUp() override {
    ORVIK_REQUIRE_PEER(orvik_test::missing_program("node", "Debian package nodejs"));
    ORVIK_REQUIRE_PEER(orvik_test::missing_program("python3", "Debian package python3"));
    ORVIK_REQUIRE_PEER(missing_readers());
  }

  orvik_runtime::common::ProcessOutput validate(const std::string& row, const fs::path& file) const {
    return run({"node", (temp_.path() / "skills" / row / "scripts/validate.mjs").string(), file.string()});
  }

  // The row's validator on every file, in one node process (as a table
  // needs, the validator started once); by file name.
  std::map<std::string, Validation> validate_all(const std::string& row, const std::vector<fs::path>& files) const {
    std::vector<std::string> argv = {"node", fixture("validate_files.mjs").string(),
                                     (temp_.path() / "skills" / row / "scripts/validate.mjs").string()};
    for (const fs::path& f : files) argv.push_back(f.string());
    auto r = run(argv);
    EXPECT_EQ(r.exit_code, 0) << r.stderr_data;
    std::map<std::string, Validation> out;
    std::size_t at = 0;
    for (std::size_t end; (end = r.stdout_data.find('\n', at)) != std::string::npos; at = end + 1) {
      const auto line = nlohmann::json::parse(r.stdout_data.substr(at, end - at), nullptr, false);
      if (!line.is_object()) {
        ADD_FAILURE() << "not a validation: " << r.stdout_data.substr(at, end - at);
        continue;
      }
      out[fs::path(line["file"].get<std::string>()).filename().string()] =
          Validation{line["exit"].get<int>(), line["stdout"].get<std::string>(), line["stderr"].get<std::string>()};
    }
    return out;
  }

  // Makes every case from `source`, runs the row's validator on it, and for
  // the cases readers can judge (status 0 or 1) checks that the validator
  // refuses exactly the files that lxml or python-docx refuse.
  void expect_agreement(const std::string& row, const fs::path& source, const std::vector<Case>& cases) {
    const fs::path dir = work("cases-" + source.stem().string());
    fs::create_directories(dir);
    std::string jobs;
    std::vector<fs::path> files;
    std::vector<fs::path> judged;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      files.push_back(dir / ("case" + std::to_string(i) + source.extension().string()));
      jobs += files[i].string() + "\t" + (cases[i].job.empty() ? "copy" : cases[i].job) + "\n";
      if (cases[i].judged || !cases[i].readers_see.empty()) judged.push_back(files[i]);
    }
    ASSERT_NO_FATAL_FAILURE(edit_zip(source, jobs));
    const auto verdicts = reader_verdicts(judged);
    const auto validations = validate_all(row, files);
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const Case& c = cases[i];
      const auto validation = validations.find(files[i].filename().string());
      ASSERT_NE(validation, validations.end()) << c.name << ": the validator gave nothing";
      const Validation& r = validation->second;
      EXPECT_EQ(r.exit_code, c.exit_code) << c.name << "\n" << r.stdout_data << r.stderr_data;
      const std::string& said = c.exit_code == 2 ? r.stderr_data : r.stdout_data;
      EXPECT_NE(said.find(c.message), std::string::npos) << c.name << "\n" << said;
      // A verdict, never a crash: the last line is OK:/FAILED:, or the one "cannot read" line.
      EXPECT_EQ(r.stderr_data.find("    at "), std::string::npos) << c.name << "\n" << r.stderr_data;
      if (c.exit_code == 2) {
        EXPECT_TRUE(said.starts_with("cannot read " + files[i].string() + ": ")) << c.name << "\n" << said;
      } else {
        EXPECT_TRUE(r.stdout_data.find("\nOK: ") != std::string::npos || r.stdout_data.starts_with("OK: ") ||
                    r.stdout_data.find("FAILED: ") != std::string::npos)
            << c.name << "\n" << r.stdout_data;
      }
      if (!c.judged && c.readers_see.empty()) continue;
      const auto v = verdicts.find(files[i].filename().string());
      ASSERT_NE(v, verdicts.end()) << c.name;
      EXPECT_NE(v->second.find(c.readers_see), std::string::npos) << c.name << ": the readers say " << v->second;
      if (!c.judged) continue;
      std::string said_by_readers = v->second;
      if (!c.parsed_by_readers) {
        const std::size_t lxml = said_by_readers.find("lxml refused");
        if (lxml != std::string::npos) said_by_readers.erase(lxml, said_by_readers.find('\t', lxml) - lxml);
      }
      EXPECT_EQ(r.exit_code != 0, readers_refuse(said_by_readers)) << c.name << ": the readers say " << v->second;
    }
  }
};

// Breakages of an XML part that every reader refuses, with the validator's
// words: something put before `text`, a text of `part` in the faithful file.
std::vector<Case> broken_text_cases(const std::string& part, const std::string& text) {
  const std::string at = "replace\t" + part + "\t" + text + "\t";
  return {
      {"a vertical tab pasted into text", at + "\\x0b" + text, 1, "a character that XML does not allow (U+000B)"},
      {"a form feed pasted into text", at + "\\x0c" + text, 1, "a character that XML does not allow (U+000C)"},
      {"a NUL in text", at + "\\x00" + text, 1, "a character that XML does not allow (U+0000)"},
      {"U+FFFE in text", at + "\\xef\\xbf\\xbe" + text, 1, "a character that XML does not allow (U+FFFE)"},
      {"U+FFFF in text", at + "\\xef\\xbf\\xbf" + text, 1, "a character that XML does not allow (U+FFFF)"},
      {"a reference to a control character", at + "&#11;" + text, 1, "&#11; refers to a character that XML does not allow"},
      {"a byte that is not UTF-8", at + "\\xff" + text, 1, part + ": not well-formed XML"},
  };
}

std::vector<Case> with(std::vector<Case> cases, const std::vector<Case>& more) {
  cases.insert(cases.end(), more.begin(), more.end());
  return cases;
}

}  // namespace

TEST_F(DocumentReadersTest, DocxValidatorAgreesWithLxmlAndPythonDocx) {
  const fs::path skill = provision("docx");
  node_ok({fixture("make_docx.mjs").string(), skill.string(), "report.docx"});
  expect_agreement("docx", work("report.docx"),
                   with(broken_text_cases("word/document.xml", "margin"),
                        {
                            {"the engine's document", "", 0, "OK: "},
                            {"the picture's namespace declaration removed",
                             "replace\tword/document.xml\t xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/"
                             "wordprocessingDrawing\"\t",
                             1, "the prefix wp of <wp:"},
                            {"an element renamed to an undeclared prefix",
                             "replace\tword/document.xml\t<w:body>\t<zz:body>\t</w:body>\t</zz:body>", 1,
                             "the prefix zz of <zz:body> is not declared"},
                            {"an attribute with an undeclared prefix", "replace\tword/styles.xml\tw:val=\tzz:val=", 1,
                             "word/styles.xml: not well-formed XML, line 1: the prefix zz of zz:val on <w:"},
                        }));

  // Another producer: python-docx, from its own template.
  fs::create_directories(work("other"));
  auto made = run({kReaderPython, "-c",
                   "import docx,sys\nd=docx.Document()\nd.add_heading('Report',1)\nd.add_paragraph('Body text')\n"
                   "t=d.add_table(rows=2,cols=2)\nt.cell(0,0).text='Q1'\nd.save(sys.argv[1])",
                   work("other/python-docx.docx").string()});
  ASSERT_EQ(made.exit_code, 0) << made.stderr_data;
  expect_agreement("docx", work("other/python-docx.docx"),
                   {
                       {"python-docx's document", "", 0, "OK: "},
                       // python-docx cannot open Strict Open XML either.
                       {"the same document in Strict Open XML", "strict", 1,
                        "error: _rels/.rels: the document is in Strict Open XML, which this skill does not support"},
                       {"a vertical tab in python-docx's text", "replace\tword/document.xml\tBody text\tBody\\x0btext", 1,
                        "a character that XML does not allow (U+000B)"},
                   });
}

TEST_F(DocumentReadersTest, PptxValidatorAgreesWithLxml) {
  const fs::path skill = provision("pptx");
  node_ok({fixture("make_pptx.mjs").string(), skill.string(), "deck.pptx"});
  // Another producer's serialisation of the same parts.
  auto again = run({kReaderPython, fixture("read_package.py").string(), "reserialize", work("deck.pptx").string(),
                    work("lxml.pptx").string()});
  ASSERT_EQ(again.exit_code, 0) << again.stderr_data;
  expect_agreement("pptx", work("deck.pptx"),
                   with(broken_text_cases("ppt/slides/slide2.xml", "Revenue grew"),
                        {
                            {"the engine's deck", "", 0, "OK: "},
                            {"the drawing namespace declaration removed",
                             "replace\tppt/slides/slide1.xml\t xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/"
                             "main\"\t",
                             1, "the prefix a of <a:"},
                            {"an element renamed to an undeclared prefix",
                             "replace\tppt/slides/slide2.xml\t<a:t>Revenue grew 18%</a:t>\t<zz:t>Revenue grew 18%</zz:t>", 1,
                             "the prefix zz of <zz:t> is not declared"},
                        }));
  expect_agreement("pptx", work("lxml.pptx"), {{"lxml's serialisation of the deck", "", 0, "OK: "}});
}

TEST_F(DocumentReadersTest, HwpxValidatorAgreesWithLxml) {
  const fs::path skill = provision("hwpx");
  node_ok({fixture("make_hwpx_form.mjs").string(), skill.string(), "form.hwpx"});
  auto again = run({kReaderPython, fixture("read_package.py").string(), "reserialize", work("form.hwpx").string(),
                    work("lxml.hwpx").string()});
  ASSERT_EQ(again.exit_code, 0) << again.stderr_data;
  expect_agreement("hwpx", work("form.hwpx"),
                   with(broken_text_cases("Contents/section0.xml", "위와 같이"),
                        {
                            {"the library's form", "", 0, "OK: "},
                            {"a text element renamed to an undeclared prefix",
                             "replace\tContents/section0.xml\t<hp:t>위와 같이 신청합니다.</hp:t>\t<zz:t>위와 같이 신청합니다.</zz:t>",
                             1, "the prefix zz of <zz:t> is not declared"},
                            {"the core namespace declaration removed",
                             "replace\tContents/header.xml\t xmlns:hc=\"http://www.hancom.co.kr/hwpml/2011/core\"\t", 1,
                             "Contents/header.xml: not well-formed XML, line 1: the prefix hc of <hc:"},
                        }));
  expect_agreement("hwpx", work("lxml.hwpx"), {{"lxml's serialisation of the form", "", 0, "OK: "}});
}

// Parts that expand far past what can be read: a real one of 201 MB from a
// small file (the issue's kind of file), one whose ZIP directory claims
// 600 MB, and one that holds more than the 100 bytes its directory claims
// (expanding past them when deflated). Each validator refuses to read them,
// with status 2 and a "cannot read" line, instead of running out of memory.
TEST_F(DocumentReadersTest, ValidatorsRefuseToReadZipBombs) {
  struct Row {
    std::string row;
    std::string make;
    std::string file;
    std::string part;
    bool stored;  // whether the row's writer stores `part` uncompressed
  };
  const Row rows[] = {
      {"docx", "make_docx.mjs", "report.docx", "word/document.xml", false},
      {"pptx", "make_pptx.mjs", "deck.pptx", "ppt/slides/slide1.xml", true},
      {"hwpx", "make_hwpx_form.mjs", "form.hwpx", "Contents/section0.xml", false},
  };
  for (const Row& r : rows) {
    const fs::path skill = provision(r.row);
    node_ok({fixture(r.make).string(), skill.string(), r.file});
    std::vector<Case> cases = {
        {r.row + ": claims 600 MB", "resize\t" + r.part + "\t629145600", 2, r.part + " expands to more than 200 MB", false},
        // Nothing expands in a stored part: its data is longer than its size.
        {r.row + ": more than its directory claims", "resize\t" + r.part + "\t100", 2,
         r.stored ? r.part + " is stored uncompressed, yet its ZIP directory gives it "
                  : r.part + " expands past the 100 bytes its ZIP directory gives",
         false},
    };
    if (r.row == "docx") {
      cases.push_back({"docx: 201 MB", "bomb\t" + r.part + "\t201", 2, r.part + " expands to more than 200 MB", false});
    }
    expect_agreement(r.row, work(r.file), cases);
  }
}

// Text copied from a PDF holds a vertical tab, a form feed and a NUL. The
// engines and the hwpx scripts write it as a blank, a blank and nothing, say
// so on standard error (the hwpx scripts on their report), and the file
// passes the validator and opens in the readers.
TEST_F(DocumentReadersTest, WritersTakeOutWhatXmlDoesNotAllow) {
  const fs::path docx = provision("docx");
  auto d = run({"node", fixture("make_docx.mjs").string(), docx.string(), "pasted.docx", "--pasted-text"});
  ASSERT_EQ(d.exit_code, 0) << d.stderr_data;
  EXPECT_NE(d.stderr_data.find("warning: docx engine: word/document.xml: took out characters that XML does not allow: "
                               "U+0000 x1 (dropped), U+000B x1 (now a blank), U+000C x1 (now a blank)"),
            std::string::npos)
      << d.stderr_data;
  const auto docx_facts = package_facts(work("pasted.docx"));
  EXPECT_NE(std::find(docx_facts["paragraphs"].begin(), docx_facts["paragraphs"].end(), "Copied from a PDF."),
            docx_facts["paragraphs"].end())
      << docx_facts.dump();

  const fs::path pptx = provision("pptx");
  auto p = run({"node", fixture("make_pptx.mjs").string(), pptx.string(), "pasted.pptx", "--pasted-text"});
  ASSERT_EQ(p.exit_code, 0) << p.stderr_data;
  for (const std::string line :
       {"warning: pptx engine: ppt/slides/slide3.xml: took out characters that XML does not allow: U+0000 x1 (dropped), "
        "U+000B x1 (now a blank), U+000C x1 (now a blank)",
        "warning: pptx engine: ppt/notesSlides/notesSlide3.xml: took out characters that XML does not allow: U+000B x1 "
        "(now a blank)"}) {
    EXPECT_NE(p.stderr_data.find(line), std::string::npos) << p.stderr_data;
  }
  const auto pptx_facts = package_facts(work("pasted.pptx"));
  for (const std::string text : {"Copied from a PDF.", "Ask for the decision."}) {
    EXPECT_NE(std::find(pptx_facts["texts"].begin(), pptx_facts["texts"].end(), text), pptx_facts["texts"].end())
        << pptx_facts.dump();
  }

  const fs::path hwpx = provision("hwpx");
  const std::string author_fill = (hwpx / "scripts/author-fill.mjs").string();
  node_ok({fixture("make_hwpx_form.mjs").string(), hwpx.string(), "form.hwpx"});
  orvik_test::write_file(work("values.json"), R"({"cell:성명": "홍\u000b길동\u0000", "{{date}}": "7월\f1일"})");
  auto fill = run({"node", author_fill, "fill", "form.hwpx", "values.json", "-o", "pasted.hwpx"});
  EXPECT_EQ(fill.exit_code, 0) << fill.stdout_data << fill.stderr_data;
  for (const std::string line :
       {"warning: cell:성명: took out characters that XML does not allow: U+0000 x1 (dropped), U+000B x1 (now a blank)",
        "warning: {{date}}: took out characters that XML does not allow: U+000C x1 (now a blank)",
        "OK: wrote pasted.hwpx"}) {
    EXPECT_NE(fill.stdout_data.find(line), std::string::npos) << fill.stdout_data;
  }
  orvik_test::write_file(work("doc.json"),
                         R"({"title": "보\u000b고", "blocks": [{"type": "paragraph", "text": "Copied\u000bfrom\fa PDF\u0000."},
                             {"type": "table", "rows": [["a\u0000", 1]]}]})");
  auto author = run({"node", author_fill, "author", "doc.json", "-o", "authored.hwpx"});
  EXPECT_EQ(author.exit_code, 0) << author.stdout_data << author.stderr_data;
  for (const std::string line :
       {"warning: title: took out characters that XML does not allow: U+000B x1 (now a blank)",
        "warning: block 1 (paragraph): took out characters that XML does not allow: U+0000 x1 (dropped), U+000B x1 (now "
        "a blank), U+000C x1 (now a blank)",
        "warning: block 2 (table): took out characters that XML does not allow: U+0000 x1 (dropped)",
        "OK: wrote authored.hwpx"}) {
    EXPECT_NE(author.stdout_data.find(line), std::string::npos) << author.stdout_data;
  }
  auto read = run({"node", (hwpx / "scripts/inspect.mjs").string(), "authored.hwpx"});
  EXPECT_NE(read.stdout_data.find("P1 Copied from a PDF."), std::string::npos) << read.stdout_data;

  const std::vector<fs::path> written = {work("pasted.docx"), work("pasted.pptx"), work("pasted.hwpx"),
                                         work("authored.hwpx")};
  const auto verdicts = reader_verdicts(written);
  for (const fs::path& file : written) {
    const std::string row = file.extension().string().substr(1);
    auto v = validate(row, file);
    EXPECT_EQ(v.exit_code, 0) << file << "\n" << v.stdout_data;
    EXPECT_FALSE(readers_refuse(verdicts.at(file.filename().string()))) << file << ": " << verdicts.at(file.filename().string());
  }
}

namespace {

// Where the reader cases go in one row's faithful file.
struct Part {
  std::string row, make, file;
  std::string part;        // the XML part that is broken
  std::string tag;         // a start tag without attributes in it, e.g. "w:body"
  std::string root_close;  // its root's end tag
  int tag_level;           // the elements from the root down to `tag`, both counted
  bool stored;             // whether the row's writer stores `part` uncompressed
};

// One case for each way a part can be read wrongly: XML that readers refuse
// (declaration, encoding, blanks outside XML's four, comments, processing
// instructions, namespaces, nesting), XML they read (names outside ASCII,
// attribute names that an object already has), and ZIP data that is damaged.
std::vector<Case> reader_cases(const Part& p) {
  const std::string in = "replace\t" + p.part + "\t";
  const std::string open = "<" + p.tag + ">";
  const auto with_attributes = [&](const std::string& attrs) { return in + open + "\t<" + p.tag + " " + attrs + ">"; };
  const auto inside = [&](const std::string& markup) { return in + open + "\t" + open + markup; };
  const auto after_root = [&](const std::string& text) { return in + p.root_close + "\t" + p.root_close + text; };
  std::string many;
  for (int i = 0; i < 20000; ++i) many += " a" + std::to_string(i) + "=\"\"";
  const auto nested = [](int levels) {
    std::string out;
    for (int i = 0; i < levels; ++i) out += "<x>";
    for (int i = 0; i < levels; ++i) out += "</x>";
    return out;
  };
  // lxml reads a root and 256 levels below it.
  const int last_level = 257 - p.tag_level;
  const std::string bad = p.part + ": not well-formed XML, line ";
  return {
      {"a line feed before the declaration", in + "<?xml\t\\n<?xml", 1, "an XML declaration must be at the start"},
      {"a template literal's indent before the declaration", in + "<?xml\t\\n    <?xml", 1, "an XML declaration must be at the start"},
      {"the declaration twice", in + "?>\t?><?xml version=\"1.0\"?>", 1, "an XML declaration must be at the start"},
      {"version 2.0", in + "version=\"1.0\"\tversion=\"2.0\"", 1, "version number must match"},
      {"standalone maybe", in + "standalone=\"yes\"\tstandalone=\"maybe\"", 1, "standalone value must match"},
      {"no version", in + "<?xml version=\"1.0\" \t<?xml ", 1, bad + "1:"},
      {"a UTF-16 label on UTF-8 bytes", in + "encoding=\"UTF-8\"\tencoding=\"UTF-16\"", 1,
       "the declaration names the encoding UTF-16, but its bytes are UTF-8"},
      {"an unknown encoding", in + "encoding=\"UTF-8\"\tencoding=\"klingon\"", 1, "a package part must be UTF-8 or UTF-16"},
      {"US-ASCII with other characters", in + "encoding=\"UTF-8\"\tencoding=\"US-ASCII\"\t" + open + "\t" + open + "<!-- \\xc3\\xa9 -->",
       1, "the declaration names the encoding US-ASCII, but holds other characters"},
      {"a no-break space before the root", in + "?>\t?>\\xc2\\xa0", 1, "text data outside of root node"},
      {"a byte order mark before the root", in + "?>\t?>\\xef\\xbb\\xbf", 1, "text data outside of root node"},
      {"a second byte order mark", in + "<?xml\t\\xef\\xbb\\xbf\\xef\\xbb\\xbf<?xml", 1, "text data outside of root node"},
      {"an ideographic space between attributes", with_attributes("a=\"1\"\\xe3\\x80\\x80b=\"2\""), 1, bad},
      {"a line separator after the root", after_root("\\xe2\\x80\\xa8"), 1, "text data outside of root node"},
      {"CDATA after the root", after_root("<![CDATA[x]]>"), 1, "text data outside of root node"},
      {"'--' in a comment", inside("<!-- a -- b -->"), 1, "malformed comment"},
      {"a processing instruction without a target", inside("<? x?>"), 1, "processing instruction without a target"},
      {"one attribute through two prefixes", with_attributes("xmlns:p1=\"urn:x\" xmlns:p2=\"urn:x\" p1:a=\"1\" p2:a=\"2\""), 1,
       "duplicate attribute: {urn:x}a"},
      {"a prefix bound to the xmlns namespace", with_attributes("xmlns:p1=\"http://www.w3.org/2000/xmlns/\""), 1,
       "may not assign a prefix"},
      {"5,000 nested levels", inside(nested(5000)), 1, "Excessive depth in document: 256 use XML_PARSE_HUGE option"},
      {"one level past what lxml reads", inside(nested(last_level + 1)), 1,
       "Excessive depth in document: 256 use XML_PARSE_HUGE option"},
      {"as deep as lxml reads", inside(nested(last_level)), 0, "OK: "},
      {"an element named outside ASCII", inside("<\\xeb\\x8d\\xb0\\xec\\x9d\\xb4\\xed\\x84\\xb0/>"), 0, "OK: "},
      {"attributes named outside ASCII and like an object's own",
       with_attributes("\\xc3\\xa9=\"1\" constructor=\"1\" toString=\"2\" hasOwnProperty=\"3\" __proto__=\"4\""), 0, "OK: "},
      {"20,000 attributes on one tag", with_attributes(many.substr(1)), 0, "OK: "},
      {"a stored part with a wrong CRC-32", "crc\t" + p.part + "\tstored", 2, p.part + " fails its CRC-32 check"},
      {"a deflated part with a wrong CRC-32", "crc\t" + p.part + "\tdeflated", 2, p.part + " fails its CRC-32 check"},
      {"deflated data marked stored", "stored-flag\t" + p.part, 2,
       p.part + " is stored uncompressed, yet its ZIP directory gives it "},
      // Readers go by the data and its CRC-32, not by the size the directory
      // claims; a stored part is its data, whose two sizes must agree.
      p.stored ? Case{"a part shorter than its directory's size", "resize\t" + p.part + "\t10000000", 2,
                      p.part + " is stored uncompressed, yet its ZIP directory gives it ", false, true, "zipfile ok"}
               : Case{"a part shorter than its directory's size", "resize\t" + p.part + "\t10000000", 0, "OK: "},
  };
}

}  // namespace

// Small files of every kind that readers judge differently from a hand-made
// reader: each validator says what zipfile, lxml and python-docx say, and
// every verdict is a report or one "cannot read" line, never a crash.
TEST_F(DocumentReadersTest, ValidatorsReadEveryPartAsReadersDo) {
  const Part parts[] = {
      {"docx", "make_docx.mjs", "report.docx", "word/document.xml", "w:body", "</w:document>", 2, false},
      {"pptx", "make_pptx.mjs", "deck.pptx", "ppt/slides/slide1.xml", "p:spTree", "</p:sld>", 3, true},
      {"hwpx", "make_hwpx_form.mjs", "form.hwpx", "Contents/section0.xml", "hp:linesegarray", "</hs:sec>", 3, false},
  };
  for (const Part& p : parts) {
    SCOPED_TRACE(p.row);
    const fs::path skill = provision(p.row);
    node_ok({fixture(p.make).string(), skill.string(), p.file});
    std::vector<Case> cases = reader_cases(p);
    if (p.row == "docx") {
      // The main part is read like every other part, and must be a Word document.
      const std::string main_type = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
      cases.insert(cases.end(), {
          {"the main part typed application/xml", "replace\t[Content_Types].xml\t" + main_type + "\tapplication/xml", 1,
           "the main document word/document.xml has the content type application/xml"},
          {"a broken main part not named .xml", "rename\tword/document.xml\tword/document.bin\t<w:body>\t<w:body><zz:x/>", 1,
           "word/document.bin: not well-formed XML, line 1: the prefix zz of <zz:x> is not declared"},
          {"the main document relationship to [Content_Types].xml",
           "replace\t_rels/.rels\tTarget=\"word/document.xml\"\tTarget=\"[Content_Types].xml\"", 1,
           "the main document [Content_Types].xml has the content type application/xml"},
      });
    }
    expect_agreement(p.row, work(p.file), cases);

    // With --json the report is JSON whatever happened, "cannot read" included.
    const fs::path broken = work("cases-" + fs::path(p.file).stem().string()) /
                            ("case" + std::to_string(cases.size() - 1 - (p.row == "docx" ? 3 : 0) - 1) +
                             fs::path(p.file).extension().string());
    auto r = run({"node", (skill / "scripts/validate.mjs").string(), broken.string(), "--json"});
    EXPECT_EQ(r.exit_code, 2) << r.stdout_data << r.stderr_data;
    const auto report = nlohmann::json::parse(r.stdout_data, nullptr, false);
    ASSERT_TRUE(report.is_object()) << r.stdout_data;
    EXPECT_EQ(report["ok"], false);
    EXPECT_NE(report["unreadable"].get<std::string>().find(p.part + " is stored uncompressed, yet"), std::string::npos)
        << report.dump();
  }
}

// Document properties and font faces that hold every character
// XML escapes ("AT&T" as a company) come back from lxml as they were given,
// and the packages pass the validators.
TEST_F(DocumentReadersTest, EnginesEscapeDocumentPropertiesAndFontFaces) {
  const std::string text = "AT&T <Labs> \"quoted\" 'single' & more";
  const fs::path docx = provision("docx");
  const fs::path pptx = provision("pptx");
  node_ok({fixture("make_props.mjs").string(), docx.string(), pptx.string(), text, "props.docx", "props.pptx"});
  for (const std::string file : {"props.pptx", "props.docx"}) {
    SCOPED_TRACE(file);
    auto r = run({kReaderPython, fixture("read_package.py").string(), "props", work(file).string()});
    ASSERT_EQ(r.exit_code, 0) << r.stderr_data;
    const auto props = nlohmann::json::parse(r.stdout_data, nullptr, false);
    ASSERT_TRUE(props.is_object()) << r.stdout_data;
    std::vector<std::string> keys = {"title", "subject", "creator", "lastModifiedBy"};
    if (file == "props.pptx") keys.insert(keys.end(), {"Company", "revision"});
    for (const std::string& key : keys) EXPECT_EQ(props.value(key, ""), text) << key << ": " << props.dump();
    const auto& faces = props["typefaces"];
    EXPECT_GE(std::count(faces.begin(), faces.end(), text), file == "props.pptx" ? 5 : 4) << faces.dump();
    auto v = validate(fs::path(file).extension().string().substr(1), work(file));
    EXPECT_EQ(v.exit_code, 0) << v.stdout_data << v.stderr_data;
  }
}

namespace {

// One row's faithful file with a deflated picture added that nothing uses,
// and where its package cases go.
struct Package {
  std::string row, make, file;
  std::string part;   // an XML part to break, with an XML declaration naming UTF-8
  std::string open;   // a start tag without attributes in `part`, e.g. "<w:body>"
  std::string media;  // the added picture
  int line;           // the line of `open` in `part`
};

std::string repeated(const std::string& unit, std::size_t n) { return "((" + unit + "*" + std::to_string(n) + "))"; }

// What every validator must read as zipfile, lxml and python-docx read it:
// empty parts, damaged ZIP data, the whole XML declaration, the byte order
// mark against the label, lxml's own limits, and package structure. Rows
// whose verdict deliberately differs from the readers are not judged.
std::vector<Case> package_cases(const Package& p) {
  const std::string in = "replace\t" + p.part + "\t";
  const std::string inside = in + p.open + "\t" + p.open;
  const std::string folder = p.media.substr(0, p.media.rfind('/') + 1);
  const std::string bad = p.part + ": not well-formed XML, line ";
  const std::string here = bad + std::to_string(p.line) + ": ";
  const std::string renamed = p.media.substr(0, p.media.size() - 1) + "x";
  return {
      {"the faithful file with its added picture", "", 0, "OK: "},
      // Empty parts are read like any other.
      {"an empty stored picture", "add\t" + folder + "empty.png\tstored\t", 0, "OK: "},
      {"an empty deflated picture", "add\t" + folder + "empty.png\tdeflated\t", 0, "OK: "},
      // Every entry is read and checked, not only the XML parts.
      {"a picture with a wrong CRC-32", "crc\t" + p.media + "\tdeflated", 2, p.media + " fails its CRC-32 check"},
      {"a picture with damaged deflate data", "bad-deflate\t" + p.media, 2,
       p.media + ": damaged compressed data (invalid block type)"},
      // Damaged ZIP data is unreadable; a file that is no ZIP at all is not a package.
      {"the package cut in half", "truncate\t0.5", 2, "the ZIP package is cut short"},
      {"an encrypted entry", "flag\t" + p.part + "\t1", 2, p.part + " is encrypted"},
      {"an unknown compression method", "method\t" + p.part + "\t99", 2, p.part + ": compression method 99 is not supported"},
      {"a local header naming another entry", "local-name\t" + p.media + "\t" + renamed, 2,
       p.media + ": its local header names it \"" + renamed + "\""},
      // zipfile reads an end record whose comment runs past the end; the
      // validators take it for what it is, a file cut short.
      {"an end record whose comment runs past the end", "comment-past-end", 2,
       "the ZIP end record's comment runs past the end of the file", false},
      {"a text file", "not-a-zip", 1, "error: not a ZIP package (no end of central directory)"},
      // Which copy of a doubled entry a reader takes is undefined; readers take the last.
      {"an entry twice", "duplicate\t" + p.part, 1, p.part + " is in the ZIP package twice", false},
      // Listed twice at one local header, the second copy's data overlaps the
      // first's header, as entries that overlap do.
      {"a part listed twice at one local header", "same-header\t" + p.part, 2,
       p.part + ": its data overlaps the next entry or the ZIP directory", true, true, "Overlapped entries"},
      // Data before the package (a launcher, as a self-extracting file has)
      // moves every offset; zipfile reads the package after it.
      {"the package after 1,000 bytes of something else", "prepend\t1000", 0, "OK: "},
      // The end of an entry's bytes ends its data, as zipfile reads it: an
      // empty part deflated into no bytes at all, and a deflate stream that
      // stops before its last block; the CRC-32 decides.
      {"an empty deflated picture of no compressed bytes", "empty-deflate\t" + folder + "nothing.png", 0, "OK: "},
      {"a picture whose deflate stream stops before its last block", "unfinished-deflate\t" + folder + "unfinished.png",
       0, "OK: "},
      // A stored entry is its data: sizes that disagree are damage, whatever
      // part of it zipfile reads.
      {"a stored picture with more bytes than its size", "stored-sizes\t" + folder + "sizes.png\t120\t100", 2,
       folder + "sizes.png is stored uncompressed, yet its ZIP directory gives it 120 bytes of data and a size of 100 bytes",
       false, true, "zipfile ok"},
      {"a stored picture with fewer bytes than its size", "stored-sizes\t" + folder + "sizes.png\t100\t120", 2,
       folder + "sizes.png is stored uncompressed, yet its ZIP directory gives it 100 bytes of data and a size of 120 bytes",
       false, true, "zipfile ok"},
      // Entries that overlap, which zipfile refuses when it reads them: data
      // that reaches into the next local header or the directory, and
      // entries that share one deflate stream, each quoting the next one's
      // local header (a zip bomb; every size and CRC-32 is true).
      {"a part whose data runs into the next local header", "overrun\t" + p.part + "\t40", 2,
       p.part + ": its data overlaps the next entry or the ZIP directory", true, true, "Overlapped entries"},
      {"the last entry's data running one byte into the ZIP directory", "overrun\t" + p.media + "\t1", 2,
       p.media + ": its data overlaps the next entry or the ZIP directory", true, true, "Overlapped entries"},
      {"three entries sharing one deflate stream", "quoted-overlap\t" + folder + "overlap\t3", 2,
       folder + "overlap0.png: its data overlaps the next entry or the ZIP directory", true, true, "Overlapped entries"},
      // Extra fields in the directory, as zipfile reads them: a field whose
      // length runs past the block is damage; fewer than 4 bytes left over
      // are no field.
      {"a directory extra field that runs past its block", "central-extra\t" + p.part + "\t\\x34\\x12\\x40\\x00abc", 2,
       p.part + ": its extra field 1234 claims 64 bytes, more than its extra field block holds", true, true,
       "Corrupt extra field 1234 (size=64)"},
      {"a directory extra field with its data", "central-extra\t" + p.part + "\t\\x34\\x12\\x03\\x00abc", 0, "OK: "},
      {"three bytes after the directory's extra fields", "central-extra\t" + p.part + "\t\\x34\\x12\\x00\\x00xyz", 0,
       "OK: "},
      // zipfile and unzip cut a name at a NUL byte, so that this entry takes
      // the part's place for them; the validators refuse such a name.
      {"an entry named after the part with a NUL byte", "add-nul-name\t" + p.part + "\t.png\tdeflated\t<smuggled/>", 2,
       "the entry name \"" + p.part + "\\u0000.png\" holds a NUL byte", false, true,
       "zipfile ok, reading " + p.part + " under one name twice"},
      // The declaration is read whole, however many blanks it holds.
      {"a UTF-16 label after 300 blanks", in + "encoding=\"UTF-8\"\t" + repeated("\\x20", 300) + "encoding=\"UTF-16\"", 1,
       "the declaration names the encoding UTF-16, but its bytes are UTF-8"},
      {"a bogus label after 300 blanks", in + "encoding=\"UTF-8\"\t" + repeated("\\x20", 300) + "encoding=\"bogus\"", 1,
       "the declaration names the encoding bogus, but a package part must be UTF-8 or UTF-16"},
      {"UTF-16LE with its byte order mark", "utf16\t" + p.part + "\tle\tUTF-16", 0, "OK: "},
      {"a UTF-16LE byte order mark labelled UTF-16BE", "utf16\t" + p.part + "\tle\tUTF-16BE", 1,
       "the declaration names the encoding UTF-16BE, but its bytes are UTF-16LE"},
      {"a UTF-16BE byte order mark labelled UTF-16LE", "utf16\t" + p.part + "\tbe\tUTF-16LE", 1,
       "the declaration names the encoding UTF-16LE, but its bytes are UTF-16BE"},
      // lxml guesses UTF-16 from "<?" without a byte order mark; a package part must have one.
      {"UTF-16 without a byte order mark", "utf16\t" + p.part + "\tle-nobom\tUTF-16", 1,
       bad + "1: the text is UTF-16 without a byte order mark", false},
      // lxml's own limits, with its words, at the edge.
      {"a name of 50,000 bytes", inside + "<" + repeated("n", 50000) + "/>", 0, "OK: "},
      {"a name of 50,001 bytes", inside + "<" + repeated("n", 50001) + "/>", 1, here + "Name too long"},
      {"an attribute value of 10,000,001 bytes", inside + "<x a=\"" + repeated("v", 10000001) + "\"/>", 1,
       here + "AttValue length too long"},
      {"a comment of 10,000,000 bytes", inside + "<!--" + repeated("c", 10000000) + "-->", 0, "OK: "},
      {"a comment of 10,000,001 bytes", inside + "<!--" + repeated("c", 10000001) + "-->", 1, here + "Comment too big found"},
      {"a processing instruction of 10,000,001 bytes", inside + "<?pi " + repeated("p", 10000001) + "?>", 1,
       here + "PI pi too big found"},
      {"a CDATA section of 10,000,001 bytes", inside + "<x><![CDATA[" + repeated("d", 10000001) + "]]></x>", 1,
       here + "CData section too big found"},
      {"a text of 10,000,001 bytes in one piece", inside + "<x>" + repeated("t", 10000001) + "</x>", 0, "OK: "},
      {"a text of 10,000,000 bytes with a reference", inside + "<x>" + repeated("t", 9999999) + "&amp;</x>", 0, "OK: "},
      {"a text of 10,000,001 bytes with a reference", inside + "<x>" + repeated("t", 10000000) + "&amp;</x>", 1,
       here + "xmlSAX2Characters: huge text node"},
      {"a Hangul text of 10,200,000 bytes", inside + "<x>" + repeated("\\xed\\x95\\x9c", 3400000) + "</x>", 1,
       here + "xmlSAX2Characters: huge text node"},
      // lxml takes a Latin-1 label on UTF-8 bytes at its word (Hangul then reads as
      // Latin letters); a package part must be UTF-8 or UTF-16.
      {"an ISO-8859-1 label after 300 blanks", in + "encoding=\"UTF-8\"\t" + repeated("\\x20", 300) + "encoding=\"ISO-8859-1\"",
       1, "the declaration names the encoding ISO-8859-1, but a package part must be UTF-8 or UTF-16", false},
  };
}

}  // namespace

class PackageReadingTest : public DocumentReadersTest {
 protected:
  // Makes the row's faithful file, adds p.media to it, and gives the result.
  fs::path base(const Package& p, const std::string& more_jobs = "") {
    const fs::path skill = provision(p.row);
    node_ok({fixture(p.make).string(), skill.string(), p.file});
    const fs::path out = work("base-" + p.file);
    edit_zip(work(p.file), out.string() + "\tadd\t" + p.media + "\tdeflated\t\\x89PNG\\r\\n\\x1a\\n((picture*200))\n");
    return out;
  }

  // The cases of package_cases, then `more`, and what every one of them
  // must give.
  void expect_table(const Package& p, const fs::path& source, const std::vector<Case>& more) {
    std::vector<Case> cases = package_cases(p);
    // What the reader holds for the open elements is bounded; lxml reads more.
    std::string attributes;
    for (int i = 0; i < 100001; ++i) attributes += " a" + std::to_string(i) + "=\"\"";
    cases.push_back({"100,001 attributes on one element",
                     "replace\t" + p.part + "\t" + p.open + "\t" + p.open + "<x" + attributes + "/>", 2,
                     p.part + ": line " + std::to_string(p.line) + ": more than 100000 attributes and namespace declarations on the elements open at one point",
                     false});
    cases.insert(cases.end(), more.begin(), more.end());
    expect_agreement(p.row, source, cases);
  }
};

const std::string kMainTypeOfDocx = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
const std::string kMainTypeOfPptx = "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml";
const std::string kContentTypesNs = "http://schemas.openxmlformats.org/package/2006/content-types";
const std::string kRelationshipsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
const std::string kOfficeDocument = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";

// The docx validator reads the package as python-docx reads it: content
// types and relationships by namespace whatever their prefix, part names
// as written, one main document.
TEST_F(PackageReadingTest, DocxPackagesAreReadAsPythonDocxReadsThem) {
  const Package p{"docx", "make_docx.mjs", "report.docx", "word/document.xml", "<w:body>", "word/media/added.png", 1};
  const fs::path source = base(p);
  const std::string ct = "[Content_Types].xml";
  std::string errors;
  for (int i = 0; i < 1005; ++i) errors += "<w:r r:id=\"rIdNone\"/>";
  auto counted = run({kReaderPython, "-c", "import sys, zipfile; print(len(zipfile.ZipFile(sys.argv[1]).infolist()))", source.string()});
  ASSERT_EQ(counted.exit_code, 0) << counted.stderr_data;
  const int entries = std::stoi(counted.stdout_data);
  expect_table(p, source, {
      // Readers keep a custom XML item as data, and python-docx opens the
      // document; lxml is never given it.
      {"an empty custom XML item", "add\tcustomXml/item1.xml\tdeflated\t", 0, "OK: ", true, false},
      {"an empty styles part", "empty\tword/styles.xml", 1, "word/styles.xml: not well-formed XML"},
      {"content types written with a prefix",
       "replace-all\t" + ct + "\t<Types xmlns=\t<ct:Types xmlns:ct=\t<Default \t<ct:Default \t<Override \t<ct:Override \t</Types>\t</ct:Types>",
       0, "OK: "},
      {"relationships written with a prefix",
       "replace-all\t_rels/.rels\t<Relationships xmlns=\t<pr:Relationships xmlns:pr=\t<Relationship \t<pr:Relationship \t"
       "</Relationships>\t</pr:Relationships>",
       0, "OK: "},
      {"content types in another namespace", "replace\t" + ct + "\t" + kContentTypesNs + "\turn:other", 1,
       ct + ": the root element <Types> is not <Types> of the namespace " + kContentTypesNs},
      {"content types under another root", "replace\t" + ct + "\t<Types \t<Typez \t</Types>\t</Typez>", 1,
       ct + ": the root element <Typez> is not <Types>"},
      {"package relationships in another namespace", "replace\t_rels/.rels\t" + kRelationshipsNs + "\turn:other", 1,
       "_rels/.rels: the root element <Relationships> is not <Relationships> of the namespace " + kRelationshipsNs},
      {"package relationships under another root",
       "replace\t_rels/.rels\t<Relationships \t<Relationshipz \t</Relationships>\t</Relationshipz>", 1,
       "_rels/.rels: the root element <Relationshipz> is not <Relationships>"},
      {"the document's relationships in another namespace",
       "replace\tword/_rels/document.xml.rels\t" + kRelationshipsNs + "\turn:other", 1,
       "word/_rels/document.xml.rels: the root element <Relationships> is not <Relationships>"},
      {"an override part name without its '/'",
       "replace\t" + ct + "\tPartName=\"/word/document.xml\"\tPartName=\"word/document.xml\"", 1,
       ct + ": the override part name word/document.xml does not start with \"/\""},
      {"two officeDocument relationships",
       "replace\t_rels/.rels\t<Relationship \t<Relationship Id=\"rIdTwo\" Type=\"" + kOfficeDocument +
           "\" Target=\"word/document.xml\"/><Relationship ",
       1, "_rels/.rels: 2 officeDocument relationships"},
      {"the main document's entry named ./word/document.xml", "entry-name\tword/document.xml\t./word/document.xml", 1,
       "the entry name \"./word/document.xml\" is not a part name"},
      {"the styles' entry named word/x/../styles.xml", "entry-name\tword/styles.xml\tword/x/../styles.xml", 1,
       "the entry name \"word/x/../styles.xml\" is not a part name"},
      // Readers open this part under no name a relationship gives.
      {"an extra entry named word//notes.xml", "add\tword//notes.xml\tdeflated\t<notes/>", 1,
       "the entry name \"word//notes.xml\" is not a part name", false},
      // python-docx keeps one of the two and reads on.
      {"a relationship id used twice", "replace\tword/_rels/document.xml.rels\tId=\"rId2\"\tId=\"rId1\"", 1,
       "word/_rels/document.xml.rels: the id rId1 is used twice", false},
      // The first thousand errors are shown, and all are counted.
      // python-docx does not look references up.
      {"1,005 references to a relationship that is not there", "replace\tword/document.xml\t<w:body>\t<w:body>" + errors, 1,
       "(5 more errors not shown)\nFAILED: ", false},
      {"50,000 entries", "many\tword/media/many\t" + std::to_string(50000 - entries), 0, "OK: "},
      {"50,001 entries", "many\tword/media/many\t" + std::to_string(50001 - entries), 2,
       "the ZIP package has more than 50000 entries", false},
      {"an entry name of 1,024 bytes", "entry-name\t" + p.media + "\tword/media/" + std::string(1024 - 15, 'n') + ".png", 0,
       "OK: "},
      {"an entry name of 1,025 bytes", "entry-name\t" + p.media + "\tword/media/" + std::string(1025 - 15, 'n') + ".png", 2,
       "an entry name is longer than 1024 bytes", false},
  });
}

// The pptx validator judges the package it is given: its main part, every
// part's data, a deck or a template.
TEST_F(PackageReadingTest, PptxPackagesAreReadAsTheirReadersReadThem) {
  const Package p{"pptx", "make_pptx.mjs", "deck.pptx", "ppt/slides/slide1.xml", "<p:spTree>", "ppt/media/added.png", 2};
  const fs::path source = base(p);
  const std::string embedded = "ppt/embeddings/Microsoft_Excel_Worksheet1.xlsx";
  expect_table(p, source, {
      {"an empty custom XML item", "add\tcustomXml/item1.xml\tstored\t", 0, "OK: ", false},
      {"a template's main part",
       "replace\t[Content_Types].xml\tpresentationml.presentation.main+xml\tpresentationml.template.main+xml", 0, "OK: "},
      // The main part must be a presentation, as the docx main part must be
      // a Word document; lxml judges only the XML.
      {"the presentation part typed application/xml",
       "replace\t[Content_Types].xml\t" + kMainTypeOfPptx + "\tapplication/xml", 1,
       "the presentation part ppt/presentation.xml has the content type application/xml, not a presentation's", false},
      {"the presentation part typed as a Word document",
       "replace\t[Content_Types].xml\t" + kMainTypeOfPptx + "\t" + kMainTypeOfDocx, 1,
       "the presentation part ppt/presentation.xml has the content type " + kMainTypeOfDocx + ", not a presentation's", false},
      // Its fault is the only error: nothing is read from a main part that could not be read.
      {"a main part that is not UTF-8", "replace\tppt/presentation.xml\t<p:sldIdLst>\t\\xff<p:sldIdLst>", 1,
       "error: ppt/presentation.xml: not well-formed XML, the text is not UTF-8\nFAILED: "},
      {"an embedded workbook with a wrong CRC-32", "crc\t" + embedded + "\tstored", 2, embedded + " fails its CRC-32 check"},
      // zipfile finds the end record of the workbook stored in the deck and
      // reads the workbook; the deck is what was given, and it is cut short.
      {"the deck cut short after its embedded workbook", "cut-after\t" + embedded, 2,
       "the ZIP package is cut short: the only end record left is that of a package stored inside it", false},
      // python-pptx opens no part by a name readers cannot look up either.
      {"a slide's entry named ./ppt/slides/slide2.xml", "entry-name\tppt/slides/slide2.xml\t./ppt/slides/slide2.xml", 1,
       "the entry name \"./ppt/slides/slide2.xml\" is not a part name", false},
  });
}

// The hwpx validator reads every entry, pictures and the preview included,
// and takes damaged data for what it is.
TEST_F(PackageReadingTest, HwpxPackagesAreReadAsTheirReadersReadThem) {
  const Package p{"hwpx", "make_hwpx_form.mjs", "form.hwpx", "Contents/section0.xml", "<hp:linesegarray>", "BinData/image1.png", 1};
  const fs::path with_picture = base(p);
  const fs::path source = work("base-preview.hwpx");
  edit_zip(with_picture, source.string() + "\tadd\tPreview/PrvImage.png\tdeflated\t\\x89PNG\\r\\n\\x1a\\n((preview*100))\n");
  expect_table(p, source, {
      {"the preview with a wrong CRC-32", "crc\tPreview/PrvImage.png\tdeflated", 2, "Preview/PrvImage.png fails its CRC-32 check"},
      {"a section with damaged deflate data", "bad-deflate\tContents/section0.xml", 2,
       "Contents/section0.xml: damaged compressed data (invalid block type)"},
      {"the header's local header naming another entry", "local-name\tContents/header.xml\tContents/headex.xml", 2,
       "Contents/header.xml: its local header names it \"Contents/headex.xml\""},
      {"a section's entry named Contents/x/../section0.xml", "entry-name\tContents/section0.xml\tContents/x/../section0.xml", 1,
       "the entry name \"Contents/x/../section0.xml\" is not a part name", false},
  });
}
