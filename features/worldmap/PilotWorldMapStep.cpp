/*
 * Takes the player from the world map to a portal walk, a little further with each Advance call.
 * Advance is a state machine whose phases only move forward: open the map, choose a tower, tap a
 * portal, press the move button, follow the guide line. Where the UI a phase needs isn't there
 * yet, Wait holds the phase until a frame limit ends the step. Wait and the phases' own pauses
 * share the counter framesWaited_, so each change of phase sets it back to zero.
 */
#include "features/worldmap/PilotWorldMapStep.h"

#include <optional>
#include <vector>

#include "core/play/PilotField.h"
#include "core/play/PilotPlayerPlace.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/worldmap/map/MirelWorldmap.h"
#include "features/worldmap/map/MirelWorldmapModelLoader.h"
#include "features/worldmap/panel/UIWorldmapPanel.h"
#include "features/worldmap/panel/WorldmapTouchMovePanel.h"
#include "services/ActorsFace.h"
#include "services/WorldFace.h"
#include "services/WorldMapFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
constexpr const char* kPilotWorldMapStepTag = "AutoPilot";
constexpr int kFieldArea = 2;
// At 60 frames a second, 300 frames are five seconds. Wait still returns Going when the count is
// 300 and gives up at 301.
constexpr int kPilotWorldMapStepWaitFrames = 300;
// Frames the map shows before the tap, and the guide leads before the capture.
constexpr int kPilotWorldMapStepSettleFrames = 30;
constexpr int kGuideFrames = 45;

}  // namespace

PilotWorldMapStep::PilotWorldMapStep()
    : PilotStep("worldmap") {}

// The message is logged only when the wait runs out, so it should name what failed to come.
PilotStep::Progress PilotWorldMapStep::Wait(const char* what) {
  if (++framesWaited_ <= kPilotWorldMapStepWaitFrames) return Progress::Going;
  engine::Log::Info(kPilotWorldMapStepTag, "{}", what);
  return Progress::GaveUp;
}

// False when the panel, its map or the tower's key is missing; a key below 1 counts as not found.
// Advance then taps at once and skips the touring phase.
bool PilotWorldMapStep::ChooseTower() {
  UIWorldmapPanel* panel = UIWorldmapPanel::GetDefault();
  if (!panel) return false;
  const int tower = GameWorldmapInfoData::FindTTowerKey(MirelWorldmap::BASIC_TOWER_NAME);
  MirelWorldmap* map = panel->Worldmap();
  if (tower < 1 || !map) return false;
  // As the area drop-down's choice of that tower does.
  engine::Log::Info(kPilotWorldMapStepTag, "the world map shows tower {}", tower);
  map->OnChangeAreaValue(tower);
  return true;
}

PilotStep::Progress PilotWorldMapStep::Tap() {
  UIWorldmapPanel* panel = UIWorldmapPanel::GetDefault();
  const std::string cuid = PilotPlayerPlace::Capsule();
  const std::vector<MirelPortalArea> portals = WorldFace::Get().PortalAreas(cuid);
  if (!panel || !panel->_touchMovePanel || portals.empty()) {
    engine::Log::Info(kPilotWorldMapStepTag, "no portal to tap on the world map of capsule \"{}\"", cuid);
    return Progress::GaveUp;
  }
  const engine::Vector3 at = portals.front().position;
  engine::Log::Info(kPilotWorldMapStepTag, "tapping the world map at the portal of {}, ({}, {}, {})", cuid, at.x, at.y, at.z);
  panel->CapsuleModelClickMove(cuid, at, at);
  // Held back from walkedFrom_ until the walk has really been led, since the step can still give
  // up after the tap.
  tapped_ = cuid;
  Capture("worldmap-open");
  phase_ = Phase::Tapped;
  framesWaited_ = 0;
  return Progress::Going;
}

PilotStep::Progress PilotWorldMapStep::Advance() {
  WorldMapFace& map = WorldMapFace::Get();
  switch (phase_) {
    case Phase::Open:
      // This phase has no frame limit: nothing is counted until the player is in play.
      if (!PilotField::InPlay()) return Progress::Going;
      // As the map's button opens it (its key also asks for a tower floor,
      // which the sample world's field is not).
      map.ShowWorldmap(kFieldArea);
      phase_ = Phase::Shown;
      framesWaited_ = 0;
      return Progress::Going;
    case Phase::Shown:
      if (!map.IsWorldmapShow() || !map.IsWorldmapShowUI()) return Wait("the world map did not open here");
      if (++framesWaited_ < kPilotWorldMapStepSettleFrames) return Progress::Going;
      if (!ChooseTower()) return Tap();
      phase_ = Phase::Touring;
      framesWaited_ = 0;
      return Progress::Going;
    case Phase::Touring: {
      UIWorldmapPanel* panel = UIWorldmapPanel::GetDefault();
      MirelWorldmapModelLoader* loader = panel && panel->Worldmap() ? panel->Worldmap()->ModelLoader() : nullptr;
      // A missing panel, map or loader waits just like a floor without models, all against the
      // same limit.
      if (!loader || loader->OutsideModels().empty()) return Wait("the tower's floor drew no capsule models");
      if (++framesWaited_ < kPilotWorldMapStepSettleFrames) return Progress::Going;
      return Tap();
    }
    case Phase::Tapped: {
      // The panel's button, on the frame after the capture.
      UIWorldmapPanel* panel = UIWorldmapPanel::GetDefault();
      // The panel may be gone since the tap, so each pointer on the way to the button is checked
      // again before the press.
      if (!panel || !panel->_touchMovePanel || !panel->_touchMovePanel->_buttonMove) return Wait("the move panel went");
      panel->_touchMovePanel->_buttonMove->onClick.Invoke();
      UIContentsTopbar::Hide(false, true);
      phase_ = Phase::Walking;
      framesWaited_ = 0;
      return Progress::Going;
    }
    case Phase::Walking:
      // The map must be closed and the guide line shown in the same call; either one alone keeps
      // waiting.
      if (map.IsWorldmapShow() || !map.IsNaviInstructionShow()) return Wait("no guide line led the walk");
      engine::Log::Info(kPilotWorldMapStepTag, "the guide line leads the walk");
      phase_ = Phase::Guided;
      framesWaited_ = 0;
      return Progress::Going;
    case Phase::Guided: {
      if (++framesWaited_ < kGuideFrames) return Progress::Going;
      ActorsFace& actors = ActorsFace::Get();
      const engine::Vector3 at = actors.Position(actors.ControlActorId());
      engine::Log::Info(kPilotWorldMapStepTag, "walking with the guide line, at ({}, {}, {})", at.x, at.y, at.z);
      // Set only here, so a step that gave up earlier leaves WalkedFrom empty.
      walkedFrom_ = tapped_;
      return Progress::Done;
    }
  }
  return Progress::GaveUp;
}
