#pragma once

// Shared set-up of the environment tests: a clean engine on the manual
// clock with the client's realtime clock following it, an installed bundle
// holding sky faces and the environment's templates, the asset facade
// running, and recording doubles of the actors, platform, settings and
// tutorials faces. Header-only, for the *_test.cpp files of world/environment.

#include <memory>
#include <string>

#include "assets/MirelAddressables.h"
#include "assets/testing/AssetTestBed.h"
#include "core/MirelHelper.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "world/environment/MirelEnvironmentObject.h"
#include "world/environment/MirelWeatherControl_New.h"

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
  void SetUp() override {
    AssetTestBed::SetUp();
    MirelWeatherControl_New::ClearVariablesSingleton();
    engine::Engine::AddFrameHook(engine::FrameStage::EarlyUpdate, [] {
      MirelHelper::SetRealtimeSinceStartup(static_cast<float>(engine::Time::realtimeSinceStartup()));
    });
    RegisterTemplates();
    BundlePacker packer;
    auto& bundle = packer.AddBundle("env");
    for (const char* sky : kSkies) {
      for (const char* side : kSides) bundle.Asset(Face(sky, side), engine::AssetKind::Texture, assets_test::Png(8, 8));
    }
    bundle.Template(kFarObject, "FarEnv", "far_env");
    bundle.Template(kFarPlain, "FarPlain", "far_plain");
    bundle.Template(kRain, "Particles", "env_rain");
    bundle.Template(kSkyFlash, "Particles", "env_lightning_sky");
    bundle.Template(kCloud, "Particles", "env_cloud");
    bundle.Template(MirelWeatherControl_New::kLightningTemplate, "Particles", "env_lightning_tf");
    Install(packer);
    core_.launcherMode = true;
    MirelAddressables::Instance();
    frames.Step();
  }

  void TearDown() override {
    MirelHelper::SetRealtimeSinceStartup(0.0f);
    MirelHelper::mirelPlayScene = nullptr;
    MirelHelper::mirelMainScene = nullptr;
    AssetTestBed::TearDown();
    MirelWeatherControl_New::ClearVariablesSingleton();
  }

  static void RegisterTemplates() {
    engine::TemplateRegistry::Register("FarEnv", [](engine::SceneObject& root, const engine::TemplateParams&) {
      auto* mesh = engine::SceneObject::Create("mesh", root.transform())->AddComponent<engine::MeshRenderer>();
      auto material = std::make_shared<engine::Material>(nullptr, "far");
      material->SetColor("_Color", {0.2f, 0.3f, 0.4f, 1.0f});
      mesh->SetSharedMaterial(material);
      root.AddComponent<MirelEnvironmentObject>();
    });
    engine::TemplateRegistry::Register("FarPlain", [](engine::SceneObject& root, const engine::TemplateParams&) {
      engine::SceneObject::Create("mesh", root.transform())->AddComponent<engine::MeshRenderer>();
    });
    engine::TemplateRegistry::Register("Particles", [](engine::SceneObject& root, const engine::TemplateParams&) {
      auto* ps = root.AddComponent<engine::ParticleSystem>();
      ps->maxParticles = 100;
      ps->duration = 2.0f;
      auto* child = engine::SceneObject::Create("sub", root.transform())->AddComponent<engine::ParticleSystem>();
      child->maxParticles = 40;
    });
  }

  // Steps until the condition holds (at most `cap` frames of 1/30 s).
  bool Until(const std::function<bool()>& condition, int cap = 600) { return frames.StepUntil(condition, cap); }

  RecordingActors actors;
  RecordingPlatform platform;
  RecordingSettings settings;
  RecordingStrings strings;
  RecordingTutorials tutorials;
  ScopedFace<ActorsFace> actorsFace{&actors};
  ScopedFace<PlatformFace> platformFace{&platform};
  ScopedFace<SettingsFace> settingsFace{&settings};
  ScopedFace<StringsFace> stringsFace{&strings};
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
};

}  // namespace environment_test
