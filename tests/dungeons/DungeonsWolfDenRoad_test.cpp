// The wolf den's first difficulty is run in play: entered from the window,
// the player is moved into the dungeon's capsule, strikes down its two
// waves and then the boss, whose coming the boss gauge counts down; its
// death shows the clear steps' reward box and then the result panel with
// the reward, which lands in the bag, and the result's countdown takes the
// player back to the field. With a short time limit the run is lost: the
// fail popup counts down and the server takes the player back. So it is
// when the wolves, which strike back, bring the player down: it rises in
// the field.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "combat/ui/hud/UISkillHUDPanel.h"
#include "engine/core/SceneObject.h"
#include "features/dungeons/boss/UIBossAppearTimeGage.h"
#include "features/dungeons/instant/UIInstantDungeonFailPopup.h"
#include "features/dungeons/instant/UIInstantDungeonResultPanel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "features/dungeons/ui/tower/UITowerClearPanel.h"
#include "services/ActorsFace.h"
#include "services/DungeonsFace.h"
#include "services/ItemsFace.h"
#include "tests/dungeons/DungeonsRoadTest.h"
#include "tools/devfield/DevFieldServer.h"

namespace {

// A tower boss clear of the player: the server's tower gauge record with
// the clear's rewards, then the player's tower gauge reward event. The
// reward box grows in the tower clear panel, the loading cover stays off
// meanwhile, and the confirm asks the server for the next gauge.
TEST_F(DungeonsRoadTest, TheOwnTowerBossClearGrowsTheRewardBoxAndItsConfirmAsksForTheNextGauge) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_TRUE(DungeonsFace::Get().HasBossClearStep()) << "the play scene has its boss clear steps";
  ASSERT_TRUE(SendFieldPush(0, "sc_channel_update_push", R"({"controlupdate": [{
      "ttower_reward": {"reward_grade": 2, "gauge_type": 1, "reward_ttower_key": 101, "reward_floor": 1,
                        "reward_item_list": [{"item": {"id": 77, "key": 1001, "count": 1}}]},
      "ttower_reward_change": 1}]})"));
  for (int i = 0; i < 10; ++i) frames_.Step();
  const std::string event = R"({"pc": [{"id": ")" + std::to_string(ActorsFace::Get().ControlActorId()) +
                            R"(", "command": {"id": 27, "item_change_reason": "ttower_gauge_reward"}}]})";
  ASSERT_TRUE(SendFieldPush(0, "sc_channel_command_push", event));
  ASSERT_TRUE(Pump([] {
    const UITowerClearPanel* panel = UITowerClearPanel::GetDefault();
    return panel && panel->sceneObject()->activeSelf();
  }, 600)) << "the reward box did not show";
  UITowerClearPanel* panel = UITowerClearPanel::GetDefault();
  EXPECT_EQ(panel->GetShowType(), UITowerClearPanel::ShowType::BossClearTrail);
  EXPECT_EQ(panel->RewardCount(), 1);
  EXPECT_FALSE(DungeonsFace::Get().IsShowLoadingScreen());

  ASSERT_TRUE(Pump([&] { return panel->IsTouchEnabled(); }, 600));
  panel->OnClickedOKButton();
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_ttower_reward_gauge_req") >= 1; }, 600))
      << "the confirm did not ask for the next gauge";
  ASSERT_TRUE(Pump([] { return DungeonsFace::Get().IsShowLoadingScreen(); }, 600)) << "the step did not end";
  EXPECT_EQ(UITowerClearPanel::GetDefault(), nullptr);
}

