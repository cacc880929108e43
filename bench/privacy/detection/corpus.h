// Texts for the detection benchmarks: realistic chat, and hostile one-line
// texts built to make a detector's work grow faster than the text.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace detection_bench {

// Cuts `text` to at most `bytes` on a character boundary.
inline void cut_to(std::string& text, std::size_t bytes) {
  if (text.size() <= bytes) return;
  std::size_t cut = bytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
}

// Korean/English chat lines, some holding contact details.
inline std::string chat_text(std::size_t bytes) {
  static const char* lines[] = {
      "[10:02] 민수: 내일 회의 자료 보냈어요. 확인 부탁드립니다.\n",
      "[10:03] Jane: Thanks! I'll review the deck before lunch and ping you.\n",
      "[10:04] 민수: 연락처는 010-2345-6789 이고 메일은 minsu.kim@example.co.kr 로 주세요.\n",
      "[10:05] Jane: Sure, my number is +82 10 9876 5432, office (02) 555-0199.\n",
      "[10:06] 지영: 서울특별시 강남구 테헤란로 123, 5층 회의실에서 봬요~\n",
      "[10:07] Jane: The build 20240115 failed again, ticket 88213 has the log.\n",
      "[10:08] 민수: 주문번호 2024-0012-7781 건은 처리 완료됐습니다 👍\n",
      "[10:09] 지영: ＡＢＣ 프로젝트 일정은 ３월 ２일로 확정!\n",
      "[10:10] Jane: See /home/jane/projects/report.md and https://example.org/a?b=c\n",
      "[10:11] 민수: 오늘 점심은 김치찌개 어때요? 12시 30분에 로비에서 만나요.\n",
  };
  std::string out;
  std::mt19937 rng(42);
  while (out.size() < bytes) out += lines[rng() % std::size(lines)];
  cut_to(out, bytes);
  return out;
}

// Korean team chat in which about 46% of the bytes are Hangul, with one
// planted value every ~400 bytes, in turn an e-mail address, a Korean mobile
// number, a card number, a resident registration number, a cloud access
// key, a token, an IPv4 address and a URL.
inline std::string hangul_chat(std::size_t bytes) {
  static const char* lines[] = {
      "[10:02] 민수: 오늘 오후 세 시 회의는 3층 대회의실로 옮겼습니다. 자료는 미리 봐 주세요.\n",
      "[10:03] Jane: Got it, I'll bring the Q3 numbers and the updated roadmap slides.\n",
      "[10:04] 지영: 고객사 요청 사항 정리해서 공유 드라이브에 올려 두었어요 ㅎㅎ\n",
      "[10:05] Tom: The staging deploy is green now, latency back under 200ms. 👍\n",
      "[10:06] 민수: 점심은 근처 국밥집 어떠세요? 12시 반에 로비에서 만나요~\n",
      "[10:07] Jane: ok! also pls review PR #4821 before EOD, it blocks the release.\n",
      "[10:08] 지영: 다음 주 워크숍 장소 후보 세 곳 비교표 만들었습니다. 의견 주세요!\n",
      "[10:09] Tom: FYI build 20240115 failed on the arm64 runner, retrying now.\n",
      "[10:11] 지영: 네 알겠습니다. 회의 끝나고 바로 정리해서 다시 말씀드릴게요.\n",
  };
  static const char* planted[] = {
      "[10:10] 민수: 담당자 메일은 minsu.kim@example.co.kr 입니다.\n",
      "[10:10] 지영: 급하면 010-2345-6789 로 전화 주세요.\n",
      "[10:10] 민수: 환불 카드번호 4532 0151 1283 0366 확인 부탁해요.\n",
      "[10:10] 지영: 신청서에 주민번호 900101-1234567 이 적혀 있었어요.\n",
      "[10:10] Tom: old key AKIAIOSFODNN7EXAMPLE must be rotated today.\n",
      "[10:10] Tom: token ghp_aB3dE5fG7hJ9kL1mN3pQ5rS7tU9vW1xY3zA5 leaked in the log.\n",
      "[10:10] Jane: the db host is 10.2.33.41 behind the bastion.\n",
      "[10:10] 민수: 문서는 https://wiki.example.com/pages/88213 에 있어요.\n",
  };
  std::string out;
  std::mt19937 rng(46);
  std::size_t since_planted = 0, next_value = 0;
  while (out.size() < bytes) {
    if (since_planted >= 300) {  // with the line lengths, one value every ~420 bytes
      out += planted[next_value++ % std::size(planted)];
      since_planted = 0;
    }
    const char* line = lines[rng() % std::size(lines)];
    out += line;
    since_planted += std::char_traits<char>::length(line);
  }
  cut_to(out, bytes);
  return out;
}

