// The cash shop purchase popup: which products it lists and in what order,
// when it closes by itself, and how a purchase goes to the server and its
// answer comes back.
#include "features/cashshop/ui/UICashShopPurchasePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/UICashItemWarningPopup.h"
#include "features/cashshop/ui/UICashShopPurchaseItem.h"
#include "features/cashshop/ui/UICashShopPurchaseItemReward.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "net/connector/DEZConnector.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"

namespace {

class UICashShopPurchasePopupTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    tables
        .Add("GameCashShopData", R"([
          {"uid": 61, "page": 8, "type": 3, "itemName": "name_61", "priceType": 101, "price": 50, "icon": "UI/Cash/pack_61"},
          {"uid": 62, "page": 8, "type": 3, "itemName": "name_62", "priceType": 101, "price": 80},
          {"uid": 63, "page": 8, "type": 3, "InAppPurchase": 1},
          {"uid": 64, "page": 8, "type": 3, "priceType": 101, "price": 80, "substitute_priceType": 0}])")
        .Add("GameItemData", R"([{"Key": 101, "stringIdx": "Gold", "icon": "gold"}])")
        .Open();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UICashShopPurchasePopup");
    UICashShopPurchasePopup::BuildTemplate(*root);
    popup = root->GetComponent<UICashShopPurchasePopup>();
  }
  void TearDown() override {
    MirelPlayer::ClearCommonItems();
    CashShopUiTestBed::TearDown();
  }
  std::vector<int> Listed() const {
    std::vector<int> uids;
    for (const auto& p : popup->Products()) uids.push_back(p.UID);
    return uids;
  }
  void Answer(int uid, int result) {
    KVNF::sc_common_shop_purchase_res res;
    res.set_uid(uid);
    res.set_result(result);
    res.set_count(1);
    manager.On_sc_common_shop_purchase_res(AGENTTYPE::FIELD, 0, res);
  }

  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingCashShop cashShop;
  ScopedFace<CashShopFace> cashShopFace{&cashShop};
  UICashShopPurchasePopup* popup = nullptr;
};

TEST_F(UICashShopPurchasePopupTest, ItListsTheProductsInUidOrderAndKeepsItsFilterWhenGivenNone) {
  ListProducts(8, {{62, 0}, {64, 0}, {61, 0}});
  popup->SetData({});
  EXPECT_EQ(Listed(), (std::vector<int>{61, 62, 64}));
  popup->SetData({64, 61});
  EXPECT_EQ(Listed(), (std::vector<int>{61, 64}));
  // A new product list rebuilds the popup with the same filter.
  ListProducts(8, {{64, 0}, {62, 0}, {61, 0}});
  EXPECT_EQ(Listed(), (std::vector<int>{61, 64}));
  EXPECT_FALSE(popup->IsClosed());
  frames.Step(3);
  ASSERT_TRUE(popup->RowOf(61));
  EXPECT_EQ(popup->RowOf(61)->priceLabel->text(), "<color=#ff0000>50</color>");
}

// The refund notice is attached only for a store-priced product in a
// region that shows the terms.
TEST_F(UICashShopPurchasePopupTest, NoRefundNoticeOutsideTheTermsRegionOrWithoutAStoreProduct) {
  const struct {
    const char* region;
    std::vector<int> uids;
  } cases[] = {{"US", {61, 63}}, {"KR", {61, 62}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.region);
    manager.Shutdown();
    DEZConnector::SetRegionName(c.region, "");
    manager.Init();
    ListProducts(8, {{61, 0}, {62, 0}, {63, 0}});
    popup->SetData(c.uids);
    EXPECT_EQ(Listed(), c.uids);
    EXPECT_EQ(popup->warningPopup.Get(), nullptr);
  }
  manager.Shutdown();
  DEZConnector::SetRegionName("", "");
}

TEST_F(UICashShopPurchasePopupTest, ItClosesWhenNothingCanBeBoughtAndStaysWhileOneProductCan) {
  ListProducts(8, {{61, 3}, {62, 12}, {64, 1}});
  popup->SetData({});
  EXPECT_FALSE(popup->IsClosed());
  EXPECT_EQ(Listed(), (std::vector<int>{61, 62, 64}));
  ListProducts(8, {{61, 3}, {62, 12}, {64, 4}});
  EXPECT_TRUE(popup->IsClosed());
}

TEST_F(UICashShopPurchasePopupTest, TheLinkToTheSubstitutesPageClosesTheSeasonPassScreensAndThePopup) {
  ListProducts(8, {{61, 0}});
  popup->SetData({});
  ASSERT_FALSE(popup->IsClosed());
  popup->OnClickSubstituteLinkPage(12);
  EXPECT_TRUE(cashShop.Has("CloseSeasonPassPanels()"));
  EXPECT_TRUE(popup->IsClosed());
}

