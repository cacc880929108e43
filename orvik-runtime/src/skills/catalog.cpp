/*
 * Finds, reads and parses skill folders in the global catalog under the home folder, and lists
 * them as summaries. A SKILL.md is read with a size bound and a UTF-8 check. Its leading `---`
 * block is cut out by match_frontmatter, loaded by yaml-cpp and mapped onto SkillFrontmatter by
 * MapReader, with metadata turned into JSON within node and depth bounds. User skills sit directly
 * under the root and built-in ones under kBuiltinDirName. A user folder that carries a built-in
 * name is skipped, so only the built-in copy is listed. A scan reads enablement once and sorts its
 * results by name.
 */
#include "skills/catalog.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <set>
#include <system_error>
#include <thread>

#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/yaml.h>

#include "common/file_read.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/utf8.h"
#include "platform/user_dirs.h"
#include "skills/builtin.h"
#include "skills/skill_catalog_guard.h"

namespace orvik_runtime::skills {

namespace fs = std::filesystem;
using common::path_exists;

namespace {

// Aliases let a few bytes of YAML stand for a huge tree; converting metadata
// to JSON expands them, so the conversion stops at these bounds.
constexpr size_t kMaxMetadataNodes = 100000;
// Depth counts from 0 at the metadata value itself. For `metadata: {i18n: {en: x}}`, the scalar x
// is at depth 2, and only a value deeper than 64 fails.
constexpr int kMaxMetadataDepth = 64;

// The front-matter block at the very start: "---" line end, the YAML text
// (shortest), line end, "---", optional CR, optional LF. Returns the YAML
// text and the length of the whole block.
struct FrontmatterBlock {
  std::string_view yaml;
  size_t length = 0;
};

// Example: for "---\nname: x\n---\nBody", start is 4 and the newline at offset 11 is followed by
// "---", so after becomes 15 and then 16 past the LF. The result is yaml "name: x" and length 16.
// An empty block such as "---\n---\n" is not matched, because the search begins after the opening
// line end. Any text after the closing dashes on the same line becomes the start of the body.
std::optional<FrontmatterBlock> match_frontmatter(std::string_view text) {
  size_t start;
  if (text.starts_with("---\n")) {
    start = 4;
  } else if (text.starts_with("---\r\n")) {
    start = 5;
  } else {
    return std::nullopt;
  }
  for (size_t p = start; p < text.size(); ++p) {
    size_t after = 0;
    // A CRLF closing line skips all five bytes of "\r\n---", so the CR does not end up in the YAML
    // text.
    if (text[p] == '\r' && text.substr(p + 1).starts_with("\n---")) {
      after = p + 5;
    } else if (text[p] == '\n' && text.substr(p + 1).starts_with("---")) {
      after = p + 4;
    } else {
      continue;
    }
    // The CR and LF after the closing dashes are each optional, so a block at the very end of the
    // file with no final line end still matches.
    if (after < text.size() && text[after] == '\r') ++after;
    if (after < text.size() && text[after] == '\n') ++after;
    return FrontmatterBlock{text.substr(start, p - start), after};
  }
  return std::nullopt;
}

using Read = Result<void>;

// These names make messages such as "invalid type: string, expected a boolean".
std::string node_kind(const YAML::Node& node) {
  switch (node.Type()) {
    case YAML::NodeType::Null: return "unit value";
    case YAML::NodeType::Scalar: return "string";
    case YAML::NodeType::Sequence: return "sequence";
    case YAML::NodeType::Map: return "map";
    default: return "value";
  }
}

std::string invalid_type(const YAML::Node& node, std::string_view expected) {
  return "invalid type: " + node_kind(node) + ", expected " + std::string(expected);
}

// yaml-cpp tags an untagged plain scalar "?" and a quoted one "!". A quoted "true" or "12" is
// therefore not plain and stays text, both in read_bool and in to_json.
bool is_plain(const YAML::Node& node) { return node.Tag() == "?" || node.Tag().empty(); }

// Any scalar is taken as its text, so `name: 12` reads as "12". A null gives an empty optional
// rather than an error, and each caller decides what that means.
Result<std::optional<std::string>> read_text(const YAML::Node& node) {
  if (node.IsNull()) return std::optional<std::string>{};
  if (!node.IsScalar()) return fail(invalid_type(node, "a string"));
  return std::optional<std::string>(node.Scalar());
}

// Only the six spellings below count. yes, on, 1 and a quoted "true" all fail with an invalid type
// message.
Result<bool> read_bool(const YAML::Node& node) {
  if (node.IsScalar() && is_plain(node)) {
    const std::string& s = node.Scalar();
    if (s == "true" || s == "True" || s == "TRUE") return true;
    if (s == "false" || s == "False" || s == "FALSE") return false;
  }
  return fail(invalid_type(node, "a boolean"));
}

// An empty item such as a bare `-` is null. read_text accepts a null, so the second check rejects
// it with "expected a string".
Result<std::optional<std::vector<std::string>>> read_text_list(const YAML::Node& node) {
  if (node.IsNull()) return std::optional<std::vector<std::string>>{};
  if (!node.IsSequence()) return fail(invalid_type(node, "a sequence"));
  std::vector<std::string> out;
  for (const YAML::Node& item : node) {
    auto text = read_text(item);
    if (!text) return fail(text.error());
    if (!*text) return fail(invalid_type(item, "a string"));
    out.push_back(std::move(**text));
  }
  return std::optional<std::vector<std::string>>(std::move(out));
}

// Examples: "+42" gives 42. "0x1F" stops at 'x', so the end check fails and it stays for
// parse_float or text. "99999999999999999999" overflows int64, fails here, and is then read by
// parse_float as 1e20.
std::optional<int64_t> parse_int(std::string_view s) {
  if (s.starts_with('+')) s.remove_prefix(1);
  int64_t value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return value;
}

std::optional<double> parse_float(std::string_view s) {
  if (s == ".inf" || s == ".Inf" || s == "+.inf") return std::numeric_limits<double>::infinity();
  if (s == "-.inf" || s == "-.Inf") return -std::numeric_limits<double>::infinity();
  if (s.starts_with('+')) s.remove_prefix(1);
  // Requiring a digit, '-' or '.' first means bare words such as inf or nan, which from_chars
  // would accept, stay text.
  if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '-' || s.front() == '.')) {
    return std::nullopt;
  }
  double value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// YAML to JSON. Plain scalars are typed by the YAML core schema; quoted
// scalars stay text; mapping keys that are not scalars become JSON text.
Result<nlohmann::json> to_json(const YAML::Node& node, int depth, size_t& budget) {
  if (budget == 0) return fail("metadata has more than " + std::to_string(kMaxMetadataNodes) + " values");
  --budget;
  if (depth > kMaxMetadataDepth) {
    return fail("metadata is nested too deeply (more than " + std::to_string(kMaxMetadataDepth) + " levels)");
  }
  switch (node.Type()) {
    case YAML::NodeType::Null:
    case YAML::NodeType::Undefined: return nlohmann::json(nullptr);
    case YAML::NodeType::Scalar: {
      const std::string& s = node.Scalar();
      if (!is_plain(node)) return nlohmann::json(s);
      // An empty plain scalar, as in `key:`, becomes null. A quoted "" was already returned above
      // as text.
      if (s == "~" || s == "null" || s == "Null" || s == "NULL" || s.empty()) return nlohmann::json(nullptr);
      if (s == "true" || s == "True" || s == "TRUE") return nlohmann::json(true);
      if (s == "false" || s == "False" || s == "FALSE") return nlohmann::json(false);
      // The integer is tried first, so "3" becomes the integer 3 and not 3.0; "3.0" and "1e3" fall
      // through to the float parse.
      if (auto i = parse_int(s)) return nlohmann::json(*i);
      if (auto f = parse_float(s)) return nlohmann::json(*f);
      return nlohmann::json(s);
    }
    case YAML::NodeType::Sequence: {
      nlohmann::json out = nlohmann::json::array();
      for (const YAML::Node& item : node) {
        auto v = to_json(item, depth + 1, budget);
        if (!v) return v;
        out.push_back(std::move(*v));
      }
      return out;
    }
    case YAML::NodeType::Map: {
      nlohmann::json out = nlohmann::json::object();
      for (const auto& pair : node) {
        std::string key;
        if (pair.first.IsScalar()) {
          key = pair.first.Scalar();
        } else {
          // A collection as a key is held as its compact JSON text; it is
          // converted within the same bounds, since it may be an alias too.
          auto k = to_json(pair.first, depth + 1, budget);
          if (!k) return k;
          // Example: the key `[a, b]` becomes the text ["a","b"].
          key = k->dump();
        }
        auto v = to_json(pair.second, depth + 1, budget);
        if (!v) return v;
        // If two keys map to the same text, the later value replaces the earlier one.
        out[key] = std::move(*v);
      }
      return out;
    }
  }
  return nlohmann::json(nullptr);
}

// Reads a YAML mapping as a record: known keys at most once, others ignored.
class MapReader {
 public:
  // record_ is the expected type named in the error when the node is not a map, for example
  // "expected struct SkillFrontmatter".
  MapReader(const YAML::Node& node, std::string_view record) : node_(node), record_(record) {}

