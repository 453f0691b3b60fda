// Animation blend data, animator clip data and the authoring scan.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/rows/GameAnimationBlendData.h"
#include "data/rows/GameWriteAnimatorDataFromFile.h"
#include "data/rows/JsonAnimatorClipData.h"
#include "data/rows/testing/SkillRowsTestSupport.h"
#include "data/store/LegacyStringHash.h"
#include "data/tables/GameAnimatorClipEffectData.h"

namespace {

using skillrows::RowsTest;

class AnimationRows : public RowsTest {};

// Two members are left out on purpose: the state "run" has no animTrans and the wolf entry has no
// animTransList. Both must parse as empty lists and not fail the document. The two file names
// differ in letter case so that lookups can be tried from either side.
constexpr const char* kBlendDocument = R"({"animBlendList": [
  {"fileName": "pc_humanm.controller", "animTransList": [
    {"stateName": "idle", "animTrans": [{"dsecStateName": "run", "duration": 0.25}]},
    {"stateName": "run"}]},
  {"fileName": "Mon_Wolf.controller"}]})";

TEST_F(AnimationRows, BlendEntriesAreFoundWhateverTheLetterCase) {
  ASSERT_TRUE(GameAnimationBlendData::ParsingTable(kBlendDocument));
  const auto pc = GameAnimationBlendData::GetAnimTrans("PC_HumanM.controller");
  ASSERT_TRUE(pc);
  ASSERT_EQ(pc->animTransList.size(), 2u);
  EXPECT_EQ(pc->animTransList[0].animTrans[0].dsecStateName, "run");
  EXPECT_FLOAT_EQ(pc->animTransList[0].animTrans[0].duration, 0.25f);
  EXPECT_TRUE(pc->animTransList[1].animTrans.empty());
  // An entry written with capitals is found too.
  const auto wolf = GameAnimationBlendData::GetAnimTrans("mon_wolf.controller");
  ASSERT_TRUE(wolf);
  EXPECT_EQ(wolf->fileName, "Mon_Wolf.controller");
  EXPECT_EQ(GameAnimationBlendData::GetAnimTrans("other"), nullptr);
  GameAnimationBlendData::Clear();
  EXPECT_EQ(GameAnimationBlendData::GetAnimTrans("mon_wolf.controller"), nullptr);
}

TEST_F(AnimationRows, OfTwoEntriesThatDifferOnlyInLetterCaseTheLowerCaseOneIsFound) {
  // The same pair is given in both orders. In the first document the entry spelled exactly as
  // requested, "Foo.controller", comes first, and still "foo.controller" wins, so neither the
  // position nor an exact match decides.
  for (const char* document : {R"({"animBlendList": [{"fileName": "Foo.controller", "animTransList": [{"stateName": "a"}]},
                                 {"fileName": "foo.controller", "animTransList": [{"stateName": "b"}]}]})",
                               R"({"animBlendList": [{"fileName": "foo.controller", "animTransList": [{"stateName": "b"}]},
                                 {"fileName": "FOO.controller", "animTransList": [{"stateName": "a"}]}]})"}) {
    ASSERT_TRUE(GameAnimationBlendData::ParsingTable(document));
    const auto foo = GameAnimationBlendData::GetAnimTrans("Foo.controller");
    ASSERT_TRUE(foo);
    EXPECT_EQ(foo->fileName, "foo.controller");
    EXPECT_EQ(foo->animTransList.at(0).stateName, "b");
  }
  // The table is static and would otherwise carry these entries into the next test.
  GameAnimationBlendData::Clear();
}

TEST_F(AnimationRows, BadBlendDocumentsLeaveAnEmptyTable) {
  skillrows::LogLines log;
  // A document that merely lacks the list is a success with no entries. A list that is null, cut
  // off or holds a wrong type is a failure, as is a root that is an array.
  EXPECT_TRUE(GameAnimationBlendData::ParsingTable(R"({"other": 1})"));
  EXPECT_TRUE(GameAnimationBlendData::dicAnimTransList.empty());

  // The table is filled first, so that finding it empty after the failed parse proves the old
  // entries were dropped and not kept as a fallback.
  ASSERT_TRUE(GameAnimationBlendData::ParsingTable(kBlendDocument));
  EXPECT_FALSE(GameAnimationBlendData::ParsingTable(R"({"animBlendList": [)"));
  EXPECT_TRUE(GameAnimationBlendData::dicAnimTransList.empty());
  EXPECT_FALSE(GameAnimationBlendData::ParsingTable(R"({"animBlendList": null})"));
  EXPECT_FALSE(GameAnimationBlendData::ParsingTable(R"({"animBlendList": [{"fileName": 3}]})"));
  EXPECT_FALSE(GameAnimationBlendData::ParsingTable(R"([1, 2])"));
  EXPECT_TRUE(GameAnimationBlendData::dicAnimTransList.empty());

  // Empty and null text are both refused, with a log line rather than an exception.
  EXPECT_FALSE(GameAnimationBlendData::LoadJson(""));
  EXPECT_FALSE(GameAnimationBlendData::LoadJson(NullableString()));
  EXPECT_TRUE(log.Has("GameAnimationBlendData.Json Text ERROR"));

  // A file name met twice keeps its first entry.
  ASSERT_TRUE(GameAnimationBlendData::ParsingTable(
      R"({"animBlendList": [{"fileName": "a", "animTransList": [{"stateName": "first"}]},
                            {"fileName": "A", "animTransList": [{"stateName": "second"}]}]})"));
  // "a" and "A" count as one name. Here "a" is both the first entry and the lower-case one, so
  // "second" loses either way, and the clash is logged.
  EXPECT_EQ(GameAnimationBlendData::GetAnimTrans("a")->animTransList[0].stateName, "first");
  EXPECT_TRUE(log.Has("twice"));
}

