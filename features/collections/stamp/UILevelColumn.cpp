/*
 * Makes and fills one heading of a level grid. Build attaches the component to the label's own
 * object, and Set writes the level and picks the opacity from the stamp selected in the stamp
 * window.
 */
#include "features/collections/stamp/UILevelColumn.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/stamp/UIStampPanel.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace {}  // namespace

UILevelColumn* UILevelColumn::Build(engine::Transform* parent, float x) {
  engine::RichTextLabel* label = UiParts::RichLabel(parent, "PanelLevelItem", {110, 40}, {x, 0}, 20);
  auto* column = label->sceneObject()->AddComponent<UILevelColumn>();
  column->Text = label;
  return column;
}

void UILevelColumn::Set(int level) {
  engine::RichTextLabel* label = Text.Get();
  if (!label) return;
  label->SetText(CompositeFormat::Format("Lv{0}", {level}));
  const UIStampPanel* window = UIStampPanel::GetDefault();
  const KVNF::StampInfo* selected = window ? window->GetSelectStampInfo() : nullptr;
  // Without a selection the colour stays as it was. A level 3 stamp leaves Lv3 opaque and dims
  // Lv5.
  if (!selected) return;
  label->SetColor(engine::Color(1, 1, 1, selected->stamplvl() < level ? kBelowAlpha : 1.0f));
}
