#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "services/testing/RecordingUIFramework.h"

namespace playfx_test {

// The UI framework of this folder's tests: also records the game-enter
// events it is asked to play and keeps the last start callback.
class PlayFxUIFramework : public ::RecordingUIFramework {
 public:
  PlayFxUIFramework();
  ~PlayFxUIFramework() override;
  void PlayGameEnterEvent(int subKey, float seconds, std::function<void()> onStart) override;
  std::vector<std::pair<int, float>> played;
  std::function<void()> onStart;
};

}  // namespace playfx_test
