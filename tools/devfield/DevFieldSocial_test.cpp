// Friends and the post box in the field server: two players become friends
// through a request and its acceptance, the lists and relations each sees,
// the refusals, and taking the welcome mail's reward into the bag.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/connector/records/friend_postbox.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "tools/devfield/DevFieldFriends.h"
#include "tools/devfield/DevFieldPostBox.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldFriends;
using devfield::DevFieldPostBox;
using Player = devfield::testing::DevFieldPlayer;

// The guids the server knows the players by. The first two belong to the characters that "dev" and
// "peer" play; the third exists just in the world with a friend cap.
constexpr const char* kTesterGuid = "pc-1001";
constexpr const char* kPeerGuid = "pc-1002";
constexpr const char* kThirdGuid = "pc-1003";

// Starts each test with two players in the same world, and wraps each kind of request with the
// wait for its answer.
class DevFieldSocialTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A fatal failure in the base set-up returns from that function alone, so it is asked about
    // here before anyone joins a world that may not be up.
    if (HasFatalFailure()) return;
    // The players are kept by address, so a later Join, such as the third player's, must leave the
    // earlier ones where they are.
    tester = &Join("dev");
    peer = &Join("peer");
  }

  // Asks for one list, chosen by action: 0 friends, 1 requests received, 2 requests sent, 3 a
  // search by nickname, 4 recommendations. With no answer it records a failure and returns an
  // empty record, so the test goes on.
  static KVNF::sc_friend_list_res List(Player& p, int action, const std::string& nickname = "") {
    KVNF::cs_friend_list_req req;
    req.set_action(action);
    req.set_nickname(nickname);
    p.Send(req);
    auto res = p.Next<KVNF::sc_friend_list_res>();
    EXPECT_TRUE(res);
    return res ? *res : KVNF::sc_friend_list_res();
  }
  // Does one friend action and returns its result. The tests use 1 to request, 2 to accept, 3 to
  // delete a friend, 5 to turn a request down and 6 to bookmark. A missing answer gives -1, which
  // cannot pass for the success 0.
  static int Act(Player& p, int action, const std::string& guid, bool bookmark = false) {
    KVNF::cs_friend_action_req req;
    req.set_action(action);
    req.set_guid(guid);
    req.set_bookmark(bookmark);
    p.Send(req);
    auto res = p.Next<KVNF::sc_friend_action_res>();
    EXPECT_TRUE(res);
    if (res) {
      EXPECT_EQ(res->action(), action);
    }
    return res ? res->result() : -1;
  }
  // Lists one box, chosen by target: 0 the account's, 1 the character's, 2 the notices.
  static KVNF::sc_postboxlist_res Posts(Player& p, int target) {
    KVNF::cs_postboxlist_req req;
    req.set_target(target);
    req.set_reqtype(1);
    p.Send(req);
    auto res = p.Next<KVNF::sc_postboxlist_res>();
    EXPECT_TRUE(res);
    return res ? *res : KVNF::sc_postboxlist_res();
  }
  // Takes from a box: with reqflag 0 the one post that key names, with 1 all of them, where the
  // tests pass 0 as the key.
  static KVNF::sc_postboxreceive_res Take(Player& p, int target, int reqflag, std::int64_t key) {
    KVNF::cs_postboxreceive_req req;
    req.set_target(target);
    req.set_reqflag(reqflag);
    req.set_postkey(key);
    p.Send(req);
    auto res = p.Next<KVNF::sc_postboxreceive_res>();
    EXPECT_TRUE(res);
    return res ? *res : KVNF::sc_postboxreceive_res();
  }

  Player* tester = nullptr;
  Player* peer = nullptr;
};

