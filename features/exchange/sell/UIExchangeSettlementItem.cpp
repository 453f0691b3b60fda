#include "features/exchange/sell/UIExchangeSettlementItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/exchange/sell/SettlementItemInfo.h"
#include "features/exchange/shop/ShopItemText.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

using P = ShopUiParts;

engine::SceneObject* UIExchangeSettlementItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = P::Box("UIExchangeSettlementItem", parent, {900, 90});
  auto* row = cell->AddComponent<UIExchangeSettlementItem>();
  engine::Transform* t = cell->transform();
  row->_icon = P::Box("icon", t, {80, 80});
  row->_nameText = P::Label("name", t, {260, 40});
  row->_nameText->SetSupportRichText(true);
  row->_sellPriceText = P::Label("sellPrice", t, {140, 40});
  row->_settlementPriceText = P::Label("settlementPrice", t, {140, 40});
  row->_timeText = P::Label("time", t, {200, 40});
  row->_settleButton = P::Press("settleButton", t, {140, 60});
  row->_noticeMark = P::Box("notice", t, {20, 20});
  return cell;
}

void UIExchangeSettlementItem::Awake() {
  P::Caption(_settleButton.Get(), StringsFace::Text("privateStore_ui_03"));
  const engine::Ref<UIExchangeSettlementItem> self(this);
  P::OnClick(_settleButton.Get(), [self] {
    if (UIExchangeSettlementItem* row = self.Get()) row->OnClickSettle();
  });
}

void UIExchangeSettlementItem::SetSettlementButtonEvent(SettleEvent onSettle) { _onSettle = std::move(onSettle); }

void UIExchangeSettlementItem::SetData(int index, std::shared_ptr<SettlementItemInfo> itemInfo, bool withTime) {
  _index = index;
  _info = std::move(itemInfo);
  sceneObject()->SetActive(_info != nullptr);
  P::Show(_settleButton.Get(), !withTime);
  P::Show(_noticeMark.Get(), !withTime);
  P::Show(_timeText.Get(), withTime);
  if (!_info || !_info->InvenItem) {
    P::Write(_sellPriceText.Get(), "-");
    P::Write(_settlementPriceText.Get(), "-");
    return;
  }
  if (engine::SceneObject* icon = _icon.Get()) {
    ItemsFace::Get().SetInvenItemData(*icon, *_info->InvenItem, InvenItemIconPreset::ExchangeItem, false, false);
    ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
  }
  P::Write(_nameText.Get(), ShopItemText::ColoredName(*_info->InvenItem));
  P::Write(_sellPriceText.Get(), CompositeFormat::Format("{0:N0}", {_info->Sell_Price}));
  P::Write(_settlementPriceText.Get(), CompositeFormat::Format("{0:N0}", {_info->Settlement_Price}));
  if (withTime) P::Write(_timeText.Get(), _info->GetSellRecordTime());
}

void UIExchangeSettlementItem::OnClickSettle() {
  if (_info && _onSettle) _onSettle(_info);
}
