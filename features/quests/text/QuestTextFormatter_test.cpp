/*
 * Runs the formatter against small row tables and recorded faces, so each expected text follows
 * from the strings in SetUp and the rows of the fixture. The quest q1 mixes sources that exist
 * with sources that do not, which lets one row show both the filling and the leaving alone.
 */
#include "features/quests/text/QuestTextFormatter.h"

#include <gtest/gtest.h>

#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"

namespace {

class QuestText : public ::testing::Test {
 protected:
  void SetUp() override {
    faces.strings.texts = {{"actor_elder_name", "Elder"}, {"actor_wolf_name", "Wolf"}, {"pack", "Pack"},
                           {"herb_name", "Herb"},         {"town", "Town"},            {"forest", "Forest"},
                           {"MissionType_kill", "Hunt"}};
  }
  // The null row makes the formatter find the quest by its id in the tables below.
  std::string Format(const std::string& id, const std::string& format) {
    return QuestTextFormatter::GetFormattedQuestParameters(id, format, nullptr);
  }

  QuestsTestFaces faces;
  QuestRowTables rows{{
      .quests = R"([
        {"quest_id": "q1", "strParam00_Type": "actor", "str_param00": 20001, "strParam01_Type": "actorG",
         "str_param01": 7, "strParam02_Type": "item", "str_param02": 501, "strParam03_Type": "other", "str_param03": 1,
         "occur_nid": 30001, "finish_nid": 30009, "quest_field": "town,forest", "quest_field_occur": "null",
         "quest_field_finish": "forest"}])",
      .missions = R"([{"quest_id": "q1", "count": 10}, {"quest_id": "q1", "count": 1}])",
      .actors = R"([{"key": 20001, "stringKey": "actor_wolf"}, {"key": 30001, "stringKey": "actor_elder"}])",
      .items = R"([{"Key": 501, "stringIdx": "herb"}])",
      .actorGroups = R"([{"key": 7, "groupName": "pack"}])",
  }};
};

TEST_F(QuestText, FillsTheTypedParametersAndTheBracketPlaceholders) {
  faces.SpawnPlayer(1, "Hero");
  // The fourth parameter has the type "other", which the formatter does not know, hence nothing
  // after the last bar.
  EXPECT_EQ(Format("q1", "{0}|{1}|{2}|{3}"), "Wolf|Pack|Herb|");
  EXPECT_EQ(Format("q1", "[m1_count]/[m2_count] [name]"), "10/1 Hero");
  // The finish NPC has no row: its placeholder stays.
  EXPECT_EQ(Format("q1", "[npc_start] [npc_complete]"), "Elder [npc_complete]");
  // The start field holds the text "null", so its placeholder stays while the two others are
  // filled.
  EXPECT_EQ(Format("q1", "[q_field_m]; [q_field_s]; [q_field_e]"), "Town, Forest; [q_field_s]; Forest");
}

TEST_F(QuestText, BrokenFormatsNamesAndMissingSources) {
  // A stray brace: only the bracket placeholders are replaced.
  EXPECT_EQ(Format("q1", "{ [m1_count]"), "{ 10");
  // Without a control actor "[name]" stays.
  EXPECT_EQ(Format("q1", "[name]"), "[name]");
  // A name is put in last: what it holds is never filled.
  faces.SpawnPlayer(1, "[m1_count]{0}");
  // Neither the count nor {0} is filled, since both passes for them are over when the name goes
  // in.
  EXPECT_EQ(Format("q1", "[name]"), "[m1_count]{0}");
  EXPECT_EQ(Format("nope", "{0} [name]"), "{0} [name]");  // no row: unchanged
  EXPECT_EQ(Format("", "x"), "");
  EXPECT_EQ(QuestTextFormatter::GetFormattedQuestParameters(static_cast<const GameQuestData*>(nullptr), "x"), "");
}

TEST_F(QuestText, MissionTypeNames) {
  EXPECT_EQ(QuestTextFormatter::GetMissionTypeString(MissionType::KILL), "Hunt");
  // NONE uses the talk key, for which SetUp has no text; the recorded strings answer with "W!" and
  // the key.
  EXPECT_EQ(QuestTextFormatter::GetMissionTypeString(MissionType::NONE), "W!MissionType_talk");
  // ONAREA has no key in the switch, so the result is empty and not a marked key.
  EXPECT_EQ(QuestTextFormatter::GetMissionTypeString(MissionType::ONAREA), "");
}

}  // namespace
