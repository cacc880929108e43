// Built-in role presets and the upgrade of stored preset rows.
//
// The four presets are constant data of the program; eight earlier versions
// of them are kept so that a stored row still equal to an earlier version can
// be brought up to date. The worker never inserts role rows: these steps only
// correct rows that are already stored, and a row the user changed is left
// alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "common/time.h"
#include "sessions/store.h"

namespace orvik_runtime::sessions {

inline constexpr std::string_view kDefaultRoleId = "generalist";
inline constexpr std::string_view kTaskExecutionPresetId = "custom:preset-task-execution";

struct RolePreset {
  std::string id;
  std::string name;
  std::string description;
  std::string prompt;  // lines joined with "\n", no final line feed
  std::string icon;
};

// The four current presets, in their fixed order.
const std::vector<RolePreset>& default_role_presets();
// The eight earlier versions, in upgrade order; each carries the id of the
// current preset it belongs to.
const std::vector<RolePreset>& legacy_role_presets();

// The current preset whose id equals `role_id` after trimming (letter case
// matters), or nullptr.
const RolePreset* find_default_role_preset(std::string_view role_id);

// Sets each preset row's `icon` to the preset's icon. First failure returned.
common::Result<void> backfill_default_session_role_preset_icons(Connection& db);

// Marks rows equal to a current preset as preset-managed and rewrites
// unmanaged rows equal to an earlier version into the current preset (managed,
// `updated_at` now). Runs inside the caller's transaction; the first failure
// is returned so the caller can roll back.
common::Result<void> migrate_legacy_default_session_role_presets(
    Connection& db, const common::Clock& clock = common::system_clock());

}  // namespace orvik_runtime::sessions
