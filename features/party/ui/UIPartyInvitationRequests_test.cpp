// The party invitation window's request buttons: they follow the
// invitations and the members of the player's party.
#include "features/party/ui/UIPartyInvitationPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "features/party/model/MirelPartyManager.h"
#include "features/party/ui/UIPartyInvitationItem.h"
#include "features/party/ui/UIPartyRequestBtn.h"
#include "features/party/ui/testing/PartyInvitationPanelTest.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "net/connector/records/party.pb.h"

namespace {

using State = UIPartyRequestBtn::PartyRequestBtnStateType;

// Level 20 puts the invited player in cell 0 and level 10 puts the member in cell 1. The party
// state is set after the list was answered, so the buttons can change only through a new binding
// of the cells.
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
  // The party holds the player and actor 12, while 5001 is only among the invited, so each cell
  // must come out with a different state.
  for (std::int64_t id : {self->InstanceID(), std::int64_t{12}}) state.add_members()->set_id(id);
  KVNF::PartyInvited* invited = state.add_invited();
  invited->set_id(5001);
  invited->set_char_id(1);
  invited->set_timeout(30);
  party.PartyInit(&state);
  // The push runs the panel's OnPartyUpdate, which refreshes the cells without another request to
  // the service.
  party.EventPartyPush.Invoke();
  EXPECT_EQ(panel->Cell(0)->_requestButton->GetPartyButtonStateType(), State::RequestingParty);
  EXPECT_EQ(panel->Cell(1)->_requestButton->GetPartyButtonStateType(), State::MyParty);
}

// A tap at the middle of a row's request button reaches that button, not
// the request widget's own button drawn inside it.
TEST_F(PartyInvitationPanelTest, ATapOnARowsRequestButtonReachesIt) {
  engine::EventSystem* events = engine::testing::UiTestScene::MakeEventSystem();
  engine::Canvas* canvas = engine::testing::UiTestScene::MakeCanvas("TapCanvas", 50);
  // The row stands alone on its own canvas, without the window or its list, so nothing else can
  // take the tap.
  engine::SceneObject* row = UIPartyInvitationItem::Build(canvas->transform());
  row->SetActive(true);
  auto* item = row->GetComponent<UIPartyInvitationItem>();
  ASSERT_NE(item, nullptr);
  engine::Button* request = item->_requestButton->PartyReqBtn();
  ASSERT_NE(request, nullptr);
  engine::PointerEventData pointer(events);
  pointer.position = engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(request->sceneObject()));
  std::vector<engine::RaycastResult> hits;
  events->RaycastAll(pointer, hits);
  ASSERT_FALSE(hits.empty());
  // The front hit may be a graphic inside the button, so the test asks which object would handle
  // its click and compares that one.
  EXPECT_EQ(engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(hits.front().sceneObject.Get()),
            request->sceneObject());
  // Both objects are destroyed at once, so that no canvas or event system is left for the next
  // test.
  engine::Object::DestroyImmediate(canvas->sceneObject());
  engine::Object::DestroyImmediate(events->sceneObject());
}

}  // namespace