// Share of the bytes of `text` that belong to Hangul syllables.
inline double hangul_share(std::string_view text) {
  std::size_t hangul = 0;
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0xEA || b > 0xED) continue;
    const char32_t c = ((b & 0x0F) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                       (static_cast<unsigned char>(text[i + 2]) & 0x3F);
    if (c >= 0xAC00 && c <= 0xD7A3) hangul += 3;
  }
  return static_cast<double>(hangul) / static_cast<double>(text.size());
}

// Developer chat as it reaches the model: Korean and English messages
// between code blocks, configuration files, URLs and log excerpts, with the
// occasional contact detail, identifier or credential.
inline std::string mixed_chat(std::size_t bytes) {
  static const char* messages[] = {
      "[09:14] 민수: 배포 로그 확인해 주세요. 결제 API에서 에러가 계속 나요.\n",
      "[09:15] Jane: Looking now. Which pod is it, the one on node-3?\n",
      "[09:16] 지영: 네, 어제 저녁부터요. 고객센터 1588-1234 로 문의가 20건 넘게 들어왔어요.\n",
      "[09:17] Jane: Can you paste the config? Redact the password first please.\n",
      "[09:18] 민수: 담당자 김민수 (minsu.kim@example.co.kr, 010-2345-6789) 에게도 공유했습니다.\n",
      "[09:19] Tom: I think the retry loop is the culprit, see the snippet below.\n",
      "[09:20] 지영: 문서는 https://wiki.example.com/pages/viewpage.action?pageId=88213 에 있어요.\n",
      "[09:21] Jane: ok, and the runbook at https://docs.example.org/runbooks/payments#timeouts\n",
      "[09:22] 민수: 환불 요청 건 카드번호는 4532 0151 1283 0366 이고 승인번호 30021177 입니다.\n",
      "[09:23] Tom: Let's pair at 2pm, room 5B. I'll bring the laptop.\n",
      "[09:24] 지영: 오늘 점심은 다들 뭐 드실래요? 김치찌개 어때요 🙂\n",
      "[09:25] Jane: ＡＰＩ 응답 시간이 ３초 넘게 걸려요 — timeout is 3000ms.\n",
  };
  static const char* blocks[] = {
      "```python\n"
      "def connect(host: str, port: int = 5432) -> Connection:\n"
      "    url = f\"postgres://app:{password}@{host}:{port}/orders\"\n"
      "    for attempt in range(3):\n"
      "        try:\n"
      "            return psycopg2.connect(url, connect_timeout=10)\n"
      "        except OperationalError as e:\n"
      "            log.warning(\"retry %d: %s\", attempt, e)\n"
      "            time.sleep(2 ** attempt)\n"
      "    raise RuntimeError(\"database unavailable\")\n"
      "```\n",
      "```ts\n"
      "export async function fetchOrders(userId: string, page = 1): Promise<Order[]> {\n"
      "  const res = await fetch(`${BASE_URL}/v1/users/${userId}/orders?page=${page}&limit=50`, {\n"
      "    headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },\n"
      "  });\n"
      "  if (!res.ok) throw new Error(`orders ${res.status}: ${await res.text()}`);\n"
      "  return (await res.json()).items as Order[];\n"
      "}\n"
      "```\n",
      "```bash\n"
      "kubectl -n payments logs deploy/payment-api --since=1h | grep -E 'ERROR|WARN' | tail -n 200\n"
      "curl -sS -H \"Authorization: Bearer $TOKEN\" 'https://api.example.com/v1/items?limit=50&offset=100'\n"
      "export PATH=$HOME/.local/bin:$PATH && cd /home/jane/work/payment-api && make test\n"
      "```\n",
      "```sql\n"
      "SELECT o.id, o.user_id, o.total_krw, o.created_at\n"
      "  FROM orders o JOIN users u ON u.id = o.user_id\n"
      " WHERE o.created_at >= '2024-03-01' AND o.status IN ('PAID', 'REFUNDED')\n"
      " ORDER BY o.created_at DESC LIMIT 100;\n"
      "```\n",
      "```yaml\n"
      "database:\n"
      "  host: db.internal.example.com\n"
      "  port: 5432\n"
      "  name: orders\n"
      "  user: app\n"
      "  password: ${DB_PASSWORD}\n"
      "  pool: { min: 2, max: 20, idle_timeout: 30s }\n"
      "redis:\n"
      "  url: redis://cache.internal:6379/0\n"
      "features:\n"
      "  new_checkout: true\n"
      "  refund_limit_krw: 500000\n"
      "```\n",
      "```json\n"
      "{\n"
      "  \"service\": \"payment-api\",\n"
      "  \"version\": \"2.14.3\",\n"
      "  \"endpoint\": \"https://pay.example.com/v2/charge\",\n"
      "  \"timeoutMs\": 3000,\n"
      "  \"retries\": 3,\n"
      "  \"regions\": [\"ap-northeast-2\", \"us-east-1\"],\n"
      "  \"owner\": \"team-payments@example.com\"\n"
      "}\n"
      "```\n",
      "```ini\n"
      "[server]\n"
      "listen = 0.0.0.0:8080\n"
      "workers = 8\n"
      "log_level = info\n"
      "[upstream]\n"
      "api_key = changeme\n"
      "base_url = https://partner.example.net/api\n"
      "```\n",
      "```\n"
      "2024-03-18T09:14:22.381Z INFO  [http-nio-8080-exec-7] c.e.o.OrderController - GET /api/orders/88213 200 12ms ip=10.2.33.41 uid=4411\n"
      "2024-03-18T09:14:22.902Z WARN  [http-nio-8080-exec-2] c.e.p.PaymentClient - retry 2/3 after 504 from pay.example.com (1502ms)\n"
      "2024-03-18T09:14:23.117Z ERROR [http-nio-8080-exec-2] c.e.p.PaymentService - charge failed order=88213 amount=129000\n"
      "java.net.SocketTimeoutException: Read timed out\n"
      "\tat java.base/java.net.SocketInputStream.socketRead0(Native Method)\n"
      "\tat com.example.payments.PaymentClient.charge(PaymentClient.java:142)\n"
      "\tat com.example.payments.PaymentService.pay(PaymentService.java:88)\n"
      "```\n",
      "```\n"
      "192.168.10.24 - - [18/Mar/2024:09:14:22 +0900] \"GET /static/app.3f9a1c.js HTTP/1.1\" 200 51234 \"-\" \"Mozilla/5.0 (Macintosh; Intel Mac OS X 14_3)\"\n"
      "10.2.33.41 - - [18/Mar/2024:09:14:23 +0900] \"POST /api/v2/charge HTTP/1.1\" 504 167 \"https://shop.example.com/checkout\" \"okhttp/4.12.0\"\n"
      "Mar 18 09:14:25 node-3 kubelet[1123]: Liveness probe failed: HTTP probe failed with statuscode: 503\n"
      "```\n",
  };
  std::string out;
  std::mt19937 rng(2024);
  while (out.size() < bytes) {
    const unsigned r = rng() % 100;
    if (r < 60) {
      out += messages[rng() % std::size(messages)];
    } else {
      out += blocks[rng() % std::size(blocks)];
    }
  }
  cut_to(out, bytes);
  return out;
}