TEST_F(AnimationRows, ThePreloadReadsTheDocumentRow) {
  // The blend document is itself JSON but is stored as a text member of the row, so it has to be
  // quoted and escaped before it is pasted into the table's JSON.
  tables.Add("GameAnimationBlendListDB", R"([{"key": "JSON_DATA", "jsonData": )" + rowtables::JsonString(kBlendDocument) + "}]")
      .Open();
  GameAnimationBlendData::Preload();
  EXPECT_NE(GameAnimationBlendData::GetAnimTrans("pc_humanm.controller"), nullptr);
}

TEST_F(AnimationRows, WithoutTheDocumentRowThePreloadLeavesTheTableEmpty) {
  tables.Add("GameAnimationBlendListDB", R"([{"key": "OTHER", "jsonData": "{}"}])").Open();
  // Entries from an earlier parse must not survive a preload that finds no "JSON_DATA" row.
  ASSERT_TRUE(GameAnimationBlendData::ParsingTable(kBlendDocument));
  GameAnimationBlendData::Preload();
  EXPECT_TRUE(GameAnimationBlendData::dicAnimTransList.empty());
}

// An animator row with two clips; the clip keys are the hashes of their names.
std::string AnimatorRows(int count) {
  // JSON member names are texts, so the numeric hash of each clip name is written out as digits.
  const auto attack = std::to_string(LegacyStringHash::Get("attack01"));
  const auto idle = std::to_string(LegacyStringHash::Get("idle"));
  // The events of the attack clip start with one whose name is null, followed by two names that
  // differ only in case. An event search has to step over the null name and then tell "Hit" from
  // "hit".
  std::string rows = R"([{"key": "pc_humanm_override", "Name": "pc", "clipDatas": {")" + attack +
                     R"(": {"length": 1.5, "clipEventDatas": [{"eventName": null, "time": 0.1},
                         {"eventName": "Hit", "time": 0.4, "effectInfoData": {"effectName": "fx_hit", "socketName": null}},
                         {"eventName": "hit", "time": 0.6}]}, ")" +
                     idle + R"(": {"isLooping": true, "clipEventDatas": []}}})";
  // The extra rows are numbered from 1 to count - 1, so a count of 515 gives the named row plus
  // the keys 1 to 514.
  for (int i = 1; i < count; ++i) rows += R"(, {"key": )" + std::to_string(i) + "}";
  return rows + "]";
}

