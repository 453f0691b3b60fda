/*
 * Checks text-filling helpers, a scrolling marquee, canvas scaling, safe-area fitting and a power
 * popup against exact strings and positions. The shared fixture loads a small string table and two
 * data tables, makes a canvas and supplies a recording platform; the tests that need scene objects
 * build them under that canvas. Several tests add a component to an inactive object, set its
 * fields and only then activate it, so the fields are in place by that time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/camera/Screen.h"
#include "ui/framework/AspectRatioScaler.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/ExtensionText.h"
#include "ui/framework/MirelCanvasScalerControl.h"
#include "ui/framework/RichTextFontFallbackManager.h"
#include "net/connector/records/control.pb.h"
#include "ui/framework/UIBattlePowerPopup.h"
#include "ui/framework/UIHorizontalScrollText.h"
#include "ui/framework/tween/TweenerMoveUI.h"
#include "ui/framework/UIRectFrameSafeArea.h"
#include "ui/framework/testing/StringFixture.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingPlatform.h"

namespace texts_test {

using engine::RectTransform;
using engine::SceneObject;
using engine::testing::UiTestScene;

class Texts : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // An actor name takes two lookups: row 7 gives "hero", and the string "hero_name" gives
    // "Aria". State row 46 likewise leads to the pattern "{0}%".
    strings = std::make_unique<ui_test::StringFixture>(R"([
        {"key": "rarity_SR", "text": "Super Rare"},
        {"key": "hero_name", "text": "Aria"},
        {"key": "stat_num_percent", "text": "{0}%"}])",
        std::initializer_list<ui_test::StringFixture::Table>{
            {"GameActorData", R"([{"key": 7, "stringKey": "hero"}])"},
            {"GameStateViewData", R"([{"key": 46, "stat": "matk", "stateNumString": "stat_num_percent"}])"}});
    canvas = UiTestScene::MakeCanvas("Canvas");
  }
  // Some tests change the static screen settings, so they go back to a full 1920x1080 landscape
  // here. The Oppo test, for one, counts on that width without setting it.
  void TearDown() override {
    strings.reset();
    engine::Screen::SetResolution(1920, 1080);
    engine::Screen::SetSafeArea(engine::Rect(0, 0, 1920, 1080));
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    EngineTest::TearDown();
  }

  // Makes a new 300x40 label under the canvas on each call; without an argument its text is set to
  // empty.
  engine::RichTextLabel* Label(const std::string& text = {}) {
    auto* label = UiTestScene::MakeRect("Label", canvas->transform(), {0, 0}, {300, 40})
                      ->sceneObject()
                      ->AddComponent<engine::RichTextLabel>();
    label->SetText(text);
    return label;
  }

  std::unique_ptr<ui_test::StringFixture> strings;
  // The device facts (its model name) come from the platform.
  RecordingPlatform platform;
  // Must stay below the platform member: it holds that member's address, and members are destroyed
  // in reverse order, so the face goes first.
  ScopedFace<PlatformFace> platformFace{&platform};
  engine::Canvas* canvas = nullptr;
};

// The word "NULL" and an empty value both mean no rarity and give a dash. Other values are looked
// up with a prefix, so "SR" reads the string "rarity_SR".
TEST_F(Texts, RarityNullShowsADash) {
  engine::RichTextLabel* label = Label();
  ExtensionRichTextLabel::SetTextByRarityTextValue(label, "NULL");
  EXPECT_EQ(label->text(), "-");
  ExtensionRichTextLabel::SetTextByRarityTextValue(label, "");
  EXPECT_EQ(label->text(), "-");
  ExtensionRichTextLabel::SetTextByRarityTextValue(label, "SR");
  EXPECT_EQ(label->text(), "Super Rare");
}

// 125 seconds is 2 minutes and 5 seconds, shown without hours; 3723 is 3600 + 120 + 3, so the
// hours appear. A null label is accepted and handed back as null.
TEST_F(Texts, ColonTimeTextsShowTheClockUnderADay) {
  engine::RichTextLabel* label = Label();
  ExtensionRichTextLabel::SetColonTimeTextBySeconds(label, 125);
  EXPECT_EQ(label->text(), "02:05");
  ExtensionRichTextLabel::SetColonTimeTextBySeconds(label, 3723);
  EXPECT_EQ(label->text(), "01:02:03");
  EXPECT_EQ(ExtensionRichTextLabel::SetColonTimeTextBySeconds(static_cast<engine::RichTextLabel*>(nullptr), 5), nullptr);
}

// Key 8 has no actor row, so the old text must survive. The last value would close the colour tag
// and open a size tag if it were pasted in; it must be dropped whole, leaving the bare name.
TEST_F(Texts, ActorNamesTakeAHexColourOnlyAndAMissingRowKeepsTheText) {
  engine::RichTextLabel* label = Label("old");
  ExtensionRichTextLabel::SetActorNameByActorKey(label, 8, "FF0000");
  EXPECT_EQ(label->text(), "old");
  ExtensionRichTextLabel::SetActorNameByActorKey(label, 7, "FF0000");
  EXPECT_EQ(label->text(), "<color=#FF0000>Aria</color>");
  ExtensionRichTextLabel::SetActorNameByActorKey(label, 7, "");
  EXPECT_EQ(label->text(), "Aria");
  ExtensionRichTextLabel::SetActorNameByActorKey(label, 7, "red><size=200");
  EXPECT_EQ(label->text(), "Aria");
}

// A stat text names its state view row by key (its string id), not by the
// row's stat name.
TEST_F(Texts, AStatTextFindsItsStateViewRowByItsStringId) {
  // 46 is the row's key, and 12.0 fills its "{0}%" pattern without decimals, giving "12%".
  const StatTextValue byKey{46, 12.0};
  EXPECT_EQ(ExtensionRichTextLabel::StatText(&byKey), "12%");
  // No row has key 47, and the miss shows as a visible message naming the table; a null value
  // gives a dash instead.
  const StatTextValue unknown{47, 12.0};
  EXPECT_EQ(ExtensionRichTextLabel::StatText(&unknown), "Not found GameStateViewData");
  EXPECT_EQ(ExtensionRichTextLabel::StatText(nullptr), "-");
}

// Each array holds one null entry, which must not stop the entries after it from being filled. The
// calls return the array they were given so that they can be chained, and a null array comes back
// as null.
TEST_F(Texts, ArrayFormsSkipMissingEntries) {
  ExtensionRichTextLabel::Labels labels{Label("a"), nullptr, Label("b")};
  EXPECT_EQ(ExtensionRichTextLabel::SetText(&labels, 42), &labels);
  EXPECT_EQ(labels[0]->text(), "42");
  EXPECT_EQ(labels[2]->text(), "42");
  ExtensionRichTextLabel::SetTextByIStatTextValue(&labels, nullptr);
  EXPECT_EQ(labels[2]->text(), "-");
  auto* plain = UiTestScene::MakeRect("Plain", canvas->transform(), {0, 0}, {300, 40})
                    ->sceneObject()
                    ->AddComponent<engine::Text>();
  ExtensionText::Texts texts{nullptr, plain};
  EXPECT_EQ(ExtensionText::SetColonTimeTextBySeconds(&texts, 125), &texts);
  EXPECT_EQ(plain->text(), "02:05");
  ExtensionText::SetActorNameByActorKey(&texts, 7, std::string("FF0000"));
  EXPECT_EQ(plain->text(), "<color=#FF0000>Aria</color>");
  EXPECT_EQ(ExtensionText::SetColonTimeTextBySeconds(static_cast<ExtensionText::Texts*>(nullptr), 5), nullptr);
}

// Case is ignored. In the accepted names a 0 follows the language code, while an underscore
// straight after the code is not enough.
TEST_F(Texts, FallbackFontsMatchTheirLanguagePrefix) {
  EXPECT_TRUE(RichTextFontFallbackManager::IsLanguageMatch("ko0_NotoSans", "ko"));
  EXPECT_TRUE(RichTextFontFallbackManager::IsLanguageMatch("KO00_NotoSans", "Ko"));
  EXPECT_FALSE(RichTextFontFallbackManager::IsLanguageMatch("ko_NotoSans", "ko"));
  EXPECT_FALSE(RichTextFontFallbackManager::IsLanguageMatch("ja0_NotoSans", "ko"));
}

TEST_F(Texts, TheMarqueeSwitchesOffTheMoveTweenItsTemplateCarries) {
  SceneObject* o = UiTestScene::MakeRect("Marquee", canvas->transform(), {0, 0}, {100, 40})->sceneObject();
  // The object stays inactive until the tween is assigned, because the marquee has to find it when
  // it is activated.
  o->SetActive(false);
  auto* marquee = o->AddComponent<UIHorizontalScrollText>();
  RectTransform* textRect = UiTestScene::MakeRect("Text", RectTransform::Of(o), {0, 0}, {100, 40});
  auto* tween = textRect->sceneObject()->AddComponent<TweenerMoveUI>();
  marquee->_tween = tween;
  o->SetActive(true);
  EXPECT_FALSE(tween->enabled());
}

// With 100 units of overflow the text travels 130, so 30 units beyond the overflow. It waits 1 s,
// covers about 15 units while speeding up to 30 units a second, and needs 115 / 30 = 3.83 s for
// the rest, arriving at about 5.83 s. One more second of waiting puts the jump back near 6.83 s,
// between the last two checks.
TEST_F(Texts, TheMarqueeWaitsScrollsPastTheOverflowWaitsAndJumpsBack) {
  SceneObject* o = UiTestScene::MakeRect("Marquee", canvas->transform(), {0, 0}, {100, 40})->sceneObject();
  auto* marquee = o->AddComponent<UIHorizontalScrollText>();
  RectTransform* box = RectTransform::Of(o);
  RectTransform* textRect = UiTestScene::MakeRect("Text", box, {0, 0}, {100, 40});
  marquee->contentsRectFrame = box;
  marquee->textRectFrame = textRect;
  marquee->_textValue = textRect->sceneObject()->AddComponent<engine::RichTextLabel>();
  marquee->SetText("a long text that is wider than its box, by some way");
  const float width = marquee->TextWidth();
  ASSERT_GT(width, 0.0f);
  // The box is sized from the measured width, so the overflow is 100 units whatever the font
  // gives.
  box->SetSizeDelta({width - 100.0f, 40.0f});  // 100 units of overflow
  const float dt = 0.02f;
  float t = 0.0f;
  // Takes an absolute time, not a duration, since t carries on between calls. The small margin
  // keeps rounding in the summed steps from adding one step too many.
  auto stepTo = [&](float until) {
    while (t < until - 1e-4f) {
      marquee->Step(dt);
      t += dt;
    }
  };
  stepTo(1.0f);
  EXPECT_FLOAT_EQ(textRect->anchoredPosition().x, 0.0f);
  stepTo(2.02f);  // the accelerating second
  EXPECT_NEAR(-textRect->anchoredPosition().x, 15.0f, 1.0f);
  stepTo(5.9f);  // 130 units in about 4.8 s
  EXPECT_NEAR(-textRect->anchoredPosition().x, 130.0f, 0.01f);
  stepTo(6.7f);  // the wait at the end (from about 5.83 s)
  EXPECT_NEAR(-textRect->anchoredPosition().x, 130.0f, 0.01f);
  stepTo(6.9f);
  EXPECT_FLOAT_EQ(textRect->anchoredPosition().x, 0.0f);
}

// The ratios are about 2.17, 1.33 and 1.78: the wide screen gives a full match, the 4:3 one a
// quarter and 16:9 a half.
TEST_F(Texts, CanvasScalersMatchByAspectRatio) {
  EXPECT_FLOAT_EQ(MirelCanvasScalerControl::ComputeMatch(2340, 1080), 1.0f);
  EXPECT_FLOAT_EQ(MirelCanvasScalerControl::ComputeMatch(2048, 1536), 0.25f);
  EXPECT_FLOAT_EQ(MirelCanvasScalerControl::ComputeMatch(1920, 1080), 0.5f);
}

TEST_F(Texts, AnOppoDeviceLosesEightyPixelsAtTheCutOut) {
  // The name has to be in place before the frame step below, which is when the rectangle starts
  // and the device is checked.
  platform.deviceInfo.device_name = "OPPO CPH2207";
  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
  // The device is checked once, when the first fitted rectangle starts.
  UiTestScene::MakeRect("Fitted", canvas->transform(), {0, 0}, {100, 100})
      ->sceneObject()
      ->AddComponent<UIRectFrameSafeArea>();
  frames.Step();
  engine::Rect safe = UIRectFrameSafeArea::GetSafeArea();
  // The left edge moves in by 80 and the width shrinks by the same amount, so the right edge stays
  // at 1920.
  EXPECT_FLOAT_EQ(safe.x, 80.0f);
  EXPECT_FLOAT_EQ(safe.width, 1920.0f - 80.0f);
  // In portrait the 80 pixels no longer apply, and the safe area comes back with the left edge and
  // height offset set here.
  engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
  engine::Screen::SetSafeArea(engine::Rect(0, 50, 1920, 1000));
  safe = UIRectFrameSafeArea::GetSafeArea();
  EXPECT_FLOAT_EQ(safe.x, 0.0f);
  EXPECT_FLOAT_EQ(safe.y, 50.0f);
}

// The safe area runs from x = 100 to 100 + 1720 = 1820, and the anchors are those edges divided by
// the screen width of 1920. Its vertical inset of 40 must have no effect, so the y anchors are
// exactly 0 and 1.
TEST_F(Texts, AFittedRectangleIgnoringYSpansTheScreenHeight) {
  engine::Screen::SetSafeArea(engine::Rect(100, 40, 1720, 1000));
  SceneObject* o = UiTestScene::MakeRect("Fitted", canvas->transform(), {0, 0}, {100, 100})->sceneObject();
  o->SetActive(false);
  auto* fit = o->AddComponent<UIRectFrameSafeArea>();
  fit->_isIgnoreY = true;
  o->SetActive(true);
  frames.Step();  // fitted when it starts
  RectTransform* rect = RectTransform::Of(o);
  EXPECT_FLOAT_EQ(rect->anchorMin().y, 0.0f);
  EXPECT_FLOAT_EQ(rect->anchorMax().y, 1.0f);
  EXPECT_NEAR(rect->anchorMin().x, 100.0f / 1920.0f, 1e-6f);
  EXPECT_NEAR(rect->anchorMax().x, 1820.0f / 1920.0f, 1e-6f);
}

// The screen is 20:9. A 16:9 ratio divided by it gives 0.8, while the width mode takes the
// inverse, 2400 / 1920 = 1.25, which the maximum cuts to 1.
TEST_F(Texts, AspectRatioScalerCompensatesWiderScreens) {
  engine::Screen::SetResolution(2400, 1080);
  engine::Screen::SetSafeArea(engine::Rect(0, 0, 2400, 1080));
  SceneObject* o = UiTestScene::MakeRect("Scaled", canvas->transform(), {0, 0}, {100, 100})->sceneObject();
  o->SetActive(false);
  auto* scaler = o->AddComponent<AspectRatioScaler>();
  scaler->useCanvasScalerReference = false;
  scaler->target = RectTransform::Of(o);
  o->SetActive(true);
  EXPECT_NEAR(scaler->ComputeScale(), 0.8f, 1e-5f);
  scaler->referenceMode = AspectRatioScaler::ReferenceMode::Width;
  EXPECT_NEAR(scaler->ComputeScale(), 1.0f, 1e-5f);  // 1.25 clamped by the maximum
}

// The nickname comes from a received record, so its tags must not work as markup in the label.
// Neither opening tag may appear in the shown text, yet the name inside them must still be
// readable.
TEST_F(Texts, AServantsNicknameShowsAsWrittenNotAsMarkup) {
  SceneObject* o = UiTestScene::MakeRect("BattlePower", canvas->transform(), {0, 0}, {300, 100})->sceneObject();
  o->SetActive(false);
  auto* popup = o->AddComponent<UI::Common::UIBattlePowerPopup>();
  popup->_nameText = Label("name");
  o->SetActive(true);
  KVNF::PCControlSmBattlePower record;
  record.set_battle_power(1200);
  record.set_diff(200);
  record.set_actor_nickname("<color=#FF0000><size=200>GM</size></color>");
  popup->SetServantBattlePower(record);
  const std::string shown = popup->_nameText->text();
  EXPECT_EQ(shown.find("<c"), std::string::npos);
  EXPECT_EQ(shown.find("<s"), std::string::npos);
  EXPECT_NE(shown.find("GM"), std::string::npos);
}

}  // namespace texts_test
