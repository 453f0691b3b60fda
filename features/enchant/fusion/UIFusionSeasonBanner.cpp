/*
 * Builds the banner's object tree under a given root from string parameters. The helpers turn a
 * missing or malformed parameter into an empty string or 0, so BuildTemplate needs no error path
 * of its own. Texts are attached as string keys, not as finished wording.
 */
#include "features/enchant/fusion/UIFusionSeasonBanner.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/ElementOpenCostumeInformation.h"
#include "ui/framework/ElementStringKey.h"
#include "ui/framework/UiParts.h"

namespace {

constexpr const char* kButtonKey = "cashUI_cos_preview";

std::string Param(const engine::TemplateParams& params, const char* name) {
  const auto it = params.find(name);
  return it == params.end() ? std::string() : it->second;
}

// The whole text must be a number: "7" gives 7, while "7x" stops before the x and gives 0. A value
// too large for 32 bits also gives 0.
std::int32_t GroupKey(const std::string& text) {
  std::int32_t value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size() ? value : 0;
}

void KeyedLabel(engine::SceneObject& parent, const char* name, const std::string& key) {
  engine::SceneObject* object = UiParts::RichLabel(parent.transform(), name)->sceneObject();
  object->AddComponent<UI::Common::Element::ElementStringKey>()->_key = key;
}

}  // namespace

void UIFusionSeasonBanner::BuildTemplate(engine::SceneObject& root, const engine::TemplateParams& params) {
  UiParts::Image(root.transform(), "Background");
  // An empty title counts as a missing one, and no label is created.
  if (const std::string title = Param(params, "title"); !title.empty()) KeyedLabel(root, "Title", title);
  engine::SceneObject* button = UiParts::Rect(root.transform(), kCostumeButton);
  button->AddComponent<engine::Image>();
  button->AddComponent<engine::Button>();
  button->AddComponent<UI::Common::Element::ElementOpenCostumeInformation>()->_costumeGroupKey =
      GroupKey(Param(params, "costumeGroupKey"));
  KeyedLabel(*button, "Text", kButtonKey);
}
