#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class Toggle;
class Transform;
}  // namespace engine

namespace UI::Exchange {

// The toggle row of the exchange filter popups: its index, its title and
// its mark.
class UIExchangeFilterItem : public engine::Component {
 public:
  static UIExchangeFilterItem* Build(engine::Transform* parent, int index);

  // The index and the localised title of the key.
  void SetData(int index, const std::string& titleKey);
  void SetToggle(bool isOn);
  bool IsOn() const;
  int Index() const { return _index; }
  std::string GetTitle() const;
  // The player changed the toggle.
  std::function<void(int index, bool on)> onChanged;

  engine::Ref<engine::Toggle> _toggle;
  engine::Ref<engine::RichTextLabel> _textTitle;

 private:
  int _index = 0;
};

}  // namespace UI::Exchange
