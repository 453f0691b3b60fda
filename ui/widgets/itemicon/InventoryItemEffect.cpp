/*
 * An effect is pending while its template loads, active while it shows on a target, and pooled
 * while its object waits hidden for reuse. PlayEffect takes a pooled object at once or starts a
 * load that ends in OnEffectArrived; both ways fit the object to the target and apply the
 * parameters. Stopping an active effect hides its object and hands it to Recycle, unless it is to
 * be released. Once _isDestroying is set, objects are released instead of pooled.
 */
#include "ui/widgets/itemicon/InventoryItemEffect.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "services/SettingsFace.h"
#include "ui/widgets/itemicon/InventoryItemRarityEffect.h"

namespace {

constexpr int kQualityHigh = 3;
constexpr int kQualityUltra = 4;

}  // namespace

// An unknown level allows effects; of the known ones only 3 and 4 do, so 2 gives false.
bool InventoryItemEffect::GraphicsAllowEffects() {
  const std::optional<int> level = SettingsFace::Get().GraphicsLevel();
  return !level || *level == kQualityHigh || *level == kQualityUltra;
}

void InventoryItemEffect::PlayHighEnchantEffect(engine::Transform* target, int rarity) {
  if (_isDestroying || !target || !target->sceneObject()) return;
  // The rarity must go in as an int, the exact type ApplyParam casts to; any other type would be
  // read as rarity 0.
  PlayEffect(target, EFFECT_TYPE_ENCHANT, {std::any(rarity)});
}

// Looks at pending entries too, so that a second request during a load does not start another for
// the same target and type.
bool InventoryItemEffect::HasEffect(engine::Transform* target, int type) const {
  auto same = [&](const Entry& e) { return e->target.Get() == target && e->type == type; };
  return std::any_of(_activeEffects.begin(), _activeEffects.end(), same) ||
         std::any_of(_pendingEffects.begin(), _pendingEffects.end(), same);
}

void InventoryItemEffect::PlayEffect(engine::Transform* target, int effectType, std::vector<std::any> paramValues) {
  if (!GraphicsAllowEffects()) return;
  if (_isDestroying || !sceneObject() || !target || !target->sceneObject()) return;
  // Guards the index into the path array: with its single path, type 0 passes and type 1 returns
  // here.
  if (effectType < 0 || effectType >= static_cast<int>(EFFECT_TYPE_EFFECT_PATH.size())) return;
  // A repeat is dropped whole, so the effect already there keeps its first parameters.
  if (HasEffect(target, effectType)) return;
  auto entry = std::make_shared<EffectItem>();
  entry->type = effectType;
  entry->target = target;
  entry->paramValues = std::move(paramValues);
  // Listed before the load starts, so that HasEffect and StopEffect can find the entry while it
  // waits.
  _pendingEffects.push_back(entry);
  // Pooled entries whose object is gone are passed over.
  auto pooled = std::find_if(_effectPool.begin(), _effectPool.end(),
                             [&](const Entry& e) { return e->type == effectType && e->effectObj.Get(); });
  if (pooled != _effectPool.end()) {
    // Only the object is taken over; the new entry brings its own target, parameters and lowered
    // cancel flag.
    entry->effectObj = (*pooled)->effectObj;
    _effectPool.erase(pooled);
    RemovePending(entry);
    SetupOnTarget(*entry->effectObj.Get(), *target);
    _activeEffects.push_back(entry);
    ApplyParam(*entry);
    return;
  }
  // The load can outlast this component, so the callback goes through a Ref and releases the
  // object itself when no component is left to take it.
  engine::Ref<InventoryItemEffect> self(this);
  MirelAddressables::InstantiateAsync(sceneObject()->GetInstanceID(), EFFECT_TYPE_EFFECT_PATH[effectType],
                                      [self, entry](engine::SceneObject* object) {
                                        if (InventoryItemEffect* effects = self.Get()) {
                                          effects->OnEffectArrived(entry, object);
                                        } else if (object) {
                                          MirelAddressables::ReleaseInstance(object);
                                        }
                                      });
}

void InventoryItemEffect::RemovePending(const Entry& entry) {
  _pendingEffects.erase(std::remove(_pendingEffects.begin(), _pendingEffects.end(), entry), _pendingEffects.end());
}

void InventoryItemEffect::OnEffectArrived(const Entry& entry, engine::SceneObject* object) {
  RemovePending(entry);
  engine::Transform* target = entry->target.Get();
  // Without a target there is nothing to fit the object to, so it is released rather than pooled.
  if (!object || !target || _isDestroying) {
    if (object) MirelAddressables::ReleaseInstance(object);
    return;
  }
  entry->effectObj = object;
  SetupOnTarget(*object, *target);
  ApplyParam(*entry);
  // A load canceled by StopEffect is still put to use: the finished object is hidden and pooled
  // for a later PlayEffect.
  if (entry->isCanceled || !entry->target.Get()) {
    object->SetActive(false);
    Recycle(entry);
    return;
  }
  _activeEffects.push_back(entry);
}

