#include "features/minigames/skimlet/DataManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "util/SingleInstance.h"

DataManager* DataManager::Instance() { return SingleInstance<DataManager>::Get(); }

void DataManager::Awake() {
  if (SingleInstance<DataManager>::Has() && SingleInstance<DataManager>::Get() != this) {
    engine::Object::Destroy(sceneObject());
    return;
  }
  SingleInstance<DataManager>::Set(this);
  // Kept across scene changes when it stands at the top of its scene; in a
  // pack it lives and dies with the pack.
  if (!transform()->parent()) engine::Object::DontDestroyOnLoad(sceneObject());
}