  template <class F>
  MapReader& field(std::string name, bool required, F&& handler) {
    fields_.push_back(Field{std::move(name), required, std::forward<F>(handler)});
    return *this;
  }

  // Non-scalar keys and unknown keys are ignored. A key is recorded as seen before its null check,
  // so a repeated key fails even when both values are null. A null value does not count as
  // present, so `name: ~` reports "missing field `name`". The first handler error stops the read.
  Read read() {
    if (!node_.IsMap()) return fail(invalid_type(node_, record_));
    std::set<std::string> seen;
    std::set<std::string> present;
    for (const auto& pair : node_) {
      if (!pair.first.IsScalar()) continue;
      const std::string& key = pair.first.Scalar();
      auto it = std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return f.name == key; });
      if (it == fields_.end()) continue;
      if (!seen.insert(key).second) return fail("duplicate field `" + key + "`");
      // A null is the same as an absent key.
      if (pair.second.IsNull()) continue;
      present.insert(key);
      auto r = it->handler(pair.second);
      if (!r) return r;
    }
    for (const Field& f : fields_) {
      if (f.required && !present.contains(f.name)) return fail("missing field `" + f.name + "`");
    }
    return {};
  }

 private:
  struct Field {
    std::string name;
    bool required;
    std::function<Read(const YAML::Node&)> handler;
  };
  YAML::Node node_;
  std::string record_;
  std::vector<Field> fields_;
};

