/*
 * Counts requests in a state struct that each call fetches anew through ResettingState, so no
 * reference to it is held between calls.
 */
#include "engine/assets/Resources.h"

#include "engine/core/ResettingState.h"

namespace engine {
namespace {

struct ResourcesState {
  int unloadUnusedAssets = 0;
};

}  // namespace

void Resources::UnloadUnusedAssets() { ++ResettingState<ResourcesState>().unloadUnusedAssets; }

int Resources::UnloadUnusedAssetsCount() { return ResettingState<ResourcesState>().unloadUnusedAssets; }

}  // namespace engine
