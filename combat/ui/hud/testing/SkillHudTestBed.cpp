/*
 * Builds the surroundings the skill HUD tests run in: recording doubles behind the service faces,
 * a few skill and content rows, packed templates and a skill slot manager. The constructor creates
 * the doubles and binds the fixture's references to them; SetUp then opens the tables, packs the
 * templates and makes the manager. Tests call Open for the panel, then AddSlot or Place to give it
 * skills. TearDown closes the panel before it clears the state that tests share through statics.
 */
#include "combat/ui/hud/testing/SkillHudTestBed.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/skill/GameSkillSlot.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelControlStateManager.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "combat/ui/hud/testing/SkillButtonServants.h"
#include "combat/ui/hud/UISkillSlotIcon.h"
#include "combat/ui/skillsetting/UISkillSettingPanel.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace skillhud_test {

// Each double stands before its face, so on destruction the face goes first and does not outlive
// what it points to.
struct SkillHudTest::Doubles {
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  // The skill screen a tap opens shows the busy indicator for its list.
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  SkillButtonServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  MirelControlStateManager controlStates;
};

// doubles_ is declared before the references in the class, and members are initialised in
// declaration order. Moved below them, it would still be empty when they are bound.
SkillHudTest::SkillHudTest()
    : doubles_(std::make_unique<Doubles>()),
      strings(doubles_->strings),
      items_(doubles_->items),
      rows(doubles_->rows),
      assets(doubles_->assets),
      tutorials(doubles_->tutorials),
      connector(doubles_->connector),
      actors(doubles_->actors),
      pvp(doubles_->pvp),
      servants(doubles_->servants),
      world(doubles_->world),
      controlStates(doubles_->controlStates) {}

// Defaulted here because unique_ptr needs the complete Doubles and MirelSkillSlotManager types to
// delete them, and the header only declares both.
SkillHudTest::~SkillHudTest() = default;

void SkillHudTest::SetUp() {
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
  // Called from SetUp rather than the constructor, where a virtual call would not reach a derived
  // fixture's override.
  AddTables(tables);
  tables.Open();
  strings.texts["comn_RemainingTime_MinuteOnly"] = "{0} min";
  strings.texts["comn_RemainingTime_Second"] = "{0} s";
  strings.texts["ingameUI_AEDttip"] = "Revives you where you fell";
  // Fixes the long press at 500 ms, so that tests can time a press against a known limit.
  rows.values[UISkillSlotIcon::kLongPressSystemValue] = kLongPressMs;
  core_.gameMode = MirelGameMode::Play;
  AddTemplate(std::string(UISkillHUDPanel::kTemplatePath) + ".template", "UISkillHUDPanel",
              UISkillHUDPanel::BuildTemplate);
  AddContentsTopbarTemplate();
  AddTemplate(std::string(UISkillSettingPanel::kTemplatePath) + ".template", "UISkillSettingPanel",
              UISkillSettingPanel::BuildTemplate);
  Pack();
  ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  UIManager::_HUDCanvas = canvas;
  slots = std::make_unique<MirelSkillSlotManager>(controlStates);
  // The panel is looked up at each call instead of being stored, so it may be opened or closed
  // after the manager is made. With no panel open, the null pointer stays null through the cast.
  slots->SetHud([] { return static_cast<ISkillSlotHud*>(UISkillHUDPanel::Get()); });
}

void SkillHudTest::TearDown() {
  {
    engine::testing::LogCapture quiet;
    UISkillHUDPanel::CloseAll(true);
    frames.Step();
  }
  UIContentsTopbar::PopContents();
  frames.Step(3);
  ShowUIContentsParam::ClearPool();
  // The manager was built on controlStates, which lives in doubles_ and is still there at this
  // point.
  slots.reset();
  // AddSlot inserts into a list kept behind static functions; left filled, it would carry this
  // test's slots into the next one.
  MirelControlActorSkillSlot::ClearVariables();
  // The canvas belongs to the test bed, so the static pointer is cleared before the bed goes.
  UIManager::_HUDCanvas = nullptr;
  WidgetsTestBed::TearDown();
}

UISkillHUDPanel* SkillHudTest::Open() {
  UISkillHUDPanel* panel = UISkillHUDPanel::OpenAndGet();
  // ASSERT_NE cannot be used in a function that returns a value, so a failed open is reported and
  // null still reaches the caller.
  EXPECT_NE(panel, nullptr);
  frames.Step();
  return panel;
}

// Only the player's list learns of the slot; an open panel is not told. Place does both.
std::shared_ptr<GameSkillSlot> SkillHudTest::AddSlot(int key, int index, SkillSlotType type, int weaponType) {
  auto slot = std::make_shared<GameSkillSlot>();
  slot->skillKey = key;
  slot->slotIndex = index;
  slot->slotType = type;
  slot->weaponType = weaponType;
  MirelControlActorSkillSlot::InsertSlot(slot);
  return slot;
}

std::shared_ptr<GameSkillSlot> SkillHudTest::Place(UISkillHUDPanel* panel, int key, int index) {
  // The sword's set is made the active one first. The slot takes AddSlot's default weapon type,
  // kSword, and so agrees with the push below.
  panel->SetActiveSkillUISkillSlot(kSword);
  auto slot = AddSlot(key, index);
  panel->OnPushSkillSlot(key, index, kSword, *slot);
  return slot;
}

engine::Vector2 SkillHudTest::ScreenPoint(const engine::Component* c) {
  return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(c));
}

int SkillHudTest::CoolTimeMessages() const { return hud.Count("OpenTopMessageByKey(skUI_CoolTime"); }

}  // namespace skillhud_test
