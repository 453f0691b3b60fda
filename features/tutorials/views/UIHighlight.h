#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class TutorialTargetItem;

namespace engine {
class Animator;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace UI::Tutorial {

// A guide tutorial's frame over one target the player may use, on the
// tutorial layer; several may be open at a time. It follows its target
// every frame, closes itself when the target goes, and a press and release
// inside the frame mark the target tapped (the touch still reaches the
// screen below). Main thread only.
class UIHighlight : public Core::UI::BaseUIView<UIHighlight> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Tutorial/UIHighlight";
  static constexpr const char* kBuilder = "UIHighlight";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHighlight", .Path = kTemplatePath, .Layer = Core::UI::Layer::Tutorial,
            .OpenMode = Core::UI::OpenMode::Multi};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // The input check, then the item is the current target (and, when it is
  // one, the cached one whose tap is marked); a new target with a rectangle
  // is framed at once.
  void UpdateTarget(std::shared_ptr<TutorialTargetItem> tutorial_target);
  // The current target's rectangle.
  engine::RectTransform* _target() const;
  const std::shared_ptr<TutorialTargetItem>& CurrentTarget() const { return _tutorialTarget; }

  engine::Ref<engine::Animator> _animatorOutLine;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void CheckInput();
  // Frames the current target; closes this view when the target is gone.
  void Place();

  std::shared_ptr<TutorialTargetItem> _cachedTarget;
  std::shared_ptr<TutorialTargetItem> _tutorialTarget;
  bool _isDown = false;
};

}  // namespace UI::Tutorial
