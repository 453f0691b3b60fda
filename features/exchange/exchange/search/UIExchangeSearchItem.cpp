/*
 * Fills a recycled list row for one of three depths and fetches the full item behind its icon on
 * demand. Each SetDataSearchDepth method goes through Bind, which clears the row, and then sets
 * its callbacks and shows the parts of its depth. A tap on the icon or the buy button ends in
 * RequestTooltipInfo, which opens the tooltip at once when the icon already holds the item and
 * otherwise asks ExchangeManager. The answer is stored on the icon first and shown from there.
 * Listeners and answers hold a Ref to the row and test it before use.
 */
#include "features/exchange/exchange/search/UIExchangeSearchItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/exchange/exchange/model/ExchangeEachPrice.h"
#include "features/exchange/exchange/model/ExchangeItemDetailInfo.h"
#include "features/exchange/exchange/model/ExchangeManager.h"
#include "features/exchange/exchange/search/UIExchangeTooltip.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace UI::Exchange {

namespace {

// The highest count written out: 99 reads as 99, 100 as "99+".
constexpr int kCountShownMax = 99;
constexpr const char* kUIExchangeSearchItemTag = "Exchange";

}  // namespace

UIExchangeSearchItem* UIExchangeSearchItem::Build(engine::Transform* parent) {
  engine::SceneObject* row =
      UiParts::Panel(parent, "UIExchangeSearchItem", {860, 64}, {0, 0}, UITheme::IndigoPanel(0.16f))->sceneObject();
  auto* item = row->AddComponent<UIExchangeSearchItem>();
  engine::Transform* t = row->transform();
  item->_buttonFavorite = UiParts::CaptionButton(t, "FavoriteButton", {44, 44}, {-400, 0}, UITheme::kIndigoButton,
                                                 "FavoriteButtonText", UITheme::kFontBody);
  // The star lies on the same spot as the favourite button and must not take the touches meant for
  // it.
  item->_favoriteIcon =
      UiParts::WithoutTouches(UiParts::WithoutMarkup(UiParts::RichLabel(t, "FavoriteIcon", {44, 44}, {-400, 0}, 26)))->sceneObject();
  // The item icon's parts are drawn for 88 pixels: scaled to the row.
  item->_itemIcon = UiParts::Rect(t, "ItemIcon", {88, 88}, {-345, 0});
  // 88 * 0.64 is about 56, which fits the row's height of 64.
  item->_itemIcon->transform()->SetLocalScale({0.64f, 0.64f, 1.0f});
  item->_textName =
      UiParts::WithoutMarkup(UiParts::RichLabel(t, "NameText", {220, 50}, {-200, 0}, UITheme::kFontBody));
  item->_textRemainTime =
      UiParts::WithoutMarkup(UiParts::RichLabel(t, "RemainTimeText", {120, 50}, {-30, 0}, UITheme::kFontBody));
  item->_textTotalPrice =
      UiParts::WithoutMarkup(UiParts::RichLabel(t, "TotalPriceText", {120, 50}, {122, 0}, UITheme::kFontBody));
  item->_textEachPrice =
      UiParts::WithoutMarkup(UiParts::RichLabel(t, "EachPriceText", {100, 50}, {267, 0}, UITheme::kFontBody));
  item->_iconTotalPrice = UiParts::Rect(t, "TotalPriceIcon", {28, 28}, {45, 0})->AddComponent<engine::Image>();
  item->_iconEachPrice = UiParts::Rect(t, "EachPriceIcon", {28, 28}, {200, 0})->AddComponent<engine::Image>();
  engine::RichTextLabel* detail = nullptr;
  item->_buttonDetail = UiParts::CaptionButton(t, "DetailButton", {100, 50}, {372, 0}, UITheme::kIndigoButton,
                                               "DetailButtonText", UITheme::kFontBody, &detail);
  UiParts::WithoutMarkup(detail);
  item->_textDetail = detail;
  // Has the same place and size as the detail button. Clear hides both and each depth shows one of
  // them, so they never compete for a tap.
  item->_buttonTooltip = UiParts::CaptionButton(t, "BuyButton", {100, 50}, {372, 0}, UITheme::kIndigoButton,
                                                "BuyButtonText", UITheme::kFontBody);
  return item;
}

