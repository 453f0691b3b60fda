// Field chat in the field server: nearby lines to the capsule, whispers to
// the addressee and back, whispers that find no one, the sender stamped by
// the server, the free world lines kept per character and the paid ones
// after them, and party, guild, dimension, alliance and channel lines read
// only by their circles.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/chat.pb.h"
#include "net/connector/records/community.pb.h"
#include "net/connector/records/guild.pb.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/party.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "tools/devfield/DevFieldChat.h"
#include "tools/devfield/DevFieldChatCircles.h"
#include "tools/devfield/DevFieldGuild.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"
#include "tools/devfield/testing/DevFieldStateFileTest.h"
#include "tools/devgateway/DevGateway.h"

namespace {

using devfield::DevFieldChat;
using Player = devfield::testing::DevFieldPlayer;

// The character played by the account "dev", named Tester; kPeer below is the one played by
// "peer".
constexpr std::int64_t kTester = 1001;
constexpr std::int64_t kPeer = 1002;
constexpr int kDevFieldChatTestGold = 101;
// Must equal the scenario's own price of a world line, which Adjust leaves as it is: the test of
// paid lines expects exactly this much gold to go.
constexpr std::int64_t kDevFieldChatTestLinePrice = 10;

// Runs a field server with two joined players, the tester and the peer, and gives the tests
// helpers to speak, to read refusals and to form a party, a guild or a community circle. Absence
// is checked by waiting a short time for a push that must not come.
class DevFieldChatTest : public devfield::testing::DevFieldRoadTest {
 protected:
  // A dimension line past the free ones costs more than anyone holds. The
  // tester and the peer play in dimension 1 (their player records').
  void Adjust(devfield::DevFieldScenario& scenario) override {
    // Prices are keyed by the category as text; "6" is kCategoryDimension.
    scenario.chat["prices"]["6"] = {{"key", kDevFieldChatTestGold}, {"count", 1000000}};
    nlohmann::json& players = scenario.answers["sc_channel_relaystart_res"]["pc"];
    // The tester's record is changed in place, while the peer's is appended whole below. A record
    // without an id reads as 0 and is passed over.
    for (nlohmann::json& pc : players) {
      if (pc.value("id", std::int64_t{0}) == kTester) pc["dimension"] = 1;
    }
    players.push_back({{"id", kPeer}, {"name", "Peer"}, {"key", 10001}, {"scale", 1}, {"dimension", 1}});
    // A third player, for the lines that must not reach beyond a capsule.
    scenario.developAccounts.push_back("third");
    devfield::DevFieldScenario::Character third;
    third.id = 1003;
    third.guid = "pc-1003";
    third.name = "Third";
    third.account = "third";
    third.slot = 1;
    scenario.characters.push_back(third);
  }
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so without this check the joins
    // would run against a server that may not be up.
    if (HasFatalFailure()) return;
    tester = &Join("dev");
    peer = &Join("peer");
  }

  // A request with a single line of type 1 under a false sender, so that each test using it also
  // offers the server an identity it must replace. A non-empty `to` makes the line a whisper.
  static KVNF::cs_chatting_message_req Say(int category, const std::string& text, const std::string& to = "") {
    KVNF::cs_chatting_message_req req;
    KVNF::ChattingMessage& line = *req.add_messages();
    line.set_type(1);
    line.set_category(category);
    line.set_sender_id(4242);  // the client's word is not taken
    line.set_sender_name("Impostor");
    line.mutable_message()->set_context(text);
    req.set_target_name(to);
    return req;
  }

  // The peer's emotion state among a player's next update pushes; none
  // within `timeoutMs`.
  static std::optional<KVNF::PCEmotion> PlayedEmotion(Player& player, int timeoutMs) {
    // The timeout starts anew for each push, so the whole wait can exceed timeoutMs when updates
    // of other players keep arriving.
    while (const auto push = player.Next<KVNF::sc_channel_update_push>(timeoutMs)) {
      for (const KVNF::PCUpdate& update : push->pcupdate()) {
        const auto& emotions = update.update_interaction_state().update_emotion_state();
        if (update.id() == kPeer && !emotions.empty()) return emotions[0];
      }
    }
    return std::nullopt;
  }

