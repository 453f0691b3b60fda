/*
 * Runs the servant tour as a state machine that the pilot calls once a frame. Advance does the
 * current phase's work and usually returns Going, so each move to a new phase takes effect on the
 * next call. A phase whose condition is not met returns through Wait, which counts the frame and
 * ends the step as Passed once the budget is spent. Summon records the actor key by which
 * ServantInField later finds the servant, and CatchUp measures its distance after the walk.
 */
#include "features/servants/PilotServantStep.h"

#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/ui/UIServantDetailPopup.h"
#include "features/servants/ui/UIServantManagementPanel.h"
#include "features/servants/ui/UIViewServantList.h"
#include "input/PilotWalkStep.h"
#include "services/ActorsFace.h"
#include "services/ServantsFace.h"

namespace {
constexpr const char* kTag = "AutoPilot";
constexpr int kPilotServantStepWaitFrames = 150;
// Frames the shown window is left to draw before its capture.
constexpr int kPilotServantStepDrawFrames = 3;
constexpr int kRankUpTab = 3;
// How near the servant stands to the player once it has caught up.
constexpr float kBesideMetres = 2.5f;
}  // namespace

PilotServantStep::PilotServantStep() : PilotStep("servant") {}

// Defined here because the header only declares PilotWalkStep, and unique_ptr needs the whole type
// to delete it.
PilotServantStep::~PilotServantStep() = default;

std::int64_t PilotServantStep::ServantInField() const {
  ActorsFace& actors = ActorsFace::Get();
  for (const std::int64_t id : actors.GetActorList()) {
    const auto info = actors.GetActor(id);
    // The owner is compared too, so another player's servant with the same actor key is not taken
    // for this one.
    if (info && info->gameActorDataKey == summoned_ && info->owner_instanceId == actors.ControlActorId()) return id;
  }
  return 0;
}

PilotStep::Progress PilotServantStep::Summon() {
  if (!UIServantManagementPanel::IsOpened()) return Wait("the servant window closed");
  const auto servant = Data::Servant::Main::SelectServant();
  engine::Button* button = UIServantManagementPanel::Get()->ServantList()->_summonButton.Get();
  if (!servant || !button) return Wait("no servant to summon");
  // Stored before the check below, because ServantInField needs the key whether the servant is
  // summoned now or was already out.
  summoned_ = servant->ActorKey;
  // A servant whose stone is already equipped is not summoned again; the step goes straight on to
  // finding it in the field.
  if (!ActorsFace::Get().IsEquippedSummonStoneActor(summoned_)) {
    if (!button->sceneObject()->activeSelf()) return Wait("the servant cannot be summoned");
    engine::Log::Info(kTag, "summons servant {}", summoned_);
    button->onClick.Invoke();
  }
  ServantsFace::Get().CloseServantManagement();
  phase_ = Phase::InField;
  framesWaited_ = 0;
  return Progress::Going;
}

PilotStep::Progress PilotServantStep::CatchUp() {
  const std::int64_t id = ServantInField();
  if (id == 0) return Wait("the servant left the field");
  ActorsFace& actors = ActorsFace::Get();
  const float apart = engine::Vector3::Distance(actors.Position(id), actors.Position(actors.ControlActorId()));
  if (apart > kBesideMetres) return Wait("the servant did not catch up");
  // Counts frames within reach in total: a frame spent too far away neither adds to the count nor
  // clears it. The capture comes on the third such frame.
  if (++settled_ < kPilotServantStepDrawFrames) return Progress::Going;
  engine::Log::Info(kTag, "the servant stands {} m from the player", apart);
  Capture("servant-field");
  phase_ = Phase::Closed;
  return Progress::Going;
}

// Shares framesWaited_ with the phases, which set it to 0 where a new wait should have the full
// budget. From 0, calls 1 to 150 return Going and call 151 closes the window and passes the step.
PilotStep::Progress PilotServantStep::Wait(const char* what) {
  if (++framesWaited_ <= kPilotServantStepWaitFrames) return Progress::Going;
  engine::Log::Info(kTag, "the servant step gave way: {}", what);
  ServantsFace::Get().CloseServantManagement();
  return Progress::Passed;
}

PilotStep::Progress PilotServantStep::Advance() {
  if (!ActorsFace::Get().HasControlActor()) return Wait("no player");
  switch (phase_) {
    case Phase::Open:
      ServantsFace::Get().OpenServantManagement();
      phase_ = Phase::Shown;
      framesWaited_ = 0;
      return Progress::Going;
    case Phase::Shown:
      if (!UIServantManagementPanel::IsOpened() || !Data::Servant::Main::SelectServant()) {
        return Wait("the servant window or its servant did not come");
      }
      if (++framesWaited_ < kPilotServantStepDrawFrames) return Progress::Going;
      Capture("servant");
      engine::Log::Info(kTag, "the servant window shows {}", Data::Servant::Main::SelectServant()->ActorKey);
      phase_ = Phase::RankUp;
      framesWaited_ = 0;
      return Progress::Going;
    case Phase::RankUp:
      if (!UIServantManagementPanel::IsOpened()) return Wait("the servant window closed");
      // The tab changes on the frame after the first capture was taken.
      if (framesWaited_ == 0) {
        if (UIServantDetailPopup* detail = UIServantManagementPanel::Get()->Detail()) detail->OnSelectTab(kRankUpTab);
      }
      if (++framesWaited_ < kPilotServantStepDrawFrames) return Progress::Going;
      Capture("servant-rankup");
      phase_ = Phase::Summon;
      return Progress::Going;
    case Phase::Summon:
      return Summon();
    case Phase::InField:
      if (ServantInField() == 0) return Wait("the servant did not come into the field");
      walk_ = std::make_unique<PilotWalkStep>();
      phase_ = Phase::Walk;
      framesWaited_ = 0;
      return Progress::Going;
    case Phase::Walk:
      switch (walk_->Advance()) {
        case Progress::Going: return Progress::Going;
        // This break leaves only the inner switch; the lines after it then end the walk.
        case Progress::Done: break;
        // A walk that ended any other way is asked again each frame until Wait's budget runs out.
        default: return Wait("the player could not walk");
      }
      walk_.reset();
      phase_ = Phase::CaughtUp;
      framesWaited_ = 0;
      return Progress::Going;
    case Phase::CaughtUp:
      return CatchUp();
    case Phase::Closed:
      // Done is reported one frame after CatchUp asked for the field capture.
      return Progress::Done;
  }
  return Progress::GaveUp;
}
