// Generated contexts for the numeric detectors: a planted value in one of
// the written forms its detector accepts standing alone, in a wrapper,
// with up to two ordinary neighbours on each side. The properties over them
// live in look_inside_test.cpp; the generator is shared so that larger
// samples can be drawn from the same distribution.
#pragma once

#include <array>
#include <cctype>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "planted_values.h"

namespace number_contexts {

using namespace orvik_runtime::privacy;
using planted_values::grouped;
using planted_values::ordinary_numbers;
using planted_values::random_chars;
using planted_values::with_luhn;

// The kind of a planted value: the rule that must find it.
enum class Kind { Phone, Card, ResidentNumber, BusinessNumber, BankAccount };

inline const char* rule_of(Kind kind) {
  switch (kind) {
    case Kind::Phone: return "builtin.phone";
    case Kind::Card: return "builtin.credit_card";
    case Kind::ResidentNumber: return "builtin.kr_rrn";
    case Kind::BusinessNumber: return "builtin.kr_brn";
    case Kind::BankAccount: return "builtin.kr_bank_account";
  }
  return "";
}

// A word of each kind that labels the row right after it.
inline const char* kind_word(Kind kind) {
  switch (kind) {
    case Kind::Phone: return "연락처 ";
    case Kind::Card: return "카드번호 ";
    case Kind::ResidentNumber: return "주민번호 ";
    case Kind::BusinessNumber: return "사업자 ";
    case Kind::BankAccount: return "계좌 ";
  }
  return "";
}

// A word of each kind followed by words that say what figures count: it
// labels nothing.
inline const char* counting_words(Kind kind) {
  switch (kind) {
    case Kind::Phone: return "전화 통화 건수 ";
    case Kind::Card: return "카드 승인 건수 ";
    case Kind::ResidentNumber: return "주민번호 조회 건수 ";
    case Kind::BusinessNumber: return "사업자 등록 수 ";
    case Kind::BankAccount: return "계좌 개설 수 ";
  }
  return "";
}

// One written form: its name and kind.
struct Form {
  const char* name;
  Kind kind;
};

// Every form of the property. A bank account needs a bank word near it, so
// its lines always begin with one.
inline constexpr std::array kForms{
    Form{"mobile 010-dddd-dddd", Kind::Phone},
    Form{"mobile 010 dddd dddd", Kind::Phone},
    Form{"mobile 010.dddd.dddd", Kind::Phone},
    Form{"mobile mixed joins", Kind::Phone},
    Form{"mobile 010 - dddd - dddd", Kind::Phone},
    Form{"mobile unbroken", Kind::Phone},
    Form{"area code, hyphens", Kind::Phone},
    Form{"area code, blanks", Kind::Phone},
    Form{"area code, dots", Kind::Phone},
    Form{"(area code)", Kind::Phone},
    Form{"area code)", Kind::Phone},
    Form{"service dddd-dddd", Kind::Phone},
    Form{"service dddd dddd", Kind::Phone},
    Form{"+82 international", Kind::Phone},
    Form{"card 4-4-4-4 blanks", Kind::Card},
    Form{"card 4-4-4-4 hyphens", Kind::Card},
    Form{"card 4-6-5 blanks", Kind::Card},
    Form{"card 4-6-5 hyphens", Kind::Card},
    Form{"card 4-6-4 blanks", Kind::Card},
    Form{"card 4-6-4 hyphens", Kind::Card},
    Form{"card unbroken", Kind::Card},
    Form{"resident number, hyphen", Kind::ResidentNumber},
    Form{"resident number, blank", Kind::ResidentNumber},
    Form{"business number", Kind::BusinessNumber},
    Form{"account, hyphens", Kind::BankAccount},
    Form{"account, blanks", Kind::BankAccount},
    Form{"account 4-4-4 blanks", Kind::BankAccount},
};
inline constexpr std::size_t kFormCount = kForms.size();

// The forms of blank-joined four-digit groups only: a card of four groups,
// a service number of two, an account of three. Written exactly like a row
// of four-digit figures.
inline bool all_four_digit_groups(std::size_t form) {
  const std::string_view name = kForms[form].name;
  return name == "card 4-4-4-4 blanks" || name == "service dddd dddd" || name == "account 4-4-4 blanks";
}

enum class Wrapper { None, Brackets, Quotes, TableBars, ListMarker, CircledMarker, Particle, Count };
inline const char* name(Wrapper w) {
  static const char* names[] = {"none", "bracket", "quotes", "bars", "list 1)", "circled", "particle"};
  return names[static_cast<int>(w)];
}

enum class Neighbour {
  Year, Mmyy, MmSlashYy, Amount, Count, HoursDigits, HoursColon, PlainFigure, Value, UnitFigure, CurrencyWord,
  CurrencySign, Time, Kinds
};
inline const char* name(Neighbour n) {
  static const char* names[] = {"year", "MMYY", "MM/YY", "amount", "count", "0900-1800", "09:00-18:00",
                                "figure", "value", "3층", "N won", "$N", "hh:mm:ss"};
  return names[static_cast<int>(n)];
}

// What stands between two tokens of a line: a blank, a mark set off by
// blanks or not (look-alike dashes are read as hyphens), a tab, a comma or
// a slash.
inline constexpr std::array<std::string_view, 12> kJoins{" ", " - ", " \u2013 ", " \u2014 ", "~", " ~ ",
                                                        " = ", " \u2192 ", " : ", "\t", ", ", " / "};
inline const char* join_name(std::size_t join) {
  static const char* names[] = {"blank", " - ", " en ", " em ", "~", " ~ ", " = ", " -> ", " : ", "tab", ", ", " / "};
  return names[join];
}
// A mark that may stand inside a range of figures: "0600 - 1640", "1520~1630".
inline bool range_mark(std::size_t join) {
  const std::string_view j = kJoins[join];
  return j == " - " || j == " \u2013 " || j == " \u2014 " || j == "~" || j == " ~ ";
}

// Where a word of the value's kind stands: nowhere, at the line's start,
// right before the row that holds the value; or followed by words that say
// what figures count, at the same places.
enum class KindWord { None, LineStart, BeforeRow, CountingLineStart, CountingBeforeRow, GluedToValue, Count };
inline const char* name(KindWord k) {
  static const char* names[] = {"none", "line", "row", "count line", "count row", "glued"};
  return names[static_cast<int>(k)];
}

// A planted token of the text: a value of a form, or a neighbour.
struct Token {
  std::size_t start = 0, end = 0;
  bool value = false;  // a value that must be found whole
  std::size_t form = 0;
  Neighbour neighbour = Neighbour::Year;
  std::size_t join = 0;  // the join between it and the next token towards the planted value
};

struct Context {
  std::string text;
  std::size_t form = 0;        // the planted value's form
  Token planted;               // the planted value
  Wrapper wrapper = Wrapper::None;
  KindWord kind_word = KindWord::None;
  std::vector<Token> tokens;   // the planted value and every neighbour
  // The joins right before and after the value, where a neighbour stands
  // there; kJoins.size() otherwise.
  std::size_t join_before = kJoins.size(), join_after = kJoins.size();
  // Four-digit figures joined by single blanks to a value written in
  // four-digit groups only, that do not stand apart from it: the value and
  // they are written as one row of figures.
  std::size_t figures_in_its_row = 0;
  // A word of the card's kind labels the row that holds it: a card beside
  // figures under its word is a card.
  bool labelled_card = false;
  // A service number written as hours ("1833-2311") beside a range of
  // hours: written as a list of opening hours.
  bool hours_among_hours = false;
  // A value in four-digit groups only whose first or last group and a
  // four-digit figure across a range mark read as a range of hours
  // ("... 1200 - 1800"): written as a timetable's entry.
  bool hours_across_a_mark = false;
  // Where the value is written exactly as figures are, by the rules of the
  // look inside (a row of figures, a list of hours).
  bool written_as_figures() const {
    return (figures_in_its_row > 0 && !labelled_card) || hours_among_hours || hours_across_a_mark;
  }
  // A telephone number glued after an abbreviation of a letter or two ("T",
  // "M", "HP") that does not begin with its area code: written as a model
  // code ("T1588-1234").
  bool written_as_a_code = false;
};

// `v` written with at least `width` digits, zeros before it.
inline std::string padded(int v, int width) {
  char b[16];
  std::snprintf(b, sizeof b, "%0*d", width, v);
  return b;
}

// Four digits that read as a time of day, hhmm, in minutes; -1 otherwise.
inline int minutes_of(std::string_view hhmm) {
  if (hhmm.size() != 4) return -1;
  for (char ch : hhmm)
    if (ch < '0' || ch > '9') return -1;
  const int h = (hhmm[0] - '0') * 10 + (hhmm[1] - '0'), m = (hhmm[2] - '0') * 10 + (hhmm[3] - '0');
  return h <= 24 && m <= 59 ? h * 60 + m : -1;
}

inline bool time_range(std::string_view from, std::string_view to) {
  const int a = minutes_of(from), b = minutes_of(to);
  return a >= 0 && b > a;
}

class ContextGenerator {
 public:
  explicit ContextGenerator(unsigned seed) : rng_(seed) {}

  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  std::string digits(std::size_t n) { return random_chars(rng_, n, "0123456789"); }
  static std::string two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
  }

