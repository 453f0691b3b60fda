#pragma once

#include <array>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace UI::Tutorial {

// Put on the element a tutorial bubble points at: tells the bubble when the
// element moved, resized, appeared or disappeared, so that the bubble is
// placed again only then. Stays on the element after use; the next bubble
// re-enables it. Main thread only.
class Target : public engine::UIBehaviour {
 public:
  // The change callback (moved, resized, shown or hidden).
  void SetOnRectFrameDimensionsChange(std::function<void()> onChange) { _onChange = std::move(onChange); }
  // The enable callback: true when the element's target is enabled, false
  // when disabled.
  void SetOnEnable(std::function<void(bool)> onEnable) { _onEnable = std::move(onEnable); }
  // The four world corners stand where they stood at the previous frame.
  bool IsMatchedConers() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnRectTransformDimensionsChange() override { _isDimensionsChange = true; }

 private:
  std::function<void(bool)> _onEnable;
  std::function<void()> _onChange;
  engine::Ref<engine::RectTransform> _rectFrame;
  engine::Ref<engine::SceneObject> _sceneObject;
  std::array<engine::Vector3, 4> _currentConers{};
  std::array<engine::Vector3, 4> _beforeCorners{};
  bool _beforeActive = false;
  // Marked at creation, so the first frame always reports a change.
  bool _isDimensionsChange = true;
};

}  // namespace UI::Tutorial
