/*
 * Turns the looks chosen in a slot into item keys and keeps one preview actor in step with them,
 * reached by its id through ActorsFace. Face-type and outfit rows name fixed-reward keys, which in
 * turn resolve to items. LoadModel spawns the actor or re-equips the one it has; when the parts
 * have loaded, the callback sets the socket height and hands a shown actor's animator to the model
 * view. Class, face and hair keys and colours must be set before loading, since they are read
 * then.
 */
#include "core/create/CreateCustumActorSlot.h"

#include <optional>

#include <fmt/format.h>

#include "core/MirelDimensionManager.h"
#include "core/UIModelController_New.h"
#include "engine/core/SceneObject.h"
#include "services/ActorsFace.h"
#include "data/tables/GameActorData.h"
#include "data/tables/GameCharClothesData.h"
#include "data/tables/GameFaceType.h"
#include "data/tables/GameFixRewardItem.h"

namespace {

// The item of a fixed-reward row; none when the table lacks the row (the
// row lookup then answers with a blank row of its own).
std::optional<int> FixRewardItem(int fixKey) {
  if (fixKey == 0) return std::nullopt;
  auto row = GameFixRewardItem::Find(fixKey);
  // A blank row is told from a real one by its fixstat, which does not match the key asked for.
  if (!row || row->fixstat != fixKey) return std::nullopt;
  return row->itemkey;
}

void AppendFixReward(std::vector<int>& keys, int fixKey) {
  if (std::optional<int> item = FixRewardItem(fixKey)) keys.push_back(*item);
}

// The row's itemkey is itself a fixed-reward key, not yet an item: in the test tables 101 leads to
// item 5001.
void AppendFacePart(std::vector<int>& keys, const GameFaceType::Ptr& row) {
  if (row) AppendFixReward(keys, row->itemkey);
}

}  // namespace

// Dimension key 0, class humanM and preset 0 give "0_humanM_0"; without a manager or dimension the
// first part stays 0.
std::string CreateCustumActorSlot::ClothesKey(int presetIndex) const {
  int dimensionKey = 0;
  if (MirelDimensionManager* m = MirelDimensionManager::Instance()) {
    if (const DimensionData* d = m->GetDimensionByIndex(_dimension)) dimensionKey = d->key;
  }
  return fmt::format("{}_{}_{}", dimensionKey, _klassStr, presetIndex);
}

// A preset of 0 or more combines the class's heada row with the outfit row; a negative one reads
// all parts, weapon included, from face-type rows. Keys that resolve to nothing are skipped, so a
// position in the list does not tell the body part.
std::vector<int> CreateCustumActorSlot::GetItemKeys(int presetIndex) const {
  std::vector<int> keys;
  if (presetIndex >= 0) {
    AppendFacePart(keys, GameFaceType::FindSingle(_klassStr, "heada"));
    if (GameCharClothesData::Ptr clothes = GameCharClothesData::Find(ClothesKey(presetIndex))) {
      for (int part : {clothes->shield, clothes->head, clothes->body, clothes->arm, clothes->leg, clothes->cape})
        AppendFixReward(keys, part);
    }
  } else {
    for (const char* type : {"heada", "body", "arm", "leg", "cape", "weapon", "shield"})
      AppendFacePart(keys, GameFaceType::FindSingle(_klassStr, type));
  }
  AppendFacePart(keys, GameFaceType::FindSingle(_faceDataKey));
  AppendFacePart(keys, GameFaceType::FindSingle(_hairDataKey));
  return keys;
}

// Reads the outfit of the current _presetIndex. The answer is -1 without an outfit row, for a type
// with no case here such as Fist, or when the reward row is missing.
int CreateCustumActorSlot::GetWeaponItemKey(WeaponItemType weaponType) const {
  GameCharClothesData::Ptr clothes = GameCharClothesData::Find(ClothesKey(_presetIndex));
  if (!clothes) return -1;
  int fixKey = 0;
  switch (weaponType) {
    case WeaponItemType::Wand: fixKey = clothes->wand; break;
    case WeaponItemType::Sword: fixKey = clothes->sword; break;
    case WeaponItemType::Bow: fixKey = clothes->bow; break;
    case WeaponItemType::Cball: fixKey = clothes->cball; break;
    default: return -1;
  }
  return FixRewardItem(fixKey).value_or(-1);
}

bool CreateCustumActorSlot::HasActor() const { return _dummyActor != 0 && ActorsFace::Get().HasActor(_dummyActor); }

bool CreateCustumActorSlot::IsBaseModelLoaded() const {
  return HasActor() && ActorsFace::Get().IsBaseModelLoaded(_dummyActor);
}

