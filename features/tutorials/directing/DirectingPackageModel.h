#pragma once

namespace engine {
class SceneObject;
}

// The sample world's package-opening model: a box whose animator has the
// three phases as states ("start", a looping "loop", "end"), with the
// numbered rarity effects "fx_rare3" to "fx_rare5" and the jackpot effects
// "fx_jackpot", "fx_jackpot0" to "fx_jackpot2" under it.
class DirectingPackageModel {
 public:
  static constexpr const char* kBuilder = "DirectingPackageModel";
  static constexpr float kStartSeconds = 0.8f;
  static constexpr float kLoopSeconds = 1.0f;
  static constexpr float kEndSeconds = 0.8f;

  static void BuildTemplate(engine::SceneObject& root);
};
