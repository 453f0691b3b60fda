#pragma once

// Shared set-up of the skill HUD's tests: the widgets' UI test bed (manual
// clock, event system, overlay canvas, client timers) with the skill HUD's
// template packed, skill, skill-point and content rows, the strings, system
// values, content checker, connector and actors as recording doubles, the
// contents top bar's and the skill screen's templates, the play game mode, and
// the assets (sprites on demand, loads completed by the test), and a
// skill slot manager that finds the open panel. Header-only.

#include <memory>
#include <string>

#include "combat/skill/GameSkillSlot.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelControlStateManager.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "combat/ui/hud/UISkillSlotIcon.h"
#include "combat/ui/skillsetting/UISkillSettingPanel.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingPvp.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace skillhud_test {

constexpr int kSword = 16, kBow = 32;
// Skills of the tests: 1101 and 1102 on slots 1 and 2, 1103 ignores the
// disable overlay, 1201 is the weapon skill.
constexpr int kSlash = 1101, kThrust = 1102, kSteady = 1103, kWeaponSkill = 1201;
constexpr int kLongPressMs = 500;

class SkillHudTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    tables
        .Add("GameSkillData", R"([
          {"key": 1101, "skillIcon": "Skill/slash", "Attribute": "fire"},
          {"key": 1102, "skillIcon": "Skill/thrust"},
          {"key": 1103, "skillIcon": "Skill/steady", "skBlock_ignoreCheck": 1},
          {"key": 1201, "skillIcon": "Skill/weapon", "Attribute": "water"}])")
        .Add("GameSkillSPControlData", R"([{"key": "1101_1", "skillBaseKey": 1101, "skillLevel": 1,
                                            "skillRequireLv": 5}])")
        .Add("GameContentsMapData", R"([
          {"key": 20, "contentsType": "charSkillSlot", "contentsLv": 1, "conditionValue01_i": 1},
          {"key": 21, "contentsType": "charSkillSlot", "contentsLv": 2, "conditionValue01_i": 10},
          {"key": 22, "contentsType": "charSkillSlot", "contentsLv": 3, "conditionValue01_i": 20},
          {"key": 23, "contentsType": "charSkillSlot", "contentsLv": 4, "conditionValue01_i": 30}])");
    AddTables(tables);
    tables.Open();
    strings.texts["comn_RemainingTime_MinuteOnly"] = "{0} min";
    strings.texts["comn_RemainingTime_Second"] = "{0} s";
    strings.texts["ingameUI_AEDttip"] = "Revives you where you fell";
    rows.values[UISkillSlotIcon::kLongPressSystemValue] = kLongPressMs;
    core_.gameMode = MirelGameMode::Play;
    AddTemplate(std::string(UISkillHUDPanel::kTemplatePath) + ".template", "UISkillHUDPanel",
                UISkillHUDPanel::BuildTemplate);
    AddTemplate(std::string(UIContentsTopbar::kTemplatePath) + ".template", "UIContentsTopbar",
                UIContentsTopbar::BuildTemplate);
    AddTemplate(std::string(UISkillSettingPanel::kTemplatePath) + ".template", "UISkillSettingPanel",
                UISkillSettingPanel::BuildTemplate);
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    UIManager::_HUDCanvas = canvas;
    slots = std::make_unique<MirelSkillSlotManager>(controlStates);
    slots->SetHud([] { return static_cast<ISkillSlotHud*>(UISkillHUDPanel::Get()); });
  }

  void TearDown() override {
    {
      engine::testing::LogCapture quiet;
      UISkillHUDPanel::CloseAll(true);
      frames.Step();
    }
    UIContentsTopbar::PopContents();
    frames.Step(3);
    ShowUIContentsParam::ClearPool();
    slots.reset();
    MirelControlActorSkillSlot::ClearVariables();
    UIManager::_HUDCanvas = nullptr;
    WidgetsTestBed::TearDown();
  }

  // More rows of a test, added before the tables open.
  virtual void AddTables(tablebuilder::FixtureTables& /*t*/) {}

  UISkillHUDPanel* Open() {
    UISkillHUDPanel* panel = UISkillHUDPanel::OpenAndGet();
    EXPECT_NE(panel, nullptr);
    frames.Step();
    return panel;
  }

  // A slot of the local player's list.
  static std::shared_ptr<GameSkillSlot> AddSlot(int key, int index, SkillSlotType type = SkillSlotType::Active,
                                                int weaponType = kSword) {
    auto slot = std::make_shared<GameSkillSlot>();
    slot->skillKey = key;
    slot->slotIndex = index;
    slot->slotType = type;
    slot->weaponType = weaponType;
    MirelControlActorSkillSlot::InsertSlot(slot);
    return slot;
  }

  // The panel shows the sword's slots with the slot's skill placed.
  std::shared_ptr<GameSkillSlot> Place(UISkillHUDPanel* panel, int key, int index) {
    panel->SetActiveSkillUISkillSlot(kSword);
    auto slot = AddSlot(key, index);
    panel->OnPushSkillSlot(key, index, kSword, *slot);
    return slot;
  }

  static engine::Vector2 ScreenPoint(const engine::Component* c) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(c));
  }

  int CoolTimeMessages() const { return hud.Count("OpenTopMessageByKey(skUI_CoolTime"); }

  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingItems items_;
  ScopedFace<ItemsFace> itemsFace_{&items_};
  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  MirelControlStateManager controlStates;
  std::unique_ptr<MirelSkillSlotManager> slots;
};

}  // namespace skillhud_test
