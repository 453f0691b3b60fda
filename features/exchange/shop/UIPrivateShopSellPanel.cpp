/*
 * Builds and drives the shop panel that lists either the player's own registered items or those of
 * another player's shop. Build creates the widgets, InitControl wires them once, and Start creates
 * the recycled list, whose callback fills a row whenever it is drawn. SetSellItems loads the items
 * and, for the own shop, the slot data that the row count, the expansion row and the free-slot
 * search read; RefreshItemList reloads the own items against that same slot data. Selling status
 * and remaining time arrive through separate setters. Server requests go out through the owning
 * shop, and most button visibility follows the shop mode and the selling status.
 */
#include "features/exchange/shop/UIPrivateShopSellPanel.h"

#include <algorithm>
#include <cctype>

#include "actor/ActorCodes.h"
#include "core/MirelClock.h"
#include "data/rows/GameItemStorageData.h"
#include "data/rows/GameStorageSlotData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/PrivateShopState.h"
#include "features/exchange/shop/ShopCommission.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "features/exchange/shop/UIPrivateShop.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"
#include "world/capsule/MirelCapsuleManager.h"

using Define::Inventory::kShopInven;

namespace {

using Define::Inventory::kCharInven;
using Define::Inventory::kRawMaterialInven;
using Define::Inventory::kHousingInven;

void Notice(const char* key) { UIFrameworkFace::Get().ShowNoticePopup(StringsFace::Text(key)); }

// The commission, the registered count and the time left along the top,
// the column titles over the slot rows, the open/stop, chat and slot
// buttons along the bottom.
constexpr const char* kSellPanelLayout =
    "commissionTitle: 0.5 0.5 0.5 0.5 0.5 0.5 -300 270 180 36\n"
    "commissionText: 0.5 0.5 0.5 0.5 0.5 0.5 -165 270 80 36\n"
    "registCount: 0.5 0.5 0.5 0.5 0.5 0.5 0 270 160 36\n"
    "remainTimeTitle: 0.5 0.5 0.5 0.5 0.5 0.5 200 270 140 36\n"
    "remainTimeTitle/remainTimeText: 0.5 0.5 0.5 0.5 0.5 0.5 115 0 90 36\n"
    "columnTitle0: 0.5 0.5 0.5 0.5 0.5 0.5 -175 230 220 36\n"
    "columnTitle1: 0.5 0.5 0.5 0.5 0.5 0.5 -10 230 80 36\n"
    "columnTitle2: 0.5 0.5 0.5 0.5 0.5 0.5 100 230 110 36\n"
    "columnTitle3: 0.5 0.5 0.5 0.5 0.5 0.5 225 230 110 36\n"
    "list: 0.5 0.5 0.5 0.5 0.5 0.5 0 -10 780 440\n"
    "sellActionButton: 0.5 0.5 0.5 0.5 0.5 0.5 -200 -265 180 50\n"
    "chattingButton: 0.5 0.5 0.5 0.5 0.5 0.5 0 -265 180 50\n"
    "addSlotButton: 0.5 0.5 0.5 0.5 0.5 0.5 200 -265 180 50\n";

}  // namespace

// The panel is laid out last because the layout text addresses widgets by name, so each must
// already exist. Its positions and sizes take over from the ones given while creating the widgets.
// A layout error is only logged, and the panel is still returned.
engine::SceneObject* UIPrivateShopSellPanel::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIPrivateShopSellPanel", {800, 600});
  auto* panel = root->AddComponent<UIPrivateShopSellPanel>();
  engine::Transform* t = root->transform();
  panel->_columnTitles = UITheme::ColumnTitles(t, 4);
  panel->_commissionTitle = UiParts::Label(t, "commissionTitle", {200, 40});
  panel->_commissionText = UiParts::Label(t, "commissionText", {120, 40});
  panel->_registCountText = UiParts::Label(t, "registCount", {200, 40});
  panel->_remainTimeTitle = UiParts::Label(t, "remainTimeTitle", {200, 40});
  // Created as a child of the title, which is why the code shows and hides only the title: the
  // time goes with it. The layout path "remainTimeTitle/remainTimeText" depends on this nesting,
  // and its position is relative to the title.
  panel->_remainTimeText = UiParts::Label(panel->_remainTimeTitle->transform(), "remainTimeText", {200, 40});
  panel->_sellActionButton = UiParts::TextButton(t, "sellActionButton", {200, 60});
  panel->_chattingButton = UiParts::TextButton(t, "chattingButton", {200, 60});
  panel->_addSlotButton = UiParts::TextButton(t, "addSlotButton", {200, 60});
  engine::SceneObject* list = UiParts::Rect(t, "list", {780, 460});
  panel->_listObject = list;
  engine::Transform* content = nullptr;
  panel->_scrollRect = UiParts::ClampedScrollArea(list->transform(), "scroll", {780, 460}, {0, 0}, &content);
  // One row is built inside the scroll content as the pattern for the list; Start hands it to the
  // recycling view, which needs it to exist by then.
  panel->_rowTemplate = UISellListItem::Build(content)->GetComponent<UISellListItem>();
  std::string error;
  if (!engine::RectLayout::ApplyAll(*t, kSellPanelLayout, &error)) engine::Log::Warning("PrivateShop", "{}", error);
  return root;
}

