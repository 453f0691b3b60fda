#include "features/exchange/sell/UIExchangeSellItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/exchange/sell/ExchangePrices.h"
#include "features/exchange/shop/ShopItemText.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "util/CountdownText.h"

using P = ShopUiParts;
using State = SellItemInfo::SellItemState;

engine::SceneObject* UIExchangeSellItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = P::Box("UIExchangeSellItem", parent, {760, 90});
  auto* row = cell->AddComponent<UIExchangeSellItem>();
  engine::Transform* t = cell->transform();
  row->_checkButton = P::Press("check", t, {50, 50});
  row->_icon = P::Box("icon", t, {80, 80});
  row->_nameText = P::Label("name", t, {240, 40});
  row->_nameText->SetSupportRichText(true);
  row->_stateText = P::Label("state", t, {140, 40});
  row->_totalPriceText = P::Label("total", t, {120, 40});
  row->_eachPriceText = P::Label("each", t, {120, 40});
  row->_actionButton = P::Press("action", t, {120, 60});
  row->_editButton = P::Press("edit", t, {60, 60});
  return cell;
}

void UIExchangeSellItem::Awake() {
  const engine::Ref<UIExchangeSellItem> self(this);
  P::OnClick(_checkButton.Get(), [self] {
    UIExchangeSellItem* row = self.Get();
    if (row && row->_info && row->onCheck) row->onCheck(row->_info, !row->_info->IsOn);
  });
  P::OnClick(_actionButton.Get(), [self] {
    UIExchangeSellItem* row = self.Get();
    if (row && row->_info && row->onAction) row->onAction(row->_state, row->_info);
  }, "event:/es2d/ui/UI_common_click");
  P::OnClick(_editButton.Get(), [self] {
    UIExchangeSellItem* row = self.Get();
    if (row && row->_info && row->onEdit) row->onEdit(row->_info);
  }, "event:/es2d/ui/UI_common_click");
}

std::string UIExchangeSellItem::RemainText(std::int64_t seconds) {
  return CountdownText::Format(seconds, CountdownText::UnitStyle{});
}

void UIExchangeSellItem::SetData(int index, InfoPtr sellItemInfo) {
  _index = index;
  _info = std::move(sellItemInfo);
  sceneObject()->SetActive(_info != nullptr);
  if (!_info || !_info->InvenItem) return;
  _state = _info->State();
  const bool failed = _state == State::Failed;
  P::Show(_editButton.Get(), failed);
  P::Caption(_actionButton.Get(), StringsFace::Text(failed ? "exchange_collect" : "exchange_sale_cancel"));
  P::Write(_stateText.Get(), failed ? StringsFace::Text("exchange_sale_fail") : RemainText(_info->SellRemainTime));
  P::Caption(_checkButton.Get(), _info->IsOn ? "v" : "");
  const KVNFCopyClass::InvenItem& item = *_info->InvenItem;
  if (engine::SceneObject* icon = _icon.Get()) {
    ItemsFace::Get().SetInvenItemData(*icon, item, InvenItemIconPreset::ExchangeItem, false, false);
    ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
  }
  P::Write(_nameText.Get(), ShopItemText::ColoredName(item));
  P::Write(_totalPriceText.Get(), ShopItemText::Amount(item.record().price()));
  P::Write(_eachPriceText.Get(), ExchangePrices::EachPriceText(item.record().price(), item.Count()));
}