TEST_F(UICashShopPurchasePopupTest, APurchaseWithThePriceHeldGoesToTheServerAndOneShortTellsWhatIsMissing) {
  ListProducts(8, {{61, 0}, {62, 0}});
  popup->SetData({});
  MirelPlayer::dicHaveCommonItem[101] = 80;
  popup->OnClickPurchaseItem(62);
  const auto sent = connector.SentOf<KVNF::cs_common_shop_purchase_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->uid(), 62);
  EXPECT_EQ(sent[0]->count(), 1);
  EXPECT_EQ(sent[0]->purchase_type(), 0);
  MirelPlayer::dicHaveCommonItem[101] = 79;
  popup->OnClickPurchaseItem(62);
  EXPECT_EQ(connector.SentOf<KVNF::cs_common_shop_purchase_req>().size(), 1u);
}

TEST_F(UICashShopPurchasePopupTest, ASuccessIsConfirmedAndClosesThePopupWithItsMessageAndARefusalClosesItAtOnce) {
  ListProducts(8, {{61, 0}, {62, 0}});
  popup->SetData({});
  MirelPlayer::dicHaveCommonItem[101] = 100;
  popup->OnClickPurchaseItem(61);
  Answer(61, 0);
  EXPECT_FALSE(popup->IsClosed()) << "the confirmation comes first";
  ASSERT_FALSE(UIPopupManager::PreLoad().empty());
  const PopupDataContext::Ptr box = UIPopupManager::PreLoad().back();
  EXPECT_EQ(box->mainContents, "W!privateStore_ui_63");
  ASSERT_TRUE(box->onPositiveAction && box->onCloseAction);
  box->onPositiveAction();
  EXPECT_TRUE(popup->IsClosed());
  box->onCloseAction();  // the confirmation closing after its button does nothing more
  EXPECT_TRUE(hud.topTexts.empty()) << "a currency purchase needs no store message";

  engine::SceneObject* again = engine::SceneObject::CreateWith<engine::RectTransform>("UICashShopPurchasePopup");
  UICashShopPurchasePopup::BuildTemplate(*again);
  UICashShopPurchasePopup* second = again->GetComponent<UICashShopPurchasePopup>();
  second->SetData({});
  second->OnClickPurchaseItem(61);
  Answer(61, 2);
  EXPECT_TRUE(second->IsClosed());
}

TEST_F(UICashShopPurchasePopupTest, AStoreProductIsToldOnceAndOnlyByTheServersAnswer) {
  ListProducts(8, {{63, 0}});
  manager.SetStoreBuyer([](const GameCashShopData&, MirelCashShopManager::StoreResultCallback) { return true; });
  popup->SetData({});
  popup->OnClickPurchaseItem(63);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_common_shop_purchase_req>().empty());
  EXPECT_TRUE(hud.topTexts.empty()) << "nothing is told before the server has answered";
  Answer(63, 0);
  EXPECT_EQ(hud.topTexts, std::vector<std::string>{"W!cash_ui_purchase_success"});
}


// A store purchase the store turns down is told with the store's reason
// and leaves the popup open; the server's answer adds no second message.
TEST_F(UICashShopPurchasePopupTest, AStoreFailureIsToldWithItsReasonAndThePopupStaysOpen) {
  strings.texts["cash_ui_purchase_fail_error_code"] = "Failed: {0}";
  ListProducts(8, {{63, 0}});
  MirelCashShopManager::StoreResultCallback onStore;
  manager.SetStoreBuyer([&onStore](const GameCashShopData&, MirelCashShopManager::StoreResultCallback callback) {
    onStore = std::move(callback);
    return true;
  });
  popup->SetData({});
  popup->OnClickPurchaseItem(63);
  ASSERT_TRUE(onStore);
  onStore({"63", "PaymentDeclined", "PaymentDeclined"});
  EXPECT_EQ(hud.topTexts, std::vector<std::string>{"Failed: PaymentDeclined"});
  EXPECT_FALSE(popup->IsClosed());
  Answer(63, 2);
  EXPECT_EQ(hud.topTexts.size(), 1u);
}

// A row's reward list is a recycling list of item icons in the shop's
// look (rows scrolling down in this popup, one line across on the season
// pass cards), made a frame after the view starts and filled with what was
// set before; a new list rebuilds it.
TEST_F(UICashShopPurchasePopupTest, TheRewardIconsAreARecyclingListMadeAFrameAfterTheViewStarts) {
  using Direction = UICashShopPurchaseItemReward::Direction;
  for (const Direction direction : {Direction::Vertical, Direction::Horizontal}) {
    SCOPED_TRACE(direction == Direction::Vertical ? "down" : "across");
    engine::SceneObject* holder = engine::SceneObject::CreateWith<engine::RectTransform>("Holder");
    UICashShopPurchaseItemReward* rewards =
        UICashShopPurchaseItemReward::Build(holder->transform(), "Rewards", {0, 0}, direction);
    std::vector<KVNFCopyClass::InvenItem> three(3);
    for (int i = 0; i < 3; ++i) three[static_cast<std::size_t>(i)].record().mutable_item()->set_key(501 + i);
    rewards->SetReward("Rewards", three, [](bool) { return true; });
    EXPECT_EQ(rewards->IconList(), nullptr) << "the list is made a frame after the view starts";
    frames.Step(2);
    ASSERT_NE(rewards->IconList(), nullptr);
    EXPECT_EQ(rewards->IconList()->direction(), direction);
    const std::vector<engine::SceneObject*> icons = rewards->Icons();
    ASSERT_EQ(icons.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const auto& icon = items.icons[icons[static_cast<std::size_t>(i)]];
      EXPECT_EQ(icon.key, 501 + i);
      EXPECT_EQ(icon.preset, static_cast<int>(InvenItemIconPreset::CashShop));
      EXPECT_TRUE(icon.useTooltip);
      EXPECT_TRUE(icon.listener);
    }
    rewards->SetReward("Rewards", {three.front()}, nullptr);
    EXPECT_EQ(rewards->Icons().size(), 1u);
    engine::Object::DestroyImmediate(holder);
  }
}


