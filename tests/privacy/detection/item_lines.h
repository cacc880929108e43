// Lines drawn at random from a broad alphabet of items: values of every
// written form, figures, years, expiries, times, dates, amounts with their
// units, ranges of hours, words of both scripts, words of a value's kind
// (alone or followed by what they count), product codes and list markers,
// joined by blanks, marks, slashes, colons and dashes, with and without
// blanks. A value may have an ending glued after it ("인데", "로") or a
// word glued before it ("TEL", "연락처는"). Not a list of contexts: every
// item may stand beside every other across every join.
#pragma once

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

struct PlantedValue {
  std::size_t start = 0, end = 0;  // the value's characters, in the line as written
  std::size_t form = 0;            // index into number_contexts::kForms
  Item before = Item::Count, after = Item::Count;
  std::size_t join_before = kNoJoin, join_after = kNoJoin;
  int ending = -1, glued_word = -1;  // indices into kEndings and kGluedWords
};

struct ItemLine {
  std::string text;
  std::vector<PlantedValue> values;
  // Words followed by what they count: [start, end) of each.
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
    std::size_t previous_join = kNoJoin;
    for (int i = 0; i < count; ++i) {
      const std::size_t join = i == 0 ? kNoJoin : static_cast<std::size_t>(between(0, kItemJoins.size() - 1));
      if (join != kNoJoin) out.text += kItemJoins[join];
      if (items[i] == Item::Value) {
        PlantedValue v;
        v.form = static_cast<std::size_t>(between(0, number_contexts::kFormCount - 1));
        // An account is a value beside its bank word, most often right before.
        if (number_contexts::kForms[v.form].kind == number_contexts::Kind::BankAccount && between(0, 9) < 6)
          out.text += between(0, 1) ? "국민은행 " : "계좌 ";
        if (between(0, 99) < 15) {
          v.glued_word = between(0, kGluedWords.size() - 1);
          out.text += kGluedWords[v.glued_word];
        }
        v.start = out.text.size();
        out.text += values_.value(v.form);
        v.end = out.text.size();
        if (between(0, 99) < 25) {
          v.ending = between(0, kEndings.size() - 1);
          out.text += kEndings[v.ending];
        }
        v.before = i == 0 ? Item::Count : items[i - 1];
        v.after = i + 1 == count ? Item::Count : items[i + 1];
        v.join_before = join;
        out.values.push_back(v);
      } else {
        const std::size_t start = out.text.size();
        out.text += item(items[i]);
        if (items[i] == Item::CountingPhrase) out.counting_phrases.emplace_back(start, out.text.size());
      }
      previous_join = join;
      if (i > 0 && items[i - 1] == Item::Value) out.values.back().join_after = join;
    }
    (void)previous_join;
    return out;
  }

 private:
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  int between(int lo, std::size_t hi) { return between(lo, static_cast<int>(hi)); }
  template <std::size_t N>
  std::string_view pick(const std::array<std::string_view, N>& list) {
    return list[static_cast<std::size_t>(between(0, N - 1))];
  }
  static std::string two(int v) { return number_contexts::padded(v, 2); }
  static std::string four(int v) { return number_contexts::padded(v, 4); }

  std::string item(Item kind) {
    switch (kind) {
      case Item::Figure: {
        const int digits = between(1, 6);
        std::string out = std::to_string(between(1, 9));
        for (int k = 1; k < digits; ++k) out += static_cast<char>('0' + between(0, 9));
        return out;
      }
      case Item::Year: return std::to_string(between(1900, 2099));
      case Item::Expiry: return two(between(1, 12)) + (between(0, 1) ? "/" : "") + two(between(20, 39));
      case Item::Time: {
        std::string out = (between(0, 3) ? two(between(0, 23)) : std::to_string(between(0, 9))) + ":" + two(between(0, 59));
        if (between(0, 1)) out += ":" + two(between(0, 59));
        if (between(0, 3) == 0) out += "." + std::to_string(between(100, 999));
        return out;
      }
      case Item::Date: {
        const std::string y = std::to_string(between(2000, 2030)), m = two(between(1, 12)), d = two(between(1, 28));
        switch (between(0, 4)) {
          case 0: return y + "-" + m + "-" + d;
          case 1: return y + "." + m + "." + d;
          case 2: return y + "/" + m + "/" + d;
          case 3: return m + "/" + d;
          default: return y + "년 " + std::to_string(between(1, 12)) + "월";
        }
      }
      case Item::Amount: {
        switch (between(0, 6)) {
          case 0: return std::to_string(between(1, 999)) + "," + std::to_string(between(100, 999)) + "원";
          case 1: return std::to_string(between(1, 100)) + "%";
          case 2: return "$" + std::to_string(between(1, 9999));
          case 3: return std::to_string(between(100, 99999)) + " won";
          case 4: return std::to_string(between(1, 30)) + "층";
          case 5: return std::to_string(between(1, 99)) + "개";
          default: return std::to_string(between(1, 99)) + "만원";
        }
      }
      case Item::HoursRange: {
        const int a = between(0, 12), b = between(a + 1, 23);
        const std::string from = two(a), to = two(b), am = two(between(0, 5) * 10), bm = two(between(0, 5) * 10);
        switch (between(0, 3)) {
          case 0: return from + am + "-" + to + bm;
          case 1: return from + ":" + am + "~" + to + ":" + bm;
          case 2: return from + am + " - " + to + bm;
          default: return from + am + "~" + to + bm;
        }
      }
      case Item::Word: {
        static constexpr std::array<std::string_view, 16> kWords{
            "확인", "부탁드립니다", "문의", "오늘", "담당자", "내일", "주소", "감사합니다",
            "please", "call", "order", "ok", "note", "Model", "item", "평일"};
        return std::string(pick(kWords));
      }
      case Item::KindWord: {
        static constexpr std::array<std::string_view, 16> kWords{
            "연락처", "전화", "휴대폰", "대표번호", "카드", "카드번호", "계좌", "국민은행",
            "tel", "phone", "mobile", "card", "상담전화", "번호", "TEL", "카드 2장:"};
        return std::string(pick(kWords));
      }
      case Item::CountingPhrase: {
        static constexpr std::array<std::string_view, 6> kPhrases{
            "전화 통화 건수", "카드 승인 건수", "계좌 개설 수", "card usage count", "연락처 등록 수", "전화 상담 건수:"};
        return std::string(pick(kPhrases));
      }
      case Item::ProductCode: {
        static constexpr std::array<std::string_view, 8> kPrefixes{"T", "HP", "M", "SM-G", "KR", "A", "TX", "X"};
        std::string out(pick(kPrefixes));
        switch (between(0, 3)) {
          case 0: return out + std::to_string(between(1500, 2099)) + "-" + four(between(0, 9999));
          case 1: return out + "010-" + std::to_string(between(2015, 2030)) + "-" + four(between(0, 9999));
          case 2: return out + std::to_string(between(100, 999)) + "N";
          default: return out + four(between(1000, 9999)) + "-" + four(between(0, 9999));
        }
      }
      case Item::Marker: {
        static constexpr std::array<std::string_view, 6> kMarkers{"1)", "\u2460", "*", "#1", "[", "]"};
        return std::string(pick(kMarkers));
      }
      default: return "";
    }
  }

  std::mt19937 rng_;
  number_contexts::ContextGenerator values_;
};

}  // namespace item_lines
