/*
 * Checks the tooltip texts that GameStringData builds from a text, a template row and number
 * types. A template slot names a table key, a member and a number type; the member's value comes
 * from fake skill and buff rows, may be replaced by a level or server value, and is converted
 * before it fills its placeholder. The fixture loads the tables and the basic rows, and single
 * tests add level rows. The fake also records keys asked for and rows released, which shows the
 * lookups that ran.
 */
#include <gtest/gtest.h>

#include "services/testing/RecordingSkillRows.h"
#include "data/strings/StringsTestSupport.h"

namespace {

using Row = SkillRowsFace::Row;

class Tooltips : public StringsTest {
 protected:
  void SetUp() override {
    // The base set-up empties the string caches first, so that texts cached by an earlier test
    // can't answer for the tables opened below.
    StringsTest::SetUp();
    tables
        .Add("GameStringData_Eng", R"([
          {"key": "tip_skill", "text": "Deal {0} and {1}.{2}{3}{4}"},
          {"key": "tip_icon", "text": "[{0}]"},
          {"key": "tip_markers", "text": "{0}|{1}|{2}|{3}|{4}"},
          {"key": "tip_lv", "text": "{0}"},
          {"key": "tip_own", "text": "{0}"},
          {"key": "tip_cp", "text": "CP {0}"},
          {"key": "tip_buff", "text": "B {0} {1} {2}"},
          {"key": "no_template", "text": "plain {0}"},
          {"key": "item_desc", "text": "Item {0}"},
          {"key": "unit_pct", "text": "%"}])")
        .Add("GameStringTooltipData", R"([
          {"key": "tip_skill",
           "tableKey00": 100, "tableValue00": "dmg", "tableType00": "SkillBase", "numKey00": 1,
           "tableKey01": 200, "tableValue01": "buffTypeValue01", "tableType01": "BuffBase", "numKey01": 2},
          {"key": "tip_icon", "icon00": 3, "iconColor00": "red", "textColor00": "yellow",
           "tableKey00": 100, "tableValue00": "dmg", "tableType00": "skillbase", "numKey00": 1},
          {"key": "tip_markers",
           "tableKey00": 100, "tableValue00": "v15", "tableType00": "skillbase", "numKey00": 3,
           "tableKey01": 100, "tableValue01": "v5", "tableType01": "skillbase", "numKey01": 4,
           "tableKey02": 100, "tableValue02": "v3000", "tableType02": "skillbase", "numKey02": 5,
           "tableKey03": 100, "tableValue03": "v3", "tableType03": "skillbase", "numKey03": 1,
           "tableKey04": 100, "tableValue04": "v3", "tableType04": "skillbase", "numKey04": 99},
          {"key": "tip_lv", "tableKey00": 600, "tableValue00": "atk", "tableType00": "buffbase", "numKey00": 1},
          {"key": "tip_own", "tableKey00": 500, "tableValue00": "atk", "tableType00": "whatever", "numKey00": 1},
          {"key": "tip_cp", "tableKey00": 200, "tableValue00": "buffTypeValue01", "tableType00": "buffbase", "numKey00": 1},
          {"key": "item_desc", "tableKey00": 200, "tableValue00": "buffTypeValue01", "tableType00": "buffbase", "numKey00": 2},
          {"key": "tip_buff",
           "tableValue00": "buffTypeValue01", "tableType00": "buffbase", "numKey00": 2,
           "tableKey01": 200, "tableValue01": "durationTime", "tableType01": "buffbase", "numKey01": 1}])")
        .Add("GameStringTooltipNumTypeData", R"([
          {"numKey": 1, "num": "", "numText": "null"},
          {"numKey": 2, "num": "*100", "numText": "unit_pct"},
          {"numKey": 3, "num": "+*100", "numText": ""},
          {"numKey": 4, "num": "*-1"},
          {"numKey": 5, "num": "/10000"}])")
        .Open();
    // Skill 100 supplies the plain values; buff 200 leads through act 300 to the text key
    // tip_buff. Skill 500 and buff 600 both hold atk 1, the value a tooltip shows when no level
    // row replaces it.
    rows.skills[100] = RecordingSkillRows::Make({{"dmg", "12.5"}, {"v15", "0.15"}, {"v5", "5"}, {"v3000", "3000"},
                                              {"v3", "3"}, {"cpToolTipValue01", "tip_cp"},
                                              {"cpToolTipValue02", "null"}, {"cpName01", "cp_one"}});
    rows.skills[500] = RecordingSkillRows::Make({{"atk", "1"}});
    rows.buffs[200] = RecordingSkillRows::Make({{"buffTypeValue01", "0.125"}, {"buffActKey", "300"}});
    rows.buffs[600] = RecordingSkillRows::Make({{"atk", "1"}});
    rows.acts[300] = RecordingSkillRows::Make({{"abnormalInfo", "tip_buff"}});
  }

  static Row Server(RecordingSkillRows::Members m) { return RecordingSkillRows::Make(m); }

  RecordingSkillRows rows;
  ScopedFace<SkillRowsFace> rowsFace{&rows};
};

