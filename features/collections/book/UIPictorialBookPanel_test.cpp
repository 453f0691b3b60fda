// The pictorial book's window: the select screen and a category's tabs,
// the back button, the equipment controller's index and board, the points
// an action reply brings and the notices while on the select screen.
#include "features/collections/book/UIPictorialBookPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/ControlEquipment.h"
#include "features/collections/book/PictorialBookClasses.h"
#include "features/collections/book/PictorialBookWindowTestBed.h"
#include "features/collections/book/PictorialGroupTabs.h"
#include "features/collections/book/PictorialManager.h"
#include "features/collections/book/UIPictorialIndexChild.h"
#include "features/collections/book/UIPictorialIndexList.h"
#include "features/collections/book/UIPictorialIndexParent.h"
#include "features/collections/book/UIPictorialItemSlot.h"
#include "features/collections/book/UIPictorialPanel.h"
#include "features/collections/book/UIPictorialSelectPanel.h"
#include "features/collections/book/UIPictorialSkillListPanel.h"
#include "features/collections/book/UIPictorialTab.h"
#include "features/collections/book/UIPictorialTabItem.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GamePictorialFilterData.h"
#include "net/session/model/DataObserver.h"
#include "features/collections/book/UIPictorialItem.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/hud/notice/MirelNoticeManager.h"

