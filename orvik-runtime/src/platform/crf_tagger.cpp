/*
 * Reads a first-order CRF model straight from a caller's byte span and tags sequences with it.
 * Model::open checks the header, then the feature chunk, then both reference chunks and both key
 * dictionaries, and only then builds the dense transition and per-attribute weight tables. The
 * later readers (feature, attribute_features, lookup, reverse) index the bytes with no checks and
 * rely on that validation. Keys are found through hashlittle over the text plus its NUL.
 * Tagger::tag turns attribute texts into per-position state scores through the attribute reference
 * lists, and decode_rows then runs Viterbi over them.
 */
#include "platform/crf_tagger.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace orvik_runtime::platform::crf {
namespace {

// File layout (all integers little-endian, unsigned 32-bit):
//   header (48 bytes): "lCRF", total size, "FOMC", version, feature count
//     (unused), labels, attributes, then the offsets of the feature chunk,
//     label dictionary, attribute dictionary, label references and attribute
//     references.
//   "FEAT", size, count, then count records of type, src, dst, weight (f64).
//   dictionaries: "CQDB", size, flag, byte order, reverse count, reverse
//     offset, 256 (offset, bucket count) tables; records (id, key size, key
//     with its NUL); buckets (hash, record offset), offset 0 = empty. Offsets
//     inside a dictionary count from its chunk start.
//   "LFRF"/"AFRF", size, count, then count list offsets from the file start
//     (0 = empty list); a list is n followed by n feature ids.
constexpr std::size_t kHeaderSize = 48;
constexpr std::size_t kChunkHead = 12;
constexpr std::size_t kFeatureSize = 20;
constexpr std::size_t kDictHead = 24;
constexpr std::size_t kDictTables = 256;
// The header plus 256 tables of 8 bytes each, 24 + 2048 = 2072 bytes, is the smallest chunk a
// dictionary may declare.
constexpr std::size_t kDictHeadAndTables = kDictHead + kDictTables * 8;

// Assembles the value byte by byte, so the result is little-endian whatever the host's byte order;
// at + 3 must lie inside b.
std::uint32_t u32_at(std::span<const std::byte> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// The low word comes first, and the 64 bits are then reinterpreted as a double without any numeric
// conversion.
double f64_at(std::span<const std::byte> b, std::size_t at) {
  std::uint64_t v = u32_at(b, at) | std::uint64_t{u32_at(b, at + 4)} << 32;
  return std::bit_cast<double>(v);
}

bool tag_is(std::span<const std::byte> b, std::size_t at, const char (&tag)[5]) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

// [at, at + len) lies inside [0, limit).
bool fits(std::uint64_t at, std::uint64_t len, std::uint64_t limit) { return at <= limit && len <= limit - at; }

std::unexpected<std::string> bad(std::string_view reason) {
  return fail("CRF model: " + std::string(reason));
}

// Every call passes k between 4 and 25, so neither shift is ever by 32.
inline std::uint32_t rot(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Runs between full 12-byte blocks, and final_mix runs once on the last block; changing either
// changes every hash, and lookups would stop finding keys stored in existing files.
inline void mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
  a -= c; a ^= rot(c, 4);  c += b;
  b -= a; b ^= rot(a, 6);  a += c;
  c -= b; c ^= rot(b, 8);  b += a;
  a -= c; a ^= rot(c, 16); c += b;
  b -= a; b ^= rot(a, 19); a += c;
  c -= b; c ^= rot(b, 4);  b += a;
}

inline void final_mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
  c ^= b; c -= rot(b, 14);
  a ^= c; a -= rot(c, 11);
  b ^= a; b -= rot(a, 25);
  c ^= b; c -= rot(b, 16);
  a ^= c; a -= rot(c, 4);
  b ^= a; b -= rot(a, 14);
  c ^= b; c -= rot(b, 24);
}

// The key as the dictionaries hash it: the text followed by one NUL.
std::uint32_t hash_key(std::string_view text) {
  // Short keys (every attribute of the name model) are hashed from the stack.
  char small[128];
  std::string large;
  const char* p;
  // A text of up to 127 bytes fits with its NUL in the 128-byte buffer; a 128-byte text already
  // goes to the heap string.
  if (text.size() < sizeof small) {
    std::memcpy(small, text.data(), text.size());
    small[text.size()] = '\0';
    p = small;
  } else {
    large.assign(text);
    large.push_back('\0');
    p = large.data();
  }
  // The hashed length is text.size() + 1, so the NUL is part of the key, as in the stored key
  // sizes; hashlittle therefore never gets an empty input from here.
  return hashlittle({reinterpret_cast<const std::byte*>(p), text.size() + 1}, 0);
}

}  // namespace

