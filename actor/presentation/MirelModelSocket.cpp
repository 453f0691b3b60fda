/*
 * Looks up skeleton bones by name, switches a model's attached particle objects on and off, and
 * searches a project's folders for a character template. Bone lookups use a dictionary built from
 * two parallel arrays, in Awake, when the arrays are replaced, or on first use. The dictionary
 * holds plain pointers, so GetBone checks each hit against the live references. The folder search
 * is static and uses none of this state.
 */
#include "actor/presentation/MirelModelSocket.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "util/StringHelpers.h"

void MirelModelSocket::SetCachedBones(std::vector<std::string> names, std::vector<engine::Transform*> bones) {
  cachedBoneNames_ = std::move(names);
  cachedBoneRefs_.assign(bones.begin(), bones.end());
  // Dropped first because BuildBoneDict returns early on empty arrays and would otherwise leave
  // the old bones in place.
  boneDict_.reset();
  BuildBoneDict();
}

// Pairs names and bones by index up to the shorter array, so five names with four bones give at
// most four entries. Unnamed and dead entries are skipped. With an empty array the dictionary
// stays unset, and the next BoneDict call tries again.
void MirelModelSocket::BuildBoneDict() {
  if (cachedBoneNames_.empty() || cachedBoneRefs_.empty()) return;
  boneDict_.emplace();
  const std::size_t n = std::min(cachedBoneNames_.size(), cachedBoneRefs_.size());
  for (std::size_t i = 0; i < n; ++i) {
    engine::Transform* bone = cachedBoneRefs_[i].Get();
    if (!cachedBoneNames_[i].empty() && bone) (*boneDict_)[cachedBoneNames_[i]] = bone;
  }
}

const std::map<std::string, engine::Transform*>& MirelModelSocket::BoneDict() {
  // Gives callers a valid empty map to refer to while no dictionary can be built.
  static const std::map<std::string, engine::Transform*> none;
  if (!boneDict_) BuildBoneDict();
  return boneDict_ ? *boneDict_ : none;
}

engine::Transform* MirelModelSocket::GetBone(const std::string& name) {
  const auto& dict = BoneDict();
  const auto it = dict.find(name);
  if (it == dict.end()) return nullptr;
  // A bone destroyed since the dictionary was built reads as none.
  for (const auto& ref : cachedBoneRefs_) {
    // The stored pointer is only compared, not dereferenced, since its bone may be gone.
    if (ref.Get() == it->second) return it->second;
  }
  return nullptr;
}

void MirelModelSocket::SetActiveAttachedParticles(bool value) {
  for (const auto& particle : attachedParticleArray) {
    if (engine::ParticleSystem* p = particle.Get()) p->sceneObject()->SetActive(value);
  }
  if (!lstRealTimeAddedParticle_) return;
  auto& list = *lstRealTimeAddedParticle_;
  // Destroyed objects are dropped first, so the loop below can use each reference without a null
  // check.
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& ref) { return !ref.Get(); }), list.end());
  for (const auto& ref : list) ref.Get()->SetActive(value);
}

void MirelModelSocket::AddAttachedRealTimeParticle(engine::SceneObject* particleObj) {
  if (!lstRealTimeAddedParticle_) lstRealTimeAddedParticle_.emplace();
  lstRealTimeAddedParticle_->emplace_back(particleObj);
}

void MirelModelSocket::RemoveAttachedRealTimeParticle(engine::SceneObject* particleObj) {
  if (!lstRealTimeAddedParticle_) return;
  auto& list = *lstRealTimeAddedParticle_;
  // Erases one entry only, so an object added twice needs removing twice.
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == particleObj; });
  if (it != list.end()) list.erase(it);
}

namespace {

// The entries of a folder by name: its sub-folders and its files.
void ListFolder(const std::filesystem::path& folder, std::vector<std::string>& folders,
                std::vector<std::string>& files) {
  // With the error code, a folder that is missing or cannot be opened lists as empty instead of
  // throwing.
  std::error_code ec;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory(ec)) {
      folders.push_back(name);
    } else if (entry.is_regular_file(ec)) {
      files.push_back(name);
    }
  }
  // Directory iteration has no fixed order; sorting makes the first match the same on every run.
  std::sort(folders.begin(), folders.end());
  std::sort(files.begin(), files.end());
}

// `wanted` must already be in lower case. The folder names in `found` keep their case and only the
// file name is lowered.
bool SearchFolder(const std::filesystem::path& folder, const std::string& pathSoFar, const std::string& wanted,
                  std::string& found) {
  std::vector<std::string> folders;
  std::vector<std::string> files;
  ListFolder(folder, folders, files);
  for (const std::string& sub : folders) {
    if (SearchFolder(folder / sub, pathSoFar + "/" + sub, wanted, found)) return true;
  }
  for (const std::string& file : files) {
    if (StringHelpers::Lower(file) == wanted) {
      found = pathSoFar + "/" + StringHelpers::Lower(file);
      return true;
    }
  }
  return false;
}

}  // namespace

bool MirelModelSocket::FindCharacterTemplate(const std::string& projectRoot, const std::string& findFileName,
                                             std::string& findFullPath) {
  // Cleared up front so that a failed search leaves no earlier path behind.
  findFullPath.clear();
  const std::filesystem::path characters = std::filesystem::path(projectRoot) / kCharactersFolder;
  std::vector<std::string> folders;
  std::vector<std::string> files;  // files right in the folder are not searched
  ListFolder(characters, folders, files);
  const std::string wanted = StringHelpers::Lower(findFileName);
  for (const std::string& sub : folders) {
    if (SearchFolder(characters / sub, std::string(kCharactersFolder) + "/" + sub, wanted, findFullPath)) return true;
  }
  return false;
}
