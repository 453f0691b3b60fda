/*
 * Drives the manager through its public sends and handlers against test faces, with no server.
 * Tests read the recorded requests through Sent, feed replies in through Receive, and check which
 * callbacks ran through `calls` or `seen`. Replies are built by Reply and AddJoined, so each test
 * states just the fields it cares about.
 */
#include "features/guilds/model/GameGuildManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "features/guilds/testing/GuildsTestFaces.h"

namespace {

using Action = GuildActionType;

KVNF::sc_guild_action_res Reply(Action action, int result = 0) {
  KVNF::sc_guild_action_res res;
  res.set_action(static_cast<int>(action));
  res.set_result(result);
  return res;
}

// The grade decides how the manager reads the entry: 0 is a pending application, above 0 a
// membership. The level is fixed at 3.
void AddJoined(KVNF::sc_guild_action_res& res, std::int64_t id, const char* name, int grade) {
  KVNF::JoinedGuildInfo* info = res.add_joined_guild_info_list();
  info->set_guild_id(id);
  info->set_guild_name(name);
  info->set_guild_level(3);
  info->set_member_grade(grade);
}

// `faces` is a member and so is constructed before SetUp fetches the manager, which means the test
// faces exist by the first call to it.
class GuildManager : public engine::testing::EngineTest {
 protected:
  void Receive(const KVNF::sc_guild_action_res& res) { manager->On_sc_guild_action_res(AGENTTYPE::FIELD, 0, res); }
  std::vector<const KVNF::cs_guild_action_req*> Sent() { return faces.connector.SentOf<KVNF::cs_guild_action_req>(); }
  GameGuildManager::ResultCallback Record(const char* who) {
    // Keeps the bare pointer `who`, which is fine for the string literals passed here.
    return [this, who](Action action, int result) { calls.push_back({who, static_cast<int>(action), result}); };
  }

  struct Call {
    std::string who;
    int action = 0;
    int result = 0;
    // Lets EXPECT_EQ compare whole vectors of calls.
    bool operator==(const Call&) const = default;
  };
  GuildsTestFaces faces;
  void SetUp() override {
    engine::testing::EngineTest::SetUp();
    manager = GameGuildManager::Instance();
  }
  GameGuildManager* manager = nullptr;
  std::vector<Call> calls;
  std::vector<std::int64_t> seen;
};

// Four sends of different kinds, each setting fields the next does not. It also pins the wire
// numbers of two actions: 24 for the invite and 15 for the open setting.
TEST_F(GuildManager, SendsFillOneRequestWhoseEarlierFieldsAreReset) {
  manager->SendGuildInviteMsgRequest("Peer", Record("invite"));
  manager->SendGuildNoticeMsgRequst("Notice", Record("notice"));
  manager->SendGuildSettingOpenRequest(true, false, "en", Record("open"));
  manager->SendGuildInfoRequest(7, Record("info"));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0]->action(), 24);
  EXPECT_EQ(sent[0]->char_name(), "Peer");
  EXPECT_EQ(sent[1]->guild_notice_msg(), "Notice");
  EXPECT_FALSE(sent[1]->has_char_name());  // the invited name stays with its own request
  EXPECT_EQ(sent[2]->action(), 15);
  EXPECT_TRUE(sent[2]->join_type());
  ASSERT_EQ(sent[2]->value_str_size(), 1);
  EXPECT_EQ(sent[2]->value_str(0), "en");
  EXPECT_EQ(sent[3]->guild_id(), 7);
  // The third request set this to true, so false here shows the reset and not a leftover value.
  EXPECT_FALSE(sent[3]->join_type());
  EXPECT_FALSE(sent[3]->has_guild_notice_msg());
  EXPECT_EQ(sent[3]->value_str_size(), 0);
  // No reply has been received yet, so nothing has stopped the indicator.
  EXPECT_TRUE(faces.ui.indicatorShown);
}

