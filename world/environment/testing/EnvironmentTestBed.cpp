/*
 * Prepares each environment test: the constructor builds the recording doubles, SetUp resets
 * shared state, registers template factories and installs a bundle whose entries refer to them,
 * and TearDown undoes the static state around the base class's own teardown. The doubles belong to
 * the fixture object, so they exist before SetUp and outlast TearDown.
 */
#include "world/environment/testing/EnvironmentTestBed.h"

#include <memory>
#include <string>

#include "assets/MirelAddressables.h"
#include "assets/testing/AssetTestBed.h"
#include "core/MirelClock.h"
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

// Members are built in this order and destroyed in reverse, so each double exists before the
// ScopedFace that takes its address and outlives it. Keep every pair in that order.
struct EnvironmentTestBed::Doubles {
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
};

// The references bind into the heap object, so doubles_ must be initialised first; that holds
// because the class declares it ahead of them, whatever the order written here.
EnvironmentTestBed::EnvironmentTestBed()
    : doubles_(std::make_unique<Doubles>()),
      actors(doubles_->actors),
      platform(doubles_->platform),
      settings(doubles_->settings),
      strings(doubles_->strings),
      tutorials(doubles_->tutorials) {}

// Defaulted here because unique_ptr needs the complete Doubles to delete it, and the header only
// declares that type.
EnvironmentTestBed::~EnvironmentTestBed() = default;

void EnvironmentTestBed::SetUp() {
  AssetTestBed::SetUp();
  MirelWeatherControl_New::ClearVariablesSingleton();
  // The client clock changes only when this hook runs, so code reading it sees one time throughout
  // a frame. The lambda captures nothing and so holds no pointer to the fixture.
  engine::Engine::AddFrameHook(engine::FrameStage::EarlyUpdate, [] {
    MirelClock::SetRealtimeSinceStartup(static_cast<float>(engine::Time::realtimeSinceStartup()));
  });
  RegisterTemplates();
  BundlePacker packer;
  auto& bundle = packer.AddBundle("env");
  // Four skies with six sides give 24 textures, at addresses such as "Skybox/fine_front.png".
  for (const char* sky : kSkies) {
    for (const char* side : kSides) bundle.Asset(Face(sky, side), engine::AssetKind::Texture, assets_test::Png(8, 8));
  }
  // The second argument must match a name registered in RegisterTemplates; the particle entries
  // share one factory and differ only in address and last argument.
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

void EnvironmentTestBed::TearDown() {
  // The clock and the scene pointers outlive the fixture, so a value left here would reach the
  // next test.
  MirelClock::SetRealtimeSinceStartup(0.0f);
  MirelHelper::mirelPlayScene = nullptr;
  MirelHelper::mirelMainScene = nullptr;
  AssetTestBed::TearDown();
  MirelWeatherControl_New::ClearVariablesSingleton();
}

void EnvironmentTestBed::RegisterTemplates() {
  engine::TemplateRegistry::Register("FarEnv", [](engine::SceneObject& root, const engine::TemplateParams&) {
    auto* mesh = engine::SceneObject::Create("mesh", root.transform())->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>(nullptr, "far");
    material->SetColor("_Color", {0.2f, 0.3f, 0.4f, 1.0f});
    mesh->SetSharedMaterial(material);
    root.AddComponent<MirelEnvironmentObject>();
  });
  // The counterpart of FarEnv: the same mesh child, but no material set and no
  // MirelEnvironmentObject on the root.
  engine::TemplateRegistry::Register("FarPlain", [](engine::SceneObject& root, const engine::TemplateParams&) {
    engine::SceneObject::Create("mesh", root.transform())->AddComponent<engine::MeshRenderer>();
  });
  // Root and child have different limits, 100 and 40, so a test can tell which of the two systems
  // a change reached.
  engine::TemplateRegistry::Register("Particles", [](engine::SceneObject& root, const engine::TemplateParams&) {
    auto* ps = root.AddComponent<engine::ParticleSystem>();
    ps->maxParticles = 100;
    ps->duration = 2.0f;
    auto* child = engine::SceneObject::Create("sub", root.transform())->AddComponent<engine::ParticleSystem>();
    child->maxParticles = 40;
  });
}

// The default cap of 600 frames amounts to 20 s of stepped time.
bool EnvironmentTestBed::Until(const std::function<bool()>& condition, int cap) {
  return frames.StepUntil(condition, cap);
}

}  // namespace environment_test
