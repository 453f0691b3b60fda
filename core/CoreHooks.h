#pragma once

// Connects the client core to the hooks that the layers below read: the
// cache-busting URLs, the platform tag and the asset URL of the assets
// layer, and the static data layer's view of the client. Called once at
// start.
class CoreHooks {
 public:
  static void Install();
  static void Uninstall();
};
