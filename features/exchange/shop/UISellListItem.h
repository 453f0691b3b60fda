#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// One row of the private shop's lists: a registered item of the own shop
// (Cancel: its take-back button after a confirmation), an item of another
// shop (Buy: opens the purchase numpad), a free slot (Empty), the slot that
// can be bought next (Expend) or a sold item waiting for its proceeds
// (Calculate: gross and proceeds after the commission, collected with
// action 4).
class UISellListItem : public engine::Behaviour {
 public:
  enum class ShowType : int { Cancel = 0, Buy = 1, Empty = 2, Expend = 3, Calculate = 4 };
  static constexpr int kCollectAction = 4;
  using ItemPtr = std::shared_ptr<KVNFCopyClass::InvenItem>;

  static engine::SceneObject* Build(engine::Transform* parent);

  void SetData(ShowType showType, ItemPtr invenItem, std::int64_t owner_aid, std::int64_t commissionPrice);
  void SetEnableButton(bool value);
  void OnClickActionBtn();
  // The row icon's selection: its tooltip shown (equipment as a twin beside
  // the own equipped item of the same type) or hidden.
  void OnValueChangedSellItemList(bool value);

  ShowType GetShowType() const { return _showType; }
  const ItemPtr& Item() const { return _item; }

  engine::Ref<engine::SceneObject> _activePanel;
  engine::Ref<engine::SceneObject> _inactivePanel;
  engine::Ref<engine::Button> _actionButton;
  engine::Ref<engine::Button> _disabledButton;
  engine::Ref<engine::Button> _cancelButton;
  engine::Ref<engine::SceneObject> _icon;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _unitPriceText;
  engine::Ref<engine::Text> _totalPriceText;
  engine::Ref<engine::Text> _countText;
  engine::Ref<engine::SceneObject> _emptySlot;
  engine::Ref<engine::Text> _emptySlotText;
  engine::Ref<engine::Button> _addSlotButton;

  std::function<void()> onToggleOff;

 protected:
  void Awake() override { InitControl(); }

 private:
  void InitControl();
  void ShowTexts(bool value);
  void ConfirmCancel();
  void OnTooltipClosed();
  // The icon active for the player's own class; dimmed with the class mark
  // for an item of the other class.
  void ShowClassMark();
  ItemPtr EquippedOfSameType() const;
  static constexpr std::int32_t kNormalEquip = 1;

  bool _isInit = false;
  ShowType _showType = ShowType::Empty;
  ItemPtr _item;
  std::int64_t _owner_aid = 0;
  std::string _itemName;
  std::vector<std::int64_t> calcList;
};
