// Two players in one field: the assembled client and a scripted peer
// against one set of local servers. Each sees the other's character
// appear, move and use a skill; both hit the same wolf and both see it die
// once; the peer's link drops and its character leaves the client's field.
#include <algorithm>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "combat/MirelCombat.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "net/connector/records/channel.pb.h"
#include "net/session/MirelNetwork.h"
#include "platform/web/UIEventWebview.h"
#include "services/ActorsFace.h"
#include "services/CombatFace.h"
#include "tests/peers/PeersTestFixture.h"
#include "tools/devpeer/DevPeerCrowd.h"

namespace {

using namespace std::chrono_literals;

constexpr int kSkill = 1101;
constexpr std::int64_t kCommandDead = 1;
constexpr std::int64_t kCommandSkill = 7;

class TwoPlayersTest : public PeersTestFixture {
 protected:
  // The moves of an actor among a peer's queued records, taking them.
  static bool PeerSeesMoveOf(DevPeer& peer, std::int64_t actor) {
    return peer
        .Take([actor](const DevPeer::Received& got) {
          const auto moves = devpeer::DevPeerCrowd::MovesIn(*got.record);
          return std::any_of(moves.begin(), moves.end(), [actor](const auto& m) { return m.first == actor; });
        })
        .has_value();
  }
  static std::optional<KVNF::sc_channel_command_push> PeerSeesCommandOf(DevPeer& peer, std::int64_t actor,
                                                                      std::int64_t command) {
    return peer.Next<KVNF::sc_channel_command_push>([actor, command](const KVNF::sc_channel_command_push& p) {
      return std::any_of(p.pc().begin(), p.pc().end(), [&](const KVNF::PCCommand& pc) {
        return pc.id() == actor && pc.command().id() == command;
      });
    });
  }
  // The client walks with a finger on its move pad for a few frames.
  void ClientWalks() {
    const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
    ASSERT_EQ(letGo, nullptr) << letGo;
    ASSERT_TRUE(Pump([] { return UIEventWebview::Get() == nullptr; }));
    const char* stopped =
        road_.HoldTheMovePadUp([this] { return servers_.FieldCount("cs_channel_update_position_req") >= 2; });
    ASSERT_EQ(stopped, nullptr) << stopped;
  }
  // The client taps its first skill slot with the wolf as its target.
  void ClientStrikesTheWolf() {
    auto* combat = dynamic_cast<MirelCombat*>(&CombatFace::Get());
    ASSERT_NE(combat, nullptr);
    ASSERT_TRUE(Pump([&] {
      return combat->SkillSlotManager() && MirelControlActorSkillSlot::GetSlotByKey(kSkill) && UISkillHUDPanel::Get() &&
             UISkillHUDPanel::Get()->GetSkillKeyAtSlotIndex(1) == kSkill && combat->SkillSlotManager()->IsPossibleUseSkill();
    }, 600));
    ASSERT_TRUE(ActorsFace::Get().SetTargetActor(kWolf));
    road_.TapSkillSlot(1);
  }
  static int DeathsIn(const std::vector<DevPeer::Received>& records, std::int64_t actor) {
    int deaths = 0;
    for (const DevPeer::Received& got : records) {
      const auto* push = dynamic_cast<const KVNF::sc_channel_command_push*>(got.record.get());
      if (!push) continue;
      for (const KVNF::PCCommand& pc : push->pc()) deaths += pc.id() == actor && pc.command().id() == kCommandDead;
    }
    return deaths;
  }
};

TEST_F(TwoPlayersTest, EachSeesTheOtherAppearMoveAndStrikeAndBothSeeTheWolfDieOnce) {
  ASSERT_NO_FATAL_FAILURE(AddPeerCharacters(1));
  ASSERT_NO_FATAL_FAILURE(StartClientInPlay());
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] { return actors.HasActor(kWolf); })) << "the wolf never came";

  DevPeer peer(PeerOptions());
  ASSERT_TRUE(peer.Connect()) << peer.Error();
  ASSERT_TRUE(peer.Login("peer-0")) << peer.Error();
  ASSERT_TRUE(peer.SelectCharacter(0)) << peer.Error();
  const std::int64_t other = peer.CharacterId();
  EXPECT_EQ(other, kFirstPeerCharacter);
  ASSERT_TRUE(peer.EnterField()) << peer.Error();
  EXPECT_EQ(peer.Capsule(), "cap1");

  // The peer finds the client's character in the field as it enters; the
  // client is told of the peer's and shows it.
  const KVNF::sc_channel_relaystart_res there = peer.RelayStart();
  const bool listed = std::any_of(there.pc().begin(), there.pc().end(),
                                  [](const KVNF::PC& pc) { return pc.id() == kClientCharacter; });
  EXPECT_TRUE(listed || peer.Next<KVNF::sc_channel_add_push>([](const KVNF::sc_channel_add_push& p) {
    return std::any_of(p.pc().begin(), p.pc().end(), [](const KVNF::PC& pc) { return pc.id() == kClientCharacter; });
  })) << "the peer never saw the client's character";
  ASSERT_TRUE(Pump([&] { return actors.HasActor(other); })) << "the client never showed the peer";
  EXPECT_TRUE(log_.Added(other));

  // The peer walks to a point of the field's mesh where the neighbour of
  // the main road goes: the client's actor of it walks there.
  KVNF::Position ahead;
  ahead.set_x(4);
  ahead.set_z(3);
  ASSERT_TRUE(peer.Move(ahead, 600));
  ASSERT_TRUE(Pump([&] {
    const engine::Vector3 at = actors.Position(other);
    return std::abs(at.x - ahead.x()) < 0.3f && std::abs(at.z - ahead.z()) < 0.3f;
  })) << "the peer's character stands at " << actors.Position(other).x << ", " << actors.Position(other).z;
  ASSERT_FALSE(log_.Moves().empty());
  EXPECT_EQ(log_.Moves().back().actor, other);
  EXPECT_FLOAT_EQ(log_.Moves().back().x, ahead.x());

  // The client walks: the peer is told.
  ASSERT_NO_FATAL_FAILURE(ClientWalks());
  EXPECT_TRUE(PeerSeesMoveOf(peer, kClientCharacter)) << "the peer never saw the client move";

  // The peer strikes the wolf (80 hit points, 50 a strike): the client sees
  // the peer's skill and the wolf's hit points fall.
  ASSERT_TRUE(peer.UseSkill(kSkill, kWolf, 71));
  ASSERT_TRUE(Pump([&] { return !log_.CommandsOf(other, kCommandSkill).empty(); }))
      << "the client never saw the peer's skill";
  EXPECT_EQ(log_.CommandsOf(other, kCommandSkill)[0].value, kSkill);
  EXPECT_EQ(log_.CommandsOf(other, kCommandSkill)[0].target, kWolf);
  MirelActor* wolf = MirelActorManager::GetActor(kWolf);
  ASSERT_NE(wolf, nullptr);
  ASSERT_TRUE(Pump([&] { return wolf->PlayerData().CurHP() == 30; })) << wolf->PlayerData().CurHP();

  // The client strikes the same wolf and takes its last hit points: the peer
  // sees the client's skill, and both see the wolf die.
  ASSERT_NO_FATAL_FAILURE(ClientStrikesTheWolf());
  const auto cast = PeerSeesCommandOf(peer, kClientCharacter, kCommandSkill);
  ASSERT_TRUE(cast) << "the peer never saw the client's skill";
  EXPECT_EQ(cast->pc(0).command().value(), kSkill);
  ASSERT_TRUE(Pump([] {
    MirelActor* w = MirelActorManager::GetActor(kWolf);
    return !w || w->IsDead();
  })) << "the wolf never died on the client";
  ASSERT_TRUE(PeerSeesCommandOf(peer, kWolf, kCommandDead)) << "the peer never saw the wolf die";
  // Once each, however long both keep playing.
  Pump([] { return false; }, 60);
  EXPECT_EQ(log_.CommandsOf(kWolf, kCommandDead).size(), 1u);
  EXPECT_EQ(DeathsIn(peer.TakeAll(), kWolf), 0) << "a second death reached the peer";

  // The peer's link drops: its character leaves the client's field.
  peer.Drop();
  ASSERT_TRUE(Pump([&] { return !actors.HasActor(other); })) << "the peer's character stayed";
  EXPECT_TRUE(log_.Removed(other));
  EXPECT_TRUE(MirelNetwork::IsConnect);
  EXPECT_TRUE(actors.HasActor(kClientCharacter));
}

}  // namespace
