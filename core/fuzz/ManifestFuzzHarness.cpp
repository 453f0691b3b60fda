/*
 * Feeds one fuzz input to one of three text readers and checks what they accept. Rejected text
 * ends early with 0. Both manifest readers must also survive a round trip through their own
 * writer, while the versions file is only read and queried.
 */
#include "core/fuzz/ManifestFuzzHarness.h"

#include <exception>
#include <string_view>

#include "assets/BundleVersions.h"
#include "core/RemoveVersionConfig.h"
#include "engine/assets/BundleManifest.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/testing/FuzzCheck.h"

namespace {

using engine::testing::FuzzCheck;

std::size_t VersionsFile(std::string_view text) {
  RemoveVersionConfig config;
  try {
    config = RemoveVersionConfig::Parse(text);
  } catch (const std::exception&) {
    return 0;
  }
  for (const versions& record : config.records) {
    // The answers are dropped: these lookups only have to cope with whatever region text was read.
    record.IsSplitDownloadRegion("GB");
    record.IsSplitCreatorSupportRegion("kr");
    versions::IsInRegionList(record.split_download_region, record.creator_support_region);
  }
  return 1;
}

std::size_t PatchManifest(std::string_view text) {
  const std::optional<BundleVersions> first = BundleVersions::FromJson(text);
  if (!first) return 0;
  const std::string written = first->ToJson();
  const std::optional<BundleVersions> again = BundleVersions::FromJson(written);
  FuzzCheck(again.has_value(), "a written patch manifest reads back");
  // Compares the two written texts and not the input, whose spacing or order may differ from the
  // writer's.
  FuzzCheck(again->ToJson() == written, "a patch manifest reads back the same");
  for (const BundleVersion& v : first->versions) {
    FuzzCheck(first->FindVersionByBundleName(v.bundleName) != nullptr, "each bundle is found by its name");
  }
  first->GetRevision();
  return 1;
}

std::size_t BundleContents(std::string_view text) {
  const std::optional<engine::BundleManifest> first = engine::BundleManifest::Parse(text);
  if (!first) return 0;
  const std::string written = first->ToJson();
  const std::optional<engine::BundleManifest> again = engine::BundleManifest::Parse(written);
  FuzzCheck(again.has_value(), "a written bundle manifest reads back");
  FuzzCheck(again->ToJson() == written, "a bundle manifest reads back the same");
  return 1;
}

}  // namespace

std::size_t ManifestFuzzOne(const std::uint8_t* data, std::size_t size) {
  // An empty input has no selector byte to read.
  if (size < 1) return 0;
  const engine::ScopedLogLevel quiet(engine::LogLevel::Off);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  // The remainder picks the reader: byte 4 gives 1, a patch manifest.
  switch (data[0] % 3) {
    case 0: return VersionsFile(text);
    case 1: return PatchManifest(text);
    default: return BundleContents(text);
  }
}
