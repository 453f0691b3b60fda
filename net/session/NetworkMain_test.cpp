// Route B: keys, the key comparer, the session's module table, pending
// callbacks per answer type, standing subscribers and the busy indicator.
#include <gtest/gtest.h>

#include <string>

#include "net/connector/ResultData.h"
#include "net/connector/records/RecordRegistry.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/movement.pb.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "net/connector/records/skill.pb.h"
#include "net/session/NetworkChannelReturnChannelEnter.h"
#include "net/session/NetworkFieldReturnMapDataList.h"
#include "net/session/NetworkMain.h"
#include "net/session/NetworkNPCInteractionReturnDeleteDebuff.h"
#include "net/session/NetworkRankReturnRankPvpOwnerGroup.h"
#include "net/session/testing/SessionTestFixture.h"
#include "services/testing/RecordingUIFramework.h"

namespace {

using Network::CharArrayComparer;
using Network::CharArrayKey;
using Network::Main;
using MapData = Network::Field::ReturnMapDataList;

// Uses the length because the scratch buffer need not end in a zero: it can be exactly as long as
// the key.
std::string Text(const CharArrayKey& k) { return std::string(k.array, static_cast<std::size_t>(k.length)); }

// Builds the event the hub would deliver. The message is a copy of the record's real type, so the
// event outlives the temporary records the tests pass in.
ResultData Received(const google::protobuf::Message& record) {
  ResultData r;
  r.agentEvent = AGENTEVENT::RECVPACKET;
  std::shared_ptr<google::protobuf::Message> copy(record.New());
  copy->CopyFrom(record);
  r.msg = std::move(copy);
  // value() throws for a record type without a message id, so such a test stops here instead of
  // dispatching under a made-up key.
  r.msgid = RecordRegistry::MessageIdOf(record).value();
  return r;
}

// The context number travels through the answer to the callback, which lets a test tell which
// answer reached which request.
KVNF::sc_mapdata_list_res MapAnswer(std::int64_t context) {
  KVNF::sc_mapdata_list_res r;
  r.set_context(context);
  return r;
}

class NetworkMainTest : public SessionTestFixture {
 protected:
  // Callbacks belong to the module classes, not to the fixture, so they are cleared here before
  // they can reach the next test.
  void TearDown() override {
    MapData::ClearCallbacks();
    Network::Channel::ReturnChannelEnter::ClearCallbacks();
    SessionTestFixture::TearDown();
  }
};

TEST(NetworkMainKeyTest, KeysSpellAgentHashAndId) {
  struct Case {
    AGENTTYPE agent;
    std::uint16_t id;
    const char* text;
  };
  // Id 10003 keeps its last four digits, yet "FIELD#0003" stays distinct from "FIELD#3" because
  // the lengths are 10 and 7.
  for (const Case& c : {Case{AGENTTYPE::FIELD, 3, "FIELD#3"}, Case{AGENTTYPE::FIELD, 0, "FIELD#0"},
                        Case{AGENTTYPE::FIELD, 259, "FIELD#259"}, Case{AGENTTYPE::C_GUILD, 1, "C_GUILD#1"},
                        Case{AGENTTYPE::FIELD, 10003, "FIELD#0003"}, Case{AGENTTYPE::MAX, 12, "MAX#12"}}) {
    const CharArrayKey key = Main::GetKey(c.agent, c.id);
    EXPECT_EQ(Text(key), c.text);
  }
  EXPECT_EQ(Main::GetNumberOfDigits(9), 1);
  EXPECT_EQ(Main::GetNumberOfDigits(99), 2);
  EXPECT_EQ(Main::GetNumberOfDigits(999), 3);
  EXPECT_EQ(Main::GetNumberOfDigits(1000), 4);
  // The x on either side of the two digits shows that AppendNumber writes nothing outside its
  // range.
  char digits[4] = {'x', 'x', 'x', 'x'};
  Main::AppendNumber(digits, 1, 42);
  EXPECT_EQ(std::string(digits, 4), "x42x");
}

TEST(NetworkMainKeyTest, AShorterKeyAfterALongerOneStillMatches) {
  // Own() is essential here: the next GetKey call overwrites the characters that the borrowed key
  // points to.
  const CharArrayKey stored = Main::GetKey(AGENTTYPE::FIELD, 3).Own();
  (void)Main::GetKey(AGENTTYPE::C_DIMENSION, 1000);  // grows the scratch buffer
  // The buffer now holds at least the 16 characters of "C_DIMENSION#1000", while this key covers
  // just the first 7.
  const CharArrayKey lookup = Main::GetKey(AGENTTYPE::FIELD, 3);
  EXPECT_TRUE(CharArrayComparer::Equals(stored, lookup));
  EXPECT_EQ(CharArrayComparer::GetHashCode(stored), CharArrayComparer::GetHashCode(lookup));
  // This call turns the shared buffer into "FIELD#4", so `lookup` no longer spells "FIELD#3" from
  // here on; `stored` still does.
  EXPECT_FALSE(CharArrayComparer::Equals(stored, Main::GetKey(AGENTTYPE::FIELD, 4)));
  // Empty keys match whatever their arrays hold, while an absent array does not match a key with a
  // character.
  EXPECT_TRUE(CharArrayComparer::Equals(CharArrayKey{"a", 0, nullptr}, CharArrayKey{"b", 0, nullptr}));
  EXPECT_FALSE(CharArrayComparer::Equals(CharArrayKey{}, CharArrayKey{"a", 1, nullptr}));
  EXPECT_EQ(CharArrayComparer::GetHashCode(CharArrayKey{}), 0);
  // 17 * 31 + 'A'
  EXPECT_EQ(CharArrayComparer::GetHashCode(CharArrayKey{"A", 1, nullptr}), 17 * 31 + 65);
}

TEST_F(NetworkMainTest, TheSessionModulesAreRegisteredUnderTheirKeys) {
  struct Case {
    std::uint16_t id;
    bool present;
  };
  // The fourteen ids marked present match the fourteen modules that RegisterSessionModules
  // registers, so a change to that table needs a change here.
  for (const Case& c : {Case{0, true}, Case{146, true}, Case{89, true}, Case{144, true}, Case{241, true},
                        Case{7, true}, Case{5, true}, Case{6, true}, Case{3, true}, Case{4, true}, Case{197, true},
                        Case{182, true}, Case{209, true}, Case{186, true}, Case{140, false}}) {
    const auto* modules = Main::Find(AGENTTYPE::FIELD, c.id);
    EXPECT_EQ(modules != nullptr, c.present) << c.id;
    if (modules) {
      // One module per key also shows that building the table did not register anything twice.
      EXPECT_EQ(modules->size(), 1u) << c.id;
    }
  }
  // Id 3 is registered on FIELD alone, which proves that the agent is part of the key.
  EXPECT_EQ(Main::Find(AGENTTYPE::C_CHANNEL, 3), nullptr);
}

// Callbacks are served first in, first out. Two requests queue first and second; answer 1 runs
// first, which queues third behind second; answers 2 and 3 then run those, and answer 4 finds
// nothing waiting.
TEST_F(NetworkMainTest, RequestsAndAnswersPairUpInSendingOrder) {
  std::vector<std::string> calls;
  KVNF::cs_mapdata_list_req req;
  // A null request is refused before the busy indicator opens.
  EXPECT_FALSE(MapData::Send(nullptr, nullptr));
  EXPECT_FALSE(services.ui.networkProgressOpen);
  EXPECT_TRUE(MapData::Send(&req, [&](const KVNF::sc_mapdata_list_res& r) {
    calls.push_back("first:" + std::to_string(r.context()));
    // Sending again from the callback keeps that request's callback.
    KVNF::cs_mapdata_list_req again;
    MapData::Send(&again, [&](const KVNF::sc_mapdata_list_res& a) { calls.push_back("third:" + std::to_string(a.context())); });
  }));
  EXPECT_TRUE(services.ui.networkProgressOpen);
  EXPECT_TRUE(MapData::Send(&req, [&](const KVNF::sc_mapdata_list_res& r) {
    calls.push_back("second:" + std::to_string(r.context()));
  }));
  // Only two names so far: the third request is sent later, from inside the first callback.
  EXPECT_EQ(port.SentNames(), (std::vector<std::string>{"cs_mapdata_list_req", "cs_mapdata_list_req"}));
  Main::Receive(AGENTTYPE::FIELD, Received(MapAnswer(1)));
  EXPECT_FALSE(services.ui.networkProgressOpen);  // the answer closes the busy indicator
  Main::Receive(AGENTTYPE::FIELD, Received(MapAnswer(2)));
  Main::Receive(AGENTTYPE::FIELD, Received(MapAnswer(3)));
  Main::Receive(AGENTTYPE::FIELD, Received(MapAnswer(4)));  // none pending: no call
  EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "second:2", "third:3"}));
  EXPECT_EQ(MapData::PendingCallbacks(), 0u);
}

