// The growth request layer: what each sender puts on the wire and the
// common work of the replies before their events.
#include "features/collections/growth/CharacterDevelopmentManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/EngineTest.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingItems.h"
#include "ui/framework/UIThrobber.h"
#include "util/MirelTimerEvent.h"

namespace {

using G = CharacterDevelopmentManager;

// Runs the request layer against recording faces, so a test can read what was sent and what was
// applied. The member order matters: each recorder is declared before the ScopedFace that points
// to it, and growth comes last, so it is destroyed first, while the faces and recorders still
// exist.
class CharacterDevelopmentManagerTest : public engine::testing::EngineTest {
 protected:
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  G growth;
};

// The first request sets everything and the second as little as possible, so a value left in the
// shared record would show up in the second.
TEST_F(CharacterDevelopmentManagerTest, TheSkillListRecordIsReusedAndItsQueryDoesNotLinger) {
  KVNF::InvenItemQuery query;
  query.set_subscribe_id(5);
  growth.SendSkillListReq(G::PROTO_SKILL_CONTENTSTYPE_STAMP, true, &query, 3, 44);
  growth.SendSkillListReq(G::PROTO_SKILL_CONTENTSTYPE_COLLECTION, false, nullptr, 0, 0);
  const auto sent = connector.SentOf<KVNF::cs_skill_list_req>();
  ASSERT_EQ(sent.size(), 2u);
  // Stamp is 3 on the wire and collection is 5. The first entry must still read 3 after the member
  // record was refilled, which relies on the recorder holding its own copy of each message.
  EXPECT_EQ(sent[0]->content_type(), 3);
  EXPECT_TRUE(sent[0]->pcstat());
  EXPECT_EQ(sent[0]->context(), 3);
  EXPECT_EQ(sent[0]->stamp_key(), 44);
  EXPECT_EQ(sent[0]->subscribe_size(), 1);
  EXPECT_EQ(sent[1]->content_type(), 5);
  EXPECT_FALSE(sent[1]->pcstat());
  EXPECT_EQ(sent[1]->subscribe_size(), 0) << "a request without a query goes out with none";
}

TEST_F(CharacterDevelopmentManagerTest, SkillChangesCarryTheirFieldsAndANegativeValueStaysNegative) {
  // Fields not named in the initializer, such as the commit flag and the sub key, go out as 0 or
  // false.
  growth.SendSkillChangeReq({.action = G::PROTO_SKILLCHANGE_ID_SPLEVELUP, .key = 9, .value = -3, .slotValue = 2,
                             .stampKey = 7});
  growth.SendSkillChangeReq(G::PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON, true, true);
  const auto sent = connector.SentOf<KVNF::cs_skill_change_req>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->value(), -3);
  EXPECT_EQ(sent[0]->key(), 9);
  EXPECT_EQ(sent[0]->slot_value(), 2);
  EXPECT_EQ(sent[0]->stamp_key(), 7);
  EXPECT_FALSE(sent[0]->pictorial());
  EXPECT_EQ(sent[1]->action(), 5);
  EXPECT_TRUE(sent[1]->bcommit());
  EXPECT_TRUE(sent[1]->pictorial());
  // The book form never sets a key, so this reads the default 0 and not the 9 of the change before
  // it.
  EXPECT_EQ(sent[1]->key(), 0);
}

