/*
 * Feeds the guide made-up frame lengths and looks at its counted time, its trigger mark and the
 * popup left waiting. No real time passes: thirty seconds of play is just a loop of ManualUpdate
 * calls. The tests cover the threshold, the states that block counting, both answers, the single
 * trigger and the stored refusal.
 */
#include "settings/store/MirelLowEndOptionGuide.h"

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
// One length sits right on the threshold, which still counts as slow, and the other just past it.
constexpr float kSlow = 1.0f / 18.0f;
constexpr float kFast = 1.0f / 19.0f;

class MirelLowEndOptionGuideTest : public settings_test::SettingsUITestBed {
 protected:
  void SetUp() override {
    SettingsUITestBed::SetUp();
    texts.emplace(R"([{"key": "comn_performance_low_warning", "text": "Slow device"}])");
    // At LOWEST the guide counts nothing, so each test starts from a higher level.
    Setting().SetGraphicsLevel(Level::HIGH);
  }
  // `seconds` of frames of `delta` each.
  static void Play(float seconds, float delta) {
    // The half-frame margin keeps rounding in t from adding a frame: 29 seconds at 1/18 is 522
    // calls.
    for (float t = 0.0f; t + delta * 0.5f < seconds; t += delta) MirelLowEndOptionGuide::ManualUpdate(delta);
  }
  static const PopupDataContext* Offer() {
    const auto& waiting = UIPopupManager::PreLoad();
    return waiting.empty() ? nullptr : waiting.back().get();
  }
};

TEST_F(MirelLowEndOptionGuideTest, OnlyThirtyUnbrokenSecondsAtEighteenFramesOrFewerTrigger) {
  Play(29.0f, kSlow);
  MirelLowEndOptionGuide::ManualUpdate(kFast);
  EXPECT_FLOAT_EQ(MirelLowEndOptionGuide::LowFrameRateTime(), 0.0f);
  // That makes 58 slow seconds in all, yet no trigger, because the fast frame between them broke
  // the stretch.
  Play(29.0f, kSlow);
  EXPECT_FALSE(MirelLowEndOptionGuide::HasTriggered());
  EXPECT_EQ(Offer(), nullptr);

  Play(1.5f, kSlow);
  EXPECT_TRUE(MirelLowEndOptionGuide::HasTriggered());
  // 30.5 seconds were played, but the time is held at the limit.
  EXPECT_FLOAT_EQ(MirelLowEndOptionGuide::LowFrameRateTime(), MirelLowEndOptionGuide::_checkDuration);
  ASSERT_NE(Offer(), nullptr);
  EXPECT_EQ(Offer()->mainContents, "Slow device");
  EXPECT_EQ(Offer()->AskToggleValue, "popup_ask_toggle_gl");
  EXPECT_FALSE(Offer()->isModal);
}

TEST_F(MirelLowEndOptionGuideTest, NothingCountsAtLowestOrOutsidePlay) {
  struct Case {
    const char* name;
    int level;
    bool canTouch;
    bool sleeping;
  };
  const Case cases[] = {{"lowest level", Level::LOWEST, true, false},
                        {"no world touches", Level::HIGH, false, false},
                        {"the power-save screen up", Level::HIGH, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Setting().SetGraphicsLevel(c.level);
    camera.canTouch = c.canTouch;
    hud.sleepModeShown = c.sleeping;
    // Forty seconds would be enough to trigger if the case did not block it. The guide's state
    // carries over between cases, so each one must leave the time at zero.
    Play(40.0f, kSlow);
    EXPECT_FALSE(MirelLowEndOptionGuide::HasTriggered());
    EXPECT_FLOAT_EQ(MirelLowEndOptionGuide::LowFrameRateTime(), 0.0f);
    EXPECT_EQ(Offer(), nullptr);
  }
}

TEST_F(MirelLowEndOptionGuideTest, AcceptingDropsToTheLowestLevelAndDecliningKeepsIt) {
  Play(31.0f, kSlow);
  ASSERT_NE(Offer(), nullptr);
  // The actions are called directly, and declining comes first because accepting changes the
  // level.
  Offer()->onNegativeAction();
  EXPECT_EQ(Setting().GraphicsLevel(), Level::HIGH);

  Offer()->onPositiveAction();
  EXPECT_EQ(Setting().GraphicsLevel(), Level::LOWEST);
  // Accepting must reach the stored preference and the engine's quality level, not just the
  // settings object.
  EXPECT_EQ(Store().GetInt("GraphicsLevel", -1), Level::LOWEST);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(MirelLowEndOptionGuideTest, TheGuideTriggersOncePerRun) {
  Play(31.0f, kSlow);
  ASSERT_EQ(UIPopupManager::PreLoad().size(), 1u);
  // The level is still HIGH, so it is the trigger mark that stops a second offer.
  Play(60.0f, kSlow);
  EXPECT_EQ(UIPopupManager::PreLoad().size(), 1u);
}

TEST_F(MirelLowEndOptionGuideTest, TheDoNotAskAgainChoiceStopsTheOffer) {
  Store().SetInt("popup_ask_toggle_gl", 1);
  Play(31.0f, kSlow);
  // The mark is set even though no popup was made: the preference silences the offer, not the
  // count.
  EXPECT_TRUE(MirelLowEndOptionGuide::HasTriggered());
  EXPECT_EQ(Offer(), nullptr);
}

}  // namespace
