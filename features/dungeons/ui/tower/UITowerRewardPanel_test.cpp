/*
 * Drives one UITowerRewardPanel through the records and button presses it gets in play and checks
 * what its widgets show. The fixture hosts the panel on a canvas and stands in for the item table,
 * the strings and the assets, so expected texts come from the fixture's own short strings. Records
 * go in through Add, which may queue them, or SetDirect, which shows them at once; PlayNext then
 * takes the queue one record at a time. Frames are stepped by hand, so animations and the bubble's
 * timeout run on test time.
 */
#include "features/dungeons/ui/tower/UITowerRewardPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/ui/tower/UITowerRewardStatusTemplate.h"
#include "features/dungeons/ui/tower/UITowerRewardSummaryItem.h"
#include "engine/ui/Image.h"
#include "engine/assets/Sprite.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// The panel sits on a bare object under the test canvas, so a test can read both the object's
// active state and the public widget fields.
class TowerRewardPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Pack();
    // The summary test's item key 7001 needs this row, because an item without a row loads no
    // icon.
    tables.Add("GameItemData", R"([{"Key": 7001, "icon": "gold"}])").Open();
    // One description per grade, d0 to d4, lets a test tell from the text alone which grade is
    // shown.
    strings.texts = {{"tower_bossgaugeLv", "Lv {0}"},
                     {"comn_max", "MAX"},
                     {"tower_rewardGauge00", "d0"},
                     {"tower_rewardGauge01", "d1"},
                     {"tower_rewardGauge02", "d2"},
                     {"tower_rewardGauge03", "d3"},
                     {"tower_rewardGauge04", "d4"}};
    object = engine::SceneObject::CreateWith<engine::RectTransform>("TowerRewardPanel", canvas->transform());
    panel = UITowerRewardPanel::Of(*object);
    ASSERT_NE(panel, nullptr);
  }
  // With the default max of 100, exp reads as a percentage: exp 90 gives a fill of 0.9. A target
  // of 0 stands for a record without a trail, which Add handles differently from one with a
  // target.
  static KVNF::PCTtowerGauge Gauge(int grade, int exp, int max = 100, std::int64_t target = 0) {
    KVNF::PCTtowerGauge info;
    info.set_reward_grade(grade);
    info.set_reward_gauge_exp(exp);
    info.set_reward_gauge_max(max);
    info.set_target_id(target);
    info.set_gauge_type(UITowerRewardPanel::kGaugeTower);
    return info;
  }
  std::string Desc() const { return panel->DescText->text(); }

  tablebuilder::FixtureTables tables;
  // Members are destroyed in reverse order, so each recorder is declared before the ScopedFace
  // that points to it and outlives it.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  engine::SceneObject* object = nullptr;
  UITowerRewardPanel* panel = nullptr;
};

TEST_F(TowerRewardPanelTest, TheSameObjectKeepsOnePanel) {
  EXPECT_EQ(UITowerRewardPanel::Of(*object), panel);
}

// The records are added as grade 2, then grade 0 with exp 90, then grade 0 with exp 95. They must
// play as 0.9, 0.95 and 0.1: grade decides first, and exp only between equal grades.
TEST_F(TowerRewardPanelTest, QueuedRecordsPlayLowestFirstOnePerTrail) {
  const auto high = Gauge(2, 10, 100, 3), low = Gauge(0, 90, 100, 1), mid = Gauge(0, 95, 100, 2);
  // A record with a target waits even when the queue is empty, and the panel is already visible
  // while it does.
  panel->Add(&high);
  panel->Add(&low);
  panel->Add(&mid);
  ASSERT_EQ(panel->RemainCount(), 3);
  EXPECT_TRUE(object->activeSelf());
  panel->PlayNext(UITowerRewardPanel::REWARD_EXP);
  // The record leaves the queue when its animation starts, not when it ends.
  EXPECT_EQ(panel->RemainCount(), 2);
  EXPECT_TRUE(panel->IsGaugeAniPlaying());
  EXPECT_TRUE(panel->eff_ui_dungeongauge_ringglow->activeSelf());
  EXPECT_FALSE(panel->eff_ui_dungeongauge_ringglow_boss->activeSelf());
  // 0.6 seconds is past kGaugeAniSeconds (0.5), so the fill has reached its end value of 90 / 100
  // and the glow is off again.
  frames.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(panel->GaugeFill(), 0.9f);
  EXPECT_FALSE(panel->eff_ui_dungeongauge_ringglow->activeSelf());
  EXPECT_EQ(Desc(), "<size=12><sprite=0 color=#95AACC></size> d0");
  // The drop type picks the glow: REWARD_LEVELUP lights the boss ring, REWARD_EXP the plain one.
  panel->PlayNext(UITowerRewardPanel::REWARD_LEVELUP);
  EXPECT_TRUE(panel->eff_ui_dungeongauge_ringglow_boss->activeSelf());
  frames.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(panel->GaugeFill(), 0.95f);
  panel->PlayNext(UITowerRewardPanel::REWARD_EXP);
  frames.StepSeconds(0.6);
  EXPECT_EQ(panel->RemainCount(), 0);
  EXPECT_FLOAT_EQ(panel->GaugeFill(), 0.1f);
  // The level shown is the grade plus one, so grade 2 reads "Lv 3".
  EXPECT_EQ(panel->RewardText(), "Lv 3");
  // Nothing left to play.
  panel->PlayNext(UITowerRewardPanel::REWARD_EXP);
  EXPECT_FALSE(panel->IsGaugeAniPlaying());
}

