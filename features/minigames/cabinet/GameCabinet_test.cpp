/*
 * Runs cabinets against a ladder game's test pack, with the actor, UI and input services replaced
 * by recorders. The fixture builds each cabinet by hand, and its tests call the trigger callbacks
 * directly, then step a frame, because the pack arrives in the Update after the turn-on. Two
 * counters tell file reads from main programs made, and the game's main program writes the keys,
 * stick moves and touches it is fed into one log. The touch relay has a smaller suite of its own
 * at the end, which needs no cabinet.
 */
#include "features/minigames/cabinet/GameCabinet.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/RectTransform.h"
#include "features/minigames/cabinet/GameCenter_button.h"
#include "features/minigames/cabinet/GameCenter_stick.h"
#include "features/minigames/cabinet/GamePackInstance.h"
#include "features/minigames/cabinet/MonitorRemoteRaycast.h"
#include "features/minigames/cabinet/PixelCameraLite.h"
#include "features/minigames/ladder/testing/LadderTestPack.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingUIFramework.h"

namespace {

// The test pack's files, lent to the loaded pack.
class LentResources : public ArcadeResources {
 public:
  // Holds a reference and no copy, so the lender must outlive every pack made from these files.
  // Here the lender is a member of the fixture.
  explicit LentResources(ArcadeResources& to) : to_(to) {}
  std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& p) override { return to_.LoadBytes(p); }
  std::shared_ptr<ArcadeSprite> LoadPicture(const std::string& p) override { return to_.LoadPicture(p); }
  std::vector<std::shared_ptr<ArcadeSprite>> LoadAllPictures(const std::string& p) override {
    return to_.LoadAllPictures(p);
  }
  std::optional<float> LoadClip(const std::string& p) override { return to_.LoadClip(p); }
  bool LoadAsset(const std::string& p) override { return to_.LoadAsset(p); }
  void ReleaseAsset(const std::string& p) override { to_.ReleaseAsset(p); }

 private:
  ArcadeResources& to_;
};

// The ladder game's main program that records what the cabinet feeds it.
class FedLadderGame : public LadderTestGame {
 public:
  explicit FedLadderGame(LadderTestPack& pack, std::vector<std::string>& log) : LadderTestGame(pack), log_(log) {}
  // Logged before it is passed on, so a key that ends the focus stands in the log ahead of
  // whatever leaving feeds the game. Keys appear as their enum number: Escape is "key 8".
  void SendKeyState(QvHostKey key, bool pressed) override {
    log_.push_back("key " + std::to_string(static_cast<int>(key)) + (pressed ? " down" : " up"));
    LadderTestGame::SendKeyState(key, pressed);
  }
  // Stick moves and touches are logged and go no further, so they cannot change the course of the
  // game. std::to_string writes floats with six decimals, hence texts like "stick 1.000000
  // 0.000000 down".
  void SendAnalogStickState(float x, float y, bool pressed) override {
    log_.push_back("stick " + std::to_string(x) + " " + std::to_string(y) + (pressed ? " down" : " up"));
  }
  void SendTouchClickState(QvHostKey, bool pressed, int x, int y) override {
    log_.push_back("touch " + std::to_string(x) + " " + std::to_string(y) + (pressed ? " down" : " up"));
  }

 private:
  std::vector<std::string>& log_;
};

class GameCabinetTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    pack.SetStages({LadderTestPack::EmptyStage()});
    // Must exist before a character enters: OnTriggerEnter takes the main camera on the first
    // entry, and focus later switches that camera off and on.
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    player = engine::SceneObject::Create("player");
    playerCollider = player->AddComponent<engine::SphereCollider>();
    // This guid is what a pack's core should end up with as its _userID.
    actors.SetControlActor(7).guid = "pc-7";
    // Makes the player the object that carries the controlled actor. The stranger has the same
    // kind of collider but no such tie, so any difference comes from IsOwnCharacter.
    actors.controlActorObject = player;
    stranger = engine::SceneObject::Create("stranger")->AddComponent<engine::SphereCollider>();
    cabinet = MakeCabinet();
  }

  // A monitor laid out as a UI rectangle when monitorRect is given.
  GameCabinet* MakeCabinet(std::optional<engine::Vector2> monitorRect = std::nullopt) {
    engine::SceneObject* root = engine::SceneObject::Create("cabinet");
    GameCabinet* c = root->AddComponent<GameCabinet>();
    c->_gamePackID = ArcadeTestPack::kPackId;
    c->_cabinetID = "cab-1";
    // The monitor gets a plain transform or a RectTransform, since the relay sizes the two
    // differently: by scale for the first, by sizeDelta for the second.
    engine::SceneObject* monitor =
        monitorRect ? engine::SceneObject::CreateWith<engine::RectTransform>("monitor", root->transform())
                    : engine::SceneObject::Create("monitor", root->transform());
    if (monitorRect) engine::RectTransform::Of(monitor)->SetSizeDelta(*monitorRect);
    monitor->AddComponent<engine::MeshRenderer>();
    monitor->AddComponent<engine::BoxCollider>()->size = engine::Vector3(1, 0.01f, 1);
    monitor->AddComponent<MonitorRemoteRaycast>();
    engine::SceneObject* focus = engine::SceneObject::CreateWith<engine::RectTransform>("focus", root->transform());
    c->_focusCamera = focus->AddComponent<engine::Camera>();
    focus->SetActive(false);
    engine::SceneObject* pad = engine::SceneObject::Create("pad", root->transform());
    c->_virtualController = pad;
    c->_virtualStick = engine::SceneObject::Create("stick", pad->transform())->AddComponent<GameCenter_stick>();
    // Gives the knob a radius of 50, the number the stick test relies on.
    c->_virtualStick->SetBaseWidth(100.0f);
    // The first entry is a spelled-out std::pair and settles the list's type; the braced ones
    // after it are converted to it.
    for (auto [slot, key] : {std::pair{&c->_virtualButtonA, QvHostKey::KeyA}, {&c->_virtualButtonB, QvHostKey::KeyB},
                             {&c->_virtualButtonSelect, QvHostKey::Escape}}) {
      *slot = engine::SceneObject::Create("button", pad->transform())->AddComponent<GameCenter_button>();
      (*slot)->buttonKeyCode = key;
    }
    pad->SetActive(false);
    c->loader = [this](const std::string& id) -> std::optional<GamePackSource> {
      // Counted before the id is looked at, so a failed read counts as well.
      ++loads;
      if (id != ArcadeTestPack::kPackId) return std::nullopt;
      GamePackSource source;
      source.resources = std::make_shared<LentResources>(pack.pack.resources);
      // Called anew for each pack, while the source around it is kept by the cabinet; that is how
      // the programs count can pass the loads count.
      source.mainRom = [this] {
        ++programs;
        auto game = std::make_unique<FedLadderGame>(pack, fed);
        GamePackProgram program;
        // Taken while `game` still points at the program. Moving the unique_ptr afterwards does
        // not move the object, so the address stays good for as long as the program lives.
        program.leaveFocus = &game->onLeaveFocus;
        program.mainRom = std::move(game);
        return program;
      };
      // At 16 pixels a unit this is a screen of 16 x 12 units. The half height of 6 and the
      // monitor scales of 0.8 and 0.6 checked below follow from it.
      source.width = 256.0f;
      source.height = 192.0f;
      source.pixelsPerUnit = 16;
      return source;
    };
    frames.Step();  // started: listed
    return c;
  }

  // Calls the callback without any physics. It works on the current `cabinet`, so a test that puts
  // another one in that member goes on using it.
  void Enter(engine::Collider* who) { cabinet->OnTriggerEnter(who); }

  // Each recorder is declared ahead of the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face goes first and is not left pointing at a dead recorder.
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingInputCamera input;
  ScopedFace<InputCameraFace> inputFace{&input};
  LadderTestPack pack;
  std::vector<std::string> fed;
  int loads = 0;
  int programs = 0;
  engine::SceneObject* player = nullptr;
  engine::Collider* playerCollider = nullptr;
  engine::Collider* stranger = nullptr;
  GameCabinet* cabinet = nullptr;
};

