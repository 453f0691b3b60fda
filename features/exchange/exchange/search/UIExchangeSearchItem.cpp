#include "features/exchange/exchange/search/UIExchangeSearchItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/exchange/exchange/content/ExchangeUiParts.h"
#include "features/exchange/exchange/model/ExchangeEachPrice.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace UI::Exchange {

namespace {

using P = ExchangeUiParts;

constexpr int kCountShownMax = 99;

}  // namespace

UIExchangeSearchItem* UIExchangeSearchItem::Build(engine::Transform* parent) {
  engine::SceneObject* row = P::Panel(parent, "UIExchangeSearchItem", {860, 64}, {0, 0}, 0.16f)->sceneObject();
  auto* item = row->AddComponent<UIExchangeSearchItem>();
  engine::Transform* t = row->transform();
  item->_buttonFavorite = P::Button(t, "FavoriteButton", {44, 44}, {-400, 0});
  item->_favoriteIcon = P::Label(t, "FavoriteIcon", {44, 44}, {-400, 0}, 26)->sceneObject();
  item->_textName = P::Label(t, "NameText", {300, 50}, {-210, 0});
  item->_textRemainTime = P::Label(t, "RemainTimeText", {140, 50}, {10, 0});
  item->_textTotalPrice = P::Label(t, "TotalPriceText", {150, 50}, {160, 0});
  item->_textEachPrice = P::Label(t, "EachPriceText", {120, 50}, {300, 0});
  engine::RichTextLabel* detail = nullptr;
  item->_buttonDetail = P::Button(t, "DetailButton", {120, 50}, {360, 0}, &detail);
  item->_textDetail = detail;
  item->_buttonTooltip = P::Button(t, "BuyButton", {120, 50}, {360, 0});
  return item;
}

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
  P::Write(_favoriteIcon ? _favoriteIcon->GetComponent<engine::RichTextLabel>() : nullptr, "*");
  P::Show(_favoriteIcon.Get(), false);
  FORMAT_SELL_COUNT = StringsFace::TextByCache("exchange_sale_list");
}

void UIExchangeSearchItem::Clear() {
  _onClickDetailEvent = nullptr;
  _onClickFavoriteEvent = nullptr;
  _onClickItemBuy = nullptr;
  _onChangeItemInvenEvent = nullptr;
  P::Write(_textDetail.Get(), CompositeFormat::Format(FORMAT_SELL_COUNT, {0}));
  P::Write(_textTotalPrice.Get(), "0");
  P::Write(_textEachPrice.Get(), "0");
  P::Write(_textName.Get(), "");
  P::Write(_textRemainTime.Get(), "");
  P::Show(_buttonDetail ? _buttonDetail->sceneObject() : nullptr, false);
  P::Show(_buttonFavorite ? _buttonFavorite->sceneObject() : nullptr, false);
  P::Show(_favoriteIcon.Get(), false);
  P::Show(_textRemainTime ? _textRemainTime->sceneObject() : nullptr, false);
  P::Show(_buttonTooltip ? _buttonTooltip->sceneObject() : nullptr, false);
}

void UIExchangeSearchItem::Bind(int depth, const ExchangeItemInfo& info) {
  InitControl();
  Clear();
  _curDepth = depth;
  _exchangeItemInfo = info;
}

void UIExchangeSearchItem::SetDataSearchDepth1(const ExchangeItemInfo& info, bool isFavoriteCheck,
                                               EntryAction onClickFavoriteEvent, EntryAction onClickDetailEvent) {
  Bind(1, info);
  _onClickFavoriteEvent = std::move(onClickFavoriteEvent);
  _onClickDetailEvent = std::move(onClickDetailEvent);
  P::Show(_buttonFavorite ? _buttonFavorite->sceneObject() : nullptr, true);
  P::Show(_buttonDetail ? _buttonDetail->sceneObject() : nullptr, true);
  P::Show(_favoriteIcon.Get(), isFavoriteCheck);
  SetExchangeInfoData(info);
}

void UIExchangeSearchItem::SetDataSearchDepth2(const ExchangeItemInfo& info, EntryAction onClickDetailEvent) {
  Bind(2, info);
  _onClickDetailEvent = std::move(onClickDetailEvent);
  P::Show(_buttonDetail ? _buttonDetail->sceneObject() : nullptr, true);
  SetExchangeInfoData(info);
}

void UIExchangeSearchItem::SetDataSearchDepth3(const ExchangeItemInfo& info, BuyAction onClickItemBuy) {
  Bind(3, info);
  _onClickItemBuy = std::move(onClickItemBuy);
  P::Show(_buttonTooltip ? _buttonTooltip->sceneObject() : nullptr, true);
  SetExchangeInfoData(info);
  const std::int64_t price = info._detailInfo ? info._detailInfo->_price : 0;
  const std::int64_t count = info._detailInfo ? info._detailInfo->_count : 0;
  P::Write(_textEachPrice.Get(), ExchangeEachPrice::Text(price, count));
  P::Write(_textTotalPrice.Get(), CompositeFormat::Format("{0:N0}", {price}));
  P::Show(_textRemainTime ? _textRemainTime->sceneObject() : nullptr, true);
  P::Write(_textRemainTime.Get(), RemainTimeText(info._detailInfo ? info._detailInfo->_remainTime : 0));
}

void UIExchangeSearchItem::SetExchangeInfoData(const ExchangeItemInfo& info) {
  P::Write(_textTotalPrice.Get(), CompositeFormat::Format("{0:N0}", {info._minPrice}));
  if (info._sellCount > kCountShownMax) {
    P::Write(_textDetail.Get(), CompositeFormat::Format(FORMAT_SELL_COUNT, {"99+"}));
  } else {
    P::Write(_textDetail.Get(), CompositeFormat::Format(FORMAT_SELL_COUNT, {info._sellCount}));
  }
  if (engine::Button* detail = _buttonDetail.Get()) detail->SetInteractable(info._sellCount > 0);
  P::Write(_textName.Get(), info._itemData.name);
}

std::string UIExchangeSearchItem::RemainTimeText(std::int64_t minutes) {
  if (minutes <= 0) return "-";
  const std::int64_t r = minutes - 1;
  if (r / 1440 >= 1) return CompositeFormat::Format(StringsFace::TextByCache("comn_RemainingTime_Day"), {r / 1440});
  if (r % 1440 >= 60) {
    return CompositeFormat::Format(StringsFace::TextByCache("comn_RemainingTime_OnlyHour"), {(r % 1440) / 60});
  }
  return CompositeFormat::Format(StringsFace::TextByCache("comn_RemainingTime_MinuteOnly"), {r == 0 ? 1 : r % 60});
}

void UIExchangeSearchItem::OnClickDetail() {
  if (_onClickDetailEvent) _onClickDetailEvent(_exchangeItemInfo);
}

void UIExchangeSearchItem::OnClickFavorite() {
  if (_onClickFavoriteEvent) _onClickFavoriteEvent(_exchangeItemInfo);
}

void UIExchangeSearchItem::OnClickBuy() {
  if (_onClickItemBuy) _onClickItemBuy(_exchangeItemInfo, _exchangeItemInfo.InvenItem());
}

}  // namespace UI::Exchange
