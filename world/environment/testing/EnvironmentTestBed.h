#pragma once

// Shared set-up of the environment tests: a clean engine on the manual
// clock with the client's realtime clock following it, an installed bundle
// holding sky faces and the environment's templates, the asset facade
// running, and recording doubles of the actors, platform, settings and
// tutorials faces. The doubles are declared here and built in
// EnvironmentTestBed.cpp: a test includes the double it reads or sets.

#include <functional>
#include <memory>
#include <string>

#include "assets/testing/AssetTestBed.h"

class RecordingActors;
class RecordingPlatform;
class RecordingSettings;
class RecordingStrings;
class RecordingTutorials;

namespace environment_test {

// Addresses of the bundle.
inline std::string Face(const std::string& sky, const std::string& side) { return "Skybox/" + sky + "_" + side + ".png"; }
inline const std::string kFarObject = "Env/far_env.template";
inline const std::string kFarPlain = "Env/far_plain.template";
inline const std::string kRain = "FX/env00/env_rain/env_rain.template";
inline const std::string kSkyFlash = "FX/env00/env_lightning/env_lightning_sky.template";
inline const std::string kCloud = "FX/env00/env_cloud/env_cloud.template";
inline const char* kSkies[] = {"fine", "night", "dusk", "rain"};
inline const char* kSides[] = {"front", "back", "left", "right", "up", "down"};

class EnvironmentTestBed : public assets_test::AssetTestBed {
 protected:
  EnvironmentTestBed();
  ~EnvironmentTestBed() override;

  void SetUp() override;
  void TearDown() override;

  static void RegisterTemplates();

  // Steps until the condition holds (at most `cap` frames of 1/30 s).
  bool Until(const std::function<bool()>& condition, int cap = 600);

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  RecordingActors& actors;
  RecordingPlatform& platform;
  RecordingSettings& settings;
  RecordingStrings& strings;
  RecordingTutorials& tutorials;
};

}  // namespace environment_test
