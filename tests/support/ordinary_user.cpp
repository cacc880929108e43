/*
 * Lets parts of a test run under an account that permission bits bind. As root, each entry point
 * looks up "nobody" and then either wraps a command in setpriv, hands files to that account, or
 * forks a child that drops to it before running a body. As an ordinary user, each passes through
 * unchanged or runs as itself. Failures either fail the current test or come back as text ending
 * in kHowToRun.
 */
#include "support/ordinary_user.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <gtest/gtest.h>

#include "support/child.h"
#include "support/temp_dir.h"

namespace orvik_test {

namespace fs = std::filesystem;

namespace {

constexpr const char* kHowToRun =
    "; run the tests as an ordinary user, or as root able to change user (CAP_SETUID and CAP_SETGID) with a user "
    "\"nobody\" (adduser --system nobody)";

// Gives the owner every right on every folder below `dir`, so that an
// ordinary test user can remove what a body left sealed.
void unseal(const fs::path& dir) {
  std::error_code ec;
  // Errors end the walk without failing the test, since it only readies the folder for removal.
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    // Symlinks are skipped so that a link never widens the rights of a folder outside `dir`.
    if (it->is_directory(ec) && !it->is_symlink(ec)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
  }
}

// The user and group of "nobody", or why there is none.
struct Account {
  uid_t uid = 0;
  gid_t gid = 0;
  std::string missing;
};

Account ordinary_account() {
  const passwd* user = ::getpwnam("nobody");
  if (user == nullptr) return {0, 0, std::string("the tests run as root and there is no user \"nobody\" to run as") + kHowToRun};
  return {user->pw_uid, user->pw_gid, {}};
}

}  // namespace

std::vector<std::string> as_ordinary_user(std::vector<std::string> argv) {
  if (::geteuid() != 0) return argv;
  const Account account = ordinary_account();
  if (!account.missing.empty()) ADD_FAILURE() << account.missing;
  std::vector<std::string> out = {"/usr/bin/setpriv", "--reuid=" + std::to_string(account.uid),
                                  "--regid=" + std::to_string(account.gid), "--clear-groups", "--"};
  out.insert(out.end(), argv.begin(), argv.end());
  return out;
}

void hand_to_ordinary_user(const fs::path& path) {
  if (::geteuid() != 0) return;
  const Account account = ordinary_account();
  if (!account.missing.empty()) {
    ADD_FAILURE() << account.missing;
    return;
  }
  auto give = [&](const fs::path& p) {
    // lchown, not chown, so a symlink in the tree is given itself rather than its target.
    if (::lchown(p.c_str(), account.uid, account.gid) != 0) ADD_FAILURE() << "chown " << p << ": " << std::strerror(errno);
  };
  give(path);
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    give(it->path());
  if (ec) ADD_FAILURE() << "walking " << path << ": " << ec.message();
}

std::string run_as_ordinary_user(const std::function<std::string(const fs::path& workspace)>& body) {
  TempDir workspace;
  const bool drop = ::geteuid() == 0;
  uid_t uid = ::getuid();
  gid_t gid = ::getgid();
  if (drop) {
    const Account account = ordinary_account();
    if (!account.missing.empty()) return account.missing;
    uid = account.uid;
    gid = account.gid;
    if (::chown(workspace.path().c_str(), uid, gid) != 0) {
      return std::string("could not give the test's folder to \"nobody\": ") + std::strerror(errno) + kHowToRun;
    }
  }
  std::string text = run_in_child([&]() -> std::string {
    // Order matters: groups are dropped while still root, since after setuid the process can no
    // longer change them.
    if (drop && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)) {
      return std::string("could not become the user \"nobody\": ") + std::strerror(errno) + kHowToRun;
    }
    // Checked afterwards too, so that a body never runs with root rights left over.
    if (::geteuid() == 0 || ::getegid() == 0) return std::string("still root after changing user") + kHowToRun;
    return body(workspace.path());
  });
  // Only an ordinary test user is bound by folders its body sealed; it reopens them before TempDir
  // removes the workspace.
  if (!drop) unseal(workspace.path());
  return text;
}

}  // namespace orvik_test