UIPrivateShopSellPanel::UIPrivateShopSellPanel() = default;
UIPrivateShopSellPanel::~UIPrivateShopSellPanel() = default;

// Called from Start and from the public setters, since the owner may set data before Start has
// run. The flag makes repeated calls harmless; without it each call would add the click and state
// listeners again, and one click would run its handler several times.
void UIPrivateShopSellPanel::InitControl() {
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<UIPrivateShopSellPanel> self(this);
  // Wraps a member function so that a click looks the panel up through the reference first and
  // does nothing once the panel is gone.
  auto on = [self](void (UIPrivateShopSellPanel::*call)()) {
    return [self, call] {
      if (UIPrivateShopSellPanel* panel = self.Get()) (panel->*call)();
    };
  };
  EngineEventExtensions::AddListener(_addSlotButton.Get(), on(&UIPrivateShopSellPanel::OnClickSlotExpend), UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_chattingButton.Get(), on(&UIPrivateShopSellPanel::OnClickChattingButton), UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_sellActionButton.Get(), on(&UIPrivateShopSellPanel::OnClickSellActionButton), UISoundType::MatchingMade);
  UITheme::SetTitles(_columnTitles, {"privateStore_ui_31", "privateStore_ui_15", "privateStore_ui_16", "privateStore_ui_17"});
  UiParts::SetText(_commissionTitle.Get(), StringsFace::Text("privateStore_ui_09"));
  UiParts::SetText(_remainTimeTitle.Get(), StringsFace::Text("privateStore_ui_08"));
  UiParts::SetText(UiParts::CaptionOf(_sellActionButton.Get()), StringsFace::Text("privateStore_ui_13"));
  UiParts::SetText(UiParts::CaptionOf(_chattingButton.Get()), StringsFace::Text("privateStore_ui_29"));
  _commitionRate = static_cast<float>(ShopCommission::Rate());
  // The rows announce a confirmed take-back and a slot expansion on the shop's state.
  PrivateShopState& state = *PrivateShopState::getDefault();
  // A row has no direct link to this panel: it raises these events on the shared shop state, and
  // the panel turns them into requests. The expansion event runs the same handler as the add-slot
  // button.
  state.ItemTakeBackConfirmed.Add(this, &UIPrivateShopSellPanel::OnUnRegistItemSlot);
  state.SlotExpandRequested.Add(this, &UIPrivateShopSellPanel::OnClickSlotExpend);
}

void UIPrivateShopSellPanel::Start() {
  InitControl();
  _scrollView = RecyclingRows::Vertical<UISellListItem>(
      _scrollRect.Get(), _rowTemplate.Get(), [this](int index, UISellListItem* item) { OnUpdateSellListItem(index, item); });
  // Items may have been set before the view existed. RemakeList then only stored the count, so the
  // list is made here from that stored number.
  if (_scrollView) _scrollView->MakeList(_rowCount, 0);
}

// Without an owning shop this answers false, so the panel behaves as the own shop. Callers that
// get true may use the shop pointer without another check.
bool UIPrivateShopSellPanel::IsOtherMode() const {
  const UIPrivateShop* shop = _uiPrivateShop.Get();
  return shop && shop->GetShopMode() == UIPrivateShop::ShopMode::Other;
}

