// Lines drawn at random from a broad alphabet of items: values of every
// written form, figures, years, expiries, times, dates, amounts with their
// units, ranges of hours, words of both scripts, words of a value's kind
// (alone or followed by what they count, with or without the count),
// product codes and list markers, joined by blanks, marks, slashes, colons
// and dashes, with and without blanks. A value may have an ending glued
// after it ("인데", "로"), a word glued before it ("TEL", "연락처는"), a
// numbered label, a date or a version glued before it by a colon ("T1:",
// "2024-10-04:"), or a list marker and a bracket around it ("1.(…)"); a word
// of its kind may stand before it with an ordinary phrase between ("전화
// 주실 수 있나요? "). Not a list of contexts: every item may stand beside
// every other across every join.
#pragma once

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "number_contexts.h"

namespace item_lines {

enum class Item {
  Value, Figure, Year, Expiry, Time, Date, Amount, HoursRange, Word, KindWord, CountingPhrase, ProductCode,
  Marker, Count
};
inline const char* name(Item item) {
  static const char* names[] = {"value",     "figure",       "year",     "expiry",   "time",
                                "date",      "amount",       "hours",    "word",     "kind word",
                                "counting",  "product code", "marker"};
  return item == Item::Count ? "(edge)" : names[static_cast<int>(item)];
}

// What stands between two items.
inline constexpr std::array<std::string_view, 22> kItemJoins{
    " ", " ", " ", " - ", " \u2013 ", "\u2013", "-", "~", " ~ ", " / ", "/", ":",
    " : ", ", ", ",", "\t", " = ", " \u2192 ", " (", ") ", " | ", "."};
inline constexpr std::size_t kNoJoin = kItemJoins.size();
inline constexpr std::size_t kSlashJoin = 10, kColonJoin = 11;
inline std::string join_name(std::size_t join) {
  if (join >= kNoJoin) return "(edge)";
  std::string out = "'";
  for (char c : kItemJoins[join]) out += c == '\t' ? std::string("\\t") : std::string(1, c);
  return out + "'";
}

// Endings glued after a value, and words glued before one.
inline constexpr std::array<std::string_view, 20> kEndings{
    "인데", "인가요", "인지", "인 것", "이에요", "입니다", "으로", "로", "도", "만",
    "까지", "번", "호", "원", "건", "개", "는", "를", "이고", "요"};
inline constexpr std::array<std::string_view, 9> kGluedWords{"TEL", "Tel", "HP", "M", "T", "FAX",
                                                               "mobile_", "연락처는", "카드"};
// Numbered labels, dates and versions glued before a value by a colon, and
// list markers with a bracket that closes after the value.
inline constexpr std::array<std::string_view, 13> kGluedLabels{
    "T1:", "T2:", "No.3:", "사무실3:", "2024-10-04:", "v5.4.7:", "연락처2:", "Tel #10:", "#3:", "1.(", "2(", "12(", "3.("};
inline bool label_opens_a_bracket(std::string_view label) { return label.ends_with('('); }

// Values that the ordinary rules find only under a word of their kind: they
// come after such a word, most often.
struct LabelledForm {
  const char* name;
  std::array<std::string_view, 5> words;  // words of its kind; empty ones unused
};
inline constexpr std::array kLabelledForms{
    LabelledForm{"070 number", {"전화", "연락처", "휴대폰", "TEL", "phone"}},
    LabelledForm{"0505 number", {"전화", "연락처", "휴대폰", "TEL", "phone"}},
    LabelledForm{"eight digits", {"전화", "연락처", "휴대폰", "TEL", "phone"}},
    LabelledForm{"area code unbroken", {"전화", "연락처", "휴대폰", "TEL", "phone"}},
    LabelledForm{"resident unbroken", {"주민번호", "주민등록번호", "", "", ""}},
    LabelledForm{"business unbroken", {"사업자번호", "사업자", "", "", ""}},
    LabelledForm{"account unbroken", {"계좌", "account", "", "", ""}},
};
inline constexpr std::size_t kAllForms = number_contexts::kFormCount + kLabelledForms.size();
inline std::string_view form_name(std::size_t form) {
  return form < number_contexts::kFormCount ? number_contexts::kForms[form].name
                                            : kLabelledForms[form - number_contexts::kFormCount].name;
}

// Ordinary phrases between a word of a value's kind and the value: requests
// with "-ㄹ 수" ("can"), words that only hold the syllable "수", a real count
// before the value, and phrases that say what the figures right after them
// count (then the value is that count). Those that count are marked.
struct Phrase {
  std::string_view text;
  bool counts = false;  // the value right after it is its count
};
inline constexpr std::array kPhrases{
    Phrase{""},
    Phrase{"주실 수 있나요? "},
    Phrase{"알려드릴 수 있어요 "},
    Phrase{"받을 수 없어서 "},
    Phrase{"드릴 수 있습니다: "},
    Phrase{"할 수 있나요 "},
    Phrase{"수요일에 "},
    Phrase{"수수료 없이 "},
    Phrase{"통화 건수 12건, 문의 "},
    Phrase{"상담 건수 3건 중 "},
    Phrase{"번호는 "},
    Phrase{"통화 건수 ", true},
    Phrase{"등록 수: ", true},
    Phrase{"이용 실적(건) ", true},
};
inline std::string phrase_name(int phrase) {
  if (phrase < 0) return "(none)";
  return kPhrases[static_cast<std::size_t>(phrase)].text.empty() ? "(word right before)"
                                                                 : std::string(kPhrases[static_cast<std::size_t>(phrase)].text);
}

struct PlantedValue {
  std::size_t start = 0, end = 0;  // the value's characters, in the line as written
  std::size_t form = 0;            // index into number_contexts::kForms, then kLabelledForms
  Item before = Item::Count, after = Item::Count;
  std::size_t join_before = kNoJoin, join_after = kNoJoin;
  int ending = -1, glued_word = -1, glued_label = -1;  // indices into kEndings, kGluedWords and kGluedLabels
  int phrase = -1;  // index into kPhrases: a word of its kind and this phrase stand right before it
};

struct ItemLine {
  std::string text;
  std::vector<PlantedValue> values;
  // Words followed by what they count ("전화 통화 건수"): [start, end) of
  // each, the word and the phrase up to its counting word.
  std::vector<std::pair<std::size_t, std::size_t>> counting_phrases;
};

class ItemLines {
 public:
  explicit ItemLines(unsigned seed) : rng_(seed), values_(seed + 1) {}