// The handler is reached only for non-null values, so this stores the scalar's text. A sequence or
// map fails with an invalid type message.
Read into_text(const YAML::Node& node, std::string& out) {
  auto t = read_text(node);
  if (!t) return fail(t.error());
  out = t->value_or("");
  return {};
}

Read into_opt_text(const YAML::Node& node, std::optional<std::string>& out) {
  auto t = read_text(node);
  if (!t) return fail(t.error());
  out = std::move(*t);
  return {};
}

Read into_list(const YAML::Node& node, std::optional<std::vector<std::string>>& out) {
  auto l = read_text_list(node);
  if (!l) return fail(l.error());
  out = std::move(*l);
  return {};
}

// Example: {name: META_APP_ID, optional: true} gives a declaration named META_APP_ID with optional
// set. A missing name fails with "missing field `name`".
Result<SkillSecretDecl> read_secret(const YAML::Node& node) {
  SkillSecretDecl decl;
  auto r = MapReader(node, "struct SkillSecretDecl")
               .field("name", true, [&](const YAML::Node& n) { return into_text(n, decl.name); })
               .field("description", false, [&](const YAML::Node& n) { return into_opt_text(n, decl.description); })
               .field("optional", false,
                      [&](const YAML::Node& n) -> Read {
                        auto b = read_bool(n);
                        if (!b) return fail(b.error());
                        decl.optional = *b;
                        return {};
                      })
               .read();
  if (!r) return fail(r.error());
  return decl;
}

