/*
 * Sets up a lobby, tables and a creation panel with its popup around the recording doubles, and
 * plays the confirmation of a name. The panel is put together on an inactive object and activated
 * last, since it may only wake once its references are set.
 */
#include "core/create/testing/CreatePanelTest.h"

#include <gtest/gtest.h>

#include "core/MirelHelper.h"
#include "core/create/UICharacterCreatePopup.h"
#include "core/create/UICreateActorPanel.h"
#include "core/testing/TestLobbyMain.h"
#include "engine/core/SceneObject.h"
#include "services/ConnectorFace.h"

namespace create_test {

CreatePanelTest::CreatePanelTest() = default;
CreatePanelTest::~CreatePanelTest() = default;

void CreatePanelTest::SetUp() {
  EngineTest::SetUp();
  MirelHelper::ResetForTests();
  lobby_ = engine::SceneObject::Create("lobby")->AddComponent<TestLobbyMain>();
  // Set after the reset above, which would otherwise drop the lobby again.
  MirelHelper::lobbyMain = lobby_;
  FaceSlot<ConnectorFace>::Provide(&port_);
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
  // Keeps the new component from waking until the popup and the content of AddContent are in
  // place.
  root->SetActive(false);
  panel_ = root->AddComponent<UICreateActorPanel>();
  panel_->_uiCharacterCreatePopup = popup_;
  AddContent(root);
  root->SetActive(true);
  // A fixed seed makes the random looks repeat from run to run.
  panel_->SetRandomSeed(7);
}

void CreatePanelTest::TearDown() {
  EngineTest::TearDown();
  // The connector is provided by hand, without a ScopedFace, so it must be withdrawn by hand
  // before port_ goes away.
  FaceSlot<ConnectorFace>::Provide(nullptr);
  MirelHelper::ResetForTests();
}

void CreatePanelTest::AddContent(engine::SceneObject* root) { (void)root; }

void CreatePanelTest::ConfirmName(const std::string& name) {
  popup_->Show();
  popup_->text = name;
  popup_->OnClickPositiveBtn();
  ASSERT_FALSE(popups_.boxes.empty());
  // The newest box is the question this click has just opened; older ones stay in the list.
  popups_.boxes.back().onConfirm();
  frames.Step();
}

}  // namespace create_test
