/*
 * Builds the recording doubles, plugs them into the face slots and resets the global state around
 * each test. The doubles exist from construction, but the code under test reaches the session,
 * actor and presentation doubles only once SetUp has provided them. CreateScene relies on that
 * wiring and so belongs after SetUp.
 */
#include "core/play/testing/MirelPlaySceneTestFixture.h"

#include <gtest/gtest.h>

#include <string>

#include "core/MirelHelper.h"
#include "core/MirelPlayer.h"
#include "core/play/MirelPlayScene.h"
#include "core/play/testing/TestPlaySession.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorld.h"

struct PlaySceneTest::Doubles {
  TestPlaySession session;
  RecordingActors actors;
  RecordingActorPresentation presentation;
  RecordingAssets assets;
  // Declared after the double it points to: members are destroyed in reverse order, so the scoped
  // face goes before the object it refers to.
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingContentRows contentRows;
  ScopedFace<ContentRowsFace> contentRowsFace{&contentRows};
};

// The references bind to objects inside doubles_, which the class therefore declares ahead of
// them. ui and popups are two names for the same double, so calls recorded through one show up in
// the other.
PlaySceneTest::PlaySceneTest()
    : doubles_(std::make_unique<Doubles>()),
      session(doubles_->session),
      actors(doubles_->actors),
      presentation(doubles_->presentation),
      world(services.world),
      camera(services.inputCamera),
      ui(services.ui),
      popups(services.ui) {}

// Defined here because the unique_ptr needs the complete Doubles type to delete it.
PlaySceneTest::~PlaySceneTest() = default;

void PlaySceneTest::SetUp() {
  SessionTestFixture::SetUp();
  MirelHelper::ResetForTests();
  MirelPlayer::ResetForTests();
  MirelPlayScene::IsNetworkMode = false;
  // Each test gets a directory named after it: a test called Foo keeps its preferences in
  // mirel-play-Foo under the system's temporary directory.
  prefsDir_ = std::filesystem::temp_directory_path() /
              ("mirel-play-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::filesystem::create_directories(prefsDir_);
  engine::Prefs::Instance().Load(prefsDir_ / "prefs.json");
  session.host = host;
  FaceSlot<ClientCoreFace>::Provide(&session);
  FaceSlot<ActorsFace>::Provide(&actors);
  FaceSlot<ActorPresentationFace>::Provide(&presentation);
}

void PlaySceneTest::TearDown() {
  SessionTestFixture::TearDown();
  FaceSlot<ActorsFace>::Provide(nullptr);
  FaceSlot<ActorPresentationFace>::Provide(nullptr);
  // The preferences object is shared by the whole process, so its entries are cleared as well as
  // the directory; otherwise they would carry over into the next test.
  engine::Prefs::Instance().DeleteAll();
  std::filesystem::remove_all(prefsDir_);
  MirelPlayScene::IsNetworkMode = false;
  MirelPlayer::ResetForTests();
  MirelHelper::ResetForTests();
}

MirelPlayScene* PlaySceneTest::CreateScene(bool start) {
  // The builder has to be registered before the load, which finds the scene by name.
  MirelPlayScene::RegisterSceneBuilder();
  engine::SceneManager::LoadScene(MirelPlayScene::kSceneName, engine::LoadSceneMode::Additive);
  // Read straight after the load and before a frame runs, so with start false the test receives a
  // scene that has not been stepped yet.
  scene = MirelPlayScene::Current();
  if (start) Frame(2);
  return scene;
}
