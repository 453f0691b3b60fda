/*
 * Forwards events to the attribution tracker and logs deferred links in shortened form.
 */
#include "platform/MMPService.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "sdk/attribution/AttributionTracker.h"

void MMPService::Event_Unique(sdk::attribution::AttributionTracker& tracker, const std::string& EventId) {
  tracker.TrackEvent(EventId);
}

void MMPService::Event_Unique(sdk::attribution::AttributionTracker& tracker, const std::string& event_id, double price,
                              const std::string& currency_code) {
  // Attributes are text, so a price of 4.99 is sent as "4.99".
  tracker.TrackEvent(event_id, {{"currency", currency_code}, {"value", fmt::format("{}", price)}});
}

// "shop?id=7#top" becomes "shop"; with neither mark, find_first_of gives npos and the whole text
// is kept.
std::string MMPService::ForLog(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

void MMPService::DeferredDeeplinkCallback(const std::string& deeplinkURL) {
  engine::Log::Info("MMPService", "Deeplink URL: {}", ForLog(deeplinkURL));
}
