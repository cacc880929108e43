// Restore of placeholders: puts the detected values back into a model's
// answer. Placeholders the map does not know, redaction marks and all other
// text stay as they are. Restore never fails and always ends: the text passes
// through the replacement at most four times, even when a detected value
// contains its own placeholder.
//
// Cost and size limits (the answer comes from outside):
// - Placeholders the filter makes ("[ORVIK_...]": a "[" and a "]" with no
//   bracket between them) are found in one scan of the text per pass,
//   whatever the size of the map, so restore is linear in the answer and the
//   map.
// - The result never grows past twice the size that one level of replacement
//   gives (every placeholder of the answer replaced once by its value) plus
//   `kRestoreSlackBytes`, nor past `kMaxRestoredBytes`. A pass that would
//   pass the limit is not applied; its input is the result. When even one
//   level of replacement would pass `kMaxRestoredBytes`, placeholders are
//   restored from the start of the text until the next would pass it.
//   Only growth is held to these limits: a placeholder is often longer than
//   its value, and an answer that restoring shrinks (a list of hundreds of
//   numbers, say) is restored whole, whatever its size.
// - A restore that one of these limits holds back keeps the placeholders it
//   did not get to, and says so (`RestoredText::stop`): the limit and how
//   many of the map's placeholders the text still holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvik_runtime::privacy {

// Placeholder text -> detected value, ascending byte order of the placeholder.
using RestoreMap = std::map<std::string, std::string>;

inline constexpr size_t kMaxRestoredBytes = 64u << 20;
inline constexpr size_t kRestoreSlackBytes = 4096;

// Why a restore ended with placeholders of the map still in its text.
struct RestoreStop {
  enum class Limit {
    Ceiling,  // the result would pass kMaxRestoredBytes
    Growth,   // nested placeholders would grow it past twice one level of
              // replacement plus kRestoreSlackBytes
  };
  Limit limit = Limit::Ceiling;
  uint64_t limit_bytes = 0;        // the size the result may not pass
  uint64_t placeholders_left = 0;  // occurrences of the map's placeholders left

  // "restoring it would pass the limit of 67108864 bytes (64 MiB); 10800
  // placeholders left", or for growth "restoring its nested placeholders
  // would pass 84000 bytes (twice its size after one level of replacement,
  // plus 4096 bytes); 3 placeholders left".
  std::string text() const;

  bool operator==(const RestoreStop&) const = default;
};

struct RestoredText {
  std::string text;
  // Set when a size limit held the restore back and `text` still holds
  // placeholders of the map; unset when the restore went as far as the
  // passes go.
  std::optional<RestoreStop> stop;
};

// Replaces placeholders longest first (equal lengths in byte order). More
// passes follow, up to three, while the text still changes and:
//   - for the filter's bracketed placeholders, the text still holds one of
//     the map's placeholders. A later filter pass can wrap an older
//     placeholder inside a newer one's value, or cut into an older one
//     ("[ORVIK_SECRET_[ORVIK_SECRET_...]"), which is whole again only once
//     the newer one is restored;
//   - for any other map, some value contains "[ORVIK_".
//
// Within a pass the result is the one of replacing the placeholders one
// after another in that order, each everywhere in the text as it stands
// then: a value put in for one placeholder is searched for the placeholders
// that come later in the order, never for itself or earlier ones. One thing
// differs for the filter's bracketed placeholders: a placeholder that only
// appears by joining a restored value to the answer's text around it is
// restored by the next pass, not within this one.
std::string restore_display_text(std::string_view text, const RestoreMap& map);

// The same restore, with what a size limit held back: `stop` is set when a
// limit kept placeholders of the map in the text. Placeholders left because
// the passes ran out (a value that holds its own placeholder) or because a
// value quotes a placeholder are no stop.
RestoredText restore_answer_text(std::string_view text, const RestoreMap& map);

// One pass: for each placeholder in the given order, every non-overlapping
// occurrence (left to right) in the current text is replaced by its value;
// the inserted value is not searched again for that same placeholder.
// Placeholders missing from the map are skipped. This is the plain form, one
// search per placeholder, with no size limit.
std::string restore_once(std::string_view text, const std::vector<std::string>& placeholders,
                         const RestoreMap& map);

}  // namespace orvik_runtime::privacy
