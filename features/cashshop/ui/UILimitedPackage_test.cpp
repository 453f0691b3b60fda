// The limited packages: the open package groups from the time-shop notice,
// stepping and closing, the product rows' prices, and the product text
// lines that labels show.
#include "core/MirelClock.h"
#include "features/cashshop/ui/UILimitedPackage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/io/Paths.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/model/SourceText.h"
#include "features/cashshop/model/TargetText.h"
#include "features/cashshop/ui/ElementProductText.h"
#include "features/cashshop/ui/UILimitedPackageList.h"
#include "features/cashshop/ui/UILimitedPackageListItem.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/NoticeInfo.h"
#include "ui/hud/menu/NoticeMain.h"
#include "ui/hud/notice/MirelNoticeManager.h"

namespace {

using UI::Purchaser::LimitedPackage::UILimitedPackage;
using UI::Purchaser::LimitedPackage::UILimitedPackageListItem;

// Gives each test empty prefs, an observer registry of its own, a small set of tables and a
// freshly built view. Open publishes the notice that the view takes its groups from, and ShowRows
// goes on from there to drawn rows.
class UILimitedPackageTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    prefsDir = engine::Paths::TempDir() / "limited_package_prefs";
    // Prefs saved by an earlier run would otherwise be loaded and could change what a test finds.
    std::filesystem::remove_all(prefsDir);
    std::filesystem::create_directories(prefsDir);
    // The folder has just been emptied, so there is no prefs.json yet; Load has to accept that and
    // start with nothing.
    ASSERT_TRUE(engine::Prefs::Instance().Load(prefsDir / "prefs.json"));
    actors.SetControlActor(7001);
    // The registry is shared by the whole process, so the one found here is kept and put back in
    // TearDown.
    previous = Core::DataObserver::DataObserverRegistry::Load();
    auto registry = std::make_shared<Core::DataObserver::DataObserverRegistry>();
    MirelHudMenu::AddDataObserverClasses(*registry);
    registry->AddSource<Data::Text::SourceText>().AddTarget<Data::Text::TargetText>();
    Core::DataObserver::DataObserverRegistry::Install(registry);
    Core::DataObserver::DataObserver::Reset();
    // A key without a text comes out as the key with W! before it, which several tests below
    // expect. The comn_count text is a bare placeholder, so a price label holds just the coloured
    // number.
    strings.texts = {{"page_9", "Weekend deal"}, {"comn_count", "{0}"}, {"limit_left", "{0} of {1} left"},
                     {"limit_plain", "Limited"}};
    // Page 9 holds all products but 903, which is on page 10. 901 costs 500 of item 101, while 902
    // and 907 cost 0, and 907 differs by its reward bag. 904 and 905 are store products, but only
    // key 7, that of 904, has a product id.
    tables
        .Add("GameCashCategoryData", R"([
          {"uniqueId": "CASHSHOP_CATEGORY_9", "page": 9, "pageName": "page_9", "background": "NULL", "pageTag_DC": 30},
          {"uniqueId": "CASHSHOP_CATEGORY_10", "page": 10, "pageName": "page_10", "background": "NULL"}])")
        .Add("GameCashShopData", R"([
          {"uid": 901, "page": 9, "type": 1, "priceType": 101, "price": 500},
          {"uid": 902, "page": 9, "type": 1, "priceType": 101, "price": 0},
          {"uid": 903, "page": 10, "type": 1, "priceType": 101, "price": 10},
          {"uid": 904, "page": 9, "type": 1, "InAppPurchase": 1, "ProductKey": 7},
          {"uid": 905, "page": 9, "type": 1, "InAppPurchase": 1, "ProductKey": 8},
          {"uid": 907, "page": 9, "type": 1, "priceType": 101, "price": 0, "giveType01": "cashshop_reward_bag"}])")
        .Add("GameCashShopProductKeyData", R"([{"key": 7, "ProductID_android": "pack.904"}])")
        .Add("GameItemData", R"([{"Key": 101, "stringIdx": "Gold", "icon": "gold"}])")
        .Open();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UILimitedPackage");
    UILimitedPackage::BuildTemplate(*root);
    view = root->GetComponent<UILimitedPackage>();
  }
  void TearDown() override {
    // The observers are reset while an empty registry is installed; the earlier one comes back
    // only afterwards.
    Core::DataObserver::DataObserverRegistry::Install(std::make_shared<Core::DataObserver::DataObserverRegistry>());
    Core::DataObserver::DataObserver::Reset();
    Core::DataObserver::DataObserverRegistry::Install(previous);
    std::filesystem::remove_all(prefsDir);
    CashShopUiTestBed::TearDown();
  }
  // The time-shop notice with these packages: uid, sub id, seconds left.
  void Open(const std::vector<int>& uids, const std::vector<std::string>& subIds, const std::vector<float>& seconds) {
    // The three lists go in as given, with no check that their lengths agree; the grouping test
    // relies on that.
    auto record = std::make_shared<Data::Notice::NoticeInfo>(Data::Notice::NoticeGroupType::None, "timeshop_notice", 1,
                                                             uids, subIds, 0);
    const float now = MirelClock::RealtimeSinceStartup();
    std::vector<float> ends;
    // The notice holds end times on the realtime clock, not remaining seconds: at 5 seconds since
    // startup, 100 left becomes 105.
    for (float s : seconds) ends.push_back(now + s);
    record->endTime = ends;
    MirelNoticeManager::getDefault()->SetNotice(record);
  }
  // The package of `uid` shown, its page's list answered with these
  // products (uid, status), and the rows of `a` and `b`.
  std::pair<UILimitedPackageListItem*, UILimitedPackageListItem*> ShowRows(int uid, int a, int statusA, int b,
                                                                           int statusB) {
    Open({uid}, {"a"}, {100});
    view->Set(uid);
    // The answer is always for page 9, so callers must pass a uid of that page.
    ListProducts(9, {{a, statusA}, {b, statusB}});
    // The rows are looked up only after these frames, which give the list time to draw them.
    frames.Step(2);
    return {view->List()->RowOf(a), view->List()->RowOf(b)};
  }
  std::vector<int> GroupUids() const {
    std::vector<int> uids;
    for (const auto& g : view->Groups()) uids.push_back(g.Uid);
    return uids;
  }

  // Each recorder is declared before its face, which takes its address. Members are destroyed in
  // reverse order, so the face goes first and never points at a dead recorder.
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  std::filesystem::path prefsDir;
  std::shared_ptr<const Core::DataObserver::DataObserverRegistry> previous;
  // Not owned here; the component belongs to its scene object. A test that destroys the object
  // sets this to null.
  UILimitedPackage* view = nullptr;
};

