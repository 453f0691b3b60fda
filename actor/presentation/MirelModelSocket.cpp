#include "actor/presentation/MirelModelSocket.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

void MirelModelSocket::SetCachedBones(std::vector<std::string> names, std::vector<engine::Transform*> bones) {
  cachedBoneNames_ = std::move(names);
  cachedBoneRefs_.assign(bones.begin(), bones.end());
  boneDict_.reset();
  BuildBoneDict();
}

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
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == particleObj; });
  if (it != list.end()) list.erase(it);
}
