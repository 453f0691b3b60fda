// The party invitation window: the players of the capsule who can be
// invited, best first, in cells that show them or stay empty, the name
// search and the close. Its request buttons' tests are in
// UIPartyInvitationRequests_test.cpp.
#include "features/party/ui/UIPartyInvitationPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/party/ui/UIPartyInvitationItem.h"
#include "features/party/ui/UIPartyRequestBtn.h"
#include "features/party/ui/testing/PartyInvitationPanelTest.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "net/connector/records/shared_content.pb.h"

namespace {

using State = UIPartyRequestBtn::PartyRequestBtnStateType;

TEST_F(PartyInvitationPanelTest, AnEmptyCapsuleShowsTheEmptyTextOverEmptyCells) {
  // The request is on record before the test asks for anything, so the fixture has already shown
  // the window. Answer then plays the service's reply.
  EXPECT_TRUE(chat.Has("RequestUsersInCapsule()"));
  Answer({});
  EXPECT_EQ(panel->RealItemCount(), 0);
  EXPECT_TRUE(panel->_emptyObject->activeSelf());
  EXPECT_FALSE(panel->_userListObject->activeSelf());
  ASSERT_GT(panel->LIST_MIN_COUNT, 0);
  // The padding holds for zero players as well: the cells are made although the object around them
  // is inactive.
  EXPECT_EQ(panel->CellCount(), panel->LIST_MIN_COUNT);
}

// Of seven slots three remain. The full party, the offline player, the player himself and the one
// without an actor each fail a different check, so a broken check shows up as a wrong count.
TEST_F(PartyInvitationPanelTest, OnlyPlayersWhoCanBeInvitedNowAreListedBestFirst) {
  Player(11, "1@11", "low", 10, 1);
  Player(12, "1@12", "high", 50, 1);
  Player(13, "1@13", "stranger", 90, 2);
  Player(14, "1@14", "full", 30, 1);
  Player(15, "1@15", "offline", 30, 1);
  KVNF::sc_friend_list_res reply;
  AddSlot(reply, "1@13", "stranger");
  AddSlot(reply, "1@11", "low");
  AddSlot(reply, "1@12", "high");
  // The party of 3 meets the member limit exactly, which tests the boundary of the comparison.
  AddSlot(reply, "1@14", "full", 1, 3);
  AddSlot(reply, "1@15", "offline", 0);
  AddSlot(reply, self->Guid(), "me");
  AddSlot(reply, "1@99", "elsewhere");  // no actor here
  Answer(reply);
  ASSERT_EQ(panel->RealItemCount(), 3);
  EXPECT_FALSE(panel->_emptyObject->activeSelf());
  EXPECT_TRUE(panel->_userListObject->activeSelf());
  // The reply's order is stranger, low, high. Level 50 beats level 10 within world 1, and level 90
  // of world 2 still comes last.
  EXPECT_EQ(NameOf(0), "high");
  EXPECT_EQ(NameOf(1), "low");
  EXPECT_EQ(NameOf(2), "stranger") << "the player's own world comes first";
  EXPECT_EQ(NameOf(3), "") << "cells past the players are empty";

  // Inside a dimension PK capsule only players of the player's world are listed.
  self->SetCapsulePKType(MirelControlActor::PKType::DementionFreePK);
  // The capsule's PK type is read while a reply is filtered, so the list has to be asked for again
  // before the change shows. The stranger of world 2 then drops out and high and low remain.
  panel->UpdateUserList();
  Answer(reply);
  EXPECT_EQ(panel->RealItemCount(), 2);
}

TEST_F(PartyInvitationPanelTest, MorePlayersThanCellsAreAllListed) {
  KVNF::sc_friend_list_res reply;
  // Two more than the minimum, so that the player count and not the padding decides the number of
  // cells.
  const int count = panel->LIST_MIN_COUNT + 2;
  for (int i = 0; i < count; ++i) {
    const std::string guid = "1@" + std::to_string(20 + i);
    Player(20 + i, guid, "p" + std::to_string(i), 10 + i, 1);
    AddSlot(reply, guid, "p" + std::to_string(i));
  }
  Answer(reply);
  EXPECT_EQ(panel->RealItemCount(), count);
  EXPECT_EQ(panel->CellCount(), count);
  EXPECT_FALSE(panel->_emptyObject->activeSelf());
}

TEST_F(PartyInvitationPanelTest, EntriesShowTheirPlayerOrStayEmpty) {
  // The name holds a backslash and the letter n, not a line break; the entry is expected to turn
  // the pair into a real one.
  MirelActor* twoLines = Player(11, "1@11", "two\\nlines", 12, 1);
  Player(12, "1@12", "unarmed", 99, 1, false);
  KVNF::sc_friend_list_res reply;
  AddSlot(reply, "1@11", "two\\nlines");
  AddSlot(reply, "1@12", "unarmed");
  Answer(reply);
  ASSERT_EQ(panel->RealItemCount(), 2);
  // Level 99 sorts before level 12, so the unarmed player has cell 0. He still counts among the
  // two listed players, although his cell looks empty.
  UIPartyInvitationItem* unarmed = panel->Cell(0);
  ASSERT_NE(unarmed, nullptr);
  EXPECT_EQ(unarmed->instanceID, 0) << "a player without a weapon is an empty cell";
  EXPECT_EQ(unarmed->_levelText->text(), "-");
  EXPECT_TRUE(unarmed->_emptyObject->activeSelf());
  UIPartyInvitationItem* item = panel->Cell(1);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->instanceID, twoLines->InstanceID());
  EXPECT_EQ(item->_levelText->text(), "Lv.12");
  EXPECT_EQ(item->_nicknameText->text(), "two\nlines");
  EXPECT_EQ(item->_requestButton->GetPartyButtonStateType(), State::PosibleParty);
}

