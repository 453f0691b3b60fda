#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/exchange/exchange/model/ExchangeItemInfo.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine
namespace KVNF {
class sc_management_item_info_res;
}

namespace UI::Exchange {

// One row of the exchange search list: an entry of the current depth with
// its item icon, name, listing count and prices; at depth 1 the favourite
// star, at depth 3 the remaining sale time and the unit price. The detail
// button goes one depth down, the favourite button marks the item. The
// icon and the tooltip button (depth 3) fetch the full item from the
// server and show it: in the icon's own item tooltip at depths 1 and 2, in
// the exchange tooltip with its buy button at depth 3. Rows are recycled:
// every bind starts from the cleared state and drops the full item the
// icon held, and an answer fetched for an earlier bind is dropped.
class UIExchangeSearchItem : public engine::Component {
 public:
  using EntryAction = std::function<void(const ExchangeItemInfo&)>;
  using BuyAction = std::function<void(const ExchangeItemInfo&, const KVNFCopyClass::InvenItem*)>;
  using FailureAction = std::function<void(const KVNF::sc_management_item_info_res&)>;

  static UIExchangeSearchItem* Build(engine::Transform* parent);

  // `priceIcon`: the currency icon beside both prices; a row keeps the
  // icon it was first given.
  void SetDataSearchDepth1(const ExchangeItemInfo& info, bool isFavoriteCheck, engine::Sprite* priceIcon,
                           EntryAction onClickFavoriteEvent, EntryAction onClickDetailEvent);
  void SetDataSearchDepth2(const ExchangeItemInfo& info, engine::Sprite* priceIcon, EntryAction onClickDetailEvent);
  void SetDataSearchDepth3(const ExchangeItemInfo& info, engine::Sprite* priceIcon, BuyAction onClickItemBuy);
  void SetOnChangeItemInvenEvent(FailureAction callback) { _onChangeItemInvenEvent = std::move(callback); }
  void Clear();

  // The remaining sale time of a listing of m minutes.
  static std::string RemainTimeText(std::int64_t minutes);

  const ExchangeItemInfo& Entry() const { return _exchangeItemInfo; }
  int Depth() const { return _curDepth; }
  void OnClickDetail();
  void OnClickFavorite();
  // The tooltip button.
  void OnClickBuy();
  // The icon's toggle turned on (true) or off; whether the icon may go on
  // with its own tooltip.
  bool OnClickedInvenItem(bool isOn);
  // The full item for the tooltip: the one the icon holds, or fetched.
  void RequestTooltipInfo();
  void OpenTooltip();
  // The item information answer of the request made for bind `bind`.
  void SetCustomInvenItemInven(std::uint64_t bind, const KVNF::sc_management_item_info_res& res);

  engine::Ref<engine::SceneObject> _itemIcon;
  // Where the exchange tooltip opens; without one, at the shared tooltip
  // position.
  engine::Ref<engine::SceneObject> _toolTipTarget;

  engine::Ref<engine::Button> _buttonTooltip;
  engine::Ref<engine::Button> _buttonFavorite;
  engine::Ref<engine::SceneObject> _favoriteIcon;
  engine::Ref<engine::RichTextLabel> _textName;
  engine::Ref<engine::RichTextLabel> _textRemainTime;
  engine::Ref<engine::RichTextLabel> _textTotalPrice;
  engine::Ref<engine::RichTextLabel> _textEachPrice;
  engine::Ref<engine::Image> _iconTotalPrice;
  engine::Ref<engine::Image> _iconEachPrice;
  engine::Ref<engine::Button> _buttonDetail;
  engine::Ref<engine::RichTextLabel> _textDetail;

 private:
  void InitControl();
  void Bind(int depth, const ExchangeItemInfo& info, engine::Sprite* priceIcon);
  void SetPriceIcon(engine::Sprite* priceIcon);
  void SetExchangeInfoData(const ExchangeItemInfo& info);
  void SetInvenItem(int itemKey, int tier, int rarity, int enchantLv, std::int64_t count, int attribute);
  void OnCloseExchangeTooltip(bool isBuy, const ExchangeItemInfo& info,
                              const std::shared_ptr<KVNFCopyClass::InvenItem>& item);

  bool _isInit = false;
  std::string FORMAT_SELL_COUNT;
  EntryAction _onClickDetailEvent;
  EntryAction _onClickFavoriteEvent;
  FailureAction _onChangeItemInvenEvent;
  BuyAction _onClickItemBuy;
  ExchangeItemInfo _exchangeItemInfo;
  int _curDepth = 0;
  int _itemKey = 0;
  int _itemTier = 0;
  int _itemRarity = 0;
  int _itemEnchantLv = 0;
  // Counts the binds: a fetched item belongs to the bind it was asked for.
  std::uint64_t _bindCount = 0;
};

}  // namespace UI::Exchange
