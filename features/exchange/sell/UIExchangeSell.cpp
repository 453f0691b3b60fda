/*
 * Runs the player's selling screen, with the inventory to offer items from beside the list of
 * current listings. Build makes the parts, InitControl fills in texts and listeners once, and
 * Start creates the recycling view that Redraw fills from _list. Clicks and the numpad end in
 * SendMove or SendAction, whose answers come back to OnChangeAnswer or OnActionAnswer. Both ask
 * for the listings again, and that answer reaches OnListAnswer through the event subscribed in
 * OnEnable, so a move or a new price is not applied locally. Callbacks hold a Ref to the screen
 * and look it up when they run.
 */
#include "features/exchange/sell/UIExchangeSell.h"

#include "data/rows/GameItemStorageData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/exchange/exchange/model/ExchangeManagementItemContext.h"
#include "features/exchange/exchange/model/ExchangeManager.h"
#include "features/exchange/sell/ExchangePrices.h"
#include "features/exchange/shop/ShopInventorySubTabs.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "features/exchange/shop/UIPrivateShop.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/HudMenuParts.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

using Define::Inventory::kCharInven;
using Define::Inventory::kHousingInven;
using Define::Inventory::kRawMaterialInven;
using Define::Inventory::kSellInven;

using State = SellItemInfo::SellItemState;
using UI::Exchange::ExchangeManager;
using Action = ExchangeManager::CS_EXCHANGE_ITEM_ACTION_TYPE;
namespace Ctx = ExchangeManagementItemContext;

namespace {


// Takes a string key, not finished text, so callers can carry the key around until the answer
// arrives.
void Top(const char* key) { HudFace::Get().OpenTopMessageByKey(key); }

// The screen's frames: the bag's two upper tabs (the bag stands scaled down
// under them); the listings with their column titles and the select-all box
// on the right; the count, commission and sum line and the three bulk
// buttons along the bottom.
constexpr const char* kSellScreenLayout =
    "upperInvenTab: 0.5 0.5 0.5 0.5 0.5 0.5 -390 270 280 40\n"
    "listings: 0.5 0.5 0.5 0.5 0.5 0.5 220 10 760 440\n"
    "empty: 0.5 0.5 0.5 0.5 0.5 0.5 220 10 760 440\n"
    "selectAll: 0.5 0.5 0.5 0.5 0.5 0.5 -125 258 50 50\n"
    "itemNameTitle: 0.5 0.5 0.5 0.5 0.5 0.5 125 258 240 40\n"
    "priceTitle: 0.5 0.5 0.5 0.5 0.5 0.5 330 258 150 40\n"
    "stateTitle: 0.5 0.5 0.5 0.5 0.5 0.5 485 258 150 40\n"
    "count: 0.5 0.5 0.5 0.5 0.5 0.5 -60 -232 200 36\n"
    "commission: 0.5 0.5 0.5 0.5 0.5 0.5 180 -232 260 36\n"
    "sumTitle: 0.5 0.5 0.5 0.5 0.5 0.5 390 -232 140 36\n"
    "sum: 0.5 0.5 0.5 0.5 0.5 0.5 530 -232 140 36\n"
    "cancelAll: 0.5 0.5 0.5 0.5 0.5 0.5 40 -278 180 44\n"
    "collectAll: 0.5 0.5 0.5 0.5 0.5 0.5 230 -278 180 44\n"
    "reregistAll: 0.5 0.5 0.5 0.5 0.5 0.5 420 -278 180 44\n";

}  // namespace