// The plain record has target 0. It pushes out the lowest waiting one (exp 10) and is sorted in,
// which leaves 20 and 30 and keeps the count at two.
TEST_F(TowerRewardPanelTest, ARecordWithoutTrailReplacesTheLowestWaiting) {
  const auto a = Gauge(1, 10, 100, 1), b = Gauge(1, 20, 100, 2), plain = Gauge(1, 30);
  panel->Add(&a);
  panel->Add(&b);
  panel->Add(&plain);
  ASSERT_EQ(panel->RemainCount(), 2);
  EXPECT_EQ(panel->Queue()[0].reward_gauge_exp(), 20);
  EXPECT_EQ(panel->Queue()[1].reward_gauge_exp(), 30);
  // With an empty queue it shows at once.
  panel->SkipAll();
  const auto now = Gauge(2, 50);
  panel->Add(&now);
  EXPECT_EQ(panel->RemainCount(), 0);
  EXPECT_FLOAT_EQ(panel->GaugeFill(), 0.5f);
  EXPECT_EQ(Desc(), "<size=12><sprite=0 color=#95AACC></size> d2");
}

TEST_F(TowerRewardPanelTest, AFullRecordSkipsTheQueue) {
  const auto a = Gauge(0, 10, 100, 1), b = Gauge(1, 40, 100, 2), full = Gauge(2, 70);
  panel->Add(&a);
  panel->Add(&b);
  // Skipping shows the last record in queue order, here grade 1 with 40 / 100, and drops the lower
  // one without playing it.
  panel->SkipAll();
  EXPECT_EQ(panel->RemainCount(), 0);
  EXPECT_FLOAT_EQ(panel->GaugeFill(), 0.4f);
  EXPECT_EQ(Desc(), "<size=12><sprite=0 color=#95AACC></size> d1");
  panel->SetDirect(&full);
  EXPECT_FLOAT_EQ(panel->GaugeFill(), 0.7f);
}

TEST_F(TowerRewardPanelTest, StatusThreeOrNoRecordHidesAndDropsTheQueue) {
  const auto a = Gauge(0, 10, 100, 1);
  panel->Add(&a);
  auto hide = Gauge(0, 0);
  hide.set_gauge_status(UITowerRewardPanel::kStatusHide);
  // A hide record is not queued behind the waiting one; it takes effect at once and empties the
  // queue.
  panel->Add(&hide);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(panel->RemainCount(), 0);
  // Hiding is not final: the next record with a target activates the object again, even though it
  // only waits in the queue.
  panel->Add(&a);
  EXPECT_TRUE(object->activeSelf());
  panel->SetDirect(nullptr);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(panel->RemainCount(), 0);
}

TEST_F(TowerRewardPanelTest, TopGradesAndEmptyGauges) {
  // Shown first so that there is a known description, d2, for the full grade 3 record to leave in
  // place.
  const auto two = Gauge(2, 10);
  panel->SetDirect(&two);
  // Grade 3 at its maximum keeps the icon and description it had.
  const auto threeFull = Gauge(3, 100);
  panel->SetDirect(&threeFull);
  EXPECT_EQ(Desc(), "<size=12><sprite=0 color=#95AACC></size> d2");
  EXPECT_EQ(panel->RewardText(), "Lv 4");
  // Grade 4 is kMaxGrade, so the level is the comn_max text instead of the number 5.
  const auto four = Gauge(4, 10);
  panel->SetDirect(&four);
  EXPECT_EQ(panel->RewardText(), "Lv MAX");
  EXPECT_EQ(Desc(), "<size=12><sprite=0 color=#95AACC></size> d4");
  // Grade 4's gauge is set by the record afterwards.
  EXPECT_FLOAT_EQ(panel->GaugeFill(), 0.1f);
  // A maximum of 0 must give an empty gauge rather than a division by zero.
  const auto empty = Gauge(0, 0, 0);
  panel->SetDirect(&empty);
  EXPECT_FLOAT_EQ(panel->GaugeFill(), 0.0f);
  // The tower information button is for the tower's own gauge only.
  auto daily = Gauge(0, 10);
  daily.set_gauge_type(UITowerRewardPanel::kGaugeDailyTower);
  panel->SetDirect(&daily);
  EXPECT_FALSE(panel->TowerInfoBtn->sceneObject()->activeSelf());
}

