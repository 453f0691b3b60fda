/*
 * Draws one product and carries its purchase through to the messages about it. Set stores the
 * product and redraws title, limit text, icons, discount and price from it and from its shop table
 * row. A press goes to the store or to the game server, depending on InAppPurchase, and the
 * outcomes come back through callbacks that hold a Ref to the row. The store's outcome and the
 * server's answer share _isMessageView, so the second does not repeat what the first has told. The
 * server's answer also makes the open package view show its current group again.
 */
#include "features/cashshop/ui/UILimitedPackageListItem.h"

#include "core/MirelHelper.h"
#include "data/rows/GameCashShopData.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/CashShopSlotRules.h"
#include "features/cashshop/ui/ElementProductText.h"
#include "features/cashshop/ui/UILimitedPackage.h"
#include "services/AssetsFace.h"
#include "services/ChatFace.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace UI::Purchaser::LimitedPackage {

namespace {
constexpr float kTopSeconds = 3.0f;
constexpr float kIconSize = 72.0f;
// The server's line of a product's purchase limit.
constexpr int kLimitTextId = 1;
}  // namespace

UILimitedPackageListItem* UILimitedPackageListItem::Build(engine::Transform* parent) {
  engine::Image* face =
      UiParts::Panel(parent, "UILimitedPackageListItem", {880, 110}, {0, 0}, UITheme::SlatePanel(0.16f));
  engine::SceneObject* root = face->sceneObject();
  if (engine::RectTransform* rect = engine::RectTransform::Of(root)) {
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
  }
  auto* row = root->AddComponent<UILimitedPackageListItem>();
  engine::Transform* t = root->transform();
  row->titleLabel = UiParts::RichLabel(t, "Title", {300, 30}, {-270, 30}, 20);
  row->iconHolder = UiParts::Rect(t, "Icons", {400, kIconSize}, {-140, -15})->transform();
  row->limitLabel = UiParts::RichLabel(t, "Limit", {260, 28}, {170, 30}, 16);
  // Set looks this component up on the label's object, so it must sit there and know the label it
  // writes to.
  auto* text = row->limitLabel->sceneObject()->AddComponent<UI::Common::Element::ElementProductText>();
  text->label = row->limitLabel;
  row->discountTag = UiParts::Panel(t, "DiscountTag", {90, 30}, {-400, 40}, UITheme::SlatePanel(0.6f))->sceneObject();
  row->discountLabel = UiParts::RichLabel(row->discountTag->transform(), "DiscountLabel", {90, 30}, {0, 0}, 15);
  row->_buttonBuy =
      UiParts::CaptionButton(t, "Buy", {200, 60}, {320, -15}, UITheme::SlatePanel(UITheme::kButtonShade), "Text",
                             UITheme::kFontSmall);
  row->currencyIcon =
      UiParts::Panel(row->_buttonBuy->transform(), "CurrencyIcon", {32, 32}, {-70, 0}, UITheme::SlatePanel(0.9f));
  row->priceLabel = UiParts::RichLabel(row->_buttonBuy->transform(), "Price", {140, 40}, {20, 0}, 20);
  return row;
}

void UILimitedPackageListItem::InitControl() {
  // Rows are reused and Set runs for each product they show; without this guard every Set would
  // add a listener and one press would buy several times. The flag stays false while there is no
  // button, so a later Set can still attach it.
  if (_isInit || !_buttonBuy) return;
  _isInit = true;
  const engine::Ref<UILimitedPackageListItem> self(this);
  EngineEventExtensions::AddListener(
      _buttonBuy->onClick, [self] { if (self) self->OnClickBuy(); }, UISoundType::ButtonClick);
}

void UILimitedPackageListItem::Set(const MirelCashShopManager::CashShopItem& item) {
  InitControl();
  _product = item;
  // Null when the table has no such uid; the title is then empty, no discount shows, and a press
  // buys nothing.
  _cashShopData = GameCashShopData::Find(item.uid);
  UiParts::SetText(titleLabel.Get(), _cashShopData ? StringsFace::Text(_cashShopData->itemName.str()) : std::string());
  if (limitLabel) {
    if (auto* text = limitLabel->sceneObject()->GetComponent<UI::Common::Element::ElementProductText>()) {
      text->Set(item.uid, kLimitTextId);
    }
  }
  SetContents();
  // The discount text is written only while its tag shows; a hidden tag may keep the text of an
  // earlier product.
  const bool discount = _cashShopData && _cashShopData->tag_DC_whether > 0;
  UiParts::Show(discountTag.Get(), discount);
  if (discount) {
    UiParts::SetText(discountLabel.Get(),
                     UiParts::Format(StringsFace::Text(_cashShopData->DC_str.str()), {_cashShopData->tag_DC}));
  }
  SetPrice();
}

