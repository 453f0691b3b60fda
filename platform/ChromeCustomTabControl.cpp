/*
 * Opens web addresses in a custom browser tab. The tab component is found on the scene object, or
 * added there, at first use and then kept; without one, OpenURL does nothing.
 */
#include "platform/ChromeCustomTabControl.h"

#include "engine/core/SceneObject.h"

sdk::browser::CustomTab* ChromeCustomTabControl::ChromeCustomTab() {
  if (!tab_) {
    sdk::browser::CustomTab* tab = sceneObject()->GetComponent<sdk::browser::CustomTab>();
    tab_ = tab ? tab : sceneObject()->AddComponent<sdk::browser::CustomTab>();
  }
  return tab_.Get();
}

void ChromeCustomTabControl::OpenURL(const std::string& url) {
  if (sdk::browser::CustomTab* tab = ChromeCustomTab()) {
    tab->OpenURL(url, {.toolbarColor = "#000000", .secondaryToolbarColor = "#000000", .showTitle = false,
                       .showUrlBar = false});
  }
}
