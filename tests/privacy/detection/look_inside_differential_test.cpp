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
      std::printf("%s %7zu %7zu %7zu %7.2f%%\n", column(key).c_str(), row.found, row.lost, row.mended,
                  100.0 * static_cast<double>(row.found - row.lost - row.mended) / static_cast<double>(row.found));
  }

 private:
  // `key` in a column 26 characters wide, a Hangul syllable taking two.
  static std::string column(const std::string& key) {
    std::string out;
    std::size_t width = 0;
    for (std::size_t i = 0; i < key.size();) {
      const auto lead = static_cast<unsigned char>(key[i]);
      const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      const std::size_t w = lead >= 0xEA && lead <= 0xED ? 2 : 1;
      if (width + w > 26) break;
      out.append(key, i, bytes);
      width += w;
      i += bytes;
    }
    return out + std::string(26 - width, ' ');
  }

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
bool letter_at(const std::string& text, std::size_t i) {
  return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]));
}
// A Hangul syllable ends right before `i` (three bytes, EA to ED first).
bool hangul_before(const std::string& text, std::size_t i) {
  if (i < 3) return false;
  const auto lead = static_cast<unsigned char>(text[i - 3]);
  return lead >= 0xEA && lead <= 0xED;
}

// A time whose last part ends at `end`, read as people write one: parts
// joined by colons, the first of one or two digits, then two, at most three
// parts, hours up to 24 (with seconds) or 59, the rest up to 59. Its hour
// stands alone (no letter, "#", or hyphen or dot after a letter or digit
// glued to it, but a date's "T" or a range's hyphen after another time),
// and its last part goes on as no value's groups (a hyphen, a dot or a
// bracket and a digit; but a fraction of seconds, or another time after a
// hyphen). The number of its parts, or 0.
std::size_t time_ending_at(const std::string& text, std::size_t end) {
  std::vector<std::size_t> lengths;
  std::size_t p = end;
  for (;;) {
    const std::size_t n = digits_before(text, p);
    if (n == 0) return 0;
    lengths.insert(lengths.begin(), n);
    p -= n;
    if (p >= 2 && text[p - 1] == ':' && digit_at(text, p - 2)) {
      --p;
      continue;
    }
    break;
  }
  const std::size_t parts = lengths.size();
  if (parts < 2 || parts > 3 || lengths[0] > 2) return 0;
  for (std::size_t i = 1; i < parts; ++i)
    if (lengths[i] != 2) return 0;
  std::size_t q = p;
  const int hour = std::stoi(text.substr(q, lengths[0]));
  if (hour > (parts == 3 ? 24 : 59)) return 0;
  q += lengths[0];
  for (std::size_t i = 1; i < parts; ++i, q += 3)
    if (std::stoi(text.substr(q + 1, 2)) > 59) return 0;
  // The hour stands alone.
  if (p > 0) {
    const char c = text[p - 1];
    if (letter_at(text, p - 1) && !((c == 'T' || c == 't') && digit_at(text, p - 2))) return 0;
    if (c == '#' || hangul_before(text, p)) return 0;
    const bool range = c == '-' && p >= 4 && digits_before(text, p - 1) == 2 && text[p - 4] == ':';
    if ((c == '-' || c == '.') && p >= 2 && (letter_at(text, p - 2) || digit_at(text, p - 2)) && !range) return 0;
  }
  // Its last part goes on as no value.
  if (digit_at(text, end + 1)) {
    const char c = text[end];
    const std::size_t next = digits_from(text, end + 1);
    const bool another_time = c == '-' && next <= 2 && end + 1 + next < text.size() && text[end + 1 + next] == ':' &&
                              digit_at(text, end + 2 + next);
    if ((c == '.' && parts != 3) || (c == '-' && !another_time) || c == ')') return 0;
  }
  return parts;
}

// A reading at [start, end) begins with a time's minutes or seconds ("02"
// of "01:03:02 5190 9721"), or the fraction of its seconds.
bool begins_with_a_time_part(const std::string& text, std::size_t start) {
  const std::size_t part = digits_from(text, start);
  if (start >= 2 && text[start - 1] == ':' && part == 2 && time_ending_at(text, start + 2) > 0) return true;
  return start >= 4 && text[start - 1] == '.' && time_ending_at(text, start - 1) == 3;
}

// The ordinary rules cover [start, end) only with readings that begin with
// a time's part.
bool only_after_a_time_part(const std::string& text, const std::vector<ordinary_reading::Reading>& found,
                            std::size_t start, std::size_t end) {
  for (const auto& r : found)
    if (r.span.start <= start && end <= r.span.end && !begins_with_a_time_part(text, r.span.start)) return false;
  return true;
}