// Creates the parts under the names that kSellScreenLayout uses, then applies that table to them.
// Renaming a part here means renaming its line there as well. A layout error is logged and the
// screen is still returned.
engine::SceneObject* UIExchangeSell::Build(engine::Transform* parent) {
  // Below the panel's tab strip, as the search tab.
  engine::SceneObject* root = UiParts::Rect(parent, "UIExchangeSell", {1200, 600}, {0, -40});
  auto* screen = root->AddComponent<UIExchangeSell>();
  engine::Transform* t = root->transform();
  engine::Transform* content = nullptr;
  screen->_inventoryControl = ItemsFace::Get().BuildInventoryControl(t, "UIInventoryControl");
  screen->_listScroll = UiParts::ClampedScrollArea(t, "listings", {760, 460}, {0, 0}, &content);
  // The template row lives inside the scroll content. Start hands it to the recycling view as the
  // pattern for the visible rows.
  screen->_rowTemplate = UIExchangeSellItem::Build(content)->GetComponent<UIExchangeSellItem>();
  screen->_upperInvenTab = HudMenuParts::Tabs("upperInvenTab", t, 2, 140);
  screen->_itemNameTitle = UiParts::Label(t, "itemNameTitle", {300, 40});
  screen->_priceTitle = UiParts::Label(t, "priceTitle", {200, 40});
  screen->_stateTitle = UiParts::Label(t, "stateTitle", {160, 40});
  engine::SceneObject* empty = UiParts::Rect(t, "empty", {760, 460});
  screen->_emptyMark = empty;
  screen->_emptyText = UiParts::Label(empty->transform(), "emptyText", {600, 60});
  screen->_countText = UiParts::Label(t, "count", {200, 40});
  screen->_sumTitle = UiParts::Label(t, "sumTitle", {160, 40});
  screen->_sumText = UiParts::Label(t, "sum", {200, 40});
  screen->_commissionText = UiParts::Label(t, "commission", {300, 40});
  screen->_cancelAllButton = UiParts::TextButton(t, "cancelAll", {180, 60});
  screen->_collectAllButton = UiParts::TextButton(t, "collectAll", {180, 60});
  screen->_reregistAllButton = UiParts::TextButton(t, "reregistAll", {180, 60});
  screen->_selectAllButton = UiParts::TextButton(t, "selectAll", {60, 60});
  std::string error;
  if (!engine::RectLayout::ApplyAll(*t, kSellScreenLayout, &error)) engine::Log::Warning("Exchange", "{}", error);
  // The inventory control has no line in the layout table, so it is placed by hand, at the same x
  // of -390 as the upper tabs.
  ShopUiParts::PlaceInventoryControl(screen->_inventoryControl.Get(), {-390, -25});
  return root;
}

UIExchangeSell::UIExchangeSell() = default;
UIExchangeSell::~UIExchangeSell() = default;

// Start, OnShow and UpdateSellItemList all call this, whichever runs first. The guard matters
// because a second pass would attach every click listener again, and one click would then send two
// requests.
void UIExchangeSell::InitControl() {
  if (_isInit) return;
  _isInit = true;
  // Has to be read before a list answer is handled, because OnListAnswer passes it to _list.Apply.
  _sellDuration = GameSystemValueData::GetValueById(kSaleSecondsSystemValue);
  _spriteMoneyIcon = ExchangePrices::CurrencyIcon(ExchangePrices::CurrencyKey());
  UiParts::SetText(_itemNameTitle.Get(), StringsFace::Text("comn_item_name_text"));
  UiParts::SetText(_priceTitle.Get(), StringsFace::Text("exchange_sale_price"));
  UiParts::SetText(_stateTitle.Get(), StringsFace::Text("comn_state"));
  UiParts::SetText(_emptyText.Get(), StringsFace::Text("exchange_sale_list_null_desc"));
  UiParts::SetText(_sumTitle.Get(), StringsFace::Text("exchange_sale_sum"));
  UiParts::SetText(_sumText.Get(), "0");
  UiParts::SetText(_countText.Get(), CompositeFormat::Format(StringsFace::Text("exchange_sale_register"), {0, 0}));
  // Rate is a fraction, so it is multiplied by 100 and formatted with at most two decimals: 0.05
  // gives 5 and 0.125 gives 12.5. That result is then put into the translated sentence.
  UiParts::SetText(_commissionText.Get(),
                   CompositeFormat::Format(StringsFace::Text("exchange_sale_fee_percent"),
                                           {CompositeFormat::Format("{0:0.##}", {ExchangePrices::Rate() * 100.0f})}));
  const engine::Ref<UIExchangeSell> self(this);
  // Turns a member function into a click handler. The screen is looked up at the click, so a
  // handler that outlives it does nothing.
  auto on = [self](void (UIExchangeSell::*call)()) {
    return [self, call] {
      if (UIExchangeSell* screen = self.Get()) (screen->*call)();
    };
  };
  EngineEventExtensions::AddListener(_cancelAllButton.Get(), on(&UIExchangeSell::OnClickCancelAll), UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_collectAllButton.Get(), on(&UIExchangeSell::OnClickCollectAll), UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_reregistAllButton.Get(), on(&UIExchangeSell::OnClickReregistAll), UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_selectAllButton.Get(), [self] {
    if (UIExchangeSell* screen = self.Get()) screen->OnSelectAll(!screen->_selectAll);
  }, UISoundType::ButtonClick);
  UiParts::Show(_emptyMark.Get(), false);
  // The tab handler is wired before the first tab is switched on. SetUpInventory below sets the
  // first tab's bag and sub-tabs itself, so the opening view does not depend on that handler
  // having run.
  if (UICatagoryTab* tabs = _upperInvenTab.Get()) {
    tabs->SetTabNamesKey({"invenUI_inventory", "invenUI_furniture"})
        ->SetValueChangedEvent([self](int index) {
          if (UIExchangeSell* screen = self.Get()) screen->OnValueChangedUpperCategoryTab(index);
        })
        ->SetUnCheckTextColor(engine::Color(1, 1, 1, 1))
        ->SetToggleOnIndex(0)
        ->Apply();
  }
  SetUpInventory();
  // Nothing is ticked yet, so this gives the bulk buttons their captions with a count of 0 and
  // disables them.
  RedrawBottom();
}

