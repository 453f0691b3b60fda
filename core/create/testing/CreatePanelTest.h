#pragma once

// The creation panel's tests' fixture: an engine with a lobby, the actor
// and looks tables, the panel over its name popup (seeded), and recording
// doubles of the services the panel reaches.

#include <string>
#include <vector>

#include "core/create/testing/CreationAssets.h"
#include "engine/testing/EngineTest.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorld.h"
#include "tools/tablebuilder/FixtureTables.h"

class TestLobbyMain;
class UICharacterCreatePopup;
class UICreateActorPanel;

namespace create_test {

class CreatePanelTest : public engine::testing::EngineTest {
 protected:
  CreatePanelTest();
  ~CreatePanelTest() override;
  void SetUp() override;
  void TearDown() override;
  // Editor content set before the panel wakes.
  virtual void AddContent(engine::SceneObject* root);
  // Types the name in the popup, confirms it and its question, then steps a frame.
  void ConfirmName(const std::string& name);

  tablebuilder::FixtureTables tables_;
  RecordingUIFramework popups_;
  ScopedFace<UIFrameworkFace> popupsFace_{&popups_};
  RecordingPlatform sound_;
  ScopedFace<PlatformFace> sound_Face{&sound_};
  RecordingActors actors_;
  ScopedFace<ActorsFace> actorsFace_{&actors_};
  // No day control in the creation scene.
  RecordingWorld world_;
  ScopedFace<WorldFace> worldFace_{&world_};
  // The lobby camera (the flow tests provide their own player).
  RecordingInputCamera camera_;
  ScopedFace<InputCameraFace> cameraFace_{&camera_};
  TestLobbyMain* lobby_ = nullptr;
  RecordingConnector port_;
  RecordingHud hud_;
  ScopedFace<HudFace> hudFace_{&hud_};
  RecordingChat chat_;
  ScopedFace<ChatFace> chatFace_{&chat_};
  std::vector<std::string>& tops_ = hud_.topTexts;
  UICharacterCreatePopup* popup_ = nullptr;
  UICreateActorPanel* panel_ = nullptr;
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
  CreationAssets assets_;
  ScopedFace<AssetsFace> assetsFace_{&assets_};
};

}  // namespace create_test
