#include "assets/BundleArchive.h"

#include "engine/assets/AssetNames.h"
#include "engine/io/Files.h"
#include "engine/io/Hash.h"
#include "engine/io/ZipArchive.h"

namespace {

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

}  // namespace

bool BundleArchive::Matches(const std::filesystem::path& file, std::int64_t volume, std::string_view md5,
                            std::string* error) {
  auto size = engine::Files::Size(file, error);
  if (!size) return false;
  if (static_cast<std::int64_t>(*size) != volume) {
    return Fail(error,
                file.filename().string() + " has " + std::to_string(*size) + " bytes, not " + std::to_string(volume));
  }
  if (md5.empty()) return Fail(error, "no MD5 to check " + file.filename().string() + " against");
  auto actual = engine::Hash::Md5HexOfFile(file, error);
  if (!actual) return false;
  if (*actual != engine::AssetNames::Lower(md5)) {
    return Fail(error, "MD5 of " + file.filename().string() + " is " + *actual + ", not " + std::string(md5));
  }
  return true;
}

bool BundleArchive::ExtractVerified(const std::filesystem::path& archive, std::string_view entryName,
                                    const std::filesystem::path& target, std::int64_t volume, std::string_view md5,
                                    std::string* error) {
  engine::ZipArchive zip;
  if (!zip.Open(archive, error)) return false;
  const engine::ZipEntry* wanted = nullptr;
  for (const engine::ZipEntry& entry : zip.Entries()) {
    if (entry.isDirectory) continue;
    if (entry.name != entryName) {
      return Fail(error, archive.filename().string() + " holds \"" + entry.name + "\" besides the bundle");
    }
    wanted = &entry;
  }
  if (!wanted) return Fail(error, archive.filename().string() + " does not hold " + std::string(entryName));
  if (static_cast<std::int64_t>(wanted->size) != volume) {
    return Fail(error, archive.filename().string() + ": " + std::string(entryName) + " is stored with " +
                           std::to_string(wanted->size) + " bytes, not " + std::to_string(volume));
  }
  // Extract writes <dir>/<entry name>, under a temporary name until whole.
  const std::filesystem::path dir = target.parent_path();
  if (target.filename() != std::filesystem::path(std::string(entryName))) {
    return Fail(error, "the target " + target.string() + " is not named like the bundle");
  }
  engine::Files::Delete(target);
  // The data may be longer than its stored size says: inflate no more than
  // the manifest's size (and one byte to see it is longer).
  if (!zip.Extract(entryName, dir, error, static_cast<std::uint64_t>(volume))) return false;
  if (!Matches(target, volume, md5, error)) {
    engine::Files::Delete(target);
    return false;
  }
  return true;
}
