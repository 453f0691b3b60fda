// The daily-free popup: which offers it lists, what taking one sends, and
// what it does with the answer.
#include "features/cashshop/ui/CashItemDailyFreePopup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingTooltips.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/CashItemDailyFreePopupItem.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/hud/notice/MirelNoticeManager.h"

namespace {

using Item = MirelCashShopManager::CashShopItem;

// Runs the popup against recording services. A claim is checked by the request that leaves the
// connector and by the values the popup's close callback reports.
class CashItemDailyFreePopupTest : public CashShopUiTestBed {
 protected:
  // The base fixture is set up first because the tables belong to it. Row 61 has a title and an
  // icon, 63 and 64 are advert offers (group 102), and 64 gives a reward bag, which changes how a
  // success is shown.
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    tables
        .Add("GameCashShopData", R"([
          {"uid": 61, "page": 7, "type": 7, "itemDesc": "free_61", "icon": "UI/Cash/free_61", "dailyFree_Group1": 3,
           "dailyFree_Group2": 101},
          {"uid": 62, "page": 7, "type": 7, "dailyFree_Group1": 3, "dailyFree_Group2": 101},
          {"uid": 63, "page": 7, "type": 7, "dailyFree_Group1": 3, "dailyFree_Group2": 102},
          {"uid": 64, "page": 7, "type": 7, "dailyFree_Group1": 3, "dailyFree_Group2": 102,
           "giveType01": "cashshop_reward_bag"}])")
        .Open();
    // Built directly and not as the default instance, so closing only switches it off and the
    // tests can still read it afterwards.
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("DailyFree");
    CashItemDailyFreePopup::BuildTemplate(*root);
    popup = root->GetComponent<CashItemDailyFreePopup>();
  }
  // Sets status and itemStatus to the same value, and leaves the offer without rewards unless a
  // test adds some.
  static Item Offer(int uid, int status, int group2 = 101) {
    Item item;
    item.uid = uid;
    item.page = 7;
    item.itemType = 7;
    item.status = item.itemStatus = status;
    item.dailyFree_Group1 = 3;
    item.dailyFree_Group2 = group2;
    return item;
  }
  // Every close adds one entry to closes, so its length shows how often the callback ran and the
  // value shows whether a refresh was asked for.
  void ShowGroup(std::vector<Item> offers) {
    MirelCashShopManager::CashShopItemInfo group;
    group.groupKey = 3;
    group.cashShopItemList = std::move(offers);
    popup->Show(group, [this](bool refresh) { closes.push_back(refresh); });
  }
  // Goes through the manager's own message handler and not straight to OnFinished, so the test
  // also covers the callback registered by the click.
  void Answer(int uid, int result) {
    KVNF::sc_common_shop_purchase_res res;
    res.set_uid(uid);
    res.set_type(9);  // no reward panel: the answer goes straight to the popup
    res.set_result(result);
    manager.On_sc_common_shop_purchase_res(AGENTTYPE::FIELD, 0, res);
  }

  // Each recorder is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the recorder outlives its use as the service.
  RecordingCashShop cashShop;
  ScopedFace<CashShopFace> cashShopFace{&cashShop};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  CashItemDailyFreePopup* popup = nullptr;
  std::vector<bool> closes;
};

TEST_F(CashItemDailyFreePopupTest, OnlyOffersThatCanStillBeTakenAreListed) {
  // Only 61 passes: 62 and 63 are turned away by their status (3 and 14), and 99 is available but
  // has no product row.
  ShowGroup({Offer(61, 0), Offer(62, 3), Offer(63, 14), Offer(99, 0)});
  ASSERT_EQ(popup->Offers().size(), 1u);
  EXPECT_EQ(popup->Offers()[0].uid, 61);
  // Start waits for the next frame and its end before it builds the list, so there are no rows
  // until some frames have passed.
  frames.Step(3);
  ASSERT_TRUE(popup->List());
  EXPECT_EQ(popup->List()->GetItemTotalCount(), 1);
  ASSERT_TRUE(popup->List()->Get(0));
  EXPECT_EQ(popup->List()->Get(0)->titleLabel->text(), "W!free_61");
  EXPECT_EQ(tooltips.Count("SetTooltipPosition"), 1) << "the reward tooltips open at the popup's anchor";
  popup->Hide();
  // No offer was clicked, so the refresh flag still has the value Show gave it.
  EXPECT_EQ(closes, std::vector<bool>{false}) << "closed untouched: no refresh";
  EXPECT_EQ(tooltips.Count("ClearTooltipPosition"), 1);
}

