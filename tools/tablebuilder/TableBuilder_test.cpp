#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "data/store/GameDB.h"
#include "data/store/LegacyStringHash.h"
#include "data/strings/GameLanguageAppData.h"
#include "data/strings/GameStringData.h"
#include "data/strings/GameStringData_Eng.h"
#include "data/strings/GameStringData_Kor.h"
#include "data/strings/ScenarioStringData.h"
#include "data/tables/GameBanTextData.h"
#include "engine/io/Paths.h"
#include "engine/testing/LogCapture.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "tools/tablebuilder/TableBuilder.h"
#include "services/testing/RecordingUIFramework.h"

namespace {

using tablebuilder::BuildOptions;
using tablebuilder::FixtureTables;
using tablebuilder::TableBuilder;

std::string BuildError(const char* table, const char* rows) {
  TableBuilder builder;
  std::string error;
  if (!builder.AddTable(table, nlohmann::json::parse(rows), &error)) return error;
  const auto dir = engine::Paths::TempDir() / "builder-errors";
  if (!builder.Write(dir, {}, &error)) return error;
  return "no error";
}

TEST(TableBuilder, SourceRowsAreCheckedWithTheirPlace) {
  EXPECT_EQ(BuildError("NoSuchTable", "[]"), "unknown table NoSuchTable");
  EXPECT_EQ(BuildError("GameBanTextData", "{}"), "GameBanTextData: the rows are a JSON array");
  EXPECT_EQ(BuildError("GameBanTextData", "[1]"), "GameBanTextData row 0: not an object");
  EXPECT_EQ(BuildError("GameBanTextData", R"([{"key": 1}, {"kee": 2}])"),
            "GameBanTextData row 1: GameBanTextData: unknown member kee");
  EXPECT_EQ(BuildError("GameBanTextData", R"([{"key": "seven"}])"),
            "GameBanTextData row 0: GameBanTextData: expected an integer");
  EXPECT_EQ(BuildError("GameBanTextData", R"([{"key": 4294967296}])"),
            "GameBanTextData row 0: GameBanTextData: number out of range");
  EXPECT_EQ(BuildError("GameBanTextData", R"([{"text": 5}])"),
            "GameBanTextData row 0: GameBanTextData: expected a text or null");
  EXPECT_EQ(BuildError("GameLanguageAppData", R"([{"active": 1}])"),
            "GameLanguageAppData row 0: GameLanguageAppData: expected true or false");
}

TEST(TableBuilder, ARepeatedKeyIsRefusedAndNoFileIsLeft) {
  const auto dir = engine::Paths::TempDir() / "builder-repeat";
  std::filesystem::remove_all(dir);
  TableBuilder builder;
  std::string error;
  ASSERT_TRUE(builder.AddTable("GameStringData_Eng",
                               nlohmann::json::parse(R"([{"key": "a", "text": "1"}, {"key": "a", "text": "2"}])"),
                               &error));
  EXPECT_FALSE(builder.Write(dir, {}, &error));
  EXPECT_EQ(error, "GameStringData_Eng row 1: GameStringData_Eng: a second row with the same key");
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST(TableBuilder, KeyTextsOfHashedKeysAreStoredAsTheirHash) {
  FixtureTables tables;
  tables.Add("GameStringData_Eng", R"([{"key": "popUp_btn_use", "text": "Use"}, {"key": 42, "text": "Number"}])")
      .Open();
  NullableString text;
  EXPECT_TRUE(GameDB::Find_Eng(LegacyStringHash::Get(std::string_view("popUp_btn_use")), text));
  EXPECT_EQ(text, "Use");
  EXPECT_TRUE(GameDB::Find_Eng(42, text));
  EXPECT_EQ(text, "Number");
}

TEST(TableBuilder, Utf8StringsReadTheSame) {
  FixtureTables tables;
  tables.Add("GameBanTextData", R"([{"key": 1, "text": "나쁜말 ✓"}])").Open(BuildOptions{.utf8Strings = true});
  const auto rows = GameBanTextData::FindAll();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->text, "나쁜말 ✓");
}

class Sample : public ::testing::TestWithParam<bool> {
 protected:
  void TearDown() override {
    GameStringData::_currentLanguage = LanguageType::MAX;
    GameStringData_Eng::CachedData.clear();
    GameStringData_Kor::CachedData.clear();
  }
  RecordingUIFramework uiFrameworkDouble_;
  ScopedFace<UIFrameworkFace> uiFrameworkDoubleFace{&uiFrameworkDouble_};
};

TEST_P(Sample, TheSampleDataSetBuildsAndReads) {
  const bool launcher = GetParam();
  TableBuilder builder;
  std::string error;
  ASSERT_TRUE(builder.AddSourceDirectory(MIREL_SAMPLE_DIR, &error)) << error;
  FixtureTables tables;
  ASSERT_TRUE(builder.Write(tables.Dir(), BuildOptions{.launcherMode = launcher, .allFiles = true, .allTables = true},
                            &error))
      << error;
  {
    // Every table the client preloads is there, if empty.
    engine::testing::LogCapture log;
    tables.Initialize(launcher, true);
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("cannot be read"), std::string::npos) << line.text;
  }
  ASSERT_TRUE(GameDB::IsInit);
  EXPECT_EQ(GameLanguageAppData::GetLanguageAppDataList().size(), 6u);
  GameStringData::ChangeLanguage(LanguageType::KOR);
  EXPECT_EQ(GameStringData::Find2("popUp_btn_use"), "사용");
  EXPECT_EQ(GameStringData::Find2("popUp_btn_use", LanguageType::BRPT), "Usar");
  EXPECT_EQ(GameStringData::ParseStringData("<string key=\"comn_move\"/>"), "이동");
  EXPECT_EQ(ScenarioStringData::Find2("cut_intro_02"), "올라라, 여행자여.");
  GameDB::Cleanup(true);
  EXPECT_TRUE(GameLanguageAppData::GetLanguageAppDataList().empty());
}

INSTANTIATE_TEST_SUITE_P(PerFileAndLauncher, Sample, ::testing::Values(false, true));

}  // namespace