  // A valid value of `form`.
  std::string value(std::size_t form) {
    const std::string_view f = kForms[form].name;
    static const char* areas[] = {"02", "031", "032", "033", "041", "042", "043", "044", "051",
                                  "052", "053", "054", "055", "061", "062", "063", "064"};
    static const char* services[] = {"1588", "1577", "1544", "1566", "1600", "1644", "1661", "1670", "1688",
                                     "1800", "1811", "1833", "1522", "1599"};
    auto area_number = [&](char join) {
      const std::string code = areas[between(0, std::size(areas) - 1)];
      const std::string middle = code == "02" || between(0, 1) ? digits(3 + between(0, 1)) : digits(3);
      return code + join + first_nonzero(middle) + join + digits(4);
    };
    if (f == "mobile 010-dddd-dddd") return "010-" + digits(4) + "-" + digits(4);
    if (f == "mobile 010 dddd dddd") return "010 " + digits(4) + " " + digits(4);
    if (f == "mobile 010.dddd.dddd") return "010." + digits(4) + "." + digits(4);
    if (f == "mobile mixed joins") return between(0, 1) ? "010-" + digits(4) + " " + digits(4) : "010 " + digits(4) + "-" + digits(4);
    if (f == "mobile 010 - dddd - dddd") return "010 - " + digits(4) + " - " + digits(4);
    if (f == "mobile unbroken") return "010" + digits(8);
    if (f == "area code, hyphens") return area_number('-');
    if (f == "area code, blanks") return area_number(' ');
    if (f == "area code, dots") return area_number('.');
    if (f == "(area code)" || f == "area code)") {
      const std::string code = areas[between(0, std::size(areas) - 1)];
      const std::string rest = first_nonzero(digits(3 + between(0, 1))) + (between(0, 1) ? "-" : " ") + digits(4);
      const std::string blank = between(0, 1) ? " " : "";
      return f == "(area code)" ? "(" + code + ")" + blank + rest : code + ")" + blank + rest;
    }
    if (f == "service dddd-dddd") return std::string(services[between(0, std::size(services) - 1)]) + "-" + digits(4);
    if (f == "service dddd dddd") return std::string(services[between(0, std::size(services) - 1)]) + " " + digits(4);
    if (f == "+82 international") {
      switch (between(0, 2)) {
        case 0: return "+82 10-" + digits(4) + "-" + digits(4);
        case 1: return "+82-10-" + digits(4) + "-" + digits(4);
        default: return "+82 2 " + first_nonzero(digits(3)) + " " + digits(4);
      }
    }
    if (f.starts_with("card 4-4-4-4")) return join(four_groups(card(16)), f.ends_with("hyphens") ? '-' : ' ');
    if (f.starts_with("card 4-6-5")) return join(groups(card(15, "34"), {4, 6, 5}), f.ends_with("hyphens") ? '-' : ' ');
    if (f.starts_with("card 4-6-4")) return join(groups(card(14, "36"), {4, 6, 4}), f.ends_with("hyphens") ? '-' : ' ');
    if (f == "card unbroken") return card(16);
    if (f.starts_with("resident number")) {
      const std::string birth = two(between(0, 99)) + two(between(1, 12)) + two(between(1, 28));
      std::string number = planted_values::resident_number(birth + std::to_string(between(1, 4)) + digits(5));
      if (f.ends_with("blank")) number[6] = ' ';
      return number;
    }
    if (f == "business number") return planted_values::business_number(std::to_string(between(1, 9)) + digits(8));
    if (f.starts_with("account")) {
      // Bank groupings: 3-3-6, 4-3-6, 3-6-5, 6-2-6, 3-4-4-2, 3-6-2-3, 4-2-7,
      // 3-2-6 and 4-4-4, which has a form of its own when blank-joined.
      static const std::vector<std::vector<std::size_t>> banks = {
          {3, 3, 6}, {4, 3, 6}, {3, 6, 5}, {6, 2, 6}, {3, 4, 4, 2}, {3, 6, 2, 3}, {4, 2, 7}, {3, 2, 6}, {4, 4, 4}};
      const bool four_by_three = f == "account 4-4-4 blanks";
      const auto& lengths = four_by_three ? banks.back() : banks[between(0, banks.size() - (f.ends_with("hyphens") ? 1 : 2))];
      std::size_t total = 0;
      for (std::size_t l : lengths) total += l;
      return join(groups(std::to_string(between(1, 9)) + digits(total - 1), lengths), f.ends_with("hyphens") ? '-' : ' ');
    }
    return "";
  }

