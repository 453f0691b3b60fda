#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UIScene.h"
#include "ui/framework/UISingleton.h"

// The stack of UI scenes: components made, pushed and popped by type on the
// manager's own object, and told of the player's own actor and of portals.
class UISceneManager : public KVUI::UISingleton<UISceneManager> {
 public:
  // Adds an M and calls its OnLoad; not pushed.
  template <class M>
  M* Load() {
    M* scene = sceneObject()->AddComponent<M>();
    if (scene) scene->OnLoad();
    return scene;
  }
  template <class M>
  void Push() {
    M* scene = sceneObject()->AddComponent<M>();
    if (!scene) return;
    scene->OnPushed();
    _pushedSceneList.emplace_back(scene);
  }
  // The M on the manager's object: popped, its entries removed, the children
  // of the object destroyed and the component with them.
  template <class M>
  void Pop() {
    if (M* scene = sceneObject()->GetComponent<M>()) PopScene(scene);
  }

  // The newest pushed scene.
  void Pop();
  // Acts only when exactly one scene is pushed.
  void UnLoadAll();
  void NotifyLoadedMyActor(MirelActor* actor);
  void NotifyEnterPortal(MirelPortalIdentifier* portal);

  int PushedCount() const { return static_cast<int>(_pushedSceneList.size()); }

 private:
  void PopScene(UIScene* scene);

  std::vector<engine::Ref<UIScene>> _pushedSceneList;
};
