/*
 * Turns the server's ticket entries into display records and shows them in a recycling list padded
 * with empty rows. ShowCashItemWnd does the one-time setup, rebuilds the records and asks the
 * scroll view for rows, which come back through OnUpdateCashListItem. Each filled row receives a
 * callback that closes the popup once its ticket is applied. Closing is final: Hide releases the
 * window and latches a flag that nothing here clears.
 */
#include "features/exchange/shop/UIPrivateShopCashItemPopup.h"

#include "data/rows/GameItemData.h"
#include "data/rows/GamePrivateStoreData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/ShopItemText.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "engine/ui/RectLayout.h"
#include "ui/framework/RecyclingRows.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

// The background button covers the full 1280 by 720 area around the smaller window, and SetUp
// gives it the same close action as the close button. The row template is built under the content
// transform that the scroll area returns, so the scroll area comes first.
void UIPrivateShopCashItemPopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* popup = root.AddComponent<UIPrivateShopCashItemPopup>();
  popup->_backgroundButton = UiParts::TextButton(root.transform(), "background", {1280, 720});
  engine::SceneObject* frame = UiParts::Rect(root.transform(), "window", {640, 560});
  engine::Transform* t = frame->transform();
  // The title on top with the close button at its right, the tickets below.
  constexpr engine::Vector2 kCentre{0.5f, 0.5f};
  popup->_titleText = engine::RectLayout::At(kCentre, {0, 245}, {500, 50}).Place(UiParts::Label(t, "title", {600, 60}));
  popup->_closeButton =
      engine::RectLayout::At(kCentre, {285, 245}, {50, 50}).Place(UiParts::TextButton(t, "closeButton", {60, 60}));
  engine::Transform* content = nullptr;
  popup->_scrollRect = UiParts::ClampedScrollArea(t, "list", {600, 460}, {0, -25}, &content);
  popup->_rowTemplate = UIPrivateShopCashItem::Build(content)->GetComponent<UIPrivateShopCashItem>();
}

UIPrivateShopCashItemPopup::UIPrivateShopCashItemPopup() = default;
UIPrivateShopCashItemPopup::~UIPrivateShopCashItemPopup() = default;

void UIPrivateShopCashItemPopup::SetUp() {
  // ShowCashItemWnd calls this each time. The guard prevents double listeners and keeps the
  // existing scroll view.
  if (_isSetUp) return;
  _isSetUp = true;
  UiParts::SetText(_titleText.Get(), StringsFace::Text("privateStore_ui_58"));
  const engine::Ref<UIPrivateShopCashItemPopup> self(this);
  auto hide = [self] {
    if (UIPrivateShopCashItemPopup* popup = self.Get()) popup->Hide();
  };
  EngineEventExtensions::AddListener(_backgroundButton.Get(), hide, UISoundType::PopupClose);
  EngineEventExtensions::AddListener(_closeButton.Get(), hide, UISoundType::PopupClose);
  _scrollView = RecyclingRows::Vertical<UIPrivateShopCashItem>(
      _scrollRect.Get(), _rowTemplate.Get(),
      [this](int index, UIPrivateShopCashItem* item) { OnUpdateCashListItem(index, item); });
}

float UIPrivateShopCashItemPopup::Duration(const KVNF::PayPrivateStoreItem& entry) {
  const std::shared_ptr<const GamePrivateStoreData> ticket = GamePrivateStoreData::Find(entry.item_key());
  const float perTicket = ticket ? static_cast<float>(ticket->actorDuraion) : 1.0f;
  // The remaining time arrives in milliseconds, while the ticket row's time is already in seconds.
  // For example, 90000 ms left and 2 tickets of 3600 s give 90 + 7200 = 7290 seconds. Without a
  // ticket row each ticket counts as 1 second, so a held ticket still yields a positive duration
  // and the row offers apply.
  return static_cast<float>(entry.remained_time()) * 0.001f + static_cast<float>(entry.count()) * perTicket;
}

