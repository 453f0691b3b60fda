// The collection window over the collection model: the select view, the
// contents view with its tabs, the info board's filters and places, the
// registration popup, the completion message, the stat board and the stat
// filter.
#include "core/MirelClock.h"
#include "features/collections/ui/UICollectionPanel.h"

#include <gtest/gtest.h>

#include "data/rows/GameCollectionCategoryData.h"
#include "data/rows/GameCollectionListData.h"
#include "data/rows/GameCollectionSortData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "features/collections/model/CollectionManager.h"
#include "features/collections/ui/UICollectionContentsList.h"
#include "features/collections/ui/UICollectionInfoBoard.h"
#include "features/collections/ui/UICollectionInfoBoardCollectionItem.h"
#include "features/collections/ui/UICollectionRegistPopup.h"
#include "features/collections/ui/UICollectionSelect.h"
#include "features/collections/ui/UICollectionStatBoard.h"
#include "features/collections/ui/UICollectionStatFilterItem.h"
#include "features/collections/ui/UICollectionStatFilterPopup.h"
#include "features/collections/ui/UICollectionTitleMessage.h"
#include "services/testing/RecordingCollections.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/tabs/UIScrollRectTabItem.h"
#include "ui/widgets/tabs/UIScrollViewTab.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using M = CollectionManager;

// Stands the window on recording services and fixture tables, with no server. Tests play the
// server by handing answers to the manager's own handlers, and read what the client would send
// from the connector. The popups and the manager are set up once per test and taken down in
// TearDown, because much of what they use is static.
class CollectionWindowTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The templates are added before Pack, and a window or popup is made only after it.
    Add<UICollectionPanel>("UICollectionPanel");
    Add<UICollectionRegistPopup>("UICollectionRegistPopup");
    Add<UICollectionStatFilterPopup>("UICollectionStatFilterPopup");
    Add<UICollectionTitleMessage>("UICollectionTitleMessage");
    Core::UI::Manager::Register<UICollectionRegistPopup>();
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    // The row caches are static, so rows that an earlier test read would otherwise still be found
    // here. TearDown clears both once more for the tests that follow.
    GameCollectionSortData::Clear();
    GameCollectionCategoryData::Clear();
    // The list data is a static single object with a flag beside it; a new object and a lowered
    // flag keep an earlier test's lists out.
    GameCollectionListData::SingleData = std::make_shared<GameCollectionListData>();
    GameCollectionListData::SingleDataRead = false;
    // Collection 101 asks for item 2102 and gives atk 5, collection 102 asks for item 2201 and
    // gives def 3; the tests count on these pairs. Category "equip" has two sorts and "sm" one.
    // Category "many" has ten filter stats but no category row, so it gets no card and serves the
    // scrolling test alone. Items 2302 and 2303 differ in stackMax, 2 against 3, for the popup's
    // wording.
    tables
        .Add("GameCollectionCategoryData", R"([
          {"key": 1, "category": "equip", "order": 1, "category_title": "cat_equip",
           "category_template": "GUI/Templates/Collection/bg_equip"},
          {"key": 4, "category": "sm", "order": 2, "category_title": "cat_sm"}])")
        .Add("GameCollectionSortData", R"([
          {"key": 1, "category_key": 1, "category": "equip", "order": 1, "sort": "equip_weapon", "sort_title": "t_weapon"},
          {"key": 2, "category_key": 1, "category": "equip", "order": 2, "sort": "equip_armor", "sort_title": "t_armor"},
          {"key": 4, "category_key": 4, "category": "sm", "order": 4, "sort": "sm_wolf", "sort_title": "t_wolf"}])")
        .Add("GameCollectionKeyData", R"([
          {"key": 101, "sort": "equip_weapon", "list_title": "title_101", "stat": "atk", "value": 5,
           "endDate": "null", "endTime": "null"},
          {"key": 102, "sort": "equip_weapon", "list_title": "title_102", "stat": "def", "value": 3,
           "endDate": "null", "endTime": "null"}])")
        .Add("GameCollectionListData", R"([
          {"index": 1, "collection_key": 101, "order": 1, "item_key": 2102, "type_value_01": 0, "type_value_02": 0,
           "type_str_value_01": "null"},
          {"index": 2, "collection_key": 102, "order": 1, "item_key": 2201, "type_value_01": 0, "type_value_02": 0,
           "type_str_value_01": "null"}])")
        .Add("GameCollectionFilterStatData", R"([
          {"key": 1, "category_key": 1, "category": "equip", "order": 1, "stat_key": 1, "stat": "atk", "max_stat": 5},
          {"key": 2, "category_key": 1, "category": "equip", "order": 2, "stat_key": 2, "stat": "def", "max_stat": 3},
          {"key": 11, "category_key": 9, "category": "many", "order": 1, "stat_key": 11, "stat": "s1", "max_stat": 1},
          {"key": 12, "category_key": 9, "category": "many", "order": 2, "stat_key": 12, "stat": "s2", "max_stat": 1},
          {"key": 13, "category_key": 9, "category": "many", "order": 3, "stat_key": 13, "stat": "s3", "max_stat": 1},
          {"key": 14, "category_key": 9, "category": "many", "order": 4, "stat_key": 14, "stat": "s4", "max_stat": 1},
          {"key": 15, "category_key": 9, "category": "many", "order": 5, "stat_key": 15, "stat": "s5", "max_stat": 1},
          {"key": 16, "category_key": 9, "category": "many", "order": 6, "stat_key": 16, "stat": "s6", "max_stat": 1},
          {"key": 17, "category_key": 9, "category": "many", "order": 7, "stat_key": 17, "stat": "s7", "max_stat": 1},
          {"key": 18, "category_key": 9, "category": "many", "order": 8, "stat_key": 18, "stat": "s8", "max_stat": 1},
          {"key": 19, "category_key": 9, "category": "many", "order": 9, "stat_key": 19, "stat": "s9", "max_stat": 1},
          {"key": 20, "category_key": 9, "category": "many", "order": 10, "stat_key": 20, "stat": "s10", "max_stat": 1}])")
        .Add("GameStateViewData", R"([
          {"key": 1, "stat": "atk", "stateNameString": "stat_atk", "stateNumString": "num"},
          {"key": 2, "stat": "def", "stateNameString": "stat_def", "stateNumString": "num"}])")
        .Add("GameItemData", R"([
          {"Key": 2102, "stringIdx": "fang", "sort": "weapon", "itemtype": "dagger", "rarity": "magic", "stackMax": 1},
          {"Key": 2201, "stringIdx": "vest", "sort": "armor", "itemtype": "body", "rarity": "normal", "stackMax": 1},
          {"Key": 2301, "stringIdx": "pelt", "sort": "material", "itemtype": "etc", "rarity": "normal", "stackMax": 99},
          {"Key": 2302, "stringIdx": "pair", "sort": "material", "itemtype": "etc", "rarity": "normal", "stackMax": 2},
          {"Key": 2303, "stringIdx": "trio", "sort": "material", "itemtype": "etc", "rarity": "normal", "stackMax": 3}])")
        .Open();
    // The texts are assigned as a whole, so a derived fixture has to add its own after this. "num"
    // is a bare "{0}", which is why a stat of 5 reads "5" in the expectations.
    strings.texts = {{"title_101", "Wolf's Fang"}, {"title_102", "Vest"},     {"stat_atk", "Attack"},
                     {"stat_def", "Defence"},     {"num", "{0}"},             {"collection_complete", "Complete!"},
                     {"comn_count_orange", "{0}"}, {"comn_rate_orange", "{0}/{1}"},
                     {"collection_filter_all_stat", "All stats"}, {"fang", "Fang"}, {"vest", "Vest"},
                     {"comn_RemainingTime_Day_delete", "{0}d"}, {"comn_RemainingTime_HourMinute_delete", "{0}h{1}m"},
                     {"comn_RemainingTime_MinuteOnly_delete", "{0}m"}, {"comn_RemainingTime_Second_delete", "{0}s"}};
    // A fixed start keeps timed effects independent of the clock an earlier test left behind.
    MirelClock::SetRealtimeSinceStartup(10.0f);
    // Comes after the tables are open and the texts are set.
    manager.Init();
  }
  void TearDown() override {
    // Popups close first, while the manager and the services they may call are still there. The
    // queued events and the manager's state go next, and the base fixture, which was set up first,
    // comes down last.
    Core::UI::Manager::CloseAll(true);
    if (UICollectionPanel::GetDefault()) UICollectionPanel::ReleaseDefault();
    MirelEventSequanceManager::Clear();
    manager.Clear();
    MirelNoticeManager::ReleaseDefault();
    GameCollectionSortData::Clear();
    GameCollectionCategoryData::Clear();
    WidgetsTestBed::TearDown();
  }
  template <class T>
  void Add(const std::string& root) {
    // The packed name is the class's template path with ".template" added; BuildTemplate fills the
    // root when the template is made.
    AddTemplate(std::string(T::kTemplatePath) + ".template", root, [](engine::SceneObject& r) { T::BuildTemplate(r); });
  }

  // Opens the window and answers its overview.
  UICollectionPanel* Open(std::vector<std::any> args = {}) {
    UICollectionPanel* panel = UICollectionPanel::CreateOrGetDefault();
    EXPECT_NE(panel, nullptr);
    if (!panel) return nullptr;
    // OnShow is called directly, without the top bar and so with a null param. It has to come
    // before the answer below, because it sends the request whose callback chooses the first view.
    panel->OnShow(nullptr, args);
    KVNF::sc_clt_list_res overview;
    // Only "equip" gets progress, 1 of 2; "sm" is left out on purpose, so that a test can see how
    // a category without an entry is counted.
    KVNF::Clt_Progress& equip = *overview.add_category_progress();
    equip.set_category("equip");
    equip.set_current(1);
    equip.set_max(2);
    manager.On_sc_clt_list_res(AGENTTYPE::FIELD, 0, overview);
    frames.Step(2);
    return panel;
  }
  // The weapon sort's answer: 101 (the fang) free, 102 (the vest) complete.
  void AnswerWeapons(bool vestComplete = true) {
    manager.On_sc_clt_list_res(AGENTTYPE::FIELD, 0, WeaponsAnswer(vestComplete));
    frames.Step(2);
  }
  // Builds the list answer for both weapon collections. With the vest complete the progress is 1
  // of 2 and one stat is gained; without it the progress is 0 of 2 and the stat list is empty.
  static KVNF::sc_clt_list_res WeaponsAnswer(bool vestComplete) {
    KVNF::sc_clt_list_res res;
    res.set_sort("equip_weapon");
    res.set_category("equip");
    res.set_include_stat(1);
    res.set_sort_progress(vestComplete ? 1 : 0);
    res.set_sort_progress_max(2);
    for (auto [key, itemKey] : {std::pair{101, 2102}, std::pair{102, 2201}}) {
      KVNF::Clt_ListUnit& unit = *res.add_list();
      unit.set_clt_key(key);
      // The key doubles as the order number, so 101 comes before 102.
      unit.set_clt_order(key);
      unit.set_complete(key == 102 && vestComplete ? 1 : 0);
      KVNF::Clt_ListUnitItem& place = *unit.add_items();
      // Place 1 is the single place of both collections, so a registered place and a complete
      // collection go together here.
      place.set_order(1);
      place.set_is_regist(key == 102 && vestComplete ? 1 : 0);
      place.mutable_item()->mutable_item()->set_key(itemKey);
    }
    if (vestComplete) {
      KVNF::TextItem& def = *res.add_stat();
      // Id 2 is the stat_key of "def" in the filter rows, and 3 is the value that collection 102
      // gives.
      def.set_string_id(2);
      def.set_fvalue(3);
    }
    return res;
  }
  // Puts a fang, the item that collection 101 asks for, into bag 2, the bag number the
  // registration tests expect to be sent. Badge 2 is what marks it as locked in these tests.
  void OwnFang(std::int64_t id, bool locked = false) {
    auto record = std::make_shared<KVNF::InvenItem>();
    record->mutable_item()->set_key(2102);
    record->mutable_item()->set_id(id);
    if (locked) record->add_icon_badge(2);
    items_.invenLists[2].push_back(record);
  }
  // The server's answer to a registration of the weapon sort's place.
  void AnswerWeaponRegistered(std::int32_t key, std::int32_t order) {
    // The answer sets neither complete nor stats, so it tells of a filled place without completing
    // the collection.
    KVNF::sc_clt_action_res res;
    res.set_action(CollectionManager::kActionRegist);
    res.set_sort("equip_weapon");
    res.set_category("equip");
    res.set_clt_key(key);
    res.set_order(order);
    manager.On_sc_clt_action_res(AGENTTYPE::FIELD, 0, res);
    // Moves the queued events on by hand, so that what the answer queued has started when the
    // caller looks.
    MirelEventSequanceManager::ManualUpdate(0.02f);
  }
  // Copies of the owned character-bag items, as the board hands them on.
  std::vector<KVNFCopyClass::InvenItem> OwnedCopies() {
    std::vector<KVNFCopyClass::InvenItem> copies(items_.invenLists[2].size());
    // The vector gets its full size first and CopyEx then fills the items in place, in the order
    // of the bag, so index 0 is the first fang owned.
    for (std::size_t i = 0; i < copies.size(); ++i) copies[i].CopyEx(*items_.invenLists[2][i]);
    return copies;
  }
  UICollectionContentsList* Contents(UICollectionPanel* panel) { return panel->_uiviewUicollectioncontentslist.Get(); }
  UICollectionInfoBoard* Board(UICollectionPanel* panel) { return Contents(panel)->_uiviewInfoBoard.Get(); }

  tablebuilder::FixtureTables tables;
  // Each recording stands before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face goes before its recording does.
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  // Declared last, and so destroyed first, while the faces above are still installed.
  M manager;
};

