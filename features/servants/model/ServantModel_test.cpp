// The servant model: skins, the merge of servant details, the rank-up
// rule and the skills' costs and marks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/rows/GameSmRankData.h"
#include "engine/testing/EngineTest.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/DataSkill.h"
#include "features/servants/model/DataSkin.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/TargetInformation.h"
#include "features/servants/model/TargetSkill.h"
#include "features/servants/testing/ServantTestBed.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "services/InvenType.h"

namespace {

using namespace Data::Servant;

// Sets up small tables around servant 7, with two skins, five skill slots and two ranks, and a bed
// that delivers replies and holds item counts. Servants 8 and 9 have no actor row and serve as the
// cases with missing data.
class ServantModelTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    tables
        .Add("GameActorData", R"([
          {"key": 7, "stringKey": "wolf", "rarity": "hero", "skillEquipSlot1": 901, "skillEquipSlot2": 902,
           "skillEquipSlot3": 0, "skillEquipSlot4": 0, "skillEquipSlot5": 902}])")
        .Add("GameSmStoneSkinData", R"([
          {"index": 1, "key": 7, "item_key": 8801, "priceType": 102, "price": 500, "is_pictorial_skin": true},
          {"index": 2, "key": 7, "item_key": 8802}])")
        .Add("GameSmRankData", R"([{"rank": 1, "maxLv": 10}, {"rank": 2, "maxLv": 20}])")
        .Add("GameSmStoneData", R"([{"key": 7101, "stonePieceKey": 7001, "actorKey": 7},
                                    {"key": 7102, "stonePieceKey": 7002, "actorKey": 8}])")
        .Add("GameItemData", R"([{"Key": 7001, "itemtype": "stonePiece", "itemTypeIcon": "stone_wolf"},
                                 {"Key": 7002, "itemtype": "stonePiece", "itemTypeIcon": "null"}])")
        .Add("GameSkillData", R"([
          {"key": 901, "skillNum": 2, "skillSectionKey": 1, "skillIcon": "s901"},
          {"key": 902, "skillNum": 1, "skillSectionKey": 1, "skillIcon": "s902"}])")
        .Add("GamePMSControlData", R"([
          {"key": "901_2", "skillBaseKey": 901, "skillLevel": 2, "skillRequireLv": 5, "pointValue01": 102,
           "pointValue02": 999, "pointValue03": 40, "pointValue04": 5001, "pointValue05": 3},
          {"key": "901_3", "skillBaseKey": 901, "skillLevel": 3, "skillRequireLv": 9, "pointValue01": 7001,
           "pointValue02": 2, "pointValue03": 50, "pointValue04": 0, "pointValue05": 0}])")
        .Open();
    // The rank rows are read from the tables, so this has to follow Open.
    GameSmRankData::ReadAll();
    bed = std::make_unique<ServantTestBed>();
  }
  void TearDown() override {
    // Taken down in reverse order of SetUp; the rank rows live outside the fixture and would
    // otherwise stay loaded for the next test.
    bed.reset();
    GameSmRankData::Clear();
    EngineTest::TearDown();
  }
  // A default skin carries its actor key as ItemKey, so 7 in an expected list is the default skin
  // of servant 7.
  static std::vector<int> Keys(const Main::SkinList& skins) {
    std::vector<int> keys;
    for (const auto& skin : skins) keys.push_back(skin->ItemKey);
    return keys;
  }
  // The list grows with each call and is stored again as a whole, so items held earlier stay held.
  // The key ties an item to the item_key of a skin row, the id is what a reply's equipped_items
  // names.
  void HoldSkinItem(int itemKey, std::int64_t id) {
    auto item = std::make_shared<KVNF::InvenItem>();
    item->mutable_item()->set_key(itemKey);
    item->mutable_item()->set_id(id);
    item->set_owner_actorkey(1);
    characterInven.push_back(item);
    bed->items.invenLists[Define::Inventory::kCharInven] = characterInven;
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  std::vector<std::shared_ptr<KVNF::InvenItem>> characterInven;
};

