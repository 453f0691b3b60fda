#include "platform/UIUPGPanel.h"

#include "engine/core/SceneObject.h"
#include "platform/UIUPGCenterPanel.h"
#include "platform/UIUPGDetailPanel.h"
#include "platform/UIUPGRegisterPopup.h"

void UIUPGPanel::BuildTemplate(engine::SceneObject& root) {
  auto* panel = root.AddComponent<UIUPGPanel>();
  panel->_centerPanel = UIUPGCenterPanel::Build(root.transform());
  panel->_detailPanel = UIUPGDetailPanel::Build(root.transform());
  panel->_registerPopup = UIUPGRegisterPopup::Build(root.transform());
}
