// Selling between the assembled client and a scripted peer. On the
// exchange: the client lists its sword, the peer buys it, and the client
// settles the sale on its settlement screen and receives the price less
// the commission. In a private shop: the peer stocks its shop with two
// boxes and opens it in the field; the client sees the shop's sign over
// the peer, touches it, walks up to the shop, which opens on arrival, and
// buys one box through its numpad: the box lands in the client's bag and
// its price leaves the client's gold, and the sale waits in the peer's
// sales for its proceeds.
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/MirelActorHeadInfoAsset.h"
#include "actor/presentation/headinfo/UIActorHeadPrivateShop.h"
#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/exchange/exchange/model/ExchangeManagementItemContext.h"
#include "features/exchange/exchange/model/ExchangeManager.h"
#include "features/exchange/sell/SettlementItemInfo.h"
#include "features/exchange/sell/UIExchangeSettlement.h"
#include "features/exchange/shop/UIPrivateShop.h"
#include "features/exchange/shop/UIPrivateShopNumpad.h"
#include "features/exchange/shop/UIPrivateShopSellPanel.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/items.pb.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "tests/peers/PeersTestFixture.h"

namespace {

constexpr int kBox = 6001, kPrivateShopTestSword = 2101, kPrivateShopTestBag = Define::Inventory::kCharInven,
              kShop = Define::Inventory::kShopInven, kSales = Define::Inventory::kCalcInven,
              kMarket = Define::Inventory::kSellInven, kPrivateShopTestMove = 2, kOpen = 1;
constexpr int kPrivateShopTestWeapons = 1, kListings = 3, kPurchase = 0;
constexpr std::int64_t kPrivateShopTestPrice = 100, kSwordPrice = 200;
// The market's fee and commission of the main road's scenario.
constexpr std::int64_t kFee = 10, kCommission = 10;

class PrivateShopTest : public PeersTestFixture {
 protected:
  // The peer's boxes into its shop's first slot, then the shop opened.
  static bool PeerOpensShop(DevPeer& peer) {
    const auto bag = PeerItems(peer, kPrivateShopTestBag, 31);
    if (!bag) return false;
    std::int64_t box = 0;
    for (const KVNF::InvenItem& item : *bag) {
      if (item.item().key() == kBox) box = item.item().id();
    }
    KVNF::cs_management_item_change_req stock;
    stock.set_context(32);
    stock.set_action(kPrivateShopTestMove);
    stock.set_inven_type(kPrivateShopTestBag);
    stock.set_value(kShop);
    KVNF::ItemIdAmountParam& entry = *stock.add_itemidamounts();
    entry.set_itemids(box);
    entry.set_amount(2);
    entry.set_price(kPrivateShopTestPrice);
    entry.set_slot(1);
    if (box == 0 || !peer.Send(stock)) return false;
    const auto stocked = peer.Next<KVNF::sc_management_item_change_res>(
        [](const KVNF::sc_management_item_change_res& r) { return r.context() == 32; });
    if (!stocked || stocked->result() != 0) return false;
    KVNF::cs_privateshop_item_action_req open;
    open.set_action(kOpen);
    open.set_msg("Boxes");
    if (!peer.Send(open)) return false;
    const auto opened = peer.Next<KVNF::sc_privateshop_item_action_res>();
    return opened && opened->result() == 0;
  }
  static std::int64_t PeerSales(DevPeer& peer) {
    const auto sales = PeerItems(peer, kSales, 33);
    if (!sales) return -1;
    std::int64_t sold = 0;
    for (const KVNF::InvenItem& item : *sales) sold += item.item().count();
    return sold;
  }
};

TEST_F(PrivateShopTest, TheClientSellsItsSwordToThePeerOnTheExchangeAndSettles) {
  ASSERT_NO_FATAL_FAILURE(AddPeerCharacters(1));
  ASSERT_NO_FATAL_FAILURE(StartClientInPlay());
  DevPeer peer(PeerOptions());
  ASSERT_TRUE(peer.Connect()) << peer.Error();
  ASSERT_TRUE(peer.Login("peer-0")) << peer.Error();
  ASSERT_TRUE(peer.SelectCharacter(0)) << peer.Error();
  ASSERT_TRUE(peer.EnterField()) << peer.Error();

  // The client lists its sword.
  ItemsFace& items = ItemsFace::Get();
  std::int64_t sword = 0;
  if (const auto* bag = items.GetInvenItemList(kPrivateShopTestBag)) {
    for (const auto& item : *bag)
      if (item && item->item().key() == kPrivateShopTestSword && !item->equipped()) sword = item->item().id();
  }
  ASSERT_NE(sword, 0) << "the client holds no sword to sell";
  UI::Exchange::ExchangeManager* exchange = UI::Exchange::ExchangeManager::Get();
  ASSERT_NE(exchange, nullptr);
  const std::int64_t goldBefore = MirelPlayer::GetMoney(MoneyType::Gold);
  KVNF::ItemIdAmountParam entry;
  entry.set_itemids(sword);
  entry.set_amount(1);
  entry.set_price(kSwordPrice);
  std::optional<int> listed;
  exchange->SendManagementItemChangeReq(ExchangeManagementItemContext::Regist, Define::Inventory::ChangeAction::Move, {entry}, kPrivateShopTestBag, kMarket,
                                        [&](const KVNF::sc_management_item_change_res& r) { listed = r.result(); });
  ASSERT_TRUE(Pump([&] { return listed.has_value(); })) << "the listing was never answered";
  ASSERT_EQ(*listed, 0);

  // The peer finds the single listing and buys it.
  KVNF::cs_exchange_item_list_req search;
  search.set_context(41);
  search.set_step(kListings);
  search.set_filter(kPrivateShopTestWeapons);
  search.set_item_key(kPrivateShopTestSword);
  search.set_view_count(30);
  ASSERT_TRUE(peer.Send(search));
  const auto found = peer.Next<KVNF::sc_exchange_item_list_res>(
      [](const KVNF::sc_exchange_item_list_res& r) { return r.context() == 41; });
  ASSERT_TRUE(found && found->result_size() == 1) << "the peer never found the client's sword";
  const KVNF::InvenItemExchangeQueryDetailResult listing = found->result(0).item();
  EXPECT_EQ(listing.onwer_aid(), kClientCharacter);
  KVNF::cs_exchange_item_action_req buy;
  buy.set_context(42);
  buy.set_action(kPurchase);
  buy.set_aid(listing.onwer_aid());
  buy.set_item_id(listing.order_id());
  buy.set_price(listing.price());
  buy.set_item_key(kPrivateShopTestSword);
  buy.set_value(listing.count());
  ASSERT_TRUE(peer.Send(buy));
  const auto bought = peer.Next<KVNF::sc_exchange_item_action_res>();
  ASSERT_TRUE(bought && bought->result() == 0) << "the peer could not buy the sword";

  // The client's settlement screen lists the sale and settles it.
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("settlement", nullptr);
  UIExchangeSettlement* settlement = UIExchangeSettlement::Build(root->transform())->GetComponent<UIExchangeSettlement>();
  settlement->OnShow({});
  ASSERT_TRUE(Pump([&] { return settlement->Items().size() == 1; })) << "the sale never reached the settlement screen";
  EXPECT_EQ(settlement->Items()[0]->Sell_Price, kSwordPrice);
  EXPECT_EQ(settlement->Items()[0]->Settlement_Price, kSwordPrice - kCommission);
  settlement->OnSettleAll();
  ASSERT_TRUE(Pump([&] {
    return MirelPlayer::GetMoney(MoneyType::Gold) == goldBefore - kFee + kSwordPrice - kCommission;
  }))
      << "the proceeds never reached the client";
  ASSERT_TRUE(Pump([&] { return settlement->Items().empty(); })) << "the settled sale stayed listed";
  engine::SceneObject::Destroy(root);
}

TEST_F(PrivateShopTest, TheClientBuysFromThePeersShopThroughItsSign) {
  ASSERT_NO_FATAL_FAILURE(AddPeerCharacters(1));
  ASSERT_NO_FATAL_FAILURE(StartClientInPlay());
  DevPeer peer(PeerOptions());
  ASSERT_TRUE(peer.Connect()) << peer.Error();
  ASSERT_TRUE(peer.Login("peer-0")) << peer.Error();
  ASSERT_TRUE(peer.SelectCharacter(0)) << peer.Error();
  ASSERT_TRUE(peer.EnterField()) << peer.Error();
  const std::int64_t seller = peer.CharacterId();
  ASSERT_TRUE(PeerOpensShop(peer)) << "the peer could not open its shop";

  // The client sees the shop's sign over the peer and touches it.
  UIActorHeadPrivateShop* sign = nullptr;
  ASSERT_TRUE(Pump([&] {
    MirelActor* actor = MirelActorManager::GetActor(seller);
    MirelActorHeadInfo* plate = actor && actor->IsPrivateShop() ? MirelActorHeadInfo::Find(*actor) : nullptr;
    sign = plate ? plate->HeadInfoAsset().HeadPrivateShop().Get().Get() : nullptr;
    return sign != nullptr;
  })) << "the client never showed the peer's shop sign";
  sign->OnTouchUp(true);

  // The walk ends at the shop, which opens with its goods.
  UIPrivateShop* shop = nullptr;
  ASSERT_TRUE(Pump([&] {
    shop = UIPrivateShop::GetDefault();
    return shop && shop->GetShopMode() == UIPrivateShop::ShopMode::Other && !shop->GetShopItemList().empty();
  })) << "the peer's shop never opened with its goods";
  EXPECT_EQ(shop->GetOtherActor(), seller);
  UISellListItem* row = nullptr;
  ASSERT_TRUE(Pump([&] {
    row = shop->_sellPanel ? shop->_sellPanel->Row(0) : nullptr;
    return row && row->Item();
  }, 200));
  ASSERT_EQ(row->GetShowType(), UISellListItem::ShowType::Buy);

  // One box bought through the numpad.
  ItemsFace& items = ItemsFace::Get();
  const std::int64_t boxes = items.GetHaveInvenItemCount(kBox);
  const std::int64_t gold = MirelPlayer::GetMoney(MoneyType::Gold);
  row->OnClickActionBtn();
  UIPrivateShopNumpad* pad = nullptr;
  ASSERT_TRUE(Pump([&] { return (pad = shop->Numpad()) != nullptr; })) << "the numpad never opened";
  EXPECT_EQ(pad->FieldValue(UIPrivateShopNumpad::kPriceField), kPrivateShopTestPrice);
  pad->OnClickDigit(1);
  ASSERT_TRUE(pad->IsPurchasePossible());
  pad->OnClickApplyBtn();
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemCount(kBox) == boxes + 1; }))
      << "the bought box never reached the client's bag";
  ASSERT_TRUE(Pump([&] { return MirelPlayer::GetMoney(MoneyType::Gold) == gold - kPrivateShopTestPrice; }))
      << "the price never left the client's gold";
  EXPECT_EQ(PeerSales(peer), 1);
}

}  // namespace
