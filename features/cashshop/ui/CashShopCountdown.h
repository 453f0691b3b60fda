#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "ui/widgets/display/CountdownLabel.h"

namespace engine {
class Object;
class RichTextLabel;
}  // namespace engine

// A shop view's countdown label under a key of its own: every frame the
// label reads the header formatted with the time left as "hh:mm:ss", and
// the end action runs when it reaches 0 (the label keeps its last text).
// Stopping ends it without the end action and empties the label. Main
// thread only.
class CashShopCountdown {
 public:
  CashShopCountdown();

  // (Re)starts from `seconds`; the timer ends with `owner`.
  void Start(engine::Object* owner, std::string header, std::int64_t seconds, engine::RichTextLabel* label,
             std::function<void()> onEnd);
  void Stop();
  const std::string& Key() const { return key_; }

 private:
  std::string key_;
  engine::Ref<engine::RichTextLabel> label_;
  CountdownLabel::Texts texts_;
};
