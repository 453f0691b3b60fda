/*
 * Shows up to three dye parts as a row of toggles tinted with their colours, and reports the index
 * of a part that is turned on through DyeingState's PartPicked. Start attaches the listeners, Show
 * sets colours and the number of visible parts, and Hide clears the pick. The toggle group's
 * switch-off permission changes along the way: allowed while nothing is picked, forbidden after
 * the first pick, allowed again by Hide.
 */
#include "features/enchant/dyeing/UIDyeingSelectPartsPanel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/enchant/dyeing/DyeingState.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"

namespace {
const engine::Vector2 kTitleSize(400, 40);
const engine::Vector2 kTitlePosition(0, 80);
const engine::Vector2 kPartSize(100, 100);
// Measured from centre to centre: parts 100 wide leave a gap of 20.
constexpr float kPartSpacing = 120.0f;
constexpr float kPartsY = -20.0f;
}  // namespace

void UIDyeingSelectPartsPanel::BuildTemplate(engine::SceneObject& root) {
  auto* panel = root.AddComponent<UIDyeingSelectPartsPanel>();
  engine::Transform* t = root.transform();
  panel->title = UiParts::MarkupLabel(t, "title", kTitleSize);
  engine::RectTransform::Of(panel->title->sceneObject())->SetAnchoredPosition(kTitlePosition);
  panel->toggleGroup = root.AddComponent<engine::ToggleGroup>();
  panel->toggleGroup->SetAllowSwitchOff(true);
  for (int i = 0; i < kPartCount; ++i) {
    // The parts stand side by side, each in a place of its own to be tapped.
    const float x = (static_cast<float>(i) - static_cast<float>(kPartCount - 1) / 2.0f) * kPartSpacing;
    // With three parts, x comes to -120, 0 and 120, so the row is centred for whatever kPartCount
    // is.
    engine::SceneObject* part = UiParts::Rect(t, "part" + std::to_string(i), kPartSize, {x, kPartsY});
    auto* toggle = part->AddComponent<engine::Toggle>();
    toggle->SetGroup(panel->toggleGroup.Get());
    // Toggles and icons are added in step, so one index means the same part in both lists and in
    // PartPicked.
    panel->partToggles.emplace_back(toggle);
    engine::SceneObject* icon = UiParts::Rect(part->transform(), "color");
    panel->partColorIcons.emplace_back(icon->AddComponent<engine::Image>());
  }
}

void UIDyeingSelectPartsPanel::Start() {
  if (engine::Text* text = title.Get()) text->SetText(StringsFace::Text("dye_part"));
  for (int i = 0; i < static_cast<int>(partToggles.size()); ++i) {
    if (engine::Toggle* toggle = partToggles[i].Get()) {
      toggle->onValueChanged.Add([this, i](bool isOn) { OnValueChanged(i, isOn); });
    }
  }
}

void UIDyeingSelectPartsPanel::OnValueChanged(int index, bool isOn) {
  // Moving from part 0 to part 1 also turns part 0 off; that change is skipped so that just the
  // new pick is reported.
  if (!isOn) return;
  if (engine::ToggleGroup* group = toggleGroup.Get()) group->SetAllowSwitchOff(false);
  DyeingState::getDefault()->PartPicked.Invoke(index);
}

void UIDyeingSelectPartsPanel::Show(int dyeCount, const std::vector<engine::Color>& colorArray) {
  // An item without dye parts hides the panel but leaves the toggles as they are, unlike Hide,
  // which also clears them.
  if (dyeCount == 0) {
    sceneObject()->SetActive(false);
    return;
  }
  sceneObject()->SetActive(true);
  // The shorter list sets the limit, so icons without a colour keep the one they had.
  for (std::size_t i = 0; i < partColorIcons.size() && i < colorArray.size(); ++i) {
    engine::Color c = colorArray[i];
    // The icon is drawn opaque whatever alpha the dye colour carries.
    c.a = 1.0f;
    if (engine::Image* icon = partColorIcons[i].Get()) icon->SetColor(c);
  }
  for (int i = 0; i < static_cast<int>(partToggles.size()); ++i) {
    // A count of 2 shows parts 0 and 1 and hides part 2.
    if (engine::Toggle* toggle = partToggles[i].Get()) toggle->sceneObject()->SetActive(i < dyeCount);
  }
}

void UIDyeingSelectPartsPanel::Hide() {
  // Switching all off is allowed first: a group that forbids it keeps its
  // last toggle on.
  if (engine::ToggleGroup* group = toggleGroup.Get()) group->SetAllowSwitchOff(true);
  for (const auto& ref : partToggles) {
    // Clearing without notification keeps the listeners, and so PartPicked, out of it.
    if (engine::Toggle* toggle = ref.Get()) toggle->SetIsOnWithoutNotify(false);
  }
  sceneObject()->SetActive(false);
}
