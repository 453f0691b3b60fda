// The pictorial book's window: the select screen and a category's tabs,
// the back button, the equipment controller's index and board, the points
// an action reply brings and the notices while on the select screen.
#include "features/collections/book/UIPictorialBookPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/ControlEquipment.h"
#include "features/collections/book/PictorialBookClasses.h"
#include "features/collections/book/PictorialBookWindowTestBed.h"
#include "features/collections/book/PictorialGroupTabs.h"
#include "features/collections/book/PictorialManager.h"
#include "features/collections/book/UIPictorialIndexList.h"
#include "features/collections/book/UIPictorialItemSlot.h"
#include "features/collections/book/UIPictorialPanel.h"
#include "features/collections/book/UIPictorialSelectPanel.h"
#include "features/collections/book/UIPictorialTab.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GamePictorialFilterData.h"
#include "net/session/model/DataObserver.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/hud/notice/MirelNoticeManager.h"

namespace {

using Core::DataObserver::DataObserver;

class UIPictorialBookPanelTest : public PictorialBookWindowTestBed {
 protected:
  void SetUp() override {
    PictorialBookWindowTestBed::SetUp();
    GameItemData::CachedData.clear();  // rows of earlier tests' tables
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
           "sort_2_string": "c4"}])")
        .Add("GameItemData", R"([{"Key": 115, "stringIdx": "pp", "sort": "etc", "itemtype": "money",
                                  "rarity": "normal", "stackMax": 0, "icon": "icon_pictorial_point"}])");
    OpenWindow();
  }
  void TearDown() override {
    PictorialBookWindowTestBed::TearDown();
    GameItemData::CachedData.clear();
  }
  std::vector<std::int64_t> ListContexts() {
    std::vector<std::int64_t> out;
    for (const auto* req : connector.SentOf<KVNF::cs_collection_book_list_req>()) out.push_back(req->context());
    return out;
  }
  std::vector<int> ListGroups() {
    std::vector<int> out;
    for (const auto* req : connector.SentOf<KVNF::cs_collection_book_list_req>()) out.push_back(req->group_key());
    return out;
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> out;
    for (const auto& row : book->Equipment()->IndexRows()) out.push_back(row.ParentID + "/" + row.MyID);
    return out;
  }
};

TEST_F(UIPictorialBookPanelTest, BackFromACategoryRefreshesTheNoticesAndTheNextCategoryShowsOnlyItsTabs) {
  EXPECT_EQ(ListContexts(), (std::vector<std::int64_t>{7}));
  EXPECT_EQ(book->GetCurrentSelectFilterKey(), -1);
  book->ShowPanelRoot(2);
  EXPECT_EQ(book->GetUITabPanel()->TabList(), (std::vector<std::string>{"weapon"}));
  EXPECT_EQ(ListGroups().back(), 301) << "the first group of the first parent";
  book->OnClickTopBarBackBtn();
  EXPECT_EQ(book->GetCurrentSelectFilterKey(), -1);
  EXPECT_EQ(ListContexts().back(), 7);
  EXPECT_TRUE(book->_uiPictorialSelectPanel->sceneObject()->activeSelf());
  book->ShowPanelRoot(3);
  EXPECT_EQ(book->GetUITabPanel()->TabList(), (std::vector<std::string>{"equip-craft"}));
  EXPECT_EQ(ListGroups().back(), 401) << "the crafted-item tab goes to its controller";
}

TEST_F(UIPictorialBookPanelTest, PickingACategoryPlaysAWaitingBookOpenPresentation) {
  EXPECT_EQ(widgetsTutorials.Count("ShowContentsUIOpenEvent("), 0) << "not on the select screen";
  book->ShowPanelRoot(2);
  EXPECT_EQ(widgetsTutorials.Count("ShowContentsUIOpenEvent("), 1);
  EXPECT_TRUE(widgetsTutorials.Has("ShowContentsUIOpenEvent(pictorial)"));
}

TEST_F(UIPictorialBookPanelTest, TheBoardShowsThePictorialPointItemsIcon) {
  UIPictorialPanel* board = book->GetUICollectionPanel();
  ASSERT_NE(board, nullptr);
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
  list.mutable_collections();
  manager.On_sc_collection_book_list_res(AGENTTYPE::FIELD, 0, list);
  UIPictorialPanel& board = *book->GetUICollectionPanel();
  EXPECT_EQ(board.TextPpAmount->text(), "4 / 10");
  KVNF::sc_collection_book_action_res action;
  action.set_group_key(301);
  action.set_pp_diff(0);
  manager.On_sc_collection_book_action_res(AGENTTYPE::FIELD, 0, action);
  EXPECT_EQ(board.TextPpAmount->text(), "4 / 10");
  const auto effects = [&] {
    int n = 0;
    engine::Transform* parent = board.eff_collectionboard_pointup->transform()->parent();
    for (int i = 0; i < parent->childCount(); ++i) {
      if (parent->GetChild(i)->sceneObject()->name() == "eff_collectionboard_pointup(Clone)") ++n;
    }
    return n;
  };
  EXPECT_EQ(effects(), 0);
  action.set_pp_diff(3);
  manager.On_sc_collection_book_action_res(AGENTTYPE::FIELD, 0, action);
  EXPECT_EQ(board.TextPpAmount->text(), "7 / 10");
  EXPECT_EQ(effects(), 1);
}

TEST_F(UIPictorialBookPanelTest, NoticesOnTheSelectScreenLightTheSlotsAndKeepTheFlag) {
  KVNF::sc_collection_book_list_res list;
  list.mutable_collections();
  KVNF::Notice& notice = *list.add_notices();
  notice.set_category(2);
  notice.set_index(301);
  notice.set_value(1);
  manager.On_sc_collection_book_list_res(AGENTTYPE::FIELD, 7, list);
  EXPECT_TRUE(book->_uiPictorialSelectPanel->uiPictorialItemSlotList[1]->IsNotiOn());
  EXPECT_TRUE(book->IsClientNotice()) << "the strip is empty: the flag stays";
}

}  // namespace
