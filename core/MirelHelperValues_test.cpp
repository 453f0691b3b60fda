#include <gtest/gtest.h>

#include "core/MirelHelper.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "services/StringsFace.h"
#include "services/testing/RecordingHud.h"
#include "data/rows/GameDimensionData.h"

namespace {

// Gives back the key as the text. Language 1 adds "/en", which lets a test tell a fresh text from
// one cached earlier.
class KeyEcho : public StringsFace {
 public:
  std::string Find2(std::string_view key) override {
    // The day and hour texts need a real placeholder, since those tests check the formatted
    // number.
    if (key == "friendUI_OffLine_days") return "{0} days";
    if (key == "friendUI_OffLine_hours") return "{0} hours";
    return "T:" + std::string(key) + (language == 1 ? "/en" : "");
  }
  int language = 0;
};

class ValuesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MirelHelper::ResetForTests();
    FaceSlot<StringsFace>::Provide(&strings_);
  }
  // The text service is withdrawn while strings_ still exists, and the clock is handed back so
  // that no later test runs on a fixed time.
  void TearDown() override {
    FaceSlot<StringsFace>::Provide(nullptr);
    MirelHelper::ResetForTests();
    DateTime::SetClock(nullptr);
    EngineTest::TearDown();
  }
  KeyEcho strings_;
};

TEST_F(ValuesTest, RarityGradeAndStatus) {
  const std::string legend = "LEGEND", none = "none";
  EXPECT_EQ(MirelHelper::GetRarityNumByRarityStr(&legend), 5);
  EXPECT_EQ(MirelHelper::GetSMStoneRarityNum(&legend), 4);
  EXPECT_EQ(MirelHelper::GetRarityNumByRarityStr(&none), 0);
  EXPECT_EQ(MirelHelper::GetRarityNumByRarityStr(nullptr), 0);
  // The table names stop before 6, although ItemRarityToString has a text for it.
  EXPECT_EQ(MirelHelper::GetRarityTableStringByRarityCode(6), "");
  EXPECT_EQ(MirelHelper::GetRarityTableStringByRarityCode(-1), "");
  EXPECT_EQ(MirelHelper::GetRarityTableStringByRarityCode(4), "hero");
  EXPECT_EQ(MirelHelper::ItemRarityToString(9), "unknown");
  int grade = 7;
  EXPECT_TRUE(MirelHelper::CheckMonsterGrade(grade));
  EXPECT_EQ(grade, 3);
  // 5 is not a known grade, so the call must fail and leave the variable at 5.
  grade = 5;
  EXPECT_FALSE(MirelHelper::CheckMonsterGrade(grade));
  EXPECT_EQ(grade, 5);
  EXPECT_EQ(MirelHelper::GetQuestStatusString(1), "T:smUI_nothing");
  EXPECT_EQ(MirelHelper::GetFulfillQuestGrade(9), "F");
}

TEST_F(ValuesTest, ElementsAndItemTypes) {
  const std::string fireUpper = "Fire", nature = "nature";
  EXPECT_EQ(MirelHelper::GetOpposition(&fireUpper), 0);
  EXPECT_EQ(MirelHelper::GetAttributeIndex(&nature), 3);
  const std::string sword = "sword", csword = "csword", xsword = "xsword", ccsword = "ccsword";
  EXPECT_TRUE(MirelHelper::CheckSameEquipmentItemType(&sword, &csword));
  EXPECT_TRUE(MirelHelper::CheckSameEquipmentItemType(&csword, &sword));
  EXPECT_FALSE(MirelHelper::CheckSameEquipmentItemType(&sword, &xsword));
  EXPECT_FALSE(MirelHelper::CheckSameEquipmentItemType(&sword, &ccsword));
  EXPECT_TRUE(MirelHelper::CheckSameEquipmentItemType(nullptr, nullptr));
  EXPECT_FALSE(MirelHelper::CheckSameEquipmentItemType(&sword, nullptr));
}