// Of three sends two go out. The single reply reaches "heart": it replaced "first", and "emoji"
// was refused before its callback could be stored.
TEST_F(GuildManager, JoinMessagesBeyondTheBasicPlaneAreRefusedHere) {
  manager->SendJoinRequest(5, Record("first"), "");
  manager->SendJoinRequest(5, Record("emoji"), "hi \xF0\x9F\x98\x80");  // U+1F600
  manager->SendJoinRequest(6, Record("heart"), "\xE2\x9D\xA4");            // U+2764 passes
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->guild_intro_msg(), "");
  EXPECT_EQ(sent[1]->guild_id(), 6);
  EXPECT_TRUE(faces.hud.Has("OpenTopMessageByKey(comn_FailMsg_banText_symbols)"));
  Receive(Reply(Action::Join));
  EXPECT_EQ(calls, (std::vector<Call>{{"heart", 3, 0}}));
}

// The second send replaces the callback of the first, so both replies land in the lambda, which
// reads the stored copy from inside the call.
TEST_F(GuildManager, RepliesReachTheLastSenderOfTheirTypeAfterTheCopyIsWritten) {
  manager->SendGuildInfoRequest(1, Record("first"));
  manager->SendGuildInfoRequest(2, [this](Action, int) {
    const auto* copy = manager->GetDicActionData(Action::GetGuildInfo);
    // A failed ASSERT returns from this lambda only; the test body goes on.
    ASSERT_NE(copy, nullptr);
    seen.push_back(copy->guild_id);
  });
  EXPECT_EQ(manager->GetDicActionData(Action::GetGuildInfo), nullptr);
  auto one = Reply(Action::GetGuildInfo);
  one.set_guild_id(1);
  one.add_guild_list()->set_guild_name("A");
  // Copied with its one guild entry, so appending instead of replacing would leave two entries
  // after both replies.
  auto two = one;
  two.set_guild_id(2);
  Receive(one);
  Receive(two);
  EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2}));
  ASSERT_EQ(manager->GetDicActionData(Action::GetGuildInfo)->guild_list.size(), 1u);  // refilled, not appended
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(faces.ui.indicatorShown);
  manager->DicActionClear();
  // With the callbacks dropped `seen` stays at two, but the copy still moves from guild 2 back to
  // guild 1.
  Receive(one);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(manager->GetDicActionData(Action::GetGuildInfo)->guild_id, 1);  // the copy stays
}

TEST_F(GuildManager, TheJoinedListFollowsSearchJoinListAndThePlayerDataWithIt) {
  // Needed because the player's data is only written while an actor is controlled.
  faces.actors.SetControlActor(1);
  auto res = Reply(Action::SearchJoinList);
  AddJoined(res, 10, "Pending", 0);
  AddJoined(res, 20, "Mine", 2);
  Receive(res);
  EXPECT_TRUE(manager->CheckJoinedGuild());
  EXPECT_EQ(manager->GetJoindGuildName(), "Mine");
  // Counts the whole list, the joined guild included.
  EXPECT_EQ(manager->WattingGuildCount(), 2);
  EXPECT_TRUE(manager->IsWattingGuild(10));
  EXPECT_FALSE(manager->IsWattingGuild(20));
  EXPECT_EQ(faces.actors.GuildID(), 20);
  // An empty list stands for a player who left: the member entry goes and the player's data is set
  // back to 0.
  Receive(Reply(Action::SearchJoinList));
  EXPECT_EQ(manager->JoinedGuildInfo(), nullptr);
  EXPECT_EQ(manager->GetJoindGuildName(), "");
  EXPECT_EQ(faces.actors.GuildID(), 0);  // a player who left is no member in the player data either
}

// The first reply names no guild and must leave the chat alone. The second is checked from inside
// the callback, which pins the order of chat first and sender second.
TEST_F(GuildManager, AnAnswerNamingJoinedGuildsAsksTheChatToOpenTheGuildChat) {
  faces.actors.SetControlActor(1);
  Receive(Reply(Action::SearchJoinList));
  EXPECT_EQ(faces.chat.Count("OnCheckConnectGuildChat"), 0) << "no joined guild";
  auto member = Reply(Action::SearchJoinList);
  AddJoined(member, 20, "Mine", 2);
  manager->SendSearchGuildJoinList(
      [this](Action, int) {
        EXPECT_EQ(faces.chat.Count("OnCheckConnectGuildChat"), 1) << "asked before the sender hears its answer";
      },
      false);
  Receive(member);
  EXPECT_EQ(faces.chat.Count("OnCheckConnectGuildChat"), 1);
}