// The count is stored even when there is no view yet, so that Start can catch up. The rows
// themselves are filled later through OnUpdateSellListItem, so the item list must be up to date
// before this call.
void UIPrivateShopSellPanel::RemakeList(int count) {
  _rowCount = count;
  if (_scrollView) _scrollView->MakeList(count, 0);
}

int UIPrivateShopSellPanel::GetOpenSlotCount() const { return _openSlotData ? _openSlotData->slotCount : 0; }

int UIPrivateShopSellPanel::GetNextOpenSlotCount() const { return _nextOpenSlotData ? _nextOpenSlotData->slotCount : 0; }

// Must run before anything that relies on the slot data. In the own shop the list length follows
// the slot capacity, in another shop the number of items.
void UIPrivateShopSellPanel::SetSellItems() {
  InitControl();
  _rowCount = 0;
  UiParts::Show(_commissionText.Get(), true);
  if (IsOtherMode()) {
    UiParts::Show(_addSlotButton.Get(), false);
    UiParts::Show(_commissionTitle.Get(), false);
    _registItemList = _uiPrivateShop->GetShopItemList();
    // Rows of another shop are addressed by position in this vector, so sorting by slot gives the
    // display order. The gaps close up: items in slots 2, 5 and 7 fill rows 0, 1 and 2.
    std::stable_sort(_registItemList.begin(), _registItemList.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->record().slot() < b->record().slot(); });
    UiParts::Show(_listObject.Get(), !_registItemList.empty());
    RemakeList(static_cast<int>(_registItemList.size()));
    UiParts::Show(_registCountText.Get(), false);
    return;
  }
  const int capacity = ItemsFace::Get().GetInvenMaxCount(kShopInven);
  _openSlotData = GameStorageSlotData::FindBySlotCount(kShopInven, capacity);
  _nextOpenSlotData = GameStorageSlotData::FindNextBySlotCount(kShopInven, capacity);
  // One extra row is reserved for buying the next slot step, if there is one. With a capacity of
  // 10 that makes 11 rows, and at the last step it stays at 10. This is therefore a row count,
  // while GetOpenSlotCount gives the usable slots.
  _openSlotCnt = capacity + (_nextOpenSlotData ? 1 : 0);
  // Slots can't be expanded while selling. SetSellStatus applies the same condition, so the button
  // ends up right whichever of the two is called last.
  UiParts::Show(_addSlotButton.Get(), _nextOpenSlotData && _sellStatus != SellStatus::Sell);
  RefreshItemList();
}

// Reloads the items without looking up the slot data again, so the row count stays that of the
// last SetSellItems. After a change of capacity, SetSellItems has to run instead.
void UIPrivateShopSellPanel::RefreshItemList() {
  _registItemList = ShopUiParts::CopiesOf(kShopInven);
  // The rate is kept as a fraction, so 0.125 is shown as 12.5 percent.
  UiParts::SetText(_commissionText.Get(), CompositeFormat::Format("{0:.##}%", {_commitionRate * 100.0f}));
  UiParts::Show(_registCountText.Get(), true);
  UiParts::SetText(_registCountText.Get(),
                   CompositeFormat::Format(StringsFace::Text("privateStore_ui_10"),
                                           {static_cast<int>(_registItemList.size()), GetOpenSlotCount()}));
  RemakeList(_openSlotCnt);
}

// Called by the scroll view for each row it draws or refreshes. Rows are reused, so every valid
// row must set its full state here rather than rely on what it showed before.
void UIPrivateShopSellPanel::OnUpdateSellListItem(int index, UISellListItem* item) {
  if (!item) return;
  if (IsOtherMode()) {
    // The index is checked because it addresses the item vector directly here, while the own shop
    // searches by slot number.
    if (index >= 0 && index < static_cast<int>(_registItemList.size()))
      item->SetData(UISellListItem::ShowType::Buy, _registItemList[index], _uiPrivateShop->GetOtherActor(), 0);
    return;
  }
  // Slot numbers start at 1 and row indexes at 0. With five open slots and an item in slot 3, row
  // 2 shows that item, rows 0, 1, 3 and 4 are empty, and row 5 offers the expansion.
  const auto it = std::find_if(_registItemList.begin(), _registItemList.end(),
                               [index](const ItemPtr& i) { return i->record().slot() == index + 1; });
  if (it != _registItemList.end()) {
    item->SetData(UISellListItem::ShowType::Cancel, *it, -1, 0);
  } else if (GetOpenSlotCount() == index) {
    item->SetData(UISellListItem::ShowType::Expend, nullptr, -1, 0);
  } else {
    item->SetData(UISellListItem::ShowType::Empty, nullptr, -1, 0);
    return;
  }
  // Reached for registered items and the expansion row only, as an empty row has returned already.
  // Taking back an item and buying a slot are both blocked while the shop is selling.
  item->SetEnableButton(_sellStatus != SellStatus::Sell);
}

