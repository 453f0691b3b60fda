/*
 * Lends out ranges from one pool per view type and lists those on show by owner id. Show goes
 * through Take, which reuses the owner's listed range or pops one; Hide unlists it, and the
 * range's _onHide callback later brings it to OnHide, which resets it and pushes it back. Pools
 * are made for preload rows at construction and for other types on first demand. An owner id of -1
 * marks a range that lies in its pool.
 */
#include "combat/range/MirelFiredSkillRangeManager.h"

#include <algorithm>

#include "combat/range/MirelFiredSkillRange.h"
#include "core/MirelHelper.h"
#include "data/rows/GameDistanceMarkTypeData.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/AssetsFace.h"

MirelFiredSkillRangeManager::MirelFiredSkillRangeManager()
    : self_(std::make_shared<MirelFiredSkillRangeManager*>(this)) {
  // An engine reset drops the scene, the listed objects with it.
  static const int reset = engine::Engine::AddResetHandler(&MirelFiredSkillRangeManager::ClearVariables);
  (void)reset;
  // The ranges are made under the manager's own object, at its origin.
  holder_ = engine::SceneObject::Create("MirelFiredSkillRangeManager");
  if (GameDistanceMarkTypeData::Cached.empty()) GameDistanceMarkTypeData::ReadAll();
  for (const GameDistanceMarkTypeData::Ptr& row : GameDistanceMarkTypeData::Cached) {
    if (!row) continue;
    const std::string name = row->areaEffectTemplate.str();
    // The name is stored for rows that are not preloaded too, since PopProjectorPool builds their
    // pools from it later.
    _dicDistanceMarkType[row->index] = name;
    // Once an index has a pool, a later row with the same index does not replace it.
    if (row->isPreLoad && !name.empty() && name != "null" && !dicFiredRangePool.count(row->index)) {
      dicFiredRangePool[row->index] = CreatePool(name, row->index);
    }
  }
}

// Clearing *self_ first turns the callbacks of ranges that outlive this object into no-ops; each
// holds a shared copy of that pointer.
MirelFiredSkillRangeManager::~MirelFiredSkillRangeManager() {
  *self_ = nullptr;
  if (!MirelHelper::isRestartApp()) {
    for (const engine::Ref<engine::SceneObject>& obj : lstReleaseObjects) {
      if (engine::SceneObject* live = obj.Get()) AssetsFace::Get().ReleaseAsset(live);
    }
    lstReleaseObjects.clear();
  }
  // The ranges this manager made live under its object and go with it.
  if (engine::SceneObject* holder = holder_.Get()) engine::Object::Destroy(holder);
}

std::unique_ptr<MirelFiredSkillRangeManager::Pool> MirelFiredSkillRangeManager::CreatePool(
    const std::string& templateName, int index) {
  const std::string path = std::string(kPathPrefix) + templateName + AssetsFace::TemplateExtension;
  const std::shared_ptr<MirelFiredSkillRangeManager*> owner = self_;
  return std::make_unique<Pool>(1, [this, path, index, owner]() -> engine::Ref<MirelFiredSkillRange> {
    engine::SceneObject* instance = AssetsFace::Get().Instantiate(path);
    if (!instance) return nullptr;
    if (engine::SceneObject* holder = holder_.Get()) instance->transform()->SetParent(holder->transform(), false);
    instance->transform()->SetLocalPosition(engine::Vector3());
    instance->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    instance->SetActive(false);
    // Passing true lets the search reach the instance, which has just been made inactive.
    auto* range = instance->GetComponentInChildren<MirelFiredSkillRange>(true);
    if (!range) {
      engine::Object::Destroy(instance);
      return nullptr;
    }
    // The index is the pool key OnHide uses to return the range, and a reset leaves it untouched.
    range->_index = index;
    range->_onHide = [owner](MirelFiredSkillRange& hidden) {
      if (MirelFiredSkillRangeManager* manager = *owner) manager->OnHide(hidden);
    };
    lstReleaseObjects.emplace_back(instance);
    return engine::Ref<MirelFiredSkillRange>(range);
  });
}

MirelFiredSkillRange* MirelFiredSkillRangeManager::PopProjectorPool(int viewType) {
  auto it = dicFiredRangePool.find(viewType);
  if (it == dicFiredRangePool.end()) {
    const auto name = _dicDistanceMarkType.find(viewType);
    if (name == _dicDistanceMarkType.end()) return nullptr;
    it = dicFiredRangePool.emplace(viewType, CreatePool(name->second, viewType)).first;
  }
  // A template without a range gives none; the empty slot is dropped.
  MirelFiredSkillRange* range = it->second->pop().Get();
  return range && !range->IsDestroying() ? range : nullptr;
}