void UILimitedPackageListItem::SetContents() {
  engine::Transform* holder = iconHolder ? iconHolder.Get() : transform();
  // The pool only grows. A row that held 2 icons and now gets a product with 4 contents adds 2 and
  // reuses the first 2.
  while (_itemIconPool.size() < _product.invenItems.size()) {
    // Each new icon stands 80 to the right of the last (72 wide, 8 apart), so the first three are
    // at -160, -80 and 0.
    const float x = -160.0f + static_cast<float>(_itemIconPool.size()) * (kIconSize + 8.0f);
    _itemIconPool.emplace_back(UiParts::Rect(holder, "Icon", {kIconSize, kIconSize}, {x, 0}));
  }
  ItemsFace& items = ItemsFace::Get();
  for (std::size_t i = 0; i < _itemIconPool.size(); ++i) {
    engine::SceneObject* icon = _itemIconPool[i].Get();
    if (!icon) continue;
    // Icons left over from a product with more contents are hidden, not destroyed, and the next
    // line skips filling them.
    icon->SetActive(i < _product.invenItems.size());
    if (i >= _product.invenItems.size()) continue;
    const KVNFCopyClass::InvenItem& content = _product.invenItems[i];
    items.SetInvenItemData(*icon, content, InvenItemIconPreset::QuestRewardCountable, false, false);
    // Groups the thousands: 1500 shows as 1,500, and 0 still shows as 0.
    items.SetInvenItemCountText(*icon, CompositeFormat::Format("{0:#,0}", {content.Count()}));
    items.SetInvenItemUseTooltip(*icon, true);
  }
}

std::vector<engine::SceneObject*> UILimitedPackageListItem::Icons() const {
  std::vector<engine::SceneObject*> shown;
  // The pool can be longer than the contents after the row has shown a larger product, so both
  // sizes bound the loop.
  for (std::size_t i = 0; i < _itemIconPool.size() && i < _product.invenItems.size(); ++i) {
    shown.push_back(_itemIconPool[i].Get());
  }
  return shown;
}

void UILimitedPackageListItem::SetPrice() {
  if (!_cashShopData || !_buttonBuy) return;
  const GameCashShopData& row = *_cashShopData;
  const bool onSale = _product.IsBuyAvailableItem();
  // A store product shows the store's price only when the store knows it;
  // else its price shows as any other product's.
  std::string productId;
  if (row.InAppPurchase > 0 && MirelCashShopManager::TryGetProductId(row.ProductKey, productId)) {
    // The row may have shown a currency product before; passing null gives that icon's sprite
    // back.
    ShowCurrencySprite(nullptr);
    UiParts::Show(currencyIcon ? currencyIcon->sceneObject() : nullptr, false);
    _buttonBuy->SetInteractable(onSale);
    // The price arrives through a callback that may outlive the row. The row alone owns alive_, so
    // the weak pointer expires with it and a late price is dropped.
    const std::weak_ptr<int> alive = alive_;
    const engine::Ref<UILimitedPackageListItem> self(this);
    if (MirelCashShopManager* manager = MirelCashShopManager::Get()) {
      manager->GetLocalizedProductInfoByKey(&row, [self, alive](const std::string& price) {
        if (!alive.expired() && self) UiParts::SetText(self->priceLabel.Get(), price);
      });
    }
    return;
  }
  // No currency or no price means free, so 101 with price 0 is free too. What the player holds
  // does not matter here; only being on sale enables the button.
  if (row.priceType < 1 || row.price < 1) {
    ShowCurrencySprite(nullptr);
    UiParts::Show(currencyIcon ? currencyIcon->sceneObject() : nullptr, false);
    UiParts::SetText(priceLabel.Get(), StringsFace::Text("popUp_btn_free"));
    _buttonBuy->SetInteractable(onSale);
    return;
  }
  const std::shared_ptr<const GameItemData> currency = GameItemData::Find(row.priceType);
  if (!currency) return;
  engine::Sprite* sprite = nullptr;
  const std::string icon = currency->icon.str();
  // An empty icon name or the word null in the table means there is no icon, and no load is tried.
  if (!icon.empty() && icon != "null") sprite = AssetsFace::Get().LoadSprite(ResourcePathExtensions::GetItemIconPath(*currency));
  ShowCurrencySprite(sprite);
  if (currencyIcon) UiParts::Show(currencyIcon->sceneObject(), sprite != nullptr);
  // With a price of 500, holding 499 gives red and a disabled button, holding 500 gives green and
  // an enabled one if the product is on sale.
  const std::int64_t owned = ItemsFace::Get().GetHaveInvenItemCount(row.priceType);
  const std::string colored =
      UiParts::Format("<color={0}>{1}</color>", {std::string(owned < row.price ? "red" : "green"), row.price});
  UiParts::SetText(priceLabel.Get(), UiParts::Format(StringsFace::Text("comn_count"), {colored}));
  _buttonBuy->SetInteractable(owned >= row.price && onSale);
}

