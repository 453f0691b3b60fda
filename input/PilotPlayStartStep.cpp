/*
 * Waits until the player can be walked, holds out a little longer, then clears what lies over the
 * field on the way out. Advance is polled and keeps its only state in readyFrames_, while Leave
 * does the closing through CloseNoticeBanners and the event page. FieldReady is static because the
 * walk step uses it as its own starting gate.
 */
#include "input/PilotPlayStartStep.h"

#include <vector>

#include "core/play/PilotField.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "input/MirelTouchDpadControl.h"
#include "input/UITouchDPad.h"
#include "platform/web/UIEventWebview.h"
#include "ui/framework/LayerCanvas.h"
#include "ui/framework/Manager.h"

PilotPlayStartStep::PilotPlayStartStep() : PilotStep("playstart") {}

bool PilotPlayStartStep::FieldReady() {
  if (!PilotField::InPlay() || UITouchDPad::Current() == nullptr) return false;
  MirelTouchDpadControl& dpad = *MirelTouchDpadControl::getDefault();
  return dpad.IsCanDpad() && dpad.IsCanAheadMove();
}

PilotStep::Progress PilotPlayStartStep::Advance() {
  constexpr int kSettleFrames = 2;
  if (!FieldReady()) {
    readyFrames_ = 0;
    return Progress::Going;
  }
  // The count is read before it is raised: the first two ready calls see 0 and 1 and wait, the
  // third sees 2 and finishes. An unready call in between starts the count again.
  if (readyFrames_++ < kSettleFrames) return Progress::Going;
  engine::Log::Info("AutoPilot", "play start");
  return Progress::Done;
}

int PilotPlayStartStep::CloseNoticeBanners() {
  Core::UI::LayerCanvas* layer = Core::UI::Manager::GetLayer(Core::UI::Layer::NoticeMessage);
  engine::Transform* root = layer ? layer->transform() : nullptr;
  if (!root) return 0;
  std::vector<engine::Button*> closes;
  for (int i = 0; i < root->childCount(); ++i) {
    engine::Transform* banner = root->GetChild(i);
    if (!banner || !banner->sceneObject()->activeInHierarchy()) continue;
    for (int k = 0; k < banner->childCount(); ++k) {
      engine::Transform* child = banner->GetChild(k);
      if (!child || child->sceneObject()->name() != "Close") continue;
      auto* button = child->sceneObject()->GetComponent<engine::Button>();
      // The click event is invoked directly, not through a touch, so whether the button is visible
      // and usable has to be tested here.
      if (button && child->sceneObject()->activeInHierarchy() && button->IsInteractable()) closes.push_back(button);
    }
  }
  // Pressed after the walk: a press closes its banner.
  for (engine::Button* button : closes) button->onClick.Invoke();
  return static_cast<int>(closes.size());
}

void PilotPlayStartStep::Leave() {
  if (const int closed = CloseNoticeBanners(); closed > 0) {
    engine::Log::Info("AutoPilot", "closes the notice banner");
  }
  UIEventWebview* page = UIEventWebview::Get();
  if (page == nullptr) return;
  engine::Log::Info("AutoPilot", "closes the event page");
  page->OnClickClose();
}