TEST_F(ServantModelTest, SkinListsKeepTheirOrderWhateverTheDefaultFlag) {
  EXPECT_EQ(Keys(Main::GetSkinsByActorKey(7, false)), (std::vector<int>{8801, 8802}));
  EXPECT_EQ(Keys(Main::GetSkinsByActorKey(7, true)), (std::vector<int>{7, 8801, 8802}));
  DataInformation fresh(7);
  EXPECT_TRUE(fresh.CurrentSkin->IsDefault()) << "a new record wears the default skin";
  // Neither 8802 nor the default skin is pictorial, so the default is added at the end here, while
  // it leads the full list above.
  EXPECT_EQ(Keys(Main::GetPictorialSkinsByActorKey(7, true)), (std::vector<int>{8801, 7}));
  // Servant 9 has no skin rows, which leaves just the default.
  EXPECT_EQ(Keys(Main::GetPictorialSkinsByActorKey(9, true)), (std::vector<int>{9}));
  EXPECT_EQ(Main::GetEthnicKey("7"), "");
  EXPECT_EQ(Main::GetEthnicKey("2"), "ethnic_elf");
}

TEST_F(ServantModelTest, DetailsPickTheWornSkinByItsInstanceId) {
  // The details name a worn item by its id alone, so the item has to be held before they arrive:
  // 55 leads to the item with key 8801, and that to the skin.
  HoldSkinItem(8801, 55);
  KVNF::sc_get_summoned_monster_stats_res res;
  KVNF::MonsterInfo& info = *res.add_monsterinfos();
  info.mutable_data()->set_actor_key(7);
  info.add_equipped_items(55);
  bed->Deliver(res);
  DataInformation* servant = Main::Information()->GetByActorKey(7);
  ASSERT_NE(servant, nullptr);
  EXPECT_EQ(servant->CurrentSkin->ItemKey, 8801);
  // The first entry is the cached default skin, so this checks that the mark left the shared
  // object and not just the record.
  EXPECT_FALSE(Main::GetSkinsByActorKey(7, true).front()->IsEquipped);
  info.clear_equipped_items();
  // An equipped id of 0 matches no held skin, and the default comes back. The servant pointer from
  // the first delivery is used again, so the second one must update the record in place.
  info.add_equipped_items(0);
  bed->Deliver(res);
  EXPECT_TRUE(servant->CurrentSkin->IsDefault());
  EXPECT_EQ(Main::GetEquippedSkin(7)->ItemKey, 7);
}

// Only a removal drops a record: a servant used up is gone from the
// model, and a key the model does not hold removes nothing.
TEST_F(ServantModelTest, ARemovedServantLeavesTheModelAndOnlyIt) {
  KVNF::sc_get_summoned_monster_stats_res res;
  res.add_monsterinfos()->mutable_data()->set_actor_key(7);
  res.add_monsterinfos()->mutable_data()->set_actor_key(9);
  bed->Deliver(res);
  TargetInformation& information = *Main::Information();
  EXPECT_TRUE(information.RemoveByActorKey(7));
  EXPECT_EQ(information.GetByActorKey(7), nullptr);
  EXPECT_NE(information.GetByActorKey(9), nullptr);
  EXPECT_FALSE(information.RemoveByActorKey(7));
  EXPECT_FALSE(information.RemoveByActorKey(12));
  // Servant 9 alone is left; removing 7 a second time and the unknown 12 changed nothing.
  ASSERT_EQ(information.Informatons().size(), 1u);
}

// A soul stone's type icon is a picture to load, none for "null".
TEST_F(ServantModelTest, ASoulStoneWithoutATypeIconShowsNone) {
  // Servant 7 leads to stone 7101, its piece 7001 and the icon stone_wolf. Servant 8 leads to
  // piece 7002, whose icon is the text null, and servant 9 has no stone row at all.
  const struct {
    int actorKey;
    const char* icon;
  } cases[] = {{7, "UI/Mirel2/RuntimeLoad/stone_wolf.png"}, {8, ""}, {9, ""}};
  for (const auto& c : cases) {
    DataInformation servant(c.actorKey);
    EXPECT_EQ(servant.SoulStoneIcon(), c.icon) << c.actorKey;
  }
}