  // The system line the sender gets back for a refused line (its own lines
  // passed over); none within the time.
  static std::optional<KVNF::ChattingMessage> Refusal(Player& player) {
    const auto back = player.NextWhere<KVNF::sc_chatting_message_push>([](const KVNF::sc_chatting_message_push& p) {
      // The size is compared first, so messages(0) is not read from an empty push.
      return p.messages_size() == 1 && p.messages(0).type() == DevFieldChat::kTypeSystem;
    });
    if (!back) return std::nullopt;
    return back->messages(0);
  }

  // The peer asks to be in the tester's party and is taken in.
  void PartyOfTwo() {
    // Command 2 goes out from the tester with the peer's guid, and the peer answers with command
    // 5. Callers wrap the helper in ASSERT_NO_FATAL_FAILURE, since an ASSERT here ends only the
    // helper.
    KVNF::cs_party_action_req invite;
    invite.mutable_command()->set_id(2);
    invite.mutable_command()->set_target_guid("pc-1002");
    tester->Send(invite);
    ASSERT_TRUE(tester->Next<KVNF::sc_party_action_res>());
    const auto asked = peer->NextWhere<KVNF::sc_party_command_push>(
        [](const KVNF::sc_party_command_push& p) { return p.pc_size() == 1 && p.pc(0).id() == 2; });
    ASSERT_TRUE(asked);
    KVNF::cs_party_action_req accept;
    accept.mutable_command()->set_id(5);
    // The answer must carry the owner and sub id of the pushed request; both are known only from
    // that push, so it has to be awaited first.
    accept.mutable_command()->set_target_id(asked->pc(0).owner_aid());
    accept.mutable_command()->set_sub_id(asked->pc(0).sub_id());
    peer->Send(accept);
    const auto accepted = peer->Next<KVNF::sc_party_action_res>();
    ASSERT_TRUE(accepted);
    ASSERT_EQ(accepted->result(), 0);
  }

  // The tester founds a guild that takes the peer in.
  void GuildOfTwo() {
    // Sends one guild action and returns its result, passing over answers to other actions. No
    // answer gives -1, which cannot be taken for the 0 of success.
    auto act = [](Player& p, KVNF::cs_guild_action_req req) {
      p.Send(req);
      const auto res = p.NextWhere<KVNF::sc_guild_action_res>(
          [&](const KVNF::sc_guild_action_res& r) { return r.action() == req.action(); });
      return res ? res->result() : -1;
    };
    KVNF::cs_guild_action_req found;
    found.set_action(1);
    found.set_guild_name("Owls");
    ASSERT_EQ(act(*tester, found), 0);
    KVNF::cs_guild_action_req join;
    join.set_action(3);
    // The join relies on the Owls being the first guild founded on this server. A test that founds
    // another guild must do so after this helper, as the alliance test does.
    join.set_guild_id(devfield::DevFieldGuild::kFirstGuildId);
    ASSERT_EQ(act(*peer, join), 0);
    // The founder's approval comes last because it names a player whose request to join must
    // already be there.
    KVNF::cs_guild_action_req approve;
    approve.set_action(11);
    approve.set_dst_id(kPeer);
    approve.set_dst_member_grade(1);
    ASSERT_EQ(act(*tester, approve), 0);
  }

  // The player logs into a community circle with that room key.
  static void LogInto(Player& player, std::uint8_t layer, std::int64_t room) {
    // The tunnel of the layer has to be open before the login can travel on it.
    ASSERT_TRUE(player.OpenTunnel(layer, 0x0002000100020000ULL));
    KVNC::cs_community_login_req login;
    // This key is the room that DevFieldChatCircles::SameChannel compares: players with the same
    // key on the channel layer read each other.
    login.mutable_info()->set_serverkey(room);
    player.Send(login, layer);
    ASSERT_TRUE(player.Next<KVNC::sc_community_login_res>());
  }

  // Set by SetUp from the references Join returns, so both stay null if the base SetUp fails.
  Player* tester = nullptr;
  Player* peer = nullptr;
};

// A player of a third account, with a character of its own.
class DevFieldChatOfThreeTest : public DevFieldChatTest {
 protected:
  void Adjust(devfield::DevFieldScenario& scenario) override {
    DevFieldChatTest::Adjust(scenario);
    scenario.developAccounts.push_back("third");
    devfield::DevFieldScenario::Character third;
    third.id = 1003;
    third.guid = "pc-1003";
    third.name = "Third";
    third.account = "third";
    third.slot = 1;
    third.slot = 1;
    scenario.characters.push_back(third);
  }
  void SetUp() override {
    DevFieldChatTest::SetUp();
    if (HasFatalFailure()) return;
    // Joined last, once the tester and the peer are in the field.
    third = &Join("third");
  }

