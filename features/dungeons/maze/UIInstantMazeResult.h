#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

class UIInstantMazeInfoDungeonChallengeInfo;
class UIInstantMazeInfoDungeonRewardInfo;

namespace KVNF {
class PCControlInstanceDungeon_PCRnakInfo;
class PCControlInstanceDungeon_Result;
}  // namespace KVNF

// The end of a maze room: the win page (the challenges cleared with their
// rewards, the challenge step's rewards, the clear time) or the lose page, the player's maze rank with its grade value and
// how many places were gained, and a countdown after which the player
// leaves the dungeon. Exit leaves at once; retry (next floor on a win)
// goes back to the maze information screen. A smaller rank number is a
// better rank, so a gain is the previous rank minus the current one.
class UIInstantMazeResult : public Core::UI::BaseUIView<UIInstantMazeResult> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/InstantMaze/UIInstantMazeResult";
  static constexpr const char* kBuilder = "UIInstantMazeResult";
  static constexpr const char* kInfoScreenType = "UIInstantMazeInfo";
  static constexpr int kRankLabelCount = 2;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIInstantMazeResult", .Path = kTemplatePath, .Layer = Core::UI::Layer::Contents};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _winPage, _losePage;
  engine::Ref<engine::RichTextLabel> _titleLabel, _loseTitleLabel;
  std::vector<engine::Ref<engine::RichTextLabel>> _rankLabels, _gradeLabels;
  engine::Ref<engine::SceneObject> _rankGainMark;
  engine::Ref<engine::RichTextLabel> _rankGainLabel;
  engine::Ref<UIInstantMazeInfoDungeonChallengeInfo> _uiviewDungeonChallengeInfo;
  engine::Ref<UIInstantMazeInfoDungeonRewardInfo> _uiviewDungeonRewardInfo;
  engine::Ref<engine::SceneObject> _clearTime;
  engine::Ref<engine::RichTextLabel> _clearTimeTitle, _clearTimeLabel;
  engine::Ref<engine::RichTextLabel> _remainTimeLabel;
  engine::Ref<engine::Button> _buttonExit, _buttonRetry;
  engine::Ref<engine::RichTextLabel> _buttonExitLabel, _buttonRetryLabel;

  UIInstantMazeResult();

  void SetWin(const KVNF::PCControlInstanceDungeon_Result& result_info);
  void SetLose(const KVNF::PCControlInstanceDungeon_Result& result_info);
  void SetRankInfo(const KVNF::PCControlInstanceDungeon_PCRnakInfo* rankInfo);
  void SetChallengeInfo();
  void SetRewardInfo();
  void SetClearTime();
  void PlayExitRemainTimer(float remain_time);
  void StopExitRemainTimer();
  void OnClickRetry();
  void OnClickExit();
  void Hide();
  bool IsWin() const { return _isWin; }
  // The information screen's arguments a retry pushes: the group, then the
  // floor to retry (a lose) or the floor just cleared (a win).
  static std::vector<int> RetryArguments(int dungeonGroup, int dungeonId, bool isWin);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Init();

  bool _isWin = false;
  bool _isInit = false;
  std::shared_ptr<KVNF::PCControlInstanceDungeon_Result> _result_info;
  std::string TIMER_HASH;
  std::string remainTimeFormatStr;
};
