#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace UI::Exchange {

class UIExchangeFilterItem;

// The toggles of one filter list in the filter popups: an All toggle in
// front of one toggle per option, and which options are chosen. The All
// toggle is on exactly when no option is chosen: turning it on or off
// clears the choice (so a tap cannot switch it off), turning the last
// chosen option off turns it back on.
class ExchangeFilterToggles {
 public:
  // Makes the toggles under the parent: the All title, then the option
  // titles (text keys or texts), with the options chosen as given.
  void Build(engine::Transform* parent, const std::string& allTitle, const std::vector<std::string>& titles,
             std::vector<bool> chosen);
  // A toggle changed (0 is All).
  void OnToggle(int index, bool on);
  // Nothing chosen.
  void Clear();
  // The reset button: nothing chosen, with the toggles set to match as a
  // player's taps would (the select sound when the toggles change).
  void Reset();
  const std::vector<bool>& Chosen() const { return chosen_; }
  bool IsOn(int index) const;

 private:
  void Show();

  std::vector<engine::Ref<UIExchangeFilterItem>> items_;
  std::vector<bool> chosen_;
};

}  // namespace UI::Exchange