  // Adjust gives this character no player record with a dimension, and it starts without party or
  // guild, so it serves as the outsider in the circle tests.
  Player* third = nullptr;
};

TEST_F(DevFieldChatTest, ANearbyLineReachesTheCapsuleStampedWithTheSender) {
  peer->Send(Say(DevFieldChat::kCategoryCommon, "hello there"));
  // The speaker is in the list as well, because a nearby line comes back to its sender too.
  for (Player* p : {tester, peer}) {
    const auto heard = p->Next<KVNF::sc_chatting_message_push>();
    ASSERT_TRUE(heard);
    ASSERT_EQ(heard->messages_size(), 1);
    // Say claimed id 4242 and the name "Impostor"; both must have been replaced by the server.
    EXPECT_EQ(heard->messages(0).sender_id(), kPeer);
    EXPECT_EQ(heard->messages(0).sender_name(), "Peer");
    EXPECT_EQ(heard->messages(0).message().context(), "hello there");
    EXPECT_GT(heard->messages(0).timestamp(), 1700000000);
    // A time in milliseconds is around 1,700,000,000,000 and would break the upper bound, while
    // one in seconds, around 1,700,000,000, stays well below it.
    EXPECT_LT(heard->messages(0).timestamp(), 100000000000) << "seconds, not milliseconds";
  }
}

TEST_F(DevFieldChatTest, AnEmotionLineTowardsASeatPlaysOnTheSendersActorForTheCapsule) {
  // The category is that of a nearby line; the type set next is what makes it an emotion.
  KVNF::cs_chatting_message_req req = Say(1, "");
  req.mutable_messages(0)->set_type(4);
  req.mutable_messages(0)->set_emotion_key(11);
  req.mutable_messages(0)->set_emotion_lock("cap1#6&1");
  peer->Send(req);
  for (Player* p : {tester, peer}) {
    // The emotion is looked for in the channel updates, not in the chat push: the server has to
    // set it on the peer's actor for both viewers.
    const std::optional<KVNF::PCEmotion> emotion = PlayedEmotion(*p, 2000);
    ASSERT_TRUE(emotion);
    EXPECT_EQ(emotion->key(), 11);
    // The seat comes back exactly as the client wrote it.
    EXPECT_EQ(emotion->emotion_lock(), "cap1#6&1");
    EXPECT_TRUE(emotion->loop());
  }
  // An emotion line without a seat plays nothing.
  req.mutable_messages(0)->clear_emotion_lock();
  peer->Send(req);
  EXPECT_TRUE(peer->Next<KVNF::sc_chatting_message_push>());
  // The short wait is the price of proving absence: this call returns only after 300 ms without a
  // further update.
  EXPECT_FALSE(PlayedEmotion(*peer, 300));
}

// An emotion line's category is its kind, not a circle: whatever it names
// (here the party's), it goes to the sender's capsule alone and carries no
// text, so no party or guild line slips past its circle as one.
TEST_F(DevFieldChatTest, AnEmotionLineReachesTheSendersCapsuleAloneAndWithoutText) {
  Player& away = Connect("third");  // selected, not in the field
  // No party or guild is formed in this test, so a server that took the category for a circle
  // would refuse these lines and neither player would see the emotion.
  for (const int category : {DevFieldChat::kCategoryParty, DevFieldChat::kCategoryGuild}) {
    SCOPED_TRACE(category);
    KVNF::cs_chatting_message_req req = Say(category, "secret");
    req.mutable_messages(0)->set_type(DevFieldChat::kTypeEmotion);
    req.mutable_messages(0)->set_emotion_key(11);
    peer->Send(req);
    for (Player* p : {tester, peer}) {
      const auto seen = p->Next<KVNF::sc_chatting_message_push>();
      ASSERT_TRUE(seen);
      EXPECT_EQ(seen->messages(0).emotion_key(), 11);
      // Say put "secret" into the line, so the server must have removed the message and not merely
      // left it empty.
      EXPECT_FALSE(seen->messages(0).has_message()) << "no text rides on an emotion";
    }
    EXPECT_FALSE(away.Next<KVNF::sc_chatting_message_push>(300)) << "no further than the capsule";
  }
}