std::uint32_t hashlittle(std::span<const std::byte> bytes, std::uint32_t initval) {
  std::size_t length = bytes.size();
  std::uint32_t a, b, c;
  // The length is folded into the seed, so inputs that differ only in trailing zero bytes still
  // hash differently.
  a = b = c = 0xdeadbeefu + static_cast<std::uint32_t>(length) + initval;
  const std::byte* k = bytes.data();
  auto word = [](const std::byte* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
  };
  while (length > 12) {
    a += word(k);
    b += word(k + 4);
    c += word(k + 8);
    mix(a, b, c);
    length -= 12;
    k += 12;
  }
  // The loop stops at 12 or fewer bytes, so only an empty input gets here, and it returns the
  // seeded c unmixed.
  if (length == 0) return c;
  // The last block: the missing high bytes count as zero.
  std::byte tail[12] = {};
  std::memcpy(tail, k, length);
  a += word(tail);
  b += word(tail + 4);
  c += word(tail + 8);
  final_mix(a, b, c);
  return c;
}

// Validates one dictionary so that lookup and reverse can read it without checks. Each non-empty
// bucket and reverse entry must point at a record whose id is below ids and whose key ends in a
// NUL inside the chunk.
Result<Model::Dictionary> Model::read_dictionary(std::span<const std::byte> file, std::size_t at,
                                                 std::uint32_t ids, bool need_reverse,
                                                 std::string_view what) {
  const std::string w(what);
  if (!fits(at, kDictHeadAndTables, file.size())) return bad(w + " dictionary outside the file");
  if (!tag_is(file, at, "CQDB")) return bad(w + " dictionary has a bad tag");
  Dictionary d;
  d.base = at;
  d.size = u32_at(file, at + 4);
  if (d.size < kDictHeadAndTables || !fits(at, d.size, file.size()))
    return bad(w + " dictionary size out of range");
  const auto chunk = file.subspan(at, d.size);
  d.bwd_size = u32_at(chunk, 16);
  d.bwd_offset = u32_at(chunk, 20);

  auto record_ok = [&](std::uint32_t off) {
    if (!fits(off, 8, d.size)) return false;
    std::uint32_t id = u32_at(chunk, off);
    std::uint32_t ksize = u32_at(chunk, off + 4);
    // A key size of 0 is rejected, so the ksize - 1 in lookup and reverse never wraps.
    if (id >= ids || ksize == 0 || !fits(off + 8, ksize, d.size)) return false;
    return chunk[off + 8 + ksize - 1] == std::byte{0};
  };

  for (std::size_t t = 0; t < kDictTables; ++t) {
    std::uint32_t off = u32_at(chunk, kDictHead + 8 * t);
    std::uint32_t num = u32_at(chunk, kDictHead + 8 * t + 4);
    // An empty table keeps table_size at 0, and lookup answers nullopt at once for hashes that
    // land there.
    if (num == 0) continue;
    if (!fits(off, std::uint64_t{num} * 8, d.size)) return bad(w + " hash table outside the dictionary");
    for (std::uint32_t i = 0; i < num; ++i) {
      std::uint32_t rec = u32_at(chunk, off + 8 * std::size_t{i} + 4);
      if (rec != 0 && !record_ok(rec)) return bad(w + " dictionary has a bad key record");
    }
    d.table_offset[t] = off;
    d.table_size[t] = num;
  }

  if (d.bwd_offset != 0) {
    if (!fits(d.bwd_offset, std::uint64_t{d.bwd_size} * 4, d.size))
      return bad(w + " reverse table outside the dictionary");
    for (std::uint32_t i = 0; i < d.bwd_size; ++i) {
      std::uint32_t rec = u32_at(chunk, d.bwd_offset + 4 * std::size_t{i});
      // Reverse entry i must name a record whose own id is i, so reverse(id) yields the text of
      // that id and no other.
      if (rec != 0 && (!record_ok(rec) || u32_at(chunk, rec) != i))
        return bad(w + " reverse table has a bad entry");
    }
  } else {
    // Without a reverse table the count is forced to 0, so reverse answers nullopt for every id
    // instead of reading at offset 0.
    d.bwd_size = 0;
  }
  if (need_reverse) {
    // The caller asks for this for labels only, because tag turns every decoded label id into
    // text.
    if (d.bwd_size < ids) return bad(w + " reverse table too short");
    for (std::uint32_t i = 0; i < ids; ++i)
      if (u32_at(chunk, d.bwd_offset + 4 * std::size_t{i}) == 0) return bad(w + " without a text");
  }
  return d;
}