TEST_F(UILimitedPackageTest, WithoutAnOpenPackageTheViewClosesAtOnce) {
  // No notice was published, so there is no group to show, even though 901 is in the tables.
  view->Set(901);
  EXPECT_TRUE(view->IsClosed());
}

TEST_F(UILimitedPackageTest, GroupsCountOnlyWhatEveryListHoldsAndTheSoonestEndingComesFirst) {
  // Three uids and times but only two sub ids, so only the first two entries count. 902 with its
  // 70 seconds would otherwise stand between the others.
  Open({901, 903, 902}, {"a", "b"}, {100, 50, 70});
  view->Set(901);
  // 903 ends in 50 seconds and 901 in 100, so 901 is at index 1. That is the last group, hence the
  // left arrow works and the right one does not.
  EXPECT_EQ(GroupUids(), (std::vector<int>{903, 901}));
  EXPECT_EQ(view->CurrentGroup(), 1);
  EXPECT_TRUE(view->_buttonLeftPackage->interactable());
  EXPECT_FALSE(view->_buttonRightPackage->interactable());
  EXPECT_EQ(view->titleLabel->text(), "Weekend deal");
  view->OnClickLeft();
  EXPECT_EQ(view->CurrentGroup(), 0);
  EXPECT_FALSE(view->_buttonLeftPackage->interactable());
  EXPECT_TRUE(view->_buttonRightPackage->interactable());
  // The step left lands on 903, whose products are on page 10, and the view asks the server for
  // that page.
  EXPECT_EQ(connector.SentOf<KVNF::cs_common_shop_product_list_req>().back()->shop_page(), 10);
  // A uid outside the groups shows its page and keeps the current group.
  view->Set(902);
  EXPECT_EQ(view->CurrentGroup(), 0);
  EXPECT_EQ(connector.SentOf<KVNF::cs_common_shop_product_list_req>().back()->shop_page(), 9);
}

