#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

// Marks its object for outline drawing. On creation it collects the
// renderers of its object and of its active descendants, except those
// with a particle system on their own object or on an active ancestor up
// to this object; while enabled it is registered with OutlineSystem when
// it has one at least.
class Outlined final : public engine::Behaviour {
 public:
  const std::vector<engine::Ref<engine::Renderer>>& renderers() const { return _renderers; }
  // Unregisters it.
  void Remove();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  std::vector<engine::Ref<engine::Renderer>> _renderers;
};
