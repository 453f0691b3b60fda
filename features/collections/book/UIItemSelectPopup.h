#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "features/collections/book/UIItemSelectDetailItem.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class RectTransform;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

// A pop-over list of owned items to pick one from: a tap picks a copy and
// shows its twin tooltip, confirm hands the pick to the caller (the popup
// stays; the caller decides), and a locked pick cannot be confirmed. A
// press outside the popup, the close and the cancel buttons hide it.
class UIItemSelectPopup : public UIWindow {
 public:
  using OnOk = std::function<void(const KVNFCopyClass::InvenItem& item)>;

  static UIItemSelectPopup* Build(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> TextTitle, TextOk, TextCancel;
  engine::Ref<engine::Button> ButtonClose, ButtonOk, ButtonCancel;
  engine::Ref<engine::ScrollRect> ScrollRectItemList;
  // The cell template: the item drawn as in the inventory.
  engine::Ref<UIItemSelectDetailItem> _itemTemplate;

  UIItemSelectPopup();
  ~UIItemSelectPopup() override;

  // An empty list shows nothing.
  void Show(const std::vector<KVNFCopyClass::InvenItem>& items, OnOk onOk);
  void Hide();
  bool IsShow() const;
  void OnClickItem(int index);
  void OnClickOkButton();
  int SelectedIndex() const { return _selectedIndex; }
  const std::vector<KVNFCopyClass::InvenItem>& Items() const { return _invenList; }
  // The shown cell of a candidate; none when it is out of view.
  UIItemSelectDetailItem* Cell(int index) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateListItemListener(int index, UIItemSelectDetailItem* cell);

  int _selectedIndex = -1;
  std::vector<KVNFCopyClass::InvenItem> _invenList;
  OnOk _onClickOkListener;
  std::unique_ptr<UICommonScrollView<UIItemSelectDetailItem>> _uiItemScrollView;
};