TEST_F(AnimationRows, AnimatorRowsCarryTheirClipsAndEvents) {
  tables.Add("GameAnimatorData", AnimatorRows(1)).Open();
  GameAnimatorData::Ptr row;
  // The row's key is written as text in the JSON, but it is looked up by the hash of that text.
  ASSERT_TRUE(GameAnimatorData::Find(LegacyStringHash::Get("pc_humanm_override"), row));
  GameAnimatorData::ClipPtr clip;
  ASSERT_TRUE(row->TryGet(LegacyStringHash::Get("attack01"), clip));
  EXPECT_FLOAT_EQ(clip->length, 1.5f);
  EXPECT_FALSE(GameAnimatorClipData::IsEmpty(clip));
  EXPECT_FALSE(clip->IsEmptyEvent());
  GameAnimatorClipData::EventPtr event;
  // The event at 0.4 is "Hit" and comes earlier, so getting 0.6 shows that the comparison respects
  // letter case.
  ASSERT_TRUE(clip->GetContainEvent("hit", event));
  EXPECT_FLOAT_EQ(event->time, 0.6f);
  EXPECT_FALSE(event->effectInfoData);
  ASSERT_TRUE(clip->GetContainEvent("Hit", event));
  ASSERT_TRUE(event->effectInfoData);
  EXPECT_EQ(event->effectInfoData->effectName, "fx_hit");
  EXPECT_TRUE(event->effectInfoData->socketName.IsNull());  // as stored
  // A text that the JSON leaves out reads as empty, while socketName, given as null, stays null.
  EXPECT_EQ(event->effectInfoData->effectPathName, "");
  EXPECT_FALSE(clip->GetContainEvent("HIT"));

  ASSERT_TRUE(row->TryGet(LegacyStringHash::Get("idle"), clip));
  EXPECT_TRUE(clip->isLooping);
  EXPECT_TRUE(clip->IsEmptyEvent());
  EXPECT_FALSE(clip->GetContainEvent("hit"));
  // `clip` still holds the idle clip here. A miss must reset it to null, so that a caller who
  // ignores the result can't go on with the previous clip.
  EXPECT_FALSE(row->TryGet(LegacyStringHash::Get("walk"), clip));
  EXPECT_FALSE(clip);
  EXPECT_TRUE(GameAnimatorClipData::IsEmpty(clip));

  // A row and a clip that were constructed and never decoded have no lists at all, and the lookups
  // must cope with that. `event` still holds "Hit" from above, so the failed search also has to
  // clear it.
  GameAnimatorData bare;
  EXPECT_FALSE(bare.TryGet(1, clip));
  GameAnimatorClipData noEvents;
  EXPECT_TRUE(noEvents.IsEmptyEvent());
  EXPECT_FALSE(noEvents.GetContainEvent("hit", event));
  EXPECT_FALSE(event);

  // A constructed effect holds empty texts.
  GameAnimatorClipEffectData effect;
  EXPECT_FALSE(effect.socketName.IsNull());
  EXPECT_TRUE(effect.attributeStr.empty());
}

TEST_F(AnimationRows, TheAnimatorCacheIsEmptiedWholeWhenItOutgrowsItsCap) {
  tables.Add("GameAnimatorData", AnimatorRows(515)).Open();
  GameAnimatorData::Ptr row;
  // The miss comes before the counting below: if it left an entry behind, the cache would hold 514
  // rows instead of 513.
  EXPECT_FALSE(GameAnimatorData::Find(99999, row));
  EXPECT_FALSE(row);
  GameAnimatorData::Ptr first;
  ASSERT_TRUE(GameAnimatorData::Find(1, first));
  for (int key = 2; key <= 513; ++key) ASSERT_TRUE(GameAnimatorData::Find(key, row));
  EXPECT_EQ(GameAnimatorData::Caches.size(), 513u);
  // A hit on a full cache empties nothing, so key 1 still answers with the same object.
  ASSERT_TRUE(GameAnimatorData::Find(1, row));
  EXPECT_EQ(row, first);
  // Key 514 is new and meets 513 cached rows. The whole cache is dropped before the row is added,
  // which leaves just this one.
  ASSERT_TRUE(GameAnimatorData::Find(514, row));
  EXPECT_EQ(GameAnimatorData::Caches.size(), 1u);
  GameAnimatorData::ClearCache();
  ASSERT_TRUE(GameAnimatorData::Find(1, row));
  // `first` still holds the old row, so a row read anew can't have the same address by chance.
  EXPECT_NE(row, first);
}

TEST(AnimationAuthoring, TheScanFindsNothingToWriteInTheClient) {
  const auto base = std::filesystem::temp_directory_path() / "mirel-authoring-scan";
  // Leftovers of an interrupted run would change what the scan sees.
  std::filesystem::remove_all(base);
  // The list starts with one null entry, so that the scan is seen to empty it. At this point the
  // base directory does not exist, and that is still a success.
  GameWriteAnimatorDataFromFile::AnimatorDatas datas{nullptr};
  EXPECT_TRUE(GameWriteAnimatorDataFromFile::TryGet(datas, base));
  EXPECT_TRUE(datas.empty());

  // Now there is a controller file and its .meta companion under the characters root, and the scan
  // still succeeds with nothing to report.
  const auto dir = base / GameWriteAnimatorDataFromFile::kCharactersRoot / "pc" / "humanM";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "PC.overrideController") << "x";
  std::ofstream(dir / "PC.overrideController.meta") << "x";
  EXPECT_TRUE(GameWriteAnimatorDataFromFile::TryGet(datas, base));
  EXPECT_TRUE(datas.empty());
  // A real object is passed in to show that the failed call resets the pointer.
  std::shared_ptr<GameAnimatorData> data = std::make_shared<GameAnimatorData>();
  EXPECT_FALSE(GameWriteAnimatorDataFromFile::TryGetGameAnimatorDataFromOverrideController(1, nullptr, data));
  EXPECT_FALSE(data);

  JsonGameAnimationInfo info;
  EXPECT_TRUE(info.animInfo.empty());
  JsonAnimatorClipData clip;
  // The event list starts out unset, which is not the same as an empty list.
  EXPECT_FALSE(clip.lstClipEvent);
  std::filesystem::remove_all(base);
}

}  // namespace
