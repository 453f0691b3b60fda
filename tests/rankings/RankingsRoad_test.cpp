// The assembled client's ranking window against the local servers, on the
// manual clock over loopback: opened in play it lists the season ranking;
// its reward button shows the season's rewards by place with the first
// place's buff and every place's items, and the buff icon opens the buff
// tooltip; the alliance category shows the guilds of the two alliance
// teams with their names and totals, the player's guild at the foot of
// its team's column once the alliance groups have answered.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingAlliance.h"
#include "features/rankings/ui/UIRankingAllianceItem.h"
#include "features/rankings/ui/UIRankingBuffTooltipPopup.h"
#include "features/rankings/ui/UIRankingList.h"
#include "features/rankings/ui/UIRankingPanel.h"
#include "features/rankings/ui/UIRankingRewardInfoPopup.h"
#include "features/rankings/ui/UIRankingRewardItem.h"
#include "features/rankings/ui/UIRankingRewardItemIcon.h"
#include "services/PvpFace.h"
#include "services/UIFrameworkFace.h"
#include "tests/support/LocalRoadTest.h"
#include "tools/devfield/DevFieldRanking.h"

namespace {

using Field = devfield::DevFieldRanking;
constexpr int kAllianceCategory = 2;

class RankingsRoadTest : public LocalRoadTest {
 protected:
  static UIRankingPanel* Window() {
    UIRankingPanel* window = UIRankingPanel::GetDefault();
    return window && window->IsShow() ? window : nullptr;
  }
};

TEST_F(RankingsRoadTest, TheWindowShowsTheSeasonRewardsAndTheAllianceTeams) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  engine::testing::LogCapture log;
  PvpFace::Get().OpenRankingPanel();
  ASSERT_TRUE(Pump([] { return Window() && !Window()->Body()->Entries().empty(); })) << "the ranking never listed";
  // Every player's row finds the weapon type the server gave.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "GameSkillWeaponType"), 0);

  // The reward button: the season's rewards by place.
  road_.Tap(*Window()->Body()->_rewardButton);
  UIRankingRewardInfoPopup* rewards = Window()->RewardInfoPopup();
  // The list starts after the popup's first frame; its rows' icons are
  // laid out a frame later.
  ASSERT_TRUE(Pump([&] { return rewards->IsShow() && rewards->Rewards().size() == 3 && rewards->Row(2); }))
      << "the season's rewards never came";
  Pump([] { return false; }, 2);
  UIRankingRewardItem* first = rewards->Row(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ShownPanel(), 0);
  auto& icons = first->IconStrip().Icons();
  ASSERT_EQ(icons.size(), 3u);
  EXPECT_TRUE(icons[0]->IsBuff());
  EXPECT_EQ(icons[0]->Key(), Field::kRewardBuff);
  EXPECT_EQ(icons[1]->Key(), Field::kRewardItems[0]);
  EXPECT_EQ(icons[1]->AmountText(), "x3");
  EXPECT_EQ(rewards->Row(2)->IconStrip().Icons().size(), 2u);
  road_.Tap(*icons[0]->_button);
  UIRankingBuffTooltipPopup* tooltip = Window()->BuffTooltip();
  ASSERT_TRUE(Pump([&] { return tooltip->IsShow(); })) << "the buff tooltip never showed";
  EXPECT_EQ(tooltip->NameText(), "Bleeding");
  tooltip->Hide();
  road_.Tap(*rewards->_closeButton);
  ASSERT_TRUE(Pump([&] { return !rewards->IsShow(); })) << "the rewards never closed";

  // The alliance category: both teams, filled once the groups answer.
  road_.Tap(*Window()->CategoryTabs()[kAllianceCategory]);
  UIRankingList* body = Window()->Body();
  ASSERT_TRUE(Pump([&] {
    return body->GetRankKey() == Field::kAllianceRankKey &&
           body->ShownPanel() == UIRankingList::RankPanelType::Alliance && !body->_alliance->Side(0).empty() &&
           !body->_alliance->Side(1).empty();
  })) << "the alliance ranking never filled";
  UIRankingAlliance* alliance = body->_alliance.Get();
  EXPECT_EQ(alliance->TitleText(0), "Blue: alliance A");
  EXPECT_EQ(alliance->TitleText(1), "Red: alliance B");
  EXPECT_NE(alliance->ScoreText(0), "0");
  const int mine = alliance->MyAllyIndex();
  EXPECT_TRUE(alliance->MyEntry(mine)->sceneObject()->activeSelf());
  EXPECT_NE(alliance->MyEntry(mine)->Text().find("'s guild"), std::string::npos) << alliance->MyEntry(mine)->Text();
  EXPECT_FALSE(UIFrameworkFace::Get().IsNetworkProgressOpen());
}

}  // namespace
