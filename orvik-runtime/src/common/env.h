// The one access point to the process environment.
//
// Later steps change the worker's own environment (the configuration folder,
// runtime paths) while other threads read it, and POSIX getenv/setenv are not
// safe together. Every read and write goes through here under one mutex, and
// child processes get an explicit environment built from snapshot().
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvik_runtime::common::env {

// The raw bytes of the variable, or nothing when it is not set.
std::optional<std::string> get(const std::string& name);
// The value when it is set and valid UTF-8; nothing otherwise.
std::optional<std::string> get_utf8(const std::string& name);
void set(const std::string& name, const std::string& value);
void unset(const std::string& name);

// "NAME=value" entries of the whole environment, for a child process.
std::vector<std::string> snapshot();
// The snapshot without the named variables (secrets a child must not see).
std::vector<std::string> snapshot_without(const std::vector<std::string>& names);

// The one list of variables that hold the worker's own secrets. No child
// process ever sees them: run_process (common/process.h) removes them from
// every environment it starts a child with, whoever built it.
//   ORVIK_MACHINE_SECRET: keys the secret store; with it and the owner-only
//     store file a child (a package's build script run by pip or npm) could
//     open every stored secret.
//   ORVIK_PRIVACY_RECEIPT_SECRET: signs the filter receipts; a child that
//     could read it could vouch for request bodies that were never filtered.
const std::vector<std::string>& worker_secret_variables();
// The value of one of the variables above, when it is set and valid UTF-8.
// Once capture_worker_secrets() has run, the value captured then, whatever
// the environment holds; before, the environment's current value. Every
// reader of the worker's secrets goes through here.
std::optional<std::string> worker_secret(const std::string& name);
// Reads the variables above once into the process's memory and removes them
// from the environment (getenv, snapshot). From then on worker_secret()
// answers from memory only. Later calls change nothing. The copy that the
// system keeps of the environment the process was started with is not
// touched here: platform::seal_worker_secrets wipes that.
void capture_worker_secrets();
// `entries` ("NAME=value") without the variables above.
std::vector<std::string> without_worker_secrets(std::vector<std::string> entries);
// The environment a child process starts with: snapshot() without the
// worker's secrets and without `extra_excluded`.
std::vector<std::string> child_snapshot(const std::vector<std::string>& extra_excluded = {});

// Sets (or unsets, with nullopt) a variable for the lifetime of the guard and
// restores the previous value afterwards. For tests and start-up code.
class ScopedVar {
 public:
  ScopedVar(std::string name, std::optional<std::string> value);
  ~ScopedVar();
  ScopedVar(const ScopedVar&) = delete;
  ScopedVar& operator=(const ScopedVar&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

}  // namespace orvik_runtime::common::env
