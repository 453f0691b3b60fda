#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/timeline/ClipBehaviour.h"

namespace engine {
class Text;
}

// A cut-scene clip that writes the names of the first three players who
// cleared the boss (the boss challenge HUD's list, in clear order) into the
// template's three labels; a player whose actor is gone leaves its label
// off.
class BossClearNickNamePlayableBehaviour : public engine::ClipBehaviour {
 public:
  static constexpr const char* kAssetType = "BossClearNickNamePlayableAsset";
  static constexpr std::size_t kLabels = 3;

  // The labels start disabled.
  BossClearNickNamePlayableBehaviour(engine::Ref<engine::Text> player1, engine::Ref<engine::Text> player2,
                                     engine::Ref<engine::Text> player3);

  void OnClipStart(const Frame& frame) override;

  std::array<engine::Ref<engine::Text>, kLabels> _playerTextArray;
};
