#pragma once

#include <string>

#include "sdk/browser/IWebBrowserCaller.h"

// Opens addresses in the in-game web view, in its popup layout (250, 250,
// 180, 180 with its close buttons), through the web view node. The view
// opens http and https addresses only.
class InGameWebViewCaller : public IWebBrowserCaller {
 public:
  void OpenURL(const std::string& url) override;
};
