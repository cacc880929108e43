#include "privacy/restore.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace orvik_runtime::privacy {

namespace {

constexpr std::string_view kPlaceholderStart = "[ORVIK_";

uint64_t saturating_add(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

// The size of `base` after replacing pieces of `removed` bytes by pieces of
// `added` bytes; saturates instead of wrapping.
uint64_t grown(uint64_t base, uint64_t removed, uint64_t added) {
  return saturating_add(base - std::min(base, removed), added);
}

// The placeholder order: longest first, equal lengths in ascending byte
// order (the map's own order, kept by the stable sort).
std::vector<const std::string*> placeholder_order(const RestoreMap& map) {
  std::vector<const std::string*> order;
  order.reserve(map.size());
  for (const auto& entry : map) order.push_back(&entry.first);
  std::stable_sort(order.begin(), order.end(),
                   [](const std::string* a, const std::string* b) { return a->size() > b->size(); });
  return order;
}

bool values_hold_placeholders(const RestoreMap& map) {
  for (const auto& [placeholder, value] : map) {
    if (value.find(kPlaceholderStart) != std::string::npos) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Bracketed placeholders: "[" + anything without a bracket + "]". Two
// occurrences of such placeholders in one text never overlap (each ends at
// the first "]" after its "["), so every occurrence the text holds is
// replaced and the order of the placeholders only matters for what a value
// put in is searched for.

bool bracketed(std::string_view key) {
  if (key.size() < 2 || key.front() != '[' || key.back() != ']') return false;
  return key.substr(1, key.size() - 2).find_first_of("[]") == std::string_view::npos;
}

struct Occurrence {
  size_t start;
  uint32_t rank;  // position in the placeholder order
};

class BracketRestorer {
 public:
  explicit BracketRestorer(const RestoreMap& map) {
    // One walk over the map (ascending byte order), then the stable sort by
    // length gives the placeholder order.
    entries_.reserve(map.size());
    for (const auto& [key, value] : map) entries_.push_back(Entry{key, value, std::nullopt, std::nullopt});
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.key.size() > b.key.size(); });
    rank_of_.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) rank_of_.emplace(entries_[i].key, static_cast<uint32_t>(i));
  }

  // The occurrences in `text` of placeholders ranked `min_rank` or later,
  // left to right. Linear: every "[" is looked at once and the text between
  // two brackets is read once.
  std::vector<Occurrence> scan(std::string_view text, uint32_t min_rank) const {
    std::vector<Occurrence> found;
    size_t i = 0;
    while ((i = text.find('[', i)) != std::string_view::npos) {
      const size_t j = text.find_first_of("[]", i + 1);
      if (j == std::string_view::npos) break;
      if (text[j] == '[') {
        i = j;
        continue;
      }
      auto it = rank_of_.find(text.substr(i, j + 1 - i));
      if (it != rank_of_.end() && it->second >= min_rank) found.push_back({i, it->second});
      i = j + 1;
    }
    return found;
  }

  // One level of replacement: each occurrence by its value as stored. When
  // the whole of it would pass `cap`, occurrences are replaced from the left
  // until the next would take the result past `cap` (or past the text's own
  // size, when that is larger): a value shorter than its placeholder only
  // shrinks the text and never stops the replacement.
  std::string one_level(std::string_view text, const std::vector<Occurrence>& found, uint64_t cap) const {
    uint64_t size = one_level_size(text, found);
    size_t kept = found.size();
    if (size > cap) {
      const uint64_t bound = std::max<uint64_t>(cap, text.size());
      size = text.size();
      kept = 0;
      for (const auto& o : found) {
        const uint64_t next = grown(size, entries_[o.rank].key.size(), entries_[o.rank].value.size());
        if (next > bound) break;
        size = next;
        ++kept;
      }
    }
    std::string out;
    out.reserve(static_cast<size_t>(size));
    size_t pos = 0;
    for (size_t k = 0; k < kept; ++k) {
      const Occurrence& o = found[k];
      const Entry& e = entries_[o.rank];
      out.append(text.substr(pos, o.start - pos));
      out.append(e.value);
      pos = o.start + e.key.size();
    }
    out.append(text.substr(pos));
    return out;
  }

  uint64_t one_level_size(std::string_view text, const std::vector<Occurrence>& found) const {
    uint64_t size = text.size();
    for (const auto& o : found) size = grown(size, entries_[o.rank].key.size(), entries_[o.rank].value.size());
    return size;
  }

  // One pass over `text` whose occurrences are `found`; nothing when the
  // result would be larger than `limit`. A value put in for a placeholder is
  // itself searched for the placeholders ranked after it, and so on down:
  // the expansion of each placeholder is worked out once and reused.
  std::optional<std::string> pass(std::string_view text, const std::vector<Occurrence>& found, uint64_t limit) {
    // The result is the text less its placeholders plus their expansions,
    // held to the limit as a whole: the placeholders taken out are often
    // longer than their values, so a running size that starts from the
    // text would stop a pass that only shrinks it.
    uint64_t removed = 0;
    uint64_t added = 0;
    for (const auto& o : found) {
      removed += entries_[o.rank].key.size();
      added = saturating_add(added, expanded_size(o.rank, limit));
    }
    const uint64_t size = saturating_add(text.size() - removed, added);
    if (size > limit) return std::nullopt;
    std::string out;
    out.reserve(static_cast<size_t>(size));
    // Depth-first over the expansions; ranks grow strictly along a chain, so
    // the stack holds at most one frame per placeholder of the map.
    struct Frame {
      std::string_view source;
      const std::vector<Occurrence>* occurrences;
      size_t next;
      size_t pos;
    };
    std::vector<Frame> stack;
    stack.push_back({text, &found, 0, 0});
    while (!stack.empty()) {
      Frame& f = stack.back();
      if (f.next == f.occurrences->size()) {
        out.append(f.source.substr(f.pos));
        stack.pop_back();
        continue;
      }
      const Occurrence o = (*f.occurrences)[f.next++];
      out.append(f.source.substr(f.pos, o.start - f.pos));
      f.pos = o.start + entries_[o.rank].key.size();
      const Entry& e = entries_[o.rank];
      stack.push_back({e.value, &inner(o.rank), 0, 0});
    }
    return out;
  }

 private:
  struct Entry {
    std::string_view key;
    std::string_view value;
    std::optional<std::vector<Occurrence>> inner;  // placeholders ranked later, in the value
    std::optional<uint64_t> size;                  // of the value once expanded
  };

  const std::vector<Occurrence>& inner(uint32_t rank) {
    Entry& e = entries_[rank];
    if (!e.inner) e.inner = scan(e.value, rank + 1);
    return *e.inner;
  }

  // The size of the value of `rank` once every later-ranked placeholder in
  // it is expanded in turn; anything above `limit` counts as just above it.
  // Worked out without recursion: the ranks a value refers to are strictly
  // larger, so finishing them first in a depth-first walk is always possible.
  uint64_t expanded_size(uint32_t rank, uint64_t limit) {
    if (entries_[rank].size) return *entries_[rank].size;
    std::vector<uint32_t> stack{rank};
    while (!stack.empty()) {
      const uint32_t r = stack.back();
      if (entries_[r].size) {
        stack.pop_back();
        continue;
      }
      bool ready = true;
      for (const auto& o : inner(r)) {
        if (!entries_[o.rank].size) {
          stack.push_back(o.rank);
          ready = false;
        }
      }
      if (!ready) continue;
      uint64_t size = entries_[r].value.size();
      for (const auto& o : inner(r)) {
        size = grown(size, entries_[o.rank].key.size(), *entries_[o.rank].size);
      }
      entries_[r].size = std::min(size, saturating_add(limit, 1));
      stack.pop_back();
    }
    return *entries_[rank].size;
  }

  std::vector<Entry> entries_;
  std::unordered_map<std::string_view, uint32_t> rank_of_;
};

// The stop of a restore that `limit` held back, leaving `left` placeholders
// of the map in its result; none when it left none.
std::optional<RestoreStop> stop_at(uint64_t limit, uint64_t left) {
  if (left == 0) return std::nullopt;
  const auto kind = limit == kMaxRestoredBytes ? RestoreStop::Limit::Ceiling : RestoreStop::Limit::Growth;
  return RestoreStop{kind, limit, left};
}

RestoredText restore_bracketed(std::string_view text, const RestoreMap& map) {
  BracketRestorer restorer(map);
  const auto found = restorer.scan(text, 0);
  const uint64_t one_level = restorer.one_level_size(text, found);
  // Held back at one level: the placeholders left are counted in what it
  // gives, values put in included (one scan, only when a limit applied).
  auto held_back = [&](uint64_t limit) {
    std::string out = restorer.one_level(text, found, limit);
    const auto stop = stop_at(limit, restorer.scan(out, 0).size());
    return RestoredText{std::move(out), stop};
  };
  if (one_level > kMaxRestoredBytes) return held_back(kMaxRestoredBytes);
  const uint64_t limit = std::min<uint64_t>(kMaxRestoredBytes, 2 * one_level + kRestoreSlackBytes);

  auto first = restorer.pass(text, found, limit);
  if (!first) return held_back(limit);
  std::string result = std::move(*first);
  // A later filter pass may have cut into an older placeholder, so that the
  // older one is whole again only once the newer one is restored: passes go
  // on while the result still holds a placeholder of the map.
  for (int pass = 0; pass < 3; ++pass) {
    const auto again = restorer.scan(result, 0);
    if (again.empty()) break;
    auto next = restorer.pass(result, again, limit);
    if (!next) return RestoredText{std::move(result), stop_at(limit, again.size())};
    if (*next == result) break;
    result = std::move(*next);
  }
  return RestoredText{std::move(result), std::nullopt};
}

// ---------------------------------------------------------------------------
// Any other map (its keys are not the filter's placeholders): the plain form,
// one search per placeholder and pass.

// memmem is far faster than a naive search for short needles.
const char* find_bytes(const char* hay, size_t hay_len, const std::string& needle) {
  if (needle.empty() || hay_len < needle.size()) return nullptr;
  return static_cast<const char*>(memmem(hay, hay_len, needle.data(), needle.size()));
}

// Replaces every occurrence; false (and `text` unchanged) when the result
// would be larger than `limit`.
bool replace_all(std::string& text, const std::string& needle, const std::string& value, uint64_t limit) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  uint64_t size = text.size();
  size_t hits = 0;
  for (const char* hit = find_bytes(begin, text.size(), needle); hit != nullptr;
       hit = find_bytes(hit + needle.size(), static_cast<size_t>(end - hit - needle.size()), needle)) {
    size = grown(size, needle.size(), value.size());
    // A value no longer than its placeholder never takes the text past its
    // own size: only growth is held to the limit.
    if (size > std::max<uint64_t>(limit, text.size())) return false;
    ++hits;
  }
  if (hits == 0) return true;
  std::string out;
  out.reserve(static_cast<size_t>(size));
  const char* cursor = begin;
  for (const char* hit = find_bytes(begin, text.size(), needle); hit != nullptr;
       hit = find_bytes(cursor, static_cast<size_t>(end - cursor), needle)) {
    out.append(cursor, hit);
    out.append(value);
    cursor = hit + needle.size();
  }
  out.append(cursor, end);
  text.swap(out);
  return true;
}

