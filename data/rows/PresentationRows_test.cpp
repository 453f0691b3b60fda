// Cameras, presentation rows, the quick menu, the cheat list, tutorial test
// data, weather, web-view addresses, action menus, stat views and
// attribution events.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/rows/GameCheatData.h"
#include "data/rows/GameCheatItemList.h"
#include "data/rows/GameHotKey.h"
#include "data/rows/testing/ContentRowsTestSupport.h"
#include "data/store/GameDB.h"
#include "data/tables/GameActionCenterData.h"
#include "data/tables/GameActionMenuData.h"
#include "data/tables/GameAutoRegistAdjust.h"
#include "data/tables/GameCameraShakeData.h"
#include "data/tables/GameLoadingScreenData.h"
#include "data/tables/GameManualRegistAdjust.h"
#include "data/tables/GameQuestMissionIconData.h"
#include "data/tables/GameQuickMenuData.h"
#include "data/tables/GameStatGroupData.h"
#include "data/tables/GameStateViewData.h"
#include "data/tables/GameTutorialData.h"
#include "data/tables/GameUIModelCamera.h"
#include "data/tables/GameWeatherEffectSetData.h"
#include "data/tables/GameWeatherSeasonSetData.h"
#include "data/tables/GameWebViewUrlData.h"
#include "engine/io/Paths.h"

namespace {

using contentrows::ContentRowsTest;

class Presentation : public ContentRowsTest {};

TEST_F(Presentation, ModelCamerasAreKeyedByTheLowerCasedModelName) {
  // The key is the model name in lower case, then "_type" and the number, so callers may pass the
  // name in any case.
  EXPECT_EQ(GameUIModelCamera::KeyText("Pc_Elf_F", 0), "pc_elf_f_type0");
  tables
      .Add("GameUIModelCamera", R"([{"key": "pc_elf_f_type0", "object_pos_x": 1, "object_pos_y": 2, "object_pos_z": 3,
                                     "camera_rotation_y": 90, "camera_fov": 30}])")
      .Add("GameCameraShakeData", "[]")
      .Open();
  const auto row = GameUIModelCamera::Find_Single("Pc_Elf_F", 0);
  ASSERT_TRUE(row);
  // The row stores single coordinates in separate columns, and the accessors gather them into
  // vectors.
  EXPECT_EQ(row->ObjectPos().x, 1.0f);
  EXPECT_EQ(row->ObjectPos().z, 3.0f);
  EXPECT_EQ(row->CameraRotation().y, 90.0f);
  // Type 1 gives the key "pc_elf_f_type1", which no row has; there is no fall back to type 0.
  EXPECT_EQ(GameUIModelCamera::Find_Single("Pc_Elf_F", 1), nullptr);
  // A table without rows gives an empty list.
  EXPECT_TRUE(GameCameraShakeData::FindAll().empty());
}

TEST_F(Presentation, ALoadingScreenServesTheMoveTypesItLists) {
  tables
      .Add("GameLoadingScreenData", R"([
          {"key": 1, "contentStageKey": 7, "movetype_Str": "1,2", "textGroupid": [4]},
          {"key": 2, "contentStageKey": 7, "movetype_Str": "12"},
          {"key": 3, "contentStageKey": 8, "movetype_Str": "2"}])")
      .Add("GameQuestMissionIconData", R"([{"Mission_Num": 1, "Quest_Icon": "q"}, {"Mission_Num": 2}])")
      .Open();
  // The move types are compared as whole entries of the comma list. Row 2 also contains the digit
  // 2, but its one entry is 12, so type 2 must give row 1 and type 12 must give row 2.
  EXPECT_EQ(GameLoadingScreenData::FindSingle(7, 2)->key, 1);
  EXPECT_EQ(GameLoadingScreenData::FindSingle(7, 12)->key, 2);
  EXPECT_EQ(GameLoadingScreenData::FindSingle(8, 2)->key, 3);
  // Stage 8 lists type 2 alone; a stage that matches is not enough.
  EXPECT_EQ(GameLoadingScreenData::FindSingle(8, 1), nullptr);
  // The row without an icon is returned too.
  EXPECT_EQ(GameQuestMissionIconData::FindAll().size(), 2u);
}

