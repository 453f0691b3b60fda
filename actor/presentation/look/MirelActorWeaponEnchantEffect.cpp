/*
 * Hangs a glow effect on an actor's weapon that matches weapon kind and enchant level. Bind
 * subscribes to the enchant level, to loaded weapon parts and to the model's reset; the first two
 * lead to Refresh, which asks for the effect, and OnLoadedEffect takes it in and attaches it.
 * _status and the remembered kind, level and hash tell a repeated or outdated request from a
 * current one. _loadedCount is shared by all instances and covers requests under way as well as
 * effects in place, so each way out has to give its count back.
 */
#include "actor/presentation/look/MirelActorWeaponEnchantEffect.h"

#include <stdexcept>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/presentation/BodySocketType.h"
#include "actor/presentation/MirelActorAsset.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/MirelModelSocket.h"
#include "data/rows/GameNpcType.h"
#include "data/rows/WeaponItemType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "services/ActorPresentationFace.h"

namespace {

bool Is(int weaponType, WeaponItemType kind) { return weaponType == static_cast<int>(kind); }

}  // namespace

// Levels share effects: 7 gives 6, 10 gives 9, 12 to 14 keep their own, and 20 gives 15. Refresh
// has already turned away levels below MIN_ENCHANT_LEVEL.
int MirelActorWeaponEnchantEffect::GetAdjustedEnchantLevel(int enchantLevel) {
  if (enchantLevel <= 8) return 6;
  if (enchantLevel <= 11) return 9;
  if (enchantLevel >= 15) return 15;
  return enchantLevel;
}

std::string MirelActorWeaponEnchantEffect::EffectPath(const std::string& weaponName, int effectLevel) {
  return "FX/weapon00/fx_weapon_" + weaponName + "_" + std::to_string(effectLevel) + ".template";
}

void MirelActorWeaponEnchantEffect::Bind(MirelActor* actor, MirelModelAssets& model) {
  if (!actor) throw std::invalid_argument("actor");
  // Drops earlier subscriptions, so binding twice does not call Refresh twice. It comes after the
  // null check: a failed Bind leaves the old binding in place.
  Unbind();
  _actor = actor;
  _model = &model;
  // The callbacks hold a bare this, so Unbind must run before the component goes; OnDestroy sees
  // to it.
  _enchantToken = actor->PlayerData().EnchantLvObserver.Add([this](int level) { Refresh(level); });
  _weaponToken = model.OnWeaponPartsLoaded.Add([this] { OnLoadedWeaponParts(); });
  _resetToken = model.OnReset.Add([this] { Reset(true); });
}

void MirelActorWeaponEnchantEffect::Unbind() {
  if (MirelActor* actor = _actor.Get(); actor && _enchantToken) actor->PlayerData().EnchantLvObserver.Remove(_enchantToken);
  if (MirelModelAssets* model = _model.Get()) {
    if (_weaponToken) model->OnWeaponPartsLoaded.Remove(_weaponToken);
    if (_resetToken) model->OnReset.Remove(_resetToken);
  }
  // Emptied tokens make a second Unbind do nothing.
  _enchantToken = {};
  _weaponToken = {};
  _resetToken = {};
}

void MirelActorWeaponEnchantEffect::OnDestroy() {
  Unbind();
  ReleaseObject();
}

int MirelActorWeaponEnchantEffect::WeaponType() const {
  const MirelActor* actor = _actor.Get();
  return actor ? static_cast<int>(actor->PlayerData().PlayerEquipItem().GetWeaponItemType()) : static_cast<int>(WeaponItemType::None);
}

void MirelActorWeaponEnchantEffect::GetWeaponResourceInfo(int weaponType, std::string& weaponName,
                                                          engine::Transform*& socket) const {
  // A weapon kind not listed below keeps the empty name, which IsCancelLoad takes as "no effect
  // for this weapon".
  weaponName.clear();
  socket = nullptr;
  int socketType = -1;
  if (Is(weaponType, WeaponItemType::Wand)) weaponName = "wand", socketType = BodySocketType::WAND_B;
  if (Is(weaponType, WeaponItemType::Sword)) weaponName = "sword", socketType = BodySocketType::SWORD_B;
  if (Is(weaponType, WeaponItemType::Bow)) weaponName = "bow", socketType = BodySocketType::BOW_B;
  if (Is(weaponType, WeaponItemType::Cball)) weaponName = "cball", socketType = BodySocketType::CBALL_B;
  const MirelModelAssets* model = _model.Get();
  MirelModelSocket* holder = model ? model->ModelAssetBundle().modelSocket() : nullptr;
  if (holder && socketType > 0) socket = holder->GetSocketTransform(socketType);
}

