/*
 * Drives the terms popup without a real settings service: each test builds the popup, flips
 * section toggles or presses its buttons, then reads toggles, message text, settings and
 * preferences. The fixture counts the close and start callbacks, and the popup's push choices land
 * in a recording settings object. User ids go in through the static agreement check, which has to
 * run before the popup is shown. Messages come one at a time, so the tests dismiss each one before
 * looking for the next.
 */
#include "platform/notice/UITermPopup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingSettings.h"

namespace {

class TermPopupTest : public engine::testing::EngineTest {
 protected:
  // Both push settings begin as on, so that a test can see Show() turn them off.
  void SetUp() override {
    EngineTest::SetUp();
    dir_ = engine::Paths::TempDir() / "term_popup";
    std::filesystem::create_directories(dir_);
    engine::Prefs::Instance().Load(dir_ / "prefs.json");
    settings_.hasSetting = true;
    settings_.isDayPushAlram = true;
    settings_.isNightPushAlram = true;
    popup_ = UITermPopup::Build(nullptr);
  }
  void TearDown() override {
    // The preferences are one shared instance, so they are loaded from another file name before
    // this test's folder is removed.
    engine::Prefs::Instance().Load(dir_ / "none.json");
    EngineTest::TearDown();
    std::filesystem::remove_all(dir_);
  }
  void Show() {
    // Called for its side effect: it remembers the user under whom the start button later stores
    // the agreement. The result is ignored.
    UITermPopup::IsAgreedTermPopup("alice");
    popup_->Show([this] { ++closed_; }, [this] { ++started_; });
  }
  // Sections count from 1 as in the popup's own methods, while the array counts from 0: section 4
  // is SectionToggle[3].
  void Toggle(int section, bool on) { popup_->SectionToggle[section - 1]->SetIsOn(on); }
  bool On(int section) const { return popup_->SectionToggle[section - 1]->isOn(); }
  std::string Message() const { return popup_->MessageBox_Text->text(); }
  void Ok() { popup_->MessageBox_OKButton->onClick.Invoke(); }

