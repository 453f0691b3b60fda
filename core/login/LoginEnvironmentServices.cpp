#include "core/login/LoginEnvironmentServices.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace {
LoginEnvironmentServices fallback;
LoginEnvironmentServices* installed = nullptr;
}  // namespace

LoginEnvironmentServices& LoginEnvironmentServices::Get() { return installed ? *installed : fallback; }
void LoginEnvironmentServices::Install(LoginEnvironmentServices* services) { installed = services; }

int LoginEnvironmentServices::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void LoginEnvironmentServices::ClearTargetTexture(engine::SceneObject* camera) {
  Note("ClearTargetTexture:" + (camera ? camera->name() : std::string()));
}
