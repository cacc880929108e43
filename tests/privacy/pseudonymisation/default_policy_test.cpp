#include <gtest/gtest.h>

#include "common/random.h"
#include "privacy/detect.h"
#include "privacy/universal_generation/config.h"

using namespace orvik_runtime::privacy;

// Identifiers that every request carries (request ids, session ids, model
// names) must never be detected under the default policy: the guard would
// then refuse every filtered request.
TEST(DefaultPolicy, IdentifiersAndModelNamesProduceNoDetections) {
  const PrivacyPolicy policy;  // empty rule set: the defaults
  for (int i = 0; i < 10000; ++i) {
    const std::string uuid = orvik_runtime::common::new_uuid_v4();
    auto r = detect_text(uuid, policy);
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->empty()) << uuid << " -> " << (*r)[0].rule.id;
    universal_generation::PrivacyRequestNonce nonce;
    const std::string token = nonce.next_nonce();
    auto t = detect_text("[ORVIK_EMAIL_" + token + "]", policy);
    ASSERT_TRUE(t && t->empty()) << token;
  }
  for (const char* model :
       {"gpt-4o-mini", "gpt-4.1-2025-04-14", "o3-mini", "claude-3-5-sonnet-20241022", "gemini-2.0-flash-001",
        "llama-3.1-70b-instruct", "mistral-large-2411", "qwen2.5-coder-32b", "deepseek-r1-distill-llama-70b",
        "text-embedding-3-large", "openai/gpt-4o", "anthropic:claude-3-7-sonnet-latest", "chat_session_id",
        "agent_run_id", "user_turn_id", "requestId", "toolChoice", "auto", "high", "medium"}) {
    auto r = detect_text(model, policy);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->empty()) << model << " -> " << (*r)[0].rule.id;
  }
}
