/*
 * Owns the recording doubles around a main scene and exposes them as references, so the header
 * needs only forward declarations. Calls on the gateway link end up as strings in the connector's
 * list, and the connect and disconnect counts are worked out from that list on demand. The login
 * scene and lobby are created on request and published through the static helpers.
 */
#include "core/testing/MainSceneTestBed.h"

#include "core/MirelHelper.h"
#include "core/testing/TestLobbyMain.h"
#include "core/testing/TestLoginScene.h"
#include "engine/core/SceneObject.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingUIFramework.h"

// Every double precedes its face, so on destruction the face is released while its double still
// exists.
struct MainSceneTestBed::Doubles {
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingConnector port;
  ScopedFace<ConnectorFace> portFace{&port};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingInputCamera input;
  ScopedFace<InputCameraFace> inputFace{&input};
  RecordingCashShop cashShop;
  ScopedFace<CashShopFace> cashShopFace{&cashShop};
};

// The references are bound in declaration order after doubles_, which must therefore stay above
// them in the class.
MainSceneTestBed::MainSceneTestBed()
    : doubles_(std::make_unique<Doubles>()),
      ui(doubles_->ui),
      assets(doubles_->assets),
      port(doubles_->port),
      actors(doubles_->actors),
      presentation(doubles_->presentation),
      hud(doubles_->hud),
      input(doubles_->input),
      cashShop(doubles_->cashShop) {}

MainSceneTestBed::~MainSceneTestBed() = default;

// The opening bracket keeps out any call whose name merely begins with Connect.
int MainSceneTestBed::Connects() const { return Calls("Connect("); }

// Without a bracket, any entry that begins with Disconnect counts, whatever follows it.
int MainSceneTestBed::Disconnects() const { return Calls("Disconnect"); }

// This is the framework's own list and not a copy, so a change made here is seen by the double
// too.
std::vector<UIFrameworkFace::MessageBox>& MainSceneTestBed::popups() { return ui.boxes; }

TestLoginScene* MainSceneTestBed::AddLoginScene() {
  auto* scene = engine::SceneObject::Create("MirelLoginScene")->AddComponent<TestLoginScene>();
  // The helper keeps one pointer, so a second call replaces the scene the code under test will
  // find.
  MirelHelper::LoginScene = scene;
  return scene;
}

TestLobbyMain* MainSceneTestBed::AddLobby() {
  auto* lobby = engine::SceneObject::Create("Lobby")->AddComponent<TestLobbyMain>();
  MirelHelper::lobbyMain = lobby;
  return lobby;
}

// Matches from the start of each entry. With "Connect(a)", "Disconnect" and "Connect(b)" recorded,
// Connects gives 2 and Disconnects gives 1.
int MainSceneTestBed::Calls(const std::string& prefix) const {
  int n = 0;
  for (const std::string& c : port.calls) n += c.starts_with(prefix) ? 1 : 0;
  return n;
}
