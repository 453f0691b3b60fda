#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/pvp/ui/UIViewPvpRewardInformation.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

class UIGradeIcon;
class UIInvenItem;

namespace KVNFCopyClass {
class InvenItem;
}

namespace UI::PVP {

// One row of the PvP reward table: the grade's icon and name, the row's
// condition, and the icons of its first-time and season rewards (a check
// mark on first-time rewards already received). Each icon opens its
// item's single tooltip when touched; rewards past the slots are not shown.
class UIViewPvpRewardInformationItem : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "UIViewPvpRewardInformationItem";
  static constexpr int kSlots = 3;

  // The row's object, named after the template, under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  void Set(const UIViewPvpRewardInformation::RewardData& row);

  engine::Ref<UIGradeIcon> _gradeIcon;
  engine::Ref<engine::RichTextLabel> _gradeLabel, _conditionLabel;
  std::vector<engine::Ref<engine::SceneObject>> _firstSlots, _firstChecks, _seasonSlots;

 private:
  static void ShowSlots(std::vector<engine::Ref<engine::SceneObject>>& slots,
                        const std::vector<KVNF::InvenItem>& items);
  static void OpenSingleTooltipOnToggle(UIInvenItem& icon, std::shared_ptr<KVNFCopyClass::InvenItem> item);
};

}  // namespace UI::PVP
