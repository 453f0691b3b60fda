#pragma once

#include <any>
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "util/Singleton.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// Plays the animated effects of item icons (the high-enchant effect): one
// effect per icon anchor and type, made asynchronously from its template,
// fitted to the anchor, showing the item's rarity variant, and recycled
// through a pool instead of destroyed. Effects play only at the HIGH and
// ULTRA graphics levels. Main thread only.
class InventoryItemEffect : public Singleton<InventoryItemEffect> {
 public:
  static constexpr int EFFECT_TYPE_ENCHANT = 0;
  static constexpr std::array<const char*, 1> EFFECT_TYPE_EFFECT_PATH = {
      "FX/ui00_mirel/templates/eff_inventory_enchant12_rare.template"};

  struct EffectItem {
    engine::Ref<engine::Transform> target;
    int type = 0;
    engine::Ref<engine::SceneObject> effectObj;
    std::vector<std::any> paramValues;
    bool isCanceled = false;
  };

  void PlayHighEnchantEffect(engine::Transform* target, int rarity);
  void PlayEffect(engine::Transform* target, int effectType, std::vector<std::any> paramValues);
  void StopEffect(engine::Transform* target);
  void StopEffect(int index, bool forceRelease);
  void Clear();

  // For tests and captures.
  std::size_t PoolCount() const { return _effectPool.size(); }
  std::size_t ActiveCount() const { return _activeEffects.size(); }
  std::size_t PendingCount() const { return _pendingEffects.size(); }

  void OnDestroy() override;

 private:
  using Entry = std::shared_ptr<EffectItem>;

  static bool GraphicsAllowEffects();
  bool HasEffect(engine::Transform* target, int type) const;
  void OnEffectArrived(const Entry& entry, engine::SceneObject* object);
  static void SetupOnTarget(engine::SceneObject& object, engine::Transform& target);
  static void ApplyParam(const EffectItem& entry);
  void Recycle(Entry entry);
  void RemovePending(const Entry& entry);

  std::vector<Entry> _effectPool;
  std::vector<Entry> _activeEffects;
  std::vector<Entry> _pendingEffects;
  bool _isDestroying = false;
};