// A subscriber needs no request and stays after an answer, unlike a request's callback. The count
// ends at 2 because the third answer comes after it left, and leaving twice reports false.
TEST_F(NetworkMainTest, SubscribersSeeEveryAnswerAndCanLeave) {
  int seen = 0;
  const auto sub = MapData::SubscribeReceive([&](const KVNF::sc_mapdata_list_res&) { ++seen; });
  Main::Receive(AGENTTYPE::FIELD, Received(MapAnswer(1)));
  Main::Receive(AGENTTYPE::FIELD, Received(MapAnswer(2)));
  EXPECT_TRUE(MapData::UnsubscribeReceive(sub));
  EXPECT_FALSE(MapData::UnsubscribeReceive(sub));
  Main::Receive(AGENTTYPE::FIELD, Received(MapAnswer(3)));
  EXPECT_EQ(seen, 2);
}

// Puts a login answer under the channel-enter key, so the lookup succeeds and only the module's
// own type check can stop it.
TEST_F(NetworkMainTest, ARecordOfAnotherTypeUnderAModuleKeyIsIgnored) {
  int seen = 0;
  const auto sub = Network::Channel::ReturnChannelEnter::SubscribeReceive([&](const auto&) { ++seen; });
  KVNF::cs_channel_enter_req req;
  Network::Channel::ReturnChannelEnter::Send(&req, [&](const auto&) { ++seen; });
  ResultData wrong = Received(KVNF::sc_login_res());
  wrong.msgid = 3;  // the channel-enter answer's id
  Main::Receive(AGENTTYPE::FIELD, wrong);
  EXPECT_EQ(seen, 0);
  // The wrong record must not use up the waiting callback, or the real answer below would find
  // none.
  EXPECT_EQ(Network::Channel::ReturnChannelEnter::PendingCallbacks(), 1u);
  Main::Receive(AGENTTYPE::FIELD, Received(KVNF::sc_channel_enter_res()));
  // One call from the subscriber and one from the request's callback.
  EXPECT_EQ(seen, 2);
  Network::Channel::ReturnChannelEnter::UnsubscribeReceive(sub);
}

