#include "privacy/restore.h"

#include <algorithm>
#include <cstring>

namespace orvik_runtime::privacy {

namespace {

// memmem is far faster than a naive search for the short, bracketed needles
// that placeholders are; a long answer with a large map stays cheap.
const char* find_bytes(const char* hay, size_t hay_len, const std::string& needle) {
  if (needle.empty() || hay_len < needle.size()) return nullptr;
  return static_cast<const char*>(memmem(hay, hay_len, needle.data(), needle.size()));
}

bool replace_all(std::string& text, const std::string& needle, const std::string& value) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const char* hit = find_bytes(begin, text.size(), needle);
  if (hit == nullptr) return false;
  std::string out;
  out.reserve(text.size() + (value.size() > needle.size() ? value.size() - needle.size() : 0));
  const char* cursor = begin;
  while (hit != nullptr) {
    out.append(cursor, hit);
    out.append(value);
    cursor = hit + needle.size();
    hit = find_bytes(cursor, static_cast<size_t>(end - cursor), needle);
  }
  out.append(cursor, end);
  text.swap(out);
  return true;
}

}  // namespace

std::string restore_once(std::string_view text, const std::vector<std::string>& placeholders,
                         const RestoreMap& map) {
  std::string result(text);
  for (const auto& placeholder : placeholders) {
    auto it = map.find(placeholder);
    if (it == map.end()) continue;
    replace_all(result, placeholder, it->second);
  }
  return result;
}

std::string restore_display_text(std::string_view text, const RestoreMap& map) {
  if (map.empty()) return std::string(text);
  std::vector<std::string> order;
  order.reserve(map.size());
  bool nested = false;
  for (const auto& [placeholder, value] : map) {
    order.push_back(placeholder);
    if (!nested && value.find("[ORVIK_") != std::string::npos) nested = true;
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  std::string result = restore_once(text, order, map);
  if (!nested) return result;
  for (int pass = 0; pass < 3; ++pass) {
    std::string next = restore_once(result, order, map);
    if (next == result) break;
    result = std::move(next);
  }
  return result;
}

}  // namespace orvik_runtime::privacy
