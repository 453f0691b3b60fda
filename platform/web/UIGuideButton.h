#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace UI::Common::Guide {

// The guide button of screens and top bars: opens the guide page of its key
// in the web view, below the top bar, unless a web view is open already.
class UIGuideButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> _buttonBackground;
  std::string _key;

  UIGuideButton* Set(std::string key) {
    _key = std::move(key);
    return this;
  }
  // GuideServerAddr + "view?key=" + key + "&language=" + tag, the values
  // percent-encoded.
  std::string GuideAddress() const;
  void OnClick();

 protected:
  void Awake() override;
};

}  // namespace UI::Common::Guide
