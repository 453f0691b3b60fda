/*
 * Drives the level-up views through MirelHud on a manually stepped clock and checks what they
 * show, when they close and which sounds are recorded. The fixture supplies small stamp and stat
 * tables and registers the templates the views are built from. A test opens a view through the
 * hud, advances frames, and reads the view back through its static Get, IsOpened and OpenUICount.
 * A text without an entry in the recorded strings comes back as "W!" plus its key, so the tests
 * can still tell which key was used.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "ui/hud/MirelHud.h"
#include "ui/hud/target/UILevelUpControlActor.h"
#include "ui/hud/target/UILevelUpPictorial.h"
#include "ui/hud/target/UILevelUpPrivateLand.h"
#include "ui/hud/target/UILevelUpServant.h"
#include "ui/hud/target/UILevelUpStamp.h"
#include "ui/hud/target/UILevelUpStat.h"
#include "ui/hud/target/UILevelUpStatInfo.h"
#include "ui/hud/target/testing/TargetTestBed.h"

namespace {

class UILevelUpViewsTest : public target_test::TargetTestBed {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    // Type 3 is the one stamp row, which leaves type 8 for the case where no row is found.
    t.Add("GameStampTypeData", R"([{"stampType": 3, "Name": "stamp_name_3", "iconPath": "UI/Stamp/icon_3.png"}])");
    // Actor 100: five stats grow from level 9 to 10; from 5 to 8 only the
    // attack grows; from 7 to 8 nothing does.
    t.Add("GameActorLvStatData", R"([
      {"uniqueId": "100_5", "physicalAttack": 10, "magicalAttack": 10, "healthPointMax": 100},
      {"uniqueId": "100_7", "physicalAttack": 30, "magicalAttack": 10, "healthPointMax": 100},
      {"uniqueId": "100_8", "physicalAttack": 30, "magicalAttack": 10, "healthPointMax": 100},
      {"uniqueId": "100_9", "physicalAttack": 40, "magicalAttack": 20, "physicalDefense": 5, "magicalDefense": 5,
       "healthPointMax": 200, "blockChance": 3},
      {"uniqueId": "100_10", "physicalAttack": 45, "magicalAttack": 22, "physicalDefense": 5, "magicalDefense": 7,
       "healthPointMax": 250, "blockChance": 4}])");
  }
  void SetUp() override {
    AddTemplate("GUI/Templates/LevelUp/UILevelUpPictorial.template", "UILevelUpPictorial",
                [](engine::SceneObject& root) { UILevelUpPictorial::BuildTemplate(root); });
    AddTemplate("GUI/Templates/LevelUp/UILevelUpPrivateLand.template", "UILevelUpPrivateLand",
                [](engine::SceneObject& root) { UILevelUpPrivateLand::BuildTemplate(root); });
    AddTemplate("GUI/Templates/LevelUp/UILevelUpServant.template", "UILevelUpServant",
                [](engine::SceneObject& root) { UILevelUpServant::BuildTemplate(root); });
    AddTemplate("GUI/Templates/LevelUp/UILevelUpStamp.template", "UILevelUpStamp",
                [](engine::SceneObject& root) { UILevelUpStamp::BuildTemplate(root); });
    AddTemplate("GUI/Templates/LevelUp/UILevelUpControlActor.template", "UILevelUpControlActor",
                [](engine::SceneObject& root) { UILevelUpControlActor::BuildTemplate(root); });
    AddTemplate("GUI/Templates/LevelUp/UILevelUpStat.template", "UILevelUpStat",
                [](engine::SceneObject& root) { UILevelUpStat::BuildTemplate(root); });
    TargetTestBed::SetUp();
    // Attack is the one stat title given a text; the tests expect the other titles as "W!" and
    // their key.
    strings.texts["stName_physicalAttack"] = "Attack";
  }

  // Frames of the manual clock until `seconds` of game time have passed.
  void Seconds(double seconds) { Frame(static_cast<int>(seconds / frames.frameDelta()) + 1); }

  // The shown stat lines of the open stat view, by title.
  static std::vector<std::string> ShownStats() {
    std::vector<std::string> shown;
    UILevelUpStat* view = UILevelUpStat::Get();
    if (!view) return shown;
    // activeInHierarchy also leaves out a line whose own flag is on but whose parent is hidden.
    for (const auto& line : view->Lines())
      if (line && line->sceneObject()->activeInHierarchy()) shown.push_back(line->_titleText->text());
    return shown;
  }
  // Seconds of game time until `done` holds (at most 20).
  double SecondsUntil(const std::function<bool()>& done) {
    // The condition is tested before a frame is run, so one that already holds gives 0. The cap
    // turns a condition that never comes true into a result near 20, which fails the EXPECT_NEAR
    // checks instead of looping forever.
    double seconds = 0.0;
    while (!done() && seconds < 20.0) {
      Frame();
      seconds += frames.frameDelta();
    }
    return seconds;
  }

  // hud is declared before the ScopedFace that points at it: members are destroyed in reverse
  // order, so the face goes first.
  MirelHud hud;
  ScopedFace<HudFace> mirelHudFace{&hud};
};

// Covers two ways for the view to end: its animation running out, and CloseControlActorLevelUps.
// Both must run the callback once, so the shared count goes to 1 and then to 2.
TEST_F(UILevelUpViewsTest, ThePlayersLevelUpShowsTheLevelAndItsCloseCallbackRunsOnceWhenItEnds) {
  int closed = 0;
  ASSERT_TRUE(hud.OpenControlActorLevelUp(10, [&closed] { ++closed; }));
  ASSERT_NE(UILevelUpControlActor::Get(), nullptr);
  EXPECT_EQ(UILevelUpControlActor::Get()->LevelText(), "10");
  Seconds(UILevelUpControlActor::kAnimationSeconds * 1.5);
  EXPECT_FALSE(UILevelUpControlActor::IsOpened());
  EXPECT_EQ(closed, 1);
  ASSERT_TRUE(hud.OpenControlActorLevelUp(11, [&closed] { ++closed; }));
  hud.CloseControlActorLevelUps();
  Frame();
  EXPECT_FALSE(UILevelUpControlActor::IsOpened());
  EXPECT_EQ(closed, 2);
}

// Three lines a page: the first 2.5 s after opening, the next two 0.2 s
// apart; 1.2 s after the third the page clears and the last two follow;
// the view closes 1.2 s after the fifth.
TEST_F(UILevelUpViewsTest, TheStatViewRevealsTheGrownStatsAPageAtATime) {
  // From level 9 to 10 the physical attack goes from 40 to 45, the magical attack from 20 to 22,
  // the magical defense from 5 to 7, the health from 200 to 250 and the block chance from 3 to 4.
  // The physical defense stays at 5 and gets no entry, so index 2 below is already the magical
  // defense.
  hud.OpenLevelUpStat(100, 10, 9);
  UILevelUpStat* view = UILevelUpStat::Get();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->Stats().size(), 5u);
  EXPECT_EQ(view->Stats()[0]._statTitle, "Attack");
  EXPECT_EQ(view->Stats()[0]._statValue, 45);
  EXPECT_EQ(view->Stats()[0]._increaseValue, 5);
  EXPECT_EQ(view->Lines()[0]->_increaseText->text(), "+5");
  EXPECT_EQ(view->Stats()[2]._statTitle, std::string("W!") + "stName_magicalDefense");
  // A wait starts where the one before it stopped, so the expected numbers are gaps between
  // events, not times since opening; the third line appears about 2.9 s after opening.
  EXPECT_NEAR(SecondsUntil([] { return ShownStats().size() == 1; }), 2.5, 0.05);
  EXPECT_NEAR(SecondsUntil([] { return ShownStats().size() == 2; }), 0.2, 0.05);
  EXPECT_NEAR(SecondsUntil([] { return ShownStats().size() == 3; }), 0.2, 0.05);
  // Going from three shown lines to one means the page was cleared and the fourth stat has
  // appeared. ShownStats skips inactive lines, so that stat, the health, is now at index 0.
  EXPECT_NEAR(SecondsUntil([] { return ShownStats().size() == 1; }), 1.2, 0.05);
  EXPECT_EQ(ShownStats()[0], std::string("W!") + "stName_healthPoint");
  EXPECT_NEAR(SecondsUntil([] { return ShownStats().size() == 2; }), 0.2, 0.05);
  EXPECT_NEAR(SecondsUntil([] { return !UILevelUpStat::IsOpened(); }), 1.2, 0.05);
}

TEST_F(UILevelUpViewsTest, TheStatViewComparesWithTheEarlierLevelOnlyWhenItLiesBelow) {
  struct Case {
    int cur, pre;
    std::size_t stats;
  };
  // 8 against 5: the attack grew; 8 against 7 (a previous level of 0 or
  // not below): nothing grew.
  for (const Case& c : std::vector<Case>{{8, 5, 1}, {8, 0, 0}, {8, 8, 0}, {8, 9, 0}}) {
    SCOPED_TRACE(c.pre);
    hud.OpenLevelUpStat(100, c.cur, c.pre);
    ASSERT_NE(UILevelUpStat::Get(), nullptr);
    EXPECT_EQ(UILevelUpStat::Get()->Stats().size(), c.stats);
    // No frame is run between the cases, so from the second one on the earlier view was still
    // open; a count of 1 shows that it was replaced.
    EXPECT_EQ(UILevelUpStat::OpenUICount(), 1);
  }
}

TEST_F(UILevelUpViewsTest, WithoutGrownStatsOrRowsTheStatViewClosesAfterItsStartDelay) {
  // Actor 100 has rows for both levels with equal values, and actor 555 has no rows. Waiting for
  // the close inside the loop means the second actor starts with no view open.
  for (int actor : {100, 555}) {
    hud.OpenLevelUpStat(actor, 8, 7);
    ASSERT_NE(UILevelUpStat::Get(), nullptr);
    EXPECT_TRUE(UILevelUpStat::Get()->Lines().empty());
    EXPECT_NEAR(SecondsUntil([] { return !UILevelUpStat::IsOpened(); }), 2.5, 0.05);
  }
}

TEST_F(UILevelUpViewsTest, APictorialLevelUpShowsItsLevelAndDescriptionAndClosesWhenItsAnimationEnds) {
  hud.OpenPictorialLevelUp(4, "pictorialUI_levelup");
  UILevelUpPictorial* view = UILevelUpPictorial::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LevelText(), "4");
  EXPECT_TRUE(view->_descriptionObj->activeSelf());
  EXPECT_EQ(view->_descriptionText->text(), std::string("W!") + "pictorialUI_levelup");
  // Halfway through, the view must still be open; the second wait brings the total to one and a
  // half animation lengths, past the end.
  Seconds(UILevelUpPictorial::kAnimationSeconds * 0.5);
  EXPECT_TRUE(UILevelUpPictorial::IsOpened());
  Seconds(UILevelUpPictorial::kAnimationSeconds);
  EXPECT_FALSE(UILevelUpPictorial::IsOpened());
}

TEST_F(UILevelUpViewsTest, ASecondPictorialLevelUpReplacesTheOpenOne) {
  hud.OpenPictorialLevelUp(4, "pictorialUI_levelup");
  Frame();
  hud.OpenPictorialLevelUp(5, "pictorialUI_levelup");
  EXPECT_EQ(UILevelUpPictorial::OpenUICount(), 1);
  EXPECT_EQ(UILevelUpPictorial::Get()->LevelText(), "5");
}

TEST_F(UILevelUpViewsTest, APrivateLandLevelUpShowsItsDescription) {
  hud.OpenPrivateLandLevelUp(7, "housing_sysmsg_43");
  UILevelUpPrivateLand* view = UILevelUpPrivateLand::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LevelText(), "7");
  EXPECT_EQ(view->_descriptionText->text(), std::string("W!") + "housing_sysmsg_43");
}

TEST_F(UILevelUpViewsTest, AServantLevelUpNamesTheServantAndPlaysItsSoundFifteenFramesLater) {
  hud.OpenServantLevelUp(target_test::kMonsterKey, 12);
  UILevelUpServant* view = UILevelUpServant::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LevelText(), "12");
  EXPECT_EQ(view->_nameText->text(), std::string("W!") + "actor_wolf_name");
  // The sound is bracketed from both sides: after kSoundFrames - 1 frames nothing may have played,
  // and two frames later exactly one sound must have.
  Frame(UILevelUpServant::kSoundFrames - 1);
  EXPECT_TRUE(platform.played.empty());
  Frame(2);
  ASSERT_EQ(platform.played.size(), 1u);
  EXPECT_EQ(platform.played.front(), UILevelUpServant::kSound);
  hud.CloseServantLevelUps();
  Frame();
  EXPECT_FALSE(UILevelUpServant::IsOpened());
}

TEST_F(UILevelUpViewsTest, AServantKeyWithoutARowOpensTheViewUnchangedAndItStillCloses) {
  hud.OpenServantLevelUp(99999, 3);
  UILevelUpServant* view = UILevelUpServant::Get();
  ASSERT_NE(view, nullptr);
  // The level stays blank although 3 was passed: without a row the servant view fills in neither
  // name nor level, whereas a stamp without a row keeps its level.
  EXPECT_EQ(view->LevelText(), "");
  EXPECT_EQ(view->_nameText->text(), "");
  Seconds(UILevelUpServant::kAnimationSeconds * 1.5);
  EXPECT_FALSE(UILevelUpServant::IsOpened());
}

TEST_F(UILevelUpViewsTest, AStampLevelUpNamesTheStampTypeAndPlaysItsSound) {
  hud.OpenStampLevelUp(3, 9);
  UILevelUpStamp* view = UILevelUpStamp::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LevelText(), "9");
  EXPECT_EQ(view->_descriptionText->text(), std::string("W!") + "stamp_name_3");
  // No frame is run between opening and this check, so the stamp sound has to start at once,
  // unlike the servant's delayed one.
  ASSERT_EQ(platform.played.size(), 1u);
  EXPECT_EQ(platform.played.front(), "event:/se2d/ui/ui_stamp_levelup");
  // A stamp type without a row keeps only the level.
  hud.OpenStampLevelUp(8, 2);
  EXPECT_EQ(UILevelUpStamp::Get()->LevelText(), "2");
  EXPECT_EQ(UILevelUpStamp::OpenUICount(), 1);
}

}  // namespace
