/*
 * Loads, parses and, when absent, creates the global LLM settings file in the configuration
 * directory. Parsing runs record readers for the llm, imageGeneration and tts sections, then
 * refuses explicit nulls for most keys. Writing produces pretty JSON in a fixed member order.
 * load_or_init_global_llm_settings publishes the defaults only when no file exists. Otherwise it
 * reads at most 4 MiB of UTF-8 text and parses it, so a file created concurrently by another
 * process wins over our defaults.
 */
#include "llm/global_settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "agent_core/json_members.h"
#include "common/file_read.h"
#include "common/random.h"
#include "common/utf8.h"
#include "config/config_dir.h"

namespace orvik_runtime::llm {

namespace jr = common::json_reader;
namespace fs = std::filesystem;
using orvik_agent_core::null_members;
using orvik_agent_core::refuse_null;

namespace {

// Example: error 2 on Linux gives "No such file or directory (os error 2)".
std::string os_error_text(int err) {
  return std::system_category().message(err) + " (os error " + std::to_string(err) + ")";
}

// A handler for an object whose values are all read by `value_reader`.
template <class V>
jr::Handler into_map(std::map<std::string, V>& out, bool (*check)(const nlohmann::json&, V&),
                     std::string_view expected) {
  // The handler keeps a reference to `out`, which must outlive the read. The map is cleared first,
  // so a read replaces earlier contents rather than merging with them. The first value that fails
  // `check` ends the read with its JSON type named.
  return [&out, check, expected](const jr::Value& v) -> jr::Read<void> {
    if (v.kind() != jr::Kind::Object) return std::unexpected(v.error_here("invalid type, expected a map"));
    auto generic = v.as_generic();
    if (!generic) return std::unexpected(generic.error());
    out.clear();
    for (auto& [key, value] : generic->items()) {
      V converted;
      if (!check(value, converted))
        return std::unexpected(v.error_here("invalid type: " + std::string(value.type_name()) + ", expected " +
                                            std::string(expected)));
      out.emplace(key, std::move(converted));
    }
    return {};
  };
}

bool string_value(const nlohmann::json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

bool string_list_value(const nlohmann::json& j, std::vector<std::string>& out) {
  if (!j.is_array()) return false;
  for (const auto& e : j) {
    if (!e.is_string()) return false;
    out.push_back(e.get<std::string>());
  }
  return true;
}

template <class T>
jr::Handler into_record(T& out, jr::Read<T> (*reader)(const jr::Value&)) {
  // Assigns to `out` only when the reader succeeds; a failed section leaves the field as it was.
  return [&out, reader](const jr::Value& v) -> jr::Read<void> {
    auto r = reader(v);
    if (!r) return std::unexpected(r.error());
    out = std::move(*r);
    return {};
  };
}

jr::Read<void> refuse_nulls(const jr::Value& object, std::initializer_list<std::pair<std::string_view, std::string_view>> keys) {
  // Null members are found once and then checked in the listed order, so the first null key in the
  // list is the one reported.
  auto nulls = null_members(object);
  for (const auto& [key, expected] : keys)
    if (auto r = refuse_null(object, nulls, key, expected); !r) return r;
  return {};
}

jr::Read<LlmActiveSettings> read_llm(const jr::Value& value) {
  LlmActiveSettings s;
  auto ok = jr::RecordReader(value, "struct LlmActiveSettings")
                .required("kind", jr::into(s.kind))
                .required("model", jr::into(s.model))
                .optional("baseUrl", jr::into(s.base_url))
                .optional("models", jr::into(s.models))
                .optional("contextWindow", jr::into(s.context_window))
                .optional("reasoningEffort", jr::into(s.reasoning_effort))
                .optional("reasoningEffortByModel", into_map(s.reasoning_effort_by_model, &string_value, "a string"))
                .optional("knownGenerationModels", jr::into(s.known_generation_models))
                .optional("inputModalities", jr::into(s.input_modalities))
                .optional("inputModalitiesByModel",
                          into_map(s.input_modalities_by_model, &string_list_value, "a sequence"))
                .read();
  // Type errors from the record reader are reported before any null check runs.
  if (!ok) return std::unexpected(ok.error());
  // Only "baseUrl" and "contextWindow" accept null.
  if (auto r = refuse_nulls(value, {{"models", "a sequence"},
                                    {"reasoningEffort", "a string"},
                                    {"reasoningEffortByModel", "a map"},
                                    {"knownGenerationModels", "a sequence"},
                                    {"inputModalities", "a sequence"},
                                    {"inputModalitiesByModel", "a map"}});
      !r)
    return std::unexpected(r.error());
  return s;
}

jr::Read<ImageGenerationSettings> read_image(const jr::Value& value) {
  ImageGenerationSettings s;
  auto ok = jr::RecordReader(value, "struct ImageGenerationSettings")
                .required("provider", jr::into(s.provider))
                .required("model", jr::into(s.model))
                .read();
  if (!ok) return std::unexpected(ok.error());
  return s;
}

jr::Read<TtsSettings> read_tts(const jr::Value& value) {
  TtsSettings s;
  auto ok = jr::RecordReader(value, "struct TtsSettings")
                .required("voice", jr::into(s.voice))
                .required("language", jr::into(s.language))
                .read();
  if (!ok) return std::unexpected(ok.error());
  return s;
}

jr::Read<GlobalLlmSettings> read_settings(const jr::Value& value) {
  GlobalLlmSettings s;
  std::optional<bool> initialized;
  auto ok = jr::RecordReader(value, "struct GlobalLlmSettings")
                .optional("llm", into_record(s.llm, &read_llm))
                .optional("imageGeneration", into_record(s.image_generation, &read_image))
                .optional("tts", into_record(s.tts, &read_tts))
                .optional("modelsInitialized", jr::into(initialized))
                .read();
  if (!ok) return std::unexpected(ok.error());
  if (auto r = refuse_nulls(value, {{"llm", "struct LlmActiveSettings"},
                                    {"imageGeneration", "struct ImageGenerationSettings"},
                                    {"tts", "struct TtsSettings"},
                                    {"modelsInitialized", "a boolean"}});
      !r)
    return std::unexpected(r.error());
  // An existing file without modelsInitialized counts as initialized; only the defaults written
  // for a new file carry false.
  s.models_initialized = initialized.value_or(true);
  return s;
}

// The settings file is small; anything larger is not ours to read.
constexpr std::uintmax_t kMaxSettingsBytes = 4 << 20;

// kMaxSettingsBytes is 4 << 20 = 4,194,304 bytes; the size limit is checked first, then the UTF-8
// check, whose message is fixed text.
Result<std::string> read_whole_file(const fs::path& path) {
  auto data = common::read_bounded_file(path, kMaxSettingsBytes);
  if (!data) return fail(data.error().text());
  if (!common::is_valid_utf8(*data)) return fail("stream did not contain valid UTF-8");
  return std::move(*data);
}

Result<void> write_all(int fd, std::string_view data) {
  // write may store fewer bytes than asked; the loop resubmits the rest and retries a call cut
  // short by a signal (EINTR).
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(os_error_text(errno));
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return {};
}

enum class Publish { Created, AlreadyThere };

// Writes `content` to `path` only if nothing is there. The content is
// written to a private temporary file first and then hard-linked into place,
// which fails when the name exists (symbolic links included) and never shows
// a half-written file to the desktop application. Where hard links are not
// supported the file is created exclusively and written directly.
Result<Publish> publish_new_file(const fs::path& path, std::string_view content) {
  std::string suffix;
  unsigned char bytes[6];
  // Six random bytes become twelve lowercase hex digits; for example, a byte 0x3c gives "3c". The
  // temporary file sits beside the target, so the link normally stays on one file system.
  common::secure_random_bytes(bytes, sizeof bytes);
  for (unsigned char b : bytes) {
    static const char* hex = "0123456789abcdef";
    suffix += hex[b >> 4];
    suffix += hex[b & 15];
  }
  fs::path tmp = path;
  tmp += ".tmp-" + suffix;
  // O_EXCL with O_NOFOLLOW refuses an existing name or symbolic link; if this open fails, the code
  // goes straight to the direct exclusive create below.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd >= 0) {
    auto written = write_all(fd, content);
    ::close(fd);
    if (!written) {
      ::unlink(tmp.c_str());
      return std::unexpected(written.error());
    }
    int rc = ::link(tmp.c_str(), path.c_str());
    // errno is saved before unlink can overwrite it. The temporary name is removed on every
    // outcome; after a successful link the content stays reachable under `path`.
    int err = errno;
    ::unlink(tmp.c_str());
    if (rc == 0) return Publish::Created;
    if (err == EEXIST) return Publish::AlreadyThere;
    // These codes mean the file system cannot hard-link here, so the direct create below is tried;
    // any other error is returned.
    if (err != EPERM && err != ENOTSUP && err != EOPNOTSUPP && err != EXDEV && err != EMLINK)
      return fail(os_error_text(err));
  }
  // Here the file is visible while being written, but O_EXCL still guarantees an existing file is
  // never overwritten.
  fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == EEXIST) return Publish::AlreadyThere;
    return fail(os_error_text(errno));
  }
  auto written = write_all(fd, content);
  ::close(fd);
  if (!written) {
    // Our own exclusive file: do not leave a truncated one behind.
    ::unlink(path.c_str());
    return std::unexpected(written.error());
  }
  return Publish::Created;
}

}  // namespace

