#include "ui/framework/MirelPortraitControl.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingWidgets.h"

namespace {

class PortraitContents : public engine::testing::EngineTest {
 protected:
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  MirelPortraitControl control;
};

// The portrait chat goes through the chat panel's own show and hide (the
// show brings it over the HUD canvas's other children); only the way into
// portrait hides the top bar.
TEST_F(PortraitContents, ThePortraitChatShowsAndHidesThroughTheChat) {
  control.ShowPortraitContents(true);
  EXPECT_TRUE(chat.Has("ShowPortraitChatting(true)"));
  EXPECT_EQ(widgets.Count("HideContentsTopbar"), 1);

  widgets.calls.clear();
  control.ShowPortraitContents(false);
  EXPECT_TRUE(chat.Has("ShowPortraitChatting(false)"));
  EXPECT_EQ(widgets.Count("HideContentsTopbar"), 0);
}

}  // namespace