// Follows the way in from the overview to the first list, checking the requests at both steps.
TEST_F(CollectionWindowTest, TheWindowOpensOnTheCategoriesWithTheirCountsOnceTheOverviewCame) {
  UICollectionPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(connector.SentOf<KVNF::cs_clt_list_req>().size(), 1u);
  EXPECT_EQ(panel->CurShowType(), UICollectionPanel::ShowType::Select);
  UICollectionSelect* select = panel->_uiviewUicollectionselect.Get();
  // Two entries come from the two category rows, although the answer named one category.
  ASSERT_EQ(select->Progress().size(), 2u);
  EXPECT_EQ(select->Progress()[0].Max, 2);
  EXPECT_EQ(select->Progress()[1].Max, 0) << "a category without progress counts 0/0";
  UICollectionSelectItem* card = select->Card(1);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->_textPoint->text(), "0/0");
  // Choosing a card shows the contents view, which asks at once for the category's first sort.
  select->Card(0)->OnClick();
  EXPECT_EQ(panel->CurShowType(), UICollectionPanel::ShowType::Info);
  EXPECT_EQ(Contents(panel)->Category(), "equip");
  const auto sent = connector.SentOf<KVNF::cs_clt_list_req>();
  // The overview is the first request and the weapon list the second.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1]->sort(), "equip_weapon");
}

