/*
 * Takes a pooled panel entry through its life: Pop hands it out, the setters fill it, Show starts
 * it, Hide ends it and Push takes it back. Show starts the moves and the background fade, then
 * runs the show callback at once or after its delay. Hide reaches OnHideEvent directly or through
 * a timer, and that step calls the hide callbacks and returns the entry. Timers are addressed by
 * string keys, so a later step can stop what an earlier one started.
 */
#include "ui/widgets/topbar/ShowUIContentsParam.h"

#include <algorithm>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "services/InputCameraFace.h"
#include "util/MirelObjectPool.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

// `made` owns the entries, while `pool` hands out raw pointers to them. An entry therefore stays
// allocated whether it is idle or taken, until ClearPool.
struct EntryPool {
  std::vector<std::unique_ptr<ShowUIContentsParam>> made;
  std::unique_ptr<MirelObjectPool<ShowUIContentsParam*>> pool;
};

EntryPool& Pool() {
  static EntryPool p;
  return p;
}

}  // namespace

// The two keys are made once per entry. Clear leaves them alone, so a reused entry keeps its keys.
ShowUIContentsParam::ShowUIContentsParam()
    : showGuidStr_(MirelUtil::GetGuidHashString()), hideGuidStr_(MirelUtil::GetGuidHashString()) {}

ShowUIContentsParam* ShowUIContentsParam::CreateInstance() {
  auto entry = std::unique_ptr<ShowUIContentsParam>(new ShowUIContentsParam());
  ShowUIContentsParam* raw = entry.get();
  Pool().made.push_back(std::move(entry));
  return raw;
}

ShowUIContentsParam* ShowUIContentsParam::Pop(const std::string& titleStr) {
  EntryPool& p = Pool();
  if (!p.pool) p.pool = std::make_unique<MirelObjectPool<ShowUIContentsParam*>>(kPoolBatch, &CreateInstance);
  ShowUIContentsParam* entry = p.pool->pop();
  // Cleaning happens on the way out, not in Push, so a returned entry holds its old values until
  // it is popped again.
  entry->Clear();
  entry->TitleStr = titleStr;
  entry->inUse_ = true;
  return entry;
}

void ShowUIContentsParam::Push(ShowUIContentsParam* paramItem) {
  EntryPool& p = Pool();
  // The inUse_ check makes a second Push of the same entry do nothing; otherwise the pool could
  // hand one entry to two callers.
  if (!p.pool || !paramItem || !paramItem->inUse_) return;
  paramItem->inUse_ = false;
  p.pool->push(paramItem);
}

void ShowUIContentsParam::ClearPool() {
  EntryPool& p = Pool();
  // The pool goes first because it holds pointers into `made`. Pointers that callers still keep
  // dangle after this.
  p.pool.reset();
  p.made.clear();
}

int ShowUIContentsParam::MadeCount() { return static_cast<int>(Pool().made.size()); }

void ShowUIContentsParam::Clear() {
  TitleStr.clear();
  BlurRawImage = nullptr;
  AlphaBackImage = nullptr;
  showAnimations_.clear();
  hideAnimations_.clear();
  UIBase = nullptr;
  BaseMono = nullptr;
  IsChild = false;
  IsOnlyHideEvent = false;
  ShowDelayEventTime = 0.0f;
  hideDelayEventTime_ = 0.0f;
  OnShowDelayEvent = nullptr;
  onHideDelayEvent_.Clear();
  IsImmediatelyHide = false;
  ResourceKeys.clear();
  HasResourceKeys = false;
  CheckStorage = false;
  IsActiveTopbarUI = true;
  IsActiveTopbarBackImage = true;
  IsActiveTopbarBtn = true;
  Guid = -1;
}

void ShowUIContentsParam::SetShowDelayEvent(float delay, std::function<void()> showEvent) {
  ShowDelayEventTime = delay;
  OnShowDelayEvent = std::move(showEvent);
}

engine::EventToken ShowUIContentsParam::SetHideDelayEvent(std::function<void()> hideEvent, float delay) {
  // The delay only grows: 0.4 followed by 0.0 stays 0.4. It counts even when hideEvent is empty,
  // so a caller can lengthen the wait without adding a callback.
  hideDelayEventTime_ = std::max(hideDelayEventTime_, delay);
  if (!hideEvent) return {};
  return onHideDelayEvent_.Add(std::move(hideEvent));
}

void ShowUIContentsParam::RemoveHideDelayEvent(engine::EventToken hideEvent) { onHideDelayEvent_.Remove(hideEvent); }

void ShowUIContentsParam::AddShowAnimationParam(engine::SceneObject* tweenObject, const engine::Vector3& fromPos,
                                                const engine::Vector3& targetPos, float arriveTime, float delay,
                                                engine::Ease tweenType, std::function<void()> onComplete) {
  // The object jumps to fromPos now, when the move is registered, and not when Show runs.
  if (tweenObject) tweenObject->transform()->SetPosition(fromPos);
  showAnimations_.push_back(
      ContentsUIAnimationParam::Create(tweenObject, targetPos, arriveTime, delay, tweenType, std::move(onComplete)));
}

void ShowUIContentsParam::AddHideAnimationParam(engine::SceneObject* tweenObject, const engine::Vector3& fromPos,
                                                const engine::Vector3& targetPos, float arriveTime, float delay,
                                                engine::Ease tweenType, std::function<void()> onComplete) {
  // As with show moves, the jump to fromPos happens on registration, before Hide is called.
  if (tweenObject) tweenObject->transform()->SetPosition(fromPos);
  hideAnimations_.push_back(
      ContentsUIAnimationParam::Create(tweenObject, targetPos, arriveTime, delay, tweenType, std::move(onComplete)));
}

