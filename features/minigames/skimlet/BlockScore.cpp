/*
 * Adds a point and plays the score sound when a box whose object is tagged Player enters the
 * trigger; other boxes are ignored.
 */
#include "features/minigames/skimlet/BlockScore.h"

#include "engine/core/SceneObject.h"
#include "features/minigames/skimlet/BoxCollider2D.h"
#include "features/minigames/skimlet/DataManager.h"
#include "features/minigames/skimlet/SoundManager.h"

void BlockScore::OnTriggerEnter2D(BoxCollider2D* other) {
  if (!other || other->sceneObject()->tag() != "Player") return;
  if (auto* s = SoundManager::Instance()) s->PlaySound("Score");
  if (auto* data = DataManager::Instance()) ++data->score;
}
