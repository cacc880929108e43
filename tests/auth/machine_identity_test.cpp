/*
 * Compares the user and host names from the platform layer with the output of the `id -un` and
 * `uname -n` commands.
 */
#include "platform/machine_identity.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "support/child.h"

namespace platform = orvik_runtime::platform;

TEST(MachineIdentity, AgreesWithTheSystemTools) {
  auto user = orvik_test::run({"id", "-un"});
  ASSERT_EQ(user.exit_code, 0);
  EXPECT_EQ(platform::effective_user_name(), std::string(orvik_runtime::common::trim(user.stdout_data)));
  auto host = orvik_test::run({"uname", "-n"});
  ASSERT_EQ(host.exit_code, 0);
  EXPECT_EQ(platform::host_name(), std::string(orvik_runtime::common::trim(host.stdout_data)));
  // The byte form of the host name must match the string form.
  EXPECT_EQ(platform::host_name_bytes(), platform::host_name());
#ifndef __APPLE__
  EXPECT_FALSE(platform::computer_name().has_value());  // the caller falls back to the host name
#endif
}
