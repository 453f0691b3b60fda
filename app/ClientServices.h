#pragma once

#include "core/ClientScenes.h"

// Puts the client together: registers the scene chain and each screen's
// scene, and installs, in place of the stand-ins the layers start with,
// the implementations that exist: the core behind the session, the login
// flow's sign-in, the login and lobby screens and the UI framework's
// message boxes behind the main scene, the world's capsules and the
// record-only actors. Install once before the
// root scene opens; Uninstall puts the stand-ins back.
class ClientServices {
 public:
  static void Install(const ClientScenes::Settings& settings);
  static void Uninstall();
};
