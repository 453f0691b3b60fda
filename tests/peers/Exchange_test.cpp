// The market between the assembled client and a scripted peer: the peer
// puts its sword up for sale; the client finds it by a category and an
// enchant-level filter, down to the single listing, buys it and holds it
// in its bag; a second purchase of the same listing is refused, and the
// listing is gone from the search. Through the exchange panel, a tap on
// the peer's listing shows it in the exchange tooltip with its full item,
// whose buy button buys it after the purchase confirmation.
#include <functional>
#include <memory>
#include <vector>

#include "features/exchange/exchange/model/ExchangeItemDetailInfo.h"
#include "features/exchange/exchange/model/ExchangeManager.h"
#include "features/exchange/exchange/panel/UIExchangePanel.h"
#include "features/exchange/exchange/search/UIExchangeSearch.h"
#include "features/exchange/exchange/search/UIExchangeSearchItem.h"
#include "features/exchange/exchange/search/UIExchangeTooltip.h"
#include "features/exchange/sell/UIExchangePurchasePopup.h"
#include "engine/ui/Button.h"
#include "features/tooltips/detail/UIItemDetailTooltipInvenPanel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ExchangeFace.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/items.pb.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "tests/peers/PeersTestFixture.h"

namespace {

using UI::Exchange::ExchangeManager;
using UI::Exchange::UIExchangeSearch;
using UI::Exchange::UIExchangeSearchItem;
using UI::Exchange::UIExchangeTooltip;

constexpr int kSword = 2101, kExchangeTestWeapons = 1, kExchangeTestBag = Define::Inventory::kCharInven,
              kSell = Define::Inventory::kSellInven, kExchangeTestMove = 2;
constexpr std::int64_t kExchangeTestPrice = 120;
// The purchase result of a listing already sold.
constexpr int kGone = 1;

class ExchangeTest : public PeersTestFixture {
 protected:
  // The peer's sword, listed at the price.
  static bool PeerSellsSword(DevPeer& peer) {
    KVNF::cs_management_item_list_req list;
    list.set_context(31);
    list.add_query()->set_inven_type(kExchangeTestBag);
    if (!peer.Send(list)) return false;
    const auto bag = peer.Next<KVNF::sc_management_item_list_res>(
        [](const KVNF::sc_management_item_list_res& r) { return r.context() == 31; });
    if (!bag || bag->query_size() != 1) return false;
    std::int64_t sword = 0;
    for (const KVNF::InvenItem& item : bag->query(0).item()) {
      if (item.item().key() == kSword) sword = item.item().id();
    }
    KVNF::cs_management_item_change_req regist;
    regist.set_context(2);
    regist.set_action(kExchangeTestMove);
    regist.set_inven_type(kExchangeTestBag);
    regist.set_value(kSell);
    KVNF::ItemIdAmountParam& entry = *regist.add_itemidamounts();
    entry.set_itemids(sword);
    entry.set_amount(1);
    entry.set_price(kExchangeTestPrice);
    if (sword == 0 || !peer.Send(regist)) return false;
    const auto answer = peer.Next<KVNF::sc_management_item_change_res>();
    return answer && answer->result() == 0;
  }

  // The client in play and the peer in the field with its sword listed;
  // none (with the failure noted) when a step fails.
  std::unique_ptr<DevPeer> ThePeerListsItsSword() {
    AddPeerCharacters(1);
    StartClientInPlay();
    if (HasFatalFailure()) return nullptr;
    auto peer = std::make_unique<DevPeer>(PeerOptions());
    if (!peer->Connect() || !peer->Login("peer-0") || !peer->SelectCharacter(0) || !peer->EnterField()) {
      ADD_FAILURE() << peer->Error();
      return nullptr;
    }
    if (!PeerSellsSword(*peer)) {
      ADD_FAILURE() << "the peer could not list its sword";
      return nullptr;
    }
    return peer;
  }

