/*
 * Shows dye colours as swatches, or a message when there are none. BuildTemplate puts the
 * component and its labels on a given root, Start writes the fixed title, and SetData can be
 * called again because it first hides the swatches of the previous call.
 */
#include "features/tooltips/detail/UIItemTooltipDyeColor.h"

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"

void UIItemTooltipDyeColor::BuildTemplate(engine::SceneObject& root) {
  auto* dye = root.AddComponent<UIItemTooltipDyeColor>();
  engine::Transform* t = root.transform();
  dye->_titleText = UiParts::MarkupLabel(t, "_titleText", {500, 30}, {0, 20});
  for (int i = 0; i < kMaxColours; ++i)
    dye->_dyeColorImageArray.emplace_back(UiParts::Image(t, "_dyeColorImage", {40, 40}, {-60.0f + 60.0f * i, -20}));
  dye->_impossibleText = UiParts::MarkupLabel(t, "_impossibleText", {500, 30}, {0, -20});
}

void UIItemTooltipDyeColor::Start() { UiParts::SetText(_titleText, StringsFace::Text("dye_tooltip_info")); }

void UIItemTooltipDyeColor::SetData(const std::vector<std::uint32_t>& lstUColor, int dye_max_count) {
  for (const auto& image : _dyeColorImageArray) UiParts::Show(image.Get(), false);
  if (lstUColor.empty()) {
    // A maximum below 1 picks the dye_tooltip_null text; an item that can take dyes but has no
    // colours gets dye_tooltip_none.
    UiParts::SetText(_impossibleText, StringsFace::Text(dye_max_count < 1 ? "dye_tooltip_null" : "dye_tooltip_none"));
    UiParts::Show(_impossibleText.Get(), true);
    return;
  }
  UiParts::Show(_impossibleText.Get(), false);
  for (std::size_t i = 0; i < lstUColor.size() && i < _dyeColorImageArray.size() && i < kMaxColours; ++i) {
    engine::Image* image = _dyeColorImageArray[i].Get();
    // Colour i belongs to swatch i, so a missing image leaves a gap instead of shifting later
    // colours.
    if (!image) continue;
    engine::Color colour = MirelHelper::UInt32ToColor(lstUColor[i]);
    // Alpha is forced to opaque, so a value such as 0xFF000000 still shows as red.
    colour.a = 1.0f;
    image->SetColor(colour);
    UiParts::Show(image, true);
  }
}
