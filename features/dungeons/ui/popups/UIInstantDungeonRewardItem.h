#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/dungeons/ui/popups/DungeonItemCell.h"
#include "ui/framework/UICommonScrollView.h"

namespace KVNF {
class InstanceDungeonChallengeReward;
}  // namespace KVNF
namespace KVNFCopyClass {
class InvenItem;
}  // namespace KVNFCopyClass
namespace engine {
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

// One row of the reward info popup: the items of one mission point reward
// step in a horizontal strip; touching an icon opens the item tooltip, and
// closing the tooltip lets the icon be touched again.
class UIInstantDungeonRewardItem : public engine::Behaviour {
 public:
  static UIInstantDungeonRewardItem* Build(engine::Transform* parent, const char* name, float y);

  engine::Ref<engine::ScrollRect> _uiBoxRewardScrollview;
  engine::Ref<engine::SceneObject> _rewardItemObj, dropItemToolTipTransform;

  UIInstantDungeonRewardItem();
  ~UIInstantDungeonRewardItem() override;

  void SetData(const KVNF::InstanceDungeonChallengeReward& reward);
  void OnUpdateRewardItem(int index, DungeonItemCell* cell);
  void OnValueChangedEasyItemList(DungeonItemCell* cell, bool value);
  const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& Items() const { return _lstItems; }
  DungeonItemCell* Cell(int index);

 protected:
  void Awake() override;

 private:
  void MakeStrip();

  std::unique_ptr<UICommonScrollView<DungeonItemCell>> _uiRewardItemScrollView;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> _lstItems;
};