namespace {

// Fixture for the open book window. SetUp seeds the tables and opens the window on the select
// screen, so each test begins there, with the requests of opening already recorded. Replies are
// handed straight to the manager, and results are read back from the recorded requests, the
// equipment controller's rows or the widgets.
class UIPictorialBookPanelTest : public PictorialBookWindowTestBed {
 protected:
  void SetUp() override {
    PictorialBookWindowTestBed::SetUp();
    GameItemData::CachedData.clear();  // rows of earlier tests' tables
    // Category 2 has the weapon tab with parent p1 over c1 (301) and c2 (302), and parent p2 over
    // c3 (303). Categories 3 and 4 have one group each, 401 and 501. Category 4 has no filter row;
    // the housing tests pass its key to ShowPanelRoot directly. Item 115 supplies the icon of the
    // points, and item 7001 is the chair tied to group 501.
    tables
        .Add("GamePictorialFilterData", R"([{"key": 1, "filter_string": "f_monster"}, {"key": 2, "filter_string": "f_equip"},
                                            {"key": 3, "filter_string": "f_make"}])")
        .Add("GamePictorialGroupData", R"([
          {"filter_key": 2, "group_key": 301, "tab": "weapon", "tab_string": "t_weapon", "sort_1_string": "p1",
           "sort_2_string": "c1"},
          {"filter_key": 2, "group_key": 302, "tab": "weapon", "tab_string": "t_weapon", "sort_1_string": "p1",
           "sort_2_string": "c2"},
          {"filter_key": 2, "group_key": 303, "tab": "weapon", "tab_string": "t_weapon", "sort_1_string": "p2",
           "sort_2_string": "c3"},
          {"filter_key": 3, "group_key": 401, "tab": "equip-craft", "tab_string": "t_make", "sort_1_string": "p4",
           "sort_2_string": "c4"},
          {"filter_key": 4, "group_key": 501, "tab": "housing", "tab_string": "t_house", "sort_1_string": "p5",
           "sort_2_string": "c5"}])")
        .Add("GamePictorialItemRegistRarityData", R"([{"table_key": 7001, "group_key": 501, "rank_slot_array": [1]}])")
        .Add("GameItemData", R"([{"Key": 115, "stringIdx": "pp", "sort": "etc", "itemtype": "money",
                                  "rarity": "normal", "stackMax": 0, "icon": "icon_pictorial_point"},
                                 {"Key": 7001, "stringIdx": "chair", "sort": "housing", "tier": 1, "rarity": "normal",
                                  "stackMax": 1, "icon": "UI/i_chair"}])");
    // Opened only after the tables are filled: the board already asks for the icon of item 115
    // during opening.
    OpenWindow();
  }
  void TearDown() override {
    PictorialBookWindowTestBed::TearDown();
    // The cache is static and outlives the fixture, so it is emptied here as well as in SetUp, and
    // the next test does not meet the chair's row.
    GameItemData::CachedData.clear();
  }
  // Contexts of the list requests recorded since the connector started, those of SetUp included.
  // Tests compare the whole list right after opening, or back() after a step.
  std::vector<std::int64_t> ListContexts() {
    std::vector<std::int64_t> out;
    for (const auto* req : connector.SentOf<KVNF::cs_collection_book_list_req>()) out.push_back(req->context());
    return out;
  }
  // Requests that set only a context are listed too, so tests look at back() after the step they
  // examine and not at the length.
  std::vector<int> ListGroups() {
    std::vector<int> out;
    for (const auto* req : connector.SentOf<KVNF::cs_collection_book_list_req>()) out.push_back(req->group_key());
    return out;
  }
  // An owned copy of the item: one, of rarity 1, neither locked nor placed.
  static std::shared_ptr<KVNF::InvenItem> Owned(int key, std::int64_t id) {
    auto item = std::make_shared<KVNF::InvenItem>();
    item->mutable_item()->set_key(key);
    item->mutable_item()->set_id(id);
    item->mutable_item()->set_count(1);
    KVNF::TextItem* rarity = item->add_property();
    // The rarity travels as a float property under id 10. No other property is added, which is
    // what leaves the copy unlocked and unplaced.
    rarity->set_id(10);
    rarity->set_fvalue(1.0f);
    return item;
  }
  // The housing tab's reply of one unregistered entry of the chair in its
  // first slot.
  void ReceiveHousingEntry() {
    KVNF::sc_collection_book_list_res res;
    res.set_group_key(501);
    KVNF::Collection_Item_RegistState& state = *res.mutable_collections()->add_registstate_units();
    // Slot numbers count from 1 while the board's cells count from 0, so slot 1 is the cell that
    // GetCommonCollectionItemBy(0) returns.
    state.set_slotnum(1);
    state.set_state(0);
    state.mutable_item()->mutable_item()->set_key(7001);
    manager.On_sc_collection_book_list_res(AGENTTYPE::FIELD, 0, res);
    // Frames pass before the callers fetch a cell or tap it, so that work the board leaves to a
    // later frame is done.
    frames.Step(2);
  }
  // The equipment controller's index as "parent/own" strings. A parent row has an empty ParentID,
  // so p1 reads "/p1" and its child c1 reads "p1/c1". This is the controller's list, not the drawn
  // widgets; the tap test reads those through ShownTopDown.
  std::vector<std::string> Rows() {
    std::vector<std::string> out;
    for (const auto& row : book->Equipment()->IndexRows()) out.push_back(row.ParentID + "/" + row.MyID);
    return out;
  }

  static engine::Vector2 CentreOf(const engine::SceneObject* o) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(o));
  }
  // The shown rows of a kind, top row first.
  template <class T>
  std::vector<T*> ShownTopDown() {
    std::vector<T*> out;
    for (T* row : canvas->sceneObject()->GetComponentsInChildren<T>(false)) {
      if (row->sceneObject()->activeInHierarchy()) out.push_back(row);
    }
    // A larger y is higher on the canvas, so descending y puts the top row at index 0, whatever
    // order the components were found in.
    std::sort(out.begin(), out.end(), [](T* a, T* b) { return CentreOf(a->sceneObject()).y > CentreOf(b->sceneObject()).y; });
    return out;
  }

  // Declared before itemsFace, which holds its address: members are destroyed in reverse order, so
  // the face goes before the recorder it points to.
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
};

// The same entry is shown twice with the only owned copy in a different inventory each time: list
// 2 is the bag, list 8 the housing inventory. The dot must follow list 8 alone.
TEST_F(UIPictorialBookPanelTest, AHousingEntrysRedDotLooksAtTheHousingInventoryOnly) {
  items.invenLists[2] = {Owned(7001, 1)};
  book->ShowPanelRoot(4);
  frames.Step(2);
  ReceiveHousingEntry();
  UIPictorialItem* cell = book->GetUICollectionPanel()->GetCommonCollectionItemBy(0);
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(cell->ImageRedDot->activeSelf()) << "a copy in the bag does not count for a housing entry";

  items.invenLists[2].clear();
  items.invenLists[8] = {Owned(7001, 2)};
  // The reply is delivered again because the test changes the lists without announcing it; the new
  // reply makes the board judge the entry anew.
  ReceiveHousingEntry();
  cell = book->GetUICollectionPanel()->GetCommonCollectionItemBy(0);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->ImageRedDot->activeSelf()) << "the housing inventory's copy can be registered";
}

