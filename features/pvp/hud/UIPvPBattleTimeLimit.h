#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The arena's collapsible fight-time widget: an open layout with the title
// and the time left, a closed one with the time alone, each with the button
// that switches to the other. Set counts down from the given seconds in
// every time label (colon time); disabling the widget stops its timer.
class UIPvPBattleTimeLimit : public engine::Behaviour {
 public:
  static UIPvPBattleTimeLimit* Build(engine::Transform* parent);

  void Set(float seconds);
  void OnClickOpen();
  void OnClickClose();

  engine::Ref<engine::Button> _openButton, _closeButton;
  engine::Ref<engine::SceneObject> _openLayout, _closeLayout;
  engine::Ref<engine::RichTextLabel> _title;
  std::vector<engine::Ref<engine::RichTextLabel>> _timeTexts;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void ShowOpen(bool open);
  void WriteTime(double seconds);
};
