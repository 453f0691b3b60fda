#include "features/dungeons/ui/popups/DungeonItemCell.h"

#include "engine/core/SceneObject.h"
#include "features/dungeons/ui/parts/InstantDungeonParts.h"

engine::SceneObject* DungeonItemCell::Build(engine::Transform* parent) {
  engine::SceneObject* object = InstantDungeonParts::Rect(parent, "itemCell", {80, 80}, {0, 0});
  object->AddComponent<DungeonItemCell>();
  return object;
}