TEST_F(DevFieldChatTest, AWhisperGoesToItsAddresseeAndBackAndOneToNoOneComesBackAlone) {
  // The request names its addressee only by name; the id expected below has to be looked up by the
  // server.
  peer->Send(Say(DevFieldChat::kCategoryWhisper, "psst", "Tester"));
  for (Player* p : {tester, peer}) {
    const auto heard = p->Next<KVNF::sc_chatting_message_push>();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->messages(0).category(), DevFieldChat::kCategoryWhisper);
    EXPECT_EQ(heard->messages(0).target_id(), kTester);
    EXPECT_EQ(heard->messages(0).target_name(), "Tester");
    // Status 0 marks a whisper that found its addressee; the two failures use 1 and 2.
    EXPECT_EQ(heard->messages(0).target_status(), 0);
  }
  peer->Send(Say(DevFieldChat::kCategoryWhisper, "anyone?", "Nobody"));
  const auto back = peer->Next<KVNF::sc_chatting_message_push>();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->messages(0).target_status(), DevFieldChat::kTargetNotFound);
  // The tester already took its copy of the first whisper above, so a push here could only be the
  // one meant for Nobody.
  EXPECT_FALSE(tester->Next<KVNF::sc_chatting_message_push>(200));
}

TEST_F(DevFieldChatTest, AWhisperToAPlayerWhoIsAwayComesBackOffline) {
  Leave(*peer);
  // The peer's character leaves the field once the server saw the link end.
  ASSERT_TRUE(tester->Next<KVNF::sc_channel_del_push>(2000));
  // Sent only after the tester saw the peer's character go; earlier the server might still count
  // the peer as present and deliver the whisper.
  tester->Send(Say(DevFieldChat::kCategoryWhisper, "there?", "Peer"));
  const auto back = tester->Next<KVNF::sc_chatting_message_push>();
  ASSERT_TRUE(back);
  // The name still belongs to a character of the scenario, so the answer is status 2 (away) and
  // not 1 (no such character).
  EXPECT_EQ(back->messages(0).target_status(), DevFieldChat::kTargetOffline);
}

TEST_F(DevFieldChatTest, WorldLinesSpendTheCharactersFreeLines) {
  // The answer keeps the order of the question: info(0) is the world count, info(1) the dimension
  // count.
  KVNF::cs_chat_remained_count_req ask;
  ask.add_category(DevFieldChat::kCategoryWorld);
  ask.add_category(DevFieldChat::kCategoryDimension);
  tester->Send(Say(DevFieldChat::kCategoryWorld, "anyone selling?"));
  // The peer's copy proves that the server has handled the line before the count is asked.
  ASSERT_TRUE(peer->Next<KVNF::sc_chatting_message_push>());
  tester->Send(ask);
  const auto left = tester->Next<KVNF::sc_chat_remained_count_res>();
  ASSERT_TRUE(left);
  ASSERT_EQ(left->info_size(), 2);
  // One world line leaves 5 - 1 = 4, while the dimension count stays at 5 because each category
  // has its own.
  EXPECT_EQ(left->info(0).count(), DevFieldChat::kFreeLines - 1);
  EXPECT_EQ(left->info(1).count(), DevFieldChat::kFreeLines);
  peer->Send(ask);
  const auto peers = peer->Next<KVNF::sc_chat_remained_count_res>();
  ASSERT_TRUE(peers);
  // The count belongs to the character: the tester's line took nothing from the peer.
  EXPECT_EQ(peers->info(0).count(), DevFieldChat::kFreeLines);
}

