/*
 * Lists the player's exchange sales, either those waiting to be settled or, when built as the
 * record, those already settled. One flag set at build time picks the request context, the
 * inventory and several texts. Showing the screen sends a list request; the answer comes back
 * through an event held only while the screen is enabled, rebuilds the sorted items and redraws
 * the rows, count and sum. Settling never edits the items here: it sends a move request, and a
 * successful answer asks for the list again, so the rows change only by way of a list answer.
 */
#include "features/exchange/sell/UIExchangeSettlement.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/exchange/exchange/model/ExchangeManagementItemContext.h"
#include "features/exchange/exchange/model/ExchangeManager.h"
#include "features/exchange/sell/ExchangePrices.h"
#include "features/exchange/sell/SettlementItemInfo.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

using Define::Inventory::kRecordInven;
using Define::Inventory::kSettlementInven;

using UI::Exchange::ExchangeManager;

namespace {

// The column titles over the sales, the count and sum line with the
// settle-all button (its notice mark on its corner) along the bottom.
constexpr const char* kSettlementScreenLayout =
    "list: 0.5 0.5 0.5 0.5 0.5 0.5 0 10 960 440\n"
    "empty: 0.5 0.5 0.5 0.5 0.5 0.5 0 10 960 440\n"
    "itemNameTitle: 0.5 0.5 0.5 0.5 0.5 0.5 -210 258 260 40\n"
    "sellPriceTitle: 0.5 0.5 0.5 0.5 0.5 0.5 -5 258 140 40\n"
    "settlementPriceTitle: 0.5 0.5 0.5 0.5 0.5 0.5 175 258 140 40\n"
    "lastColumnTitle: 0.5 0.5 0.5 0.5 0.5 0.5 385 258 180 40\n"
    "countTitle: 0.5 0.5 0.5 0.5 0.5 0.5 -380 -250 200 40\n"
    "count: 0.5 0.5 0.5 0.5 0.5 0.5 -215 -250 120 40\n"
    "sumTitle: 0.5 0.5 0.5 0.5 0.5 0.5 -40 -250 200 40\n"
    "sum: 0.5 0.5 0.5 0.5 0.5 0.5 165 -250 200 40\n"
    "sumMoneyIcon: 0.5 0.5 0.5 0.5 0.5 0.5 285 -250 32 32\n"
    "settleAll: 0.5 0.5 0.5 0.5 0.5 0.5 402 -250 180 60\n"
    "notice: 0.5 0.5 0.5 0.5 0.5 0.5 485 -222 20 20\n";

}  // namespace

engine::SceneObject* UIExchangeSettlement::Build(engine::Transform* parent, bool isRecord) {
  engine::SceneObject* root =
      UiParts::Rect(parent, isRecord ? "UIExchangeRecordSettlement" : "UIExchangeSettlement", {1000, 600}, {0, -40});
  auto* screen = root->AddComponent<UIExchangeSettlement>();
  // Must be set before InitControl first runs, since that picks the texts and decides whether the
  // settle-all listener is added, and it runs only once. OnEnable itself does not read the flag;
  // its listener does so when an answer arrives.
  screen->_isRecord = isRecord;
  engine::Transform* t = root->transform();
  engine::Transform* content = nullptr;
  screen->_scrollRect = UiParts::ClampedScrollArea(t, "list", {960, 460}, {0, 0}, &content);
  screen->_rowTemplate = UIExchangeSettlementItem::Build(content)->GetComponent<UIExchangeSettlementItem>();
  screen->_emptyPanel = UiParts::Rect(t, "empty", {960, 460});
  screen->_countText = UiParts::Label(t, "count", {120, 40});
  screen->_sumText = UiParts::Label(t, "sum", {200, 40});
  screen->_settleAllButton = UiParts::TextButton(t, "settleAll", {200, 60});
  screen->_noticeMark = UiParts::Rect(t, "notice", {20, 20});
  screen->_itemNameTitle = UiParts::Label(t, "itemNameTitle", {260, 40});
  screen->_sellPriceTitle = UiParts::Label(t, "sellPriceTitle", {160, 40});
  screen->_settlementPriceTitle = UiParts::Label(t, "settlementPriceTitle", {160, 40});
  screen->_lastColumnTitle = UiParts::Label(t, "lastColumnTitle", {200, 40});
  screen->_countTitle = UiParts::Label(t, "countTitle", {200, 40});
  screen->_sumTitle = UiParts::Label(t, "sumTitle", {200, 40});
  screen->_emptyText = UiParts::Label(screen->_emptyPanel->transform(), "emptyText", {600, 40});
  screen->_sumMoneyIcon = UiParts::Rect(t, "sumMoneyIcon", {32, 32})->AddComponent<engine::Image>();
  UiParts::Show(screen->_settleAllButton.Get(), !isRecord);
  std::string error;
  // The layout table is keyed by the child names given above, so renaming a part means renaming
  // its table entry too. The table runs last and has its own sizes: settleAll is created 200 wide
  // but listed as 180. A failure is only logged, and the screen is still returned.
  if (!engine::RectLayout::ApplyAll(*t, kSettlementScreenLayout, &error)) engine::Log::Warning("Exchange", "{}", error);
  return root;
}

