#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/DrawingSettings.h"
#include "engine/render/FilteringSettings.h"
#include "engine/render/RenderStateBlock.h"
#include "engine/render/RenderingData.h"

namespace engine {

class Renderer;

// Where passes hand their command buffers and draw. Executed commands are
// kept (as their buffer's name and lines) until the next camera renders.
// A draw takes, for real, the visible renderers of the loaded scenes that
// pass its filter (object layer in the mask, the first shared material's
// render queue in the range) and whose bounds meet the frustum of the view
// and projection in effect: the camera's, or the last ones an executed
// buffer set. It keeps them (`drawn`) with the settings, and draws nothing.
// The scenes are searched once per camera, by its first draw.
class ScriptableRenderContext {
 public:
  void ExecuteCommandBuffer(const CommandBuffer& buffer) {
    for (const std::string& c : buffer.commands()) executed_.push_back(buffer.name() + ": " + c);
    if (buffer.viewProjection()) viewProjection_ = buffer.viewProjection();
  }
  const std::vector<std::string>& executed() const { return executed_; }
  void Clear() {
    executed_.clear();
    draws_.clear();
    viewProjection_.reset();
    sceneRenderers_.reset();
  }

  struct Draw {
    std::vector<Ref<Renderer>> drawn;
    DrawingSettings drawing;
    FilteringSettings filtering;
    RenderStateBlock state;
  };
  void DrawRenderers(const RenderingData& data, const DrawingSettings& drawing, const FilteringSettings& filtering,
                     const RenderStateBlock& state = {});
  // The draws since the camera began, in order.
  const std::vector<Draw>& draws() const { return draws_; }

 private:
  std::vector<std::string> executed_;
  std::vector<Draw> draws_;
  std::optional<CommandBuffer::ViewProjection> viewProjection_;
  // The scenes' renderers, gathered by the camera's first draw and shared by
  // its later ones (objects are destroyed only after the frame's renders).
  std::optional<std::vector<Ref<Renderer>>> sceneRenderers_;
};

}  // namespace engine