// A collection notice names a sort: the card of that sort's category shows
// the red dot, the others not, and a later update that drops it puts it out.
TEST_F(CollectionWindowTest, ACollectionNoticeLightsTheCardOfItsSortsCategory) {
  // The registry of observers is global, so the test installs one of its own and keeps the
  // previous one. Being a local object, it is put back in the destructor even when an ASSERT
  // leaves the test early.
  struct NoticeTree {
    NoticeTree() : previous(Core::DataObserver::DataObserverRegistry::Load()) {
      auto registry = std::make_shared<Core::DataObserver::DataObserverRegistry>();
      MirelHudMenu::AddDataObserverClasses(*registry);
      Core::DataObserver::DataObserverRegistry::Install(registry);
      Core::DataObserver::DataObserver::Reset();
    }
    ~NoticeTree() {
      // The notice manager goes first, while the registry it was used with is still installed.
      MirelNoticeManager::ReleaseDefault();
      Core::DataObserver::DataObserverRegistry::Install(previous);
      Core::DataObserver::DataObserver::Reset();
    }
    std::shared_ptr<const Core::DataObserver::DataObserverRegistry> previous;
  } tree;
  MirelNoticeManager::NoticeList notices;
  notices.Add()->set_category_str("sm_wolf");
  // Set before the window opens, so the cards have to pick up a notice that is already there; the
  // later updates test the other way round.
  MirelNoticeManager::getDefault()->SetMultiNoticeCollection(&notices);
  UICollectionPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  UICollectionSelect* select = panel->_uiviewUicollectionselect.Get();
  ASSERT_NE(select->Card(1), nullptr);
  EXPECT_FALSE(select->Card(0)->_redDot->activeSelf()) << "no notice for an equipment sort";
  EXPECT_TRUE(select->Card(1)->_redDot->activeSelf()) << "the servant category's sort is named";
  const MirelNoticeManager::NoticeList none;
  // An empty list replaces the earlier one, which takes the "sm_wolf" notice away while the cards
  // are up.
  MirelNoticeManager::getDefault()->SetMultiNoticeCollection(&none);
  EXPECT_FALSE(select->Card(1)->_redDot->activeSelf()) << "the update reached the shown cards";

  // The second half looks at the sort tabs inside the equipment category instead of the cards.
  select->Card(0)->OnClick();
  frames.Step(2);
  UIScrollViewTab* tabs = Contents(panel)->_uiviewTab.Get();
  ASSERT_NE(tabs, nullptr);
  MirelNoticeManager::NoticeList armour;
  armour.Add()->set_category_str("equip_armor");
  MirelNoticeManager::getDefault()->SetMultiNoticeCollection(&armour);
  frames.Step(1);
  // A tab whose cell is not made counts as dark, so the lit second tab below is what shows that
  // the cells exist.
  const auto tabLit = [&](int i) {
    UIScrollRectTabItem* cell = tabs->ScrollView() ? tabs->ScrollView()->Get(i) : nullptr;
    return cell && cell->_sceneObjectNoticeIcon && cell->_sceneObjectNoticeIcon->activeSelf();
  };
  EXPECT_FALSE(tabLit(0)) << "the weapon tab";
  EXPECT_TRUE(tabLit(1)) << "the armour tab shows its sort's notice";
}

// A refresh after a reconnect keeps the contents view on the tab the player
// chose and asks for its list again.
TEST_F(CollectionWindowTest, ARefreshKeepsTheChosenSortTabAndAsksForItsListAgain) {
  UICollectionPanel* panel = Open();
  panel->_uiviewUicollectionselect->Card(0)->OnClick();
  // The list has to arrive before the tab is pressed, because a press is ignored while a list is
  // on its way.
  AnswerWeapons();
  UICollectionContentsList* contents = Contents(panel);
  contents->OnClickTab(1);
  ASSERT_EQ(contents->SortIndex(), 1);
  // Counted just before the refresh, so the check below sees the one request that the refresh
  // adds.
  const std::size_t asked = connector.SentOf<KVNF::cs_clt_list_req>().size();
  panel->OnRefresh();
  EXPECT_EQ(panel->CurShowType(), UICollectionPanel::ShowType::Info);
  EXPECT_EQ(contents->SortIndex(), 1);
  const auto sent = connector.SentOf<KVNF::cs_clt_list_req>();
  ASSERT_EQ(sent.size(), asked + 1);
  EXPECT_EQ(sent.back()->sort(), "equip_armor");
}

TEST_F(CollectionWindowTest, ACategoryCardShowsItsRowsBackgroundTemplate) {
  // The recording assets hand out this template by name; the "sm" row names none, which gives the
  // second card its empty background.
  assets.instantiable = {"GUI/Templates/Collection/bg_equip.template"};
  UICollectionPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  UICollectionSelectItem* equip = panel->_uiviewUicollectionselect->Card(0);
  ASSERT_NE(equip, nullptr);
  ASSERT_NE(equip->_background.Get(), nullptr) << "the row's template is made";
  EXPECT_EQ(equip->_background->transform()->parent(), equip->_backgroundParent->transform());
  // The pointer is kept to compare with after the next SetData: the same object shows that the
  // background stayed, while a new one would mean it was made twice.
  const engine::SceneObject* shown = equip->_background.Get();
  panel->_uiviewUicollectionselect->Card(0)->SetData(0, false, equip->Data(), {}, nullptr);
  EXPECT_EQ(equip->_background.Get(), shown) << "the same template is not made again";
  EXPECT_EQ(panel->_uiviewUicollectionselect->Card(1)->_background.Get(), nullptr) << "a row without one shows none";
}

TEST_F(CollectionWindowTest, AToolTipOpensTheContentsOfItsSortOnItsTab) {
  KVNF::InvenItem record;
  record.mutable_item()->set_key(2201);
  KVNFCopyClass::InvenItem vest;
  vest.CopyEx(record);
  // The key 2 is passed as an int and names the sort "equip_armor", followed by the item. The
  // overview answer inside Open then leads straight to the contents view.
  UICollectionPanel* panel = Open({std::any(2), std::any(vest)});
  EXPECT_EQ(panel->CurShowType(), UICollectionPanel::ShowType::Info);
  EXPECT_EQ(Contents(panel)->LastSort(), "equip_armor");
  // "equip_armor" is second in its category by order, hence index 1.
  EXPECT_EQ(Contents(panel)->SortIndex(), 1);
}

TEST_F(CollectionWindowTest, ATabWaitsForItsListAndHidingForgetsALostOne) {
  UICollectionPanel* panel = Open();
  panel->_uiviewUicollectionselect->Card(0)->OnClick();
  UICollectionContentsList* contents = Contents(panel);
  EXPECT_TRUE(contents->IsWaitRes());
  contents->OnClickTab(1);
  // The two requests are the overview and the weapon list; a third would mean the press on the tab
  // got through.
  EXPECT_EQ(connector.SentOf<KVNF::cs_clt_list_req>().size(), 2u) << "nothing while a list is on its way";
  EXPECT_EQ(contents->SortIndex(), 0);
  // The list never comes; the window goes back to the categories and in again.
  panel->OnClickTopBarBackBtn();
  // An empty answer without a sort does for the overview that the back button asked for, and its
  // callback switches the view.
  manager.On_sc_clt_list_res(AGENTTYPE::FIELD, 0, KVNF::sc_clt_list_res{});
  EXPECT_EQ(panel->CurShowType(), UICollectionPanel::ShowType::Select);
  EXPECT_FALSE(contents->IsWaitRes());
  panel->_uiviewUicollectionselect->Card(0)->OnClick();
  const auto sent = connector.SentOf<KVNF::cs_clt_list_req>();
  // Four in turn: overview, weapon list, overview, and the weapon list once more. If the lost
  // request still counted as waiting, the fourth would be missing.
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[3]->sort(), "equip_weapon") << "the same sort is asked for again";
}

