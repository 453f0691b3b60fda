/*
 * Runs as a small state machine that is advanced again and again: wait for a control actor, open
 * the box, wait for its posts, let icons and slide settle, then finish. Both counters start at -1,
 * meaning not yet opened and not yet listed.
 */
#include "features/chat/post/PilotPostBoxStep.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "features/chat/post/UIPostBoxPanel.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
constexpr const char* kTag = "AutoPilot";
constexpr int kWaitFrames = 30;
constexpr int kListWaitFrames = 300;
// Frames for the listed posts' icons to load before the capture.
constexpr int kSettleFrames = 30;
}  // namespace

PilotPostBoxStep::PilotPostBoxStep() : PilotStep("postbox") {}

PilotStep::Progress PilotPostBoxStep::Advance() {
  ChatFace& chat = ChatFace::Get();
  if (framesWaited_ < 0) {
    // Waiting for the actor is not counted, so the limits below run from the opening of the box.
    if (!ActorsFace::Get().HasControlActor()) return Progress::Going;
    if (!chat.IsPostBoxShown()) chat.OpenPostBoxPanel();
    framesWaited_ = 0;
  }
  ++framesWaited_;
  UIPostBoxPanel* box = UIPostBoxPanel::GetDefault();
  if (!chat.IsPostBoxShown() || !box) {
    // Counts 1 to 30 keep waiting; at 31 the step gives up.
    if (framesWaited_ <= kWaitFrames) return Progress::Going;
    engine::Log::Info(kTag, "the post box did not open");
    return Progress::Passed;
  }
  const bool listed = box->SelectedPostIndex() >= 0 && !box->State(box->SelectedPostIndex()).lstReceivedPostItems.empty();
  // Remembers only the first count with posts. Listed at 40, the step can finish from 70 on.
  if (listed && listedAt_ < 0) listedAt_ = framesWaited_;
  if (!listed && framesWaited_ <= kListWaitFrames) return Progress::Going;
  if (listed && framesWaited_ - listedAt_ < kSettleFrames) return Progress::Going;
  // The capture waits for the centre to have slid in.
  engine::SceneObject* center = box->acCenter.Get();
  // The slide may hold the step back only up to count 300, so an endless tween cannot block it.
  if (center && engine::Tween::IsTweening(center->transform()) && framesWaited_ <= kListWaitFrames)
    return Progress::Going;
  engine::Log::Info(kTag, "the post box shows");
  return Progress::Done;
}

void PilotPostBoxStep::Leave() {
  // Pops only while the box is shown, as the step may have passed without it ever opening.
  if (ChatFace::Get().IsPostBoxShown()) UIContentsTopbar::PopContent<UIPostBoxPanel>();
}
