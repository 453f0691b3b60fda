#include "core/create/UICreateActorPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MirelHelper.h"
#include "core/create/CreateActorNameCheck.h"
#include "core/create/CreationLobbyPort.h"
#include "core/create/LobbyActorServices.h"
#include "core/create/LobbySoundServices.h"
#include "core/create/LobbyUIServices.h"
#include "core/create/UICharacterCreatePopup.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "net/connector/records/login.pb.h"
#include "net/session/DEZConnectorPort.h"
#include "net/session/testing/FakeConnectorPort.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

TEST(CreateActorNameCheckTest, CleaningAndChecksInOrder) {
  struct Case {
    std::string name;
    std::string key;
  };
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
}

class CreatePanelTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MirelHelper::ResetForTests();
    LobbyUIServices::Install(&ui_);
    LobbySoundServices::Install(&sound_);
    LobbyActorServices::Install(&actors_);
    CreationLobbyPort::Install(&lobby_);
    DEZConnectorPort::Install(&port_);
    MirelHelper::ShowTopMessage = [this](const std::string& text, float, int) { tops_.push_back(text); };
    tables_
        .Add("GameActorData", R"([{"key": 1, "klass": "humanM"}, {"key": 2, "klass": "humanW"}])")
        .Add("GameFaceType", R"([{"key": 10, "Type": "face", "klass": "humanM", "itemkey": 0},
                                 {"key": 20, "Type": "hair", "klass": "humanM", "itemkey": 0, "createRndOn": 1},
                                 {"key": 21, "Type": "hair", "klass": "humanM", "itemkey": 0},
                                 {"key": 30, "Type": "face", "klass": "humanW", "itemkey": 0},
                                 {"key": 40, "Type": "hair", "klass": "humanW", "itemkey": 0, "createRndOn": 1}])")
        .Open();
    engine::SceneObject* root = engine::SceneObject::Create("createActorPanel");
    popup_ = engine::SceneObject::Create("popup", root->transform())->AddComponent<UICharacterCreatePopup>();
    popup_->sceneObject()->SetActive(false);
    root->SetActive(false);
    panel_ = root->AddComponent<UICreateActorPanel>();
    panel_->_uiCharacterCreatePopup = popup_;
    root->SetActive(true);
    panel_->SetRandomSeed(7);
  }
  void TearDown() override {
    EngineTest::TearDown();
    LobbyUIServices::Install(nullptr);
    LobbySoundServices::Install(nullptr);
    LobbyActorServices::Install(nullptr);
    CreationLobbyPort::Install(nullptr);
    DEZConnectorPort::Install(nullptr);
    MirelHelper::ResetForTests();
  }
  void ConfirmName(const std::string& name) {
    popup_->Show();
    popup_->text = name;
    popup_->OnClickPositiveBtn();
    ASSERT_FALSE(ui_.boxes.empty());
    ui_.boxes.back().onConfirm();
    frames.Step();
  }

  tablebuilder::FixtureTables tables_;
  LobbyUIServices ui_;
  LobbySoundServices sound_;
  LobbyActorServices actors_;
  CreationLobbyPort lobby_;
  FakeConnectorPort port_;
  std::vector<std::string> tops_;
  UICharacterCreatePopup* popup_ = nullptr;
  UICreateActorPanel* panel_ = nullptr;
};

TEST_F(CreatePanelTest, RaceMapListsRowsAndExcludedHairs) {
  const FaceHairDataKey& male = panel_->FaceHair(0);
  EXPECT_EQ(male.faceDataKeys, std::vector<int>({10}));
  EXPECT_EQ(male.hairDataKeys, std::vector<int>({20, 21}));
  EXPECT_EQ(male.excludeHairDataIndex, std::vector<int>({0}));
}

TEST_F(CreatePanelTest, ShowSpawnsBothPreviewsAndPicksAllowedLooks) {
  panel_->Show(1);
  EXPECT_EQ(panel_->SlotIndex(), 1);
  EXPECT_EQ(panel_->SelectedRace(), 0);
  EXPECT_EQ(actors_.actors.size(), 2u);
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
  EXPECT_EQ(panel_->Slot(1)._hairDataKey, 40);
}

TEST_F(CreatePanelTest, ConfirmedNameSendsTheCreateRequestForTheSlot) {
  panel_->Show(1);
  ConfirmName("  Hero ");
  const auto sent = port_.SentOf<KVNF::cs_login_create_pc_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->createinfo().pc_name(), "Hero");
  EXPECT_EQ(sent[0]->createinfo().actor_key(), 1);
  EXPECT_TRUE(ui_.Has("StartIndicator:false,true,true,30"));
}

TEST_F(CreatePanelTest, FailingNameShowsItsMessageAndSendsNothing) {
  panel_->Show(0);
  ConfirmName("a");
  EXPECT_TRUE(port_.SentOf<KVNF::cs_login_create_pc_req>().empty());
  ASSERT_EQ(tops_.size(), 1u);
  EXPECT_NE(tops_[0].find("charCreate_UI_nickLetterNum"), std::string::npos);
  EXPECT_TRUE(sound_.Has("PlaySound:event:/es2d/ui/cant_click"));
}

TEST_F(CreatePanelTest, EnterActsOnlyWhileThePopupIsShown) {
  panel_->Show(0);
  ConfirmName("Hero");
  ASSERT_EQ(port_.SentOf<KVNF::cs_login_create_pc_req>().size(), 1u);
  const std::size_t boxes = ui_.boxes.size();
  popup_->text = "Hero";  // left in the field after the popup closed
  panel_->OnEnterAction();
  EXPECT_EQ(ui_.boxes.size(), boxes);
  popup_->Show();
  popup_->text = "Hero";
  panel_->OnEnterAction();
  EXPECT_EQ(ui_.boxes.size(), boxes + 1);
}

TEST_F(CreatePanelTest, EveryAnswerStopsTheIndicator) {
  panel_->Show(1);
  struct Case {
    int result;
    std::string top;
  };
  for (const Case& c : {Case{131078, "charCreate_UI_nickCheck"}, Case{131092, "charCreate_UI_create_usermax"},
                        Case{131093, "charCreate_UI_create_usermax"}, Case{5, "errorCode:5"}}) {
    tops_.clear();
    ui_.calls.clear();
    KVNF::sc_login_create_pc_res res;
    res.set_result(c.result);
    panel_->On_sc_login_create_pc_res(AGENTTYPE::FIELD, 0, res);
    EXPECT_TRUE(ui_.Has("StopIndicator")) << c.result;
    ASSERT_EQ(tops_.size(), 1u);
    EXPECT_NE(tops_[0].find(c.top), std::string::npos) << c.result;
  }
  MirelHelper::characterIdText = "acc";
  KVNF::sc_login_create_pc_res ok;
  ok.set_result(0);
  panel_->On_sc_login_create_pc_res(AGENTTYPE::FIELD, 0, ok);
  const auto select = port_.SentOf<KVNF::cs_login_select_pc_req>();
  ASSERT_EQ(select.size(), 1u);
  EXPECT_TRUE(ui_.Has("StartIndicator:true,true,true,30"));
}

TEST_F(CreatePanelTest, HidingClearsTheSlotsAndDisablingResetsTheLobbyCamera) {
  panel_->Show(0);
  panel_->Hide();
  EXPECT_TRUE(actors_.actors.empty());
  EXPECT_EQ(panel_->SelectedRace(), -1);
  EXPECT_EQ(lobby_.Count("ResetModelCamera"), 1);
  panel_->Show(0);
  EXPECT_EQ(actors_.actors.size(), 2u);
}

}  // namespace
