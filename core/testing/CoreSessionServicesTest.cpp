/*
 * Surrounds real core services with recording doubles for the length of one test. The doubles are
 * built with the fixture; set-up then resets the static helpers and player and plugs the
 * connector, scene back end and client core into their global slots. Tear-down empties those slots
 * while the doubles still live, since the fixture's destructor frees them only afterwards.
 */
#include "core/testing/CoreSessionServicesTest.h"

#include "core/CoreSessionServices.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/MirelPlayer.h"
#include "core/SceneLoader.h"
#include "core/testing/RecordingSceneBackend.h"
#include "engine/core/SceneObject.h"
#include "services/ClientCoreFace.h"
#include "services/ConnectorFace.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"

namespace core_test {

// Each double stands before the ScopedFace that points to it. Members are destroyed in reverse
// order, so the face goes first and never holds a pointer to a dead double.
struct CoreSessionServicesTest::Doubles {
  CoreSessionServices core_;
  ClientCoreFace* previousCore_ = nullptr;
  RecordingConnector port_;
  RecordingSceneBackend backend_;
  RecordingPlatform platform_;
  ScopedFace<PlatformFace> platformFace_{&platform_};
  RecordingUIFramework uiFrameworkDouble_;
  ScopedFace<UIFrameworkFace> uiFrameworkDoubleFace{&uiFrameworkDouble_};
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
  RecordingAssets assetsDouble_;
  ScopedFace<AssetsFace> assetsDoubleFace{&assetsDouble_};
  // The cut-scene player the fade asks (none playing).
  RecordingInputCamera cameraDouble_;
  ScopedFace<InputCameraFace> cameraDoubleFace{&cameraDouble_};
  RecordingHud hudDouble_;
  ScopedFace<HudFace> hudDoubleFace{&hudDouble_};
  // The reconnect overlay asks whether a purchase is open.
  RecordingCashShop cashShopDouble_;
  ScopedFace<CashShopFace> cashShopDoubleFace{&cashShopDouble_};
};

// The header declares doubles_ ahead of the two references, so it is already built when they bind
// to its members.
CoreSessionServicesTest::CoreSessionServicesTest()
    : doubles_(std::make_unique<Doubles>()), port_(doubles_->port_), backend_(doubles_->backend_) {}

CoreSessionServicesTest::~CoreSessionServicesTest() = default;

void CoreSessionServicesTest::SetUp() {
  EngineTest::SetUp();
  MirelHelper::ResetForTests();
  MirelPlayer::ResetForTests();
  FaceSlot<ConnectorFace>::Provide(&port_);
  SceneLoader::SetBackend(&backend_);
  // The earlier core must be read before this one is provided. The other way round the fixture
  // would save its own core, and tear-down would put back a pointer that dies with the fixture.
  doubles_->previousCore_ = FaceSlot<ClientCoreFace>::Provided();
  FaceSlot<ClientCoreFace>::Provide(&doubles_->core_);
}

void CoreSessionServicesTest::TearDown() {
  // Puts back whatever core was provided before the test, which may be null, rather than simply
  // emptying the slot.
  FaceSlot<ClientCoreFace>::Provide(doubles_->previousCore_);
  SceneLoader::SetBackend(nullptr);
  SceneLoader::Reset();
  FaceSlot<ConnectorFace>::Provide(nullptr);
  MirelPlayer::ResetForTests();
  MirelHelper::ResetForTests();
  EngineTest::TearDown();
}

MirelMainScene* CoreSessionServicesTest::AddMainScene() {
  return engine::SceneObject::Create("MirelMainScene")->AddComponent<MirelMainScene>();
}

}  // namespace core_test
