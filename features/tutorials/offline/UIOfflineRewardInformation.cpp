/*
 * Puts the offline-reward screen together from a background and two child views, requests the
 * level table on creation and titles the top bar when that is attached. The answer does not come
 * back through this class: Send gets no callback here, and the current-reward view picks the table
 * up from the target it follows.
 */
#include "features/tutorials/offline/UIOfflineRewardInformation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "features/tutorials/offline/ReturnOfflineRewardInformation.h"
#include "features/tutorials/offline/UIViewOfflineRewardInformation.h"
#include "features/tutorials/offline/UIViewOwnedServantList.h"
#include "ui/framework/UiParts.h"

namespace UI::OfflineReward {

void UIOfflineRewardInformation::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIOfflineRewardInformation>();
  UiParts::WithoutTouches(UiParts::Panel(root.transform(), "background", {0.05f, 0.06f, 0.1f, 1.0f}));
  view->_currentReward = UIViewOfflineRewardInformation::Build(root);
  view->_ownedServants = UIViewOwnedServantList::Build(root);
}

void UIOfflineRewardInformation::Awake() { Network::OfflineReward::ReturnOfflineRewardInformation::Send(0); }

void UIOfflineRewardInformation::OnAttached(UI::Common::TopBar::UITopBar* child) {
  _topBar = child;
  // A null child only empties the stored reference.
  if (!child) return;
  child->PushParentId(Id());
  child->RefreshByParentId(Id());
  child->SetTitleByKey("offline_reward");
}

}  // namespace UI::OfflineReward
