#include "privacy/aho_corasick.h"


namespace orvik_runtime::privacy {

AhoCorasick::AhoCorasick(std::span<const std::string_view> patterns) {
  build(std::vector<std::string_view>(patterns.begin(), patterns.end()));
}

AhoCorasick::AhoCorasick(std::span<const std::string_view> patterns, bool ascii_case_insensitive) {
  build(std::vector<std::string_view>(patterns.begin(), patterns.end()), ascii_case_insensitive);
}

AhoCorasick::AhoCorasick(std::span<const std::string> patterns) {
  std::vector<std::string_view> views(patterns.begin(), patterns.end());
  build(std::move(views));
}

void AhoCorasick::build(std::vector<std::string_view> patterns, bool ascii_case_insensitive) {
  // Bytes that occur in no pattern share one class, which keeps the dense
  // transition table small for word lists over a narrow alphabet. Without
  // case, the two cases of a letter share a class.
  auto folded = [&](int b) {
    return ascii_case_insensitive && b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b;
  };
  bool used[256] = {};
  for (std::string_view p : patterns)
    for (char c : p) used[folded(static_cast<unsigned char>(c))] = true;
  classes_ = 1;
  for (int b = 0; b < 256; ++b) {
    if (folded(b) != b) continue;
    byte_class_[b] = used[b] ? static_cast<std::uint16_t>(classes_++) : 0;
  }
  for (int b = 'A'; b <= 'Z'; ++b) byte_class_[b] = byte_class_[folded(b)];

  // Transitions by state and class while building; the search uses table_.
  std::vector<std::uint32_t> delta(classes_, kNone);
  std::vector<std::vector<std::uint32_t>> own(1);
  lengths_.clear();
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    std::uint32_t state = 0;
    for (char c : patterns[i]) {
      std::size_t slot = static_cast<std::size_t>(state) * classes_ +
                         byte_class_[static_cast<unsigned char>(c)];
      if (delta[slot] == kNone) {
        std::uint32_t next = static_cast<std::uint32_t>(own.size());
        own.emplace_back();
        delta.resize(delta.size() + classes_, kNone);
        delta[slot] = next;
      }
      state = delta[slot];
    }
    own[state].push_back(static_cast<std::uint32_t>(i));
    lengths_.push_back(patterns[i].size());
  }

  std::size_t states = own.size();
  std::vector<std::uint32_t> fail(states, 0);
  dict_link_.assign(states, kNone);
  std::vector<std::uint8_t> has_output(states, 0);
  for (std::size_t s = 0; s < states; ++s) has_output[s] = own[s].empty() ? 0 : 1;

  // Breadth-first: a state's failure target is shallower, so its row is
  // complete when the state's own missing transitions are filled from it.
  std::vector<std::uint32_t> queue;
  queue.reserve(states);
  for (std::size_t c = 0; c < classes_; ++c) {
    std::uint32_t& t = delta[c];
    if (t == kNone) {
      t = 0;
    } else {
      fail[t] = 0;
      queue.push_back(t);
    }
  }
  for (std::size_t head = 0; head < queue.size(); ++head) {
    std::uint32_t s = queue[head];
    std::uint32_t f = fail[s];
    dict_link_[s] = has_output[f] ? f : dict_link_[f];
    for (std::size_t c = 0; c < classes_; ++c) {
      std::uint32_t& t = delta[static_cast<std::size_t>(s) * classes_ + c];
      std::uint32_t via_fail = delta[static_cast<std::size_t>(f) * classes_ + c];
      if (t == kNone) {
        t = via_fail;
      } else {
        fail[t] = via_fail;
        queue.push_back(t);
      }
    }
  }
  // The root is nobody's proper suffix except through its own output (the
  // empty pattern), reached by the links above when it has one.
  dict_link_[0] = kNone;

  const std::size_t stride = classes_ + 1;
  table_.assign(states * stride, kNone);
  for (std::size_t st = 0; st < states; ++st) {
    for (std::size_t c = 0; c < classes_; ++c)
      table_[st * stride + c] = delta[st * classes_ + c] * static_cast<std::uint32_t>(stride);
    table_[st * stride + classes_] = has_output[st] ? static_cast<std::uint32_t>(st) : dict_link_[st];
  }

  out_begin_.assign(states + 1, 0);
  out_patterns_.clear();
  for (std::size_t s = 0; s < states; ++s) {
    out_begin_[s] = static_cast<std::uint32_t>(out_patterns_.size());
    out_patterns_.insert(out_patterns_.end(), own[s].begin(), own[s].end());
  }
  out_begin_[states] = static_cast<std::uint32_t>(out_patterns_.size());
}

std::vector<LiteralMatch> AhoCorasick::find_overlapping(std::string_view text) const {
  std::vector<LiteralMatch> out;
  for_each_overlapping(text, [&](const LiteralMatch& m) { out.push_back(m); });
  return out;
}

}  // namespace orvik_runtime::privacy
