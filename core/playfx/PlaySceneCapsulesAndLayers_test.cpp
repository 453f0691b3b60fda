/*
 * Checks the scene's presentation side: capsule music and ambience, the daily web event, and the
 * damage and PK message layers. The sound tests compare the exact sequence of PlayBGMLayer calls,
 * with layer 0 for music and layer 1 for ambience. The web event tests run the callbacks that the
 * UI and platform doubles have stored by hand, one step at a time. The layer tests use a small
 * registered template with an odd position and scale, so that any reset by the scene becomes
 * visible.
 */
#include "core/playfx/PlayScenePresentation.h"

#include <gtest/gtest.h>

#include "core/playfx/testing/PlayFxTest.h"
#include "core/playfx/testing/PresentationTest.h"
#include "core/playfx/testing/PlayFxUIFramework.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/testing/EngineTest.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "util/MirelUtil.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWorld.h"

namespace {

using playfx_test::Presentation;

// Given both to AddActor and to controlActorId, which together make the spawned actor the local
// player.
constexpr std::int64_t kPlaySceneCapsuleTestMe = 7;

// ---- capsule sound ----

TEST_F(Presentation, TheCapsuleMusicFallsBackToTheSilentEvents) {
  scene.PlayCapsuleBGM();  // no local player
  AddActor(kPlaySceneCapsuleTestMe);
  actors.controlActorId = kPlaySceneCapsuleTestMe;
  scene.PlayCapsuleBGM();  // its capsule is not loaded
  EXPECT_TRUE(platform.calls.empty());
  // The capsule is loaded now but names no events. That must play the silent events, so that the
  // sound of the previous capsule does not go on.
  world.capsuleAudio["cap"] = {};
  scene.PlayCapsuleBGM();
  world.capsuleAudio["cap"] = {"event:/bgm/field01", "event:/ambience2d/forest"};
  scene.PlayCapsuleBGM();
  // PlayCapsuleBGM already plays the ambience as well, so two full calls and this one make five
  // entries.
  scene.PlayCapsuleSE();
  EXPECT_EQ(platform.calls, (std::vector<std::string>{
                             "PlayBGMLayer(0,event:/bgm/_none_)", "PlayBGMLayer(1,event:/ambience2d/_none_)",
                             "PlayBGMLayer(0,event:/bgm/field01)", "PlayBGMLayer(1,event:/ambience2d/forest)",
                             "PlayBGMLayer(1,event:/ambience2d/forest)"}));
}

// Only the first event of each kind is played, so bgm_a2 does not appear. An entry with just one
// kind leaves the other layer alone, and the calls follow the order of the entries.
TEST_F(Presentation, AFieldUpdatePlaysTheFirstEventOfEachCapsuleEntry) {
  KVNF::FieldUpdate update;
  KVNF::CapsuleInfo* a = update.add_upate_capsule();
  a->add_mainbgm("bgm_a");
  a->add_mainbgm("bgm_a2");
  KVNF::CapsuleInfo* b = update.add_upate_capsule();
  b->add_mainse("se_b");
  KVNF::CapsuleInfo* c = update.add_upate_capsule();
  c->add_mainbgm("bgm_c");
  c->add_mainse("se_c");
  scene.ChangeCapsuleAudio(update);
  EXPECT_EQ(platform.calls, (std::vector<std::string>{"PlayBGMLayer(0,bgm_a)", "PlayBGMLayer(1,se_b)",
                                                   "PlayBGMLayer(0,bgm_c)", "PlayBGMLayer(1,se_c)"}));
}

// Player, capsule and events are all in place here, so the missing audio manager is the only
// reason left for the silence.
TEST_F(Presentation, WithoutAnAudioManagerTheCapsuleSoundsStaySilent) {
  platform.hasAudioManager = false;
  AddActor(kPlaySceneCapsuleTestMe);
  actors.controlActorId = kPlaySceneCapsuleTestMe;
  world.capsuleAudio["cap"] = {"event:/bgm/field01", "event:/ambience2d/forest"};
  scene.PlayCapsuleBGM();
  scene.PlayCapsuleSE();
  KVNF::FieldUpdate update;
  update.add_upate_capsule()->add_mainbgm("bgm_a");
  scene.ChangeCapsuleAudio(update);
  EXPECT_TRUE(platform.calls.empty());
}

// ---- daily web event ----

class WebEvent : public Presentation {
 protected:
  // Saved values from an earlier run would carry over into the test, so the prefs are read from a
  // temporary file and emptied, both before and after.
  void SetUp() override {
    Presentation::SetUp();
    engine::Prefs::Instance().Load(engine::Paths::TempDir() / "playfx_prefs.json");
    engine::Prefs::Instance().DeleteAll();
  }
  void TearDown() override {
    engine::Prefs::Instance().DeleteAll();
    Presentation::TearDown();
  }
  RecordingContentRows contentRowsDouble_;
  // Declared after the double it points to, so it is destroyed first and the double outlives its
  // use as the face.
  ScopedFace<ContentRowsFace> contentRowsDoubleFace{&contentRowsDouble_};
};

// A map change starts the event only while the content is open and the day's stamp is not set. The
// two callbacks then link the steps: starting opens the web view, and closing the web view stops
// the event.
TEST_F(WebEvent, OpensOncePerDayWhileTheContentIsOpen) {
  scene.OnChangeContentMap();
  EXPECT_TRUE(uiFramework.played.empty());

  tutorial.openContents.insert(TutorialsFace::kContentsWebEvent);
  scene.OnChangeContentMap();
  ASSERT_EQ(uiFramework.played.size(), 1u);
  EXPECT_EQ(uiFramework.played[0].first, 3);
  EXPECT_FLOAT_EQ(uiFramework.played[0].second, 0.0f);
  ASSERT_TRUE(uiFramework.onStart);
  uiFramework.onStart();
  EXPECT_EQ(platform.calls, std::vector<std::string>{"OpenEventWebview()"});
  ASSERT_TRUE(platform.webviewCloseEvent);
  platform.webviewCloseEvent();
  EXPECT_TRUE(uiFramework.Has("StopGameEnterEvent(3)"));

  // OnChangeContentMap only compares the stamp and does not write it, so the test writes it to
  // stand for an event already seen today. The count staying at 1 shows that nothing was started
  // again.
  MirelUtil::WriteTimeStampBySystemResetTime(PlayScenePresentation::kWebEventStampId);
  scene.OnChangeContentMap();
  EXPECT_EQ(uiFramework.played.size(), 1u);
}

// ---- layers ----

class Layers : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The template sets its own position and scale. With default values, the checks for 0 and 1
    // would pass even if the scene reset nothing.
    engine::TemplateRegistry::Register("Layer", [](engine::SceneObject& root, const engine::TemplateParams&) {
      root.transform()->SetLocalPosition({3.0f, 4.0f, 5.0f});
      root.transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    });
    root_ = engine::SceneObject::Create("PlayScene");
  }
  void TearDown() override {
    // The registry is static, so the "Layer" entry would otherwise still be there for later tests.
    engine::TemplateRegistry::Clear();
    EngineTest::TearDown();
  }
  engine::SceneObject* root_ = nullptr;
};

