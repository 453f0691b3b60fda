/*
 * Takes the pilot into a private land and through one placement as a state machine that Advance
 * moves on call by call. While from_ is empty WalkIn runs; after that phase_ picks the one
 * condition to test. A condition that does not hold yet goes to TimedOut, which keeps the step
 * going until deadline_ has passed. WalkIn restarts deadline_ at the portal and no later phase
 * renews it, so the wait for the land, the edit mode and the placement share the same thirty
 * seconds. Leave sends something only when the last phase was reached.
 */
#include "features/privateland/PilotPrivateLandStep.h"

#include <optional>

#include "core/play/PilotField.h"
#include "core/play/PilotServerWalk.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/DataPrivateLandOwnedObjectItem.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePlacementObjecChange.h"
#include "features/privateland/edit/UIPrivateLandEditing.h"
#include "features/privateland/edit/UIViewOwnedObject.h"
#include "features/privateland/edit/UIViewOwnedObjectList.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/TilePanel.h"
#include "features/privateland/ui/UIPrivateLandDefault.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"
#include "services/ActorsFace.h"
#include "services/PrivateLandFace.h"
#include "services/WorldFace.h"

namespace {

constexpr const char* kTag = "AutoPilot";
// The highest portal index WalkIn asks for; indices start at 1 and may have gaps.
constexpr int kMaxPortalIndex = 16;

using UI::PrivateLand::Editing::UIPrivateLandEditing;

// Empty while the controlled actor has no info, so callers must test for that before they compare
// capsules.
std::string PlayersCapsule() {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<MirelActorInfo> info = actors.GetActor(actors.ControlActorId());
  return info ? info->inCapsule : std::string();
}

}  // namespace

PilotPrivateLandStep::PilotPrivateLandStep()
    : PilotStep("privateland") {}

PilotStep::Progress PilotPrivateLandStep::Advance() {
  // from_ doubles as the mark that the portal was taken: WalkIn sets it only at its end and is
  // called again until then.
  if (from_.empty()) return WalkIn();
  switch (phase_) {
    case Phase::Walking: {
      const std::string now = PlayersCapsule();
      // Without the empty test, a moment without actor info would count as a capsule other than
      // from_.
      if (!now.empty() && now != from_ && PrivateLandFace::Get().IsPrivateLandEnter() && LandShows()) {
        engine::Log::Info(kTag, "in the private land {}", now);
        // When the HUD or its button is not there yet, phase_ stays Walking and the next call
        // tests everything again.
        return StartEditing();
      }
      return TimedOut("the last portal led to no private land with its objects");
    }
    case Phase::InLand:
      // Place uses the editing panel without a null check, so the panel has to exist here as well
      // as the edit mode.
      if (PrivateLandFace::Get().IsEditing() && UIPrivateLandEditing::Get() != nullptr) return Place();
      return TimedOut("the edit mode did not start");
    case Phase::Editing: {
      PrivateLand::View* view = PrivateLand::View::instance();
      PrivateLand::ObjectView* placed = view ? view->CurrentSelectObject() : nullptr;
      if (placed != nullptr && placed->Model() != nullptr) {
        FreePlace(*placed);
        phase_ = Phase::Settling;
        engine::Log::Info(kTag, "placed object {} in edit mode", placed->ObjectId());
        return Progress::Going;
      }
      return TimedOut("the placed object did not show");
    }
    case Phase::Settling: {
      // The capture shows the panel once the owned strip has slid away.
      UIPrivateLandEditing* panel = UIPrivateLandEditing::Get();
      // A missing panel or strip counts as slid away, since there is nothing left to wait for.
      if (panel == nullptr || !panel->_uiViewOwnedObjectList || panel->_uiViewOwnedObjectList->IsOutOfView()) {
        phase_ = Phase::Placed;
        return Progress::Done;
      }
      return TimedOut("the owned strip did not slide away");
    }
    case Phase::Placed:
      return Progress::Done;
  }
  return Progress::GaveUp;
}

PilotStep::Progress PilotPrivateLandStep::TimedOut(const char* what) {
  // The reason is dropped while time is left; only the one from the call that gives up is logged.
  if (std::chrono::steady_clock::now() < deadline_) return Progress::Going;
  engine::Log::Info(kTag, "{} (from {})", what, from_);
  return Progress::GaveUp;
}

PilotStep::Progress PilotPrivateLandStep::StartEditing() {
  UI::PrivateLand::UIPrivateLandDefault* hud = UI::PrivateLand::UIPrivateLandDefault::Get();
  if (hud == nullptr || !hud->_buttonEdit) return TimedOut("no land HUD");
  // Runs the button's own click handlers, so edit mode starts as it does from a press; the InLand
  // phase waits for the result.
  hud->_buttonEdit->onClick.Invoke();
  phase_ = Phase::InLand;
  return Progress::Going;
}

