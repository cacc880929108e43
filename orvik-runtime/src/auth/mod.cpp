/*
 * Connects the token cache to the secret store. cached() copies under a shared lock and
 * update_cache replaces under an exclusive one. get_access_token and load_stored_tokens both call
 * load_secret_classified and sort its error kinds two ways: a record that may still be intact is
 * kept (store unreachable, or key slot unusable), and any other failure goes through
 * invalid_tokens_error, which clears the cache and deletes only the exact record that failed. The
 * cache is filled only after a record parses or after a save has succeeded.
 */
#include "auth/mod.h"

#include <cstdio>
#include <mutex>
#include <shared_mutex>

#include <nlohmann/json.hpp>

#include "auth/secret_store.h"
#include "common/random.h"

namespace orvik_runtime::auth {
namespace {

namespace jr = common::json_reader;
using secret_store::SecretLoadError;

// TOKEN_CACHE.
std::shared_mutex g_cache_mutex;
// An empty value sends every reader to the store; invalid_tokens_error and reload_tokens set it
// empty again.
std::optional<AuthTokens> g_cache;

void log_line(std::string_view text) {
  // The tag, text and newline are assembled first so they go out in one fwrite call.
  std::string line = std::string(kDiagnosticTag) + " " + std::string(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// The record is kept, not deleted: it may be intact and open again once
// the key slot does (the old machine key returns).
void log_kept_for_keyslot(const SecretLoadError& e) {
  log_line("Stored tokens kept; the SecretStore key slot cannot be used: " + e.message);
}

std::optional<AuthTokens> cached() {
  std::shared_lock lock(g_cache_mutex);
  // A copy is returned, so the caller uses it after the lock is released; readers do not block one
  // another.
  return g_cache;
}

}  // namespace

std::string to_json(const AuthTokens& tokens) {
  nlohmann::ordered_json j;
  j["access_token"] = tokens.access_token;
  j["refresh_token"] = tokens.refresh_token;
  // An absent email leaves the key out instead of writing null; parse_auth_tokens accepts either.
  if (tokens.user_email) j["user_email"] = *tokens.user_email;
  // Replacement keeps a text that is not UTF-8 from throwing; the fields
  // come from the store or a parsed answer and are UTF-8 already.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

jr::Read<AuthTokens> parse_auth_tokens(std::string_view text) {
  auto doc = jr::Document::parse(text);
  if (!doc) return std::unexpected(doc.error());
  AuthTokens t;
  auto r = jr::RecordReader(doc->root(), "struct AuthTokens")
               .required("access_token", jr::into(t.access_token))
               .required("refresh_token", jr::into(t.refresh_token))
               .optional("user_email", jr::into(t.user_email))
               .read();
  if (!r) return std::unexpected(r.error());
  return t;
}

void update_cache(std::optional<AuthTokens> tokens) {
  std::unique_lock lock(g_cache_mutex);
  g_cache = std::move(tokens);
}

std::string invalid_tokens_error(const crypto::EncryptedData& stored) {
  // The cache is cleared before the delete and whatever its outcome, so the next read goes back to
  // the store.
  update_cache(std::nullopt);
  // Matching on nonce and ciphertext means tokens that another writer stored after the failed load
  // are not deleted; in that case the result is false and "already replaced" is logged.
  auto deleted = secret_store::delete_secret_if_matches(kAuthTokensKey, stored);
  if (!deleted) {
    log_line("Failed to delete invalid stored tokens");
  } else if (*deleted) {
    log_line("Invalid stored tokens deleted");
  } else {
    log_line("Invalid stored tokens already replaced");
  }
  // The delete outcome is only logged; the caller always gets the same error text.
  return std::string(kTokensInvalid);
}

std::optional<std::string> get_access_token() {
  // A hit never touches the store, so cached tokens stay in use until update_cache or
  // reload_tokens replaces them.
  if (auto hit = cached()) {
    log_line("Access token from cache");
    return hit->access_token;
  }
  auto loaded = secret_store::load_secret_classified(kAuthTokensKey);
  if (!loaded) {
    const SecretLoadError& e = loaded.error();
    switch (e.kind) {
      case SecretLoadError::Kind::Unavailable:
        log_line("SecretStore temporarily unavailable");
        return std::nullopt;
      case SecretLoadError::Kind::Undecryptable:
        // The slot is missing or does not open, and no archived key opened the record, so it is
        // kept and no deletion happens.
        if (e.keyslot_unusable) {
          log_kept_for_keyslot(e);
          return std::nullopt;
        }
        log_line("Invalid token in SecretStore");
        // The error text is dropped because this function only reports absence; the cache is
        // cleared and the record is deleted when it still matches.
        invalid_tokens_error(*e.stored);
        return std::nullopt;
      case SecretLoadError::Kind::InvalidUtf8:
        log_line("Invalid token plaintext in SecretStore");
        invalid_tokens_error(*e.stored);
        return std::nullopt;
    }
  }
  if (!*loaded) {
    log_line("No token in SecretStore");
    return std::nullopt;
  }
  // A record that decrypts but is not a token record is deleted through the stored texts in
  // `encrypted`, which still carry their prefix.
  auto tokens = parse_auth_tokens((*loaded)->value);
  if (!tokens) {
    log_line("Failed to parse tokens from SecretStore");
    invalid_tokens_error((*loaded)->encrypted);
    return std::nullopt;
  }
  log_line("Access token from SecretStore");
  // The cache is filled only after a successful parse.
  update_cache(*tokens);
  return tokens->access_token;
}

namespace {

// The "auth_tokens" record of the store, cached when valid.
Result<std::optional<AuthTokens>> load_stored_tokens() {
  auto loaded = secret_store::load_secret_classified(kAuthTokensKey);
  if (!loaded) {
    const SecretLoadError& e = loaded.error();
    // Only two cases keep the record: an unreachable store, and a key slot that is unusable.
    // Undecryptable with a working slot and InvalidUtf8 fall through to the deletion below.
    if (e.kind == SecretLoadError::Kind::Unavailable) return fail(std::string(kTokensUnavailable));
    if (e.kind == SecretLoadError::Kind::Undecryptable && e.keyslot_unusable) {
      log_kept_for_keyslot(e);
      return fail(std::string(kTokensUnavailable));
    }
    // For both kinds that reach this line, the store sets `stored` to the record it read.
    return fail(invalid_tokens_error(*e.stored));
  }
  if (!*loaded) {
    log_line("No tokens in SecretStore");
    return std::optional<AuthTokens>();
  }
  auto tokens = parse_auth_tokens((*loaded)->value);
  if (!tokens) return fail(invalid_tokens_error((*loaded)->encrypted));
  log_line("Tokens decrypted");
  update_cache(*tokens);
  return std::optional<AuthTokens>(std::move(*tokens));
}

}  // namespace

Result<std::optional<AuthTokens>> load_tokens() {
  if (auto hit = cached()) {
    log_line("Tokens from cache");
    // The cached copy is moved out; the global cache keeps its own value.
    return std::optional<AuthTokens>(std::move(*hit));
  }
  return load_stored_tokens();
}

Result<std::optional<AuthTokens>> reload_tokens() {
  // The cache is bypassed; on success load_stored_tokens itself caches the tokens.
  auto stored = load_stored_tokens();
  // The cache is emptied only when the store surely has no record; an unavailable store leaves it
  // as it was, and the invalid path has already cleared it.
  if (stored && !*stored) update_cache(std::nullopt);
  return stored;
}

Result<std::string> ensure_user_principal_key() {
  // Any load failure, including a principal record that cannot be opened, aborts the call, so an
  // existing id is never silently replaced by a new one.
  auto existing = secret_store::load_secret(kPrincipalKey);
  if (!existing) return fail(existing.error());
  if (*existing) return **existing;
  std::string id = common::new_uuid_v4();
  // The new id is returned only after it has been stored.
  if (auto saved = secret_store::save_secret(kPrincipalKey, id); !saved) return fail(saved.error());
  return id;
}

Result<void> save_tokens(const AuthTokens& tokens) {
  log_line("Saving tokens");
  const std::string json = to_json(tokens);
  // The principal is created before the tokens; if that fails, neither the store's token record
  // nor the cache changes.
  if (auto principal = ensure_user_principal_key(); !principal) return fail(principal.error());
  if (auto saved = secret_store::save_secret(kAuthTokensKey, json); !saved) return fail(saved.error());
  // The cache is updated only after the save transaction has committed.
  update_cache(tokens);
  log_line("Tokens saved (encrypted) to SecretStore");
  return {};
}

}  // namespace orvik_runtime::auth
