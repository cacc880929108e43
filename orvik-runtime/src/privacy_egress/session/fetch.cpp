/*
 * Fetches the local privacy session with an empty, bearer-authenticated POST, reads the JSON
 * answer strictly into LocalSessionResponse, then checks it and turns it into a
 * UniversalPrivacyConfig. fetch_local_privacy_session drives the path: local_session_url,
 * client.send, parse_local_session_response, then session_to_config. Rfc3339 is a single-cursor
 * parser used only by parse_expires_at; each helper records why it failed in why_ before returning
 * false, and error() reports that reason. Failures carry one of two prefixes, so a transport or
 * status failure can be told from an answer that arrived but could not be used.
 */
#include "privacy_egress/session/fetch.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "common/text.h"

namespace orvik_runtime::privacy_egress::session {

namespace jr = common::json_reader;
namespace http = common::http;

namespace {

// Prefixes failures before any answer was read: a bad base URL, a transport error or a non-2xx
// status. kMalformed prefixes answers that arrived but were unusable.
constexpr std::string_view kRequestFailed = "privacy session request failed: ";
constexpr std::string_view kMalformed = "privacy session response was malformed: ";

// A strict RFC 3339 date-time reader: YYYY-MM-DD, "T" (either case) or one
// blank, hh:mm:ss (ss up to 60, a leap second), an optional fraction, and "Z"
// (either case) or ±hh:mm.
class Rfc3339 {
 public:
  explicit Rfc3339(std::string_view t) : t_(t) {}

  // Fields are read left to right with the one cursor pos_. The first failing digits() or expect()
  // leaves its reason in why_, which error() returns. Calendar and clock ranges are checked only
  // after the whole text is consumed.
  Result<int64_t> parse() {
    int y, mo, d, h, mi, s;
    if (!digits(4, y) || !expect('-') || !digits(2, mo) || !expect('-') || !digits(2, d)) return error();
    if (pos_ >= t_.size()) return fail("premature end of input");
    if (t_[pos_] != 'T' && t_[pos_] != 't' && t_[pos_] != ' ') return fail("invalid date and time separator");
    ++pos_;
    if (!digits(2, h) || !expect(':') || !digits(2, mi) || !expect(':') || !digits(2, s)) return error();
    // The fraction needs at least one digit and is skipped, never added: 12:00:00.999Z gives the
    // same second as 12:00:00Z.
    if (pos_ < t_.size() && t_[pos_] == '.') {
      ++pos_;
      size_t start = pos_;
      while (pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9') ++pos_;
      if (pos_ == start) return fail("invalid fraction of a second");
    }
    if (pos_ >= t_.size()) return fail("premature end of input");
    int offset = 0;
    const char z = t_[pos_];
    if (z == 'Z' || z == 'z') {
      ++pos_;
    } else if (z == '+' || z == '-') {
      ++pos_;
      int oh, om;
      if (!digits(2, oh) || !expect(':') || !digits(2, om)) return error();
      if (oh > 23 || om > 59) return fail("input is out of range");
      // The offset is held in seconds, signed by the zone: +05:30 gives (5*60+30)*60 = 19800, and
      // this is subtracted below to reach UTC.
      offset = (oh * 60 + om) * 60 * (z == '-' ? -1 : 1);
    } else {
      return fail("invalid offset");
    }
    if (pos_ != t_.size()) return fail("trailing input");
    using namespace std::chrono;
    // year_month_day::ok() rejects impossible dates such as 2023-02-29 or month 13, which the
    // digit reader alone lets through.
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok() || h > 23 || mi > 59 || s > 60) return fail("input is out of range");
    // Unix time repeats the last second of the minute for a leap second.
    if (s == 60) s = 59;
    // Worked example: 1970-01-02T01:00:00+01:00 gives days = 1, so 86400 + 3600 - 3600 = 86400.
    const int64_t days = sys_days{ymd}.time_since_epoch().count();
    return days * 86400 + h * 3600 + mi * 60 + s - offset;
  }

 private:
  // Reads exactly n decimal digits with no sign, so "2024-1-05" fails at the month.
  bool digits(int n, int& out) {
    out = 0;
    for (int i = 0; i < n; ++i) {
      if (pos_ >= t_.size()) {
        why_ = "premature end of input";
        return false;
      }
      const char c = t_[pos_];
      if (c < '0' || c > '9') {
        why_ = "input contains invalid characters";
        return false;
      }
      out = out * 10 + (c - '0');
      ++pos_;
    }
    return true;
  }
  bool expect(char c) {
    if (pos_ >= t_.size()) {
      why_ = "premature end of input";
      return false;
    }
    if (t_[pos_] != c) {
      why_ = "input contains invalid characters";
      return false;
    }
    ++pos_;
    return true;
  }
  std::unexpected<std::string> error() { return fail(why_); }

