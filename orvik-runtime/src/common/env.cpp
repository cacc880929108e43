/*
 * Puts every read and write of the process environment behind one mutex and keeps the worker's
 * secret variables away from children. capture_worker_secrets moves the secrets from the
 * environment into a static in-memory copy. After that, worker_secret answers from the copy;
 * before it, worker_secret reads the environment. child_snapshot copies environ under the same
 * mutex and leaves out the secret names and any extra ones. ScopedVar sets a variable and puts the
 * earlier value back when it is destroyed.
 */
#include "common/env.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string_view>

#include "common/utf8.h"

extern char** environ;

namespace orvik_runtime::common::env {
namespace {
// A function-local static is built on first use, so the mutex exists even for callers that run
// during static initialisation.
std::mutex& env_mutex() {
  static std::mutex m;
  return m;
}
}  // namespace

std::optional<std::string> get(const std::string& name) {
  std::lock_guard lock(env_mutex());
  const char* v = std::getenv(name.c_str());
  if (v == nullptr) return std::nullopt;
  return std::string(v);
}

std::optional<std::string> get_utf8(const std::string& name) {
  auto v = get(name);
  if (!v || !is_valid_utf8(*v)) return std::nullopt;
  return v;
}

void set(const std::string& name, const std::string& value) {
  std::lock_guard lock(env_mutex());
  ::setenv(name.c_str(), value.c_str(), 1);
}

void unset(const std::string& name) {
  std::lock_guard lock(env_mutex());
  ::unsetenv(name.c_str());
}

std::vector<std::string> snapshot() { return snapshot_without({}); }

std::vector<std::string> snapshot_without(const std::vector<std::string>& names) {
  std::lock_guard lock(env_mutex());
  std::vector<std::string> out;
  // environ is walked under the lock, so no setenv through this file can change it meanwhile. An
  // entry without '=' gets npos from find, so its whole text is compared as the key.
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    std::string entry(*e);
    const auto eq = entry.find('=');
    const std::string key = entry.substr(0, eq);
    bool skip = false;
    for (const auto& n : names) {
      if (n == key) {
        skip = true;
        break;
      }
    }
    if (!skip) out.push_back(std::move(entry));
  }
  return out;
}

const std::vector<std::string>& worker_secret_variables() {
  static const std::vector<std::string> names = {"ORVIK_MACHINE_SECRET", "ORVIK_PRIVACY_RECEIPT_SECRET"};
  return names;
}

namespace {

// The worker's secrets once captured: name to value (nothing when unset).
struct CapturedSecrets {
  bool captured = false;
  std::vector<std::pair<std::string, std::optional<std::string>>> values;
};

CapturedSecrets& captured_secrets() {
  static CapturedSecrets c;
  return c;
}

}  // namespace

std::optional<std::string> worker_secret(const std::string& name) {
  std::optional<std::string> value;
  {
    std::lock_guard lock(env_mutex());
    const CapturedSecrets& c = captured_secrets();
    // After capture the environment is not looked at, so a later setenv of a secret's name does
    // not change what is returned here.
    if (c.captured) {
      for (const auto& [n, v] : c.values) {
        if (n == name) value = v;
      }
    } else if (const char* v = std::getenv(name.c_str())) {
      value = std::string(v);
    }
  }
  // The UTF-8 check runs on the local copy, after the lock is released.
  if (!value || !is_valid_utf8(*value)) return std::nullopt;
  return value;
}

void capture_worker_secrets() {
  std::lock_guard lock(env_mutex());
  CapturedSecrets& c = captured_secrets();
  // A second call returns here, so secrets that the first call unset are not read again and
  // recorded as missing.
  if (c.captured) return;
  for (const auto& name : worker_secret_variables()) {
    const char* v = std::getenv(name.c_str());
    // An unset secret is recorded as nullopt, so worker_secret still gives nothing for it after
    // capture.
    c.values.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    ::unsetenv(name.c_str());
  }
  c.captured = true;
}

std::vector<std::string> without_worker_secrets(std::vector<std::string> entries) {
  const auto& secrets = worker_secret_variables();
  std::erase_if(entries, [&](const std::string& entry) {
    const std::string_view name = std::string_view(entry).substr(0, entry.find('='));
    return std::find(secrets.begin(), secrets.end(), name) != secrets.end();
  });
  return entries;
}

std::vector<std::string> child_snapshot(const std::vector<std::string>& extra_excluded) {
  std::vector<std::string> names = worker_secret_variables();
  names.insert(names.end(), extra_excluded.begin(), extra_excluded.end());
  return snapshot_without(names);
}

ScopedVar::ScopedVar(std::string name, std::optional<std::string> value)
    : name_(std::move(name)), previous_(get(name_)) {
  if (value) {
    set(name_, *value);
  } else {
    unset(name_);
  }
}

// A variable that was unset before the guard is unset again, not left with an empty value.
ScopedVar::~ScopedVar() {
  if (previous_) {
    set(name_, *previous_);
  } else {
    unset(name_);
  }
}

}  // namespace orvik_runtime::common::env