TEST_F(Presentation, TheQuickMenuIsPreloadedIntoOneList) {
  // Build leaves the list empty, which lets the test take its reference before Initialize fills
  // it.
  tables.Add("GameQuickMenuData", R"([{"key": "inven", "line": 1}, {"key": "skill", "line": 2}])").Build();
  const auto& list = GameQuickMenuData::List();
  EXPECT_TRUE(list.empty());
  // The preload has to fill the list object that callers already hold, so the address is compared
  // before the size.
  tables.Initialize(false, true);
  EXPECT_EQ(&GameQuickMenuData::List(), &list);
  ASSERT_EQ(list.size(), 2u);
  // Reading again must not append: the two rows stay two.
  GameQuickMenuData::ReadAll();
  EXPECT_EQ(list.size(), 2u);
  // The cleanup empties the list in place, so the reference taken at the start sees it.
  GameDB::Cleanup(true);
  EXPECT_TRUE(list.empty());
}

class CheatList : public ContentRowsTest {};

TEST_F(CheatList, ThePreloadReadsTheListOnlyWithTheDeveloperTools) {
  // The cheat document is itself JSON, but the table carries it as one text. JsonString turns it
  // into a quoted string value for the fixture row.
  const std::string document = R"({"UIQuickCheatList": [{"FolderName": "items", "Folder": [{"Lable": "gold", "CheatList": ["/gold 1"]}]}],
                                   "HotKeyList": [{"HotKey": "F1", "Description": "heal"}]})";
  tables.Add("MirelCheatData", R"([{"Key": 1, "jsonText": )" + rowtables::JsonString(document) + "}]").Open({}, true);
  // The table is open and holds the row, yet nothing is stored until the tools are switched on and
  // Preload is called again.
  EXPECT_TRUE(GameData<GameCheatItemList>::lstData.empty());

  GameCheatData::SetDeveloperToolsEnabled(true);
  GameCheatData::Preload();
  ASSERT_EQ(GameData<GameCheatItemList>::lstData.size(), 1u);
  // Folders are found by their position in the document, starting at 0.
  const auto folder = GameData<GameCheatItemList>::Find(0);
  ASSERT_TRUE(folder);
  EXPECT_EQ((*folder->Folder)[0].Lable, "gold");
  EXPECT_EQ((*(*folder->Folder)[0].CheatList)[0], "/gold 1");
  EXPECT_EQ(GameData<GameHotKey>::dicStrKeyData.at("F1")->Description, "heal");
}

TEST_F(CheatList, AMissingRowIsLoggedAndStoresNothing) {
  tables.Add("MirelCheatData", "[]").Open();
  // The tools are enabled so that Preload gets as far as the lookup. Without this the list would
  // stay empty for another reason.
  GameCheatData::SetDeveloperToolsEnabled(true);
  // Must exist before Preload runs, so that the line is written while it is listening.
  contentrows::LogLines log;
  GameCheatData::Preload();
  EXPECT_TRUE(log.Has("MirelChatData___________NOT FOUND!!!"));
  EXPECT_TRUE(GameData<GameCheatItemList>::lstData.empty());
}

