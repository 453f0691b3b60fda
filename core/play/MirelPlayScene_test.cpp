/*
 * Steps a play scene frame by frame through its life: start-up, entry into the field, and
 * teardown. The first frame registers the network handlers and the second initialises the scene,
 * so tests that look between the two call CreateScene(false) and advance the frames themselves.
 * The entry tests hand relay start and play start answers straight to the handlers. Results are
 * read from recording doubles, sent packets and static state, which some tests must put back by
 * hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/play/testing/MirelPlaySceneTestFixture.h"
#include "assets/InventoryIconCache.h"
#include "core/playfx/MirelIconCache.h"
#include "core/MirelHelper.h"
#include "core/MirelPlayer.h"
#include "core/play/MirelPlayScene.h"
#include "core/play/testing/TestPlaySession.h"
#include "core/playfx/CheckSkipActorEvent.h"
#include "core/playfx/PlayScenePresentation.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelPacketRelayStart.h"
#include "net/session/testing/RecordingSessionPlatform.h"
#include "services/SceneLifecycle.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorld.h"
#include "ui/framework/Layer.h"
#include "ui/framework/LayerOptionAttribute.h"

namespace {

using StartUpTest = PlaySceneTest;

// A missing receiver list and an empty one both count as not registered, so the check also works
// before the first registration and after the last removal.
bool Registered(std::uint16_t msgid) {
  const MirelNetwork::ReceiverList* list = MirelNetwork::GetNetworkReceiver(msgid, AGENTTYPE::FIELD);
  return list && !list->empty();
}

TEST_F(StartUpTest, HandlersAtTheFirstFrameAndInitAtTheSecond) {
  // Loads the scene without running its two start frames, so that each step can be checked on its
  // own.
  CreateScene(false);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(MirelHelper::mirelPlayScene.Get(), scene);
  // The scene can already be found through MirelHelper, yet it takes no packets before its first
  // frame.
  EXPECT_FALSE(Registered(KVNF::sc_channel_relaystart_res::msgid));
  Frame();
  EXPECT_TRUE(Registered(KVNF::sc_channel_relaystart_res::msgid));
  EXPECT_TRUE(Registered(KVNF::sc_channel_playstart_res::msgid));
  EXPECT_FALSE(scene->IsInit());
  // The session must not report the scene as ready between the steps, when handlers exist but the
  // initialisation has not run.
  EXPECT_FALSE(session.IsPlaySceneReady());
  EXPECT_EQ(world.Count("StopDayControl"), 0);
  Frame();
  EXPECT_TRUE(scene->IsInit());
  EXPECT_EQ(world.Count("StopDayControl"), 1);
  EXPECT_TRUE(session.IsPlaySceneReady());
  EXPECT_NE(scene->FxCamera(), nullptr);  // the main camera's "OverlayFXCamera"
  EXPECT_GE(camera.Index("SetInputActiveGroup(true,Ingame)"), 0);
}

// The field's content canvas covers the HUD views beside a content screen
// (over the view manager's HUD layers) and stays under its Contents and
// popup layers; its own HUD canvas lies lowest.
TEST_F(StartUpTest, TheContentCanvasDrawsOverEveryHudLayerAndUnderTheViewContents) {
  CreateScene(false);
  ASSERT_NE(scene, nullptr);
  const engine::Canvas* contents = nullptr;
  const engine::Canvas* hud = nullptr;
  // The canvases are told apart by the names of their scene objects, so renaming either one in the
  // scene builder fails the asserts below.
  for (engine::Canvas* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>()) {
    if (canvas->sceneObject()->name() == "Contents") contents = canvas;
    if (canvas->sceneObject()->name() == "HUD") hud = canvas;
  }
  ASSERT_NE(contents, nullptr);
  ASSERT_NE(hud, nullptr);
  using Core::UI::Layer;
  using Core::UI::LayerOptionAttribute;
  EXPECT_LT(hud->sortingOrder(), contents->sortingOrder());
  // Both loops compare with SortOrder + 1. With a lower layer at 10 and an upper one at 20, the
  // content canvas would have to lie strictly between 11 and 21.
  for (Layer below : {Layer::Ingame, Layer::Hud, Layer::PhotoShoot})
    EXPECT_GT(contents->sortingOrder(), LayerOptionAttribute::Of(below).SortOrder + 1) << static_cast<int>(below);
  for (Layer above : {Layer::Contents, Layer::Popup})
    EXPECT_LT(contents->sortingOrder(), LayerOptionAttribute::Of(above).SortOrder + 1) << static_cast<int>(above);
}

// The session switches the play scene's effect camera (the camera of the
// main camera's "OverlayFXCamera", which the play camera set-up gives it);
// without a play scene, or before the overlay has a camera, nothing happens.
TEST_F(StartUpTest, TheSessionSwitchesTheEffectCamera) {
  // Nothing is asserted here: the call only has to return without a scene to act on.
  session.SetFxCameraEnabled(false);  // no play scene yet
  CreateScene();
  ASSERT_NE(scene->FxCamera(), nullptr);
  session.SetFxCameraEnabled(false);  // the overlay has no camera yet
  // Gives the overlay object the camera that the play camera set-up would add, so that the switch
  // has a target.
  auto* fx = scene->FxCamera()->AddComponent<engine::Camera>();
  session.SetFxCameraEnabled(false);
  EXPECT_FALSE(fx->enabled());
  session.SetFxCameraEnabled(true);
  EXPECT_TRUE(fx->enabled());
}

TEST_F(StartUpTest, RelayStartWaitsForTheSecondStepEvenWithEveryCapsuleLoaded) {
  MirelEnterPacketContext& context = *MirelEnterPacketContext::getDefault();
  context.SetCapusleCUID("C1");
  // Meets the capsule condition in advance, so that only the scene's own start can hold the
  // request back.
  services.world.mustHaveLoaded = true;
  services.world.loadedCapsules = {"C1"};
  CreateScene(false);
  // Armed before any frame has run, so the request has to wait through both steps.
  MirelPacketRelayStart::getDefault()->SendCheckRelayStartReq(true, true);
  Frame();  // handlers registered, not yet initialised
  EXPECT_TRUE(port.SentOf<KVNF::cs_channel_relaystart_req>().empty());
  Frame(2);
  // Exactly one: the check must not send again on the later frame.
  EXPECT_EQ(port.SentOf<KVNF::cs_channel_relaystart_req>().size(), 1u);
}

TEST_F(StartUpTest, WithoutConnectionNoHudOpens) {
  RecordingHud hud;
  ScopedFace<HudFace> provided(&hud);
  // Has to be set before CreateScene, because the second step decides by it whether the HUD opens.
  MirelNetwork::IsConnect = false;
  CreateScene();
  EXPECT_EQ(ui.Count("OpenView"), 0);
  EXPECT_EQ(ui.Count("InitUIManager"), 0);
  EXPECT_FALSE(scene->Presentation()->uiCharacterShowDamage.Get());
  EXPECT_FALSE(scene->Presentation()->uiCharacterPKMessage.Get());
  // With no layers made, the per-frame update has to pass over them without calling the HUD.
  Frame(3);  // the update skips what is missing
  EXPECT_FALSE(MirelPlayScene::IsNetworkMode);
  EXPECT_EQ(hud.Count("UpdateShowDamage"), 0);
  EXPECT_EQ(hud.Count("UpdateShowMessage"), 0);
}

TEST_F(StartUpTest, WithConnectionTheHudOpensInOrder) {
  MirelNetwork::IsConnect = true;
  CreateScene();
  ASSERT_EQ(ui.Count("OpenView"), 12);
  EXPECT_EQ(ui.calls[ui.Index("OpenView")], "OpenView(UIHUDCharacterInformation)");
  // The wealth view has to be open before the UI manager is initialised; the order of the calls is
  // the point here, not their number alone.
  EXPECT_LT(ui.Index("OpenView(UIWealthInfoHUD)"), ui.Index("InitUIManager(4)"));
  EXPECT_TRUE(MirelPlayScene::IsNetworkMode);
  // The flag is static and outlives the scene, so it is set back here.
  MirelNetwork::IsConnect = false;
}

TEST_F(StartUpTest, EachFrameUpdatesTheDamageAndPKLayersOnceMade) {
  // A builder that adds nothing is enough: the templates only need to yield an object for the
  // layers to exist.
  engine::TemplateRegistry::Register("Layer", [](engine::SceneObject&, const engine::TemplateParams&) {});
  engine::Template damage("UI/Damage.template", "Layer", "Damage", false, {});
  engine::Template pk("UI/PK.template", "Layer", "PK", false, {});
  RecordingHud hud;
  ScopedFace<HudFace> provided(&hud);
  MirelNetwork::IsConnect = true;
  CreateScene(false);
  // The templates have to be in place before the second frame, which makes the layers from them.
  scene->Presentation()->_characterShowDamageTemplate = &damage;
  scene->Presentation()->_characterShowPKMessageTemplate = &pk;
  Frame(2);  // the layers are made in the second step
  ASSERT_TRUE(scene->Presentation()->uiCharacterShowDamage.Get());
  // Drops the calls made during start-up, so that the count covers just the next two frames: two
  // calls each, four in all.
  hud.calls.clear();
  Frame(2);
  ASSERT_EQ(hud.calls.size(), 4u);
  // rfind with position 0 tests only the start of the string, so the arguments after the bracket
  // do not matter.
  EXPECT_EQ(hud.calls[0].rfind("UpdateShowDamage(", 0), 0u);
  EXPECT_EQ(hud.calls[1].rfind("UpdateShowMessage(", 0), 0u);
  EXPECT_EQ(hud.calls[2].rfind("UpdateShowDamage(", 0), 0u);
  EXPECT_EQ(hud.calls[3].rfind("UpdateShowMessage(", 0), 0u);
  engine::TemplateRegistry::Clear();
  MirelNetwork::IsConnect = false;
}

// ---- entry road ----

class EntryRoadTest : public PlaySceneTest {
 protected:
  // Builds an answer with three actors: 77, the player's own, and 5 in the loaded capsule C1, and
  // 9 in C2, which is not loaded. Tests pass it to the relay start handler.
  void SetUp() override {
    PlaySceneTest::SetUp();
    // Has to match the id of the first actor in the answer, since that is how the scene picks the
    // control actor.
    MirelPlayer::instanceId = 77;
    MirelEnterPacketContext::getDefault()->SetCapusleCUID("C1");
    services.world.mustHaveLoaded = true;
    services.world.loadedCapsules = {"C1"};
    CreateScene();
    res.set_cuid("C1");
    res.set_ciid("I1");
    res.set_timestamp(1000);
    res.add_pc()->set_id(77);
    auto* other = res.add_pc();
    other->set_id(5);
    auto* extra = res.add_extra_fieldinfo();
    extra->set_cuid("C2");
    extra->add_pc()->set_id(9);
  }
  KVNF::sc_channel_relaystart_res res;
  RecordingAssets assetsDouble_;
  ScopedFace<AssetsFace> assetsDoubleFace{&assetsDouble_};
};

// Actors 77 and 5 appear at once, while 9 waits in the queue until its capsule is reported as
// loaded.
TEST_F(EntryRoadTest, RelayStartAddsLoadedActorsAndQueuesTheRest) {
  scene->On_sc_channel_relaystart_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(actors.ControlActorId(), 77);
  EXPECT_TRUE(actors.HasActor(5));
  EXPECT_FALSE(actors.HasActor(9));
  ASSERT_EQ(scene->WaitAddActorQueue().size(), 1u);
  EXPECT_EQ(scene->WaitAddActorQueue()[0].id(), 9);
  EXPECT_TRUE(scene->WaitAddActorQueue()[0].adjustCapsule);
  services.world.loadedCapsules.insert("C2");
  // Long enough for at least one pass of the wait queue, which does not run on every frame.
  frames.StepSeconds(0.15);
  EXPECT_TRUE(actors.HasActor(9));
  EXPECT_TRUE(scene->WaitAddActorQueue().empty());
}

TEST_F(EntryRoadTest, BaseModelLoadedFadesInAndSendsPlayStartWhenArmed) {
  // Arms the fade-in. The frame that follows lets the request go out, and the assert confirms the
  // flag before the answer is handled.
  MirelPacketRelayStart::getDefault()->SendCheckRelayStartReq(true, true);
  Frame();
  ASSERT_TRUE(MirelPacketRelayStart::getDefault()->isSendPlayStartReqFadeIn());
  scene->On_sc_channel_relaystart_res(AGENTTYPE::FIELD, 0, res);
  ASSERT_TRUE(actors.onBaseModelLoaded);
  // Called by hand in place of the actor's model load; the delay counts from here.
  actors.onBaseModelLoaded();
  frames.StepSeconds(0.3);
  EXPECT_TRUE(port.SentOf<KVNF::cs_channel_playstart_req>().empty());  // 0.5 s first
  // Now 0.6 s have passed in all, which is beyond the 0.5 s delay.
  frames.StepSeconds(0.3);
  EXPECT_EQ(port.SentOf<KVNF::cs_channel_playstart_req>().size(), 1u);
  EXPECT_FALSE(MirelPacketRelayStart::getDefault()->isSendPlayStartReqFadeIn());
}

TEST_F(EntryRoadTest, ForcedSynchronousLoadDoesNotFadeIn) {
  // Everything else is armed as in the test before, so this flag alone accounts for the missing
  // request, even after a full second.
  actors.forceSyncLoad = true;
  MirelPacketRelayStart::getDefault()->SendCheckRelayStartReq(true, true);
  Frame();
  scene->On_sc_channel_relaystart_res(AGENTTYPE::FIELD, 0, res);
  actors.onBaseModelLoaded();
  frames.StepSeconds(1.0);
  EXPECT_TRUE(port.SentOf<KVNF::cs_channel_playstart_req>().empty());
}

TEST_F(EntryRoadTest, PlayStartRaisesTheEventOnlyOnSuccess) {
  int raised = 0;
  auto token = MirelPlayScene::EventPlayStartRes().Add([&](const KVNF::sc_channel_playstart_res&) { ++raised; });
  KVNF::sc_channel_playstart_res start;
  start.set_result(3);
  scene->On_sc_channel_playstart_res(AGENTTYPE::FIELD, 0, start);
  EXPECT_EQ(raised, 0);
  // A failed start still switches to network mode and shows the view canvas; only the event
  // depends on result 0.
  EXPECT_TRUE(MirelPlayScene::IsNetworkMode);
  EXPECT_EQ(ui.Count("SetViewCanvas(8,true,1)"), 1);
  start.set_result(0);
  scene->On_sc_channel_playstart_res(AGENTTYPE::FIELD, 0, start);
  EXPECT_EQ(raised, 1);
  // The event is static and the listener refers to a local of this test, so it must be removed
  // before the test returns.
  MirelPlayScene::EventPlayStartRes().Remove(token);
}

TEST_F(EntryRoadTest, DebugPanelNeedsTheDeveloperOption) {
  struct Case {
    bool developer;
    int stored;
    bool shown;
  };
  // The panel needs both the developer option and a stored value other than 0: a stored 1 without
  // the option stays hidden, and so does 0 with it.
  const Case cases[] = {{false, 0, false}, {false, 1, false}, {true, 0, false}, {true, 1, true}, {true, 2, true}};
  KVNF::sc_channel_playstart_res start;
  for (const Case& c : cases) {
    MirelHelper::AllowDeveloperOptions = c.developer;
    engine::Prefs::Instance().SetInt("bDebugString", c.stored);
    // One scene serves all the cases, because the handler reads option and preference anew with
    // each answer.
    scene->On_sc_channel_playstart_res(AGENTTYPE::FIELD, 0, start);
    EXPECT_EQ(services.settings.debugStringShown, c.shown) << c.developer << " " << c.stored;
  }
}

TEST_F(EntryRoadTest, PopupNoticesOpenOnceAfterTheLoadingScreen) {
  // The notices belong to an entry from the login scene, so the flag is set before the answer
  // arrives.
  MirelHelper::isPlayFromLoginScene = true;
  KVNF::sc_channel_playstart_res start;
  scene->On_sc_channel_playstart_res(AGENTTYPE::FIELD, 0, start);
  frames.StepSeconds(0.5);
  EXPECT_EQ(services.platform.Count("PlayPopupNotices"), 0);  // a second after the loading screen
  // 1.2 s in all, past the one second wait.
  frames.StepSeconds(0.7);
  EXPECT_EQ(services.platform.Count("PlayPopupNotices"), 1);
  // A second play start answer in the same scene must not open the notices again, however long the
  // test waits.
  scene->On_sc_channel_playstart_res(AGENTTYPE::FIELD, 0, start);
  frames.StepSeconds(1.5);
  EXPECT_EQ(services.platform.Count("PlayPopupNotices"), 1);
}

// ---- the subsystems that follow the scene ----

TEST_F(StartUpTest, TheFollowingSubsystemsStartWithTheSecondStepUpdateUnloadAndEndWithTheScene) {
  std::vector<std::string> said;
  // The callbacks refer to the list above, so it is declared first and outlives the listener.
  auto listening = SceneLifecycle::Listen(LifecycleScene::Play, {.start = [&] { said.push_back("start"); },
                                                                 .update = [&](float) { said.push_back("update"); },
                                                                 .unload = [&] { said.push_back("unload"); },
                                                                 .end = [&] { said.push_back("end"); }});
  CreateScene(false);
  Frame();
  EXPECT_TRUE(said.empty());
  Frame();  // the second step sets the scene up
  ASSERT_TRUE(scene->IsInit());
  // Compares the whole list: one start, and no update yet in the frame that sets the scene up.
  EXPECT_EQ(said, std::vector<std::string>{"start"});
  Frame();
  EXPECT_EQ(said.back(), "update");
  // Unloading is told apart from the end: the scene object still exists after this call, and "end"
  // follows only once the scene itself is gone.
  scene->UnLoad();
  EXPECT_EQ(said.back(), "unload");
  engine::SceneManager::UnloadScene(MirelPlayScene::kSceneName);
  Frame();
  EXPECT_EQ(said.back(), "end");
  EXPECT_FALSE(SceneLifecycle::IsRunning(LifecycleScene::Play));
}

// ---- teardown ----

TEST_F(StartUpTest, DestructionCleansUpAndRemovesTheHandlers) {
  CreateScene();
  // The scene goes at the next frame, hence the Frame before the checks.
  engine::SceneManager::UnloadScene(MirelPlayScene::kSceneName);
  Frame();
  EXPECT_EQ(MirelHelper::mirelPlayScene.Get(), nullptr);
  EXPECT_FALSE(Registered(KVNF::sc_channel_relaystart_res::msgid));
  EXPECT_EQ(world.Count("UnloadAll("), 1);
  EXPECT_GE(ui.Index("ClearUIBlocker"), 0);
}

TEST_F(StartUpTest, DestructionEmptiesTheInventoryIconCache) {
  CreateScene();
  {
    RecordingClientCore loading;
    loading.loadingScreenShowing = true;
    ScopedFace<ClientCoreFace> behindTheLoadingScreen(&loading);
    InventoryIconCache::SetRelayStartRes(std::vector<KVNF::InvenItemQueryResult>{});
  }
  ASSERT_TRUE(InventoryIconCache::IsInit());
  engine::SceneManager::UnloadScene(MirelPlayScene::kSceneName);
  Frame();
  EXPECT_FALSE(InventoryIconCache::IsInit());
}

TEST_F(StartUpTest, ThePerLoginResetEmptiesThePotionIconsOnceThePlaySceneRan) {
  CreateScene();
  // An empty sprite reference will do, since the test only looks at whether the map has entries.
  MirelIconCache::potionSprite["potion_hp"] = engine::Ref<engine::Sprite>();
  MirelHelper::ClearVariables();
  EXPECT_TRUE(MirelIconCache::potionSprite.empty());
}

TEST_F(StartUpTest, DestructionDisarmsTheSkipSlotsAndCleanUpEndsTheBossClearTrails) {
  CreateScene();
  CheckSkipActorEvent::SetKeyAndValues(1, {0});
  CheckSkipActorEvent* slot = CheckSkipActorEvent::Get(0);
  ASSERT_NE(slot, nullptr);
  // Armed by hand. The slot is not owned by the scene, so the pointer stays usable after the
  // unload and shows whether the destruction disarmed it.
  slot->disableNextEvent = true;
  slot->guid = "armed";
  engine::SceneManager::UnloadScene(MirelPlayScene::kSceneName);
  Frame();
  EXPECT_FALSE(slot->disableNextEvent);
  EXPECT_TRUE(slot->guid.empty());
  EXPECT_EQ(services.dungeons.Count("CleanupBossClearTrail"), 1);
}

TEST_F(StartUpTest, QuitThenDestructionSkipsCleanUp) {
  CreateScene();
  // The quit flag is set before the scenes are destroyed. OnDestroy still runs, as the log shows,
  // but it then leaves out the clean-up.
  engine::Engine::Shutdown();  // quit, then every scene goes
  EXPECT_TRUE(MirelHelper::isApplicationQuit);
  EXPECT_EQ(engine::Prefs::Instance().GetInt("ON_APPLICATION_QUIT", 0), 1);
  EXPECT_TRUE(log.Contains("MirelPlayScene.OnDestroy"));
  // The handlers staying registered shows that the removal was skipped, in contrast to a plain
  // unload of the scene.
  EXPECT_TRUE(Registered(KVNF::sc_channel_relaystart_res::msgid));
  EXPECT_EQ(world.Count("UnloadAll("), 0);
  EXPECT_EQ(services.dungeons.Count("CleanupBossClearTrail"), 0);
}

TEST_F(StartUpTest, UnLoadDropsTheQueueAndClearsTheActors) {
  CreateScene();
  KVNF::PC pc;
  pc.set_id(4);
  // C9 is not among the loaded capsules, so the actor goes into the wait queue and gives UnLoad
  // something to drop.
  scene->CheckCapsuleAndAddActor(pc, "C9", "", 0, 0, false);
  ASSERT_EQ(scene->WaitAddActorQueue().size(), 1u);
  scene->UnLoad();
  EXPECT_TRUE(scene->WaitAddActorQueue().empty());
  EXPECT_EQ(actors.Count("Clear(true)"), 1);
}

}  // namespace