// An offer shows its product's icon and one icon per reward, in the
// shop's look with their tooltips.
TEST_F(CashItemDailyFreePopupTest, AnOfferShowsItsIconAndItsRewardsIcons) {
  Item offer = Offer(61, 0);
  // Two rewards with different keys, so that the check further down also proves their order.
  for (int key : {5001, 5002}) {
    KVNF::InvenItem record;
    record.mutable_item()->set_key(key);
    record.mutable_item()->set_count(3);
    KVNFCopyClass::InvenItem reward;
    reward.CopyEx(record);
    offer.invenItems.push_back(reward);
  }
  ShowGroup({offer});
  // Needs more frames than the popup's list alone, because the row waits for a frame of its own
  // before it makes its reward list.
  frames.Step(4);
  ASSERT_TRUE(popup->List() && popup->List()->Get(0));
  CashItemDailyFreePopupItem& entry = *popup->List()->Get(0);
  ASSERT_TRUE(entry.RewardList());
  EXPECT_EQ(entry.RewardList()->GetItemTotalCount(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(entry.RewardList()->Get(i));
    const RecordingItems::Icon& icon = items.icons[entry.RewardList()->Get(i)->icon.Get()];
    EXPECT_EQ(icon.key, 5001 + i);
    EXPECT_EQ(icon.preset, static_cast<int>(InvenItemIconPreset::CashShop));
    EXPECT_TRUE(icon.useTooltip);
  }
  // The requested path is the row's icon with ".png" added. The recorder holds the load as pending
  // until the test completes it.
  const auto pending = std::find_if(assets.pending.begin(), assets.pending.end(),
                                    [](const RecordingAssets::Request& r) { return r.path == "UI/Cash/free_61.png"; });
  ASSERT_NE(pending, assets.pending.end());
  assets.Complete(*pending);
  EXPECT_TRUE(entry.iconImage->sceneObject()->activeSelf());
  EXPECT_NE(entry.iconImage->sprite(), nullptr);
}

// The disabled-ad button is hidden on every entry; its click tells why the
// ad is not offered.
TEST_F(CashItemDailyFreePopupTest, TheDisabledAdButtonIsHiddenAndItsClickTellsAboutTheAd) {
  ShowGroup({Offer(61, 0)});
  frames.Step(4);
  ASSERT_TRUE(popup->List() && popup->List()->Get(0));
  CashItemDailyFreePopupItem& entry = *popup->List()->Get(0);
  ASSERT_TRUE(entry.disableAdButton);
  EXPECT_FALSE(entry.disableAdButton->sceneObject()->activeSelf());
  // The button is hidden, so its click event is raised directly.
  entry.disableAdButton->onClick.Invoke();
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(dailyfree_ad_desc1)"));
  EXPECT_TRUE(connector.SentOf<KVNF::cs_common_shop_purchase_req>().empty()) << "the offer was not taken";
}

// An entry that goes away before its icon arrives drops the load, so the
// late sprite is never loaded for nobody.
TEST_F(CashItemDailyFreePopupTest, ADestroyedEntryDropsItsPendingIconLoad) {
  ShowGroup({Offer(61, 0)});
  frames.Step(4);
  ASSERT_TRUE(popup->List() && popup->List()->Get(0));
  const auto iconPending = [this] {
    return std::any_of(assets.pending.begin(), assets.pending.end(),
                       [](const RecordingAssets::Request& r) { return r.path == "UI/Cash/free_61.png"; });
  };
  // Checked first, so that the later false can only come from destroying the row and not from a
  // load that never started.
  ASSERT_TRUE(iconPending());
  // The immediate form runs OnDestroy within the call, so the next line can check the result
  // without stepping a frame.
  engine::Object::DestroyImmediate(popup->List()->Get(0)->sceneObject());
  EXPECT_FALSE(iconPending());
}

TEST_F(CashItemDailyFreePopupTest, AFreeOfferClaimsWithTheAdvertFlagAndItsSuccessOffersThePostBox) {
  ShowGroup({Offer(61, 0)});
  // No frame is stepped here: a click works on the stored offers and does not need the rows to
  // exist.
  popup->OnClickDailyFreeItem(0);
  const auto sent = connector.SentOf<KVNF::cs_common_shop_purchase_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->uid(), 61);
  EXPECT_EQ(sent[0]->count(), 1);
  // This is the fourth argument of SendBuyProduct, which the popup sets for an offer that needs no
  // advert.
  EXPECT_EQ(sent[0]->ad_value(), "True");
  Answer(61, 0);
  ASSERT_EQ(UIPopupManager::PreLoad().size(), 1u);
  const auto& box = UIPopupManager::PreLoad().back();
  EXPECT_EQ(box->mainContents, "W!cash_ui_receiveSuccess");
  EXPECT_EQ(box->neutralActionText, "W!btn_action17");
  // The popup stays open behind the message box until one of its buttons is pressed.
  EXPECT_TRUE(closes.empty());
  box->onPositiveAction();
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_FALSE(popup->sceneObject()->activeSelf());
}

TEST_F(CashItemDailyFreePopupTest, ThePostBoxButtonHidesThePopupAndOpensThePostBoxOnItsBoughtItemsTab) {
  ShowGroup({Offer(61, 0)});
  popup->OnClickDailyFreeItem(0);
  Answer(61, 0);
  ASSERT_EQ(UIPopupManager::PreLoad().size(), 1u);
  // The second button has to do both: close the popup with a refresh and then open the post box.
  UIPopupManager::PreLoad().back()->onNeutralAction();
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_FALSE(popup->sceneObject()->activeSelf());
  EXPECT_TRUE(chat.Has("OpenPostBoxPanelOnTab(1)")) << "the post box opens over the shop, on tab 1";
}

TEST_F(CashItemDailyFreePopupTest, AnAdOfferWaitsForTheAdAndARewardBagHidesWithoutAMessage) {
  ShowGroup({Offer(64, 0, 102)});
  popup->OnClickDailyFreeItem(0);
  EXPECT_EQ(cashShop.Count("ShowAds"), 1);
  // The click only starts the advert, yet the manager already waits for a purchase answer, because
  // the popup registered its handler beforehand.
  EXPECT_TRUE(connector.SentOf<KVNF::cs_common_shop_purchase_req>().empty());
  EXPECT_TRUE(manager.IsWaitingPurchase());
  Answer(64, 0);
  // The reward bag leaves the message text empty, so the popup closes straight from the answer,
  // and still asks for a refresh.
  EXPECT_TRUE(UIPopupManager::PreLoad().empty());
  EXPECT_EQ(closes, std::vector<bool>{true});
}

}  // namespace
