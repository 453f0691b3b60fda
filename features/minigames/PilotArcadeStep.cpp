#include "features/minigames/PilotArcadeStep.h"

#include <optional>
#include <utility>

#include "core/play/PilotField.h"
#include "core/play/PilotPlayerPlace.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "features/minigames/arcade/QvHostKey.h"
#include "features/minigames/cabinet/GameCabinet.h"
#include "features/minigames/cabinet/GamePackInstance.h"
#include "features/minigames/ladder/Main_brindle.h"
#include "services/ActorsFace.h"
#include "services/MiniGamesFace.h"
#include "services/WorldFace.h"
#include "ui/framework/LayerCanvasEnableType.h"
#include "ui/framework/Manager.h"

namespace {

constexpr const char* kPilotArcadeStepTag = "AutoPilot";
constexpr int kPilotArcadeStepMaxPortalIndex = 16;
constexpr int kMaxHops = 3;
// Frames a menu key is held, and let go, on the way into the stage.
constexpr int kTapFrames = 3;
// Frames the monitor is left to draw the cleared stage before its capture.
constexpr int kDrawFrames = 20;
const engine::Vector3 kFront(0.0f, 0.0f, -1.6f);
// A cabinet this close stands in the player's capsule.
constexpr float kNear = 40.0f;
// How far off a portal the player steps before walking into it.
constexpr float kPilotArcadeStepOff = 2.5f;
constexpr int kWalkAgainFrames = 60;

int Key(QvHostKey key) { return static_cast<int>(key); }

}  // namespace

PilotArcadeStep::PilotArcadeStep(EnterPortal enterPortal, std::function<bool()> touchAwayDirecting)
    : PilotStep("arcade"), enterPortal_(std::move(enterPortal)), touchAwayDirecting_(std::move(touchAwayDirecting)) {
  using G = const Main_brindle&;
  // Left along the bottom floor, a long jump over the pit, up the ladder at
  // column 6 and right to the door.
  script_ = {
      {{Key(QvHostKey::LeftArrow)}, [](G g) { return g.pSPlayer->GetX() <= 160; }},
      {{Key(QvHostKey::LeftArrow), Key(QvHostKey::Space)}, [](G) { return true; }, 2},
      {{Key(QvHostKey::LeftArrow)}, [](G g) { return g.PlayerIsFree(); }},
      {{Key(QvHostKey::LeftArrow)}, [](G g) { return g.pSPlayer->GetX() <= 52; }},
      {{Key(QvHostKey::UpArrow)}, [](G g) { return g.pSPlayer->GetY() <= 166; }},
      {{}, [](G) { return true; }, 2},
      {{Key(QvHostKey::RightArrow)}, [](G g) { return g.allClear; }},
  };
}

GameCabinet* PilotArcadeStep::Cabinet() {
  // The ladder game's cabinet (the field has others).
  for (GameCabinet* cabinet : GameCabinet::_gameCabinetList()) {
    if (cabinet->_gamePackID == "ladder") return cabinet;
  }
  return nullptr;
}

Main_brindle* PilotArcadeStep::Game() {
  GameCabinet* cabinet = Cabinet();
  GamePackInstance* pack = cabinet ? cabinet->gamePack() : nullptr;
  return pack && pack->started() ? dynamic_cast<Main_brindle*>(pack->mainRom()) : nullptr;
}

PilotStep::Progress PilotArcadeStep::Late(const std::string& what) {
  if (std::chrono::steady_clock::now() < deadline_) return Progress::Going;
  ActorsFace& actors = ActorsFace::Get();
  const engine::Vector3 at = actors.Position(actors.ControlActorId());
  const GameCabinet* cabinet = Cabinet();
  const engine::Vector3 stands = cabinet ? cabinet->transform()->position() : engine::Vector3();
  engine::Log::Info(kPilotArcadeStepTag, "the arcade step gave up: {} (player at ({}, {}, {}), cabinet at ({}, {}, {}), {})", what, at.x,
                    at.y, at.z, stands.x, stands.y, stands.z,
                    !cabinet ? "none" : cabinet->loading() ? "loading" : cabinet->turnedOn() ? "on" : "off");
  Leave();
  return Progress::GaveUp;
}

