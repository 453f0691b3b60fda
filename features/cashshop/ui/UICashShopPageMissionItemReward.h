#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class ScrollRect;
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
  using List = UICommonScrollView<UICashShopPageMissionItemReward>;
  static UICashShopPageMissionItemReward* Build(engine::Transform* parent);
  // A horizontal list of reward icons over `items`, which its owner keeps
  // alive as long as the list; none without the area or the template. An
  // icon's click goes to `onClick` when given (see
  // ItemsFace::SetInvenItemClickListener).
  static std::unique_ptr<List> MakeList(engine::ScrollRect* area, UICashShopPageMissionItemReward* cellTemplate,
                                        const std::vector<KVNFCopyClass::InvenItem>* items,
                                        InvenItemIconPreset preset, float spacing = 4.0f,
                                        std::function<bool(bool isOn)> onClick = nullptr);

  void SetReward(const KVNF::InvenItem& item, InvenItemIconPreset preset = InvenItemIconPreset::QuestRewardItem);
  const KVNFCopyClass::InvenItem& Item() const { return _item; }

  engine::Ref<engine::SceneObject> icon;

 private:
  KVNFCopyClass::InvenItem _item;
};
