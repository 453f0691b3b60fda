/*
 * Builds a fixed panel with seven rich text labels and a close button, and writes the localized
 * texts into the labels on Start. Build only places the parts and stores them in the popup's refs,
 * so Start finds them ready. The key table and the label array share one index order: a key's
 * position decides which label it fills.
 */
#include "features/dungeons/ui/select/UIInstantDungeonDailyModeGuidPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {

// Title, then each heading with its body.
constexpr const char* kKeys[UIInstantDungeonDailyModeGuidPopup::kLabels] = {
    "dungeon_daily_info_title",  "dungeon_daily_info_desc_01", "dungeon_daily_info_desc_04",
    "dungeon_daily_info_desc_02", "dungeon_daily_info_desc_05", "dungeon_daily_info_desc_03",
    "dungeon_daily_info_desc_06"};

}  // namespace

UIInstantDungeonDailyModeGuidPopup* UIInstantDungeonDailyModeGuidPopup::Build(engine::Transform* parent) {
  engine::Image* frame = UiParts::Panel(parent, "_dailyModeGuidPopup", {700, 480}, {0, 0}, UITheme::kNavyPanel);
  frame->SetColor(engine::Color(0.1f, 0.12f, 0.18f, 0.98f));
  auto* popup = frame->sceneObject()->AddComponent<UIInstantDungeonDailyModeGuidPopup>();
  engine::Transform* t = frame->transform();
  popup->_texts[0] = UiParts::RichLabel(t, "titleText", {640, 50}, {0, 200}, 30);
  // Odd indices are headings and even ones are bodies: i = 3 gives headText2 at y = 130 - 60 * 2 =
  // 10, and i = 4 gives bodyText2 at y = -50.
  for (int i = 1; i < kLabels; ++i) {
    const bool heading = i % 2 == 1;
    const float y = 130.0f - 60.0f * static_cast<float>(i - 1);
    const std::string name = (heading ? "headText" : "bodyText") + std::to_string((i + 1) / 2);
    popup->_texts[i] =
        UiParts::RichLabel(t, name.c_str(), {640, heading ? 34.0f : 50.0f}, {0, y}, heading ? 24.0f : 18.0f);
  }
  popup->_closeBtn = UiParts::Button(t, "_closeBtn", {40, 40}, {320, 210}, UITheme::kNavyPanel);
  return popup;
}

void UIInstantDungeonDailyModeGuidPopup::Start() {
  for (int i = 0; i < kLabels; ++i) UiParts::Write(_texts[i].Get(), kKeys[i]);
  engine::Ref<UIInstantDungeonDailyModeGuidPopup> self(this);
  if (engine::Button* close = _closeBtn.Get()) {
    // The listener holds a Ref and checks it on each press. Closing only deactivates the object,
    // so the same popup can be shown again with its texts and listener in place.
    EngineEventExtensions::AddListener(
        close->onClick,
        [self] {
          if (UIInstantDungeonDailyModeGuidPopup* popup = self.Get()) popup->sceneObject()->SetActive(false);
        },
        UISoundType::PopupClose);
  }
}