TEST_F(CharacterDevelopmentManagerTest, TheConstellationAndStampRecordsGoOutAsSet) {
  growth.SendConstellationInfoReq();
  growth.SendConstellationActionReq(G::TYPE_CONSTELLATION_ACTION_CHOOSING, 3);
  growth.SendStampListReq(G::TYPE_STAMP_LIST_TYPE_CARVED_LIST);
  // Five billion does not fit in 32 bits, where even an unsigned value ends at 4,294,967,295, so
  // narrowing the count anywhere on the way would change it.
  growth.SendStampActionReq(1, G::TYPE_STAMP_ACTION_LEVEL_UP, 2, 7201, 5'000'000'000LL);
  EXPECT_EQ(connector.SentOf<KVNF::cs_constellation_info_req>().size(), 1u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_constellation_action_req>()[0]->constellation_key(), 3);
  EXPECT_EQ(connector.SentOf<KVNF::cs_stamp_list_req>()[0]->action(), 1);
  const auto stamp = connector.SentOf<KVNF::cs_stamp_action_req>();
  ASSERT_EQ(stamp.size(), 1u);
  EXPECT_EQ(stamp[0]->context(), 1);
  EXPECT_EQ(stamp[0]->item_count(), 5'000'000'000LL);
}

TEST_F(CharacterDevelopmentManagerTest, ASkillListReplyAppliesStatsAndItemsThenItsCallbackThenItsEvent) {
  std::vector<std::string> order;
  // Registers a one-shot callback and returns the context that a reply must carry to reach it.
  const std::int64_t context = MirelNetowrkEventReceiver::Create<KVNF::sc_skill_list_res>(
      [&](const KVNF::sc_skill_list_res&) { order.push_back("callback"); }, 0);
  growth._EventSkillListRes.Add([&](const KVNF::sc_skill_list_res&) { order.push_back("event"); });
  KVNF::sc_skill_list_res res;
  res.set_context(context);
  // Two empty results are enough, as the test counts how often results are applied and not what
  // they hold.
  res.add_subscribe();
  res.add_subscribe();
  growth.On_sc_skill_list_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(actors.Count("SetPCStat"), 0) << "no stats in the reply";
  EXPECT_EQ(items.Count("SetSubscribeData"), 0) << "without the item model nothing is applied";
  items.hasItemQueryManager = true;
  // Touching the mutable field creates an empty stats message, which is enough for has_pcstat to
  // become true.
  res.mutable_pcstat();
  // The same reply is delivered again with the same context, whose callback the first delivery has
  // already used up.
  growth.On_sc_skill_list_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(actors.Count("SetPCStat"), 1);
  EXPECT_EQ(items.Count("SetSubscribeData(false)"), 2);
  // The first delivery gives "callback" then "event", the second only "event".
  EXPECT_EQ(order, (std::vector<std::string>{"callback", "event", "event"})) << "the callback runs once";
}

TEST_F(CharacterDevelopmentManagerTest, EveryReplyRaisesItsOwnEvent) {
  // One counter serves five events with one subscriber each, so a reply that raised nothing, or
  // raised twice, would move the total away from 5. The skill list event has its own test above.
  int calls = 0;
  growth._EventSkillChangeRes.Add([&](const KVNF::sc_skill_change_res&) { ++calls; });
  growth._EvnetConstellationInfoRes.Add([&](const KVNF::sc_constellation_info_res&) { ++calls; });
  growth._EventConstellationActRes.Add([&](const KVNF::sc_constellation_action_res&) { ++calls; });
  growth._EventStampListRes.Add([&](const KVNF::sc_stamp_list_res&) { ++calls; });
  growth._EventStampActionRes.Add([&](const KVNF::sc_stamp_action_res&) { ++calls; });
  growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, {});
  growth.On_sc_constellation_info_res(AGENTTYPE::FIELD, 0, {});
  growth.On_sc_constellation_action_res(AGENTTYPE::FIELD, 0, {});
  growth.On_sc_stamp_list_res(AGENTTYPE::FIELD, 0, {});
  KVNF::sc_stamp_action_res failed;
  // A failed action must raise its event just as a successful one does.
  failed.set_result(G::TYPE_STAMP_ACTION_RESULT_SWAP_FAIL);
  growth.On_sc_stamp_action_res(AGENTTYPE::FIELD, 0, failed);
  EXPECT_EQ(calls, 5) << "results are the subscribers' to judge";
}

TEST_F(CharacterDevelopmentManagerTest, OnlyTheSkillRequestsShowTheBusyIndicatorAndTheirRepliesStopIt) {
  // The indicator is observed through its maximum show time timer: while that timer plays, the
  // indicator counts as busy.
  const auto busy = [] { return MirelTimerEvent::IsPlaying(UIThrobber::MaxShowTimeHash()); };
  struct Case {
    const char* name;
    std::function<void()> send;
    std::function<void()> answer;  // none: the request shows no indicator
  };
  // Both skill change forms are listed, as each starts the indicator itself while one handler ends
  // the wait for both. The last four requests have no answer because they must leave the indicator
  // off.
  const Case cases[] = {
      {"skill list", [&] { growth.SendSkillListReq(G::PROTO_SKILL_CONTENTSTYPE_STAMP, true, nullptr, 0, 4); },
       [&] { growth.On_sc_skill_list_res(AGENTTYPE::FIELD, 0, {}); }},
      {"skill change", [&] { growth.SendSkillChangeReq(G::SkillChange{.action = G::PROTO_SKILLCHANGE_ID_SPLEVELUP}); },
       [&] { growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, {}); }},
      {"book reset", [&] { growth.SendSkillChangeReq(G::PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON, false, true); },
       [&] { growth.On_sc_skill_change_res(AGENTTYPE::FIELD, 0, {}); }},
      {"constellation info", [&] { growth.SendConstellationInfoReq(); }, nullptr},
      {"constellation choice", [&] { growth.SendConstellationActionReq(G::TYPE_CONSTELLATION_ACTION_CHOOSING, 3); },
       nullptr},
      {"stamp list", [&] { growth.SendStampListReq(G::TYPE_STAMP_LIST_TYPE_CARVED_LIST); }, nullptr},
      {"stamp action", [&] { growth.SendStampActionReq(1, G::TYPE_STAMP_ACTION_LEVEL_UP, 4, 900, 2); }, nullptr},
  };
  for (const Case& c : cases) {
    // Clears whatever an earlier case left running, so the next check sees only the effect of its
    // own send.
    UIThrobber::StopIndicator();
    c.send();
    // The expected state follows from the table: a case with an answer must be busy after its
    // send, one without must stay idle.
    EXPECT_EQ(busy(), c.answer != nullptr) << c.name;
    // Calling an empty std::function throws, so cases without an answer end here.
    if (!c.answer) continue;
    c.answer();  // no subscriber: the reply still ends the wait
    EXPECT_FALSE(busy()) << c.name;
  }
}

}  // namespace
