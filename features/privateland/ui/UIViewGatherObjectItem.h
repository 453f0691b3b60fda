#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/privateland/ui/GatherObjectOrder.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Slider;
class Transform;
}  // namespace engine

namespace UI::PrivateLand {

// One crop of the land HUD's crop list: its object's name, the time left
// to ripen counting down each frame with its progress bar, and a button
// with a red dot while it may be clicked (the owner's ripe crop, a crop a
// visitor may still help). A click sends the player to the crop.
class UIViewGatherObjectItem : public engine::Behaviour {
 public:
  static constexpr const char* kRipeKey = "create_sysmsg_19";
  static constexpr const char* kClickSound = "event:/es2d/ui/UI_common_click";
  static constexpr int kMoveAfterGather = 1;

  static UIViewGatherObjectItem* Build(engine::Transform* parent, int index);

  // Null for a null crop.
  UIViewGatherObjectItem* Set(const GatherObjectOrder::Crop& gatherObject, const GatherObjectOrder::Rules& rules);
  void OnClick();
  bool IsClickable() const { return _clickable; }
  float RemainTime() const { return _remainTime; }
  const GatherObjectOrder::Crop& GatherObject() const { return _gatherObject; }

  engine::Ref<engine::Slider> _sliderRemainTime;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::RichTextLabel> _richTextLabelName, _richTextLabelRemainTime;
  engine::Ref<engine::SceneObject> _sceneObjectReddot;

 protected:
  void Update() override;

 private:
  void RefreshClickable();

  GatherObjectOrder::Crop _gatherObject;
  GatherObjectOrder::Rules _rules;
  float _remainTime = 0.0f;
  bool _clickable = false;
};

}  // namespace UI::PrivateLand
