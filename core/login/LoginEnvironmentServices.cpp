#include "core/login/LoginEnvironmentServices.h"

#include "engine/core/SceneObject.h"

namespace {
LoginEnvironmentServices fallback;
LoginEnvironmentServices* installed = nullptr;
}  // namespace

LoginEnvironmentServices& LoginEnvironmentServices::Get() { return installed ? *installed : fallback; }
void LoginEnvironmentServices::Install(LoginEnvironmentServices* services) { installed = services; }

void LoginEnvironmentServices::ClearTargetTexture(engine::SceneObject* camera) {
  // A null camera clears the name but still counts.
  clearedTargetCamera = camera ? camera->name() : std::string();
  ++targetTextureClears;
}
