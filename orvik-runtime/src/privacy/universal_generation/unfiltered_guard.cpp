/*
 * Walks a request body depth first and fails on the first text, object key or media payload the
 * policy does not let through. A string goes through detection unless a known-clean entry matches
 * both its JSON Pointer and its size-and-hash fingerprint. An object is first classified as media
 * by its "type" or a MIME-type member, and then each member is skipped as an allowed media
 * reference, refused as disallowed media, or descended into. One Guard keeps the path and pointer
 * buffers for the whole walk.
 */
#include "privacy/universal_generation/unfiltered_guard.h"

#include <functional>
#include <optional>

#include "common/text.h"
#include "privacy/detect.h"
#include "privacy/universal_generation/media.h"

namespace orvik_runtime::privacy::universal_generation {

namespace {

using Outcome = std::expected<void, PrivacyPolicyError>;
using json = nlohmann::json;

std::unexpected<PrivacyPolicyError> unfiltered_text(const std::string& path) {
  return std::unexpected(PrivacyPolicyError::unsupported_provider_shape(
      "unfiltered_text", "sensitive text remains outside a supported filter path at " + path));
}

std::unexpected<PrivacyPolicyError> unfiltered_media(std::string message) {
  return std::unexpected(PrivacyPolicyError::unsupported_provider_shape("unfiltered_media", std::move(message)));
}

// File media is refused under any policy; only vision and audio have switches.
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

// One walk over a body. The display path ("$.a[0]") and the JSON Pointer
// ("/a/0") of the current place live in two buffers that each step extends
// and then cuts back, so no level copies the path of the level above.
class Guard {
 public:
  Guard(const PrivacyPolicy& policy, const std::string& path, const KnownCleanTexts* known_clean)
      : policy_(policy), path_(path), known_clean_(known_clean) {}

  // Strings are detected, arrays and objects descend one level, and numbers, booleans and null
  // pass untouched.
  Outcome value(const json& v, size_t level) {
    switch (v.type()) {
      case json::value_t::string:
        return text(v.get_ref<const std::string&>());
      case json::value_t::array: {
        // The top value is level 1, so with the limit at 127 an array at level 128 fails; a string
        // that deep is still checked, since only containers are counted.
        if (level > kMaxGuardedLevels) return too_deep();
        size_t index = 0;
        for (const auto& element : v) {
          // The mark is taken before the index is appended, so pop restores both buffers to this
          // array's own path even when the child failed.
          const Mark mark = push_index(index++);
          auto r = value(element, level + 1);
          pop(mark);
          if (!r) return r;
        }
        return {};
      }
      case json::value_t::object:
        return object(v, level);
      default:
        return {};
    }
  }

  Outcome object(const json& object, size_t level) {
    if (level > kMaxGuardedLevels) return too_deep();
    // The object's own media kind: its "type", else the first MIME-type member.
    std::optional<MediaKind> kind;
    // The match ignores case, so "Input_Image" and "image" both make the object vision media.
    if (auto type = object.find("type"); type != object.end() && type->is_string() &&
                                          !type->get_ref<const std::string&>().empty()) {
      const std::string t = common::ascii_lower(type->get_ref<const std::string&>());
      if (t == "input_image" || t == "image_url" || t == "image") kind = MediaKind::Vision;
      else if (t == "input_audio" || t == "audio") kind = MediaKind::Audio;
    }
    // Only runs when "type" gave no kind; the first MIME member whose value media_mime_type
    // recognises wins, and later members are not read.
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
    // A disallowed media object fails as a whole before any of its members is inspected.
    if (kind && !allowed(*kind, policy_)) {
      return unfiltered_media(std::string(media_kind_text(*kind)) +
                              " media payload remains outside a supported media filter path at " + path_);
    }

    for (const auto& [key, value] : object.items()) {
      // Keys are searched too, but never named: a key may itself be the
      // sensitive text. Local user names are tolerated because keys are often
      // file paths.
      auto key_hits = detect_text(key, policy_);
      if (!key_hits) return std::unexpected(std::move(key_hits.error()));
      for (const auto& d : *key_hits) {
        // One detection of any other entity is enough to fail.
        if (d.entity != EntityType::LocalUsername) return unfiltered_text(path_ + ".<key>");
      }

      const std::string lower = common::ascii_lower(key);
      // Inside a media object, its type fields and the members of its own kind that actually hold
      // a reference are kept out of text detection; other members are walked as usual.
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
      // A media-named key of an allowed vision or audio kind that holds a reference is skipped,
      // unless the key is source-like, in which case it falls through to the checks below.
      if (!source_like_media_key(key) && key_kind && *key_kind != MediaKind::File &&
          allowed(*key_kind, policy_) && value_contains_media_reference(value, key)) {
        continue;
      }
      // A "source" member that gets this far and still carries a media reference fails, whatever
      // the policy allows.
      if (lower == "source" && value_contains_source_media_reference(value)) {
        return unfiltered_media("media reference remains outside a supported media filter path at " + path_ +
                                "." + key);
      }
      // With vision off, a "url" or "href" holding a media reference fails even outside any media
      // object.
      if ((lower == "url" || lower == "href") && !policy_.media.allow_vision &&
          value_contains_source_media_reference(value)) {
        return unfiltered_media("media reference remains outside a supported media filter path at " + path_ +
                                "." + key);
      }
      if (key_kind && !allowed(*key_kind, policy_) && value_contains_media_reference(value, key)) {
        return unfiltered_media(std::string(media_kind_text(*key_kind)) +
                                " media payload remains outside a supported media filter path at " + path_ +
                                "." + key);
      }
      // The child is walked at level + 1 with the key in both buffers, and the buffers are cut
      // back before its result is checked.
      const Mark mark = push_key(key);
      auto r = this->value(value, level + 1);
      pop(mark);
      if (!r) return r;
    }
    return {};
  }

