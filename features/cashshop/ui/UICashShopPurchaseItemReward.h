#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// A captioned row of reward icons in the cash shop purchase popup: one icon
// per item, made on demand under the icon holder and kept for the next
// list; a press on an icon opens its tooltip. Main thread only.
class UICashShopPurchaseItemReward : public engine::Behaviour {
 public:
  using ClickListener = std::function<bool(bool isOn)>;
  static UICashShopPurchaseItemReward* Build(engine::Transform* parent, const char* name, engine::Vector2 position);

  void SetReward(const std::string& title, const std::vector<KVNFCopyClass::InvenItem>& rewardList,
                 ClickListener callback);
  const std::vector<KVNFCopyClass::InvenItem>& Rewards() const { return rewardList; }
  // The shown icons, in list order.
  std::vector<engine::SceneObject*> Icons() const;

  engine::Ref<engine::RichTextLabel> titleLabel;
  engine::Ref<engine::Transform> iconHolder;

 private:
  std::vector<KVNFCopyClass::InvenItem> rewardList;
  std::vector<engine::Ref<engine::SceneObject>> icons_;
  ClickListener ClickInvenItemEvent;
};