TEST_F(UIPictorialBookPanelTest, AHousingEntryOpensItsPageWithoutAskingTheServer) {
  book->ShowPanelRoot(4);
  frames.Step(2);
  ReceiveHousingEntry();
  // Counted after the category is open and its entry has arrived, so requests made by opening do
  // not blur the comparison; only one caused by the click would change the number.
  const std::size_t sent = connector.SentOf<KVNF::cs_collection_book_list_req>().size();
  ControlEquipment* housing = book->ControllerOf("housing");
  ASSERT_NE(housing, nullptr);
  housing->ClickEntry(0);
  EXPECT_EQ(housing->SelectedItemIndex(), 0);
  EXPECT_EQ(connector.SentOf<KVNF::cs_collection_book_list_req>().size(), sent) << "no slot request for a housing entry";
}

TEST_F(UIPictorialBookPanelTest, BackFromACategoryRefreshesTheNoticesAndTheNextCategoryShowsOnlyItsTabs) {
  // 7 is the context of a notices-only request. UIPictorialCategory::Awake sends one of the two.
  EXPECT_EQ(ListContexts(), (std::vector<std::int64_t>{7, 7})) << "the category view's when made, the window's when shown";
  EXPECT_EQ(book->GetCurrentSelectFilterKey(), -1);
  book->ShowPanelRoot(2);
  EXPECT_EQ(book->GetUITabPanel()->TabList(), (std::vector<std::string>{"weapon"}));
  EXPECT_EQ(ListGroups().back(), 301) << "the first group of the first parent";
  book->OnClickTopBarBackBtn();
  EXPECT_EQ(book->GetCurrentSelectFilterKey(), -1);
  EXPECT_EQ(ListContexts().back(), 7);
  EXPECT_TRUE(book->_uiPictorialSelectPanel->sceneObject()->activeSelf());
  book->ShowPanelRoot(3);
  // The exact list matters: a "weapon" left over from category 2 would show that the strip was not
  // emptied before being refilled.
  EXPECT_EQ(book->GetUITabPanel()->TabList(), (std::vector<std::string>{"equip-craft"}));
  EXPECT_EQ(ListGroups().back(), 401) << "the crafted-item tab goes to its controller";
}

TEST_F(UIPictorialBookPanelTest, PickingACategoryPlaysAWaitingBookOpenPresentation) {
  // The open parenthesis ends the searched text, so calls are counted whatever their argument; the
  // last check then pins the argument.
  EXPECT_EQ(widgetsTutorials.Count("ShowContentsUIOpenEvent("), 0) << "not on the select screen";
  book->ShowPanelRoot(2);
  EXPECT_EQ(widgetsTutorials.Count("ShowContentsUIOpenEvent("), 1);
  EXPECT_TRUE(widgetsTutorials.Has("ShowContentsUIOpenEvent(pictorial)"));
}

TEST_F(UIPictorialBookPanelTest, TheBoardShowsThePictorialPointItemsIcon) {
  UIPictorialPanel* board = book->GetUICollectionPanel();
  ASSERT_NE(board, nullptr);
  // Read before anything is completed, while the icon's load still waits. The path is the icon
  // name of item 115's row with ".png" added.
  const std::vector<std::string> paths = assets.PendingPaths();
  EXPECT_NE(std::find(paths.begin(), paths.end(), "icon_pictorial_point.png"), paths.end());
  assets.CompleteAll();
  ASSERT_NE(board->ImagePpIcon.Get(), nullptr);
  EXPECT_NE(board->ImagePpIcon->sprite(), nullptr);
}

