// The assembled client's alliance battle against the local servers, on the
// manual clock over loopback. The scenario's window runs, so the relay
// start's schedule opens the battle alarm; tapping it opens the panel,
// whose join button queues the player. The server matches it into the
// battle where it stands (searching, entering with a relay start there,
// waiting, counting down, playing); a skill on the occupation flag takes the point for the
// player's side, the HUD's top info shows the side's points and flag, and
// holding every point ends the battle: the result view names the winner
// and then lists the players' figures.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "combat/MirelCombat.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/alliance/MirelAllianceBattle.h"
#include "features/pvp/alliance/MirelAllianceBattleMatchingControl.h"
#include "features/pvp/alliance/UIAllianceBattleAlram.h"
#include "features/pvp/alliance/UIAllianceBattleHUD.h"
#include "features/pvp/alliance/UIAllianceBattlePanel.h"
#include "ui/widgets/controls/UIScrollViewInvenItem.h"
#include "features/pvp/alliance/UIAllianceBattleResult.h"
#include "features/pvp/alliance/UIAllianceBattleResultUserItem.h"
#include "features/pvp/alliance/UIAllianceBattleTopInfo.h"
#include "services/ActorsFace.h"
#include "services/CombatFace.h"
#include "tests/support/LocalRoadTest.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"

namespace {

constexpr std::int64_t kFlag = 5001;

std::string Text(const engine::Ref<engine::RichTextLabel>& label) { return label.Get() ? label->text() : ""; }

bool Shown(const engine::Ref<engine::SceneObject>& object) {
  return object.Get() && object->activeInHierarchy();
}

// The main road's battle with the server's waits made short.
class AllianceRoadTest : public LocalRoadTest {
 protected:
  void SetUp() override {
    LocalRoadTest::SetUp();
    std::string error;
    std::optional<devfield::DevFieldScenario> scenario = LocalFieldServers::MainRoadScenario(&error);
    ASSERT_TRUE(scenario) << error;
    // The main road's window opens five minutes after a relay start: here it runs now.
    scenario->alliance["windows"] = nlohmann::json::parse(R"([{"fromMin": -30, "toMin": 60, "tableIndex": 1}])");
    for (const char* wait : {"enterMs", "waitMs", "countdownMs", "captureMs"}) scenario->alliance[wait] = 300;
    servers_.field().SetScenario(*scenario);
  }
};

TEST_F(AllianceRoadTest, ThePlayerJoinsTakesTheFlagAndSeesTheScoreAndTheResult) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;

  // The window runs: the alarm is up, and the panel opens from it.
  ASSERT_TRUE(Pump([] { return UIAllianceBattleAlram::IsOpened(); }, 600))
      << "no battle alarm: " << MirelAllianceBattle::Instance().TimeInfo().WindowCount() << " windows, "
      << MirelAllianceBattle::Instance().TimeInfo().OpenTimeStr() << " may show "
      << MirelAllianceBattle::Instance().MayShowAlarm();
  EXPECT_TRUE(MirelAllianceBattle::Instance().TimeInfo().IsBattleTime());
  UIAllianceBattleAlram* alarm = UIAllianceBattleAlram::Get();
  ASSERT_TRUE(alarm && alarm->_button.Get());
  engine::Ref<engine::Button> alarmButton = alarm->_button;
  ASSERT_TRUE(Pump([&] {
    if (UIAllianceBattlePanel::Get()) return true;
    if (alarmButton.Get()) road_.Tap(*alarmButton.Get());
    return false;
  }, 120)) << "the alarm's tap opened no panel";
  UIAllianceBattlePanel* panel = UIAllianceBattlePanel::Get();
  ASSERT_TRUE(Pump([panel] { return panel->playBtn->interactable(); }, 300)) << "the join button is off";
  ASSERT_TRUE(Pump([panel] {
    const auto& shown = panel->winScrollViewInvenItem->_rewardInvenItemList;
    return shown && !shown->empty();
  }, 600)) << "no rewards shown";
  road_.Tap(*panel->playBtn.Get());
  ASSERT_TRUE(Pump([] { return MirelAllianceBattleMatchingControl::getDefault()->Status() >= 0; }, 600))
      << "the join reached no waiting entry";
  UIAllianceBattlePanel::CloseAll(true);

  // Matched where the player stands: the battle plays.
  ASSERT_TRUE(Pump([] {
    return MirelAllianceBattle::Instance().PCControlAliCtrl().status() == 3 && UIAllianceBattleHUD::Get();
  })) << "the battle never started";
  UIAllianceBattleTopInfo* top = UIAllianceBattleHUD::Get()->topInfo();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(MirelAllianceBattle::Instance().PCControlAliCtrl().myTeamType(), 0) << "group 1 is the blue side";
  EXPECT_EQ(Text(top->blueTeamUserRemainText), "(1/20)");

  // The flag taken with a skill: the side's points and its flag count.
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] { return actors.HasActor(kFlag); })) << "the flag never came";
  auto* combat = dynamic_cast<MirelCombat*>(&CombatFace::Get());
  ASSERT_NE(combat, nullptr);
  ASSERT_TRUE(Pump([&] { return combat->SkillSlotManager() && MirelControlActorSkillSlot::GetSlotByKey(1101); }));
  ASSERT_TRUE(actors.SetTargetActor(kFlag));
  ASSERT_TRUE(Pump([] { return UISkillHUDPanel::Get() && UISkillHUDPanel::Get()->GetSkillKeyAtSlotIndex(1) == 1101; }));
  road_.TapSkillSlot(1);
  // The points that win came with the relay start into the battle.
  ASSERT_TRUE(Pump([top] { return Text(top->blueTeamPointText) == "50/100"; }))
      << "the score never reached the HUD: " << Text(top->blueTeamPointText);
  EXPECT_TRUE(Pump([top] { return top->BlueTeamFlagCount() == 1; })) << "the flag count never reached the HUD";
  EXPECT_EQ(Text(top->blueTeamFlagCountText), "1");

  // Every point held: the result names the winner, then the figures.
  ASSERT_TRUE(Pump([] { return UIAllianceBattleResult::Get() != nullptr; })) << "no result";
  UIAllianceBattleResult* result = UIAllianceBattleResult::Get();
  EXPECT_TRUE(Shown(result->win));
  EXPECT_FALSE(Shown(result->lose));
  EXPECT_NE(Text(result->titleText).find("wins"), std::string::npos) << Text(result->titleText);
  ASSERT_TRUE(Pump([result] { return Shown(result->pointPanel); }, 600)) << "the figures never showed";
  ASSERT_TRUE(Pump([result] { return result->UserRow(0) != nullptr; })) << "no figures row";
  bool sawTester = false;
  for (int i = 0; i < static_cast<int>(result->PlayerResults().size()); ++i)
    sawTester = sawTester || (result->UserRow(i) && Text(result->UserRow(i)->nickNameText) == "Tester");
  EXPECT_TRUE(sawTester) << "the player's figures are not listed";
}

}  // namespace