void MirelFiredSkillRangeManager::PushProjectorPool(int viewType, MirelFiredSkillRange* range) {
  const auto it = dicFiredRangePool.find(viewType);
  if (it == dicFiredRangePool.end() || !range) return;
  // Resetting before the push stops any following and sets owner and target to -1, so the next
  // Take starts without the old ids.
  range->ResetProperty();
  it->second->push(engine::Ref<MirelFiredSkillRange>(range));
}

void MirelFiredSkillRangeManager::OnHide(MirelFiredSkillRange& range) {
  Unlist(range);
  // A range already back in its pool (owner -1) is not pushed twice.
  if (range._owner_id != -1) PushProjectorPool(range._index, &range);
}

void MirelFiredSkillRangeManager::Unlist(const MirelFiredSkillRange& range) {
  // Compared by address, not owner id: while an old range fades, the same owner may already have a
  // new one listed, which must stay.
  const auto it = std::find_if(lstFiredRange.begin(), lstFiredRange.end(),
                               [&range](const engine::Ref<MirelFiredSkillRange>& r) { return r.Get() == &range; });
  if (it != lstFiredRange.end()) lstFiredRange.erase(it);
}

MirelFiredSkillRange* MirelFiredSkillRangeManager::FindShown(std::int64_t owner_id) const {
  for (const engine::Ref<MirelFiredSkillRange>& ref : lstFiredRange) {
    if (MirelFiredSkillRange* range = ref.Get(); range && range->_owner_id == owner_id) return range;
  }
  return nullptr;
}

MirelFiredSkillRange* MirelFiredSkillRangeManager::Take(std::int64_t owner_id, int viewType, bool& found) {
  // A listed range wins whatever its view type; viewType matters only when a new one is popped.
  MirelFiredSkillRange* range = FindShown(owner_id);
  found = range != nullptr;
  if (found) return range;
  range = PopProjectorPool(viewType);
  if (!range) return nullptr;
  range->_owner_id = owner_id;
  lstFiredRange.emplace_back(range);
  return range;
}

void MirelFiredSkillRangeManager::Show(const SkillUIRange& r) {
  if (r.viewType == 0) return;
  bool found = false;
  MirelFiredSkillRange* range = Take(r.owner, r.viewType, found);
  if (!range) return;
  // A reused range keeps the target it was first given; a new one must have it before Show, which
  // registers the following.
  if (!found) range->_target_id = r.target;
  range->SetSkillUIRangeSubType(r.subType);
  // Scale and width both grow by 0.5, so a scale of 3 is shown as 3.5.
  range->Show(r.scale + 0.5f, r.position, r.angle, r.type, r.color, r.rotation, r.width + 0.5f, r.startDelay,
              r.remainTime, r.totalTime, r.fadeOut);
}

void MirelFiredSkillRangeManager::Show(std::int64_t owner_id, SkillUIRangeType type,
                                       SkillUIRangeColorType colorType, float scale, float width, float angle,
                                       const engine::Vector3& pos, float startDelay, float remainTime,
                                       float totalTime, float rotate, int viewType) {
  bool found = false;
  MirelFiredSkillRange* range = Take(owner_id, viewType, found);
  if (!range) return;
  // Sizes pass through without the added 0.5, and no target is set, so a freshly popped range
  // follows nobody.
  range->Show(scale, pos, angle, type, colorType, rotate, width, startDelay, remainTime, totalTime, false);
}

void MirelFiredSkillRangeManager::Hide(std::int64_t owner_id) {
  MirelFiredSkillRange* range = FindShown(owner_id);
  if (!range) return;
  // A fading range goes back to its pool once its fade has run.
  Unlist(*range);
  // The owner id is still set here, which is what lets OnHide push the range when hiding ends.
  range->Hide();
}

void MirelFiredSkillRangeManager::ClearRelayStart() {
  std::vector<engine::Ref<MirelFiredSkillRange>> shown;
  // Swapping the list out first leaves it empty and keeps the loop apart from any change to
  // lstFiredRange.
  shown.swap(lstFiredRange);
  for (const engine::Ref<MirelFiredSkillRange>& ref : shown) {
    if (MirelFiredSkillRange* range = ref.Get()) PushProjectorPool(range->_index, range);
  }
}

// A snapshot in listing order; ranges destroyed meanwhile are left out, as are those still fading
// after Hide.
std::vector<MirelFiredSkillRange*> MirelFiredSkillRangeManager::FiredRanges() const {
  std::vector<MirelFiredSkillRange*> out;
  for (const engine::Ref<MirelFiredSkillRange>& ref : lstFiredRange) {
    if (MirelFiredSkillRange* range = ref.Get()) out.push_back(range);
  }
  return out;
}

int MirelFiredSkillRangeManager::PoolCount(int viewType) const {
  // A lookup with find makes no pool, so a type not used yet counts 0.
  const auto it = dicFiredRangePool.find(viewType);
  return it == dicFiredRangePool.end() ? 0 : it->second->Count();
}
