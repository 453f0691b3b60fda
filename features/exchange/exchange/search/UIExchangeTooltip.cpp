/*
 * Builds and drives the popup for one exchange listing: two panels side by side and a buy button.
 * SetData is the way in; it stores the listing, the item and the close callback, picks the
 * detailed or the single form, and sets the buy button last. After that the view waits for a click
 * on the button or a pointer release that Update finds outside the panels, and both end in Hide.
 * Hide empties the stored callback as it takes it, which is what limits each showing to one
 * answer.
 */
#include "features/exchange/exchange/search/UIExchangeTooltip.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/MirelPlayer.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichTextLabel.h"
#include "features/exchange/exchange/model/ExchangeItemDetailInfo.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace UI::Exchange {

namespace {

// The character inventory: where the worn items are, and the one the
// detail panels' lock toggle would lock in.
using Define::Inventory::kCharInven;

}  // namespace

void UIExchangeTooltip::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1160, 700});
  auto* view = root.AddComponent<UIExchangeTooltip>();
  engine::Transform* t = root.transform();
  // The 560-wide panels centred at 290 and -290 cover 10 to 570 and -570 to -10, so a gap of 20
  // lies between them within the root's 1160.
  view->_rootPanel = UiParts::Panel(t, "RootPanel", {560, 700}, {290, 0}, UITheme::IndigoPanel(0.1f))->sceneObject();
  view->_secondRootPanel =
      UiParts::Panel(t, "SecondRootPanel", {560, 700}, {-290, 0}, UITheme::IndigoPanel(0.1f))->sceneObject();
  engine::Transform* main = view->_rootPanel->transform();
  view->_detailPanel = UiParts::Rect(main, "DetailPanel", {560, 620}, {0, 40});
  // Shares the detail panel's place in the main panel, so SetData must show one of the two and
  // hide the other.
  view->_singleTooltip = UiParts::Rect(main, "SingleTooltip", {440, 620}, {0, 40});
  view->_equippedPanel = UiParts::Rect(view->_secondRootPanel->transform(), "EquippedPanel", {560, 620}, {0, 40});
  engine::RichTextLabel* title = nullptr;
  view->_buyButton = UiParts::CaptionButton(main, "BuyButton", {240, 60}, {0, -310}, UITheme::kIndigoButton,
                                            "BuyButtonText", UITheme::kFontBody, &title);
  UiParts::WithoutMarkup(title);
  view->_buyTitle = title;
}

// Runs at the start of each SetData, but the flag lets the work happen once; a second pass would
// add a second click listener to the button. The currency key must be known before SetBuyState
// reads the player's balance.
void UIExchangeTooltip::SetUp() {
  if (_isSetUp) return;
  _isSetUp = true;
  // A value below 1 becomes key 1, so a system value of 0 makes item 1 the currency.
  USE_ITEM_KEY = std::max(GameSystemValueData::GetValueById(kCurrencySystemValue), 1);
  if (engine::Button* buy = _buyButton.Get()) {
    const engine::Ref<UIExchangeTooltip> self(this);
    EngineEventExtensions::AddListener(buy->onClick, [self] { if (self) self->Hide(true); }, UISoundType::ButtonClick);
  }
  UiParts::SetText(_buyTitle.Get(), std::string(StringsFace::TextByCache("storeUI_buy")));
}

UIExchangeTooltip* UIExchangeTooltip::SetData(const ExchangeItemInfo& exchangeItemInfo, Item invenItem,
                                              CloseEvent onClose) {
  // Stored before the check for an item, so that closing at once still answers the new caller. A
  // callback left from an earlier showing is replaced without being run.
  _onCloseEvent = std::move(onClose);
  SetUp();
  // Only ShowDetailForm turns this panel on again, so a potion shown after a piece of armour does
  // not keep the armour's comparison.
  UiParts::Show(_secondRootPanel.Get(), false);
  if (!invenItem) {
    Hide(false);
    return this;
  }
  _exchangeItemInfo = exchangeItemInfo;
  _invenItem = std::move(invenItem);
  _equippedItem.reset();
  _isDetailForm = DEZExtensions::IsEquipMent(_invenItem.get()) || DEZExtensions::IsHousingItem(_invenItem->record());
  UiParts::Show(_detailPanel.Get(), _isDetailForm);
  UiParts::Show(_singleTooltip.Get(), !_isDetailForm);
  if (_isDetailForm) {
    ShowDetailForm();
  } else if (engine::SceneObject* single = _singleTooltip.Get()) {
    TooltipsFace::Get().ShowItemSinglePanel(*single, _invenItem);
  }
  // Reads the listing stored above, so it has to follow that assignment.
  SetBuyState();
  return this;
}

