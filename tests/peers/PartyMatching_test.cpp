// A quest's party matching of the assembled client and a scripted peer:
// the client waits for party members for a quest it has taken up, its
// matching panel follows the server's waiting entry, and once the peer
// waits for the same quest both are made a party and the wait ends as
// matched.
#include <algorithm>

#include "features/party/model/MirelPartyManager.h"
#include "features/party/ui/UIPartyMatchingPanel.h"
#include "net/connector/records/freefight.pb.h"
#include "services/ActorsFace.h"
#include "services/GuildsPartiesFace.h"
#include "tests/peers/PeersTestFixture.h"
#include "tools/devfield/DevFieldMatching.h"

namespace {

using devfield::DevFieldMatching;

constexpr const char* kTakenUp = "QUEST#settle_100_1";  // taken up by every character of the scenario

class PartyMatchingTest : public PeersTestFixture {};

TEST_F(PartyMatchingTest, TheClientAndThePeerWaitingForTheSameQuestBecomeAParty) {
  ASSERT_NO_FATAL_FAILURE(AddPeerCharacters(1));
  ASSERT_NO_FATAL_FAILURE(StartClientInPlay());
  ActorsFace& actors = ActorsFace::Get();
  DevPeer peer(PeerOptions());
  const std::optional<std::string> failed = EnterPeer(peer, "peer-0");
  ASSERT_FALSE(failed) << *failed;
  const std::int64_t other = peer.CharacterId();

  GuildsPartiesFace::Get().SendPartyMatching(kTakenUp, DevFieldMatching::kQuest, DevFieldMatching::kRequest);
  ASSERT_TRUE(Pump([&] { return actors.HasWaittingEntryById(kTakenUp); })) << "the server's entry never came";
  UIPartyMatchingPanel* panel = UIPartyMatchingPanel::Get();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Pump([&] { return panel->CurrentEntry() != nullptr; }));
  EXPECT_EQ(panel->CurrentEntry()->waitting_id(), kTakenUp);
  EXPECT_EQ(panel->WaitingState(), 1) << "added";

  KVNF::cs_waitting_action_req wait;
  wait.set_id(kTakenUp);
  wait.set_type(DevFieldMatching::kQuest);
  wait.set_action(DevFieldMatching::kRequest);
  ASSERT_TRUE(peer.Send(wait));
  const auto answered = peer.Next<KVNF::sc_waitting_action_res>();
  ASSERT_TRUE(answered);
  EXPECT_EQ(answered->result(), 0);

  MirelPartyManager* party = MirelPartyManager::Get();
  ASSERT_NE(party, nullptr);
  ASSERT_TRUE(Pump([&] { return party->GetPartyMembers().size() == 2; })) << "no party of the two";
  EXPECT_TRUE(std::any_of(party->GetPartyMembers().begin(), party->GetPartyMembers().end(),
                          [other](const auto& m) { return m && m->GetID() == other; }));
  ASSERT_TRUE(Pump([&] { return !actors.HasWaittingEntryById(kTakenUp); })) << "the wait never ended";
  EXPECT_EQ(panel->WaitingState(), 2 + DevFieldMatching::kMatched) << "ended as matched";
}

}  // namespace
