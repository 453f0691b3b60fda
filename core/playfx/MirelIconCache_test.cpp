/*
 * Drives MirelIconCache against a recording asset loader, so that a test decides when a load
 * finishes, in which order, and whether it fails. Most tests follow one path: a request puts
 * entries in loader.pending, Complete or CompleteAll delivers them, and a getter or callback then
 * shows what was kept. The loader's pending, released and syncLoads lists tell whether a picture
 * was requested again, given back or loaded at once. The cache's tables are static and outlive a
 * test's fixture object, while the counts and exact lists here hold only if a test starts with
 * empty tables and an empty loader.
 */
#include "core/playfx/MirelIconCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MirelHelper.h"
#include "core/playfx/testing/IconCacheTest.h"
#include "engine/core/SceneObject.h"

namespace {

class IconCache : public playfx_test::IconCacheTest {};

// Counts the requests before anything completes, then finishes them backwards and looks up single
// slots.
TEST_F(IconCache, TheWakeUpLoadsEveryFixedTableInSlotOrder) {
  MirelIconCache::InitPlaySceneSprites();
  const std::vector<std::string> paths = loader.PendingPaths();
  // 5 small quest marks, 10 quest icons, 6+6+6 elements, 9 monster grades,
  // 16 ranks, 6+6+6 rarities and 5 chests; the path-based element fill finds
  // its table made.
  EXPECT_EQ(paths.size(), 81u);
  // The first and last paths pin the order of the fills: the small quest marks are requested first
  // and the chests last. They also show that slot 0 of the small marks is mark03, so slot order is
  // not the order of the file numbers.
  EXPECT_EQ(paths.front(), "UI/Mirel2/RuntimeLoad/qb_common_2022_icon_mark03.png");
  EXPECT_EQ(paths.back(), "UI/Mirel/Item_Icon/i_box_pack05.png");
  EXPECT_NE(std::find(paths.begin(), paths.end(), "UI/Mirel/Pvp/qb_i_rank_diamond_03.png"), paths.end());
  EXPECT_NE(std::find(paths.begin(), paths.end(), "UI/Mirel2/Inventory/servant_slot_glow_06.png"), paths.end());
  // The table already exists here with empty slots, so a getter must cope with a slot that has no
  // sprite as well as with an absent table.
  EXPECT_EQ(MirelIconCache::GetRankSprite(0), nullptr);  // not loaded yet

  // If sprites were placed by arrival, the backward run would put bronze_03, the last of the 16
  // ranks, into rank 0. After the unranked slot 0 the emblems go in threes, so rank 7 = 1 + 2 * 3
  // is the first gold one.
  loader.CompleteAll(/*reverse=*/true);  // completions in any order land in their own slots
  EXPECT_EQ(Name(MirelIconCache::GetRankSprite(0)), "UI/Mirel/Pvp/qb_i_rank_unrank.png");
  EXPECT_EQ(Name(MirelIconCache::GetRankSprite(1)), "UI/Mirel/Pvp/qb_i_rank_master_01.png");
  EXPECT_EQ(Name(MirelIconCache::GetRankSprite(7)), "UI/Mirel/Pvp/qb_i_rank_gold_01.png");
  EXPECT_EQ(Name(MirelIconCache::GetRankSprite(15)), "UI/Mirel/Pvp/qb_i_rank_bronze_03.png");
  EXPECT_EQ(MirelIconCache::GetRankSprite(16), nullptr);
  EXPECT_EQ(MirelIconCache::GetRankSprite(-1), nullptr);
  // A negative chest grade falls back to slot 0, whereas a grade above the table gives none.
  EXPECT_EQ(Name(MirelIconCache::GetChestSprite(-3)), "UI/Mirel/Item_Icon/i_box_pack01.png");
  EXPECT_EQ(Name(MirelIconCache::GetChestSprite(4)), "UI/Mirel/Item_Icon/i_box_pack05.png");

  // A second wake-up finds every table there and loads nothing again.
  MirelIconCache::InitPlaySceneSprites();
  EXPECT_TRUE(loader.pending.empty());
}

// No Init runs in this test: the texts do not depend on the rank table. They carry no ".png",
// unlike the paths the loader is asked for.
TEST_F(IconCache, RankTextsNameTheSameEmblems) {
  EXPECT_EQ(MirelIconCache::GetRankSpriteStr(0), "UI/Mirel/Pvp/qb_i_rank_unrank");
  EXPECT_EQ(MirelIconCache::GetRankSpriteStr(7), "UI/Mirel/Pvp/qb_i_rank_gold_01");
  EXPECT_EQ(MirelIconCache::GetRankSpriteStr(6), "UI/Mirel/Pvp/qb_i_rank_diamond_03");
  EXPECT_EQ(MirelIconCache::GetRankSpriteStr(16), std::nullopt);
  EXPECT_EQ(MirelIconCache::GetRankSpriteStr(-1), std::nullopt);
}

TEST_F(IconCache, OutOfRangeLookupsGiveNoneOrTheirFallbackSlot) {
  MirelIconCache::InitPlaySceneSprites();
  loader.CompleteAll();
  // Chest grades above the table and quest marks outside 0..4: none.
  EXPECT_EQ(MirelIconCache::GetChestSprite(5), nullptr);
  // Five chests fill slots 0 to 4, so grade 5 is the first one past the end; 1000 shows that large
  // grades are not clamped to the last chest.
  EXPECT_EQ(MirelIconCache::GetChestSprite(1000), nullptr);
  EXPECT_EQ(MirelIconCache::GetQuestStatusSmallSprite(5), nullptr);
  EXPECT_EQ(MirelIconCache::GetQuestStatusSmallSprite(-1), nullptr);
  // Status 4 is the last valid slot and shows mark01, the mirror of the bounds checked just above.
  EXPECT_EQ(Name(MirelIconCache::GetQuestStatusSmallSprite(4)),
            "UI/Mirel2/RuntimeLoad/qb_common_2022_icon_mark01.png");
  // Monster grades.
  EXPECT_EQ(MirelIconCache::GetMonsterGradeSprite(4), MirelIconCache::GetMonsterGradeSprite(2));
  // Monster grades count from 1 and are not a plain index: 4 shares the picture of 2, and 7 that
  // of 3, while 5 and 0 have none. A range check alone would not keep these cases.
  EXPECT_EQ(MirelIconCache::GetMonsterGradeSprite(7), MirelIconCache::GetMonsterGradeSprite(3));
  EXPECT_EQ(MirelIconCache::GetMonsterGradeSprite(5), nullptr);
  EXPECT_EQ(MirelIconCache::GetMonsterGradeSprite(0), nullptr);
  EXPECT_EQ(Name(MirelIconCache::GetMonsterGradeDecoSprite(3)),
            "UI/Mirel2/RuntimeLoad/qb_ingame_monster_boss_slot_deco_line.png");
  EXPECT_EQ(Name(MirelIconCache::GetMonsterGradeLabelShapeSprite(1)),
            "UI/Mirel2/RuntimeLoad/qb_common_pop_w_slot_grade_bg_01.png");
  // Rarity frames.
  const engine::Sprite* first = MirelIconCache::GetItemRarityImage(1);
  // GetItemRarityImage counts from 1 and the ArrayIndex variant from 0: rarity 1 is frame _01, and
  // array index 5 is frame _06. Passing one kind of number to the other getter shifts the frame by
  // one.
  EXPECT_EQ(Name(first), "UI/Mirel2/Inventory/inventory_slot_grade_01.png");
  EXPECT_EQ(MirelIconCache::GetItemRarityImage(0), first);
  // With six frames, rarity 7 and array index 6 are the first values past the end. Both give the
  // first frame rather than none, so a slot with an odd rarity still gets a frame.
  EXPECT_EQ(MirelIconCache::GetItemRarityImage(7), first);
  EXPECT_EQ(Name(MirelIconCache::GetItemRarityImageArrayIndex(5)), "UI/Mirel2/Inventory/inventory_slot_grade_06.png");
  EXPECT_EQ(MirelIconCache::GetItemRarityImageArrayIndex(6), first);
  EXPECT_EQ(Name(MirelIconCache::GetSMStoneRarityImage(2)), "UI/Mirel2/Inventory/servant_slot_grade_02.png");
  EXPECT_EQ(Name(MirelIconCache::GetSMStoneRarityCoverImageArrayIndex(-1)),
            "UI/Mirel2/Inventory/servant_slot_glow_01.png");
}

// Covers the differing answers to an unknown name: the attribute icon gives none, but the skill
// background falls back to its "none" picture.
TEST_F(IconCache, ElementNamesAreMatchedExactly) {
  MirelIconCache::InitPlaySceneSprites();
  loader.CompleteAll();
  const std::string fire = "fire", Fire = "Fire", ice = "ice", water = "water", none = "none", nature = "nature";
  EXPECT_EQ(MirelIconCache::GetAttributeSprite(&Fire), nullptr);
  EXPECT_EQ(Name(MirelIconCache::GetAttributeSprite(&fire)), "UI/Mirel2/RuntimeLoad/ingame_attribute_fire_icon.png");
  // Two names may share a slot: "ice" and "water" here, and "nature" shows the wind background
  // below.
  EXPECT_EQ(MirelIconCache::GetAttributeSprite(&ice), MirelIconCache::GetAttributeSprite(&water));
  // A null name means "no element" and gets the nothing icon, unlike the unknown name "Fire",
  // which gets no sprite.
  EXPECT_EQ(Name(MirelIconCache::GetAttributeSprite(nullptr)),
            "UI/Mirel2/RuntimeLoad/ingame_attribute_nothing_icon.png");
  EXPECT_EQ(Name(MirelIconCache::GetSkillAttributeSprite(&Fire)), "UI/Mirel/Skill_Icon/ingame_skill_none_bg.png");
  EXPECT_EQ(Name(MirelIconCache::GetSkillAttributeSprite(&nature)), "UI/Mirel/Skill_Icon/ingame_skill_wind_bg.png");
  // The near-target getter returns the same sprite as the attribute getter for this name, so both
  // give the same pointer and not just the same picture.
  EXPECT_EQ(MirelIconCache::GetAttributeNearTargetSlotSprite(&fire), MirelIconCache::GetAttributeSprite(&fire));
  using Opp = MirelIconCache::MirelPlayerOpposition;
  EXPECT_EQ(Name(MirelIconCache::GetAttributeSprite(Opp::Darkness)),
            "UI/Mirel2/RuntimeLoad/ingame_attribute_dark_icon.png");
  EXPECT_EQ(MirelIconCache::GetAttributeSpritePath(Opp::Water), "UI/Mirel2/RuntimeLoad/ingame_attribute_water_icon.png");
  // The enum has int as its fixed underlying type, so the cast of 9 is well defined and the getter
  // has to handle values without an enumerator. It answers with the nothing path.
  EXPECT_EQ(MirelIconCache::GetAttributeSpritePath(static_cast<Opp>(9)),
            "UI/Mirel2/RuntimeLoad/ingame_attribute_nothing_icon.png");
  const engine::Sprite* nothing = MirelIconCache::GetAttributePartySlotSprite(&none);
  EXPECT_EQ(Name(nothing), "UI/Mirel2/RuntimeLoad/UI_ingame_party_Properties_nothing.png");
  EXPECT_EQ(MirelIconCache::GetAttributePartySlotSprite(0), nothing);
  // The elements are 0 to 5, so 6 is the first number past them; it gives the nothing picture, not
  // none.
  EXPECT_EQ(MirelIconCache::GetAttributePartySlotSprite(6), nothing);
  EXPECT_EQ(Name(MirelIconCache::GetAttributePartySlotSprite(4)),
            "UI/Mirel2/RuntimeLoad/UI_ingame_party_Properties_light.png");
}

// One row per case. Only status 2 varies by mission type here, and an unlisted type such as 99
// gets Quest_icon_09. Status 3 with GATHER still gives Quest_icon_01, so the mission type does not
// matter there, and -1 falls back to that same icon.
TEST_F(IconCache, QuestMarksFollowStatusAndMissionType) {
  MirelIconCache::InitQuestStatusSprite();
  loader.CompleteAll();
  struct Case {
    int status;
    int mission;
    // Bare picture name; the loop adds the folder and ".png" before comparing.
    const char* icon;
  } cases[] = {{0, 0, "qb_common_2022_icon_mark01"},
               {1, 0, "qb_common_2022_icon_mark01"},
               {2, MirelIconCache::TALK, "Quest_icon_05"},
               {2, MirelIconCache::GETITEM, "Quest_icon_06"},
               {2, MirelIconCache::SMSTONE_EQUIPKILL, "Quest_icon_04"},
               {2, MirelIconCache::ENCHANTSUCCESSION, "Quest_icon_07"},
               {2, MirelIconCache::GATHER, "Quest_icon_08"},
               {2, 99, "Quest_icon_09"},
               {3, MirelIconCache::GATHER, "Quest_icon_01"},
               {4, 0, "Quest_icon_03"},
               {5, 0, "Quest_icon_02"},
               {-1, 0, "Quest_icon_01"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Name(MirelIconCache::GetQuestStatusSprite(c.status, c.mission)),
              std::string("UI/Mirel2/RuntimeLoad/") + c.icon + ".png")
        << c.status << "/" << c.mission;
  }
  // Deco and background tables are never filled.
  EXPECT_EQ(MirelIconCache::GetQuestDecoSprite("main"), nullptr);
  // Index 0 would be valid in a filled table, so none here comes from the absent table and not
  // from a range check.
  EXPECT_EQ(MirelIconCache::GetQuestBgSprite(0), nullptr);
}

TEST_F(IconCache, TheSmallQuestMarksAreNotReloadedOnEveryCall) {
  MirelIconCache::InitQuestStatusSmallSprite();
  MirelIconCache::InitQuestStatusSmallSprite();
  // The second call comes while the five loads are still pending. The guard must therefore be the
  // existence of the table, not its loaded sprites; otherwise 10 requests would be waiting.
  EXPECT_EQ(loader.pending.size(), 5u);
}

// Works through a clean in the middle of loading: one slot loaded, one failed and three still on
// their way.
TEST_F(IconCache, CleaningReleasesLoadedSlotsAndDiscardsLateCompletions) {
  loader.missing.insert("UI/Mirel/Item_Icon/i_box_pack02.png");
  MirelIconCache::InitChestSprite();
  // The first requests are taken out of the loader so that they can be finished by hand after the
  // table was dropped and made again. The clear leaves pending for the second fill alone.
  auto first = std::move(loader.pending);
  loader.pending.clear();
  loader.Complete(first[0]);
  loader.Complete(first[1]);  // fails: the slot stays none
  EXPECT_EQ(MirelIconCache::GetChestSprite(1), nullptr);
  MirelIconCache::CleanChestSprite();
  // Only slot 0 held a sprite. The failed slot 1 and the unfinished slots 2 to 4 have nothing to
  // give back, and the exact list would show a release made for them.
  EXPECT_EQ(loader.released, std::vector<std::string>{"UI/Mirel/Item_Icon/i_box_pack01.png"});
  EXPECT_FALSE(MirelIconCache::chestIcons.has_value());

  // A new table is made before the old loads finish: they must not fill it.
  MirelIconCache::InitChestSprite();
  // By now a table exists again, so a completion that only checked for a table would fill the new
  // one with old results. The generation count raised by the clean tells the two apart.
  for (std::size_t i = 2; i < first.size(); ++i) loader.Complete(first[i]);
  EXPECT_EQ(MirelIconCache::GetChestSprite(2), nullptr);
  loader.CompleteAll();
  // The second fill's own requests still land, so dropping the old completions does not block the
  // new table.
  EXPECT_EQ(Name(MirelIconCache::GetChestSprite(2)), "UI/Mirel/Item_Icon/i_box_pack03.png");

  MirelIconCache::CleanPlaySceneSprites();
  EXPECT_EQ(MirelIconCache::GetChestSprite(0), nullptr);
  // A clean must accept tables that are already absent, because the scene's clean-up may run when
  // a single table was dropped earlier or twice in a row.
  MirelIconCache::CleanPlaySceneSprites();  // nothing left to drop
}

TEST_F(IconCache, ClearVariablesDropsThreeTablesAndThePotionCache) {
  MirelIconCache::InitPlaySceneSprites();
  loader.CompleteAll();
  // A null callback is allowed: the sprite is loaded and cached with nobody to tell, and an empty
  // std::function must not be called, since that throws std::bad_function_call.
  MirelIconCache::GetPostionSprite("UI/potion_hp", nullptr);
  loader.CompleteAll();
  // Emptied so that the last check sees only releases made by ClearVariables.
  loader.released.clear();
  MirelIconCache::RegisterClearVariablesHook();
  // Goes through MirelHelper instead of calling the cache directly, so the registration of the
  // hook is tested along with its effect.
  MirelHelper::ClearVariables();
  EXPECT_FALSE(MirelIconCache::attributeSprite || MirelIconCache::rankSprite || MirelIconCache::chestIcons);
  // The quest table stands for those that outlive ClearVariables; dropping more than the three
  // tables above would fail here.
  EXPECT_TRUE(MirelIconCache::questStatusSprites.has_value());
  EXPECT_TRUE(MirelIconCache::potionSprite.empty());
  EXPECT_TRUE(loader.released.empty());  // dropped, not released
}

TEST_F(IconCache, ChestTextsAndModels) {
  EXPECT_EQ(MirelIconCache::GetChestSpriteIndex("i_box_pack03"), 2);
  // The -1 for an unknown name is also an index the model lookup accepts, and there it gives the
  // first model. Unknown and empty icon names end at that same model.
  EXPECT_EQ(MirelIconCache::GetChestSpriteIndex("i_box_pack09"), -1);
  const std::string first = "FX/ui00/ui_rewardbox/i_box_pack01.template";
  EXPECT_EQ(MirelIconCache::GetChestModelPathByIndex(0), first);
  EXPECT_EQ(MirelIconCache::GetChestModelPathByIndex(4), "FX/ui00/ui_rewardbox/i_box_pack05.template");
  // Index 9 gives the first model, while GetChestSprite gives none above its table: the two
  // lookups treat large numbers differently.
  EXPECT_EQ(MirelIconCache::GetChestModelPathByIndex(9), first);
  EXPECT_EQ(MirelIconCache::GetChestModelPathByIndex(-1), first);
  EXPECT_EQ(MirelIconCache::GetChestModelPathByIconName("i_box_pack04"), "FX/ui00/ui_rewardbox/i_box_pack04.template");
  EXPECT_EQ(MirelIconCache::GetChestModelPathByIconName(""), first);
  EXPECT_EQ(MirelIconCache::GetChestModelPathByIconName("nothing"), first);
}

// No completion step is needed: the dungeon getters load within the call and return the sprite at
// once.
TEST_F(IconCache, DungeonIconsLoadSynchronouslyAndRetryMissingPictures) {
  // Levels run against the picture numbers: level 1 is icon_03 and level 2 is icon_02, as the
  // lookup by name below confirms.
  EXPECT_EQ(Name(MirelIconCache::GetDungeonDifficultyIcon(1)),
            "UI/Mirel/InstanceDungeon/qb_indungeon_Difficulty_icon_03.png");
  EXPECT_EQ(Name(MirelIconCache::GetDungeonDailyIcon(3)), "UI/Mirel/InstanceDungeon/qb_indungeon_symbol_05.png");
  EXPECT_EQ(MirelIconCache::GetDungeonDailyIcon(6), nullptr);
  EXPECT_EQ(MirelIconCache::GetDungeonDifficultyIcon(0), nullptr);
  const std::string name = "qb_indungeon_Difficulty_icon_02", empty;
  EXPECT_EQ(MirelIconCache::GetDungeonDifficultyIcon(&name), MirelIconCache::GetDungeonDifficultyIcon(2));
  EXPECT_EQ(MirelIconCache::GetDungeonDifficultyIcon(&empty), nullptr);
  EXPECT_EQ(MirelIconCache::GetDungeonDifficultyIcon(nullptr), nullptr);
  // Three difficulty icons and five daily symbols make 8. The many lookups above add nothing, as a
  // complete table is kept.
  EXPECT_EQ(loader.syncLoads.size(), 8u);  // each table once

  loader.missing.insert("UI/Mirel/InstanceDungeon/qb_indungeon_symbol_01.png");
  // The complete daily table would answer without loading, so it is dropped by hand to make the
  // failing picture count.
  MirelIconCache::dungeonDailySprite.reset();
  MirelIconCache::GetDungeonDailyIcon(1);
  MirelIconCache::GetDungeonDailyIcon(1);
  // Each of the two calls reloads the whole daily table of five, not just the absent picture: 8 +
  // 2 * 5 = 18.
  EXPECT_EQ(loader.syncLoads.size(), 18u);  // incomplete: loaded again at each request
}

TEST_F(IconCache, RegionSpritesAreCachedByTheFirstCompletion) {
  std::vector<std::string> got;
  auto record = [&got](engine::Sprite* s) { got.push_back(Name(s)); };
  MirelIconCache::GetRegionSprite("UI/flags/kr.png", record);
  MirelIconCache::GetRegionSprite("UI/flags/kr.png", record);
  // The region cache is filled on completion and does not join requests for a path already
  // loading, unlike the potion cache, which lets later callers wait for the first load.
  EXPECT_EQ(loader.pending.size(), 2u);  // both load
  loader.CompleteAll();
  MirelIconCache::GetRegionSprite("UI/flags/kr.png", record);
  EXPECT_TRUE(loader.pending.empty());
  loader.missing.insert("UI/flags/xx.png");
  MirelIconCache::GetRegionSprite("UI/flags/xx.png", record);
  loader.CompleteAll();
  // The last entry is the failed load: the callback still runs, with a null sprite, so region
  // callers must handle null.
  EXPECT_EQ(got, (std::vector<std::string>{"UI/flags/kr.png", "UI/flags/kr.png", "UI/flags/kr.png", "none"}));
  // A failure leaves no entry, so a null sprite is not mistaken for a cached answer.
  EXPECT_EQ(MirelIconCache::dicDimensionSprite.count("UI/flags/xx.png"), 0u);
}

TEST_F(IconCache, ItemTypeIconsGoOnlyToLivingPanels) {
  int calls = 0;
  auto count = [&calls](engine::Sprite*) { ++calls; };
  engine::SceneObject* panel = engine::SceneObject::Create("Panel");
  MirelIconCache::GetWeaponTypeSprite(panel, "", count);
  // The text "null" is treated like an empty name. Neither starts a load nor calls back, which the
  // count of 1 further down confirms.
  MirelIconCache::GetWeaponTypeSprite(panel, "null", count);
  EXPECT_TRUE(loader.pending.empty());

  MirelIconCache::GetWeaponTypeSprite(panel, "icon_sword", count);
  ASSERT_EQ(loader.pending.size(), 1u);
  // The load is made in the name of the panel, through its instance ID. The cache key is the bare
  // icon name, while the path adds folder and extension.
  EXPECT_EQ(loader.pending[0].requester, panel->GetInstanceID());
  EXPECT_EQ(loader.pending[0].path, "UI/Mirel2/RuntimeLoad/icon_sword.png");
  loader.CompleteAll();
  EXPECT_EQ(calls, 1);
  MirelIconCache::GetWeaponTypeSprite(panel, "icon_sword", count);  // cached
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(loader.pending.empty());

  MirelIconCache::GetWeaponTypeSprite(panel, "icon_bow", count);
  // The panel dies between request and completion. The callback could touch the dead panel's
  // parts, so it must not run; the sprite is released and not cached.
  engine::SceneObject::DestroyImmediate(panel);
  loader.CompleteAll();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(loader.released, std::vector<std::string>{"UI/Mirel2/RuntimeLoad/icon_bow.png"});
  EXPECT_EQ(MirelIconCache::_dicItemTypeIcon.count("icon_bow"), 0u);
}

TEST_F(IconCache, ACachedBuffIconIsDeliveredOnceWithoutALoad) {
  std::vector<std::string> got;
  auto record = [&got](engine::Sprite* s) { got.push_back(Name(s)); };
  MirelIconCache::LoadCachedBuffIcon(11, "Buff/atk_up", record);
  ASSERT_EQ(loader.pending.size(), 1u);
  EXPECT_EQ(loader.pending[0].requester, 11);
  loader.CompleteAll();
  MirelIconCache::LoadCachedBuffIcon(12, "Buff/atk_up", record);
  EXPECT_TRUE(loader.pending.empty());
  // Two callbacks for two requests: the cached answer must not call back twice.
  EXPECT_EQ(got, (std::vector<std::string>{"Buff/atk_up.png", "Buff/atk_up.png"}));

  loader.missing.insert("Buff/gone.png");
  MirelIconCache::LoadCachedBuffIcon(13, "Buff/gone", record);
  loader.CompleteAll();
  // Here a failed load is silent, whereas a region request reports null. A caller cannot wait for
  // this callback as a sign that loading has ended.
  EXPECT_EQ(got.size(), 2u);  // a failed load gives no callback

  MirelIconCache::ClearCachedBuffIcon();
  // Unlike ClearVariables with the potion cache, this clear gives its sprites back to the loader.
  EXPECT_EQ(loader.released, std::vector<std::string>{"Buff/atk_up.png"});
  EXPECT_TRUE(MirelIconCache::_dicCachedBuffIcon.empty());
}

TEST_F(IconCache, ASecondPotionRequestDuringTheLoadGetsItsCallback) {
  std::vector<std::string> got;
  // Makes a callback that tags its entry with a caller's name, so that the order and number of
  // answers can be read from one list.
  auto record = [&got](const char* who) {
    return [&got, who](engine::Sprite* s) { got.push_back(std::string(who) + ":" + Name(s)); };
  };
  MirelIconCache::GetPostionSprite("UI/potion_hp", record("a"));
  MirelIconCache::GetPostionSprite("UI/potion_hp", record("b"));
  // The second caller joins the waiting list of the first load, so one request serves both.
  EXPECT_EQ(loader.PendingPaths(), std::vector<std::string>{"UI/potion_hp.png"});
  loader.CompleteAll();
  MirelIconCache::GetPostionSprite("UI/potion_hp", record("c"));
  EXPECT_TRUE(loader.pending.empty());
  // Waiting callers are answered in the order they asked, and "c" is answered from the cache
  // within its own call.
  EXPECT_EQ(got, (std::vector<std::string>{"a:UI/potion_hp.png", "b:UI/potion_hp.png", "c:UI/potion_hp.png"}));
}

// ClearVariables forgets the waiting callbacks but does not cancel loads already started, so their
// completions must cope with a state that has changed.
TEST_F(IconCache, APotionLoadAfterAResetIsKeptOnceAndAnswersOnlyTheNewCallers) {
  std::vector<std::string> got;
  auto record = [&got](const char* who) {
    return [&got, who](engine::Sprite* s) { got.push_back(std::string(who) + ":" + Name(s)); };
  };
  // A load completing after a reset with no new request: kept, nobody told.
  MirelIconCache::GetPostionSprite("UI/potion_mp", record("old"));
  MirelIconCache::ClearVariables();
  loader.CompleteAll();
  EXPECT_TRUE(got.empty());
  MirelIconCache::GetPostionSprite("UI/potion_mp", record("next"));
  EXPECT_TRUE(loader.pending.empty()) << "answered from the kept sprite";
  EXPECT_EQ(got, std::vector<std::string>{"next:UI/potion_mp.png"});

  // Two loads of one path out at once: the first kept, the second released.
  got.clear();
  MirelIconCache::ClearVariables();
  MirelIconCache::GetPostionSprite("UI/potion_hp", record("old"));
  // Forgetting the started path is what lets the next request begin a second load while the first
  // is still out.
  MirelIconCache::ClearVariables();
  MirelIconCache::GetPostionSprite("UI/potion_hp", record("new"));
  std::vector<RecordingAssets::Request> loads = std::move(loader.pending);
  loader.pending.clear();
  ASSERT_EQ(loads.size(), 2u);
  loader.released.clear();
  // The older load answers the "new" caller: waiting callbacks belong to the path, not to one
  // particular load, so whichever finishes first serves them.
  loader.Complete(loads[0]);
  EXPECT_EQ(got, std::vector<std::string>{"new:UI/potion_hp.png"});
  // This completion finds the sprite already kept and no one waiting. It releases its own result,
  // which keeps the references balanced.
  loader.Complete(loads[1]);
  EXPECT_EQ(got, std::vector<std::string>{"new:UI/potion_hp.png"}) << "answered once";
  EXPECT_EQ(loader.released, std::vector<std::string>{"UI/potion_hp.png"});
  ASSERT_EQ(MirelIconCache::potionSprite.count("UI/potion_hp"), 1u);
  // The count is asserted first because operator[] would otherwise insert an empty entry and hide
  // an absent one.
  EXPECT_NE(MirelIconCache::potionSprite["UI/potion_hp"].Get(), nullptr);
}

// The same rule reached through the MirelHelper hook: the old callback, which captures a local
// counter here, must stay silent, yet the finished load is not wasted.
TEST_F(IconCache, APotionLoadEndingAfterClearVariablesIsKeptButAnswersNoOldCaller) {
  int calls = 0;
  MirelIconCache::GetPostionSprite("UI/potion_hp", [&calls](engine::Sprite*) { ++calls; });
  MirelIconCache::RegisterClearVariablesHook();
  MirelHelper::ClearVariables();
  loader.CompleteAll();
  EXPECT_EQ(calls, 0);
  std::string got;
  MirelIconCache::GetPostionSprite("UI/potion_hp", [&got](engine::Sprite* s) { got = Name(s); });
  EXPECT_EQ(got, "UI/potion_hp.png");  // at once, from the cache
  EXPECT_TRUE(loader.pending.empty());
}

TEST_F(IconCache, TheGreyScaleMaterialLoadsOnce) {
  MirelIconCache::InitUICommonMaterial();
  EXPECT_EQ(loader.PendingPaths(), std::vector<std::string>{"gui/uigrayscale.mat"});
  loader.CompleteAll();
  // An ASSERT, because the next line follows the pointer and a null would crash the test program.
  ASSERT_NE(MirelIconCache::UIGrayScaleMaterial(), nullptr);
  EXPECT_EQ(MirelIconCache::UIGrayScaleMaterial()->name(), "gui/uigrayscale.mat");
  MirelIconCache::InitUICommonMaterial();
  EXPECT_TRUE(loader.pending.empty());
}

// Compares channels as fractions. One step of an 8-bit channel is 1/255, about 0.0039, so the
// 0.0001 tolerance absorbs rounding but still catches a value that is off by one.
void ExpectColor(const engine::Color& c, float r, float g, float b, float a) {
  EXPECT_NEAR(c.r, r, 1e-4f);
  EXPECT_NEAR(c.g, g, 1e-4f);
  EXPECT_NEAR(c.b, b, 1e-4f);
  EXPECT_NEAR(c.a, a, 1e-4f);
}

TEST_F(IconCache, ColourTables) {
  // The option picks the row and the tab the colour in it. Row 0 is translucent for "main": 0xCC
  // is 204, and 204 / 255 = 0.8.
  ExpectColor(MirelIconCache::GetQuestTypeColor("main", 0), 0xBC / 255.f, 0x48 / 255.f, 0x15 / 255.f, 0xCC / 255.f);
  ExpectColor(MirelIconCache::GetQuestTypeColor("repeat", 2), 0x37 / 255.f, 0xE5 / 255.f, 0x2A / 255.f, 1);
  ExpectColor(MirelIconCache::GetQuestTypeColor("board", 3), 0x0A / 255.f, 0x39 / 255.f, 0x09 / 255.f, 1);
  ExpectColor(MirelIconCache::GetQuestTypeColor("daily", 2), 1, 1, 1, 1);
  // Options outside the four rows give white instead of reading past the table.
  ExpectColor(MirelIconCache::GetQuestTypeColor("main", 4), 1, 1, 1, 1);
  ExpectColor(MirelIconCache::GetQuestTypeColor("sub", -1), 1, 1, 1, 1);
  // A separate table from GetQuestTypeColor: "repeat" is 56, 241, 42 here but 55, 229, 42 in row 2
  // above, so the two cannot be merged.
  ExpectColor(MirelIconCache::GetQuestColor("repeat"), 56 / 255.f, 241 / 255.f, 42 / 255.f, 1);
  ExpectColor(MirelIconCache::GetQuestColor("sub"), 42 / 255.f, 118 / 255.f, 223 / 255.f, 1);
  const std::string ice = "ice", none = "none", odd = "Dark";
  ExpectColor(MirelIconCache::GetAttributeColor(&ice), 0x0D / 255.f, 0x90 / 255.f, 0xFD / 255.f, 1);
  ExpectColor(MirelIconCache::GetAttributeColor(&none), 0xAF / 255.f, 0xC7 / 255.f, 0x65 / 255.f, 1);
  ExpectColor(MirelIconCache::GetAttributeColor(&odd), 1, 1, 1, 1);
  // A null name gives white, not the colour of "none", although the sprite getter treats null as
  // "no element".
  ExpectColor(MirelIconCache::GetAttributeColor(nullptr), 1, 1, 1, 1);
}

}  // namespace