  Context context() {
    Context c;
    c.form = static_cast<std::size_t>(between(0, kFormCount - 1));
    const Kind kind = kForms[c.form].kind;
    c.wrapper = static_cast<Wrapper>(between(0, static_cast<int>(Wrapper::Count) - 1));
    // An account needs a bank word near it: it stands right before the
    // account. Other kinds have a word of their kind before the line or the
    // row in some texts, or glued to the value (a telephone number or a
    // card), or a word of their kind followed by a counting noun.
    const bool bank_word = kind == Kind::BankAccount;
    switch (between(0, 11)) {
      case 0: c.kind_word = KindWord::LineStart; break;
      case 1: c.kind_word = KindWord::BeforeRow; break;
      case 2: c.kind_word = KindWord::CountingLineStart; break;
      case 3: c.kind_word = KindWord::CountingBeforeRow; break;
      case 4:
        if (kind == Kind::Phone || kind == Kind::Card) c.kind_word = KindWord::GluedToValue;
        break;
      default: break;
    }
    if (bank_word && c.kind_word != KindWord::CountingLineStart) c.kind_word = KindWord::None;
    const std::string planted = value(c.form);
    const auto [open, close] = wrap(c.wrapper);
    std::vector<Token> left, right;
    std::vector<std::string> left_text, right_text;
    for (int i = 0, n = between(0, 2); i < n; ++i) left_text.push_back(neighbour(left, true));
    for (int i = 0, n = between(0, 2); i < n; ++i) right_text.push_back(neighbour(right, false));
    for (Token& t : left) t.join = pick_join();
    for (Token& t : right) t.join = pick_join();
    if (!left.empty()) c.join_before = left.back().join;
    if (!right.empty()) c.join_after = right.front().join;
    // A list marker closes the value's left side, a particle its right side;
    // brackets, quotes and bars close both. A word glued to the value closes
    // its left side too.
    const bool left_open = (c.wrapper == Wrapper::None || c.wrapper == Wrapper::Particle) &&
                           c.kind_word != KindWord::GluedToValue;
    const bool right_open =
        c.wrapper == Wrapper::None || c.wrapper == Wrapper::ListMarker || c.wrapper == Wrapper::CircledMarker;
    // The left neighbours in one row with the value: from `row_first` on.
    std::size_t row_first = left.size();
    while (left_open && row_first > 0 && in_row(left[row_first - 1])) --row_first;
    const bool before_row = c.kind_word == KindWord::BeforeRow || c.kind_word == KindWord::CountingBeforeRow;
    const char* word = c.kind_word == KindWord::CountingLineStart || c.kind_word == KindWord::CountingBeforeRow
                           ? counting_words(kind)
                           : kind_word(kind);
    if (c.kind_word == KindWord::LineStart || c.kind_word == KindWord::CountingLineStart ||
        (before_row && row_first == 0 && !left.empty() && left_open))
      c.text += word;
    for (std::size_t i = 0; i < left_text.size(); ++i) {
      if (before_row && left_open && i == row_first && i > 0) c.text += word;
      left[i].start += c.text.size();
      left[i].end += c.text.size();
      c.text += left_text[i] + std::string(kJoins[left[i].join]);
    }
    c.text += open;
    if (before_row && (!left_open || row_first == left.size())) c.text += word;
    if (bank_word) c.text += kind_word(kind);
    if (c.kind_word == KindWord::GluedToValue) {
      static const char* phone_words[] = {"TEL", "Tel", "T", "M", "HP", "FAX", "mobile_"};
      const std::string_view word = kind == Kind::Phone ? phone_words[between(0, std::size(phone_words) - 1)] : "카드";
      c.text += word;
      c.written_as_a_code = kind == Kind::Phone && word.size() <= 2 && std::isdigit(static_cast<unsigned char>(planted[0])) &&
                            planted[0] != '0';
    }
    c.planted = Token{c.text.size(), c.text.size() + planted.size(), true, c.form, Neighbour::Value};
    c.text += planted + close;
    for (std::size_t i = 0; i < right_text.size(); ++i) {
      c.text += kJoins[right[i].join];
      right[i].start += c.text.size();
      right[i].end += c.text.size();
      c.text += right_text[i];
    }
    c.tokens = left;
    c.tokens.push_back(c.planted);
    c.tokens.insert(c.tokens.end(), right.begin(), right.end());
    // A word of its kind labels the card's row when nothing but the row's
    // figures stands between them.
    c.labelled_card = kind == Kind::Card &&
                      (c.kind_word == KindWord::BeforeRow ||
                       (c.kind_word == KindWord::LineStart && left_open && row_first == 0));
    // Four-digit figures written in one row with a value of four-digit
    // groups only that do not stand apart from it: plain figures, values of
    // four-digit groups of another kind, and beside anything but a card,
    // years and expiries too.
    if (all_four_digit_groups(c.form)) {
      if (left_open)
        for (std::size_t i = left.size(); i > 0 && in_row(left[i - 1]); --i)
          c.figures_in_its_row += makes_a_row(c.form, left[i - 1]) ? 1 : 0;
      if (right_open)
        for (std::size_t i = 0; i < right.size() && in_row(right[i]); ++i)
          c.figures_in_its_row += makes_a_row(c.form, right[i]) ? 1 : 0;
      // The value's first or last group and a four-digit figure across a
      // range mark that read as a range of hours.
      auto group_of = [&](const Token& t, bool last) {
        const std::string_view s = std::string_view(c.text).substr(t.start, t.end - t.start);
        return last ? s.substr(s.size() - std::min<std::size_t>(4, s.size())) : s.substr(0, 4);
      };
      auto bare_four = [&](const Token& t) {
        return t.value ? all_four_digit_groups(t.form)
                       : t.neighbour == Neighbour::Year || t.neighbour == Neighbour::Mmyy ||
                             t.neighbour == Neighbour::PlainFigure;
      };
      const std::string_view value_text = std::string_view(c.text).substr(c.planted.start, planted.size());
      if (left_open && !left.empty() && range_mark(left.back().join) && bare_four(left.back()) &&
          time_range(group_of(left.back(), true), value_text.substr(0, 4)))
        c.hours_across_a_mark = true;
      if (right_open && !right.empty() && range_mark(right.front().join) && bare_four(right.front()) &&
          time_range(value_text.substr(value_text.size() - 4), group_of(right.front(), false)))
        c.hours_across_a_mark = true;
    }
    if (std::string_view(kForms[c.form].name) == "service dddd-dddd") {
      const int from = minutes_of(planted.substr(0, 4)), to = minutes_of(planted.substr(5, 4));
      const bool hours = from >= 0 && to > from;
      auto hours_beside = [&](const Token& t) {
        return t.neighbour == Neighbour::HoursDigits && !t.value && kJoins[t.join] == " ";
      };
      c.hours_among_hours = hours && ((left_open && !left.empty() && hours_beside(left.back())) ||
                                      (right_open && !right.empty() && hours_beside(right.front())));
    }
    return c;
  }