void UILimitedPackageListItem::ShowCurrencySprite(engine::Sprite* sprite) {
  if (engine::Image* icon = currencyIcon.Get()) {
    CashShopSlotRules::ShowLoadedSprite(*icon, sprite);
  } else if (sprite) {
    // Without an image to hold it, nothing else would give this load back.
    AssetsFace::Get().ReleaseAsset(sprite);
  }
}

void UILimitedPackageListItem::OnDestroy() { ShowCurrencySprite(nullptr); }

void UILimitedPackageListItem::OnClickBuy() {
  // Each press starts with no message shown. Left set from an earlier purchase, the flag would
  // silence the messages of this one.
  _isMessageView = false;
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!_cashShopData || !manager) return;
  const engine::Ref<UILimitedPackageListItem> self(this);
  auto onResult = [self](const KVNF::sc_common_shop_purchase_res& res) {
    if (UILimitedPackageListItem* row = self.Get()) row->OnResultBuyProduct(res);
  };
  if (_cashShopData->InAppPurchase > 0) {
    // Two callbacks go along: onResult for the server's answer and the second for the store's own
    // outcome. False means the purchase did not start, which is told at once.
    const bool started = manager->BuyStoreProduct(*_cashShopData, onResult, [self](const PurchaseResult& result) {
      if (UILimitedPackageListItem* row = self.Get()) row->OnStoreResult(result);
    });
    if (!started) {
      HudFace::Get().OpenTopMessage(StringsFace::Text("cash_ui_purchase_fail"), kTopSeconds, kStoreMessageLayer);
    }
    return;
  }
  manager->SendBuyProduct(_product.uid, 1, false, false, onResult);
}

void UILimitedPackageListItem::OnStoreResult(const PurchaseResult& result) {
  // A paid store purchase is told once the server has granted it.
  if (_isMessageView || result.IsSuccess()) return;
  HudFace::Get().OpenTopMessage(UiParts::Format(StringsFace::Text("cash_ui_purchase_fail_error_code"), {result.Reason}),
                                kTopSeconds, kStoreMessageLayer);
  // The server may still answer this purchase; OnResultBuyProduct checks the flag and then adds no
  // second message.
  _isMessageView = true;
}

void UILimitedPackageListItem::OnResultBuyProduct(const KVNF::sc_common_shop_purchase_res& res) {
  // The server's answer alone tells whether a store purchase was granted.
  if (GameCashShopData::IsInAppPurchaseCashItem(res.uid()) && !_isMessageView) {
    HudFace::Get().OpenTopMessage(
        StringsFace::Text(res.result() == 0 ? "cash_ui_purchase_success" : "cash_ui_purchase_fail"), kTopSeconds,
        kStoreMessageLayer);
    _isMessageView = true;
  }
  std::string text;
  if (res.result() == 0) {
    // Status 0 gives the receipt text, while 1 shows the delayed item messages and leaves the text
    // empty. With an empty text the method ends before the popup.
    const int bagStatus = GameCashShopData::GetRewardBagStatus(res.uid());
    if (bagStatus == 0) text = StringsFace::Text("cash_ui_receiveSuccess");
    if (bagStatus == 1) MirelHelper::PopDelayedItemMessage();
  }
  // Runs for refusals as well as grants; 0 keeps the current group. It comes before the early
  // return below, so the view is refreshed even when no receipt follows.
  if (UILimitedPackage* view = UILimitedPackage::Get()) view->Set(0);
  const int type = _cashShopData ? _cashShopData->type : 0;
  // Products of type 2 or 15 get no receipt even when granted. A row without table data counts as
  // type 0 and may get one.
  if (type == 2 || type == 15 || text.empty()) return;
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetContents(text)->SetPositiveAction(nullptr)->SetNeutralAction([] { MoveToPostBoxUI(); },
                                                                        StringsFace::Text("btn_action17"));
  UIPopupManager::Show(box);
}

void UILimitedPackageListItem::MoveToPostBoxUI() {
  // The packages are closed first, so the check below is made after that.
  UILimitedPackage::CloseAll(false);
  // Over an open content the post box opens as its child; otherwise it is
  // the main content, on its first tab either way.
  if (UIContentsTopbar::IsContentsShow()) {
    ChatFace::Get().OpenPostBoxPanelOnTab(0);
  } else {
    ChatFace::Get().OpenPostBoxPanelAsContents(0);
  }
}

}  // namespace UI::Purchaser::LimitedPackage
