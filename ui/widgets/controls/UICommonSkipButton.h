/*
 * Declares a button that takes one callback for a tap and one for a hold, each kept in its own
 * member and replaced whole by its setter. Enabling and disabling the component both go through
 * Reset, so each showing of the button begins from the state Reset leaves, whatever the press was
 * doing when the button was hidden.
 */
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventTriggerType.h"

namespace engine {
class BaseEventData;
class EventTrigger;
class Image;
class SceneObject;
class TextBase;
}  // namespace engine
class TweenerMoveUI;

// Skips on a tap and skips everything on a hold of _longClickTime seconds
// (reward and cut-in presentations); the hold fills the progress image.
class UICommonSkipButton : public engine::Behaviour {
 public:

  engine::Ref<engine::SceneObject> _sceneObjectSkip;
  engine::Ref<engine::SceneObject> _sceneObjectAllSkipIcon;
  engine::Ref<engine::Image> _imageProgressIcon;
  engine::Ref<TweenerMoveUI> _tweenerMoveUIProgressIcon;
  engine::Ref<engine::SceneObject> _sceneObjectEffCommonButtonReaction01;
  engine::Ref<engine::TextBase> _richTextLabelSkip;
  float _longClickTime = 1.0f;

  // The button's children, as its template makes them.
  static void BuildTemplate(engine::SceneObject& root);

  // Only one callback is kept: a second call replaces the first, and an empty function removes it.
  void SetOnClick(std::function<void()> onClick) { _onClick = std::move(onClick); }
  void SetOnLongClick(std::function<void()> onLongClick) { _onLongClick = std::move(onLongClick); }
  void SetEnableLongClick(bool enable);
  void Reset();
  void LongClickStop();
  void AddEvent(engine::EventTriggerType type, std::function<void(engine::BaseEventData&)> callback);
  engine::EventTrigger* eventTrigger() const { return _eventTrigger.Get(); }
  bool IsExcuteLongClick() const { return _isExcuteLongClick; }

 protected:
  void Awake() override;
  void OnEnable() override { Reset(); }
  void OnDisable() override { Reset(); }

 private:
  void OnPointerDown();
  void OnPointerUp();
  engine::Routine LongClickProcess();

  engine::Ref<engine::EventTrigger> _eventTrigger;
  std::function<void()> _onLongClick;
  std::function<void()> _onClick;
  // The handle of the hold's routine, kept so that the routine can be reached after the call that
  // started it has returned.
  engine::RoutineHandle _longClickProcess;
  bool _isExcuteLongClick = false;
  bool _isEnableLongTouch = true;
};