TEST_F(CheatList, ParsingReplacesFoldersAndKeepsTheFirstHotKeyOfAText) {
  // The result is false without a "HotKeyList", yet the three folders are stored. A false result
  // therefore does not mean that nothing changed.
  EXPECT_FALSE(GameCheatData::ParsingTable(R"({"UIQuickCheatList": [{"FolderName": "a"}, {"FolderName": "b"}, {"FolderName": "c"}]})"));
  ASSERT_EQ(GameData<GameCheatItemList>::lstData.size(), 3u);
  EXPECT_EQ(GameData<GameCheatItemList>::Find(2)->FolderName, "c");

  EXPECT_TRUE(GameCheatData::ParsingTable(R"({"UIQuickCheatList": [{"FolderName": "d"}],
      "HotKeyList": [{"HotKey": "F1", "Description": "first"}, {"HotKey": "F1", "Description": "second"},
                     {"HotKey": null, "Description": "none"}]})"));
  // The new document replaces the three earlier folders instead of adding a fourth.
  ASSERT_EQ(GameData<GameCheatItemList>::lstData.size(), 1u);
  EXPECT_EQ(GameData<GameCheatItemList>::Find(0)->FolderName, "d");
  // Of the three entries one is kept: the second "F1" loses to the first, and an entry with a null
  // key text is skipped.
  EXPECT_EQ(GameData<GameHotKey>::lstData.size(), 1u);
  EXPECT_EQ(GameData<GameHotKey>::dicStrKeyData.at("F1")->Description, "first");

  // A later document adds only new hot keys; a broken one changes nothing.
  EXPECT_TRUE(GameCheatData::ParsingTable(R"({"UIQuickCheatList": [], "HotKeyList": [{"HotKey": "F1", "Description": "x"}, {"HotKey": "F2"}]})"));
  // "F1" is already known and keeps its description, while "F2" is added. Hot keys thus pile up
  // across documents, whereas folders are replaced.
  EXPECT_EQ(GameData<GameHotKey>::lstData.size(), 2u);
  EXPECT_EQ(GameData<GameHotKey>::dicStrKeyData.at("F1")->Description, "first");
  // An empty folder list is a valid document and clears the folders.
  EXPECT_TRUE(GameData<GameCheatItemList>::lstData.empty());
  // In turn: no text, an object cut off, a root that is not an object, a member of the wrong type,
  // and a document without the folder list.
  for (const char* bad : {"", "{", "[1]", R"({"UIQuickCheatList": [{"FolderName": 5}]})", R"({"HotKeyList": []})"}) {
    // Each round first stores a known folder, so a rejected text that cleared or replaced the
    // folders would show in the check below.
    GameCheatData::ParsingTable(R"({"UIQuickCheatList": [{"FolderName": "kept"}]})");
    EXPECT_FALSE(GameCheatData::ParsingTable(bad)) << bad;
    EXPECT_EQ(GameData<GameCheatItemList>::Find(0)->FolderName, "kept") << bad;
  }
  EXPECT_TRUE(GameCheatData::CheckGameDataNull(nullptr, "x"));
  // The check is about the pointer, so a valid pointer to a zero is not null.
  const int value = 0;
  EXPECT_FALSE(GameCheatData::CheckGameDataNull(&value, "x"));
}

// Gives the tutorial reader a data folder of its own under the tables' directory, so that tests
// can write, replace or leave out the JSON file.
class TutorialTestData : public ContentRowsTest {
 protected:
  // The folders are made here but the file is not, so a test starts with it missing.
  void SetUp() override {
    ContentRowsTest::SetUp();
    root_ = std::filesystem::path(tables.Dir()) / "app";
    std::filesystem::create_directories(root_ / "Server" / "Data");
    engine::Paths::SetDataDir(root_);
  }
  void TearDown() override {
    // The data folder is a setting shared by the whole process, so it is put back to empty before
    // the base class cleans up.
    engine::Paths::SetDataDir({});
    ContentRowsTest::TearDown();
  }
  // Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
  // the text is on disk before the next line reads it.
  void Write(const std::string& text) { std::ofstream(root_ / "Server" / "Data" / "tutorial_v2.json") << text; }

  std::filesystem::path root_;
};

