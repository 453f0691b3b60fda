#pragma once

// The field of the cut-scene clip tests: the cut-scene player on a fresh
// engine with the manual clock, the local player, another player and an NPC
// among the actors, the scene's fog and main light, and the doubles of every
// face the clips reach.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/FrameDriver.h"
#include "engine/timeline/TimelineClip.h"
#include "input/testing/CutSceneTemplateAssets.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingWorldMap.h"
#include "tools/tablebuilder/FixtureTables.h"

class MirelVirtualCameraTimeLine;
namespace engine {
class SceneObject;
}  // namespace engine

class CutSceneFieldClipsTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kMe = 7;
  static constexpr std::int64_t kOther = 8;
  static constexpr std::int64_t kNpc = 9;
  static constexpr const char* kPath = "clips/field";

  CutSceneFieldClipsTest();
  ~CutSceneFieldClipsTest() override;

  void SetUp() override;
  void TearDown() override;
  MirelVirtualCameraTimeLine& Player();

  // A cut-scene object of `seconds` with the given clips, each on its own
  // track; `extra` adds the template's objects (marks, cameras, labels).
  using Extra = std::function<void(engine::SceneObject&)>;
  void Template(std::vector<engine::TimelineClip> clips, double seconds = 3.0, Extra extra = nullptr);
  void PlayIt();
  template <class B>
  static engine::TimelineClip Clip(std::string name, double start, double duration, std::shared_ptr<B> behaviour) {
    return engine::TimelineClip{std::move(name), start, duration, B::kAssetType, std::move(behaviour)};
  }

  tablebuilder::FixtureTables tables;
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  inputtest::CutSceneTemplateAssets assets{kPath};
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  // The player hides the skill pad while it plays.
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  engine::testing::FrameDriver frames{0.25};
};