// name and description are the only required keys, and every other key in the front matter is
// ignored. Each handler writes into fm, which is returned only after read() succeeds.
Result<SkillFrontmatter> read_frontmatter(const YAML::Node& root) {
  SkillFrontmatter fm;
  auto r =
      MapReader(root, "struct SkillFrontmatter")
          .field("name", true, [&](const YAML::Node& n) { return into_text(n, fm.name); })
          .field("description", true, [&](const YAML::Node& n) { return into_text(n, fm.description); })
          .field("license", false, [&](const YAML::Node& n) { return into_opt_text(n, fm.license); })
          .field("compatibility", false, [&](const YAML::Node& n) { return into_opt_text(n, fm.compatibility); })
          .field("metadata", false,
                 [&](const YAML::Node& n) -> Read {
                   // Each metadata field starts with a fresh budget.
                   size_t budget = kMaxMetadataNodes;
                   auto j = to_json(n, 0, budget);
                   if (!j) return fail(j.error());
                   fm.metadata = std::move(*j);
                   return {};
                 })
          .field("allowed-tools", false, [&](const YAML::Node& n) { return into_opt_text(n, fm.allowed_tools); })
          .field("secrets", false,
                 [&](const YAML::Node& n) -> Read {
                   // The first bad secret stops the whole read with its error. A null `secrets:`
                   // never reaches here, so fm.secrets stays unset.
                   if (!n.IsSequence()) return fail(invalid_type(n, "a sequence"));
                   std::vector<SkillSecretDecl> list;
                   for (const YAML::Node& item : n) {
                     auto d = read_secret(item);
                     if (!d) return fail(d.error());
                     list.push_back(std::move(*d));
                   }
                   fm.secrets = std::move(list);
                   return {};
                 })
          .field("connectors", false, [&](const YAML::Node& n) { return into_list(n, fm.connectors); })
          .field("permissions", false, [&](const YAML::Node& n) { return into_list(n, fm.permissions); })
          .read();
  if (!r) return fail(r.error());
  return fm;
}

Result<SkillFrontmatter> parse_frontmatter_yaml(std::string_view yaml) {
  if (yaml.size() > kMaxFrontmatterBytes) {
    return fail("front matter is larger than " + std::to_string(kMaxFrontmatterBytes) + " bytes");
  }
  auto at = [](const YAML::Mark& mark) {
    if (mark.is_null()) return std::string();
    return " at line " + std::to_string(mark.line + 1) + " column " + std::to_string(mark.column + 1);
  };
  try {
    YAML::Node root = YAML::Load(std::string(yaml));
    return read_frontmatter(root);
  } catch (const YAML::DeepRecursion& e) {
    // The reader's own message for its nesting limit is only "bad file".
    return fail("front matter is nested too deeply (the YAML reader stops at " + std::to_string(e.depth()) +
                " levels)" + at(e.mark));
  } catch (const YAML::Exception& e) {
    // Syntax errors arrive here with the parser's message and position.
    return fail(e.msg + at(e.mark));
  } catch (const std::exception& e) {
    return fail(e.what());
  }
}

std::string trimmed_string(std::string_view s) { return std::string(common::trim(s)); }

}  // namespace

// Exported wrapper so that code in this namespace, such as the hwpx hook, can turn a path into
// text.
std::string path_text(const fs::path& path) { return common::path_text(path); }

// Example: a home of /home/u gives /home/u/.orvik/skills. If no home folder can be determined, the
// call fails.
Result<fs::path> get_global_skills_dir() {
  auto home = platform::home_dir();
  if (!home) return fail("Could not determine home directory");
  return *home / ".orvik" / "skills";
}

// not_found is tested before ec, so a missing folder is created, parents included, whatever ec
// holds. An existing non-directory at that path is an error.
Result<fs::path> ensure_skills_dir() {
  auto root = get_global_skills_dir();
  if (!root) return root;
  std::error_code ec;
  fs::file_status st = fs::status(*root, ec);
  if (st.type() == fs::file_type::not_found) {
    fs::create_directories(*root, ec);
    if (ec) return fail("Failed to create skills directory: " + ec.message());
    return root;
  }
  if (ec) return fail("Failed to inspect skills directory: " + ec.message());
  if (!fs::is_directory(st)) return fail("Skills path exists but is not a directory");
  return root;
}

// Examples: "my-skill2" and "a" pass. "-a", "a-", "a--b", "A" and "" fail.
bool is_valid_skill_name(std::string_view name) {
  if (name.empty()) return false;
  auto ok = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  if (!ok(name.front()) || !ok(name.back())) return false;
  for (char c : name) {
    if (!ok(c) && c != '-') return false;
  }
  return name.find("--") == std::string_view::npos;
}

// Any error while listing counts as no swap in progress, and names that are not UTF-8 are ignored.
bool reconcile_in_flight(const fs::path& builtin_root) {
  std::error_code ec;
  fs::directory_iterator it(builtin_root, ec);
  if (ec) return false;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return false;
    std::string name = it->path().filename().native();
    if (!common::is_valid_utf8(name)) continue;
    if (name == ".staging" || name.starts_with(".trash-")) return true;
  }
  return false;
}

