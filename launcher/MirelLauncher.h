#pragma once

#include <optional>

#include "core/NetworkSetting.h"
#include "engine/core/Behaviour.h"

class versions;

// The launcher scene's behaviour as far as the client needs it before the
// root scene: it downloads the versions file (up to `MaxRetryCount`
// attempts), keeps this build's record in MirelHelper::CurrentVersion,
// takes the endpoints from it into MirelHelper::NetworkSetting, switches
// the client to launcher mode and opens the root scene. Without a usable
// record the root scene opens as without a launcher, on its own endpoints.
// The login scene removes the launcher's object and scene later.
class MirelLauncher : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "Launcher";
  static constexpr const char* kObjectName = "MirelLauncher";
  static inline int MaxRetryCount = 10;

  // Registers the "Launcher" scene, which opens `rootScene` when done.
  static void RegisterSceneBuilder(const char* rootScene);

  // The endpoints a versions record gives; none when its gateway address
  // or port is unusable.
  static std::optional<::NetworkSetting> EndpointsOf(const versions& record);

  bool finished() const { return finished_; }

 protected:
  void Start() override;

 private:
  void OnVersions(bool ok);

  const char* rootScene_ = "Root";
  bool finished_ = false;
};