void CreateCustumActorSlot::LoadModel(bool isLoadOnlyBaseModel) {
  ActorsFace& actors = ActorsFace::Get();
  if (isLoadOnlyBaseModel) {
    _itemKeys.clear();
    if (HasActor()) {
      actors.SetVisible(_dummyActor, _isShow);
      return;
    }
    Spawn();
    return;
  }
  _itemKeys = GetItemKeys(_presetIndex < 0 ? -1 : _presetIndex);
  _weaponItemKey = GetWeaponItemKey(_weaponItemType);
  if (_weaponItemKey > 0) _itemKeys.push_back(_weaponItemKey);
  // The key list must be complete by now, because Spawn copies it into the new actor.
  if (!HasActor()) {
    Spawn();
    return;
  }
  actors.ReEquip(_dummyActor, _itemKeys);
  actors.SetColors(_dummyActor, _skinColor, _hairColor, _eyeColor);
  actors.LoadAsyncModelParts(_dummyActor);
  // No reset here, so the angle the model was turned to survives the reload.
  if (_isShow) HandAnimatorToController(false);
  actors.SetVisible(_dummyActor, _isShow);
}

bool CreateCustumActorSlot::HandAnimatorToController(bool isReset) const {
  UIModelController_New* control = _uiModelCtrller;
  if (!control || !HasActor()) return false;
  engine::Transform* animator = ActorsFace::Get().AnimatorTransform(_dummyActor);
  if (!animator) return false;
  control->Set(animator, nullptr, engine::Vector3{}, UIModelController_New::ControlType::CREATE_ACTOR, isReset);
  return true;
}

void CreateCustumActorSlot::Spawn() {
  ActorsFace& actors = ActorsFace::Get();
  MirelDummyActor preview;
  preview.itemKeys = _itemKeys;
  preview.actorDataKey = _actorDataKey;
  if (GameActorData::Ptr row = GameActorData::Find(_actorDataKey)) preview.modelPath = row->GetModel();
  if (_modelParent) preview.position = _modelParent->position();
  preview.skin = _skinColor;
  preview.hair = _hairColor;
  preview.eye = _eyeColor;
  preview.onLoaded = [this](std::int64_t id) { OnPartsLoaded(id); };
  // Parts already at hand finish inside the spawn, before its id is known.
  _spawning = true;
  // Cleared so that an id left by an earlier spawn cannot be taken for this one.
  _loadedDuringSpawn = 0;
  _dummyActor = actors.SpawnDummyActor(preview);
  _spawning = false;
  if (_dummyActor == 0) return;
  actors.SetVisible(_dummyActor, _isShow);
  // Replays a load that finished inside the spawn, now that the id is known; for a later load the
  // callback does the work itself.
  if (_loadedDuringSpawn == _dummyActor) OnPartsLoaded(_dummyActor);
}

void CreateCustumActorSlot::OnPartsLoaded(std::int64_t id) {
  if (_spawning) {
    _loadedDuringSpawn = id;
    return;
  }
  // Drops a late report for an actor that has since been cleared or replaced.
  if (id == 0 || id != _dummyActor) return;
  ActorsFace::Get().SetCentreSocketHeight(id, 0.85f);
  if (_isShow) HandAnimatorToController(true);
}

void CreateCustumActorSlot::ChangeWeapon(WeaponItemType weaponType) {
  if (!HasActor()) return;
  // Rebuilding from the preset drops the weapon added by the previous call.
  _itemKeys = GetItemKeys(_presetIndex < 0 ? -1 : _presetIndex);
  // Remembered so that a later full LoadModel equips the same weapon.
  _weaponItemType = weaponType;
  _weaponItemKey = GetWeaponItemKey(weaponType);
  if (_weaponItemKey > 0) _itemKeys.push_back(_weaponItemKey);
  ActorsFace& actors = ActorsFace::Get();
  actors.ReEquip(_dummyActor, _itemKeys);
  actors.LoadAsyncModelParts(_dummyActor);
}

void CreateCustumActorSlot::SetActiveModel(bool value) {
  if (!HasActor()) return;
  if (engine::SceneObject* actor = ActorsFace::Get().ActorObject(_dummyActor)) actor->SetActive(value);
}

// Class, actor data key, dimension, parent and controller are kept, so the slot can load again.
void CreateCustumActorSlot::Clear() {
  _presetIndex = 0;
  _faceIndex = _hairIndex = _hairColorIndex = _eyeColorIndex = _skinColorIndex = 0;
  _faceDataKey = _hairDataKey = 0;
  _hairColor = _skinColor = _eyeColor = engine::Color(1, 1, 1, 1);
  _itemKeys.clear();
  _weaponItemKey = -1;
  _weaponItemType = WeaponItemType::Fist;
  _isShow = _isSelected = false;
  if (_dummyActor != 0 && ActorsFace::Get().HasActor(_dummyActor)) ActorsFace::Get().RemoveDummyActor(_dummyActor);
  _dummyActor = 0;
}
