// The process-wide privacy configuration: snapshots, expiry and the local
// default from the environment.
#include <gtest/gtest.h>

#include <chrono>

#include "common/process.h"
#include "common/time.h"
#include "egress_fixture.h"
#include "privacy_egress/config.h"

namespace pe = orvik_runtime::privacy_egress;
using orvik_runtime::common::ManualClock;
using orvik_runtime::common::SysNanos;
using orvik_runtime::common::env::ScopedVar;
using Kind = pe::UniversalPrivacyConfigState::Kind;

namespace {

// Turns off the fixture's sign-in, so SetUp saves no tokens; the privacy variables are still unset
// and the process-wide state reset, so each test starts from None unless it sets the environment
// itself.
class ConfigTest : public orvik_test::EgressTest {
 protected:
  bool signs_in() const override { return false; }
};

// Fills every field so the equality checks below cover them all; tests compare against a fresh
// call, so each call must build an equal value.
pe::UniversalPrivacyConfig sample_config() {
  pe::UniversalPrivacyConfig c;
  c.secret = "sign-me";
  c.organization_id = "org-a";
  c.policy_version = "v7";
  c.policy.version = "v7";
  c.policy.enabled_rules = {"builtin.email"};
  c.session_id = "sess-a";
  c.session_token = "sess-token-a";
  c.expires_at = 2'000'000'000;
  return c;
}

// Whole seconds since the epoch as nanoseconds: at_second(2'000'000'000) is 2e18 ns, and
// 4'000'000'000 s gives 4e18 ns, still inside int64.
SysNanos at_second(int64_t s) { return SysNanos(std::chrono::seconds(s)); }

// Both variables must be usable for the local default; trimming removes ASCII whitespace and
// U+3000 alike, and the default carries no session fields and no vision or audio permission.
TEST_F(ConfigTest, LocalDefaultComesFromTrimmedEnvironmentUntilASessionIsApplied) {
  ScopedVar secret(pe::kReceiptSecretVar, " \t env-secret \n");
  ScopedVar org(pe::kOrganizationIdVar, "\u3000 org-from-env  ");
  auto s = pe::universal_privacy_config_state();
  ASSERT_EQ(s.kind, Kind::Active);
  EXPECT_EQ(s.config->secret, "env-secret");
  EXPECT_EQ(s.config->organization_id, "org-from-env");
  EXPECT_EQ(s.config->policy.version, "local-default-v1");
  EXPECT_TRUE(s.config->policy.enabled_rules.empty());
  EXPECT_TRUE(s.config->policy.org_rules.empty());
  EXPECT_FALSE(s.config->policy_version || s.config->session_id || s.config->session_token ||
               s.config->expires_at);
  EXPECT_FALSE(s.config->allow_vision || s.config->allow_audio);

  // A session that turned filtering off wins over the environment for good.
  pe::configure_universal_privacy(std::nullopt);
  EXPECT_EQ(pe::universal_privacy_config_state().kind, Kind::Cleared);
}

TEST_F(ConfigTest, EnvironmentWithoutBothUsableValuesGivesNone) {
  struct Case {
    std::optional<std::string> secret, org;
  };
  // In each case one side is missing, blank, not UTF-8 or holds CR/LF while the other side is
  // usable, and every case must give None.
  const Case cases[] = {
      {std::nullopt, "org"}, {"secret", std::nullopt}, {"  ", "org"}, {"secret", "\t\n"},
      {std::string("\xff\xfe"), "org"},  // not UTF-8
      {"secret", "org\r\nx-forged: 1"},  // would split a header
  };
  // A std::nullopt value unsets the variable, the same way the fixture clears its variables; both
  // ScopedVar objects end with each iteration, so cases do not carry over.
  for (const auto& c : cases) {
    ScopedVar secret(pe::kReceiptSecretVar, c.secret);
    ScopedVar org(pe::kOrganizationIdVar, c.org);
    EXPECT_EQ(pe::universal_privacy_config_state().kind, Kind::None)
        << c.secret.value_or("<unset>") << " / " << c.org.value_or("<unset>");
  }
}

// The boundary is inclusive: 1'999'999'999.999 s is still Active, exactly 2'000'000'000 s is
// Expired, and the Expired state still holds the whole configuration. With expires_at reset,
// nothing expires even at 4e9 s.
TEST_F(ConfigTest, ExpiresAtTheFirstSecondEqualToExpiresAt) {
  pe::configure_universal_privacy(sample_config());
  ManualClock clock(at_second(2'000'000'000 - 1) + std::chrono::milliseconds(999));
  EXPECT_EQ(pe::universal_privacy_config_state(clock).kind, Kind::Active);
  clock.set(at_second(2'000'000'000));
  auto s = pe::universal_privacy_config_state(clock);
  EXPECT_EQ(s.kind, Kind::Expired);
  EXPECT_EQ(s.config, sample_config());

  auto forever = sample_config();
  forever.expires_at.reset();
  pe::configure_universal_privacy(forever);
  clock.set(at_second(4'000'000'000));
  EXPECT_EQ(pe::universal_privacy_config_state(clock).kind, Kind::Active);
}

// A snapshot is a copy: after reconfiguring with another session token, the earlier state still
// reads "sess-token-a". A changed audio flag or one added rule is enough to break equality.
TEST_F(ConfigTest, SnapshotsAreCopiesAndCompareByEveryField) {
  pe::configure_universal_privacy(sample_config());
  const auto before = pe::universal_privacy_config_state();
  pe::configure_universal_privacy(sample_config());
  EXPECT_EQ(before, pe::universal_privacy_config_state());

  auto other_token = sample_config();
  other_token.session_token = "sess-token-b";
  pe::configure_universal_privacy(other_token);
  EXPECT_EQ(before.config->session_token, "sess-token-a");  // the old snapshot is untouched
  EXPECT_NE(before, pe::universal_privacy_config_state());

  auto audio = sample_config();
  audio.allow_audio = true;
  EXPECT_NE(audio, sample_config());
  auto policy = sample_config();
  policy.policy.enabled_rules.insert("builtin.phone");
  EXPECT_NE(policy, sample_config());
}

// same_configuration ignores only Active versus Expired over the same config; None and Cleared are
// different configurations, and Cleared matches only Cleared.
TEST_F(ConfigTest, SameConfigurationIgnoresOnlyThePassingOfTime) {
  const auto c = sample_config();
  auto changed = c;
  changed.session_id = "sess-b";
  using S = pe::UniversalPrivacyConfigState;
  EXPECT_TRUE(pe::same_configuration(S::active(c), S::expired(c)));
  EXPECT_FALSE(S::active(c) == S::expired(c));  // the kinds still differ
  EXPECT_FALSE(pe::same_configuration(S::active(c), S::active(changed)));
  EXPECT_FALSE(pe::same_configuration(S::expired(c), S::active(changed)));
  EXPECT_FALSE(pe::same_configuration(S::none(), S::cleared()));
  EXPECT_FALSE(pe::same_configuration(S::cleared(), S::active(c)));
  EXPECT_TRUE(pe::same_configuration(S::cleared(), S::cleared()));
}

// expires_at of 1 is one second after the epoch, so the state is Expired at any current time, yet
// its organisation is still reported.
TEST_F(ConfigTest, OrganizationIdOfActiveAndExpiredOnly) {
  EXPECT_EQ(pe::universal_privacy_organization_id(), std::nullopt);  // None
  auto c = sample_config();
  c.expires_at = 1;  // long past
  pe::configure_universal_privacy(c);
  EXPECT_EQ(pe::universal_privacy_config_state().kind, Kind::Expired);
  EXPECT_EQ(pe::universal_privacy_organization_id(), std::optional<std::string>("org-a"));
  pe::configure_universal_privacy(std::nullopt);
  EXPECT_EQ(pe::universal_privacy_organization_id(), std::nullopt);
}

// spec.env deliberately includes the secret; the marker line proves the rest of the environment
// reaches the child, so the missing name and value come from run_process itself.
TEST_F(ConfigTest, ChildProcessesNeverSeeTheReceiptSecret) {
  ScopedVar secret(pe::kReceiptSecretVar, "child-must-not-see-this");
  ScopedVar marker("ORVIK_EGRESS_TEST_MARKER", "visible");
  orvik_runtime::common::ProcessSpec spec;
  spec.argv = {"/usr/bin/env"};
  spec.env = orvik_runtime::common::env::snapshot();  // built by the caller, secret included
  auto out = orvik_runtime::common::run_process(spec);
  ASSERT_TRUE(out) << out.error();
  EXPECT_EQ(out->exit_code, 0);
  EXPECT_NE(out->stdout_data.find("ORVIK_EGRESS_TEST_MARKER=visible"), std::string::npos);
  EXPECT_EQ(out->stdout_data.find(pe::kReceiptSecretVar), std::string::npos);
  EXPECT_EQ(out->stdout_data.find("child-must-not-see-this"), std::string::npos);
}

}  // namespace