// Prepares the control for the character bag, matching the initial value of _curInvenType and tab
// 0. Without a control the rest of the screen still works, since the other users of
// _inventoryControl check for it too.
void UIExchangeSell::SetUpInventory() {
  engine::SceneObject* control = _inventoryControl.Get();
  if (!control) return;
  ItemsFace& items = ItemsFace::Get();
  InventoryControlSetup setup;
  setup.type = InventoryControlType::ExchangeSell;
  setup.bagType = InventoryBagType::Inventory;
  setup.isActiveSortButton = false;
  // The filter is a static function and keeps no hold on the screen.
  setup.filter = FilterInExchangeSell;
  items.SetUpInventoryControl(*control, std::move(setup));
  items.SetInventoryControlSubTabs(*control, ShopInventorySubTabs::TypesOf(kCharInven), true, kCharInven);
}

void UIExchangeSell::OnValueChangedUpperCategoryTab(int index) {
  engine::SceneObject* control = _inventoryControl.Get();
  if (!control) return;
  ItemsFace& items = ItemsFace::Get();
  // The bag of the tab (an index outside the two takes the first bag); only
  // the two tabs change the inventory and its sub-tabs.
  items.SetInventoryControlBag(*control, index == 1 ? InventoryBagType::Housing : InventoryBagType::Inventory);
  // An index such as 2 leaves here: the bag has been set to Inventory, but _curInvenType and the
  // sub-tabs keep the values of the last real tab.
  if (index != 0 && index != 1) return;
  _curInvenType = index == 1 ? kHousingInven : kCharInven;
  items.SetInventoryControlSubTabs(*control, ShopInventorySubTabs::TypesOf(_curInvenType), true, kCharInven);
}

std::vector<UIExchangeSell::ItemPtr> UIExchangeSell::FilterInExchangeSell(std::vector<ItemPtr> items) {
  // The exchange offers what a private shop would sell.
  return UIPrivateShop::FilterInPrivateShop(std::move(items));
}

// The list view does not exist before this point, and Redraw skips it while it is null. A list
// answer that came earlier is already in _list, so the Redraw at the end shows it.
void UIExchangeSell::Start() {
  InitControl();
  UpdateInventory();
  engine::SceneObject* control = _inventoryControl.Get();
  if (control && _toolTipTarget) {
    ItemsFace::Get().SetInventoryControlTooltipPosition(*control, _toolTipTarget->transform()->position());
  }
  const engine::Ref<UIExchangeSell> self(this);
  // The view calls this each time a row is bound to an index. Rows are reused, so the callbacks
  // are set again and receive the listing from the row itself; they do not capture the index,
  // which changes as the list scrolls.
  _listView = RecyclingRows::Vertical<UIExchangeSellItem>(
      _listScroll.Get(), _rowTemplate.Get(), [self](int index, UIExchangeSellItem* row) {
        UIExchangeSell* screen = self.Get();
        if (!screen || !row) return;
        row->onCheck = [self](const InfoPtr& info, bool isOn) {
          if (UIExchangeSell* s = self.Get()) s->OnCheck(info, isOn);
        };
        row->onAction = [self](State state, const InfoPtr& info) {
          if (UIExchangeSell* s = self.Get()) s->OnRowAction(state, info);
        };
        row->onEdit = [self](const InfoPtr& info) {
          if (UIExchangeSell* s = self.Get())
            s->ShowRegistPopup(UIExchangeNumpad::Mode::Edit, info->InvenItem, nullptr);
        };
        // The list may have become shorter than the index being bound. Such a row gets null, and
        // SetData hides it.
        const auto& items = screen->_list.Items();
        row->SetData(index, index < static_cast<int>(items.size()) ? items[index] : nullptr,
                     screen->_spriteMoneyIcon.Get());
      });
  UpdateInventory();
  Redraw();
}

