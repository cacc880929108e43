// The look inside a rejected or overreaching number is a mend of the
// ordinary rules, and a mend only adds: every value that the ordinary rules
// find whole in its place stays found whole. Measured against an
// independent reading of the ordinary patterns and checks
// (ordinary_reading.h), on lines drawn at random from a broad alphabet of
// items (item_lines.h), not on listed contexts.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "item_lines.h"
#include "oracle.h"
#include "ordinary_reading.h"
#include "planted_values.h"
#include "privacy/detect.h"
#include "support/child.h"

namespace {

using namespace orvik_runtime::privacy;
using namespace item_lines;
using planted_values::describe;
using planted_values::kDefault;

// Counts by one dimension of the planted values: how many the ordinary
// rules found whole, how many of those the detectors lost, and why.
class LossTable {
 public:
  void add(const std::string& key, bool lost, bool mend) {
    Row& row = rows_[key];
    ++row.found;
    if (lost) ++(mend ? row.mended : row.lost);
  }
  void print(const char* title) const {
    std::printf("%-26s %7s %7s %7s %8s\n", title, "found", "lost", "mends", "kept");
    for (const auto& [key, row] : rows_)
      std::printf("%-26.26s %7zu %7zu %7zu %7.2f%%\n", key.c_str(), row.found, row.lost, row.mended,
                  100.0 * static_cast<double>(row.found - row.lost - row.mended) / static_cast<double>(row.found));
  }