 private:
  std::string first_nonzero(std::string s) {
    if (s[0] == '0') s[0] = static_cast<char>('1' + between(0, 8));
    return s;
  }
  std::string card(std::size_t length, std::string prefix = "") {
    if (prefix.empty()) {
      static const char* issuers[] = {"4", "51", "52", "53", "54", "55", "2221", "2720", "35", "6011", "65", "9"};
      prefix = issuers[between(0, std::size(issuers) - 1)];
    }
    return with_luhn(prefix + digits(length - 1 - prefix.size()));
  }
  static std::vector<std::string> four_groups(const std::string& digits) {
    return groups(digits, {4, 4, 4, 4});
  }
  static std::vector<std::string> groups(const std::string& digits, const std::vector<std::size_t>& lengths) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t l : lengths) {
      out.push_back(digits.substr(at, l));
      at += l;
    }
    return out;
  }
  static std::string join(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? std::string(1, separator) : "") + parts[i];
    return out;
  }

  std::pair<std::string, std::string> wrap(Wrapper w) {
    switch (w) {
      case Wrapper::None: return {"", ""};
      case Wrapper::Brackets: return between(0, 1) ? std::pair{"(", ")"} : std::pair{"[", "]"};
      case Wrapper::Quotes: {
        static const std::pair<const char*, const char*> quotes[] = {{"\"", "\""}, {"'", "'"}, {"\u201C", "\u201D"},
                                                                     {"\u300C", "\u300D"}};
        const auto& q = quotes[between(0, std::size(quotes) - 1)];
        return {q.first, q.second};
      }
      case Wrapper::TableBars: return {"| ", " |"};
      case Wrapper::ListMarker: return {std::to_string(between(1, 9)) + ") ", ""};
      case Wrapper::CircledMarker: return {"\u2460 ", ""};
      default: {
        static const char* particles[] = {"는", "로", "이고", "입니다", "으로", "를"};
        return {"", particles[between(0, std::size(particles) - 1)]};
      }
    }
  }

  // A blank in a quarter of the joins, any other join in the rest.
  std::size_t pick_join() {
    const int j = between(-3, static_cast<int>(kJoins.size()) - 1);
    return j <= 0 ? 0 : static_cast<std::size_t>(j);
  }

  // A neighbour's text, with its token (offsets within the text) appended
  // to `tokens`. A time stands only before the value.
  std::string neighbour(std::vector<Token>& tokens, bool left) {
    auto kind = static_cast<Neighbour>(between(0, static_cast<int>(Neighbour::Kinds) - 1));
    while (kind == Neighbour::Time && !left) kind = static_cast<Neighbour>(between(0, static_cast<int>(Neighbour::Kinds) - 1));
    std::string text;
    Token token;
    token.neighbour = kind;
    auto figure = [&] { return std::to_string(between(1, 9999)); };
    switch (kind) {
      case Neighbour::Year: text = std::to_string(between(1900, 2099)); break;
      case Neighbour::Mmyy: text = two(between(1, 12)) + two(between(20, 39)); break;
      case Neighbour::MmSlashYy: text = two(between(1, 12)) + "/" + two(between(20, 39)); break;
      case Neighbour::Amount: {
        static const char* units[] = {"", "원", "円"};
        text = std::to_string(between(1, 999)) + "," + std::to_string(between(100, 999)) + units[between(0, 2)];
        if (between(0, 3) == 0) text = "$" + text;
        break;
      }
      case Neighbour::Count: {
        static const char* units[] = {"명", "개", "층", "건", "장", "번"};
        text = std::to_string(between(1, 99)) + units[between(0, std::size(units) - 1)];
        break;
      }
      case Neighbour::HoursDigits: {
        const int a = between(0, 12), b = between(a + 1, 23);
        text = two(a) + two(between(0, 5) * 10) + "-" + two(b) + two(between(0, 5) * 10);
        break;
      }
      case Neighbour::HoursColon: {
        const int a = between(0, 12), b = between(a + 1, 23);
        text = two(a) + ":" + two(between(0, 5) * 10) + "-" + two(b) + ":" + two(between(0, 5) * 10);
        break;
      }
      case Neighbour::PlainFigure: text = digits(4); break;
      case Neighbour::UnitFigure: {
        static const char* units[] = {"층", "시간", "원", "명", "건", "개", "회", "%"};
        text = figure() + units[between(0, std::size(units) - 1)];
        break;
      }
      case Neighbour::CurrencyWord: text = figure() + " won"; break;
      case Neighbour::CurrencySign: text = "$" + figure(); break;
      case Neighbour::Time: text = two(between(0, 23)) + ":" + two(between(0, 59)) + ":" + two(between(0, 59)); break;
      default: {
        token.value = true;
        token.form = static_cast<std::size_t>(between(0, kFormCount - 1));
        text = value(token.form);
        break;
      }
    }
    token.start = 0;
    token.end = text.size();
    tokens.push_back(token);
    return text;
  }

  // `token` is written in four-digit groups only (a year, an expiry, a
  // plain figure, or such a value) and joined by a single blank to the next
  // token towards the value.
  static bool in_row(const Token& token) {
    const bool four_digit_groups = token.value ? all_four_digit_groups(token.form)
                                               : token.neighbour == Neighbour::Year ||
                                                     token.neighbour == Neighbour::Mmyy ||
                                                     token.neighbour == Neighbour::PlainFigure;
    return four_digit_groups && kJoins[token.join] == " ";
  }

  // `token`, in one row with a value of `form`, makes it a row of figures
  // rather than standing apart from it.
  static bool makes_a_row(std::size_t form, const Token& token) {
    const bool card = kForms[form].kind == Kind::Card;
    if (token.value) return !(card && kForms[token.form].kind == Kind::Card);
    return token.neighbour == Neighbour::PlainFigure || !card;
  }

  std::mt19937 rng_;
};

