#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The outcome effects over the items of a multi-level enchant run: the
// target, failure and success effects, made from their templates, kept in
// a pool and attached to an item cell while shown. One effect of a kind per
// cell. Each play starts the effect over: its particles, animations and
// sounds from the beginning. Main thread only.
class EnchantProcessInvenItemEffect : public engine::Behaviour {
 public:
  static constexpr int EFFECT_TYPE_TARGET = 0;
  static constexpr int EFFECT_TYPE_FAIL = 1;
  static constexpr int EFFECT_TYPE_SUCCESS = 2;
  // An effect template: makes the effect's object under the parent.
  using EffectTemplate = std::function<engine::SceneObject*(engine::Transform* parent)>;

  struct EffectData {
    engine::Ref<engine::Transform> target;
    int type = EFFECT_TYPE_TARGET;
    engine::Ref<engine::SceneObject> effectObj;
  };

  void PlayTargetEffect(engine::Transform* target) { Play(target, EFFECT_TYPE_TARGET); }
  void PlayFailEffect(engine::Transform* target) { Play(target, EFFECT_TYPE_FAIL); }
  void PlaySuccessEffect(engine::Transform* target) { Play(target, EFFECT_TYPE_SUCCESS); }
  // Stops every shown effect and returns it to the pool.
  void Clear();
  // The kind of the effect shown on the target, -1 for none.
  int ActiveTypeOn(const engine::Transform* target) const;
  std::size_t PooledCount() const { return _effectPool.size(); }

  EffectTemplate _enchantTargetItemEffect;
  EffectTemplate _enchantFailItemEffect;
  EffectTemplate _enchantSuccessEffect;

 protected:
  void OnDestroy() override;

 private:
  void Play(engine::Transform* target, int type);
  const EffectTemplate& TemplateOf(int type) const;
  engine::SceneObject* TakeFromPool(int type);
  static void Restart(engine::SceneObject& effect);
  static void Halt(engine::SceneObject& effect);

  std::vector<EffectData> _effectPool;
  std::vector<EffectData> _activeEffects;
  bool _isDestroying = false;
};