GlobalLlmSettings default_global_llm_settings() {
  GlobalLlmSettings s;
  s.models_initialized = false;
  return s;
}

std::expected<GlobalLlmSettings, SettingsError> parse_global_llm_settings(std::string_view text) {
  auto r = jr::parse_with<GlobalLlmSettings>(text, &read_settings);
  // The fixed kSettingsParseError text goes first; the reader's own message is kept as the second
  // part.
  if (!r) return std::unexpected(SettingsError{std::string(kSettingsParseError), r.error().text()});
  return std::move(*r);
}

std::string to_pretty_json(const GlobalLlmSettings& s) {
  using OJ = nlohmann::ordered_json;
  // ordered_json keeps insertion order, so members come out as written here; empty lists and maps,
  // and an absent baseUrl or contextWindow, are left out.
  OJ llm = OJ::object();
  llm["kind"] = s.llm.kind;
  llm["model"] = s.llm.model;
  if (s.llm.base_url) llm["baseUrl"] = *s.llm.base_url;
  if (!s.llm.models.empty()) llm["models"] = s.llm.models;
  if (s.llm.context_window) llm["contextWindow"] = *s.llm.context_window;
  llm["reasoningEffort"] = s.llm.reasoning_effort;
  if (!s.llm.reasoning_effort_by_model.empty()) llm["reasoningEffortByModel"] = s.llm.reasoning_effort_by_model;
  if (!s.llm.known_generation_models.empty()) llm["knownGenerationModels"] = s.llm.known_generation_models;
  if (!s.llm.input_modalities.empty()) llm["inputModalities"] = s.llm.input_modalities;
  if (!s.llm.input_modalities_by_model.empty()) llm["inputModalitiesByModel"] = s.llm.input_modalities_by_model;
  OJ root = OJ::object();
  root["llm"] = std::move(llm);
  root["imageGeneration"] = OJ{{"provider", s.image_generation.provider}, {"model", s.image_generation.model}};
  root["tts"] = OJ{{"voice", s.tts.voice}, {"language", s.tts.language}};
  root["modelsInitialized"] = s.models_initialized;
  // Two-space indent; invalid UTF-8 in any string is replaced rather than thrown on.
  return root.dump(2, ' ', false, OJ::error_handler_t::replace);
}

