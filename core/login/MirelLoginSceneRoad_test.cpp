// The login road across the login scene and the main scene's answer
// handler: the scene loads through the scene loader, the developer signs
// in, the session sends the game login, the main scene's handler shows the
// start menu of the loaded login scene, and the start button
// leads to the character select.
#include "core/EngineSceneBackend.h"
#include "core/MirelCommon.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/login/testing/LoginTestFixture.h"
#include "core/login/MirelLoginScene.h"
#include "core/login/UILoginStartReady.h"
#include "core/login/testing/LoginTestPlatform.h"
#include "core/login/testing/RegionPort.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "net/session/MirelSessionSettings.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"

namespace logintest {
namespace {

using GameMode = MirelCommon::GameMode;

// Joins the two scenes by hand: a real login scene comes from the scene loader, while the main
// scene is an inactive object whose answer handler the tests call directly.
class LoginRoadTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    SceneLoader::SetBackend(&backend);
    MirelLoginScene::RegisterSceneBuilder();
    // Stands in for the real character select with a single object, so the loader has something to
    // load at the end of the road.
    engine::SceneManager::RegisterBuilder("MirelSelectCharacterScene", [](engine::Scene&) {
      engine::SceneObject::Create("SelectCharacter");
    });
    engine::SceneObject* o = engine::SceneObject::Create("MirelMainScene");
    o->SetActive(false);  // its own start-up is not part of this road
    main = o->AddComponent<MirelMainScene>();
    // The login scene finds the main scene through this reference; without it the start button
    // would lead nowhere.
    MirelHelper::mirelMainScene = main;
  }
  void TearDown() override {
    // The loader holds a pointer to this fixture's backend, so it has to let go before the member
    // is destroyed.
    SceneLoader::SetBackend(nullptr);
    LoginTest::TearDown();
  }

  EngineSceneBackend backend;
  MirelMainScene* main = nullptr;
  RecordingStrings stringsDouble_;
  // Declared after the double it points to, so it is destroyed before it.
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

TEST_F(LoginRoadTest, DeveloperSignInToTheCharacterSelect) {
  MirelHelper::AllowDeveloperOptions = true;
  MirelSessionSettings::SetDevelopLoginEnabled(true);
  LoadVersions();
  ASSERT_TRUE(SceneLoader::Load(GameMode::Login));
  MirelLoginScene* scene = MirelLoginScene::Current();
  ASSERT_NE(scene, nullptr);
  // Both conditions are needed: the load has to be complete and the developer's id input has to be
  // on screen before the click.
  ASSERT_TRUE(StepUntil([&] { return MirelHelper::isCompletedLoadLoginScene && scene->loginTextInput->activeSelf(); }));
  // 6 is the status GameServerLogin waits for before it sends the game login.
  MirelHelper::AgentStatus = 6;
  frames.Step();

  scene->OnClickedLoginDevelopButton("road-user");
  ASSERT_TRUE(StepUntil([&] { return !port.SentOf<KVNF::cs_login_req>().empty(); }));
  EXPECT_EQ(port.SentOf<KVNF::cs_login_req>().front()->login().login_id(), "road-user");

  // The server's answer is made here and handed straight to the handler; no network takes part.
  // Result 0 is the accepted login.
  KVNF::sc_login_res res;
  res.set_result(0);
  res.set_login_id("road-user");
  main->On_sc_login_res(res);
  EXPECT_TRUE(platform.IsLogined());
  EXPECT_TRUE(scene->IsStartReady());
  EXPECT_TRUE(MirelMainSceneContext::IsLoginStartReadyState());
  EXPECT_FALSE(scene->ConnectingPopup->activeSelf());

  scene->StartReadyUI()->ClickStart();
  // Two frames leave room for the one-frame pause _OnStartButtonClick may take before it calls the
  // main scene.
  frames.Step(2);
  EXPECT_EQ(shop.Count("EnsureCashShopManager"), 1);
  EXPECT_TRUE(SceneLoader::IsSceneLoaded(GameMode::SelectCharacter));
  EXPECT_EQ(SceneLoader::CurGameMode(), GameMode::SelectCharacter);
}

TEST_F(LoginRoadTest, ARefusedLoginShowsTheLoginScenesPopup) {
  MirelHelper::AllowDeveloperOptions = true;
  MirelSessionSettings::SetDevelopLoginEnabled(true);
  LoadVersions();
  ASSERT_TRUE(SceneLoader::Load(GameMode::Login));
  MirelLoginScene* scene = MirelLoginScene::Current();
  ASSERT_TRUE(StepUntil([&] { return MirelHelper::isCompletedLoadLoginScene && scene->loginTextInput->activeSelf(); }));
  MirelHelper::AgentStatus = 6;
  scene->OnClickedLoginDevelopButton("road-user");
  ASSERT_TRUE(StepUntil([&] { return !port.SentOf<KVNF::cs_login_req>().empty(); }));
  KVNF::sc_login_res res;
  // A result other than 0 is a refusal: the message shows first, and after its confirmation the
  // scene waits for a login button again, signed out.
  res.set_result(5);
  main->On_sc_login_res(res);
  ASSERT_FALSE(popups.boxes.empty());
  EXPECT_EQ(LastBox().text, "FAILED CONNECT TO FIELD SERVER");
  Confirm();
  EXPECT_FALSE(scene->IsStartReady());
  EXPECT_EQ(scene->loginSceneState(), MirelLoginScene::LoginSceneState::WAIT_TOUCH_LOGINBUTTON);
  EXPECT_FALSE(platform.IsLogined());
}

}  // namespace
}  // namespace logintest
