#pragma once

#include <optional>
#include <string>
#include <vector>

namespace UI::Webview {

// A message between a page and the client, as JSON text:
// {"method": "...", "param": ["...", ...]}.
struct WebviewCommunication {
  std::string method;
  std::vector<std::string> param;

  // None when the text is not such a record (not JSON, no string method, a
  // param that is not a list of strings).
  static std::optional<WebviewCommunication> FromJson(const std::string& text);
  std::string ToJson() const;
};

}  // namespace UI::Webview
