// The cash shop screen: which tab and page it opens on, the left list of a
// tab's active pages, tab switches and page clicks.
#include "features/cashshop/ui/UICashShopPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/rows/GameCashShopUITabKeyData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/cashshop/ui/CashItemPackagePopup.h"
#include "features/cashshop/ui/UICashShopPanel_Control.h"
#include "features/cashshop/ui/UILeftIndexItem.h"
#include "features/cashshop/ui/UILeftIndexList.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "services/testing/RecordingInputCamera.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "ui/hud/menu/SourceNoticeInfo.h"
#include "ui/hud/menu/TargetNoticeInfo.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/tabs/UIScrollRectTabItem.h"
#include "ui/widgets/tabs/UIScrollViewTab.h"

namespace {

// Builds the panel on a scene object of its own and checks tabs, left list and product requests
// against four known tab rows. The rows are listed out of order; by top_order the keys 10, 20, 30
// and 40 take tab indexes 0 to 3. Open() runs an opening whose reply names pages 1, 3, 4, 6 and 7,
// so pages 2, 5 and 8 have a tab row but are not active. AskedPages() then tells which products
// the panel requested.
class UICashShopPanelTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    strings.texts = {{"page_1", "Packs"}, {"page_3", "Growth"}, {"page_4", "Daily"}, {"page_6", "Gifts"}};
    // Key 20 is the telling row: leaving out inactive page 5 must also leave out its type, so
    // types 2, 5, 2, 10 become 2, 5, 10 beside pages 3, 4, 6.
    tables
        .Add("GameCashShopUITabKeyData", R"([
          {"key": 30, "top_order": 3, "title": "tab_c", "pages": [7], "pageTypes": [2]},
          {"key": 10, "top_order": 1, "title": "tab_a", "pages": [1, 2], "pageTypes": [2, 2]},
          {"key": 20, "top_order": 2, "title": "tab_b", "pages": [3, 4, 5, 6], "pageTypes": [2, 5, 2, 10]},
          {"key": 40, "top_order": 4, "title": "tab_d", "pages": [8], "pageTypes": [2]}])")
        .Add("GameCashCategoryData", R"([
          {"uniqueId": "CASHSHOP_CATEGORY_1", "page": 1, "pageName": "page_1", "pageResource": 11, "background": "P"},
          {"uniqueId": "CASHSHOP_CATEGORY_3", "page": 3, "pageName": "page_3", "background": "P"},
          {"uniqueId": "CASHSHOP_CATEGORY_4", "page": 4, "pageName": "page_4", "background": "P"},
          {"uniqueId": "CASHSHOP_CATEGORY_6", "page": 6, "pageName": "page_6", "background": "P"},
          {"uniqueId": "CASHSHOP_CATEGORY_7", "page": 7, "pageName": "", "background": "P"}])")
        .Open();
    GameCashShopUITabKeyData::ReadAll();
    // The notice tree the panel's red dots follow.
    previous_ = DataObserverRegistry::Load();
    auto registry = std::make_shared<DataObserverRegistry>();
    registry->AddSource<Data::Notice::SourceNoticeInfo>().AddTarget<Data::Notice::TargetNoticeInfo>();
    DataObserverRegistry::Install(registry);
    Core::DataObserver::DataObserver::Reset();
    root = engine::SceneObject::CreateWith<engine::RectTransform>("UICashShopPanel");
    panel = UICashShopPanel::BuildTemplate(*root);
    frames.Step(1);
  }
  void TearDown() override {
    // The root was created by this fixture rather than through CreateOrGetDefault, so it is
    // destroyed here, while the tables and services are still in place.
    engine::Object::DestroyImmediate(root);
    GameCashShopUITabKeyData::Clear();
    CashShopUiTestBed::TearDown();
    // The reset runs on an empty registry, and only then does the one found in SetUp return, so
    // this fixture's notice source and target do not reach later tests.
    DataObserverRegistry::Install(std::make_shared<DataObserverRegistry>());
    Core::DataObserver::DataObserver::Reset();
    DataObserverRegistry::Install(previous_);
  }
  // Opens with the arguments and answers the active pages 1, 3, 4, 6 and 7.
  void Open(const std::vector<std::any>& args) {
    panel->OnShow(nullptr, args);
    KVNF::sc_common_shop_page_info_list_res res;
    // The pages arrive in mixed order, so a group's order has to come from its tab row and the
    // lowest page from a comparison, not from the order of arrival.
    for (int page : {7, 1, 4, 3, 6}) res.add_pages()->set_shop_page(page);
    manager.On_sc_common_shop_page_info_list_res(AGENTTYPE::FIELD, 0, res);
    frames.Step(4);
  }
  // Pages come in the order they were asked for, so back() is the latest request. Requests add up
  // over several openings unless the test clears connector.sent.
  std::vector<int> AskedPages() const {
    std::vector<int> pages;
    for (const auto* req : connector.SentOf<KVNF::cs_common_shop_product_list_req>()) pages.push_back(req->shop_page());
    return pages;
  }
  UICashShopPanel_Control& Control() const { return *panel->control; }
  UILeftIndexList& Left() const { return *Control()._uiLeftIndexList; }
  UIScrollViewTab& Tabs() const { return *panel->tabStrip; }

  using DataObserverRegistry = Core::DataObserver::DataObserverRegistry;
  std::shared_ptr<const DataObserverRegistry> previous_;
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  engine::SceneObject* root = nullptr;
  UICashShopPanel* panel = nullptr;
};

