/*
 * Brings the UI test bed up with everything a journal widget reaches for: popup templates, the
 * fixture's own templates, table rows, a root object and doubles for the services. The doubles
 * live in one private struct and are handed to the tests as references. SetUp and TearDown mirror
 * each other, with the widgets destroyed before the tables they read.
 */
#include "features/quests/journal/testing/JournalWidgets.h"

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/framework/testing/PopupWindowTemplates.h"

namespace {

constexpr const char* kJournalWidgetsTestQuests = R"([
  {"quest_id": "m1", "quest_tab": "main", "quest_desc": "desc_m1"},
  {"quest_id": "m2", "quest_tab": "main", "cancel_allow": 1},
  {"quest_id": "c1", "quest_tab": "main"},
  {"quest_id": "sub_dungeon_1", "quest_tab": "sub"},
  {"quest_id": "q_zero", "quest_tab": "main"},
  {"quest_id": "q_std", "quest_tab": "main", "mission_count": 3, "mission_value_count1": 4, "mission_value_count2": 6},
  {"quest_id": "q_ui", "quest_tab": "sub", "occur_type": "UI"},
  {"quest_id": "b_new", "quest_tab": "board"},
  {"quest_id": "q_high", "quest_tab": "main", "quest_reqlv": 20},
  {"quest_id": "q_offer", "quest_tab": "sub", "Quest_ActiveType": 1},
  {"quest_id": "j1", "quest_tab": "main", "subtab": 1, "Quest_onoff": 1}])";
constexpr const char* kJournalWidgetsTestFields = R"([
  {"quest_Tab": "main", "quest_subTab": 1, "quest_subTabTitle": "floor_1", "quest_tower": 0}])";
// Only q_zero and j1 have a mission row; the other quests are tested without one.
constexpr const char* kJournalWidgetsTestMissions = R"([
  {"quest_id": "q_zero", "type": 4, "count": 3},
  {"quest_id": "j1", "type": 4, "count": 2}])";

}  // namespace

// Each double stands before the ScopedFace that points to it, so it is built first and destroyed
// last.
struct JournalWidgets::Doubles {
  QuestsTestFaces faces;
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  // The party button asks whether the field is an instant dungeon.
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  // The simple quest window's reward tooltips.
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
};

// The references are bound into doubles_, which works because the class declares doubles_ ahead of
// them; moving it below would bind them through an unbuilt pointer.
JournalWidgets::JournalWidgets()
    : doubles_(std::make_unique<Doubles>()),
      faces(doubles_->faces),
      strings(faces.strings),
      hud(faces.hud),
      ui(faces.ui),
      items(doubles_->items) {}

// Defaulted here and not in the header, since unique_ptr needs the complete Doubles to delete it.
JournalWidgets::~JournalWidgets() = default;

void JournalWidgets::SetUp() {
  UITestBed::SetUp();
  // The quest confirmations open the popup window.
  ui_test::AddPopupWindowTemplates(*this);
  // Has to come before Pack, which takes in the templates added so far.
  AddTemplates();
  Pack();
  strings.texts["grade_1"] = "Bronze";
  rows = std::make_unique<QuestRowTables>(QuestRowTables::Sources{
      .quests = kJournalWidgetsTestQuests, .missions = kJournalWidgetsTestMissions, .fields = kJournalWidgetsTestFields});
  root = engine::SceneObject::CreateWith<engine::RectTransform>("Root");
  savedMedals = MirelPlayer::QuestMedal;
  savedMax = MirelPlayer::MaxQuestMedal;
}

void JournalWidgets::TearDown() {
  MirelPlayer::QuestMedal = savedMedals;
  MirelPlayer::MaxQuestMedal = savedMax;
  engine::SceneObject::Destroy(root);
  // Lets the destroyed widgets finish going down while the rows still exist.
  frames.Step();
  rows.reset();
  UITestBed::TearDown();
}
