#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"

namespace engine {

// Rendering commands as a pass records them. Nothing is drawn: each
// command is kept as a line ("Blit src -> dst material pass"), so a pass's
// work can be checked, until the buffer is cleared (the pool clears it when
// it is taken again).
class CommandBuffer {
 public:
  explicit CommandBuffer(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // A command and its arguments, as text.
  void Record(std::string_view command) { commands_.emplace_back(command); }
  const std::vector<std::string>& commands() const { return commands_; }
  void Clear() {
    commands_.clear();
    viewProjection_.reset();
  }

  // The view and projection the following draws use; the context that
  // executes the buffer takes the last one set.
  struct ViewProjection {
    Matrix4x4 view;
    Matrix4x4 projection;
  };
  void SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection) {
    Record("SetViewProjectionMatrices");
    viewProjection_ = ViewProjection{view, projection};
  }
  const std::optional<ViewProjection>& viewProjection() const { return viewProjection_; }

 private:
  std::optional<ViewProjection> viewProjection_;
  std::string name_;
  std::vector<std::string> commands_;
};

}  // namespace engine
