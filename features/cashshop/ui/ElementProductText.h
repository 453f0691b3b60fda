#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
}

namespace UI::Common::Element {

// A label that shows one server-made text line of a cash shop product (the
// shop's extra-information line of the text id), and follows new lines
// while it is enabled. A missing line empties the label; a line that does
// not format keeps the label's text. Main thread only.
class ElementProductText : public engine::Behaviour {
 public:
  static constexpr int kShopExtraInfo = 22;

  void Set(int productUid, int textId);
  void UpdateText();

  int _productUid = 0;
  int _textId = 0;
  engine::Ref<engine::RichTextLabel> label;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::EventToken _token{};
  bool _subscribed = false;
};

}  // namespace UI::Common::Element
