#pragma once

#include <string>

// Opens a web address in a browser: the external one, an in-app browser
// tab or the in-game web view, as the implementation chooses. The sign-in
// libraries open their consent pages through one.
class IWebBrowserCaller {
 public:
  virtual ~IWebBrowserCaller() = default;
  virtual void OpenURL(const std::string& url) = 0;
};
