/*
 * Rewrites a pattern written in the dialect into text for the engine that `unicode_regex` uses.
 * `Translator` reads the pattern once, from left to right. It copies literals, expands Perl
 * classes, POSIX classes and hex escapes into explicit forms, and passes flag groups through. It
 * rejects unsupported constructs with an error that carries a byte offset. Along the way it builds
 * a map from user group numbers to engine group numbers and notes which top-level alternatives
 * began with a `\b`, which it drops from the output. `translate_dialect` runs a second, wrapping
 * pass only when such a `\b` exists, and a third pass when only some alternatives have one.
 */
#include "privacy/dialect.h"

#include <cstdio>

#include "common/utf8.h"
#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy {
namespace {

using common::decode_utf8;

// Both helpers test single ASCII bytes.
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_alnum(char c) {
  return is_ascii_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// For example, 0x7 gives "\x{7}". The longest output, "\x{10FFFF}", is 10 bytes with its
// terminating NUL, so it fits in the buffer.
std::string hex_escape(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "\\x{%X}", static_cast<unsigned>(c));
  return buf;
}

struct PosixClass {
  std::string_view name;
  std::string_view body;
};
// The dialect's [[:name:]] classes are ASCII-only; restated as explicit
// ASCII ranges.
constexpr PosixClass kPosix[] = {
    {"alnum", "0-9A-Za-z"},   {"alpha", "A-Za-z"},           {"ascii", "\\x00-\\x7F"},
    {"blank", "\\t "},        {"cntrl", "\\x00-\\x1F\\x7F"}, {"digit", "0-9"},
    {"graph", "!-~"},         {"lower", "a-z"},              {"print", " -~"},
    {"punct", "!-/:-@\\[-`{-~"}, {"space", "\\t\\n\\x0B\\f\\r "}, {"upper", "A-Z"},
    {"word", "0-9A-Za-z_"},   {"xdigit", "0-9A-Fa-f"},
};

// Single use: `run` moves its output and result out.
class Translator {
 public:
  // `wrap` puts each top-level alternative in its own `(?:...)`. `disable` makes each alternative
  // that began with `\b` unable to match.
  Translator(std::string_view pattern, bool wrap, bool disable = false)
      : p_(pattern), wrap_(wrap), disable_boundary_alts_(disable) {}

  Result<TranslatedPattern> run() {
    // Entry k is the engine group of the user's group k; entry 0 stands for the whole match. The
    // wrappers do not capture, so they shift no group number.
    result_.user_to_engine.push_back(0);
    if (wrap_) open_wrapper();
    while (true) {
      skip_verbose();
      if (i_ >= p_.size()) break;
      char c = p_[i_];
      // Escapes, classes, literals, "." and ")" read their own quantifier; "(" does not, because
      // the quantifier of a group follows its ")".
      if (c == '\\') {
        if (auto r = escape(false); !r) return std::unexpected(r.error());
        continue;
      }
      if (c == '[') {
        if (auto r = char_class(); !r) return std::unexpected(r.error());
        after_atom();
        if (auto r = quantifier(); !r) return std::unexpected(r.error());
        continue;
      }
      if (c == '(') {
        if (auto r = open_group(); !r) return std::unexpected(r.error());
        continue;
      }
      if (c == ')') {
        if (frames_.empty()) return err("unopened group");
        // Restores the verbose flag that was in force when the group opened, so "(?x:...)" stops
        // skipping white space at its ")".
        x_ = frames_.back();
        frames_.pop_back();
        out_ += ')';
        ++i_;
        after_atom();
        if (auto r = quantifier(); !r) return std::unexpected(r.error());
        continue;
      }
      if (c == '|') {
        ++i_;
        // Only a top-level "|" ends an alternative. With wrapping, the current wrapper is closed
        // and a new one opened, with the top-level flags restated inside it.
        if (frames_.empty()) {
          finish_alt();
          if (wrap_) {
            out_ += ")|";
            open_wrapper();
          } else {
            out_ += '|';
          }
          // Lets a `\b` begin the next alternative.
          at_alt_start_ = true;
        } else {
          out_ += '|';
        }
        continue;
      }
      // A quantifier with nothing to repeat: at the start, after "|" or "(", or after "^" or "$",
      // which never read one. For example, "^*" fails here.
      if (c == '*' || c == '+' || c == '?' || c == '{') return err("repetition operator missing expression");
      if (c == '.' || c == '^' || c == '$') {
        out_ += c;
        ++i_;
        if (c == '.') {
          after_atom();
          if (auto r = quantifier(); !r) return std::unexpected(r.error());
        } else {
          // An anchor ends the alternative's start, so "^\b" is rejected.
          at_alt_start_ = false;
        }
        continue;
      }
      // A literal character (whole UTF-8 sequence).
      auto ch = decode_utf8(p_, i_);
      if (!ch.valid) return err("pattern is not valid UTF-8");
      out_.append(p_.substr(i_, ch.length));
      i_ += ch.length;
      after_atom();
      if (auto r = quantifier(); !r) return std::unexpected(r.error());
    }
    if (!frames_.empty()) return err("unclosed group");
    // Records the last alternative, so `alt_boundary` ends up with one entry per top-level
    // alternative.
    finish_alt();
    if (wrap_) out_ += ')';
    result_.text = std::move(out_);
    result_.wrapped = wrap_;
    return std::move(result_);
  }

