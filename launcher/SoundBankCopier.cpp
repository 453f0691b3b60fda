/*
 * Goes through the sound-bank bundles of the install folder and writes each bank it finds to a
 * file of its own. A shrinking list of wanted banks links the bundles: what one bundle supplied is
 * not looked for in the next, and what remains at the end is logged.
 */
#include "launcher/SoundBankCopier.h"

#include <algorithm>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "util/SoundBankNames.h"

namespace {

constexpr const char* kSoundBankCopierTag = "MirelLauncher";

std::string BankAsset(const std::string& bank) { return "assets/bundles/mainresources/auralsound/" + bank + ".bytes"; }

}  // namespace

const std::array<const char*, 17>& SoundBankCopier::Banks() { return SoundBankNames::kAll; }

// Tests only that each file exists; contents are not compared, so an outdated bank does not count
// as missing.
bool SoundBankCopier::AnyBankMissing(const PatchFiles& files) {
  return std::any_of(Banks().begin(), Banks().end(), [&files](const char* bank) {
    return !engine::Files::IsFile(files.folder() / (std::string(bank) + ".bank"));
  });
}

bool SoundBankCopier::Copy(const PatchFiles& files, std::string* error) {
  std::vector<std::string> targets(Banks().begin(), Banks().end());
  const std::string suffix = "." + files.platform() + ".assets";
  std::vector<std::string> bundles;
  for (const std::string& name : engine::Files::List(files.folder()).value_or(std::vector<std::string>{})) {
    // "auralsound" is 10 characters long, and the length test keeps prefix and suffix from sharing
    // any. For platform "x" the suffix ".x.assets" has 9, so "auralsound.x.assets" with 19 is the
    // shortest name accepted.
    if (name.starts_with("auralsound") && name.ends_with(suffix) && name.size() >= 10 + suffix.size()) {
      bundles.push_back(name);
    }
  }
  if (bundles.empty()) {
    engine::Log::Info(kSoundBankCopierTag, "No matching files found for pattern: auralsound*{}", suffix);
    // Having no bundles counts as success, so a true result does not prove that the bank files
    // exist.
    return true;
  }
  for (const std::string& name : bundles) {
    const auto path = files.folder() / name;
    engine::Log::Info(kSoundBankCopierTag, "Processing AssetBundle: {}", path.string());
    if (!engine::Files::IsFile(path)) {
      engine::Log::Info(kSoundBankCopierTag, "FOUND NOT {}", path.string());
      continue;
    }
    engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(path);
    if (bundle == nullptr) continue;
    std::vector<std::string> found;
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
      auto* text = bundle->LoadAsset<engine::TextAsset>(BankAsset(*it));
      if (text == nullptr) continue;
      const auto destination = files.folder() / (*it + ".bank");
      if (!engine::Files::WriteAtomic(destination, text->bytes(), error)) {
        engine::Log::Error(kSoundBankCopierTag, "{}", error ? *error : std::string());
        // The bundle is unloaded on this early return too. Banks written before the failure stay
        // in the folder.
        bundle->Unload(true);
        return false;
      }
      engine::Log::Info(kSoundBankCopierTag, "Copied Sound bank file: {}", destination.string());
      found.push_back(*it);
    }
    bundle->Unload(true);
    // Removal waits until the reverse walk over `targets` is over, since erasing during it would
    // invalidate the iterator.
    std::erase_if(targets, [&found](const std::string& t) {
      return std::find(found.begin(), found.end(), t) != found.end();
    });
  }
  for (const std::string& target : targets) {
    engine::Log::Info(kSoundBankCopierTag, "FOUND NOT AUDIO FILE IN ASSETBUNDLE {}", BankAsset(target));
  }
  return true;
}
