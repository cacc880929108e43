/*
 * Keeps per-conversation token maps and a shared registry of them. ConversationMint maps each
 * (label, value) pair either to a token drawn from its nonce or to nullopt for a redaction-only
 * pair. Registry hands out shared, mutex-guarded mints by conversation key, replacing a mint whose
 * fingerprint differs and evicting the slot with the lowest last-used tick when full.
 * policy_fingerprint derives the 64-bit value that callers compare.
 */
#include "privacy/conversation_mint.h"

#include <cstring>
#include <functional>

#include "privacy/hmac.h"

namespace orvik_runtime::privacy {

size_t ConversationMint::KeyHash::operator()(const Key& k) const noexcept {
  size_t h = std::hash<std::string>{}(k.label);
  // Mixes the value's hash into the label's with a golden-ratio constant and shifts, so swapping
  // label and value gives a different hash.
  return h ^ (std::hash<std::string>{}(k.value) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

ConversationMint::ConversationMint(uint64_t policy_fingerprint) : fingerprint_(policy_fingerprint) {}

ConversationMint::ConversationMint(uint64_t policy_fingerprint,
                                   universal_generation::PrivacyRequestNonce nonce)
    : nonce_(std::move(nonce)), fingerprint_(policy_fingerprint) {}

MintedToken ConversationMint::mint(std::string_view label, std::string_view value) {
  Key key{std::string(label), std::string(value)};
  auto it = tokens_.find(key);
  if (it != tokens_.end() && it->second) return {*it->second, true};
  // The entry exists but holds nullopt, so the pair was redacted before; it now gets a token and
  // is reported as seen.
  const bool seen = it != tokens_.end();
  std::string token = nonce_.next_nonce();
  if (it != tokens_.end()) {
    it->second = token;
  } else {
    tokens_.emplace(std::move(key), token);
  }
  return {std::move(token), seen};
}

bool ConversationMint::note_redacted(std::string_view label, std::string_view value) {
  Key key{std::string(label), std::string(value)};
  // An existing entry, token or nullopt, is left untouched, so a redaction never hides an earlier
  // token.
  if (tokens_.contains(key)) return true;
  tokens_.emplace(std::move(key), std::nullopt);
  return false;
}

bool ConversationMint::promote_restorable(std::string_view value) {
  return restorable_.emplace(value).second;
}

void ConversationMint::reset() {
  // Fresh nonce, so tokens after a reset come from a new prefix; fingerprint_ is const and
  // survives.
  nonce_ = universal_generation::PrivacyRequestNonce();
  // Swapping with fresh containers releases the old buckets at once.
  decltype(tokens_)().swap(tokens_);
  decltype(restorable_)().swap(restorable_);
}

std::vector<ConversationMint::TokenEntry> ConversationMint::restorable_tokens() const {
  std::vector<TokenEntry> out;
  for (const auto& [key, token] : tokens_) {
    if (!token) continue;
    // Restorable values are keyed by value alone, so a restorable value is listed under every
    // label that has a token for it.
    if (!restorable_.contains(key.value)) continue;
    out.push_back({key.label, key.value, *token});
  }
  return out;
}

MintHandle Registry::conversation_mint(const std::string& key, uint64_t fingerprint) {
  std::lock_guard lock(mutex_);
  // Every lookup, hit or miss, takes a new tick; the slot with the smallest tick is the least
  // recently used.
  const uint64_t tick = ++tick_;
  auto it = slots_.find(key);
  if (it != slots_.end()) {
    it->second.last_used = tick;
    // The fingerprint is fixed when a mint is made (reset keeps it), so it is
    // read without the mint's lock: that lock is held for a whole request's
    // filtering, and waiting for it here would hold up every conversation
    // behind the registry lock.
    if (it->second.mint->mint.policy_fingerprint() != fingerprint) {
      // Holders of the old handle keep their mint alive through shared_ptr until they release it.
      it->second.mint = std::make_shared<LockedMint>(ConversationMint(fingerprint));
    }
    return it->second.mint;
  }
  // Linear scan for the oldest slot. With capacity 0, the empty check lets one slot in, and each
  // new key then evicts it.
  if (slots_.size() >= capacity_ && !slots_.empty()) {
    auto oldest = slots_.begin();
    for (auto s = slots_.begin(); s != slots_.end(); ++s) {
      if (s->second.last_used < oldest->second.last_used) oldest = s;
    }
    slots_.erase(oldest);
  }
  auto mint = std::make_shared<LockedMint>(ConversationMint(fingerprint));
  slots_.emplace(key, Slot{mint, tick});
  return mint;
}

size_t Registry::size() const {
  std::lock_guard lock(mutex_);
  return slots_.size();
}

bool Registry::contains(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return slots_.contains(key);
}

Registry& registry() {
  static Registry instance;
  return instance;
}

uint64_t policy_fingerprint(const universal_generation::UniversalPrivacyConfig& config) {
  std::string input = config.organization_id;
  input.push_back('\0');
  input.append(config.policy.to_json());
  const Digest32 digest = sha256(input);
  uint64_t fp = 0;
  // Copies the first 8 digest bytes in host byte order, so the value differs between little- and
  // big-endian machines.
  std::memcpy(&fp, digest.data(), sizeof fp);
  return fp;
}

}  // namespace orvik_runtime::privacy
