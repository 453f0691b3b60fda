/*
 * Connects the main scene's popups and busy indicator to the UI framework's face, and adds the
 * popup views and the popup manager's tick to what the login scene's services already do.
 */
#include "app/ClientMainSceneServices.h"

#include <algorithm>
#include <utility>

#include "app/SystemPopupViews.h"
#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UIPopupManager.h"

namespace {

// Copies a popup field by field into the face's own type. Texts and callbacks are moved, so the
// popup handed in is used up.
UIFrameworkFace::MessageBox BoxOf(MainSceneServices::Popup popup) {
  UIFrameworkFace::MessageBox box;
  box.text = std::move(popup.text);
  box.guid = std::move(popup.guid);
  box.modal = popup.modal;
  box.withBackground = popup.withBackground;
  box.closeButton = popup.closeButton;
  box.forceShow = popup.forceShow;
  box.replaceSameGroup = popup.replaceSameGroup;
  box.confirmText = std::move(popup.confirmText);
  box.onConfirm = std::move(popup.onConfirm);
  box.cancelText = std::move(popup.cancelText);
  box.onCancel = std::move(popup.onCancel);
  box.onClose = std::move(popup.onClose);
  box.timeoutMs = popup.timeoutMs;
  return box;
}

}  // namespace

// The base set-up runs first. If no main scene is registered, the views are installed with a null
// parent.
void ClientMainSceneServices::InitUI() {
  LoginSceneMainServices::InitUI();
  // The views live with the main scene, which stays loaded for the whole run.
  MirelSceneBehaviour* mainScene = MirelHelper::mirelMainScene.Get();
  SystemPopupViews::Install(mainScene ? mainScene->sceneObject() : nullptr);
}

// Popups advance once per frame, after the base services' update.
void ClientMainSceneServices::UpdateFrame() {
  LoginSceneMainServices::UpdateFrame();
  UIPopupManager::Update();
}

bool ClientMainSceneServices::IsPopup(const std::string& guid) { return UIFrameworkFace::Get().IsPopup(guid); }

void ClientMainSceneServices::ShowPopup(Popup popup) { UIFrameworkFace::Get().Show(BoxOf(std::move(popup))); }

void ClientMainSceneServices::StartIndicator() { UIFrameworkFace::Get().StartIndicator(); }

void ClientMainSceneServices::StopIndicator() { UIFrameworkFace::Get().StopIndicator(); }