 private:
  struct Mark {
    size_t path;
    size_t pointer;
  };

  Mark push_index(size_t index) {
    const Mark mark{path_.size(), pointer_.size()};
    const std::string digits = std::to_string(index);
    path_ += '[';
    path_ += digits;
    path_ += ']';
    // The pointer is built only when there is a known-clean table to look it up in.
    if (known_clean_) {
      pointer_ += '/';
      pointer_ += digits;
    }
    return mark;
  }

  Mark push_key(std::string_view key) {
    const Mark mark{path_.size(), pointer_.size()};
    path_ += '.';
    path_ += key;
    if (known_clean_) append_pointer_token(pointer_, key);
    return mark;
  }

  void pop(Mark mark) {
    path_.resize(mark.path);
    pointer_.resize(mark.pointer);
  }

  Outcome text(const std::string& text) {
    if (known_clean_ != nullptr) {
      auto it = known_clean_->find(pointer_);
      // Detection is skipped only when the same position holds a text of the same size and hash; a
      // text that was moved or edited is detected again.
      if (it != known_clean_->end() && it->second == CleanText::of(text)) return {};
    }
    auto detections = detect_text(text, policy_);
    if (!detections) return std::unexpected(std::move(detections.error()));
    // Any detection fails here, whatever its entity; the local user name allowance applies to keys
    // only.
    if (!detections->empty()) return unfiltered_text(path_);
    return {};
  }

  std::unexpected<PrivacyPolicyError> too_deep() const {
    return std::unexpected(PrivacyPolicyError::unsupported_provider_shape(
        "unfiltered_text", "request body nests deeper than " + std::to_string(kMaxGuardedLevels) +
                               " levels at " + path_));
  }

  const PrivacyPolicy& policy_;
  std::string path_;
  std::string pointer_;
  const KnownCleanTexts* known_clean_;
};

}  // namespace

CleanText CleanText::of(std::string_view text) { return CleanText{text.size(), std::hash<std::string_view>{}(text)}; }

// Each character is escaped, so "a/b~c" becomes "/a~1b~0c", and an empty token still adds a lone
// "/".
void append_pointer_token(std::string& pointer, std::string_view token) {
  pointer += '/';
  for (char c : token) {
    if (c == '~') {
      pointer += "~0";
    } else if (c == '/') {
      pointer += "~1";
    } else {
      pointer += c;
    }
  }
}

Outcome inspect_unfiltered_string(const json& value, const PrivacyPolicy& policy, const std::string& path,
                                  const KnownCleanTexts* known_clean) {
  return Guard(policy, path, known_clean).value(value, 1);
}

Outcome inspect_object(const json& object, const PrivacyPolicy& policy, const std::string& path,
                       const KnownCleanTexts* known_clean) {
  // A non-object falls back to the generic walk, so a string or array passed here is still
  // inspected.
  if (!object.is_object()) return inspect_unfiltered_string(object, policy, path, known_clean);
  return Guard(policy, path, known_clean).object(object, 1);
}

}  // namespace orvik_runtime::privacy::universal_generation
