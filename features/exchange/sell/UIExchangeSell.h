#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/exchange/exchange/content/UIExchangeContentBase.h"
#include "features/exchange/sell/ExchangeSellList.h"
#include "features/exchange/sell/UIExchangeNumpad.h"
#include "features/exchange/sell/UIExchangeSellItem.h"
#include "services/InvenType.h"
#include "ui/framework/UICommonScrollView.h"

class UICatagoryTab;
namespace KVNF {
class sc_exchange_item_action_res;
class sc_management_item_change_res;
class sc_management_item_list_res;
}  // namespace KVNF
namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class Button;
class Sprite;
class ScrollRect;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The Sell tab of the exchange: the player's tradeable items on one side
// (the items' embedded inventory list, whose tooltip offers the
// registration through the numpad) and its listings on the other
// (ExchangeSellList). A listing on sale is cancelled, an expired one
// collected, re-registered or re-priced; the bulk buttons do so for the
// ticked ones. Every change goes through the exchange service, after which
// the listings are asked for again and a top message tells the outcome.
class UIExchangeSell : public UIExchangeContentBase {
 public:
  static constexpr int kSaleSecondsSystemValue = 328;
  static constexpr int kNone = 0;
  using InfoPtr = ExchangeSellList::InfoPtr;
  using ItemPtr = std::shared_ptr<KVNFCopyClass::InvenItem>;

  static engine::SceneObject* Build(engine::Transform* parent);

  UIExchangeSell();
  ~UIExchangeSell() override;

  void OnShow(const std::vector<std::any>& param) override;
  void OnHide() override;
  void UpdateSellItemList();
  void ShowRegistPopup(UIExchangeNumpad::Mode mode, const ItemPtr& invenItem, std::function<void()> onCloseEvent);
  void OnListAnswer(const KVNF::sc_management_item_list_res& res);
  void OnRowAction(SellItemInfo::SellItemState state, const InfoPtr& info);
  void OnCheck(const InfoPtr& info, bool isOn);
  void OnSelectAll(bool isOn);
  void OnClickCancelAll();
  void OnClickCollectAll();
  void OnClickReregistAll();
  void OnChangeAnswer(const KVNF::sc_management_item_change_res& res);
  void OnActionAnswer(const KVNF::sc_exchange_item_action_res& res, const char* successKey);

  const ExchangeSellList& List() const { return _list; }
  int CurInvenType() const { return _curInvenType; }
  // The upper tab: 0 the bag, 1 the furniture, each with its sub-tabs;
  // any other index only the bag.
  void OnValueChangedUpperCategoryTab(int index);
  // What the inventory list offers for sale: no item held by an actor,
  // untradeable or locked, and no worn item unless only part of its stack
  // is worn.
  static std::vector<ItemPtr> FilterInExchangeSell(std::vector<ItemPtr> items);
  UIExchangeSellItem* Row(int index) { return _listView ? _listView->Get(index) : nullptr; }

  engine::Ref<engine::ScrollRect> _listScroll;
  engine::Ref<UIExchangeSellItem> _rowTemplate;
  // The items' inventory list control (built through the items' face).
  engine::Ref<engine::SceneObject> _inventoryControl;
  engine::Ref<engine::SceneObject> _emptyMark;
  engine::Ref<engine::Text> _countText;
  engine::Ref<engine::Text> _sumText;
  engine::Ref<engine::Text> _commissionText;
  engine::Ref<engine::Button> _cancelAllButton;
  engine::Ref<engine::Button> _collectAllButton;
  engine::Ref<engine::Button> _reregistAllButton;
  engine::Ref<engine::Button> _selectAllButton;
  engine::Ref<UICatagoryTab> _upperInvenTab;
  engine::Ref<engine::Text> _itemNameTitle;
  engine::Ref<engine::Text> _priceTitle;
  engine::Ref<engine::Text> _stateTitle;
  engine::Ref<engine::Text> _emptyText;
  engine::Ref<engine::Text> _sumTitle;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitControl();
  void Redraw();
  void RedrawBottom();
  void UpdateInventory();
  void SetUpInventory();
  void OnNumpadFinish(UIExchangeNumpad::Mode mode, const ItemPtr& item, std::int64_t count, std::int64_t price);
  void SendMove(std::int64_t context, const std::vector<KVNF::ItemIdAmountParam>& entries, int from, int to);
  void SendAction(int actionType, const std::vector<std::int64_t>& ids, std::int64_t price, const char* successKey);
  static int HomeOf(const KVNFCopyClass::InvenItem& item);

  bool _isInit = false;
  bool _selectAll = false;
  std::int64_t _sellDuration = 0;
  int _curInvenType = Define::Inventory::kCharInven;
  engine::Ref<engine::Sprite> _spriteMoneyIcon;
  ExchangeSellList _list;
  std::function<void()> _OnCloseNumpad;
  engine::EventToken _listToken;
  std::unique_ptr<UICommonScrollView<UIExchangeSellItem>> _listView;
};
