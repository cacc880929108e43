#include "privacy/detect.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <set>
#include <utility>

#include "common/utf8.h"
#include "privacy/detectors/address.h"
#include "privacy/detectors/affiliation.h"
#include "privacy/detectors/contact.h"
#include "privacy/detectors/kr_ids.h"
#include "privacy/detectors/lexicon_scan.h"
#include "privacy/detectors/org_rules.h"
#include "privacy/detectors/paths.h"
#include "privacy/detectors/payment.h"
#include "privacy/detectors/person.h"
#include "privacy/detectors/person_ml/person_ml.h"
#include "privacy/detectors/secrets.h"
#include "privacy/detectors/semantic.h"
#include "privacy/patterns_semantic.h"
#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy {
namespace {

std::uint64_t span_length(const DetectorResult& d) { return d.end < d.start ? 0 : d.end - d.start; }

bool over_length(const DetectorResult& d) { return span_length(d) > d.rule.max_match_length; }

// What a character of the input becomes: nullptr = unchanged, "" = removed.
// `c` is the decoded code point.
bool normalized_form(char32_t c, char& replacement, bool& removed) {
  removed = false;
  if (c >= 0xFF01 && c <= 0xFF5E) {
    replacement = static_cast<char>(c - 0xFEE0);
    return true;
  }
  if ((c >= 0x2010 && c <= 0x2014) || c == 0x2212) {
    replacement = '-';
    return true;
  }
  if ((c >= 0x200B && c <= 0x200D) || c == 0xFEFF) {
    removed = true;
    return true;
  }
  return false;
}

DetectOutcome run_steps(std::string_view text, const PrivacyPolicy& policy) {
  // One pass finds the runs of digits for the numeric patterns of every step.
  const RunIndex digit_runs(text);
  // One pass, on first need, tells which patterns of the word-list,
  // attribute, affiliation, address and name steps can match at all.
  const PresenceScope presence(text, patterns_semantic::presence_set);
  Detections found;
  // Numbers and keys that the ordinary scans miss: inside a match they
  // reject, or glued to a Hangul syllable. They only add to what the
  // ordinary detections cover (see add_recovered).
  Detections recovered;
  detectors::contact::detect_emails(text, found);
  detectors::contact::detect_phones(text, found, &recovered);
  detectors::secrets::detect_secrets(text, found, &recovered);
  detectors::payment::detect_credit_cards(text, found, &recovered);
  detectors::kr_ids::detect_kr_rrn_and_frn(text, found, &recovered);
  detectors::kr_ids::detect_kr_brn(text, found, &recovered);
  detectors::kr_ids::detect_kr_contextual_ids(text, found, &recovered);
  detectors::paths::detect_local_usernames(text, found);
  // Word lists, attributes, affiliations, addresses and person names: each
  // step checks the rules it serves. The word-list scan runs only when one
  // of its rules is on, and a step tells "no scan" from "no hits".
  const auto hits = detectors::lexicon_scan::scan_if_enabled(text, policy);
  detectors::semantic::detect_semantic(text, policy, hits, found);
  detectors::affiliation::detect_affiliation(text, policy, hits, found);
  detectors::address::detect_addresses(text, policy, hits, found);
  detectors::person::detect_persons(text, policy, found);
  // The name model tags every character; it runs only when its rule is on.
  detectors::person_ml::detect_person_ml(text, policy, found);
  if (auto r = detectors::org_rules::detect_org_rules(text, policy, found); !r)
    return std::unexpected(std::move(r.error()));
  return add_recovered(resolve_detections(std::move(found), policy), std::move(recovered), policy);
}

std::unexpected<PrivacyPolicyError> invalid_utf8(std::string_view text) {
  return std::unexpected(PrivacyPolicyError{
      std::string(kInvalidUtf8RuleId),
      "text is not valid UTF-8 at byte " + std::to_string(common::first_invalid_utf8(text))});
}

}  // namespace

bool needs_normalization(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b != 0xE2 && b != 0xEF) continue;
    auto ch = common::decode_utf8(text, i);
    char r;
    bool removed;
    if (ch.valid && normalized_form(ch.code_point, r, removed)) return true;
  }
  return false;
}

namespace {

// The normalised text with what maps its offsets back to the input: the
// points where the distance between a normalised byte and its input byte
// changes. Between two points (and after the last) the normalised text is
// a copy of the input. A text with few look-alike characters, the usual
// case, needs few points where a table of every byte's offset would need
// eight bytes per byte.
struct SparseNormalization {
  std::string text;
  struct Point {
    std::size_t normalized;
    std::size_t input;
  };
  std::vector<Point> points;  // ascending by `normalized`, the first at 0
  std::size_t input_size = 0;