// One-line texts (no line break) that press on particular detectors.
struct HostileText {
  const char* name;
  std::string (*make)(std::size_t bytes);
};

inline std::string repeat_to(std::string_view unit, std::size_t bytes) {
  std::string out;
  out.reserve(bytes + unit.size());
  while (out.size() < bytes) out.append(unit);
  cut_to(out, bytes);
  return out;
}

// `bytes` random characters of an ASCII alphabet.
inline std::string random_from(std::string_view alphabet, std::size_t bytes, unsigned seed) {
  std::string out;
  out.reserve(bytes);
  std::mt19937 rng(seed);
  while (out.size() < bytes) out += alphabet[rng() % alphabet.size()];
  return out;
}

inline std::string random_pieces(std::size_t bytes) {
  static constexpr std::string_view kPieces[] = {
      "a", "Z", "k", "s", "0", "7", "9", "-", "_", " ", "=", ":", "?", "&", ".", "/",
      "\"", "'", "가", "는", "１", "٣", "@", "eyJ", "sk-", "token", "P", "M", "\\", "년", "월",
      "일", "키", "살", "010", "님", "cm"};
  std::string out;
  std::mt19937 rng(42);
  while (out.size() < bytes) out.append(kPieces[rng() % std::size(kPieces)]);
  cut_to(out, bytes);
  return out;
}