void MirelActorWeaponEnchantEffect::Forget() {
  _weaponType = static_cast<int>(WeaponItemType::None);
  // While this is -1, a load that comes in with another hash is dropped on arrival. _status stays
  // as it is, but the level of -1 matches no adjusted level, so the next Refresh cannot take the
  // request for a repeated one.
  _loadUniqueHash = -1;
  _enchantLevel = -1;
}

void MirelActorWeaponEnchantEffect::Refresh(int enchantLevel) {
  MirelModelAssets* model = _model.Get();
  if (_status == STATUS_NONE || !model) return;
  const MirelActorAsset* weapon = model->ModelAssetBundle().GetModelAsset(ModelPartsType::WEAPON);
  if (!weapon || !weapon->assetObject() || !weapon->renderer()) return;
  const int weaponType = WeaponType();
  if (enchantLevel < MIN_ENCHANT_LEVEL) {
    Forget();
    ReleaseObject();
    return;
  }
  const int level = GetAdjustedEnchantLevel(enchantLevel);
  std::string name;
  engine::Transform* socket = nullptr;
  GetWeaponResourceInfo(weaponType, name, socket);
  if (IsCancelLoad(weaponType, level, name)) return;
  _weaponType = weaponType;
  _enchantLevel = level;
  // Set when the request goes out, not when the object arrives, so a second Refresh with the same
  // kind and level does not load twice.
  _status = STATUS_LOADED;
  _loadUniqueHash = model->LoadUniqueHash();
  ++_loadedCount;
  _loadPath = EffectPath(name, level);

  ActorPresentationFace::EffectRequest request;
  request.isCheckIgnoreMaxCnt = true;
  request.effectPath = _loadPath;
  request.parent = socket;
  request.isLocalPos = true;
  request.isLocalRot = true;
  request.isParentScale = true;
  // The callbacks may run after this component is gone: the Ref is then empty, and they destroy
  // the object and give the count back themselves.
  engine::Ref<MirelActorWeaponEnchantEffect> self(this);
  const std::int64_t hash = _loadUniqueHash;
  request.loaded = [self, hash](engine::SceneObject* instance) {
    if (MirelActorWeaponEnchantEffect* effect = self.Get()) {
      effect->OnLoadedEffect(instance, hash);
    } else if (instance) {
      engine::Object::Destroy(instance);
      --_loadedCount;
    }
  };
  request.failed = [self, hash] {
    if (MirelActorWeaponEnchantEffect* effect = self.Get()) {
      effect->OnFailedEffect(hash);
    } else {
      --_loadedCount;
    }
  };
  ActorPresentationFace::Get().PlayAsync(std::move(request));
}

// More than a test: it also re-attaches the effect for a repeated request and removes it for a
// weapon without one. True means Refresh has nothing to load.
bool MirelActorWeaponEnchantEffect::IsCancelLoad(int weaponType, int enchantLevel, const std::string& weaponName) {
  if (_status == STATUS_LOADED && weaponType == _weaponType && enchantLevel == _enchantLevel) {
    SetWeaponMeshEffect();
    return true;
  }
  const MirelActor* actor = _actor.Get();
  // The controlled actor loads regardless of the shared count; others only while it is at most
  // MAX_LOAD_COUNT. Past that, the effect in place stays untouched.
  if ((actor && actor->IsControlActor()) || _loadedCount <= MAX_LOAD_COUNT) {
    if (!weaponName.empty()) return false;
    Forget();
    ReleaseObject();
    _status = STATUS_READY;
    return true;
  }
  return true;
}