// Tries the slot numbers upwards from 1, so gaps are filled first: with five open slots and items
// in 1 and 3, the result is 2. Callers must treat both 0 and -1 as no usable slot. The answer
// reflects the item list as last loaded.
int UIPrivateShopSellPanel::GetSlotIndexPossibleRegist() const {
  if (!ItemsFace::Get().HasItemQueryManager()) return 0;
  for (int i = 0; i < GetOpenSlotCount(); ++i) {
    const bool taken = std::any_of(_registItemList.begin(), _registItemList.end(),
                                   [i](const ItemPtr& item) { return item->record().slot() == i + 1; });
    if (!taken) return i + 1;
  }
  return -1;
}

// Sends a move of the whole stack out of the shop inventory. Nothing changes in the local list
// here; the row stays until the items are loaded again.
void UIPrivateShopSellPanel::OnUnRegistItemSlot(const ItemPtr& invenItem) {
  UIPrivateShop* shop = _uiPrivateShop.Get();
  if (!shop || !invenItem) return;
  KVNF::ItemIdAmountParam param;
  param.set_amount(invenItem->Count());
  param.set_itemids(invenItem->Id());
  param.set_slot(0);
  param.set_price(invenItem->record().price());
  const std::shared_ptr<GameItemStorageData> storage = GameItemStorageData::FindSingle(invenItem->record().filter());
  const int loc = storage ? storage->dataStoreLoc : 0;
  // The item goes back to the inventory its storage data names, but only raw material and housing
  // are honoured. Any other location, or missing storage data, leads to the character inventory.
  const int back = loc == kRawMaterialInven ? kRawMaterialInven : loc == kHousingInven ? kHousingInven : kCharInven;
  shop->SendItemSlotActionReq(Define::Inventory::ChangeAction::Move, invenItem.get(), &param, kShopInven, back);
}

void UIPrivateShopSellPanel::OnClickSlotExpend() {
  // Both the current and the next step are needed for the popup text and the price, so nothing
  // opens before the slot data is loaded or at the last step.
  if (!_openSlotData || !_nextOpenSlotData) return;
  using UI::Common::PopupWindow::UIPopupButtonType;
  const engine::Ref<UIPrivateShopSellPanel> self(this);
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSize(CompositeFormat::Format(
      StringsFace::Text("chStorage_slotBuy"), {_openSlotData->slotCount, _nextOpenSlotData->slotCount}));
  node->AddButton(UIPopupButtonType::Cancel);
  // The confirm button shows the price with the item that pays it.
  node->AddButton(UIPopupButtonType::Confirm)
      ->SetTextByKey("chStorage_btn_add")
      ->SetUseItem(_nextOpenSlotData->coinType, _nextOpenSlotData->coinAmount)
      ->SetOnClick([self] {
        // The popup can outlive the panel, so the panel and its shop are looked up again at the
        // moment of confirming. The request carries no item, only the shop inventory as both
        // source and target.
        UIPrivateShopSellPanel* panel = self.Get();
        if (panel && panel->_uiPrivateShop)
          panel->_uiPrivateShop->SendItemSlotActionReq(Define::Inventory::ChangeAction::IncreaseCapacity, nullptr,
                                                       nullptr, kShopInven, kShopInven);
      });
  node->Execute();
}

