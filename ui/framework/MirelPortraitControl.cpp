/*
 * Switches the play screen between portrait and landscape by driving the camera's content set, the
 * canvas scaler, a fixed list of HUD views and the chat panel. The current mode is not stored
 * here: it is read from the camera state, which SetPortrait compares with the request so that a
 * repeated call changes no contents. Rotation permissions are written on every call, whatever the
 * scene.
 */
#include "ui/framework/MirelPortraitControl.h"

#include "engine/core/SceneManager.h"
#include "engine/camera/Screen.h"
#include "services/ChatFace.h"
#include "services/InputCameraFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/framework/UITypeInformation.h"

namespace {

// The scene test comes first and short-circuits, so the camera service is not asked outside the
// play scene.
bool HasCameraManager() {
  return engine::SceneManager::IsLoaded("MirelPlayScene") && InputCameraFace::Get().HasCameraManager();
}

void HideTopbar() { WidgetsFace::Get().HideContentsTopbar(); }

}  // namespace

bool MirelPortraitControl::IsPortraitMode() const {
  return InputCameraFace::Get().IsCameraState(InputCameraFace::CAMERA_MODE_PORTRAIT);
}

void MirelPortraitControl::SetPortrait(bool active) {
  // The camera and the UI manager are only reached inside the play scene.
  if (HasCameraManager()) {
    InputCameraFace& camera = InputCameraFace::Get();
    // Instance is called only once the singleton is known to exist. Otherwise ui and root stay
    // null, and the canvas steps are skipped while the camera still switches.
    UIManager* ui = KVUI::UISingleton<UIManager>::CheckInstantiation() ? UIManager::Instance() : nullptr;
    UICanvasRoot* root = ui ? ui->CanvasRoot.Get() : nullptr;
    if (active && !IsPortraitMode()) {
      HideTopbar();
      camera.SetContentSet(InputCameraFace::CONTENT_SET_KEY_PORTRAIT, false);
      if (root) root->SetCanvasScalerPortrait();
      ShowPortraitContents(true);
      if (ui) ui->SetViewCanvas(UICanvasType::HUD, true, MirelActiveStatus::Active);
    } else if (!active && IsPortraitMode()) {
      camera.RevertIngameContentSet();
      if (root) root->SetCanvasScalerLandScape();
      ShowPortraitContents(false);
    }
  }
  // Landscape stays permitted in both modes; only the two portrait orientations follow the
  // argument.
  engine::Screen::SetAutorotateToPortrait(active);
  engine::Screen::SetAutorotateToPortraitUpsideDown(active);
  engine::Screen::SetAutorotateToLandscapeLeft(true);
  engine::Screen::SetAutorotateToLandscapeRight(true);
}

void MirelPortraitControl::ShowPortraitContents(bool value) {
  // The listed views are the landscape ones, so they get the opposite of value: entering portrait
  // with true hides them, and false brings them back.
  const bool shown = !value;
  for (const char* view : {"UIHUDMenu", "UIExpSystemHUDPanel", "UIActionMenuPanel", "UIChattingHUDPanel",
                           "UISkillHUDPanel", "UIClickViewBuffIconToolTip", "UIHUDLayoutGroup"}) {
    if (Core::UI::UITypeInformation* entry = Core::UI::UITypeInformation::FindByClassName(view)) entry->SetActiveLast(shown);
  }
  if (engine::SceneObject* shop = KVUI::UITemplateBehaviourManager::GetDefault("UIChangeChannelPrivateShop"))
    shop->SetActive(shown);
  // Through the panel's own show, which also brings it over the HUD
  // canvas's other children (the sibling order keeps it first otherwise).
  ChatFace::Get().ShowPortraitChatting(value);
  if (value) HideTopbar();
}