TEST_F(CollectionWindowTest, AShownCardPlacesTheSlotTooltipsAndAHiddenOneClearsThePlace) {
  UICollectionPanel* panel = Open();
  panel->_uiviewUicollectionselect->Card(0)->OnClick();
  // Cleared so that the calls counted below come from the cards the answer brings, not from
  // opening the window.
  tooltips.calls.clear();
  AnswerWeapons();
  UICollectionInfoBoardCollection* card = Board(panel)->Card(0);
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->_tooltipAnchor.Get(), nullptr);
  // At least one, since two cards are shown and both may set the place.
  EXPECT_GE(tooltips.Count("SetTooltipPosition("), 1) << "the card's anchor is the tooltips' place";
  tooltips.calls.clear();
  card->sceneObject()->SetActive(false);
  EXPECT_TRUE(tooltips.Has("ClearTooltipPosition()"));
  card->sceneObject()->SetActive(true);
  // Exactly one this time, because a single card was hidden and shown again.
  EXPECT_EQ(tooltips.Count("SetTooltipPosition("), 1) << "shown again, placed again";
}

TEST_F(CollectionWindowTest, TheCompletionTogglesKeepOneOnAndFilterByIt) {
  UICollectionPanel* panel = Open();
  panel->_uiviewUicollectionselect->Card(0)->OnClick();
  AnswerWeapons();
  UICollectionInfoBoard* board = Board(panel);
  ASSERT_EQ(board->_toggleCondition.size(), 3u);
  EXPECT_TRUE(board->_toggleCondition[0]->isOn()) << "all collections at first";
  // Earlier sounds are dropped so that the comparison below proves a single click for the change
  // of filter, although two toggles change.
  platform.played.clear();
  board->_toggleCondition[2]->SetIsOn(true);
  EXPECT_FALSE(board->_toggleCondition[0]->isOn());
  // The vest's collection is the one the answer marked as complete.
  ASSERT_EQ(board->ResultList()->size(), 1u) << "the complete ones";
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_common_click"});
  // Switching the active toggle off would leave no filter chosen, so the board turns it on again.
  board->_toggleCondition[2]->SetIsOn(false);
  EXPECT_TRUE(board->_toggleCondition[2]->isOn()) << "the shown filter cannot be switched off";
}

// Tries the three filters in turn on the same two collections, and undoes each before the next so
// that their effects do not mix.
TEST_F(CollectionWindowTest, TheBoardFiltersByCompletionStatAndName) {
  UICollectionPanel* panel = Open();
  panel->_uiviewUicollectionselect->Card(0)->OnClick();
  AnswerWeapons();
  UICollectionInfoBoard* board = Board(panel);
  ASSERT_NE(board->ResultList(), nullptr);
  ASSERT_EQ(board->ResultList()->size(), 2u);
  EXPECT_EQ((*board->ResultList())[0]->Key, 101) << "the incomplete one first";
  // Condition 2 keeps the complete collections, and 0 brings them all back.
  board->OnChangeFilterCondition(2);
  ASSERT_EQ(board->ResultList()->size(), 1u);
  EXPECT_EQ((*board->ResultList())[0]->Key, 102);
  board->OnChangeFilterCondition(0);
  // The options are changed in place through the returned reference; the list follows when
  // SetCollectionInfo runs. Only 101 gives atk, so it alone remains.
  board->FilterStatOptions() = {"atk"};
  board->SetCollectionInfo(UICollectionInfoBoard::CONDITION_STAT);
  ASSERT_EQ(board->ResultList()->size(), 1u);
  EXPECT_EQ((*board->ResultList())[0]->Key, 101);
  // With "atk" still chosen the search below would find nothing, since the vest gives def.
  board->FilterStatOptions().clear();
  board->SetCollectionInfo(UICollectionInfoBoard::CONDITION_STAT);
  // "VE" is found in "Vest" and not in "Wolf's Fang".
  board->SetSearchKeyword("VE");
  board->SetCollectionInfo(UICollectionInfoBoard::SEARCH);
  ASSERT_EQ(board->ResultList()->size(), 1u) << "names match in any letter case";
  EXPECT_EQ((*board->ResultList())[0]->Key, 102);
}

TEST_F(CollectionWindowTest, ANewBoardBindsItsListOnceMoreWhenItsFirstFrameEnds) {
  // The model has its list before the board exists, so the board can bind at once, without a
  // request.
  manager.On_sc_clt_list_res(AGENTTYPE::FIELD, 0, WeaponsAnswer(false));
  engine::SceneObject* root = UiParts::Rect(canvas->transform(), "BoardRoot", {920, 600}, {0, 0});
  // Kept inactive while it is built, so that the board's first frame begins with a complete tree.
  root->SetActive(false);
  UICollectionInfoBoard* board = nullptr;
  UICollectionInfoBoard::Build(*root, board);
  root->SetActive(true);
  board->SetCollectionList("equip", "equip_weapon", std::nullopt);
  UICollectionInfoBoardCollection* card = board->Card(0);
  ASSERT_NE(card, nullptr);
  ASSERT_EQ(card->Info()->Key, 101);
  EXPECT_FALSE(card->_completeGroup->activeSelf());
  // Completed in the model during the same frame, the card not yet told.
  card->Info()->IsComplete = true;
  // One frame ends the board's first one, and the card takes over the change made in the model.
  frames.Step(1);
  EXPECT_TRUE(board->Card(0)->_completeGroup->activeSelf()) << "bound again as the first frame ended";
  // The same kind of silent change, now after the first frame: the card keeps showing the group,
  // so the extra bind was a single one.
  board->Card(0)->Info()->IsComplete = false;
  frames.Step(2);
  EXPECT_TRUE(board->Card(0)->_completeGroup->activeSelf()) << "only the first frame binds again on its own";
  // This board was made by hand outside the window, so the test takes it away itself.
  engine::Object::Destroy(root);
}

TEST_F(CollectionWindowTest, AFreePlaceWithACandidateRegistersThroughThePopup) {
  // The bag is filled before the list is answered, as the cards look for candidates when they are
  // bound. Of the two fangs 901 is free and 902 locked.
  OwnFang(901);
  OwnFang(902, true);
  UICollectionPanel* panel = Open();
  panel->_uiviewUicollectionselect->Card(0)->OnClick();
  AnswerWeapons();
  UICollectionInfoBoard* board = Board(panel);
  UICollectionInfoBoardCollection* card = board->Card(0);
  ASSERT_NE(card, nullptr);
  ASSERT_EQ(card->Info()->Key, 101);
  ASSERT_NE(card->CandidatesOf(1), nullptr);
  EXPECT_EQ(card->CandidatesOf(1)->size(), 1u) << "the locked fang does not fit";
  UICollectionInfoBoardCollectionItem* place = card->GetInvenItemTransformByOrder(1);
  ASSERT_NE(place, nullptr);
  EXPECT_TRUE(place->_redDot->activeSelf());
  // Card 1 is the vest's, whose place the answer marked as registered.
  EXPECT_TRUE(board->Card(1)->GetInvenItemTransformByOrder(1)->GetCollectedState());
  EXPECT_FALSE(board->Card(1)->GetInvenItemTransformByOrder(1)->_redDot->activeSelf());
  // The tap goes through OnClickItem: the place is free, has a candidate and is no skin, so the
  // popup opens.
  place->OnClick();
  UICollectionRegistPopup* popup = UICollectionRegistPopup::Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->SelectedIndex(), 0) << "a single candidate is chosen at once";
  EXPECT_TRUE(popup->_buttonConfirm->interactable());
  // The request joins both sides: collection 101 and place 1 from the cell, item 901 from the
  // candidate, and bag 2 from InvenTypeOf, which takes the sort "weapon" for the character bag.
  popup->_buttonConfirm->onClick.Invoke();
  const auto sent = connector.SentOf<KVNF::cs_clt_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->clt_key(), 101);
  EXPECT_EQ(sent[0]->order(), 1);
  EXPECT_EQ(sent[0]->inven_type(), 2);
  EXPECT_EQ(sent[0]->item_id(), 901);
  // The popup closes with the confirmation and does not wait for the server.
  EXPECT_FALSE(UICollectionRegistPopup::IsOpened());
}

