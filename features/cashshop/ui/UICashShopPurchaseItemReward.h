#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RecyclingGridView.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

namespace engine {
class RecyclingListItem;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// A captioned list of reward icons in the cash shop purchase popup (a
// vertical recycling list, rows of icons scrolling down) and on the season
// pass cards (a horizontal one): item icons in the shop's look, the list
// made a frame after the view starts and then filled with the rewards set
// so far; a press on an icon runs the click listener and opens its
// tooltip. Main thread only.
class UICashShopPurchaseItemReward : public engine::Behaviour {
 public:
  using ClickListener = std::function<bool(bool isOn)>;
  static constexpr const char* kIconCellName = "UIInvenItem";
  using Direction = engine::RecyclingGridView::Direction;
  static UICashShopPurchaseItemReward* Build(engine::Transform* parent, const char* name, engine::Vector2 position,
                                             Direction direction = Direction::Vertical);

  void SetReward(const std::string& title, const std::vector<KVNFCopyClass::InvenItem>& rewardList,
                 ClickListener callback);
  const std::vector<KVNFCopyClass::InvenItem>& Rewards() const { return rewardList; }
  // The icons in view, in list order.
  std::vector<engine::SceneObject*> Icons() const;
  // The icon list once it is made (a frame after the view starts), or null.
  engine::RecyclingGridView* IconList() const;

  engine::Ref<engine::RichTextLabel> titleLabel;
  engine::Ref<engine::RecyclingGridView> iconList;

 protected:
  void Start() override;

 private:
  void RefreshIcons();
  void BindIcon(engine::RecyclingListItem& cell, int index);

  std::vector<KVNFCopyClass::InvenItem> rewardList;
  ClickListener ClickInvenItemEvent;
  bool listMade_ = false;
};
