// Recognition of media in request bodies: data URLs, links to pictures and
// sound, MIME types, Base64 payloads and the key names that carry media.
// Every function is pure.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace orvik_runtime::privacy::universal_generation {

enum class MediaKind { Vision, Audio, File };

// "vision", "audio" or "file".
std::string_view media_kind_text(MediaKind kind);

// Begins with "data:image/" or "data:audio/" (ASCII case ignored).
bool media_data_url(std::string_view text);
// Begins with "http://" or "https://" (ASCII case ignored).
bool http_url(std::string_view text);
// Trimmed and lower-cased, at least 6 bytes, beginning "image/" or "audio/".
std::optional<MediaKind> media_mime_type(std::string_view text);
// Media kind named by a key (lower-cased), such as "image_url" or "file_id".
std::optional<MediaKind> media_key_kind(std::string_view key);
// "url", "href" or "source" (lower-cased).
bool source_like_media_key(std::string_view key);
// At least 128 bytes, a multiple of 4, only A-Z a-z 0-9 + / =.
bool base64_like(std::string_view trimmed);

bool value_contains_media_payload(const nlohmann::json& value);
bool value_contains_source_media_reference(const nlohmann::json& value);
bool value_contains_media_reference(const nlohmann::json& value, std::string_view key);

// Texts that stand in for media the policy does not allow.
inline constexpr std::string_view kVisionReplacementText =
    "Image inputs were not sent because organization privacy policy disables vision media.";
inline constexpr std::string_view kAudioReplacementText =
    "Audio inputs were not sent because organization privacy policy disables audio media.";
inline constexpr std::string_view kFileReplacementText =
    "File inputs were not sent because organization privacy policy disables file attachments.";

// Replaces a content part that carries a picture, sound or file by
// {"type":"text","text":<replacement text>} when the policy does not allow
// that kind; files are always replaced. Anything else is left alone.
void sanitize_media_content_part(nlohmann::json& part, bool allow_vision, bool allow_audio);

}  // namespace orvik_runtime::privacy::universal_generation