TEST_F(ServantModelTest, ARankUpNeedsStonesAndTheRanksLastLevelButNoMana) {
  bed->items.itemCounts = {{5001, 10}, {102, 0}, {7001, 3}};
  KVNF::MonsterInfo info;
  info.mutable_data()->set_actor_key(7);
  info.mutable_data()->set_rank(1);
  info.mutable_data()->set_level(10);
  // An after_stat entry says that a further rank exists; clearing it below is what turns IsMaxRank
  // true.
  info.add_after_stat()->set_string_id(1);
  for (auto [key, value] : {std::pair{102, 1000}, {5001, 5}, {7001, 3}}) {
    auto& need = *info.add_needed_item_amount();
    need.set_key(key);
    need.set_value(value);
  }
  // The reply reports 0 of item 5001 against a need of 5, while the bed holds 10. The rank-up is
  // expected to pass, so that reported 0 must not block it.
  for (auto [key, value] : {std::pair{102, 0}, {5001, 0}, {7001, 3}}) {
    auto& owned = *info.add_owned_item_amount();
    owned.set_key(key);
    owned.set_value(value);
  }
  DataInformation servant(7);
  servant.Set(&info);
  EXPECT_EQ(servant.MaxLevelByRank, 10);
  // None of item 102 is held against a need of 1000, so the mana flag is false, yet the rank-up
  // below stays possible.
  EXPECT_FALSE(servant.IsEnoughEvolutionMana);
  EXPECT_TRUE(servant.IsCanRankUp());
  info.mutable_data()->set_level(9);
  servant.Set(&info);
  EXPECT_FALSE(servant.IsCanRankUp()) << "below the rank's last level";
  info.mutable_data()->set_level(10);
  info.clear_after_stat();
  servant.Set(&info);
  EXPECT_TRUE(servant.IsMaxRank());
  EXPECT_FALSE(servant.IsCanRankUp());
}

// The row is found by the skill's key and its current level plus one: level 1 reads 901_2, level 2
// reads 901_3.
TEST_F(ServantModelTest, SkillCostsComeFromTheControlRowOfTheNextLevel) {
  bed->items.itemCounts = {{5001, 3}, {102, 10}};
  Data::Skill::DataSkill skill(7, 901);
  KVNF::Skill record;
  record.set_key(901);
  record.set_level(1);
  skill.Set(record);
  EXPECT_EQ(skill.MaxLevel(), 3);
  // Row 901_2 names 999 of item 102 as its first cost and 40 in pointValue03; the 40 is the one
  // that counts.
  EXPECT_EQ(skill.NeedMana.Value(), 40) << "the mana column replaces a first cost in mana";
  EXPECT_EQ(skill.NeedAttributeStone.Value(), 3);
  EXPECT_EQ(skill.RequireActorLevel, 5);
  EXPECT_FALSE(skill.IsCanLevelUp()) << "the servant is below level 5";
  // Counted in before the second skill is set, so that it shows 1 owned against a need of 2.
  bed->items.itemCounts[7001] = 1;
  Data::Skill::DataSkill second(7, 901);
  record.set_level(2);
  second.Set(record);
  EXPECT_EQ(second.NeedSoulStone.Key(), 7001) << "a row without a second cost keeps the first cost's soul stones";
  EXPECT_EQ(second.NeedSoulStone.Value(), 2);
  EXPECT_EQ(second.OwnedSoulStone.Key(), 7001);
  EXPECT_EQ(second.OwnedSoulStone.Value(), 1);
  // This object went from level 1 straight to 3 and has not seen row 901_3. No row 901_4 exists,
  // so it keeps the 5 of row 901_2 and not the 9 of 901_3.
  record.set_level(3);
  skill.Set(record);
  EXPECT_TRUE(skill.IsMaxLevel());
  EXPECT_FALSE(skill.IsCanLevelUp());
  EXPECT_EQ(skill.RequireActorLevel, 5) << "no level beyond the highest: the last costs stay";
  // Set is not called, so the skill has no record and counts as not learned.
  Data::Skill::DataSkill unlearned(7, 902);
  EXPECT_FALSE(unlearned.IsLearned());
  EXPECT_FALSE(unlearned.IsCanLevelUp());
}

TEST_F(ServantModelTest, UseMarksAndSkillOrders) {
  // Skill 902 sits in slots 2 and 5, and the fifth slot decides its mark; 901 sits in slot 1
  // alone.
  EXPECT_EQ(Data::Skill::DataSkill(7, 902).UseType, "U") << "the fifth slot's skill";
  EXPECT_EQ(Data::Skill::DataSkill(7, 901).UseType, "A");
  const auto& basics = Main::GetSkillsByActorKey(7);
  // Slots 901, 902, 0, 0, 902 give five entries: the two empty ones, 902 twice, then 901.
  ASSERT_EQ(basics.size(), 5u);
  EXPECT_EQ(basics[0]->SortOrder, 0) << "the empty slots sort first";
  Data::Skill::TargetSkill& target = *Data::Skill::TargetSkill::Get();
  // 902 is created first although 901 sorts higher, so the two checks below can tell creation
  // order from sort order.
  target.GetOrCreateSkill(7, 902);
  target.GetOrCreateSkill(7, 901);
  EXPECT_EQ(target.GetSkillByIndex(7, 0)->SkillKey(), 902) << "first seen first";
  EXPECT_EQ(target.GetSkillsByActorKey(7).front()->SkillKey(), 901) << "highest sort order first";
}

}  // namespace