TEST_F(TutorialTestData, StepsAreGroupedByKeyInFileOrder) {
  Write(R"({"tutorial": [
      {"key": 5, "step": 2, "targetTagID": "null", "targetKeyType": "0", "targetKey_Str": "item", "bubbleDesc01": "null"},
      {"key": 5, "step": 1, "targetTagID": "btn_ok"},
      {"key": 3, "step": 1, "checkstep": "1, 2"}]})");
  // The second argument asks for a reload. With false the file is read here because nothing has
  // been loaded yet.
  const auto* steps = GameTutorialData::GetTestTutorialData(5, false);
  ASSERT_TRUE(steps);
  ASSERT_EQ(steps->size(), 2u);
  // The steps are not sorted by number: step 2 comes first because the file lists it first.
  EXPECT_EQ((*steps)[0]->step, 2);
  // In targetTagID the text "null" and in targetKeyType the text "0" stand for no value and become
  // empty. This is not done for every column: bubbleDesc01 keeps its "null".
  EXPECT_EQ((*steps)[0]->targetTagID, "");
  EXPECT_EQ((*steps)[0]->targetKeyType, "");
  EXPECT_EQ((*steps)[0]->targetKey_Str, "item");
  EXPECT_EQ((*steps)[0]->bubbleDesc01, "null");
  EXPECT_EQ((*steps)[1]->targetTagID, "btn_ok");
  // A key without steps gives a null pointer, not an empty list.
  EXPECT_EQ(GameTutorialData::GetTestTutorialData(9, false), nullptr);

  // A filled set is kept unless asked to reload; the key list always reloads.
  Write(R"({"tutorial": [{"key": 8, "step": 1}]})");
  // The file now holds key 8 alone, but the same list is returned because the loaded set is still
  // in use.
  EXPECT_EQ(GameTutorialData::GetTestTutorialData(5, false), steps);
  EXPECT_EQ(GameTutorialData::GetTestTutorialKeyList(), std::vector<std::int32_t>{8});
  // Fetching the key list replaced the set, so key 5 is gone. The pointer in steps belonged to the
  // old set and must not be followed any more.
  EXPECT_EQ(GameTutorialData::GetTestTutorialData(5, false), nullptr);
}

TEST_F(TutorialTestData, AMissingOrBrokenFileGivesAnEmptySet) {
  // No file has been written at this point.
  EXPECT_TRUE(GameTutorialData::GetTestTutorialKeyList().empty());
  // An empty file, an object cut off, a key of the wrong type and a document without the
  // "tutorial" member all end as no keys, with no error for the caller to handle.
  for (const char* text : {"", "{", R"({"tutorial": [{"key": "five"}]})", R"({"other": []})"}) {
    Write(text);
    EXPECT_TRUE(GameTutorialData::GetTestTutorialKeyList().empty()) << text;
  }
}

TEST_F(TutorialTestData, TheFileIsFoundBesideTheDataFoldersAssets) {
  std::filesystem::create_directories(root_ / "Assets");
  // When the data folder is an "Assets" folder, the reader goes up one level and looks for
  // "Server" beside it.
  engine::Paths::SetDataDir(root_ / "Assets");
  EXPECT_EQ(GameTutorialData::TestFileRoot(), root_);
  // The path is given although the file has not been written yet, so a path is no promise that the
  // file exists.
  EXPECT_EQ(GameTutorialData::TestFilePath(), root_ / "Server" / "Data" / "tutorial_v2.json");
  Write(R"({"tutorial": [{"key": 4, "step": 1}]})");
  EXPECT_EQ(GameTutorialData::GetTestTutorialKeyList(), std::vector<std::int32_t>{4});
}