Result<Model> Model::open(std::span<const std::byte> bytes) {
  if (bytes.size() < kHeaderSize) return bad("truncated header");
  if (!tag_is(bytes, 0, "lCRF")) return bad("not a CRF model file");
  if (!tag_is(bytes, 8, "FOMC")) return bad("not a first-order model");
  const std::uint32_t total = u32_at(bytes, 4);
  // All later reads use only the first total bytes; bytes past the declared size are ignored.
  if (total < kHeaderSize || total > bytes.size()) return bad("truncated file");
  const auto file = bytes.first(total);

  Model m;
  m.bytes_ = file;
  m.num_labels_ = u32_at(file, 20);
  m.num_attrs_ = u32_at(file, 24);
  const std::uint32_t off_features = u32_at(file, 28);
  const std::uint32_t off_labels = u32_at(file, 32);
  const std::uint32_t off_attrs = u32_at(file, 36);
  const std::uint32_t off_label_refs = u32_at(file, 40);
  const std::uint32_t off_attr_refs = u32_at(file, 44);
  if (m.num_labels_ == 0) return bad("no labels");
  if (m.num_labels_ > kMaxLabels) return bad("too many labels");
  // The product is taken in 64 bits; with 1024 labels, for example, at most 4096 attributes pass.
  if (std::uint64_t{m.num_labels_} * m.num_attrs_ > kMaxStateWeights) return bad("too many attributes");

  // Features.
  if (!fits(off_features, kChunkHead, file.size()) || !tag_is(file, off_features, "FEAT"))
    return bad("feature chunk missing");
  const std::uint32_t feat_size = u32_at(file, off_features + 4);
  m.num_features_ = u32_at(file, off_features + 8);
  // A count of 3 needs a chunk of at least 3 * 20 + 12 = 72 bytes; the 64-bit product keeps a huge
  // count from wrapping.
  if (!fits(off_features, feat_size, file.size()) ||
      std::uint64_t{m.num_features_} * kFeatureSize + kChunkHead > feat_size)
    return bad("feature chunk out of range");
  m.features_at_ = off_features + kChunkHead;
  m.transitions_.assign(std::size_t{m.num_labels_} * m.num_labels_, 0.0);
  // Must come after features_at_ and num_features_ are set, because feature() reads through them.
  for (std::uint32_t i = 0; i < m.num_features_; ++i) {
    Feature f = m.feature(i);
    if (f.type == 0) {
      if (f.src >= m.num_attrs_ || f.dst >= m.num_labels_) return bad("state feature out of range");
    } else if (f.type == 1) {
      if (f.src >= m.num_labels_ || f.dst >= m.num_labels_) return bad("transition feature out of range");
      // This is an assignment, so a later transition feature for the same pair replaces an earlier
      // one, while state weights below are summed.
      m.transitions_[std::size_t{f.src} * m.num_labels_ + f.dst] = f.weight;
    } else {
      return bad("unknown feature type");
    }
  }

  // Reference lists: every list lies inside its chunk and names features of
  // the expected kind and owner.
  auto read_refs = [&](std::uint32_t at, const char(&tag)[5], std::uint32_t owners, std::uint32_t type,
                       std::size_t& lists_at) -> Result<void> {
    if (!fits(at, kChunkHead, file.size()) || !tag_is(file, at, tag)) return bad("reference chunk missing");
    const std::uint32_t size = u32_at(file, at + 4);
    const std::uint32_t count = u32_at(file, at + 8);
    // count >= owners makes sure attribute_features finds a table entry inside the chunk for every
    // id below the owner count.
    if (!fits(at, size, file.size()) || std::uint64_t{count} * 4 + kChunkHead > size || count < owners)
      return bad("reference chunk out of range");
    const std::uint64_t end = std::uint64_t{at} + size;
    for (std::uint32_t i = 0; i < count; ++i) {
      std::uint32_t list = u32_at(file, at + kChunkHead + 4 * std::size_t{i});
      if (list == 0) continue;
      // The list must start inside this chunk, and not just inside the file.
      if (list < at || !fits(list, 4, end)) return bad("reference list outside its chunk");
      std::uint32_t n = u32_at(file, list);
      if (!fits(list + 4, std::uint64_t{n} * 4, end)) return bad("reference list outside its chunk");
      for (std::uint32_t k = 0; k < n; ++k) {
        std::uint32_t fid = u32_at(file, list + 4 + 4 * std::size_t{k});
        if (fid >= m.num_features_) return bad("reference to an unknown feature");
        Feature f = m.feature(fid);
        // The list at index i may hold only features of the expected type whose src is i, and any
        // non-empty list at an index of owners or above is rejected.
        if (f.type != type || (i < owners && f.src != i) || i >= owners)
          return bad("reference to a feature of another owner");
      }
    }
    lists_at = at + kChunkHead;
    return {};
  };
  // The label reference lists are checked but their offset is not kept.
  std::size_t unused = 0;
  if (auto r = read_refs(off_label_refs, "LFRF", m.num_labels_, 1, unused); !r) return std::unexpected(r.error());
  if (auto r = read_refs(off_attr_refs, "AFRF", m.num_attrs_, 0, m.attr_refs_at_); !r)
    return std::unexpected(r.error());

  // Read after the reference chunks, although it does not depend on them; only the label
  // dictionary must have a text for every id.
  auto labels = read_dictionary(file, off_labels, m.num_labels_, true, "label");
  if (!labels) return std::unexpected(labels.error());
  m.labels_ = *labels;
  auto attrs = read_dictionary(file, off_attrs, m.num_attrs_, false, "attribute");
  if (!attrs) return std::unexpected(attrs.error());
  m.attrs_ = *attrs;

  // Per-attribute dense weights, summed in file order.
  m.state_weights_.assign(std::size_t{m.num_attrs_} * m.num_labels_, 0.0);
  // seen[label] holds the last attribute that added to that label. The starting max can never
  // equal an attribute index, because the attribute count is at most 4M.
  std::vector<std::uint32_t> seen(m.num_labels_, std::numeric_limits<std::uint32_t>::max());
  for (std::uint32_t a = 0; a < m.num_attrs_; ++a) {
    for (std::uint32_t fid : m.attribute_features(a)) {
      Feature f = m.feature(fid);
      // For example, attribute 7 with two features to label 2: the second finds seen[2] == 7 and
      // clears the flag.
      if (seen[f.dst] == a) m.single_feature_per_label_ = false;
      seen[f.dst] = a;
      // f.dst is below num_labels_, because read_refs admitted only state features and open
      // range-checked every state feature.
      m.state_weights_[std::size_t{a} * m.num_labels_ + f.dst] += f.weight;
    }
  }
  return m;
}