TEST_F(GameCabinetTest, ThePlayerWalkingInLoadsThePackOnTheNextFrameAndTheMonitorShowsTheGame) {
  Enter(stranger);
  EXPECT_FALSE(cabinet->turnedOn());
  // The counter is static and carries over from earlier tests in the same process, so the checks
  // are made against its value here and not against zero.
  const int before = GameCabinet::_gamePackCount();
  Enter(playerCollider);
  // Entering twice must not load twice: TurnON returns at once for a cabinet that is on, and loads
  // stays at 1.
  Enter(playerCollider);
  EXPECT_TRUE(cabinet->loading());
  // On, but without a pack: TurnON has just raised the loading flag, and the pack is made in the
  // Update of the next step.
  EXPECT_EQ(cabinet->gamePack(), nullptr);
  frames.Step();
  ASSERT_NE(cabinet->gamePack(), nullptr);
  EXPECT_EQ(loads, 1);
  GamePackInstance& loaded = *cabinet->gamePack();
  EXPECT_EQ(GameCabinet::_gamePackCount(), before + 1);
  // The cabinet has scale 1 and stands at the origin of its own space, so the pack's local x is
  // the plain count times 1000.
  EXPECT_EQ(loaded.transform()->localPosition().x, 1000.0f * static_cast<float>(before + 1));
  EXPECT_EQ(loaded.sceneObject()->name(), std::string("gamepack_") + ArcadeTestPack::kPackId);
  EXPECT_EQ(loaded.core()._userID, "pc-7");
  EXPECT_EQ(loaded.core()._gameDeviceID, "cab-1");
  EXPECT_TRUE(loaded.sceneObject()->activeSelf());
  ASSERT_TRUE(loaded.started());
  // 256 x 192 at 16 pixels a unit: the camera's half height is 6 units.
  EXPECT_FLOAT_EQ(loaded.gameCamera()->orthographicSize(), 6.0f);
  EXPECT_EQ(loaded.gameCamera()->sceneObject()->GetComponent<PixelCameraLite>()->_desiredVerticalResolution, 192);
  // The monitor is sized from the pack and shows its picture.
  engine::MeshRenderer* monitor = cabinet->_monitor.Get();
  EXPECT_FLOAT_EQ(monitor->transform()->localScale().x, 256.0f / 16.0f / 20.0f);
  EXPECT_FLOAT_EQ(monitor->transform()->localScale().z, 192.0f / 16.0f / 20.0f);
  ASSERT_NE(monitor->sharedMaterial(), nullptr);
  EXPECT_EQ(monitor->sharedMaterial()->GetTexture("_BaseMap"), loaded.picture());
  EXPECT_FLOAT_EQ(monitor->sharedMaterial()->GetFloat("Alpha_Clip"), 1.0f);
  // Gives the game some frames to draw its title before the pixels are read.
  frames.Step(10);
  const std::vector<std::uint8_t>& pixels = loaded.picture()->pixels();
  // Four bytes a pixel, 196608 in all.
  ASSERT_EQ(pixels.size(), 256u * 192u * 4u);
  // The title screen's pictures are drawn over the black background.
  bool drawn = false;
  // Looks at the three colour bytes and leaves out the fourth, which an opaque black background
  // would set without anything being drawn.
  for (std::size_t i = 0; i < pixels.size(); i += 4) drawn = drawn || pixels[i] != 0 || pixels[i + 1] != 0 || pixels[i + 2] != 0;
  EXPECT_TRUE(drawn);

  // Another one walking out changes nothing; the player walking out turns it off.
  cabinet->OnTriggerExit(stranger);
  EXPECT_TRUE(cabinet->turnedOn());
  cabinet->OnTriggerExit(playerCollider);
  EXPECT_FALSE(cabinet->turnedOn());
  EXPECT_EQ(cabinet->gamePack(), nullptr);
  ASSERT_NE(monitor->sharedMaterial(), nullptr);
  // TurnOFF takes the pack's picture off the monitor and puts the black screen material there.
  EXPECT_EQ(monitor->sharedMaterial()->name(), "GameCenter/screen_black");
  frames.Step();

  // The next entry sets up a fresh pack, 1000 units beyond the last, with
  // a fresh main program on the files read the first time.
  Enter(playerCollider);
  frames.Step();
  ASSERT_NE(cabinet->gamePack(), nullptr);
  EXPECT_EQ(cabinet->gamePack()->transform()->localPosition().x, 1000.0f * static_cast<float>(before + 2));
  EXPECT_TRUE(cabinet->gamePack()->started());
  // One read but two programs: the second pack is made from the kept source, whose factory runs
  // again.
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(programs, 2);
}

