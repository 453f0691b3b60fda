#pragma once

namespace engine {
class SceneObject;
}

// The builder of the fish templates ("Characters/Fish00/..."): the fish's
// root with its model, which carries the clip-list animation with the
// fish's five clips.
class MirelFishTemplate {
 public:
  static constexpr const char* kBuilder = "MirelFishModel";

  static void Build(engine::SceneObject& root);
};