TEST_F(TutorialTestData, TheFileIsReadOnlyFromInsideTheDataFolder) {
  // With an ordinary folder the path is given, which shows that the link made below is what
  // changes the answer.
  EXPECT_EQ(GameTutorialData::TestFilePath(), root_ / "Server" / "Data" / "tutorial_v2.json");
  // A folder that leads out of the data folder is not followed.
  const auto outside = std::filesystem::path(tables.Dir()) / "outside";
  std::filesystem::create_directories(outside / "Data");
  // The file outside is valid and has a key, so an empty key list can only mean that it was not
  // read.
  std::ofstream(outside / "Data" / "tutorial_v2.json") << R"({"tutorial": [{"key": 1}]})";
  // The real folder has to go first, since a link cannot be made under a name that is taken.
  std::filesystem::remove_all(root_ / "Server");
  std::filesystem::create_directory_symlink(outside, root_ / "Server");
  // The path is checked after links are resolved: by its spelling alone it would still lie inside
  // the data folder.
  EXPECT_FALSE(GameTutorialData::TestFilePath());
  EXPECT_TRUE(GameTutorialData::GetTestTutorialKeyList().empty());
}

class WeatherAndPages : public ContentRowsTest {};

TEST_F(WeatherAndPages, SeasonSetsAndEffectSets) {
  tables
      .Add("GameWeatherSeasonSetData", R"([{"key": 1, "effectSetList": [10, 11]}, {"key": 2, "effectSetList": null}])")
      .Add("GameWeatherEffectSetData", R"([{"key": 10, "type": "skybox"}, {"key": 11, "type": "overlay"}])")
      .Open();
  EXPECT_EQ(GameWeatherSeasonSetData::Find_Single(1)->effectSetList, (std::vector<std::int32_t>{10, 11}));
  // A null list stays unset in the row and does not become an empty list.
  EXPECT_FALSE(GameWeatherSeasonSetData::Find_Single(2)->effectSetList);
  EXPECT_EQ(GameWeatherSeasonSetData::FindAll().size(), 2u);
  EXPECT_EQ(GameWeatherEffectSetData::FindAll().size(), 2u);
}

TEST_F(WeatherAndPages, APageAddressIsTheColumnOfTheCurrentLanguage) {
  tables
      .Add("GameWebViewUrlData", R"([{"key": "web_notice", "kor": "k", "eng": "e", "jpn": "j", "chn": "c", "twn": "t",
                                      "brpt": null}])")
      .Open();
  // One case for each language column. BRPT is null in the row and stays null, with no fall back
  // to another language, and MAX has no column, which gives an empty text.
  const std::pair<LanguageType, NullableString> cases[] = {
      {LanguageType::ENG, "e"}, {LanguageType::KOR, "k"}, {LanguageType::JPN, "j"}, {LanguageType::CHN, "c"},
      {LanguageType::TWN, "t"}, {LanguageType::BRPT, NullableString()}, {LanguageType::MAX, ""},
  };
  for (const auto& [language, url] : cases) {
    // The language is copied into the function because the static keeps the function after this
    // round of the loop has ended.
    GameWebViewUrlData::CurrentLanguageType = [language] { return language; };
    EXPECT_EQ(GameWebViewUrlData::Find("web_notice"), url) << static_cast<int>(language);
    // A page that is not in the table gives its own key with "!" in front, whatever the language.
    EXPECT_EQ(GameWebViewUrlData::Find("web_terms_of_use"), "!web_terms_of_use");
  }
}

class ActionMenus : public ContentRowsTest {
 protected:
  void SetUp() override {
    ContentRowsTest::SetUp();
    // The rows differ in how they give the move values: row 1 as finished text, row 2 as a list
    // and row 3 as an empty list. Two rows share the class "guard" under different types, so that
    // a search by class alone can be told from one by type and class.
    tables
        .Add("GameActionMenuData", R"([
            {"key": 1, "type": "npc", "klass": "merchant", "abilityValue": ["shop_1", "talk"], "moveAbilityValueStr": "a,b"},
            {"key": 2, "type": "npc", "klass": "guard", "abilityValue": ["talk_2"], "moveAbilityValue": ["gate", "3"]},
            {"key": 3, "type": "monster", "klass": "guard", "moveAbilityValue": []}])")
        .Add("GameActionCenterData", R"([{"key": "cash_reward", "actionCenter_option_order": 2}, {"key": "mail"}])")
        .Open();
  }
};

