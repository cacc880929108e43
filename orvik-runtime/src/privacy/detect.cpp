#include "privacy/detect.h"

namespace orvik_runtime::privacy {

DetectOutcome detect_text(std::string_view, const PrivacyPolicy&) {
  return std::unexpected(PrivacyPolicyError{"__detection__", "not yet built"});
}
DetectOutcome run_detectors(std::string_view text, const PrivacyPolicy& p) { return detect_text(text, p); }

}  // namespace orvik_runtime::privacy
