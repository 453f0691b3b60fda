/*
 * Lays out the dyeing screen and passes events between its equipment view and the controller it
 * was shown with. The template builds the colour, parts and model panels up front, while the
 * equipment view is added on showing. OnShow takes the controller from its arguments and tells it
 * that the screen is ready; from then on slot changes and mode switches are forwarded to it. The
 * controller is held weakly and locked at each use, so the screen never keeps it alive.
 */
#include "features/enchant/dyeing/UIDyeingPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "features/enchant/dyeing/MirelDyeingPanel.h"
#include "features/enchant/dyeing/UIDyeingColorPickPanel.h"
#include "features/enchant/dyeing/UIDyeingSelectPartsPanel.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

constexpr int kDyeingPreset = 1;  // UIEquipPreset.PresetType DYEING

}  // namespace

void UIDyeingPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIDyeingPanel>();
  engine::Transform* t = root.transform();
  // From the left: the equipment view, the model with its parts below it,
  // the colours with their costs and buttons.
  panel->equipItemContainer = UiParts::Rect(t, "equipItemContainer", {340, 640}, {-460, -20});
  // The three columns are 340, 400 and 520 wide, 1260 of the frame's 1280, so widening one means
  // narrowing or moving another.
  panel->colorPickContainer = UiParts::Rect(t, "colorPickContainer", {520, 640}, {380, -20});
  // The model's 480 and the parts' 160 add up to the 640 height of the side columns.
  panel->modelViewContainer = UiParts::Rect(t, "modelViewContainer", {400, 480}, {-80, 60});
  panel->selectPartsContainer = UiParts::Rect(t, "selectPartsContainer", {400, 160}, {-80, -260});
  engine::SceneObject* colors = UiParts::Rect(panel->colorPickContainer->transform(), "UIDyeingColorPickPanel");
  UIDyeingColorPickPanel::BuildTemplate(*colors);
  panel->colorPickPanel = colors->GetComponent<UIDyeingColorPickPanel>();
  engine::SceneObject* parts = UiParts::Rect(panel->selectPartsContainer->transform(), "UIDyeingSelectPartsPanel");
  UIDyeingSelectPartsPanel::BuildTemplate(*parts);
  // BuildTemplate adds the component to the object it is given, so it can be fetched from there
  // right afterwards.
  panel->selectPartsPanel = parts->GetComponent<UIDyeingSelectPartsPanel>();
  engine::SceneObject* model =
      engine::RectLayout::Fill().Place(UiParts::Rect(panel->modelViewContainer->transform(), "UIActorModelViewPanel"));
  UIActorModelViewPanel::BuildTemplate(*model);
  model->SetActive(true);
  panel->modelViewPanel = model->GetComponent<UIActorModelViewPanel>();
  auto* group = panel->equipItemContainer->AddComponent<engine::ToggleGroup>();
  group->SetAllowSwitchOff(true);
}

void UIDyeingPanel::MakeEquipItemPanel() {
  engine::SceneObject* container = equipItemContainer.Get();
  // OnShow calls this on each showing, but a view that exists is kept. If the build below gives
  // nothing, the reference stays empty and the next call tries again.
  if (!container || equipItemPanel) return;
  ItemsFace& items = ItemsFace::Get();
  engine::Ref<UIDyeingPanel> self(this);
  engine::SceneObject* panel = items.BuildSwitchingEquipPresetPanel(
      container->transform(), kDyeingPreset, [self](int mode, std::function<void(bool)> answer) {
        if (UIDyeingPanel* screen = self.Get()) {
          screen->OnChangeLookToggle(mode, std::move(answer));
        } else if (answer) {
          // The switch waits for a reply, so a screen that is gone still answers, with a refusal.
          answer(false);
        }
      });
  if (!panel) return;
  equipItemPanel = panel;
  items.SetEquipPresetToggleGroup(*panel, container->GetComponent<engine::ToggleGroup>());
}