TEST_F(ActionMenus, MenusByKeyClassActorAndAbilityValue) {
  // Two rows have this class; the first one is returned.
  EXPECT_EQ(GameActionMenuData::FindByKlass("guard")->key, 2);
  EXPECT_EQ(GameActionMenuData::GetActionMenuData("monster", "guard")->key, 3);
  EXPECT_EQ(GameActionMenuData::GetActionMenuData("npc", "nobody"), nullptr);
  // An ability value must equal a whole entry. "talk" is an entry of row 1 and only the beginning
  // of "talk_2" in row 2, and "tal" is an entry of neither.
  EXPECT_EQ(GameActionMenuData::FindByAbilityValue("talk")->key, 1);
  EXPECT_EQ(GameActionMenuData::FindByAbilityValue("talk_2")->key, 2);
  EXPECT_EQ(GameActionMenuData::FindByAbilityValue("tal"), nullptr);
  EXPECT_EQ(GameActionMenuData::FindByAbilityValue(NullableString()), nullptr);
  GameActionMenuData::Ptr held;
  // This form fills a row that the caller holds; the pointer is null at first and set after the
  // hit.
  ASSERT_TRUE(GameActionMenuData::FindByAbilityValue("shop_1", held));
  EXPECT_EQ(held->moveAbilityValueStr, "a,b");
  const GameActionMenuData* object = held.get();
  ASSERT_TRUE(GameActionMenuData::GetActionMenuData("npc", "guard", held));
  // A later hit reuses the object already held, so other holders of that pointer see the new row.
  EXPECT_EQ(held.get(), object);
  EXPECT_FALSE(GameActionMenuData::FindByKlass("nobody", held));
  // A miss returns false and leaves the held row as it was, so the caller must look at the result
  // and not at the row.
  EXPECT_EQ(held->key, 2);
}

TEST_F(ActionMenus, TheTableBuilderJoinsTheMoveValuesAsTheSetterDoes) {
  const auto guard = GameActionMenuData::FindByKey(2);
  ASSERT_TRUE(guard);
  EXPECT_EQ(guard->moveAbilityValueStr, "gate,3");
  const auto monster = GameActionMenuData::FindByKey(3);
  ASSERT_TRUE(monster);
  // An empty list is joined to an empty text, which is not the same as a null one.
  EXPECT_FALSE(monster->moveAbilityValueStr.IsNull());
  EXPECT_EQ(monster->moveAbilityValueStr, "");
  // A row that gives the text itself keeps it.
  EXPECT_EQ(GameActionMenuData::FindByKey(1)->moveAbilityValueStr, "a,b");
}

TEST_F(ActionMenus, SettingTheMoveValuesJoinsThem) {
  GameActionMenuData menu;
  menu.SetmoveAbilityValue(std::vector<NullableString>{"a", "b"});
  EXPECT_EQ(menu.moveAbilityValueStr, "a,b");
  menu.SetmoveAbilityValue(std::vector<NullableString>{});
  EXPECT_EQ(menu.moveAbilityValueStr, "");
  // An unset list ends as an empty text as well, so after the setter has run the joined text is
  // not null.
  menu.SetmoveAbilityValue(std::nullopt);
  EXPECT_FALSE(menu.moveAbilityValueStr.IsNull());
  EXPECT_EQ(menu.moveAbilityValueStr, "");
}

TEST_F(ActionMenus, ActionCenterAlarmsAppendToTheCallersList) {
  std::vector<GameActionCenterData::Ptr> rows;
  EXPECT_TRUE(GameActionCenterData::FindAll(rows));
  EXPECT_TRUE(GameActionCenterData::FindAll(rows));
  // Two rows from each of the two calls: the list is not cleared in between.
  EXPECT_EQ(rows.size(), 4u);
}