 private:
  // `i_` is the byte offset where parsing stood. For counted repetitions it is first reset to the
  // "{".
  std::unexpected<std::string> err(std::string_view what) const {
    return std::unexpected("regex parse error at offset " + std::to_string(i_) + ": " +
                           std::string(what));
  }

  void open_wrapper() {
    out_ += "(?:";
    // Flags set at the top level before this alternative still apply here,
    // but the wrapper of the previous alternative ended their scope.
    for (const auto& f : top_flags_) out_ += "(?" + f + ")";
  }

  void finish_alt() {
    result_.alt_boundary.push_back(cur_alt_boundary_);
    cur_alt_boundary_ = false;
  }

  void after_atom() { at_alt_start_ = false; }

  // Verbose mode: white space and # comments are not part of the pattern.
  void skip_verbose() {
    // Outside verbose mode nothing is skipped.
    if (!x_) return;
    while (i_ < p_.size()) {
      // A comment runs to the end of its line; the line break itself is then skipped as white
      // space.
      if (p_[i_] == '#') {
        while (i_ < p_.size() && p_[i_] != '\n') ++i_;
        continue;
      }
      auto ch = decode_utf8(p_, i_);
      // An invalid byte is left in place for the main loop to report.
      if (ch.valid && is_white_space(ch.code_point)) {
        i_ += ch.length;
        continue;
      }
      break;
    }
  }

  Result<void> quantifier() {
    skip_verbose();
    if (i_ >= p_.size()) return {};
    char c = p_[i_];
    if (c == '*' || c == '+' || c == '?') {
      out_ += c;
      ++i_;
    } else if (c == '{') {
      std::size_t start = i_;
      ++i_;
      std::string body = "{";
      auto digits = [&] {
        std::string d;
        skip_verbose();
        while (i_ < p_.size() && is_ascii_digit(p_[i_])) d += p_[i_++];
        skip_verbose();
        return d;
      };
      std::string lo = digits();
      // A missing lower bound, as in "{,5}", is an error.
      if (lo.empty()) {
        i_ = start;
        return err("invalid counted repetition");
      }
      body += lo;
      if (i_ < p_.size() && p_[i_] == ',') {
        ++i_;
        body += ',';
        body += digits();
      }
      if (i_ >= p_.size() || p_[i_] != '}') {
        i_ = start;
        return err("unclosed counted repetition");
      }
      ++i_;
      body += '}';
      out_ += body;
    } else {
      return {};
    }
    skip_verbose();
    // A lazy marker may follow any quantifier.
    if (i_ < p_.size() && p_[i_] == '?') {
      out_ += '?';
      ++i_;
      skip_verbose();
    }
    // A second quantifier right after the first, as in "a++" or "a*?+", is rejected.
    if (i_ < p_.size() && (p_[i_] == '+' || p_[i_] == '*' || p_[i_] == '?' || p_[i_] == '{'))
      return err("possessive or repeated quantifier is not supported");
    return {};
  }

