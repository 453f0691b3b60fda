// The arena with a scripted peer: the client goes to the waiting room and
// its HUD shows the match panel; the client's friendly search and the
// peer's search are matched; the client counts down to the fight and sees
// both fighters; the peer strikes until the client falls, and the client
// sees its defeat with its new points while the peer is told its victory;
// the arena's window then lists both new ratings.
#include <chrono>
#include <memory>

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "features/pvp/hud/UIHUDPvP.h"
#include "features/pvp/hud/UIHUDPvPCharacterInformation.h"
#include "features/pvp/hud/UIHUDPvPMatch.h"
#include "features/pvp/hud/UIHUDPvPResult.h"
#include "features/pvp/hud/UIHUDPvPStart.h"
#include "features/pvp/hud/UIViewCharacterInformation.h"
#include "features/pvp/model/MirelPvpDataContext.h"
#include "features/pvp/model/MirelPvpManager.h"
#include "features/pvp/model/ReturnPVPAction.h"
#include "features/pvp/ui/UIPvPPanel.h"
#include "features/pvp/ui/UIViewPvpRankList.h"
#include "engine/ui/Button.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "platform/web/UIEventWebview.h"
#include "services/PvpFace.h"
#include "services/UIFrameworkFace.h"
#include "tests/peers/PeersTestFixture.h"
#include "tools/devfield/DevFieldPvp.h"