// Follows one friendship from request to deletion and looks at both sides after each step. The
// status depends on who looks: 1 for the sender of a request, 4 for its receiver, 3 once they are
// friends.
TEST_F(DevFieldSocialTest, ARequestAndItsAcceptanceMakeBothFriends) {
  const KVNF::sc_friend_list_res recommended = List(*tester, 4);
  ASSERT_GE(recommended.result_size(), 1);
  EXPECT_EQ(recommended.result(0).guid(), kPeerGuid);
  EXPECT_EQ(recommended.result(0).extra().online_status(), 1);
  EXPECT_EQ(recommended.result(0).create_data().pc_name(), "Peer");

  ASSERT_EQ(Act(*tester, 1, kPeerGuid), 0);
  // The repeated request is refused, and the sent list below still holds a single entry.
  EXPECT_EQ(Act(*tester, 1, kPeerGuid), DevFieldFriends::kAlready);
  EXPECT_EQ(List(*tester, 4).result(0).extra().friend_status(), 1) << "the recommendation shows the request";
  const KVNF::sc_friend_list_res sent = List(*tester, 2);
  ASSERT_EQ(sent.result_size(), 1);
  EXPECT_GT(sent.result(0).extra().friendcmdtime(), 0);
  const KVNF::sc_friend_list_res received = List(*peer, 1);
  ASSERT_EQ(received.result_size(), 1);
  EXPECT_EQ(received.result(0).guid(), kTesterGuid);
  EXPECT_EQ(received.result(0).extra().friend_status(), 4);

  // Accepting has to clear the request from both ends, the receiver's list 1 and the sender's list
  // 2, as well as add each to the other's friends.
  ASSERT_EQ(Act(*peer, 2, kTesterGuid), 0);
  EXPECT_EQ(List(*peer, 1).result_size(), 0);
  EXPECT_EQ(List(*tester, 2).result_size(), 0);
  const KVNF::sc_friend_list_res friends = List(*tester, 0);
  ASSERT_EQ(friends.result_size(), 1);
  EXPECT_EQ(friends.result(0).guid(), kPeerGuid);
  EXPECT_EQ(friends.result(0).extra().friend_status(), 3);
  EXPECT_EQ(List(*peer, 0).result(0).guid(), kTesterGuid);

  // The bookmark is tester's, but peer does the deleting. The friendship ends for both, and
  // tester's bookmark must go with it rather than name someone who is no friend.
  ASSERT_EQ(Act(*tester, 6, kPeerGuid, true), 0);
  EXPECT_EQ(List(*tester, 0).bookmarked_guids_size(), 1);
  ASSERT_EQ(Act(*peer, 3, kTesterGuid), 0);
  EXPECT_EQ(List(*tester, 0).result_size(), 0);
  EXPECT_EQ(List(*tester, 0).bookmarked_guids_size(), 0);
}

// The first calls need a world with no request in it, so the real request comes after them.
TEST_F(DevFieldSocialTest, RefusedActionsChangeNothing) {
  EXPECT_EQ(Act(*tester, 1, kTesterGuid), DevFieldFriends::kSelf);
  EXPECT_EQ(Act(*tester, 1, "pc-none"), DevFieldFriends::kNoUser);
  EXPECT_EQ(Act(*tester, 2, kPeerGuid), DevFieldFriends::kNoRequest);
  EXPECT_EQ(Act(*tester, 8, kPeerGuid), DevFieldFriends::kNoLand);
  EXPECT_EQ(Act(*tester, 7, ""), 0);
  ASSERT_EQ(Act(*tester, 1, kPeerGuid), 0);
  // Peer turns the request down: it leaves the sender's list and makes no friendship.
  ASSERT_EQ(Act(*peer, 5, kTesterGuid), 0);
  EXPECT_EQ(List(*tester, 2).result_size(), 0);
  EXPECT_EQ(List(*peer, 0).result_size(), 0);
}

TEST_F(DevFieldSocialTest, SearchesAndDetailsFindUsersByName) {
  // Part of a name is enough for the search, whereas the detail request below is given the whole
  // name.
  const KVNF::sc_friend_list_res found = List(*tester, 3, "Pe");
  ASSERT_EQ(found.result_size(), 1);
  EXPECT_EQ(found.result(0).guid(), kPeerGuid);
  EXPECT_EQ(List(*tester, 3, "Nobody").result_size(), 0);

  KVNF::cs_detail_pc_info_req detail;
  detail.set_context(1);
  detail.set_nickname("Peer");
  tester->Send(detail);
  auto res = tester->Next<KVNF::sc_detail_pc_info_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), 0);
  EXPECT_EQ(res->context(), 1);
  EXPECT_EQ(res->guid(), kPeerGuid);
  EXPECT_EQ(res->slot().create_data().pc_name(), "Peer");
  // The same record is sent again with just the name changed. An unknown name still gets an
  // answer, with result 1.
  detail.set_nickname("Nobody");
  tester->Send(detail);
  res = tester->Next<KVNF::sc_detail_pc_info_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), 1);

  KVNF::cs_char_online_status_info_req online;
  online.set_guid(kPeerGuid);
  tester->Send(online);
  auto status = tester->Next<KVNF::sc_char_online_status_info_res>();
  ASSERT_TRUE(status);
  EXPECT_EQ(status->online_status(), 1);
}

