#include "app/ClientMainSceneServices.h"

#include <algorithm>
#include <utility>

#include "app/SystemPopupViews.h"
#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"

namespace {

// The message-box request of a main-scene popup. The confirming button is
// always there (it closes the box even without an action); the red one only
// with a cancel action. A time-out is a formatted countdown whose line hides
// at the end while the box stays open.
PopupDataContext::Ptr MakeRequest(MainSceneServices::Popup popup) {
  PopupDataContext::Ptr request = PopupDataContext::Pop();
  request->SetContents(std::move(popup.text))
      ->SetGuid(std::move(popup.guid))
      ->SetModal(popup.modal)
      ->EnableBackground(popup.withBackground)
      ->SetHasCloseButton(popup.closeButton)
      ->RemoveSameShowGroup(popup.replaceSameGroup);
  PopupDataContext::Action confirm = popup.onConfirm ? std::move(popup.onConfirm) : PopupDataContext::Action([] {});
  request->SetPositiveAction(std::move(confirm), std::move(popup.confirmText));
  if (popup.onCancel) request->SetNegativeAction(std::move(popup.onCancel), std::move(popup.cancelText));
  if (popup.onClose) request->SetCloseAction(std::move(popup.onClose));
  if (popup.timeoutMs > 0) {
    request->SetTimeOut(static_cast<float>(popup.timeoutMs), nullptr)
        ->EnableFormattedTimeOut(true)
        ->EnableTimeOutAndHideText(true)
        ->EnableTimeOutAndClose(false);
  }
  if (popup.forceShow) request->SetForceShow();
  return request;
}

}  // namespace

void ClientMainSceneServices::InitUI() {
  LoginSceneMainServices::InitUI();
  // The views live with the main scene, which stays loaded for the whole run.
  MirelSceneBehaviour* mainScene = MirelHelper::mirelMainScene.Get();
  SystemPopupViews::Install(mainScene ? mainScene->sceneObject() : nullptr);
}

void ClientMainSceneServices::UpdateFrame() {
  LoginSceneMainServices::UpdateFrame();
  UIPopupManager::Update();
}

bool ClientMainSceneServices::IsPopup(const std::string& guid) {
  if (guid.empty()) return false;
  if (UIPopupManager::IsPopup(guid)) return true;
  // Asked for before the views exist: it shows once they do.
  const auto& early = UIPopupManager::PreLoad();
  return std::any_of(early.begin(), early.end(), [&guid](const PopupDataContext::Ptr& r) { return r->guid == guid; });
}

void ClientMainSceneServices::ShowPopup(Popup popup) {
  Note("ShowPopup:" + popup.text);
  UIPopupManager::Show(MakeRequest(std::move(popup)));
}
