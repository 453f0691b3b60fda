#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "ui/widgets/topbar/ContentsUIAnimationParam.h"

namespace engine {
class Image;
class RawImage;
class SceneObject;
}  // namespace engine

class IMainLayerUIContents;

// One entry of the contents top bar: which panel it is, how the bar looks
// while it is on top, and how it shows and hides (moves, a delayed show
// callback, delayed hide callbacks, a background that fades in). Entries
// come from a pool and keep their timer keys for life. Main thread only.
class ShowUIContentsParam {
 public:
  static constexpr float kBackgroundAlpha = 0.58823f;
  static constexpr float kBackgroundFadeSeconds = 1.2f;
  static constexpr int kPoolBatch = 10;

  // An entry from the pool (made on first use), cleared, with the title.
  static ShowUIContentsParam* Pop(const std::string& titleStr);
  // Back to the pool (nothing before the pool exists).
  static void Push(ShowUIContentsParam* paramItem);
  // Drops the pool and every entry it made (tests, engine reset).
  static void ClearPool();
  // Entries made by the pool so far (idle or taken).
  static int MadeCount();

  // --- what the panel and the bar set ---
  std::string TitleStr;
  engine::Ref<engine::RawImage> BlurRawImage;
  engine::Ref<engine::Image> AlphaBackImage;
  IMainLayerUIContents* UIBase = nullptr;
  engine::Ref<engine::Behaviour> BaseMono;
  std::string Type;
  bool IsChild = false;
  bool IsOnlyHideEvent = false;
  std::string ImageAlphaGuidStr;
  float ShowDelayEventTime = 0.0f;
  std::function<void()> OnShowDelayEvent;
  bool IsImmediatelyHide = false;
  std::vector<int> ResourceKeys;
  bool HasResourceKeys = false;  // ResourceKeys is "not null"
  bool CheckStorage = false;
  bool IsActiveTopbarUI = true;
  bool IsActiveTopbarBackImage = true;
  bool IsActiveTopbarBtn = true;
  std::int64_t Guid = -1;

  // --- read-only from outside ---
  const std::vector<ContentsUIAnimationParam>& ShowAnimations() const { return showAnimations_; }
  const std::vector<ContentsUIAnimationParam>& HideAnimations() const { return hideAnimations_; }
  const std::string& ShowGuidStr() const { return showGuidStr_; }
  const std::string& HideGuidStr() const { return hideGuidStr_; }
  float HideDelayEventTime() const { return hideDelayEventTime_; }
  std::size_t HideEventCount() const { return onHideDelayEvent_.Count(); }
  // Taken from the pool and not yet given back.
  bool IsInUse() const { return inUse_; }

  void Clear();
  void SetShowDelayEvent(float delay, std::function<void()> showEvent);
  // Adds a hide callback; the hide delay becomes the larger of the two.
  engine::EventToken SetHideDelayEvent(std::function<void()> hideEvent, float delay);
  void RemoveHideDelayEvent(engine::EventToken hideEvent);
  void AddShowAnimationParam(engine::SceneObject* tweenObject, const engine::Vector3& fromPos,
                             const engine::Vector3& targetPos, float arriveTime, float delay, engine::Ease tweenType,
                             std::function<void()> onComplete);
  void AddHideAnimationParam(engine::SceneObject* tweenObject, const engine::Vector3& fromPos,
                             const engine::Vector3& targetPos, float arriveTime, float delay, engine::Ease tweenType,
                             std::function<void()> onComplete);
  void SetBackGroundImage(engine::RawImage* blurRawImage, engine::Image* alphaBackImage);

  void Show();
  void Hide(bool isImmediatelyHide);

 private:
  ShowUIContentsParam();
  static ShowUIContentsParam* CreateInstance();

  void HandleBackgroundImageAnimation();
  void HandleShowDelayEvent();
  void OnShowEvent();
  void OnHideEvent();
  void CancelShowAnimations();
  static void ExecuteAnimations(const std::vector<ContentsUIAnimationParam>& list);

  std::vector<ContentsUIAnimationParam> showAnimations_;
  std::vector<ContentsUIAnimationParam> hideAnimations_;
  std::string showGuidStr_;
  std::string hideGuidStr_;
  float hideDelayEventTime_ = 0.0f;
  engine::Event<> onHideDelayEvent_;
  bool inUse_ = false;
};