TEST_F(UILimitedPackageTest, ClosingShowsAPackageNotYetShownOnceAndThenCloses) {
  Open({901, 903}, {"a", "b"}, {100, 50});
  // With 903 marked as shown, 901 is the only package the character has not seen.
  Data::Notice::Main::SetTimeLimitedPackageFirstOpened(903, "b");
  view->Set(903);
  view->OnClickClose();
  EXPECT_FALSE(view->IsClosed());
  // The groups are 903 at 0 and 901 at 1, so the first close moves to 901 instead of closing. That
  // also marks 901 as shown, which leaves the second close nothing to offer.
  EXPECT_EQ(view->CurrentGroup(), 1) << "the package not yet shown";
  EXPECT_TRUE(Data::Notice::Main::GetTimeLimitedPackageFirstOpened(901, "a"));
  view->OnClickClose();
  EXPECT_TRUE(view->IsClosed());
  // The 4 is the view's kGameEnterSubKey.
  EXPECT_TRUE(ui.Has("StopGameEnterEvent(4)"));
}

TEST_F(UILimitedPackageTest, WithoutAShownContentThePostBoxLinkOpensThePostBoxAsTheMainContent) {
  // The call is static and needs neither a row nor a product.
  UILimitedPackageListItem::MoveToPostBoxUI();
  EXPECT_TRUE(chat.Has("OpenPostBoxPanelAsContents(0)")) << "no content is shown, so the post box is the main content";
  EXPECT_EQ(chat.Count("OpenPostBoxPanel()"), 0) << "opened with its first tab asked, as from another screen";
  EXPECT_EQ(chat.Count("OpenPostBoxPanelOnTab"), 0);
}

TEST_F(UILimitedPackageTest, ARowIsPricedInItsCurrencyOrFreeAndCanBeBoughtOnlyWhenHeldAndOnSale) {
  // Status 2 and status 0 both count as on sale here; 14, used further down, does not.
  auto [priced, free] = ShowRows(901, 901, 2, 902, 0);
  ASSERT_TRUE(priced && free);
  items.haveInvenItemCounts[101] = 499;
  // The row reads the held amount only while it draws its price, so it is given its own product
  // again after each change.
  priced->Set(priced->Product());
  EXPECT_EQ(priced->priceLabel->text(), "<color=red>500</color>");
  EXPECT_FALSE(priced->_buttonBuy->interactable());
  items.haveInvenItemCounts[101] = 500;
  priced->Set(priced->Product());
  EXPECT_EQ(priced->priceLabel->text(), "<color=green>500</color>");
  EXPECT_TRUE(priced->_buttonBuy->interactable());
  // Each redraw loads the currency icon again and gives back the one shown
  // before; the last goes back with the row.
  const auto gold = [](const std::vector<std::string>& names) {
    // The currency's icon is named gold in the item table, so this counts its loads and releases
    // and no other asset's.
    return std::count_if(names.begin(), names.end(),
                         [](const std::string& n) { return n.find("gold") != std::string::npos; });
  };
  const auto loads = gold(assets.syncLoads);
  ASSERT_GE(loads, 2);
  // One load is still on show in the priced row, so one fewer has been given back. The free row
  // loads no currency icon.
  EXPECT_EQ(gold(assets.released), loads - 1);
  EXPECT_EQ(free->priceLabel->text(), "W!popUp_btn_free");
  EXPECT_TRUE(free->_buttonBuy->interactable());
  // The player still holds 500, so only the new status can disable the button.
  ListProducts(9, {{901, 14}, {902, 0}});
  frames.Step(2);
  // The rows are looked up again, because after a refresh a reused row may show another product.
  EXPECT_FALSE(view->List()->RowOf(901)->_buttonBuy->interactable()) << "sold out";
  // A free product is still bought through the server, so one request with its uid must go out.
  view->List()->RowOf(902)->OnClickBuy();
  ASSERT_EQ(connector.SentOf<KVNF::cs_common_shop_purchase_req>().size(), 1u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_common_shop_purchase_req>()[0]->uid(), 902);
  // The object goes away during the next frame, not in this call; only then does the row's
  // OnDestroy give back the last icon.
  engine::Object::Destroy(view->sceneObject());
  view = nullptr;
  frames.Step();
  EXPECT_EQ(gold(assets.released), gold(assets.syncLoads)) << "every currency icon load is given back";
}

