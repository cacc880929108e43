/*
 * Recognises media in JSON request values by data-URL prefixes, MIME types, link extensions,
 * Base64-shaped text and key names. It also rewrites content parts whose kind the policy forbids.
 * Text checks ignore ASCII case, and any_in_tree applies one test to every trimmed string in a
 * value, so the payload and reference checks look through nested objects and arrays.
 * sanitize_media_content_part picks a kind from the part's type, else from the keys it holds, and
 * replaces the whole part with a fixed text.
 */
#include "privacy/universal_generation/media.h"

#include <array>

#include "common/text.h"

namespace orvik_runtime::privacy::universal_generation {

namespace {

using common::ascii_lower;

bool starts_with_ignore_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && common::equals_ignore_ascii_case(text.substr(0, prefix.size()), prefix);
}

template <size_t N>
bool one_of(std::string_view value, const std::array<std::string_view, N>& list) {
  for (auto item : list) {
    if (value == item) return true;
  }
  return false;
}

// Extensions of picture and sound files, compared with the end of a link's path.
constexpr std::array<std::string_view, 16> kMediaExtensions = {
    "png", "jpg", "jpeg", "gif", "webp", "bmp", "svg", "mp3",
    "wav", "m4a", "aac", "ogg", "flac", "opus", "webm", "wma"};

constexpr std::array<std::string_view, 16> kMediaReferenceKeys = {
    "image",     "images",     "audio",       "audios",       "file_id",     "file_ids",
    "image_url", "image_urls", "audio_url",   "audio_urls",   "input_file",  "input_files",
    "input_image", "input_images", "input_audio", "input_audio_buffer"};

template <class Pred>
bool any_in_tree(const nlohmann::json& value, Pred&& text_pred) {
  if (value.is_object() || value.is_array()) {
    for (const auto& item : value) {
      if (any_in_tree(item, text_pred)) return true;
    }
    return false;
  }
  if (value.is_string()) return text_pred(common::trim(value.get_ref<const std::string&>()));
  return false;
}

}  // namespace

std::string_view media_kind_text(MediaKind kind) {
  switch (kind) {
    case MediaKind::Vision:
      return "vision";
    case MediaKind::Audio:
      return "audio";
    case MediaKind::File:
      return "file";
  }
  // Reached only for a value outside the three enumerators.
  return "file";
}

bool media_data_url(std::string_view text) {
  return starts_with_ignore_case(text, "data:image/") || starts_with_ignore_case(text, "data:audio/");
}

bool http_url(std::string_view text) {
  return starts_with_ignore_case(text, "http://") || starts_with_ignore_case(text, "https://");
}

std::optional<MediaKind> media_mime_type(std::string_view text) {
  const std::string lower = ascii_lower(common::trim(text));
  // "image/" alone is 6 bytes, so it still counts; e.g. " Audio/MP3 " trims and lowers to
  // "audio/mp3" and yields Audio.
  if (lower.size() < 6) return std::nullopt;
  if (lower.starts_with("image/")) return MediaKind::Vision;
  if (lower.starts_with("audio/")) return MediaKind::Audio;
  return std::nullopt;
}

std::optional<MediaKind> media_key_kind(std::string_view key) {
  // "url", "href" and "source" count as vision keys, so a plain link key is taken for a picture.
  static constexpr std::array<std::string_view, 9> kVision = {
      "url", "href", "image", "images", "source", "image_url", "image_urls", "input_image", "input_images"};
  static constexpr std::array<std::string_view, 6> kAudio = {
      "audio", "audios", "audio_url", "audio_urls", "input_audio", "input_audio_buffer"};
  static constexpr std::array<std::string_view, 4> kFile = {"file_id", "file_ids", "input_file",
                                                            "input_files"};
  const std::string lower = ascii_lower(key);
  if (one_of(lower, kVision)) return MediaKind::Vision;
  if (one_of(lower, kAudio)) return MediaKind::Audio;
  if (one_of(lower, kFile)) return MediaKind::File;
  return std::nullopt;
}

