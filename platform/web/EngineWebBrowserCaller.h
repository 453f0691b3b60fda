#pragma once

#include <string>

#include "sdk/browser/IWebBrowserCaller.h"

// Opens addresses in the device's external browser; http and https only.
class EngineWebBrowserCaller : public IWebBrowserCaller {
 public:
  void OpenURL(const std::string& url) override;
};