TEST_F(NetworkMainTest, RankAndDeathPenaltyRequestsHoldTheBusyIndicatorUntilAnswered) {
  // This module's Send takes plain values and builds the request itself, so the recorded name is
  // what shows which message went out.
  EXPECT_TRUE(Network::Rank::ReturnRankPvpOwnerGroup::Send(7, 2, 0));
  EXPECT_TRUE(services.ui.networkProgressOpen);
  EXPECT_EQ(port.SentNames(), (std::vector<std::string>{"cs_pvp_extra_rank_list_req"}));
  Main::Receive(AGENTTYPE::FIELD, Received(KVNF::sc_pvp_extra_rank_list_res()));
  EXPECT_FALSE(services.ui.networkProgressOpen);

  KVNF::cs_delete_debuff_passiveskill_by_npc_req cure;
  cure.set_action(2);
  // An empty callback is accepted, and the answer still closes the indicator.
  EXPECT_TRUE(Network::NPCInteraction::ReturnDeleteDebuff::Send(&cure, {}));
  EXPECT_TRUE(services.ui.networkProgressOpen);
  Main::Receive(AGENTTYPE::FIELD, Received(KVNF::sc_delete_debuff_passiveskill_by_npc_res()));
  EXPECT_FALSE(services.ui.networkProgressOpen);

  // An answer closes an indicator something else opened, too.
  services.ui.networkProgressOpen = true;
  // No rank list request was sent in this test, so closing depends on the answer arriving and not
  // on a pending request.
  Main::Receive(AGENTTYPE::FIELD, Received(KVNF::sc_rank_list_res()));
  EXPECT_FALSE(services.ui.networkProgressOpen);
}

}  // namespace
