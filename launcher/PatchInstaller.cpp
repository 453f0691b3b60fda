/*
 * Takes downloaded files through checks into the staging folder, from where Commit moves them one
 * by one into the install folder. Each Stage method handles one kind of download: a zipped bundle,
 * an index file, a static-data archive or a whole package. The staged file gets the name that
 * Commit later expects, so staging has to succeed before Commit is called for that name. Failures
 * return false, and the reason goes to error.
 */
#include "launcher/PatchInstaller.h"

#include <set>

#include "assets/BundleArchive.h"
#include "assets/BundleFileDB.h"
#include "engine/io/Files.h"
#include "engine/io/ZipArchive.h"

namespace {

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// The downloaded archive itself against the manifest's compressed length
// and MD5, where the manifest gives them.
bool ArchiveMatches(const std::filesystem::path& archive, const BundleVersion& entry, std::string* error) {
  // The size is read even when the entry gives no compressed length, so a missing archive fails
  // here in any case.
  auto size = engine::Files::Size(archive, error);
  if (!size) return false;
  if (entry.comp_volume > 0 && static_cast<std::int64_t>(*size) != entry.comp_volume) {
    return Fail(error, archive.filename().string() + " has " + std::to_string(*size) + " bytes, not " +
                           std::to_string(entry.comp_volume));
  }
  // An archive that can't be read gives an empty MD5, which SameMd5 never accepts, so it fails as
  // a mismatch.
  if (!entry.comp_md5.empty() && !PatchFiles::SameMd5(PatchFiles::ComputeMD5FromFile(archive), entry.comp_md5)) {
    return Fail(error, "MD5 of " + archive.filename().string() + " is not " + entry.comp_md5);
  }
  return true;
}

}  // namespace

bool PatchInstaller::Commit(const PatchFiles& files, std::string_view name, std::string* error) {
  // PathOf checks the name before it is used for the staging path as well, so both ends of the
  // move rest on this one test.
  const auto target = files.PathOf(name);
  if (!target) return Fail(error, "refused the file name \"" + std::string(name) + "\"");
  return engine::Files::Move(files.Staging() / std::string(name), *target, error);
}

bool PatchInstaller::StageBundleArchive(const PatchFiles& files, const BundleVersion& entry,
                                          const std::filesystem::path& archive, std::string* error) {
  // The name becomes part of the staging path below, so it is checked before anything is written.
  if (!PatchFiles::IsPlainFileName(entry.bundleName)) return Fail(error, "refused \"" + entry.bundleName + "\"");
  if (!ArchiveMatches(archive, entry, error)) return false;
  if (!engine::Files::MakeDirs(files.Staging(), error)) return false;
  const auto staged = files.Staging() / entry.bundleName;
  if (!BundleArchive::ExtractVerified(archive, entry.bundleName, staged, entry.volume, entry.md5, error)) {
    // Removes whatever a failed extraction left, so that Commit can't pick up a partial file.
    engine::Files::Delete(staged);
    return false;
  }
  return true;
}

// With a null entry there is no length or MD5 to compare, and the file only has to parse as an
// index. Both checks come before the move, so a rejected download is not moved. On success the
// file leaves its old place and takes the name from IndexName, whatever it was called before.
bool PatchInstaller::StageIndex(const PatchFiles& files, const BundleVersion* entry,
                                  const std::filesystem::path& downloaded, std::string* error) {
  if (entry != nullptr && !BundleArchive::Matches(downloaded, entry->volume, entry->md5, error)) return false;
  std::string why;
  if (!BundleFileDB::ReadFile(downloaded, &why)) return Fail(error, downloaded.filename().string() + ": " + why);
  if (!engine::Files::MakeDirs(files.Staging(), error)) return false;
  return engine::Files::Move(downloaded, files.Staging() / files.IndexName(), error);
}

