/*
 * Looks up a scenario line when the clip starts and puts it in the dialogue box whole, or typed
 * out frame by frame. OnClipStart caches the text and its visible length; PrepareFrame then cuts
 * the prefix that the clip's progress allows, until the whole line is out. Both stop callbacks end
 * in Hide.
 */
#include "input/cutscene/DialoguePlayableBehaviour.h"

#include <algorithm>
#include <cmath>

#include "data/store/DB_FILE_TYPE.h"
#include "data/store/GameDB.h"
#include "data/strings/ScenarioStringData.h"
#include "engine/ui/RichText.h"
#include "engine/core/Utf8.h"
#include "input/cutscene/UICutsceneDialogue.h"

DialoguePlayableBehaviour::DialoguePlayableBehaviour(Asset asset)
    : dialogKey(std::move(asset.dialogKey)),
      uiDialogue(asset.uiDialogue),
      useTypingAnimation(asset.useTypingAnimation),
      speed(asset.speed) {}

std::size_t DialoguePlayableBehaviour::VisibleLength(const std::string& richText) {
  const engine::RichText::Parsed parsed = engine::RichText::Parse(richText);
  return static_cast<std::size_t>(std::count_if(parsed.items.begin(), parsed.items.end(),
                                                [](const engine::RichText::Item& i) { return !i.markup; }));
}

// With count 1, a bold "Hi" comes out as a bold "H" with both its tags; a count past the end
// returns the whole text.
std::string DialoguePlayableBehaviour::VisiblePrefix(const std::string& richText, std::size_t count) {
  const engine::RichText::Parsed parsed = engine::RichText::Parse(richText);
  std::string out;
  std::size_t shown = 0;
  for (const engine::RichText::Item& item : parsed.items) {
    if (!item.markup) {
      if (shown == count) continue;  // later tags still close what opened
      ++shown;
    }
    engine::Utf8::Append(out, item.cp);
  }
  return out;
}

void DialoguePlayableBehaviour::OnClipStart(const Frame& /*frame*/) {
  // Cached in both modes, since PrepareFrame cuts from it on later frames; the flag reset below
  // lets a replayed clip type again.
  sourceText = ScenarioStringData::Find2(NullableString(dialogKey));
  richTextLength = VisibleLength(sourceText);
  isFinished = false;
  UICutsceneDialogue* box = uiDialogue.Get();
  if (!box || useTypingAnimation || !GameDB::IsLoaded(DB_FILE_TYPE::SCENARIO_STRING)) return;
  box->Show(true);
  box->SetText(sourceText);
}

void DialoguePlayableBehaviour::PrepareFrame(const Frame& frame) {
  UICutsceneDialogue* box = uiDialogue.Get();
  if (!box || !useTypingAnimation || isFinished) return;
  const double progress = frame.duration > 0.0 ? frame.localTime / frame.duration : 1.0;
  box->Show(true);
  // Progress 0.25 at speed 1 gives 0.25 / 0.01 = 25 characters, at speed 2 it gives 50; the next
  // line caps that at the line's length and turns a negative value into 0.
  const double typed = static_cast<double>(speed) * progress / static_cast<double>(typingInterval);
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(0.0, std::trunc(typed))), richTextLength);
  box->SetText(VisiblePrefix(sourceText, n));
  if (n >= richTextLength) isFinished = true;
}

void DialoguePlayableBehaviour::OnClipStop(const Frame& /*frame*/) { Hide(); }

void DialoguePlayableBehaviour::OnGraphStop() { Hide(); }

void DialoguePlayableBehaviour::Hide() {
  if (UICutsceneDialogue* box = uiDialogue.Get()) box->Show(false);
}