// There is no bounds check: id must be below num_features_, as open checked for every listed id.
Model::Feature Model::feature(std::uint32_t id) const {
  const std::size_t at = features_at_ + std::size_t{id} * kFeatureSize;
  return Feature{u32_at(bytes_, at), u32_at(bytes_, at + 4), u32_at(bytes_, at + 8), f64_at(bytes_, at + 12)};
}

std::vector<std::uint32_t> Model::attribute_features(std::uint32_t id) const {
  std::vector<std::uint32_t> out;
  // An entry exists for every id below num_attrs_, because open required the chunk's count to
  // reach num_attrs_.
  std::uint32_t list = u32_at(bytes_, attr_refs_at_ + 4 * std::size_t{id});
  if (list == 0) return out;
  std::uint32_t n = u32_at(bytes_, list);
  out.reserve(n);
  for (std::uint32_t k = 0; k < n; ++k) out.push_back(u32_at(bytes_, list + 4 + 4 * std::size_t{k}));
  return out;
}

// Table h % 256, then linear probing from bucket (h >> 8) % num. For h = 0x1234 this is table 52,
// starting at bucket 18 % num. Probing stops at an empty bucket or after num probes.
std::optional<std::uint32_t> Model::lookup(const Dictionary& d, std::string_view text) const {
  const std::uint32_t h = hash_key(text);
  const std::uint32_t t = h % kDictTables;
  const std::uint32_t num = d.table_size[t];
  if (num == 0) return std::nullopt;
  const auto chunk = bytes_.subspan(d.base, d.size);
  std::uint32_t k = (h >> 8) % num;
  for (std::uint32_t probe = 0; probe < num; ++probe) {
    const std::size_t bucket = d.table_offset[t] + 8 * std::size_t{k};
    const std::uint32_t rec = u32_at(chunk, bucket + 4);
    if (rec == 0) return std::nullopt;
    if (u32_at(chunk, bucket) == h) {
      const std::uint32_t ksize = u32_at(chunk, rec + 4);
      // ksize counts the NUL, so the text length is ksize - 1; the stored hash is compared first
      // and the bytes only when it matches.
      if (ksize - 1 == text.size() && std::memcmp(chunk.data() + rec + 8, text.data(), text.size()) == 0)
        return u32_at(chunk, rec);
    }
    k = (k + 1) % num;
  }
  return std::nullopt;
}

