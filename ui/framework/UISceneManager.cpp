/*
 * Takes scenes off the stack and passes player events to those on it. Popping a live scene, by
 * type or from the top, ends in PopScene.
 */
#include "ui/framework/UISceneManager.h"

#include <algorithm>

void UISceneManager::Pop() {
  if (_pushedSceneList.empty()) return;
  UIScene* top = _pushedSceneList.back().Get();
  if (!top) {
    // The scene is already gone, so just its entry is dropped; the scene below waits for the next
    // Pop.
    _pushedSceneList.pop_back();
    return;
  }
  PopScene(top);
}

void UISceneManager::UnLoadAll() {
  if (_pushedSceneList.size() == 1) Pop();
}

void UISceneManager::NotifyLoadedMyActor(MirelActor* actor) {
  // A copy is walked because a hook may push or pop scenes, which would invalidate iterators into
  // the live list.
  const auto scenes = _pushedSceneList;
  for (const auto& s : scenes)
    if (UIScene* scene = s.Get()) scene->OnLoadedMyActor(actor);
}

void UISceneManager::NotifyEnterPortal(MirelPortalIdentifier* portal) {
  const auto scenes = _pushedSceneList;
  for (const auto& s : scenes)
    if (UIScene* scene = s.Get()) scene->OnEnterPortal(portal);
}

void UISceneManager::PopScene(UIScene* scene) {
  scene->OnPopped();
  // Done while the scene still exists, since entries are matched by its pointer.
  std::erase_if(_pushedSceneList, [&](const engine::Ref<UIScene>& s) { return s.Get() == scene; });
  engine::Transform* own = sceneObject()->transform();
  for (int i = own->childCount(); i-- > 0;) engine::Object::Destroy(own->GetChild(i)->sceneObject());
  engine::Object::Destroy(scene);
}
