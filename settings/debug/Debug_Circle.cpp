/*
 * Binds two children by name in Awake; either may be absent, which leaves its reference null.
 */
#include "settings/debug/Debug_Circle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void Debug_Circle::Awake() {
  engine::Transform* first = transform()->Find("decal01");
  engine::Transform* second = transform()->Find("decal02");
  decal01 = first ? first->sceneObject() : nullptr;
  decal02 = second ? second->sceneObject() : nullptr;
}
