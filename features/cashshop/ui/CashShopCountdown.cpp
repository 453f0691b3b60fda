/*
 * Ties one countdown to one label: Start keeps the label and the text set, so that Stop can later
 * hand CountdownLabel the same key, label and texts.
 */
#include "features/cashshop/ui/CashShopCountdown.h"

#include <utility>

#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "util/CountdownText.h"
#include "util/MirelUtil.h"

CashShopCountdown::CashShopCountdown() : key_(MirelUtil::GetGuidHashString()) {}

void CashShopCountdown::Start(engine::Object* owner, std::string header, std::int64_t seconds,
                              engine::RichTextLabel* label, std::function<void()> onEnd) {
  label_ = label;
  // The header moves into the closure, which outlives this call; the formatted time fills its {0}.
  texts_.left = [header = std::move(header)](float left) {
    return UiParts::Format(header, {CountdownText::Format(static_cast<double>(left),
                                                                  CountdownText::kRemainingHours)});
  };
  CountdownLabel::Play(owner, key_, label, static_cast<float>(seconds), texts_, std::move(onEnd));
}

void CashShopCountdown::Stop() { CountdownLabel::Stop(key_, label_.Get(), texts_); }
