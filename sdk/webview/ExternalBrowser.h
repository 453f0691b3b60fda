#pragma once

#include <string>

namespace sdk::webview {

// The device's external browser: the address it was last asked to open.
class ExternalBrowser {
 public:
  static void OpenURL(const std::string& url);
  static const std::string& LastOpened();
  static void Forget();
};

}  // namespace sdk::webview