// A store product the store has no id for is priced as any other: here
// free, as it names no currency.
TEST_F(UILimitedPackageTest, AStoreProductShowsTheStoresPriceOnlyWhenTheStoreKnowsIt) {
  // This source answers at once and gives the same price for whatever it is asked. 905 showing as
  // free therefore proves that the row did not ask for it.
  manager.SetLocalizedPriceSource([](const GameCashShopData&, std::function<void(const std::string&)> onPrice) {
    onPrice("$4.99");
  });
  // 905 has key 8, for which there is no product id. It falls through to the ordinary price, where
  // a missing currency and price make it free.
  auto [known, unknown] = ShowRows(904, 904, 0, 905, 0);
  ASSERT_TRUE(known && unknown);
  EXPECT_EQ(known->priceLabel->text(), "$4.99");
  EXPECT_EQ(unknown->priceLabel->text(), "W!popUp_btn_free");
}

TEST_F(UILimitedPackageTest, AProductTextLabelShowsItsLineAndFollowsNewOnes) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Label");
  auto* label = object->AddComponent<engine::RichTextLabel>();
  // Capturing starts before the component is added, so an error logged while adding it would be
  // counted.
  engine::testing::LogCapture log;
  auto* text = object->AddComponent<UI::Common::Element::ElementProductText>();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "a label given no product yet looks for no line";
  text->Set(901, 1);
  EXPECT_EQ(label->text(), "") << "no line yet";
  // Asking for a line that has not arrived logs one error naming the product, and the label stays
  // empty.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "product_text#901"), 1);
  // Hands the manager a product list answer directly, as if the server had sent it, with a single
  // text line for 901.
  const auto answer = [&](const std::vector<std::string>& args, const char* key) {
    KVNF::sc_common_shop_product_list_res res;
    res.set_shop_page(9);
    KVNF::Client_Common_Shop_Product& p = *res.add_products();
    p.set_uid(901);
    KVNF::TextItem& line = *p.mutable_limit_info()->add_status_info();
    line.set_id(22);
    // The label asked for text 1, which is this field. The id above is 22, so a lookup by id would
    // not find the line.
    line.set_string_id(1);
    // The value is the key of a text, not the text itself; the arguments added next fill its
    // placeholders.
    line.set_value(key);
    for (const std::string& a : args) line.add_string_args(a);
    manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
  };
  answer({"2", "3"}, "limit_left");
  EXPECT_EQ(label->text(), "2 of 3 left");
  answer({"1", "3"}, "limit_left");
  EXPECT_EQ(label->text(), "1 of 3 left");
  // The text has two placeholders and gets one argument, so it cannot be formatted.
  answer({"1"}, "limit_left");
  EXPECT_EQ(label->text(), "1 of 3 left") << "a line that does not format keeps the text";
  // A product without lines changes nothing.
  ListProducts(9, {{901, 0}});
  EXPECT_EQ(label->text(), "1 of 3 left");
  // A text without placeholders needs no arguments, so the empty list is fine here.
  answer({}, "limit_plain");
  EXPECT_EQ(label->text(), "Limited");
  // The label is not part of the view, so the test removes it itself, before TearDown resets the
  // observers.
  engine::Object::DestroyImmediate(object);
}