// Slot 0 is 12.5 as it stands and slot 1 is 0.125 * 100 with the unit text "%". Slots 2 to 4 have
// no table key, so their placeholders vanish; a text without a template row keeps its placeholder.
TEST_F(Tooltips, SlotsWithoutATableKeyStayEmpty) {
  EXPECT_EQ(GameStringData::GetSkillTooltipText(100, 0, nullptr, "tip_skill", false), "Deal 12.5 and 12.5%.");
  EXPECT_EQ(GameStringData::GetSkillTooltipText(100, 0, nullptr, "no_template", false), "plain {0}");
}

// The sprite index is one below the icon number, 3 giving 2. The text colour wraps the value
// alone, while the icon's colour goes into the sprite tag.
TEST_F(Tooltips, IconAndColourTags) {
  EXPECT_EQ(GameStringData::GetSkillTooltipText(100, 0, nullptr, "tip_icon", false),
            "[<sprite index=2 color=red><color=yellow>12.5</color>]");
}

TEST_F(Tooltips, NumberTypeMarkersAndFormat) {
  // +*100 of 0.15, *-1 of 5, "/10000" divides by 1000, 3 prints as 3, and a
  // number type without a row converts nothing.
  EXPECT_EQ(GameStringData::GetSkillTooltipText(100, 0, nullptr, "tip_markers", false), "115|-5|3|3|3");
}

TEST_F(Tooltips, BuffTooltipsTakeTheServersValuesForTheirFirstFiveSlots) {
  // Slot 0 has no table key, so it reads the buff passed in: 0.125 gives 12.5%. Row 200 has no
  // durationTime, which leaves slot 1 empty.
  EXPECT_EQ(GameStringData::GetBuffTooltipText(200, nullptr, 1), "B 12.5%  0");
  std::vector<BuffInfoVariable> seven(7, Server({{"buffTypeValue01", "0.5"}, {"durationTime", "30"}}));
  EXPECT_EQ(GameStringData::GetBuffTooltipText(200, &seven, 1), "B 50% 30 ");
  // The server's entries sit in a static array during the call; were they left there, the next
  // call without server values could show 50% again.
  for (const auto& entry : GameStringData::_buffInfoVariableArray) EXPECT_FALSE(entry);
  EXPECT_EQ(GameStringData::GetBuffTooltipText(200, nullptr, 1), "B 12.5%  0");
  // An entry that lacks the member gives an empty slot, not the table's value; slot 2 has no entry
  // here and prints 0, as without a server.
  std::vector<BuffInfoVariable> lacking{Server({{"durationTime", "30"}}), Server({{"durationTime", "30"}})};
  EXPECT_EQ(GameStringData::GetBuffTooltipText(200, &lacking, 1), "B  30 0");
  EXPECT_EQ(GameStringData::GetBuffTooltipText(200, nullptr, 3), "B 37.5%  0");
}

// The chain runs from buff row to act row to text. It gives an empty string when the buff or its
// act is missing, and the bare text when there is no template row.
TEST_F(Tooltips, BuffTooltipsWithoutRowsOrTemplate) {
  EXPECT_EQ(GameStringData::GetBuffTooltipText(999, nullptr, 1), "");
  rows.buffs[201] = RecordingSkillRows::Make({{"buffActKey", "301"}});
  EXPECT_EQ(GameStringData::GetBuffTooltipText(201, nullptr, 1), "");
  rows.acts[301] = RecordingSkillRows::Make({{"abnormalInfo", "unit_pct"}});
  EXPECT_EQ(GameStringData::GetBuffTooltipText(201, nullptr, 1), "%");
  std::string key = "x", format = "x";
  EXPECT_EQ(GameStringData::GetBuffTooltipText(200, key, format, nullptr, 1), "B 12.5%  0");
  EXPECT_EQ(key, "tip_buff");
  EXPECT_EQ(format, "B {0} {1} {2}");
}

TEST_F(Tooltips, ItemTooltips) {
  EXPECT_EQ(GameStringData::GetItemTooltipText("item_desc"), "Item 12.5%");
  EXPECT_EQ(GameStringData::GetItemTooltipText("no_template"), "plain {0}");
}

