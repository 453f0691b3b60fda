#pragma once

#include <string>

#include "core/MirelHelper.h"
#include "core/testing/TestLobbyMain.h"
#include "core/testing/TestLoginScene.h"
#include "engine/core/SceneObject.h"
#include "services/ConnectorFace.h"
#include "services/testing/RecordingConnector.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingInputCamera.h"

// What the main scene's tests put around it: the UI framework's, the asset
// loader's, the actors' and their presentation's, the HUD's and the input's
// and camera's doubles provided, the connector's double
// provided (the network hub's connects and disconnects land there), and a
// login scene and a lobby to put in place. Make it after the engine is set
// up.
class MainSceneTestBed {
 public:
  MainSceneTestBed() = default;
  MainSceneTestBed(const MainSceneTestBed&) = delete;
  MainSceneTestBed& operator=(const MainSceneTestBed&) = delete;

  // Connects and disconnects of the gateway link.
  int Connects() const { return Calls("Connect("); }
  int Disconnects() const { return Calls("Disconnect"); }
  // The message boxes shown and not hidden since.
  std::vector<UIFrameworkFace::MessageBox>& popups() { return ui.boxes; }

  // A login scene (a lobby) in MirelHelper::LoginScene (lobbyMain).
  TestLoginScene* AddLoginScene() {
    auto* scene = engine::SceneObject::Create("MirelLoginScene")->AddComponent<TestLoginScene>();
    MirelHelper::LoginScene = scene;
    return scene;
  }
  TestLobbyMain* AddLobby() {
    auto* lobby = engine::SceneObject::Create("Lobby")->AddComponent<TestLobbyMain>();
    MirelHelper::lobbyMain = lobby;
    return lobby;
  }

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
  // The login answer makes the cash shop manager; the reconnect overlay
  // asks whether a purchase is open.
  RecordingCashShop cashShop;
  ScopedFace<CashShopFace> cashShopFace{&cashShop};

 private:
  int Calls(const std::string& prefix) const {
    int n = 0;
    for (const std::string& c : port.calls) n += c.starts_with(prefix) ? 1 : 0;
    return n;
  }
};
