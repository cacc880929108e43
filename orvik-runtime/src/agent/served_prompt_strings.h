// Served prompt texts: a process-wide, read-mostly map from prompt name to
// text, keyed by the backend it was served for. Nothing in the worker fills
// it, so every lookup falls back to its built-in default; the lookups stay in
// place so that a served text can replace a default without touching callers.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace orvik_runtime::agent::served_prompt_strings {

class PromptStrings {
 public:
  // The cached map when it was served for `key` (byte comparison), else an
  // empty map.
  static PromptStrings snapshot(std::string_view key);

  // The trimmed text for `name` when present and not blank, else the default.
  std::string get(std::string_view name, std::string_view default_text) const;

 private:
  explicit PromptStrings(std::shared_ptr<const std::map<std::string, std::string, std::less<>>> map)
      : map_(std::move(map)) {}
  std::shared_ptr<const std::map<std::string, std::string, std::less<>>> map_;
};

}  // namespace orvik_runtime::agent::served_prompt_strings
