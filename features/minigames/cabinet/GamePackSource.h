#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "features/minigames/arcade/ArcadeResources.h"
#include "engine/math/Color.h"
#include "features/minigames/arcade/CMainCore.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// What a game pack is made of once loaded: where its files come from, its
// main program, its screen's resolution and pixels per unit, and (for a
// game that leaves the cabinet's focus itself) the hook the cabinet binds
// to leave it. A pack of plain scene objects has no main program: it
// builds its objects under the pack and they run once the pack is active;
// its game camera clears to `background`.
struct GamePackSource {
  std::unique_ptr<ArcadeResources> resources;
  std::unique_ptr<CMainCore> mainRom;
  float width = 256.0f;
  float height = 192.0f;
  int pixelsPerUnit = 16;
  std::function<void()>* leaveFocus = nullptr;
  std::function<engine::SceneObject*(engine::Transform* parent)> buildScene;
  engine::Color background{0.0f, 0.0f, 0.0f, 1.0f};
};

// Loads the pack of a pack id; none when it has no files.
using GamePackLoader = std::function<std::optional<GamePackSource>(const std::string& packId)>;
