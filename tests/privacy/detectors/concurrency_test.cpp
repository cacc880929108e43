// Many threads running the detectors at once, from the very first use of
// their patterns (each test runs in a fresh process under ctest), see the
// same results as one thread.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "privacy/detectors/kr_ids.h"
#include "privacy/detectors/paths.h"
#include "privacy/detectors/payment.h"
#include "privacy/detectors/secrets.h"
#include "detector_fixtures.h"

using namespace orvik_runtime::privacy;

namespace {

// Seven detectors append to one vector in a fixed call order, and nothing sorts or merges them.
// Results on the same text are therefore compared element for element, which only holds because
// every thread and the single-thread run call this same function.
std::vector<DetectorResult> detect_all(std::string_view text) {
  std::vector<DetectorResult> out;
  detectors::secrets::detect_secrets(text, out);
  detectors::payment::detect_credit_cards(text, out);
  detectors::kr_ids::detect_kr_rrn(text, out);
  detectors::kr_ids::detect_kr_frn(text, out);
  detectors::kr_ids::detect_kr_brn(text, out);
  detectors::kr_ids::detect_kr_contextual_ids(text, out);
  detectors::paths::detect_local_usernames(text, out);
  return out;
}

std::vector<std::string> corpus() {
  // The 24-character value (pieces of 5, 5, 5, 5 and 4) is reused as a bearer token, the tail of a
  // prefixed token, a JSON secret and a connection-string password.
  const std::string r24 = std::string("Qw7Er") + "Ty9Ui" + "Op3As" + "Df5Gh" + "Jk2L";
  return {
      "Authorization: Bearer " + r24 + "\n" + std::string("gh") + "p_" + r24 + " 사용",
      "카드 " + detector_fixtures::with_luhn_digit("453201511283036") + " 결제, 주민 900101-1234567",
      "여권 M12345678 운전면허 11-22-123456-78 국민은행 123-456-789012 통관 P123456789012",
      "법인 110111-1234567, 사업자 123-45-67891, 파일 /Users/minji/x C:\\Users\\kim\\y",
      "{\"client_secret\": \"" + r24 + "\"} postgres://u:" + r24 + "@h/db",
  };
}

}  // namespace

TEST(ConcurrentDetection, EightThreadsSeeWhatOneSees) {
  const auto texts = corpus();
  constexpr int kThreads = 8;
  // seen[t] is written only by thread t, and the outer vector is sized before any thread starts,
  // so the threads need no lock.
  std::vector<std::vector<std::vector<DetectorResult>>> seen(kThreads);
  // Start barrier: each thread counts itself in and yields until all eight have, so their first
  // detector calls overlap instead of one thread finishing early.
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ready.fetch_add(1);
      while (ready.load() < kThreads) std::this_thread::yield();
      for (int round = 0; round < 20; ++round) {
        for (const auto& text : texts) seen[t].push_back(detect_all(text));
      }
    });
  }
  for (auto& th : threads) th.join();

  std::vector<std::vector<DetectorResult>> alone;
  for (int round = 0; round < 20; ++round) {
    for (const auto& text : texts) alone.push_back(detect_all(text));
  }
  std::size_t total = 0;
  for (const auto& r : alone) total += r.size();
  EXPECT_GT(total, 20u * texts.size());  // the corpus really has detections
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(seen[t], alone) << "thread " << t;
}
