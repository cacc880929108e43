// Restore of placeholders: puts the detected values back into a model's
// answer. Placeholders the map does not know, redaction marks and all other
// text stay as they are. Restore never fails and always ends: the text passes
// through the replacement at most four times, even when a detected value
// contains its own placeholder.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvik_runtime::privacy {

// Placeholder text -> detected value, ascending byte order of the placeholder.
using RestoreMap = std::map<std::string, std::string>;

// Replaces placeholders longest first (equal lengths in byte order). One more
// pass follows, up to three, only while some value contains "[ORVIK_" and
// the text still changes: a later filter pass can wrap an older placeholder
// inside a newer one's value.
std::string restore_display_text(std::string_view text, const RestoreMap& map);

// One pass: for each placeholder in the given order, every non-overlapping
// occurrence (left to right) in the current text is replaced by its value;
// the inserted value is not searched again for that same placeholder.
// Placeholders missing from the map are skipped.
std::string restore_once(std::string_view text, const std::vector<std::string>& placeholders,
                         const RestoreMap& map);

}  // namespace orvik_runtime::privacy