void ShowUIContentsParam::SetBackGroundImage(engine::RawImage* blurRawImage, engine::Image* alphaBackImage) {
  BlurRawImage = blurRawImage;
  AlphaBackImage = alphaBackImage;
  // Both images are stored by now, but without a raw image the fade is skipped too, even if
  // alphaBackImage is set.
  if (!blurRawImage) return;
  if (!blurRawImage->sceneObject()->activeSelf()) blurRawImage->sceneObject()->SetActive(true);
  // When the capture yields no texture, the raw image keeps the one it had.
  if (engine::Texture2D* blur = InputCameraFace::Get().CaptureBlurBackGroundImage()) blurRawImage->SetTexture(blur);
}

void ShowUIContentsParam::Show() {
  ExecuteAnimations(showAnimations_);
  HandleBackgroundImageAnimation();
  HandleShowDelayEvent();
}

void ShowUIContentsParam::HandleBackgroundImageAnimation() {
  engine::RawImage* raw = BlurRawImage.Get();
  if (!raw) return;
  // Made on the first fade and then kept; Hide takes an empty key to mean that no fade was
  // started.
  if (ImageAlphaGuidStr.empty()) ImageAlphaGuidStr = MirelUtil::GetGuidHashString();
  raw->SetEnabled(true);
  // Captured by value as a Ref and looked up on each tick, so the fade does not depend on this
  // entry's fields or on the image still being there.
  engine::Ref<engine::Image> back = AlphaBackImage;
  auto setAlpha = [back](float alpha) {
    if (engine::Image* image = back.Get()) {
      engine::Color c = image->color();
      c.a = alpha;
      image->SetColor(c);
    }
  };
  MirelTimerEvent::Play(
      ImageAlphaGuidStr, 0.0f, kBackgroundFadeSeconds,
      MirelTimerEvent::UpdateEvent([setAlpha](float elapsed, float) {
        // Linear in time: 0.6 s of 1.2 s gives half of 0.58823, about 0.294. The finish event then
        // sets the exact end value.
        setAlpha(elapsed / kBackgroundFadeSeconds * kBackgroundAlpha);
      }),
      MirelTimerEvent::FinishEvent([setAlpha] { setAlpha(kBackgroundAlpha); }));
}

void ShowUIContentsParam::HandleShowDelayEvent() {
  if (ShowDelayEventTime <= 0.0f) {
    OnShowEvent();
    return;
  }
  // The timer captures `this`, so it must not outlive the entry; clear the timers before calling
  // ClearPool.
  MirelTimerEvent::Play(showGuidStr_, 0.0f, ShowDelayEventTime, nullptr,
                        MirelTimerEvent::FinishEvent([this] { OnShowEvent(); }));
}

void ShowUIContentsParam::OnShowEvent() {
  MirelTimerEvent::Stop(showGuidStr_, false);
  MirelTimerEvent::Stop(hideGuidStr_, false);
  // Moved out before the call, so it runs once at most and may itself set a new show callback.
  auto call = std::move(OnShowDelayEvent);
  OnShowDelayEvent = nullptr;
  if (call) call();
}

void ShowUIContentsParam::Hide(bool isImmediatelyHide) {
  if (!ImageAlphaGuidStr.empty()) MirelTimerEvent::Stop(ImageAlphaGuidStr, false);
  CancelShowAnimations();
  if (isImmediatelyHide) {
    // With the delay at zero the hide moves are left out as well, since they run only in the
    // delayed branch below.
    hideDelayEventTime_ = 0.0f;
    OnHideEvent();
    return;
  }
  if (hideDelayEventTime_ > 0.0f) {
    ExecuteAnimations(hideAnimations_);
    MirelTimerEvent::Play(hideGuidStr_, 0.0f, hideDelayEventTime_, nullptr,
                          MirelTimerEvent::FinishEvent([this] { OnHideEvent(); }));
    return;
  }
  OnHideEvent();
}

void ShowUIContentsParam::OnHideEvent() {
  MirelTimerEvent::Stop(showGuidStr_, false);
  MirelTimerEvent::Stop(hideGuidStr_, false);
  // The callbacks run from a copy and the member is emptied first, so a callback that adds or
  // removes hide events does not change the list being run.
  engine::Event<> callbacks = onHideDelayEvent_;
  onHideDelayEvent_.Clear();
  callbacks.Invoke();
  // Must come last: after this the entry may be popped and cleared by someone else, while during
  // the callbacks it still counts as in use.
  Push(this);
}

void ShowUIContentsParam::CancelShowAnimations() {
  for (const ContentsUIAnimationParam& move : showAnimations_) {
    engine::SceneObject* object = move.tweenObject.Get();
    if (object && engine::Tween::IsTweening(object)) engine::Tween::Cancel(object);
  }
}

void ShowUIContentsParam::ExecuteAnimations(const std::vector<ContentsUIAnimationParam>& list) {
  for (const ContentsUIAnimationParam& move : list) {
    engine::SceneObject* object = move.tweenObject.Get();
    if (!object) continue;
    // An earlier tween on the object is dropped so that two moves do not pull its position in
    // different directions.
    if (engine::Tween::IsTweening(object)) engine::Tween::Cancel(object);
    engine::Ref<engine::SceneObject> ref(object);
    // Copied because the entry's list may be cleared before the tween ends.
    auto onComplete = move.onComplete;
    engine::Tween::Move(object->transform(), move.toPos, move.arriveTime)
        .SetEase(move.easeType)
        .SetDelay(move.delay)
        .SetOnComplete([ref, onComplete] {
          if (onComplete) onComplete();
          // Looked up again because the callback may have destroyed the object.
          if (engine::SceneObject* o = ref.Get()) engine::Tween::Cancel(o);
        });
  }
}
