/*
 * Measures a label's text when it is set and, on every fixed step, moves it left while it does not
 * fit its box. Step is a small state machine: WaitTimeCounter gates both pauses, moveCounter holds
 * the distance scrolled, and _reset marks that the next move is the jump back.
 */
#include "ui/framework/UIHorizontalScrollText.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "ui/framework/ExtensionRichTextLabel.h"

float UIHorizontalScrollText::BoxWidth() const {
  engine::RectTransform* box = contentsRectFrame.Get();
  return box ? box->rect().width : 0.0f;
}

void UIHorizontalScrollText::SetTextX(float x) {
  engine::RectTransform* text = textRectFrame.Get();
  if (!text) return;
  engine::Vector2 p = text->anchoredPosition();
  text->SetAnchoredPosition({x, p.y});
}

UIHorizontalScrollText* UIHorizontalScrollText::SetText(const std::string& text) {
  engine::RichTextLabel* label = _textValue.Get();
  if (!label) return this;
  label->SetText(text);
  _textWidth = label->GetPreferredValues(text).x;
  // Step leaves text that fits alone, so a shift left over from a longer text has to be undone
  // here.
  if (BoxWidth() > _textWidth) SetTextX(0.0f);
  return this;
}

UIHorizontalScrollText* UIHorizontalScrollText::SetTextByKey(const std::string& key) {
  return SetText(ExtensionRichTextLabel::Localised(key));
}

UIHorizontalScrollText* UIHorizontalScrollText::SetTextFormatByKey(const std::string& key,
                                                                   const std::vector<CompositeFormat::Arg>& args) {
  return SetText(ExtensionRichTextLabel::FormatByKey(key, args));
}

void UIHorizontalScrollText::SetTextColor(const engine::Color& color) {
  if (engine::RichTextLabel* label = _textValue.Get()) label->SetColor(color);
}

void UIHorizontalScrollText::Awake() {
  if (TweenerMoveUI* tween = _tween.Get()) {
    tween->TweenStop();
    tween->SetEnabled(false);
  }
}

void UIHorizontalScrollText::FixedUpdate() { Step(engine::Time::fixedDeltaTime()); }

void UIHorizontalScrollText::Step(float dt) {
  const float box = BoxWidth();
  if (box > _textWidth) return;
  if (WaitTimeCounter < 1.0f) {
    WaitTimeCounter += dt;
    return;
  }
  // Reached only after the pause at the end; clearing WaitTimeCounter starts the pause at the
  // beginning.
  if (_reset) {
    SetTextX(0.0f);
    _reset = false;
    WaitTimeCounter = 0.0f;
    moveCounter = 0.0f;
    speedRate = 0.0f;
    return;
  }
  // A text of 300 in a box of 200 with the offset of 30 scrolls 130 units. At full speed a step of
  // 0.02 s moves it 0.6.
  const float limit = _textWidth - box + _offset;
  if (moveCounter < limit) {
    speedRate = std::min(speedRate + dt, 1.0f);
    moveCounter = std::min(moveCounter + speedRate * dt * _animSpeed * 30.0f, limit);
    SetTextX(-moveCounter);
  }
  if (moveCounter >= limit) {
    WaitTimeCounter = 0.0f;
    _reset = true;
  }
}