TEST_F(Layers, TheTwoLayersSitUnderTheScene) {
  engine::Template damage("UI/Damage.template", "Layer", "Damage", false, {});
  engine::Template pk("UI/PK.template", "Layer", "PK", false, {});
  PlayScenePresentation scene(root_->transform());
  scene.CreateShowDamage();
  scene.CreateShowPKMessage();
  // With no template assigned and no built-in one available here, the creators return early and
  // both handles stay empty.
  EXPECT_FALSE(scene.uiCharacterShowDamage);
  EXPECT_FALSE(scene.uiCharacterPKMessage);

  scene._characterShowDamageTemplate = &damage;
  scene._characterShowPKMessageTemplate = &pk;
  scene.CreateShowDamage();
  scene.CreateShowPKMessage();
  engine::SceneObject* d = scene.uiCharacterShowDamage;
  engine::SceneObject* p = scene.uiCharacterPKMessage;
  ASSERT_TRUE(d && p);
  EXPECT_EQ(d->transform()->parent(), root_->transform());
  EXPECT_EQ(p->transform()->parent(), root_->transform());
  EXPECT_TRUE(d->activeSelf());
  EXPECT_TRUE(p->activeSelf());
  // Position 3 goes back to 0 and scale 2 to 1. The PK layer is expected at 1 instead, so the two
  // must not be made to share one reset.
  EXPECT_FLOAT_EQ(d->transform()->localPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(d->transform()->localScale().y, 1.0f);
  EXPECT_FLOAT_EQ(p->transform()->localPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(p->transform()->localPosition().z, 1.0f);
}

TEST_F(Layers, EachFrameTheDamageTextsUpdateBeforeThePKMessages) {
  RecordingHud hud;
  ScopedFace<HudFace> provided(&hud);
  engine::Template damage("UI/Damage.template", "Layer", "Damage", false, {});
  engine::Template pk("UI/PK.template", "Layer", "PK", false, {});
  PlayScenePresentation scene(root_->transform());

  // Without layers (no connection at start-up) there is nothing to update.
  scene.UpdateShowDamage();
  scene.UpdateShowPKMessage();
  EXPECT_TRUE(hud.calls.empty());

  scene._characterShowDamageTemplate = &damage;
  scene._characterShowPKMessageTemplate = &pk;
  scene.CreateShowDamage();
  scene.CreateShowPKMessage();
  const std::string damageName = scene.uiCharacterShowDamage->name();
  const std::string pkName = scene.uiCharacterPKMessage->name();
  // Neither update calls the other, so the order seen here is that of the calls, and two frames
  // show that nothing is done just once.
  for (int frame = 0; frame < 2; ++frame) {
    scene.UpdateShowDamage();
    scene.UpdateShowPKMessage();
  }
  EXPECT_EQ(hud.calls, (std::vector<std::string>{"UpdateShowDamage(" + damageName + ")",
                                                 "UpdateShowMessage(" + pkName + ")",
                                                 "UpdateShowDamage(" + damageName + ")",
                                                 "UpdateShowMessage(" + pkName + ")"}));

  // A destroyed layer counts as absent; the other one goes on.
  hud.calls.clear();
  // The handle is not cleared by hand. It has to notice by itself that its object is gone, or the
  // next update would pass a dead layer to the HUD.
  engine::Object::DestroyImmediate(scene.uiCharacterShowDamage.Get());
  scene.UpdateShowDamage();
  scene.UpdateShowPKMessage();
  EXPECT_EQ(hud.calls, (std::vector<std::string>{"UpdateShowMessage(" + pkName + ")"}));
}

}  // namespace
