#include "privacy/universal_generation/unfiltered_guard.h"

#include <optional>

#include "common/text.h"
#include "privacy/detect.h"
#include "privacy/universal_generation/media.h"

namespace orvik_runtime::privacy::universal_generation {

namespace {

using Outcome = std::expected<void, PrivacyPolicyError>;

std::unexpected<PrivacyPolicyError> unfiltered_text(const std::string& path) {
  return std::unexpected(PrivacyPolicyError::unsupported_provider_shape(
      "unfiltered_text", "sensitive text remains outside a supported filter path at " + path));
}

std::unexpected<PrivacyPolicyError> unfiltered_media(std::string message) {
  return std::unexpected(PrivacyPolicyError::unsupported_provider_shape("unfiltered_media", std::move(message)));
}

bool allowed(MediaKind kind, const PrivacyPolicy& policy) {
  switch (kind) {
    case MediaKind::Vision:
      return policy.media.allow_vision;
    case MediaKind::Audio:
      return policy.media.allow_audio;
    case MediaKind::File:
      return false;
  }
  return false;
}

bool one_of(std::string_view v, std::initializer_list<std::string_view> list) {
  for (auto item : list) {
    if (v == item) return true;
  }
  return false;
}

// A zero-length detection (an organisation pattern that can match the empty
// string) covers no text: the filter passes over it, so it must not make the
// guard refuse a body either.
bool covers_text(const DetectorResult& d) { return d.end > d.start; }

}  // namespace

Outcome inspect_unfiltered_string(const nlohmann::json& value, const PrivacyPolicy& policy,
                                  const std::string& path, const KnownCleanTexts* known_clean) {
  switch (value.type()) {
    case nlohmann::json::value_t::string: {
      const std::string& text = value.get_ref<const std::string&>();
      if (known_clean != nullptr && known_clean->contains(&text)) return {};
      auto detections = detect_text(text, policy);
      if (!detections) return std::unexpected(std::move(detections.error()));
      for (const auto& d : *detections) {
        if (covers_text(d)) return unfiltered_text(path);
      }
      return {};
    }
    case nlohmann::json::value_t::array: {
      size_t index = 0;
      for (const auto& element : value) {
        auto r = inspect_unfiltered_string(element, policy, path + "[" + std::to_string(index) + "]", known_clean);
        if (!r) return r;
        ++index;
      }
      return {};
    }
    case nlohmann::json::value_t::object:
      return inspect_object(value, policy, path, known_clean);
    default:
      return {};
  }
}

Outcome inspect_object(const nlohmann::json& object, const PrivacyPolicy& policy, const std::string& path,
                       const KnownCleanTexts* known_clean) {
  // The object's own media kind: its "type", else the first MIME-type member.
  std::optional<MediaKind> kind;
  if (auto type = object.find("type"); type != object.end() && type->is_string() &&
                                        !type->get_ref<const std::string&>().empty()) {
    const std::string t = common::ascii_lower(type->get_ref<const std::string&>());
    if (t == "input_image" || t == "image_url" || t == "image") kind = MediaKind::Vision;
    else if (t == "input_audio" || t == "audio") kind = MediaKind::Audio;
  }
  if (!kind) {
    for (const auto& [key, value] : object.items()) {
      const std::string lower = common::ascii_lower(key);
      if ((lower == "content_type" || lower == "media_type" || lower == "mime_type") && value.is_string()) {
        if (auto k = media_mime_type(value.get_ref<const std::string&>())) {
          kind = k;
          break;
        }
      }
    }
  }
  if (kind && !allowed(*kind, policy)) {
    return unfiltered_media(std::string(media_kind_text(*kind)) +
                            " media payload remains outside a supported media filter path at " + path);
  }

  for (const auto& [key, value] : object.items()) {
    // Keys are searched too, but never named: a key may itself be the
    // sensitive text. Local user names are tolerated because keys are often
    // file paths.
    auto key_hits = detect_text(key, policy);
    if (!key_hits) return std::unexpected(std::move(key_hits.error()));
    for (const auto& d : *key_hits) {
      if (covers_text(d) && d.entity != EntityType::LocalUsername) {
        return unfiltered_text(path + ".<key>");
      }
    }

    const std::string lower = common::ascii_lower(key);
    if (kind) {
      if (one_of(lower, {"type", "mime_type", "media_type", "content_type"})) continue;
      const bool media_member =
          *kind == MediaKind::Vision
              ? one_of(lower, {"url", "data", "href", "image", "source", "images", "image_url", "image_urls",
                               "input_image", "input_images"})
              : one_of(lower, {"url", "data", "href", "audio", "source", "audios", "audio_url", "audio_urls",
                               "input_audio", "input_audio_buffer"});
      if (media_member && value_contains_media_reference(value, key)) continue;
    }
    const auto key_kind = media_key_kind(key);
    if (!source_like_media_key(key) && key_kind && *key_kind != MediaKind::File &&
        allowed(*key_kind, policy) && value_contains_media_reference(value, key)) {
      continue;
    }
    if (lower == "source" && value_contains_source_media_reference(value)) {
      return unfiltered_media("media reference remains outside a supported media filter path at " + path +
                              "." + key);
    }
    if ((lower == "url" || lower == "href") && !policy.media.allow_vision &&
        value_contains_source_media_reference(value)) {
      return unfiltered_media("media reference remains outside a supported media filter path at " + path +
                              "." + key);
    }
    if (key_kind && !allowed(*key_kind, policy) && value_contains_media_reference(value, key)) {
      return unfiltered_media(std::string(media_kind_text(*key_kind)) +
                              " media payload remains outside a supported media filter path at " + path + "." +
                              key);
    }
    auto r = inspect_unfiltered_string(value, policy, path + "." + key, known_clean);
    if (!r) return r;
  }
  return {};
}

}  // namespace orvik_runtime::privacy::universal_generation
