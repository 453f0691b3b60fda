/*
 * Builds the death cut scene from the ordinary cut-scene build plus a title label and the
 * component that fills it. Register must run before a template can find the builder by name.
 */
#include "ui/hud/target/dead_cam.h"

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBase.h"
#include "input/cutscene/CutSceneTemplates.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"

namespace {

constexpr float kTitleWidth = 800.0f;
constexpr float kTitleHeight = 80.0f;
constexpr float kTitleY = 160.0f;

}  // namespace

void dead_cam::Register() { engine::TemplateRegistry::Register(std::string(kBuilder), &Build); }

void dead_cam::Build(engine::SceneObject& root, const engine::TemplateParams& params) {
  // Built switched off so the title is known before the first enable.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  CutSceneTemplates::Build(root, params);
  // Without a child named Canvas, the title is placed directly under the root.
  engine::Transform* canvas = root.transform()->Find("Canvas");
  engine::Text* title =
      UiParts::Label(canvas ? canvas : root.transform(), "TitleText", {kTitleWidth, kTitleHeight}, {0.0f, kTitleY});
  root.AddComponent<dead_cam>()->_textTitle = title;
  // For a root that was active this runs OnEnable, which now has a title to write to; an inactive
  // root stays inactive.
  root.SetActive(wasActive);
}

void dead_cam::OnEnable() {
  if (engine::TextBase* title = _textTitle.Get()) title->SetText(StringsFace::Text(kTitleKey));
}
