/*
 * Builds a main scene with its reconnect panel under a clock the test controls, and offers helpers
 * for exit pushes, message boxes and sign-in services. Set-up starts the engine and resets the
 * helpers before it creates the scene. Tear-down restores the static clock, language, session and
 * loader state before the engine goes down.
 */
#include "core/testing/MainSceneAccountTest.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/SceneLoader.h"
#include "core/UIReconnect.h"
#include "data/store/LanguageType.h"
#include "data/strings/GameStringData.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/login.pb.h"
#include "net/session/MirelSessionSettings.h"
#include "net/session/testing/FakeSocialService.h"
#include "util/DateTime.h"
#include "util/MirelUtil.h"

namespace core_test {

// The test bed is declared before port_ in the header, so its connector exists when the reference
// binds.
MainSceneAccountTest::MainSceneAccountTest()
    : port_(services_.port), utc_(DateTime::FromParts(2026, 5, 1, 9, 0, 0)->Ticks()) {}

MainSceneAccountTest::~MainSceneAccountTest() = default;

void MainSceneAccountTest::SetUp() {
  EngineTest::SetUp();
  MirelHelper::ResetForTests();
  // The clock reads utc_ at each call, so a test moves time by changing that field. It captures
  // the fixture, so tear-down must remove it before the fixture is destroyed.
  DateTime::SetClock([this] { return utc_; });
  scene_ = engine::SceneObject::Create("MirelMainScene")->AddComponent<MirelMainScene>();
  reconnect_ = UIReconnect::Create(scene_->sceneObject());
  scene_->SetReconnectPanel(reconnect_);
}

void MainSceneAccountTest::TearDown() {
  DateTime::SetClock(nullptr);
  // Language settings are static: an empty app language and MAX are put back so a test's choice
  // doesn't carry over.
  MirelLanguageSetting::_languageApp = std::string();
  GameStringData::_currentLanguage = LanguageType::MAX;
  MirelSessionSettings::Reset();
  SceneLoader::Reset();
  MirelHelper::ResetForTests();
  EngineTest::TearDown();
}

KVNF::sc_exit_push MainSceneAccountTest::Push(int reason, bool exit) {
  KVNF::sc_exit_push push;
  push.set_reason(reason);
  push.set_exit(exit);
  return push;
}

// Uses the same utc_ ticks as the clock, so expected times follow when a test moves it.
std::int64_t MainSceneAccountTest::NowUnix() const {
  return static_cast<std::int64_t>(
      MirelUtil::DateTimeToUnixTimestamp(DateTime(utc_, DateTime::Kind::Utc), DateTime::Kind::Utc));
}

// The result refers into the live list of boxes, so it may dangle once another box is shown or one
// is hidden.
const UIFrameworkFace::MessageBox& MainSceneAccountTest::OnlyPopup() {
  EXPECT_EQ(services_.popups().size(), 1u);
  return services_.popups().back();
}

std::shared_ptr<FakeSocialService> MainSceneAccountTest::AddService(SOCIAL_LOGIN_TYPE type, std::string userId,
                                                                    std::string token) {
  // The platform and the caller share the service, so a test can go on changing it after it is
  // registered. A second service of the same type takes the first one's place.
  auto service = std::make_shared<FakeSocialService>(type, std::move(userId), std::move(token));
  signIn_.socialServices[type] = service;
  return service;
}

}  // namespace core_test