// Copies the protobuf list into a vector and hands it to the other overload, so both forms follow
// one path.
void UIPrivateShopCashItemPopup::ShowCashItemWnd(const google::protobuf::RepeatedPtrField<KVNF::PayPrivateStoreItem>& list,
                                                 const std::string& sellTitle) {
  ShowCashItemWnd(std::vector<KVNF::PayPrivateStoreItem>(list.begin(), list.end()), sellTitle);
}

void UIPrivateShopCashItemPopup::ShowCashItemWnd(const std::vector<KVNF::PayPrivateStoreItem>& lstPayPrivateStoreItem,
                                                 const std::string& sellTitle) {
  // Must come before MakeList below, since the first call creates the scroll view.
  SetUp();
  _sellTitle = sellTitle;
  sceneObject()->SetActive(true);
  _records.clear();
  for (const KVNF::PayPrivateStoreItem& entry : lstPayPrivateStoreItem) {
    UIPrivateShopCashItem::PrivateCashItem record;
    KVNF::InvenItem source;
    // Only the key is set on the source item. The number of tickets travels in record.count
    // instead, which is where the row reads it.
    source.mutable_item()->set_key(entry.item_key());
    record.invenItem = std::make_shared<KVNFCopyClass::InvenItem>();
    record.invenItem->CopyEx(source);
    // The item table is checked first, so a key without a row shows a fixed name.
    record.name = GameItemData::Find(entry.item_key()) ? ShopItemText::Name(entry.item_key()) : "NoName";
    record.duration = Duration(entry);
    record.desc = CompositeFormat::Format(
        "{0} : {1}", {StringsFace::Text("privateStore_ui_08"),
                      record.duration > 0.0f ? MirelUtil::ConvertTimeText2(record.duration) : std::string("-")});
    // A count of 0 becomes -1, which makes the row leave the number blank. It also differs from
    // kEmptyCount, so a ticket with no stock is still drawn as a ticket.
    record.count = entry.count() == 0 ? -1 : entry.count();
    _records.push_back(std::move(record));
  }
  // Two tickets get three empty records, and five or more get none. The marker count is what later
  // tells an empty record from a real one.
  while (static_cast<int>(_records.size()) < EMPTY_SLOT_COUNT) {
    UIPrivateShopCashItem::PrivateCashItem empty;
    empty.count = UIPrivateShopCashItem::kEmptyCount;
    _records.push_back(std::move(empty));
  }
  // The records must be complete by now, because the rows are filled from them by index.
  if (_scrollView) _scrollView->MakeList(static_cast<int>(_records.size()), 0);
}

void UIPrivateShopCashItemPopup::OnUpdateCashListItem(int index, UIPrivateShopCashItem* item) {
  if (!item || index < 0 || index >= static_cast<int>(_records.size())) return;
  const UIPrivateShopCashItem::PrivateCashItem& record = _records[index];
  // Empty records carry no item, name or text, so they stop here and never reach SetData.
  if (record.count == UIPrivateShopCashItem::kEmptyCount) {
    item->SetEmptySlot(true);
    return;
  }
  item->SetData(record, _sellTitle);
  const engine::Ref<UIPrivateShopCashItemPopup> self(this);
  // Set again on each fill because a recycled row can move between records. The Ref is looked up
  // at the time of the press, so a popup that is gone is skipped.
  item->_onHideCashWnd = [self] {
    if (UIPrivateShopCashItemPopup* popup = self.Get()) popup->Hide();
  };
}

void UIPrivateShopCashItemPopup::Hide() {
  // Both buttons and an applied ticket can lead here; the flag makes sure the window is released
  // only once.
  if (_isHidden) return;
  _isHidden = true;
  ReleaseDefault();
}

// The flag is tested first, so the scene object is not touched after the popup has been released.
bool UIPrivateShopCashItemPopup::IsShow() const { return !_isHidden && sceneObject()->activeSelf(); }
