/*
 * Drives a gauge built by BuildTemplate through its public setters and checks the numbers, labels,
 * bars and colours that result. Boss tests start from 250 HP in lines of 100, so the top line
 * holds only 50. Checks made straight after a setter cover what changes at once; those after
 * Frames cover trails and the flash, which move only as the frame driver steps. The colour rows
 * come from a small fixture table, not from the game's data.
 */
#include "ui/hud/target/UIHPGauge.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/hud/target/UIGradient.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

class UIHPGaugeTest : public engine::testing::EngineTest {
 protected:
  // Three rows are fewer than some bosses have lines, but enough to show the colours wrapping
  // round. The table is opened before the gauge exists, so the rows are there for any colour
  // lookup.
  void SetUp() override {
    EngineTest::SetUp();
    tables.Add("GameHpGaugeStepData", R"([
      {"index": 1, "gaugeRes": "FF0000", "gaugeRes2": "AA0000"},
      {"index": 2, "gaugeRes": "00FF00", "gaugeRes2": "00AA00"},
      {"index": 3, "gaugeRes": "0000FF", "gaugeRes2": "0000AA"}])");
    tables.Open();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIHPGauge");
    gauge = UIHPGauge::BuildTemplate(*root);
  }

  // The decoration flag and line size are set first because SetMaxHP lays out the gauge from them.
  // Its two-argument form passes max as the current HP too, so the boss starts full.
  UIHPGauge* Boss(std::int64_t max, float step, bool deco = true) {
    gauge->_GaugeDecoEnable = deco;
    gauge->_gaugeStepValue = step;
    gauge->SetMaxHP(GAUGE_TYPE::BOSS, max);
    return gauge;
  }
  std::string CountText() const { return gauge->acGaugeCountText->text(); }
  float DamageFill() const { return gauge->acGaugeDamage->fillAmount(); }
  // Time passes for the gauge only here; a test that skips this sees the state the setter left.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) driver.Step();
  }

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  tablebuilder::FixtureTables tables;
  engine::testing::FrameDriver driver;
  UIHPGauge* gauge = nullptr;
};

// 250 HP at 100 per line gives two full lines and a top line of 50, hence "x3" and a ratio of 50 /
// 100 = 0.5. The boss layout also swaps the "cur/max" label for the line counter.
TEST_F(UIHPGaugeTest, ABossAtFullHpShowsItsLinesAndTheTopLinesRest) {
  Boss(250, 100.0f);
  EXPECT_EQ(gauge->GaugeCount(), 3);
  EXPECT_EQ(CountText(), "x3");
  EXPECT_FLOAT_EQ(gauge->CurGauge(), 50.0f);
  EXPECT_FLOAT_EQ(gauge->MaxGauge(), 100.0f);
  EXPECT_FLOAT_EQ(gauge->Ratio(), 0.5f);
  EXPECT_FALSE(gauge->acGaugeText->sceneObject()->activeSelf());
  EXPECT_TRUE(gauge->acGaugeCountText->sceneObject()->activeSelf());
}

// One hit on a full 250 HP boss: the HP passed to SetCurHP and the expected line count, counter
// text and fill of the front line. The counter text is empty when a single line is left.
struct BossHit {
  const char* name;
  std::int64_t to;
  int lines;
  const char* count;
  float ratio;
};

class UIHPGaugeBossHitTest : public UIHPGaugeTest, public ::testing::WithParamInterface<BossHit> {};

// No frame is stepped, so the front bar must already have the new fill when SetCurHP returns; only
// the trail is left to animate.
TEST_P(UIHPGaugeBossHitTest, TheLinesFollowTheHp) {
  const BossHit& hit = GetParam();
  Boss(250, 100.0f);
  gauge->SetCurHP(hit.to);
  EXPECT_EQ(gauge->GaugeCount(), hit.lines) << hit.name;
  EXPECT_EQ(CountText(), hit.count) << hit.name;
  EXPECT_NEAR(gauge->Ratio(), hit.ratio, 1e-5) << hit.name;
  EXPECT_NEAR(gauge->FrontBar()->fillAmount(), hit.ratio, 1e-5) << hit.name;
  EXPECT_TRUE(gauge->IsDamage()) << hit.name;
}

