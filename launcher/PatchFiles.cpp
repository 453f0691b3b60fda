/*
 * Builds the paths of manifests, bundles and the index inside one install folder, and decides
 * whether a bundle already there can stay. The folder and platform text are set in the
 * constructor, and the methods only read them afterwards. IsListed compares hash and length alone,
 * while IsInstalled also reads the file for its MD5. Both go through PathOf, so an entry with a
 * refused name is always listed and never counts as installed.
 */
#include "launcher/PatchFiles.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetNames.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Hash.h"

namespace {

constexpr const char* kPatchFilesTag = "MirelLauncher";

}  // namespace

// The platform text is lowered once here, so IndexName can use it as it is: "ANDROID" gives
// "filedb.android.json".
PatchFiles::PatchFiles(std::filesystem::path installFolder, std::string platformTag)
    : folder_(std::move(installFolder)), platform_(engine::AssetNames::Lower(std::move(platformTag))) {}

std::string PatchFiles::ManifestName(std::string_view base) const {
  return engine::AssetNames::Lower(std::string(base) + "." + platform_ + ".json");
}

std::filesystem::path PatchFiles::CurrentManifest(std::string_view base) const { return folder_ / ManifestName(base); }

std::filesystem::path PatchFiles::TempManifest(std::string_view base) const {
  return folder_ / ("tmp." + ManifestName(base));
}

std::string PatchFiles::IndexName() const { return "filedb." + platform_ + ".json"; }

bool PatchFiles::IsPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
  // The parameter is unsigned char because std::isalnum is undefined for negative values, which a
  // plain char above 127 may become.
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '_' || c == '-';
  });
}

// Only name is checked; suffix is appended as it stands, so it must be the caller's own text and
// not a downloaded one.
std::optional<std::filesystem::path> PatchFiles::PathOf(std::string_view name, std::string_view suffix) const {
  if (!IsPlainFileName(name)) return std::nullopt;
  return folder_ / (std::string(name) + std::string(suffix));
}

bool PatchFiles::Promote(std::string_view base, std::string* error) const {
  const auto current = CurrentManifest(base);
  // When the delete fails, the temp manifest stays where it is and the promotion can be tried
  // again.
  if (!engine::Files::Delete(current, error)) return false;
  return engine::Files::Move(TempManifest(base), current, error);
}

// Every doubt answers true: a refused name or an unreadable size lists the entry instead of
// skipping it.
bool PatchFiles::IsListed(const BundleVersion& entry, const BundleVersions* current) const {
  if (current == nullptr) return true;
  const BundleVersion* installed = current->FindVersionByBundleName(entry.bundleName);
  if (installed == nullptr || installed->hash != entry.hash) return true;
  const auto file = PathOf(entry.bundleName);
  if (!file) return true;
  const auto size = engine::Files::Size(*file);
  return !size || static_cast<std::int64_t>(*size) != entry.volume;
}

bool PatchFiles::IsInstalled(const BundleVersion& entry) const {
  const auto file = PathOf(entry.bundleName);
  if (!file || !engine::Files::IsFile(*file)) return false;
  const auto size = engine::Files::Size(*file);
  // The length is compared first, so a file of the wrong length is never read for its MD5.
  if (!size || static_cast<std::int64_t>(*size) != entry.volume) return false;
  const std::string md5 = ComputeMD5FromFile(*file);
  // The empty text stands for a failed read; without this test it would equal an entry that has no
  // MD5.
  return !md5.empty() && md5 == entry.md5;
}

std::string PatchFiles::ComputeMD5FromFile(const std::filesystem::path& path) {
  std::string error;
  auto hex = engine::Hash::Md5HexOfFile(path, &error);
  if (!hex) {
    engine::Log::Error(kPatchFilesTag, "{}", error);
    return {};
  }
  std::transform(hex->begin(), hex->end(), hex->begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return *hex;
}

bool PatchFiles::SameMd5(std::string_view a, std::string_view b) {
  // Two empty texts do not match, so a failed ComputeMD5FromFile can't pass as equal to a missing
  // MD5.
  return !a.empty() && a.size() == b.size() && engine::AssetNames::Lower(std::string(a)) == engine::AssetNames::Lower(std::string(b));
}

std::vector<std::pair<std::string, std::string>> PatchFiles::ParseMetaList(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // For a last line without a newline, end is text.size(), so start moves past it and the loop
    // ends.
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t colon = line.find(':');
    // Exactly one colon is required: "bad line" has none and "a:b:c" has two, so both are dropped
    // without a warning.
    if (colon == std::string_view::npos || line.find(':', colon + 1) != std::string_view::npos) continue;
    const std::string name(line.substr(0, colon));
    if (!IsPlainFileName(name)) {
      engine::Log::Warning(kPatchFilesTag, "static-data list: refused the file name \"{}\"", name);
      continue;
    }
    lines.emplace_back(name, std::string(line.substr(colon + 1)));
  }
  return lines;
}
