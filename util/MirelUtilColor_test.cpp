/*
 * Checks the colour, chat, nature, tower-key and rescue-time helpers of MirelUtil against fake
 * content rows and strings. The fixture installs both fakes in their FaceSlot and resets the
 * caches around each test, because MirelUtil keeps looked-up values in static storage. Expected
 * values are written out as literals, so a change to a table, a default or a rounding rule shows
 * up here. The last test runs the GetActorType template on a small row type defined in this file.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "services/StringsFace.h"
#include "util/MirelUtil.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingStrings.h"

namespace {

using engine::Color;


// The "T:" prefix tells a text that went through the lookup from a fixed one such as "CategoryName
// NOT FOUND ".
class Strings : public StringsFace {
 public:
  std::string Find2(std::string_view key) override { return "T:" + std::string(key); }
};

class Colours : public ::testing::Test {
 protected:
  void SetUp() override {
    // The positive value has no '#' because CountColor adds it. The negative one cannot be parsed,
    // which forces the fallback.
    rows.valueStrings = {{"count_color_positive", "00FF00FF"}, {"count_color_negative", "not a colour"}};
    rows.natures[2] = ContentRowsFace::NatureRow{"#FF0000", "nature_2"};
    FaceSlot<ContentRowsFace>::Provide(&rows);
    FaceSlot<StringsFace>::Provide(&strings);
    // Must run after the fakes are in place and before the test body, or a colour or time cached
    // by an earlier test would be returned without asking these rows.
    MirelUtil::ResetCaches();
  }
  void TearDown() override {
    // The slots hold plain pointers to members of this fixture, so they are cleared before those
    // members are destroyed.
    FaceSlot<ContentRowsFace>::Provide(nullptr);
    FaceSlot<StringsFace>::Provide(nullptr);
    MirelUtil::ResetCaches();
  }
  RecordingContentRows rows;
  Strings strings;
};

TEST_F(Colours, PackingAndHexTexts) {
  Color c = MirelUtil::ToColor(0xFF000080u);
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_NEAR(c.a, 0.502f, 1e-3);
  EXPECT_EQ(MirelUtil::ToHex(c), 0xFF000080u);
  // 0.5 x 255 is 127.5, and truncation gives 127 where rounding would give 128.
  EXPECT_EQ(MirelUtil::ToHex(Color(0, 0, 0, 0.5f)) & 0xFF, 127u);
  EXPECT_EQ(MirelUtil::HexConverter(Color(1, 0.5f, 0, 1)), "#FF7F00FF");
  Color bad = MirelUtil::ToColor(std::string_view("nope"));
  // With no second argument, a failed parse yields transparent black.
  EXPECT_EQ(bad, Color(0, 0, 0, 0));
}

// The HTML colour texts the client's callers rely on, read through the one parser.
TEST_F(Colours, HtmlTextsAndTheColourOtherwise) {
  // Each case pairs a text with the colour to return on failure. Where read equals otherwise, the
  // text must be rejected.
  struct Case {
    std::string_view text;
    Color otherwise;
    Color read;
  } const cases[] = {
      {"#FF0000", Color::Clear(), Color(1, 0, 0, 1)},             // no alpha: opaque
      {"00ff0080", Color::Clear(), Color(0, 1, 0, 128 / 255.0f)},  // without '#', lower case, alpha
      {"#DCDCDC", Color::White(), Color(220 / 255.0f, 220 / 255.0f, 220 / 255.0f, 1)},
      {"", Color::White(), Color::White()},
      {"#FFF", Color::Clear(), Color::Clear()},     // three digits are no colour here
      {"##FF0000", Color::Clear(), Color::Clear()},  // one '#' only
      {"#GG0000", Color::White(), Color::White()},
      {"red", Color::Clear(), Color::Clear()},        // names are the rich text's
      {"#FF0000FF0", Color::Clear(), Color::Clear()},
  };
  for (const Case& c : cases) EXPECT_EQ(MirelUtil::ToColor(c.text, c.otherwise), c.read) << c.text;
}

TEST_F(Colours, CountColoursComeFromTheirOwnValues) {
  EXPECT_EQ(MirelUtil::GetPositiveCountColor(), Color(0, 1, 0, 1));
  // The cached slot holds the fallback here, since "not a colour" fails even with '#' in front.
  EXPECT_EQ(MirelUtil::GetNegativeCountColor(), Color(1, 0, 0, 1));  // does not parse: the default red
}

TEST_F(Colours, GradeAndChatColours) {
  EXPECT_EQ(MirelUtil::GetGradeColor(0), Color(0, 0, 0, 1));
  EXPECT_EQ(MirelUtil::GetGradeColor(7), Color(0, 0, 0, 1));
  EXPECT_EQ(MirelUtil::GetGradeColor(2), Color(0.40f, 0.77f, 0.06f, 1));
  // WORLD is passed on purpose: the SYSTEM chat type must win and select the grey row.
  EXPECT_EQ(MirelUtil::HexConverter(MirelUtil::GetChatSpeakTypeColor(static_cast<int>(ChatType::SYSTEM),
                                                                     ChatSpeakType::WORLD, ChattingColorToneType::Dark)),
            "#C8C8C8FF");
  EXPECT_EQ(MirelUtil::HexConverter(MirelUtil::GetChatSpeakTypeColor(1, ChatSpeakType::PARTY, ChattingColorToneType::Bright)),
            "#00BCD9FF");
  // MAX lies outside the ten rows, so it must give white and not read past the table.
  EXPECT_EQ(MirelUtil::GetChatSpeakTypeColor(1, ChatSpeakType::MAX, ChattingColorToneType::Dark), Color(1, 1, 1, 1));
  EXPECT_EQ(MirelUtil::GetChatSpeakText(static_cast<int>(ChatType::SYSTEM), ChatSpeakType::GUILD), "T:chat_ui_cat_noti");
  EXPECT_EQ(MirelUtil::GetChatSpeakText(1, ChatSpeakType::GUILD), "T:chat_ui_cat_guild");
  EXPECT_EQ(MirelUtil::GetChatSpeakText(1, ChatSpeakType::MAX), "CategoryName NOT FOUND ");
  EXPECT_EQ(MirelUtil::GetNatureColor(2), Color(1, 0, 0, 1));
  EXPECT_EQ(MirelUtil::GetNatureStr(2), "T:nature_2");
  // Level 3 has no row in the fixture, unlike level 2.
  EXPECT_EQ(MirelUtil::GetNatureColorStr(3), "");
}

TEST_F(Colours, GameRuleMappings) {
  EXPECT_EQ(MirelUtil::GetEmotionType("Smile"), EmotionType::Default);
  EXPECT_EQ(MirelUtil::GetEmotionType("suprize"), EmotionType::Surprize);
  EXPECT_EQ(MirelUtil::GetEmotionType("surprise"), EmotionType::Surprize);
  EXPECT_TRUE(MirelUtil::IsSameAreaType(StageType::DUNGEON, MirelAreaType::Tower));
  EXPECT_FALSE(MirelUtil::IsSameAreaType(StageType::TOWN, MirelAreaType::Field));
  EXPECT_EQ(MirelUtil::AreaToStage(MirelAreaType::World), StageType::POCKET);
  EXPECT_EQ(MirelUtil::SummonSkillTypeToSlotType(1), SkillSlotType::Groggy);
  EXPECT_EQ(MirelUtil::SummonSkillTypeToSlotType(9), SkillSlotType::None);
  // The three getters read different parts of one key: part 1 is "2", part 2 is 1001, part 3 is
  // 15.
  EXPECT_EQ(MirelUtil::GetTTowerKeyFromTTowerStr("ttower_2_1001_15"), 1001);
  EXPECT_EQ(MirelUtil::GetFloorFromTTowerStr("ttower_2_1001_15"), 15);
  EXPECT_EQ(MirelUtil::GetCUIDToCapsuleType("ttower_2_1001_15"), "2");
  EXPECT_EQ(MirelUtil::GetTTowerKeyFromTTowerStr("ttower_2_1001"), 0);
  EXPECT_EQ(MirelUtil::GetFloorFromTTowerStr(std::nullopt), 0);
  // A key with all four parts but a non-numeric floor throws, while the missing parts and null
  // above give 0.
  EXPECT_THROW(MirelUtil::GetFloorFromTTowerStr("ttower_2_1001_x"), std::invalid_argument);
  EXPECT_EQ(MirelUtil::AddWeight(-3, 2), -5);
  EXPECT_EQ(MirelUtil::AddWeight(0, 2), 0);
  EXPECT_EQ(MirelUtil::AddWeight(3, 2), 5);
}

TEST_F(Colours, RescueTimeIsCachedOnceFound) {
  EXPECT_EQ(MirelUtil::GetPCRescueTotalTime(), 0);
  EXPECT_EQ(MirelUtil::GetPCRescueTotalTime(), 0);
  // Both calls returned 0, which is not treated as cached, so each reached the rows.
  EXPECT_EQ(rows.Count("GetValueById(84)"), 2);  // a missing row is asked again
  rows.values[84] = 30000;
  EXPECT_FLOAT_EQ(MirelUtil::GetPCRescueTotalTime(), 30);
  // The new value must not be seen: 30 is already cached and stays until ResetCaches.
  rows.values[84] = 1;
  EXPECT_FLOAT_EQ(MirelUtil::GetPCRescueTotalTime(), 30);
}

// Supplies what GetActorType asks of its row type: the TYPE_GROUP constants, npcTypeGroup and a
// static FindSingle.
struct NpcRow {
  static constexpr int TYPE_GROUP_PLAYER = 1, TYPE_GROUP_DEATH_SHADOW = 2, TYPE_GROUP_NPC = 3, TYPE_GROUP_MONSTER = 4,
                       TYPE_GROUP_SHADOW = 5, TYPE_GROUP_OBJECT = 6, TYPE_GROUP_ARTIFACT = 7, TYPE_GROUP_STONE_SHADOW = 8,
                       TYPE_GROUP_STONE_MONSTER = 9, TYPE_GROUP_BIGBOSS = 10, TYPE_GROUP_TOWER = 11,
                       TYPE_GROUP_GATHER = 12, TYPE_GROUP_POCKET_MONSTER = 13, TYPE_GROUP_TRAP = 14,
                       TYPE_GROUP_PARTY_MONSTER = 15, TYPE_GROUP_CAPSULE = 16, TYPE_GROUP_BUILD_NPC = 17,
                       TYPE_GROUP_BATTLE_SHADOW = 18, TYPE_GROUP_WAYPOINT = 19, TYPE_GROUP_INSTANCE = 20,
                       TYPE_GROUP_DIMEN_FLAG = 21;
  int npcTypeGroup = 0;
  // The key doubles as the group, so a test picks a group by passing its constant. One static row
  // is reused, so each call with a positive key overwrites the previous result.
  static const NpcRow* FindSingle(int key) {
    static NpcRow row;
    if (key <= 0) return nullptr;
    row.npcTypeGroup = key;
    return &row;
  }
};

TEST_F(Colours, ActorTypeFromNpcGroup) {
  EXPECT_EQ(MirelUtil::GetActorType<NpcRow>(NpcRow::TYPE_GROUP_PLAYER), 0);
  EXPECT_EQ(MirelUtil::GetActorType<NpcRow>(NpcRow::TYPE_GROUP_STONE_MONSTER), 7);
  EXPECT_EQ(MirelUtil::GetActorType<NpcRow>(NpcRow::TYPE_GROUP_INSTANCE), 21);
  EXPECT_EQ(MirelUtil::GetActorType<NpcRow>(NpcRow::TYPE_GROUP_DIMEN_FLAG), 24);
  // A key of 0 finds no row and gives 24, the same number as the DIMEN_FLAG group.
  EXPECT_EQ(MirelUtil::GetActorType<NpcRow>(0), 24);  // no row
}

}  // namespace