UIExchangeSettlement::UIExchangeSettlement() = default;
UIExchangeSettlement::~UIExchangeSettlement() = default;

void UIExchangeSettlement::InitControl() {
  // Start, OnShow and UpdateSettlementItemList all call this, and whichever comes first does the
  // work. Without the guard a later call would add a second settle-all listener and put the count
  // and sum back to 0.
  if (_isInit) return;
  _isInit = true;
  InitCurrency();
  InitTexts();
  UiParts::Show(_noticeMark.Get(), false);
  UiParts::Show(_emptyPanel.Get(), false);
  UiParts::SetText(_countText.Get(), "0");
  UiParts::SetText(_sumText.Get(), "0");
  if (!_isRecord) {
    UiParts::SetText(UiParts::CaptionOf(_settleAllButton.Get()), StringsFace::Text("exchange_payout_all"));
    // The callbacks hold a Ref instead of the bare pointer and test it on each call, because a
    // click or a server answer may come when the screen is gone.
    const engine::Ref<UIExchangeSettlement> self(this);
    EngineEventExtensions::AddListener(_settleAllButton.Get(), [self] {
      if (UIExchangeSettlement* screen = self.Get()) screen->OnSettleAll();
    }, UISoundType::ButtonClick);
  }
}

void UIExchangeSettlement::InitCurrency() {
  _currencyKey = ExchangePrices::CurrencyKey();
  _spriteMoneyIcon = ExchangePrices::CurrencyIcon(_currencyKey);
  if (engine::Image* icon = _sumMoneyIcon.Get()) icon->SetSprite(_spriteMoneyIcon.Get());
}

void UIExchangeSettlement::InitTexts() {
  UiParts::SetText(_itemNameTitle.Get(), StringsFace::Text("comn_item_name_text"));
  UiParts::SetText(_sellPriceTitle.Get(), StringsFace::Text("exchange_sale_price"));
  UiParts::SetText(_settlementPriceTitle.Get(), StringsFace::Text("exchange_payout_price"));
  UiParts::SetText(_lastColumnTitle.Get(), StringsFace::Text(_isRecord ? "exchange_sale_time" : "privateStore_ui_03"));
  UiParts::SetText(_countTitle.Get(), StringsFace::Text(_isRecord ? "exchange_payout_history" : "exchange_payout_count"));
  UiParts::SetText(_sumTitle.Get(), StringsFace::Text("exchange_payout_price_sum"));
  UiParts::SetText(_emptyText.Get(),
                   StringsFace::Text(_isRecord ? "exchange_payout_null_desc" : "exchange_payout_list_null_desc"));
}

void UIExchangeSettlement::Start() {
  // Comes before the first draw because the rows take the currency icon that InitCurrency stores.
  InitControl();
  _scrollView = RecyclingRows::Vertical<UIExchangeSettlementItem>(
      _scrollRect.Get(), _rowTemplate.Get(), [this](int index, UIExchangeSettlementItem* row) {
        if (!row) return;
        const engine::Ref<UIExchangeSettlement> self(this);
        // Set on every fill, not once per row, since a recycled row object may be handed any
        // index.
        row->SetSettlementButtonEvent([self](const InfoPtr& sale) {
          if (UIExchangeSettlement* screen = self.Get()) screen->Settle({sale});
        });
        // An index past the end passes a null sale instead of reading outside the vector.
        row->SetData(index, index < static_cast<int>(_items.size()) ? _items[index] : nullptr, _isRecord,
                     _spriteMoneyIcon.Get());
      });
  // A list answer may have arrived before the scroll view existed. Redraw then skipped the rows
  // but kept the items, so this call shows them.
  Redraw();
}

void UIExchangeSettlement::OnEnable() {
  if (ExchangeManager* exchange = ExchangeManager::Get()) {
    const engine::Ref<UIExchangeSettlement> self(this);
    _listToken = exchange->EventManagementItemListRes.Add([self](const KVNF::sc_management_item_list_res& res) {
      if (UIExchangeSettlement* screen = self.Get()) screen->OnListAnswer(res);
    });
  }
}

void UIExchangeSettlement::OnDisable() {
  ExchangeManager* exchange = ExchangeManager::Get();
  if (exchange && _listToken) exchange->EventManagementItemListRes.Remove(_listToken);
  // Clearing the token makes a second disable harmless and leaves the next OnEnable to store a
  // fresh one.
  _listToken = {};
}

void UIExchangeSettlement::OnShow(const std::vector<std::any>& /*param*/) {
  InitControl();
  // Activation precedes the request so that the list listener added by OnEnable is there for the
  // answer.
  sceneObject()->SetActive(true);
  UpdateSettlementItemList();
}