TEST_F(GuildManager, ResultCodesShowTheirMessages) {
  struct Case {
    int code;
    const char* key;
  };
  // The pairs sit on the edges of the ranges. 131103 and 131108 get the text limit message, and
  // 131109, just past them, has a table entry of its own. 0x200033 is the last banned-text code:
  // its distance of 11 leaves remainder 2, the emoji text. 131084 is in no range and no table.
  const Case cases[] = {{131073, ""},
                        {131074, ""},
                        {131075, "guild_check_name"},
                        {131084, "System_error"},
                        {131103, "systemMsg_text_limit2"},
                        {131108, "systemMsg_text_limit2"},
                        {131109, "guild_sysmsg_lack_guild_level"},
                        {0x20002C, "comn_FailMsg_banText_symbols"},
                        {0x200033, "comn_FailMsg_banText_emoji"},
                        {0x200028, "comn_FailMsg_banText_language"},
                        {0x20026, ""},
                        {-5, "System_error"}};
  for (const Case& c : cases) {
    // Names the code in a failure message, since all cases share one expectation line.
    SCOPED_TRACE(c.code);
    EXPECT_EQ(GameGuildManager::ErrorMessageKey(c.code), c.key);
  }
}

// One send is answered twice. The first code must reach the callback before its top message
// appears; the second shows a box instead.
TEST_F(GuildManager, ARefusalReachesTheCallbackFirstAndTheClosingCodeOpensAPopup) {
  int closed = 0;
  manager->hooks.closeGuildWindow = [&] { ++closed; };
  manager->SendCreateGuildRequest("Name", [this](Action, int result) {
    if (result == 0x20004) {
      EXPECT_FALSE(faces.hud.Has("OpenTopMessageByKey(guild_config_16)"));
    }
    calls.push_back({"create", 1, result});
  });
  Receive(Reply(Action::Create, 0x20004));
  EXPECT_TRUE(faces.hud.Has("OpenTopMessageByKey(guild_config_16)"));
  EXPECT_EQ(calls.size(), 1u);
  Receive(Reply(Action::Create, GameGuildManager::kCloseWindowCode));
  ASSERT_EQ(faces.ui.boxes.size(), 1u);
  // Plays the player's confirm; until then the hook must not have run.
  faces.ui.boxes.back().onConfirm();
  EXPECT_EQ(closed, 1);
}

// Two detail replies give one call, because the slot lets go of its callback after the first
// answer. This differs from the guild action callbacks, which stay stored.
TEST_F(GuildManager, TheDetailCallbackRunsOnceAndTheOrdealPushOpensTheCall) {
  int details = 0;
  manager->SendPCDetailInfoRequest("pc-1", "Peer", [&](const KVNF::sc_detail_pc_info_res&) { ++details; });
  KVNF::sc_detail_pc_info_res detail;
  manager->On_sc_detail_pc_info_res(AGENTTYPE::FIELD, 0, detail);
  manager->On_sc_detail_pc_info_res(AGENTTYPE::FIELD, 0, detail);
  EXPECT_EQ(details, 1);
  int calls30 = 0;
  manager->hooks.openAssembleOrdealTower = [&] { ++calls30; };
  KVNF::sc_guild_action_push push;
  push.set_action(29);
  // Action 29 must not open the call; only 30 counts.
  manager->On_sc_guild_action_push(AGENTTYPE::FIELD, 0, push);
  push.set_action(30);
  manager->On_sc_guild_action_push(AGENTTYPE::FIELD, 0, push);
  EXPECT_EQ(calls30, 1);
}

}  // namespace