std::optional<std::string> plain_pass(std::string_view text, const std::vector<const std::string*>& order,
                                      const RestoreMap& map, uint64_t limit) {
  std::string result(text);
  for (const std::string* placeholder : order) {
    auto it = map.find(*placeholder);
    if (it == map.end()) continue;
    if (!replace_all(result, *placeholder, it->second, limit)) return std::nullopt;
  }
  return result;
}

// Occurrences of the map's placeholders in `text`, each placeholder's
// counted on its own (non-overlapping, left to right).
uint64_t plain_occurrences(std::string_view text, const RestoreMap& map) {
  uint64_t count = 0;
  for (const auto& [placeholder, value] : map) {
    const char* end = text.data() + text.size();
    for (const char* hit = find_bytes(text.data(), text.size(), placeholder); hit != nullptr;
         hit = find_bytes(hit + placeholder.size(), static_cast<size_t>(end - hit - placeholder.size()), placeholder)) {
      ++count;
    }
  }
  return count;
}

RestoredText restore_plain(std::string_view text, const RestoreMap& map) {
  const auto order = placeholder_order(map);
  auto first = plain_pass(text, order, map, kMaxRestoredBytes);
  if (!first) return RestoredText{std::string(text), stop_at(kMaxRestoredBytes, plain_occurrences(text, map))};
  std::string result = std::move(*first);
  if (!values_hold_placeholders(map)) return RestoredText{std::move(result), std::nullopt};
  const uint64_t limit = std::min<uint64_t>(kMaxRestoredBytes, 2 * uint64_t{result.size()} + kRestoreSlackBytes);
  for (int pass = 0; pass < 3; ++pass) {
    auto next = plain_pass(result, order, map, limit);
    if (!next) {
      const uint64_t left = plain_occurrences(result, map);
      return RestoredText{std::move(result), stop_at(limit, left)};
    }
    if (*next == result) break;
    result = std::move(*next);
  }
  return RestoredText{std::move(result), std::nullopt};
}

}  // namespace

