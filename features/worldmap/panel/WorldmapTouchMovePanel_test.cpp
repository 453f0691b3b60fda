/*
 * Presses a real WorldmapTouchMovePanel inside and outside through simulated input, frame by
 * frame, and counts how often its action runs.
 */
#include "features/worldmap/panel/WorldmapTouchMovePanel.h"

#include <gtest/gtest.h>

#include "engine/core/ScopedLogLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

class WorldmapTouchMovePanelTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    strings.texts = {{"UI_floormove_walking", "Walk"}};
    // The size of 200 by 110 gives the outside check its rectangle. The object is inactive when
    // Build gets it and stays so until Show.
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("_touchMovePanel");
    engine::RectTransform::Of(object)->SetSizeDelta({200, 110});
    object->SetActive(false);
    panel = WorldmapTouchMovePanel::Build(*object);
    frames.Step();
  }
  void Show(int* runs) {
    panel->Show({400, 300, 0}, [runs] { ++*runs; });
    frames.Step();
  }

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  engine::testing::UiTestInput input{frames};
  WorldmapTouchMovePanel* panel = nullptr;
};

TEST_F(WorldmapTouchMovePanelTest, ItsButtonWalksOnceAndAPressOutsideClosesItWithoutWalking) {
  int first = 0, second = 0;
  Show(&first);
  EXPECT_EQ(panel->_moveText->text(), "Walk");
  // This point lies 20 and 10 from the shown position 400, 300 and so inside the panel, while 20,
  // 20 further down is far outside. The pointer is read in Update, so a frame has to pass after
  // each press.
  input.Press({420, 310});
  frames.Step();
  EXPECT_TRUE(panel->IsShow()) << "a press inside keeps it";
  input.Release();
  frames.Step();
  // Invoke goes through the listener made in Build; the direct OnClickButton call further down
  // skips it.
  panel->_buttonMove->onClick.Invoke();
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(panel->IsShow());

  Show(&first);
  input.Press({20, 20});
  frames.Step();
  EXPECT_FALSE(panel->IsShow()) << "the first frame of a hold outside closes it";
  input.Release();
  frames.Step();
  EXPECT_EQ(first, 1);

  Show(&second);
  panel->OnClickButton();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1) << "a new show runs only its own action";
}

TEST_F(WorldmapTouchMovePanelTest, AForcedTutorialKeepsItOpen) {
  int runs = 0;
  Show(&runs);
  // The flag makes Update return before its outside check, so even two frames of a hold at 20, 20
  // leave the panel open.
  tutorials.isPlayingNormal = true;
  input.Press({20, 20});
  frames.Step(2);
  EXPECT_TRUE(panel->IsShow());
  input.Release();
  frames.Step();
}

}  // namespace