// 220 leaves 20 of 100 in the third line, 0.2. Exactly 200 counts as two lines with the front one
// full, not as three with an empty one. -40 is clamped to zero HP but still keeps one line.
INSTANTIATE_TEST_SUITE_P(Cases, UIHPGaugeBossHitTest,
                         ::testing::Values(BossHit{"two lines lost", 70, 1, "", 0.7f},
                                           BossHit{"on a line boundary", 200, 2, "x2", 1.0f},
                                           BossHit{"within the top line", 220, 3, "x3", 0.2f},
                                           BossHit{"below zero", -40, 1, "", 0.0f}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in parameter
                           // names, so "two lines lost" becomes "two_lines_lost".
                           std::string name = info.param.name;
                           for (char& c : name) c = c == ' ' ? '_' : c;
                           return name;
                         });

// From 250 to 70 the hit crosses two lines, so the trail starts at the full width of the remaining
// line rather than at the old 0.5. It must then shrink without passing 0.7, and the damage state
// ends when it arrives.
TEST_F(UIHPGaugeTest, TheDamageTrailFillsTheRemainingLineAndShrinksToTheNewValue) {
  Boss(250, 100.0f, /*deco=*/false);
  gauge->SetCurHP(70);
  EXPECT_FLOAT_EQ(DamageFill(), 1.0f);
  EXPECT_TRUE(gauge->acGaugeDamage->sceneObject()->activeSelf());
  float last = DamageFill();
  Frames(3);
  EXPECT_LT(DamageFill(), last);
  EXPECT_GE(DamageFill(), 0.7f);
  Frames(600);
  EXPECT_NEAR(DamageFill(), 0.7f, 1e-5);
  EXPECT_FALSE(gauge->IsDamage());
  // An undecorated gauge hides its trail once it settles.
  EXPECT_FALSE(gauge->acGaugeDamage->sceneObject()->activeSelf());
}

// With decoration on, settling ends the damage state but leaves the trail object active, with its
// colour at plain white.
TEST_F(UIHPGaugeTest, ADecoratedTrailStaysVisibleAndWhite) {
  Boss(250, 100.0f, /*deco=*/true);
  gauge->SetCurHP(200);
  Frames(600);
  EXPECT_FALSE(gauge->IsDamage());
  EXPECT_TRUE(gauge->acGaugeDamage->sceneObject()->activeSelf());
  EXPECT_EQ(gauge->acGaugeDamage->color(), engine::Color::White());
}

// The first hit leaves half of the last line. The second must clamp the stored HP to 0 and hold
// the line count at 1, never 0.
TEST_F(UIHPGaugeTest, ALastLineHitBelowZeroEmptiesTheBarOnOneLine) {
  Boss(250, 100.0f);
  gauge->SetCurHP(50);
  ASSERT_EQ(gauge->GaugeCount(), 1);
  gauge->SetCurHP(-10);
  EXPECT_EQ(gauge->GaugeCount(), 1);
  EXPECT_FLOAT_EQ(gauge->Ratio(), 0.0f);
  EXPECT_EQ(gauge->CurHP(), 0);
}

// 70 to 150 moves from the first line into the second, where 150 - 100 = 50 gives a ratio of 0.5.
// Unlike damage, healing sets Ratio at once while the front bar starts at 0 and grows to it over
// the frames.
TEST_F(UIHPGaugeTest, HealingAcrossALineRaisesTheCountAndRefillsTheNewLineFromEmpty) {
  Boss(250, 100.0f, /*deco=*/false);
  gauge->SetCurHP(70);
  Frames(600);
  gauge->SetCurHP(150);
  EXPECT_EQ(gauge->GaugeCount(), 2);
  EXPECT_EQ(CountText(), "x2");
  EXPECT_TRUE(gauge->IsHeal());
  EXPECT_FLOAT_EQ(gauge->FrontBar()->fillAmount(), 0.0f);
  EXPECT_NEAR(gauge->Ratio(), 0.5f, 1e-5);
  Frames(600);
  EXPECT_NEAR(gauge->FrontBar()->fillAmount(), 0.5f, 1e-5);
  EXPECT_FALSE(gauge->IsHeal());
  EXPECT_FALSE(gauge->acGaugeHeal->sceneObject()->activeSelf());
}