inline const std::vector<HostileText>& hostile_texts() {
  static const std::vector<HostileText> texts = {
      {"digits", [](std::size_t n) { return random_from("0123456789", n, 7); }},
      {"base64",
       [](std::size_t n) {
         return random_from("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", n, 7);
       }},
      {"dotted_at", [](std::size_t n) { return repeat_to("a.", n - 4) + "@aaa"; }},
      {"digit_dash", [](std::size_t n) { return repeat_to("1-", n); }},
      {"digit_groups", [](std::size_t n) { return repeat_to("123456789012345678901234567890 ", n); }},
      {"token_prefixes",
       [](std::size_t n) {
         return repeat_to("eyJaaaaaaaaaaaa.aaaaaaaaaaaa.------------sk-proj-------------------------------"
                          "AKIAAAAAAAAAAAAAAAAAAAAAAAAAAA",
                          n);
       }},
      {"glued_db_urls", [](std::size_t n) { return repeat_to("xredis://user:pw@host", n); }},
      {"key_words", [](std::size_t n) { return repeat_to("password token secret api key 비밀번호 use a and ", n); }},
      {"id_numbers",
       [](std::size_t n) { return repeat_to("11 22 123456 78 900101-1234567 123-45-67891 ", n); }},
      {"key_headers", [](std::size_t n) { return repeat_to("-----BEGIN RSA PRIVATE KEY----- ", n); }},
      {"random_pieces", random_pieces},
      {"dates", [](std::size_t n) { return repeat_to("오늘 2024.01.15 ", n); }},
      // Every match rejected and looked into: rows of four-digit figures,
      // numbered telephone lists, and numbers and keys glued to particles.
      {"figure_rows", [](std::size_t n) { return repeat_to("1234 5678 9012 3456 7890 ", n); }},
      {"ones", [](std::size_t n) { return repeat_to("1 ", n); }},
      {"fours", [](std::size_t n) { return repeat_to("1234 ", n); }},
      {"year_rows", [](std::size_t n) { return repeat_to("연도 2016 2017 2018 2019 2020 2021\n", n); }},
      {"numbered_phones",
       [](std::size_t n) { return repeat_to("1. 010-1234-5678 2) 02-123-4567 30 1588-1234 ", n); }},
      {"glued_numbers",
       [](std::size_t n) {
         return repeat_to("번호는010-1234-5678을 주민번호는900101-1234567 키는ghp_aaaaaaaaaaaaaaaaaaaaaaaa를 ", n);
       }},
      // Rows read as a whole: a card beside a year, two cards, rows of
      // figures that begin as cards do, lists of time ranges, area codes
      // closed by a bracket and telephone numbers in mixed joins.
      {"card_rows", [](std::size_t n) { return repeat_to("2015 5323 6405 6224 1549\n5458 0730 2157 3681 5193 0364 2621 2999\n", n); }},
      {"card_figure_rows", [](std::size_t n) { return repeat_to("5323 6405 6224 1549 2015 ", n); }},
      {"range_rows", [](std::size_t n) { return repeat_to("0740-1730 1640-2120 ", n); }},
      {"bracket_phones", [](std::size_t n) { return repeat_to("2) 031)437-7271 3 02)551-6038 1. 010-3022 0728 ", n); }},
      // A telephone number, a year and card digits on one line; rows of
      // cards with expiries and years.
      {"phone_year_cards", [](std::size_t n) { return repeat_to("010-1234-5678 2024 5323 6405 6224 1549 ", n); }},
      {"card_expiry_rows",
       [](std::size_t n) { return repeat_to("5323 6405 6224 1549 0427 2015\n5458 0730 2157 3681 1226 2019 2020\n", n); }},
      // What stands between items: marks set off by blanks, words glued to
      // numbers, times before figures, figures with units, words of a kind.
      {"dash_rows", [](std::size_t n) { return repeat_to("1234 - 5678 - ", n); }},
      {"glued_words", [](std::size_t n) { return repeat_to("TEL010-1234-5678 M1588-1234 mobile_02)123-4567 ", n); }},
      // Rows of two to five groups of four digits glued to a word of a kind,
      // some with an ending glued after them.
      {"glued_word_rows",
       [](std::size_t n) {
         static constexpr std::string_view kWords[] = {"연락처는", "TEL", "카드", "mobile_", "HP", "전화"};
         std::string out;
         std::mt19937 rng(7);
         while (out.size() < n) {
           out += kWords[rng() % std::size(kWords)];
           for (unsigned g = 0, groups = 2 + rng() % 4; g < groups; ++g) {
             const unsigned digits = rng() % 10000;
             if (g > 0) out += '-';
             for (unsigned d = 1000; d > 0; d /= 10) out += static_cast<char>('0' + digits / d % 10);
           }
           out += rng() % 2 ? "인데 " : " ";
         }
         cut_to(out, n);
         return out;
       }},
      // Letters glued to digits that make codes, not numbers: nothing to find.
      {"glued_codes",
       [](std::size_t n) { return repeat_to("KR010-2024-0012 SM-G9910 AB1234-5678 X1588-1234 T2024-1231 ", n); }},
      // A row of figures joined by en dashes, as detect_text reads it.
      {"en_dash_rows", [](std::size_t n) { return repeat_to("1234 \u2013 5678 \u2013 ", n); }},
      {"time_logs", [](std::size_t n) { return repeat_to("01:03:02 5190 9721 1489 7905 ", n); }},
      {"unit_rows", [](std::size_t n) { return repeat_to("5432 6948 4690 3075 3500원 ", n); }},
      {"label_rows", [](std::size_t n) { return repeat_to("카드 3570 9101 1314 0887 5104 ", n); }},
      {"record_dates",
       [](std::size_t n) { return repeat_to("홍길동 | 1990.01.01 | 010-1234-5678 | a@b.co ", n); }},
      {"hangul_run",
       [](std::size_t n) {
         static constexpr std::string_view kSyllables[] = {"가", "나", "다", "라", "마", "바", "사",
                                                           "아", "자", "역", "동", "구", "시", "로",
                                                           "길", "님", "씨", "팀", "과", "대"};
         std::string out;
         std::mt19937 rng(3);
         while (out.size() < n) out.append(kSyllables[rng() % std::size(kSyllables)]);
         cut_to(out, n);
         return out;
       }},
      {"attributes", [](std::size_t n) { return repeat_to("키 175 몸무게 70kg 30살 AB형 서울시 강남구 역삼동 ", n); }},
      {"words", [](std::size_t n) { return repeat_to("word ", n - 1) + "!"; }},
      {"a_run", [](std::size_t n) { return std::string(n - 1, 'a') + "b"; }},
  };
  return texts;
}

}  // namespace detection_bench
