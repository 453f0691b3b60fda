#pragma once

#include <string>

namespace sdk::attribution {
class AttributionTracker;
}

// Hands events to the attribution service and hears its deferred deep
// link. The link is only logged, without its query (campaign parameters
// and ids stay out of the log).
class MMPService {
 public:
  // Tracks an event by its token, without attributes.
  static void Event_Unique(sdk::attribution::AttributionTracker& tracker, const std::string& EventId);
  // Tracks a purchase event with its "currency" and "value" attributes.
  static void Event_Unique(sdk::attribution::AttributionTracker& tracker, const std::string& event_id, double price,
                           const std::string& currency_code);
  static void DeferredDeeplinkCallback(const std::string& deeplinkURL);
  // The link as the log shows it: up to the query or fragment.
  static std::string ForLog(const std::string& url);
};
