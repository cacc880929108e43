// The model settings file `global_llm_settings.json` in the configuration
// directory. The desktop application maintains it; the worker reads it once
// per headless run and creates it with defaults only when it is missing.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json_reader.h"
#include "common/result.h"

namespace orvik_runtime::llm {

inline constexpr std::string_view kGlobalLlmSettingsFile = "global_llm_settings.json";
inline constexpr std::string_view kSettingsParseError = "Failed to parse global_llm_settings.json";

struct LlmActiveSettings {
  std::string kind;
  std::string model;
  std::optional<std::string> base_url;
  std::vector<std::string> models;
  std::optional<std::uint32_t> context_window;
  std::string reasoning_effort;
  std::map<std::string, std::string> reasoning_effort_by_model;
  std::vector<std::string> known_generation_models;
  std::vector<std::string> input_modalities;
  std::map<std::string, std::vector<std::string>> input_modalities_by_model;

  bool operator==(const LlmActiveSettings&) const = default;
};

struct ImageGenerationSettings {
  std::string provider;
  std::string model;
  bool operator==(const ImageGenerationSettings&) const = default;
};

struct TtsSettings {
  std::string voice = "kore";
  std::string language = "ko";
  bool operator==(const TtsSettings&) const = default;
};

struct GlobalLlmSettings {
  LlmActiveSettings llm;
  ImageGenerationSettings image_generation;
  TtsSettings tts;
  bool models_initialized = true;  // a file without the key reads as true
  bool operator==(const GlobalLlmSettings&) const = default;
};

// The content of a file that the worker creates itself ("modelsInitialized"
// false, unlike a file that merely lacks the key).
GlobalLlmSettings default_global_llm_settings();

// One-line message; for a parse failure the reader's own text travels only
// as the cause.
struct SettingsError {
  std::string message;
  std::optional<std::string> cause;
};

// Reads the file's text. Errors carry kSettingsParseError as the message.
std::expected<GlobalLlmSettings, SettingsError> parse_global_llm_settings(std::string_view text);

// The pretty form: two-space indentation, members in declaration order,
// empty lists/maps and absent optionals left out, no final line break.
std::string to_pretty_json(const GlobalLlmSettings& settings);

// The configuration directory, created when missing; "No config dir" when
// none can be determined.
common::Result<std::filesystem::path> key_store_dir();

// Loads the settings, creating the file with defaults first when it does not
// exist. The file is published only complete and only where nothing exists
// yet: a file that another program writes at the same moment wins and is
// read, never overwritten, and a symbolic link in its place is not followed
// for writing.
std::expected<GlobalLlmSettings, SettingsError> load_or_init_global_llm_settings();

}  // namespace orvik_runtime::llm
