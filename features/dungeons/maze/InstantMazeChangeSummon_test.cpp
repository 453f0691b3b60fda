// The focus target's sister widget against live actors.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "actor/MirelActor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/UIHUDInstantMazeChangeSummon.h"
#include "features/dungeons/maze/testing/MazeTargetTestBed.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/hud/target/testing/TargetTestBed.h"

namespace {

using target_test::kMonsterKey;
using target_test::kMonsterType;
using M = MirelInstantDungeonManager;

constexpr int kSummonFoxKey = maze_test::MazeTargetTestBed<UIHUDInstantMazeChangeSummon>::kFoxKey;
constexpr int kStatusActivated = 4;

// Each recorder is declared before the ScopedFace that points to it, and the manager comes last.
// Members are built in this order and destroyed in reverse, so the recorders outlive both their
// faces and the manager.
class InstantMazeChangeSummonTest : public maze_test::MazeTargetTestBed<UIHUDInstantMazeChangeSummon> {
 protected:
  bool ButtonUsable() const { return widget->_buttonFocusTarget->interactable(); }

  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  M manager;
};

// The fox is spawned with 50 of 100 health, which is where the expected gauge of 0.5 comes from.
// The frame's state is read before the status arrives, because the test asks that it be unchanged
// and not that it be shown or hidden.
TEST_F(InstantMazeChangeSummonTest, TheServantNamedByTheStatusShowsOnlyWhileNoTargetIs) {
  ASSERT_NE(SpawnOther(9, kSummonFoxKey, kMonsterType, 50, 100), nullptr);
  ASSERT_NE(SpawnOther(7, kMonsterKey, kMonsterType), nullptr);
  const bool frameShown = widget->_targetFrame->activeSelf();
  widget->SetStatus(0, 9);
  EXPECT_EQ(widget->CurTarget(), std::optional<std::int64_t>(9));
  EXPECT_EQ(widget->_targetFrame->activeSelf(), frameShown) << "the status takes the target alone";
  EXPECT_TRUE(assets.PendingPaths().empty()) << "no portrait";
  EXPECT_FLOAT_EQ(widget->_imageTargetHp->fillAmount(), 0.5f);
  // Actor 7 exists as well, so the target stays at 9 because one is already held, not because the
  // new key finds nobody.
  widget->SetStatus(0, 7);
  EXPECT_EQ(widget->CurTarget(), std::optional<std::int64_t>(9)) << "a shown target stays";
}

// Actors 9 and 8 share one actor key while 7 has another. The first portrait request is completed
// before the switch to 8, so any path pending after it could only be a new request.
TEST_F(InstantMazeChangeSummonTest, APickWhileActivatedIsIgnoredAndThePortraitLoadsOncePerKind) {
  ASSERT_NE(SpawnOther(9, kSummonFoxKey, kMonsterType), nullptr);
  ASSERT_NE(SpawnOther(8, kSummonFoxKey, kMonsterType), nullptr);
  ASSERT_NE(SpawnOther(7, kMonsterKey, kMonsterType), nullptr);
  widget->SetFocusTarget(9);
  ASSERT_EQ(assets.PendingPaths().size(), 1u);
  assets.CompleteAll();
  widget->SetFocusTarget(8);
  EXPECT_EQ(widget->CurTarget(), std::optional<std::int64_t>(8));
  EXPECT_TRUE(assets.PendingPaths().empty()) << "the same kind keeps its portrait";

  // The status names 0 and a target is already held, so this call serves only to set the activated
  // state for the pick that follows.
  widget->SetStatus(kStatusActivated, 0);
  widget->SetFocusTarget(7);
  EXPECT_EQ(widget->CurTarget(), std::optional<std::int64_t>(8));
  widget->SetFocusTarget(std::nullopt);
  EXPECT_FALSE(widget->CurTarget().has_value()) << "no actor empties it even while activated";
  EXPECT_FALSE(widget->_targetFrame->activeSelf());
}

// Both actors stay alive while the target moves from 9 to 7, so a subscription left on the fox
// would still reach the widget.
TEST_F(InstantMazeChangeSummonTest, AFallenTargetIsDroppedAndTheOldTargetNoLongerMovesTheGauge) {
  MirelActor* fox = SpawnOther(9, kSummonFoxKey, kMonsterType);
  MirelActor* wolf = SpawnOther(7, kMonsterKey, kMonsterType);
  ASSERT_TRUE(fox && wolf);
  widget->SetFocusTarget(9);
  widget->SetFocusTarget(7);
  // If the widget still listened to the fox, a fall to 10 of 100 would set the gauge to 0.1. It
  // has to stay at the wolf's full 1.0.
  fox->PlayerData().EventChangeHp.Invoke(9, 100, 10, 100);
  EXPECT_FLOAT_EQ(widget->_imageTargetHp->fillAmount(), 1.0f);
  // Health reaching 0 on the current target is what drops it, and the gauge and head info are
  // expected to go with it.
  wolf->PlayerData().EventChangeHp.Invoke(7, 100, 0, 100);
  EXPECT_FALSE(widget->CurTarget().has_value());
  EXPECT_FALSE(widget->_imageTargetHp->sceneObject()->activeSelf());
  EXPECT_TRUE(presentation.Has("HideHeadInfo(7)"));
}

// The timer starts with 1 of 5 seconds already counted. One more second gives (1 + 1) / 5 = 0.4,
// which the two bounds enclose, whereas a start from zero would give 0.2. Four further seconds
// pass the end, so the gauge hides and the button is usable again.
TEST_F(InstantMazeChangeSummonTest, TheCoolDownGaugeFillsWithTheButtonUnusableUntilItsEnd) {
  widget->SetTimer(1.0f, 5.0f);
  EXPECT_FALSE(ButtonUsable());
  frames.StepSeconds(1.0);
  EXPECT_GT(widget->_imageFocusTimer->fillAmount(), 0.3f);
  EXPECT_LT(widget->_imageFocusTimer->fillAmount(), 0.5f);
  frames.StepSeconds(4.0);
  EXPECT_TRUE(ButtonUsable());
  EXPECT_FALSE(widget->_imageFocusTimer->sceneObject()->activeSelf());
  widget->SetTimer(0.0f, -1.0f);
  EXPECT_TRUE(ButtonUsable()) << "a negative wait starts no gauge";
}

TEST_F(InstantMazeChangeSummonTest, TheButtonOrdersTheFocusOnTheTargetAndItsAnswerLocksIt) {
  // No target is set yet, so the click must end in a message and send no request.
  widget->_buttonFocusTarget->onClick.Invoke();
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(comn_FailMsg_skillTargetEmpty)"));
  EXPECT_TRUE(connector.SentOf<KVNF::cs_instance_dungeon_control_req>().empty());

  ASSERT_NE(SpawnOther(9, kSummonFoxKey, kMonsterType), nullptr);
  widget->SetFocusTarget(9);
  widget->_buttonFocusTarget->onClick.Invoke();
  const auto sent = connector.SentOf<KVNF::cs_instance_dungeon_control_req>();
  // The recorder also covers the earlier click, so a count of one confirms again that only the
  // click with a target sent something.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->control_type(), M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ACTION);
  // The second value is the target's id, 9, as passed to SetFocusTarget.
  EXPECT_EQ(std::vector<std::int64_t>(sent[0]->control_type_value().begin(), sent[0]->control_type_value().end()),
            (std::vector<std::int64_t>{1, 9}));

  // The refusal is answered first because the accepted answer leaves the button locked, and a
  // refusal checked after it could not show that it leaves the button usable. The accepted answer
  // differs only in leaving the result unset.
  KVNF::sc_instance_dungeon_control_res refused;
  refused.set_result(3);
  refused.set_control_type(M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ACTION);
  widget->OnControlAnswer(refused);
  EXPECT_TRUE(ButtonUsable());
  KVNF::sc_instance_dungeon_control_res done;
  done.set_control_type(M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ACTION);
  widget->OnControlAnswer(done);
  EXPECT_FALSE(ButtonUsable());
}

}  // namespace
