#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The play scene's frame-rate label ("FPS Counter"): counts the frames of
// each second of real time and writes the last whole second's count once
// per refresh period. Shown by the stored switch "bViewFPSCounter"; hidden,
// its object is inactive and it stops counting.
class FPSCounter : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "FPS Counter";

  // The label with its own canvas, a child of the play scene's object (a
  // root object of the active scene outside play).
  static FPSCounter* Create();
  // The play scene's counter, none outside play.
  static FPSCounter* Current();

  void SetVisible(bool visible);
  int FramePerSecond() const { return _framePerSecond; }

  float _hudRefreshRate = 1.0f;
  engine::Ref<engine::RichTextLabel> text;
  engine::Ref<engine::Canvas> _ParentCanvas;

 private:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  float _refeshTime = 0.0f;
  float _frameSecond = 0.0f;
  int _frameCount = 0;
  int _framePerSecond = 0;
};
