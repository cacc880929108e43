/*
 * Forwards a skill's grant lookup to the secret store unchanged, adding no checks of its own.
 */
#include "user_keys/grants.h"

#include "auth/secret_store.h"

namespace orvik_runtime::user_keys::grants {

Result<std::set<std::string>> granted_keys_for_skill(std::string_view skill) {
  return auth::secret_store::granted_keys_for_skill(skill);
}

}  // namespace orvik_runtime::user_keys::grants
