#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// A reward of a monthly product: the item's icon (its tooltip on a press)
// and a description the caller has localised.
class UICashShopPageMonthlyItemReward : public engine::Behaviour {
 public:
  static UICashShopPageMonthlyItemReward* Build(engine::Transform* parent, const char* name, engine::Vector2 position);

  void SetReward(const KVNFCopyClass::InvenItem& item, const std::string& desc);
  const KVNFCopyClass::InvenItem& Item() const { return _item; }

  engine::Ref<engine::SceneObject> icon;
  engine::Ref<engine::RichTextLabel> descLabel;

 private:
  KVNFCopyClass::InvenItem _item;
};
