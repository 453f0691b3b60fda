#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/shared_items.pb.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

// A cell of the book's item pick lists: the item's icon drawn as a housing
// shop item (no notice, no lock mark), a selection image and a button that
// runs the owner's listener.
class UIItemSelectDetailItem : public engine::Behaviour {
 public:
  static UIItemSelectDetailItem* Build(engine::Transform* parent);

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

 protected:
  void Awake() override;

 private:
  std::function<void()> _onClickButtonListener;
  bool _isLocked = false;
};
