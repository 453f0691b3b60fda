/*
 * Tests the repeat-quest grade cell and medal panel on a fixture of its own, which installs
 * recording services and restores the player's static medal counts afterwards. Each test sets
 * those counts, binds or refreshes a widget, then reads its parts or the recorded HUD calls.
 */
#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/quests/journal/UIQuestInfoPanelTabFulfillActiveState.h"
#include "features/quests/journal/UIQuestInfoPanelTabFulfillGradeListItem.h"
#include "features/quests/journal/UIQuestInfoPanelTabFulfillMedalPanel.h"
#include "features/quests/model/QuestStat.h"
#include "net/connector/records/quest.pb.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "ui/framework/ButtonCustom.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

// The price of 5 is paired with the medal counts 5 and 4 in the challenge test.
KVNF::QuestSubTab Grade(int status, int price = 5) {
  KVNF::QuestSubTab subtab;
  subtab.set_status(status);
  subtab.set_title("grade_1");
  subtab.set_itemkey_money(109);
  subtab.set_itemcount(price);
  return subtab;
}

bool Shown(engine::Component* part) { return part && part->sceneObject()->activeSelf(); }

// Holds the services that the widgets reach through global faces, so they must be in place before
// a widget is built.
class RepeatQuestWidgets : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    Pack();
    strings.texts["grade_1"] = "Bronze";
    root = engine::SceneObject::CreateWith<engine::RectTransform>("Root");
    // These counts are static and outlive the test, so they are saved here and put back in
    // TearDown; otherwise one test's stock would leak into the next.
    savedMedals = MirelPlayer::QuestMedal;
    savedMax = MirelPlayer::MaxQuestMedal;
  }
  void TearDown() override {
    MirelPlayer::QuestMedal = savedMedals;
    MirelPlayer::MaxQuestMedal = savedMax;
    // The root is destroyed and a frame stepped before the base tears down, while the recording
    // faces are still installed for anything the widgets do on their way out.
    engine::SceneObject::Destroy(root);
    frames.Step();
    UITestBed::TearDown();
  }

  // Each recorder is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face goes before its recorder.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  engine::SceneObject* root = nullptr;
  std::int64_t savedMedals = 0;
  int savedMax = 0;
};

// Having exactly the price is enough; one medal less disables the challenge.
TEST_F(RepeatQuestWidgets, AReadyGradeCanBeChallengedWithEnoughMedals) {
  auto* cell = UIQuestInfoPanelTabFulfillGradeListItem::Build(root->transform());
  int challenges = 0;
  cell->SetOnClickChallengeButtonListener([&] { ++challenges; });
  MirelPlayer::QuestMedal = 5;
  cell->Set(Grade(QuestSubTabStatus::READY));
  EXPECT_TRUE(cell->_ButtonChallenge->interactable());
  EXPECT_FALSE(Shown(cell->_ButtonChallengeDisabled.Get()));
  EXPECT_FALSE(Shown(cell->_ButtonGiveup.Get()));
  EXPECT_EQ(cell->_TextMedalValue->text(), "5");
  cell->_ButtonChallenge->onClick.Invoke();
  EXPECT_EQ(challenges, 1);

  MirelPlayer::QuestMedal = 4;
  cell->Set(Grade(QuestSubTabStatus::READY));
  EXPECT_FALSE(cell->_ButtonChallenge->interactable());
  ASSERT_TRUE(Shown(cell->_ButtonChallengeDisabled.Get()));
  // Pressing the disabled button must reach the HUD message but not the challenge listener, whose
  // count stays at 1.
  cell->_ButtonChallengeDisabled->onClick.Invoke();
  EXPECT_EQ(challenges, 1);
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!QuestUI_repeat_medalInsufficient,3,100)")) << hud.calls.back();
}

