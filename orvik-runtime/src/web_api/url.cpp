/*
 * Parses an absolute URL text into its parts and serialises them back. Url::parse trims the input
 * and reads the scheme. For special schemes or a leading "//", it then splits the authority into
 * user information, host and port. The rest is cut at the first "#" and then the first "?", and
 * what remains becomes a path, either hierarchical through parse_path or opaque. Hosts go through
 * parse_host, which picks bracketed IPv6, an opaque host for non-special schemes, or a
 * percent-decoded domain mapped by domain_to_ascii and read as IPv4 when its last label is a
 * number. set_host and joined reuse parse_host and parse_path, so an existing Url is changed by
 * the parser's own rules.
 */
#include "web_api/url.h"

#include <arpa/inet.h>
#include <idn2.h>

#include <algorithm>
#include <array>
#include <vector>

#include "common/text.h"

namespace orvik_runtime::web_api {
namespace {

std::optional<uint16_t> default_port(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  if (scheme == "ftp") return 21;
  return std::nullopt;
}

// Special schemes get "\\" as a slash, any count of leading slashes, a required host (file
// excepted), the special query set and a path that is never empty.
bool is_special(std::string_view scheme) {
  return scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss" || scheme == "ftp" ||
         scheme == "file";
}

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

enum class EncodeSet { C0Control, Fragment, Query, SpecialQuery, Path, Userinfo };

// Every set holds all bytes below 0x20 and from 0x7F up, so UTF-8 sequences are escaped byte by
// byte. "%" is in no set, so existing escapes pass through and encoding an already encoded text
// with the same set changes nothing.
bool in_set(unsigned char c, EncodeSet set) {
  if (c < 0x20 || c > 0x7E) return true;  // C0 controls, DEL and non-ASCII
  switch (set) {
    case EncodeSet::C0Control:
      return false;
    case EncodeSet::Fragment:
      return c == ' ' || c == '"' || c == '<' || c == '>' || c == '`';
    case EncodeSet::Query:
      return c == ' ' || c == '"' || c == '#' || c == '<' || c == '>';
    case EncodeSet::SpecialQuery:
      return c == ' ' || c == '"' || c == '#' || c == '<' || c == '>' || c == '\'';
    case EncodeSet::Path:
      return c == ' ' || c == '"' || c == '#' || c == '<' || c == '>' || c == '?' || c == '`' || c == '{' ||
             c == '}';
    case EncodeSet::Userinfo:
      return c == ' ' || c == '"' || c == '#' || c == '<' || c == '>' || c == '?' || c == '`' || c == '{' ||
             c == '}' || c == '/' || c == ':' || c == ';' || c == '=' || c == '@' || c == '[' || c == '\\' ||
             c == ']' || c == '^' || c == '|';
  }
  return false;
}

// Each byte in the set becomes "%" and two upper-case hex digits of its value, e.g. a space (0x20)
// gives "%20"; other bytes are copied.
std::string encode(std::string_view s, EncodeSet set) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (in_set(c, set)) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A "%" is decoded only when two hex digits follow it; in "%zz" or a final "%4" it stays a literal
// byte. Decoded bytes may be anything, NUL included, which is why parse_host checks the result.
std::string percent_decode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      const int a = hex_value(s[i + 1]);
      const int b = hex_value(s[i + 2]);
      if (a >= 0 && b >= 0) {
        out += static_cast<char>(a * 16 + b);
        i += 2;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// One IPv4 part in decimal, 0x hex or 0 octal; nothing when not a number.
std::optional<uint64_t> ipv4_number(std::string_view part) {
  if (part.empty()) return std::nullopt;
  int radix = 10;
  // The prefix picks the radix: "0x1F" reads as hex 31, "017" as octal 15, "17" as decimal; a lone
  // "0" stays decimal.
  if (part.size() >= 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
    radix = 16;
    part.remove_prefix(2);
  } else if (part.size() >= 2 && part[0] == '0') {
    radix = 8;
    part.remove_prefix(1);
  }
  // Only a bare prefix reaches here, e.g. "0x", which counts as zero.
  if (part.empty()) return 0;
  uint64_t v = 0;
  for (char c : part) {
    int d = hex_value(c);
    if (d < 0 || d >= radix) return std::nullopt;
    v = v * radix + static_cast<uint64_t>(d);
    // Clamping keeps v from wrapping on long inputs while leaving it above 2^32, the largest limit
    // parse_ipv4 allows for any part, so the part is still refused there.
    if (v > 0xFFFFFFFFull * 256) v = 0xFFFFFFFFull * 256;  // saturate: too large anyway
  }
  return v;
}

// The parts of a host between its dots, empty ones included.
std::vector<std::string_view> dot_separated(std::string_view host) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Running i up to size() closes the last part, so "a..b." gives "a", "", "b", "" and an empty
  // host gives one empty part; the vector is never empty, which callers' back() relies on.
  for (size_t i = 0; i <= host.size(); ++i) {
    if (i == host.size() || host[i] == '.') {
      parts.push_back(host.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// One trailing empty part (a final dot) is ignored, then the last part must be all digits or a
// valid ipv4_number. "example.com" stays a domain ("com" has a digit outside radix 10), while
// "1.2.3." and "a.0x10" go to parse_ipv4. A host of just "." is not a number.
bool ends_in_number(std::string_view host) {
  std::vector<std::string_view> parts = dot_separated(host);
  if (parts.back().empty()) {
    if (parts.size() == 1) return false;
    parts.pop_back();
  }
  std::string_view last = parts.back();
  if (!last.empty()) {
    bool all_digits = true;
    for (char c : last) all_digits = all_digits && is_digit(c);
    if (all_digits) return true;
  }
  return ipv4_number(last).has_value();
}

Result<std::string> parse_ipv4(std::string_view host) {
  std::vector<std::string_view> parts = dot_separated(host);
  if (parts.size() > 1 && parts.back().empty()) parts.pop_back();
  if (parts.size() > 4) return fail("invalid IPv4 address");
  std::vector<uint64_t> numbers;
  for (auto p : parts) {
    auto n = ipv4_number(p);
    if (!n) return fail("invalid IPv4 address");
    numbers.push_back(*n);
  }
  for (size_t i = 0; i + 1 < numbers.size(); ++i) {
    if (numbers[i] > 255) return fail("invalid IPv4 address");
  }
  if (numbers.back() >= (1ull << (8 * (5 - numbers.size())))) return fail("invalid IPv4 address");
  uint64_t ipv4 = numbers.back();
  for (size_t i = 0; i + 1 < numbers.size(); ++i) ipv4 += numbers[i] << (8 * (3 - i));
  return std::to_string((ipv4 >> 24) & 255) + "." + std::to_string((ipv4 >> 16) & 255) + "." +
         std::to_string((ipv4 >> 8) & 255) + "." + std::to_string(ipv4 & 255);
}

// inet_pton does the parsing and refuses what it cannot read; a "%" (zone identifier) is refused
// before it. The eight 16-bit pieces are rebuilt big-endian from the sixteen bytes and printed in
// lower-case hex without leading zeros.
Result<std::string> parse_ipv6(std::string_view inside) {
  in6_addr addr{};
  const std::string text(inside);
  if (text.find('%') != std::string::npos || ::inet_pton(AF_INET6, text.c_str(), &addr) != 1) {
    return fail("invalid IPv6 address");
  }
  std::array<uint16_t, 8> pieces{};
  for (int i = 0; i < 8; ++i) pieces[i] = static_cast<uint16_t>((addr.s6_addr[2 * i] << 8) | addr.s6_addr[2 * i + 1]);
  // Compress the first longest run of two or more zero pieces.
  int best = -1, best_len = 1;
  // best_len starts at 1 and only a strictly longer run replaces it, so a single zero piece is
  // never compressed and of equal runs the first wins: 1:0:0:2:0:0:3:4 becomes "1::2:0:0:3:4".
  for (int i = 0; i < 8;) {
    if (pieces[i] != 0) {
      ++i;
      continue;
    }
    int j = i;
    while (j < 8 && pieces[j] == 0) ++j;
    if (j - i > best_len) {
      best = i;
      best_len = j - i;
    }
    i = j;
  }
  std::string out = "[";
  static const char* hex = "0123456789abcdef";
  for (int i = 0; i < 8; ++i) {
    // The piece before the run already wrote its ":", so one more makes "::"; at index 0 both are
    // written here. Skipping best_len-1 plus the loop's ++i lands after the run, giving "1::" when
    // the run reaches the end.
    if (i == best) {
      out += i == 0 ? "::" : ":";
      i += best_len - 1;
      continue;
    }
    std::string piece;
    uint16_t v = pieces[i];
    do {
      piece.insert(piece.begin(), hex[v & 15]);
      v >>= 4;
    } while (v);
    out += piece;
    if (i != 7) out += ':';
  }
  out += "]";
  return out;
}

// The forbidden domain code points, all ASCII: C0 controls (NUL among
// them), space, "#", "%", "/", ":", "<", ">", "?", "@", "[", "\\", "]",
// "^", "|" and DEL.
bool is_forbidden_domain_byte(char byte) {
  const auto c = static_cast<unsigned char>(byte);
  return c <= 0x20 || c == '#' || c == '%' || c == '/' || c == ':' || c == '<' || c == '>' || c == '?' ||
         c == '@' || c == '[' || c == '\\' || c == ']' || c == '^' || c == '|' || c == 0x7F;
}

bool is_ascii(std::string_view s) {
  for (unsigned char c : s) {
    if (c >= 0x80) return false;
  }
  return true;
}

// The comparison ignores case, so "XN--" labels also go to libidn2 to be checked.
bool is_ace_label(std::string_view label) {
  return label.size() >= 4 && common::ascii_lower(label.substr(0, 4)) == "xn--";
}

// The labels of a domain as written: U+002E and the three dots that UTS #46
// maps to it (U+FF0E, U+3002, U+FF61) separate them.
std::vector<std::string_view> domain_labels(std::string_view domain) {
  // Whichever of these byte sequences matches at i sets dot_len to its length; a label ends at
  // each dot and at the end of the text, so a trailing dot leaves a final empty label.
  static constexpr std::string_view kWideDots[] = {"\xEF\xBC\x8E", "\xE3\x80\x82", "\xEF\xBD\xA1"};
  std::vector<std::string_view> labels;
  size_t start = 0;
  size_t i = 0;
  while (i <= domain.size()) {
    size_t dot_len = 0;
    if (i == domain.size() || domain[i] == '.') {
      dot_len = 1;
    } else {
      for (auto dot : kWideDots) {
        if (domain.substr(i).starts_with(dot)) dot_len = dot.size();
      }
    }
    if (dot_len == 0) {
      ++i;
      continue;
    }
    labels.push_back(domain.substr(start, i - start));
    i += dot_len;
    start = i;
  }
  return labels;
}

// Domain to ASCII as URLs use it: UTS #46 processing, non-transitional, with
// neither the hyphen checks nor the STD3 rules nor DNS lengths. A name of
// ASCII labels none of which begins with "xn--" is only lower-cased (the
// Standard's own shortcut). Any other label is mapped, checked and
// Punycode-encoded by libidn2, one label at a time, so that ASCII labels keep
// the Standard's leniency (hyphens anywhere, "_").
Result<std::string> domain_to_ascii(const std::string& domain) {
  const std::vector<std::string_view> labels = domain_labels(domain);
  // The fast path needs every byte ASCII and no "xn--" label; "Example.COM" then simply becomes
  // "example.com".
  bool shortcut = is_ascii(domain);
  for (auto label : labels) shortcut = shortcut && !is_ace_label(label);
  if (shortcut) return common::ascii_lower(domain);

  std::string out;
  // Labels are rejoined with "." whatever dot separated them, so a wide dot in the input comes out
  // as ASCII. On a library failure any output is freed and libidn2's reason is returned.
  for (size_t i = 0; i < labels.size(); ++i) {
    if (i) out += '.';
    if (is_ascii(labels[i]) && !is_ace_label(labels[i])) {
      out += common::ascii_lower(labels[i]);
      continue;
    }
    const std::string label(labels[i]);
    char* converted = nullptr;
    // Non-transitional processing keeps deviation characters such as "ß" instead of mapping them.
    const int rc = idn2_to_ascii_8z(label.c_str(), &converted, IDN2_NONTRANSITIONAL);
    if (rc != IDN2_OK) {
      idn2_free(converted);
      return fail(std::string("invalid international domain name: ") + idn2_strerror(rc));
    }
    out += converted;
    idn2_free(converted);
  }
  // Reached only when there is one label and it converts to an empty string, since two or more
  // labels always add a ".".
  if (out.empty()) return fail("invalid international domain name: empty after mapping");
  return out;
}

// Text in brackets is read as IPv6. A non-special scheme keeps an opaque host, refusing the listed
// bytes and encoding the rest with the C0 set. A special scheme percent-decodes, maps and checks a
// domain, and ends in IPv4 when ends_in_number says so.
Result<std::string> parse_host(std::string_view input, bool special) {
  if (input.starts_with('[')) {
    // A "[" without a closing "]" fails; the brackets are stripped here and parse_ipv6 adds them
    // back to its output.
    if (!input.ends_with(']')) return fail("invalid IPv6 address");
    return parse_ipv6(input.substr(1, input.size() - 2));
  }
  if (!special) {
    for (unsigned char c : input) {
      if (c == 0 || c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == '#' || c == '/' || c == ':' ||
          c == '<' || c == '>' || c == '?' || c == '@' || c == '[' || c == '\\' || c == ']' || c == '^' ||
          c == '|') {
        return fail("invalid domain character");
      }
    }
    return encode(input, EncodeSet::C0Control);
  }
  const std::string domain = percent_decode(input);
  // Refused before mapping as well as after: libidn2 reads a label as a C
  // string, so a NUL would end the label there and the rest would silently
  // go. UTS #46 keeps every ASCII code point (only upper case is lowered),
  // so refusing them first refuses nothing that the mapping would admit.
  if (std::any_of(domain.begin(), domain.end(), is_forbidden_domain_byte)) return fail("invalid domain character");
  auto converted = domain_to_ascii(domain);
  if (!converted) return fail(converted.error());
  std::string ascii = std::move(*converted);
  // A special URL needs a host, so a domain that maps to nothing fails here.
  if (ascii.empty()) return fail("empty host");
  // Mapping can produce them (U+FF03 becomes "#").
  if (std::any_of(ascii.begin(), ascii.end(), is_forbidden_domain_byte)) return fail("invalid domain character");
  if (ends_in_number(ascii)) return parse_ipv4(ascii);
  return ascii;
}

// Percent-encoded dots count too, in either case: "%2E" is a single dot, ".%2e" a double one.
bool is_single_dot(std::string_view s) { return s == "." || common::ascii_lower(s) == "%2e"; }
bool is_double_dot(std::string_view s) {
  const std::string l = common::ascii_lower(s);
  return l == ".." || l == ".%2e" || l == "%2e." || l == "%2e%2e";
}

// A path as the parser reads one: segments between "/" (and "\\" in a
// special URL), dot segments removed, each segment percent-encoded.
std::string parse_path(std::string_view rest, bool special) {
  auto is_slash = [&](char c) { return c == '/' || (special && c == '\\'); };
  std::vector<std::string> segments;
  if (!rest.empty()) {
    std::string_view p = rest;
    if (is_slash(p.front())) p.remove_prefix(1);
    size_t start = 0;
    for (size_t k = 0; k <= p.size(); ++k) {
      if (k == p.size() || is_slash(p[k])) {
        std::string_view seg = p.substr(start, k - start);
        const bool last = k == p.size();
        // ".." removes the previous segment (nothing at the root), and a final dot segment leaves
        // an empty one so the path ends in "/": "/a/b/../c" gives "/a/c", "/a/.." gives "/",
        // "/a/./" gives "/a/".
        if (is_double_dot(seg)) {
          if (!segments.empty()) segments.pop_back();
          if (last) segments.emplace_back();
        } else if (is_single_dot(seg)) {
          if (last) segments.emplace_back();
        } else {
          segments.push_back(encode(seg, EncodeSet::Path));
        }
        start = k + 1;
      }
    }
  }
  if (segments.empty() && special) segments.emplace_back();
  std::string path;
  for (const auto& seg : segments) path += "/" + seg;
  return path;
}

}  // namespace

Result<Url> Url::parse(std::string_view raw) {
  // Leading and trailing C0 controls and spaces go; tabs and newlines
  // anywhere are removed.
  while (!raw.empty() && static_cast<unsigned char>(raw.front()) <= 0x20) raw.remove_prefix(1);
  while (!raw.empty() && static_cast<unsigned char>(raw.back()) <= 0x20) raw.remove_suffix(1);
  std::string input;
  for (char c : raw) {
    if (c != '\t' && c != '\n' && c != '\r') input += c;
  }

  Url url;
  size_t i = 0;
  // The scheme must start with a letter and end at a ":"; with no base to resolve against, text
  // such as "/path" or "example.com" is refused.
  if (input.empty() || !is_alpha(input[0])) return fail("relative URL without a base");
  while (i < input.size() && (is_alpha(input[i]) || is_digit(input[i]) || input[i] == '+' || input[i] == '-' ||
                              input[i] == '.')) {
    ++i;
  }
  if (i >= input.size() || input[i] != ':') return fail("relative URL without a base");
  url.scheme_ = common::ascii_lower(std::string_view(input).substr(0, i));
  ++i;
  const bool special = is_special(url.scheme_);
  std::string_view rest = std::string_view(input).substr(i);

  auto is_slash = [&](char c) { return c == '/' || (special && c == '\\'); };
  bool has_authority = false;
  // Special schemes skip any count of "/" and "\\", so "http:example.com" has host "example.com";
  // other schemes need exactly "//" to have an authority.
  if (special) {
    while (!rest.empty() && is_slash(rest.front())) rest.remove_prefix(1);
    has_authority = true;
  } else if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    has_authority = true;
  }

  if (has_authority) {
    size_t end = 0;
    while (end < rest.size() && !is_slash(rest[end]) && rest[end] != '?' && rest[end] != '#') ++end;
    std::string_view authority = rest.substr(0, end);
    rest.remove_prefix(end);
    // The last "@" ends the user information, so "u@x@h" has user "u%40x" and host "h"; the first
    // ":" in it starts the password.
    const size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
      std::string_view userinfo = authority.substr(0, at);
      authority.remove_prefix(at + 1);
      const size_t colon = userinfo.find(':');
      url.username_ = encode(userinfo.substr(0, colon), EncodeSet::Userinfo);
      if (colon != std::string_view::npos) url.password_ = encode(userinfo.substr(colon + 1), EncodeSet::Userinfo);
    }
    // The port follows the last colon outside IPv6 brackets.
    std::string_view host_text = authority;
    std::optional<std::string_view> port_text;
    const size_t bracket = authority.rfind(']');
    const size_t colon = authority.rfind(':');
    // A colon before the last "]" belongs to an IPv6 address: "[::1]:8080" gives host "[::1]" and
    // port "8080", while "[::1]" gives no port.
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
      host_text = authority.substr(0, colon);
      port_text = authority.substr(colon + 1);
    }
    // Only file URLs and non-special schemes may have an empty host; it is stored as present but
    // empty, so set_host still accepts the URL and serialisation writes "//".
    if (host_text.empty()) {
      if (special && url.scheme_ != "file") return fail("empty host");
      url.host_ = "";
    } else {
      auto host = parse_host(host_text, special);
      if (!host) return fail(host.error());
      url.host_ = std::move(*host);
    }
    // An empty port, as in "h:", is ignored. The bound is checked after each digit, so "99999"
    // fails before the value can grow further; a port equal to the scheme's default, like 80 for
    // http, is not stored.
    if (port_text && !port_text->empty()) {
      uint32_t port = 0;
      for (char c : *port_text) {
        if (!is_digit(c)) return fail("invalid port number");
        port = port * 10 + static_cast<uint32_t>(c - '0');
        if (port > 65535) return fail("invalid port number");
      }
      if (default_port(url.scheme_) != port) url.port_ = static_cast<uint16_t>(port);
    }
  }

  // Fragment and query.
  if (const size_t hash = rest.find('#'); hash != std::string_view::npos) {
    url.fragment_ = encode(rest.substr(hash + 1), EncodeSet::Fragment);
    rest = rest.substr(0, hash);
  }
  if (const size_t q = rest.find('?'); q != std::string_view::npos) {
    url.query_ = encode(rest.substr(q + 1), special ? EncodeSet::SpecialQuery : EncodeSet::Query);
    rest = rest.substr(0, q);
  }

  if (!has_authority && !rest.starts_with('/')) {
    // A URL such as "mailto:x": an opaque path.
    url.opaque_path_ = true;
    url.path_ = encode(rest, EncodeSet::C0Control);
    return url;
  }
  url.path_ = parse_path(rest, special);
  return url;
}

// Refused for opaque-path URLs and for URLs read without an authority. The new host follows the
// URL's own scheme rules, so "0x7f.1" or a Unicode name is normalised as in parse, while port,
// path and credentials stay.
Result<void> Url::set_host(std::string_view host) {
  if (opaque_path_ || !host_) return fail("cannot set host");
  auto parsed = parse_host(host, is_special(scheme_));
  if (!parsed) return fail(parsed.error());
  host_ = std::move(*parsed);
  return {};
}

// Base and `path` are re-read together, so dot segments can climb out of the base: path "/v1/"
// joined with "../x" gives "/x". Escapes already in the base survive because "%" is not in the
// path set.
Url Url::joined(std::string_view path) const {
  if (opaque_path_) return *this;
  std::string_view base = path_;
  while (base.ends_with('/')) base.remove_suffix(1);
  while (path.starts_with('/')) path.remove_prefix(1);
  Url out = *this;
  out.path_ = parse_path(std::string(base) + "/" + std::string(path), is_special(scheme_));
  return out;
}

std::string Url::serialize() const { return serialize_with_credentials(true); }

std::string Url::display() const { return serialize_with_credentials(false); }

// User information is written only when `credentials` is set and a part is non-empty; a password
// with an empty user gives ":p@". A URL without a host gets no "//".
std::string Url::serialize_with_credentials(bool credentials) const {
  std::string out = scheme_ + ":";
  if (host_) {
    out += "//";
    if (credentials && (!username_.empty() || !password_.empty())) {
      out += username_;
      if (!password_.empty()) out += ":" + password_;
      out += "@";
    }
    out += *host_;
    if (port_) out += ":" + std::to_string(*port_);
  }
  out += path_;
  if (query_) out += "?" + *query_;
  if (fragment_) out += "#" + *fragment_;
  return out;
}

}  // namespace orvik_runtime::web_api