// The name is trimmed first, so " docx " resolves like "docx". A built-in name is looked up only
// under kBuiltinDirName, and any other name only directly under the root.
Result<fs::path> get_skill_path(std::string_view name) {
  std::string trimmed = trimmed_string(name);
  if (!is_valid_skill_name(trimmed)) return fail("Invalid skill name: '" + trimmed + "'");
  auto root = get_global_skills_dir();
  if (!root) return root;
  // compiled_default_enabled gives a value for every built-in name, even one whose default is
  // disabled, so only names outside the table take this branch.
  if (!compiled_default_enabled(trimmed)) {
    fs::path dir = *root / trimmed;
    if (!path_exists(dir / "SKILL.md")) return fail("Skill '" + trimmed + "' not found");
    return dir;
  }
  fs::path builtin_root = *root / kBuiltinDirName;
  fs::path dir = builtin_root / trimmed;
  bool found = path_exists(dir / "SKILL.md");
  // The 50 ms wait happens only when the file is missing and a staging or trash folder is present,
  // and the file is checked only once more.
  if (!found && reconcile_in_flight(builtin_root)) {
    // The desktop application is swapping the built-in folders; give it one
    // short moment before deciding.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    found = path_exists(dir / "SKILL.md");
  }
  if (!found) return fail("Builtin skill '" + trimmed + "' is not provisioned");
  return dir;
}

// An error names the file and, for bad UTF-8, the byte offset of the first invalid byte.
Result<std::string> read_skill_md(const fs::path& skill_dir) {
  const fs::path md = skill_dir / "SKILL.md";
  auto text = common::read_bounded_file(md, kMaxSkillMdBytes);
  if (!text) return fail("Failed to read SKILL.md: " + path_text(md) + ": " + text.error().text());
  // The body reaches the model inside JSON, which holds only UTF-8.
  if (size_t bad = common::first_invalid_utf8(*text); bad != std::string::npos) {
    return fail("Failed to read SKILL.md: " + path_text(md) + ": not valid UTF-8 (first bad byte at offset " +
                std::to_string(bad) + ")");
  }
  return std::move(*text);
}

Result<SkillManifest> parse_skill_md(std::string_view content, std::string path, bool is_builtin) {
  auto block = match_frontmatter(content);
  if (!block) return fail("SKILL.md must start with YAML frontmatter (---\\n...\\n---)");
  auto fm = parse_frontmatter_yaml(block->yaml);
  if (!fm) return fail("Failed to parse YAML frontmatter: " + fm.error());
  SkillManifest manifest;
  manifest.frontmatter = std::move(*fm);
  // block->length already includes the closing line end, so the body starts on the line after the
  // closing dashes and is then trimmed.
  manifest.body = trimmed_string(content.substr(block->length));
  manifest.path = std::move(path);
  manifest.is_builtin = is_builtin;
  return manifest;
}

// Only the presence of one of these seven paths is checked, not their content, and the first one
// found ends the search.
bool skill_has_dependency_manifest(const fs::path& skill_dir) {
  static constexpr std::string_view kFiles[] = {"scripts/requirements.txt", "requirements.txt",
                                                "scripts/package.json",     "package.json",
                                                "scripts/packages.json",    "packages.json",
                                                "skill-deps.json"};
  for (std::string_view f : kFiles) {
    if (path_exists(skill_dir / f)) return true;
  }
  return false;
}

