#include "sdk/browser/CustomTab.h"

namespace sdk::browser {

void CustomTab::OpenURL(const std::string& url, Look look) {
  lastUrl_ = url;
  look_ = std::move(look);
  ++opened_;
}

}  // namespace sdk::browser