  ItemLine line() {
    ItemLine out;
    const int count = between(2, 7);
    std::vector<Item> items;
    for (int i = 0; i < count; ++i)
      items.push_back(between(0, 99) < 35 ? Item::Value : static_cast<Item>(between(1, static_cast<int>(Item::Count) - 1)));
    if (std::find(items.begin(), items.end(), Item::Value) == items.end()) items[between(0, count - 1)] = Item::Value;
    for (int i = 0; i < count; ++i) {
      std::size_t join = i == 0 ? kNoJoin : static_cast<std::size_t>(between(0, kItemJoins.size() - 1));
      // Two values side by side are joined by a slash or a colon without
      // blanks more often than by chance.
      if (i > 0 && items[i] == Item::Value && items[i - 1] == Item::Value && between(0, 9) < 3)
        join = between(0, 1) ? kSlashJoin : kColonJoin;
      if (join != kNoJoin) out.text += kItemJoins[join];
      if (items[i] == Item::Value) {
        out.values.push_back(value(out, join, i == 0 ? Item::Count : items[i - 1], i + 1 == count ? Item::Count : items[i + 1]));
      } else {
        item(items[i], out);
      }
      if (i > 0 && items[i - 1] == Item::Value) out.values[out.values.size() - (items[i] == Item::Value ? 2 : 1)].join_after = join;
    }
    return out;
  }

 private:
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  int between(int lo, std::size_t hi) { return between(lo, static_cast<int>(hi)); }
  template <std::size_t N>
  std::string_view pick(const std::array<std::string_view, N>& list) {
    return list[static_cast<std::size_t>(between(0, N - 1))];
  }
  std::string digits(std::size_t n) { return values_.digits(n); }
  static std::string two(int v) { return number_contexts::padded(v, 2); }
  static std::string four(int v) { return number_contexts::padded(v, 4); }

