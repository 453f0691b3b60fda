#pragma once

// The main scene's account tests' fixture: an engine with a main scene and
// its reconnect panel, the date clock at `utc_`, the main scene's test bed
// and the sign-in platform.

#include <cstdint>
#include <memory>
#include <string>

#include "core/testing/MainSceneTestBed.h"
#include "engine/testing/EngineTest.h"
#include "services/FaceSlot.h"
#include "services/PlatformFace.h"
#include "services/UIFrameworkFace.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"

namespace KVNF {
class sc_exit_push;
}  // namespace KVNF

class FakeSocialService;
class MirelMainScene;
class RecordingConnector;
class UIReconnect;

namespace core_test {

class MainSceneAccountTest : public engine::testing::EngineTest {
 protected:
  MainSceneAccountTest();
  ~MainSceneAccountTest() override;
  void SetUp() override;
  void TearDown() override;
  static KVNF::sc_exit_push Push(int reason, bool exit = true);
  std::int64_t NowUnix() const;
  const UIFrameworkFace::MessageBox& OnlyPopup();

  // A sign-in service of the type, known to the platform.
  std::shared_ptr<FakeSocialService> AddService(SOCIAL_LOGIN_TYPE type, std::string userId = "user",
                                                std::string token = "token");

  MainSceneTestBed services_;
  RecordingConnector& port_;
  RecordingHud hud_;
  ScopedFace<HudFace> hudFace_{&hud_};
  UIReconnect* reconnect_ = nullptr;
  RecordingPlatform signIn_;
  ScopedFace<PlatformFace> signInFace_{&signIn_};
  RecordingPlatform& platform_ = signIn_;  // the device: platform, links, quits
  std::int64_t utc_;
  MirelMainScene* scene_ = nullptr;
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

}  // namespace core_test
