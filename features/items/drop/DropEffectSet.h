#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
class SceneObject;
}  // namespace engine

// The renderers, animators and particle systems under one drop object or
// trail effect, shown and hidden together. Parts destroyed since they were
// collected are passed over.
class DropEffectSet {
 public:
  // Collects the parts under `root` (itself included); inactive children
  // only when asked.
  void Collect(engine::SceneObject& root, bool includeInactive);
  void Clear();

  // Renderers on, animators restarted from the start of their state,
  // particle systems played with their children.
  void Play();
  // Renderers and animators off, particle systems stopped.
  void Stop();

  // The steps of Play one by one, for presentations that spread them.
  void RestartAnimators();
  void ShowRenderers();
  void PlayParticles();
  void DisableAnimators();

  bool empty() const { return renderers_.empty() && animators_.empty() && particles_.empty(); }
  const std::vector<engine::Ref<engine::Renderer>>& renderers() const { return renderers_; }
  const std::vector<engine::Ref<engine::Animator>>& animators() const { return animators_; }
  const std::vector<engine::Ref<engine::ParticleSystem>>& particles() const { return particles_; }

 private:
  std::vector<engine::Ref<engine::Renderer>> renderers_;
  std::vector<engine::Ref<engine::Animator>> animators_;
  std::vector<engine::Ref<engine::ParticleSystem>> particles_;
};