TEST_F(DevFieldChatOfThreeTest, APartyLineReachesThePartyAloneAndOneWithoutAPartyIsRefused) {
  // Nobody has a party yet, so the refusal must come to the tester alone, with the category kept
  // and a text key in place of the words.
  tester->Send(Say(DevFieldChat::kCategoryParty, "anyone?"));
  const auto alone = Refusal(*tester);
  ASSERT_TRUE(alone);
  EXPECT_EQ(alone->category(), DevFieldChat::kCategoryParty);
  EXPECT_EQ(alone->message().stringkey(), DevFieldChat::kTextNoParty);
  EXPECT_FALSE(peer->Next<KVNF::sc_chatting_message_push>(200));

  ASSERT_NO_FATAL_FAILURE(PartyOfTwo());
  // The invited member speaks here, so the circle is shown to work for a member other than the one
  // who sent the invitation.
  peer->Send(Say(DevFieldChat::kCategoryParty, "follow me"));
  for (Player* member : {tester, peer}) {
    const auto heard = member->Next<KVNF::sc_chatting_message_push>();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->messages(0).sender_id(), kPeer);
    EXPECT_EQ(heard->messages(0).message().context(), "follow me");
  }
  EXPECT_FALSE(third->Next<KVNF::sc_chatting_message_push>(300)) << "a player outside the party read its line";
  // The outsider is refused even though a party exists now: what counts is the sender's own
  // membership.
  third->Send(Say(DevFieldChat::kCategoryParty, "let me hear"));
  EXPECT_TRUE(Refusal(*third));
  EXPECT_FALSE(tester->Next<KVNF::sc_chatting_message_push>(200));
}

TEST_F(DevFieldChatOfThreeTest, AGuildLineReachesTheCrewAloneAndOneOfANonMemberIsRefused) {
  ASSERT_NO_FATAL_FAILURE(GuildOfTwo());
  // A guild exists at this point, so the refusal rests on the third player not being in it.
  third->Send(Say(DevFieldChat::kCategoryGuild, "hello guild"));
  const auto refused = Refusal(*third);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->category(), DevFieldChat::kCategoryGuild);
  EXPECT_EQ(refused->message().stringkey(), DevFieldChat::kTextNoGuild);
  EXPECT_FALSE(tester->Next<KVNF::sc_chatting_message_push>(200));

  // The founder's line has to reach the member it approved, and the third player, in no crew, must
  // not read it.
  tester->Send(Say(DevFieldChat::kCategoryGuild, "welcome"));
  const auto heard = peer->Next<KVNF::sc_chatting_message_push>();
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->messages(0).message().context(), "welcome");
  EXPECT_FALSE(third->Next<KVNF::sc_chatting_message_push>(300));
}

TEST_F(DevFieldChatOfThreeTest, ThePartyCircleOfTheCommunityReachesThePartyAlone) {
  // The same number as DevFieldChatCircles::kPartyLayer; it is both the tunnel's layer and the
  // circle the line is sent to.
  constexpr std::uint8_t kPartyCircle = 2;
  for (Player* p : {tester, peer, third}) {
    ASSERT_TRUE(p->OpenTunnel(kPartyCircle, 0x0002000100020000ULL));
    KVNC::cs_community_login_req login;
    login.mutable_info()->set_type(2);
    p->Send(login, kPartyCircle);
    ASSERT_TRUE(p->Next<KVNC::sc_community_login_res>());
  }
  // The party is formed after all three have logged into the circle, so membership has to be read
  // when a line is sent, not fixed at login.
  ASSERT_NO_FATAL_FAILURE(PartyOfTwo());
  KVNC::cs_community_message_req line;
  line.add_messages()->mutable_message()->set_context("in the circle");
  // A community line travels on the tunnel of its layer, which alone tells the server the circle;
  // the request itself names no category.
  tester->Send(line, kPartyCircle);
  for (Player* member : {tester, peer}) {
    const auto heard = member->Next<KVNC::sc_community_message_push>();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->messages(0).message().context(), "in the circle");
  }
  EXPECT_FALSE(third->Next<KVNC::sc_community_message_push>(300));
  third->Send(line, kPartyCircle);
  const auto back = third->Next<KVNC::sc_community_message_push>();
  ASSERT_TRUE(back);
  // A refusal in a circle comes back as a community push, with the same system type and text key
  // as in the field chat.
  EXPECT_EQ(back->messages(0).type(), DevFieldChat::kTypeSystem);
  EXPECT_EQ(back->messages(0).message().stringkey(), DevFieldChat::kTextNoParty);
  EXPECT_FALSE(tester->Next<KVNC::sc_community_message_push>(200));
}

TEST_F(DevFieldChatTest, AnEffectEmotionIsNoPartyLine) {
  // The tester is in no party, so this line would be refused if its category were read as a
  // circle; as an emotion it must reach the peer.
  KVNF::cs_chatting_message_req effect = Say(DevFieldChat::kCategoryParty, "");  // kind 2, an effect
  effect.mutable_messages(0)->set_type(DevFieldChat::kTypeEmotion);
  effect.mutable_messages(0)->set_emotion_key(11);
  tester->Send(effect);
  const auto seen = peer->Next<KVNF::sc_chatting_message_push>();
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->messages(0).type(), DevFieldChat::kTypeEmotion);
  EXPECT_EQ(seen->messages(0).sender_id(), kTester);
}