// Subscribes to list answers while the screen is enabled and keeps the token, which OnDisable
// needs to remove exactly this listener.
void UIExchangeSell::OnEnable() {
  const engine::Ref<UIExchangeSell> self(this);
  if (ExchangeManager* exchange = ExchangeManager::Get()) {
    _listToken = exchange->EventManagementItemListRes.Add([self](const KVNF::sc_management_item_list_res& res) {
      if (UIExchangeSell* screen = self.Get()) screen->OnListAnswer(res);
    });
  }
}

void UIExchangeSell::OnDisable() {
  ExchangeManager* exchange = ExchangeManager::Get();
  if (exchange && _listToken) exchange->EventManagementItemListRes.Remove(_listToken);
  // Clearing the token makes a second disable harmless, as there is nothing left to remove.
  _listToken = {};
}

// The object is activated before the listings are requested, because OnEnable is what subscribes
// to the answer. Each showing asks again, so changes made while the screen was hidden are picked
// up.
void UIExchangeSell::OnShow(const std::vector<std::any>& /*param*/) {
  InitControl();
  sceneObject()->SetActive(true);
  UpdateSellItemList();
}

void UIExchangeSell::OnHide() { sceneObject()->SetActive(false); }

// Only sends the request; the rows change later, in OnListAnswer. InitControl comes first so that
// the sale duration is known by then.
void UIExchangeSell::UpdateSellItemList() {
  InitControl();
  if (ExchangeManager* exchange = ExchangeManager::Get())
    exchange->SendRequestInventoryItemListByQuery(ExchangeSellList::kSellContext, kSellInven);
}

void UIExchangeSell::UpdateInventory() {
  if (engine::SceneObject* control = _inventoryControl.Get()) ItemsFace::Get().RefreshInventoryControl(*control);
}

void UIExchangeSell::OnListAnswer(const KVNF::sc_management_item_list_res& res) {
  // When Apply returns false the answer is not used, and texts and rows stay as they are.
  if (!_list.Apply(res, _sellDuration)) return;
  UiParts::SetText(_countText.Get(),
                   CompositeFormat::Format(StringsFace::Text("exchange_sale_register"),
                                           {static_cast<int>(_list.Items().size()), _list.SlotCount()}));
  // The sum is grouped and has no decimals, so 1234567 reads 1,234,567 in a culture that groups
  // with commas.
  UiParts::SetText(_sumText.Get(), CompositeFormat::Format("{0:N0}", {_list.PriceSum()}));
  Redraw();
}

// Call this after any change to _list. Rows, empty mark and bulk buttons are all derived from it,
// and updating one alone would let them disagree.
void UIExchangeSell::Redraw() {
  if (_listView) _listView->MakeList(static_cast<int>(_list.Items().size()), 0);
  UiParts::Show(_emptyMark.Get(), _list.Items().empty());
  RedrawBottom();
}

// Captions and enabled states come from the same two counts. With two listings on sale and one
// expired ticked, cancel shows 2 while collect and re-register show 1, and all three can be
// clicked. A count of 0 disables its button.
void UIExchangeSell::RedrawBottom() {
  UiParts::SetText(UiParts::CaptionOf(_selectAllButton.Get()), _selectAll ? "v" : "");
  const int onSale = _list.TickedOnSale();
  const int expired = _list.TickedExpired();
  UiParts::SetText(UiParts::CaptionOf(_cancelAllButton.Get()),
                   CompositeFormat::Format(StringsFace::Text("exchange_multi_cancel"), {onSale}));
  UiParts::SetText(UiParts::CaptionOf(_collectAllButton.Get()),
                   CompositeFormat::Format(StringsFace::Text("exchange_multi_collect"), {expired}));
  UiParts::SetText(UiParts::CaptionOf(_reregistAllButton.Get()),
                   CompositeFormat::Format(StringsFace::Text("exchange_multi_re_register"), {expired}));
  UiParts::SetInteractable(_cancelAllButton.Get(), onSale > 0);
  UiParts::SetInteractable(_collectAllButton.Get(), expired > 0);
  UiParts::SetInteractable(_reregistAllButton.Get(), expired > 0);
}