TEST_F(DevFieldSocialTest, TakingTheWelcomeMailPutsItsRewardInTheBag) {
  // The tester's character has one mail waiting in this scenario, so the test needs no sender.
  const KVNF::sc_postboxlist_res posts = Posts(*tester, 1);
  EXPECT_EQ(posts.target(), 1);
  ASSERT_EQ(posts.postitem_list_size(), 1);
  const KVNF::CharacterPostItem& mail = posts.postitem_list(0);
  EXPECT_EQ(mail.item().item().key(), 5001);
  EXPECT_EQ(mail.itemcount(), 3);
  // The time is what is left in seconds, not a date. A minute of slack covers a slow run.
  EXPECT_GT(mail.expiretime(), DevFieldPostBox::kLifeSeconds - 60);

  const KVNF::sc_postboxreceive_res taken = Take(*tester, 1, 0, mail.postkey());
  EXPECT_EQ(taken.result(), 0);
  EXPECT_EQ(taken.target(), 1);
  ASSERT_EQ(taken.postitem_list_size(), 1);
  EXPECT_EQ(Posts(*tester, 1).postitem_list_size(), 0) << "a taken post leaves the box";
  // The same key a second time must fail, or the reward could be collected twice.
  EXPECT_EQ(Take(*tester, 1, 0, mail.postkey()).result(), DevFieldPostBox::kFailed);

  // Every post of the account box at once; the notice is marked read.
  const KVNF::sc_postboxreceive_res all = Take(*tester, 0, 1, 0);
  EXPECT_EQ(all.result(), 0);
  EXPECT_EQ(all.postitem_list_size(), 1);
  // Notices behave unlike mail: taking one turns its status from 0 to 1 and leaves it in the box.
  const KVNF::sc_postboxlist_res notices = Posts(*tester, 2);
  ASSERT_EQ(notices.postitem_list_size(), 1);
  EXPECT_EQ(notices.postitem_list(0).status(), 0);
  EXPECT_EQ(Take(*tester, 2, 0, notices.postitem_list(0).postkey()).result(), 0);
  EXPECT_EQ(Posts(*tester, 2).postitem_list(0).status(), 1);
  // Each character has a box of its own.
  EXPECT_EQ(Posts(*peer, 1).postitem_list_size(), 1);
}

// A world where a character may have one friend, with a third player.
class DevFieldFriendCapTest : public DevFieldSocialTest {
 protected:
  // Changes the scenario before the world starts. A cap of 1 is the smallest the scenario accepts
  // and fills up with a single friendship. The third player needs both a character and a place
  // among the developer accounts, or it could not log in.
  void Adjust(devfield::DevFieldScenario& scenario) override {
    scenario.friends["cap"] = 1;
    devfield::DevFieldScenario::Character third;
    third.id = 1003;
    third.guid = kThirdGuid;
    third.name = "Third";
    third.account = "third";
    third.slot = 1;
    scenario.characters.push_back(third);
    scenario.developAccounts.push_back("third");
  }
};

// The cap is checked against the list of whoever acts: the sender when requesting, the accepter
// when accepting. So a request may reach a player whose list is full, and wait there.
TEST_F(DevFieldFriendCapTest, AFullFriendListRefusesNewRequestsAndAcceptancesOnBothSides) {
  Player& third = Join("third");
  ASSERT_EQ(Act(*tester, 1, kPeerGuid), 0);
  ASSERT_EQ(Act(*peer, 2, kTesterGuid), 0);

  EXPECT_EQ(Act(*tester, 1, kThirdGuid), DevFieldFriends::kFull) << "the sender's list is full";
  ASSERT_EQ(Act(third, 1, kPeerGuid), 0) << "the third's own list has room";
  EXPECT_EQ(Act(*peer, 2, kThirdGuid), DevFieldFriends::kFull) << "the accepting side is full";
  EXPECT_EQ(List(third, 0).result_size(), 0);
  EXPECT_EQ(List(*peer, 1).result_size(), 1) << "the refused request still waits";

  // Deleting tester frees peer's one place, and the waiting request can be accepted without being
  // sent again.
  ASSERT_EQ(Act(*peer, 3, kTesterGuid), 0);
  EXPECT_EQ(Act(*peer, 2, kThirdGuid), 0) << "room again after a friend is deleted";
  EXPECT_EQ(Act(third, 1, kTesterGuid), DevFieldFriends::kFull) << "now the third's list is full";
}

}  // namespace