TEST_F(UICashShopPanelTest, WithoutAnActivePageAskedForItOpensTheLowestActivePageOnItsTab) {
  // Four argument lists that name no usable page: none at all, page 0, the inactive page 2, and
  // two arguments, which are not taken as an asked page although 3 and 4 are both active.
  for (const std::vector<std::any>& args :
       {std::vector<std::any>{}, {std::any(0)}, {std::any(2)}, {std::any(3), std::any(4)}}) {
    // Cleared for each case, so the last asked page belongs to this opening and not to the one
    // before.
    connector.sent.clear();
    Open(args);
    EXPECT_EQ(Tabs().SelectedIndex(), 0);
    EXPECT_EQ(panel->CurrentPage(), 1);
    EXPECT_EQ(Left().Count(), 1) << "page 2 of the first tab is not active";
    ASSERT_FALSE(AskedPages().empty());
    EXPECT_EQ(AskedPages().back(), 1);
  }
}

TEST_F(UICashShopPanelTest, AnAskedPageOfTheSecondTabOpensThatTabWithItsActivePagesAndTheAskedOneSelected) {
  Open({std::any(6)});
  // The tab without an active page still counts, so there are four tabs and not three.
  EXPECT_EQ(Tabs().TabCount(), 4);
  EXPECT_EQ(Tabs().SelectedIndex(), 1);
  EXPECT_EQ(Control().SelectedTopTabKey(), 20);
  const UICashShopPanel::GroupInfo& group = UICashShopPanel::CategoryGroups().at(20);
  EXPECT_EQ(group.PageList, (std::vector<int>{3, 4, 6}));
  EXPECT_EQ(group.PageTypeList, (std::vector<int>{2, 5, 10}));
  EXPECT_TRUE(UICashShopPanel::CategoryGroups().at(40).PageList.empty()) << "a row without an active page";
  ASSERT_EQ(Left().Count(), 3);
  EXPECT_EQ(Left().Cell(0)->Label(), "Growth");
  EXPECT_EQ(Left().Cell(2)->Label(), "Gifts");
  // Page 6 stands at index 2 of pages 3, 4, 6, so the third cell is the selected one and index 2
  // of the types gives 10.
  EXPECT_TRUE(Left().Cell(2)->IsSelected());
  EXPECT_FALSE(Left().Cell(0)->IsSelected());
  EXPECT_EQ(panel->CurrentPage(), 6);
  EXPECT_EQ(Control().CurrentPageType(), 10);
  EXPECT_EQ(AskedPages().back(), 6);
}

TEST_F(UICashShopPanelTest, SwitchingTabsOpensTheFirstPageUnlessTheTabHoldsTheOpenedOne) {
  Open({std::any(4)});
  ASSERT_EQ(panel->CurrentPage(), 4);
  // Page 4 was opened on tab 1. Tab 0 does not hold it and falls back to its first page, 1; tab 2
  // likewise gives 7. Returning to tab 1 selects 4 again and not its first page 3, so the opened
  // page has to be remembered across switches.
  panel->OnValueChangedCategoryTab(0);
  EXPECT_EQ(panel->CurrentPage(), 1);
  EXPECT_EQ(AskedPages().back(), 1);
  panel->OnValueChangedCategoryTab(2);
  EXPECT_EQ(panel->CurrentPage(), 7);
  panel->OnValueChangedCategoryTab(1);
  EXPECT_EQ(panel->CurrentPage(), 4) << "back on the tab of the opened page";
  EXPECT_EQ(Tabs().SelectedIndex(), 1);
  // A tab none of whose pages is active shows no page and asks for none.
  const std::size_t asked = AskedPages().size();
  // With an empty group ChangePage finds page 0 and returns before SendProductList, so the number
  // of requests must stay the same.
  panel->OnValueChangedCategoryTab(3);
  EXPECT_EQ(panel->CurrentPage(), 0);
  EXPECT_EQ(AskedPages().size(), asked);
}