  Result<void> open_group() {
    ++i_;
    if (i_ < p_.size() && p_[i_] == '*') return err("verbs are not supported");
    // A plain capturing group gets the next engine number and saves the current verbose flag.
    if (i_ >= p_.size() || p_[i_] != '?') {
      frames_.push_back(x_);
      out_ += '(';
      ++engine_groups_;
      result_.user_to_engine.push_back(engine_groups_);
      at_alt_start_ = false;
      return {};
    }
    ++i_;
    if (i_ >= p_.size()) return err("unclosed group");
    char c = p_[i_];
    if (c == 'P' && i_ + 1 < p_.size() && p_[i_ + 1] == '<') {
      std::size_t close = p_.find('>', i_ + 2);
      if (close == std::string_view::npos) return err("unclosed group name");
      std::string_view name = p_.substr(i_ + 2, close - (i_ + 2));
      if (name.empty()) return err("empty capture group name");
      for (std::size_t k = 0; k < name.size(); ++k) {
        char n = name[k];
        // Names use ASCII letters, digits and "_" and may not start with a digit, so "1a" is
        // rejected.
        if (!(is_ascii_alnum(n) || n == '_') || (k == 0 && is_ascii_digit(n)))
          return err("invalid capture group name");
      }
      frames_.push_back(x_);
      out_ += "(?P<";
      out_ += name;
      out_ += '>';
      i_ = close + 1;
      ++engine_groups_;
      result_.user_to_engine.push_back(engine_groups_);
      at_alt_start_ = false;
      return {};
    }
    if (c == '=' || c == '!') return err("look-around is not supported");
    if (c == '<') {
      if (i_ + 1 < p_.size() && (p_[i_ + 1] == '=' || p_[i_ + 1] == '!'))
        return err("look-around is not supported");
      return err("unsupported group syntax");
    }
    if (c == '>') return err("atomic groups are not supported");
    if (c == 'P' || c == 'R' || c == '&' || is_ascii_digit(c) || c == '+' || c == '(' ||
        c == '|' || c == '#' || c == 'C' || c == '\'')
      return err("back-references, recursion, conditionals, comments and callouts are not supported");
    // Flags: [imsxUu]*(-[imsxUu]*)?  followed by ')' or ':'.
    std::string on, off;
    bool negate = false, x_on = false, x_off = false;
    while (i_ < p_.size() && p_[i_] != ')' && p_[i_] != ':') {
      char f = p_[i_];
      if (f == '-') {
        if (negate) return err("repeated negation in flags");
        negate = true;
      } else if (f == 'x') {
        (negate ? x_off : x_on) = true;
      } else if (f == 'u') {
        if (negate) return err("turning off Unicode mode is not supported");
      } else if (f == 'i' || f == 'm' || f == 's' || f == 'U') {
        (negate ? off : on) += f;
      } else {
        return err("unrecognised flag");
      }
      ++i_;
    }
    if (i_ >= p_.size()) return err("unclosed group");
    // A lone negation such as "(?-)" or "(?-:" is rejected; "(?i-)" is allowed because it sets a
    // flag.
    if (negate && off.empty() && !x_off && on.empty() && !x_on && p_[i_ - 1] == '-')
      return err("expected flag after negation");
    // For example, "(?ix-s:" gives "i-s" and the output "(?i-s:".
    std::string flags = on;
    if (!off.empty()) flags += "-" + off;
    // An inline group with no frame of its own; a verbose change lasts until the enclosing ")"
    // restores the flag from `frames_`. An empty set, such as "(?x)", writes nothing.
    if (p_[i_] == ')') {
      // Flags for the rest of the enclosing group.
      ++i_;
      if (x_on) x_ = true;
      if (x_off) x_ = false;
      if (!flags.empty()) {
        out_ += "(?" + flags + ")";
        // For example, "(?i)a|b" wrapped becomes "(?:(?i)a)|(?:(?i)b)".
        if (frames_.empty()) top_flags_.push_back(flags);
      }
      return {};
    }
    ++i_;  // ':'
    // Saved so that this group's ")" restores the outer verbose flag.
    frames_.push_back(x_);
    if (x_on) x_ = true;
    if (x_off) x_ = false;
    out_ += flags.empty() ? "(?:" : "(?" + flags + ":";
    at_alt_start_ = false;
    return {};
  }

