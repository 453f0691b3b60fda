/*
 * Checks that a second text replaces the first on the open view and restarts its countdown, by
 * stepping time around the 3-second limit.
 */
#include "features/tutorials/directing/UIChangeDark.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RichTextLabel.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingPlatform.h"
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
  ScopedFace<PlatformFace> platformFace{&platform};
};

TEST_F(UIChangeDarkTest, ASecondTextShowsAndTheViewClosesThreeSecondsAfterIt) {
  UIChangeDark::Play("It grows dark");
  UIChangeDark* view = UIChangeDark::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_textMessage->text(), "It grows dark");
  frames.StepSeconds(2.0);
  // Played while the view is still open, 2 seconds into the first countdown, so the new text has
  // to restart it.
  UIChangeDark::Play("Darker still");
  EXPECT_EQ(UIChangeDark::Get()->_textMessage->text(), "Darker still");
  frames.StepSeconds(2.0);
  EXPECT_TRUE(UIChangeDark::IsOpened());
  // Brings the time since the second text to 3.5 seconds, past the limit.
  frames.StepSeconds(1.5);
  EXPECT_FALSE(UIChangeDark::IsOpened());
}

}  // namespace