// Clean number-rich business text: year headers and rows, price and
// measurement tables, timetables, time ranges, changelogs with issue numbers
// and dates, serials and timestamps, page ranges in citations, lottery
// draws, order numbers and spreadsheet rows. None of it is a personal value.
enum class Figures {
  Years, Prices, Measurements, Timetables, TimeRanges, Changelogs, Serials, Timestamps, TableRows,
  PageRanges, LotteryDraws, OrderNumbers, SpreadsheetRows, KindWordRows, CountedRows, TimeLogs, Codes, ProductCodes,
  Count
};

inline const char* name(Figures kind) {
  static const char* names[] = {"years", "prices", "measurements", "timetables", "time ranges", "changelogs",
                                "serials", "timestamps", "table rows", "page ranges", "lottery draws",
                                "order numbers", "spreadsheet rows", "kind word rows", "counted rows",
                                "time logs", "codes", "product codes"};
  return names[static_cast<int>(kind)];
}

// One line of clean text. Its first `lead` bytes are a word followed by
// what it counts, or a time: the line gains nothing from them over the rest
// of it alone.
struct CleanLine {
  std::size_t start = 0, end = 0;
  Figures kind = Figures::Years;
  std::size_t lead = 0;
};

struct CleanText {
  std::string text;
  std::vector<CleanLine> lines;

