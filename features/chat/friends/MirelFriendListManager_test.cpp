/*
 * Checks the friend list manager from both ends: requests are read back from a recording
 * connector, and answers are handed straight to the handlers without a network. Small helpers
 * build records and replies, and the fixture passes them in while recorders catch the popups,
 * texts and top messages that follow. A list answer takes effect while a request of the same
 * action is waiting, so a test sends the request first. The results are then read from the order
 * of guids, the pool's count and the recorded calls.
 */
#include "features/chat/friends/MirelFriendListManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/connector/records/worldmap.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"

namespace {

// Fills the creation data as well as the sort keys: an entry without it is left out of the lists,
// so a record made here is one the manager accepts.
KVNF::LoginPCSlot Slot(const std::string& guid, int online, std::int64_t lastAccess) {
  KVNF::LoginPCSlot slot;
  slot.set_guid(guid);
  slot.set_lastaccesstime(lastAccess);
  slot.mutable_create_data()->set_pc_name("name-" + guid);
  slot.mutable_data()->set_level(10);
  slot.mutable_extra()->set_online_status(online);
  return slot;
}

// The action has to repeat that of the request under test, because it picks both the waiting
// callback and the list to fill.
KVNF::sc_friend_list_res Reply(int action, const std::vector<KVNF::LoginPCSlot>& slots) {
  KVNF::sc_friend_list_res res;
  res.set_action(action);
  for (const KVNF::LoginPCSlot& slot : slots) *res.add_result() = slot;
  return res;
}

// Keeps the list's order, so one comparison covers which records are present and how they are
// sorted.
std::vector<std::string> Guids(const MirelFriendListManager::SlotList& list) {
  std::vector<std::string> out;
  for (const auto& record : list) out.push_back(record->record().guid());
  return out;
}

class MirelFriendListManagerTest : public ::testing::Test {
 protected:
  // The faces are members and so already installed here, before the manager makes its pool and
  // registers its handlers.
  void SetUp() override { manager.Start(); }

  void Answer(const KVNF::sc_friend_list_res& res) { manager.On_sc_friend_list_res(AGENTTYPE::FIELD, 0, res); }
  // Result 0 stands for success; other results take the failure path. The guid matters to the
  // bookmark action, which toggles it.
  void Acted(int action, int result, const std::string& guid = "g1") {
    KVNF::sc_friend_action_res res;
    res.set_action(action);
    res.set_result(result);
    res.set_guid(guid);
    manager.On_sc_friend_action_res(AGENTTYPE::FIELD, 0, res);
  }

