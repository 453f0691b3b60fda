#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/control_content.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

class PCControlAlliBattleControl;
class UIAllianceBattleResultUserItem;
class UICommonLoopListView;

// The end of an alliance battle: the outcome page (the winner's alliance
// in its side's colour, or a draw, with the rewards), and the statistics
// page with every player's figures sorted by points, the leave button and
// the seconds left in the finish stage. Main thread only.
class UIAllianceBattleResult : public Core::UI::BaseUIView<UIAllianceBattleResult> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/AllianceBattle/UIAllianceBattleResult";
  static constexpr const char* kBuilder = "UIAllianceBattleResult";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIAllianceBattleResult", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void SetData(const KVNF::PCControlAllianceBattle& record, const PCControlAlliBattleControl& score);
  void ShowWinOrLose();
  void ShowPointPanel();
  void PlayRemainTimer(float remainTime);
  // Whether the winner of a result (1 the player's side, 2 the enemy) is
  // the blue side; every other result counts as blue.
  static bool IsWinnerBlue(int result, int myTeamType);
  // The statistics order: more total points first.
  static bool CompareByTotalPoint(const KVNF::PCControlAllianceBattle_PlayerResult& x,
                                  const KVNF::PCControlAllianceBattle_PlayerResult& y);
  // The statistics row shown for a player of the list; null while out of
  // view.
  UIAllianceBattleResultUserItem* UserRow(int index) const;
  UICommonLoopListView* UserRankScrollView() const { return _uiUserRankScrollView.Get(); }
  static constexpr int kCaptions = 8;
  static constexpr int kRewardSlots = 6;
  const std::vector<KVNF::PCControlAllianceBattle_PlayerResult>& PlayerResults() const { return _playerResultPackets; }

  engine::Ref<engine::SceneObject> resultPanel;
  engine::Ref<engine::SceneObject> pointPanel;
  engine::Ref<engine::SceneObject> win;
  engine::Ref<engine::SceneObject> lose;
  engine::Ref<engine::SceneObject> draw;
  engine::Ref<engine::RichTextLabel> winTitleText, loseTitleText, drawTitleText;
  engine::Ref<engine::RichTextLabel> titleText;
  // The statistics' captions.
  std::array<engine::Ref<engine::RichTextLabel>, kCaptions> descTitleTexts;
  engine::Ref<engine::RichTextLabel> gatherItemInfoText;
  // The reward cells: item icons with their tooltips.
  std::array<engine::Ref<engine::SceneObject>, kRewardSlots> uiInvenItems;
  engine::Ref<engine::Button> outbutton;
  engine::Ref<engine::RichTextLabel> outBtnTitleText;
  engine::Ref<engine::RichTextLabel> outRemainTimeText;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void RefreshUserRankScrollView();
  void SetRewards(const KVNF::PCControlAllianceBattle_Result& result);
  engine::Ref<UICommonLoopListView> _uiUserRankScrollView;

  std::string _remainTimerGuid;
  std::string _remainTimeParamStr;
  std::vector<KVNF::PCControlAllianceBattle_PlayerResult> _playerResultPackets;
};
