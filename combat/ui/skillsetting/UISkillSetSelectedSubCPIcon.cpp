/*
 * Builds a fixed row of CP icons in one toggle group and refills them for each selected skill.
 * SetData works in three steps that must keep their order: set up or disable each slot, turn the
 * whole group off, then turn on the selected icon.
 */
#include "combat/ui/skillsetting/UISkillSetSelectedSubCPIcon.h"

#include <fmt/format.h>

#include "combat/ui/skillsetting/UISkillSetIcon.h"
#include "combat/ui/skillsetting/UISkillSetListItemContext.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/UiParts.h"

UISkillSetSelectedSubCPIcon* UISkillSetSelectedSubCPIcon::Build(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "UISkillSetSelectedSubCPIcon");
  auto* strip = object->AddComponent<UISkillSetSelectedSubCPIcon>();
  auto* group = object->AddComponent<engine::ToggleGroup>();
  // Without this the group could not have all its icons off, which is the state when the skill
  // itself is selected.
  group->SetAllowSwitchOff(true);
  strip->toggleGroup = group;
  for (int i = 0; i < UISkillSetListItemContext::kCPSlots; ++i) {
    UISkillSetIcon* icon = UISkillSetIcon::Build(object->transform(), fmt::format("CPIcon{}", i + 1));
    engine::RectTransform::Of(icon)->SetAnchoredPosition({90.0f * static_cast<float>(i), 0.0f});
    strip->uiSkillSetIconArray.emplace_back(icon);
  }
  return strip;
}

void UISkillSetSelectedSubCPIcon::SetData(UISkillSetListItemContext& item, int selected) {
  for (std::size_t i = 0; i < uiSkillSetIconArray.size(); ++i) {
    UISkillSetIcon* icon = uiSkillSetIconArray[i].Get();
    if (!icon) continue;
    // Slots past the skill's CP count are disabled rather than removed, so a later skill can use
    // them again.
    if (static_cast<int>(i) >= item.CPCount) {
      icon->SetDisableSlot(true);
      continue;
    }
    UISkillSetCPItemData& cp = item.CPItemDatas[i];
    // Copied into the callback as a Ref, so a press after the tree's toggle is gone does nothing.
    engine::Ref<engine::Toggle> tree = cp.HaveToggle;
    icon->Init(cp.ActiveState, cp.UniqueKey(), cp.IconPath, "", toggleGroup.Get(), [tree] {
      if (engine::Toggle* t = tree.Get()) t->SetIsOn(true);
    });
  }
  // Turned off with their change events: an icon that was on hides its
  // red dot and its on look.
  if (engine::ToggleGroup* group = toggleGroup.Get()) group->SetAllTogglesOff(true);
  // Comes last, since turning the group off would undo it. An index of -1 or past the end leaves
  // every icon off.
  if (selected >= 0 && selected < static_cast<int>(uiSkillSetIconArray.size()) && uiSkillSetIconArray[selected]) {
    uiSkillSetIconArray[static_cast<std::size_t>(selected)]->SetManualToggle(false);
  }
}
