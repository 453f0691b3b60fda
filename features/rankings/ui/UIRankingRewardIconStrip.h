#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "features/rankings/ui/UIRankingRewardItemIcon.h"
#include "ui/framework/UICommonPoolManager.h"


namespace KVNF {
class RewardByRank;
}
namespace engine {
class RecyclingListView;
class SceneObject;
class Transform;
}  // namespace engine

// The reward icons of one reward row, in a row of its own: the reward's
// buffs whose icons are shown, then its items with their counts, taken
// from a pool of icons cloned from the first.
class UIRankingRewardIconStrip {
 public:
  static constexpr int kPrepared = 5;
  // The strip under parent with its icon template.
  UIRankingRewardIconStrip(engine::Transform* parent, const char* name, float x, float y);

  void Set(const KVNF::RewardByRank& reward, UIRankingRewardItemIcon::ClickListener onClickItem,
           UIRankingRewardItemIcon::ClickListener onClickBuff);
  void Clear();
  // One more icon, placed last; none when no icon can be made.
  UIRankingRewardItemIcon* Add();
  // The reward's buff keys in order, those whose buff row exists and shows
  // its icon.
  static std::vector<int> ShownBuffKeys(const KVNF::RewardByRank& reward);
  // The item tooltip of a reward icon: the item's summary at the world
  // position of `at` moved by offset, closing on a touch outside.
  static void ShowItemTooltip(int itemKey, const engine::Transform& at, engine::Vector2 offset);
  // A horizontal scrolling strip of reward icons under parent: the scroll
  // area `name` of `size` at `position` over its content, and the
  // recycling list laid out left to right.
  static engine::RecyclingListView* MakeScrollingStrip(engine::Transform* parent, const char* name,
                                                       engine::Vector2 size, engine::Vector2 position);

  std::vector<engine::Ref<UIRankingRewardItemIcon>>& Icons() { return _pool->GetActivatedList(); }
  engine::SceneObject* Root() const { return _root.Get(); }

 private:
  engine::Ref<engine::SceneObject> _root;
  std::unique_ptr<UICommonPoolManager<UIRankingRewardItemIcon>> _pool;
};