  // The input offset of the first byte of the character that produced
  // normalised byte `i`; the input's length for i == text.size().
  std::size_t input_offset(std::size_t i) const {
    if (i >= text.size()) return input_size;
    auto it = std::upper_bound(points.begin(), points.end(), i,
                               [](std::size_t v, const Point& pt) { return v < pt.normalized; });
    const Point& pt = *std::prev(it);
    // Inside a copied stretch the character starts where its lead byte is
    // (a replacement is one ASCII byte, a stretch starts at a character).
    std::size_t c = i;
    while (c > pt.normalized && (static_cast<unsigned char>(text[c]) & 0xC0) == 0x80) --c;
    return pt.input + (c - pt.normalized);
  }
};

SparseNormalization normalize(std::string_view input) {
  // Normalisation never lengthens the text (three bytes become one or
  // none), so the output is written in place and trimmed at the end.
  SparseNormalization n;
  n.input_size = input.size();
  n.text.resize(input.size());
  n.points.push_back({0, 0});
  auto mark = [&](std::size_t normalized, std::size_t in) {
    if (n.points.back().normalized == normalized)
      n.points.back().input = in;
    else
      n.points.push_back({normalized, in});
  };
  std::size_t out = 0;
  std::size_t copied = 0;  // input bytes before it are handled
  auto flush = [&](std::size_t upto) {
    std::memcpy(n.text.data() + out, input.data() + copied, upto - copied);
    out += upto - copied;
  };
  for (std::size_t p = 0; p < input.size(); ++p) {
    const unsigned char b = static_cast<unsigned char>(input[p]);
    if (b != 0xE2 && b != 0xEF) continue;
    const auto ch = common::decode_utf8(input, p);
    char r = 0;
    bool removed = false;
    if (!ch.valid || !normalized_form(ch.code_point, r, removed)) continue;
    flush(p);
    if (!removed) {
      mark(out, p);
      n.text[out++] = r;
    }
    copied = p + ch.length;
    mark(out, copied);
    p = copied - 1;
  }
  flush(input.size());
  n.text.resize(out);
  return n;
}

}  // namespace

NormalizedText NormalizedText::from(std::string_view input) {
  SparseNormalization sparse = normalize(input);
  NormalizedText n;
  n.offsets.resize(sparse.text.size() + 1);
  for (std::size_t i = 0; i <= sparse.text.size(); ++i) n.offsets[i] = sparse.input_offset(i);
  n.text = std::move(sparse.text);
  return n;
}

void push(Detections& out, EntityType entity, std::uint64_t start, std::uint64_t end,
          ReplacementAction action, DetectionRule rule) {
  out.push_back(DetectorResult{std::move(rule), start, end, action, entity});
}

bool compare_results(const DetectorResult& a, const DetectorResult& b) {
  bool ao = over_length(a), bo = over_length(b);
  if (ao != bo) return ao;
  if (a.action != b.action) return a.action == ReplacementAction::Redact;
  if (a.rule.priority != b.rule.priority) return a.rule.priority > b.rule.priority;
  if (a.rule.confidence != b.rule.confidence) return a.rule.confidence > b.rule.confidence;
  std::uint64_t al = span_length(a), bl = span_length(b);
  if (al != bl) return al > bl;
  return a.start < b.start;
}

