#pragma once

#include <filesystem>
#include <memory>

#include "engine/testing/LogCapture.h"
#include "net/session/testing/SessionTestFixture.h"

class MirelPlayScene;
class RecordingActorPresentation;
class RecordingActors;
class RecordingInputCamera;
class RecordingUIFramework;
class RecordingWorld;
class TestPlaySession;

// A play scene over the recording stand-ins: the session layer's (loaded
// capsules, connector), the play scene's own, and the session's view of
// the core going to the live scene. Preferences live in a temporary file.
// The doubles are declared here and built in MirelPlaySceneTestFixture.cpp:
// a test includes the double it reads or sets.
class PlaySceneTest : public SessionTestFixture {
 protected:
  PlaySceneTest();
  ~PlaySceneTest() override;

  void SetUp() override;
  void TearDown() override;

  // A scene made by its registered builder, started (two frames).
  MirelPlayScene* CreateScene(bool start = true);

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  TestPlaySession& session;
  RecordingActors& actors;
  RecordingActorPresentation& presentation;
  // The world the session and the scene share.
  RecordingWorld& world;
  RecordingInputCamera& camera;
  // The UI framework (its message boxes, views, canvases; the session double provides it).
  RecordingUIFramework& ui;
  RecordingUIFramework& popups;
  MirelPlayScene* scene = nullptr;
  // Keeps the log off the test output and lets a test read it.
  engine::testing::LogCapture log;

 private:
  std::filesystem::path prefsDir_;
};
