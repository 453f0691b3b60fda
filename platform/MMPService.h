#pragma once

#include <string>

// Hands events to the attribution service and hears its deferred deep
// link. The link is only logged, without its query (campaign parameters
// and ids stay out of the log).
class MMPService {
 public:
  static void DeferredDeeplinkCallback(const std::string& deeplinkURL);
  // The link as the log shows it: up to the query or fragment.
  static std::string ForLog(const std::string& url);
};
