/*
 * Builds the recording doubles for the play scene tests and installs them in the global face slots
 * that the code under test looks up. Some are installed by scoped members for the fixture's whole
 * life, the rest by SetUp, and TearDown clears those again. Clock and actor-event statics are
 * reset on both sides, so tests do not depend on their order.
 */
#include "core/playfx/testing/PlayFxTest.h"

#include "core/MirelClock.h"
#include "core/playfx/MirelActorEvent.h"
#include "core/playfx/testing/PlayFxUIFramework.h"
#include "engine/math/Vector3.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWorld.h"

namespace playfx_test {
namespace {

// The offset makes converted positions easy to tell from raw ones: a server x of 5 becomes 105 in
// this capsule.
RecordingWorld PlayFxCapsuleAt100() {
  RecordingWorld w;
  w.capsuleManager = true;
  w.currentLoadCapsule = "cap";
  w.capsuleOffsets["cap"] = engine::Vector3(100.0f, 0.0f, 0.0f);
  return w;
}

}  // namespace

// Each ScopedFace follows the double it points to, so it is constructed after it and destroyed
// before it. Keep that order when adding one.
struct PlayFxTest::Doubles {
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingHud hud;
  RecordingGuildsParties party;
  RecordingPvp pvp;
  RecordingSettings settings;
  RecordingTutorials tutorial;
  RecordingWorld world = PlayFxCapsuleAt100();
  ScopedFace<WorldFace> worldFace{&world};
  RecordingPlatform platform;
  PlayFxUIFramework uiFramework;
};

// The references bind to members of Doubles, so the header has to declare `doubles_` ahead of
// them.
PlayFxTest::PlayFxTest()
    : doubles_(std::make_unique<Doubles>()),
      actors(doubles_->actors),
      presentation(doubles_->presentation),
      camera(doubles_->camera),
      combat(doubles_->combat),
      hud(doubles_->hud),
      party(doubles_->party),
      pvp(doubles_->pvp),
      settings(doubles_->settings),
      tutorial(doubles_->tutorial),
      world(doubles_->world),
      platform(doubles_->platform),
      uiFramework(doubles_->uiFramework) {}

// Doubles is complete only in this file, and the unique_ptr needs that to delete it.
PlayFxTest::~PlayFxTest() = default;

void PlayFxTest::SetUp() {
  FaceSlot<HudFace>::Provide(&hud);
  FaceSlot<GuildsPartiesFace>::Provide(&party);
  FaceSlot<PvpFace>::Provide(&pvp);
  FaceSlot<SettingsFace>::Provide(&settings);
  FaceSlot<TutorialsFace>::Provide(&tutorial);
  FaceSlot<PlatformFace>::Provide(&platform);
  FaceSlot<UIFrameworkFace>::Provide(&uiFramework);
  MirelClock::SetRealtimeSinceStartup(0.0f);
  MirelActorEvent::ClearVariables();
}

// The slots outlive the fixture, so each one provided in SetUp needs its null here, or it would
// point to a destroyed double.
void PlayFxTest::TearDown() {
  FaceSlot<HudFace>::Provide(nullptr);
  FaceSlot<GuildsPartiesFace>::Provide(nullptr);
  FaceSlot<PvpFace>::Provide(nullptr);
  FaceSlot<SettingsFace>::Provide(nullptr);
  FaceSlot<TutorialsFace>::Provide(nullptr);
  FaceSlot<PlatformFace>::Provide(nullptr);
  FaceSlot<UIFrameworkFace>::Provide(nullptr);
  MirelClock::SetRealtimeSinceStartup(0.0f);
  MirelActorEvent::ClearVariables();
}

// Puts the actor in "cap", the capsule that the world double has loaded, and returns the stored
// info so that a test can set further fields on it.
MirelActorInfo& PlayFxTest::AddActor(std::int64_t id, int actorType, int dataKey) {
  MirelActorInfo& info = actors.AddActor(id, "cap").info;
  info.actorTypeValue = actorType;
  info.gameActorDataKey = dataKey;
  info.inCapsule = "cap";
  return info;
}

}  // namespace playfx_test