// A cell's weapon sprite is given back when another replaces it, when the
// cell goes, and at once when it comes after the cell went.
TEST_F(PartyInvitationPanelTest, ACellGivesItsWeaponSpriteBack) {
  Player(11, "1@11", "armed", 12, 1);
  KVNF::sc_friend_list_res reply;
  AddSlot(reply, "1@11", "armed");
  Answer(reply);
  UIPartyInvitationItem* item = panel->Cell(0);
  ASSERT_NE(item, nullptr);
  // Sprites arrive only when the test completes the pending loads, which lets it choose the moment
  // of each arrival.
  assets.CompleteAll();
  ASSERT_NE(item->_weaponIcon->sprite(), nullptr);
  // The name is copied now, because the image it comes from is destroyed further down.
  const std::string path = item->_weaponIcon->sprite()->name();
  const auto releasedWeapons = [&] { return std::count(assets.released.begin(), assets.released.end(), path); };
  const std::string weapon = UIPartyInvitationItem::WeaponTypeOf(*MirelActorManager::GetActor(item->instanceID));
  // Setting the same weapon again starts another load of the same sprite, so the counts below all
  // concern one path.
  item->SetWeaponIcon(weapon);
  assets.CompleteAll();
  EXPECT_EQ(releasedWeapons(), 1) << "the first sprite went when the second came";
  // This load is left pending on purpose: the cell is destroyed before it completes. The
  // destruction gives back the sprite on show, and the late arrival makes the third release.
  item->SetWeaponIcon(weapon);
  engine::Object::DestroyImmediate(item->sceneObject());
  EXPECT_EQ(releasedWeapons(), 2) << "the shown sprite went with the cell";
  assets.CompleteAll();
  EXPECT_EQ(releasedWeapons(), 3) << "the late sprite is given back";
}

TEST_F(PartyInvitationPanelTest, SearchesNeedANameAndOpenOnlyAnOnlinePlayer) {
  panel->_nicknameInput->SetText("   ");
  panel->OnClickSearchButton();
  ASSERT_EQ(framework.boxes.size(), 1u);
  // A result of 0 from rfind with start 0 means that the call begins with that text, so this
  // refuses a search with any argument.
  for (const std::string& call : chat.calls) EXPECT_NE(call.rfind("RequestFindUser", 0), 0u) << "no blank name goes out";

  panel->_nicknameInput->SetText(" Kim ");
  panel->OnClickSearchButton();
  // The blanks around the name are trimmed before it is sent.
  EXPECT_TRUE(chat.Has("RequestFindUser(Kim)"));
  KVNF::sc_friend_list_res reply;
  AddSlot(reply, "1@7", "Kim", 0);
  // The recorded callback is run by hand. It runs again below with the same slot set online, so
  // the status alone makes the difference between the message and the popup.
  chat.findAnswer(reply);
  EXPECT_TRUE(fieldHud.Has("OpenTopMessageByKey(party_system_config_09)"));
  EXPECT_FALSE(chat.Has("ShowUserInfoPopup(1@7,Kim)"));

  reply.mutable_result(0)->mutable_extra()->set_online_status(1);
  chat.findAnswer(reply);
  EXPECT_TRUE(chat.Has("ShowUserInfoPopup(1@7,Kim)"));
}

TEST_F(PartyInvitationPanelTest, ClosingDestroysTheWindow) {
  EXPECT_TRUE(panel->IsShow());
  panel->OnClickCloseButton();
  // The window is gone only after a frame has passed; the reference then reads as null.
  Frame();
  EXPECT_EQ(panel.Get(), nullptr);
}

}  // namespace