// A missing folder, a path that is not a folder, or a folder without SKILL.md gives an empty
// result rather than an error. A SKILL.md that cannot be read or parsed is an error that aborts
// the caller's scan.
Result<std::optional<SkillSummary>> scan_catalog_skill_dir(const fs::path& dir, bool is_builtin,
                                                           const BuiltinEnablement& enablement) {
  std::error_code ec;
  fs::file_status st = fs::status(dir, ec);
  if (st.type() == fs::file_type::not_found) return std::optional<SkillSummary>{};
  if (ec) return fail("Failed to inspect skill directory: " + ec.message());
  if (!fs::is_directory(st)) return std::optional<SkillSummary>{};
  fs::path md = dir / "SKILL.md";
  fs::file_status md_st = fs::status(md, ec);
  // A failure to inspect SKILL.md counts as absent, unlike a failure to inspect the folder above.
  if (ec || !fs::exists(md_st)) return std::optional<SkillSummary>{};
  auto text = read_skill_md(dir);
  if (!text) return fail(text.error());
  auto manifest = parse_skill_md(*text, path_text(dir), is_builtin);
  if (!manifest) return fail(manifest.error());

  SkillSummary s;
  s.name = std::move(manifest->frontmatter.name);
  s.description = std::move(manifest->frontmatter.description);
  s.path = std::move(manifest->path);
  // When no permissions list is given, the summary gets an empty list.
  s.permissions = manifest->frontmatter.permissions.value_or(std::vector<std::string>{});
  s.metadata = std::move(manifest->frontmatter.metadata);
  s.has_scripts = path_exists(dir / "scripts");
  s.has_references = path_exists(dir / "references");
  s.has_assets = path_exists(dir / "assets");
  s.has_license = path_exists(dir / "LICENSE.txt") || path_exists(dir / "LICENSE") || path_exists(dir / "LICENSE.md");
  s.has_dependency_manifest = skill_has_dependency_manifest(dir);
  s.is_builtin = is_builtin;
  if (is_builtin) {
    // Enablement is looked up by folder name, not by the front-matter name. A folder name that is
    // not UTF-8 counts as enabled.
    std::string folder = dir.filename().native();
    s.enabled = common::is_valid_utf8(folder) ? enablement.is_enabled(folder) : true;
  } else {
    s.enabled = true;
  }
  return std::optional<SkillSummary>(std::move(s));
}

// Two passes. The first covers user folders at the root, skipping dot-named entries such as
// `.builtin` and any name that trims to a built-in name. The second covers the built-in rows in
// table order.
Result<std::vector<SkillSummary>> scan_skills_including_disabled() {
  auto root = ensure_skills_dir();
  if (!root) return fail(root.error());
  // Enablement is read once here and shared by both passes.
  BuiltinEnablement enablement = builtin_enablement();
  std::vector<SkillSummary> out;

  std::error_code ec;
  fs::directory_iterator it(*root, ec);
  if (ec) return fail("Failed to read skills directory: " + ec.message());
  // An error from increment either ends the loop or shows up at the top of the next turn, so both
  // places check ec.
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return fail("Failed to read directory entry: " + ec.message());
    fs::path entry = it->path();
    std::string name = entry.filename().native();
    bool utf8 = common::is_valid_utf8(name);
    if (utf8 && name.starts_with('.')) continue;
    if (utf8 && compiled_default_enabled(common::trim(name))) continue;
    auto summary = scan_catalog_skill_dir(entry, false, enablement);
    if (!summary) return fail(summary.error());
    if (*summary) out.push_back(std::move(**summary));
  }
  if (ec) return fail("Failed to read directory entry: " + ec.message());

  fs::path builtin_root = *root / kBuiltinDirName;
  fs::file_status st = fs::status(builtin_root, ec);
  if (st.type() != fs::file_type::not_found) {
    if (ec) return fail("Failed to inspect builtin skills directory: " + ec.message());
    if (!fs::is_directory(st)) return fail("builtin skills directory exists but is not a directory");
    // The built-in folder is checked by the guard before any of its entries are read.
    auto guard = ensure_catalog_target_stays_inside(builtin_root);
    if (!guard) return fail(guard.error());
    // Folders under the built-in root that are not in the table are never listed. Rows that are
    // not provisioned are skipped quietly, and each lookup may wait 50 ms during a swap.
    for (const BuiltinSkill& row : builtin_skills()) {
      auto dir = get_skill_path(row.name);
      if (!dir) continue;
      auto summary = scan_catalog_skill_dir(*dir, true, enablement);
      if (!summary) return fail(summary.error());
      if (*summary) out.push_back(std::move(**summary));
    }
  }

  // The sort compares bytes, so "Zed" comes before "abc". Because it is stable, entries with the
  // same name keep scan order, with user skills before built-ins.
  std::stable_sort(out.begin(), out.end(), [](const SkillSummary& a, const SkillSummary& b) { return a.name < b.name; });
  return out;
}

// User skills are always enabled, so only built-in rows can be removed here.
Result<std::vector<SkillSummary>> scan_skills() {
  auto all = scan_skills_including_disabled();
  if (!all) return all;
  std::erase_if(*all, [](const SkillSummary& s) { return !s.enabled; });
  return all;
}

}  // namespace orvik_runtime::skills