// The tick is stored on the listing, not on the row, so it survives the row being reused.
// Unticking one listing clears the select-all mark, but ticking them one by one never sets it. The
// listing must not be null; the row checks that before calling.
void UIExchangeSell::OnCheck(const InfoPtr& info, bool isOn) {
  info->SetCheckBoxValue(isOn);
  if (!isOn) _selectAll = false;
  Redraw();
}

// The flag drives the mark on the button, while SetAll changes the listings themselves; both have
// to be set before the redraw.
void UIExchangeSell::OnSelectAll(bool isOn) {
  _selectAll = isOn;
  _list.SetAll(isOn);
  Redraw();
}

// ---- registering and re-pricing ----

void UIExchangeSell::ShowRegistPopup(UIExchangeNumpad::Mode mode, const ItemPtr& invenItem, std::function<void()> onCloseEvent) {
  // A copy is kept for OnNumpadFinish, which runs it when an entry is accepted. The pad receives
  // the callback too, and it is moved there last, after this copy was made.
  _OnCloseNumpad = onCloseEvent;
  UIExchangeNumpad* pad = UIExchangeNumpad::CreateOrGetDefault();
  if (!pad || !invenItem) return;
  engine::Transform* padTransform = pad->sceneObject()->transform();
  // Moves the pad one place down among its siblings, for example from index 3 to 2. At index 0
  // there is no lower place, so it stays.
  if (const int index = padTransform->GetSiblingIndex(); index > 0) padTransform->SetSiblingIndex(index - 1);
  const engine::Ref<UIExchangeSell> self(this);
  // The mode is captured with the callback, so OnNumpadFinish knows whether the numbers are for a
  // new listing or a new price.
  pad->SetData(mode, invenItem, 0,
               [self, mode](const ItemPtr& item, std::int64_t count, std::int64_t price) {
                 if (UIExchangeSell* screen = self.Get()) screen->OnNumpadFinish(mode, item, count, price);
               },
               std::move(onCloseEvent));
}

// Tells which inventory an item is moved out of when it is listed. Raw materials and housing items
// have their own; every other location is treated as the character bag.
int UIExchangeSell::HomeOf(const KVNFCopyClass::InvenItem& item) {
  const std::shared_ptr<GameItemStorageData> storage = GameItemStorageData::FindSingle(item.record().filter());
  const int loc = storage ? storage->dataStoreLoc : 0;
  return loc == kRawMaterialInven ? kRawMaterialInven : loc == kHousingInven ? kHousingInven : kCharInven;
}

void UIExchangeSell::OnNumpadFinish(UIExchangeNumpad::Mode mode, const ItemPtr& item, std::int64_t count,
                                    std::int64_t price) {
  // The count is tested first, so a count of 0 with a price of 0 reports the count. Returning here
  // skips the close callback and the hiding of the pad.
  if (count < 1 || price < 1) {
    UIFrameworkFace::Get().ShowNoticePopup(StringsFace::Text(count < 1 ? "privateStore_ui_41" : "privateStore_ui_42"));
    return;
  }
  if (!item || !ItemsFace::Get().HasItemQueryManager()) return;
  // Runs a local copy, so a callback that opens the numpad again can replace _OnCloseNumpad
  // without destroying the function being executed.
  if (std::function<void()> close = _OnCloseNumpad) close();
  if (UIExchangeNumpad* pad = UIExchangeNumpad::GetDefault()) pad->Hide();
  // A new price changes the existing listing by its id. No item moves, so the count is not sent.
  if (mode == UIExchangeNumpad::Mode::Edit) {
    SendAction(static_cast<int>(Action::EditPrice), {item->Id()}, price, "exchange_sale_edit_price_sysmsg");
    return;
  }
  KVNF::ItemIdAmountParam entry;
  entry.set_itemids(item->Id());
  entry.set_amount(count);
  // The price covers the whole amount: the listing's row shows it as the total and works out the
  // each price from it and the count.
  entry.set_price(price);
  SendMove(Ctx::Regist, {entry}, HomeOf(*item), kSellInven);
}

// ---- taking back and re-registering ----