TEST_F(UICashShopPanelTest, ClickingAPageCellSelectsItAndAsksForItsProducts) {
  Open({std::any(3)});
  ASSERT_EQ(Left().Count(), 3);
  // Cell 1 holds page 4, whose type is 5. The click has to reach OnClickIndex with that index,
  // which moves the selection and then asks for the products.
  Left().Cell(1)->OnClick();
  EXPECT_EQ(panel->CurrentPage(), 4);
  EXPECT_EQ(Control().CurrentPageType(), 5);
  EXPECT_EQ(AskedPages().back(), 4);
  EXPECT_TRUE(Left().Cell(1)->IsSelected());
  EXPECT_FALSE(Left().Cell(0)->IsSelected());
}

TEST_F(UICashShopPanelTest, OpeningAgainWhileShownMovesToTheOtherPagesTab) {
  Open({std::any(1)});
  ASSERT_EQ(Tabs().SelectedIndex(), 0);
  // The second opening comes without a hide between. The tab count staying at 4 shows that the
  // strip is not filled twice.
  Open({std::any(7)});
  EXPECT_EQ(Tabs().SelectedIndex(), 2);
  EXPECT_EQ(Tabs().TabCount(), 4);
  EXPECT_EQ(panel->CurrentPage(), 7);
  // One page list request for each opening: the second one asks the server again instead of
  // relying on the first reply.
  EXPECT_EQ(connector.SentOf<KVNF::cs_common_shop_page_info_list_req>().size(), 2u);
}

TEST_F(UICashShopPanelTest, AProductListForThePanelRunsItsRefreshCallbacks) {
  int refreshes = 0;
  panel->AddOnRefreshEvent([&] { ++refreshes; });
  Open({std::any(1)});
  ListProducts(1, {});
  // Exactly one also means that the opening itself, with its page reply and frames, runs no
  // refresh callback.
  EXPECT_EQ(refreshes, 1);
}

TEST_F(UICashShopPanelTest, WithNoActivePageNoTabIsSelectedAndNoProductsAreAsked) {
  // Open() would always report five active pages, so the test shows the panel itself and answers
  // with an empty reply.
  panel->OnShow(nullptr, {});
  manager.On_sc_common_shop_page_info_list_res(AGENTTYPE::FIELD, 0, KVNF::sc_common_shop_page_info_list_res());
  frames.Step(4);
  EXPECT_EQ(Tabs().SelectedIndex(), -1);
  EXPECT_EQ(panel->CurrentPage(), 0);
  EXPECT_TRUE(AskedPages().empty());
}

// A notice on a page lights its tab and only its own cell, and the panel
// follows a notice that arrives while it is shown; the screen opens with
// its sound once the active pages are known.
TEST_F(UICashShopPanelTest, APagesNoticeLightsItsTabAndOnlyItsCell) {
  Open({std::any(3)});
  EXPECT_EQ(std::count(platform.played.begin(), platform.played.end(), "event:/es2d/ui/UI_window_open"), 1);
  ASSERT_EQ(Left().Count(), 3);
  const auto tabLit = [&](int index) {
    UIScrollRectTabItem* cell = Tabs().ScrollView()->Get(index);
    return cell && cell->_sceneObjectNoticeIcon && cell->_sceneObjectNoticeIcon->activeSelf();
  };
  EXPECT_FALSE(tabLit(1));
  const std::vector<int> product{41};
  // The second argument adds products to the page's notice and the third takes them away. Page 4
  // belongs to key 20, so tab 1 lights, and it is cell 1 of pages 3, 4, 6.
  MirelNoticeManager::getDefault()->SetNoticeCashShopPageByUIDs(4, &product, nullptr);
  frames.Step(1);
  EXPECT_TRUE(tabLit(1)) << "the tab of the page's row";
  EXPECT_FALSE(tabLit(0));
  EXPECT_FALSE(tabLit(2));
  EXPECT_TRUE(Left().Cell(1)->HasNotice());
  EXPECT_FALSE(Left().Cell(0)->HasNotice());
  EXPECT_FALSE(Left().Cell(2)->HasNotice());
  // The same product in the third place removes the only notice, so both the tab and the cell must
  // go dark again.
  MirelNoticeManager::getDefault()->SetNoticeCashShopPageByUIDs(4, nullptr, &product);
  frames.Step(1);
  EXPECT_FALSE(tabLit(1));
  EXPECT_FALSE(Left().Cell(1)->HasNotice());
}

}  // namespace
