#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace sdk::browser {

// The in-app browser tab of a phone, as a stand-in: nothing is shown, but
// the tab keeps the page it was last opened on with its look, and how many
// pages it opened. A page's address can hold a sign-in's state: it is never
// logged.
class CustomTab final : public engine::Behaviour {
 public:
  struct Look {
    std::string toolbarColor;
    std::string secondaryToolbarColor;
    bool showTitle = true;
    bool showUrlBar = true;
  };

  void OpenURL(const std::string& url, Look look);

  const std::string& LastUrl() const { return lastUrl_; }
  const Look& LastLook() const { return look_; }
  int Opened() const { return opened_; }

 private:
  std::string lastUrl_;
  Look look_;
  int opened_ = 0;
};

}  // namespace sdk::browser