TEST_F(CollectionWindowTest, TheBoardReadsTheBagOnceUntilTheItemModelSaysItChanged) {
  items_.hasItemQueryManager = true;
  OwnFang(901);
  UICollectionPanel* panel = Open();
  panel->_uiviewUicollectionselect->Card(0)->OnClick();
  AnswerWeapons();
  UICollectionInfoBoard* board = Board(panel);
  const auto redDot = [&] { return board->Card(0)->GetInvenItemTransformByOrder(1)->_redDot->activeSelf(); };
  ASSERT_TRUE(redDot());
  // The bag is emptied behind the board's back, with no change event, so a refresh still works
  // with what was read before.
  items_.invenLists[2].clear();
  board->RefreshScrollView();
  EXPECT_TRUE(redDot()) << "the bag as read while nothing said it changed";
  // The event only makes the earlier reading stale; the refresh after it does the new one.
  items_.RaiseChangedItems(2);
  board->RefreshScrollView();
  EXPECT_FALSE(redDot()) << "read again after the change";
  // Hiding the board has to take its handler out, or the list of listeners would keep an entry.
  board->sceneObject()->SetActive(false);
  EXPECT_TRUE(items_.changedItemEvents.empty()) << "a hidden board listens to no inventory";
}

TEST_F(CollectionWindowTest, TwoCandidatesWaitForAChoiceAndALockedOneCannotBeConfirmed) {
  // The locked fang stands at index 0 and the free one at index 1; the presses below go by these
  // places.
  OwnFang(901, true);
  OwnFang(902);
  UICollectionRegistPopup* popup = UICollectionRegistPopup::OpenAndGet();
  ASSERT_NE(popup, nullptr);
  std::vector<KVNFCopyClass::InvenItem> candidates(2);
  for (std::size_t i = 0; i < 2; ++i) candidates[i].CopyEx(*items_.invenLists[2][i]);
  bool cancelled = false;
  popup->Show(101, 1, 2102, 2, candidates, [&](bool isCancel) { cancelled = isCancel; });
  // With two candidates nothing is chosen beforehand, and -1 stands for no choice, so the confirm
  // button stays off.
  EXPECT_EQ(popup->SelectedIndex(), -1);
  EXPECT_FALSE(popup->_buttonConfirm->interactable());
  popup->OnClickCandidate(0);
  EXPECT_FALSE(popup->_buttonConfirm->interactable()) << "locked";
  popup->OnClickCandidate(1);
  EXPECT_TRUE(popup->_buttonConfirm->interactable());
  // The cancel reaches the callback as true, and no registration may have been sent by then.
  popup->_buttonCancel->onClick.Invoke();
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_clt_action_req>().empty());
}

TEST_F(CollectionWindowTest, TheRegistrationPopupNamesAStackOfThreeOrMoreAndTellsHowItClosed) {
  OwnFang(901);
  const std::vector<KVNFCopyClass::InvenItem> candidates = OwnedCopies();
  strings.texts["collection_register_stack_item"] = "Register {0}?";
  strings.texts["pictorialUI_config_8"] = "Choose the item";
  struct Case {
    std::int32_t target;
    std::string desc;
  };
  // The target's stackMax decides the wording: 2302 stacks to 2 and gets the general sentence,
  // 2303 stacks to 3 and gets the one with a name. That name comes from the candidate, not from
  // the target.
  for (const Case& c : {Case{2302, "Choose the item"}, Case{2303, "Register " + candidates[0].name() + "?"}}) {
    UICollectionRegistPopup* popup = UICollectionRegistPopup::OpenAndGet();
    ASSERT_NE(popup, nullptr);
    // The callback writes to this vector by reference; the background press closes the popup
    // within the same turn of the loop, while the vector still lives.
    std::vector<bool> closes;
    popup->Show(101, 1, c.target, 2, candidates, [&](bool isCancel) { closes.push_back(isCancel); });
    EXPECT_EQ(popup->_textDesc->text(), c.desc) << "stack " << c.target;
    popup->_buttonBackground->onClick.Invoke();
    EXPECT_EQ(closes, std::vector<bool>{true}) << "the background cancels";
  }
  UICollectionRegistPopup* popup = UICollectionRegistPopup::OpenAndGet();
  ASSERT_NE(popup, nullptr);
  std::vector<bool> closes;
  // The one candidate is chosen at once, so the confirm button can be pressed without a pick.
  popup->Show(101, 1, 2102, 2, candidates, [&](bool isCancel) { closes.push_back(isCancel); });
  popup->_buttonConfirm->onClick.Invoke();
  // One entry, false: the close is reported once, and not as a cancel.
  EXPECT_EQ(closes, std::vector<bool>{false}) << "a confirmed registration waits for the answer";
  EXPECT_EQ(connector.SentOf<KVNF::cs_clt_action_req>().size(), 1u);
}

TEST_F(CollectionWindowTest, ACandidateSwitchedOnOpensItsTooltipWithItsLockAndTheExchangeShortCut) {
  OwnFang(901);
  OwnFang(902);
  UICollectionRegistPopup* popup = UICollectionRegistPopup::OpenAndGet();
  ASSERT_NE(popup, nullptr);
  std::vector<KVNFCopyClass::InvenItem> candidates(2);
  for (std::size_t i = 0; i < 2; ++i) candidates[i].CopyEx(*items_.invenLists[2][i]);
  popup->Show(101, 1, 2102, 2, candidates, nullptr);
  platform.played.clear();
  // The second argument tells whether the icon was switched on or off, and the tooltip and the
  // sound depend on it, while the choice does not.
  popup->OnClickCandidate(1, false);
  EXPECT_EQ(popup->SelectedIndex(), 1) << "switching an icon off still picks it";
  EXPECT_FALSE(tooltips.lastIconTooltip.has_value()) << "but opens nothing";
  EXPECT_TRUE(platform.played.empty());

  popup->OnClickCandidate(0, true);
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/se2d/ui/ui_select"});
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value()) << "a weapon opens the twin tooltip";
  // The request is copied, so its event can still be called after the recorder or the popup has
  // moved on.
  const ItemIconTooltipRequest twin = *tooltips.lastIconTooltip;
  EXPECT_EQ(twin.item->Id(), 901);
  // The lock button of the tooltip gets the bag number that was handed to Show.
  EXPECT_EQ(twin.lockInvenType, 2);
  EXPECT_EQ(twin.shortCutFlag, 2);
  ASSERT_TRUE(twin.shortCutEvent);
  // The test plays the tooltip's button; the popup must close without registering the chosen fang.
  twin.shortCutEvent();
  EXPECT_FALSE(UICollectionRegistPopup::IsOpened()) << "the exchange short-cut closes the popup";
  EXPECT_TRUE(connector.SentOf<KVNF::cs_clt_action_req>().empty());
}

TEST_F(CollectionWindowTest, ACandidateCellListensOnlyWhileShownAndOnceAfterItComesBack) {
  OwnFang(901);
  OwnFang(902);
  const std::vector<KVNFCopyClass::InvenItem> candidates = OwnedCopies();
  UICollectionRegistPopup* popup = UICollectionRegistPopup::OpenAndGet();
  ASSERT_NE(popup, nullptr);
  popup->Show(101, 1, 2102, 2, candidates, nullptr);
  UICollectionRegistItem* second = popup->Cell(1);
  ASSERT_NE(second, nullptr);
  // Looks the listener up by the cell's icon object. An icon that nobody listens to gives an empty
  // function, which tests as false.
  auto listener = [&](UICollectionRegistItem* cell) { return items_.icons[cell->_icon.Get()].listener; };
  ASSERT_TRUE(listener(second));

  // The list area hidden with the popup still open: its cells keep their
  // binding but no icon listens until it is shown again.
  popup->_scrollRect->sceneObject()->SetActive(false);
  EXPECT_FALSE(listener(second));
  popup->_scrollRect->sceneObject()->SetActive(true);
  ASSERT_TRUE(listener(second));
  platform.played.clear();
  // The test plays the icon being switched on. Had the cell bound itself twice when it came back,
  // the sound would stand in the list twice.
  listener(second)(true);
  EXPECT_EQ(popup->SelectedIndex(), 1);
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/se2d/ui/ui_select"}) << "heard once";
  second->Press();
  EXPECT_EQ(popup->SelectedIndex(), 1) << "the cell's own button is bound again too";

  // Shown again with one candidate: the list hides the second cell, which
  // drops its binding; a stale press picks nothing.
  std::vector<KVNFCopyClass::InvenItem> one(candidates.begin() + 1, candidates.end());
  popup->Show(101, 1, 2102, 2, one, nullptr);
  EXPECT_FALSE(second->sceneObject()->activeSelf());
  EXPECT_FALSE(listener(second));
  second->Press();
  // Index 0 is the automatic choice of a single candidate; a stale press that got through would
  // have asked for index 1.
  EXPECT_EQ(popup->SelectedIndex(), 0);
}

