#include "features/minigames/skimlet/DataManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

engine::Ref<DataManager> DataManager::_instance;

DataManager* DataManager::Instance() { return _instance.Get(); }

void DataManager::Awake() {
  if (_instance && _instance.Get() != this) {
    engine::Object::Destroy(sceneObject());
    return;
  }
  _instance = this;
  // Kept across scene changes when it stands at the top of its scene; in a
  // pack it lives and dies with the pack.
  if (!transform()->parent()) engine::Object::DontDestroyOnLoad(sceneObject());
}