TEST_F(DevFieldChatTest, ALineAfterTheFreeOnesIsPaidForAndOneThatCannotBeIsRefused) {
  // Later amounts are compared with this starting count, so the test does not depend on how much
  // gold the scenario hands out.
  const std::int64_t gold = tester->Held(1, kDevFieldChatTestGold);
  for (int i = 0; i < DevFieldChat::kFreeLines; ++i) {
    tester->Send(Say(DevFieldChat::kCategoryWorld, "free " + std::to_string(i)));
    // Waiting for each line also empties the peer's queue, so the next push it reads is the paid
    // line.
    ASSERT_TRUE(peer->Next<KVNF::sc_chatting_message_push>()) << i;
  }
  EXPECT_EQ(tester->Held(1, kDevFieldChatTestGold), gold) << "the free lines cost nothing";
  // The sixth world line of the day: the five free ones are spent, so it costs 10 gold and still
  // goes out.
  tester->Send(Say(DevFieldChat::kCategoryWorld, "paid"));
  const auto paid = peer->Next<KVNF::sc_chatting_message_push>();
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->messages(0).message().context(), "paid");
  EXPECT_EQ(tester->Held(1, kDevFieldChatTestGold), gold - kDevFieldChatTestLinePrice);

  // A dimension line past the free ones costs more than the character
  // holds: it is refused, and nothing is taken.
  for (int i = 0; i < DevFieldChat::kFreeLines; ++i) {
    // Dimension lines have five free ones of their own, so the spent world lines do not matter and
    // these five go out unpaid.
    tester->Send(Say(DevFieldChat::kCategoryDimension, "free " + std::to_string(i)));
    ASSERT_TRUE(peer->Next<KVNF::sc_chatting_message_push>()) << i;
  }
  tester->Send(Say(DevFieldChat::kCategoryDimension, "too dear"));
  // Refusal skips the tester's own copies of the earlier lines, which are still waiting in its
  // queue.
  const auto refused = Refusal(*tester);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->category(), DevFieldChat::kCategoryDimension);
  EXPECT_EQ(refused->message().stringkey(), DevFieldChat::kTextCannotPay);
  EXPECT_FALSE(peer->Next<KVNF::sc_chatting_message_push>(200));
  // The gold is down by the one paid world line only; a price that cannot be met in full takes
  // nothing.
  EXPECT_EQ(tester->Held(1, kDevFieldChatTestGold), gold - kDevFieldChatTestLinePrice);
}

// A player could pose as the server in two ways, and both are tried: by the category (system or
// notice) and, below, by the type on an ordinary world line.
TEST_F(DevFieldChatTest, ASystemOrNoticeLineOfAPlayerReachesNoOne) {
  for (int category : {DevFieldChat::kCategorySystem, DevFieldChat::kCategoryNotice}) {
    tester->Send(Say(category, "server maintenance in 5 minutes"));
  }
  KVNF::cs_chatting_message_req system = Say(DevFieldChat::kCategoryWorld, "you won a prize");
  // The category is one that reaches everybody, so only a check of the type can stop this line.
  system.mutable_messages(0)->set_type(DevFieldChat::kTypeSystem);
  tester->Send(system);
  // The sender is checked too: such a line is dropped without even a refusal.
  for (Player* p : {tester, peer}) EXPECT_FALSE(p->Next<KVNF::sc_chatting_message_push>(300));
}

// Starts its own gateway and server instead of using the road fixture, because the state file has
// to be written before the server reads it.
class DevFieldChatStateTest : public devfield::testing::DevFieldStateFileTest {};

