/*
 * Writes a countdown to a label from the update and finish events of a timer found by its key.
 */
#include "ui/widgets/display/CountdownLabel.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"
#include "util/MirelTimerEvent.h"

void CountdownLabel::Play(engine::Object* owner, const std::string& key, engine::RichTextLabel* label, float seconds,
                          const Texts& texts, std::function<void()> onEnd) {
  // The events fire after Play has returned, so they hold a Ref, which gives null once the label
  // is destroyed.
  const engine::Ref<engine::RichTextLabel> shown(label);
  MirelTimerEvent::Play(
      owner, key, 0.0f, seconds,
      MirelTimerEvent::UpdateEvent([shown, left = texts.left](float current, float total) {
        // The timer counts up: at 3 of 10 seconds the text is made for 7.
        if (engine::RichTextLabel* text = shown.Get(); text && left) text->SetText(left(total - current));
      }),
      MirelTimerEvent::FinishEvent([shown, ended = texts.ended, onEnd = std::move(onEnd)] {
        if (engine::RichTextLabel* text = shown.Get(); text && ended) text->SetText(*ended);
        if (onEnd) onEnd();
      }));
}

void CountdownLabel::Stop(const std::string& key, engine::RichTextLabel* label, const Texts& texts) {
  MirelTimerEvent::Stop(key, false);
  // No Ref here: pass a live label or null.
  if (label) label->SetText(texts.stopped);
}
