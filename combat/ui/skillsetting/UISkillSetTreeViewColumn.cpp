#include "combat/ui/skillsetting/UISkillSetTreeViewColumn.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "util/ExtensionSceneObject.h"

namespace {

engine::SceneObject* Part(const std::string& name, engine::Transform* parent, engine::Vector2 at) {
  engine::SceneObject* o = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform::Of(o)->SetSizeDelta({120, 120});
  engine::RectTransform::Of(o)->SetAnchoredPosition(at);
  return o;
}

}  // namespace

UISkillSetTreeViewColumn* UISkillSetTreeViewColumn::Build(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* row = Part(name, parent, {});
  auto* column = row->AddComponent<UISkillSetTreeViewColumn>();
  column->leftRowTransform = Part("Left", row->transform(), {-150, 0})->transform();
  column->rightRowTransform = Part("Right", row->transform(), {150, 0})->transform();
  column->empty = Part("Empty", row->transform(), {});
  column->noEmpty = Part("NoEmpty", row->transform(), {});
  column->nextLine = Part("NextLine", row->transform(), {0, -60});
  column->levelOn = Part("LevelOn", row->transform(), {});
  column->leveOff = Part("LevelOff", row->transform(), {});
  for (engine::SceneObject* level : {column->levelOn.Get(), column->leveOff.Get()}) {
    column->levelTexts.emplace_back(Part("Level", level->transform(), {})->AddComponent<engine::RichTextLabel>());
  }
  column->Reset();
  return column;
}

void UISkillSetTreeViewColumn::SetData(const std::string& value, int direction, bool isOn, bool isOnNextColumn) {
  Direction = direction;
  for (const auto& text : levelTexts) {
    if (engine::RichTextLabel* label = text.Get()) label->SetText(value);
  }
  Core::ExtensionSceneObject::SetShown(empty.Get(), false);
  if (isOnNextColumn) Core::ExtensionSceneObject::SetShown(nextLine.Get(), true);
  Core::ExtensionSceneObject::SetShown(noEmpty.Get(), true);
  Core::ExtensionSceneObject::SetShown(levelOn.Get(), isOn);
  Core::ExtensionSceneObject::SetShown(leveOff.Get(), !isOn);
}

void UISkillSetTreeViewColumn::ShowNextLine() { Core::ExtensionSceneObject::SetShown(nextLine.Get(), true); }

void UISkillSetTreeViewColumn::Reset() {
  for (engine::SceneObject* o : {levelOn.Get(), leveOff.Get(), nextLine.Get(), noEmpty.Get()}) Core::ExtensionSceneObject::SetShown(o, false);
  Core::ExtensionSceneObject::SetShown(empty.Get(), true);
  Direction = kEmpty;
}

bool UISkillSetTreeViewColumn::IsEnable() const { return levelOn && levelOn->activeSelf(); }

engine::Transform* UISkillSetTreeViewColumn::RowTransform(int direction) const {
  return direction == kRight ? rightRowTransform.Get() : leftRowTransform.Get();
}
