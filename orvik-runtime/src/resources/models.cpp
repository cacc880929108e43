/*
 * Parses the signed pack manifest from JSON text into ResourcePackManifest with the strict record
 * reader. The top-level record needs version, platform and packs. packs is a JSON object whose
 * members are each read as a four-field ResourcePackEntry, so one bad member fails the whole
 * manifest.
 */
#include "resources/models.h"

#include <nlohmann/json.hpp>

#include "common/json_reader.h"

namespace orvik_runtime::resources::models {

namespace jr = common::json_reader;

namespace {

// All four keys are required. A missing key or a wrong type, such as size given as a string, makes
// the entry and the whole manifest fail.
jr::Read<ResourcePackEntry> read_entry(const jr::Value& v) {
  ResourcePackEntry e;
  auto ok = jr::RecordReader(v, "struct ResourcePackEntry")
                .required("file", jr::into(e.file))
                .required("sha256", jr::into(e.sha256))
                .required("size", jr::into(e.size))
                .required("sig", jr::into(e.sig))
                .read();
  if (!ok) return std::unexpected(ok.error());
  return e;
}

// `packs` is a map of records. The strict reader reads fixed records only,
// so the member names come from the generic form and each member's value is
// read again, strictly, from its own text.
jr::Handler into_packs(std::unordered_map<std::string, ResourcePackEntry>& out) {
  return [&out](const jr::Value& v) -> jr::Read<void> {
    // Rejects anything but an object before conversion. The message says "string" for a string and
    // "value" for every other kind.
    if (v.kind() != jr::Kind::Object) return std::unexpected(v.error_here("invalid type: " + std::string(v.kind() == jr::Kind::String ? "string" : "value") + ", expected a map"));
    auto generic = v.as_generic();
    if (!generic) return std::unexpected(generic.error());
    // Cleared first so that the map holds only this read's members.
    out.clear();
    for (const auto& [name, value] : generic->items()) {
      // Each member's JSON is dumped back to text and read strictly on its own. Its error is
      // reported at the packs position with the entry's message.
      auto entry = jr::parse_with<ResourcePackEntry>(value.dump(), read_entry);
      if (!entry) return std::unexpected(v.error_here(entry.error().message));
      out.emplace(name, std::move(*entry));
    }
    return {};
  };
}

}  // namespace

Result<ResourcePackManifest> parse_pack_manifest(std::string_view text) {
  ResourcePackManifest m;
  auto read = jr::parse_with<ResourcePackManifest>(text, [&m](const jr::Value& root) -> jr::Read<ResourcePackManifest> {
    auto ok = jr::RecordReader(root, "struct ResourcePackManifest")
                  .required("version", jr::into(m.version))
                  .required("platform", jr::into(m.platform))
                  .required("packs", into_packs(m.packs))
                  .read();
    if (!ok) return std::unexpected(ok.error());
    return m;
  });
  if (!read) return fail(read.error().text());
  return std::move(*read);
}

}  // namespace orvik_runtime::resources::models