// The free lines are the day's: those spent on another day are free again,
// those spent today stay spent.
TEST_F(DevFieldChatStateTest, TheFreeLinesOfAnotherDayAreFreeAgain) {
  const std::int64_t today = DevFieldChat::Today();
  // One character as the state file keeps it, with the chat's part stored under the feature name
  // "chat".
  auto character = [](std::int64_t id, const nlohmann::json& chat) {
    return nlohmann::json{{"id", id},          {"hp", 100},         {"hpMax", 100},
                          {"capsule", "cap1"}, {"pos", {0, 0, 0, 0}}, {"features", {{"chat", chat}}}};
  };
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // UseStateFile opens it. The numbers under "free" are the lines left, not those spent: the
  // tester had none left yesterday, the peer has 0 world and 2 dimension lines left today.
  std::ofstream(file_) << nlohmann::json{
      {"version", 1},
      {"characters",
       {character(kTester, {{"free", {{"4", 0}, {"6", 0}}}, {"day", today - 1}}),
        character(kPeer, {{"free", {{"4", 0}, {"6", 2}}}, {"day", today}})}}};
  std::string error;
  std::optional<devfield::DevFieldScenario> scenario =
      devfield::DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
  ASSERT_TRUE(scenario) << error;
  devgateway::DevGateway gw;
  ASSERT_TRUE(gw.Start());
  devfield::DevFieldServer field(std::move(*scenario));
  // The state is loaded before the server is attached to the gateway, so the stored counts are in
  // place when the first player connects.
  ASSERT_TRUE(field.UseStateFile(file_, &error)) << error;
  field.Attach(gw);
  KVNF::cs_chat_remained_count_req ask;
  ask.add_category(DevFieldChat::kCategoryWorld);
  ask.add_category(DevFieldChat::kCategoryDimension);
  struct Case {
    const char* account;
    int world, dimension;
  };
  // The tester's zeros carry yesterday's day and turn into 5 and 5; the peer's carry today's and
  // stay 0 and 2. A server that ignored the day would fail one case or the other.
  for (const Case& c : {Case{"dev", DevFieldChat::kFreeLines, DevFieldChat::kFreeLines}, Case{"peer", 0, 2}}) {
    Player player(gw.Port());
    ASSERT_TRUE(player.Open());
    player.Select(c.account);
    player.Send(ask);
    const auto left = player.Next<KVNF::sc_chat_remained_count_res>();
    ASSERT_TRUE(left) << c.account;
    ASSERT_EQ(left->info_size(), 2);
    EXPECT_EQ(left->info(0).count(), c.world) << c.account;
    EXPECT_EQ(left->info(1).count(), c.dimension) << c.account;
  }
  // The server lets go of the gateway while it still runs; only then is the gateway stopped.
  field.Detach();
  gw.Stop();
}

// The circles of the dimension, the alliance and the channel: each line
// reaches the sender's own circle, decided by the server's records.
TEST_F(DevFieldChatOfThreeTest, ADimensionLineReachesTheSendersDimensionAlone) {
  // The tester and the peer both have dimension 1 in their player records, which Adjust sets.
  tester->Send(Say(DevFieldChat::kCategoryDimension, "dimension one"));
  for (Player* p : {tester, peer}) {
    const auto heard = p->Next<KVNF::sc_chatting_message_push>();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->messages(0).message().context(), "dimension one");
  }
  EXPECT_FALSE(third->Next<KVNF::sc_chatting_message_push>(300)) << "a player of no dimension read it";

  third->Send(Say(DevFieldChat::kCategoryDimension, "anyone?"));
  const auto refused = Refusal(*third);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->message().stringkey(), devfield::DevFieldChatCircles::kTextNoDimension);
  EXPECT_FALSE(tester->Next<KVNF::sc_chatting_message_push>(200));
  KVNF::cs_chat_remained_count_req ask;
  ask.add_category(DevFieldChat::kCategoryDimension);
  // Asked after the refusal to show the order of the checks: the circle is decided before a free
  // line is spent, so all 5 must be left.
  third->Send(ask);
  const auto left = third->Next<KVNF::sc_chat_remained_count_res>();
  ASSERT_TRUE(left);
  EXPECT_EQ(left->info(0).count(), DevFieldChat::kFreeLines) << "a refused line spends no free line";
}

// The Owls (the tester's and the peer's guild) and the Crows are allied.
class DevFieldChatAllianceTest : public DevFieldChatOfThreeTest {
 protected:
  void Adjust(devfield::DevFieldScenario& scenario) override {
    DevFieldChatOfThreeTest::Adjust(scenario);
    // Groups are given by guild name, so the guilds founded in the test must be called exactly
    // Owls and Crows. Sharing the number 7 is what allies them.
    scenario.alliance["guildGroups"] = {{"Owls", 7}, {"Crows", 7}};
  }
};