  std::string_view t_;
  size_t pos_ = 0;
  std::string why_ = "input contains invalid characters";
};

}  // namespace

Result<web_api::Url> local_session_url(std::string_view base_url) {
  return web_api::join_request_address(base_url, kLocalSessionRoute);
}

jr::Read<LocalSessionResponse> parse_local_session_response(std::string_view body) {
  auto doc = jr::Document::parse(body);
  if (!doc) return std::unexpected(doc.error());
  LocalSessionResponse r;
  // Only "enabled" is required at this stage. The other fields may be absent because
  // session_to_config decides which are needed, and it does so only when enabled is true.
  auto ok = jr::RecordReader(doc->root(), "struct LocalSessionResponse")
                .required("enabled", jr::into(r.enabled))
                .optional("organizationId", jr::into(r.organization_id))
                .optional("policyVersion", jr::into(r.policy_version))
                .optional("policy",
                          [&r](const jr::Value& v) -> jr::Read<void> {
                            // The nested policy has its own strict reader, and its error is passed
                            // up unchanged.
                            auto p = read_session_policy(v);
                            if (!p) return std::unexpected(p.error());
                            r.policy = std::move(*p);
                            return {};
                          })
                .optional("sessionId", jr::into(r.session_id))
                .optional("secret", jr::into(r.secret))
                .optional("sessionToken", jr::into(r.session_token))
                .optional("expiresAt", jr::into(r.expires_at))
                .read();
  if (!ok) return std::unexpected(ok.error());
  return r;
}

// A value that is only white space counts as missing, like an absent field; the value kept is the
// trimmed one.
Result<std::string> required_field(const std::optional<std::string>& value, std::string_view name) {
  if (value) {
    std::string_view trimmed = common::trim(*value);
    if (!trimmed.empty()) return std::string(trimmed);
  }
  return fail("enabled privacy session is missing " + std::string(name));
}

Result<int64_t> parse_expires_at(std::string_view text) {
  auto seconds = Rfc3339(text).parse();
  if (!seconds) return fail("privacy session expiresAt was malformed: " + seconds.error());
  return *seconds;
}

Result<LocalPrivacySession> session_to_config(LocalSessionResponse r) {
  // A disabled answer gives a session with no configuration, even when other fields are present or
  // invalid.
  if (!r.enabled) return LocalPrivacySession{};
  // Fields are checked in a fixed order, so the error names the first one missing: an answer
  // lacking both secret and sessionId reports secret.
  auto organization = required_field(r.organization_id, "organizationId");
  if (!organization) return fail(organization.error());
  auto version = required_field(r.policy_version, "policyVersion");
  if (!version) return fail(version.error());
  auto secret = required_field(r.secret, "secret");
  if (!secret) return fail(secret.error());
  auto session_id = required_field(r.session_id, "sessionId");
  if (!session_id) return fail(session_id.error());
  auto session_token = required_field(r.session_token, "sessionToken");
  if (!session_token) return fail(session_token.error());
  auto expiry_text = required_field(r.expires_at, "expiresAt");
  if (!expiry_text) return fail(expiry_text.error());
  // The organisation id is sent back as a request header on every filtered
  // request; a value that could split or forge headers is refused here, once,
  // instead of being stored and failing (or worse) later.
  if (!http::is_valid_header_value(*organization)) {
    return fail(std::string(kMalformed) + "organizationId holds a control character");
  }
  auto expires = parse_expires_at(*expiry_text);
  if (!expires) return fail(expires.error());
  // The policy is checked after expiresAt, so an answer with both a malformed expiresAt and no
  // policy reports the expiresAt error.
  if (!r.policy) return fail("enabled privacy session is missing policy");
  // A policy without a media section allows neither vision nor audio. The same two flags go into
  // both the runtime policy and the config.
  const bool allow_vision = r.policy->media ? r.policy->media->allow_vision : false;
  const bool allow_audio = r.policy->media ? r.policy->media->allow_audio : false;
  auto policy = session_policy_to_runtime_policy(*version, std::move(*r.policy), allow_vision, allow_audio);
  if (!policy) return fail(policy.error());

  UniversalPrivacyConfig c;
  c.secret = std::move(*secret);
  c.organization_id = std::move(*organization);
  c.policy_version = std::move(*version);
  c.policy = std::move(*policy);
  c.allow_vision = allow_vision;
  c.allow_audio = allow_audio;
  c.session_id = std::move(*session_id);
  c.session_token = std::move(*session_token);
  // expires_at is whole Unix seconds; universal_privacy_config_state compares it with the clock on
  // every read, so expiry is never stored.
  c.expires_at = *expires;
  return LocalPrivacySession{std::move(c)};
}

Result<LocalPrivacySession> fetch_local_privacy_session(const std::optional<std::string>& organization_id,
                                                        const std::string& base_url,
                                                        const std::string& access_token,
                                                        const http::Client& client,
                                                        const common::CancellationToken* cancel) {
  auto url = local_session_url(base_url);
  if (!url) return fail(std::string(kRequestFailed) + url.error());
  http::Request request("POST", url->serialize());
  request.header("Authorization", "Bearer " + access_token, /*sensitive=*/true);
  if (organization_id) {
    std::string_view trimmed = common::trim(*organization_id);
    // An organisation id that is blank or only white space sends no header at all, never an empty
    // one.
    if (!trimmed.empty()) request.header("x-orvik-organization-id", std::string(trimmed));
  }
  // No body and no content type: an empty POST, "Content-Length: 0".
  request.body = std::string();
  request.content_type.reset();
  // A Body-kind error from the client is reported below with the malformed prefix, not the
  // request-failed one.
  request.max_body_bytes = kMaxSessionAnswerBytes;

  auto response = client.send(request, cancel);
  if (!response) {
    if (response.error().kind == http::ErrorKind::Body) {
      return fail(std::string(kMalformed) + response.error().text());
    }
    return fail(std::string(kRequestFailed) + response.error().text());
  }
  // A non-2xx status is reported by its code and standard reason only, e.g. "HTTP 503 Service
  // Unavailable"; the body is not used.
  if (!response->is_success()) {
    std::string status = "HTTP " + std::to_string(response->status);
    std::string_view reason = http::canonical_reason(response->status);
    if (!reason.empty()) status += " " + std::string(reason);
    return fail(std::string(kRequestFailed) + status);
  }
  auto parsed = parse_local_session_response(response->body);
  // Reader errors get the malformed prefix here; session_to_config errors pass through with their
  // own texts.
  if (!parsed) return fail(std::string(kMalformed) + parsed.error().text());
  return session_to_config(std::move(*parsed));
}

}  // namespace orvik_runtime::privacy_egress::session
