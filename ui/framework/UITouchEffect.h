#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/framework/UICanvasChecker.h"

// A ripple at every press on the UI: the next of its effect objects is
// restarted at the press point and hidden two seconds (scaled) later.
class UITouchEffect : public UICanvasChecker {
 public:
  static constexpr float TOUCH_EFFECT_LIFE_TIME = 2.0f;
  // Over every other canvas, the open dropdown lists included.
  static constexpr int kSortingOrder = 1001;
  static constexpr int kEffectCount = 3;

  // The ripple layer of a scene: its own canvas, switched on only while a
  // ripple plays, with ripples that never catch a press themselves.
  static UITouchEffect* Create(engine::Transform* parent);

  struct EffectState {
    float LiveTime = 0.0f;
    bool Playing = false;
  };

  std::vector<engine::Ref<engine::SceneObject>> _TouchEffectResources;

  bool IsPlaying() const { return _isPlaying; }
  int TouchIndex() const { return _touchIndex; }
  // A press at a screen point (what Update takes from the input).
  void Touch(engine::Vector2 position) { _position = position; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void StartEffect();
  void Advance(float dt);

  std::vector<EffectState> _touchEffectStates;
  bool _isPlaying = false;
  int _touchIndex = 0;
  engine::Vector2 _default{-1.0f, -1.0f};
  engine::Vector2 _position{-1.0f, -1.0f};
};