  std::filesystem::path dir_;
  RecordingSettings settings_;
  // Declared after settings_ because it takes that member's address; it is also destroyed first.
  ScopedFace<SettingsFace> settingsFace_{&settings_};
  UITermPopup* popup_ = nullptr;
  int closed_ = 0;
  int started_ = 0;
};

TEST_F(TermPopupTest, StartWithOnlyTheRequiredSectionsConfirmsBothPushRefusalsFirst) {
  Show();
  EXPECT_FALSE(settings_.isDayPushAlram);  // showing turns both off
  EXPECT_FALSE(settings_.isNightPushAlram);
  // Calling the handler directly shows that it refuses by itself, whatever button is drawn.
  popup_->OnClickedStartButton();
  EXPECT_TRUE(popup_->Disabled_StartButton->activeSelf());
  EXPECT_FALSE(popup_->MessageBox->activeSelf());
  Toggle(1, true);
  Toggle(2, true);
  Toggle(5, true);
  EXPECT_TRUE(popup_->Enabled_StartButton->activeSelf());
  popup_->OnClickedStartButton();
  EXPECT_NE(Message().find("system_push_reject2"), std::string::npos);
  // Frames alone must not move the start on; it waits for the OK button, not for a time.
  frames.Step(3);
  EXPECT_EQ(started_, 0);
  Ok();
  // The start runs as a routine, so its next message is looked for after frames have passed, not
  // straight after the click.
  frames.Step(2);
  EXPECT_NE(Message().find("system_night_push_reject2"), std::string::npos);
  Ok();
  frames.Step(2);
  EXPECT_EQ(started_, 1);
  EXPECT_FALSE(popup_->sceneObject()->activeSelf());
  EXPECT_TRUE(UITermPopup::IsAgreedTermPopup("alice"));
  EXPECT_FALSE(UITermPopup::IsAgreedTermPopup("bob"));
  EXPECT_FALSE(engine::Prefs::Instance().HasKey("TERM_AGREE_POPUP_alice"));  // the id is not stored
}

TEST_F(TermPopupTest, NightPushTurnsPushOnAndItsMessageWaitsBehindThePushMessage) {
  Show();
  // Only night push is switched on here; section 3 and the day setting have to follow by
  // themselves.
  Toggle(4, true);
  EXPECT_TRUE(On(3));
  EXPECT_TRUE(settings_.isDayPushAlram);
  EXPECT_TRUE(settings_.isNightPushAlram);
  EXPECT_NE(Message().find("system_push_accept"), std::string::npos);
  // No frame is stepped between the two messages: the OK click itself brings up the waiting one.
  Ok();
  EXPECT_NE(Message().find("system_night_push_accept"), std::string::npos);
  Ok();
  EXPECT_FALSE(popup_->MessageBox->activeSelf());
}

TEST_F(TermPopupTest, PushOffTakesNightPushWithItWhetherOrNotAMessageShows) {
  Show();
  Toggle(4, true);
  // Two clicks, one for the push message and one for the night message, leave no message open for
  // the next step.
  Ok();
  Ok();
  Toggle(3, false);  // no message showing
  EXPECT_FALSE(On(4));
  EXPECT_FALSE(settings_.isNightPushAlram);
  EXPECT_NE(Message().find("system_push_reject"), std::string::npos);
  Ok();
  EXPECT_NE(Message().find("system_night_push_reject"), std::string::npos);
  Ok();

  Toggle(4, true);  // push on, then the night message waits
  EXPECT_TRUE(popup_->MessageBox->activeSelf());
  Toggle(3, false);  // while a message shows
  EXPECT_FALSE(On(4));
  // The settings change at once, even though the message about the earlier choice is still open.
  EXPECT_FALSE(settings_.isDayPushAlram);
  EXPECT_FALSE(settings_.isNightPushAlram);
  Ok();
  // The click closed the push acceptance; the refusal comes next, not the night acceptance that
  // had been waiting.
  EXPECT_NE(Message().find("system_push_reject"), std::string::npos);
}

TEST_F(TermPopupTest, SelectAllFollowsTheSectionsAndThenItsFlag) {
  Show();
  // With every section off the first click selects all, and with every section on the second
  // clears all.
  popup_->OnClickedAgreeButton();
  for (int s = 1; s <= 5; ++s) EXPECT_TRUE(On(s)) << s;
  popup_->OnClickedAgreeButton();
  for (int s = 1; s <= 5; ++s) EXPECT_FALSE(On(s)) << s;
  Toggle(2, true);  // mixed: the flag (on, after the last clear) decides
  popup_->OnClickedAgreeButton();
  for (int s = 1; s <= 5; ++s) EXPECT_TRUE(On(s)) << s;
}

TEST_F(TermPopupTest, AnAgreementStoredUnderTheIdIsMovedToItsHashedKey) {
  engine::Prefs::Instance().SetInt("TERM_AGREE_POPUP_carol", 1);
  EXPECT_TRUE(UITermPopup::IsAgreedTermPopup("carol"));
  EXPECT_FALSE(engine::Prefs::Instance().HasKey("TERM_AGREE_POPUP_carol"));
  // The old key is gone by now, so this answer can only come from the hashed one.
  EXPECT_TRUE(UITermPopup::IsAgreedTermPopup("carol"));
  EXPECT_EQ(UITermPopup::AgreementKey("carol").find("carol"), std::string::npos);
}

TEST_F(TermPopupTest, CloseEndsTheAttemptAndAReopenedPopupStartsWithEverySectionOff) {
  Show();
  Toggle(3, true);
  Ok();
  popup_->OnClickedCloseButton();
  EXPECT_EQ(closed_, 1);
  EXPECT_FALSE(popup_->sceneObject()->activeSelf());
  // The same popup object is shown again, so section 3 is still on from the first attempt until
  // Show() clears it.
  Show();
  EXPECT_FALSE(On(3));
  EXPECT_NE(Message().find("system_push_reject"), std::string::npos);  // turning it off told the player
  popup_->OnClickedCloseButton();
  EXPECT_EQ(closed_, 2);
}

// On a canvas: every section row, its link and the popup's buttons stand
// in places of their own, and real taps walk the popup from select-all
// through the two push messages to the start.
TEST_F(TermPopupTest, ThePartsStandApartAndTapsCarryTheAgreementToTheStart) {
  using engine::testing::UiTestScene;
  UiTestScene::MakeEventSystem();
  engine::Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
  engine::testing::UiTestInput input{frames};
  // Replaces the popup from SetUp, which has no canvas to be laid out or tapped on.
  popup_ = UITermPopup::Build(canvas->transform());
  Show();
  frames.Step();
  std::vector<std::pair<std::string, const engine::SceneObject*>> parts = {
      {"title", popup_->TitleText->sceneObject()},   {"close", popup_->CloseButton->sceneObject()},
      {"agree", popup_->AgreeButton->sceneObject()}, {"start", popup_->StartButton->sceneObject()}};
  for (int i = 0; i < UITermPopup::kSections; ++i) {
    parts.push_back({"toggle " + std::to_string(i + 1), popup_->SectionToggle[i]->sceneObject()});
    parts.push_back({"link " + std::to_string(i + 1), popup_->SectionButton[i]->sceneObject()});
  }
  // Fourteen parts are compared: four single ones and two for each of the five sections. An empty
  // text means no overlap.
  EXPECT_EQ(UiTestScene::OverlappingParts(parts), "");
  const auto tap = [&](const engine::Component* part) {
    input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(part->sceneObject())));
  };
  tap(popup_->SectionToggle[0].Get());
  EXPECT_TRUE(On(1));
  // Section 1 is already on, so the state is mixed and the popup's flag, initially true, makes
  // this click select the rest.
  tap(popup_->AgreeButton.Get());
  for (int section = 1; section <= UITermPopup::kSections; ++section) EXPECT_TRUE(On(section)) << section;
  ASSERT_TRUE(popup_->MessageBox->activeSelf());
  EXPECT_NE(Message().find("system_push_accept"), std::string::npos);
  tap(popup_->MessageBox_OKButton.Get());
  EXPECT_NE(Message().find("system_night_push_accept"), std::string::npos);
  tap(popup_->MessageBox_OKButton.Get());
  EXPECT_FALSE(popup_->MessageBox->activeSelf());
  // Both pushes are on, so there is no refusal to confirm and the start finishes without another
  // OK.
  tap(popup_->StartButton.Get());
  frames.Step(2);
  EXPECT_EQ(started_, 1);
}

}  // namespace
