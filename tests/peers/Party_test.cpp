// A party of the assembled client and a scripted peer: the client invites
// the peer, who accepts; the client's HUD lists the peer with its hit
// points beside the client's own; the peer walks up to the wolf and
// strikes it, and the party's view of the peer follows; the leader kicks
// the peer and the party ends on both sides.
#include <algorithm>

#include "features/party/model/MirelPartyManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "net/connector/records/party.pb.h"
#include "services/ActorsFace.h"
#include "tests/peers/PeersTestFixture.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupView.h"
#include "ui/hud/field/UIPartyMemberListItem.h"
#include "ui/hud/field/UIPartyMemberListPanel.h"

namespace {

constexpr int kPartyTestSkill = 1101;
constexpr int kInviteRequest = 2, kInviteAccept = 5, kKickOut = 7;

class PartyTest : public PeersTestFixture {
 protected:
  // The centre message box shows a request whose text starts so: its
  // confirm button is tapped.
  void ConfirmBox(const std::string& start) {
    UIPopupView* box = nullptr;
    ASSERT_TRUE(Pump([&] {
      box = UIPopupManager::View(0);
      return box && box->sceneObject()->activeInHierarchy() && box->_mainContentsText &&
             box->_mainContentsText->text().starts_with(start);
    }, 600)) << "no box starting with " << start;
    ASSERT_TRUE(box->_positiveBtn);
    box->_positiveBtn->onClick.Invoke();
  }
  static std::optional<KVNF::sc_party_command_push> PeerGetsCommand(DevPeer& peer, int type) {
    return peer.Next<KVNF::sc_party_command_push>([type](const KVNF::sc_party_command_push& p) {
      return std::any_of(p.pc().begin(), p.pc().end(), [type](const KVNF::PartyCommand& c) { return c.id() == type; });
    });
  }
};

TEST_F(PartyTest, TheClientMakesAPartyWithThePeerSeesItFightAndKicksIt) {
  ASSERT_NO_FATAL_FAILURE(AddPeerCharacters(1));
  ASSERT_NO_FATAL_FAILURE(StartClientInPlay());
  ActorsFace& actors = ActorsFace::Get();
  DevPeer peer(PeerOptions());
  ASSERT_TRUE(peer.Connect()) << peer.Error();
  ASSERT_TRUE(peer.Login("peer-0")) << peer.Error();
  ASSERT_TRUE(peer.SelectCharacter(0)) << peer.Error();
  ASSERT_TRUE(peer.EnterField()) << peer.Error();
  const std::int64_t other = peer.CharacterId();
  ASSERT_TRUE(Pump([&] { return actors.HasActor(other); })) << "the client never showed the peer";

  // The client invites the peer's character and confirms.
  MirelPartyManager* party = MirelPartyManager::Get();
  ASSERT_NE(party, nullptr);
  party->UIShowPartyInvitationPopup(other);
  ASSERT_NO_FATAL_FAILURE(ConfirmBox("Invite "));
  ASSERT_TRUE(Pump([&] { return party->IsInvited(other); })) << "the invitation never came back to the client";
  EXPECT_TRUE(party->isLeader(kClientCharacter));

  // The peer is asked and accepts.
  const auto asked = PeerGetsCommand(peer, kInviteRequest);
  ASSERT_TRUE(asked) << "the peer was never asked";
  KVNF::cs_party_action_req accept;
  accept.mutable_command()->set_id(kInviteAccept);
  accept.mutable_command()->set_target_id(asked->pc(0).owner_aid());
  accept.mutable_command()->set_sub_id(asked->pc(0).sub_id());
  ASSERT_TRUE(peer.Send(accept));

  // Both are members; the HUD's party list shows the peer with its hit
  // points, and the player's own record has its own.
  ASSERT_TRUE(Pump([&] { return party->isPartyMember(other) && !party->IsInvited(other); }))
      << "the peer never joined on the client";
  EXPECT_TRUE(party->isPartyMember(kClientCharacter));
  ASSERT_EQ(party->GetPartyMembers().size(), 2u);
  EXPECT_GT(party->GetPartyMember(kClientCharacter)->record().hp_max(), 0);
  UIPartyMemberListPanel* list = nullptr;
  ASSERT_TRUE(Pump([&] {
    list = UIPartyMemberListPanel::Get();
    return list && list->GetItem(other);
  }, 600)) << "the HUD's party list never showed the peer";
  UIPartyMemberListItem* entry = list->GetItem(other);
  ASSERT_TRUE(entry->_hpGauge);
  EXPECT_FLOAT_EQ(entry->_hpGauge->fillAmount(), 1.0f) << "a full peer";

  // The peer walks up to the wolf and strikes it: the party's view of the
  // peer follows it there.
  KVNF::Position ahead;
  ahead.set_x(4);
  ahead.set_z(3);
  ASSERT_TRUE(peer.Move(ahead, 300));
  ASSERT_TRUE(peer.UseSkill(kPartyTestSkill, kWolf, 81));
  ASSERT_TRUE(Pump([&] {
    const KVNFCopyClass::PartyMember* m = party->GetPartyMember(other);
    return m && std::abs(m->record().pos().x() - ahead.x()) < 0.01f && std::abs(m->record().pos().z() - ahead.z()) < 0.01f;
  })) << "the party's view of the peer never moved";
  EXPECT_TRUE(party->IsMoving(other));

  // The leader kicks the peer: the peer is told and out, the client's
  // party of one ends.
  party->UIShowPartyBan(other);
  ASSERT_NO_FATAL_FAILURE(ConfirmBox("Remove "));
  const auto kicked = peer.Next<KVNF::sc_party_command_push>(
      [](const KVNF::sc_party_command_push& p) { return p.partyupdate().exit(); });
  ASSERT_TRUE(kicked) << "the peer was never told";
  ASSERT_GT(kicked->pc_size(), 0);
  EXPECT_EQ(kicked->pc(0).id(), kKickOut);
  ASSERT_TRUE(Pump([&] { return party->PartyInstanceID() == -1 && party->GetPartyMembers().empty(); }))
      << "the client's party never ended";
  EXPECT_EQ(list->GetItem(other), nullptr);
}

}  // namespace
