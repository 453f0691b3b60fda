/*
 * Starts a template load in the constructor and shares a small state block between the waiting
 * object and the loader's callback. The callback fills the result or, once the object is gone,
 * releases the instance.
 */
#include "world/capsule/MirelCapsuleLoaderYield.h"

#include <any>

#include "assets/MirelAddressables.h"
#include "engine/assets/AssetNames.h"

MirelCapsuleLoaderYield::MirelCapsuleLoaderYield(const CapsuleData& data)
    : _capsuleData(data), state_(std::make_shared<State>()) {
  // The callback owns a share of the state and never touches this object, which may be destroyed
  // first.
  MirelAddressables::InstantiateAsync(
      0, TemplateAddress(_capsuleData), std::any(_capsuleData),
      [state = state_](const std::any& record, engine::SceneObject* instance) {
        if (state->abandoned) {
          if (instance != nullptr) MirelAddressables::ReleaseInstance(instance);
          return;
        }
        state->result.isSuccessed = instance != nullptr;
        state->result.capsule = instance;
        state->result.rearg = record;
        // Cleared after the result is filled, since a waiter reads the result once this is false.
        state->loading = false;
      });
}

MirelCapsuleLoaderYield::~MirelCapsuleLoaderYield() {
  // A load still under way answers nobody; its instance is released on arrival.
  if (state_->loading) state_->abandoned = true;
}

std::string MirelCapsuleLoaderYield::TemplateAddress(const CapsuleData& data) {
  return engine::AssetNames::Lower("Capsules/" + data.name + "/" + data.name + ".template");
}

engine::Wait MirelCapsuleLoaderYield::Wait() const {
  const auto stillLoading = [state = state_] { return state->loading; };
  return engine::While(stillLoading);
}
