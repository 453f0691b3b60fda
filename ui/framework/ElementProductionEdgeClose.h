#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Core::UI::View::Element {

enum class CloseDirection : std::int32_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };
// Bit 1 ends open, bit 16 ends closed, bit 256 jumps to the other end first.
enum class PlayType : std::int32_t { None = 0, Open = 1, Close = 16, CloseToOpen = 257, OpenToClose = 272 };

// Slides a panel between its open position and a closed position beyond
// one edge of a reference rectangle (and the device's safe area), with one
// of thirteen easing curves, and reports the end of each slide. The play
// type is recorded only when the panel really moves, so an element that was
// inactive when asked to close closes when asked again.
class ElementProductionEdgeClose : public engine::Behaviour {
 public:
  enum class CustomEaseType : std::int32_t {
    Linear = 0,
    EaseInQuad = 1,
    EaseOutQuad = 2,
    EaseInOutQuad = 3,
    EaseInCubic = 4,
    EaseOutCubic = 5,
    EaseInOutCubic = 6,
    EaseInQuart = 7,
    EaseOutQuart = 8,
    EaseInOutQuart = 9,
    EaseInQuint = 10,
    EaseOutQuint = 11,
    EaseInOutQuint = 12,
  };

  CloseDirection closeDirection = CloseDirection::Bottom;
  PlayType playTypeOnWake = PlayType::None;
  CustomEaseType easeType = CustomEaseType::Linear;
  float duration = 0.5f;
  float closeOffset = 10.0f;

  ElementProductionEdgeClose* Play(PlayType type);
  ElementProductionEdgeClose* SetCloseDirection(CloseDirection direction);
  ElementProductionEdgeClose* SetDuration(float seconds);
  ElementProductionEdgeClose* SetStandard(engine::SceneObject* standard);
  ElementProductionEdgeClose* SetStandard(engine::Component* standard);
  void SetStandardRectFrame(engine::RectTransform* reference);
  ElementProductionEdgeClose* SetOnEnd(std::function<void(PlayType)> onEnd);
  ElementProductionEdgeClose* AddOnEnd(std::function<void(PlayType)> onEnd);
  // The same, handing back the token that RemoveOnEnd takes (functions
  // cannot be compared, so a listener is removed by its token).
  ElementProductionEdgeClose* AddOnEnd(std::function<void(PlayType)> onEnd, engine::EventToken& token);
  ElementProductionEdgeClose* RemoveOnEnd(engine::EventToken token);
  ElementProductionEdgeClose* ClearOnEnd();
  PlayType LastPlayType() const { return _lastPlayType; }
  bool IsSliding() const { return _tween.IsRunning(); }
  void SetLastPlayType(PlayType type) { _lastPlayType = type; }
  void CancelTween();
  // A view's close animation: plays Close on the element (when it is active
  // and enabled) and ends once the element reports the end of the slide, or
  // at once when no slide starts (already closed, or refused).
  static engine::Routine CloseAndWait(engine::Ref<ElementProductionEdgeClose> slide);

  const engine::Vector3& OpenPosition() const { return _openPosition; }
  const engine::Vector3& ClosePosition() const { return _closePosition; }
  bool IsStarted() const { return _started; }

  static float Ease(CustomEaseType type, float p);
  // The device safe area with the fixed correction of one device family.
  static engine::Rect SafeArea();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine StartSteps();
  engine::Routine Slide(engine::Vector3 from, engine::Vector3 to);
  bool StartTween(PlayType recorded, const engine::Vector3& from, const engine::Vector3& to);
  engine::CanvasGroup* Group();

  engine::Ref<engine::RectTransform> _reference;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Event<PlayType> _onEnd;
  engine::Vector3 _openPosition;
  engine::Vector3 _closePosition;
  bool _started = false;
  std::vector<PlayType> _queued;
  PlayType _lastPlayType = PlayType::None;
  engine::RoutineHandle _tween;
};

}  // namespace Core::UI::View::Element