  // `in_class`: inside [...], where only character escapes make sense.
  Result<void> escape(bool in_class) {
    // A backslash at the end of the pattern has nothing to escape.
    if (i_ + 1 >= p_.size()) return err("incomplete escape sequence");
    char c = p_[i_ + 1];
    i_ += 2;
    switch (c) {
      // Perl classes expand to explicit bodies: inside brackets on their own, or inlined into an
      // enclosing class.
      case 'd':
        emit_class(digit(), false, in_class);
        break;
      case 's':
        emit_class(space(), false, in_class);
        break;
      case 'w':
        emit_class(word(), false, in_class);
        break;
      case 'D':
      case 'S':
      case 'W':
        // A negated body cannot be inlined into another class.
        if (in_class) return err("negated Perl class inside a class is not supported");
        emit_class(c == 'D' ? digit() : c == 'S' ? space() : word(), true, false);
        break;
      case 'b':
      case 'B':
        if (in_class) return err("unrecognised escape in class");
        // Returns without reading a quantifier, so "\b+" then fails in the main loop.
        return boundary(c == 'B');
      case 'A':
      case 'z':
        if (in_class) return err("unrecognised escape in class");
        // The anchors pass through, but they end the alternative's start and take no quantifier.
        out_ += '\\';
        out_ += c;
        at_alt_start_ = false;
        return {};
      case 'p':
      case 'P': {
        std::string prop = "\\";
        prop += c;
        // The braced form takes a name of limited characters; the short form takes one character,
        // as in "\pL".
        if (i_ < p_.size() && p_[i_] == '{') {
          std::size_t close = p_.find('}', i_);
          if (close == std::string_view::npos) return err("unclosed Unicode class");
          std::string_view name = p_.substr(i_ + 1, close - i_ - 1);
          for (char n : name)
            if (!(is_ascii_alnum(n) || n == '_' || n == ' ' || n == '-' || n == '=' || n == ':'))
              return err("invalid Unicode class name");
          prop += '{';
          prop += name;
          prop += '}';
          i_ = close + 1;
        } else if (i_ < p_.size() && is_ascii_alnum(p_[i_])) {
          prop += p_[i_++];
        } else {
          return err("invalid Unicode class");
        }
        out_ += prop;
        break;
      }
      case 'x':
      case 'u':
      case 'U': {
        std::size_t width = c == 'x' ? 2 : c == 'u' ? 4 : 8;
        std::string hex;
        if (i_ < p_.size() && p_[i_] == '{') {
          std::size_t close = p_.find('}', i_);
          if (close == std::string_view::npos) return err("unclosed hex escape");
          hex = std::string(p_.substr(i_ + 1, close - i_ - 1));
          i_ = close + 1;
        } else {
          if (i_ + width > p_.size()) return err("incomplete hex escape");
          hex = std::string(p_.substr(i_, width));
          i_ += width;
        }
        if (hex.empty() || hex.size() > 8) return err("invalid hex escape");
        unsigned long v = 0;
        for (char h : hex) {
          int d = is_ascii_digit(h) ? h - '0'
                  : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                  : (h >= 'A' && h <= 'F') ? h - 'A' + 10
                                           : -1;
          if (d < 0) return err("invalid hex escape");
          v = v * 16 + static_cast<unsigned long>(d);
        }
        // Values above U+10FFFF, and surrogates, are not scalar values.
        if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return err("invalid Unicode scalar value");
        out_ += hex_escape(static_cast<char32_t>(v));
        break;
      }
      case 't': out_ += "\\t"; break;
      case 'n': out_ += "\\n"; break;
      case 'r': out_ += "\\r"; break;
      case 'f': out_ += "\\f"; break;
      // "\v", "\a" and an escaped space are written as hex escapes.
      case 'v': out_ += "\\x{B}"; break;
      case 'a': out_ += "\\x{7}"; break;
      case ' ': out_ += "\\x{20}"; break;
      default:
        // An unknown letter escape is an error, and a digit escape is read as a back-reference and
        // refused.
        if (is_ascii_alnum(c)) {
          if (is_ascii_digit(c)) return err("back-references are not supported");
          return err(std::string("unrecognised escape sequence \\") + c);
        }
        // A backslash before a non-ASCII byte is refused.
        if (static_cast<unsigned char>(c) >= 0x80) return err("unrecognised escape sequence");
        // Escaped punctuation is a literal (organisation patterns often
        // write \/ or \:), except \< and \>, which later versions of the
        // dialect read as word-start and word-end assertions.
        if (c == '<' || c == '>')
          return err(std::string("unsupported escape sequence \\") + c);
        // Escaped line breaks, tabs and carriage returns are written as hex escapes.
        if (c == '\n' || c == '\t' || c == '\r') {
          out_ += hex_escape(static_cast<unsigned char>(c));
        } else {
          out_ += '\\';
          out_ += c;
        }
    }
    // Outside a class an escape is an atom, so it can take a quantifier.
    if (!in_class) {
      after_atom();
      return quantifier();
    }
    return {};
  }