class StatViews : public ContentRowsTest {};

TEST_F(StatViews, GroupsKeepTheirMaximaUntilTheClearing) {
  tables
      .Add("GameStatGroupData", R"([{"tabID": 1, "groupID": 7, "order": 3, "stDescString": "a"},
                                    {"tabID": 2, "groupID": 7, "order": 9, "stDescString": "b"}])")
      .Add("GameStateViewData", R"([{"key": 1, "stat": "hp", "viewOrder": 4}, {"key": 2, "stat": "mp", "viewOrder": 8}])")
      .Open({}, true);
  // Both rows belong to group 7, and the first is returned.
  EXPECT_EQ(GameStatGroupData::Find(7)->stDescString, "a");
  EXPECT_EQ(GameStatGroupData::Find(8), nullptr);
  // The highest tab and order are taken over the loaded rows, here 2 and 9, both from the second
  // row.
  EXPECT_EQ(GameStatGroupData::HighNumberOfTab(), 2);
  EXPECT_EQ(GameStatGroupData::HighNumberOfOrder(), 9);
  EXPECT_EQ(GameStatGroupData::Get().size(), 2u);
  EXPECT_EQ(GameStateViewData::GetMaxViewOrder(), 8);
  EXPECT_EQ(GameStateViewData::FindByStat_Single("mp")->key, 2);
  EXPECT_EQ(GameStateViewData::Find(1)->stat, "hp");
  EXPECT_EQ(GameStateViewData::FindAll().size(), 2u);
  GameDB::Cleanup(true);
  EXPECT_TRUE(GameStatGroupData::Get().empty());
  // The cleanup must also put the maxima back to their start. Otherwise the 2 and 9 of the old
  // table would outlive its rows and could hide smaller values in the next one.
  EXPECT_EQ(GameStatGroupData::HighNumberOfTab(), -100000);
  EXPECT_EQ(GameStatGroupData::HighNumberOfOrder(), -100000);
}

TEST_F(StatViews, AnEmptyTableLeavesTheMaximaAtTheirStart) {
  tables.Add("GameStatGroupData", "[]").Add("GameStateViewData", "[]").Open({}, true);
  // The two classes start differently: the group maxima at -100000, the view order at 0. Code that
  // reads the group maxima has to expect the negative start when there are no rows.
  EXPECT_EQ(GameStatGroupData::HighNumberOfTab(), -100000);
  EXPECT_EQ(GameStateViewData::GetMaxViewOrder(), 0);
}

class Attribution : public ContentRowsTest {};

TEST_F(Attribution, AutomaticEventsInOrderAndManualEventsByKey) {
  tables
      .Add("GameAutoRegistAdjust", R"([{"adjust_key": "tok_b", "type": 5, "parameter0": "q1", "onceEvent": 1},
                                       {"adjust_key": "tok_a", "type": 5, "parameter0": null}])")
      .Add("GameManualRegistAdjust", R"([{"key": 3, "adjust_key": "tok_login"}])")
      .Open();
  const auto rows = GameAutoRegistAdjust::FindAll();
  ASSERT_EQ(rows.size(), 2u);
  // The rows keep the order of the table and are not sorted by adjust_key, which would put "tok_a"
  // first.
  EXPECT_EQ(rows[0]->adjust_key, "tok_b");
  EXPECT_TRUE(rows[1]->parameter0.IsNull());
  GameManualRegistAdjust::Ptr manual;
  EXPECT_FALSE(GameManualRegistAdjust::Find(4, manual));
  // A miss makes no row for the caller: the pointer that was null stays null.
  EXPECT_EQ(manual, nullptr);
  ASSERT_TRUE(GameManualRegistAdjust::Find(3, manual));
  EXPECT_EQ(manual->adjust_key, "tok_login");
}

}  // namespace
