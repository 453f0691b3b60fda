#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RecyclingListItem;
class RecyclingListView;
class RichTextLabel;
class SceneObject;
class ScrollRect;
}  // namespace engine
namespace KVNF {
class InvenItem;
}

// A title over a horizontal recycling list of item icons for a list of
// item records (the rewards of a battle's outcomes, ...): the common
// recycling strip, which starts at the end of the first frame and then
// shows the records set so far.
class UIScrollViewInvenItem : public engine::Behaviour {
 public:
  // The component's children on `root` (a title, a scroll area and the
  // item cell template), wired.
  static UIScrollViewInvenItem* Build(engine::SceneObject& root);

  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::ScrollRect> _rewardScrollRect;
  // The cell template: the items' icon cell of recycling lists.
  engine::Ref<engine::SceneObject> _uiRewardItem;
  // None until set; callers may set it and call RefreshRewards.
  std::optional<std::vector<KVNF::InvenItem>> _rewardInvenItemList;

  UIScrollViewInvenItem();
  ~UIScrollViewInvenItem() override;

  void SetTitleByKey(const std::string& stringKey);
  void SetTitle(const std::string& title);
  void SetInvenItems(std::optional<std::vector<KVNF::InvenItem>> invenItemList);
  void RefreshRewards();
  engine::RecyclingListView* ListView() const { return _rewardScrollView.Get(); }

 protected:
  void Start() override;

 private:
  engine::Routine StartRoutineBody();
  void InitScrollView();
  int RewardCount() const;
  // The cell shows the reward at the index (nothing past the list).
  void BindReward(engine::RecyclingListItem& cell, int index);

  engine::Ref<engine::RecyclingListView> _rewardScrollView;
};