Result<fs::path> key_store_dir() {
  // Fails when no configuration directory resolves or when it cannot be created.
  auto dir = config::resolve_config_dir();
  if (!dir) return fail("No config dir");
  if (auto made = config::create_config_folder(dir->path); !made) return fail(made.error());
  return dir->path;
}

std::expected<GlobalLlmSettings, SettingsError> load_or_init_global_llm_settings() {
  auto dir = key_store_dir();
  if (!dir) return std::unexpected(SettingsError{dir.error(), std::nullopt});
  const fs::path path = *dir / std::string(kGlobalLlmSettingsFile);
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  // Same "text (os error N)" form as os_error_text, built from the std::error_code.
  if (ec) return std::unexpected(SettingsError{ec.message() + " (os error " + std::to_string(ec.value()) + ")", {}});

  // symlink_status does not follow links, so a symbolic link at the path, even a dangling one,
  // counts as present and is never replaced.
  if (!fs::exists(fs::symlink_status(path, ec))) {
    auto defaults = default_global_llm_settings();
    auto published = publish_new_file(path, to_pretty_json(defaults));
    if (!published) return std::unexpected(SettingsError{published.error(), std::nullopt});
    // Returns the in-memory defaults without reading the file back.
    if (*published == Publish::Created) return defaults;
    // Someone else created it meanwhile: their content is the one to use.
  }
  // Read and parse errors both surface as SettingsError; a read error has no detail part.
  auto text = read_whole_file(path);
  if (!text) return std::unexpected(SettingsError{text.error(), std::nullopt});
  return parse_global_llm_settings(*text);
}

}  // namespace orvik_runtime::llm