TEST_F(DungeonsRoadTest, TheWolfDenIsRunThroughItsWavesAndItsBossToTheResultAndTheReward) {
  // The den's waves, its boss, its result and its exit countdown run on the
  // field's timers, driven by the frames.
  road_.DriveTheFieldsTimers(servers_.field());
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  const std::int64_t heldBefore = ItemsFace::Get().GetHaveInvenItemTotalCount(1001);
  ASSERT_NO_FATAL_FAILURE(EnterTheWolfDen());
  EXPECT_TRUE(DungeonsFace::Get().IsAreaAloneInstantDungeon());

  for (long long wolf : {5101, 5102, 5103}) {
    missed = road_.StrikeDown(servers_, wolf, 2);
    ASSERT_EQ(missed, nullptr) << "wolf " << wolf << ": " << missed;
  }
  // The boss's coming counts down on the skill HUD's boss gauge.
  ASSERT_TRUE(Pump([] {
    engine::SceneObject* gauge = UISkillHUDPanel::Get() ? UISkillHUDPanel::Get()->_uiBossAppearTimeGage.Get() : nullptr;
    return gauge && gauge->activeSelf() &&
           UIBossAppearTimeGage::On(*gauge).CurStatus() == UIBossAppearTimeGage::kStatusAppear;
  }, 3000)) << "no boss gauge";
  missed = road_.StrikeDown(servers_, 5201, 3);
  ASSERT_EQ(missed, nullptr) << "the boss: " << missed;

  ASSERT_TRUE(Pump([] {
    const UITowerClearPanel* panel = UITowerClearPanel::GetDefault();
    return panel && panel->sceneObject()->activeSelf();
  }, 3000)) << "the clear steps' reward box did not show";
  ASSERT_TRUE(Pump([] { return UIInstantDungeonResultPanel::Get() != nullptr; }, 6000)) << "no result panel";
  UIInstantDungeonResultPanel* panel = UIInstantDungeonResultPanel::Get();
  ASSERT_EQ(panel->RewardItems().size(), 1u);
  EXPECT_EQ(panel->RewardItems()[0]->GetKey(), 1001);
  ASSERT_TRUE(Pump([&] { return ItemsFace::Get().GetHaveInvenItemTotalCount(1001) == heldBefore + 3; }, 600))
      << "the reward is not in the bag";

  ASSERT_TRUE(Pump([] { return !UIInstantDungeonResultPanel::IsOpened(); }, 3000))
      << "the countdown did not close the result";
  ASSERT_TRUE(Pump([] { return PlayerIn("cap1"); }, 3000)) << "the player was not taken back to the field";
  EXPECT_FALSE(DungeonsFace::Get().IsPlayDungeon());
  EXPECT_EQ(servers_.FieldCount("cs_instance_dungeon_control_req"), 2) << "entered once, left once";
  // Nobody touched the boss's reward box: it went with the dungeon.
  EXPECT_EQ(UITowerClearPanel::GetDefault(), nullptr) << "the reward box stays over the field";
  EXPECT_TRUE(DungeonsFace::Get().IsShowLoadingScreen());
}

TEST_F(DungeonsRoadTest, WhenTheWolfDensTimeRunsOutTheFailPopupCountsDownToTheField) {
  ASSERT_NO_FATAL_FAILURE(LimitTheRun(1500, 3000));
  ASSERT_NO_FATAL_FAILURE(PlayIntoTheWolfDen());
  ASSERT_TRUE(Pump([] { return UIInstantDungeonFailPopup::Get() != nullptr; }, 6000)) << "no fail popup";
  EXPECT_EQ(UIInstantDungeonResultPanel::Get(), nullptr);
  ASSERT_TRUE(Pump([] { return PlayerIn("cap1"); }, 8000)) << "the server did not take the player back";
  ASSERT_TRUE(Pump([] { return UIInstantDungeonFailPopup::Get() == nullptr; }, 600)) << "the fail popup stays";
  EXPECT_FALSE(DungeonsFace::Get().IsPlayDungeon());
}

// The wolves strike back: a player brought down in the run loses it. The
// fail popup counts down and the server takes the player back to the field,
// where it stands alive again.
TEST_F(DungeonsRoadTest, APlayerStruckDownInTheWolfDenGetsTheFailPopupAndRisesInTheField) {
  ASSERT_NO_FATAL_FAILURE(HardenTheFirstWolf(1000, 3000));
  ASSERT_NO_FATAL_FAILURE(PlayIntoTheWolfDen());
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] {
    const std::optional<MirelPickActor> self = actors.PickActor(actors.ControlActorId());
    return self && self->isDeadOrGroggy;
  }, 6000)) << "the wolf did not bring the player down";
  ASSERT_TRUE(Pump([] { return UIInstantDungeonFailPopup::Get() != nullptr; }, 3000)) << "no fail popup";
  EXPECT_EQ(UIInstantDungeonResultPanel::Get(), nullptr);
  EXPECT_TRUE(DungeonsFace::Get().IsPlayDungeon());
  ASSERT_TRUE(Pump([] { return PlayerIn("cap1"); }, 8000)) << "the server did not take the player back";
  ASSERT_TRUE(Pump([] { return UIInstantDungeonFailPopup::Get() == nullptr; }, 600)) << "the fail popup stays";
  EXPECT_FALSE(DungeonsFace::Get().IsPlayDungeon());
  ASSERT_TRUE(Pump([&] {
    const std::optional<MirelPickActor> self = actors.PickActor(actors.ControlActorId());
    return self && !self->isDeadOrGroggy;
  }, 600)) << "the player stays down in the field";
}

// A wolf that strikes back hurts the player, who still strikes it down
// with the skill slots it had (the hit takes no weapon away).
TEST_F(DungeonsRoadTest, AHurtPlayerKeepsItsSkillsAndStrikesTheWolvesDown) {
  ASSERT_NO_FATAL_FAILURE(HardenTheFirstWolf(1, 3000));
  ASSERT_NO_FATAL_FAILURE(PlayIntoTheWolfDen());
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] {
    const std::optional<MirelActorVitals> self = actors.ActorVitals(actors.ControlActorId());
    return self && self->curHp > 0 && self->curHp < self->maxHp;
  })) << "the wolf did not strike";
  for (long long wolf : {5101, 5102, 5103}) {
    const char* missed = road_.StrikeDown(servers_, wolf, 2);
    ASSERT_EQ(missed, nullptr) << "wolf " << wolf << ": " << missed;
  }
}

}  // namespace