// Runs at the first bind and not in Build. The flag keeps a recycled row from adding its listeners
// again, which would run every tap more than once.
void UIExchangeSearchItem::InitControl() {
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<UIExchangeSearchItem> self(this);
  if (engine::Button* b = _buttonFavorite.Get()) {
    EngineEventExtensions::AddListener(b->onClick, [self] { if (self) self->OnClickFavorite(); }, UISoundType::ButtonClick);
  }
  if (engine::Button* b = _buttonDetail.Get()) {
    EngineEventExtensions::AddListener(b->onClick, [self] { if (self) self->OnClickDetail(); }, UISoundType::ButtonClick);
  }
  if (engine::Button* b = _buttonTooltip.Get()) {
    EngineEventExtensions::AddListener(b->onClick, [self] { if (self) self->OnClickBuy(); }, UISoundType::ButtonClick);
  }
  UiParts::SetText(_favoriteIcon ? _favoriteIcon->GetComponent<engine::RichTextLabel>() : nullptr, std::string("*"));
  UiParts::Show(_favoriteIcon.Get(), false);
  // Must be loaded before the Clear below, which already formats the listing count with it.
  FORMAT_SELL_COUNT = StringsFace::TextByCache("exchange_sale_list");
  if (engine::SceneObject* icon = _itemIcon.Get()) {
    ItemsFace::Get().SetInvenItemClickListener(*icon, [self](bool isOn) {
      return self ? self->OnClickedInvenItem(isOn) : false;
    });
  }
  Clear();
  // SetPriceIcon reads a null sprite as "no icon given yet", so both images start empty to let the
  // first bind's icon in.
  for (engine::Image* icon : {_iconTotalPrice.Get(), _iconEachPrice.Get()})
    if (icon) icon->SetSprite(nullptr);
}

// The unit price image decides for both. A null icon leaves it empty, so a later bind can still
// supply one.
void UIExchangeSearchItem::SetPriceIcon(engine::Sprite* priceIcon) {
  if (_iconEachPrice && _iconEachPrice->sprite() != nullptr) return;
  for (engine::Image* icon : {_iconTotalPrice.Get(), _iconEachPrice.Get()})
    if (icon) icon->SetSprite(priceIcon);
}

// Drops the callbacks along with the texts, the failure callback included, so
// SetOnChangeItemInvenEvent has to be called after a SetDataSearchDepth method, not before it. The
// icon's item, the stored entry and the depth are left as they are.
void UIExchangeSearchItem::Clear() {
  _onClickDetailEvent = nullptr;
  _onClickFavoriteEvent = nullptr;
  _onClickItemBuy = nullptr;
  _onChangeItemInvenEvent = nullptr;
  UiParts::SetText(_textDetail.Get(), std::string(CompositeFormat::Format(FORMAT_SELL_COUNT, {0})));
  UiParts::SetText(_textTotalPrice.Get(), std::string("0"));
  UiParts::SetText(_textEachPrice.Get(), std::string("0"));
  UiParts::SetText(_textName.Get(), std::string(""));
  UiParts::SetText(_textRemainTime.Get(), std::string(""));
  UiParts::Show(_buttonDetail ? _buttonDetail->sceneObject() : nullptr, false);
  UiParts::Show(_buttonFavorite ? _buttonFavorite->sceneObject() : nullptr, false);
  UiParts::Show(_favoriteIcon.Get(), false);
  UiParts::Show(_textRemainTime ? _textRemainTime->sceneObject() : nullptr, false);
  UiParts::Show(_buttonTooltip ? _buttonTooltip->sceneObject() : nullptr, false);
}