std::optional<std::string_view> Model::reverse(const Dictionary& d, std::uint32_t id) const {
  if (id >= d.bwd_size) return std::nullopt;
  const auto chunk = bytes_.subspan(d.base, d.size);
  const std::uint32_t rec = u32_at(chunk, d.bwd_offset + 4 * std::size_t{id});
  if (rec == 0) return std::nullopt;
  const std::uint32_t ksize = u32_at(chunk, rec + 4);
  // The view leaves out the NUL and points into the caller's bytes, so it lives as long as they
  // do.
  return std::string_view(reinterpret_cast<const char*>(chunk.data() + rec + 8), ksize - 1);
}

std::optional<std::uint32_t> Model::label_id(std::string_view text) const { return lookup(labels_, text); }
std::optional<std::uint32_t> Model::attribute_id(std::string_view text) const { return lookup(attrs_, text); }

std::optional<std::string_view> Model::label_text(std::uint32_t id) const {
  if (id >= num_labels_) return std::nullopt;
  return reverse(labels_, id);
}
std::optional<std::string_view> Model::attribute_text(std::uint32_t id) const {
  if (id >= num_attrs_) return std::nullopt;
  return reverse(attrs_, id);
}

// Looks up the text of every reverse entry again; a missing key gives nullopt, which differs from
// id and so fails.
bool Model::dictionaries_consistent() const {
  for (const auto* d : {&labels_, &attrs_}) {
    for (std::uint32_t id = 0; id < d->bwd_size; ++id) {
      auto text = reverse(*d, id);
      if (!text) continue;
      if (lookup(*d, *text) != id) return false;
    }
  }
  return true;
}

Result<Tagger> Tagger::create(const Model& model) {
  if (model.num_labels() == 0) return fail("CRF tagger: model without labels");
  return Tagger(model);
}

Result<std::vector<std::string_view>> Tagger::tag(std::span<const Item> items) {
  const std::size_t L = model_->num_labels();
  // Keeps items.size() * L * sizeof(double) from overflowing before state_ is sized.
  if (items.size() > std::numeric_limits<std::size_t>::max() / L / sizeof(double))
    return fail("CRF tagger: sequence too long");
  // assign zeroes any rows left over from an earlier call.
  state_.assign(items.size() * L, 0.0);
  for (std::size_t t = 0; t < items.size(); ++t) {
    double* row = state_.data() + t * L;
    for (const Attribute& a : items[t]) {
      auto id = model_->attribute_id(a.text);
      if (!id) continue;
      for (std::uint32_t fid : model_->attribute_features(*id)) {
        Model::Feature f = model_->feature(fid);
        // For example, an attribute weight of 0.5 and a feature weight of 2.0 to label 3 add 1.0
        // to row[3].
        row[f.dst] += a.weight * f.weight;
      }
    }
  }
  auto ids = decode(state_);
  if (!ids) return std::unexpected(ids.error());
  std::vector<std::string_view> out;
  out.reserve(ids->size());
  // The dereference relies on open having required a text for every label id; decode yields only
  // ids below num_labels.
  for (std::uint32_t y : *ids) out.push_back(*model_->label_text(y));
  return out;
}

Result<std::vector<std::uint32_t>> Tagger::decode(std::span<const double> state) {
  std::vector<std::uint32_t> path;
  if (auto r = decode(state, path); !r) return std::unexpected(r.error());
  return path;
}

void Tagger::release_buffers_over(std::size_t bytes) {
  // Swapping with an empty vector frees the capacity, which clear() would keep.
  if (back_.capacity() * sizeof(std::uint16_t) > bytes) std::vector<std::uint16_t>().swap(back_);
  if (state_.capacity() * sizeof(double) > bytes) std::vector<double>().swap(state_);
}

Result<void> Tagger::decode(std::span<const double> state, std::vector<std::uint32_t>& path) {
  const std::size_t L = model_->num_labels();
  // With L = 4, 12 scores make 3 positions and 10 scores are rejected.
  if (state.size() % L != 0) return fail("CRF tagger: state scores do not fill whole positions");
  return decode_rows(
      state.size() / L,
      [&](std::size_t t, double* row) { std::copy_n(state.data() + t * L, L, row); }, path);
}

}  // namespace orvik_runtime::platform::crf
