#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/UIFrameworkFace.h"

class RecordingActorPresentation;
class RecordingActors;
class RecordingAssets;
class RecordingCashShop;
class RecordingConnector;
class RecordingHud;
class RecordingInputCamera;
class RecordingUIFramework;
class TestLobbyMain;
class TestLoginScene;

// What the main scene's tests put around it: the UI framework's, the asset
// loader's, the actors' and their presentation's, the HUD's and the input's
// and camera's doubles provided, the connector's double
// provided (the network hub's connects and disconnects land there), and a
// login scene and a lobby to put in place. Make it after the engine is set
// up. The doubles are declared here and built in MainSceneTestBed.cpp: a
// test includes the double it reads or sets.
class MainSceneTestBed {
 public:
  MainSceneTestBed();
  ~MainSceneTestBed();
  MainSceneTestBed(const MainSceneTestBed&) = delete;
  MainSceneTestBed& operator=(const MainSceneTestBed&) = delete;

  // Connects and disconnects of the gateway link.
  int Connects() const;
  int Disconnects() const;
  // The message boxes shown and not hidden since.
  std::vector<UIFrameworkFace::MessageBox>& popups();

  // A login scene (a lobby) in MirelHelper::LoginScene (lobbyMain).
  TestLoginScene* AddLoginScene();
  TestLobbyMain* AddLobby();

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 public:
  RecordingUIFramework& ui;
  RecordingAssets& assets;
  RecordingConnector& port;
  RecordingActors& actors;
  RecordingActorPresentation& presentation;
  RecordingHud& hud;
  RecordingInputCamera& input;
  // The login answer makes the cash shop manager; the reconnect overlay
  // asks whether a purchase is open.
  RecordingCashShop& cashShop;

 private:
  int Calls(const std::string& prefix) const;
};