 private:
  struct Row {
    std::size_t found = 0, lost = 0, mended = 0;
  };
  std::map<std::string, Row> rows_;
};

// The value's characters from its first digit to its last.
std::pair<std::size_t, std::size_t> digits_of(const std::string& text, const PlantedValue& v) {
  std::size_t a = v.start, b = v.end;
  while (a < b && !std::isdigit(static_cast<unsigned char>(text[a]))) ++a;
  while (b > a && !std::isdigit(static_cast<unsigned char>(text[b - 1]))) --b;
  return {a, b};
}

bool four_digits_at(const std::string& text, std::size_t at) {
  if (at + 4 > text.size()) return false;
  for (std::size_t k = at; k < at + 4; ++k)
    if (!std::isdigit(static_cast<unsigned char>(text[k]))) return false;
  return true;
}

// A value written in four-digit groups only, one blank from a four-digit
// figure: written exactly as a row of figures is.
bool in_a_row_of_figures(const std::string& text, const PlantedValue& v) {
  if (!number_contexts::all_four_digit_groups(v.form)) return false;
  const bool before = v.start >= 5 && text[v.start - 1] == ' ' && four_digits_at(text, v.start - 5) &&
                      (v.start == 5 || !std::isdigit(static_cast<unsigned char>(text[v.start - 6])));
  const bool after = v.end + 5 <= text.size() && text[v.end] == ' ' && four_digits_at(text, v.end + 1) &&
                     (v.end + 5 == text.size() || !std::isdigit(static_cast<unsigned char>(text[v.end + 5])));
  return before || after;
}

// The ordinary rules cover [start, end) only with an account whose match
// ends inside a digit group ("1577-4342-529457" of "1577-4342-5294572690"):
// read with its last group whole, it has too many digits for an account.
bool only_in_an_account_cut_short(const std::string& text, const std::vector<ordinary_reading::Reading>& found,
                                  std::size_t start, std::size_t end) {
  for (const auto& r : found)
    if (r.span.start <= start && end <= r.span.end &&
        !(r.rule == "builtin.kr_bank_account" && r.span.end < text.size() &&
          std::isdigit(static_cast<unsigned char>(text[r.span.end]))))
      return false;
  return true;
}

bool digit_at(const std::string& text, std::size_t i) {
  return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}
std::size_t digits_from(const std::string& text, std::size_t i) {
  std::size_t n = 0;
  while (digit_at(text, i + n)) ++n;
  return n;
}
std::size_t digits_before(const std::string& text, std::size_t i) {
  std::size_t n = 0;
  while (n < i && digit_at(text, i - n - 1)) ++n;
  return n;
}

// A reading at [start, end) begins with a time's minutes or seconds ("02"
// of "01:03:02 5190 9721", or the fraction after them) or ends with its
// hours: hours of one or two digits, minutes and seconds of two.
bool reaches_into_a_time(const std::string& text, std::size_t start, std::size_t end) {
  const bool minutes_at_start = start >= 2 && text[start - 1] == ':' && digits_from(text, start) == 2 &&
                                digits_before(text, start - 1) >= 1 && digits_before(text, start - 1) <= 2;
  const bool fraction_at_start = start >= 4 && text[start - 1] == '.' && digits_before(text, start - 1) == 2 &&
                                 text[start - 4] == ':';
  const bool hours_at_end = end + 2 < text.size() && text[end] == ':' && digits_from(text, end + 1) == 2 &&
                            digits_before(text, end) >= 1 && digits_before(text, end) <= 2;
  return minutes_at_start || fraction_at_start || hours_at_end;
}

// The ordinary rules cover [start, end) only with readings that reach into
// a time.
bool only_with_a_time_part(const std::string& text, const std::vector<ordinary_reading::Reading>& found,
                           std::size_t start, std::size_t end) {
  for (const auto& r : found)
    if (r.span.start <= start && end <= r.span.end && !reaches_into_a_time(text, r.span.start, r.span.end))
      return false;
  return true;
}

// Every value that the ordinary rules find whole in its line is found whole
// by detect_text, but where a mend listed here takes it away on purpose:
//   - a word of its kind followed by what it counts ("전화 통화 건수")
//     labels nothing, where the ordinary rules took the word as context;
//   - a value written in four-digit groups only, one blank from a
//     four-digit figure, is a row of figures;
//   - a grouped account is read with its last group whole, and is none
//     where that gives it too many digits: a value that only such an
//     account's match, cut inside a group, covers is not found through it;
//   - a time's part is never a value's group: a value that only readings
//     beginning with a time's minutes or seconds, or ending with its hours,
//     cover ("02 5190 9721" of "01:03:02 5190 9721") is not found through
//     them.
// The losses are printed by item and join beside the value, by its ending
// and glued word, and by its form.
TEST(LookInsideDifferential, PropertyItOnlyAddsToWhatTheOrdinaryRulesFind) {
  ORVIK_REQUIRE_PEER(orvik_detection_test::missing_dialect_oracle());
  constexpr std::size_t kLines = 60000;
  ItemLines generator(5757);
  std::vector<ItemLine> lines;
  std::vector<NormalizedText> normalised;
  std::vector<std::string> texts, blanked_texts;
  std::vector<std::size_t> blanked_of(kLines, static_cast<std::size_t>(-1));
  for (std::size_t i = 0; i < kLines; ++i) {
    lines.push_back(generator.line());
    normalised.push_back(NormalizedText::from(lines.back().text));
    texts.push_back(normalised.back().text);
    if (lines.back().counting_phrases.empty()) continue;
    // The same line with its counting phrases blanked, byte for byte, by a
    // mark that neither joins digits nor makes a word.
    std::string blanked = lines.back().text;
    for (auto [s, e] : lines.back().counting_phrases)
      for (std::size_t k = s; k < e; ++k) blanked[k] = '#';
    blanked_of[i] = blanked_texts.size();
    blanked_texts.push_back(NormalizedText::from(blanked).text);
  }
  const auto readings = ordinary_reading::read_all(texts);
  const auto blanked_readings = ordinary_reading::read_all(blanked_texts);
  ASSERT_EQ(readings.size(), kLines);

  LossTable by_before, by_after, by_join_before, by_join_after, by_ending, by_glued, by_form;
  std::size_t planted = 0, found = 0, lost = 0, mended = 0;
  std::map<std::string, std::size_t> mends;
  for (std::size_t i = 0; i < kLines; ++i) {
    const ItemLine& line = lines[i];
    const NormalizedText& n = normalised[i];
    // Positions of the written line in the normalised one.
    std::vector<std::size_t> to_normalised(line.text.size() + 1, 0);
    for (std::size_t j = n.offsets.size(); j-- > 0;) to_normalised[n.offsets[j]] = j;
    const auto detections = detect_text(line.text, kDefault);
    ASSERT_TRUE(detections);
    for (const PlantedValue& v : line.values) {
      ++planted;
      const auto [a, b] = digits_of(line.text, v);
      const std::size_t na = to_normalised[a], nb = to_normalised[b];
      if (!ordinary_reading::covers(readings[i], na, nb)) continue;
      ++found;
      bool whole = false;
      for (const auto& d : *detections) whole = whole || (d.start <= a && b <= d.end);
      bool mend = false;
      if (!whole) {
        const bool through_counting_word =
            blanked_of[i] != static_cast<std::size_t>(-1) &&
            !ordinary_reading::covers(blanked_readings[blanked_of[i]], na, nb);
        const char* reason = through_counting_word                                        ? "a counting word"
                             : in_a_row_of_figures(line.text, v)                           ? "a row of figures"
                             : only_in_an_account_cut_short(texts[i], readings[i], na, nb) ? "an account cut short"
                             : only_with_a_time_part(texts[i], readings[i], na, nb)        ? "a time's part"
                                                                                           : nullptr;
        mend = reason != nullptr;
        if (mend) ++mends[reason];
        ++(mend ? mended : lost);
        if (!mend) {
          std::string ordinary;
          for (const auto& r : readings[i]) ordinary += " " + r.rule + "(" + texts[i].substr(r.span.start, r.span.size()) + ")";
          ADD_FAILURE() << number_contexts::kForms[v.form].name << " [" << line.text.substr(v.start, v.end - v.start)
                        << "] lost: " << describe(line.text, *detections) << "; ordinary:" << ordinary;
        }
      }
      const bool loss = !whole;
      by_before.add(name(v.before), loss, mend);
      by_after.add(name(v.after), loss, mend);
      by_join_before.add(join_name(v.join_before), loss, mend);
      by_join_after.add(join_name(v.join_after), loss, mend);
      by_ending.add(v.ending < 0 ? "(none)" : std::string(kEndings[v.ending]), loss, mend);
      by_glued.add(v.glued_word < 0 ? "(none)" : std::string(kGluedWords[v.glued_word]), loss, mend);
      by_form.add(number_contexts::kForms[v.form].name, loss, mend);
    }
  }
  by_before.print("item before");
  by_after.print("item after");
  by_join_before.print("join before");
  by_join_after.print("join after");
  by_ending.print("ending glued after");
  by_glued.print("word glued before");
  by_form.print("form");
  std::printf("%zu lines, %zu values planted, %zu found whole by the ordinary rules: %zu lost, %zu by a mend\n",
              kLines, planted, found, lost, mended);
  for (const auto& [reason, count] : mends) std::printf("  left out by a mend, %s: %zu\n", reason.c_str(), count);
  EXPECT_GT(found, planted / 3);
}

}  // namespace
