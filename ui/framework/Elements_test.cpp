/*
 * Drives the UI elements through simulated frames and touches, then checks what their callbacks
 * recorded. The Elements fixture puts a recording client core and a recording camera behind the
 * service faces, and a frame hook copies engine time into that core, so waits and time-outs
 * advance as a test steps frames. LongPress and Fade build on it with a ready button and a ready
 * screen fade. Some effects are checked straight after the call and others after a step, and that
 * difference is part of what the tests pin down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/ElementLongPressButton.h"
#include "ui/framework/TextElement.h"
#include "ui/framework/TextHyperlinkClick.h"
#include "ui/framework/UICanvasControl.h"
#include "ui/framework/UIFadeInOut.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UIThrobber.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingInputCamera.h"
#include "util/MirelTimerEvent.h"

namespace elements_test {

using Core::UI::View::Element::ElementLongPressButton;
using Core::UI::View::Element::TextElement;
using Core::UI::View::Element::TextHyperlinkClick;
using engine::SceneObject;
using engine::testing::UiTestInput;
using engine::testing::UiTestScene;

class Elements : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The copy is made in the EarlyUpdate stage, so the fake clock stands still for the rest of
    // the frame.
    engine::Engine::AddFrameHook(engine::FrameStage::EarlyUpdate,
                                 [this] { core.realtime = static_cast<float>(engine::Time::realtimeSinceStartup()); });
  }
  // The client clock, sampled at the start of each frame as the main scene does.
  RecordingClientCore core;
  // Declared after core, so it is destroyed first and the face does not outlive the object it
  // points to.
  ScopedFace<ClientCoreFace> coreFace{&core};
  // The cut-scene player, for the fade's music check.
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
};

// ---------------------------------------------------------------------------
// Rich-text safety (player names and server texts)

TEST_F(Elements, EscapedTextCannotFormTags) {
  // No opening or closing tag may start in the result, while the visible name survives and text
  // without markup comes back unchanged.
  const std::string escaped = UIRichText::Escape("<color=red>Bob</color>");
  EXPECT_EQ(escaped.find("<c"), std::string::npos);
  EXPECT_EQ(escaped.find("</"), std::string::npos);
  EXPECT_NE(escaped.find("Bob"), std::string::npos);
  EXPECT_EQ(UIRichText::Escape("plain"), "plain");
  // Six or eight hex digits pass in either case. A valid start followed by more text fails, since
  // it could close the colour tag and open another; Colored then returns the bare text.
  EXPECT_TRUE(UIRichText::IsHexColor("FF00AA"));
  EXPECT_TRUE(UIRichText::IsHexColor("ff00aa80"));
  EXPECT_FALSE(UIRichText::IsHexColor("red"));
  EXPECT_FALSE(UIRichText::IsHexColor("FF00AA><size=90"));
  EXPECT_EQ(UIRichText::Colored("FF0000", "x"), "<color=#FF0000>x</color>");
  EXPECT_EQ(UIRichText::Colored("FF0000><b", "x"), "x");
}

// ---------------------------------------------------------------------------
// Hyperlink text element

TEST_F(Elements, HyperlinkMarkupIsColouredAndRecorded) {
  engine::Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
  SceneObject* o = UiTestScene::MakeRect("Text", canvas->transform(), {0, 0}, {400, 50})->sceneObject();
  auto* text = o->AddComponent<TextElement>();
  text->SetText("abc<hyperlink=shop>hello world</hyperlink> rest");
  EXPECT_EQ(text->OutputText(), "abc<color=blue>hello world</color> rest");
  ASSERT_EQ(text->Hyperlinks().size(), 1u);
  EXPECT_EQ(text->Hyperlinks()[0].Name, "shop");
  // Indices count in the output text, not the source: abc takes 3 characters and the opening
  // colour tag 12, so the link starts at 15, and its 11 characters put the exclusive end at 26.
  EXPECT_EQ(text->Hyperlinks()[0].StartIndex, 15);
  EXPECT_EQ(text->Hyperlinks()[0].EndIndex, 26);
  EXPECT_NE(o->GetComponent<TextHyperlinkClick>(), nullptr);
  EXPECT_EQ(text->SourceText(), "abc<hyperlink=shop>hello world</hyperlink> rest");
}

TEST_F(Elements, PlainTextHasNoClickCompanionUntilLinksAppear) {
  engine::Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
  SceneObject* o = UiTestScene::MakeRect("Text", canvas->transform(), {0, 0}, {400, 50})->sceneObject();
  auto* text = o->AddComponent<TextElement>();
  text->SetText("no links here");
  EXPECT_TRUE(text->Hyperlinks().empty());
  EXPECT_EQ(o->GetComponent<TextHyperlinkClick>(), nullptr);
  text->SetText("<hyperlink=a b>x</hyperlink>");  // a name with a space is no link
  EXPECT_TRUE(text->Hyperlinks().empty());
  EXPECT_EQ(text->OutputText(), "<hyperlink=a b>x</hyperlink>");
  text->SetText("<hyperlink=event>x</hyperlink>");
  EXPECT_NE(o->GetComponent<TextHyperlinkClick>(), nullptr);
  text->SetText("gone");
  // A frame passes before the check, which leaves room for a removal that is not finished inside
  // SetText.
  frames.Step();
  EXPECT_EQ(o->GetComponent<TextHyperlinkClick>(), nullptr);
}

TEST_F(Elements, ATapOnALinkReportsItsNameAndATapBetweenLinksNothing) {
  UiTestScene::MakeEventSystem();
  engine::Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
  engine::RectTransform* rect = UiTestScene::MakeRect("Text", canvas->transform(), {0, 0}, {600, 50});
  auto* text = rect->sceneObject()->AddComponent<TextElement>();
  text->SetText("<hyperlink=one>aaaa</hyperlink>            <hyperlink=two>bbbb</hyperlink>");
  std::vector<std::string> reported;
  text->OnCkickHyperlink = [&reported](const std::string& name) { reported.push_back(name); };
  // The link rectangles are read after a frame; at(1) throws, and so fails the test, if a link has
  // fewer than two.
  frames.Step();
  ASSERT_EQ(text->Hyperlinks().size(), 2u);
  const engine::Rect first = text->Hyperlinks()[0].Colliders.at(1);
  const engine::Rect second = text->Hyperlinks()[1].Colliders.at(1);
  // Local points (pivot at the origin) to the screen, from the frame's centre.
  const engine::Vector2 centre = UiTestScene::CentreOf(rect);
  const engine::Rect local = rect->rect();
  // Moves a local point by the offset between the rect's local middle and its middle on screen, so
  // the local middle maps to centre. No scale is applied, so one local unit has to equal one
  // screen unit.
  const auto screen = [&](float x, float y) {
    return engine::Vector2{centre.x + x - (local.x + local.width / 2), centre.y + y - (local.y + local.height / 2)};
  };
  const float middleY = first.y + first.height / 2;
  const engine::Rect& firstLast = text->Hyperlinks()[0].Colliders.back();
  // The gap runs from the right edge of the first link's last rectangle to the left edge of the
  // second link's first one. Without a real gap the midpoint tapped below could lie on a link.
  const float firstEnd = firstLast.x + firstLast.width;
  const float secondStart = text->Hyperlinks()[1].Colliders.front().x;
  ASSERT_LT(firstEnd, secondStart);
  struct Case {
    const char* where;
    engine::Vector2 point;
    std::vector<std::string> reported;
  };
  const std::vector<Case> cases = {
      {"on the first link", screen(first.x + first.width / 2, middleY), {"one"}},
      {"on the second link", screen(second.x + second.width / 2, middleY), {"two"}},
      {"between the links", screen((firstEnd + secondStart) / 2, middleY), {}},
  };
  UiTestInput input(frames);
  for (const Case& c : cases) {
    reported.clear();
    input.Tap(c.point);
    EXPECT_EQ(reported, c.reported) << c.where;
  }
}

// ---------------------------------------------------------------------------
// Long-press button

class LongPress : public Elements {
 protected:
  void SetUp() override {
    Elements::SetUp();
    // A fixed step of 1/60 second makes the expected waits whole numbers of frames: 60, 59 and 58.
    frames.SetFrameDelta(1.0 / 60.0);
    UiTestScene::MakeEventSystem();
    engine::Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
    engine::Image* image = UiTestScene::MakeImage("Hold", canvas->transform(), {0, 0}, {100, 100});
    button = image->sceneObject()->AddComponent<ElementLongPressButton>();
    // State and time are pushed together, so index i in both lists belongs to the same signal;
    // PressTimes relies on that.
    button->AddOnPressed([this](std::uint32_t state) {
      states.push_back(state);
      times.push_back(ClientCoreFace::Get().RealtimeSinceStartup());
    });
    button->AddOnPressProgress([this](float p) { progress.push_back(p); });
    centre = UiTestScene::CentreOf(engine::RectTransform::Of(image));
  }

  std::vector<float> PressTimes() const {
    std::vector<float> t;
    for (std::size_t i = 0; i < states.size(); ++i)
      if (states[i] == ElementLongPressButton::PressState::OnPress) t.push_back(times[i]);
    return t;
  }

  ElementLongPressButton* button = nullptr;
  std::vector<std::uint32_t> states;
  std::vector<float> times;
  std::vector<float> progress;
  engine::Vector2 centre;
};

TEST_F(LongPress, ATapGivesStartAndEndOnly) {
  UiTestInput input(frames);
  // Half a second is shorter than the first one-second wait, so the log holds start (1) and end
  // (2) with no press (3) between them.
  input.LongPress(centre, 0.5);
  EXPECT_EQ(states, (std::vector<std::uint32_t>{1, 2}));
  ASSERT_FALSE(progress.empty());
  for (float p : progress) EXPECT_LT(p, 1.0f);
}

TEST_F(LongPress, HoldingRepeatsFasterEachTime) {
  UiTestInput input(frames);
  // Each wait is one frame shorter than the last, so presses are due about 1.0, 1.983 and 2.95
  // seconds after the start, and a 3-second hold just fits three.
  input.LongPress(centre, 3.0);
  const std::vector<float> presses = PressTimes();
  ASSERT_GE(presses.size(), 3u);
  const float start = times.front();
  EXPECT_NEAR(presses[0] - start, 1.0f, 1.5f / 60.0f);
  EXPECT_NEAR(presses[1] - presses[0], 1.0f - 1.0f / 60.0f, 1.5f / 60.0f);
  EXPECT_NEAR(presses[2] - presses[1], 1.0f - 2.0f / 60.0f, 1.5f / 60.0f);
  EXPECT_EQ(states.back(), ElementLongPressButton::PressState::OnEnd);
}

TEST_F(LongPress, TriggerOnlyOncePressesOnce) {
  button->IsTriggerOnlyOnce = true;
  UiTestInput input(frames);
  // Five seconds would fit several repeats, yet a single press (3) comes between start (1) and end
  // (2).
  input.LongPress(centre, 5.0);
  EXPECT_EQ(states, (std::vector<std::uint32_t>{1, 3, 2}));
}

TEST_F(LongPress, ASecondPressRestartsTheSequenceWithoutEndingTheFirst) {
  UiTestInput input(frames);
  input.Press(centre, 0);
  frames.Step();
  frames.StepSeconds(0.5);
  // By the check below about a second has passed since the first press but only half a second
  // since this one, so a press signal there would mean that the wait had not restarted.
  input.Press(centre, 1);
  frames.Step();
  frames.StepSeconds(0.5);
  EXPECT_EQ(states, (std::vector<std::uint32_t>{1, 1})) << "no end for the first press, no press signal yet";
  // Two pointers are released, yet one end signal follows, because the second press took over the
  // first one's sequence.
  input.Release(1);
  frames.Step();
  input.Release(0);
  frames.Step();
  EXPECT_EQ(states, (std::vector<std::uint32_t>{1, 1, 2}));
}

TEST_F(LongPress, NotInteractableIgnoresPresses) {
  button->IsInteractable = false;
  UiTestInput input(frames);
  input.LongPress(centre, 1.5);
  EXPECT_TRUE(states.empty());
}

// ---------------------------------------------------------------------------
// Screen fade

class Fade : public Elements {
 protected:
  void SetUp() override {
    Elements::SetUp();
    fade = UIFadeInOut::Create(nullptr);
    image = fade->backImage.Get();
    canvas = fade->sceneObject()->GetComponent<engine::Canvas>();
  }
  engine::Canvas* canvas = nullptr;
  UIFadeInOut* fade = nullptr;
  engine::Image* image = nullptr;
};

TEST_F(Fade, InstantOnlyFadeOutHoldsTheMusicUntilFadeIn) {
  int finished = 0;
  // Zero duration completes inside the call, so the callback is counted with no frame in between.
  // The last argument, true, is what holds back the music answer below.
  fade->FadeOut([&] { ++finished; }, 0.0f, true);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
  EXPECT_TRUE(fade->IsFadeOut());
  EXPECT_TRUE(fade->IsUseCanvas());
  std::vector<bool> music;
  fade->CheckPlayMainBGM([&](bool b) { music.push_back(b); });
  frames.Step(5);
  EXPECT_TRUE(music.empty());
  // The held answer arrives inside FadeIn itself, before its half second has run.
  fade->FadeIn(nullptr, 0.5f);
  EXPECT_EQ(music, (std::vector<bool>{true}));
}

TEST_F(Fade, FadeInTakesItsTimeThenHidesTheImage) {
  fade->FadeOut(nullptr, 0.0f, false);
  bool done = false;
  bool shownAtCallback = false;
  fade->FadeIn(
      [&] {
        done = true;
        // Sampled in the callback: the image must still be active there and inactive afterwards,
        // which fixes the order of callback and hiding.
        shownAtCallback = image->sceneObject()->activeSelf();
      },
      0.5f);
  frames.Step(8);
  EXPECT_FALSE(done);
  EXPECT_GT(fade->Alpha(), 0.0f);
  EXPECT_LT(fade->Alpha(), 1.0f);
  frames.StepUntil([&] { return done; }, 30);
  EXPECT_TRUE(shownAtCallback);
  EXPECT_FALSE(image->sceneObject()->activeSelf());
  EXPECT_FALSE(fade->IsFade());
  EXPECT_FALSE(fade->IsUseCanvas());
}

TEST_F(Fade, StopDuringAFadeOutNeverCallsItsCallback) {
  bool called = false;
  fade->FadeOut([&] { called = true; }, 1.0f, false);
  frames.Step(5);
  fade->Stop();
  frames.Step(60);
  EXPECT_FALSE(called);
  EXPECT_FALSE(image->sceneObject()->activeSelf());
  EXPECT_FALSE(fade->IsFade());
}

TEST_F(Fade, ScreenStaysBlackAfterAFadeOutAndALateFadeOutStillCallsBack) {
  bool first = false;
  fade->FadeOut([&] { first = true; }, 0.3f, false);
  frames.Step(20);
  EXPECT_TRUE(first);
  EXPECT_TRUE(fade->IsFade());
  EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
  bool second = false;
  fade->FadeOut([&] { second = true; }, 0.3f, false);  // already black
  EXPECT_TRUE(second);
}

TEST_F(Fade, ItsCanvasCoversTheScreenOverTheOthersAndIsDrawnOnlyWhileAFadeNeedsIt) {
  EXPECT_FALSE(canvas->IsDrawn());
  EXPECT_FALSE(image->sceneObject()->activeSelf());
  UiTestScene::MakeCanvas("Other", UIFadeInOut::kSortingOrder - 1);
  fade->FadeOut(nullptr, 0.2f, false);
  EXPECT_TRUE(canvas->IsDrawn());
  EXPECT_GT(canvas->effectiveSortingOrder(), UIFadeInOut::kSortingOrder - 1);
  const auto corners = engine::RectTransform::Of(image)->GetWorldCorners();
  // Corners 0 and 2 are diagonal, so these four values pin the rectangle to the whole screen.
  EXPECT_FLOAT_EQ(corners[0].x, 0.0f);
  EXPECT_FLOAT_EQ(corners[0].y, 0.0f);
  EXPECT_FLOAT_EQ(corners[2].x, static_cast<float>(engine::Screen::width()));
  EXPECT_FLOAT_EQ(corners[2].y, static_cast<float>(engine::Screen::height()));
  frames.Step(10);
  EXPECT_TRUE(canvas->IsDrawn()) << "the black screen stays drawn";
  bool cleared = false;
  fade->FadeIn([&] { cleared = true; }, 0.2f);
  ASSERT_TRUE(frames.StepUntil([&] { return cleared; }, 30));
  EXPECT_FALSE(canvas->IsDrawn());
}

TEST_F(Fade, MusicCheckWithoutOnlyFadeOutAnswersAtOnce) {
  camera.loaded = true;  // a cut scene plays
  std::vector<bool> music;
  // With no fade-out before it, the check runs its callback inside the call, so each answer
  // follows the camera's loaded value at that moment.
  fade->CheckPlayMainBGM([&](bool b) { music.push_back(b); });
  camera.loaded = false;
  fade->CheckPlayMainBGM([&](bool b) { music.push_back(b); });
  EXPECT_EQ(music, (std::vector<bool>{true, false}));
}

// ---------------------------------------------------------------------------
// Busy indicator: hide callbacks and the time-out

TEST_F(Elements, HideCallbacksCollectAcrossStartsAndRunAtTheNextStop) {
  int hidden = 0;
  UIThrobber::StartIndicator([&] { ++hidden; });
  // The second start adds its callback instead of replacing the first: 1 + 10 = 11. The first stop
  // uses both up, so the next one leaves the sum alone.
  UIThrobber::StartIndicator([&] { hidden += 10; });
  EXPECT_EQ(hidden, 0);
  UIThrobber::StopIndicator();
  EXPECT_EQ(hidden, 11);
  UIThrobber::StopIndicator();
  EXPECT_EQ(hidden, 11);
}

TEST_F(Elements, TheIndicatorStopsItselfAfterItsTimeOut) {
  int hidden = 0;
  UIThrobber::StartIndicator([&] { ++hidden; }, false, true, true, 2.0f);
  // Ends at the callback or after 100 frames, so a time-out that does not fire gives a failed
  // check, not a hang. The timer is updated by hand after the frame has refreshed the clock.
  for (int i = 0; i < 100 && hidden == 0; ++i) {
    frames.Step();
    MirelTimerEvent::Update();
  }
  EXPECT_EQ(hidden, 1);
  EXPECT_NEAR(ClientCoreFace::Get().RealtimeSinceStartup(), 2.0f, 0.1f);
}

}  // namespace elements_test