  // A value of a form that needs a word of its kind.
  std::string labelled_value(std::size_t form) {
    const std::string_view f = kLabelledForms[form].name;
    const std::string join = between(0, 1) ? "-" : " ";
    if (f == "070 number") return "070" + join + digits(4) + join + digits(4);
    if (f == "0505 number") return "0505" + join + std::to_string(between(100, 999)) + join + digits(4);
    if (f == "eight digits") {
      // Not a service number's prefix (15, 16, 18), nor an area code's.
      const int first = between(2, 9);
      return std::to_string(first) + digits(3) + join + digits(4);
    }
    if (f == "area code unbroken") {
      static constexpr std::array<std::string_view, 4> kCodes{"02", "031", "051", "062"};
      const std::string_view code = pick(kCodes);
      return std::string(code) + std::to_string(between(2, 9)) + digits(code.size() == 2 ? 7 : 6);
    }
    if (f == "resident unbroken") {
      std::string number = planted_values::resident_number(two(between(0, 99)) + two(between(1, 12)) +
                                                           two(between(1, 28)) + std::to_string(between(1, 4)) + digits(5));
      number.erase(6, 1);
      return number;
    }
    if (f == "business unbroken") {
      std::string number = planted_values::business_number(std::to_string(between(1, 9)) + digits(8));
      std::erase(number, '-');
      return number;
    }
    // A bare account: no mobile prefix, no date at its start.
    return std::to_string(between(3, 9)) + digits(11);
  }

  PlantedValue value(ItemLine& out, std::size_t join, Item before, Item after) {
    PlantedValue v;
    v.join_before = join;
    v.before = before;
    v.after = after;
    const bool labelled = between(0, 99) < 25;
    v.form = labelled ? number_contexts::kFormCount + static_cast<std::size_t>(between(0, kLabelledForms.size() - 1))
                      : static_cast<std::size_t>(between(0, number_contexts::kFormCount - 1));
    const bool account = !labelled && number_contexts::kForms[v.form].kind == number_contexts::Kind::BankAccount;
    // A word of its kind before it, with an ordinary phrase between: most
    // often where the value needs one.
    if (between(0, 99) < (labelled || account ? 80 : 20)) {
      std::string_view word;
      if (labelled) {
        const auto& words = kLabelledForms[v.form - number_contexts::kFormCount].words;
        do word = pick(words); while (word.empty());
      } else if (account) {
        word = between(0, 1) ? "국민은행" : "계좌";
      } else {
        static constexpr std::array<std::string_view, 5> kWords{"전화", "연락처", "휴대폰", "카드", "TEL"};
        word = pick(kWords);
      }
      v.phrase = between(0, kPhrases.size() - 1);
      const std::size_t start = out.text.size();
      out.text += std::string(word) + " " + std::string(kPhrases[static_cast<std::size_t>(v.phrase)].text);
      if (kPhrases[static_cast<std::size_t>(v.phrase)].counts) {
        std::size_t end = out.text.size();
        while (end > start && (out.text[end - 1] == ' ' || out.text[end - 1] == ':')) --end;
        out.counting_phrases.emplace_back(start, end);
      }
    }
    const int glue = between(0, 99);
    if (glue < 15) {
      v.glued_word = between(0, kGluedWords.size() - 1);
      out.text += kGluedWords[static_cast<std::size_t>(v.glued_word)];
    } else if (glue < 25) {
      v.glued_label = between(0, kGluedLabels.size() - 1);
      out.text += kGluedLabels[static_cast<std::size_t>(v.glued_label)];
    }
    v.start = out.text.size();
    out.text += labelled ? labelled_value(v.form - number_contexts::kFormCount) : values_.value(v.form);
    v.end = out.text.size();
    if (v.glued_label >= 0 && label_opens_a_bracket(kGluedLabels[static_cast<std::size_t>(v.glued_label)]))
      out.text += ")";
    if (between(0, 99) < 25) {
      v.ending = between(0, kEndings.size() - 1);
      out.text += kEndings[static_cast<std::size_t>(v.ending)];
    }
    return v;
  }