  // One search of the client's exchange, pumped until it is answered.
  const KVNF::sc_exchange_item_list_res* Search(int depth, const ExchangeItemInfo* selected,
                                                const std::vector<FilterGroupMainOption>* filters) {
    ExchangeManager& exchange = *ExchangeManager::Get();
    answer_.reset();
    exchange.SendExchangeSearchItemInfo(depth, true, kExchangeTestWeapons, filters, nullptr, selected, 0,
                                        [this](const KVNF::sc_exchange_item_list_res& res) { answer_ = res; });
    if (!Pump([&] { return answer_.has_value(); })) return nullptr;
    return &*answer_;
  }
  // One purchase of the listing; its result.
  int Buy(const ExchangeItemInfo& listing) {
    std::optional<int> result;
    ExchangeManager::Get()->SendExchangeItemAction(
        0, ExchangeManager::CS_EXCHANGE_ITEM_ACTION_TYPE::Purchase, listing._detailInfo->_ownerAid,
        {listing._detailInfo->_orderID}, listing._detailInfo->_price, listing._itemKey, listing._detailInfo->_count,
        [&](const KVNF::sc_exchange_item_action_res& res) { result = res.result(); });
    if (!Pump([&] { return result.has_value(); })) return -1;
    return *result;
  }

  std::optional<KVNF::sc_exchange_item_list_res> answer_;
};

TEST_F(ExchangeTest, TheClientFindsThePeersListingBuysItOnceAndHoldsIt) {
  const std::unique_ptr<DevPeer> seller = ThePeerListsItsSword();
  ASSERT_NE(seller, nullptr);
  DevPeer& peer = *seller;

  ExchangeManager* exchange = ExchangeManager::Get();
  ASSERT_NE(exchange, nullptr);
  // An enchant-level filter that leaves the sword out finds nothing; one
  // that takes it in finds it.
  FilterGroupMainOption enchant("enchant");
  enchant._optionList = {0, 5, 10};
  enchant._optionValues = {5, 10};
  std::vector<FilterGroupMainOption> filters = {enchant};
  const KVNF::sc_exchange_item_list_res* none = Search(1, nullptr, &filters);
  ASSERT_NE(none, nullptr) << "the search was never answered";
  EXPECT_EQ(none->result_size(), 0);
  filters[0]._optionValues = {0, 5};
  ASSERT_NE(Search(1, nullptr, &filters), nullptr);
  ASSERT_EQ(exchange->GetExchangeItemInfo(1)->size(), 1u) << "the client never found the sword";
  const ExchangeItemInfo item = exchange->GetExchangeItemInfo(1)->front();
  EXPECT_EQ(item._itemKey, kSword);
  EXPECT_EQ(item._minPrice, kExchangeTestPrice);

  // Down to its variant and its single listing.
  ASSERT_NE(Search(2, &item, &filters), nullptr);
  ASSERT_EQ(exchange->GetExchangeItemInfo(2)->size(), 1u);
  const ExchangeItemInfo variant = exchange->GetExchangeItemInfo(2)->front();
  ASSERT_NE(Search(3, &variant, &filters), nullptr);
  ASSERT_EQ(exchange->GetExchangeItemInfo(3)->size(), 1u);
  const ExchangeItemInfo listing = exchange->GetExchangeItemInfo(3)->front();
  ASSERT_NE(listing._detailInfo, nullptr);
  EXPECT_EQ(listing._detailInfo->_ownerAid, peer.CharacterId());

  // The client buys it: the sword lands in its bag; a second purchase of
  // the same listing is refused and the market lists it no more.
  ItemsFace& items = ItemsFace::Get();
  const std::int64_t swords = items.GetHaveInvenItemCount(kSword);
  EXPECT_EQ(Buy(listing), 0);
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kSword) == swords + 1; }))
      << "the bought sword never reached the client's bag";
  EXPECT_EQ(Buy(listing), kGone);
  ASSERT_NE(Search(1, nullptr, &filters), nullptr);
  EXPECT_TRUE(exchange->GetExchangeItemInfo(1)->empty());
}

// The first shown entry of the search that passes the test, after the
// search's answer to the request just made.
const ExchangeItemInfo* Shown(UIExchangeSearch& search, int answersBefore,
                              const std::function<bool(const ExchangeItemInfo&)>& wanted) {
  if (search.AnswerCount() <= answersBefore) return nullptr;
  for (const ExchangeItemInfo& entry : search.CurExchangeItemList()) {
    if (wanted(entry)) return &entry;
  }
  return nullptr;
}

