/*
 * Tests the target buttons through an open skill HUD panel, with taps sent to the buttons' screen
 * centres and results read from recording doubles. Portrait loads wait in the assets double until
 * CompleteAll, so a test decides when and in which order the answers arrive. Actors are bare
 * objects with a key and a row, which is what ShowTargetCancelBtn reads.
 */
#include "combat/ui/hud/UITargetBtnHUD.h"

#include <gtest/gtest.h>

#include <memory>

#include "actor/MirelActor.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "data/rows/GameActorData.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "net/connector/records/channel.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using engine::testing::UiTestScene;

class UITargetBtnHUDTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The template has to be added before Pack, and the panel can be opened only after it.
    AddTemplate(std::string(UISkillHUDPanel::kTemplatePath) + ".template", "UISkillHUDPanel",
                UISkillHUDPanel::BuildTemplate);
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    panel = UISkillHUDPanel::OpenAndGet();
    ASSERT_NE(panel, nullptr);
    // Start adds the click handlers, so a frame passes before a test taps anything.
    frames.Step();
    group = panel->_uiTargetBtnHUD.Get();
    ASSERT_NE(group, nullptr);
  }
  void TearDown() override {
    {
      engine::testing::LogCapture quiet;
      // The panel is closed while the doubles still live, because the group's OnDestroy hands its
      // portrait back through AssetsFace. The inner block ends the log capture before the base is
      // torn down.
      UISkillHUDPanel::CloseAll(true);
      frames.Step();
    }
    WidgetsTestBed::TearDown();
  }

  // An actor of the row `key` with a portrait, never woken.
  MirelActor* Actor(int key, const char* portrait) {
    engine::SceneObject* o = engine::SceneObject::Create("Actor" + std::to_string(key));
    // Switched off before the component is added; added to an active object, the actor would wake.
    o->SetActive(false);
    auto* actor = o->AddComponent<MirelActor>();
    auto row = std::make_shared<GameActorData>();
    row->portraitIcon = portrait;
    actor->SetActorKey(key);
    actor->SetActorData(row);
    return actor;
  }
  // Counts the loads still waiting, not those ever made: after CompleteAll it is back to 0. Loads
  // outside Portrait/ are left out.
  int PortraitLoads() const {
    int n = 0;
    for (const auto& r : assets.pending) n += r.path.starts_with("Portrait/") ? 1 : 0;
    return n;
  }
  bool Played(const char* sound) const {
    for (const auto& s : platform.played) {
      if (s == sound) return true;
    }
    return false;
  }

  // Each double is declared before the face that points to it. Members are destroyed in reverse
  // order, so the face goes first.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  UISkillHUDPanel* panel = nullptr;
  UITargetBtnHUD* group = nullptr;
};

TEST_F(UITargetBtnHUDTest, ALockOnTapWhileLockOnIsOffShowsTheMessageAndSelectsNothing) {
  group->SetEnableLockTargetBtn(false);
  EXPECT_NEAR(group->_targetLockOnImgArray[0]->color().a, UITargetBtnHUD::kDisabledAlpha, 1e-4f);
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(group->_button.Get())));
  EXPECT_TRUE(Played("event:/se2d/ui/ui_focus"));
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(comn_FailMsg_skillTargetEmpty)"));
  group->SetEnableLockTargetBtn(true);
  EXPECT_NEAR(group->_targetLockOnImgArray[0]->color().a, 1.0f, 1e-4f);
  // The first tap's message is still on record; without this clear the last check would find it.
  hud.calls.clear();
  panel->OnClickTargetLockOn();
  EXPECT_FALSE(hud.Has("OpenTopMessageByKey(comn_FailMsg_skillTargetEmpty)"));
}

TEST_F(UITargetBtnHUDTest, TheCancelButtonSendsAReserveTargetForNoTarget) {
  // A null target is enough here, since the button is shown before the target is looked at.
  group->ShowTargetCancelBtn(true, nullptr);
  frames.Step();
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(group->_targetCancelBtn.Get())));
  const auto sent = connector.SentOf<KVNF::cs_channel_action_req>();
  // ASSERT rather than EXPECT, because the next lines read sent[0].
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->command().id(), UITargetBtnHUD::kActionReserveTarget);
  EXPECT_EQ(sent[0]->command().target_id(), 0);
  EXPECT_TRUE(Played("event:/es2d/ui/UI_common_click"));
}