TEST_F(CollectionWindowTest, ALockChangeInTheTwinTooltipReachesTheHeldCandidateAndTheConfirmState) {
  OwnFang(901);
  UICollectionRegistPopup* popup = UICollectionRegistPopup::OpenAndGet();
  ASSERT_NE(popup, nullptr);
  std::vector<KVNFCopyClass::InvenItem> candidates(1);
  // One free fang, so it is chosen at once and the button starts enabled; the changes below can
  // then be seen on the button.
  candidates[0].CopyEx(*items_.invenLists[2][0]);
  popup->Show(101, 1, 2102, 2, candidates, nullptr);
  ASSERT_TRUE(popup->_buttonConfirm->interactable());
  popup->OnClickCandidate(0, true);
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  const ItemIconTooltipRequest twin = *tooltips.lastIconTooltip;
  ASSERT_TRUE(twin.onLockChange);
  // The badge goes on the tooltip's item before the callback, so the record and the arguments both
  // say that 901 is locked.
  twin.item->record().add_icon_badge(2);
  twin.onLockChange(901, 1);
  EXPECT_FALSE(popup->_buttonConfirm->interactable()) << "locked from the tooltip";
  // Invoke raises the event itself, whatever the state of the button, so this reaches the popup's
  // own check before it sends.
  popup->_buttonConfirm->onClick.Invoke();
  EXPECT_TRUE(connector.SentOf<KVNF::cs_clt_action_req>().empty()) << "a locked candidate is not sent";
  // The way back: with the badge gone and the change reported, the same candidate can be confirmed
  // again without a new pick.
  twin.item->record().clear_icon_badge();
  twin.onLockChange(901, 0);
  EXPECT_TRUE(popup->_buttonConfirm->interactable()) << "unlocked again";
}

TEST_F(CollectionWindowTest, ACandidateOfAnotherSortOpensTheSingleTooltipAtTheTargetLeavingTheSharedPosition) {
  auto record = std::make_shared<KVNF::InvenItem>();
  // Item 2301 is a material, unlike the weapon in the tests before, and that is what selects the
  // other tooltip.
  record->mutable_item()->set_key(2301);
  record->mutable_item()->set_id(951);
  record->mutable_item()->set_count(3);
  items_.invenLists[2].push_back(record);
  UICollectionRegistPopup* popup = UICollectionRegistPopup::OpenAndGet();
  ASSERT_NE(popup, nullptr);
  std::vector<KVNFCopyClass::InvenItem> candidates(1);
  candidates[0].CopyEx(*record);
  popup->Show(101, 1, 2301, 2, candidates, nullptr);
  popup->OnClickCandidate(0, true);
  ASSERT_TRUE(tooltips.lastSinglePosition.has_value());
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  EXPECT_EQ(tooltips.lastIconTooltip->item->Id(), 951);
  // The place is compared with the popup's own target object, so a change of layout does not break
  // the test.
  const engine::Vector3 target = popup->_tooltipTarget->transform()->position();
  EXPECT_FLOAT_EQ(tooltips.lastSinglePosition->x, target.x);
  EXPECT_FLOAT_EQ(tooltips.lastSinglePosition->y, target.y);
  EXPECT_FALSE(tooltips.position.has_value()) << "the shared tooltip position is not set";
  // This kind of item gets no bag number for a lock, where the fang's tooltip got 2.
  EXPECT_EQ(tooltips.lastIconTooltip->lockInvenType, 0);
}

TEST_F(CollectionWindowTest, ACompletingRegistrationShowsTheMessageAndTheNewStats) {
  UICollectionPanel* panel = Open();
  panel->_uiviewUicollectionselect->Card(0)->OnClick();
  AnswerWeapons();
  UICollectionStatBoard* stats = Contents(panel)->_uiviewStatBoard.Get();
  // The vest's collection is complete and gives def, and one of two collections makes the 50%
  // below.
  ASSERT_EQ(stats->Rows().size(), 1u) << "only the gained stat in the own mode";
  EXPECT_EQ(stats->Rows()[0].StatStr, "def");
  EXPECT_EQ(stats->_uiviewSortProcessState->_textPercent->text(), "50%");
  // Built by hand and not with AnswerWeaponRegistered, since that one leaves out the completion,
  // the progress and the stats needed here.
  KVNF::sc_clt_action_res done;
  done.set_action(1);
  done.set_sort("equip_weapon");
  done.set_category("equip");
  done.set_clt_key(101);
  done.set_order(1);
  done.set_complete(1);
  done.set_sort_progress(2);
  done.set_sort_progress_max(2);
  // The answer lists the whole of the sort's stats: atk 5 for the new collection and def 3 from
  // before, so the board goes from one row to two.
  for (auto [key, value] : {std::pair{1, 5.0}, std::pair{2, 3.0}}) {
    KVNF::TextItem& stat = *done.add_stat();
    stat.set_string_id(key);
    stat.set_fvalue(value);
  }
  manager.On_sc_clt_action_res(AGENTTYPE::FIELD, 0, done);
  MirelEventSequanceManager::ManualUpdate(0.02f);
  EXPECT_EQ(stats->Rows().size(), 2u);
  EXPECT_EQ(stats->_uiviewSortProcessState->_textPercent->text(), "100%");
  UICollectionTitleMessage* message = UICollectionTitleMessage::GetDefault();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->_textHeading->text(), "Complete!");
  EXPECT_EQ(message->_textTitle->text(), "Wolf's Fang");
  // The message names the stat of the collection just completed and leaves out the def that was
  // there before.
  EXPECT_EQ(message->_textStat->text(), "Attack  5");
  EXPECT_TRUE(Board(panel)->Card(0)->GetInvenItemTransformByOrder(1)->GetCollectedState());
  // The message runs on frames, and 120 of them are enough for it to end and let go of its default
  // instance.
  frames.Step(120);
  EXPECT_EQ(UICollectionTitleMessage::GetDefault(), nullptr) << "it closes by itself";
}

TEST_F(CollectionWindowTest, ARegistrationLightsItsShownPlaceForASecondWithItsSound) {
  UICollectionPanel* panel = Open();
  panel->_uiviewUicollectionselect->Card(0)->OnClick();
  // With the vest incomplete too, the fang's card is first and its place is still free.
  AnswerWeapons(false);
  UICollectionInfoBoardCollectionItem* place = Board(panel)->Card(0)->GetInvenItemTransformByOrder(1);
  ASSERT_NE(place, nullptr);
  ASSERT_FALSE(place->GetCollectedState());
  // Cleared here so that the sound found below comes from the registration.
  platform.played.clear();
  AnswerWeaponRegistered(101, 1);
  engine::Transform* glow = place->transform()->Find("RegistEffect");
  ASSERT_NE(glow, nullptr);
  // Being the last child, the glow is drawn over the icon, the cover and the marks of the place.
  EXPECT_EQ(glow->sceneObject(), place->transform()->GetChild(place->transform()->childCount() - 1)->sceneObject())
      << "the last child of the place";
  EXPECT_TRUE(glow->sceneObject()->activeInHierarchy());
  // Looked for among the sounds and not compared as a whole, so another sound played by the same
  // answer does no harm.
  EXPECT_NE(std::find(platform.played.begin(), platform.played.end(), "event:/se2d/ui/ui_collect_register"),
            platform.played.end());
  // The glow hangs on this very object; a card that made its places anew would lose it at once.
  EXPECT_EQ(Board(panel)->Card(0)->GetInvenItemTransformByOrder(1), place) << "the card only bound its places again";
  EXPECT_TRUE(place->GetCollectedState());
  // Enough frames for the second to pass and the effect to be taken away.
  frames.Step(40);
  EXPECT_EQ(place->transform()->Find("RegistEffect"), nullptr) << "gone after a second";
}