// The caller supplies an MD5 but no length, so the length is taken from the archive's own entry.
// That number comes from the download, so it is held against kMaxDataFileBytes before any
// extraction.
bool PatchInstaller::StageDataArchive(const PatchFiles& files, std::string_view name, std::string_view md5,
                                        const std::filesystem::path& archive, std::string* error) {
  if (!PatchFiles::IsPlainFileName(name)) return Fail(error, "refused \"" + std::string(name) + "\"");
  engine::ZipArchive zip;
  if (!zip.Open(archive, error)) return false;
  const engine::ZipEntry* stored = zip.Find(name);
  if (stored == nullptr) return Fail(error, archive.filename().string() + " does not hold " + std::string(name));
  if (stored->size > kMaxDataFileBytes) {
    return Fail(error, std::string(name) + " is stored with " + std::to_string(stored->size) + " bytes, over the cap");
  }
  // The size is copied before Close, and stored is not used after it. ExtractVerified then gets
  // the archive by its path.
  const auto volume = static_cast<std::int64_t>(stored->size);
  zip.Close();
  if (!engine::Files::MakeDirs(files.Staging(), error)) return false;
  const auto staged = files.Staging() / std::string(name);
  if (!BundleArchive::ExtractVerified(archive, name, staged, volume, md5, error)) {
    engine::Files::Delete(staged);
    return false;
  }
  return true;
}

bool PatchInstaller::PackageMatches(const BundleVersions& manifest, const std::filesystem::path& archive,
                                    std::string* error) {
  // Both values are required because ArchiveMatches skips a length of 0 or an empty MD5; without
  // this test such a manifest would accept any readable archive.
  if (manifest.all_package_file_size <= 0 || manifest.all_package_compressed_md5.empty()) {
    return Fail(error, "the manifest names no whole package");
  }
  BundleVersion package;
  package.comp_volume = manifest.all_package_file_size;
  package.comp_md5 = manifest.all_package_compressed_md5;
  return ArchiveMatches(archive, package, error);
}

// Works in two passes: the first goes through the archive's entries before anything is written,
// the second extracts in manifest order. The first proves that each stored file is listed, the
// second that each listed file is stored. On success, staged names the files ready for Commit; it
// must not be null.
bool PatchInstaller::StagePackageArchive(const PatchFiles& files, const BundleVersions& manifest,
                                         const std::filesystem::path& archive, std::vector<std::string>* staged,
                                         std::string* error) {
  staged->clear();
  const auto unstage = [&files, staged] {
    for (const std::string& name : *staged) engine::Files::Delete(files.Staging() / name);
    staged->clear();
  };
  if (!PackageMatches(manifest, archive, error)) return false;
  engine::ZipArchive zip;
  if (!zip.Open(archive, error)) return false;
  // The archive holds the listed files and nothing else, each once.
  std::set<std::string, std::less<>> stored;
  for (std::size_t i = 0; i < zip.Entries().size(); ++i) {
    const engine::ZipEntry& e = zip.Entries()[i];
    if (const std::string why = zip.UnsafeReason(i); !why.empty()) return Fail(error, why);
    if (e.isDirectory || !PatchFiles::IsPlainFileName(e.name) || manifest.FindVersionByBundleName(e.name) == nullptr) {
      return Fail(error, "the package holds \"" + e.name + "\", which the manifest does not list");
    }
    // insert reports false in second when the name is already in the set, so two entries called
    // "a" fail at the second one.
    if (!stored.insert(e.name).second) return Fail(error, "the package holds \"" + e.name + "\" twice");
    // The archive may itself lie in the staging folder; an entry of the same name would make the
    // delete below remove the archive being read.
    if (files.Staging() / e.name == archive) return Fail(error, "the package holds a file of its own name");
  }
  if (!engine::Files::MakeDirs(files.Staging(), error)) return false;
  for (const BundleVersion& v : manifest.versions) {
    if (!PatchFiles::IsPlainFileName(v.bundleName)) return Fail(error, "refused \"" + v.bundleName + "\"");
    if (!stored.contains(v.bundleName)) {
      unstage();
      return Fail(error, "the package does not hold " + v.bundleName);
    }
    const auto target = files.Staging() / v.bundleName;
    // A file left over from an earlier attempt is removed before the new one is extracted.
    engine::Files::Delete(target);
    // The name is recorded before the extraction, so unstage also removes a file that was only
    // partly written.
    staged->push_back(v.bundleName);
    bool ok = zip.Extract(v.bundleName, files.Staging(), error, static_cast<std::uint64_t>(v.volume)) &&
              BundleArchive::Matches(target, v.volume, v.md5, error);
    if (ok && PatchFiles::IsIndexKind(v.bundleName)) {
      // Index files must also parse, as in StageIndex; a matching length and MD5 are not enough
      // for them.
      std::string why;
      ok = BundleFileDB::ReadFile(target, &why).has_value();
      if (!ok) Fail(error, v.bundleName + ": " + why);
    }
    if (!ok) {
      unstage();
      return false;
    }
  }
  return true;
}