TEST_F(UITargetBtnHUDTest, TheSameActorKeyKeepsTheLoadedPortrait) {
  MirelActor* first = Actor(20001, "Portrait/wolf");
  // A different object with the same key: the group compares keys, not pointers.
  MirelActor* second = Actor(20001, "Portrait/wolf");
  group->ShowTargetCancelBtn(true, first);
  EXPECT_TRUE(group->_targetCancelBtn->sceneObject()->activeSelf());
  ASSERT_EQ(PortraitLoads(), 1);
  assets.CompleteAll();
  EXPECT_TRUE(group->_targetPortrait->sceneObject()->activeSelf());
  EXPECT_EQ(group->ShownActorKey(), 20001);
  group->ShowTargetCancelBtn(true, second);
  EXPECT_EQ(PortraitLoads(), 0) << "no second load for the same kind of monster";
  // Dropping the target hides the button and keeps the portrait.
  group->ShowTargetCancelBtn(false, nullptr);
  EXPECT_FALSE(group->_targetCancelBtn->sceneObject()->activeSelf());
  EXPECT_TRUE(group->_targetPortrait->sceneObject()->activeSelf());
  EXPECT_EQ(group->ShownActorKey(), 20001);
  // Another kind loads its own; an actor without a portrait leaves it hidden.
  group->ShowTargetCancelBtn(true, Actor(20002, ""));
  // The new key hides the portrait before the empty path ends the call, so the wolf does not stay
  // beside another target.
  EXPECT_FALSE(group->_targetPortrait->sceneObject()->activeSelf());
  EXPECT_EQ(PortraitLoads(), 0);
}

TEST_F(UITargetBtnHUDTest, APortraitThatArrivesLateForAnOlderTargetIsIgnored) {
  group->ShowTargetCancelBtn(true, Actor(1, "Portrait/a"));
  group->ShowTargetCancelBtn(true, Actor(2, "Portrait/b"));
  ASSERT_EQ(PortraitLoads(), 2);
  // In reverse order, b answers first with request 2 and is shown; a then answers with request 1,
  // which no longer matches, and must not replace it.
  assets.CompleteAll(/*reverse=*/true);
  ASSERT_NE(group->_targetPortrait->sprite(), nullptr);
  EXPECT_EQ(group->_targetPortrait->sprite()->name(), "Portrait/b.png");
}

TEST_F(UITargetBtnHUDTest, ThePKTargetEffectFollowsThePanel) {
  // The calls go to the panel and the checks read the group, so this covers the forwarding between
  // them.
  panel->SetActivePKTargetEffect(true);
  EXPECT_TRUE(group->_effUIPKTarget->activeSelf());
  panel->SetActivePKTargetEffect(false);
  EXPECT_FALSE(group->_effUIPKTarget->activeSelf());
  panel->SetViewTargetLockOnButton(false);
  EXPECT_FALSE(group->_button->sceneObject()->activeSelf());
}

TEST_F(UITargetBtnHUDTest, TheTargetChangeButtonAsksTheOpenMinimapForTheNearestTarget) {
  // This button belongs to the panel, not to the group. The same tap is made twice, and only
  // hasMinimapNavigation differs between them.
  engine::Button* change = panel->_targetChangeBtn.Get();
  ASSERT_NE(change, nullptr);
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(change)));
  EXPECT_EQ(hud.Count("FindNearMinimapTarget"), 0) << "no minimap view is open";
  hud.hasMinimapNavigation = true;
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(change)));
  EXPECT_EQ(hud.Count("FindNearMinimapTarget"), 1);
}

TEST_F(UITargetBtnHUDTest, APortraitForASupersededTargetIsHandedBackAndTheShownOneGoesWithTheGroup) {
  group->ShowTargetCancelBtn(true, Actor(20001, "Portrait/wolf"));
  group->ShowTargetCancelBtn(true, Actor(20002, "Portrait/bear"));
  ASSERT_EQ(PortraitLoads(), 2);
  // Answers come in request order here: the wolf's request 1 meets a counter already at 2 and is
  // released unshown, then the bear's request 2 matches.
  assets.CompleteAll();
  // The wolf's load was overtaken: back at once; the bear's is shown.
  ASSERT_EQ(assets.released.size(), 1u);
  EXPECT_NE(assets.released[0].find("wolf"), std::string::npos) << assets.released[0];
  ASSERT_TRUE(group->_targetPortrait->sprite());
  EXPECT_EQ(group->ShownActorKey(), 20002);
  // Closing destroys the group, whose OnDestroy releases the bear as the second entry. The panel
  // and group pointers must not be used after this.
  UISkillHUDPanel::CloseAll(true);
  frames.Step();
  ASSERT_EQ(assets.released.size(), 2u);
  EXPECT_NE(assets.released[1].find("bear"), std::string::npos) << assets.released[1];
}

}  // namespace