TEST_F(UIPictorialBookPanelTest, AParentClickFoldsItOrOpensItAloneAndAChildAsksForItsGroup) {
  book->ShowPanelRoot(2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"/p1", "p1/c1", "p1/c2", "/p2"}));
  ControlEquipment& control = *book->Equipment();
  // Clicks change the list, so each row is looked up afresh by its current index. Here 3 is p2;
  // after that click p2 is at 1, because p1's children are gone. Once p1 is open again, index 2 is
  // p1/c2, whose group is 302.
  control.ClickParent(control.IndexRows()[3]);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"/p1", "/p2", "p2/c3"})) << "p2 opens alone";
  control.ClickParent(control.IndexRows()[1]);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"/p1", "/p2"})) << "an open parent folds";
  control.ClickParent(control.IndexRows()[0]);
  control.ClickChild(control.IndexRows()[2]);
  EXPECT_EQ(control.SelectedGroupKey(), 302);
  EXPECT_EQ(ListGroups().back(), 302);
}

TEST_F(UIPictorialBookPanelTest, AnActionReplyAddsItsPointsAndPlaysTheEffectOnlyForAGain) {
  book->ShowPanelRoot(2);
  KVNF::sc_collection_book_list_res list;
  list.set_group_key(301);
  list.set_sub_current_pp(4);
  list.set_sub_total_pp(10);
  // Marks the collections as present though empty, so the reply carries the points without any
  // entry.
  list.mutable_collections();
  manager.On_sc_collection_book_list_res(AGENTTYPE::FIELD, 0, list);
  UIPictorialPanel& board = *book->GetUICollectionPanel();
  EXPECT_EQ(board.TextPpAmount->text(), "4 / 10");
  KVNF::sc_collection_book_action_res action;
  action.set_group_key(301);
  action.set_pp_diff(0);
  manager.On_sc_collection_book_action_res(AGENTTYPE::FIELD, 0, action);
  EXPECT_EQ(board.TextPpAmount->text(), "4 / 10");
  // Counts the copies beside the template under their shared parent. The "(Clone)" suffix keeps
  // the template itself out of the count.
  const auto effects = [&] {
    int n = 0;
    engine::Transform* parent = board.eff_collectionboard_pointup->transform()->parent();
    for (int i = 0; i < parent->childCount(); ++i) {
      if (parent->GetChild(i)->sceneObject()->name() == "eff_collectionboard_pointup(Clone)") ++n;
    }
    return n;
  };
  EXPECT_EQ(effects(), 0);
  // The difference is added to the amount the board holds, 4 + 3 = 7, while the total of 10 stays.
  // The reply before it, with a difference of 0, must leave both the text and the effect count
  // alone.
  action.set_pp_diff(3);
  manager.On_sc_collection_book_action_res(AGENTTYPE::FIELD, 0, action);
  EXPECT_EQ(board.TextPpAmount->text(), "7 / 10");
  EXPECT_EQ(effects(), 1);
}

TEST_F(UIPictorialBookPanelTest, TheSkillTabClosesTheTooltipsAlsoWhenItsPageShowsAlready) {
  book->ShowPanelRoot(2);
  book->OnValueChangedListenerForTab(PictorialGroupTabs::kTabSkill);
  ASSERT_TRUE(book->GetSkillPanel()->sceneObject()->activeSelf());
  // Taken once the skill page is up, so the expected rise of one belongs to the second selection
  // alone, when the page has nothing left to open.
  const int twins = tooltips.Count("HideTwinTooltip");
  const int monsters = tooltips.Count("HideMonsterTooltip");
  book->OnValueChangedListenerForTab(PictorialGroupTabs::kTabSkill);
  EXPECT_TRUE(book->GetSkillPanel()->sceneObject()->activeSelf());
  EXPECT_EQ(tooltips.Count("HideTwinTooltip"), twins + 1);
  EXPECT_EQ(tooltips.Count("HideMonsterTooltip"), monsters + 1);
}

