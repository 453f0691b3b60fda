/*
 * Drives the darkening text view and the content-unlocked banner on a test bed whose time moves
 * only as frames are stepped. Each fixture registers its view's template, packs it and puts
 * recording services in place; a test then opens the view through its play call and checks its
 * text and open state as time passes.
 */
#include "features/tutorials/directing/UIChangeDark.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RichTextLabel.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "features/tutorials/directing/ContentOpenPlay.h"
#include "features/tutorials/directing/UIContentOpen.h"
#include "ui/framework/Manager.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

class UIChangeDarkTest : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    AddTemplate(std::string(UIChangeDark::kTemplatePath) + ".template", "UIChangeDark", UIChangeDark::BuildTemplate);
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  }
  RecordingPlatform platform;
  // Declared after the recording it points to, so it is destroyed first.
  ScopedFace<PlatformFace> platformFace{&platform};
};

TEST_F(UIChangeDarkTest, ASecondTextShowsAndTheViewClosesThreeSecondsAfterIt) {
  UIChangeDark::Play("It grows dark");
  UIChangeDark* view = UIChangeDark::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_textMessage->text(), "It grows dark");
  frames.StepSeconds(2.0);
  UIChangeDark::Play("Darker still");
  EXPECT_EQ(UIChangeDark::Get()->_textMessage->text(), "Darker still");
  // Four seconds after the first text but two after the second: a countdown that had not restarted
  // would have closed the view by now.
  frames.StepSeconds(2.0);
  EXPECT_TRUE(UIChangeDark::IsOpened());
  frames.StepSeconds(1.5);
  EXPECT_FALSE(UIChangeDark::IsOpened());
}

}  // namespace

namespace {

class UIContentOpenTest : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    strings.texts["comn_contentsOpen_act1"] = "{0} is open";
    strings.texts["comn_contentsOpen_act2"] = "OPEN";
    strings.texts["postbox"] = "The post box";
    AddTemplate(std::string(UIContentOpen::kTemplatePath) + ".template", "UIContentOpen", UIContentOpen::BuildTemplate);
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  }
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
};

TEST_F(UIContentOpenTest, TheBannerOpensAFrameLaterAndClosesWhenItsAnimationHasRun) {
  ContentOpenPlay::Play("postbox");
  // The play call does not open the banner at once, so frames are stepped before the view is
  // fetched.
  EXPECT_FALSE(UIContentOpen::IsOpened());
  frames.Step();
  frames.Step();
  UIContentOpen* view = UIContentOpen::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_richTextLabelMessage->text(), "The post box is open");
  EXPECT_EQ(view->_richTextLabelOpen->text(), "OPEN");
  frames.StepSeconds(UIContentOpen::kOpenSeconds - 0.5f);
  EXPECT_TRUE(UIContentOpen::IsOpened());
  // The steps before reach 2.0 of the animation's 2.5 seconds; this one goes past its end.
  frames.StepSeconds(1.0);
  EXPECT_FALSE(UIContentOpen::IsOpened());
}

}  // namespace
