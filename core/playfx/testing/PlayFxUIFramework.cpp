/*
 * Appends each game-enter request's key and seconds to a list and keeps its start callback without
 * running it, so a test decides when the start happens.
 */
#include "core/playfx/testing/PlayFxUIFramework.h"

namespace playfx_test {

PlayFxUIFramework::PlayFxUIFramework() = default;
PlayFxUIFramework::~PlayFxUIFramework() = default;

void PlayFxUIFramework::PlayGameEnterEvent(int subKey, float seconds, std::function<void()> onStart) {
  played.push_back({subKey, seconds});
  this->onStart = std::move(onStart);
}

}  // namespace playfx_test
