// The sample field's second arcade cabinet in the assembled client: it
// loads the skimlet pack, whose screen the monitor shows; in focus the
// game is played with the pointer on the monitor (its start and restart
// buttons clicked through it, the bird flapping with each press) and the
// focus camera hears the cabinet. The ladder cabinet's game sounds come
// from its monitor: faint or silent from the field's camera, full in focus.
#include <gtest/gtest.h>

#include <optional>

#include "combat/ui/hud/UISkillHUDPanel.h"
#include "engine/assets/Sprite.h"
#include "engine/camera/Camera.h"
#include "engine/core/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/AudioSource.h"
#include "engine/input/KeyCode.h"
#include "features/minigames/cabinet/GameCabinet.h"
#include "features/minigames/cabinet/GameCenter_button.h"
#include "features/minigames/cabinet/GamePackCanvas.h"
#include "features/minigames/cabinet/GamePackInstance.h"
#include "features/minigames/cabinet/MonitorRemoteRaycast.h"
#include "features/minigames/skimlet/BlockMove.h"
#include "features/minigames/skimlet/DataManager.h"
#include "features/minigames/skimlet/GameManager.h"
#include "features/minigames/skimlet/Rigidbody2D.h"
#include "services/ActorsFace.h"
#include "tests/support/LocalRoadTest.h"

namespace {

// Where the player and the cabinets are, for a failure's message.
std::string Where() {
  std::string out;
  const engine::Vector3 p = ActorsFace::Get().Position(ActorsFace::Get().ControlActorId());
  out += "player " + std::to_string(p.x) + "," + std::to_string(p.z);
  for (GameCabinet* c : GameCabinet::_gameCabinetList()) {
    const engine::Vector3 at = c->transform()->position();
    out += "; " + c->_gamePackID + " " + std::to_string(at.x) + "," + std::to_string(at.z) + (c->turnedOn() ? " on" : " off") +
           (c->gamePack() ? " pack" : "") + (c->InFocus() ? " focus" : "");
  }
  return out;
}

class CabinetSkimletRoadTest : public LocalRoadTest {
 protected:
  static GameCabinet* Cabinet(const char* packId = "skimlet") {
    for (GameCabinet* cabinet : GameCabinet::_gameCabinetList()) {
      if (cabinet->_gamePackID == packId) return cabinet;
    }
    return nullptr;
  }
  // The loudest of the game's sounds as the active listener hears them.
  static float Heard(const GameCabinet& cabinet) {
    float loudest = 0.0f;
    for (const auto& source : cabinet.gamePack()->speakers().sources()) {
      if (source) loudest = std::max(loudest, source->HeardVolume());
    }
    return loudest;
  }
  static GamePackInstance* Pack() {
    GameCabinet* cabinet = Cabinet();
    GamePackInstance* pack = cabinet ? cabinet->gamePack() : nullptr;
    return pack && pack->sceneRoot() ? pack : nullptr;
  }
  static engine::SceneObject* Find(const char* name) {
    if (!Pack()) return nullptr;
    engine::Transform* t = Pack()->sceneRoot()->transform()->FindDeep(name);
    return t ? t->sceneObject() : nullptr;
  }
  static GameManager* Manager() { return Find("GameManager")->GetComponent<GameManager>(); }
  static bool Shown(const char* name) {
    engine::SceneObject* o = Find(name);
    return o && o->activeInHierarchy();
  }

  // Where a game-screen point (pixels from the bottom-left) lies on the
  // screen, seen through the camera the player sees the monitor with.
  static engine::Vector2 ScreenOf(engine::Vector2 game) {
    GameCabinet& cabinet = *Cabinet();
    const engine::Transform* monitor = cabinet._monitorRaycast->transform();
    const GamePackCore& core = Pack()->core();
    const float u = game.x / core._gameResolutionWidth - 0.5f, v = game.y / core._gameResolutionHeight - 0.5f;
    const engine::Vector3 at = cabinet._monitorRaycast->mainCamera->WorldToScreenPoint(
        monitor->TransformPoint(engine::Vector3(u, 0.0f, v)));
    return {at.x, at.y};
  }
  // The screen point of a button of the pack's canvas.
  static engine::Vector2 ScreenOfButton(const char* name) {
    const engine::RectTransform* rect = Find(name)->GetComponent<engine::Image>()->rectTransform();
    const GamePackCore& core = Pack()->core();
    const std::optional<engine::Rect> on =
        GamePackCanvas::PixelRect(*Pack()->gameCanvas(), *rect, static_cast<int>(core._gameResolutionWidth),
                                  static_cast<int>(core._gameResolutionHeight));
    return on ? ScreenOf(on->center()) : engine::Vector2();
  }

