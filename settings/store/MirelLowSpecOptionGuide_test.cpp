/*
 * Drives MirelLowSpecOptionGuide through simulated frames and checks when it offers the lowest
 * graphics level. Play supplies the frames, the recorded camera and HUD decide whether they count
 * as play, and Offer reads the newest waiting popup. Together the tests fix the length of the slow
 * stretch, what interrupts or blocks it, what each answer does and that the offer comes once.
 */
#include "settings/store/MirelLowSpecOptionGuide.h"

#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "engine/render/QualitySettings.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "settings/store/MirelSetting.h"
#include "settings/testing/SettingsUITestBed.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"

namespace {

using Level = MirelSetting::QualityLevel;
// 18 frames per second must count as slow and 19 must not, so the pair brackets the limit closely.
constexpr float kSlow = 1.0f / 18.0f;
constexpr float kFast = 1.0f / 19.0f;

class MirelLowSpecOptionGuideTest : public settings_test::SettingsUITestBed {
 protected:
  void SetUp() override {
    SettingsUITestBed::SetUp();
    // The popup is built from a text key; this entry gives the key a known text to compare with.
    texts.emplace(R"([{"key": "comn_performance_low_warning", "text": "Slow device"}])");
    Setting().SetGraphicsLevel(Level::HIGH);
  }
  // `seconds` of frames of `delta` each.
  static void Play(float seconds, float delta) {
    // Comparing the middle of the frame with the end gives the nearest whole number of frames, so
    // 1.5 seconds is 27 calls despite rounding in t.
    for (float t = 0.0f; t + delta * 0.5f < seconds; t += delta) MirelLowSpecOptionGuide::ManualUpdate(delta);
  }
  // Null when nothing waits. The pointer is borrowed from the waiting list and is not to be kept.
  static const PopupDataContext* Offer() {
    const auto& waiting = UIPopupManager::PreLoad();
    return waiting.empty() ? nullptr : waiting.back().get();
  }
};

TEST_F(MirelLowSpecOptionGuideTest, OnlyThirtyUnbrokenSecondsAtEighteenFramesOrFewerTrigger) {
  Play(29.0f, kSlow);
  // A single fast frame is enough to throw away 29 seconds of slow ones.
  MirelLowSpecOptionGuide::ManualUpdate(kFast);
  EXPECT_FLOAT_EQ(MirelLowSpecOptionGuide::LowFrameRateTime(), 0.0f);
  Play(29.0f, kSlow);
  EXPECT_FALSE(MirelLowSpecOptionGuide::HasTriggered());
  EXPECT_EQ(Offer(), nullptr);

  // Added to the 29 seconds since the fast frame, this passes 30.
  Play(1.5f, kSlow);
  EXPECT_TRUE(MirelLowSpecOptionGuide::HasTriggered());
  EXPECT_FLOAT_EQ(MirelLowSpecOptionGuide::LowFrameRateTime(), MirelLowSpecOptionGuide::_checkDuration);
  ASSERT_NE(Offer(), nullptr);
  EXPECT_EQ(Offer()->mainContents, "Slow device");
  EXPECT_EQ(Offer()->AskToggleValue, "popup_ask_toggle_gl");
  EXPECT_FALSE(Offer()->isModal);
}

TEST_F(MirelLowSpecOptionGuideTest, NothingCountsAtLowestOrOutsidePlay) {
  struct Case {
    const char* name;
    int level;
    bool canTouch;
    bool sleeping;
  };
  // Each case sets all three conditions and spoils just one of them, so a failure points to that
  // condition.
  const Case cases[] = {{"lowest level", Level::LOWEST, true, false},
                        {"no world touches", Level::HIGH, false, false},
                        {"the power-save screen up", Level::HIGH, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Setting().SetGraphicsLevel(c.level);
    camera.canTouch = c.canTouch;
    hud.sleepModeShown = c.sleeping;
    Play(40.0f, kSlow);
    EXPECT_FALSE(MirelLowSpecOptionGuide::HasTriggered());
    EXPECT_FLOAT_EQ(MirelLowSpecOptionGuide::LowFrameRateTime(), 0.0f);
    EXPECT_EQ(Offer(), nullptr);
  }
}

TEST_F(MirelLowSpecOptionGuideTest, AcceptingDropsToTheLowestLevelAndDecliningKeepsIt) {
  Play(31.0f, kSlow);
  ASSERT_NE(Offer(), nullptr);
  // Declining must leave the level alone; the same offer is then accepted to show the difference.
  Offer()->onNegativeAction();
  EXPECT_EQ(Setting().GraphicsLevel(), Level::HIGH);

  Offer()->onPositiveAction();
  EXPECT_EQ(Setting().GraphicsLevel(), Level::LOWEST);
  // The default of -1 matches no expected level, so a value that was never stored fails here.
  EXPECT_EQ(Store().GetInt("GraphicsLevel", -1), Level::LOWEST);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(MirelLowSpecOptionGuideTest, TheGuideTriggersOncePerRun) {
  Play(31.0f, kSlow);
  ASSERT_EQ(UIPopupManager::PreLoad().size(), 1u);
  // Twice the needed time goes by with the first offer still waiting, and the list does not grow.
  Play(60.0f, kSlow);
  EXPECT_EQ(UIPopupManager::PreLoad().size(), 1u);
}

TEST_F(MirelLowSpecOptionGuideTest, TheDoNotAskAgainChoiceStopsTheOffer) {
  // Stored before any frame is played, as if the player had refused the offer in an earlier run.
  Store().SetInt("popup_ask_toggle_gl", 1);
  Play(31.0f, kSlow);
  EXPECT_TRUE(MirelLowSpecOptionGuide::HasTriggered());
  EXPECT_EQ(Offer(), nullptr);
}

}  // namespace
