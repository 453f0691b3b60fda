#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/exchange/exchange/content/UIExchangeContentBase.h"
#include "features/exchange/sell/UIExchangeSettlementItem.h"
#include "services/InvenType.h"
#include "ui/framework/UICommonScrollView.h"

class SettlementItemInfo;
namespace KVNF {
class sc_management_item_change_res;
class sc_management_item_list_res;
}  // namespace KVNF
namespace engine {
class Button;
class Image;
class Sprite;
class ScrollRect;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The Settlement tab of the exchange panel: the player's sold listings
// waiting in the settlement inventory (11), newest sale first, with what
// each pays after the commission; a row settles one sale, the settle-all
// button every one (a move into the settlement record, 13), after which
// the server pays out. Lists come only from list answers of its own
// context; another screen's answer changes nothing here. Built as the
// record, it is the Record tab: the settled sales (13) with their sale
// time, settling nothing.
class UIExchangeSettlement : public UIExchangeContentBase {
 public:
  static constexpr std::int64_t kSettlementContext = 13;
  static constexpr std::int64_t kRecordContext = 14;
  using InfoPtr = std::shared_ptr<SettlementItemInfo>;

  static engine::SceneObject* Build(engine::Transform* parent, bool isRecord = false);

  UIExchangeSettlement();
  ~UIExchangeSettlement() override;

  void OnShow(const std::vector<std::any>& param) override;
  void OnHide() override;
  void UpdateSettlementItemList();
  void OnListAnswer(const KVNF::sc_management_item_list_res& res);
  void Settle(const std::vector<InfoPtr>& sales);
  void OnSettleAll();
  void OnSettleAnswer(const KVNF::sc_management_item_change_res& res);

  bool IsRecord() const { return _isRecord; }
  const std::vector<InfoPtr>& Items() const { return _items; }
  UIExchangeSettlementItem* Row(int index) { return _scrollView ? _scrollView->Get(index) : nullptr; }

  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<UIExchangeSettlementItem> _rowTemplate;
  engine::Ref<engine::SceneObject> _emptyPanel;
  engine::Ref<engine::Text> _countText;
  engine::Ref<engine::Text> _sumText;
  engine::Ref<engine::Button> _settleAllButton;
  engine::Ref<engine::SceneObject> _noticeMark;
  // The column titles (the last: settle, or the sale time on the record),
  // the bottom line's titles, the empty list's text and the currency
  // beside the sum.
  engine::Ref<engine::Text> _itemNameTitle;
  engine::Ref<engine::Text> _sellPriceTitle;
  engine::Ref<engine::Text> _settlementPriceTitle;
  engine::Ref<engine::Text> _lastColumnTitle;
  engine::Ref<engine::Text> _countTitle;
  engine::Ref<engine::Text> _sumTitle;
  engine::Ref<engine::Text> _emptyText;
  engine::Ref<engine::Image> _sumMoneyIcon;
  // The exchange currency (system value 326; 1 until set up) and its icon.
  std::int32_t CurrencyKey() const { return _currencyKey; }
  engine::Sprite* MoneyIcon() const { return _spriteMoneyIcon.Get(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitControl();
  void Redraw();
  std::int64_t Context() const { return _isRecord ? kRecordContext : kSettlementContext; }
  int Inven() const { return _isRecord ? Define::Inventory::kRecordInven : Define::Inventory::kSettlementInven; }

  void InitTexts();
  void InitCurrency();

  bool _isRecord = false;
  bool _isInit = false;
  std::int32_t _currencyKey = 1;
  engine::Ref<engine::Sprite> _spriteMoneyIcon;
  std::vector<InfoPtr> _items;
  engine::EventToken _listToken;
  std::unique_ptr<UICommonScrollView<UIExchangeSettlementItem>> _scrollView;
};
