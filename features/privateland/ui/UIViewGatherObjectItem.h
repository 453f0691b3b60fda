#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/RecyclingListItem.h"
#include "features/privateland/ui/GatherObjectOrder.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Slider;
class Transform;
}  // namespace engine

namespace UI::PrivateLand {

// One crop of the land HUD's crop list, a row of its recycling list: its
// object's name and item icon, the time left to ripen counting down each
// frame with its progress bar, and a button with a red dot while it may be
// clicked (the owner's ripe crop, a crop a visitor may still help). A click
// sends the player to the crop and moves the list's click effect onto the
// row.
class UIViewGatherObjectItem : public engine::RecyclingListItem {
 public:
  static constexpr const char* kTemplateName = "UIViewGatherObjectItem";
  static constexpr const char* kRipeKey = "create_sysmsg_19";
  static constexpr int kMoveAfterGather = 1;

  // A row under `parent` (the list's template).
  static engine::SceneObject* Build(engine::Transform* parent);

  // Null for a null crop.
  UIViewGatherObjectItem* Set(const GatherObjectOrder::Crop& gatherObject, const GatherObjectOrder::Rules& rules,
                              engine::SceneObject* clickEffect = nullptr);
  void OnClick();
  bool IsClickable() const { return _clickable; }
  float RemainTime() const { return _remainTime; }
  const GatherObjectOrder::Crop& GatherObject() const { return _gatherObject; }

  engine::Ref<engine::Slider> _sliderRemainTime;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::RichTextLabel> _richTextLabelName, _richTextLabelRemainTime;
  engine::Ref<engine::SceneObject> _sceneObjectReddot;
  // The crop's item icon, shown only (no tooltip).
  // The item icon's object (the icon is made there on first use).
  engine::Ref<engine::SceneObject> _uiViewItemIcon;

 protected:
  void Update() override;

 private:
  void RefreshClickable();

  engine::Ref<engine::SceneObject> _rectFrameSelectEffect;
  GatherObjectOrder::Crop _gatherObject;
  GatherObjectOrder::Rules _rules;
  float _remainTime = 0.0f;
  bool _clickable = false;
};

}  // namespace UI::PrivateLand
