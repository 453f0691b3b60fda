#pragma once

#include <filesystem>
#include <string>

#include "core/MirelHelper.h"
#include "core/MirelPlayer.h"
#include "core/play/MirelPlayScene.h"
#include "core/play/PlaySessionServices.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/testing/LogCapture.h"
#include "net/session/testing/SessionTestFixture.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingContentRows.h"

// The session's view of the core with the play scene behind it, and the
// test's routine host in place of the main scene.
class TestPlaySession : public PlaySessionServices {
 public:
  engine::Behaviour* MainSceneRoutineHost() override { return host; }
  engine::Behaviour* host = nullptr;
};

// A play scene over the recording stand-ins: the session layer's (loaded
// capsules, connector), the play scene's own, and the session's view of
// the core going to the live scene. Preferences live in a temporary file.
class PlaySceneTest : public SessionTestFixture {
 protected:
  void SetUp() override {
    SessionTestFixture::SetUp();
    MirelHelper::ResetForTests();
    MirelPlayer::ResetForTests();
    MirelPlayScene::IsNetworkMode = false;
    prefsDir_ = std::filesystem::temp_directory_path() /
                ("mirel-play-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(prefsDir_);
    engine::Prefs::Instance().Load(prefsDir_ / "prefs.json");
    session.host = host;
    FaceSlot<ClientCoreFace>::Provide(&session);
    FaceSlot<ActorsFace>::Provide(&actors);
    FaceSlot<ActorPresentationFace>::Provide(&presentation);
  }
  void TearDown() override {
    SessionTestFixture::TearDown();
    FaceSlot<ActorsFace>::Provide(nullptr);
    FaceSlot<ActorPresentationFace>::Provide(nullptr);
    engine::Prefs::Instance().DeleteAll();
    std::filesystem::remove_all(prefsDir_);
    MirelPlayScene::IsNetworkMode = false;
    MirelPlayer::ResetForTests();
    MirelHelper::ResetForTests();
  }

  // A scene made by its registered builder, started (two frames).
  MirelPlayScene* CreateScene(bool start = true) {
    MirelPlayScene::RegisterSceneBuilder();
    engine::SceneManager::LoadScene(MirelPlayScene::kSceneName, engine::LoadSceneMode::Additive);
    scene = MirelPlayScene::Current();
    if (start) Frame(2);
    return scene;
  }

  TestPlaySession session;
  RecordingActors actors;
  RecordingActorPresentation presentation;
  // The world the session and the scene share.
  RecordingWorld& world = services.world;
  RecordingInputCamera& camera = services.inputCamera;
  // The UI framework (its message boxes, views, canvases; the session double provides it).
  RecordingUIFramework& ui = services.ui;
  RecordingUIFramework& popups = services.ui;
  MirelPlayScene* scene = nullptr;
  // Keeps the log off the test output and lets a test read it.
  engine::testing::LogCapture log;

 private:
  std::filesystem::path prefsDir_;
  RecordingAssets assetsDouble_;
  ScopedFace<AssetsFace> assetsDoubleFace{&assetsDouble_};
  RecordingContentRows contentRowsDouble_;
  ScopedFace<ContentRowsFace> contentRowsDoubleFace{&contentRowsDouble_};
};
