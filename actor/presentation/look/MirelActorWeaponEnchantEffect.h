#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class MirelActor;
class MirelModelAssets;
namespace engine {
class SceneObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

// The glow of a weapon enchanted to level 7 or more: an effect template by
// weapon kind and effect level, played through the effect player under the
// weapon's holder socket and bound to the weapon's skinned mesh. It follows
// the actor's enchant level and each finished weapon part load, shows and
// hides with the model, and keeps the number of such effects across all
// actors in check: beyond 30, other actors' requests are dropped (the
// local player's never). A request whose effect cannot be shown is
// uncounted and returns to ready. Sits on the actor's object next to its
// model assets. Main thread only.
class MirelActorWeaponEnchantEffect final : public engine::Behaviour {
 public:
  static constexpr int MAX_LOAD_COUNT = 30;
  static constexpr int STATUS_NONE = 0, STATUS_READY = 1, STATUS_LOADED = 2;
  // No effect below this enchant level.
  static constexpr int MIN_ENCHANT_LEVEL = 7;

  // Follows the actor's enchant level and the model's weapon part loads,
  // and is reset (closing) with the model; throws std::invalid_argument("actor") without an actor.
  void Bind(MirelActor* actor, MirelModelAssets& model);

  // The effect level of an enchant level of 7 or more (6 for any level
  // below 9); below 7 the weapon has no glow at all.
  static int GetAdjustedEnchantLevel(int enchantLevel);
  // "FX/weapon00/fx_weapon_{name}_{level}.template".
  static std::string EffectPath(const std::string& weaponName, int effectLevel);
  // The effect name and holder socket of a weapon kind; empty and none for
  // kinds without a glow.
  void GetWeaponResourceInfo(int weaponType, std::string& weaponName, engine::Transform*& socket) const;
  // The weapon kind of the actor's equipment.
  int WeaponType() const;

  bool IsRender() const { return _isRender; }
  void SetIsRender(bool value);
  void Refresh(int enchantLevel);
  void OnLoadedWeaponParts();
  void Reset(bool isClose);
  void ReleaseObject();

  int status() const { return _status; }
  int enchantLevel() const { return _enchantLevel; }
  const std::string& loadPath() const { return _loadPath; }
  engine::SceneObject* effectObject() const { return _enchantEffectObj.Get(); }
  static int LoadedCount() { return _loadedCount; }
  static void ResetLoadedCount() { _loadedCount = 0; }

 private:
  bool IsCancelLoad(int weaponType, int enchantLevel, const std::string& weaponName);
  void OnLoadedEffect(engine::SceneObject* loadedObj, std::int64_t loadHash);
  void OnFailedEffect(std::int64_t loadHash);
  void SetWeaponMeshEffect();
  void Forget();
  void Unbind();
  void OnDestroy() override;

  static inline int _loadedCount = 0;
  std::int64_t _loadUniqueHash = -1;
  int _enchantLevel = -1;
  std::string _loadPath;
  bool _isRender = false;
  int _status = STATUS_NONE;
  int _weaponType = 4;
  engine::Ref<engine::SkinnedMeshRenderer> _weaponSkinnedMeshRenderer;
  engine::Ref<engine::SceneObject> _enchantEffectObj;
  engine::Ref<MirelActor> _actor;
  engine::Ref<MirelModelAssets> _model;
  engine::EventToken _enchantToken;
  engine::EventToken _weaponToken;
  engine::EventToken _resetToken;
};