TEST_F(Tooltips, CustomisationTooltips) {
  rows.cpRows["100_1_2"] = RecordingSkillRows::Make(
      {{"cpColumnName01", "buffTypeValue01"}, {"cpbuffBaseKey01", "200"}, {"cpValue01", "0.75"}});
  EXPECT_EQ(GameStringData::GetCPTooltipText(100, 1, 2), "CP 0.75");
  // No row 100_1_0 exists, so the buff's own 0.125 is shown, rounded to two decimals with the half
  // going up.
  EXPECT_EQ(GameStringData::GetCPTooltipText(100, 1, 0), "CP 0.13");
  // Number 2 has "null" as its tooltip key and number 3 has no such member; both give an empty
  // text.
  EXPECT_EQ(GameStringData::GetCPTooltipText(100, 2, 1), "");
  EXPECT_EQ(GameStringData::GetCPTooltipText(100, 3, 1), "");
  EXPECT_EQ(GameStringData::GetSkillDataPropertyValue("cpName", 100, 1), "cp_one");
}

TEST_F(Tooltips, AServerSkillRecord) {
  EXPECT_EQ(GameStringData::GetSkillTooltipText(static_cast<const TooltipSkill*>(nullptr), ""), "");
  EXPECT_EQ(GameStringData::GetSkillTooltipText(static_cast<const TooltipSkill*>(nullptr), "tip_skill"),
            "Deal 12.5 and 12.5%.");
  EXPECT_TRUE(rows.askedSP.empty());
  rows.cpLists[500] = {RecordingSkillRows::Make({{"skillCPNum", "2"}})};
  rows.cpRows["500_2_3"] = RecordingSkillRows::Make({{"cpColumnName01", "atk"}, {"cpbuffBaseKey01", "600"}, {"cpValue01", "9"}});
  const TooltipSkill skill{500, 2, {{2, 3}}};
  EXPECT_EQ(GameStringData::GetSkillTooltipText(&skill, "tip_lv"), "9");
}

// These texts carry table, key, member and factor in the tag itself, so no template row is
// involved and no unit is added.
TEST_F(Tooltips, OldBraceTags) {
  EXPECT_EQ(GameStringData::GetSkillTooltipOld(nullptr, "Hit {buffBase_200_buffTypeValue01*100} / {skillBase_100_dmg}"),
            "Hit 12.5 / 12.5");
  EXPECT_EQ(GameStringData::GetSkillTooltipOld(nullptr, "{buffBase_200_missing}!"), "!");
  rows.spRows[{7, 1}] = RecordingSkillRows::Make({{"buffBaseKey01", "200"}, {"spColumnName01", "buffTypeValue01"},
                                               {"spValue01", "0.2"}});
  const TooltipSkill skill{7, 1, {}};
  EXPECT_EQ(GameStringData::GetSkillTooltipOld(&skill, "{buffBase_200_buffTypeValue01*100}"), "20");
  EXPECT_EQ(rows.released, 1);
  // x stands where the numeric key belongs, and the exception reaches the caller.
  EXPECT_THROW(GameStringData::GetSkillTooltipOld(nullptr, "{buffBase_x}"), std::invalid_argument);
}

// --- level values -------------------------------------------------------

TEST_F(Tooltips, EveryCustomisationNumberIsVisitedAndTheLaterOneStands) {
  // Number 1 is listed twice but asked for once. It isn't in the pairs, so its level is 0, giving
  // 500_1_0; number 2 is at level 3. Both rows match atk on buff 600, and the later 9 replaces 7.
  rows.cpLists[500] = {RecordingSkillRows::Make({{"skillCPNum", "1"}}), RecordingSkillRows::Make({{"skillCPNum", "2"}}),
                       RecordingSkillRows::Make({{"skillCPNum", "1"}})};
  rows.cpRows["500_1_0"] = RecordingSkillRows::Make({{"cpColumnName01", "atk"}, {"cpbuffBaseKey01", "600"}, {"cpValue01", "7"}});
  rows.cpRows["500_2_3"] = RecordingSkillRows::Make({{"cpColumnName01", "atk"}, {"cpbuffBaseKey01", "600"}, {"cpValue01", "9"}});
  const GameStringData::Consolidation pairs{{2, 3}};
  EXPECT_EQ(GameStringData::GetSkillTooltipText(500, 2, &pairs, "tip_lv", false), "9");
  EXPECT_EQ(rows.askedCP, (std::vector<std::string>{"500_1_0", "500_2_3"}));
  EXPECT_EQ(rows.askedOrb, std::vector<std::string>{"500_2"});

  // An SP row for the same buff and member outranks the customisation: 11 replaces 9.
  rows.spRows[{500, 2}] = RecordingSkillRows::Make({{"buffBaseKey01", "600"}, {"spColumnName01", "atk"}, {"spValue01", "11"}});
  EXPECT_EQ(GameStringData::GetSkillTooltipText(500, 2, &pairs, "tip_lv", false), "11");
  EXPECT_EQ(rows.released, 1);
}

