#include "features/cashshop/ui/CashShopCountdown.h"

#include <utility>

#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/CashShopUiParts.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

CashShopCountdown::CashShopCountdown() : key_(MirelUtil::GetGuidHashString()) {}

void CashShopCountdown::Start(engine::Object* owner, std::string header, std::int64_t seconds,
                              engine::RichTextLabel* label, std::function<void()> onEnd) {
  label_ = label;
  const engine::Ref<engine::RichTextLabel> target(label);
  MirelTimerEvent::Play(
      owner, key_, 0.0f, static_cast<float>(seconds),
      MirelTimerEvent::UpdateEvent([target, header = std::move(header)](float cur, float end) {
        if (!target) return;
        CashShopUiParts::SetText(
            target.Get(), CashShopUiParts::Format(header, {MirelUtil::ConvertTimeText(static_cast<double>(end - cur),
                                                                                      "hh':'mm':'ss")}));
      }),
      MirelTimerEvent::FinishEvent([onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
      }));
}

void CashShopCountdown::Stop() {
  MirelTimerEvent::Stop(key_, false);
  CashShopUiParts::SetText(label_.Get(), "");
}