void PilotArcadeStep::Press(const std::vector<int>& keys, bool pressed) {
  GameCabinet* cabinet = Cabinet();
  if (!cabinet) return;
  for (int key : keys) cabinet->SendKeyState(static_cast<QvHostKey>(key), pressed);
}

// Through a portal that does not lead back, until a cabinet is loaded.
PilotStep::Progress PilotArcadeStep::FindCabinet() {
  const std::string here = PilotPlayerPlace::Capsule();
  ActorsFace& self = ActorsFace::Get();
  const bool near = Cabinet() && engine::Vector3::Distance(Cabinet()->transform()->position(),
                                                           self.Position(self.ControlActorId())) < kNear;
  if (near) {
    phase_ = Phase::WalkUp;
    frames_ = 0;
    deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    ActorsFace::Get().DoMoveHitPoint(Cabinet()->transform()->position() + kFront);
    engine::Log::Info(kPilotArcadeStepTag, "walking up to the game cabinet in {}", here);
    return Progress::Going;
  }
  if (!walkingFrom_.empty() && here == walkingFrom_) return Late("the portal took the player nowhere");
  if (!walkingFrom_.empty()) {
    cameFrom_ = walkingFrom_;
    walkingFrom_.clear();
    // The new capsule's objects load on the next frames.
    frames_ = 0;
  }
  if (++frames_ < 30) return Progress::Going;
  if (hops_ >= kMaxHops || here.empty()) {
    engine::Log::Info(kPilotArcadeStepTag, "no game cabinet within {} portals", kMaxHops);
    return Progress::Passed;
  }
  std::optional<MirelPortalIdent> door;
  int doorIndex = 0;
  for (int index = 1; index <= kPilotArcadeStepMaxPortalIndex && !door; ++index) {
    auto portal = WorldFace::Get().FindPortalIdent(here, index);
    if (portal && !portal->destCapsuleUid.empty() && portal->destCapsuleUid != here && portal->destCapsuleUid != cameFrom_) {
      door = portal;
      doorIndex = index;
    }
  }
  if (!door) {
    engine::Log::Info(kPilotArcadeStepTag, "no game cabinet, and no portal on out of \"{}\"", here);
    return Progress::Passed;
  }
  // The server walks the player to the portal first: it takes a portal only
  // from where it has the player.
  if (!walk_.To(door->destCapsuleUid)) return Progress::Going;
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  // A portal fires only once the player has left every portal area: a few
  // steps off the portal first (the player may stand on it, having come by
  // it), then into it.
  if (!steppedOff_) {
    actors.SetNaviPosition(player, door->Position + engine::Vector3(kPilotArcadeStepOff, 0.0f, kPilotArcadeStepOff), true);
    steppedOff_ = true;
    frames_ = 0;
    return Progress::Going;
  }
  actors.ReCalculatePortalOuted();
  engine::Log::Info(kPilotArcadeStepTag, "looking for a game cabinet: through the portal of {} to {}", here, door->destCapsuleUid);
  actors.SetNaviPosition(player, door->Position, true);
  // Standing in it, the player enters it as its trigger would have it.
  enterPortal_(here, doorIndex);
  walk_.Reset();
  steppedOff_ = false;
  walkingFrom_ = here;
  ++hops_;
  deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  return Progress::Going;
}

PilotStep::Progress PilotArcadeStep::Play(Main_brindle& game) {
  if (hold_ >= script_.size()) {
    phase_ = Phase::Cleared;
    frames_ = 0;
    return Progress::Going;
  }
  const Hold& hold = script_[hold_];
  if (!holding_) {
    Press(hold.keys, true);
    holding_ = true;
    heldSeconds_ = 0.0f;
  }
  // A key held for some steps is held for their time, whatever the frame rate.
  heldSeconds_ += engine::Time::deltaTime();
  if (heldSeconds_ < static_cast<float>(hold.minSteps + 1) * CMainCore::_PROCESS_INTERVAL || !hold.done(game)) {
    return Late("the stage was not played to its clear: the script stopped at hold " + std::to_string(hold_) +
                " with the player at (" + std::to_string(game.pSPlayer->GetX()) + ", " +
                std::to_string(game.pSPlayer->GetY()) + ")");
  }
  Press(hold.keys, false);
  holding_ = false;
  ++hold_;
  return Progress::Going;
}