  Result<void> boundary(bool negated) {
    // Allowed only as the first atom of a top-level alternative, and only once in it. "\bfoo|bar"
    // passes, while "(\bfoo)", "a\b", "\b\b" and "\B" fail. "(?i)\bfoo" passes, because an inline
    // flag group keeps the alternative at its start.
    if (negated || !frames_.empty() || !at_alt_start_ || cur_alt_boundary_)
      return err("a word boundary is only supported at the start of a top-level alternative");
    // The `\b` itself writes nothing; the caller learns of it through `alt_boundary`.
    cur_alt_boundary_ = true;
    // The companion pattern of the non-boundary alternatives keeps this
    // alternative (and its group numbers) but lets it never match.
    if (disable_boundary_alts_) out_ += "[^\\x{0}-\\x{10FFFF}]";
    return {};
  }

  // Built once and shared by every translator.
  static const std::string& digit_body();

  std::string word() const { return word_class_body(); }
  std::string digit() const { return digit_body(); }
  std::string space() const { return space_class_body(); }

  // Bracketed on its own, or inlined into a class that is already open.
  void emit_class(const std::string& body, bool negated, bool in_class) {
    if (in_class) {
      out_ += body;
    } else {
      out_ += negated ? "[^" : "[";
      out_ += body;
      out_ += ']';
    }
  }

