// Tests that hold a real time of the code under test (SQLite's busy wait, a
// grace period, a retry's wait) against a bound that proves something only
// when the machine let the test's own moments come close enough together: a
// trial either tells or it does not, and one that does not tell (a busy
// machine spread its moments too far apart) is run again, a few times at
// most. A fault makes every trial fail to tell.
#pragma once

namespace orvik_test {

// How many times such a test runs its trial at most.
inline constexpr int kTrials = 5;

// Runs `trial` until it tells (returns true), kTrials times at most; whether
// one told.
template <class Trial>
bool a_trial_tells(Trial trial) {
  for (int i = 0; i < kTrials; ++i) {
    if (trial()) return true;
  }
  return false;
}

}  // namespace orvik_test
