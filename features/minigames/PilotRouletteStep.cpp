/*
 * Plays one roulette round in small steps, one per Advance call: the field, the deadline and a
 * pressed finger are checked first, then the current phase's handler runs. The phases lead from
 * finding a table, through talking, the menu and the seat, to the bet and the ball's result. tag_
 * names the chosen table for all of them, and the table is looked up again by it on each call, so
 * no pointer is kept between calls. Presses are manual touches that span several calls, and no
 * phase runs until the finger is up.
 */
#include "features/minigames/PilotRouletteStep.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/MirelPlayer.h"
#include "core/MoneyType.h"
#include "core/play/PilotField.h"
#include "core/play/PilotPlayerPlace.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/minigames/roulette/MirelRoulette.h"
#include "features/minigames/roulette/MirelRouletteBoard.h"
#include "features/minigames/roulette/MirelRouletteModeHost.h"
#include "features/minigames/roulette/UIRouletteHUD.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/WorldFace.h"

namespace {

constexpr const char* kPilotRouletteStepTag = "AutoPilot";
constexpr int kPilotRouletteStepMaxPortalIndex = 16;
// Measured from the standing point beside the table, not from the table itself.
constexpr float kNearTable = 2.0f;
constexpr int kNpcTalk = 3;
// The touch must begin and end under the same finger id.
constexpr int kPilotRouletteStepFinger = 7;
constexpr int kTouchFrames = 2;
// Frames for the camera to settle on the board before the tap.
constexpr int kPilotRouletteStepSettleFrames = 30;
// Serves both as the coins needed to sit down and as the amount of the bet.
constexpr std::int64_t kChip = 1;
constexpr float kPilotRouletteStepOff = 4.0f;
constexpr float kReach = 40.0f;
constexpr int kStepOffFrames = 10;

// Averages two opposite corners: (100, 40) and (300, 100) give (200, 70). The result is used as a
// touch position without any conversion.
engine::Vector2 MiddleOf(const engine::Component& element) {
  const auto corners = engine::RectTransform::Of(&element)->GetWorldCorners();
  return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// The NPC menu's key of the roulette.
constexpr const char* kRouletteMenuKey = "call_roulette";

}  // namespace

PilotRouletteStep::PilotRouletteStep(NpcMenuButton npcMenuButton)
    : PilotStep("roulette"), npcMenuButton_(std::move(npcMenuButton)) {}

PilotStep::Progress PilotRouletteStep::Advance() {
  if (!PilotField::InPlay()) return Progress::Going;
  // The minute starts with the first call in play, so waiting for the field does not use it up.
  if (!started_) {
    started_ = true;
    deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  }
  if (std::chrono::steady_clock::now() >= deadline_) {
    engine::Log::Info(kPilotRouletteStepTag, "the roulette did not get to its result in time");
    return Progress::GaveUp;
  }
  if (LiftTheFinger()) return Progress::Going;
  if (phase_ == Phase::Find) return Find();
  MirelRoulette* table = MirelRoulette::GetRoulette(tag_);
  if (!table) {
    // Find takes any non-empty tag_ as a table found, so a stale one would lead straight back to
    // Talk.
    tag_.clear();
    phase_ = Phase::Find;
    return Progress::Going;
  }
  switch (phase_) {
    case Phase::Talk: return Talk(*table);
    case Phase::Menu: return PressRoulette();
    case Phase::Seated: return Seated(*table);
    case Phase::Bet: return PlaceBet(*table);
    case Phase::Launched:
      // The bet is in, so there is nothing left to do but wait for the table's own status.
      if (table->CurStatus() != MirelRoulette::Status::RESULT) return Progress::Going;
      engine::Log::Info(kPilotRouletteStepTag, "the ball stopped on {}", table->ResultNumber());
      phase_ = Phase::Stopped;
      return Progress::Done;
    default:
      return Progress::Going;
  }
}

// A table of this capsule; else on through a portal to a capsule not seen
// yet (the first portal of the capsule when every one was seen).
PilotStep::Progress PilotRouletteStep::Find() {
  // The nearest table within reach of a walk.
  ActorsFace& field = ActorsFace::Get();
  const engine::Vector3 me = field.Position(field.ControlActorId());
  // Starting at the reach makes it a strict limit: with tables at 12, 9 and 40, the one at 9 is
  // taken and the one at 40 is not. A tag without a table counts as 40 and drops out too.
  float nearest = kReach;
  for (const std::string& tag : MirelRoulette::RegisteredTags()) {
    const MirelRoulette* table = MirelRoulette::GetRoulette(tag);
    const float distance = table ? (table->transform()->position() - me).Magnitude() : kReach;
    if (distance >= nearest) continue;
    nearest = distance;
    tag_ = tag;
  }
  if (!tag_.empty()) {
    phase_ = Phase::Talk;
    return Progress::Going;
  }
  const std::string here = PilotPlayerPlace::Capsule();
  // The second half of leaving by a portal. It has to come before the leftCapsule_ check below,
  // which returns early for as long as the player is still in the capsule being left.
  if (stepOffFrames_ > 0 && --stepOffFrames_ == 0) {
    ActorsFace& actors = ActorsFace::Get();
    actors.ReCalculatePortalOuted();
    actors.SetNaviPosition(actors.ControlActorId(), door_, true);
  }
  // One portal is chosen per capsule; after that, the calls wait here until the capsule changes.
  if (here.empty() || here == leftCapsule_) return Progress::Going;
  seen_.insert(here);
  std::optional<MirelPortalIdent> door;
  // Counting down lets the lowest unseen index win, as each unseen portal replaces the last
  // choice. With 9 seen and 5 and 2 unseen, door goes 9, 5, 2. When all were seen, the highest
  // index stays.
  for (int index = kPilotRouletteStepMaxPortalIndex; index >= 1; --index) {
    std::optional<MirelPortalIdent> portal = WorldFace::Get().FindPortalIdent(here, index);
    if (!portal || portal->destCapsuleUid.empty() || portal->destCapsuleUid == here) continue;
    if (!door || !seen_.contains(portal->destCapsuleUid)) door = portal;
  }
  if (!door) return Progress::Going;
  // A portal fires only once the player has left every portal area: a few
  // steps off first (the arrival portal may be the way back).
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  engine::Vector3 away = actors.Position(player) - door->Position;
  away.y = 0.0f;
  // Closer than one unit there is no dependable direction to normalize, so a fixed one is used. An
  // offset of (3, 0, 4) becomes (0.6, 0, 0.8), and the player is put 4 units out along it.
  away = away.SqrMagnitude() > 1.0f ? away.Normalized() : engine::Vector3(1.0f, 0.0f, 0.0f);
  actors.SetNaviPosition(player, door->Position + away * kPilotRouletteStepOff, true);
  door_ = door->Position;
  stepOffFrames_ = kStepOffFrames;
  leftCapsule_ = here;
  engine::Log::Info(kPilotRouletteStepTag, "no roulette table in {}: back to {}", here, door->destCapsuleUid);
  return Progress::Going;
}

// Walks up to the table and talks to its NPC once, within its talk range;
// its menu opens.
PilotStep::Progress PilotRouletteStep::Talk(MirelRoulette& table) {
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  const engine::Vector3 stand = table.transform()->position() + engine::Vector3(1.5f, 0.0f, -1.0f);
  // The move is ordered again on each call until the player is near enough, so a move that fell
  // short is repeated.
  if ((actors.Position(player) - stand).Magnitude() > kNearTable) {
    actors.SetNaviPosition(player, stand, true);
    return Progress::Going;
  }
  if (MirelPlayer::GetHaveCommonItem(MoneyType::GameMachineCoin) < kChip) {
    engine::Log::Info(kPilotRouletteStepTag, "no chips for the roulette");
    return Progress::Passed;
  }
  MirelRouletteBoard* board = table.RouletteBoard();
  // The board or its actor id may not be there yet; the step waits, bounded only by the deadline.
  if (!board || board->RouletteAID() == 0) return Progress::Going;
  actors.DoMoveTargetActor(board->RouletteAID(), kNpcTalk, false);
  engine::Log::Info(kPilotRouletteStepTag, "talks to the roulette table {}", tag_);
  phase_ = Phase::Menu;
  return Progress::Going;
}

// The seat is checked before the button, so pressing stops once the mode is on. Until then the
// press repeats on every third call at most, as the two calls after a touch go to lifting it.
PilotStep::Progress PilotRouletteStep::PressRoulette() {
  if (MirelRouletteModeHost::IsRoulettePlay(tag_)) {
    phase_ = Phase::Seated;
    waitFrames_ = kPilotRouletteStepSettleFrames;
    return Progress::Going;
  }
  engine::Button* press = npcMenuButton_(kRouletteMenuKey);
  if (press) TouchDown(MiddleOf(*press));
  return Progress::Going;
}

// The countdown starts over whenever betting is closed or the limit is below one chip, so the tap
// follows only after 30 calls in a row with betting open.
PilotStep::Progress PilotRouletteStep::Seated(MirelRoulette& table) {
  if (!MirelRouletteModeHost::IsRoulettePlay(tag_)) return Progress::GaveUp;
  if (table.CurStatus() != MirelRoulette::Status::BETTING || table.MaxBetAmount() < kChip) {
    waitFrames_ = kPilotRouletteStepSettleFrames;
    return Progress::Going;
  }
  if (--waitFrames_ > 0) return Progress::Going;
  if (table.RouletteBoard() && table.RouletteBoard()->SelectedBetAmount() != kChip) {
    table.RouletteBoard()->ChangeSelectBetChip(kChip);
  }
  phase_ = Phase::Bet;
  return Progress::Going;
}

// The total is looked at before the tap, so the call that finds the bet registered captures it and
// moves on. betTapped_ keeps a slow answer from causing a second bet.
PilotStep::Progress PilotRouletteStep::PlaceBet(MirelRoulette& table) {
  MirelRouletteBoard* board = table.RouletteBoard();
  if (!board) return Progress::GaveUp;
  if (table.BettingTotal() > 0) {
    Capture("roulette-bet");
    phase_ = Phase::Launched;
    return Progress::Going;
  }
  // One tap; the server's change brings the bet back.
  if (betTapped_ || table.CurStatus() != MirelRoulette::Status::BETTING) return Progress::Going;
  engine::Transform* cell = board->GetBetCollider(kCell);
  if (!cell) return Progress::GaveUp;
  // Viewport coordinates are fractions of the screen: (0.5, 0.25) on 1280 x 720 becomes the point
  // (640, 180).
  const engine::Vector3 viewport = InputCameraFace::Get().WorldToViewport(cell->position());
  TouchDown({viewport.x * static_cast<float>(engine::Screen::width()),
             viewport.y * static_cast<float>(engine::Screen::height())});
  betTapped_ = true;
  engine::Log::Info(kPilotRouletteStepTag, "taps the {} on the board", kCell);
  return Progress::Going;
}

// Goes through the exit button's own click handlers, and does nothing when the HUD or its button
// is absent.
void PilotRouletteStep::Leave() {
  UIRouletteHUD* hud = UIRouletteHUD::GetDefault();
  engine::Button* exit = hud ? hud->_exitBtn.Get() : nullptr;
  if (exit) exit->onClick.Invoke();
}

void PilotRouletteStep::TouchDown(const engine::Vector2& at) {
  engine::Input::manualSource().BeginTouch(kPilotRouletteStepFinger, at);
  touchFrames_ = kTouchFrames;
}

// Returns true while the touch takes up the call. From 2, the first call leaves 1, the second
// lifts the finger at 0, and the third returns false and lets the phase run.
bool PilotRouletteStep::LiftTheFinger() {
  if (touchFrames_ == 0) return false;
  if (--touchFrames_ == 0) engine::Input::manualSource().EndTouch(kPilotRouletteStepFinger);
  return true;
}
