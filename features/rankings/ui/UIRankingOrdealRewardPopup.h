#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/shared_content.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class UICatagoryTab;
class UICommonLoopListView;
class UIRankingOrdealRewardItem;

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

// The rewards of the ordeal rankings, from the ranking window's reward
// button: a tab for the clear ranking's rewards and one for the season
// ranking's, each row a place (or a range of places) with its items, for
// the season of the window's current list, in a scrolling list. Rows are
// ordered by grade, then by place. While the popup is open item tooltips
// open at its tooltip marker.
class UIRankingOrdealRewardPopup : public Core::UI::BaseUIView<UIRankingOrdealRewardPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Ranking/UIRankingOrdealRewardPopup";
  static constexpr const char* kBuilder = "UIRankingOrdealRewardPopup";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIRankingOrdealRewardPopup", .Path = kTemplatePath, .Layer = Core::UI::Layer::Popup};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void Show();
  void Hide();
  void OnChangeCatagoryTab(int index);
  void SendRewardInfoReq(int contentType);
  static int GetRewardTypeByContentType(int contentType) { return contentType == 4 ? 2 : 1; }
  void RefreshRewradInfo();

  int CurTabIndex() const { return _curTabIndex; }
  int CurSeason() const { return _curSeason; }
  const std::vector<KVNF::RewardByRank>& Rewards() const { return _rewardList; }
  // The shown row of reward i; null while it is out of view.
  UIRankingOrdealRewardItem* Row(int i) const;

  engine::Ref<engine::Button> _closeButton;
  engine::Ref<UICatagoryTab> _tabs;
  engine::Ref<UICommonLoopListView> _uiRewardScrollView;
  engine::Ref<engine::Transform> _tooltipPos;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<KVNF::RewardByRank> _rewardList;
  int _curTabIndex = -1;
  int _curContentType = -1;
  int _curRewardType = -1;
  int _curSeason = 1;
};