// Values outside 0 to max are clamped before the text and ratio are made, so 250 reads "100/100"
// and -5 reads "0/100".
TEST_F(UIHPGaugeTest, ANormalGaugeClampsTheHpToItsRange) {
  gauge->SetMaxHP(GAUGE_TYPE::NORMAL, 100, 40);
  EXPECT_EQ(gauge->acGaugeText->text(), "40/100");
  EXPECT_FALSE(gauge->acGaugeCountText->sceneObject()->activeSelf());
  gauge->SetCurHP(250);
  EXPECT_EQ(gauge->acGaugeText->text(), "100/100");
  EXPECT_FLOAT_EQ(gauge->Ratio(), 1.0f);
  gauge->SetCurHP(-5);
  EXPECT_EQ(gauge->acGaugeText->text(), "0/100");
  EXPECT_FLOAT_EQ(gauge->Ratio(), 0.0f);
}

// The hit's flash runs from the bar's colour towards the flash colour on
// the gauge's curve, and the bar gets its own colour back at the end.
TEST_F(UIHPGaugeTest, TheFlashFollowsItsCurveAndEndsOnTheBarsColour) {
  // A one-second flash has two half-second passes. Five frames of 0.05 s reach the middle of the
  // first, where Linear has gone 0.5 of the way and InQuad 0.5 * 0.5 = 0.25. Green shows this
  // well, as it rises from 0x50 towards the white flash colour.
  gauge->_DamageEffectTime = 1.0f;
  driver.SetFrameDelta(0.05);
  const auto greenAfterAQuarterPass = [this](engine::Ease ease) {
    gauge->_DamageEffectType = ease;
    gauge->SetMaxHP(GAUGE_TYPE::NORMAL, 100, 100);
    gauge->SetCurHP(50);
    Frames(5);  // a quarter second of the half-second pass
    return gauge->acGaugeHP1Gradient->color1().g;
  };
  const float first = UIHPGauge::StringToColor(UIHPGauge::COLOR_PC_HP_0).g;
  const float linear = greenAfterAQuarterPass(engine::Ease::Linear);
  const float slowStart = greenAfterAQuarterPass(engine::Ease::InQuad);
  EXPECT_GT(linear, slowStart);
  EXPECT_GT(slowStart, first);
  // Another 1.5 s outlasts the flash, so the exact starting colour must be back.
  Frames(30);
  EXPECT_EQ(gauge->acGaugeHP1Gradient->color1(), UIHPGauge::StringToColor(UIHPGauge::COLOR_PC_HP_0));
}

// With a line size of 0 there is nothing to divide by, so the whole 300 HP forms one line and 150
// gives 0.5.
TEST_F(UIHPGaugeTest, ABossWithoutALineSizeShowsItsHpAsOneLine) {
  gauge->_gaugeStepValue = 0.0f;
  gauge->SetMaxHP(GAUGE_TYPE::BOSS, 300);
  EXPECT_EQ(gauge->GaugeCount(), 1);
  EXPECT_FLOAT_EQ(gauge->Ratio(), 1.0f);
  gauge->SetCurHP(150);
  EXPECT_NEAR(gauge->Ratio(), 0.5f, 1e-5);
}

TEST_F(UIHPGaugeTest, TheLineColoursComeFromTheStepRowsInTurn) {
  Boss(250, 100.0f);
  // Three lines: the front line (line index 2) takes row 2, the one behind
  // it row 1; the bottom line (index 0) takes the last row.
  EXPECT_EQ(gauge->acGaugeHP1Gradient->color1(), UIHPGauge::StringToColor("00FF00"));
  EXPECT_EQ(gauge->acGaugeHP2Gradient->color1(), UIHPGauge::StringToColor("FF0000"));
  // Dropping to the bottom line puts the second bar in front. Its index 0 takes row 3, so with
  // three rows the indices 0, 1, 2 map to rows 3, 1, 2.
  gauge->SetCurHP(50);
  ASSERT_EQ(gauge->GaugeCount(), 1);
  EXPECT_EQ(gauge->FrontBar(), gauge->acGaugeHP2.Get());
  EXPECT_EQ(gauge->acGaugeHP2Gradient->color1(), UIHPGauge::StringToColor("0000FF"));
}

// Six digits give an opaque colour, and GetDamageColor sets the alpha to ALPHA_DAMAGE out of 255.
TEST_F(UIHPGaugeTest, AColourTextThatDoesNotParseIsTransparentBlack) {
  EXPECT_EQ(UIHPGauge::StringToColor("nonsense"), engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(UIHPGauge::StringToColor("FF0000"), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_NEAR(UIHPGauge::GetDamageColor(engine::Color::White()).a, 140.0f / 255.0f, 1e-6);
}

}  // namespace