bool source_like_media_key(std::string_view key) {
  const std::string lower = ascii_lower(key);
  return lower == "url" || lower == "href" || lower == "source";
}

bool base64_like(std::string_view t) {
  // Example: 128 'A' letters pass, 130 bytes fail as not a multiple of 4; the padding sign is
  // accepted at any position.
  if (t.size() < 128 || t.size() % 4 != 0) return false;
  for (unsigned char c : t) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '+' || c == '/' || c == '=';
    if (!ok) return false;
  }
  return true;
}

bool value_contains_media_payload(const nlohmann::json& value) {
  return any_in_tree(value, [](std::string_view t) {
    if (media_data_url(t)) return true;
    if (http_url(t)) {
      const std::string lower = ascii_lower(t);
      std::string_view path(lower);
      path = path.substr(0, path.find('?'));
      const size_t dot = path.rfind('.');
      if (dot != std::string_view::npos && one_of(path.substr(dot + 1), kMediaExtensions)) return true;
    }
    // Any MIME-type text or Base64-shaped text counts as a payload wherever it appears.
    return media_mime_type(t).has_value() || base64_like(t);
  });
}

bool value_contains_source_media_reference(const nlohmann::json& value) {
  return any_in_tree(value, [](std::string_view t) {
    // Under a source-like key any http link counts, whatever its extension.
    return media_data_url(t) || http_url(t) || media_mime_type(t).has_value() || base64_like(t);
  });
}

bool value_contains_media_reference(const nlohmann::json& value, std::string_view key) {
  if (source_like_media_key(key)) return value_contains_source_media_reference(value);
  if (value_contains_media_payload(value)) return true;
  // Under a media key, a non-blank string or a non-empty array or object is a reference even if
  // nothing in it looks like media; a number there is not.
  if (one_of(ascii_lower(key), kMediaReferenceKeys)) {
    if (value.is_string()) return !common::is_blank(value.get_ref<const std::string&>());
    if (value.is_array() || value.is_object()) return !value.empty();
  }
  return false;
}

void sanitize_media_content_part(nlohmann::json& part, bool allow_vision, bool allow_audio) {
  if (!part.is_object()) return;
  std::optional<MediaKind> kind;
  auto type = part.find("type");
  if (type != part.end() && type->is_string()) {
    const auto& t = type->get_ref<const std::string&>();
    // The type string decides first, compared exactly and case-sensitively.
    if (t == "image" || t == "image_url" || t == "input_image") kind = MediaKind::Vision;
    else if (t == "audio" || t == "input_audio") kind = MediaKind::Audio;
    else if (t == "input_file") kind = MediaKind::File;
  }
  if (!kind) {
    // Without a recognised type, keys decide: file keys before vision keys before audio keys, so a
    // part holding both "file_id" and "image" counts as a file, and one holding "source" counts as
    // vision.
    if (part.contains("input_file") || part.contains("file_id")) kind = MediaKind::File;
    else if (part.contains("image") || part.contains("image_url") || part.contains("input_image") ||
             part.contains("source"))
      kind = MediaKind::Vision;
    else if (part.contains("audio") || part.contains("input_audio") || part.contains("audio_url") ||
             part.contains("input_audio_buffer"))
      kind = MediaKind::Audio;
  }
  if (!kind) return;
  std::string_view text;
  switch (*kind) {
    case MediaKind::File:
      // Files are replaced whatever the flags.
      text = kFileReplacementText;
      break;
    case MediaKind::Vision:
      if (allow_vision) return;
      text = kVisionReplacementText;
      break;
    case MediaKind::Audio:
      if (allow_audio) return;
      text = kAudioReplacementText;
      break;
  }
  // Every other member of the part is discarded.
  part = nlohmann::json::object({{"type", "text"}, {"text", std::string(text)}});
}

}  // namespace orvik_runtime::privacy::universal_generation