PilotStep::Progress PilotArcadeStep::Advance() {
  if (!PilotField::InPlay()) return Progress::Going;
  if (phase_ == Phase::FindCabinet) {
    if (deadline_ == std::chrono::steady_clock::time_point()) {
      deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    }
    return FindCabinet();
  }
  GameCabinet* cabinet = Cabinet();
  Main_brindle* game = Game();
  if (!cabinet) return Late("the cabinet went away");
  switch (phase_) {
    case Phase::FindCabinet:
      break;
    case Phase::WalkUp:
      if (!game) {
        // A walk that did not get going (the player stands on the portal
        // it came by) is taken as one step onto the navigation mesh.
        if (++frames_ % kWalkAgainFrames == 0) {
          ActorsFace& actors = ActorsFace::Get();
          actors.SetNaviPosition(actors.ControlActorId(), cabinet->transform()->position() + kFront, true);
        }
        return Late("the cabinet did not turn on");
      }
      MiniGamesFace::Get().FocusScreenON(cabinet->sceneObject()->GetInstanceID());
      phase_ = Phase::Focus;
      return Progress::Going;
    case Phase::Focus:
      if (!cabinet->InFocus()) return Late("the cabinet did not take the focus");
      phase_ = Phase::Start;
      frames_ = 0;
      return Progress::Going;
    case Phase::Start:
      if (!game) return Late("the game stopped");
      if (game->pSPlayer && game->pSPlayer->GetView() != 0 && game->PlayerIsFree() && game->gameInfo.wNowStage == 1) {
        // A tap still held would hold A through the play.
        if (frames_ % (2 * kTapFrames) >= 1 && frames_ % (2 * kTapFrames) <= kTapFrames) Press({Key(QvHostKey::Space)}, false);
        phase_ = Phase::Play;
        return Progress::Going;
      }
      // The title, the opening and the menu's first entry, one tap each.
      ++frames_;
      if (frames_ % (2 * kTapFrames) == 1) Press({Key(QvHostKey::Space)}, true);
      if (frames_ % (2 * kTapFrames) == kTapFrames + 1) Press({Key(QvHostKey::Space)}, false);
      return Late("the stage did not start");
    case Phase::Play:
      if (!game) return Late("the game stopped");
      return Play(*game);
    case Phase::Cleared:
      // A reward's package directing that came up on the way (it waits for
      // a touch) is touched away, as a player does, so that the capture
      // shows the monitor.
      if (touchAwayDirecting_()) frames_ = 0;
      // The windows earlier steps left open are put out of sight, as the
      // player's UI switch does, so that the capture shows the monitor.
      if (frames_ == 0 && Core::UI::Manager::IsEnabled()) {
        Core::UI::Manager::SetEnableLayerAll(false, Core::UI::LayerCanvasEnableType::DEFAULT);
        hidUi_ = true;
      }
      if (++frames_ < kDrawFrames) return Progress::Going;
      engine::Log::Info(kPilotArcadeStepTag, "the ladder stage is cleared with {} points", game ? game->gameInfo.iScore : 0);
      return Progress::Done;
  }
  return Progress::GaveUp;
}

void PilotArcadeStep::Leave() {
  if (hidUi_) Core::UI::Manager::SetEnableLayerAll(true, Core::UI::LayerCanvasEnableType::DEFAULT);
  hidUi_ = false;
  GameCabinet* cabinet = Cabinet();
  if (!cabinet) return;
  if (holding_ && hold_ < script_.size()) Press(script_[hold_].keys, false);
  holding_ = false;
  if (cabinet->InFocus()) cabinet->FocusScreenOFF();
}
