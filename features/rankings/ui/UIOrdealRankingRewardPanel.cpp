#include "features/rankings/ui/UIOrdealRankingRewardPanel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/OrdealRankingDimensionRewardPanel.h"
#include "features/rankings/ui/OrdealRankingGuildRewardPanel.h"
#include "features/rankings/ui/OrdealRankingSeasonRewardPanel.h"
#include "features/rankings/ui/UIRankingBuffTooltipPopup.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr const char* mainTabNames[] = {"commonUI_cleartime", "unionRanking_ui_35"};
constexpr const char* subTabNames[] = {"ordeal_UI_alliance", "unionRanking_ui_04"};

std::vector<engine::Ref<engine::Button>> TabRow(engine::Transform* parent, const char* prefix,
                                                const char* const (&keys)[2], float y) {
  std::vector<engine::Ref<engine::Button>> tabs;
  for (int i = 0; i < 2; ++i) {
    const std::string name = std::string(prefix) + std::to_string(i);
    engine::RichTextLabel* caption = nullptr;
    tabs.emplace_back(UiParts::CaptionButton(parent, name.c_str(), {220, 48}, {-240.0f + 240 * i, y},
                                             UITheme::kWineButton, name + "Label", UITheme::kFontBody,
                                             &caption));
    UiParts::Write(caption, keys[i]);
  }
  return tabs;
}
}  // namespace

void UIOrdealRankingRewardPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({960, 680});
  auto* panel = root.AddComponent<UIOrdealRankingRewardPanel>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "_background", {960, 680}, {0, 0}, UITheme::VioletPanel(0.96f));
  panel->_closeButton = UiParts::CaptionButton(t, "_closeButton", {50, 50}, {440, 300}, UITheme::kWineButton,
                                               "_closeButtonLabel", UITheme::kFontBody);
  panel->_mainTabs = TabRow(t, "_mainTab", mainTabNames, 300);
  engine::SceneObject* subTabs = UiParts::Rect(t, "_subTabGroup", {520, 50}, {0, 245});
  panel->_subTabGroup = subTabs;
  panel->_subTabs = TabRow(subTabs->transform(), "_subTab", subTabNames, 0);
  panel->_seasonPanel = OrdealRankingSeasonRewardPanel::Build(t, panel);
  panel->_dimensionPanel = OrdealRankingDimensionRewardPanel::Build(t, panel);
  panel->_guildPanel = OrdealRankingGuildRewardPanel::Build(t, panel);
  for (int i = 0; i < kBottomMessages; ++i) {
    const std::string name = "_bottomMessage" + std::to_string(i);
    panel->_bottomMessages.emplace_back(UiParts::RichLabel(t, name.c_str(), {880, 26}, {0, -290.0f - 24 * i}, 16));
  }
  panel->_buffTooltip = UIRankingBuffTooltipPopup::Build(t);
  root.SetActive(wasActive);
}

void UIOrdealRankingRewardPanel::InitControl() {
  if (_isInit) return;
  engine::Ref<UIOrdealRankingRewardPanel> self(this);
  if (engine::Button* close = _closeButton.Get()) {
    EngineEventExtensions::AddListener(close, [self] {
      if (UIOrdealRankingRewardPanel* panel = self.Get()) panel->Hide();
    }, UISoundType::PopupClose);
  }
  for (int i = 0; i < static_cast<int>(_mainTabs.size()); ++i) {
    if (engine::Button* tab = _mainTabs[static_cast<std::size_t>(i)].Get()) {
      tab->onClick.Add([self, i] {
        if (UIOrdealRankingRewardPanel* panel = self.Get()) panel->OnChangeCategoryMainTab(i);
      });
    }
  }
  for (int i = 0; i < static_cast<int>(_subTabs.size()); ++i) {
    if (engine::Button* tab = _subTabs[static_cast<std::size_t>(i)].Get()) {
      tab->onClick.Add([self, i] {
        if (UIOrdealRankingRewardPanel* panel = self.Get()) panel->OnChangeCategorySubTab(i);
      });
    }
  }
  _isInit = true;
}

bool UIOrdealRankingRewardPanel::IsShow() const { return sceneObject() && sceneObject()->activeSelf(); }

void UIOrdealRankingRewardPanel::Show() {
  InitControl();
  sceneObject()->SetActive(true);
  _curMainTabType = ClearTime;
  _curSubTabType = Dimension;
  OnChangeCategoryMainTab(ClearTime);
}

void UIOrdealRankingRewardPanel::Hide() {
  if (UIRankingBuffTooltipPopup* tooltip = _buffTooltip.Get()) tooltip->Hide();
  if (sceneObject()) sceneObject()->SetActive(false);
  if (GetDefault() == this) ReleaseDefault();
}

void UIOrdealRankingRewardPanel::MarkTabs(const std::vector<engine::Ref<engine::Button>>& tabs, int selected) {
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
    engine::Button* tab = tabs[static_cast<std::size_t>(i)].Get();
    if (auto* look = tab ? tab->sceneObject()->GetComponent<engine::Image>() : nullptr) {
      look->SetColor(i == selected ? engine::Color{0.9f, 0.75f, 0.3f, 1.0f} : engine::Color{0.3f, 0.3f, 0.35f, 1.0f});
    }
  }
}

void UIOrdealRankingRewardPanel::OnChangeCategoryMainTab(int type) {
  if (!_isInit || (type != ClearTime && type != Season)) return;
  MarkTabs(_mainTabs, type);
  _curMainTabType = type;
  if (type == Season) {
    ShowRewardPanel(RewardPanelType::Season);
  } else {
    OnChangeCategorySubTab(_curSubTabType);
  }
}

void UIOrdealRankingRewardPanel::OnChangeCategorySubTab(int type) {
  if (!_isInit || (type != Dimension && type != Guild)) return;
  MarkTabs(_subTabs, type);
  _curSubTabType = type;
  ShowRewardPanel(type == Guild ? RewardPanelType::Guild : RewardPanelType::Dimension);
}

bool UIOrdealRankingRewardPanel::IsSubTabShown() const { return _subTabGroup.Get() && _subTabGroup->activeSelf(); }

void UIOrdealRankingRewardPanel::ShowRewardPanel(RewardPanelType panelType) {
  UiParts::Show(_subTabGroup.Get(), panelType != RewardPanelType::Season);
  if (OrdealRankingSeasonRewardPanel* season = _seasonPanel.Get()) season->Hide();
  if (OrdealRankingDimensionRewardPanel* dimension = _dimensionPanel.Get()) dimension->Hide();
  if (OrdealRankingGuildRewardPanel* guild = _guildPanel.Get()) guild->Hide();
  const RankingManager* manager = RankingManager::Get();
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

engine::RichTextLabel* UIOrdealRankingRewardPanel::BottomMessagePop() {
  for (engine::Ref<engine::RichTextLabel>& label : _bottomMessages) {
    if (!label || label->sceneObject()->activeSelf()) continue;
    UiParts::Show(label->sceneObject(), true);
    return label.Get();
  }
  return nullptr;
}

void UIOrdealRankingRewardPanel::BottomMessagePush(engine::SceneObject* message) { UiParts::Show(message, false); }