namespace {

using UI::PVP::PvpState;
using namespace UI::HUD::Pvp;
using Arena = devfield::DevFieldPvp;

constexpr int kSkill = 1101;

class PvpTest : public PeersTestFixture {
 protected:
  // The peer's next pushed PvP control record of the status.
  static std::optional<KVNF::PCControlPvp> PeerPushOf(DevPeer& peer, int status) {
    const auto push = peer.Next<KVNF::sc_channel_update_push>([status](const KVNF::sc_channel_update_push& p) {
      return p.controlupdate_size() > 0 && p.controlupdate(0).has_update_pvp() &&
             p.controlupdate(0).update_pvp().status() == status;
    });
    if (!push) return std::nullopt;
    return push->controlupdate(0).update_pvp();
  }
};

TEST_F(PvpTest, TwoPlayersAreMatchedCountedDownAndFightUntilOneFalls) {
  ASSERT_NO_FATAL_FAILURE(AddPeerCharacters(1));
  ASSERT_NO_FATAL_FAILURE(StartClientInPlay());
  DevPeer peer(PeerOptions());
  ASSERT_TRUE(peer.Connect()) << peer.Error();
  ASSERT_TRUE(peer.Login("peer-0")) << peer.Error();
  ASSERT_TRUE(peer.SelectCharacter(0)) << peer.Error();
  const std::int64_t other = peer.CharacterId();
  ASSERT_TRUE(peer.EnterField()) << peer.Error();
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  ASSERT_TRUE(Pump([] { return UIEventWebview::Get() == nullptr; }));

  // The window's stadium button: into the waiting room, where the HUD
  // opens on the match panel.
  Network::PVP::ReturnPVPAction::Send(Arena::kStadium, UI::PVP::ControlType::GoToWaitRoom,
                                      UI::PVP::MatchType::Friendly);
  ASSERT_TRUE(Pump([] { return UIHUDPvPMatch::Get() != nullptr && UIHUDPvP::Get() != nullptr; }))
      << "the match panel never showed";
  // Its stage information has come: the season runs, and the busy
  // indicator of the request is gone.
  ASSERT_TRUE(Pump([] {
    return UIHUDPvP::Get()->CurrentPvpType() != nullptr && MirelPvpDataContext::Instance().pvpData.pvp_status == 1 &&
           !UIFrameworkFace::Get().IsNetworkProgressOpen();
  })) << "the arena's stage information never came";

  // The client's friendly search, then the peer's.
  UIHUDPvPMatch* match = UIHUDPvPMatch::Get();
  ASSERT_TRUE(match->_friendlyButton->interactable());
  road_.Tap(*match->_friendlyButton);
  ASSERT_TRUE(Pump([] { return MirelPvpManager::CurrentState() == PvpState::MatchingFriendly; }))
      << "the client never queued";
  KVNF::cs_pvp_stage_control_req search;
  search.set_control_type(Arena::kMatchSearch);
  search.set_matching_type(1);
  search.set_stadium_key(Arena::kPvpType);
  ASSERT_TRUE(peer.Send(search));

  // Matched: the countdown, then the fight with both fighters shown.
  ASSERT_TRUE(Pump([] { return UIHUDPvPStart::Get() != nullptr; })) << "no countdown";
  EXPECT_EQ(MirelPvpManager::CurrentState(), PvpState::PvpStartWait);
  ASSERT_TRUE(Pump([] { return UIHUDPvPStart::Get() && UIHUDPvPStart::Get()->IsCountingDown(); }))
      << "the countdown never counted";
  ASSERT_TRUE(Pump([] { return UIHUDPvPCharacterInformation::Get() != nullptr; })) << "the fight never started";
  EXPECT_EQ(MirelPvpManager::CurrentState(), PvpState::PvpStart);
  EXPECT_EQ(UIHUDPvPStart::Get(), nullptr);
  UIHUDPvPCharacterInformation* fighters = UIHUDPvPCharacterInformation::Get();
  ASSERT_TRUE(Pump([&] { return fighters->_mine->Actor() && fighters->_enemy->Actor(); }));
  EXPECT_EQ(fighters->_enemy->Actor()->InstanceID(), other);
  EXPECT_TRUE(UIHUDPvP::Get()->_exitButton->sceneObject()->activeSelf());
  ASSERT_TRUE(PeerPushOf(peer, Arena::kStart)) << "the peer never fought";

  // The peer strikes twice: the client's gauge falls, then the client falls.
  ASSERT_TRUE(peer.UseSkill(kSkill, kClientCharacter, 91));
  ASSERT_TRUE(Pump([&] { return fighters->_mine->ShownHp() == 50; })) << fighters->_mine->ShownHp();
  // The peer strikes again once the server says its skill is ready.
  ASSERT_TRUE(Pump([&] {
    return peer
        .Next<KVNF::sc_channel_update_push>(
            [](const KVNF::sc_channel_update_push& p) {
              return p.controlupdate_size() > 0 && p.controlupdate(0).update_skill_size() > 0 &&
                     p.controlupdate(0).update_skill(0).key() == kSkill &&
                     p.controlupdate(0).update_skill(0).active().state() == 0;
            },
            std::chrono::milliseconds(0))
        .has_value();
  })) << "the peer's skill never came ready";
  ASSERT_TRUE(peer.UseSkill(kSkill, kClientCharacter, 92));
  ASSERT_TRUE(Pump([] { return UIHUDPvPResult::Get() != nullptr; })) << "the client never saw the result";
  EXPECT_EQ(MirelPvpManager::CurrentState(), PvpState::PvpFinish);
  const KVNF::PCControlPvp_Result& lost = UIHUDPvPResult::Get()->Result();
  EXPECT_EQ(lost.result(), 2);
  EXPECT_FLOAT_EQ(lost.add_point(), -Arena::kLosePoint);
  EXPECT_FLOAT_EQ(lost.total_point(), Arena::kStartPoint - Arena::kLosePoint);
  EXPECT_TRUE(Pump([] { return UIHUDPvPCharacterInformation::Get() == nullptr; })) << "the fighters never slid away";
  // The fallen player's death closes the top bar's contents when it is
  // played out; the window opens after it.
  EXPECT_TRUE(Pump([] {
    const MirelControlActor* self = MirelControlActor::Get();
    return self && (self->ActorStateMachine().IsState(MirelActorStateType::Dead) ||
                    self->ActorStateMachine().IsReserveState(MirelActorStateType::Dead));
  })) << "the client's fall was never played";
  const auto won = PeerPushOf(peer, Arena::kFinish);
  ASSERT_TRUE(won) << "the peer never heard of its victory";
  EXPECT_EQ(won->result().result(), 1);
  EXPECT_FLOAT_EQ(won->result().total_point(), Arena::kStartPoint + Arena::kWinPoint);

  // The arena's window lists both new ratings, the winner first.
  PvpFace::Get().OpenPvPPanel("pvp_raid_ai");
  ASSERT_TRUE(Pump([] {
    const UIPvPPanel* window = UIPvPPanel::GetDefault();
    return window && window->RankList() && window->RankList()->List().size() == 2;
  })) << "the arena's ranking never listed both players";
  const auto& ranking = UIPvPPanel::GetDefault()->RankList()->List();
  EXPECT_EQ(ranking[0].user_info().char_id(), other);
  EXPECT_EQ(ranking[0].score(), Arena::kStartPoint + Arena::kWinPoint);
  EXPECT_EQ(ranking[1].user_info().char_id(), kClientCharacter);
  EXPECT_EQ(ranking[1].score(), Arena::kStartPoint - Arena::kLosePoint);
}

}  // namespace
