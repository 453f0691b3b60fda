#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class SceneObject;
class ScrollRect;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}
class UIInvenItem;

// The gold and materials of the multi-level enchant, a horizontal list of
// one cell per item key: its icon and an amount, white while covered and
// red when not. The selection shows the totals, the run what is left of
// them; the owner draws each cell through UpdateCurrenyInvenItemEvent with
// SetCell. The list is made when the widget first shows; a count asked for
// before then is kept for it.
class UIMultipleEnchantRequiredCurrency : public engine::Behaviour {
 public:
  using UpdateItem = std::function<void(int index, UIInvenItem* cell)>;
  using Record = std::shared_ptr<KVNFCopyClass::InvenItem>;

  static UIMultipleEnchantRequiredCurrency* BuildTemplate(engine::SceneObject& root);

  void Refresh(int count);
  UpdateItem UpdateCurrenyInvenItemEvent;
  // The cell bound to element `index`; none when it is out of view.
  UIInvenItem* Cell(int index) const;
  int Count() const { return _listMakeCnt; }
  // The amounts' texts of the shown cells, in the list's order.
  std::vector<std::string> AmountTexts() const;

  // A cell drawn: the item key's icon (preset 2) and the amount, white when
  // `enough`, red when not, without a tooltip of its own; a touch on it
  // calls `onClick` with the cell's toggle state.
  static void SetCell(UIInvenItem& cell, std::int32_t itemKey, std::int64_t amount, bool enough,
                      std::function<void(UIInvenItem* cell, bool value)> onClick);
  // Asks the items for the record of the key, then hands it with the cell
  // (none once the cell went) to `show`.
  static void RequestItemRecord(UIInvenItem& cell, std::int32_t itemKey,
                                std::function<void(Record item, UIInvenItem* cell)> show);
  // The record in the twin tooltip; closing it turns the cell's toggle off.
  static void ShowItemTooltip(Record item, UIInvenItem* cell);
  // A touch on a cell, for SetCell: the owner's control hears
  // OnClickCurrencyInvenItem(cell, index, value) while the owner lives.
  template <class Owner>
  static std::function<void(UIInvenItem*, bool)> ClickTo(engine::Ref<Owner> owner, int index) {
    return [owner, index](UIInvenItem* touched, bool value) {
      if (owner && owner->Control()) owner->Control()->OnClickCurrencyInvenItem(touched, index, value);
    };
  }
  // The key's record, then the owner's control's ShowNeedItemToolTip while
  // the owner lives.
  template <class Owner>
  static void RequestNeedItemTooltip(UIInvenItem& cell, std::int32_t itemKey, engine::Ref<Owner> owner) {
    RequestItemRecord(cell, itemKey, [owner](Record item, UIInvenItem* touched) {
      if (owner && owner->Control()) owner->Control()->ShowNeedItemToolTip(std::move(item), touched);
    });
  }

 protected:
  void OnEnable() override;

 private:
  static engine::SceneObject* BuildCell(engine::Transform* parent);
  void MakeList();

  engine::Ref<engine::ScrollRect> _itemScrollViewRect;
  engine::Ref<UIInvenItem> _uiItemScrollViewItem;
  std::unique_ptr<UICommonScrollView<UIInvenItem>> _scrollView;
  int _listMakeCnt = 0;
};