std::string UIPrivateShopSellPanel::CleanTitle(const std::string& typed) {
  std::string clean;
  for (char c : typed)
    if (!std::isspace(static_cast<unsigned char>(c))) clean += c;
  // Cut at a character boundary of the UTF-8 text.
  std::size_t bytes = 0;
  // Each round takes one lead byte and then its continuation bytes, which have the form 10xxxxxx,
  // so a character is never split. Twenty characters of three bytes each keep 60 bytes; a plain
  // byte count of 20 would cut inside the seventh. Shorter texts end the loop early and are kept
  // whole.
  for (int chars = 0; bytes < clean.size() && chars < kTitleLength; ++chars) {
    ++bytes;
    while (bytes < clean.size() && (static_cast<unsigned char>(clean[bytes]) & 0xC0) == 0x80) ++bytes;
  }
  return clean.substr(0, bytes);
}

// One button serves both directions. While selling it asks for confirmation and then requests a
// stop; otherwise it checks that the current capsule allows private stores and that at least one
// item is registered before asking for a title.
void UIPrivateShopSellPanel::OnClickSellActionButton() {
  UIPrivateShop* shop = _uiPrivateShop.Get();
  if (!shop || ActorsFace::Get().ControlActorId() < 0) return;
  // Cleared on every click, so a title from an earlier opening doesn't linger if the player leaves
  // the popup without choosing.
  shop->SellTitleText.clear();
  if (_sellStatus == SellStatus::Sell) {
    UIFrameworkFace::MessageBox box;
    box.text = StringsFace::Text("privateStore_ui_44");
    const engine::Ref<UIPrivateShop> held(shop);
    box.onConfirm = [held] {
      if (UIPrivateShop* s = held.Get()) s->OnClickChangeSell(UIPrivateShop::ShopRequestType::Stop, "");
    };
    box.onCancel = [] {};
    UIFrameworkFace::Get().Show(std::move(box));
    return;
  }
  const CapsuleData capsule = MirelCapsuleManager::Instance()->FindCapsuleDataByCUID(
      MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID());
  if (capsule.maxUserPrivateStore < 1) return Notice("privateStore_ui_56");
  if (_registItemList.empty()) return Notice("privateStore_server02");
  AskTitleAndOpen();
}

std::shared_ptr<PopupDataContext> UIPrivateShopSellPanel::MakeTitlePopup() {
  // The input callback only runs on typing, so without this reset an untouched field would reuse
  // the previous title.
  _typedTitle.clear();
  const engine::Ref<UIPrivateShopSellPanel> self(this);
  // Both popup buttons open the shop and differ only in the request type; the negative one is not
  // a cancel. The chat filter is applied at this point, to the finished title, and the filtered
  // text is what gets stored and sent.
  auto open = [self](UIPrivateShop::ShopRequestType type) {
    return [self, type] {
      UIPrivateShopSellPanel* panel = self.Get();
      UIPrivateShop* shop = panel ? panel->_uiPrivateShop.Get() : nullptr;
      if (!shop) return;
      shop->SellTitleText = ChatFace::Get().FilterChat(panel->_typedTitle);
      shop->OnClickChangeSell(type, shop->SellTitleText);
    };
  };
  PopupDataContext::Ptr popup = PopupDataContext::Pop();
  popup->SetContents(StringsFace::Text("privateStore_ui_52"))
      ->SetInputFieldRichText("", StringsFace::Text("privateStore_ui_title_write"), kTitleLength,
                              [self](const std::string& typed) {
                                std::string clean = CleanTitle(typed);
                                // The cleaned text is both remembered here and returned to the
                                // field, so the player sees exactly what will be used.
                                if (UIPrivateShopSellPanel* panel = self.Get()) panel->_typedTitle = clean;
                                return clean;
                              })
      ->SetNegativeAction(open(UIPrivateShop::ShopRequestType::SellNFC), StringsFace::Text("privateStore_ui_22"))
      ->SetPositiveAction(open(UIPrivateShop::ShopRequestType::SellMyself), StringsFace::Text("privateStore_ui_21"))
      ->SetModal(true);
  return popup;
}

void UIPrivateShopSellPanel::AskTitleAndOpen() { UIPopupManager::Show(MakeTitlePopup()); }

