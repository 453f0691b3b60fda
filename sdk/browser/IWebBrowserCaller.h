#pragma once

#include <string>

// Opens a web address in some browser: the in-app browser tab, the in-game
// web view or the system browser. The sign-in libraries open their consent
// pages through one.
class IWebBrowserCaller {
 public:
  virtual ~IWebBrowserCaller() = default;
  virtual void OpenURL(const std::string& url) = 0;
};