TEST_F(ValuesTest, LastSeenTexts) {
  const std::int64_t now = 1'800'000'000;
  // The clock counts in ticks, hence the factor of ten million on the seconds.
  DateTime::SetClock([&] { return DateTime::UnixEpoch().Ticks() + now * 10'000'000; });
  EXPECT_EQ(MirelHelper::GetPassDayHourMinute(now - 90000), "1 days");
  EXPECT_EQ(MirelHelper::GetPassDayHourMinute(now - 7200), "2 hours");
  EXPECT_EQ(MirelHelper::GetPassDayHourMinute(now - 59), "T:friendUI_OffLine_few_minute");
  // A time 500 seconds ahead, as from a device whose clock runs behind, gets the shortest text and
  // no negative number.
  EXPECT_EQ(MirelHelper::GetPassDayHourMinute(now + 500), "T:friendUI_OffLine_few_minute");
  EXPECT_EQ(MirelHelper::TotalSeconds(DateTime::UtcNow()), now);
}

TEST_F(ValuesTest, DimensionNamesFollowTheLanguage) {
  auto row = std::make_shared<GameDimensionData>();
  row->key = 1;
  row->abbreviation = NullableString("dim_1_abbr");
  // Placed straight into the row cache, so the look-up finds it without a table file. The cache is
  // static and is cleared at the end of the test.
  GameDimensionData::CachesDic[1] = row;
  MirelHelper::CurrentLanguageType = 0;
  // Dimension 2 has no row, so the nickname stands alone without a leading space. The call also
  // stores language type 0 as the last one used.
  EXPECT_EQ(MirelHelper::GetDimensionNickName(2, "Nick"), "Nick");
  EXPECT_EQ(MirelHelper::GetDimensionNickName(1, "Nick"), "T:dim_1_abbr Nick");
  strings_.language = 1;
  EXPECT_EQ(MirelHelper::GetDimensionName(1), "T:dim_1_abbr");  // cached in the earlier language
  MirelHelper::CurrentLanguageType = 1;
  // The changed language type empties the name cache, so the text is fetched again and now carries
  // the "/en".
  EXPECT_EQ(MirelHelper::GetDimensionNickName(1, "Nick"), "T:dim_1_abbr/en Nick");
  GameDimensionData::CachesDic.clear();
}

TEST_F(ValuesTest, ColourPacking) {
  const engine::Color32 orange{255, 128, 0, 255};
  EXPECT_EQ(MirelHelper::ColorToHex(orange, true), "#FF8000FF");
  EXPECT_EQ(MirelHelper::ColorToHex({255, 0, 0, 255}, false), "FF0000FF");
  const engine::Color32 back = MirelHelper::HexToColor("#FF8000FF");
  EXPECT_EQ(back.r, 255);
  EXPECT_EQ(back.g, 128);
  EXPECT_EQ(back.b, 0);
  EXPECT_EQ(back.a, 255);
  // "zz" are not hex digits; the alpha of 0 shows that the failure colour was returned.
  EXPECT_EQ(MirelHelper::HexToColor("#zz0000").a, 0);
  const engine::Color c{0.2f, 0.4f, 0.6f, 0.8f};
  const engine::Color round = MirelHelper::UInt32ToColor(MirelHelper::ColorToUInt32(c));
  // Packing cuts each channel down to a step of 1/255, so the way back may be off by up to one
  // step.
  EXPECT_NEAR(round.r, c.r, 1.0 / 255);
  EXPECT_NEAR(round.a, c.a, 1.0 / 255);
  EXPECT_EQ(MirelHelper::UInt32ToAInt(0x112233CCu), 0xCC);
}

TEST_F(ValuesTest, NameFilter) {
  std::string result;
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  const std::vector<std::string>& shown = hud.topTexts;
  // The space is not an allowed character: the call reports false, but result still holds the
  // usable rest.
  EXPECT_FALSE(MirelHelper::FilteringUserInputWithAllowedCharacters("Name 1", result, true));
  EXPECT_EQ(result, "Name1");
  EXPECT_EQ(shown, std::vector<std::string>{"T:comn_FailMsg_chat"});
  EXPECT_TRUE(MirelHelper::FilteringUserInputWithAllowedCharacters("\xED\x95\x9C\xEA\xB8\x80", result, true));
  // The literal is split before the b because b is also a hex digit and would otherwise be read as
  // part of the \x97 escape.
  EXPECT_FALSE(MirelHelper::FilteringUserInputWithAllowedCharacters("a\xC3\x97" "b\xF0\x9F\x98\x80", result, false));
  EXPECT_EQ(result, "ab");  // no multiplication sign, no emoji
  // The last call found forbidden characters too, but passed false, so no second message was
  // shown.
  EXPECT_EQ(shown.size(), 1u);
}

