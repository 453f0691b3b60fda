/*
 * Plays and stops a maze countdown by handing CountdownLabel one shared set of texts, built on
 * first use and kept for the life of the program.
 */
#include "features/dungeons/maze/MazeRemainTimeLabel.h"

#include "ui/widgets/display/CountdownLabel.h"
#include "util/CountdownText.h"

namespace {
const CountdownLabel::Texts& MazeTexts() {
  static const CountdownLabel::Texts texts{
      [](float left) { return CountdownText::Format(left, CountdownText::kRemaining); }, "-", "-"};
  return texts;
}
}  // namespace

void MazeRemainTimeLabel::Play(engine::Object* owner, const std::string& hash, engine::RichTextLabel* label,
                               float targetTime) {
  // A negative target changes nothing, so a countdown already running is not stopped here; zero is
  // passed on.
  if (targetTime < 0.0f) return;
  CountdownLabel::Play(owner, hash, label, targetTime, MazeTexts());
}

void MazeRemainTimeLabel::Stop(const std::string& hash, engine::RichTextLabel* label) {
  CountdownLabel::Stop(hash, label, MazeTexts());
}