void InventoryItemEffect::SetupOnTarget(engine::SceneObject& object, engine::Transform& target) {
  object.transform()->SetParent(&target, false);
  object.SetActive(true);
  auto* targetRect = dynamic_cast<engine::RectTransform*>(&target);
  auto* objectRect = dynamic_cast<engine::RectTransform*>(object.transform());
  if (targetRect && objectRect) {
    objectRect->SetAnchorMin({0.5f, 0.5f});
    objectRect->SetAnchorMax({0.5f, 0.5f});
    objectRect->SetPivot({0.5f, 0.5f});
    objectRect->SetAnchoredPosition({0.0f, 0.0f});
    objectRect->SetLocalRotation(engine::Quaternion::Identity());
    // The object is stretched to cover the target: 100 by 100 over 50 by 50 gives a scale of 2, 2,
    // 1. An axis of size zero keeps scale 1, which avoids a division by zero.
    const engine::Vector2 targetSize = targetRect->rect().size();
    const engine::Vector2 size = objectRect->rect().size();
    objectRect->SetLocalScale({size.x > 0.0f ? targetSize.x / size.x : 1.0f, size.y > 0.0f ? targetSize.y / size.y : 1.0f, 1.0f});
    return;
  }
  object.transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  object.transform()->SetLocalRotation(engine::Quaternion::Identity());
  object.transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void InventoryItemEffect::ApplyParam(const EffectItem& entry) {
  if (entry.type != EFFECT_TYPE_ENCHANT) return;
  engine::SceneObject* object = entry.effectObj.Get();
  if (!object) return;
  // Stays 0 when there is no parameter or the first one is not an int.
  int rarity = 0;
  if (!entry.paramValues.empty())
    if (const int* value = std::any_cast<int>(&entry.paramValues.front())) rarity = *value;
  if (auto* rarityEffect = object->GetComponent<InventoryItemRarityEffect>()) rarityEffect->ShowRarityEffect(rarity);
}

void InventoryItemEffect::StopEffect(engine::Transform* target) {
  // Runs backwards because the call erases entry i; the entries that move down have already been
  // visited.
  for (int i = static_cast<int>(_activeEffects.size()) - 1; i >= 0; --i)
    if (_activeEffects[static_cast<std::size_t>(i)]->target.Get() == target) StopEffect(i, false);
  for (int i = static_cast<int>(_pendingEffects.size()) - 1; i >= 0; --i) {
    const Entry& entry = _pendingEffects[static_cast<std::size_t>(i)];
    if (entry->target.Get() != target) continue;
    // The load itself goes on. The callback shares this entry, so the flag reaches OnEffectArrived
    // after the entry has left the list.
    entry->isCanceled = true;
    _pendingEffects.erase(_pendingEffects.begin() + i);
  }
}

void InventoryItemEffect::StopEffect(int index, bool forceRelease) {
  if (index < 0 || index >= static_cast<int>(_activeEffects.size())) return;
  // Copied before the erase, which could otherwise drop the last reference to the entry.
  Entry entry = _activeEffects[static_cast<std::size_t>(index)];
  _activeEffects.erase(_activeEffects.begin() + index);
  engine::SceneObject* object = entry->effectObj.Get();
  if (!object) return;
  object->SetActive(false);
  if (forceRelease || _isDestroying) {
    MirelAddressables::ReleaseInstance(object);
    return;
  }
  Recycle(std::move(entry));
}

// Waits a frame, then parks the object under this component for reuse.
void InventoryItemEffect::Recycle(Entry entry) {
  StartRoutine([this, entry]() -> engine::Routine {
    co_await engine::NextFrame();
    engine::SceneObject* object = entry->effectObj.Get();
    // Checked again because the object or this component may have gone during the wait. Until the
    // push below the entry is in no list, so PlayEffect cannot reuse it earlier.
    if (_isDestroying || !object || !sceneObject()) {
      if (object) MirelAddressables::ReleaseInstance(object);
      co_return;
    }
    object->transform()->SetParent(transform(), false);
    object->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    object->transform()->SetLocalRotation(engine::Quaternion::Identity());
    entry->target = nullptr;
    entry->isCanceled = false;
    _effectPool.push_back(entry);
  });
}

// Releases the active objects instead of recycling them; the pool is kept for later plays.
void InventoryItemEffect::Clear() {
  for (int i = static_cast<int>(_activeEffects.size()) - 1; i >= 0; --i) StopEffect(i, true);
  _activeEffects.clear();
  _pendingEffects.clear();
}

void InventoryItemEffect::OnDestroy() {
  // Set first, so that nothing below is recycled and PlayEffect starts nothing new.
  _isDestroying = true;
  StopAllRoutines();
  Clear();
  // Clear leaves the pool alone, so its objects are released here.
  for (const Entry& entry : _effectPool)
    if (engine::SceneObject* object = entry->effectObj.Get()) MirelAddressables::ReleaseInstance(object);
  _effectPool.clear();
  _pendingEffects.clear();
  Singleton<InventoryItemEffect>::OnDestroy();
}