// Six rewards are offered, two more than kSummaryItems, to show that the surplus is dropped and
// does not spill into the parts item.
TEST_F(TowerRewardPanelTest, TheSummaryShowsWhatFitsAndThePartsForTheTowerOnly) {
  auto info = Gauge(0, 10);
  KVNF::PCTtowerGauge_RewardSimpleInfo& simple = *info.mutable_reward_simpleinfo();
  for (int i = 0; i < UITowerRewardPanel::kSummaryItems + 2; ++i) {
    KVNF::ItemList& reward = *simple.add_base_rewards();
    reward.set_itemkey(7001);
    reward.set_itemcount(1500 + i);
  }
  simple.set_parts_count(6);
  panel->SetDirect(&info);
  EXPECT_TRUE(panel->_rewardSummaryObj->activeSelf());
  // The last summary item is reserved for the parts count. Its text is "6" from parts_count, while
  // the rewards carry counts from 1500 up.
  UITowerRewardSummaryItem* parts = panel->_rewardSummaryItems.back().Get();
  EXPECT_EQ(parts->_richTextLabelRewardCount->text(), "6");
  EXPECT_TRUE(parts->sceneObject()->activeSelf());
  // The same rewards under the daily gauge hide the parts item, so no surplus reward takes its
  // place.
  info.set_gauge_type(UITowerRewardPanel::kGaugeDailyTower);
  panel->SetDirect(&info);
  EXPECT_FALSE(parts->sceneObject()->activeSelf());
  info.clear_reward_simpleinfo();
  panel->SetDirect(&info);
  EXPECT_FALSE(panel->_rewardSummaryObj->activeSelf());
}

// The bubble closes in three ways, each checked here: a second press, the timeout of kMsgSeconds
// (2.0) and the close button.
TEST_F(TowerRewardPanelTest, TheNoticeButtonOpensTheBubbleAndASecondPressClosesIt) {
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  panel->NoticeBtn->onClick.Invoke();
  EXPECT_TRUE(panel->MsgBubble->activeSelf());
  EXPECT_TRUE(combat.Has("HideBossAppearTimeGageHelpMessage()")) << "the boss gauge's help closes first";
  // One second is within the timeout, so the bubble is still open and the next press closes it.
  frames.StepSeconds(1.0);
  panel->NoticeBtn->onClick.Invoke();
  EXPECT_FALSE(panel->MsgBubble->activeSelf());
  panel->NoticeBtn->onClick.Invoke();
  EXPECT_TRUE(panel->MsgBubble->activeSelf());
  // 2.5 seconds without a press is past the timeout, so the bubble closes by itself.
  frames.StepSeconds(2.5);
  EXPECT_FALSE(panel->MsgBubble->activeSelf());
  panel->NoticeBtn->onClick.Invoke();
  panel->MsgCloseBtn->onClick.Invoke();
  EXPECT_FALSE(panel->MsgBubble->activeSelf());
}

// The status copy takes the open skill HUD's chest and level text on its
// first frame; without a skill HUD it stays empty.
TEST_F(TowerRewardPanelTest, TheStatusCopyTakesTheOpenSkillHudsChestAndLevel) {
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  const auto chest = std::make_shared<engine::Sprite>("chest", 8, 8);
  auto info = Gauge(1, 10);
  panel->SetDirect(&info);
  // Set by hand so that the copy can be compared with a known sprite pointer.
  panel->IconImage->SetSprite(chest.get());
  for (const bool open : {true, false}) {
    combat.skillHud = open;
    engine::SceneObject* root =
        engine::SceneObject::CreateWith<engine::RectTransform>("UITowerRewardStatusTemplate", canvas->transform());
    UITowerRewardStatusTemplate::BuildTemplate(*root);
    auto* status = root->GetComponent<UITowerRewardStatusTemplate>();
    ASSERT_NE(status, nullptr);
    // BuildTemplate only creates the widgets; the copying happens in Start, which runs with this
    // frame.
    frames.Step();
    EXPECT_EQ(status->_rewardText->text(), open ? "Lv 2" : "") << open;
    EXPECT_EQ(status->_iconImage->sprite(), open ? chest.get() : nullptr) << open;
    // Removed at once, so the round without a skill HUD starts from a fresh copy with empty
    // widgets.
    engine::Object::DestroyImmediate(root);
  }
}

}  // namespace
