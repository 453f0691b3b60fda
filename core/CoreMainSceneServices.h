#pragma once

#include "core/MainSceneServices.h"

// The main scene's services that the core and the layers below it carry
// out for real: the static data store, the network hub and field server,
// and the core's own single-instance managers. What other subsystems own
// (push bridge, UI, sign-in, downloads) keeps the base's stand-in
// behaviour until they install theirs; the screens' libraries derive from
// this class.
class CoreMainSceneServices : public MainSceneServices {
 public:
  void InitializeGameDB() override;
  void CleanupGameDB() override;
  void CreateManagers() override;
  void StopNetworkUpdate() override;
  void Connect() override;
  void Disconnect() override;
  void ResetDisconnectTimer() override;
};
