#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNF {
class InvenItem;
}

// One reward icon of a mission pack: its own copy of the item, shown with
// an icon preset and its tooltip on a press.
class UICashShopPageMissionItemReward : public engine::Behaviour {
 public:
  static UICashShopPageMissionItemReward* Build(engine::Transform* parent);

  void SetReward(const KVNF::InvenItem& item, InvenItemIconPreset preset = InvenItemIconPreset::QuestRewardItem);
  const KVNFCopyClass::InvenItem& Item() const { return _item; }

  engine::Ref<engine::SceneObject> icon;

 private:
  KVNFCopyClass::InvenItem _item;
};
