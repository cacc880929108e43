#include "support/ordinary_user.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <system_error>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace orvik_test {

namespace fs = std::filesystem;

namespace {

constexpr const char* kHowToRun =
    "; run the tests as an ordinary user, or as root able to change user (CAP_SETUID and CAP_SETGID) with a user "
    "\"nobody\" (adduser --system nobody)";

void write_all(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// Gives the owner every right on every folder below `dir`, so that an
// ordinary test user can remove what a body left sealed.
void unseal(const fs::path& dir) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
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
  int answer[2];
  if (::pipe2(answer, O_CLOEXEC) != 0) return std::string("pipe: ") + std::strerror(errno);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(answer[0]);
    ::close(answer[1]);
    return std::string("fork: ") + std::strerror(errno);
  }
  if (pid == 0) {
    ::close(answer[0]);
    std::string text;
    if (drop && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)) {
      text = std::string("could not become the user \"nobody\": ") + std::strerror(errno) + kHowToRun;
    } else if (::geteuid() == 0 || ::getegid() == 0) {
      text = std::string("still root after changing user") + kHowToRun;
    } else {
      try {
        text = body(workspace.path());
      } catch (const std::exception& e) {
        text = std::string("exception: ") + e.what();
      } catch (...) {
        text = "an unknown exception";
      }
    }
    write_all(answer[1], text);
    ::_exit(0);
  }
  ::close(answer[1]);
  std::string text;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(answer[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  ::close(answer[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    text = "the ordinary user's part did not finish (wait status " + std::to_string(status) + ")" +
           (text.empty() ? "" : ": " + text);
  }
  if (!drop) unseal(workspace.path());
  return text;
}

}  // namespace orvik_test
