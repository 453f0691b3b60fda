#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/shared_content.pb.h"
#include "ui/framework/UICommonPoolManager.h"

class UIRankingPanel;
class UIRankingRewardItem;

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// What each place of the shown ranking earns at the season's end, inside
// the ranking window: one row per place of the season reward table in
// order of place. An item icon opens the item tooltip beside the popup, a
// buff icon the window's buff tooltip. Hidden, its list is empty.
class UIRankingRewardInfoPopup : public engine::Behaviour {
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
  UIRankingRewardItem* Row(int i);

  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::RichTextLabel> _titleLabel;
  engine::Ref<engine::SceneObject> _content;

 protected:
  void Awake() override;

 private:
  void FillRows();

  engine::Ref<UIRankingPanel> _panel;
  std::unique_ptr<UICommonPoolManager<UIRankingRewardItem>> _rows;
  std::vector<KVNF::RewardByRank> _rewardList;
};