// The cell is reused for ACTIVE, OPEN and LOCK in turn, so every Set has to clear what the status
// before it had shown.
TEST_F(RepeatQuestWidgets, ButtonsAndLooksFollowTheGradeStatus) {
  auto* cell = UIQuestInfoPanelTabFulfillGradeListItem::Build(root->transform());
  int giveUps = 0;
  cell->SetOnClickGiveupButtonListener([&] { ++giveUps; });
  cell->Set(Grade(QuestSubTabStatus::ACTIVE));
  EXPECT_TRUE(Shown(cell->_ButtonGiveup.Get()));
  EXPECT_FALSE(Shown(cell->_ButtonChallenge.Get()));
  EXPECT_TRUE(Shown(cell->_activeState->_TextProgress.Get()));
  EXPECT_TRUE(Shown(cell->_activeState->_ImageDoingDeco.Get()));
  EXPECT_EQ(cell->_activeState->_TextGrade->text(), "Bronze");
  cell->_ButtonGiveup->onClick.Invoke();
  EXPECT_EQ(giveUps, 1);

  for (int status : {QuestSubTabStatus::OPEN, QuestSubTabStatus::LOCK}) {
    cell->Set(Grade(status));
    EXPECT_FALSE(Shown(cell->_ButtonGiveup.Get())) << status;
    EXPECT_FALSE(Shown(cell->_ButtonChallenge.Get())) << status;
    EXPECT_FALSE(Shown(cell->_ButtonChallengeDisabled.Get())) << status;
    EXPECT_FALSE(Shown(cell->_inactiveState->_TextProgress.Get())) << status;
  }
  // Selection swaps the two state panels whatever the status; the cell is still LOCK from the last
  // pass of the loop.
  cell->SetSelected(true);
  EXPECT_TRUE(Shown(cell->_activeState.Get()));
  EXPECT_FALSE(Shown(cell->_inactiveState.Get()));
  cell->SetSelected(false);
  EXPECT_FALSE(Shown(cell->_activeState.Get()));
  EXPECT_TRUE(Shown(cell->_inactiveState.Get()));
}

// Overfull stock is clamped in the bar only: 150 of 100 fills it and still reads 150/100.
TEST_F(RepeatQuestWidgets, TheMedalGaugeStopsFullAndTheTextShowsTheStock) {
  auto* panel = UIQuestInfoPanelTabFulfillMedalPanel::Build(root->transform());
  const float full = engine::RectTransform::Of(panel->_ImageGauge->sceneObject())->sizeDelta().x;
  // Read through a lambda because each Refresh changes the mask; the full width above stays fixed
  // as the yardstick.
  auto maskWidth = [&] { return engine::RectTransform::Of(panel->_ImageGaugeMask->sceneObject())->sizeDelta().x; };
  MirelPlayer::MaxQuestMedal = 100;
  MirelPlayer::QuestMedal = 150;
  panel->Refresh();
  EXPECT_EQ(panel->_TextGaugeAmount->text(), "150/100");
  EXPECT_FLOAT_EQ(maskWidth(), full);
  MirelPlayer::QuestMedal = 25;
  panel->Refresh();
  EXPECT_FLOAT_EQ(maskWidth(), full / 4);
  EXPECT_TRUE(panel->_PanelWait->activeSelf());
  EXPECT_EQ(panel->_TextMedalState->text(), "W!QuestUI_repeat_medalOwn");
}

TEST_F(RepeatQuestWidgets, TheWaitTimeReadsHoursOfTheDayMinutesAndSeconds) {
  auto* panel = UIQuestInfoPanelTabFulfillMedalPanel::Build(root->transform());
  // 4000 - 275 leaves 3725 seconds, or 1 hour, 2 minutes and 5 seconds.
  panel->SetMedalWaitTime(275, 4000);
  EXPECT_EQ(panel->_TextWaitTime->text(), "01:02:05");
  // 25 hours wrap to 01, and the next check shows that a part of a second is dropped.
  EXPECT_EQ(UIQuestInfoPanelTabFulfillMedalPanel::FormatWaitTime(90000), "01:00:00");
  EXPECT_EQ(UIQuestInfoPanelTabFulfillMedalPanel::FormatWaitTime(59.9), "00:00:59");
}

}  // namespace