TEST_F(GameCabinetTest, LeavingBeforeThePackLoadsLeavesTheCabinetOffAndAMissingPackIsTriedAgain) {
  Enter(playerCollider);
  // Walking out clears both the on flag and the loading flag, so the Update in the next step finds
  // nothing to load.
  cabinet->OnTriggerExit(playerCollider);
  frames.Step();
  EXPECT_FALSE(cabinet->turnedOn());
  EXPECT_EQ(cabinet->gamePack(), nullptr);

  // The fixture's loader knows no such pack and returns nullopt. The cabinet then turns itself
  // off, which is what lets the next entry get past TurnON's guard and raise the loading flag
  // again.
  cabinet->_gamePackID = "nothing";
  Enter(playerCollider);
  frames.Step();
  EXPECT_FALSE(cabinet->turnedOn());
  Enter(playerCollider);
  EXPECT_TRUE(cabinet->loading());
}

TEST_F(GameCabinetTest, APackUnderACabinetOfScaleTwoHasWorldScaleOne) {
  // Set before the entry, because the pack's scale is worked out once, when it is set up. 1 / 2
  // gives the local 0.5, and 0.5 x 2 the world scale of 1.
  cabinet->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
  Enter(playerCollider);
  frames.Step();
  ASSERT_NE(cabinet->gamePack(), nullptr);
  EXPECT_FLOAT_EQ(cabinet->gamePack()->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(cabinet->gamePack()->transform()->lossyScale().y, 1.0f);
}

// The layer change reaches the object and everything below it, not its
// parent or siblings.
TEST_F(GameCabinetTest, ALayerChangeReachesTheObjectAndAllBelowIt) {
  EXPECT_EQ(cabinet->_targetLayer, 1);
  engine::SceneObject* root = engine::SceneObject::Create("root");
  engine::SceneObject* top = engine::SceneObject::Create("top", root->transform());
  engine::SceneObject* child = engine::SceneObject::Create("child", top->transform());
  engine::SceneObject* grandchild = engine::SceneObject::Create("grandchild", child->transform());
  engine::SceneObject* sibling = engine::SceneObject::Create("sibling", root->transform());
  grandchild->SetActive(false);
  cabinet->ChangeLayerRecursively(top, 9);
  EXPECT_EQ(top->layer(), 9);
  EXPECT_EQ(child->layer(), 9);
  EXPECT_EQ(grandchild->layer(), 9) << "inactive objects too";
  // New objects start on layer 0, so the two that lie outside `top` must still show it.
  EXPECT_EQ(root->layer(), 0);
  EXPECT_EQ(sibling->layer(), 0);
  GameCabinet::ChangeLayerRecursively(nullptr, 9);  // nothing to change
}

TEST_F(GameCabinetTest, AMonitorMaterialWithoutTheTexturePropertyLeavesThePackDarkAndUnstarted) {
  // No property of the screen material has this name, so the switch to the monitor fails.
  // SetupGamePack returns before it binds the main program, and the pack stays inactive as
  // FinishLoading made it.
  cabinet->_mainTextureName = "_NoSuchMap";
  // Has to be in place before the turn-on, or the message would be logged unheard.
  engine::testing::LogCapture log;
  Enter(playerCollider);
  frames.Step();
  ASSERT_NE(cabinet->gamePack(), nullptr);
  EXPECT_FALSE(cabinet->gamePack()->started());
  EXPECT_FALSE(cabinet->gamePack()->sceneObject()->activeSelf());
  // The cabinet still counts as on, so walking out takes the ordinary path and removes the dark
  // pack.
  EXPECT_TRUE(cabinet->turnedOn());
  bool said = false;
  for (const auto& line : log.lines()) {
    said = said || line.text == "Material main texture name not found (GameCenter/screen_unlit) / (_NoSuchMap)";
  }
  EXPECT_TRUE(said);
}

TEST_F(GameCabinetTest, AMonitorWithAUiRectangleIsSizedToThePacksResolution) {
  // Puts the fixture's own cabinet out of play; the new one takes its place in `cabinet`, which
  // Enter uses.
  cabinet->sceneObject()->SetActive(false);
  // 320 x 200 differs from the pack's 256 x 192 on both sides, so the check further down can tell
  // that the rectangle was really resized.
  cabinet = MakeCabinet(engine::Vector2(320, 200));
  Enter(playerCollider);
  frames.Step();
  ASSERT_NE(cabinet->gamePack(), nullptr);
  GamePackInstance& loaded = *cabinet->gamePack();
  ASSERT_TRUE(loaded.started());
  EXPECT_FLOAT_EQ(loaded.core()._gameResolutionWidth, 256.0f);
  EXPECT_FLOAT_EQ(loaded.core()._gameResolutionHeight, 192.0f);
  // A UI monitor takes the size in pixels, without the division by pixels a unit and by the scale
  // divisor.
  const engine::Vector2 monitorSize = engine::RectTransform::Of(cabinet->_monitor.Get())->sizeDelta();
  EXPECT_FLOAT_EQ(monitorSize.x, 256.0f);
  EXPECT_FLOAT_EQ(monitorSize.y, 192.0f);
  ASSERT_NE(loaded.picture(), nullptr);
  EXPECT_EQ(loaded.picture()->width(), 256);
  EXPECT_EQ(loaded.picture()->height(), 192);
  EXPECT_EQ(cabinet->_monitorRaycast->portalCamera.Get(), loaded.gameCamera());
  EXPECT_EQ(loaded.gameCamera()->sceneObject()->GetComponent<PixelCameraLite>()->_desiredVerticalResolution, 192);
}

TEST_F(GameCabinetTest, FocusHidesTheHudBlocksInputSetsTheRenderScaleAndEscapeOnThePadLeavesIt) {
  auto pipeline = std::make_shared<engine::RenderPipelineAsset>();
  // Neither 1, the scale used in focus, nor 0, which stands for no backup, so both the change and
  // the return to it can be seen.
  pipeline->SetRenderScale(0.75f);
  // Must be set before focus: with no default pipeline the render scale step is skipped.
  engine::GraphicsSettings::SetDefaultRenderPipeline(pipeline);
  Enter(playerCollider);
  frames.Step();
  cabinet->FocusScreenON();
  EXPECT_TRUE(GameCabinet::IsActive());
  EXPECT_TRUE(cabinet->InFocus());
  // Canvas 8 is the HUD, switched off here and on again when the focus ends.
  EXPECT_TRUE(ui.Has("SetViewCanvas(8,false,0)"));
  EXPECT_TRUE(input.blockAllInput);
  EXPECT_FLOAT_EQ(pipeline->renderScale(), 1.0f);
  // Passes when there is no main camera or when it is another one; what matters is that the
  // field's camera is not it.
  EXPECT_FALSE(engine::Camera::main() && engine::Camera::main()->sceneObject()->name() == "Main Camera");
  EXPECT_TRUE(cabinet->_virtualController->activeSelf());
  // Pointer rays have to start from the camera the player now looks through.
  EXPECT_EQ(cabinet->_monitorRaycast->mainCamera.Get(), cabinet->_focusCamera.Get());
  // The focus camera's rectangle is the pack's picture.
  const engine::Vector2 focusSize = engine::RectTransform::Of(cabinet->_focusCamera.Get())->sizeDelta();
  EXPECT_FLOAT_EQ(focusSize.x, 256.0f);
  EXPECT_FLOAT_EQ(focusSize.y, 192.0f);

  // Entering focus may have fed the game already; from here the log starts with the pad's press.
  fed.clear();
  // The press runs through the handler that BindButton set into SendKeyState, which feeds the main
  // program first and then, in focus, calls FocusScreenOFF.
  cabinet->_virtualButtonSelect->OnPress();
  EXPECT_FALSE(cabinet->InFocus());
  EXPECT_FALSE(GameCabinet::IsActive());
  EXPECT_FLOAT_EQ(pipeline->renderScale(), 0.75f);
  EXPECT_FALSE(input.blockAllInput);
  EXPECT_FALSE(cabinet->_virtualController->activeSelf());
  // The key reached the game before focus ended; leaving released the pad.
  ASSERT_GE(fed.size(), 1u);
  EXPECT_EQ(fed[0], "key 8 down");
  // Its release only passes the key on.
  fed.clear();
  cabinet->_virtualButtonSelect->OnRelease();
  EXPECT_EQ(fed, std::vector<std::string>{"key 8 up"});
  EXPECT_FALSE(cabinet->InFocus());
}

TEST_F(GameCabinetTest, TheStickIsCutToItsRadiusAndTouchesOnTheMonitorReachTheGameFromTheTop) {
  Enter(playerCollider);
  frames.Step();
  cabinet->FocusScreenON();
  fed.clear();
  GameCenter_stick& stick = *cabinet->_virtualStick;
  // The press sets the base's centre at (200, 100). The drag ends 150 to the right of it, past the
  // radius of 50, so the value is cut to 1 and the knob stops at 50.
  stick.OnPress(engine::Vector2(200, 100));
  stick.OnDrag(engine::Vector2(350, 100));
  EXPECT_FLOAT_EQ(stick.knobValue.x, 1.0f);
  EXPECT_FLOAT_EQ(stick.knobLocalPosition.x, 50.0f);
  stick.OnRelease();
  // One entry each for press, drag and release; the release puts the stick back to zero.
  ASSERT_EQ(fed.size(), 3u);
  EXPECT_EQ(fed[1], "stick 1.000000 0.000000 down");
  EXPECT_EQ(fed[2], "stick 0.000000 0.000000 up");

  // Touches from the monitor's bottom-left reach the game from its top-left.
  fed.clear();
  // The height is 192, so y 0 becomes 192 - 0 = 192 and y 191 becomes 192 - 191 = 1, while x goes
  // through unchanged.
  cabinet->OnScreenTouchClick(QvHostKey::Mouse0, true, 0, 0);
  cabinet->OnScreenTouchClick(QvHostKey::Mouse0, false, 10, 191);
  EXPECT_EQ(fed, (std::vector<std::string>{"touch 0 192 down", "touch 10 1 up"}));
}

class MonitorRemoteRaycastTest : public engine::testing::EngineTest {};

TEST_F(MonitorRemoteRaycastTest, APointerOnTheMonitorIsATouchInGamePixelsFromTheBottomLeft) {
  engine::Screen::SetResolution(320, 180);
  engine::SceneObject* eye = engine::SceneObject::Create("eye");
  engine::Camera* camera = eye->AddComponent<engine::Camera>();
  engine::SceneObject* monitor = engine::SceneObject::Create("monitor");
  monitor->transform()->SetPosition(engine::Vector3(0, 0, 5));
  monitor->transform()->SetRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
  monitor->AddComponent<engine::BoxCollider>()->size = engine::Vector3(1, 0.001f, 1);
  MonitorRemoteRaycast* relay = monitor->AddComponent<MonitorRemoteRaycast>();
  // 256 / 100 / 2 = 1.28 and 192 / 100 / 2 = 0.96. The monitor lies in its own x-z directions, so
  // the height goes into z.
  relay->SetMonitorSize(256, 192, 100, 2);
  EXPECT_FLOAT_EQ(monitor->transform()->localScale().x, 1.28f);
  EXPECT_FLOAT_EQ(monitor->transform()->localScale().z, 0.96f);
  std::vector<std::string> touches;
  relay->_touchClickFunc = [&](QvHostKey, bool pressed, int x, int y) {
    touches.push_back(std::to_string(x) + " " + std::to_string(y) + (pressed ? " down" : " up"));
  };
  relay->OnPointerDown(engine::Vector2(100, 100));  // no camera yet
  relay->mainCamera = camera;
  // The screen point over the monitor's centre, and one off every collider.
  const engine::Vector3 centre = camera->WorldToScreenPoint(engine::Vector3(0, 0, 5));
  // The game screen is what the pack's game camera renders: without that
  // camera there is no screen to touch; with it, the size of its picture,
  // else of the camera itself.
  relay->OnPointerDown(engine::Vector2(centre.x, centre.y));
  EXPECT_TRUE(touches.empty()) << "no game camera, no game screen";
  engine::SceneObject* portal = engine::SceneObject::Create("portal");
  engine::Camera* game = portal->AddComponent<engine::Camera>();
  relay->portalCamera = game;
  relay->OnPointerDown(engine::Vector2(centre.x, centre.y));
  ASSERT_EQ(touches.size(), 1u);
  // The middle of the camera's own 320 x 180, the resolution set at the top.
  EXPECT_EQ(touches[0], "160 90 down") << "the camera's own size without a picture";
  touches.clear();
  engine::Sprite picture("screen", 256, 192);
  game->SetTargetTexture(&picture);
  relay->OnPointerDown(engine::Vector2(centre.x, centre.y));
  // Nothing lies under (1, 1), so this lift gives no touch, and the count below stays at one.
  relay->OnPointerUp(engine::Vector2(1, 1));
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0], "128 96 down");
  // A finger that slid off the monitor and lifts over another collider
  // releases the key at the screen's nearest edge; a press there is none.
  engine::SceneObject* wall = engine::SceneObject::Create("wall");
  // The wall covers x from 2 to 4, clear of the monitor, which ends at 0.64.
  wall->transform()->SetPosition(engine::Vector3(3, 0, 5));
  wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(2, 2, 0.1f);
  const engine::Vector3 beside = camera->WorldToScreenPoint(engine::Vector3(3, 0, 4.9f));
  touches.clear();
  relay->OnPointerDown(engine::Vector2(beside.x, beside.y));
  EXPECT_TRUE(touches.empty());
  relay->OnPointerUp(engine::Vector2(beside.x, beside.y));
  ASSERT_EQ(touches.size(), 1u);
  // The x is held to the right edge, 256, and y is half of 192, since the wall's point is level
  // with the monitor's centre.
  EXPECT_EQ(touches[0], "256 96 up");
  engine::Object::DestroyImmediate(wall);
  touches.clear();
  // The picture is a local variable and the camera holds just a pointer to it, so it is taken off
  // before the test's end.
  game->SetTargetTexture(nullptr);

  PixelCameraLite* pixel = eye->AddComponent<PixelCameraLite>();
  pixel->SetGameScreen(100, 192);
  // Half of 192 pixels at 100 a unit: 1.92 / 2 = 0.96.
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 0.96f);
}

}  // namespace