  void Press(engine::Vector2 at) {
    engine::Input::manualSource().SetMousePosition(at);
    engine::Input::manualSource().PressMouseButton(0);
  }
  void Release() { engine::Input::manualSource().ReleaseMouseButton(0); }
  void Tap(engine::Vector2 at) {
    Press(at);
    Pump([] { return false; }, 2);
    Release();
    Pump([] { return false; }, 2);
  }

  // The bird's height, and the middle of the gap of the next obstacle pair
  // ahead of it (the view's middle without one).
  static float BirdY() { return Manager()->player->transform()->position().y; }
  static float Target() {
    const engine::Transform* bird = Manager()->player->transform();
    const engine::Transform* next = nullptr;
    for (BlockMove* block : Pack()->sceneRoot()->GetComponentsInChildren<BlockMove>()) {
      const engine::Transform* t = block->transform();
      if (t->position().x > bird->position().x - 0.3f && (!next || t->position().x < next->position().x)) next = t;
    }
    return next ? next->position().y - 0.5f : Pack()->sceneRoot()->transform()->position().y + 1.0f;
  }
};

TEST_F(CabinetSkimletRoadTest, ThePlayerPlaysTheSkimletCabinetThroughItsMonitorAndHearsIt) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  ASSERT_TRUE(Pump([] { return Cabinet() != nullptr; })) << "no skimlet cabinet stands in the field";
  EXPECT_FALSE(Cabinet()->turnedOn());

  // The player walks up to its front: it turns on with the skimlet pack.
  const engine::Vector3 front = Cabinet()->transform()->position() + engine::Vector3(0.0f, 0.0f, -1.6f);
  ActorsFace::Get().DoMoveHitPoint(front);
  ASSERT_TRUE(Pump([] { return Pack() != nullptr; })) << "the skimlet cabinet never turned on";
  GameCabinet& cabinet = *Cabinet();
  EXPECT_EQ(Pack()->core()._gameDeviceID, "field01_cabinet02");
  EXPECT_EQ(Pack()->mainRom(), nullptr);
  Pump([] { return false; }, 2);
  // The monitor shows the game: the title over the sky.
  const std::vector<std::uint8_t>& px = Pack()->picture()->pixels();
  ASSERT_FALSE(px.empty());
  EXPECT_GT(px[2], px[0]) << "no sky in the monitor's top-left corner";
  EXPECT_TRUE(Shown("StartPanel"));

  // The HUD's interaction button puts it into focus; the focus camera hears it.
  ASSERT_TRUE(Pump([] {
    UISkillHUDPanel* hud = UISkillHUDPanel::Get();
    return hud && hud->_interactionBtn && hud->_interactionBtn->sceneObject()->activeInHierarchy();
  })) << "no interaction button for the cabinet: " << Where();
  road_.Tap(*UISkillHUDPanel::Get()->_interactionBtn);
  ASSERT_TRUE(Pump([&] { return cabinet.InFocus(); }, 60)) << "the tap did not focus the cabinet: " << Where();
  ASSERT_NE(engine::AudioListener::active(), nullptr);
  EXPECT_EQ(engine::AudioListener::active()->sceneObject(), cabinet._focusCamera->sceneObject());

  // The start button is clicked through the monitor.
  DataManager& data = *DataManager::Instance();
  Tap(ScreenOfButton("StartButton"));
  ASSERT_NE(Pack(), nullptr) << "the cabinet went off: " << Where();
  ASSERT_FALSE(data.isGameOver) << "the start button was not clicked through the monitor";
  EXPECT_FALSE(Shown("StartPanel"));

  // The first press starts the flight; then a press whenever the bird sinks
  // below the next gap's middle, until it has passed one.
  const engine::Vector2 monitorMiddle = ScreenOf({128.0f, 96.0f});
  Tap(monitorMiddle);
  ASSERT_TRUE(Manager()->IsMakingBlocks()) << "the first press did not start the flight";
  bool pressed = false;
  const bool passed = Pump([&] {
    if (pressed) Release();
    pressed = false;
    if (data.isGameOver || data.score >= 1) return true;
    auto* body = Manager()->player->GetComponent<Rigidbody2D>();
    if (body && BirdY() < Target() && body->velocity.y <= 0.0f) {
      Press(monitorMiddle);
      pressed = true;
    }
    return false;
  }, 3000);
  if (pressed) Release();
  ASSERT_TRUE(passed);
  ASSERT_GE(data.score, 1) << "the bird passed no obstacle";

