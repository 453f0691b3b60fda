/*
 * Shared drawing for the fusion tabs' cost label, success chance text and run button. The calls
 * keep no state: each one writes straight to the widgets it is given or returns a string. A
 * missing cost label or run button is logged and skipped.
 */
#include "features/enchant/fusion/FusionTabLabels.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

namespace {

constexpr const char* kFusionTabLabelsTag = "Fusion";

}  // namespace

void FusionTabLabels::SetRequiredCurrencyText(engine::Text* label, const std::string& text, const engine::Color& color,
                                              bool hideEmpty) {
  if (!label) {
    engine::Log::Warning(kFusionTabLabelsTag, "[FUSION] the cost label is missing");
    return;
  }
  label->SetText(text);
  label->SetColor(color);
  // With `hideEmpty` false the label's active state is left as it was; with true, a later
  // non-empty text shows it again.
  if (hideEmpty) label->sceneObject()->SetActive(!text.empty());
}

std::string FusionTabLabels::SuccessPercentText(float percent) {
  std::string caption = StringsFace::Text("smfusionUI_fusionrate");
  // A lookup that gives back the key itself counts as having no caption, so the raw key is never
  // drawn.
  if (caption.empty() || caption == "smfusionUI_fusionrate") caption = "Success Rate: ";
  return CompositeFormat::Format("{0}{1}%", {caption, percent});
}

void FusionTabLabels::SetRunButton(engine::Button* button, engine::Text* caption, bool on) {
  if (!button) {
    engine::Log::Warning(kFusionTabLabelsTag, "[FUSION] the run button is missing");
    return;
  }
  if (caption) caption->SetText(StringsFace::Text("smfusionUI_fusionbtnNum"));
  button->SetInteractable(on);
}
