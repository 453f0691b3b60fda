#include "features/dungeons/maze/MazeRemainTimeLabel.h"

#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {
constexpr const char* kNone = "-";
}  // namespace

void MazeRemainTimeLabel::Play(engine::Object* owner, const std::string& hash, engine::RichTextLabel* label,
                               float targetTime) {
  if (targetTime < 0.0f) return;
  engine::Ref<engine::RichTextLabel> shown(label);
  MirelTimerEvent::Play(
      owner, hash, 0.0f, targetTime,
      MirelTimerEvent::UpdateEvent([shown](float current, float total) {
        if (engine::RichTextLabel* text = shown.Get()) {
          text->SetText(MirelUtil::ConvertTimeText(total - current, std::string()));
        }
      }),
      MirelTimerEvent::FinishEvent([shown] {
        if (engine::RichTextLabel* text = shown.Get()) text->SetText(kNone);
      }));
}

void MazeRemainTimeLabel::Stop(const std::string& hash, engine::RichTextLabel* label) {
  if (label) label->SetText(kNone);
  MirelTimerEvent::Stop(hash, false);
}