// A granted purchase of a product that goes to the post box tells its
// receipt with a link there; a refusal, or a product whose items come in
// at once, shows no receipt.
TEST_F(UILimitedPackageTest, AGrantedPurchaseOffersThePostBoxAndOtherOutcomesDoNot) {
  // 902 is granted, then refused with 3. 907 is granted too, but its reward bag means that no
  // receipt is shown.
  struct Case {
    int uid, result;
    bool receipt;
  } cases[] = {{902, 0, true}, {902, 3, false}, {907, 0, false}};
  for (const Case& c : cases) {
    // Names the case in a failure: uid 902 with result 3 reads 9023.
    SCOPED_TRACE(c.uid * 10 + c.result);
    // Popups pile up over the cases, so the search below starts after those already there.
    // Otherwise the first receipt would be found again in the later cases.
    const std::size_t before = UIPopupManager::PreLoad().size();
    // An opening of the post box recorded in an earlier case must not satisfy this one.
    chat.calls.clear();
    // Opened anew for each case, since following the link in the first one closes the packages.
    Open({901}, {"a"}, {100});
    view->Set(901);
    ListProducts(9, {{902, 0}, {907, 0}});
    frames.Step(2);
    UILimitedPackageListItem* row = view->List()->RowOf(c.uid);
    ASSERT_NE(row, nullptr);
    row->OnClickBuy();
    AnswerPurchase(c.uid, c.result);
    const auto receipt = std::find_if(UIPopupManager::PreLoad().begin() + static_cast<std::ptrdiff_t>(before),
                                      UIPopupManager::PreLoad().end(),
                                      [](const auto& p) { return p->mainContents == "W!cash_ui_receiveSuccess"; });
    // Stops the test when a receipt is missing, before the iterator is read below.
    ASSERT_EQ(receipt != UIPopupManager::PreLoad().end(), c.receipt);
    if (!c.receipt) continue;
    EXPECT_EQ((*receipt)->neutralActionText, "W!btn_action17");
    ASSERT_TRUE((*receipt)->onNeutralAction);
    (*receipt)->onNeutralAction();
    EXPECT_TRUE(chat.Has("OpenPostBoxPanelAsContents(0)"));
  }
}

// A store purchase the store turns down is told with the store's reason,
// once: the server's later refusal of it adds no second message.
TEST_F(UILimitedPackageTest, AStoreFailureIsToldWithItsReasonOnce) {
  // The fixture has no text for this key; without a placeholder the reason would not show in the
  // message.
  strings.texts["cash_ui_purchase_fail_error_code"] = "Failed: {0}";
  Open({904}, {"a"}, {100});
  view->Set(904);
  ListProducts(9, {{904, 0}});
  frames.Step(2);
  UILimitedPackageListItem* row = view->List()->RowOf(904);
  ASSERT_NE(row, nullptr);
  MirelCashShopManager::StoreResultCallback onStore;
  // Keeps the callback instead of calling it, so the test decides when the store answers.
  // Returning true says the purchase has started, so the row shows no failure yet.
  manager.SetStoreBuyer([&onStore](const GameCashShopData&, MirelCashShopManager::StoreResultCallback callback) {
    onStore = std::move(callback);
    return true;
  });
  row->OnClickBuy();
  ASSERT_TRUE(onStore) << "the row hears the store's own outcome";
  // The press goes to the store buyer, not to the server as a currency purchase would.
  EXPECT_TRUE(connector.SentOf<KVNF::cs_common_shop_purchase_req>().empty());
  onStore({"904", "UserCancelled", "UserCancelled"});
  EXPECT_EQ(hud.topTexts, std::vector<std::string>{"Failed: UserCancelled"});
  // Any result but 0 is a refusal. It would show its own message had the store's failure not
  // already set the row's flag, so the count stays at 1.
  AnswerPurchase(904, 2);
  EXPECT_EQ(hud.topTexts.size(), 1u);
}

}  // namespace