void UIExchangeSettlement::OnHide() { sceneObject()->SetActive(false); }

void UIExchangeSettlement::UpdateSettlementItemList() {
  InitControl();
  if (ExchangeManager* exchange = ExchangeManager::Get()) exchange->SendRequestInventoryItemListByQuery(Context(), Inven());
}

void UIExchangeSettlement::OnListAnswer(const KVNF::sc_management_item_list_res& res) {
  // Contexts and inventories are separate numberings that overlap: 13 is the settlement context
  // but also the record inventory, so the two checks here can't stand in for each other.
  if (res.context() != Context()) return;  // another screen's list
  // The answer replaces the whole list. One with the right context but no items for this inventory
  // leaves the screen empty.
  _items.clear();
  for (const KVNF::InvenItemQueryResult& query : res.query()) {
    if (query.inven_type() != Inven()) continue;
    for (const KVNF::InvenItem& record : query.item()) _items.push_back(std::make_shared<SettlementItemInfo>(&record));
  }
  // Latest sale first, and on equal times the higher ID first. Sales with time 500 and ID 7, time
  // 500 and ID 9, time 800 and ID 3 come out as 3, 9, 7.
  std::stable_sort(_items.begin(), _items.end(), [](const InfoPtr& a, const InfoPtr& b) {
    if (a->SellRecordTimeUTC != b->SellRecordTimeUTC) return a->SellRecordTimeUTC > b->SellRecordTimeUTC;
    return a->ID > b->ID;
  });
  Redraw();
}

void UIExchangeSettlement::Redraw() {
  if (_scrollView) _scrollView->MakeList(static_cast<int>(_items.size()), 0);
  UiParts::Show(_emptyPanel.Get(), _items.empty());
  std::int64_t sum = 0;
  // The sum stops at the largest 64-bit value instead of wrapping. The test compares the price
  // with the room left, so it need not form the overflowing total: with 10 left, a price of 25
  // gives the maximum. This relies on the running sum not being negative.
  for (const InfoPtr& sale : _items)
    sum = sale->Settlement_Price > std::numeric_limits<std::int64_t>::max() - sum ? std::numeric_limits<std::int64_t>::max()
                                                                                 : sum + sale->Settlement_Price;
  UiParts::SetText(_countText.Get(), CompositeFormat::Format("{0}", {static_cast<int>(_items.size())}));
  UiParts::SetText(_sumText.Get(), CompositeFormat::Format("{0:N0}", {sum}));
  // The record leaves here because Build hid its settle-all button and InitControl its notice
  // mark; going on would show the mark over any non-empty record.
  if (_isRecord) return;
  UiParts::SetInteractable(_settleAllButton.Get(), !_items.empty());
  UiParts::Show(_noticeMark.Get(), !_items.empty());
}

void UIExchangeSettlement::OnSettleAll() { Settle(_items); }

void UIExchangeSettlement::Settle(const std::vector<InfoPtr>& sales) {
  ExchangeManager* exchange = ExchangeManager::Get();
  // Each of these cases returns silently, with no request and no message. The record check matters
  // because rows get the settle event on both kinds of screen.
  if (_isRecord || sales.empty() || !exchange || !ItemsFace::Get().HasItemQueryManager()) return;
  std::vector<KVNF::ItemIdAmountParam> entries;
  // One entry per sale, carrying only its ID: settling sales 7 and 9 sends a single request with
  // two entries. The IDs are copied before sending, so the caller's vector, which for settle-all
  // is the item list itself, is not read afterwards.
  for (const InfoPtr& sale : sales) entries.emplace_back().set_itemids(sale->ID);
  const engine::Ref<UIExchangeSettlement> self(this);
  exchange->SendManagementItemChangeReq(ExchangeManagementItemContext::Settlement, Define::Inventory::ChangeAction::Move, entries, kSettlementInven,
                                        kRecordInven, [self](const KVNF::sc_management_item_change_res& res) {
                                          if (UIExchangeSettlement* screen = self.Get()) screen->OnSettleAnswer(res);
                                        });
}

void UIExchangeSettlement::OnSettleAnswer(const KVNF::sc_management_item_change_res& res) {
  HudFace& hud = HudFace::Get();
  switch (res.result()) {
    case 0:
      hud.OpenTopMessageByKey("exchange_payout_complete_sysmsg");
      // Only result 0 refreshes the list; the other results show a message and leave the rows as
      // they were, ready for another try. If the screen has been hidden by now, its list listener
      // is gone, and the next OnShow requests the list again.
      UpdateSettlementItemList();
      return;
    case 4: hud.OpenTopMessageByKey("comn_FailMsg_gold"); return;
    case 5: hud.OpenTopMessageByKey("exchange_error_bag_slot"); return;
    default: hud.OpenTopMessageByKey("comn_FailMsg_redo"); return;
  }
}
