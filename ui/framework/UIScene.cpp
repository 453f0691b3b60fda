/*
 * Records panels as they are attached and tears them down in reverse order, skipping references
 * that no longer resolve.
 */
#include "ui/framework/UIScene.h"

#include <algorithm>

#include "ui/framework/UITemplateBehaviourManager.h"
#include "util/ExtensionSceneObject.h"

void UIScene::AttachPanel(std::string panelType, engine::SceneObject* panel) {
  if (panel) _attachedPanelList.emplace_back(std::move(panelType), panel);
}

void UIScene::DetachAllPanel() {
  // Moved out first, so that a panel attached during a Release goes into the emptied member list
  // and can't disturb this loop.
  auto list = std::move(_attachedPanelList);
  _attachedPanelList.clear();
  std::reverse(list.begin(), list.end());
  for (auto& [type, ref] : list) {
    engine::SceneObject* panel = ref.Get();
    if (!panel) continue;
    KVUI::UITemplateBehaviourManager::Release(panel);
    for (int i = panel->transform()->childCount(); i-- > 0;)
      engine::Object::Destroy(panel->transform()->GetChild(i)->sceneObject());
    engine::Object::Destroy(panel);
  }
}