TEST_F(CollectionWindowTest, TheStatBoardsTotalModeListsEveryStatAgainstItsGreatest) {
  UICollectionPanel* panel = Open();
  panel->_uiviewUicollectionselect->Card(0)->OnClick();
  AnswerWeapons(false);
  UICollectionStatBoard* stats = Contents(panel)->_uiviewStatBoard.Get();
  // No collection is complete, so the own mode has no stat to list.
  EXPECT_TRUE(stats->Rows().empty());
  EXPECT_FLOAT_EQ(stats->ViewportTop(), -25.0f);
  EXPECT_TRUE(stats->_toggleStatTab[0]->isOn()) << "the own-stats tab starts chosen";
  platform.played.clear();
  // The total mode takes its two rows from the filter stats of the category, so it lists them
  // although none has been gained.
  stats->_toggleStatTab[1]->SetIsOn(true);
  EXPECT_FALSE(stats->_toggleStatTab[0]->isOn()) << "one tab at a time";
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_common_click"});
  ASSERT_EQ(stats->Rows().size(), 2u);
  // The list's top goes from -25 to -90, which is 65 units lower in the total mode.
  EXPECT_FLOAT_EQ(stats->ViewportTop(), -90.0f);
  frames.Step(2);
  ASSERT_NE(stats->Row(0), nullptr);
  // Nothing gained out of the max_stat 5 that the atk row gives.
  EXPECT_EQ(stats->Row(0)->_textValue->text(), "0/5");
  // Two thirds are 66.666 percent, rounded to two decimals; a whole number such as the 50% in the
  // test above is shown without any.
  EXPECT_EQ(UICollectionStatBoardProcessState::PercentText(2.0 / 3.0), "66.67%");
}

TEST_F(CollectionWindowTest, TheStatFilterCombinesStatsAndAllStatsExcludesThem) {
  manager.GetStatList("equip");
  std::vector<std::string> chosen;
  std::string label;
  UICollectionStatFilterPopup* popup = UICollectionStatFilterPopup::CreateOrGetDefault();
  ASSERT_NE(popup, nullptr);
  // The popup gets the address of the list and writes to it on confirm, so the list has to live as
  // long as the popup is in use.
  popup->SetStatFilter("equip", &chosen, [&](const std::string& l) { label = l; });
  // One entry for all stats comes first, followed by atk and def.
  ASSERT_EQ(popup->EntryCount(), 3);
  EXPECT_TRUE(popup->Entry(0)->IsOn()) << "an empty list shows all stats";
  // The first single stat switches the all-stats entry off, and the second is added to it.
  popup->Entry(1)->Press();
  popup->Entry(2)->Press();
  EXPECT_FALSE(popup->Entry(0)->IsOn());
  popup->OnClickConfirmButton();
  EXPECT_EQ(chosen, (std::vector<std::string>{"atk", "def"}));
  // With more than one stat chosen the label names the first and puts ", ..." for the rest.
  EXPECT_EQ(label, "Attack, ...");
  // Fetched again after the confirmation in place of the old pointer, and filled from the list
  // that the first round wrote.
  popup = UICollectionStatFilterPopup::CreateOrGetDefault();
  popup->SetStatFilter("equip", &chosen, [&](const std::string& l) { label = l; });
  EXPECT_TRUE(popup->Entry(1)->IsOn());
  EXPECT_TRUE(popup->Entry(2)->IsOn());
  // All stats and single stats exclude each other. The confirmation then leaves an empty list, the
  // same state that the popup showed as all stats at the start.
  popup->Entry(0)->Press();
  EXPECT_FALSE(popup->Entry(1)->IsOn());
  popup->OnClickConfirmButton();
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(label, "All stats");
}

// Taps where the player sees them: the stat board's second tab, then in the
// stat filter an entry (under its title) and the confirm button.
TEST_F(CollectionWindowTest, TapsOnTheStatTabsAndTheFilterEntriesReachThem) {
  // The panel is made under the canvas first, and Open then finds this default instance. Taps go
  // by place on the canvas, so the window has to lie in it.
  ASSERT_NE(UICollectionPanel::CreateOrGetDefault(canvas->transform()), nullptr);
  UICollectionPanel* panel = Open();
  panel->_uiviewUicollectionselect->Card(0)->OnClick();
  AnswerWeapons(false);
  // The frames let the layout settle before the centres are measured.
  frames.Step(2);
  input.SetUseMouse(true);
  // Taps go to the middle of an object's rectangle, so whatever covers that point would take them
  // in its place.
  auto centre = [](const engine::SceneObject* o) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(o));
  };
  UICollectionStatBoard* stats = Contents(panel)->_uiviewStatBoard.Get();
  // SetIsOn in the earlier tests works even on a covered toggle; this tap does not.
  input.Tap(centre(stats->_toggleStatTab[1]->sceneObject()));
  EXPECT_TRUE(stats->_toggleStatTab[1]->isOn()) << "the tapped tab is chosen";
  EXPECT_EQ(stats->Rows().size(), 2u) << "the total mode lists every stat";

  manager.GetStatList("equip");
  std::vector<std::string> chosen;
  std::string label;
  // Also under the canvas, so that the popup can be hit by the taps below.
  UICollectionStatFilterPopup* popup = UICollectionStatFilterPopup::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(popup, nullptr);
  popup->SetStatFilter("equip", &chosen, [&](const std::string& l) { label = l; });
  frames.Step(2);
  input.Tap(centre(popup->Entry(1)->sceneObject()));
  EXPECT_TRUE(popup->Entry(1)->IsOn()) << "the tapped entry is chosen";
  EXPECT_FALSE(popup->Entry(0)->IsOn());
  input.Tap(centre(popup->_buttonConfirm->sceneObject()));
  // The entry and the button both had to be reached, since the list is written on the
  // confirmation.
  EXPECT_EQ(chosen, std::vector<std::string>{"atk"}) << "the confirm button takes the tap";
  EXPECT_EQ(label, "Attack");
}

// A category with many stats keeps every filter entry inside the window:
// the entries scroll, the last one takes a tap once scrolled to, and the
// buttons stay free of entries.
TEST_F(CollectionWindowTest, ManyStatFilterEntriesScrollInsideTheWindow) {
  manager.GetStatList("many");
  std::vector<std::string> chosen;
  UICollectionStatFilterPopup* popup = UICollectionStatFilterPopup::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(popup, nullptr);
  popup->SetStatFilter("many", &chosen, [](const std::string&) {});
  frames.Step(2);
  input.SetUseMouse(true);
  // The ten stats of "many" and the entry for all stats.
  ASSERT_EQ(popup->EntryCount(), 11);
  ASSERT_NE(popup->_entryScroll.Get(), nullptr);
  for (engine::Button* button : {popup->_buttonCancel.Get(), popup->_buttonConfirm.Get()}) {
    // Asks what would take a touch at the button's centre; an entry that ran on below the list
    // would be named in its place.
    EXPECT_EQ(engine::testing::UiTestScene::TakerAtCentreOf(button->sceneObject()), button->sceneObject())
        << button->sceneObject()->name();
  }
  // 0 is the lower end of the scroll range, which brings the last entry into view.
  popup->_entryScroll->SetVerticalNormalizedPosition(0.0f);
  frames.Step(1);
  UICollectionStatFilterItem* last = popup->Entry(10);
  ASSERT_NE(last, nullptr);
  // The centre is measured after the scrolling, since the entry has moved with it.
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(last->sceneObject())));
  EXPECT_TRUE(last->IsOn()) << "the last entry takes the tap once scrolled to";
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(popup->_buttonConfirm->sceneObject())));
  // A single choice: the tap on s10 also put out the entry for all stats.
  EXPECT_EQ(chosen, std::vector<std::string>{"s10"});
}