Detections resolve_detections(Detections detections, const PrivacyPolicy& policy) {
  // What the policy says of a rule, looked up once per rule: a text yields
  // many detections of few rules, and detections of one rule come together.
  // A verdict keeps its own copy of the rule id: the detections it was
  // first asked for are moved about, and removed, while it is in use.
  struct RuleVerdict {
    std::string id;
    bool enabled;
    std::optional<ReplacementAction> action;
  };
  std::vector<RuleVerdict> verdicts;
  std::size_t last = 0;  // index of the verdict asked for last
  auto verdict = [&](const std::string& id) -> const RuleVerdict& {
    if (last < verdicts.size() && verdicts[last].id == id) return verdicts[last];
    for (std::size_t i = 0; i < verdicts.size(); ++i)
      if (verdicts[i].id == id) return verdicts[last = i];
    RuleVerdict v{id, policy.rule_enabled(id), std::nullopt};
    if (auto it = policy.rule_actions.find(id); it != policy.rule_actions.end()) v.action = it->second;
    verdicts.push_back(std::move(v));
    last = verdicts.size() - 1;
    return verdicts.back();
  };
  // A zero-length detection covers nothing, so it filters nothing; left in,
  // it would win overlaps against the values around its position.
  std::erase_if(detections, [&](const DetectorResult& d) {
    return d.end <= d.start || !verdict(d.rule.id).enabled;
  });
  for (auto& d : detections) {
    if (const auto& v = verdict(d.rule.id); v.action) d.action = *v.action;
    if (over_length(d)) d.action = ReplacementAction::Redact;
  }

  // The ranking of compare_results on keys taken once, the position in the
  // list last, which makes the sort stable.
  struct Ranked {
    bool over;
    bool redact;
    std::uint16_t priority;
    std::uint8_t confidence;
    std::uint64_t length;
    std::uint64_t start;
    std::uint32_t index;
  };
  std::vector<Ranked> order;
  order.reserve(detections.size());
  for (std::size_t i = 0; i < detections.size(); ++i) {
    const DetectorResult& d = detections[i];
    order.push_back(Ranked{over_length(d), d.action == ReplacementAction::Redact, d.rule.priority,
                           d.rule.confidence, span_length(d), d.start, static_cast<std::uint32_t>(i)});
  }
  std::sort(order.begin(), order.end(), [](const Ranked& a, const Ranked& b) {
    if (a.over != b.over) return a.over;
    if (a.redact != b.redact) return a.redact;
    if (a.priority != b.priority) return a.priority > b.priority;
    if (a.confidence != b.confidence) return a.confidence > b.confidence;
    if (a.length != b.length) return a.length > b.length;
    if (a.start != b.start) return a.start < b.start;
    return a.index < b.index;
  });

  // Kept spans are pairwise non-overlapping, so ordered by (start, end) their
  // ends never decrease: the kept span with the greatest start below a
  // candidate's end is the only one that can reach past its start.
  std::set<std::pair<std::uint64_t, std::uint64_t>> kept_spans;
  std::vector<std::pair<std::uint64_t, std::uint32_t>> kept_order;  // (start, rank)
  for (std::uint32_t rank = 0; rank < order.size(); ++rank) {
    const DetectorResult& d = detections[order[rank].index];
    auto it = kept_spans.lower_bound({d.end, 0});
    if (it != kept_spans.begin()) {
      --it;
      if (it->first < d.end && d.start < it->second) continue;
    }
    kept_spans.emplace(d.start, d.end);
    kept_order.emplace_back(d.start, rank);
  }
  // By start; equal starts keep their ranking order, as a stable sort would.
  std::sort(kept_order.begin(), kept_order.end());
  std::vector<std::pair<std::uint64_t, std::uint64_t>> secret_spans;
  for (const DetectorResult& d : detections)
    if (d.rule.id == kSecretRuleId) secret_spans.emplace_back(d.start, d.end);
  Detections kept;
  std::vector<std::uint32_t> kept_ranks;
  kept.reserve(kept_order.size());
  kept_ranks.reserve(kept_order.size());
  for (const auto& [start, rank] : kept_order) {
    kept.push_back(std::move(detections[order[rank].index]));
    kept_ranks.push_back(rank);
  }
  return join_overlapping_secrets(std::move(kept), kept_ranks, std::move(secret_spans));
}

namespace {

// The index range [first, last) of the detections of `kept` (sorted by
// start, free of overlaps, so their ends grow too) that overlap [start, end).
std::pair<std::size_t, std::size_t> overlapping(const Detections& kept, std::uint64_t start,
                                                std::uint64_t end) {
  const auto first = std::partition_point(kept.begin(), kept.end(),
                                          [&](const DetectorResult& d) { return d.end <= start; });
  auto last = first;
  while (last != kept.end() && last->start < end) ++last;
  return {static_cast<std::size_t>(first - kept.begin()),
          static_cast<std::size_t>(last - kept.begin())};
}

}  // namespace

Detections join_overlapping_secrets(Detections kept, const std::vector<std::uint32_t>& kept_ranks,
                                    std::vector<std::pair<std::uint64_t, std::uint64_t>> stretches) {
  // The stretches that overlapping secret candidates cover together.
  if (stretches.size() < 2) return kept;
  std::sort(stretches.begin(), stretches.end());
  std::vector<std::pair<std::uint64_t, std::uint64_t>> joined;
  for (const auto& [start, end] : stretches) {
    if (!joined.empty() && start < joined.back().second)
      joined.back().second = std::max(joined.back().second, end);
    else
      joined.emplace_back(start, end);
  }
  Detections out;
  out.reserve(kept.size());
  std::size_t next = 0;  // first detection of `kept` not yet in `out`
  for (const auto& [start, end] : joined) {
    const auto [first, last] = overlapping(kept, start, end);
    if (first == last) continue;
    bool only_secrets = true;
    std::size_t best = first;
    for (std::size_t i = first; i < last; ++i) {
      only_secrets = only_secrets && kept[i].rule.id == kSecretRuleId;
      if (kept_ranks[i] < kept_ranks[best]) best = i;
    }
    // Where another rule's detection stands in the stretch, joining would
    // take bytes from it: the secrets stay as they are.
    if (!only_secrets) continue;
    while (next < first) out.push_back(std::move(kept[next++]));
    DetectorResult whole = std::move(kept[best]);
    whole.start = start;
    whole.end = end;
    if (over_length(whole)) whole.action = ReplacementAction::Redact;
    out.push_back(std::move(whole));
    next = last;
  }
  while (next < kept.size()) out.push_back(std::move(kept[next++]));
  return out;
}