// The value at [start, end) is the count right after a phrase that says
// what figures count (one of `phrases`): figures of one length, one blank
// apart, with only blanks and marks between the phrase and them, or
// figures like them. Read on the normalised text.
bool the_count_after_a_counting_phrase(const std::string& t, const std::vector<std::pair<std::size_t, std::size_t>>& phrases,
                                       std::size_t start, std::size_t end) {
  const std::size_t length = std::min(t.find(' ', start), end) - start;
  auto alike = [&](std::string_view figure) {
    return figure.size() == length &&
           std::all_of(figure.begin(), figure.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  };
  for (std::size_t p = start; p < end; p += length + 1)
    if (!alike(std::string_view(t).substr(p, length)) || (p + length < end && t[p + length] != ' ')) return false;
  for (auto [s, e] : phrases) {
    if (e > start) continue;
    std::size_t p = e;
    // Marks: ASCII characters that are neither letters nor digits.
    while (p < start && static_cast<unsigned char>(t[p]) < 0x80 && !std::isalnum(static_cast<unsigned char>(t[p]))) ++p;
    bool count = true;
    while (p < start && count) {
      const std::size_t blank = t.find(' ', p);
      count = blank < start && alike(std::string_view(t).substr(p, blank - p));
      p = blank + 1;
    }
    if (count) return true;
  }
  return false;
}

// Every value that the ordinary rules find whole in its line is found whole
// by detect_text. The rules that take a value away remove only the figure
// they explain, where they explain it; a value is left out only in their
// exact shapes:
//   - the count right after a phrase that says what figures count, which
//     the word of the phrase labelled for the ordinary rules ("전화 통화
//     건수 1588 1234");
//   - a value that the ordinary rules cover only with readings that begin
//     with the minutes or seconds of a time whose hour stands alone ("02"
//     of "01:03:02 5190 9721").
// The losses are printed by item and join beside the value, by the phrase
// between its kind's word and it, by its ending, glued word and glued
// label, and by its form.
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

  LossTable by_before, by_after, by_join_before, by_join_after, by_phrase, by_ending, by_glued, by_label, by_form;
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
        std::vector<std::pair<std::size_t, std::size_t>> phrases;
        for (auto [s, e] : line.counting_phrases) phrases.emplace_back(to_normalised[s], to_normalised[e]);
        const bool the_count = through_counting_word && the_count_after_a_counting_phrase(
                                                            texts[i], phrases, to_normalised[v.start], to_normalised[v.end]);
        const char* reason = the_count                                              ? "the count"
                             : only_after_a_time_part(texts[i], readings[i], na, nb) ? "a time's part"
                                                                                     : nullptr;
        mend = reason != nullptr;
        if (mend) ++mends[reason];
        ++(mend ? mended : lost);
        if (!mend) {
          std::string ordinary;
          for (const auto& r : readings[i]) ordinary += " " + r.rule + "(" + texts[i].substr(r.span.start, r.span.size()) + ")";
          ADD_FAILURE() << form_name(v.form) << " [" << line.text.substr(v.start, v.end - v.start)
                        << "] lost: " << describe(line.text, *detections) << "; ordinary:" << ordinary;
        }
      }
      const bool loss = !whole;
      by_before.add(name(v.before), loss, mend);
      by_after.add(name(v.after), loss, mend);
      by_join_before.add(join_name(v.join_before), loss, mend);
      by_join_after.add(join_name(v.join_after), loss, mend);
      by_phrase.add(phrase_name(v.phrase), loss, mend);
      by_ending.add(v.ending < 0 ? "(none)" : std::string(kEndings[static_cast<std::size_t>(v.ending)]), loss, mend);
      by_glued.add(v.glued_word < 0 ? "(none)" : std::string(kGluedWords[static_cast<std::size_t>(v.glued_word)]), loss, mend);
      by_label.add(v.glued_label < 0 ? "(none)" : std::string(kGluedLabels[static_cast<std::size_t>(v.glued_label)]), loss, mend);
      by_form.add(std::string(form_name(v.form)), loss, mend);
    }
  }
  by_before.print("item before");
  by_after.print("item after");
  by_join_before.print("join before");
  by_join_after.print("join after");
  by_phrase.print("phrase after its word");
  by_ending.print("ending glued after");
  by_glued.print("word glued before");
  by_label.print("label glued before");
  by_form.print("form");
  std::printf("%zu lines, %zu values planted, %zu found whole by the ordinary rules: %zu lost, %zu by a mend\n",
              kLines, planted, found, lost, mended);
  for (const auto& [reason, count] : mends) std::printf("  left out by a mend, %s: %zu\n", reason.c_str(), count);
  EXPECT_GT(found, planted / 3);
}

}  // namespace
