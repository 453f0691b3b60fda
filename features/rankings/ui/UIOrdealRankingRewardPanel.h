#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/framework/UITemplateBehaviour.h"

class OrdealRankingDimensionRewardPanel;
class OrdealRankingGuildRewardPanel;
class OrdealRankingSeasonRewardPanel;
class UICatagoryTab;
class UIRankingBuffTooltipPopup;

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The ordeal's reward window: the clear-time rewards per floor, for the
// dimensions or for the guilds, and the season rewards as one strip, for
// the season of the ranking manager's last list. Opens on the clear-time
// tab's dimension page; coming back to the clear-time tab shows the page
// chosen before. Hiding closes the buff tooltip and releases the window.
class UIOrdealRankingRewardPanel : public KVUI::UITemplateBehaviour<UIOrdealRankingRewardPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Ranking/UIOrdealRankingRewardPanel";
  static constexpr const char* kBuilder = "UIOrdealRankingRewardPanel";
  static constexpr int kBottomMessages = 3;
  enum RewardMainTabType : int { ClearTime = 0, Season = 1 };
  enum RewardSubTabType : int { Dimension = 0, Guild = 1 };
  enum class RewardPanelType : int { Season = 0, Dimension = 1, Guild = 2 };
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  void InitControl();
  void Show();
  void Hide();
  bool IsShow() const;
  void OnChangeCategoryMainTab(int type);
  void OnChangeCategorySubTab(int type);
  void ShowRewardPanel(RewardPanelType panelType);
  // The buff tooltip for the buff, at the window moved by offset.
  void ShowBuffTooltipPopup(int buffKey, engine::Vector2 offset);
  void BottomMessageClear();
  // The first label not in use, now in use; none when all are.
  engine::RichTextLabel* BottomMessagePop();
  void BottomMessagePush(engine::SceneObject* message);

  int CurMainTab() const { return _curMainTabType; }
  int CurSubTab() const { return _curSubTabType; }
  bool IsSubTabShown() const;

  engine::Ref<UICatagoryTab> _mainTabs, _subTabs;
  engine::Ref<engine::SceneObject> _subTabGroup;
  engine::Ref<engine::Button> _closeButton;
  std::vector<engine::Ref<engine::RichTextLabel>> _bottomMessages;
  engine::Ref<OrdealRankingSeasonRewardPanel> _seasonPanel;
  engine::Ref<OrdealRankingDimensionRewardPanel> _dimensionPanel;
  engine::Ref<OrdealRankingGuildRewardPanel> _guildPanel;
  engine::Ref<UIRankingBuffTooltipPopup> _buffTooltip;

 private:
  int _curMainTabType = ClearTime;
  int _curSubTabType = Dimension;
  bool _isInit = false;
};