  // Each recorder is declared before the face that points at it, so it is built first and outlives
  // that face.
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  // Declared last, so it is destroyed first, while the recorders and faces it may call are still
  // in place.
  MirelFriendListManager manager;
};

TEST_F(MirelFriendListManagerTest, IsTheOneInstanceWhileItLives) {
  EXPECT_EQ(MirelFriendListManager::Get(), &manager);
}

// Follows three answers to the friends tab. In the first, "on" leads although its access time is
// 10, because online comes before time; then "new" (300) goes before "old" (100).
TEST_F(MirelFriendListManagerTest, ListAnswersMergeByGuidSortOnlineFirstThenLatestAndReturnRecordsToThePool) {
  manager.SendFriendListReq(FriendListTabType::FriendList);
  ASSERT_EQ(connector.SentOf<KVNF::cs_friend_list_req>().size(), 1u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_friend_list_req>()[0]->action(), 0);
  EXPECT_EQ(ui.Count("StartIndicator"), 0) << "a tab's list goes without the busy indicator";
  // Pool counts are compared with this starting value, so the test does not depend on the batch
  // size.
  const int pool = manager.PoolCount();
  Answer(Reply(0, {Slot("old", 0, 100), Slot("on", 1, 10), Slot("new", 0, 300)}));
  EXPECT_EQ(Guids(manager.FriendsList()), (std::vector<std::string>{"on", "new", "old"}));
  EXPECT_EQ(manager.PoolCount(), pool - 3);

  // A second answer: known guids are updated in place, the missing one goes.
  const auto kept = manager.FriendsList()[1];
  manager.SendFriendListReq(FriendListTabType::FriendList);
  KVNF::LoginPCSlot updated = Slot("new", 1, 5);
  // Both are online now, so time decides: "on" (50) before "new" (5). "new" must stay the same
  // object as `kept`, since others may hold the pointer. "old" is missing and returns to the pool:
  // three records out become two.
  Answer(Reply(0, {updated, Slot("on", 1, 50)}));
  EXPECT_EQ(Guids(manager.FriendsList()), (std::vector<std::string>{"on", "new"}));
  EXPECT_EQ(manager.FriendsList()[1], kept);
  EXPECT_EQ(kept->record().extra().online_status(), 1);
  EXPECT_EQ(manager.PoolCount(), pool - 2);

  // An empty answer empties the list.
  manager.SendFriendListReq(FriendListTabType::FriendList);
  Answer(Reply(0, {}));
  EXPECT_TRUE(manager.FriendsList().empty());
  EXPECT_EQ(manager.PoolCount(), pool);
}

// Runs the tabs through one table, as tab order and action numbers need not agree: RecommandList
// asks with 4, ReceiveRequest with 1.
TEST_F(MirelFriendListManagerTest, EachTabAsksForItsListAndAnswersFillTheirOwnList) {
  struct Case {
    FriendListTabType tab;
    int action;
    // A pointer to the accessor, so one loop can read a different list for each case.
    MirelFriendListManager::SlotList& (MirelFriendListManager::*list)();
  };
  const Case cases[] = {
      {FriendListTabType::FriendList, 0, &MirelFriendListManager::FriendsList},
      {FriendListTabType::RecommandList, 4, &MirelFriendListManager::RecommandList},
      {FriendListTabType::SendRequest, 2, &MirelFriendListManager::SendRequestList},
      {FriendListTabType::ReceiveRequest, 1, &MirelFriendListManager::ReceiveRequestList},
  };
  for (const Case& c : cases) {
    manager.SendFriendListReq(c.tab);
    EXPECT_EQ(connector.SentOf<KVNF::cs_friend_list_req>().back()->action(), c.action);
    // The guid is made from the action, as in "g4" for RecommandList, so a record landing in
    // another tab's list would show up there under the wrong name.
    Answer(Reply(c.action, {Slot("g" + std::to_string(c.action), 0, 1)}));
    EXPECT_EQ(Guids((manager.*c.list)()), std::vector<std::string>{"g" + std::to_string(c.action)});
    EXPECT_EQ(manager.GetList(c.tab), &(manager.*c.list)());
  }
  EXPECT_EQ(manager.GetList(FriendListTabType::Max), nullptr);
}

// Adding "a" twice keeps one entry. The first answer names "b" alone, so "a" goes; the second
// names none, and that counts as an empty set and not as "no change".
TEST_F(MirelFriendListManagerTest, TheFriendsAnswerReplacesTheBookmarksEvenWithNone) {
  manager.AddBookMarkedGuid("a");
  manager.AddBookMarkedGuid("a");
  EXPECT_EQ(manager.BookMarkedGuids().size(), 1u);
  manager.SendFriendListReq(FriendListTabType::FriendList);
  KVNF::sc_friend_list_res res = Reply(0, {Slot("b", 0, 1)});
  res.add_bookmarked_guids("b");
  Answer(res);
  EXPECT_TRUE(manager.GetBookMarkedGuid("b"));
  EXPECT_FALSE(manager.GetBookMarkedGuid("a"));
  manager.SendFriendListReq(FriendListTabType::FriendList);
  Answer(Reply(0, {Slot("b", 0, 1)}));
  EXPECT_TRUE(manager.BookMarkedGuids().empty());
}

TEST_F(MirelFriendListManagerTest, AnAnswerReachesTheRequestOfItsOwnListAction) {
  // A party screen's search and the friends tab ask at once: each hears its
  // own answer, whatever order they come in.
  std::vector<std::string> heard;
  manager.SendFriendListReq(FriendListTabType::FriendList);
  // Action 3 is the nickname search. The blanks around "ab" are cut before sending, as the check
  // on the request shows.
  manager.OnRequestFindUser(3, "  ab  ", [&](const KVNF::sc_friend_list_res& res) {
    heard.push_back("search " + std::to_string(res.result_size()));
  });
  EXPECT_EQ(connector.SentOf<KVNF::cs_friend_list_req>().back()->nickname(), "ab");
  EXPECT_GT(ui.Count("StartIndicator"), 0);
  // The answers come in the reverse order of the requests, so matching them by arrival would hand
  // the search result to the friends list.
  Answer(Reply(3, {Slot("x", 0, 1), Slot("y", 0, 1)}));
  Answer(Reply(0, {Slot("f", 0, 1)}));
  EXPECT_EQ(heard, std::vector<std::string>{"search 2"});
  EXPECT_EQ(Guids(manager.FriendsList()), std::vector<std::string>{"f"});
  EXPECT_TRUE(manager.FindFriendsList().empty()) << "a caller's search leaves the lists alone";
  // An answer nobody waits for is dropped.
  Answer(Reply(0, {Slot("z", 0, 1)}));
  EXPECT_EQ(Guids(manager.FriendsList()), std::vector<std::string>{"f"});
}

TEST_F(MirelFriendListManagerTest, AListAnswerOfAnUnknownActionChangesNoList) {
  // 7 is none of the list actions, so the answer has no list to go to. The busy indicator raised
  // for the request must still come down.
  manager.SendFriendListReq(7, "");
  Answer(Reply(7, {Slot("x", 0, 1)}));
  for (FriendListTabType tab : {FriendListTabType::FriendList, FriendListTabType::RecommandList,
                                FriendListTabType::SendRequest, FriendListTabType::ReceiveRequest})
    EXPECT_TRUE(manager.GetList(tab)->empty());
  EXPECT_GT(ui.Count("StopIndicator"), 0);
}

// Actions 1 to 5 each have their own popup text, while 7 and 8 succeed without one.
TEST_F(MirelFriendListManagerTest, SuccessfulActionsShowTheirMessage) {
  const std::pair<int, const char*> cases[] = {
      {1, "UI_friend_add_successful"}, {2, "UI_friend_list_successful"}, {3, "UI_friend_del_successful"},
      {4, "UI_friend_add_cancel"},     {5, "UI_friend_add_rejection"},
  };
  for (const auto& [action, key] : cases) {
    // Cleared for each case, so a message left by the previous action cannot satisfy the check.
    ui.calls.clear();
    Acted(action, 0);
    EXPECT_TRUE(ui.Has(std::string("OpenTextPopupWindow(") + key + ")")) << action;
  }
  ui.calls.clear();
  Acted(7, 0);
  Acted(8, 0);
  EXPECT_EQ(ui.Count("OpenTextPopupWindow"), 0);
}

// Several results share a text: 1 with 16, and 4 with 6 and 9. Results 11, 14, 15 and the unlisted
// 99 have no key and must open no popup.
TEST_F(MirelFriendListManagerTest, FailedActionsShowTheMessageOfTheirCodeOrNothing) {
  const std::pair<int, const char*> cases[] = {
      {1, "housing_sysmsg_23"},   {16, "housing_sysmsg_23"}, {2, "systemMsg_Fail2"},
      {3, "systemMsg_Fail3"},     {4, "systemMsg_Fail4"},    {6, "systemMsg_Fail4"},
      {9, "systemMsg_Fail4"},     {5, "housing_sysmsg_makepasscode"}, {7, "housing_sysmsg_37"},
      {8, "housing_sysmsg_38"},   {10, "housing_sysmsg_39"}, {12, "housing_sysmsg_41"},
      {13, "housing_sysmsg_not_able"}, {17, "Friend_add_err_00"}, {18, "Friend_recommend_request_err_02"},
      {11, ""}, {14, ""}, {15, ""}, {99, ""},
  };
  for (const auto& [result, key] : cases) {
    ui.calls.clear();
    Acted(1, result);
    if (*key) {
      EXPECT_TRUE(ui.Has(std::string("OpenTextPopupWindow(") + key + ")")) << result;
    } else {
      EXPECT_EQ(ui.Count("OpenTextPopupWindow"), 0) << result;
    }
  }
  EXPECT_TRUE(connector.SentOf<KVNF::cs_friend_list_req>().empty()) << "a failure refreshes no list";
}

// The answer does not say whether the bookmark was set or removed. The same answer sent twice
// therefore registers "g1" and then cancels it, going by whether the guid is already in the
// manager's list.
TEST_F(MirelFriendListManagerTest, TheBookmarkAnswerTogglesByTheManagersOwnList) {
  Acted(6, 0, "g1");
  EXPECT_TRUE(manager.GetBookMarkedGuid("g1"));
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(sysmsg_favorites_register)"));
  Acted(6, 0, "g1");
  EXPECT_FALSE(manager.GetBookMarkedGuid("g1"));
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(sysmsg_favorites_cancel)"));
}

TEST_F(MirelFriendListManagerTest, OnlyFriendLocationsReplaceThePositions) {
  google::protobuf::RepeatedPtrField<KVNF::LocationInfo> locations;
  KVNF::LocationInfo* npc = locations.Add();
  // Type 3 without a 1 does not mark a friend, so this entry is skipped.
  npc->add_types(3);
  KVNF::LocationInfo* pal = locations.Add();
  // The 1 comes second on purpose: it counts at any place among the types, and the stored type is
  // 1 and not the leading 2.
  pal->add_types(2);
  pal->add_types(1);
  pal->set_friend_guid("p");
  pal->set_nickname("Pal");
  pal->set_floor(4);
  // Only the capsule position is given, so the local position is expected to stay at 0.
  pal->mutable_cpos()->set_x(2);
  EXPECT_TRUE(manager.UpdateFriendPosition(locations));
  ASSERT_EQ(manager.GetFriendListPosition().size(), 1u);
  const MirelCommunityLocationInfo& at = manager.GetFriendListPosition()[0];
  EXPECT_EQ(at.type, 1);
  EXPECT_EQ(at.guid, "p");
  EXPECT_EQ(at.nickName, "Pal");
  EXPECT_EQ(at.floor, 4);
  EXPECT_FLOAT_EQ(at.capsulePos.x, 2);
  EXPECT_FLOAT_EQ(at.localPos.x, 0);
  // Takes the friend out and leaves the type 3 entry, so the update finds no friend and returns
  // false.
  locations.RemoveLast();
  EXPECT_FALSE(manager.UpdateFriendPosition(locations));
  EXPECT_EQ(manager.GetFriendListPosition().size(), 1u) << "no friend entry keeps the old positions";
}

TEST_F(MirelFriendListManagerTest, ClearEmptiesTheListsButKeepsBookmarks) {
  manager.AddBookMarkedGuid("a");
  manager.SendFriendListReq(FriendListTabType::ReceiveRequest);
  Answer(Reply(1, {Slot("r", 0, 1)}));
  // Read while one record is in the list, so clearing must raise the count by exactly one.
  const int pool = manager.PoolCount();
  manager.Clear();
  EXPECT_TRUE(manager.ReceiveRequestList().empty());
  EXPECT_EQ(manager.PoolCount(), pool + 1);
  EXPECT_TRUE(manager.GetBookMarkedGuid("a"));
}

// The callback adds the status to `heard`. With the same answer of 1 delivered twice, a callback
// that stayed registered would make it 2.
TEST_F(MirelFriendListManagerTest, TheOnlineStatusAnswerReachesItsCallbackOnce) {
  int heard = 0;
  manager.SendUserOnlineStatus("g@1", [&](const KVNF::sc_char_online_status_info_res& res) {
    heard += res.online_status();
  });
  // An assert and not an expect, because the next line reads element 0.
  ASSERT_EQ(connector.SentOf<KVNF::cs_char_online_status_info_req>().size(), 1u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_char_online_status_info_req>()[0]->guid(), "g@1");
  KVNF::sc_char_online_status_info_res res;
  res.set_online_status(1);
  manager.On_sc_char_online_status_info_res(AGENTTYPE::FIELD, 0, res);
  manager.On_sc_char_online_status_info_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(heard, 1);
}

// "bare" has a guid but no creation data. It is dropped alone; the valid entry beside it still
// reaches the list.
TEST_F(MirelFriendListManagerTest, AnEntryWithoutCreationDataIsLeftOut) {
  manager.SendFriendListReq(FriendListTabType::FriendList);
  KVNF::LoginPCSlot bare;
  bare.set_guid("bare");
  Answer(Reply(0, {bare, Slot("ok", 0, 1)}));
  EXPECT_EQ(Guids(manager.FriendsList()), std::vector<std::string>{"ok"});
}

}  // namespace
