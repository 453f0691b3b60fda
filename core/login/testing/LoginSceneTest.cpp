/*
 * Builds the scenes that login scene tests start from and reads back what was sent. StartScene
 * creates the scene and steps frames until it leaves NONE; StartDeveloperScene first turns on the
 * developer login and loads the versions, so both are in place when the scene takes its first
 * step. OpenTunnel changes the agent status and lets one frame react to it, and Logins lists the
 * login requests that went through port.
 */
#include "core/login/testing/LoginSceneTest.h"

#include <gtest/gtest.h>

#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/login/MirelLoginScene.h"
#include "core/login/testing/RegionPort.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/login.pb.h"
#include "net/session/MirelSessionSettings.h"

namespace logintest {

LoginSceneTest::LoginSceneTest() = default;
LoginSceneTest::~LoginSceneTest() = default;

engine::Ref<engine::SceneObject> LoginSceneTest::LoadLauncherScene() {
  engine::SceneManager::RegisterBuilder("Launcher", [](engine::Scene&) {
    engine::SceneObject::Create("MirelLauncher");
    engine::SceneObject::Create("Canvas");
  });
  if (engine::SceneManager::LoadScene("Launcher", engine::LoadSceneMode::Additive) == nullptr) return {};
  return engine::SceneObject::Find("MirelLauncher");
}

MirelLoginScene* LoginSceneTest::StartScene() {
  MirelLoginScene* scene = MirelLoginScene::BuildTemplate();
  // EXPECT_TRUE records a timeout after 200 frames without leaving the function, so the scene is
  // returned even then.
  EXPECT_TRUE(StepUntil([&] { return scene->loginSceneState() != MirelLoginScene::LoginSceneState::NONE; }, 200));
  return scene;
}

MirelLoginScene* LoginSceneTest::StartDeveloperScene() {
  MirelHelper::AllowDeveloperOptions = true;
  MirelSessionSettings::SetDevelopLoginEnabled(true);
  LoadVersions();
  return StartScene();
}

MirelMainScene* LoginSceneTest::InactiveMainScene() {
  engine::SceneObject* o = engine::SceneObject::Create("Main");
  // Switched off before the component is added, so that the component never sees an active object.
  o->SetActive(false);
  return o->AddComponent<MirelMainScene>();
}

void LoginSceneTest::OpenTunnel() {
  MirelHelper::AgentStatus = 6;
  frames.Step();
}

std::vector<const KVNF::cs_login_req*> LoginSceneTest::Logins() const { return port.SentOf<KVNF::cs_login_req>(); }

}  // namespace logintest
