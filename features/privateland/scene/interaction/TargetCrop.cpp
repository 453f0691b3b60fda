/*
 * Merges three separate sources into one DataCrop per placed object, grouped by capsule. Each
 * OnUpdate goes through Apply, which finds or creates the crop and stores the value, so the
 * sources may arrive in any order. Lookups by object or actor id search only the loaded capsule
 * and give null when nothing matches.
 */
#include "features/privateland/scene/interaction/TargetCrop.h"

#include <algorithm>

#include "net/session/MirelEnterPacketContext.h"

namespace Data::PC {

template <class Source>
void TargetCrop::Apply(Source& source) {
  for (const auto& [actor, value] : source.List()) {
    // The overload of Set is picked by the value's type. A gauge or remaining times alone are
    // enough to create the crop.
    CreateOrGetByObjectId(actor.CapsuleId, actor.ObjectId)->SetActor(actor.ActorId).Set(value);
  }
}

void TargetCrop::OnUpdate(SourceCrop& source) { Apply(source); }
void TargetCrop::OnUpdate(SourceGaugeTime& source) { Apply(source); }
void TargetCrop::OnUpdate(SourceRemainTime& source) { Apply(source); }

const std::vector<TargetCrop::Crop>* TargetCrop::Current() const {
  // Uses find rather than the index operator, so asking about an unknown capsule adds no entry.
  auto found = crops_.find(MirelEnterPacketContext::getDefault()->loadedCapsuleGUID());
  return found != crops_.end() ? &found->second : nullptr;
}

TargetCrop::Crop TargetCrop::GetByObjectId(std::int32_t objectId) const {
  const std::vector<Crop>* list = Current();
  if (list == nullptr) return nullptr;
  auto found = std::find_if(list->begin(), list->end(), [&](const Crop& c) { return c->ObjectId == objectId; });
  return found != list->end() ? *found : nullptr;
}

TargetCrop::Crop TargetCrop::GetByActorId(std::int64_t actorId) const {
  const std::vector<Crop>* list = Current();
  if (list == nullptr) return nullptr;
  auto found = std::find_if(list->begin(), list->end(), [&](const Crop& c) { return c->ActorId == actorId; });
  return found != list->end() ? *found : nullptr;
}

const std::vector<TargetCrop::Crop>* TargetCrop::GetCrops(const std::string& capsuleId) {
  if (capsuleId.empty()) return nullptr;
  // Creates an empty list for a new id, so the result is null only for an empty id.
  return &crops_[capsuleId];
}

TargetCrop::Crop TargetCrop::CreateOrGetByObjectId(const std::string& capsuleId, std::int32_t objectId) {
  std::vector<Crop>& list = crops_[capsuleId];
  auto found = std::find_if(list.begin(), list.end(), [&](const Crop& c) { return c->ObjectId == objectId; });
  if (found != list.end()) return *found;
  list.push_back(std::make_shared<DataCrop>(objectId));
  return list.back();
}

}  // namespace Data::PC