// An empty component: something for the search to find and an owner for the routines.
class WaitHost : public engine::Behaviour {};

TEST_F(ValuesTest, SceneSearchFindsTheParentFirstAndInactiveDescendants) {
  engine::SceneObject* root = engine::SceneObject::Create("root");
  engine::SceneObject* a = engine::SceneObject::Create("a", root->transform());
  engine::SceneObject* deep = engine::SceneObject::Create("target", a->transform());
  // A second "target" sits directly under root, after a. The search must still return the deeper
  // one, because it goes through the whole branch of a first.
  engine::SceneObject::Create("target", root->transform());
  // Switching a off makes its descendants inactive in the scene, which FindObject ignores.
  a->SetActive(false);
  EXPECT_EQ(MirelHelper::FindObject(root, "root"), root);
  EXPECT_EQ(MirelHelper::FindObject(root, "target"), deep);
  EXPECT_EQ(MirelHelper::FindObject(root, "none"), nullptr);
  EXPECT_EQ(MirelHelper::FindObject(nullptr, "root"), nullptr);

  deep->AddComponent<WaitHost>();
  // Without the flag the component is passed over, as its branch is inactive. Asked at deep
  // itself, two lines down, it is found either way.
  EXPECT_FALSE(MirelHelper::HasComponentInChildren<WaitHost>(root, false));
  EXPECT_TRUE(MirelHelper::HasComponentInChildren<WaitHost>(root, true));
  EXPECT_TRUE(MirelHelper::HasComponentInChildren<WaitHost>(deep, false));
  EXPECT_FALSE(MirelHelper::HasComponentInChildren<WaitHost>(nullptr, true));
}

TEST_F(ValuesTest, NullTestsOfArrays) {
  int x = 0;
  struct Case {
    std::vector<int*>* array;
    bool isNull;
  };
  std::vector<int*> empty, full{&x, &x}, holed{&x, nullptr};
  // An array counts as null when the pointer is null, when it is empty, or when one of its
  // elements is null.
  const Case cases[] = {{nullptr, true}, {&empty, true}, {&full, false}, {&holed, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(MirelHelper::IsNull(c.array), c.isNull);
    EXPECT_NE(MirelHelper::IsNotNull(c.array), MirelHelper::IsNull(c.array));
  }
}

TEST_F(ValuesTest, WaitForSecondsCountsScaledFrames) {
  auto* host = engine::SceneObject::Create("host")->AddComponent<WaitHost>();
  bool zeroDone = false;
  host->StartRoutine([&]() -> engine::Routine {
    co_await MirelHelper::WaitForSeconds(0.0f);
    zeroDone = true;
  });
  // Holds directly after StartRoutine, so the routine runs at once up to its first real wait.
  EXPECT_TRUE(zeroDone);  // no frame waited
  frames.SetFrameDelta(0.1);
  // Puts the frame time of 0.1 into effect before the next routine starts, since the wait adds the
  // current frame's time at once.
  frames.Step();
  bool done = false;
  host->StartRoutine([&]() -> engine::Routine {
    co_await MirelHelper::WaitForMilliSeconds(450);
    done = true;
  });
  // The wait needs 0.45. It counts 0.1 at the start and reaches 0.3 after these two frames. The
  // five stopped frames add nothing, the next two bring 0.5, and the frame after that sees the
  // target passed.
  frames.Step(2);
  EXPECT_FALSE(done);
  engine::Time::SetTimeScale(0.0f);
  frames.Step(5);
  EXPECT_FALSE(done);  // stopped with the time scale
  engine::Time::SetTimeScale(1.0f);
  frames.Step(2);
  EXPECT_FALSE(done);
  frames.Step();
  EXPECT_TRUE(done);
}

}  // namespace