TEST_F(CollectionWindowTest, ALimitedCollectionTellsItsTimeInTheLargestUnit) {
  using C = UICollectionInfoBoardCollection;
  // 90061 seconds are a day, an hour, a minute and a second, and the day alone is told. 3660 are 1
  // hour and 1 minute, where both are told, and 59 stay below a minute and are told in seconds.
  EXPECT_EQ(C::RemainText(90061), "1d");
  EXPECT_EQ(C::RemainText(3660), "1h1m");
  EXPECT_EQ(C::RemainText(59), "59s");
}

}  // namespace

namespace {

// A place of a collection card on its own: the servant it asks for drawn as
// a servant slot, and what a tap opens.
class CollectionPlaceTest : public CollectionWindowTest {
 protected:
  void SetUp() override {
    CollectionWindowTest::SetUp();
    // Added after the base SetUp, which replaces the whole map of texts.
    strings.texts["smUI_info_level_text02"] = "Lv.{0}";
    // The cell is built straight on the canvas, with no card or contents view around it, so the
    // tests bind it themselves.
    root = UICollectionInfoBoardCollectionItem::Build(canvas->transform());
    cell = root->GetComponent<UICollectionInfoBoardCollectionItem>();
  }
  void TearDown() override {
    // The cell goes before the base fixture takes the canvas and the services down.
    engine::Object::Destroy(root);
    CollectionWindowTest::TearDown();
  }
  static CollectionSummonInfo Wolf(int rank, int level) {
    CollectionSummonInfo info;
    // One actor key for all cases, so the expectations differ by rank and level alone.
    info.ActorKey = 3001;
    info.Rank = rank;
    info.Level = level;
    return info;
  }

  RecordingCollections collections;
  // These faces belong to the derived fixture and are gone before the members of the base are
  // destroyed.
  ScopedFace<CollectionsFace> collectionsFace{&collections};
  engine::SceneObject* root = nullptr;
  UICollectionInfoBoardCollectionItem* cell = nullptr;
};

TEST_F(CollectionPlaceTest, AServantPlaceDrawsTheServantWithItsTierAndLevel) {
  struct Case {
    int rank, level;
    std::string tier, levelText;
  };
  // Both cases bind the same cell, which is how the count of one build at the end comes to mean
  // that the slot is used again.
  for (const Case& c : {Case{4, 0, "4", ""}, Case{2, 7, "2", "Lv.7"}}) {
    cell->SetCollectionSummon(7, 1, false, false, Wolf(c.rank, c.level), nullptr);
    engine::SceneObject* icon = cell->_servantIcon.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_FALSE(cell->_itemIcon->activeSelf());
    ASSERT_EQ(servants.slotLooks.count(icon), 1u);
    // The recorder keeps the last look given for an icon, so the second turn reads the look of the
    // second bind.
    const ServantsFace::ServantSlotLook& look = servants.slotLooks[icon];
    EXPECT_EQ(look.actorKey, 3001);
    EXPECT_TRUE(look.useAttribute);
    EXPECT_FALSE(look.useOutLine);
    EXPECT_TRUE(look.useRarityBackImage);
    EXPECT_EQ(look.tierText, c.tier);
    EXPECT_EQ(look.levelText, c.levelText) << "a level below 1 has no level text";
  }
  EXPECT_EQ(servants.Count("BuildServantSlot"), 1) << "the slot is built once";
}

TEST_F(CollectionPlaceTest, ARegisteredServantPlaceOpensThePictorialPopupAndAFreeOneRegisters) {
  // Collected and without a candidate, which sends the tap past the registration to the popup.
  cell->SetCollectionSummon(7, 1, true, false, Wolf(4, 0), nullptr);
  cell->OnClick();
  EXPECT_EQ(collections.Count("AddPictorialServantSection(true,3001,-1,-1)"), 1);
  EXPECT_TRUE(servants.slotSelected[cell->_servantIcon.Get()]) << "the servant is selected while its popup is up";
  EXPECT_TRUE(connector.SentOf<KVNF::cs_clt_action_req>().empty());

  // The same cell is bound to place 2 as a free one; the order in the request then shows that the
  // new data was used.
  cell->SetCollectionSummon(7, 2, false, true, Wolf(4, 0), nullptr);
  cell->OnClick();
  const auto sent = connector.SentOf<KVNF::cs_clt_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->clt_key(), 7);
  EXPECT_EQ(sent[0]->order(), 2);
  // The count is still the one from the first tap, so the second opened no popup.
  EXPECT_EQ(collections.Count("AddPictorialServantSection"), 1) << "a free place with a candidate registers at once";
}

// A tap lands on the place's button whatever the place shows over it: the
// dimmed cover of a place not yet filled, the servants' slot (a toggle of
// its own) or the item's icon.
TEST_F(CollectionPlaceTest, ATapOnAPlaceReachesItsButton) {
  KVNF::InvenItem record;
  record.mutable_item()->set_key(2102);
  KVNFCopyClass::InvenItem fang;
  fang.CopyEx(record);
  // Free but without a candidate: the cover is on, and a tap should lead to the tooltip.
  cell->SetCollectionItem(7, 1, false, false, fang, nullptr, nullptr);
  // Without the cover up, the tap below would not show that touches pass through it.
  ASSERT_TRUE(cell->_disabled->activeSelf());
  frames.Step(1);
  input.SetUseMouse(true);
  const engine::Vector2 centre = engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(root));
  input.Tap(centre);
  EXPECT_TRUE(tooltips.lastIconTooltip.has_value()) << "the free item place opened its item";
  cell->SetCollectionSummon(7, 2, false, false, Wolf(4, 0), nullptr);
  // An Image and a Toggle make the icon something that would take the touch itself; the
  // CanvasGroup from Build is what lets the tap through to the button.
  cell->_servantIcon->AddComponent<engine::Image>();
  cell->_servantIcon->AddComponent<engine::Toggle>();
  input.Tap(centre);
  EXPECT_EQ(collections.Count("AddPictorialServantSection"), 1) << "the servant place opened its servant";
}

TEST_F(CollectionPlaceTest, ARegisteredItemPlaceOpensTheItemsTooltipWithItsExchangeShortCut) {
  KVNF::InvenItem record;
  record.mutable_item()->set_key(2102);
  record.mutable_item()->set_id(55);
  KVNFCopyClass::InvenItem fang;
  fang.CopyEx(record);
  // A collected place opens the tooltip whatever its candidates, so null for the list is enough.
  cell->SetCollectionItem(7, 1, true, false, fang, nullptr, nullptr);
  cell->OnClick();
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  EXPECT_EQ(tooltips.lastIconTooltip->item->Key(), 2102);
  EXPECT_EQ(tooltips.lastIconTooltip->shortCutFlag, UICollectionInfoBoardCollectionItem::kExchangeShortCut);
  EXPECT_TRUE(items_.icons[cell->_itemIcon.Get()].toggle) << "the icon is selected";
  ASSERT_TRUE(tooltips.lastIconTooltip->onClose);
  // The test closes the tooltip in the player's place; the handler from OpenItemTooltip then
  // switches the icon off again.
  tooltips.lastIconTooltip->onClose();
  EXPECT_FALSE(items_.icons[cell->_itemIcon.Get()].toggle);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_clt_action_req>().empty());
}

}  // namespace
