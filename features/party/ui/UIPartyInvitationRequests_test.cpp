// The party invitation window's request buttons: they follow the
// invitations and the members of the player's party.
#include "features/party/ui/UIPartyInvitationPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "features/party/model/MirelPartyManager.h"
#include "features/party/ui/UIPartyInvitationItem.h"
#include "features/party/ui/UIPartyRequestBtn.h"
#include "features/party/ui/testing/PartyInvitationPanelTest.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "net/connector/records/party.pb.h"

namespace {

using State = UIPartyRequestBtn::PartyRequestBtnStateType;

TEST_F(PartyInvitationPanelTest, RequestButtonsFollowInvitationsAndMembers) {
  Player(5001, "1@5001", "invited", 20, 1);
  Player(12, "1@12", "member", 10, 1);
  KVNF::sc_friend_list_res reply;
  AddSlot(reply, "1@5001", "invited");
  AddSlot(reply, "1@12", "member");
  Answer(reply);
  KVNF::Party state;
  state.set_id(5);
  state.mutable_info()->set_leader_id(self->InstanceID());
  for (std::int64_t id : {self->InstanceID(), std::int64_t{12}}) state.add_members()->set_id(id);
  KVNF::PartyInvited* invited = state.add_invited();
  invited->set_id(5001);
  invited->set_char_id(1);
  invited->set_timeout(30);
  party.PartyInit(&state);
  party.EventPartyPush.Invoke();
  EXPECT_EQ(panel->Cell(0)->_requestButton->GetPartyButtonStateType(), State::RequestingParty);
  EXPECT_EQ(panel->Cell(1)->_requestButton->GetPartyButtonStateType(), State::MyParty);
}

}  // namespace