void UIExchangeSell::OnRowAction(State state, const InfoPtr& info) {
  // A single row takes the same way as the bulk buttons, with one entry holding the listing's full
  // count and price.
  if (!info || !ItemsFace::Get().HasItemQueryManager()) return;
  KVNF::ItemIdAmountParam entry;
  entry.set_itemids(info->ID);
  entry.set_amount(info->InvenItem->Count());
  entry.set_price(info->InvenItem->record().price());
  // An expired listing is collected and a running one cancelled. Both are moves out of the sell
  // inventory with no target named; the context tells them apart and later selects the message.
  SendMove(state == State::Failed ? Ctx::Retrieval : Ctx::Regist_Cancel, {entry}, kSellInven, kNone);
}

void UIExchangeSell::OnClickCancelAll() {
  const auto entries = _list.Entries(State::InProgress);
  // The button is disabled at a count of 0, but the entries are gathered afresh here and an empty
  // request is never sent.
  if (!entries.empty()) SendMove(Ctx::Regist_Cancel, entries, kSellInven, kNone);
}

void UIExchangeSell::OnClickCollectAll() {
  const auto entries = _list.Entries(State::Failed);
  if (!entries.empty()) SendMove(Ctx::Retrieval, entries, kSellInven, kNone);
}

void UIExchangeSell::OnClickReregistAll() {
  const auto ids = _list.Ids(State::Failed);
  // Re-registering is an item action on the listings' ids, not a move. No price was entered, so 0
  // is passed.
  if (!ids.empty()) SendAction(static_cast<int>(Action::Reregist), ids, 0, "exchange_sale_re_register_sysmsg");
}

// Common way out for registering, cancelling and collecting. The context goes with the request and
// OnChangeAnswer reads it back from the answer, so the callback need not remember which of them
// was sent.
void UIExchangeSell::SendMove(std::int64_t context, const std::vector<KVNF::ItemIdAmountParam>& entries, int from, int to) {
  ExchangeManager* exchange = ExchangeManager::Get();
  if (!exchange) return;
  const engine::Ref<UIExchangeSell> self(this);
  exchange->SendManagementItemChangeReq(context, Define::Inventory::ChangeAction::Move, entries, from, to, [self](const KVNF::sc_management_item_change_res& res) {
    if (UIExchangeSell* screen = self.Get()) screen->OnChangeAnswer(res);
  });
}

// The success key is held as a plain pointer until the answer arrives, so it must outlive the
// request. The callers pass string literals, which do.
void UIExchangeSell::SendAction(int actionType, const std::vector<std::int64_t>& ids, std::int64_t price, const char* successKey) {
  ExchangeManager* exchange = ExchangeManager::Get();
  if (!exchange) return;
  const engine::Ref<UIExchangeSell> self(this);
  exchange->SendExchangeItemAction(0, static_cast<Action>(actionType), 0, ids, price, 0, 0,
                                   [self, successKey](const KVNF::sc_exchange_item_action_res& res) {
                                     if (UIExchangeSell* screen = self.Get()) screen->OnActionAnswer(res, successKey);
                                   });
}

void UIExchangeSell::OnChangeAnswer(const KVNF::sc_management_item_change_res& res) {
  if (res.result() != 0) {
    // Result 5 has two messages. When the answer is for a move and names the sell inventory, the
    // item was on its way back, so the bag message is shown; otherwise it was being listed and the
    // sell slot message is shown.
    const bool back = res.action() == static_cast<int>(Define::Inventory::ChangeAction::Move) && res.inven_type() == kSellInven;
    Top(res.result() == 4    ? "comn_FailMsg_gold"
        : res.result() == 5  ? (back ? "exchange_error_bag_slot" : "exchange_error_sell_slot")
        : res.result() == 19 ? "item_change_failed19"
                             : "comn_FailMsg_redo");
    // The listings are requested after a failure too, so the rows show what the server holds and
    // not what the player tried.
    UpdateSellItemList();
    return;
  }
  UpdateSellItemList();
  // The context picks the message; an answer with any other context refreshes the list silently.
  if (res.context() == Ctx::Regist) Top("exchange_sale_register_sysmsg");
  if (res.context() == Ctx::Regist_Cancel) Top("exchange_sale_cancel_sysmsg");
  if (res.context() == Ctx::Retrieval) Top("exchange_sale_collect_sysmsg");
}

void UIExchangeSell::OnActionAnswer(const KVNF::sc_exchange_item_action_res& res, const char* successKey) {
  // Every result other than 0 gets the same message, whatever the action was.
  if (res.result() != 0) {
    Top("exchange_sale_refresh_sysmsg");
    UpdateSellItemList();
    return;
  }
  UpdateSellItemList();
  Top(successKey);
}
