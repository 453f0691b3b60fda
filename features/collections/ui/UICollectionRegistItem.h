#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

// One candidate of the registration popup: the item's icon (its count
// shown when above 1) and a mark while it is the chosen one.
class UICollectionRegistItem : public engine::Behaviour {
 public:
  using Click = std::function<void(int index)>;

  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _icon, _selectedMark;
  engine::Ref<engine::Button> _button;

  void SetItem(int index, bool isSelected, const KVNFCopyClass::InvenItem& invenItem, Click callback);
  int Index() const { return _index; }
  bool IsSelected() const;
  void Press();

 protected:
  void OnDisable() override { _callback = nullptr; }

 private:
  int _index = -1;
  Click _callback;
};
