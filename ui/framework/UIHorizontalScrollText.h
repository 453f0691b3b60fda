#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/tween/TweenerMoveUI.h"
#include "util/CompositeFormat.h"

// A marquee label: text wider than its box waits a second at the start,
// speeds up over a second, scrolls 30 units past the overflow at 30 units
// per second (times the animation speed), waits a second at the end and
// jumps back. Advanced every fixed step.
class UIHorizontalScrollText : public engine::Behaviour {
 public:
  engine::Ref<engine::RichTextLabel> _textValue;
  engine::Ref<engine::RectTransform> contentsRectFrame;
  engine::Ref<engine::RectTransform> textRectFrame;
  // A move tween a template may carry on the text: the marquee moves the
  // text itself, so it is stopped and switched off at creation.
  engine::Ref<TweenerMoveUI> _tween;
  float WaitTimeCounter = 0.0f;
  float moveCounter = 0.0f;
  float speedRate = 0.0f;
  float _animSpeed = 1.0f;
  float _offset = 30.0f;
  bool _reset = false;

  UIHorizontalScrollText* SetText(const std::string& text);
  UIHorizontalScrollText* SetTextByKey(const std::string& key);
  UIHorizontalScrollText* SetTextFormatByKey(const std::string& key, const std::vector<CompositeFormat::Arg>& args);
  void SetTextColor(const engine::Color& color);
  void SetAnimationSpeed(float speed) { _animSpeed = speed; }
  float TextWidth() const { return _textWidth; }
  // One step of the marquee with the step length dt.
  void Step(float dt);

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  float BoxWidth() const;
  void SetTextX(float x);

  float _textWidth = 0.0f;
};