  Figures kind_at(std::size_t pos) const {
    Figures kind = lines.front().kind;
    for (const CleanLine& line : lines)
      if (line.start <= pos) kind = line.kind;
    return kind;
  }
};

class CleanFigures {
 public:
  explicit CleanFigures(unsigned seed) : rng_(seed) {}

  CleanText text() {
    CleanText out;
    const int lines = 1 + pick(3);
    for (int i = 0; i < lines; ++i) {
      if (i) out.text += "\n";
      const auto kind = static_cast<Figures>(pick(static_cast<int>(Figures::Count)));
      lead_ = 0;
      CleanLine clean{out.text.size(), 0, kind, 0};
      out.text += line(kind);
      clean.end = out.text.size();
      clean.lead = lead_;
      out.lines.push_back(clean);
    }
    return out;
  }

 private:
  int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  std::string two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
  }
  std::string four(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%04d", v);
    return b;
  }
  std::string year() { return std::to_string(between(1950, 2030)); }
  std::string join() {
    static const char* joins[] = {" ", " ", " ", " | ", "  ", "\t", ", ", " - ", "-", "."};
    return joins[pick(std::size(joins))];
  }
  std::string label() {
    static const char* labels[] = {"연도", "Year", "FY", "구분", "Q" , "매출", "단가", "Price", "측정값", "Temp",
                                   "KTX 시간표:", "출발", "Hours:", "영업시간", "| ", "", "합계", "Total"};
    std::string l = labels[pick(std::size(labels))];
    if (l == "Q") l += std::to_string(between(1, 4));
    return l.empty() ? l : l + " ";
  }

  std::string line(Figures kind) {
    switch (kind) {
      case Figures::Years: {  // consecutive years
        const int start = between(1950, 2090), count = between(3, 9);
        const std::string j = join();
        std::string out = label();
        for (int k = 0; k < count; ++k) out += (k ? j : "") + std::to_string(start + k);
        return out;
      }
      case Figures::Prices: {  // figures of three to five digits
        const std::string j = join();
        const int width = between(3, 5);
        std::string out = label();
        for (int k = 0, n = between(5, 10); k < n; ++k) {
          int lo = 1, hi = 9;
          for (int w = 1; w < width; ++w) lo *= 10, hi = hi * 10 + 9;
          out += (k ? j : "") + std::to_string(between(pick(3) == 0 ? lo / 10 : lo, hi));
        }
        return out;
      }
      case Figures::Measurements: {  // with decimals
        std::string out = label();
        for (int k = 0, n = between(4, 10); k < n; ++k)
          out += (k ? " " : "") + std::to_string(between(0, 999)) + "." + std::to_string(between(0, 99));
        return out;
      }
      case Figures::Timetables: {  // departures as hhmm or hh:mm
        const bool colon = pick(3) == 0;
        const std::string j = pick(3) == 0 ? " - " : " ";
        std::string out = label();
        int minutes = between(300, 700);
        for (int k = 0, n = between(4, 12); k < n; ++k) {
          minutes += between(5, 180);
          const int h = (minutes / 60) % 24, m = minutes % 60;
          out += (k ? j : "") + two(h) + (colon ? ":" : "") + two(m);
        }
        return out;
      }
      case Figures::TimeRanges: {
        static const char* dashes[] = {"-", "~", " - ", "\u2013", "\u2014", "\uFF5E"};
        std::string out = label();
        for (int k = 0, n = between(1, 4); k < n; ++k) {
          const int a = between(0, 22), b = between(a + 1, 23);
          const std::string dash = dashes[pick(std::size(dashes))];
          out += (k ? " " : "") + two(a) + two(between(0, 5) * 10) + dash + two(b) + two(between(0, 5) * 10);
        }
        return out;
      }
      case Figures::Changelogs: {
        const int y = between(2010, 2030), mo = between(1, 12), d = between(1, 28);
        static const char* verbs[] = {"merge", "fix", "Merge pull request", "release", "revert"};
        return std::string(verbs[pick(std::size(verbs))]) + " #" + std::to_string(between(1, 9999)) + " (" +
               std::to_string(y) + "-" + two(mo) + "-" + two(d) + ")" +
               (pick(2) ? " " + std::to_string(between(1, 99999)) + " files" : "");
      }
      case Figures::Serials: {  // serials and model numbers
        static const char* words[] = {"Model", "S/N", "Part", "모델", "품번", "Serial"};
        std::string out = std::string(words[pick(std::size(words))]) + " ";
        const std::string j = pick(2) ? "-" : ".";
        for (int k = 0, n = between(2, 4); k < n; ++k) out += (k ? j : "") + std::to_string(between(10, 9999));
        return out;
      }
      case Figures::Timestamps: {
        std::string out;
        for (int k = 0, n = between(1, 4); k < n; ++k) {
          const std::string date = std::to_string(between(2015, 2030)) + (pick(2) ? "-" : ".") + two(between(1, 12)) +
                                   (pick(2) ? "-" : ".") + two(between(1, 28));
          out += (k ? " " : "") + date + (pick(2) ? "T" : " ") + two(between(0, 23)) + ":" + two(between(0, 59)) +
                 ":" + two(between(0, 59)) + (pick(2) ? " " + std::to_string(between(100, 99999)) : "");
        }
        return out;
      }
      case Figures::TableRows: {  // a row of a table of four-digit figures
        const std::string j = pick(2) ? " " : " | ";
        std::string out = label();
        for (int k = 0, n = between(5, 9); k < n; ++k) out += (k ? j : "") + four(between(0, 9999));
        return out;
      }
      case Figures::PageRanges: {  // in citations
        static const char* dashes[] = {"-", "\u2013", "--"};
        const int first = between(1, 9999);
        const std::string pages = std::to_string(first) + dashes[pick(std::size(dashes))] +
                                  std::to_string(first + between(1, 60));
        switch (pick(4)) {
          case 0:
            return "Kim, J. (" + year() + "). 연구 논문. 학회지, " + std::to_string(between(1, 80)) + "(" +
                   std::to_string(between(1, 12)) + "), " + pages + ".";
          case 1: return "pp. " + pages;
          case 2:
            return "Vol. " + std::to_string(between(1, 99)) + ", No. " + std::to_string(between(1, 12)) + ", pp. " +
                   pages + " (" + year() + ")";
          default: return std::to_string(between(1, 99)) + " " + year() + " " + pages;
        }
      }
      case Figures::LotteryDraws: {
        std::string out = pick(2) ? "제" + std::to_string(between(1, 1200)) + "회 당첨번호 "
                                  : "Draw " + std::to_string(between(1, 3000)) + ": ";
        const bool padded = pick(2);
        auto ball = [&] { const int v = between(1, 45); return padded ? two(v) : std::to_string(v); };
        for (int k = 0; k < 6; ++k) out += (k ? " " : "") + ball();
        return pick(2) ? out + " + " + ball() : out;
      }
      case Figures::OrderNumbers: {
        const std::string date = std::to_string(between(2015, 2030)) + two(between(1, 12)) + two(between(1, 28));
        switch (pick(5)) {
          case 0: return "주문번호 " + date + "-" + std::to_string(between(1000000, 9999999));
          case 1:
            return "Order #" + std::to_string(between(100, 999)) + "-" + std::to_string(between(1000000, 9999999)) +
                   "-" + std::to_string(between(1000000, 9999999));
          case 2: return "ORD-" + date + "-" + four(between(0, 9999));
          case 3:
            return "주문 " + std::to_string(between(1, 20)) + "건 " + std::to_string(between(100000, 999999)) +
                   std::to_string(between(100000, 999999));
          default:
            return "송장 " + std::to_string(between(1000, 9999)) + " " + std::to_string(between(1000, 9999)) + " " +
                   std::to_string(between(1000, 9999));
        }
      }
      case Figures::KindWordRows: {  // statistics after a word of a kind: years, or counts that grow
        static const char* words[] = {"계좌 수", "계좌 개설 실적(건):", "신규 계좌", "카드 승인 건수", "카드 발급(장)",
                                      "결제 건수", "전화 문의", "전화 상담 건수:", "연락처 등록", "휴대폰 개통"};
        std::string out = std::string(words[pick(std::size(words))]) + " ";
        const bool years = pick(2) == 0;
        int figure = years ? between(1990, 2020) : between(1000, 2600);
        for (int k = 0, n = between(4, 7); k < n; ++k) {
          out += (k ? " " : "") + std::to_string(figure);
          figure += years ? 1 : between(10, 200);
        }
        return out;
      }
      case Figures::CountedRows: {  // a word of a kind and what it counts, then figures or years
        static const char* words[] = {"카드 이용 건수 ", "카드 승인 건수 ", "전화 상담 건수 ", "전화 통화 건수 ",
                                      "계좌 개설 수 ", "계좌 이용 실적 ", "card usage count ", "카드 수 ",
                                      "연락처 등록 수: ", "결제 이용 실적(건) "};
        std::string out = words[pick(std::size(words))];
        lead_ = out.size();
        const int mode = pick(3);
        int figure = mode == 0 ? between(1990, 2020) : between(1000, 2600);
        for (int k = 0, n = between(4, 7); k < n; ++k) {
          out += (k ? " " : "") + (mode == 2 ? four(between(1000, 9999)) : std::to_string(figure));
          figure += mode == 0 ? 1 : between(10, 200);
        }
        return out;
      }
      case Figures::TimeLogs: {  // a time, then figures: trades, events, meters
        std::string out;
        if (pick(2)) out += std::to_string(between(2015, 2030)) + "-" + two(between(1, 12)) + "-" + two(between(1, 28)) + " ";
        out += two(between(0, 23)) + ":" + two(between(0, 59)) + ":" + two(between(0, 59));
        if (pick(3) == 0) out += "." + std::to_string(between(100, 999));
        out += " ";
        lead_ = out.size();
        const std::string j = pick(3) == 0 ? " | " : " ";
        for (int k = 0, n = between(2, 6); k < n; ++k)
          out += (k ? j : "") + (pick(4) == 0 ? std::to_string(between(1, 999)) : four(between(0, 9999)));
        return out;
      }
      case Figures::Codes: {  // order and model codes: letters glued to digits
        static const char* letters[] = {"KR", "SM-G", "AB", "PO", "INV", "ORD", "SN", "LOT", "X", "Q", "KOR", "DE", "B"};
        std::string out = letters[pick(std::size(letters))];
        switch (pick(6)) {
          case 0: return out + "010-" + four(between(2015, 2030)) + "-" + four(between(0, 9999));
          case 1: return out + "010" + four(between(0, 9999)) + four(between(0, 9999));
          case 2: return out + "02-" + std::to_string(between(100, 999)) + "-" + four(between(0, 9999));
          case 3: return out + "1588-" + four(between(0, 9999));
          case 4: return out + std::to_string(between(1000, 9999)) + "-" + two(between(1, 12)) + "-" + four(between(0, 9999));
          default: return out + four(between(0, 9999)) + " " + four(between(0, 9999));
        }
      }
      case Figures::ProductCodes: {  // model codes, letters glued to digits, beside telephone words
        static const char* prefixes[] = {"T", "M", "HP", "TX", "SM-G", "KR", "A", "t", "Hp"};
        static const char* around[][2] = {{"신제품 ", " 구매 문의는 전화로 부탁드립니다"},
                                          {"제품 번호 ", ""},
                                          {"모델번호 ", ""},
                                          {"Part no. ", ""},
                                          {"", " 잉크 교체 문의: 전화"},
                                          {"", " 모델, 연락처로 재고 확인"},
                                          {"tel. 모델 ", " 재고"},
                                          {"휴대폰 케이스 ", " 호환"}};
        std::string code = prefixes[pick(std::size(prefixes))];
        switch (pick(4)) {
          case 0: code += std::to_string(between(1000, 2999)) + "-" + four(between(0, 9999)); break;
          case 1: code += std::to_string(between(1000, 2999)) + " " + four(between(0, 9999)); break;
          case 2: code += std::to_string(between(1000, 9999)) + "-" + two(between(1, 12)); break;
          default: code += std::to_string(between(15, 18)) + two(between(0, 99)) + "-" + four(between(0, 9999)); break;
        }
        // Sometimes written in full-width letters and digits.
        if (pick(4) == 0) {
          std::string wide;
          for (char c : code) {
            if (c == ' ') {
              wide += c;
              continue;
            }
            const unsigned cp = 0xFEE0u + static_cast<unsigned char>(c);
            wide += static_cast<char>(0xE0 | (cp >> 12));
            wide += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            wide += static_cast<char>(0x80 | (cp & 0x3F));
          }
          code = wide;
        }
        const auto& [before, after] = around[pick(std::size(around))];
        return std::string(before) + code + after;
      }
      default: {  // spreadsheet rows: figures of three to five digits, mixed
        static const char* joins[] = {" ", " ", "\t", " | "};
        const std::string j = joins[pick(std::size(joins))];
        std::string out = label();
        for (int k = 0, n = between(4, 10); k < n; ++k) out += (k ? j : "") + std::to_string(between(100, 99999));
        return out;
      }
    }
  }

  std::mt19937 rng_;
  std::size_t lead_ = 0;  // the lead of the line being written
};

