#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/ItemsFace.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

// A cell of the book's item pick lists: the item's icon (no notice, no lock
// mark) in the look of its list, a housing shop item by default, a
// selection image and a button that runs the owner's listener.
class UIItemSelectDetailItem : public engine::Behaviour {
 public:
  static UIItemSelectDetailItem* Build(engine::Transform* parent,
                                       InvenItemIconPreset preset = InvenItemIconPreset::PrivateShopHousing);

  engine::Ref<engine::SceneObject> _icon;
  engine::Ref<engine::SceneObject> _selectImage;
  engine::Ref<engine::Button> _button;

  void Set(const KVNF::InvenItem& item);
  void SetSelected(bool selected);
  bool IsSelected() const;
  // The item drawn is locked.
  bool IsLocked() const { return _isLocked; }
  void SetOnClickButtonListener(std::function<void()> listener) { _onClickButtonListener = std::move(listener); }
  void OnClickButton();

 private:
  std::function<void()> _onClickButtonListener;
  InvenItemIconPreset _preset = InvenItemIconPreset::PrivateShopHousing;
  bool _isLocked = false;
};