// Needs a non-null _invenItem, which SetData has checked. The worn item is looked up first because
// it decides whether the second panel shows and is also what the listed item is compared with.
void UIExchangeTooltip::ShowDetailForm() {
  TooltipsFace& tooltips = TooltipsFace::Get();
  _equippedItem = FindEquippedItem();
  UiParts::Show(_secondRootPanel.Get(), _equippedItem != nullptr);
  if (_equippedItem) {
    if (engine::SceneObject* equipped = _equippedPanel.Get()) {
      ItemDetailPanelRequest worn{.item = _equippedItem, .diffItem = nullptr, .lockItemInvenType = kCharInven,
                                  .forceDisableButtons = true};
      tooltips.ShowItemDetailPanel(*equipped, worn);
    }
  }
  if (engine::SceneObject* detail = _detailPanel.Get()) {
    ItemDetailPanelRequest listed{.item = _invenItem,
                                  .diffItem = _equippedItem,
                                  .lockItemInvenType = kCharInven,
                                  .overFlowItem = _invenItem->overFlowItem()};
    tooltips.ShowItemDetailPanel(*detail, listed);
  }
}

// Copies the inventory records into the item class the Find helpers work on, narrows them to the
// worn ones, then matches a weapon by filter and anything else by item type. Gives null when there
// is no inventory list, no match, or no table data for the listed item.
UIExchangeTooltip::Item UIExchangeTooltip::FindEquippedItem() const {
  const auto* records = ItemsFace::Get().GetInvenItemList(kCharInven);
  if (!records) return nullptr;
  std::vector<Item> bag;
  for (const auto& record : *records) {
    if (!record) continue;
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(*record);
    bag.push_back(std::move(copy));
  }
  std::vector<Item> worn;
  KVNFCopyClass::InvenItem::FindAllEquipItem(bag, worn);
  if (_invenItem->IsWeaponFilter()) return KVNFCopyClass::InvenItem::FindByFilter(worn, kWeaponFilter, 0);
  const auto data = _invenItem->itemData();
  return data ? KVNFCopyClass::InvenItem::FindByItemType(worn, *data, 0) : nullptr;
}

// Worked out once per SetData; a balance that changes while the tooltip is open does not move the
// button. With a price of 300, holding 300 enables it and 299 does not. A missing detail or a
// price of 0 disables it.
void UIExchangeTooltip::SetBuyState() {
  const ExchangeItemDetailInfo* detail = _exchangeItemInfo._detailInfo.get();
  const bool affordable =
      detail && detail->_price > 0 && MirelPlayer::GetHaveCommonItem(USE_ITEM_KEY) >= detail->_price;
  if (engine::Button* buy = _buyButton.Get()) buy->SetInteractable(affordable);
}

bool UIExchangeTooltip::IsBuyEnabled() const {
  const engine::Button* buy = _buyButton.Get();
  return buy && buy->interactable();
}

bool UIExchangeTooltip::IsComparisonShown() const {
  const engine::SceneObject* second = _secondRootPanel.Get();
  return second && second->activeSelf();
}

UIExchangeTooltip* UIExchangeTooltip::SetPosition(const engine::Vector3& position) {
  if (engine::RectTransform::Of(sceneObject())) transform()->SetPosition(position);
  return this;
}


void UIExchangeTooltip::Hide(bool isBuy) {
  // The callback is taken first: closing runs it once.
  if (CloseEvent onClose = std::exchange(_onCloseEvent, nullptr)) onClose(isBuy, _exchangeItemInfo, _invenItem);
  // Comes after the callback, which receives the stored listing and item by reference.
  CloseAll(true);
}

void UIExchangeTooltip::Update() {
  if (!sceneObject()->activeInHierarchy()) return;
  engine::Vector2 point;
  if (!ReleasedThisFrame(point) || !IsOutside(_rootPanel.Get(), point)) return;
  // The visibility check has to come first: IsOutside answers false for a hidden panel, so without
  // it a tooltip with no comparison would never close on an outside release.
  if (IsComparisonShown() && !IsOutside(_secondRootPanel.Get(), point)) return;
  Hide(false);
}

// The mouse is asked first and the first touch after it. `point` is written only when the result
// is true, so callers must test the result before using it.
bool UIExchangeTooltip::ReleasedThisFrame(engine::Vector2& point) {
  if (engine::Input::GetMouseButtonUp(0)) {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    point = {mouse.x, mouse.y};
    return true;
  }
  if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended) {
    point = engine::Input::GetTouch(0).position;
    return true;
  }
  return false;
}

// An inactive or missing panel never has a release outside it.
bool UIExchangeTooltip::IsOutside(const engine::SceneObject* panel, engine::Vector2 point) {
  if (!panel || !panel->activeInHierarchy()) return false;
  const engine::RectTransform* rect = engine::RectTransform::Of(panel);
  return rect && !engine::RectTransformUtility::RectangleContainsScreenPoint(rect, point, nullptr);
}

}  // namespace UI::Exchange