void UIDyeingPanel::TakeEquipSlots() {
  engine::SceneObject* panel = equipItemPanel.Get();
  if (!panel || _takesEquipSlots) return;
  // Set after the panel check, so a call made before the view exists has no effect and can be
  // repeated later. Once set, the slot event is not registered a second time.
  _takesEquipSlots = true;
  engine::Ref<UIDyeingPanel> self(this);
  ItemsFace::Get().SetEquipPresetSlotEvent(
      *panel, [self](bool value, const std::shared_ptr<KVNFCopyClass::InvenItem>& item) {
        // The controller is looked up when the slot changes, not when the listener is added, so
        // the event reaches the one the screen holds at that moment.
        std::shared_ptr<MirelDyeingPanel> controller = self ? self->_controller.lock() : nullptr;
        if (controller) controller->OnClickEquipItem(value, item);
      });
}

void UIDyeingPanel::ShowEquipItemPanel() {
  if (engine::SceneObject* panel = equipItemPanel.Get()) ItemsFace::Get().ShowEquipPresetPanel(*panel);
}

UIDyeingColorPickPanel* UIDyeingPanel::DyeingColorPickPanel() const { return colorPickPanel.Get(); }

UIDyeingSelectPartsPanel* UIDyeingPanel::DyeingSelectPartsPanel() const { return selectPartsPanel.Get(); }

UIActorModelViewPanel* UIDyeingPanel::ModelViewPanel() const { return modelViewPanel.Get(); }

void UIDyeingPanel::OnChangeLookToggle(int mode, std::function<void(bool)> answer) {
  if (mode == _equipMode) {
    if (answer) answer(true);
    return;
  }
  std::shared_ptr<MirelDyeingPanel> controller = _controller.lock();
  if (!controller || !controller->IsPrepared()) {
    if (answer) answer(false);
    return;
  }
  engine::Ref<UIDyeingPanel> self(this);
  // The result may arrive after this method has returned, so the callback holds a reference to the
  // screen and checks it. With the screen gone, the caller still gets the controller's result.
  controller->CheckChangeLoadParts(mode, [self, mode, answer](bool result) {
    UIDyeingPanel* screen = self.Get();
    if (screen && result) {
      // The mode is stored on agreement alone and before the answer goes out: after a refused
      // switch from 0 to 1 it is still 0, and asking for 1 again goes back to the controller.
      screen->_equipMode = mode;
      if (engine::SceneObject* panel = screen->equipItemPanel.Get()) ItemsFace::Get().SetEquipPresetEquipMode(*panel, mode);
    }
    if (answer) answer(result);
  });
}

void UIDyeingPanel::OnShow(ShowUIContentsParam* /*param*/, const std::vector<std::any>& paramArray) {
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("dye_title"));
  sceneObject()->SetActive(true);
  MakeEquipItemPanel();
  if (UIDyeingSelectPartsPanel* parts = DyeingSelectPartsPanel()) parts->Hide();
  // Dropping the old controller first means that a showing without a usable argument has none,
  // instead of the one from before.
  _controller.reset();
  if (!paramArray.empty()) {
    // The pointer form of any_cast gives null on another type instead of throwing. The type must
    // match exactly: a shared_ptr to the controller is not accepted here.
    if (const auto* weak = std::any_cast<std::weak_ptr<MirelDyeingPanel>>(&paramArray.front())) _controller = *weak;
  }
  std::shared_ptr<MirelDyeingPanel> controller = _controller.lock();
  // The panels are part of this screen's template, so they are in at once.
  if (controller) controller->OnFinishPrepareEvent();
}

void UIDyeingPanel::OnHide(ShowUIContentsParam* /*param*/) {
  sceneObject()->SetActive(false);
  // Releasing comes last because the screen is let go here; code added after it could not rely on
  // its members.
  ReleaseDefault();
}
