/*
 * Drives the banner views, through their request nodes or by opening them directly, and checks
 * texts, visible panels and the time at which they close. The fixture adds the five views and
 * holds a MirelHudMenu, which registers the nodes that the tests fetch with Get(). Time moves only
 * through frames.StepSeconds, so each closing time is pinned between a step that still finds the
 * view open and one that finds it closed, or bounded by a single step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/login/UISymbolPanel.h"
#include "engine/ui/Text.h"
#include "net/connector/records/control_content.pb.h"
#include "ui/framework/UIRichText.h"
#include "ui/hud/menu/AllianceWarInfomation.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/TowerOfTrialInformation.h"
#include "ui/hud/menu/UIBossAppearTimeMessage.h"
#include "ui/hud/menu/UIMessageAllianceWarInfomation.h"
#include "ui/hud/menu/UIMessageFloorInformation.h"
#include "ui/hud/menu/UIMessageTowerOfOrdeal.h"
#include "ui/hud/menu/UIMessageTowerOfTrialInformation.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/hud/menu/testing/MenuTestBed.h"

namespace hud_menu_test {
namespace {

using namespace UI::Message;

class EventBannersTest : public MenuTestBed {
 protected:
  void SetUp() override {
    MenuTestBed::SetUp();
    Add<UIMessageTowerOfOrdeal>("UIMessageTowerOfOrdeal");
    Add<UIMessageAllianceWarInfomation>("UIMessageAllianceWarInfomation");
    Add<UIMessageTowerOfTrialInformation>("UIMessageTowerOfTrialInformation");
    Add<UIBossAppearTimeMessage>("UIBossAppearTimeMessage");
    Add<UIMessageFloorInformation>("UIMessageFloorInformation");
    Ready();
  }
  // Keeps the list order and skips labels whose own object is inactive. activeSelf says nothing
  // about the parents, so a label under a hidden panel still counts as shown.
  static std::vector<std::string> Shown(const std::vector<engine::Ref<engine::RichTextLabel>>& labels) {
    std::vector<std::string> out;
    for (const auto& label : labels)
      if (label->sceneObject()->activeSelf()) out.push_back(label->text());
    return out;
  }

  // A member, so it is constructed before SetUp and the test body run; its constructor registers
  // the node types they need.
  MirelHudMenu menu;
};

TEST_F(EventBannersTest, TheNameListsShowAtMostOneLessThanTheirLabelsAndEscapeTheNames) {
  // Five names are too many and come out as four plus "...", while three fit and are shown without
  // the dots.
  const std::vector<std::string> five{"a", "b", "c", "d", "e"};
  const std::vector<std::string> three{"<b>x</b>", "y", "z"};
  Shortcut::Message::AllianceWarInfomation::Get()->SetData(five, three, false).Open().Execute();
  UIMessageAllianceWarInfomation* view = UIMessageAllianceWarInfomation::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Shown(view->_leftNames), (std::vector<std::string>{"a", "b", "c", "d", "..."}));
  EXPECT_EQ(Shown(view->_rightNames), (std::vector<std::string>{UIRichText::Escape("<b>x</b>"), "y", "z"}));
  // Not red: the first own name is yellow.
  EXPECT_NEAR(view->_leftNames[0]->color().b, 4.0f / 255.0f, 1e-4f);
  EXPECT_EQ(view->_richTextLabelTitle->text(), "W!alliance_war");
  // The two steps put the close between 3.4 and 3.6 seconds after opening.
  frames.StepSeconds(3.4);
  EXPECT_TRUE(UIMessageAllianceWarInfomation::IsOpened());
  frames.StepSeconds(0.2);
  EXPECT_FALSE(UIMessageAllianceWarInfomation::IsOpened());
  // Red: the first enemy name is.
  Shortcut::Message::AllianceWarInfomation::Get()->SetData(five, three, true).Open().Execute();
  view = UIMessageAllianceWarInfomation::Get();
  EXPECT_NEAR(view->_rightNames[0]->color().b, 4.0f / 255.0f, 1e-4f);
  // The highlight colour has a blue part of 4/255, about 0.016, so a value above 0.5 shows that
  // the own name is no longer highlighted.
  EXPECT_GT(view->_leftNames[0]->color().b, 0.5f);
}

TEST_F(EventBannersTest, TheTowerOfOrdealShowsTheFirstGuildsFromTheControlRecord) {
  KVNF::PCControlAllianceInfo info;
  info.add_my_team_guild_name("Lions");
  info.add_enemy_team_guild_name("Wolves");
  // A second enemy guild is there to show that the view takes the first name and leaves the rest
  // out.
  info.add_enemy_team_guild_name("Bears");
  menu.OpenTowerOfOrdealMessage(info);
  UIMessageTowerOfOrdeal* view = UIMessageTowerOfOrdeal::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_richTextLabelMyGuild->text(), "Lions");
  EXPECT_EQ(view->_richTextLabelEnemyGuild->text(), "Wolves");
  EXPECT_TRUE(view->_sceneObjectGuildPanel->activeSelf());
  frames.StepSeconds(2.6);
  EXPECT_FALSE(UIMessageTowerOfOrdeal::IsOpened());
}

TEST_F(EventBannersTest, TheTowerOfTrialShowsTheAlliancesThenTheGuildsAndNextSkipsAhead) {
  KVNF::PCControlAllianceInfo info;
  // No enemy guild is added, so the right-hand guild list must later turn out empty.
  info.add_my_team_guild_name("Lions");
  info.set_my_dimension(1);
  info.set_enemy_dimension(2);
  Shortcut::Message::TowerOfTrialInformation::Get()->SetData(info).Open().Execute();
  UIMessageTowerOfTrialInformation* view = UIMessageTowerOfTrialInformation::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->_sceneObjectUnionPanel->activeSelf());
  EXPECT_FALSE(view->_sceneObjectGuildPanel->activeSelf());
  EXPECT_TRUE(view->_buttonNext->interactable());
  // The alliance panel comes first; by 2.1 seconds the guild panel has replaced it, and 2.5
  // seconds more are enough for the view to close.
  frames.StepSeconds(2.1);
  EXPECT_TRUE(view->_sceneObjectGuildPanel->activeSelf());
  EXPECT_EQ(Shown(view->_leftGuildNames), std::vector<std::string>{"Lions"});
  EXPECT_TRUE(Shown(view->_rightGuildNames).empty());
  frames.StepSeconds(2.5);
  EXPECT_FALSE(UIMessageTowerOfTrialInformation::IsOpened());
  // The next-step button shows the guilds at once; 2.5 s later it closes.
  Shortcut::Message::TowerOfTrialInformation::Get()->SetData(info).Open().Execute();
  view = UIMessageTowerOfTrialInformation::Get();
  // Cleared so that the comparison after the click sees the click sound alone and no sound from
  // opening.
  platform.played.clear();
  view->_buttonNext->onClick.Invoke();
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/UI_common_click"}));
  EXPECT_TRUE(view->_sceneObjectGuildPanel->activeSelf());
  EXPECT_FALSE(view->_buttonNext->interactable());
  frames.StepSeconds(2.4);
  EXPECT_TRUE(UIMessageTowerOfTrialInformation::IsOpened());
  frames.StepSeconds(0.2);
  EXPECT_FALSE(UIMessageTowerOfTrialInformation::IsOpened());
}

TEST_F(EventBannersTest, TheOrdealTimerStaysWithoutADurationAndRunsItsCloseOnce) {
  int closed = 0;
  UIBossAppearTimeMessage* view = UIBossAppearTimeMessage::OpenAndGet("ORDEAL_TIMER");
  ASSERT_NE(view, nullptr);
  // A duration of 0 sets no end, so the view is still open after ten seconds.
  view->Set("opens in 01:00", 0.0f)->SetOnClose([&closed] { ++closed; });
  frames.StepSeconds(10.0);
  EXPECT_TRUE(UIBossAppearTimeMessage::IsOpened());
  // The second Set gives a duration but no new close handler; the one given before must survive it
  // and run once. The 1.7 seconds leave room for the one second and the closing after it.
  view->Set("opens in 00:59", 1.0f);
  frames.StepSeconds(1.7);
  EXPECT_FALSE(UIBossAppearTimeMessage::IsOpened());
  EXPECT_EQ(closed, 1);
}

TEST_F(EventBannersTest, TheFloorTitleClosesWhenItsTweenEnds) {
  UIMessageFloorInformation* view = UIMessageFloorInformation::OpenAndGet();
  ASSERT_NE(view, nullptr);
  view->Set("Tower 3F", "The Ashen Hall");
  EXPECT_EQ(view->_richTextLabelName->text(), "The Ashen Hall");
  // No duration is passed here: the title is still up at 2.5 seconds and gone by 3.5.
  frames.StepSeconds(2.5);
  EXPECT_TRUE(UIMessageFloorInformation::IsOpened());
  frames.StepSeconds(1.0);
  EXPECT_FALSE(UIMessageFloorInformation::IsOpened());
}

}  // namespace
}  // namespace hud_menu_test