  void item(Item kind, ItemLine& out) {
    switch (kind) {
      case Item::Figure: {
        const int digits = between(1, 6);
        out.text += std::to_string(between(1, 9));
        for (int k = 1; k < digits; ++k) out.text += static_cast<char>('0' + between(0, 9));
        return;
      }
      case Item::Year: out.text += std::to_string(between(1900, 2099)); return;
      case Item::Expiry: out.text += two(between(1, 12)) + (between(0, 1) ? "/" : "") + two(between(20, 39)); return;
      case Item::Time: {
        out.text += (between(0, 3) ? two(between(0, 23)) : std::to_string(between(0, 9))) + ":" + two(between(0, 59));
        if (between(0, 1)) out.text += ":" + two(between(0, 59));
        if (between(0, 3) == 0) out.text += "." + std::to_string(between(100, 999));
        return;
      }
      case Item::Date: {
        const std::string y = std::to_string(between(2000, 2030)), m = two(between(1, 12)), d = two(between(1, 28));
        switch (between(0, 4)) {
          case 0: out.text += y + "-" + m + "-" + d; return;
          case 1: out.text += y + "." + m + "." + d; return;
          case 2: out.text += y + "/" + m + "/" + d; return;
          case 3: out.text += m + "/" + d; return;
          default: out.text += y + "년 " + std::to_string(between(1, 12)) + "월"; return;
        }
      }
      case Item::Amount: {
        switch (between(0, 6)) {
          case 0: out.text += std::to_string(between(1, 999)) + "," + std::to_string(between(100, 999)) + "원"; return;
          case 1: out.text += std::to_string(between(1, 100)) + "%"; return;
          case 2: out.text += "$" + std::to_string(between(1, 9999)); return;
          case 3: out.text += std::to_string(between(100, 99999)) + " won"; return;
          case 4: out.text += std::to_string(between(1, 30)) + "층"; return;
          case 5: out.text += std::to_string(between(1, 99)) + "개"; return;
          default: out.text += std::to_string(between(1, 99)) + "만원"; return;
        }
      }
      case Item::HoursRange: {
        const int a = between(0, 12), b = between(a + 1, 23);
        const std::string from = two(a), to = two(b), am = two(between(0, 5) * 10), bm = two(between(0, 5) * 10);
        switch (between(0, 3)) {
          case 0: out.text += from + am + "-" + to + bm; return;
          case 1: out.text += from + ":" + am + "~" + to + ":" + bm; return;
          case 2: out.text += from + am + " - " + to + bm; return;
          default: out.text += from + am + "~" + to + bm; return;
        }
      }
      case Item::Word: {
        static constexpr std::array<std::string_view, 16> kWords{
            "확인", "부탁드립니다", "문의", "오늘", "담당자", "내일", "주소", "감사합니다",
            "please", "call", "order", "ok", "note", "Model", "item", "평일"};
        out.text += pick(kWords);
        return;
      }
      case Item::KindWord: {
        static constexpr std::array<std::string_view, 16> kWords{
            "연락처", "전화", "휴대폰", "대표번호", "카드", "카드번호", "계좌", "국민은행",
            "tel", "phone", "mobile", "card", "상담전화", "번호", "TEL", "카드 2장:"};
        out.text += pick(kWords);
        return;
      }
      case Item::CountingPhrase: {
        // A word followed by what it counts, alone or with its count.
        static constexpr std::array<std::string_view, 7> kPhrasesCounting{
            "전화 통화 건수", "카드 승인 건수", "계좌 개설 수", "card usage count", "연락처 등록 수", "전화 상담 건수:",
            "카드 이용 실적(건)"};
        static constexpr std::array<std::string_view, 4> kCounts{"", " 12건", ": 3", " 120"};
        const std::size_t start = out.text.size();
        out.text += pick(kPhrasesCounting);
        std::size_t end = out.text.size();
        if (out.text[end - 1] == ':') --end;
        out.counting_phrases.emplace_back(start, end);
        out.text += pick(kCounts);
        return;
      }
      case Item::ProductCode: {
        static constexpr std::array<std::string_view, 8> kPrefixes{"T", "HP", "M", "SM-G", "KR", "A", "TX", "X"};
        out.text += pick(kPrefixes);
        switch (between(0, 3)) {
          case 0: out.text += std::to_string(between(1500, 2099)) + "-" + four(between(0, 9999)); return;
          case 1: out.text += "010-" + std::to_string(between(2015, 2030)) + "-" + four(between(0, 9999)); return;
          case 2: out.text += std::to_string(between(100, 999)) + "N"; return;
          default: out.text += four(between(1000, 9999)) + "-" + four(between(0, 9999)); return;
        }
      }
      case Item::Marker: {
        static constexpr std::array<std::string_view, 6> kMarkers{"1)", "\u2460", "*", "#1", "[", "]"};
        out.text += pick(kMarkers);
        return;
      }
      default: return;
    }
  }

  std::mt19937 rng_;
  number_contexts::ContextGenerator values_;
};

}  // namespace item_lines
