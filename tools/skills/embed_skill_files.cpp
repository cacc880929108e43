// Turns the built-in skills' files into constant data of the program:
//   embed_skill_files <manifest> <output.cpp> <depfile>
// The manifest (files.txt beside the skill folders) lists, row by row in
// table order, each row's SKILL.md followed by its scripts and references;
// `@text <symbol> <path>` lines add single texts that a hook writes. The
// output defines `builtin_files::rows()` and the `@text` symbols declared in
// skills/builtin/files.h; the depfile names every file read, so that an
// edited text rebuilds only the generated source.
//
// Every file must be a regular file of valid UTF-8 (the table holds text),
// at most 4 MiB; anything else stops the build with the file's name.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMaxFileBytes = 4u << 20;

struct Entry {
  std::string file;  // name inside scripts/ or references/, or SKILL.md
  std::size_t text;  // index into the texts
};

struct Row {
  std::string name;
  std::size_t skill_md = 0;
  bool has_skill_md = false;
  std::vector<Entry> scripts;
  std::vector<Entry> references;
};

struct Text {
  std::string path;
  std::string bytes;
};

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "embed_skill_files: %s\n", message.c_str());
  std::exit(1);
}

bool valid_utf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t len;
    unsigned cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    static const unsigned kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

std::string read_text(const std::string& path) {
  struct stat st{};
  if (stat(path.c_str(), &st) != 0) fail("missing file " + path);
  if (!S_ISREG(st.st_mode)) fail(path + " is not a regular file");
  if (static_cast<std::size_t>(st.st_size) > kMaxFileBytes) fail(path + " is larger than 4 MiB");
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) fail("cannot read " + path);
  if (!valid_utf8(bytes)) fail(path + " is not valid UTF-8");
  return bytes;
}

// A string literal that the compiler reads back byte for byte: printable
// ASCII stays readable, everything else is a three-digit octal escape (which
// can never swallow a following digit), and each line feed ends a source line.
void write_literal(std::string& out, const std::string& bytes) {
  static const char digits[] = "01234567";
  out += '"';
  std::size_t column = 0;
  for (unsigned char b : bytes) {
    if (b == '\n') {
      out += "\\n\"\n\"";
      column = 0;
      continue;
    }
    if (b == '"' || b == '\\') {
      out += '\\';
      out += static_cast<char>(b);
    } else if (b == '?') {
      out += "\\?";  // never part of a trigraph
    } else if (b >= 0x20 && b < 0x7F) {
      out += static_cast<char>(b);
    } else {
      out += '\\';
      out += digits[(b >> 6) & 7];
      out += digits[(b >> 3) & 7];
      out += digits[b & 7];
    }
    // Keep source lines of minified code short enough for every tool.
    if (++column >= 200) {
      out += "\"\n\"";
      column = 0;
    }
  }
  out += '"';
}

std::string depfile_escape(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#' || c == '\\') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

std::string view_of(const std::vector<Text>& texts, std::size_t i) {
  return "std::string_view(kText" + std::to_string(i) + ", " + std::to_string(texts[i].bytes.size()) + ")";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: embed_skill_files <manifest> <output.cpp> <depfile>\n");
    return 2;
  }
  const std::string manifest = argv[1];
  const std::string base = manifest.substr(0, manifest.find_last_of('/') + 1);
  std::ifstream in(manifest);
  if (!in) fail("cannot read " + manifest);

  std::vector<Text> texts;
  std::vector<Row> rows;
  std::vector<std::pair<std::string, std::size_t>> symbols;
  std::map<std::string, bool> seen_rows;
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string first, second, third, extra;
    fields >> first >> second >> third >> extra;
    const std::string where = manifest + ":" + std::to_string(line_no) + ": ";
    if (first == "@text") {
      if (second.empty() || third.empty() || !extra.empty()) fail(where + "expected @text <symbol> <path>");
      texts.push_back({base + third, read_text(base + third)});
      symbols.emplace_back(second, texts.size() - 1);
      continue;
    }
    if (second.empty() || !third.empty()) fail(where + "expected <row> <path>");
    if (rows.empty() || rows.back().name != first) {
      if (seen_rows[first]) fail(where + "the lines of row " + first + " must stay together");
      seen_rows[first] = true;
      rows.push_back({first});
    }
    Row& row = rows.back();
    const std::string path = base + "skills/" + first + "/" + second;
    texts.push_back({path, read_text(path)});
    const std::size_t index = texts.size() - 1;
    if (second == "SKILL.md") {
      if (row.has_skill_md || !row.scripts.empty() || !row.references.empty())
        fail(where + "SKILL.md must be the first and only one of its row");
      row.skill_md = index;
      row.has_skill_md = true;
    } else if (second.rfind("scripts/", 0) == 0 && second.find('/', 8) == std::string::npos && second.size() > 8) {
      if (!row.references.empty()) fail(where + "scripts come before references");
      row.scripts.push_back({second.substr(8), index});
    } else if (second.rfind("references/", 0) == 0 && second.find('/', 11) == std::string::npos &&
               second.size() > 11) {
      row.references.push_back({second.substr(11), index});
    } else {
      fail(where + "a row holds SKILL.md, scripts/<file> and references/<file> only");
    }
    if (!row.has_skill_md) fail(where + "row " + first + " must start with its SKILL.md");
  }

  std::string out;
  out += "// Generated at build time from " + manifest + "; do not edit.\n";
  out += "#include \"skills/builtin/files.h\"\n\nnamespace orvik_runtime::skills::builtin_files {\n\nnamespace {\n\n";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    out += "// " + texts[i].path.substr(base.size()) + "\nconstexpr char kText" + std::to_string(i) + "[] =\n";
    write_literal(out, texts[i].bytes);
    out += ";\n\n";
  }
  auto file_list = [&](const std::string& symbol, const std::vector<Entry>& entries) {
    if (entries.empty()) return;
    out += "constexpr SkillFile " + symbol + "[] = {\n";
    for (const Entry& e : entries) out += "    {\"" + e.file + "\", " + view_of(texts, e.text) + "},\n";
    out += "};\n";
  };
  for (std::size_t r = 0; r < rows.size(); ++r) {
    file_list("kScripts" + std::to_string(r), rows[r].scripts);
    file_list("kReferences" + std::to_string(r), rows[r].references);
  }
  out += "\nconstexpr RowFiles kRows[] = {\n";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const Row& row = rows[r];
    out += "    {\"" + row.name + "\", " + view_of(texts, row.skill_md) + ", ";
    out += row.scripts.empty() ? "{}" : "kScripts" + std::to_string(r);
    out += ", ";
    out += row.references.empty() ? "{}" : "kReferences" + std::to_string(r);
    out += "},\n";
  }
  out += "};\n\n}  // namespace\n\nstd::span<const RowFiles> rows() { return kRows; }\n\n";
  for (const auto& [symbol, index] : symbols) out += "const std::string_view " + symbol + " = " + view_of(texts, index) + ";\n";
  out += "\n}  // namespace orvik_runtime::skills::builtin_files\n";

  const std::string output = argv[2];
  {
    std::ofstream f(output + ".tmp", std::ios::binary | std::ios::trunc);
    f << out;
    if (!f) fail("cannot write " + output);
  }
  if (std::rename((output + ".tmp").c_str(), output.c_str()) != 0) fail("cannot write " + output);

  std::string deps = depfile_escape(output) + ":";
  for (const Text& t : texts) deps += " \\\n  " + depfile_escape(t.path);
  deps += "\n";
  std::ofstream d(argv[3], std::ios::binary | std::ios::trunc);
  d << deps;
  return d ? 0 : 1;
}
