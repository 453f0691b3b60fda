/*
 * Builds one row of the skill tree and switches its parts between a gap and a taken row. Reset
 * puts the row into the gap state and SetData takes it for an item on one side, so a reused row
 * needs Reset before it can be a gap again.
 */
#include "combat/ui/skillsetting/UISkillSetTreeViewColumn.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "util/ExtensionSceneObject.h"

UISkillSetTreeViewColumn* UISkillSetTreeViewColumn::Build(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* row = UiParts::Rect(parent, name, {120, 120}, {});
  auto* column = row->AddComponent<UISkillSetTreeViewColumn>();
  column->leftRowTransform = UiParts::Rect(row->transform(), "Left", {120, 120}, {-150, 0})->transform();
  column->rightRowTransform = UiParts::Rect(row->transform(), "Right", {120, 120}, {150, 0})->transform();
  column->empty = UiParts::Rect(row->transform(), "Empty", {120, 120}, {});
  column->noEmpty = UiParts::Rect(row->transform(), "NoEmpty", {120, 120}, {});
  column->nextLine = UiParts::Rect(row->transform(), "NextLine", {120, 120}, {0, -60});
  column->levelOn = UiParts::Rect(row->transform(), "LevelOn", {120, 120}, {});
  column->leveOff = UiParts::Rect(row->transform(), "LevelOff", {120, 120}, {});
  // One label goes under each of the two level looks, and both later get the same text, so the
  // level reads the same whichever look is shown.
  for (engine::SceneObject* level : {column->levelOn.Get(), column->leveOff.Get()}) {
    column->levelTexts.emplace_back(
        UiParts::Rect(level->transform(), "Level", {120, 120}, {})->AddComponent<engine::RichTextLabel>());
  }
  // A new row starts as a gap.
  column->Reset();
  return column;
}

void UISkillSetTreeViewColumn::SetData(const std::string& value, int direction, bool isOn, bool isOnNextColumn) {
  Direction = direction;
  for (const auto& text : levelTexts) {
    if (engine::RichTextLabel* label = text.Get()) label->SetText(value);
  }
  Core::ExtensionSceneObject::SetShown(empty.Get(), false);
  // Only ever shows the line. A false value leaves a line that ShowNextLine turned on earlier, and
  // Reset is what hides it.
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

// True only for a row whose required level is shown as on, so a gap gives false as well.
bool UISkillSetTreeViewColumn::IsEnable() const { return levelOn && levelOn->activeSelf(); }

engine::Transform* UISkillSetTreeViewColumn::RowTransform(int direction) const {
  // Every value other than kRight gives the left place, kEmpty included.
  return direction == kRight ? rightRowTransform.Get() : leftRowTransform.Get();
}