// Every digit of `value` lies in a part of it, from the start of one of its
// digit groups to the end of one, that the ordinary scans report as a value
// of `rule` when that part stands alone.
inline bool alone_gives(std::string_view value, std::string_view rule) {
  std::vector<Span> groups;
  for (std::size_t p = 0; p < value.size();) {
    if (!std::isdigit(static_cast<unsigned char>(value[p]))) {
      ++p;
      continue;
    }
    const std::size_t start = p;
    while (p < value.size() && std::isdigit(static_cast<unsigned char>(value[p]))) ++p;
    groups.push_back(Span{start, p});
  }
  std::vector<bool> covered(value.size(), false);
  for (std::size_t i = 0; i < groups.size(); ++i)
    for (std::size_t j = i; j < groups.size(); ++j) {
      // A "+" or bracket before the first group belongs to the part.
      const std::size_t start = i == 0 ? 0 : groups[i].start, end = groups[j].end;
      const std::string_view part = value.substr(start, end - start);
      for (const auto& d : ordinary_numbers(part))
        if (d.rule.id == rule && d.start == 0 && d.end == part.size())
          for (std::size_t k = start; k < end; ++k) covered[k] = true;
    }
  for (const Span g : groups)
    for (std::size_t k = g.start; k < g.end; ++k)
      if (!covered[k]) return false;
  return true;
}

}  // namespace number_contexts
