#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/shared_content.pb.h"
#include "ui/framework/UIWindow.h"

class UICommonLoopListView;
class UIRankingPanel;
class UIRankingRewardItem;

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// What each place of the shown ranking earns at the season's end, inside
// the ranking window: a scrolling list of one row per place of the season
// reward table in order of place (the list starts after the popup's first
// frame). An item icon opens the item tooltip beside the popup, a
// buff icon the window's buff tooltip. Hidden, its list is empty.
class UIRankingRewardInfoPopup : public UIWindow {
 public:
  static UIRankingRewardInfoPopup* Build(engine::Transform* parent, UIRankingPanel* panel);

  // Asks for the rewards of the window's selected rank key and season.
  void Show();
  void Hide();
  bool IsShow() const;
  void OnRewardList();
  void OnClickItem(int itemKey);
  void OnClickBuff(int buffKey);

  const std::vector<KVNF::RewardByRank>& Rewards() const { return _rewardList; }
  // The row in view that shows reward i; none when it is not in view.
  UIRankingRewardItem* Row(int i) const;
  UICommonLoopListView* List() const { return _uiRewardScrollView.Get(); }

  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::RichTextLabel> _titleLabel;

 protected:
  void Awake() override;

 private:
  void FillRows();

  engine::Ref<UIRankingPanel> _panel;
  engine::Ref<UICommonLoopListView> _uiRewardScrollView;
  std::vector<KVNF::RewardByRank> _rewardList;
};