// The common start of the three depths. InitControl comes first because Clear needs its format
// text, and callers store their callbacks only after this returns, since Clear would wipe them.
void UIExchangeSearchItem::Bind(int depth, const ExchangeItemInfo& info, engine::Sprite* priceIcon) {
  InitControl();
  SetPriceIcon(priceIcon);
  Clear();
  // Rises even when the same entry is bound again, so an answer asked for before this bind no
  // longer matches.
  ++_bindCount;
  _curDepth = depth;
  _exchangeItemInfo = info;
}

// Keeps the key, rarity and enchant level that a later request sends, even when the row has no
// icon to draw them on.
void UIExchangeSearchItem::SetInvenItem(int itemKey, int tier, int rarity, int enchantLv, std::int64_t count,
                                        int attribute) {
  _itemKey = itemKey;
  _itemTier = tier;
  _itemRarity = rarity;
  _itemEnchantLv = enchantLv;
  engine::SceneObject* icon = _itemIcon.Get();
  if (!icon) return;
  ItemsFace& items = ItemsFace::Get();
  items.SetInvenItemByKey(*icon, itemKey, tier, rarity, enchantLv, attribute);
  items.SetInvenItemUseTooltip(*icon, true);
  // A number appears from 2 up: a single item shows none, and neither do depths 1 and 2, which
  // pass 0.
  if (count >= 2) items.SetInvenItemCountText(*icon, std::to_string(count));
}

void UIExchangeSearchItem::SetDataSearchDepth1(const ExchangeItemInfo& info, bool isFavoriteCheck,
                                               engine::Sprite* priceIcon, EntryAction onClickFavoriteEvent,
                                               EntryAction onClickDetailEvent) {
  Bind(1, info, priceIcon);
  _onClickFavoriteEvent = std::move(onClickFavoriteEvent);
  _onClickDetailEvent = std::move(onClickDetailEvent);
  UiParts::Show(_buttonFavorite ? _buttonFavorite->sceneObject() : nullptr, true);
  UiParts::Show(_buttonDetail ? _buttonDetail->sceneObject() : nullptr, true);
  UiParts::Show(_favoriteIcon.Get(), isFavoriteCheck);
  // Rarity and enchant level are passed as 0 whatever the entry holds, so a full item request from
  // this depth asks with zeros too.
  SetInvenItem(info._itemKey, info._itemData.tier, 0, 0, 0, 0);
  SetExchangeInfoData(info);
}

void UIExchangeSearchItem::SetDataSearchDepth2(const ExchangeItemInfo& info, engine::Sprite* priceIcon,
                                               EntryAction onClickDetailEvent) {
  Bind(2, info, priceIcon);
  _onClickDetailEvent = std::move(onClickDetailEvent);
  UiParts::Show(_buttonDetail ? _buttonDetail->sceneObject() : nullptr, true);
  // The variant's own rarity and enchant level go in here, and RequestTooltipInfo later asks for
  // exactly that variant.
  SetInvenItem(info._itemKey, info._itemData.tier, info._rarity, info._enchantLv, 0, 0);
  SetExchangeInfoData(info);
}

void UIExchangeSearchItem::SetDataSearchDepth3(const ExchangeItemInfo& info, engine::Sprite* priceIcon,
                                               BuyAction onClickItemBuy) {
  Bind(3, info, priceIcon);
  _onClickItemBuy = std::move(onClickItemBuy);
  UiParts::Show(_buttonTooltip ? _buttonTooltip->sceneObject() : nullptr, true);
  // An entry without listing details counts as price 0, count 0 and, further down, remaining time
  // 0, which reads "-".
  const std::int64_t price = info._detailInfo ? info._detailInfo->_price : 0;
  const std::int64_t count = info._detailInfo ? info._detailInfo->_count : 0;
  SetInvenItem(info._itemKey, info._itemData.tier, info._rarity, info._enchantLv, count, info._attribute);
  SetExchangeInfoData(info);
  UiParts::SetText(_textEachPrice.Get(), std::string(ExchangeEachPrice::Text(price, count)));
  // Has to follow SetExchangeInfoData, which writes the lowest price into this same label; the
  // other way round the listing would show that instead of its own price.
  UiParts::SetText(_textTotalPrice.Get(), std::string(CompositeFormat::Format("{0:N0}", {price})));
  UiParts::Show(_textRemainTime ? _textRemainTime->sceneObject() : nullptr, true);
  UiParts::SetText(_textRemainTime.Get(),
                   std::string(RemainTimeText(info._detailInfo ? info._detailInfo->_remainTime : 0)));
}