// A row's icon and its price's currency icon load asynchronously and show
// once they came; a row bound to another product before its icon came
// does not take the late icon.
TEST_F(UICashShopPurchasePopupTest, ARowsIconsLoadAsynchronouslyAndShowWhenTheyCome) {
  ListProducts(8, {{61, 0}, {62, 0}});
  popup->SetData({});
  frames.Step(3);
  UICashShopPurchaseItem* row = popup->RowOf(61);
  ASSERT_NE(row, nullptr);
  std::vector<std::string> asked;
  for (const auto& request : assets.pending) asked.push_back(request.path);
  EXPECT_NE(std::find(asked.begin(), asked.end(), "UI/Cash/pack_61.png"), asked.end());
  EXPECT_FALSE(row->iconImage->sceneObject()->activeSelf()) << "nothing shows before the icon came";
  assets.CompleteAll();
  EXPECT_TRUE(row->iconImage->sceneObject()->activeSelf());
  ASSERT_NE(row->iconImage->sprite(), nullptr);
  EXPECT_EQ(row->iconImage->sprite()->name(), "UI/Cash/pack_61.png");
  EXPECT_TRUE(row->priceIcon->sceneObject()->activeSelf()) << "the currency's icon";

  // Bound again to product 61 and, before the icon came, to product 62,
  // which has none: the icon stays hidden.
  ASSERT_EQ(popup->Products().size(), 2u);
  row->SetData(popup->Products()[0], nullptr, nullptr);
  row->SetData(popup->Products()[1], nullptr, nullptr);
  assets.CompleteAll();
  EXPECT_FALSE(row->iconImage->sceneObject()->activeSelf());
}

// A row gives back the icons it shows when it goes.
TEST_F(UICashShopPurchasePopupTest, ARowGivesBackItsIconsWhenItGoes) {
  ListProducts(8, {{61, 0}});
  popup->SetData({});
  ASSERT_EQ(popup->Products().size(), 1u);
  engine::SceneObject* holder = engine::SceneObject::CreateWith<engine::RectTransform>("holder");
  UICashShopPurchaseItem* row = UICashShopPurchaseItem::Build(holder->transform());
  row->SetData(popup->Products()[0], nullptr, nullptr);
  assets.CompleteAll();
  ASSERT_NE(row->iconImage->sprite(), nullptr);
  ASSERT_NE(row->priceIcon->sprite(), nullptr);
  const std::string price = row->priceIcon->sprite()->name();
  const auto releasesOf = [this](const std::string& name) {
    return std::count(assets.released.begin(), assets.released.end(), name);
  };
  // Bound again to the same product: the same sprites load again, and each
  // earlier load is given back (the loader counts every load).
  assets.released.clear();
  row->SetData(popup->Products()[0], nullptr, nullptr);
  assets.CompleteAll();
  EXPECT_EQ(releasesOf("UI/Cash/pack_61.png"), 1);
  EXPECT_EQ(releasesOf(price), 1);
  assets.released.clear();
  engine::Object::DestroyImmediate(holder);
  EXPECT_EQ(releasesOf("UI/Cash/pack_61.png"), 1);
  EXPECT_EQ(releasesOf(price), 1);
}

// A row that goes before its icons came leaves no load waiting for it.
TEST_F(UICashShopPurchasePopupTest, ARowThatGoesBeforeItsIconsCameDropsTheirLoads) {
  ListProducts(8, {{61, 0}});
  popup->SetData({});
  ASSERT_EQ(popup->Products().size(), 1u);
  engine::SceneObject* holder = engine::SceneObject::CreateWith<engine::RectTransform>("holder");
  UICashShopPurchaseItem* row = UICashShopPurchaseItem::Build(holder->transform());
  row->SetData(popup->Products()[0], nullptr, nullptr);
  const int id = row->GetInstanceID();
  const auto waiting = [&] {
    return std::count_if(assets.pending.begin(), assets.pending.end(),
                         [id](const auto& request) { return request.requester == id; });
  };
  ASSERT_EQ(waiting(), 2) << "the product's icon and the currency's";
  engine::Object::DestroyImmediate(holder);
  EXPECT_EQ(waiting(), 0);
  assets.CompleteAll();
}

}  // namespace
