/*
 * Checks how the main scene answers the server's replies about choosing a character, resuming,
 * checking a login id and returning to character select. A failure ends in a popup and leaves the
 * scenes alone; a success either prepares the field or passes the login result to the lobby. Where
 * a scene change must be hidden, the work waits for the loading screen, so those tests create one
 * and step frames until the result appears. If the lobby is not there yet, the result waits in a
 * static start event that the lobby's start is meant to run. The fixtures come from shared test
 * headers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/FaceSlot.h"
#include "services/testing/RecordingUIFramework.h"
#include "core/testing/EnterSelectTest.h"
#include "core/testing/MainSceneTestBed.h"
#include "core/testing/SelectResultTest.h"
#include "data/store/LanguageType.h"
#include "data/strings/GameStringData.h"
#include "data/strings/MirelLanguageSetting.h"
#include "core/MirelCommon.h"
#include "core/MirelPlayer.h"
#include "core/UILoadingScreen.h"
#include "core/MirelHelper.h"
#include "core/testing/TestLobbyMain.h"
#include "core/MirelMainScene.h"
#include "core/SceneLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "net/connector/records/login.pb.h"
#include "services/ConnectorFace.h"
#include "net/session/MirelEnterPacketContext.h"

namespace {

using core_test::EnterSelectTest;
using core_test::SelectResultTest;

// Code 131075 gets its own popup instead of the general one. Confirming and closing both quit,
// which is why calling the two handlers in turn brings the count to 2.
TEST_F(SelectResultTest, MaintenanceClosesTheAppOnButtonOrClose) {
  scene_->On_sc_login_select_pc_res(Result(131075));
  const auto& popup = OnlyPopup();
  EXPECT_EQ(popup.guid, "maintenance");
  EXPECT_EQ(popup.text, "W!popUp_serverCheck");
  EXPECT_TRUE(popup.forceShow);
  EXPECT_FALSE(popup.closeButton);
  popup.onClose();
  EXPECT_EQ(platform_.quitCount, 1);
  popup.onConfirm();
  EXPECT_EQ(platform_.quitCount, 2);
  EXPECT_EQ(Prepared(), 0);
}

// The code is appended to the text key, so 5 gives UI_loginTimeout5. 131076, right beside the
// maintenance code, still takes this general path. The first call runs without a lobby and must
// cope with that; the indicator is stopped once per reply.
TEST_F(SelectResultTest, OtherFailureShowsTheCodeAndEndsTheLobbySelect) {
  scene_->On_sc_login_select_pc_res(Result(5));
  EXPECT_EQ(OnlyPopup().text, "W!UI_loginTimeout5");
  TestLobbyMain* lobby = services_.AddLobby();  // none before: nothing to end
  lobby->isSelectPCProgress = true;
  scene_->On_sc_login_select_pc_res(Result(131076));
  EXPECT_EQ(services_.popups().back().text, "W!UI_loginTimeout131076");
  EXPECT_FALSE(lobby->isSelectPCProgress);
  EXPECT_EQ(services_.ui.Count("StopIndicator"), 2);
}

// The reply itself prepares nothing: the count is still 0 right after the call and reaches 1 in a
// later frame, when the loading screen has covered the view.
TEST_F(SelectResultTest, SuccessEntersTheFieldOnceTheScreenIsCovered) {
  SceneLoader::SetCurGameMode(MirelCommon::GameMode::SelectCharacter);
  engine::SceneObject::Create("UILoadingScreen")->AddComponent<UILoadingScreen>();
  scene_->On_sc_login_select_pc_res(Result(0));
  EXPECT_EQ(Prepared(), 0);
  ASSERT_TRUE(frames.StepUntil([this] { return Prepared() == 1; }));
  EXPECT_EQ(MirelPlayer::instanceId, 77);
}

// In Play the same successful reply is ignored. A full second of frames is stepped so that a
// delayed entry would show up too.
TEST_F(SelectResultTest, SuccessOutsideLoginAndSelectDoesNothing) {
  SceneLoader::SetCurGameMode(MirelCommon::GameMode::Play);
  scene_->On_sc_login_select_pc_res(Result(0));
  frames.StepSeconds(1.0);
  EXPECT_EQ(Prepared(), 0);
  EXPECT_TRUE(services_.popups().empty());
}

// Resuming in Play needs no cover, so the field is prepared before the call returns, and the
// subscription flag is back to false.
TEST_F(SelectResultTest, ResumeInPlayEntersAtOnceAndRunsAddedCallbacksToo) {
  SceneLoader::SetCurGameMode(MirelCommon::GameMode::Play);
  MirelEnterPacketContext::getDefault()->SetIsSendedInitSubscribe(true);
  std::vector<int> order;
  MirelHelper::OnPostLoginResPacketCallbacks.push_back([&] {
    order.push_back(1);
    // Adds to the list while the list is being run. The new callback goes behind the second one,
    // giving 1, 2, 3, so the code that runs them must cope with growth and empty the list only
    // after the late arrivals.
    MirelHelper::OnPostLoginResPacketCallbacks.push_back([&] { order.push_back(3); });
  });
  MirelHelper::OnPostLoginResPacketCallbacks.push_back([&] { order.push_back(2); });
  scene_->HandleResumeInfo(Result(0).login_result());
  EXPECT_EQ(Prepared(), 1);
  EXPECT_FALSE(MirelEnterPacketContext::getDefault()->IsSendedInitSubscribe());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(MirelHelper::OnPostLoginResPacketCallbacks.empty());
}

// Unlike the resume in Play, this one changes scenes, so the entry is put off until the loading
// screen covers the change.
TEST_F(SelectResultTest, ResumeFromLoginWaitsForTheLoadingScreen) {
  SceneLoader::SetCurGameMode(MirelCommon::GameMode::Login);
  engine::SceneObject::Create("UILoadingScreen")->AddComponent<UILoadingScreen>();
  scene_->HandleResumeInfo(Result(0).login_result());
  EXPECT_EQ(Prepared(), 0);
  ASSERT_TRUE(frames.StepUntil([this] { return Prepared() == 1; }));
}

// Loading Login first gives the backend a scene to unload, hence two names in the list and one
// unload.
TEST_F(EnterSelectTest, FromLoginLoadsTheSelectSceneAndHandsTheResultToTheStartingLobby) {
  SceneLoader::Load(MirelCommon::GameMode::Login);
  engine::SceneObject::Create("UILoadingScreen")->AddComponent<UILoadingScreen>();
  scene_->EnterSelectCharacter(Result(0).login_result());
  ASSERT_TRUE(frames.StepUntil([] { return SceneLoader::CurGameMode() == MirelCommon::GameMode::SelectCharacter; }));
  EXPECT_EQ(backend_.loaded, (std::vector<std::string>{"MirelLoginScene", "MirelSelectCharacterScene"}));
  EXPECT_EQ(backend_.unloads, 1);
  ASSERT_TRUE(MirelMainScene::OnUILobbyMainStartEvent);
  TestLobbyMain* lobby = services_.AddLobby();
  // Adding the lobby is not enough to deliver the result. The test calls the stored event by hand,
  // in place of a starting lobby, and only then does user id 77 arrive.
  EXPECT_TRUE(lobby->loginResultUserIds.empty());
  MirelMainScene::OnUILobbyMainStartEvent();
  EXPECT_EQ(lobby->loginResultUserIds, std::vector<std::int64_t>{77});
}

// With the select scene already current nothing is loaded, and the start event stays unset, so a
// later lobby cannot receive the same result twice.
TEST_F(EnterSelectTest, SelectSceneAlreadyLoadedHandsTheResultToTheLobbyAtOnce) {
  SceneLoader::Load(MirelCommon::GameMode::SelectCharacter);
  TestLobbyMain* lobby = services_.AddLobby();
  lobby->isSelectPCProgress = true;
  scene_->EnterSelectCharacter(Result(0).login_result());
  EXPECT_EQ(lobby->loginResultUserIds, std::vector<std::int64_t>{77});
  EXPECT_FALSE(lobby->isSelectPCProgress);
  EXPECT_EQ(backend_.loaded.size(), 1u);
  EXPECT_FALSE(MirelMainScene::OnUILobbyMainStartEvent);
}

// An id that exists changes no scene. For an unknown one the select scene is loaded and its
// instance kept, while the mode remains Login, so code that asks for the mode still sees Login.
TEST_F(EnterSelectTest, UnknownLoginIdOpensTheSelectSceneOnTopWithoutModeChange) {
  SceneLoader::Load(MirelCommon::GameMode::Login);
  KVNF::sc_login_idcheck_res res;
  res.set_exist(true);
  scene_->On_sc_login_idcheck_res(res);
  EXPECT_EQ(backend_.loaded.size(), 1u);
  res.set_exist(false);
  scene_->On_sc_login_idcheck_res(res);
  EXPECT_EQ(backend_.loaded.back(), "MirelSelectCharacterScene");
  EXPECT_FALSE(MirelHelper::mirelSelectCharacterSceneInstance.IsEmpty());
  EXPECT_EQ(SceneLoader::CurGameMode(), MirelCommon::GameMode::Login);
}

// The language is applied within the call, before any frame; the scene swap and the hand-over to
// the lobby follow behind the loading screen. The single unload is the Play scene.
TEST_F(EnterSelectTest, ReturnToSelectSwapsThePlaySceneForTheLobby) {
  SceneLoader::Load(MirelCommon::GameMode::Play);
  engine::SceneObject::Create("UILoadingScreen")->AddComponent<UILoadingScreen>();
  KVNF::sc_return_to_select_pc_res res;
  res.mutable_login_result()->mutable_userinfo()->set_id(77);
  MirelLanguageSetting::_languageApp = std::string("jpn");
  TestLobbyMain* lobby = services_.AddLobby();
  scene_->On_sc_return_to_select_pc_res(res);
  EXPECT_EQ(GameStringData::_currentLanguage, LanguageType::JPN);  // the stored language applied again
  ASSERT_TRUE(frames.StepUntil([lobby] { return lobby->loginResultUserIds.size() == 1; }));
  EXPECT_EQ(SceneLoader::CurGameMode(), MirelCommon::GameMode::SelectCharacter);
  EXPECT_EQ(backend_.loaded.back(), "MirelSelectCharacterScene");
  EXPECT_EQ(backend_.unloads, 1);
  EXPECT_EQ(hud_.Count("CloseBottomMessage()"), 1);
  EXPECT_EQ(hud_.Count("ClearPopupNotifications()"), 1);
}

// Both failures use the same popups as a failed character select: 131075 the maintenance one, 9
// the general one with its code. The mode and the one loaded scene stay as they were.
TEST_F(EnterSelectTest, ReturnToSelectFailuresStayInPlay) {
  SceneLoader::Load(MirelCommon::GameMode::Play);
  KVNF::sc_return_to_select_pc_res res;
  res.set_result(131075);
  scene_->On_sc_return_to_select_pc_res(res);
  res.set_result(9);
  scene_->On_sc_return_to_select_pc_res(res);
  ASSERT_EQ(services_.popups().size(), 2u);
  EXPECT_EQ(services_.popups()[0].guid, "maintenance");
  EXPECT_EQ(services_.popups()[1].text, "W!UI_loginTimeout9");
  EXPECT_EQ(SceneLoader::CurGameMode(), MirelCommon::GameMode::Play);
  EXPECT_EQ(backend_.loaded.size(), 1u);
}

}  // namespace