Detections add_recovered(Detections kept, Detections recovered, const PrivacyPolicy& policy) {
  if (recovered.empty()) return kept;
  // Under the policy: enabled rules only, each with its action.
  std::erase_if(recovered, [&](const DetectorResult& d) { return d.end <= d.start || !policy.rule_enabled(d.rule.id); });
  for (auto& d : recovered) {
    if (auto it = policy.rule_actions.find(d.rule.id); it != policy.rule_actions.end()) d.action = it->second;
    if (over_length(d)) d.action = ReplacementAction::Redact;
  }
  // A recovered value inside an ordinary detection adds nothing.
  std::erase_if(recovered, [&](const DetectorResult& r) {
    const auto [first, last] = overlapping(kept, r.start, r.end);
    for (std::size_t i = first; i < last; ++i)
      if (kept[i].start <= r.start && r.end <= kept[i].end) return true;
    return false;
  });
  if (recovered.empty()) return kept;
  std::stable_sort(recovered.begin(), recovered.end(),
                   [](const DetectorResult& a, const DetectorResult& b) { return a.start < b.start; });
  // Every stretch that detections cover together, ordinary and recovered,
  // becomes one detection: two readings of the same characters (a value
  // found inside a rejected run, and the ordinary match that took it with
  // its neighbour) are covered together rather than one cut. It takes the
  // rule, rank and action of the best ranked among them, the ordinary one
  // on a tie, and is redacted when longer than its rule allows.
  struct Stretch {
    DetectorResult best;
    std::uint64_t start, end;
    bool best_is_ordinary;
  };
  std::vector<Stretch> stretches;
  stretches.reserve(kept.size() + recovered.size());
  std::size_t k = 0, r = 0;
  while (k < kept.size() || r < recovered.size()) {
    const bool from_kept = r == recovered.size() || (k < kept.size() && kept[k].start <= recovered[r].start);
    DetectorResult next = from_kept ? std::move(kept[k++]) : std::move(recovered[r++]);
    if (stretches.empty() || next.start >= stretches.back().end) {
      const std::uint64_t start = next.start, end = next.end;
      stretches.push_back(Stretch{std::move(next), start, end, from_kept});
      continue;
    }
    Stretch& stretch = stretches.back();
    stretch.end = std::max(stretch.end, next.end);
    const bool tie = !compare_results(next, stretch.best) && !compare_results(stretch.best, next);
    if (compare_results(next, stretch.best) || (tie && from_kept && !stretch.best_is_ordinary)) {
      stretch.best = std::move(next);
      stretch.best_is_ordinary = from_kept;
    }
  }
  Detections merged;
  merged.reserve(stretches.size());
  for (Stretch& stretch : stretches) {
    DetectorResult d = std::move(stretch.best);
    d.start = stretch.start;
    d.end = stretch.end;
    if (over_length(d)) d.action = ReplacementAction::Redact;
    merged.push_back(std::move(d));
  }
  return merged;
}

DetectOutcome run_detectors(std::string_view text, const PrivacyPolicy& policy) {
  if (!common::is_valid_utf8(text)) return invalid_utf8(text);
  return run_steps(text, policy);
}

DetectOutcome detect_text(std::string_view text, const PrivacyPolicy& policy) {
  if (!common::is_valid_utf8(text)) return invalid_utf8(text);
  if (!needs_normalization(text)) return run_steps(text, policy);
  const SparseNormalization normalized = normalize(text);
  auto result = run_steps(normalized.text, policy);
  if (!result) return result;
  Detections mapped;
  mapped.reserve(result->size());
  for (auto& d : *result) {
    if (d.end < d.start || d.end > normalized.text.size()) continue;
    d.start = normalized.input_offset(d.start);
    d.end = normalized.input_offset(d.end);
    mapped.push_back(std::move(d));
  }
  return mapped;
}

}  // namespace orvik_runtime::privacy
