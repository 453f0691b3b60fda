/*
 * Runs a reward window with two levels of tabs. The main tab chooses between season rewards and
 * clear-time rewards, and the sub tab splits the latter into dimension and guild. Tab changes
 * arrive at the two OnChange handlers, which end in ShowRewardPanel, where one of three child
 * panels is shown for the current season. BuildTemplate creates the objects, while the listeners
 * are attached by InitControl on the first Show. The window also holds a buff tooltip and a small
 * pool of bottom message labels.
 */
#include "features/rankings/ui/UIOrdealRankingRewardPanel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/OrdealRankingDimensionRewardPanel.h"
#include "features/rankings/ui/OrdealRankingGuildRewardPanel.h"
#include "features/rankings/ui/OrdealRankingSeasonRewardPanel.h"
#include "features/rankings/ui/UIRankingBuffTooltipPopup.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "util/EngineEventExtensions.h"

namespace {
// The position of a key is its tab index, the same number the handlers compare with ClearTime and
// Season, or Dimension and Guild below. Reordering the keys without those values would put
// captions on the wrong tabs.
constexpr const char* mainTabNames[] = {"commonUI_cleartime", "unionRanking_ui_35"};
constexpr const char* subTabNames[] = {"ordeal_UI_alliance", "unionRanking_ui_04"};

// A tab group of two tabs in a strip placed under the parent.
UICatagoryTab* TabGroup(engine::Transform* parent, const char* name, const char* prefix, engine::Vector2 at) {
  engine::SceneObject* strip = UiParts::Rect(parent, name, {480, 48}, at);
  // The tabs sit at x -120 and 120; at 220 wide that leaves a gap of 20 between them.
  UICatagoryTabStrip::Build(*strip, UICatagoryTabStrip::Numbered(prefix, 2),
                            {.size = engine::Vector2{220, 48}, .first = engine::Vector2{-120, 0}, .step = {240, 0}});
  return strip->AddComponent<UICatagoryTab>();
}

// Marks the tab as the group's selection; a tab that was not on is turned
// on, which raises the change callback. False when that callback ran.
bool Selected(UICatagoryTab* tabs, int index) {
  // A missing group counts as selected, so the caller still shows its panel without tabs.
  if (!tabs || tabs->IsToggleOn(index)) return true;
  // Turning the tab on re-enters the caller's handler, which finds it on and does the whole job.
  // The outer call then gets false and stops, so the panel is not shown twice. If the tab stays
  // off, the result is true and the outer call carries on itself.
  tabs->SetToggleOn(index, false);
  return !tabs->IsToggleOn(index);
}
}  // namespace

void UIOrdealRankingRewardPanel::BuildTemplate(engine::SceneObject& root) {
  // The tree is assembled while inactive, and the root's earlier state is restored at the end.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({960, 680});
  auto* panel = root.AddComponent<UIOrdealRankingRewardPanel>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "_background", {960, 680}, {0, 0}, UITheme::VioletPanel(0.96f));
  panel->_closeButton = UiParts::CaptionButton(t, "_closeButton", {50, 50}, {440, 300}, UITheme::kWineButton,
                                               "_closeButtonLabel", UITheme::kFontBody);
  panel->_mainTabs = TabGroup(t, "_mainTabGroup", "_mainTab", {0, 300});
  panel->_subTabs = TabGroup(t, "_subTabGroup", "_subTab", {0, 245});
  // Kept apart from the tab component so that the whole strip can be hidden in the season view.
  panel->_subTabGroup = panel->_subTabs->sceneObject();
  panel->_seasonPanel = OrdealRankingSeasonRewardPanel::Build(t, panel);
  panel->_dimensionPanel = OrdealRankingDimensionRewardPanel::Build(t, panel);
  panel->_guildPanel = OrdealRankingGuildRewardPanel::Build(t, panel);
  for (int i = 0; i < kBottomMessages; ++i) {
    // Lines stack downwards 24 apart: the first at y -290, the second at -314.
    const std::string name = "_bottomMessage" + std::to_string(i);
    panel->_bottomMessages.emplace_back(UiParts::RichLabel(t, name.c_str(), {880, 26}, {0, -290.0f - 24 * i}, 16));
  }
  panel->_buffTooltip = UIRankingBuffTooltipPopup::Build(t);
  root.SetActive(wasActive);
}

void UIOrdealRankingRewardPanel::InitControl() {
  // Show calls this every time; without the guard each opening would add another close listener.
  if (_isInit) return;
  engine::Ref<UIOrdealRankingRewardPanel> self(this);
  if (engine::Button* close = _closeButton.Get()) {
    EngineEventExtensions::AddListener(close, [self] {
      if (UIOrdealRankingRewardPanel* panel = self.Get()) panel->Hide();
    }, UISoundType::PopupClose);
  }
  // Building a group turns its first tab on; the callbacks wait for the
  // set-up's end.
  if (UICatagoryTab* tabs = _mainTabs.Get()) {
    tabs->SetTabNamesKey({mainTabNames[0], mainTabNames[1]})
        ->SetValueChangedEvent([self](int type) {
          if (UIOrdealRankingRewardPanel* panel = self.Get()) panel->OnChangeCategoryMainTab(type);
        })
        ->Apply();
  }
  if (UICatagoryTab* tabs = _subTabs.Get()) {
    tabs->SetTabNamesKey({subTabNames[0], subTabNames[1]})
        ->SetValueChangedEvent([self](int type) {
          if (UIOrdealRankingRewardPanel* panel = self.Get()) panel->OnChangeCategorySubTab(type);
        })
        ->Apply();
  }
  _isInit = true;
}