void UIExchangeSearchItem::SetExchangeInfoData(const ExchangeItemInfo& info) {
  UiParts::SetText(_textTotalPrice.Get(), std::string(CompositeFormat::Format("{0:N0}", {info._minPrice})));
  if (info._sellCount > kCountShownMax) {
    UiParts::SetText(_textDetail.Get(), std::string(CompositeFormat::Format(FORMAT_SELL_COUNT, {"99+"})));
  } else {
    UiParts::SetText(_textDetail.Get(), std::string(CompositeFormat::Format(FORMAT_SELL_COUNT, {info._sellCount})));
  }
  // With no listings the button stays visible but cannot be pressed, so there is no way down to an
  // empty depth.
  if (engine::Button* detail = _buttonDetail.Get()) detail->SetInteractable(info._sellCount > 0);
  UiParts::SetText(_textName.Get(), std::string(info._itemData.name));
}

// Zero or less gives "-". Otherwise one minute is taken off before the change to seconds: 61
// minutes become 60 * 60 = 3600 seconds, and 1 minute becomes 0 seconds, the case for which the
// style asks for at least one minute.
std::string UIExchangeSearchItem::RemainTimeText(std::int64_t minutes) {
  if (minutes <= 0) return "-";
  CountdownText::UnitStyle style;
  style.atLeastOneMinute = true;
  return CountdownText::Format((minutes - 1) * 60, style);
}

void UIExchangeSearchItem::OnClickDetail() {
  // Clear leaves the callbacks empty and calling an empty std::function throws, so each is tested
  // first.
  if (_onClickDetailEvent) _onClickDetailEvent(_exchangeItemInfo);
}

void UIExchangeSearchItem::OnClickFavorite() {
  if (_onClickFavoriteEvent) _onClickFavoriteEvent(_exchangeItemInfo);
}

// Buys nothing yet: it opens the tooltip, and the purchase starts from OnCloseExchangeTooltip.
void UIExchangeSearchItem::OnClickBuy() { RequestTooltipInfo(); }

bool UIExchangeSearchItem::OnClickedInvenItem(bool isOn) {
  if (!isOn) return true;
  RequestTooltipInfo();
  // The icon is held back because the full item may still be on its way; OpenTooltip turns the
  // toggle on once the item is there.
  return false;
}

// ---- the full item and the tooltip ----

void UIExchangeSearchItem::RequestTooltipInfo() {
  engine::SceneObject* icon = _itemIcon.Get();
  // After one successful answer the icon holds the item, so further taps on the same bind send no
  // request.
  if (icon && ItemsFace::Get().InvenItemOf(*icon)) {
    OpenTooltip();
    return;
  }
  ExchangeManager* exchange = ExchangeManager::Get();
  if (!exchange) return;
  const engine::Ref<UIExchangeSearchItem> self(this);
  // Copied now, so the answer carries the number of the bind that asked and not the one current
  // when it arrives.
  const std::uint64_t bind = _bindCount;
  auto answer = [self, bind](const KVNF::sc_management_item_info_res& res) {
    if (self) self->SetCustomInvenItemInven(bind, res);
  };
  // A listing is asked for by its owner and order. Without listing details, or at a higher depth,
  // the key, rarity and enchant level describe the item instead.
  if (_curDepth == ExchangeManager::kDepthListing && _exchangeItemInfo._detailInfo) {
    exchange->SendRequestCustomInvenItemInfo(_exchangeItemInfo._detailInfo->_ownerAid,
                                             _exchangeItemInfo._detailInfo->_orderID, answer);
  } else {
    exchange->SendRequestCustomInvenItemInfo(_itemKey, _itemRarity, _itemEnchantLv, answer);
  }
}