void UIPrivateShopSellPanel::SetSellStatus(int status) {
  InitControl();
  // Any nonzero status counts as selling.
  _sellStatus = status != 0 ? SellStatus::Sell : SellStatus::Ready;
  // Both titles are hidden first, so the early return for another shop leaves them off. The
  // remaining time comes back only through SetSellRemainTime, which therefore has to be called
  // after this method.
  UiParts::Show(_remainTimeTitle.Get(), false);
  UiParts::Show(_commissionTitle.Get(), false);
  if (IsOtherMode()) {
    UiParts::Show(_sellActionButton.Get(), false);
    ShowWhisperButton();
    return;
  }
  UiParts::Show(_sellActionButton.Get(), true);
  UiParts::Show(_chattingButton.Get(), false);
  const bool selling = _sellStatus == SellStatus::Sell;
  UiParts::Show(_commissionTitle.Get(), !selling);
  UiParts::Show(_addSlotButton.Get(), !selling && _nextOpenSlotData != nullptr);
  UiParts::SetText(UiParts::CaptionOf(_sellActionButton.Get()),
                   StringsFace::Text(selling ? "privateStore_ui_14" : "privateStore_ui_13"));
  // The rows read the selling status when they are drawn, so they are refreshed to switch their
  // buttons on or off.
  if (_scrollView) _scrollView->Refresh();
}

// Prefers the owner of the shop's actor: with an owner id of 42 the whisper goes to 42. Without an
// owner, the actor itself is the target only if it is a player character. An empty result hides
// the button.
std::optional<std::int64_t> UIPrivateShopSellPanel::WhisperTarget() const {
  const UIPrivateShop* shop = _uiPrivateShop.Get();
  if (!shop) return std::nullopt;
  const std::optional<MirelActorInfo> actor = ActorsFace::Get().GetActor(shop->GetOtherActor());
  if (!actor) return std::nullopt;
  if (actor->owner_instanceId > 0) return actor->owner_instanceId;
  if (actor->actorTypeValue == ActorType::PC) return actor->instanceId;
  return std::nullopt;
}

void UIPrivateShopSellPanel::ShowWhisperButton() { UiParts::Show(_chattingButton.Get(), WhisperTarget().has_value()); }

void UIPrivateShopSellPanel::OnClickChattingButton() {
  // Looked up again on the click, since the actor may have gone since the button was shown.
  const std::optional<std::int64_t> target = WhisperTarget();
  if (!target) return;
  ChatFace& chat = ChatFace::Get();
  if (chat.HasChattingPanel()) {
    const std::optional<std::string> name = ActorsFace::Get().DisplayName(*target);
    // Without a name the click ends here and the shop stays open. When there is no chat panel at
    // all, this block is skipped and the shop is simply closed.
    if (!name) return;
    chat.ShowChattingPanel();
    chat.PrepareWhisper(*name);
  }
  if (UIPrivateShop* shop = _uiPrivateShop.Get()) shop->ClosedPrivateShop();
}

void UIPrivateShopSellPanel::SetSellRemainTime(double remainTime) {
  InitControl();
  // Stops a running countdown first, so a time of zero or less ends it and hides the title with
  // its text.
  _countdown = false;
  if (remainTime <= 0.0) {
    UiParts::Show(_remainTimeTitle.Get(), false);
    return;
  }
  UiParts::Show(_remainTimeTitle.Get(), true);
  UiParts::SetText(_remainTimeText.Get(), CountdownText::Format(remainTime, CountdownText::kRemaining));
  // Keeps the end time rather than the seconds left. Update subtracts the current time from it, so
  // uneven frames or skipped updates don't make the display drift.
  _countdownTarget = MirelClock::Now().AddSeconds(remainTime);
  _countdown = true;
}

void UIPrivateShopSellPanel::Update() {
  if (!_countdown) return;
  const double left = (_countdownTarget - MirelClock::Now()).TotalSeconds();
  if (left <= 0.0) {
    // On running out, the text becomes a dash and the title stays visible. The flag is cleared so
    // later frames do no more work; the selling status is not touched here.
    UiParts::SetText(_remainTimeText.Get(), "-");
    _countdown = false;
    return;
  }
  UiParts::SetText(_remainTimeText.Get(), CountdownText::Format(left, CountdownText::kRemaining));
}

const std::string& UIPrivateShopSellPanel::RemainTimeText() const { return ShopUiParts::TextOf(_remainTimeText.Get()); }
