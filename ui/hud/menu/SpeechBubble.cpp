/*
 * Turns a request to show or close a speech bubble into node parameters and runs the node at once.
 * The bubble is found by an id derived from the actor, so a second line for the same actor updates
 * the open bubble. A new bubble for a line in another language waits for its translation, and
 * opens with the plain text if no translation could be requested.
 */
#include "ui/hud/menu/SpeechBubble.h"

#include "actor/MirelActor.h"
#include "data/strings/MirelLanguageSetting.h"
#include "services/ChatFace.h"
#include "services/StringsFace.h"
#include "ui/hud/menu/UISpeechBubble.h"

namespace Shortcut::HUD {

namespace {

using UI::HUD::UISpeechBubble;

void OpenBubble(MirelActor* actor, const std::string& id, const std::string& text, float duration) {
  if (UISpeechBubble* bubble = UISpeechBubble::OpenAndGet(id)) bubble->Set(actor, text, duration, 0.0f);
}

}  // namespace

void SpeechBubble::AddAndSet(const std::string& text, MirelActor* actor, float duration, const std::string& language) {
  value().Text = text;
  value().Actor = actor;
  value().Duration = duration;
  // An empty language means the player's own, which makes the later comparison equal and skips the
  // translation.
  value().Language = language.empty() ? MirelLanguageSetting::GetLanguageTrans().str() : language;
  value().State = _addAndSet;
  Execute();
}

void SpeechBubble::AddAndSetByKey(const std::string& textKey, MirelActor* actor, int duration,
                                  const std::string& /*language*/) {
  // The text comes from the string table by key, so the empty language is passed on to show it
  // untranslated.
  AddAndSet(StringsFace::Text(textKey), actor, static_cast<float>(duration), {});
}

void SpeechBubble::Close(MirelActor* actor) {
  value().Actor = actor;
  value().State = _close;
  Execute();
}

// Without a translation service the line shows as it is.
engine::Routine SpeechBubble::OnProcess() {
  const Param& p = value();
  MirelActor* actor = p.Actor.Get();
  // The actor is held by reference and may be gone by now; without it there is no id to look up.
  if (!actor) return {};
  const std::string id = UISpeechBubble::IdOf(*actor);
  UISpeechBubble* open = nullptr;
  const bool isOpen = UISpeechBubble::TryGetOpenedUIById(id, open);
  if (p.State == _close) {
    if (isOpen) open->Close();
    return {};
  }
  if (p.State != _addAndSet) return {};
  if (isOpen) {
    open->Set(actor, p.Text, p.Duration, 0.0f);
    return {};
  }
  const std::string mine = MirelLanguageSetting::GetLanguageTrans().str();
  if (p.Language != mine) {
    // The reply may come later, so the callback keeps its own copies instead of reading the node's
    // parameter, and checks that the speaker still exists.
    engine::Ref<MirelActor> speaker(actor);
    const std::string text = p.Text;
    const float duration = p.Duration;
    // With the text hola and the translation hello, the bubble shows hola and, on a second line,
    // (hello). A false result falls through to the plain bubble.
    const bool asked = ChatFace::Get().AsyncTranslate(
        0, p.Language, mine, text, [speaker, id, text, duration](const std::string& translated) {
          if (speaker) OpenBubble(speaker.Get(), id, text + "\n(" + translated + ")", duration);
        });
    if (asked) return {};
  }
  OpenBubble(actor, id, p.Text, p.Duration);
  return {};
}

}  // namespace Shortcut::HUD
