#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One possible content of a box in the product detail popup: its icon
// (with its tooltip) and its acquisition line. Main thread only.
class UICashShopItemDetail : public engine::Behaviour {
 public:
  static UICashShopItemDetail* Build(engine::Transform* parent);

  void SetData(const KVNFCopyClass::InvenItem& invenItem);
  int Key() const { return key_; }

  engine::Ref<engine::SceneObject> icon;
  engine::Ref<engine::RichTextLabel> detailLabel;

 protected:
  void OnDisable() override;

 private:
  int key_ = 0;
};
