// Running part of a test as an ordinary user. The tests may run as root,
// for whom permission bits hold nothing back: a test of what happens in a
// sealed or unreadable tree must run as someone the bits bind.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orvik_test {

// When the tests run as root, `argv` run as the user "nobody" through
// setpriv(1) (its user and group, no supplementary groups); as an ordinary
// user it is returned unchanged. A missing "nobody" fails the current test
// and says how to make it run.
std::vector<std::string> as_ordinary_user(std::vector<std::string> argv);
// Gives `path` and everything below it to the user of as_ordinary_user
// (when the tests run as root), so that a program run that way may use it.
// A failure fails the current test.
void hand_to_ordinary_user(const std::filesystem::path& path);

// Runs `body` in a forked child of the test process that is an ordinary
// user, with a fresh temporary folder of that user's as `workspace`
// (removed afterwards). A test process running as root makes the child the
// user "nobody" (its user and group, no supplementary groups) before `body`
// starts; an ordinary test process runs `body` as itself.
//
// `body` reports through its answer, not through test assertions (those
// would be lost with the child): empty when all held, otherwise what went
// wrong. The result is that answer, or why the child could not become an
// ordinary user or did not finish, with how to make the test run.
std::string run_as_ordinary_user(const std::function<std::string(const std::filesystem::path& workspace)>& body);

}  // namespace orvik_test