TEST_F(Tooltips, AnSPRowWithOtherNamesEndsTheSearchWithoutTheOrb) {
  rows.orbs["500_2"] = RecordingSkillRows::Make({{"buffBaseKey01", "600"}, {"spColumnName01", "atk"}, {"spValue01", "17"}});
  EXPECT_EQ(GameStringData::GetSkillTooltipText(500, 2, nullptr, "tip_lv", false), "17");
  rows.askedOrb.clear();
  // A store that answers the six-key lookup by skill and level alone.
  struct LooseRows : RecordingSkillRows {
    Row FindSPControlLevel(std::int32_t s, std::int32_t l, std::int32_t, std::int32_t, const NullableString&,
                           const NullableString&) override {
      // The override hides the two-argument overload in this struct, so the base class has to be
      // named to reach it.
      return RecordingSkillRows::FindSPControlLevel(s, l);
    }
  } loose;
  // The orb row is copied along so that 17 would appear if the orb were still asked. The SP row
  // names def instead of atk, so the buff's own 1 remains.
  loose.buffs = rows.buffs;
  loose.orbs = rows.orbs;
  loose.spRows[{500, 2}] = RecordingSkillRows::Make({{"buffBaseKey01", "600"}, {"spColumnName01", "def"}, {"spValue01", "11"}});
  ScopedFace<SkillRowsFace> looseFace(&loose);
  EXPECT_EQ(GameStringData::GetSkillTooltipText(500, 2, nullptr, "tip_lv", false), "1");
  EXPECT_TRUE(loose.askedOrb.empty());
  EXPECT_EQ(loose.released, 1);
}

TEST_F(Tooltips, ARowThatRefersToAnotherSkillsLevel) {
  rows.cpLists[500] = {RecordingSkillRows::Make({{"skillCPNum", "1"}})};
  // With skLvCheckType 1 the values are not tooltip numbers but a skill key and a level: 1001.0
  // and 3.0 lead to SP row 1001_3, whose second group holds the 13.
  rows.cpRows["500_1_4"] = RecordingSkillRows::Make({{"skLvCheckType", "1"}, {"cpValue01", "1001.0"}, {"cpValue02", "3.0"}});
  rows.spRows[{1001, 3}] = RecordingSkillRows::Make({{"buffBaseKey02", "600"}, {"spColumnName02", "atk"}, {"spValue02", "13"}});
  const GameStringData::Consolidation pairs{{1, 4}};
  EXPECT_EQ(GameStringData::GetSkillTooltipText(500, 0, &pairs, "tip_lv", false), "13");
  EXPECT_EQ(rows.askedSP, std::vector<std::string>{"1001_3"});
  EXPECT_EQ(rows.released, 1);
}

// The slot's table key is 500, the skill itself, so the member name decides: the first group has
// def, the second has atk and matches although its sub-skill key is 999.
TEST_F(Tooltips, TheSkillsOwnKeyMatchesAnyGroupWithTheName) {
  rows.cpLists[500] = {RecordingSkillRows::Make({{"skillCPNum", "1"}})};
  rows.cpRows["500_1_0"] = RecordingSkillRows::Make({{"cpColumnName01", "def"}, {"cpValue01", "2"},
                                                 {"cpColumnName02", "atk"}, {"cpSubSkillBaseKey02", "999"},
                                                 {"cpValue02", "5"}});
  EXPECT_EQ(GameStringData::GetSkillTooltipText(500, 0, nullptr, "tip_own", false), "5");
}

// The last argument switches to the servant level rows, where the third group matches at level 2;
// customisation rows aren't asked for.
TEST_F(Tooltips, ServantSkills) {
  rows.pms[{500, 2}] = RecordingSkillRows::Make({{"buffBaseKey03", "600"}, {"spColumnName03", "atk"}, {"spValue03", "21"}});
  EXPECT_EQ(GameStringData::GetSkillTooltipText(500, 0, nullptr, "tip_lv", true), "1");
  EXPECT_EQ(GameStringData::GetSkillTooltipText(500, 2, nullptr, "tip_lv", true), "21");
  EXPECT_TRUE(rows.askedCP.empty());
}

}  // namespace
