/*
 * Steps an obstacle along its own negative x axis, scaled by frame time, and destroys its object
 * once local x reaches -4.
 */
#include "features/minigames/skimlet/BlockMove.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "features/minigames/skimlet/DataManager.h"

void BlockMove::Update() {
  const DataManager* data = DataManager::Instance();
  if (!data || data->isGameOver) return;
  engine::Transform* t = transform();
  t->SetLocalPosition(t->localPosition() + t->localRotation() * engine::Vector3{-data->moveSpeed * engine::Time::deltaTime(), 0.0f, 0.0f});
  if (t->localPosition().x <= -4.0f) engine::Object::Destroy(sceneObject());
}
