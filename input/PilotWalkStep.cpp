/*
 * Walks the player by holding a made-up finger on the move pad and watching how far the player
 * gets. Advance moves through three phases over successive calls: wait for the field, press at the
 * pad's home point, then push and measure. From the press on, the shared input source holds a
 * touch, so every way out of the walk, destruction included, has to end it.
 */
#include "input/PilotWalkStep.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "input/PilotPlayStartStep.h"
#include "input/UITouchDPad.h"
#include "platform/web/UIEventWebview.h"
#include "services/ActorsFace.h"

namespace {
constexpr const char* kTag = "AutoPilot";
constexpr int kFinger = 9;
}  // namespace

PilotWalkStep::PilotWalkStep() : PilotStep("walked") {}

PilotWalkStep::~PilotWalkStep() {
  if (phase_ != Phase::WaitingForTheField) engine::Input::manualSource().EndTouch(kFinger);
}

// Going back to the waiting phase also tells the destructor that no touch is left to end.
void PilotWalkStep::LiftTheFinger() {
  engine::Input::manualSource().EndTouch(kFinger);
  phase_ = Phase::WaitingForTheField;
}

engine::Vector3 PilotWalkStep::PlayerPosition() {
  ActorsFace& actors = ActorsFace::Get();
  return actors.Position(actors.ControlActorId());
}

PilotStep::Progress PilotWalkStep::Advance() {
  constexpr int kDownFrames = 2;
  constexpr float kPushUp = 96.0f;
  constexpr double kWalkSeconds = 1.5;
  constexpr float kStepsMetres = 2.0f;
  UITouchDPad* pad = UITouchDPad::Current();
  // The waiting phase needs no such check, since FieldReady is false without a current pad; past
  // this point the pad can be used in each phase.
  if (phase_ != Phase::WaitingForTheField && pad == nullptr) {
    LiftTheFinger();
    engine::Log::Info(kTag, "the move pad went away during the walk");
    return Progress::GaveUp;
  }
  engine::ManualInputSource& touches = engine::Input::manualSource();
  switch (phase_) {
    case Phase::WaitingForTheField: {
      if (!PilotPlayStartStep::FieldReady()) return Progress::Going;
      // The day's first entry shows the event page over the field: the
      // player closes it before walking.
      if (UIEventWebview* page = UIEventWebview::Get()) {
        engine::Log::Info(kTag, "closes the event page");
        page->OnClickClose();
        return Progress::Going;
      }
      const engine::Vector3 home = pad->GetOriginStartPos();
      engine::Log::Info(kTag, "walking with the move pad");
      touches.BeginTouch(kFinger, {home.x, home.y});
      downFrame_ = engine::Time::frameCount();
      phase_ = Phase::FingerDown;
      return Progress::Going;
    }
    case Phase::FingerDown: {
      // The finger rests at home before it moves: pressed on frame 100, it is pushed on frame 102
      // at the earliest.
      if (engine::Time::frameCount() - downFrame_ < kDownFrames) return Progress::Going;
      const engine::Vector3 home = pad->GetOriginStartPos();
      touches.MoveTouch(kFinger, {home.x, home.y + kPushUp});
      walkStart_ = engine::Time::time();
      startedAt_ = PlayerPosition();
      phase_ = Phase::Walking;
      return Progress::Going;
    }
    case Phase::Walking:
      // Either limit ends the walk as Done, so a player stuck against something still finishes
      // once the time is up. The distance is a straight line from the start, not the path walked.
      if (engine::Time::time() - walkStart_ < kWalkSeconds &&
          engine::Vector3::Distance(PlayerPosition(), startedAt_) < kStepsMetres) {
        return Progress::Going;
      }
      LiftTheFinger();
      engine::Log::Info(kTag, "walked with the move pad");
      return Progress::Done;
  }
  return Progress::Going;
}