std::string restore_once(std::string_view text, const std::vector<std::string>& placeholders,
                         const RestoreMap& map) {
  std::vector<const std::string*> order;
  order.reserve(placeholders.size());
  for (const auto& p : placeholders) order.push_back(&p);
  auto result = plain_pass(text, order, map, kMaxRestoredBytes);
  return result ? std::move(*result) : std::string(text);
}

std::string RestoreStop::text() const {
  const std::string left =
      std::to_string(placeholders_left) + (placeholders_left == 1 ? " placeholder left" : " placeholders left");
  if (limit == Limit::Ceiling) {
    return "restoring it would pass the limit of " + std::to_string(limit_bytes) + " bytes (" +
           std::to_string(limit_bytes >> 20) + " MiB); " + left;
  }
  return "restoring its nested placeholders would pass " + std::to_string(limit_bytes) +
         " bytes (twice its size after one level of replacement, plus " + std::to_string(kRestoreSlackBytes) +
         " bytes); " + left;
}

RestoredText restore_answer_text(std::string_view text, const RestoreMap& map) {
  if (map.empty()) return RestoredText{std::string(text), std::nullopt};
  const bool all_bracketed =
      std::all_of(map.begin(), map.end(), [](const auto& entry) { return bracketed(entry.first); });
  return all_bracketed ? restore_bracketed(text, map) : restore_plain(text, map);
}

std::string restore_display_text(std::string_view text, const RestoreMap& map) {
  return restore_answer_text(text, map).text;
}

}  // namespace orvik_runtime::privacy