bool UIOrdealRankingRewardPanel::IsShow() const { return sceneObject() && sceneObject()->activeSelf(); }

void UIOrdealRankingRewardPanel::Show() {
  InitControl();
  sceneObject()->SetActive(true);
  // Every opening starts from clear time and dimension. The sub type must be set before the main
  // tab is triggered, because the main handler passes it on to the sub handler.
  _curMainTabType = ClearTime;
  _curSubTabType = Dimension;
  if (UICatagoryTab* tabs = _mainTabs.Get(); tabs && tabs->IsToggleOn(ClearTime)) {
    // Forced: the callback runs although the tab is already on.
    tabs->SetToggleOn(ClearTime, true);
  } else {
    // Reached when another main tab is on or the group is missing; Selected deals with both.
    OnChangeCategoryMainTab(ClearTime);
  }
}

void UIOrdealRankingRewardPanel::Hide() {
  if (UIRankingBuffTooltipPopup* tooltip = _buffTooltip.Get()) tooltip->Hide();
  if (sceneObject()) sceneObject()->SetActive(false);
  // Released only if this panel is the current default, so hiding it leaves another default in
  // place.
  if (GetDefault() == this) ReleaseDefault();
}

void UIOrdealRankingRewardPanel::OnChangeCategoryMainTab(int type) {
  // Changes raised by Apply during set-up stop here, as _isInit is still false.
  if (!_isInit || (type != ClearTime && type != Season)) return;
  if (!Selected(_mainTabs.Get(), type)) return;
  _curMainTabType = type;
  if (type == Season) {
    ShowRewardPanel(RewardPanelType::Season);
  } else {
    // The season view leaves _curSubTabType alone, so going from guild to season and back to clear
    // time opens guild again.
    OnChangeCategorySubTab(_curSubTabType);
  }
}

void UIOrdealRankingRewardPanel::OnChangeCategorySubTab(int type) {
  if (!_isInit || (type != Dimension && type != Guild)) return;
  if (!Selected(_subTabs.Get(), type)) return;
  _curSubTabType = type;
  ShowRewardPanel(type == Guild ? RewardPanelType::Guild : RewardPanelType::Dimension);
}

bool UIOrdealRankingRewardPanel::IsSubTabShown() const { return _subTabGroup.Get() && _subTabGroup->activeSelf(); }

void UIOrdealRankingRewardPanel::ShowRewardPanel(RewardPanelType panelType) {
  // The strip and all three panels are set on every call, so whichever was open before, at most
  // one remains.
  UiParts::Show(_subTabGroup.Get(), panelType != RewardPanelType::Season);
  if (OrdealRankingSeasonRewardPanel* season = _seasonPanel.Get()) season->Hide();
  if (OrdealRankingDimensionRewardPanel* dimension = _dimensionPanel.Get()) dimension->Hide();
  if (OrdealRankingGuildRewardPanel* guild = _guildPanel.Get()) guild->Hide();
  const RankingManager* manager = RankingManager::Get();
  // Without a manager or list data the season is 0, and the chosen panel is still shown with it.
  const int season = manager && manager->GetCurRankingListData() ? manager->GetCurRankingListData()->season : 0;
  switch (panelType) {
    case RewardPanelType::Season:
      if (OrdealRankingSeasonRewardPanel* shown = _seasonPanel.Get()) shown->Show(season);
      break;
    case RewardPanelType::Dimension:
      if (OrdealRankingDimensionRewardPanel* shown = _dimensionPanel.Get()) shown->Show(season);
      break;
    case RewardPanelType::Guild:
      if (OrdealRankingGuildRewardPanel* shown = _guildPanel.Get()) shown->Show(season);
      break;
  }
}

void UIOrdealRankingRewardPanel::ShowBuffTooltipPopup(int buffKey, engine::Vector2 offset) {
  UIRankingBuffTooltipPopup* tooltip = _buffTooltip.Get();
  if (!tooltip) return;
  tooltip->Show(buffKey);
  tooltip->SetPosition(transform(), offset);
}

void UIOrdealRankingRewardPanel::BottomMessageClear() {
  for (engine::Ref<engine::RichTextLabel>& label : _bottomMessages) {
    if (label) UiParts::Show(label->sceneObject(), false);
  }
}

// A label is free while its object is hidden. The search runs from the top line, so a label given
// back early is reused before lower ones. The label comes with whatever text it last had, and the
// result is null when all are taken, so callers must check it and set the text.
engine::RichTextLabel* UIOrdealRankingRewardPanel::BottomMessagePop() {
  for (engine::Ref<engine::RichTextLabel>& label : _bottomMessages) {
    if (!label || label->sceneObject()->activeSelf()) continue;
    UiParts::Show(label->sceneObject(), true);
    return label.Get();
  }
  return nullptr;
}

// Hiding the object is all it takes to return a label to the pool; pass the label's own scene
// object, since that is what BottomMessagePop tests.
void UIOrdealRankingRewardPanel::BottomMessagePush(engine::SceneObject* message) { UiParts::Show(message, false); }
