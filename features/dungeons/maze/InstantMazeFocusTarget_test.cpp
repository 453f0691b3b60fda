// The maze HUD's focus target against live actors: the target's portrait.
#include <gtest/gtest.h>

#include <string>

#include "actor/MirelActor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/dungeons/maze/UIHUDInstantMazeFocusTarget.h"
#include "features/dungeons/maze/testing/MazeTargetTestBed.h"
#include "net/connector/records/control_content.pb.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingAssets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/hud/target/testing/TargetTestBed.h"

namespace {

using target_test::kMonsterKey;
using target_test::kMonsterType;

// Portrait() goes from the thumbnail image to the scene object that carries it, because the widget
// shows and hides that object and a sprite alone would not tell whether the player sees it.
class InstantMazeFocusTargetTest : public maze_test::MazeTargetTestBed<UIHUDInstantMazeFocusTarget> {
 protected:
  engine::SceneObject* Portrait() const { return widget->_imageTargetThumbnail->sceneObject(); }
};

// SetFocusTarget only asks for the fox's picture. The recorder holds the request until
// CompleteAll, so the test can look at the widget in between.
TEST_F(InstantMazeFocusTargetTest, ThePortraitShowsWhenItsPictureArrives) {
  ASSERT_NE(SpawnOther(9, kFoxKey, kMonsterType), nullptr);
  widget->SetFocusTarget(9);
  EXPECT_EQ(widget->ActorKey(), kFoxKey);
  EXPECT_FALSE(Portrait()->activeSelf()) << "hidden while the picture loads";
  ASSERT_EQ(assets.PendingPaths(), std::vector<std::string>{"Portrait/fox.png"});
  assets.CompleteAll();
  EXPECT_TRUE(Portrait()->activeSelf());
  EXPECT_EQ(widget->_imageTargetThumbnail->sprite(), assets.SpriteOf("Portrait/fox.png"));
}

TEST_F(InstantMazeFocusTargetTest, ATargetWithoutAPortraitKeepsItHiddenAndALatePictureIsReleased) {
  ASSERT_NE(SpawnOther(9, kFoxKey, kMonsterType), nullptr);
  ASSERT_NE(SpawnOther(7, kMonsterKey, kMonsterType), nullptr);
  widget->SetFocusTarget(9);
  // The target changes while the fox's request is still pending, so its picture arrives for a
  // target that has been replaced. Completing the load before this call would test a plain arrival
  // instead.
  widget->SetFocusTarget(7);
  EXPECT_EQ(widget->ActorKey(), kMonsterKey);
  assets.CompleteAll();
  EXPECT_FALSE(Portrait()->activeSelf());
  EXPECT_EQ(assets.released.size(), 1u) << "the fox's picture came for a target no longer shown";
}

TEST_F(InstantMazeFocusTargetTest, AFallenTargetThatCanBeRescuedKeepsItsGaugeAndAnotherIsDropped) {
  MirelActor* fox = SpawnOther(9, kFoxKey, kMonsterType);
  ASSERT_NE(fox, nullptr);
  widget->SetFocusTarget(9);
  presentation.rescuable.insert(9);
  // This report leaves the fox at 0 of 100 hit points, so the gauge falls to 0. Because 9 is
  // listed as rescuable, it stays the target and no death mark shows.
  fox->PlayerData().EventChangeHp.Invoke(9, 50, 0, 100);
  EXPECT_EQ(widget->CurTarget(), std::optional<std::int64_t>(9));
  EXPECT_FLOAT_EQ(widget->_imageTargetHp->fillAmount(), 0.0f);
  EXPECT_FALSE(widget->_deathMark->activeSelf());

  presentation.rescuable.clear();
  // The hit points are still 0, but a new report makes the widget decide again, now with 9 no
  // longer rescuable.
  fox->PlayerData().EventChangeHp.Invoke(9, 0, 0, 100);
  EXPECT_FALSE(widget->CurTarget().has_value());
  EXPECT_TRUE(widget->_deathMark->activeSelf());
  EXPECT_TRUE(presentation.Has("HideHeadInfo(9)")) << "the dropped target's plate gives up the focus look";
}

TEST_F(InstantMazeFocusTargetTest, AReadyEntryThatDropsTheTargetAndNamesNoActorHidesTheFrame) {
  ASSERT_NE(SpawnOther(9, kFoxKey, kMonsterType), nullptr);
  widget->SetFocusTarget(9);
  ASSERT_TRUE(widget->_targetFrame->activeSelf());
  KVNF::PCControlInstanceDungeon_Control entry;
  entry.set_type(UIHUDInstantMazeFocusTarget::kFocusControlType);
  entry.set_status(0);  // ready
  // 0 names nobody and 55 is an id this test never spawned. The first pass drops target 9, and the
  // second checks an unresolved id with no target left.
  for (const std::int64_t named : {std::int64_t{0}, std::int64_t{55}}) {
    entry.set_value(named);
    widget->SetStatus(entry);
    EXPECT_FALSE(widget->CurTarget().has_value()) << named;
    EXPECT_FALSE(widget->_targetFrame->activeSelf()) << "no actor " << named << " to show";
  }
  // Actor 9 is still alive, so an entry naming it must bring the frame back; hiding is not final.
  entry.set_value(9);
  widget->SetStatus(entry);
  EXPECT_EQ(widget->CurTarget(), std::optional<std::int64_t>(9));
  EXPECT_TRUE(widget->_targetFrame->activeSelf());
}

}  // namespace