TEST_F(DevFieldChatAllianceTest, AnAllianceLineReachesTheGuildsOfTheSendersAllianceGroup) {
  third->Send(Say(DevFieldChat::kCategoryAlliance, "no guild"));
  const auto alone = Refusal(*third);
  ASSERT_TRUE(alone);
  EXPECT_EQ(alone->category(), DevFieldChat::kCategoryAlliance);
  // The third player has no crew yet, so RefusalText picks the text for a missing guild, not the
  // one for a missing alliance.
  EXPECT_EQ(alone->message().stringkey(), DevFieldChat::kTextNoGuild);

  ASSERT_NO_FATAL_FAILURE(GuildOfTwo());
  // The Crows are not founded yet, so the group consists of the Owls alone and the line still goes
  // out to them.
  tester->Send(Say(DevFieldChat::kCategoryAlliance, "owls only"));
  ASSERT_TRUE(peer->Next<KVNF::sc_chatting_message_push>());
  EXPECT_FALSE(third->Next<KVNF::sc_chatting_message_push>(300)) << "a player of no guild read it";

  // Founding the guild is enough to enter the alliance: the answer already carries group 7, taken
  // from the scenario by name.
  KVNF::cs_guild_action_req found;
  found.set_action(1);
  found.set_guild_name("Crows");
  third->Send(found);
  const auto founded = third->NextWhere<KVNF::sc_guild_action_res>(
      [](const KVNF::sc_guild_action_res& r) { return r.action() == 1; });
  ASSERT_TRUE(founded);
  ASSERT_EQ(founded->result(), 0);
  ASSERT_EQ(founded->guild_list_size(), 1);
  EXPECT_EQ(founded->guild_list(0).alliance_group_id(), 7);
  tester->Send(Say(DevFieldChat::kCategoryAlliance, "allies"));
  // The peer read "owls only" above, so the next push of both is the line sent after the Crows
  // joined the group.
  for (Player* p : {peer, third}) {
    const auto heard = p->Next<KVNF::sc_chatting_message_push>();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->messages(0).message().context(), "allies");
  }
}

TEST_F(DevFieldChatOfThreeTest, ACommunityCircleReachesTheSendersChannelOrDimension) {
  constexpr std::uint8_t kChannel = devfield::DevFieldChatCircles::kChannelLayer;
  constexpr std::uint8_t kDimension = devfield::DevFieldChatCircles::kDimensionLayer;
  // The tester and the peer share room 3 while the third player sits alone in room 4.
  ASSERT_NO_FATAL_FAILURE(LogInto(*tester, kChannel, 3));
  ASSERT_NO_FATAL_FAILURE(LogInto(*peer, kChannel, 3));
  ASSERT_NO_FATAL_FAILURE(LogInto(*third, kChannel, 4));
  // The same request is reused for every circle below, so those checks go by who receives a push,
  // not by its text.
  KVNC::cs_community_message_req line;
  line.add_messages()->mutable_message()->set_context("channel three");
  tester->Send(line, kChannel);
  for (Player* p : {tester, peer}) ASSERT_TRUE(p->Next<KVNC::sc_community_message_push>());
  EXPECT_FALSE(third->Next<KVNC::sc_community_message_push>(300)) << "a player of channel 4 read it";
  third->Send(line, kChannel);
  ASSERT_TRUE(third->Next<KVNC::sc_community_message_push>()) << "its own channel holds the sender";
  EXPECT_FALSE(tester->Next<KVNC::sc_community_message_push>(200));

  // A field line of the channel's category goes the same way.
  tester->Send(Say(DevFieldChat::kCategoryChannel, "field channel"));
  ASSERT_TRUE(peer->Next<KVNF::sc_chatting_message_push>());
  EXPECT_FALSE(third->Next<KVNF::sc_chatting_message_push>(300));

  // The third player logs in with key 1, the number of the tester's dimension. Its player record
  // names no dimension, so the login must not bring it into that circle.
  for (Player* p : {tester, third}) ASSERT_NO_FATAL_FAILURE(LogInto(*p, kDimension, 1));
  third->Send(line, kDimension);
  const auto back = third->Next<KVNC::sc_community_message_push>();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->messages(0).type(), DevFieldChat::kTypeSystem) << "the login's dimension is not taken";
  EXPECT_EQ(back->messages(0).message().stringkey(), devfield::DevFieldChatCircles::kTextNoDimension);
  EXPECT_FALSE(tester->Next<KVNC::sc_community_message_push>(200));
}

}  // namespace
