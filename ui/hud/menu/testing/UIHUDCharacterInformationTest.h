#pragma once

// The base of the HUD character information's tests (and of its PK
// setting's): the target bed with the information, PK setting and status
// popup templates, the HUD menu, and the player spawned as "Mira", level 12
// with 800 of 1000 HP. Its set-up and helpers are built in
// UIHUDCharacterInformationTest.cpp, once for every test file.

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/target/testing/TargetTestBed.h"

class MirelControlActor;
namespace engine {
class SceneObject;
}  // namespace engine
namespace UI::HUD::CharacterInformation {
class UIHUDCharacterInformation;
}  // namespace UI::HUD::CharacterInformation

class UIHUDCharacterInformationTest : public target_test::TargetTestBed {
 protected:
  UIHUDCharacterInformationTest();
  ~UIHUDCharacterInformationTest() override;
  void AddTemplates() override;
  void SetUp() override;
  void TearDown() override;

  UI::HUD::CharacterInformation::UIHUDCharacterInformation* Open();
  // Changes the player's record as the server would send it again.
  void Update(const std::function<void(KVNF::PC&)>& change);
  static bool Shown(const engine::Ref<engine::SceneObject>& part);

  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  std::unique_ptr<MirelHudMenu> menu;
  MirelControlActor* self = nullptr;
};
