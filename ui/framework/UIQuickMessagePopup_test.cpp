#include "ui/framework/UIQuickMessagePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/testing/UiTestInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/Manager.h"
#include "ui/framework/testing/UITestBed.h"

namespace quick_message_popup_test {

class QuickMessage : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    engine::Screen::SetResolution(1280, 720);
    // The client's own template, as the sample bundle set names it.
    AddTemplate(std::string(UIQuickMessagePopup::ViewOption().Path) + ".template", UIQuickMessagePopup::kBuilder,
                [](engine::SceneObject& root) { UIQuickMessagePopup::BuildTemplate(root); });
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  }

  // The bubble opened with the pointer at `at`.
  UIQuickMessagePopup* OpenAt(engine::Vector2 at) {
    // The pointer moves and a frame passes before Show, because Show reads the pointer position at
    // once to place the bubble.
    input.MoveTo(at);
    frames.Step();
    UIQuickMessagePopup* popup = UIQuickMessagePopup::OpenAndGet();
    if (popup) popup->Show("Full", [this] { log.push_back("closed"); });
    frames.Step();
    return popup;
  }
  static engine::Vector2 LowerLeft(UIQuickMessagePopup& popup) {
    const std::array<engine::Vector3, 4> corners = engine::RectTransform::Of(&popup)->GetWorldCorners();
    return engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
  }
  // Hide asks for the ButtonClick sound; the platform is expected to record it under this event
  // name.
  bool ClickSoundPlayed() const {
    return std::find(platform.played.begin(), platform.played.end(), "event:/es2d/ui/UI_common_click") !=
           platform.played.end();
  }

  engine::testing::UiTestInput input{frames, true};
  RecordingPlatform platform;
  // Each scoped face holds the address of the recorder above it. Members are destroyed in reverse
  // order, so the face goes before the object it points to.
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  std::vector<std::string> log;
};

TEST_F(QuickMessage, TheBubbleOpensAtThePointerWithItsMessageAndKeepsTwentyPixelsInsideTheScreen) {
  UIQuickMessagePopup* popup = OpenAt({10, 300});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_richTextLabelMessage->text(), "Full");
  // 420 wide around x 10 would start at -200: it moves right to start at 20.
  EXPECT_NEAR(LowerLeft(*popup).x, 20.0f, 0.01f);
  // At y 300 the 160 high bubble spans 220 to 380, inside the 720 pixels, so y is not shifted.
  EXPECT_NEAR(popup->transform()->position().y, 300.0f, 0.01f);
}

TEST_F(QuickMessage, APressOutsideClosesItWithTheClickAndItsCallbackUnlessATutorialPlays) {
  struct Case {
    const char* name;
    engine::Vector2 press;
    bool tutorial;
    bool closes;
  };
  // Opened at {640, 360}, the bubble covers x 430 to 850 and y 280 to 440, which leaves {100, 650}
  // outside it.
  for (const Case& c : std::vector<Case>{{"inside", {640, 360}, false, false},
                                         {"outside", {100, 650}, false, true},
                                         {"outside during a tutorial", {100, 650}, true, false}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    platform.played.clear();
    tutorials.isPlayingNormal = c.tutorial;
    UIQuickMessagePopup* popup = OpenAt({640, 360});
    ASSERT_NE(popup, nullptr);
    input.Press(c.press);
    frames.Step();
    input.Release();
    frames.Step();
    EXPECT_EQ(UIQuickMessagePopup::IsOpened(), !c.closes);
    EXPECT_EQ(log, c.closes ? std::vector<std::string>{"closed"} : std::vector<std::string>{});
    EXPECT_EQ(ClickSoundPlayed(), c.closes);
    // Cases that expect the popup to stay open would otherwise leave it for the next round.
    UIQuickMessagePopup::CloseAll(true);
    frames.Step();
  }
}

TEST_F(QuickMessage, ItsCloseButtonClosesItTheSameWay) {
  UIQuickMessagePopup* popup = OpenAt({640, 360});
  ASSERT_NE(popup, nullptr);
  // The handler is added in Start, so this relies on the frame stepped in OpenAt. No pointer press
  // is involved, which keeps the outside check out of the result.
  popup->_buttonClose->onClick.Invoke();
  EXPECT_FALSE(UIQuickMessagePopup::IsOpened());
  EXPECT_EQ(log, std::vector<std::string>{"closed"});
  EXPECT_TRUE(ClickSoundPlayed());
}

}  // namespace quick_message_popup_test
