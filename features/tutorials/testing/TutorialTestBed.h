#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "features/tutorials/play/MirelTutorialManager.h"
#include "net/connector/records/movement.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "services/testing/RecordingWorldMap.h"

namespace Core::DataObserver {
class DataObserverRegistry;
}

// The tutorials on a manual clock: the play scene running with a tutorial
// canvas, the neighbouring faces as recording doubles, the catalogue
// registered with the data observer, and a recording overlay that takes
// over each focused target's tap (or drag, with `overlayTakesDrag`).
class TutorialTestBed : public engine::testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  MirelTutorialManager& Manager() { return *MirelTutorialManager::getDefault(); }

  // One step entry of a tutorial record.
  static KVNF::TutorialDisplay_Data Step(int step, const std::string& actionType, const std::string& tag = "");
  static KVNF::TutorialDisplay Tutorial(int key, int type, std::vector<KVNF::TutorialDisplay_Data> steps);
  // The catalogue of a channel-update push (its listener starts the first).
  void Push(std::vector<KVNF::TutorialDisplay> tutorials);
  // A target object registered under the tag, under the HUD canvas.
  engine::SceneObject* Target(const std::string& tag, bool active = true);
  // `frames` updates of the manager with the frame time.
  void Update(int frames = 1, float deltaTime = 0.1f);
  // The ui-interaction reports sent: "start:<key>" and "finish:<key>".
  std::vector<std::string> Reports() const;
  int Count(const std::string& overlayCall) const;

  RecordingConnector connector;
  RecordingHud hud;
  RecordingPlatform platform;
  RecordingStrings strings;
  RecordingUIFramework ui;
  RecordingQuests quests;
  RecordingWidgets widgets;
  RecordingChat chat;
  RecordingWorldMap worldMap;
  RecordingItems items;
  RecordingCombat combat;
  RecordingInputCamera inputCamera;
  RecordingActors actors;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  ScopedFace<HudFace> hudFace{&hud};
  ScopedFace<PlatformFace> platformFace{&platform};
  ScopedFace<StringsFace> stringsFace{&strings};
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  ScopedFace<QuestsFace> questsFace{&quests};
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  ScopedFace<ChatFace> chatFace{&chat};
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  ScopedFace<ItemsFace> itemsFace{&items};
  ScopedFace<CombatFace> combatFace{&combat};
  ScopedFace<InputCameraFace> inputCameraFace{&inputCamera};
  ScopedFace<ActorsFace> actorsFace{&actors};

  bool overlayShown = false;
  bool overlayTakesDrag = false;
  // The tap handler the last focus handed the overlay (3D targets only).
  std::function<void()> focused3dTap;
  std::vector<std::string> overlayCalls;
  engine::Canvas* hudCanvas = nullptr;
  engine::Canvas* tutorialCanvas = nullptr;

 private:
  void InstallOverlay();
  std::shared_ptr<Core::DataObserver::DataObserverRegistry> registry_;
};
