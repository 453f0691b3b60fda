#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/shared_content.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class ScrollRect;
class SceneObject;
}  // namespace engine

class UIInstantMazeRankingRewardItem;
template <class T>
class UICommonScrollView;

// The rewards of every band of the maze ranking for a season, asked of
// the ranking manager (answered from its cache when it has them), with
// the player's own band on top. Bands are listed by grade, then rank. The
// player's band is the first of its grade, in that order, whose rank is 0
// or the player's rank: a grade's rank-0 band comes first and so wins; "-"
// when there is none.
class UIInstantMazeRankingRewardPopup : public Core::UI::BaseUIView<UIInstantMazeRankingRewardPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/InstantMaze/UIInstantMazeRankingRewardPopup";
  static constexpr const char* kBuilder = "UIInstantMazeRankingRewardPopup";
  static constexpr int kMazeContentType = 8;
  static constexpr int kRewardType = 4;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIInstantMazeRankingRewardPopup", .Path = kTemplatePath, .Layer = Core::UI::Layer::Popup};
  }
  static void BuildTemplate(engine::SceneObject& root);
  // The first band of the grade with rank 0 or the rank in the sorted
  // bands; none without one.
  static const KVNF::RewardByRank* FindMyReward(const std::vector<KVNF::RewardByRank>& sorted, int myGrade, int myRank);

  engine::Ref<engine::Button> _buttonClose;
  engine::Ref<engine::RichTextLabel> _rankTitleLabel, _rewardTitleLabel;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _uiviewRewardItem, _transformTooltipPosition;
  engine::Ref<UIInstantMazeRankingRewardItem> _uiviewMyRewardItem;

  UIInstantMazeRankingRewardPopup();
  ~UIInstantMazeRankingRewardPopup() override;

  void SetData(int season, int myRank, int myGrade);
  void SendRewardInfoReq();
  void SetRankingRewardInfo();
  void Hide();
  // The back key closes as the close button does, with its sound.
  void OnEscape() override;
  const std::vector<KVNF::RewardByRank>& RewardList() const { return _rewardList; }
  const std::optional<KVNF::RewardByRank>& MyRewardInfo() const { return _myRewardInfo; }
  UIInstantMazeRankingRewardItem* Cell(int index);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void MakeList();
  void OnUpdateItem(int index, UIInstantMazeRankingRewardItem* cell);

  std::unique_ptr<UICommonScrollView<UIInstantMazeRankingRewardItem>> _uiRewardScrollView;
  std::vector<KVNF::RewardByRank> _rewardList;
  std::optional<KVNF::RewardByRank> _myRewardInfo;
  int _curSeason = 1;
  int _myRank = 0;
  int _myGrade = 0;
};
