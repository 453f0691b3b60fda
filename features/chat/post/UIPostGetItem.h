#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}

// One line of the post box's "take all" result window: an item icon and
// "name x count" (the merged count of a stacking item, 1 for one unit of a
// non-stacking one).
class UIPostGetItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetData(const KVNFCopyClass::InvenItem& invenItem);

  engine::Ref<engine::Text> MailTitleText;
  engine::Ref<engine::SceneObject> RewardItemFrame;
  int _disAbleStackItemNum = 1;
};
