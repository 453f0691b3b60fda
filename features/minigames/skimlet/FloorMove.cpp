/*
 * Scrolls a floor tile left during a game and puts it 12 units right of the other tile once its x
 * reaches -15.
 */
#include "features/minigames/skimlet/FloorMove.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "features/minigames/skimlet/DataManager.h"

void FloorMove::Update() {
  const DataManager* data = DataManager::Instance();
  if (!data || data->isGameOver) return;
  engine::Transform* t = transform();
  if (t->localPosition().x <= -15.0f && backFloor)
    t->SetLocalPosition({backFloor->transform()->localPosition().x + 12.0f, t->localPosition().y, 10.0f});
  // Read again after a possible jump, so this frame's scroll starts from the new place.
  const engine::Vector3 p = t->localPosition();
  t->SetLocalPosition({p.x - data->moveSpeed * engine::Time::deltaTime(), p.y, p.z});
}
