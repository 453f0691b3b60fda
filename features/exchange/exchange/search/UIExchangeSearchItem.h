#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/exchange/exchange/model/ExchangeItemInfo.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNF {
class sc_management_item_info_res;
}

namespace UI::Exchange {

// One row of the exchange search list: an entry of the current depth with
// its name, listing count and prices; at depth 1 the favourite star, at
// depth 3 the remaining sale time and the unit price. The detail button
// goes one depth down, the buy button (depth 3) buys the listing, the
// favourite button marks the item. Rows are recycled: every bind starts
// from the cleared state.
class UIExchangeSearchItem : public engine::Component {
 public:
  using EntryAction = std::function<void(const ExchangeItemInfo&)>;
  using BuyAction = std::function<void(const ExchangeItemInfo&, const KVNFCopyClass::InvenItem*)>;
  using FailureAction = std::function<void(const KVNF::sc_management_item_info_res&)>;

  static UIExchangeSearchItem* Build(engine::Transform* parent);

  void SetDataSearchDepth1(const ExchangeItemInfo& info, bool isFavoriteCheck, EntryAction onClickFavoriteEvent,
                           EntryAction onClickDetailEvent);
  void SetDataSearchDepth2(const ExchangeItemInfo& info, EntryAction onClickDetailEvent);
  void SetDataSearchDepth3(const ExchangeItemInfo& info, BuyAction onClickItemBuy);
  void SetOnChangeItemInvenEvent(FailureAction callback) { _onChangeItemInvenEvent = std::move(callback); }
  void Clear();

  // The remaining sale time of a listing of m minutes.
  static std::string RemainTimeText(std::int64_t minutes);

  const ExchangeItemInfo& Entry() const { return _exchangeItemInfo; }
  int Depth() const { return _curDepth; }
  void OnClickDetail();
  void OnClickFavorite();
  void OnClickBuy();

  engine::Ref<engine::Button> _buttonTooltip;
  engine::Ref<engine::Button> _buttonFavorite;
  engine::Ref<engine::SceneObject> _favoriteIcon;
  engine::Ref<engine::RichTextLabel> _textName;
  engine::Ref<engine::RichTextLabel> _textRemainTime;
  engine::Ref<engine::RichTextLabel> _textTotalPrice;
  engine::Ref<engine::RichTextLabel> _textEachPrice;
  engine::Ref<engine::Button> _buttonDetail;
  engine::Ref<engine::RichTextLabel> _textDetail;

 private:
  void InitControl();
  void Bind(int depth, const ExchangeItemInfo& info);
  void SetExchangeInfoData(const ExchangeItemInfo& info);

  bool _isInit = false;
  std::string FORMAT_SELL_COUNT;
  EntryAction _onClickDetailEvent;
  EntryAction _onClickFavoriteEvent;
  FailureAction _onChangeItemInvenEvent;
  BuyAction _onClickItemBuy;
  ExchangeItemInfo _exchangeItemInfo;
  int _curDepth = 0;
};

}  // namespace UI::Exchange
