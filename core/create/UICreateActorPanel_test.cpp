/*
 * Checks the rules behind character creation one by one: cleaning and judging a name, choosing
 * random looks, sending the create request and reacting to the server's answer. The panel tests
 * run on the small tables of the fixture, where the male race has one allowed hair and the female
 * race none. A name travels from the popup through a confirmation box to the connector double, and
 * answers are fed straight into the panel's response handler. Name checks and weapon naming need
 * no panel, so they run as plain tests.
 */
#include "core/create/UICreateActorPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MirelHelper.h"
#include "core/create/CreateActorNameCheck.h"
#include "core/create/UICharacterCreatePopup.h"
#include "core/create/testing/CreatePanelTest.h"
#include "core/testing/TestLobbyMain.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/AgentTypes.h"

namespace {

using create_test::CreatePanelTest;

TEST(CreateActorNameCheckTest, CleaningAndChecksInOrder) {
  struct Case {
    std::string name;
    std::string key;
  };
  // The names of 2 and 12 letters pass, while 1 and 13 fail with different keys. The check sees
  // the cleaned text: "a" followed by U+FFFD shrinks to one letter and fails as too short, and a
  // lone emoji becomes empty and gets the key of an empty name.
  const std::vector<Case> cases = {
      {"ab", ""},
      {"abcdefghijkl", ""},
      {"a", "charCreate_UI_nickLetterNum"},
      {"abcdefghijklm", "charCreate_UI_nickErr"},
      {"  \xF0\x9F\x98\x80 ", "charCreate_UI_nickMake"},   // an emoji only
      {"a\xEF\xBF\xBD", "charCreate_UI_nickLetterNum"},  // U+FFFD removed
      {"a@", "charCreate_UI_nickSymbol"},
      {"abcdefghijklmn#", "charCreate_UI_nickSymbol"},  // the symbol wins over length
      {"", "charCreate_UI_nickMake"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CreateActorNameCheck::FailureKey(CreateActorNameCheck::Clean(c.name)), c.key) << c.name;
  }
  EXPECT_EQ(CreateActorNameCheck::Clean(" x\xF0\x9F\x8C\x80y "), "xy");
  // Malformed UTF-8 goes like U+FFFD: an emoji written as a surrogate pair,
  // an overlong A. None of it reaches the server.
  EXPECT_EQ(CreateActorNameCheck::Clean("x\xED\xA0\xBD\xED\xB8\x80y"), "xy");
  EXPECT_EQ(CreateActorNameCheck::Clean("x\xC1\x81y"), "xy");
}

TEST_F(CreatePanelTest, RaceMapListsRowsAndExcludedHairs) {
  const FaceHairDataKey& male = panel_->FaceHair(0);
  EXPECT_EQ(male.faceDataKeys, std::vector<int>({10}));
  EXPECT_EQ(male.hairDataKeys, std::vector<int>({20, 21}));
  // The excluded list holds positions in hairDataKeys, not keys: hair 20 carries createRndOn 1 and
  // stands at position 0, so the entry is 0.
  EXPECT_EQ(male.excludeHairDataIndex, std::vector<int>({0}));
}

TEST_F(CreatePanelTest, ShowSpawnsBothPreviewsAndPicksAllowedLooks) {
  panel_->Show(1);
  EXPECT_EQ(panel_->SlotIndex(), 1);
  EXPECT_EQ(panel_->SelectedRace(), 0);
  EXPECT_EQ(actors_.dummies.size(), 2u);
  // The looks are random, so the pick is repeated: hair 20 is excluded and 21 must come out each
  // time, with the colour indices below their exclusive upper limits.
  for (int i = 0; i < 20; ++i) {
    panel_->OnClickRandom();
    EXPECT_EQ(panel_->Slot(0)._hairDataKey, 21);
    EXPECT_LT(panel_->Slot(0)._hairColorIndex, 5);
    EXPECT_LT(panel_->Slot(0)._skinColorIndex, 6);
    EXPECT_LT(panel_->Slot(0)._eyeColorIndex, 5);
  }
  // Every hair of the female race is excluded: the pick still ends.
  panel_->OnRaceToggle(1, true);
  EXPECT_EQ(panel_->SelectedRace(), 1);
  // Hair 40 is the only female hair and is excluded, so a search for an allowed one would never
  // finish; the panel has to settle for it.
  EXPECT_EQ(panel_->Slot(1)._hairDataKey, 40);
}

TEST_F(CreatePanelTest, ConfirmedNameSendsTheCreateRequestForTheSlot) {
  panel_->Show(1);
  ConfirmName("  Hero ");
  const auto sent = port_.SentOf<KVNF::cs_login_create_pc_req>();
  ASSERT_EQ(sent.size(), 1u);
  // The surrounding spaces are gone, so the request carries the cleaned name and not the typed
  // one. The actor key 1 is the male row, the race Show selects.
  EXPECT_EQ(sent[0]->createinfo().pc_name(), "Hero");
  EXPECT_EQ(sent[0]->createinfo().actor_key(), 1);
  EXPECT_TRUE(popups_.Has("StartIndicator(false,true,true,30)"));
}

TEST_F(CreatePanelTest, FailingNameShowsItsMessageAndSendsNothing) {
  panel_->Show(0);
  // One letter is below the minimum. ConfirmName still needs a box to open for it; the failure
  // shows as a top text, and the request is held back.
  ConfirmName("a");
  EXPECT_TRUE(port_.SentOf<KVNF::cs_login_create_pc_req>().empty());
  ASSERT_EQ(tops_.size(), 1u);
  EXPECT_NE(tops_[0].find("charCreate_UI_nickLetterNum"), std::string::npos);
  EXPECT_TRUE(sound_.Played("event:/es2d/ui/cant_click"));
}

TEST_F(CreatePanelTest, EnterOffersTheNameLeftInTheFieldAgainAfterThePopupClosed) {
  panel_->Show(0);
  ConfirmName("Hero");
  ASSERT_EQ(port_.SentOf<KVNF::cs_login_create_pc_req>().size(), 1u);
  const std::size_t boxes = popups_.boxes.size();
  // Sets the field without showing the popup, so Enter has to work from the text alone.
  popup_->text = "Hero";  // left in the field after the popup closed
  panel_->OnEnterAction();
  ASSERT_EQ(popups_.boxes.size(), boxes + 1) << "the confirmation opens again";
  EXPECT_EQ(port_.SentOf<KVNF::cs_login_create_pc_req>().size(), 1u) << "nothing is sent before it is confirmed";
  popup_->text = "";
  panel_->OnEnterAction();
  ASSERT_EQ(popups_.boxes.size(), boxes + 2);
  // An empty name opens a box too, so the count grows either way and only the text tells the
  // message from the confirmation.
  EXPECT_NE(popups_.boxes.back().text.find("charCreate_UI_nickMake"), std::string::npos) << popups_.boxes.back().text;
}

TEST_F(CreatePanelTest, EveryAnswerStopsTheIndicator) {
  panel_->Show(1);
  struct Case {
    int result;
    std::string top;
  };
  // The two usermax codes share one message, and 5 stands for a result without a message of its
  // own, which is shown with its number.
  for (const Case& c : {Case{131078, "charCreate_UI_nickCheck"}, Case{131092, "charCreate_UI_create_usermax"},
                        Case{131093, "charCreate_UI_create_usermax"}, Case{5, "errorCode:5"}}) {
    // Empties the list for each answer, so the size check below counts one message per result.
    tops_.clear();
    KVNF::sc_login_create_pc_res res;
    res.set_result(c.result);
    panel_->On_sc_login_create_pc_res(AGENTTYPE::FIELD, 0, res);
    EXPECT_TRUE(popups_.Has("StopIndicator()")) << c.result;
    ASSERT_EQ(tops_.size(), 1u);
    EXPECT_NE(tops_[0].find(c.top), std::string::npos) << c.result;
  }
  MirelHelper::characterIdText = "acc";
  KVNF::sc_login_create_pc_res ok;
  ok.set_result(0);
  panel_->On_sc_login_create_pc_res(AGENTTYPE::FIELD, 0, ok);
  const auto select = port_.SentOf<KVNF::cs_login_select_pc_req>();
  // A successful creation goes straight on to selecting the character, under a new indicator.
  ASSERT_EQ(select.size(), 1u);
  EXPECT_TRUE(popups_.Has("StartIndicator(true,true,true,30)"));
}

TEST_F(CreatePanelTest, HidingClearsTheSlotsAndDisablingResetsTheLobbyCamera) {
  panel_->Show(0);
  panel_->Hide();
  EXPECT_TRUE(actors_.dummies.empty());
  EXPECT_EQ(panel_->SelectedRace(), -1);
  EXPECT_EQ(lobby_->cameraResets, 1);
  panel_->Show(0);
  // Exactly two previews after reopening means the hidden ones were removed and not kept beside
  // the new pair.
  EXPECT_EQ(actors_.dummies.size(), 2u);
}

TEST(CreatePanelWeaponTest, WeaponTogglesNameTheirTypesAndSkillPoints) {
  struct Case {
    int race, index;
    WeaponItemType type;
    std::string point;
  };
  // The race gives the prefix, humanm or humanw, and the weapon the middle part. Toggle 4 is the
  // exception: its type is Fist, but it plays the sword's point.
  for (const Case& c : {Case{0, 0, WeaponItemType::Sword, "humanm_sword_skill"},
                        Case{0, 1, WeaponItemType::Bow, "humanm_bow_skill"},
                        Case{1, 2, WeaponItemType::Wand, "humanw_wand_skill"},
                        Case{1, 3, WeaponItemType::Cball, "humanw_cball_skill"},
                        Case{1, 4, WeaponItemType::Fist, "humanw_sword_skill"}}) {
    EXPECT_EQ(UICreateActorPanel::WeaponOfToggle(c.index), c.type) << c.index;
    EXPECT_EQ(UICreateActorPanel::WeaponSkillPoint(c.race, c.index), c.point);
  }
}

}  // namespace
