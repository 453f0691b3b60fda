// The cabinet's monitor as the host's pointer reaches it (press, release,
// the pack canvas's click), a pack of plain scene objects on the monitor,
// and the game's sound heard through host audio sources at the monitor.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/AudioListener.h"
#include "engine/core/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ManualInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/minigames/arcade/ArcadeMemoryResources.h"
#include "features/minigames/arcade/CSOUND.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/EventSystem.h"
#include "features/minigames/cabinet/GameCabinet.h"
#include "features/minigames/cabinet/GameCabinetTemplate.h"
#include "features/minigames/cabinet/GameCenter_button.h"
#include "features/minigames/cabinet/GameCenter_stick.h"
#include "features/minigames/cabinet/GamePackCanvas.h"
#include "features/minigames/cabinet/GamePackInstance.h"
#include "features/minigames/cabinet/MonitorRemoteRaycast.h"
#include "features/minigames/ladder/testing/LadderTestPack.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingUIFramework.h"

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 192;

engine::Vector2 Flat(const engine::Vector3& v) { return engine::Vector2(v.x, v.y); }

engine::SceneObject* Element(const char* name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size) {
  engine::SceneObject* o = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  auto* rect = static_cast<engine::RectTransform*>(o->transform());
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return o;
}

engine::Button* ButtonAt(const char* name, engine::Transform* parent, engine::Vector2 at, engine::Color color) {
  engine::SceneObject* o = Element(name, parent, at, {40, 20});
  o->AddComponent<engine::Image>()->SetColor(color);
  return o->AddComponent<engine::Button>();
}

