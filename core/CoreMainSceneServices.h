#pragma once

#include "core/MainSceneServices.h"
#include "services/SceneLifecycle.h"

// The main scene's services that the core and the layers below it carry
// out for real: the static data store, the network hub and field server,
// and the core's own single-instance manager (the dimension manager, made
// when the main scene starts). What other subsystems own (UI, downloads)
// keeps the base's stand-in behaviour until they install theirs; the
// screens' libraries derive from this class.
class CoreMainSceneServices : public MainSceneServices {
 public:
  CoreMainSceneServices();

  void InitializeGameDB() override;
  void CleanupGameDB() override;
  void StopNetworkUpdate() override;
  void Connect() override;
  void Disconnect() override;
  void ResetDisconnectTimer() override;

 private:
  SceneLifecycle::Subscription mainScene_;
};
