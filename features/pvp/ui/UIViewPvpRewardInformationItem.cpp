/*
 * Builds and fills one row of the reward table, with a fixed number of first-time and season
 * slots. Set takes a prepared RewardData, asks the table view for the condition text and passes
 * both reward lists to ShowSlots. That draws each item into the slot of the same index and makes
 * its icon open a tooltip through OpenSingleTooltipOnToggle.
 */
#include "features/pvp/ui/UIViewPvpRewardInformationItem.h"

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RichTextLabel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UIGradeIcon.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/itemicon/ItemIconCell.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

namespace UI::PVP {

namespace {

constexpr engine::Vector2 kSlotSize{64, 64};
constexpr engine::Color kCheck{0.2f, 0.8f, 0.3f, 1.0f};

}  // namespace

engine::SceneObject* UIViewPvpRewardInformationItem::Build(engine::Transform* parent) {
  engine::SceneObject* root =
      UiParts::Panel(parent, kTemplateName, {740, 72}, {0, 0}, UITheme::VioletPanel(0.6f))->sceneObject();
  root->AddComponent<engine::RecyclingListItem>();
  auto* row = root->AddComponent<UIViewPvpRewardInformationItem>();
  engine::Transform* t = root->transform();
  row->_gradeIcon = UIGradeIcon::On(*UiParts::Rect(t, "_gradeIcon", {48, 48}, {-340, 0}));
  row->_gradeLabel = UiParts::RichLabel(t, "_gradeLabel", {110, 60}, {-255, 0}, 18);
  row->_conditionLabel = UiParts::RichLabel(t, "_conditionLabel", {120, 60}, {-140, 0}, 16);
  for (int i = 0; i < kSlots; ++i) {
    const std::string index = std::to_string(i);
    // Slots are 64 wide and 70 apart, which leaves a gap of 6. The first-time slots stand at -40,
    // 30 and 100, the season slots at 180, 250 and 320.
    engine::SceneObject* first = UiParts::Rect(t, "_firstSlot" + index, kSlotSize, {-40.0f + 70 * i, 0});
    row->_firstSlots.emplace_back(first);
    // The mark is a child of its slot, so hiding the slot hides the mark with it.
    row->_firstChecks.emplace_back(
        UiParts::Panel(first->transform(), "_check", {20, 20}, {22, 22}, kCheck)->sceneObject());
    row->_seasonSlots.emplace_back(UiParts::Rect(t, "_seasonSlot" + index, kSlotSize, {180.0f + 70 * i, 0}));
  }
  return root;
}

void UIViewPvpRewardInformationItem::Set(const UIViewPvpRewardInformation::RewardData& row) {
  if (row.pvpData) {
    if (UIGradeIcon* icon = _gradeIcon.Get()) icon->SetGrade(row.pvpData->rank);
    UiParts::SetText(_gradeLabel.Get(), StringsFace::Text(row.pvpData->name));
  }
  const std::string condition = UIViewPvpRewardInformation::ConditionText(row);
  if (!condition.empty()) UiParts::SetText(_conditionLabel.Get(), condition);
  ShowSlots(_firstSlots, row.FirstTimeAchievementRewards);
  ShowSlots(_seasonSlots, row.SeasonRewards);
  // Receipt is known for the whole grade and not for single items, so all marks switch together.
  // Marks in empty slots stay unseen.
  for (const engine::Ref<engine::SceneObject>& check : _firstChecks)
    UiParts::Show(check.Get(), row.IsFirstTimeAchievementRewardReceived);
}

// Pairs slots and items by index. With three slots, two items hide the last slot, and of five
// items the last two are left out.
void UIViewPvpRewardInformationItem::ShowSlots(std::vector<engine::Ref<engine::SceneObject>>& slots,
                                               const std::vector<KVNF::InvenItem>& items) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    engine::SceneObject* slot = slots[i].Get();
    if (!slot) continue;
    UiParts::Show(slot, i < items.size());
    if (i >= items.size()) continue;
    // Each slot gets its own shared copy, because the tooltip listener may need the item after the
    // row data it came from has been replaced.
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(items[i]);
    ItemIconCell cell(*slot);
    // The icon is touched only after the cell has managed to show the item.
    if (!cell.Show(copy)) continue;
    // A reward slot draws its item as the quest rewards do.
    cell.Icon()->SetPreset(InvenItemIconPreset::QuestRewardItem);
    OpenSingleTooltipOnToggle(*cell.Icon(), copy);
  }
}

// A reward opens the single tooltip whatever its kind (gear included), at the
// shared position; closing it turns the slot's toggle off.
void UIViewPvpRewardInformationItem::OpenSingleTooltipOnToggle(UIInvenItem& icon,
                                                              std::shared_ptr<KVNFCopyClass::InvenItem> item) {
  // The icon's own tooltip is turned off first, leaving the listener below to open the one that is
  // wanted.
  icon.SetUseTooltip(false, nullptr, false);
  icon.AddToggleListener([item](UIInvenItem* widget, bool on) {
    // Switching off is ignored, so the SetisOn(false) in onClose cannot open another tooltip.
    if (!on || !widget) return;
    ItemIconTooltipRequest request;
    request.item = item;
    // The tooltip may close after the icon has gone, so the callback holds a Ref and tests it.
    engine::Ref<UIInvenItem> ref(widget);
    request.onClose = [ref] {
      if (UIInvenItem* shown = ref.Get()) shown->SetisOn(false);
    };
    TooltipsFace::Get().ShowItemIconSingleTooltip(request);
  });
}

}  // namespace UI::PVP