void UIExchangeSearchItem::SetCustomInvenItemInven(std::uint64_t bind, const KVNF::sc_management_item_info_res& res) {
  // The row shows another entry since it asked.
  if (bind != _bindCount) return;
  if (res.error_code() != 0) {
    if (_onChangeItemInvenEvent) _onChangeItemInvenEvent(res);
    return;
  }
  engine::SceneObject* icon = _itemIcon.Get();
  if (!icon) return;
  ItemsFace& items = ItemsFace::Get();
  if (res.result_size() == 0 || res.result(0).item_size() == 0) {
    engine::Log::Error(kUIExchangeSearchItemTag, "[SetInvenItem] InvenItem List is Empty / request item key: {}", _itemKey);
    items.SetInvenItemToggle(*icon, false);
    return;
  }
  // Looks only at the first result's items and takes the first one with the row's key.
  for (const KVNF::InvenItem& record : res.result(0).item()) {
    if (record.item().key() != _itemKey) continue;
    KVNFCopyClass::InvenItem item;
    item.CopyEx(record);
    // Stored before OpenTooltip, which reads the item back from the icon.
    items.SetInvenItemRecord(*icon, item);
    OpenTooltip();
    return;
  }
  engine::Log::Error(kUIExchangeSearchItemTag, "[OnClickedInvenItem] Not found InvenItem in InvenItem List / key:{}, rarity:{}, enchantLv:{}",
                     _itemKey, _itemRarity, _itemEnchantLv);
  items.SetInvenItemToggle(*icon, false);
}

void UIExchangeSearchItem::OpenTooltip() {
  engine::SceneObject* icon = _itemIcon.Get();
  if (!icon) return;
  ItemsFace& items = ItemsFace::Get();
  std::shared_ptr<KVNFCopyClass::InvenItem> item = items.InvenItemOf(*icon);
  if (!item) {
    engine::Log::Error(kUIExchangeSearchItemTag, "[OpenTooltip] InvenItem is Null");
    items.SetInvenItemToggle(*icon, false);
    return;
  }
  items.SetInvenItemToggle(*icon, true);
  // At depths 1 and 2 the icon's own tooltip is enough; only a listing goes on to the exchange
  // tooltip.
  if (_curDepth != ExchangeManager::kDepthListing) {
    items.OpenInvenItemTooltip(*icon, true);
    return;
  }
  items.OpenInvenItemTooltip(*icon, false);
  UIExchangeTooltip* tooltip = UIExchangeTooltip::OpenAndGet();
  if (!tooltip) {
    items.SetInvenItemToggle(*icon, false);
    return;
  }
  const engine::SceneObject* target = _toolTipTarget.Get();
  const engine::Ref<UIExchangeSearchItem> self(this);
  // The tooltip gets its own copy, so it does not share the object that the icon holds and a
  // rebind may replace.
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(item->record());
  tooltip->SetPosition(target ? target->transform()->position() : TooltipsFace::Get().TooltipPosition());
  tooltip->SetData(_exchangeItemInfo, std::move(copy),
                   [self](bool isBuy, const ExchangeItemInfo& info, const UIExchangeTooltip::Item& shown) {
                     if (self) self->OnCloseExchangeTooltip(isBuy, info, shown);
                   });
}

// Runs for both ways of closing. If the row was bound to depth 1 or 2 meanwhile, Clear has emptied
// the buy action and no purchase begins. The action receives a plain pointer; ownership stays with
// the shared pointer, so it must not keep it beyond the call.
void UIExchangeSearchItem::OnCloseExchangeTooltip(bool isBuy, const ExchangeItemInfo& info,
                                                  const std::shared_ptr<KVNFCopyClass::InvenItem>& item) {
  if (isBuy && _onClickItemBuy) _onClickItemBuy(info, item.get());
  if (engine::SceneObject* icon = _itemIcon.Get()) ItemsFace::Get().SetInvenItemToggle(*icon, false);
}

}  // namespace UI::Exchange
