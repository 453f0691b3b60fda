#pragma once

#include <string>

#include "engine/render/RenderingData.h"

namespace engine {

class ScriptableRenderer;

// A feature of the render pipeline: made once when its renderer takes it,
// asked for its passes for each camera while active, disposed with the
// renderer.
class ScriptableRendererFeature {
 public:
  virtual ~ScriptableRendererFeature() = default;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool isActive() const { return active_; }
  void SetActive(bool active) { active_ = active; }

  virtual void Create() = 0;
  virtual void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData& data) = 0;
  virtual void Dispose() {}

 private:
  std::string name_;
  bool active_ = true;
};

}  // namespace engine