  // Let go: the bird falls to the floor and the end panel comes; its
  // restart button, clicked through the monitor, brings the title back.
  ASSERT_TRUE(Pump([] { return Shown("EndPanel"); }, 900)) << "no end panel";
  EXPECT_GE(data.bestScore, 1);
  Tap(ScreenOfButton("RestartButton"));
  EXPECT_TRUE(Shown("StartPanel"));
  EXPECT_FALSE(Shown("EndPanel"));
  EXPECT_EQ(data.score, 0);

  // Escape leaves the focus (the field's camera hears again); walking away
  // turns the cabinet off.
  cabinet._virtualButtonSelect->OnPress();
  cabinet._virtualButtonSelect->OnRelease();
  EXPECT_FALSE(cabinet.InFocus());
  ActorsFace::Get().DoMoveHitPoint(front + engine::Vector3(0.0f, 0.0f, -4.0f));
  EXPECT_TRUE(Pump([&] { return !cabinet.turnedOn() && cabinet.gamePack() == nullptr; }, 900)) << "the cabinet stayed on";
}

TEST_F(CabinetSkimletRoadTest, TheLadderCabinetsSoundsComeFromItsMonitorAndTheFocusCameraHearsThem) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  ASSERT_TRUE(Pump([] { return Cabinet("ladder") != nullptr; })) << "no ladder cabinet stands in the field";
  GameCabinet& cabinet = *Cabinet("ladder");
  ActorsFace::Get().DoMoveHitPoint(cabinet.transform()->position() + engine::Vector3(0.0f, 0.0f, -1.6f));
  ASSERT_TRUE(Pump([&] { return cabinet.gamePack() && cabinet.gamePack()->started(); })) << Where();

  // The title's coin sound on a Space press, from the monitor, heard from
  // the field's camera by its distance.
  engine::Input::manualSource().PressKey(engine::KeyCode::Space);
  ASSERT_TRUE(Pump([&] { return !cabinet.gamePack()->speakers().sources().empty(); }, 300)) << "the game played nothing";
  engine::Input::manualSource().ReleaseKey(engine::KeyCode::Space);
  const auto& speakers = cabinet.gamePack()->speakers().sources();
  for (const auto& s : speakers) {
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sceneObject(), cabinet._monitorRaycast->sceneObject());
    EXPECT_FLOAT_EQ(s->spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(s->maxDistance, 3.0f);
  }
  ASSERT_NE(engine::AudioListener::active(), nullptr);
  const float fromField = Heard(cabinet);
  const float distance = engine::Vector3::Distance(engine::AudioListener::active()->transform()->position(),
                                                   cabinet._monitorRaycast->transform()->position());
  EXPECT_NEAR(fromField, std::clamp((3.0f - distance) / 2.0f, 0.0f, 1.0f), 1e-3f) << distance;

  // In focus the focus camera, before the monitor, hears the next sound in full.
  ASSERT_TRUE(Pump([] {
    UISkillHUDPanel* hud = UISkillHUDPanel::Get();
    return hud && hud->_interactionBtn && hud->_interactionBtn->sceneObject()->activeInHierarchy();
  })) << "no interaction button for the cabinet: " << Where();
  road_.Tap(*UISkillHUDPanel::Get()->_interactionBtn);
  ASSERT_TRUE(Pump([&] { return cabinet.InFocus(); }, 60)) << Where();
  EXPECT_EQ(engine::AudioListener::active()->sceneObject(), cabinet._focusCamera->sceneObject());
  float inFocus = 0.0f;
  ASSERT_TRUE(Pump([&] {
    engine::Input::manualSource().PressKey(engine::KeyCode::Space);
    inFocus = std::max(inFocus, Heard(cabinet));
    if (inFocus > 0.0f) return true;
    engine::Input::manualSource().ReleaseKey(engine::KeyCode::Space);
    return false;
  }, 300)) << "nothing heard in focus";
  engine::Input::manualSource().ReleaseKey(engine::KeyCode::Space);
  EXPECT_FLOAT_EQ(inFocus, 1.0f);
}

}  // namespace
