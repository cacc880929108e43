// Per-conversation placeholders. A ConversationMint gives the same value
// under the same label the same token for as long as it lives, so the model
// sees one consistent placeholder per value across all turns of a
// conversation. The process-wide registry keeps at most 64 mints, keyed by
// conversation, each bound to the fingerprint of the organisation and policy
// it was created under; a change of either starts the conversation afresh.
//
// Everything here lives in memory only: detected values are never written to
// a file or a log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "privacy/replacement.h"
#include "privacy/universal_generation/config.h"

namespace orvik_runtime::privacy {

class ConversationMint {
 public:
  explicit ConversationMint(uint64_t policy_fingerprint);
  // A given first nonce, for reproducible tokens.
  ConversationMint(uint64_t policy_fingerprint, universal_generation::PrivacyRequestNonce nonce);

  std::string next_nonce() { return nonce_.next_nonce(); }
  // The pair's token when it has one (seen before); otherwise a new token,
  // seen before being true only when the pair was redacted earlier.
  MintedToken mint(std::string_view label, std::string_view value);
  // True when the pair is known (token or redaction); otherwise records it.
  bool note_redacted(std::string_view label, std::string_view value);
  // True when the value was not yet in the restorable set (and adds it).
  bool promote_restorable(std::string_view value);

  // Forgets every token, redaction and restorable value and draws a new
  // prefix (counter 0). The policy fingerprint stays.
  void reset();

  uint64_t policy_fingerprint() const { return fingerprint_; }
  const universal_generation::PrivacyRequestNonce& nonce() const { return nonce_; }

  struct TokenEntry {
    std::string_view label;
    std::string_view value;
    std::string_view token;
  };
  // Every pair that holds a token (not only a redaction) whose value is in
  // the restorable set.
  std::vector<TokenEntry> restorable_tokens() const;

 private:
  struct Key {
    std::string label;
    std::string value;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const noexcept;
  };
  // nullopt: the pair was only ever redacted.
  std::unordered_map<Key, std::optional<std::string>, KeyHash> tokens_;
  std::unordered_set<std::string> restorable_;
  universal_generation::PrivacyRequestNonce nonce_;
  // Never changes after construction; the registry reads it without the
  // mint's lock.
  const uint64_t fingerprint_;
};

static_assert(NonceSource<ConversationMint>);

// A mint behind its own mutex; requests of one conversation hold the lock for
// their whole filtering, so they run one after another.
struct LockedMint {
  explicit LockedMint(ConversationMint m) : mint(std::move(m)) {}
  std::mutex mutex;
  ConversationMint mint;
};
using MintHandle = std::shared_ptr<LockedMint>;

inline constexpr size_t kConversationCapacity = 64;

// Conversation key -> mint, least recently used slot evicted for the 65th
// conversation. Thread-safe. The registry lock is held only for the lookup,
// eviction and insertion, never while waiting for a mint.
class Registry {
 public:
  explicit Registry(size_t capacity = kConversationCapacity) : capacity_(capacity) {}

  // The conversation's mint. A slot whose mint was made under another
  // fingerprint gets a new empty mint; a mint replaced or evicted while a
  // request still holds it stays valid for that request.
  MintHandle conversation_mint(const std::string& key, uint64_t fingerprint);

  size_t size() const;
  bool contains(const std::string& key) const;

 private:
  struct Slot {
    MintHandle mint;
    uint64_t last_used = 0;
  };
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Slot> slots_;
  uint64_t tick_ = 0;
  size_t capacity_;
};

// The process-wide registry, created empty on first use.
Registry& registry();

// First 8 bytes of SHA-256 over the organisation id, one zero byte and the
// policy's compact JSON.
uint64_t policy_fingerprint(const universal_generation::UniversalPrivacyConfig& config);

}  // namespace orvik_runtime::privacy
