#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// The element-attribute effects of an item icon: a glow and a looping
// border per attribute; child n of each effect root belongs to attribute n.
// At most one loop and one glow are on.
class UIItemAttributeFX : public engine::Behaviour {
 public:
  // The effect roots, found by name among the children when not set.
  engine::Ref<engine::SceneObject> acGlowBackFX;
  engine::Ref<engine::SceneObject> acBorderFX;
  engine::Ref<engine::SceneObject> acGlowFX;
  engine::Ref<engine::SceneObject> acLoopFX;

  void Awake() override;
  void PlayLoopFX(int attribute);
  void StopLoopFX();
  void PlayGlowFX(int attribute);
  void StopGlowFX();

  int LoopAttribute() const { return _loopAttribute; }
  int GlowAttribute() const { return _glowAttribute; }

 private:
  using Children = std::vector<engine::Ref<engine::SceneObject>>;
  static void SetChild(const Children& children, int index, bool active);
  void Init();
  // The effect of `attribute` on, after the remembered one off.
  void Play(const Children& first, const Children& second, int& remembered, int attribute);
  static void Stop(const Children& first, const Children& second, int remembered);

  Children _glowbackFXs;
  Children _borderFXs;
  Children _glowFXs;
  Children _loopFXs;
  int _loopAttribute = 0;
  int _glowAttribute = 0;
  bool _isInit = false;
};