void MirelActorWeaponEnchantEffect::OnLoadedEffect(engine::SceneObject* loadedObj, std::int64_t loadHash) {
  // Outdated or empty result: the request's count goes back, and the effect now in place is left
  // alone.
  if (!loadedObj || loadHash != _loadUniqueHash) {
    if (loadedObj) engine::Object::Destroy(loadedObj);
    --_loadedCount;
    return;
  }
  loadedObj->transform()->SetLocalScale(engine::Vector3::One());
  // The previous effect goes; this request's count now stands for this one.
  if (engine::SceneObject* previous = _enchantEffectObj.Get()) {
    engine::Object::Destroy(previous);
    --_loadedCount;
  }
  _enchantEffectObj = loadedObj;
  // Forgotten so that SetWeaponMeshEffect does not take the new object for one already fitted to
  // this renderer.
  _weaponSkinnedMeshRenderer = nullptr;
  loadedObj->SetActive(_isRender);
  SetWeaponMeshEffect();
}

void MirelActorWeaponEnchantEffect::OnFailedEffect(std::int64_t loadHash) {
  --_loadedCount;
  // The count is returned either way, but an outdated failure must not wipe the state of a newer
  // request.
  if (loadHash != _loadUniqueHash) return;
  // Nothing came: the request is forgotten, so a later refresh tries again.
  Forget();
  if (_status == STATUS_LOADED) _status = STATUS_READY;
}

void MirelActorWeaponEnchantEffect::SetWeaponMeshEffect() {
  engine::SceneObject* effect = _enchantEffectObj.Get();
  MirelModelAssets* model = _model.Get();
  const MirelActor* actor = _actor.Get();
  if (!effect || !model || !actor) return;
  const MirelActorAsset* weapon = model->ModelAssetBundle().GetModelAsset(ModelPartsType::WEAPON);
  if (!weapon || !weapon->assetObject()) return;
  const bool loadsPlayerModel = actor->NpcType() && actor->NpcType()->isLoadModelPC;
  // Usual case: the effect becomes a child of the weapon object. For an actor whose NPC type loads
  // a player model, its skinned meshes take over the weapon's mesh and bones instead.
  if (!loadsPlayerModel) {
    effect->transform()->SetParent(weapon->assetObject()->transform(), false);
    const int weaponType = WeaponType();
    if (Is(weaponType, WeaponItemType::Cball) || Is(weaponType, WeaponItemType::Bow)) {
      effect->transform()->SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, -90.0f));
    }
    return;
  }
  auto* renderer = dynamic_cast<engine::SkinnedMeshRenderer*>(weapon->renderer());
  if (!renderer || renderer == _weaponSkinnedMeshRenderer.Get()) return;
  for (engine::SkinnedMeshRenderer* skinned : effect->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    skinned->SetSharedMesh(renderer->sharedMesh());
    skinned->SetRootBone(renderer->rootBone());
    skinned->SetBones(renderer->bones());
  }
  effect->transform()->SetLocalPosition(engine::Vector3());
  effect->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -90.0f));
  _weaponSkinnedMeshRenderer = renderer;
}

void MirelActorWeaponEnchantEffect::OnLoadedWeaponParts() {
  // READY makes the next Refresh load again even for the same kind and level, and lifts the block
  // that Reset(true) left.
  _status = STATUS_READY;
  if (const MirelActor* actor = _actor.Get()) Refresh(actor->PlayerData().EnchantLevel());
}

void MirelActorWeaponEnchantEffect::SetIsRender(bool value) {
  if (engine::SceneObject* effect = _enchantEffectObj.Get()) effect->SetActive(value);
  // Kept for an object still loading: OnLoadedEffect applies it on arrival.
  _isRender = value;
}

void MirelActorWeaponEnchantEffect::ReleaseObject() {
  if (engine::SceneObject* effect = _enchantEffectObj.Get()) {
    // Only an object in place is counted here; a request under way returns its own count in its
    // callback.
    --_loadedCount;
    engine::Object::Destroy(effect);
  }
  _enchantEffectObj = nullptr;
  _weaponSkinnedMeshRenderer = nullptr;
}

void MirelActorWeaponEnchantEffect::Reset(bool isClose) {
  if (isClose) {
    // Refresh does nothing from here until weapon parts load again, and an effect loaded then
    // stays inactive until SetIsRender(true).
    _status = STATUS_NONE;
    _isRender = false;
  }
  Forget();
  ReleaseObject();
}