// A cabinet standing 5 units before the field's camera, its monitor facing it.
class GamePackSceneTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(640, 360);
    eye = engine::SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->AddComponent<engine::AudioListener>();
    player = engine::SceneObject::Create("player");
    player->transform()->SetPosition(engine::Vector3(0, -3, 4));
    playerCollider = player->AddComponent<engine::SphereCollider>();
    actors.SetControlActor(7).guid = "pc-7";
    actors.controlActorObject = player;

    engine::SceneObject* root = engine::SceneObject::Create("cabinet");
    root->transform()->SetPosition(engine::Vector3(0, 0, 5));
    cabinet = root->AddComponent<GameCabinet>();
    cabinet->_cabinetID = "cab-1";
    monitor = engine::SceneObject::Create("monitor", root->transform());
    monitor->transform()->SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    monitor->AddComponent<engine::MeshRenderer>();
    monitor->AddComponent<engine::BoxCollider>()->size = engine::Vector3(1, 0.001f, 1);
    monitor->AddComponent<MonitorRemoteRaycast>();
    engine::SceneObject* focus = engine::SceneObject::Create("focus", root->transform());
    focus->transform()->SetLocalPosition(engine::Vector3(0, 0, -1));
    cabinet->_focusCamera = focus->AddComponent<engine::Camera>();
    focus->SetActive(false);
    // Big enough on the screen for a pointer to land on an element.
    cabinet->_monitorScaleDiv = 4.0f;
    cabinet->loader = [this](const std::string& id) { return Load(id); };
    frames.Step();
  }

  std::optional<GamePackSource> Load(const std::string& id) {
    GamePackSource source;
    source.width = kWidth;
    source.height = kHeight;
    if (id == "scene") {
      source.pixelsPerUnit = 32;
      source.background = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
      source.buildScene = [this](engine::Transform* parent) { return BuildScene(parent); };
      ArcadeTestPack font;
      font.AddFontSheet();
      source.resources = std::make_shared<ArcadeMemoryResources>(std::move(font.resources));
      return source;
    }
    if (id != ArcadeTestPack::kPackId) return std::nullopt;
    source.pixelsPerUnit = 16;
    // The test pack's files (handed over: one load a test) with two clips.
    ladder.SetStages({LadderTestPack::EmptyStage()});
    ladder.pack.AddClip(0, 2.0f);
    ladder.pack.AddClip(3, 1.0f);
    source.resources = std::make_shared<ArcadeMemoryResources>(std::move(ladder.pack.resources));
    source.mainRom = [this] {
      auto game = std::make_unique<LadderTestGame>(ladder);
      game->SetSoundClock([this] { return soundNow; });
      return GamePackProgram{std::move(game)};
    };
    return source;
  }

  // A red sprite a unit wide at the view's centre, a canvas with a green
  // button over a white one to its left and a hidden one.
  engine::SceneObject* BuildScene(engine::Transform* parent) {
    engine::SceneObject* root = engine::SceneObject::Create("scene", parent);
    engine::SceneObject* block = engine::SceneObject::Create("block", root->transform());
    block->transform()->SetLocalPosition(engine::Vector3(0, 0, 10));
    auto* sprite = block->AddComponent<engine::SpriteRenderer>();
    sprite->color = engine::Color(1, 0, 0, 1);
    engine::SceneObject* canvas = Element("Canvas", root->transform(), {0, 0}, {kWidth, kHeight});
    canvas->AddComponent<engine::Canvas>();
    under = ButtonAt("under", canvas->transform(), {-80, 40}, engine::Color(1, 1, 1, 1));
    over = ButtonAt("over", canvas->transform(), {-80, 40}, engine::Color(0, 1, 0, 1));
    hidden = ButtonAt("hidden", canvas->transform(), {-80, 40}, engine::Color(0, 0, 0, 1));
    hidden->sceneObject()->SetActive(false);
    // "AB" in the middle of a 40 x 20 rect at (168, 46) from the top left.
    engine::Text* label = Element("label", canvas->transform(), {60, 40}, {40, 20})->AddComponent<engine::Text>();
    label->SetText("AB");
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    for (engine::Button* b : {under, over, hidden}) {
      b->onClick.Add([this, name = b->sceneObject()->name()] { clicks.push_back(name); });
    }
    return root;
  }

  void TurnOnWith(const char* packId) {
    cabinet->_gamePackID = packId;
    cabinet->OnTriggerEnter(playerCollider);
    frames.Step();
    ASSERT_NE(cabinet->gamePack(), nullptr);
    frames.Step();
  }

  // The screen point of a game-screen point (pixels from the bottom-left)
  // on the monitor, through the camera the player sees it with.
  engine::Vector2 ScreenOf(engine::Vector2 game) const {
    const float u = game.x / kWidth - 0.5f, v = game.y / kHeight - 0.5f;
    const engine::Vector3 world = monitor->transform()->TransformPoint(engine::Vector3(u, 0, v));
    return Flat(cabinet->_monitorRaycast->mainCamera->WorldToScreenPoint(world));
  }

  void Click(engine::Vector2 screen, bool release = true) {
    engine::Input::manualSource().SetMousePosition(screen);
    engine::Input::manualSource().PressMouseButton(0);
    frames.Step();
    if (!release) return;
    engine::Input::manualSource().ReleaseMouseButton(0);
    frames.Step();
  }

  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingInputCamera input;
  ScopedFace<InputCameraFace> inputFace{&input};
  LadderTestPack ladder;
  double soundNow = 100.0;
  engine::SceneObject* eye = nullptr;
  engine::SceneObject* player = nullptr;
  engine::Collider* playerCollider = nullptr;
  engine::SceneObject* monitor = nullptr;
  GameCabinet* cabinet = nullptr;
  engine::Button* under = nullptr;
  engine::Button* over = nullptr;
  engine::Button* hidden = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(GamePackSceneTest, APackOfSceneObjectsRunsWithoutAMainProgramAndItsCameraDrawsTheMonitor) {
  TurnOnWith("scene");
  GamePackInstance& pack = *cabinet->gamePack();
  EXPECT_FALSE(pack.started()) << "no main program to start";
  EXPECT_TRUE(pack.sceneObject()->activeSelf());
  ASSERT_NE(pack.sceneRoot(), nullptr);
  ASSERT_NE(pack.gameCanvas(), nullptr);
  // The canvas is drawn by the game camera alone, never on the screen.
  EXPECT_EQ(pack.gameCanvas()->renderMode(), engine::Canvas::RenderMode::WorldSpace);
  EXPECT_EQ(pack.gameCanvas()->worldCamera(), pack.gameCamera());
  EXPECT_EQ(cabinet->_monitorRaycast->gameCanvas.Get(), pack.gameCanvas());
  // 192 pixels at 32 a unit.
  EXPECT_FLOAT_EQ(pack.gameCamera()->orthographicSize(), 3.0f);

  const std::vector<std::uint8_t>& px = pack.picture()->pixels();
  ASSERT_EQ(px.size(), static_cast<std::size_t>(kWidth) * kHeight * 4);
  auto at = [&](int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
    return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
  };
  EXPECT_EQ(at(5, 5), (std::array<int, 3>{0, 0, 255})) << "the camera's clear colour";
  // The sprite, a unit (32 pixels) square at the centre.
  EXPECT_EQ(at(128, 96), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(at(128 + 17, 96), (std::array<int, 3>{0, 0, 255}));
  // The green button over the white one, 40 x 20 at (48, 56) from the top left.
  EXPECT_EQ(at(48, 56), (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ(at(48 + 21, 56), (std::array<int, 3>{0, 0, 255}));

  // The text in the packs' font: glyph i of the test sheet is (i, 10, 20);
  // "AB" is 16 x 8 pixels centred in its rect.
  EXPECT_EQ(at(180, 52), (std::array<int, 3>{'A' - ' ', 10, 20}));
  EXPECT_EQ(at(195, 59), (std::array<int, 3>{'B' - ' ', 10, 20}));
  EXPECT_EQ(at(179, 52), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(at(196, 52), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(at(180, 60), (std::array<int, 3>{0, 0, 255}));

  // A frame like the last leaves the picture's pixels as they are.
  const std::uint8_t* still = px.data();
  frames.Step();
  EXPECT_EQ(px.data(), still);

  // The sprite moving moves its picture on the next frame.
  pack.sceneRoot()->transform()->Find("block")->SetLocalPosition(engine::Vector3(2, 0, 10));
  frames.Step();
  EXPECT_EQ(at(128 + 64, 96), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(at(128, 96), (std::array<int, 3>{0, 0, 255}));
}

// Nothing in a pack without a main program leaves the focus: the pad's
// Escape does, as it does for a game.
TEST_F(GamePackSceneTest, EscapeLeavesTheFocusOfAPackWithoutAMainProgram) {
  TurnOnWith("scene");
  cabinet->FocusScreenON();
  ASSERT_TRUE(cabinet->InFocus());
  cabinet->SendKeyState(QvHostKey::Escape, true);
  EXPECT_FALSE(cabinet->InFocus());
  cabinet->SendKeyState(QvHostKey::Escape, false);
  EXPECT_FALSE(cabinet->InFocus());
  cabinet->SendKeyState(QvHostKey::Escape, true);
  EXPECT_TRUE(cabinet->InFocus());
  // The host's Escape key does the same, only while in focus.
  engine::Input::manualSource().PressKey(engine::KeyCode::Escape);
  frames.Step();
  EXPECT_FALSE(cabinet->InFocus());
  engine::Input::manualSource().ReleaseKey(engine::KeyCode::Escape);
  frames.Step();
  engine::Input::manualSource().PressKey(engine::KeyCode::Escape);
  frames.Step();
  EXPECT_FALSE(cabinet->InFocus()) << "out of focus the key is not the cabinet's";
  engine::Input::manualSource().ReleaseKey(engine::KeyCode::Escape);
  frames.Step();
}

TEST_F(GamePackSceneTest, APressOnTheMonitorClicksEveryShownButtonUnderItTopmostFirstAndReleasesWherever) {
  TurnOnWith("scene");
  // Both buttons' place: 48 x 136 from the bottom left.
  const std::optional<engine::Rect> place = GamePackCanvas::PixelRect(
      *cabinet->gamePack()->gameCanvas(), *over->sceneObject()->GetComponent<engine::Image>()->rectTransform(), kWidth,
      kHeight);
  ASSERT_TRUE(place);
  EXPECT_FLOAT_EQ(place->center().x, 48.0f);
  EXPECT_FLOAT_EQ(place->center().y, 136.0f);
  Click(ScreenOf(place->center()));
  EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under"}));

  // A press off the monitor clicks nothing, nor does its release.
  clicks.clear();
  Click(engine::Vector2(2, 2));
  EXPECT_TRUE(clicks.empty());
  // A press on the monitor but off the buttons clicks nothing either.
  Click(ScreenOf(engine::Vector2(200, 30)));
  EXPECT_TRUE(clicks.empty());

  // The same through a finger.
  engine::Input::manualSource().BeginTouch(3, ScreenOf(place->center()));
  frames.Step();
  engine::Input::manualSource().EndTouch(3);
  frames.Step();
  EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under"}));
}

TEST_F(GamePackSceneTest, TheHostPointerReachesTheGameAsPressAndReleaseInGamePixels) {
  TurnOnWith(ArcadeTestPack::kPackId);
  std::vector<std::string> touches;
  MonitorRemoteRaycast& relay = *cabinet->_monitorRaycast;
  auto toGame = relay._touchClickFunc;
  relay._touchClickFunc = [&](QvHostKey key, bool pressed, int x, int y) {
    touches.push_back(std::to_string(x) + " " + std::to_string(y) + (pressed ? " down" : " up"));
    toGame(key, pressed, x, y);
  };
  Click(ScreenOf(engine::Vector2(64.5f, 48.5f)), false);
  ASSERT_EQ(touches, (std::vector<std::string>{"64 48 down"}));
  // Held while the pointer moves: nothing more until it comes up, on the monitor.
  engine::Input::manualSource().SetMousePosition(ScreenOf(engine::Vector2(100.5f, 20.5f)));
  frames.Step();
  EXPECT_EQ(touches.size(), 1u);
  engine::Input::manualSource().ReleaseMouseButton(0);
  frames.Step();
  EXPECT_EQ(touches, (std::vector<std::string>{"64 48 down", "100 20 up"}));

  // A release off every collider is not reported; the next press is.
  touches.clear();
  Click(ScreenOf(engine::Vector2(10.5f, 10.5f)), false);
  engine::Input::manualSource().SetMousePosition(engine::Vector2(1, 1));
  engine::Input::manualSource().ReleaseMouseButton(0);
  frames.Step();
  EXPECT_EQ(touches, (std::vector<std::string>{"10 10 down"}));
  // A press that starts off the monitor is not the monitor's, nor its release on it.
  touches.clear();
  Click(engine::Vector2(1, 1), false);
  engine::Input::manualSource().SetMousePosition(ScreenOf(engine::Vector2(10.5f, 10.5f)));
  engine::Input::manualSource().ReleaseMouseButton(0);
  frames.Step();
  EXPECT_TRUE(touches.empty());
}

TEST_F(GamePackSceneTest, WithoutASoundPositionThePacksOwnObjectCarriesTheSounds) {
  TurnOnWith(ArcadeTestPack::kPackId);
  GamePackInstance& pack = *cabinet->gamePack();
  pack.BindMainRom(nullptr);
  pack.mainRom()->m_pSound->SndPlay(0, false, -1);
  frames.Step();
  const auto& speakers = pack.speakers().sources();
  ASSERT_EQ(speakers.size(), 1u);
  ASSERT_TRUE(speakers[0]);
  EXPECT_EQ(speakers[0]->sceneObject(), pack.sceneObject());
  EXPECT_TRUE(speakers[0]->isPlaying());
}

TEST_F(GamePackSceneTest, TheGamesSoundsPlayOnTheMonitorAndAreHeardByTheListenersDistance) {
  TurnOnWith(ArcadeTestPack::kPackId);
  GamePackInstance& pack = *cabinet->gamePack();
  CSOUND& sound = *pack.mainRom()->m_pSound;
  sound.SndPlay(0, false, -1);
  sound.SndPlay(3, true, -1);
  frames.Step();
  const auto& speakers = pack.speakers().sources();
  ASSERT_EQ(speakers.size(), 2u);
  for (const auto& s : speakers) {
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sceneObject(), monitor) << "the sounds come from the monitor";
    EXPECT_FLOAT_EQ(s->spatialBlend, 1.0f);
    EXPECT_EQ(s->rolloffMode, engine::AudioSource::RolloffMode::Linear);
    EXPECT_FLOAT_EQ(s->minDistance, 1.0f);
    EXPECT_FLOAT_EQ(s->maxDistance, 3.0f);
    EXPECT_TRUE(s->isPlaying());
  }
  EXPECT_EQ(speakers[0]->clip, std::string(ArcadeTestPack::kPackId) + "/sounds/0");
  EXPECT_TRUE(speakers[1]->loop);
  // The field's camera, 5 units away, hears nothing; from 2 units half.
  EXPECT_EQ(speakers[0]->HeardVolume(), 0.0f);
  eye->transform()->SetPosition(engine::Vector3(0, 0, 3));
  EXPECT_NEAR(speakers[0]->HeardVolume(), 0.5f, 1e-4f);
  eye->transform()->SetPosition(engine::Vector3(0, 0, 0));

  // In focus the field's camera (and its ears) goes: the focus camera hears
  // the game at full volume, and keeps one listener however often it focuses.
  cabinet->FocusScreenON();
  engine::AudioListener* ears = engine::AudioListener::active();
  ASSERT_NE(ears, nullptr);
  EXPECT_EQ(ears->sceneObject(), cabinet->_focusCamera->sceneObject());
  EXPECT_FLOAT_EQ(speakers[0]->HeardVolume(), 1.0f);
  cabinet->FocusScreenOFF();
  EXPECT_EQ(engine::AudioListener::active()->sceneObject(), eye);
  cabinet->FocusScreenON();
  EXPECT_EQ(cabinet->_focusCamera->sceneObject()->GetComponents<engine::AudioListener>().size(), 1u);
  cabinet->FocusScreenOFF();

  // A clip that ends stops its speaker; a looping one plays on until stopped.
  soundNow += 2.5;
  frames.Step();
  EXPECT_FALSE(speakers[0]->isPlaying());
  EXPECT_TRUE(speakers[1]->isPlaying());
  sound.SndStop(3);
  frames.Step();
  EXPECT_FALSE(speakers[1]->isPlaying());
  // A fresh start plays it again; the pack going takes its speakers along.
  sound.SndPlay(0, false, -1);
  frames.Step();
  EXPECT_TRUE(speakers[0]->isPlaying());
  cabinet->OnTriggerExit(playerCollider);
  frames.Step();
  EXPECT_TRUE(monitor->GetComponents<engine::AudioSource>().empty());
}

// The world's cabinet: in focus its virtual pad is a screen canvas whose
// buttons and stick the pointer drives; out of focus it takes nothing.
TEST_F(GamePackSceneTest, TheTemplatesPadTakesThePointerWhileInFocus) {
  engine::testing::UiTestScene::MakeEventSystem();
  engine::testing::UiTestInput pointer(frames);
  engine::SceneObject* root = engine::SceneObject::Create("world cabinet");
  root->transform()->SetPosition(engine::Vector3(30, 0, 5));
  GameCabinetTemplate::Build(*root, {{"packId", ArcadeTestPack::kPackId}, {"cabinetId", "cab-2"}},
                             [this](const std::string& id) { return Load(id); });
  frames.Step();
  GameCabinet& world = *root->GetComponent<GameCabinet>();
  world.OnTriggerEnter(playerCollider);
  frames.Step(2);
  ASSERT_NE(world.gamePack(), nullptr);
  std::vector<std::string> keys;
  world._virtualButtonA->onButtonEvent = [&](QvHostKey key, bool pressed) {
    keys.push_back(std::to_string(static_cast<int>(key)) + (pressed ? " down" : " up"));
  };
  auto centreOf = [](const engine::Component* c) {
    const engine::Rect r = engine::RectTransform::Of(c)->rect();
    return Flat(engine::RectTransform::Of(c)->TransformPoint(engine::Vector3(r.center().x, r.center().y, 0)));
  };
  const engine::Vector2 a = centreOf(world._virtualButtonA.Get());
  pointer.Tap(a);
  EXPECT_TRUE(keys.empty()) << "the pad is hidden out of focus";

  world.FocusScreenON();
  ASSERT_TRUE(world._virtualController->activeInHierarchy());
  // Focus bound the pad's buttons to the game; listen in after it.
  world._virtualButtonA->onButtonEvent = [&](QvHostKey key, bool pressed) {
    keys.push_back(std::to_string(static_cast<int>(key)) + (pressed ? " down" : " up"));
  };
  pointer.Press(a);
  frames.Step();
  EXPECT_EQ(keys, std::vector<std::string>{std::to_string(static_cast<int>(QvHostKey::KeyA)) + " down"});
  pointer.Release();
  frames.Step();
  EXPECT_EQ(keys.size(), 2u);

  // The stick: pressed in its area its base comes under the pointer, and
  // dragged three radii right it reports (1, 0); released, (0, 0).
  GameCenter_stick& stick = *world._virtualStick;
  std::vector<engine::Vector2> moved;
  stick.onMoveStick = [&](engine::Vector2 v, bool) { moved.push_back(v); };
  const engine::Vector2 at = centreOf(&stick);
  pointer.Press(at);
  frames.Step();
  ASSERT_FALSE(moved.empty());
  EXPECT_NEAR(centreOf(stick.rectBackground.Get()).x, at.x, 0.5f);
  pointer.MoveTo(at + engine::Vector2(3.0f * stick.radius, 0.0f));
  frames.Step(2);
  EXPECT_NEAR(moved.back().x, 1.0f, 1e-4f);
  EXPECT_NEAR(engine::RectTransform::Of(stick.rectKnob.Get())->anchoredPosition().x, stick.radius, 1e-3f);
  pointer.Release();
  frames.Step();
  EXPECT_EQ(moved.back().x, 0.0f);

  // Escape on the pad's select button leaves the focus.
  pointer.Tap(centreOf(world._virtualButtonSelect.Get()));
  EXPECT_FALSE(world.InFocus());
}

}  // namespace