TEST_F(UIPictorialBookPanelTest, NoticesOnTheSelectScreenLightTheSlotsAndKeepTheFlag) {
  KVNF::sc_collection_book_list_res list;
  list.mutable_collections();
  KVNF::Notice& notice = *list.add_notices();
  // Category 2 with index 301 names a weapon group, so the slot of filter key 2 must light. The
  // slots count from 0, hence slot 1 in the check.
  notice.set_category(2);
  notice.set_index(301);
  notice.set_value(1);
  // Passed with context 7, as the answer to a notices-only request, while no category has been
  // opened.
  manager.On_sc_collection_book_list_res(AGENTTYPE::FIELD, 7, list);
  EXPECT_TRUE(book->_uiPictorialSelectPanel->uiPictorialItemSlotList[1]->IsNotiOn());
  EXPECT_TRUE(book->IsClientNotice()) << "the strip is empty: the flag stays";
}

}  // namespace

namespace {

// Taps land where the rows and tabs are drawn: on a row's label (drawn over
// its button) and on the tab's shown look.
TEST_F(UIPictorialBookPanelTest, TapsOnTheIndexRowsLabelsAndOnTheTabReachTheirButtons) {
  book->ShowPanelRoot(2);
  frames.Step(2);
  input.SetUseMouse(true);
  std::vector<UIPictorialIndexParent*> parents = ShownTopDown<UIPictorialIndexParent>();
  ASSERT_EQ(parents.size(), 2u);
  input.Tap(CentreOf(parents[1]->TextParentLabel->sceneObject()));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"/p1", "/p2", "p2/c3"})) << "the tapped parent opens alone";
  // p2's child row has just appeared; a frame passes before its position is read for the next tap.
  // With p1 folded, c3 is the one child shown.
  frames.Step(1);
  std::vector<UIPictorialIndexChild*> children = ShownTopDown<UIPictorialIndexChild>();
  ASSERT_EQ(children.size(), 1u);
  input.Tap(CentreOf(children[0]->TextChildLabel->sceneObject()));
  EXPECT_EQ(book->Equipment()->SelectedGroupKey(), 303) << "the tapped child asks for its group";

  std::vector<UIPictorialTabItem*> tabs = ShownTopDown<UIPictorialTabItem>();
  ASSERT_FALSE(tabs.empty());
  // Emptied so that the tab sound found afterwards can only come from this tap, not from opening
  // the category or tapping the rows.
  platform.played.clear();
  input.Tap(CentreOf(tabs[0]->TextLabelActive->sceneObject()));
  EXPECT_TRUE(platform.Played("event:/es2d/ui/select_tab")) << "the tab's looks let the touch through to its button";
}

// A tap on a housing entry's icon reaches the entry's button.
TEST_F(UIPictorialBookPanelTest, ATapOnAnEntrysIconOpensIt) {
  book->ShowPanelRoot(4);
  frames.Step(2);
  ReceiveHousingEntry();
  UIPictorialItem* cell = book->GetUICollectionPanel()->GetCommonCollectionItemBy(0);
  ASSERT_NE(cell, nullptr);
  input.SetUseMouse(true);
  // Aims at the icon rather than the button, so the entry is selected only if the icon lets the
  // touch through.
  input.Tap(CentreOf(cell->_uiViewItemIcon.Get()));
  ControlEquipment* housing = book->ControllerOf("housing");
  ASSERT_NE(housing, nullptr);
  EXPECT_EQ(housing->SelectedItemIndex(), 0);
}


// Until the group's entries arrive the board shows no cell: no blank cell
// stands at the list's corner to take a tap.
TEST_F(UIPictorialBookPanelTest, TheBoardShowsNoCellBeforeItsGroupsEntriesArrive) {
  book->ShowPanelRoot(2);
  frames.Step(2);
  for (UIPictorialItem* cell : canvas->sceneObject()->GetComponentsInChildren<UIPictorialItem>(false)) {
    EXPECT_FALSE(cell->sceneObject()->activeInHierarchy()) << "a blank cell is shown";
  }
  // The weapon tab is shown although the reply is for group 501; list replies go to the shown
  // tab's controller, so it still fills a cell. This proves that the board can show one, and that
  // the loop above did not pass for lack of a working board.
  ReceiveHousingEntry();
  EXPECT_NE(book->GetUICollectionPanel()->GetCommonCollectionItemBy(0), nullptr);
}

}  // namespace