// An owned item with a copy left to place goes under the camera, which is
// put on the land's floor first.
PilotStep::Progress PilotPrivateLandStep::Place() {
  PrivateLand::View* view = PrivateLand::View::instance();
  PrivateLand::ObjectView* root = PrivateLand::View::EditingObject();
  // The floor is read with front() below, so a root without panels has to be turned away first.
  if (view == nullptr || root == nullptr || root->Panels().empty()) return TimedOut("no land to edit");
  // A quarter of the way from the floor's middle to its far corner, clear
  // of the arrival portal where the player stands.
  const PrivateLand::TilePanel& floor = *root->Panels().front();
  // In the panel's local space: a floor of 8 by 12 tiles gives a point two tiles along x and three
  // along z from its origin.
  const engine::Vector3 quarter(static_cast<float>(floor.Record().Size.x) * PrivateLand::View::kTileSize / 4, 0.0f,
                                static_cast<float>(floor.Record().Size.y) * PrivateLand::View::kTileSize / 4);
  view->SetCameraTargetLookupPosition(floor.transform()->TransformPoint(quarter));
  // The camera has to be on the spot before a slot is clicked, because the new object goes where
  // the camera looks.
  view->CameraMoveImmediate();
  UIPrivateLandEditing* panel = UIPrivateLandEditing::Get();
  for (UI::PrivateLand::Editing::UIViewOwnedObject* slot : panel->_uiViewOwnedObjectList->Slots()) {
    const auto& item = slot->OwnedObject();
    // Passes over empty slots, textures and items without a spare copy: with 3 owned, 2 placed is
    // taken and 3 placed is skipped.
    if (!item || item->IsTexture() || item->PlacementCount() >= item->ItemCount()) continue;
    slot->OnClickCreate();
    // The selection tells whether the click produced an object; if not, the next slot is tried.
    if (Data::PrivateLand::Main::SelectPlacement()) {
      phase_ = Phase::Editing;
      return Progress::Going;
    }
  }
  engine::Log::Info(kTag, "nothing to place on the land");
  return Progress::GaveUp;
}

// A taken spot gives way to the first free tiles of the floor: the
// selected object is shown on each in turn until its place is valid.
void PilotPrivateLandStep::FreePlace(PrivateLand::ObjectView& placed) {
  // A valid place is kept as it is, and without a panel there is no floor size to search.
  if (placed.IsCanAttach() || placed.AttachedPanel() == nullptr) return;
  const std::int32_t id = placed.ObjectId();
  const auto& size = placed.AttachedPanel()->Record().Size;
  // Size.y runs along z. A floor of 3 by 2 tiles is tried as (0,0), (0,1), (1,0) and so on, six
  // tiles at most.
  for (int x = 0; x < size.x; ++x) {
    for (int z = 0; z < size.y; ++z) {
      // The change is pushed through Update at once, so that the check below judges the new tile.
      Data::PrivateLand::SourcePlacementObjecChange::Get().Set(id, engine::Vector3Int(x, 0, z), 0).Update();
      if (placed.IsCanAttach()) return;
    }
  }
}

void PilotPrivateLandStep::Leave() {
  // When the step ended in an earlier phase there is no finished placement, so neither call is
  // sent.
  if (phase_ != Phase::Placed) return;
  // The apply goes out ahead of the save, which is to include the new object.
  Data::PrivateLand::Main::SendTempApply(true, nullptr);
  Data::PrivateLand::Main::SendEditSave();
}

// Every placed object has its view, and those with a model have it.
bool PilotPrivateLandStep::LandShows() const {
  PrivateLand::View* view = PrivateLand::View::instance();
  PrivateLand::CapsuleView* land = view ? view->CurrentCapsule() : nullptr;
  // The root object has a view too, so a count of one means that no placed object shows yet. The
  // loop below lets the root pass without a model.
  if (land == nullptr || !land->IsUpdated() || land->ObjectViews().size() < 2) return false;
  for (const PrivateLand::ObjectView* object : land->ObjectViews()) {
    if (!object->IsRootObject() && object->Model() == nullptr) return false;
  }
  return true;
}

PilotStep::Progress PilotPrivateLandStep::WalkIn() {
  // No deadline runs before the field is in play.
  if (!PilotField::InPlay()) return Progress::Going;
  const std::string from = PlayersCapsule();
  WorldFace& world = WorldFace::Get();
  std::optional<MirelPortalIdent> door;
  // There is no early exit, so a later hit replaces an earlier one: with portals 1, 2 and 5 the
  // door is 5.
  for (int index = 1; index <= kMaxPortalIndex; ++index) {
    if (auto portal = world.FindPortalIdent(from, index)) door = portal;
  }
  // These cases end the step at once, as waiting would not give the capsule another door.
  if (from.empty() || !door || door->destCapsuleUid.empty() || door->destCapsuleUid == from) {
    engine::Log::Info(kTag, "no portal out of capsule \"{}\"", from);
    return Progress::GaveUp;
  }
  if (!walk_.To(door->destCapsuleUid)) {
    // A default time point means that no wait has started. Only the first unfinished call sets the
    // limit; setting it on each call would push it ahead forever.
    if (deadline_ == std::chrono::steady_clock::time_point()) {
      deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    }
    if (std::chrono::steady_clock::now() < deadline_) return Progress::Going;
    engine::Log::Info(kTag, "the server never walked the player to the portal towards {}", door->destCapsuleUid);
    return Progress::GaveUp;
  }
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  // A portal fires only once the player has left every portal area: a step
  // off the arrival portal first.
  const engine::Vector3 here = actors.Position(player);
  // Halfway between player and door: from x = 0 to a door at x = 10 this is x = 5. The
  // recalculation has to run while the player stands there, before the move onto the door.
  actors.SetNaviPosition(player, (here + door->Position) * 0.5f, true);
  actors.ReCalculatePortalOuted();
  engine::Log::Info(kTag, "walking into the portal of {} to {}", from, door->destCapsuleUid);
  actors.SetNaviPosition(player, door->Position, true);
  // From here on Advance goes by phase_, with a fresh thirty seconds in place of whatever the
  // server walk used up.
  from_ = from;
  deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  return Progress::Going;
}
