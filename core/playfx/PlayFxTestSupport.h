/*
 * Gives each test a fixture whose collaborators are recording objects, so code under test can run
 * and the test can read back what it asked for. Some recorders are plugged in by scoped members
 * while the fixture is constructed, the others by SetUp and removed by TearDown. The clock and the
 * actor event statics are shared by the whole process, so both are reset before and after each
 * test.
 */
#pragma once

// Shared set-up of the tests of this folder: recording stand-ins of every
// service installed afresh for each test, a capsule service that moves
// capsule "cap" by (100, 0, 0) and the real-time clock at zero.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/MirelHelper.h"
#include "core/playfx/MirelActorEvent.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingTutorials.h"

namespace playfx_test {

class RecordingUIFramework : public ::RecordingUIFramework {
 public:
  // Keeps the callback instead of running it, so a test decides when the start moment happens by
  // calling the stored function itself.
  void PlayGameEnterEvent(int subKey, float seconds, std::function<void()> onStart) override {
    played.push_back({subKey, seconds});
    // The parameter hides the member of the same name, so `this->` is needed to reach the member.
    this->onStart = std::move(onStart);
  }
  std::vector<std::pair<int, float>> played;
  std::function<void()> onStart;
};

class PlayFxTest : public ::testing::Test {
 protected:
  // Static because it initialises the `world` member while the fixture is still being constructed.
  static RecordingWorld CapsuleAt100() {
    RecordingWorld w;
    w.capsuleManager = true;
    w.currentLoadCapsule = "cap";
    w.capsuleOffsets["cap"] = engine::Vector3(100.0f, 0.0f, 0.0f);
    return w;
  }
  void SetUp() override {
    FaceSlot<HudFace>::Provide(&hud);
    FaceSlot<GuildsPartiesFace>::Provide(&party);
    FaceSlot<PvpFace>::Provide(&pvp);
    FaceSlot<SettingsFace>::Provide(&settings);
    FaceSlot<TutorialsFace>::Provide(&tutorial);
    FaceSlot<PlatformFace>::Provide(&platform);
    FaceSlot<UIFrameworkFace>::Provide(&uiFramework);
    MirelHelper::SetRealtimeSinceStartup(0.0f);
    MirelActorEvent::ClearVariables();
  }
  // Runs before the fixture's members are destroyed. Without the null calls these slots would keep
  // pointing at dead recorders once the test ends.
  void TearDown() override {
    FaceSlot<HudFace>::Provide(nullptr);
    FaceSlot<GuildsPartiesFace>::Provide(nullptr);
    FaceSlot<PvpFace>::Provide(nullptr);
    FaceSlot<SettingsFace>::Provide(nullptr);
    FaceSlot<TutorialsFace>::Provide(nullptr);
    FaceSlot<PlatformFace>::Provide(nullptr);
    FaceSlot<UIFrameworkFace>::Provide(nullptr);
    MirelHelper::SetRealtimeSinceStartup(0.0f);
    MirelActorEvent::ClearVariables();
  }

  // An actor in capsule "cap".
  MirelActorInfo& AddActor(std::int64_t id, int actorType = 0, int dataKey = 0) {
    // A reference into the recorder's own entry, so a test can go on changing the actor through
    // the returned value.
    MirelActorInfo& info = actors.AddActor(id, "cap").info;
    info.actorTypeValue = actorType;
    info.gameActorDataKey = dataKey;
    info.inCapsule = "cap";
    return info;
  }

  // Each recorder is declared before the scoped face that takes its address. Members are destroyed
  // in reverse order, so the face goes first and the recorder outlives it.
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
  // Capsule "cap" (the current one) lies at (100, 0, 0); others are not loaded.
  RecordingWorld world = CapsuleAt100();
  ScopedFace<WorldFace> worldFace{&world};
  RecordingPlatform platform;
  RecordingUIFramework uiFramework;
};

}  // namespace playfx_test
