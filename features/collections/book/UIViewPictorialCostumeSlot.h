#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameItemData;
class UIInvenItem;
namespace Core::UI::View::Element {
class ElementToggle;
}
namespace KVNF {
class sc_management_item_info_res;
}
namespace engine {
class Transform;
}  // namespace engine

namespace UI::Common::PopupWindow {

// One icon slot of the costume page: a piece of the set as an item icon
// with its tier and rarity (an empty slot shows the icon's lock), and its
// select toggle. Turning it on hands the piece to the page; turning the
// selected weapon off turns it on again. Either way the piece's item
// tooltip opens, from the full record the server gave once for it (asked
// for on the first touch and kept by the icon).
class UIViewPictorialCostumeSlot : public engine::Behaviour {
 public:
  using ToggleEvent = std::function<void(int itemKey, const std::string& itemType)>;

  static UIViewPictorialCostumeSlot* Build(engine::Transform* parent, const char* name, float x, float y);

  engine::Ref<UIInvenItem> _uiViewUiInvenItem;
  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleSelect;

  // A key below 1, or one without an item row, empties the slot.
  void SetSlot(int itemKey);
  void SetSelectedSlot(const std::string& itemType);
  void AddChangeSelectToggleEvent(ToggleEvent toggleEvent) { _toggleEvent = std::move(toggleEvent); }

  int ItemKey() const;
  int ItemRarityNum() const { return _itemRarityNum; }
  bool IsSelected() const { return _isSelected; }
  bool IsEmpty() const { return !_itemData; }
  bool HasInvenItem() const;

  // The toggle's change, as a touch makes it.
  void OnChangeToggle(bool isOn);

 protected:
  void Awake() override;

 private:
  void SetEmpty();
  void OpenTooltip();
  // The icon's tooltip of the record it holds; without one its toggle goes
  // off.
  void OpenIconTooltip();
  void OnItemInfo(const KVNF::sc_management_item_info_res& res);

  std::shared_ptr<const GameItemData> _itemData;
  int _itemRarityNum = 0;
  ToggleEvent _toggleEvent;
  bool _isSelected = false;
};

}  // namespace UI::Common::PopupWindow
