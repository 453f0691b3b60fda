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
  // The icon at `index` switched on or off.
  using IconToggle = std::function<void(int index, bool isOn)>;

  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _icon, _selectedMark;
  engine::Ref<engine::Button> _button;

  void SetItem(int index, bool isSelected, const KVNFCopyClass::InvenItem& invenItem, Click callback);
  // A screen that opens its own tooltip hears the icon's switches here; the
  // icon then opens none of its own.
  void SetIconToggleListener(IconToggle listener);
  int Index() const { return _index; }
  bool IsSelected() const;
  void Press();

 protected:
  // A cell the list hides drops its binding (the list binds it again when it
  // shows it); a cell hidden with its parent keeps it and listens again
  // when the parent comes back. Either way a hidden icon holds no listener.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ListenToIcon(bool on);

  int _index = -1;
  Click _callback;
  IconToggle _iconToggle;
};
