#pragma once

#include <functional>
#include <memory>
#include <string>

class TutorialTargetItem;

namespace engine {
class SceneObject;
}

// What the play items ask of the tutorial's views: the single overlay
// (focus mask, untouchable screen, bubble, video, the target's taken-over
// events), the guide's highlight and bubble views and the
// click-screen-wait node. The views plug their operations in; an operation
// left empty answers as without the view (no overlay exists, nothing is
// taken over, nothing plays).
class TutorialOverlayHooks {
 public:
  // What SetFocusArea took over of the target's own events.
  struct FocusResult {
    bool tookDrag = false;
    bool tookTap = false;
  };
  struct FocusRequest {
    // 0: focus without tap or drag events; -1: the target's own events are
    // taken over; 1: a 3D object whose tap runs `on3dTap`.
    int eventType = -1;
    int actionType = 0;
    bool hideMask = false;
    std::shared_ptr<TutorialTargetItem> target;
    std::function<void()> on3dTap;
  };

  // ---- the overlay (UITutorial) ----
  std::function<bool()> exists;
  // 0: full reset with its video; 1: without touching the video.
  std::function<void(int resetType)> reset;
  std::function<void(bool on)> setUntouchable;
  std::function<void()> show;
  std::function<void()> hide;
  std::function<bool()> isShown;
  std::function<void(const std::string& stringKey, const std::string& position)> showBubbleText;
  std::function<FocusResult(const FocusRequest& request)> setFocusArea;
  // Plays the pending tap of the focused target, as if the player tapped it.
  std::function<void()> playTargetUIClickEvent;
  std::function<void(const std::string& video, engine::SceneObject* target)> playVideo;
  std::function<void()> stopVideo;
  std::function<bool()> isPlayingVideo;
  std::function<void()> clearWebview;

  // ---- the guide's views (UIHighlight, UIDescriptionBubble) ----
  std::function<void()> closeAllHighlights;
  std::function<void()> closeBubble;
  std::function<int()> openHighlightCount;
  // Opens or reuses the target's highlight (and, with a bubble key, its
  // bubble on the side given) and points them at the target.
  std::function<void(const std::shared_ptr<TutorialTargetItem>& target, const std::string& bubbleSide,
                     const std::string& bubbleKey)>
      showGuideTarget;

  // ---- the click-screen-wait node: a tap anywhere ends it ----
  std::function<void(std::function<void()> onEnd)> startClickScreenWait;

  // The calls, each answering as without the view when its hook is empty.
  bool Exists() const { return exists && exists(); }
  void Reset(int resetType) const { if (reset) reset(resetType); }
  void SetUntouchable(bool on) const { if (setUntouchable) setUntouchable(on); }
  void Show() const { if (show) show(); }
  void Hide() const { if (hide) hide(); }
  bool IsShown() const { return isShown && isShown(); }
  void ShowBubbleText(const std::string& key, const std::string& position) const {
    if (showBubbleText) showBubbleText(key, position);
  }
  FocusResult SetFocusArea(const FocusRequest& request) const {
    return setFocusArea ? setFocusArea(request) : FocusResult{};
  }
  void PlayTargetUIClickEvent() const { if (playTargetUIClickEvent) playTargetUIClickEvent(); }
  void PlayVideo(const std::string& video, engine::SceneObject* target) const {
    if (playVideo) playVideo(video, target);
  }
  void StopVideo() const { if (stopVideo) stopVideo(); }
  bool IsPlayingVideo() const { return isPlayingVideo && isPlayingVideo(); }
  void ClearWebview() const { if (clearWebview) clearWebview(); }
  void CloseAllHighlights() const { if (closeAllHighlights) closeAllHighlights(); }
  void CloseBubble() const { if (closeBubble) closeBubble(); }
  int OpenHighlightCount() const { return openHighlightCount ? openHighlightCount() : 0; }
  void ShowGuideTarget(const std::shared_ptr<TutorialTargetItem>& target, const std::string& side,
                       const std::string& key) const {
    if (showGuideTarget) showGuideTarget(target, side, key);
  }
  // False without the node: nothing then waits for its end.
  bool StartClickScreenWait(std::function<void()> onEnd) const {
    if (!startClickScreenWait) return false;
    startClickScreenWait(std::move(onEnd));
    return true;
  }
};
