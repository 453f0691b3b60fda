/*
 * Shows one ticket as a row with a single visible button, either apply or buy, and carries out the
 * press. SetData fills the row and settles the button state, and OnClickBtn acts on that stored
 * state, the item key and the shop title. The owner of the row supplies _onHideCashWnd, which runs
 * after an apply request has been sent. Rows are reused, so SetData and SetEmptySlot have to undo
 * each other's visibility.
 */
#include "features/exchange/shop/UIPrivateShopCashItem.h"

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

// The active and inactive panels are siblings of the same size, and every control sits under the
// active one, so switching the two panels hides or shows the whole content. The two buttons share
// one position, which is why only one of them may be visible at a time.
engine::SceneObject* UIPrivateShopCashItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIPrivateShopCashItem", {600, 90});
  auto* row = cell->AddComponent<UIPrivateShopCashItem>();
  engine::SceneObject* active = UiParts::Rect(cell->transform(), "active", {600, 90});
  row->_activeObject = active;
  row->_inactiveObject = UiParts::Rect(cell->transform(), "inactive", {600, 90});
  engine::Transform* t = active->transform();
  // Icon, the name over the time line, and the one button of the row.
  constexpr engine::Vector2 kCentre{0.5f, 0.5f};
  row->_icon = engine::RectLayout::At(kCentre, {-255, 0}, {70, 70}).Place(UiParts::Rect(t, "icon", {80, 80}));
  row->_nameText = engine::RectLayout::At(kCentre, {-60, 19}, {300, 36}).Place(UiParts::Label(t, "name", {300, 40}));
  row->_descText = engine::RectLayout::At(kCentre, {-60, -19}, {300, 36}).Place(UiParts::Label(t, "desc", {300, 40}));
  row->_applyButton =
      engine::RectLayout::At(kCentre, {215, 0}, {140, 50}).Place(UiParts::TextButton(t, "applyButton", {140, 60}));
  row->_buyButton =
      engine::RectLayout::At(kCentre, {215, 0}, {140, 50}).Place(UiParts::TextButton(t, "buyButton", {140, 60}));
  return cell;
}

void UIPrivateShopCashItem::InitControl() {
  // Awake and SetData both call this, in either order; the guard keeps each button at one
  // listener.
  if (_isInit) return;
  _isInit = true;
  UiParts::SetText(UiParts::CaptionOf(_buyButton.Get()), StringsFace::Text("storeUI_buy"));
  UiParts::SetText(UiParts::CaptionOf(_applyButton.Get()), StringsFace::Text("privateStore_ui_59"));
  const engine::Ref<UIPrivateShopCashItem> self(this);
  // Both buttons share this handler. What a press does depends on _state and not on which button
  // was hit.
  auto click = [self] {
    if (UIPrivateShopCashItem* row = self.Get()) row->OnClickBtn();
  };
  EngineEventExtensions::AddListener(_buyButton.Get(), click, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_applyButton.Get(), click, UISoundType::ButtonClick);
}

void UIPrivateShopCashItem::SetEmptySlot(bool isEmpty) {
  UiParts::Show(_activeObject.Get(), !isEmpty);
  UiParts::Show(_inactiveObject.Get(), isEmpty);
}

void UIPrivateShopCashItem::Hide() { sceneObject()->SetActive(false); }

void UIPrivateShopCashItem::SetData(const PrivateCashItem& cashItem, const std::string& sellTitle) {
  InitControl();
  _sellTitle = sellTitle;
  // The same row may have shown an empty slot before, so the active panel is switched back on.
  SetEmptySlot(false);
  if (engine::SceneObject* icon = _icon.Get(); icon && cashItem.invenItem) {
    ItemsFace::Get().SetInvenItemData(*icon, *cashItem.invenItem, InvenItemIconPreset::PrivateShopCashItem, false, false);
    // A negative count stands for no number and clears the text: -1 shows nothing, 3 shows "3".
    ItemsFace::Get().SetInvenItemCountText(*icon, cashItem.count < 0 ? std::string() : std::to_string(cashItem.count));
  }
  UiParts::SetText(_nameText.Get(), cashItem.name);
  UiParts::SetText(_descText.Get(), cashItem.desc);
  // An entry without an item gets key 0, and that key is then used for the ownership lookup below.
  _itemKey = cashItem.invenItem ? cashItem.invenItem->Key() : 0;
  const bool owned = MirelPlayer::GetHaveCommonItem(_itemKey) > 0;
  // Either owning the ticket or having shop time left is enough for apply. With none owned and a
  // duration of 0 the row offers buy; with none owned and 90 seconds left it offers apply.
  _state = owned || cashItem.duration > 0.0f ? ButtonState::Apply : ButtonState::Buy;
  UiParts::Show(_applyButton.Get(), _state == ButtonState::Apply);
  UiParts::Show(_buyButton.Get(), _state == ButtonState::Buy);
}

void UIPrivateShopCashItem::OnClickBtn() {
  if (_state == ButtonState::Buy) {
    HudFace::Get().OpenTopMessage(StringsFace::Text("system_updataComingSoon"), 3.0f, 100);
    return;
  }
  MirelNetworkFieldServer::SendPrivateShopItemActionReq(kApplyAction, 0, 0, 0, 0, _itemKey, nullptr, 0, _sellTitle);
  // The callback is copied before the call because closing the popup can release this row, and the
  // running function must not be destroyed with its member.
  if (std::function<void()> hide = _onHideCashWnd) hide();
}
