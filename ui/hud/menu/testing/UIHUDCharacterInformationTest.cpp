/*
 * Builds the bed that character information tests share: templates, HUD menu and a spawned player
 * whose record is fed in as a protobuf message. SetUp fixes the starting record, Open shows the
 * view, and Update sends a changed record through the same SetPlayerData call. TearDown undoes
 * this before the base bed goes down.
 */
#include "ui/hud/menu/testing/UIHUDCharacterInformationTest.h"

#include <gtest/gtest.h>

#include <string>

#include "actor/MirelControlActor.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/shared_character.pb.h"
#include "ui/hud/menu/UIHUDCharacterInformation.h"
#include "ui/hud/menu/UIHudSettingPk.h"
#include "ui/hud/target/UIActorStatusInfoPopup.h"

using UI::HUD::CharacterInformation::UIHUDCharacterInformation;
using UI::HUD::Setting::UIHudSettingPk;

UIHUDCharacterInformationTest::UIHUDCharacterInformationTest() = default;
UIHUDCharacterInformationTest::~UIHUDCharacterInformationTest() = default;

void UIHUDCharacterInformationTest::AddTemplates() {
  AddTemplate(std::string(UIHUDCharacterInformation::kTemplatePath) + ".template", "UIHUDCharacterInformation",
              [](engine::SceneObject& root) { UIHUDCharacterInformation::BuildTemplate(root); });
  AddTemplate(std::string(UIHudSettingPk::kTemplatePath) + ".template", "UIHudSettingPk",
              [](engine::SceneObject& root) { UIHudSettingPk::BuildTemplate(root); });
  AddTemplate(std::string(UIActorStatusInfoPopup::kTemplatePath) + ".template", "UIActorStatusInfoPopup",
              UIActorStatusInfoPopup::BuildTemplate);
}

void UIHUDCharacterInformationTest::SetUp() {
  TargetTestBed::SetUp();
  menu = std::make_unique<MirelHudMenu>();
  self = SpawnSelf();
  // A fatal assertion leaves SetUp here, so the record below is not written through a null actor.
  ASSERT_NE(self, nullptr);
  KVNF::PC pc = Record(1, target_test::kPlayerKey, target_test::kPlayerType, 800, 1000);
  pc.set_name("Mira");
  pc.set_level(12);
  self->PlayerData().SetPlayerData(pc);
}

void UIHUDCharacterInformationTest::TearDown() {
  // The popup's default instance and the menu go before the base bed, the reverse of the order in
  // SetUp.
  UIActorStatusInfoPopup::ReleaseDefault();
  menu.reset();
  TargetTestBed::TearDown();
}

UIHUDCharacterInformation* UIHUDCharacterInformationTest::Open() {
  UIHUDCharacterInformation* view = UIHUDCharacterInformation::OpenAndGet();
  // One frame runs before the view is handed to the test.
  Frame();
  return view;
}

void UIHUDCharacterInformationTest::Update(const std::function<void(KVNF::PC&)>& change) {
  // The new record starts from the player's present HP and level, so a test sets just what it
  // changes: setting level 13 on the fresh player keeps 800 of 1000 HP. The name starts from
  // "Mira" again, so an earlier rename does not carry over.
  KVNF::PC pc = Record(1, target_test::kPlayerKey, target_test::kPlayerType, self->PlayerData().CurHP(),
                       self->PlayerData().MaxHP());
  pc.set_name("Mira");
  pc.set_level(self->PlayerData().Level());
  change(pc);
  self->PlayerData().SetPlayerData(pc);
}

bool UIHUDCharacterInformationTest::Shown(const engine::Ref<engine::SceneObject>& part) {
  // A null part counts as not shown, and a part's own switch decides, whatever its parents' state.
  return part && part->activeSelf();
}
