#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One row of the own shop's inventory list: an item that may go into the
// shop, with its icon, name and count; a press on it starts its
// registration.
class UIPrivateShopInvenItem : public engine::Behaviour {
 public:
  using ItemPtr = std::shared_ptr<KVNFCopyClass::InvenItem>;
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetData(ItemPtr item);
  void OnClick();
  const ItemPtr& Item() const { return _item; }

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::SceneObject> _icon;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _countText;
  std::function<void(const ItemPtr&)> onPick;

 protected:
  void Awake() override;

 private:
  ItemPtr _item;
};
