/*
 * Keeps one status mask and one list of objects for the whole run. Add and Remove only edit the
 * list; SetStatus is where visibility changes, and it also drops entries whose object no longer
 * exists.
 */
#include "input/MirelSceneObjectHideControlManager.h"

#include <algorithm>

namespace {

struct Registry {
  int _curStatus = 0;
  std::vector<MirelSceneObjectHideControlManager::ShowControlItem> _lstShowControlItem;
};

Registry& R() {
  static Registry registry;
  return registry;
}

}  // namespace

void MirelSceneObjectHideControlManager::Add(engine::SceneObject* go, int hideStatus, bool isDontDestroy) {
  if (!go) return;
  auto& items = R()._lstShowControlItem;
  for (const ShowControlItem& item : items) {
    // One entry per object: a second Add is ignored and the first flag stays.
    if (item.sceneObject.Get() == go) return;
  }
  items.push_back({hideStatus, go, isDontDestroy});
}

void MirelSceneObjectHideControlManager::Remove(engine::SceneObject* go) {
  auto& items = R()._lstShowControlItem;
  auto it = std::find_if(items.begin(), items.end(), [go](const ShowControlItem& i) { return i.sceneObject.Get() == go; });
  if (it != items.end()) items.erase(it);
}

void MirelSceneObjectHideControlManager::SetStatus(int statusFlag, bool value) {
  Registry& r = R();
  // Setting 4 while 8 is on gives 12, and clearing 4 leaves 8, so an object with flag 12 stays
  // hidden until both are off.
  r._curStatus = value ? (r._curStatus | statusFlag) : (r._curStatus & ~statusFlag);
  // Walking from the back keeps the indices still to be visited valid after an erase.
  for (std::size_t i = r._lstShowControlItem.size(); i-- > 0;) {
    ShowControlItem& item = r._lstShowControlItem[i];
    engine::SceneObject* object = item.sceneObject.Get();
    if (!object) {
      r._lstShowControlItem.erase(r._lstShowControlItem.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const bool shown = (item.hideStatusFlag & r._curStatus) == 0;
    if (object->activeSelf() != shown) object->SetActive(shown);
  }
}

void MirelSceneObjectHideControlManager::Clear() {
  Registry& r = R();
  r._curStatus = 0;
  std::erase_if(r._lstShowControlItem, [](const ShowControlItem& i) { return !i.isDontDestroy; });
}

int MirelSceneObjectHideControlManager::CurStatus() { return R()._curStatus; }
std::size_t MirelSceneObjectHideControlManager::Count() { return R()._lstShowControlItem.size(); }