  Result<void> char_class() {
    ++i_;
    out_ += '[';
    skip_verbose();
    // A leading "^" negates the class.
    if (i_ < p_.size() && p_[i_] == '^') {
      out_ += '^';
      ++i_;
      skip_verbose();
    }
    bool first = true;
    while (true) {
      // In verbose mode, white space and comments inside a class are skipped as well, so "[ a]"
      // becomes "[a]".
      skip_verbose();
      if (i_ >= p_.size()) return err("unclosed character class");
      char c = p_[i_];
      // A "]" first in the class is a literal. For example, "[]a]" becomes "[\]a]".
      if (c == ']' && !first) {
        out_ += ']';
        ++i_;
        return {};
      }
      first = false;
      if (c == '\\') {
        if (i_ + 1 < p_.size() && (p_[i_ + 1] == 'b' || p_[i_ + 1] == 'B' || p_[i_ + 1] == 'A' ||
                                   p_[i_ + 1] == 'z'))
          return err("unrecognised escape in class");
        if (auto r = escape(true); !r) return r;
        continue;
      }
      if (c == '[') {
        // POSIX classes are inlined as ASCII ranges. For example, "[[:digit:]_]" becomes "[0-9_]".
        if (i_ + 1 < p_.size() && p_[i_ + 1] == ':') {
          std::size_t close = p_.find(":]", i_ + 2);
          if (close == std::string_view::npos) return err("unclosed ASCII class");
          std::string_view name = p_.substr(i_ + 2, close - i_ - 2);
          bool found = false;
          for (const auto& pc : kPosix)
            if (pc.name == name) {
              out_ += pc.body;
              found = true;
            }
          if (!found) return err("unsupported ASCII class");
          i_ = close + 2;
          continue;
        }
        return err("nested character classes are not supported");
      }
      // The doubled forms "&&", "--" and "~~" are rejected.
      if ((c == '&' || c == '-' || c == '~') && i_ + 1 < p_.size() && p_[i_ + 1] == c)
        return err("character class set operations are not supported");
      if (c == ']' ) {
        out_ += "\\]";
        ++i_;
        continue;
      }
      auto ch = decode_utf8(p_, i_);
      if (!ch.valid) return err("pattern is not valid UTF-8");
      // ASCII punctuation other than "-" and "^" is escaped, and white space and control bytes
      // become hex escapes. "-" and "^" keep their class meaning.
      if (ch.code_point < 0x80 && !is_ascii_alnum(c) && c != '-' && c != '^') {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || static_cast<unsigned char>(c) < 0x20)
          out_ += hex_escape(static_cast<unsigned char>(c));
        else {
          out_ += '\\';
          out_ += c;
        }
      } else {
        // Letters, digits and whole non-ASCII sequences are copied unchanged.
        out_.append(p_.substr(i_, ch.length));
      }
      i_ += ch.length;
    }
  }

  std::string_view p_;
  bool wrap_;
  bool disable_boundary_alts_;
  // Byte offset into `p_`.
  std::size_t i_ = 0;
  std::string out_;
  std::vector<bool> frames_;  // x flag to restore when each open group closes
  // Whether verbose mode is in force at `i_`.
  bool x_ = false;
  // Capturing groups written so far; also the number of the last one.
  int engine_groups_ = 0;
  // True until the current top-level alternative has its first atom or group.
  bool at_alt_start_ = true;
  // Whether the current top-level alternative began with `\b`.
  bool cur_alt_boundary_ = false;
  std::vector<std::string> top_flags_;  // top-level flag groups so far, in order
  TranslatedPattern result_;
};

// Merges every code point that `is_decimal_digit` accepts into runs. For example, '0'..'9' gives
// "\x{30}-\x{39}".
const std::string& Translator::digit_body() {
  static const std::string body = [] {
    std::string b;
    // Same code points as the reference engine's \d.
    for (char32_t c = 0; c < 0x110000; ++c) {
      if (!is_decimal_digit(c)) continue;
      char32_t e = c;
      while (e + 1 < 0x110000 && is_decimal_digit(e + 1)) ++e;
      b += hex_escape(c);
      if (e != c) b += "-" + hex_escape(e);
      // Jumps to the run's end; the loop's increment then moves past it.
      c = e;
    }
    return b;
  }();
  return body;
}

}  // namespace

Result<TranslatedPattern> translate_dialect(std::string_view pattern) {
  Translator plain(pattern, false);
  auto r = plain.run();
  if (!r) return r;
  bool any = false;
  for (bool b : r->alt_boundary) any = any || b;
  // With no `\b` anywhere, the plain text is returned unwrapped.
  if (!any) return r;
  // The wrapped text drops every `\b`, so a caller must check the boundary through `alt_boundary`.
  Translator wrapped(pattern, true);
  auto w = wrapped.run();
  if (!w) return w;
  bool all = true;
  for (bool b : w->alt_boundary) all = all && b;
  // For mixed alternatives, `rest_text` keeps the same groups but blocks the `\b` alternatives.
  // For example, "\bfoo|bar" gives text "(?:foo)|(?:bar)" and rest
  // "(?:[^\x{0}-\x{10FFFF}]foo)|(?:bar)". When every alternative has a `\b`, `rest_text` is left
  // as it was.
  if (!all) {
    Translator rest(pattern, true, true);
    auto r2 = rest.run();
    if (!r2) return std::unexpected(r2.error());
    w->rest_text = std::move(r2->text);
  }
  return w;
}

}  // namespace orvik_runtime::privacy