TEST_F(ExchangeTest, TappingThePeersListingShowsItsFullItemInTheExchangeTooltip) {
  const std::unique_ptr<DevPeer> seller = ThePeerListsItsSword();
  ASSERT_NE(seller, nullptr);
  DevPeer& peer = *seller;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;

  // The search tab, down to the sword's variant on sale and its listings.
  ExchangeFace::Get().OpenExchangePanel(0);
  UIExchangeSearch* search = nullptr;
  ASSERT_TRUE(Pump([&] {
    UIExchangePanel* panel = UIExchangePanel::GetDefault();
    search = panel ? dynamic_cast<UIExchangeSearch*>(panel->Content(0)) : nullptr;
    return search && search->AnswerCount() > 0;
  }, 600)) << "the exchange search never showed";
  const auto sword = [](const ExchangeItemInfo& e) { return e._itemKey == kSword && e._sellCount > 0; };
  const ExchangeItemInfo* item = Shown(*search, 0, sword);
  ASSERT_NE(item, nullptr) << "the search did not list the sword";
  int answers = search->AnswerCount();
  search->OnClickNextDepth(*item);
  ASSERT_TRUE(Pump([&] { return Shown(*search, answers, sword) != nullptr; }, 600)) << "no variant of the sword on sale";
  answers = search->AnswerCount();
  search->OnClickNextDepth(*Shown(*search, answers - 1, sword));
  const auto listing = [&peer](const ExchangeItemInfo& e) {
    return e._detailInfo && e._detailInfo->_ownerAid == peer.CharacterId();
  };
  ASSERT_TRUE(Pump([&] { return Shown(*search, answers, listing) != nullptr; }, 600)) << "the peer's listing is not shown";
  ASSERT_EQ(search->CurDepth(), ExchangeDepth::Depth3);
  const std::int64_t order = Shown(*search, answers, listing)->_detailInfo->_orderID;
  Pump([] { return false; }, 2);
  UIExchangeSearchItem* row = search->SearchList()->Get(0);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->Entry()._detailInfo ? row->Entry()._detailInfo->_orderID : 0, order);

  // A tap on the listing's tooltip button asks the server for the listed
  // item and shows it, priced, in the detail panel of the exchange tooltip.
  const std::size_t infos = servers_.FieldCount("cs_management_item_info_req");
  road_.Tap(*row->_buttonTooltip);
  ASSERT_TRUE(Pump([] { return UIExchangeTooltip::Get() != nullptr; }, 600)) << "the exchange tooltip never opened";
  EXPECT_EQ(servers_.FieldCount("cs_management_item_info_req"), infos + 1);
  UIExchangeTooltip* tooltip = UIExchangeTooltip::Get();
  EXPECT_TRUE(tooltip->IsDetailForm());
  const auto* detail = tooltip->_detailPanel->GetComponent<UIItemDetailTooltipInvenPanel>();
  ASSERT_NE(detail, nullptr) << "the tooltip's detail panel was never made";
  ASSERT_NE(detail->curItem(), nullptr);
  EXPECT_EQ(detail->curItem()->Id(), order);
  EXPECT_EQ(detail->curItem()->Key(), kSword);
  EXPECT_EQ(detail->curItem()->record().price(), kExchangeTestPrice);
  EXPECT_GT(detail->curItem()->record().property_size(), 0) << "the tooltip shows the bare item, not the listed one";

  // Its buy button leads to the purchase confirmation, and the sword is bought.
  ASSERT_TRUE(tooltip->IsBuyEnabled());
  ItemsFace& items = ItemsFace::Get();
  const std::int64_t swords = items.GetHaveInvenItemCount(kSword);
  road_.Tap(*tooltip->_buyButton);
  ASSERT_TRUE(Pump([] { return UIExchangePurchasePopup::Get() != nullptr; }, 600))
      << "the purchase confirmation never opened";
  EXPECT_EQ(UIExchangeTooltip::Get(), nullptr);
  EXPECT_TRUE(UIExchangePurchasePopup::Get()->IsBuyEnabled());
  road_.Tap(*UIExchangePurchasePopup::Get()->_buyButton);
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kSword) == swords + 1; }, 600))
      << "the sword bought from the tooltip never reached the client's bag";
  EXPECT_EQ(UIExchangePurchasePopup::Get(), nullptr);
}

}  // namespace
