/*
 * Builds a skill slot with two overlaid looks, filled and empty, and switches between them. The
 * look and the lock are separate states: swapping looks leaves the lock alone, and the lock
 * follows the content row found for the slot's number. An opened slot is remembered, so later
 * checks end early.
 */
#include "combat/ui/skillsetting/UISkillSlotListItem.h"

#include "actor/MirelControlActor.h"
#include "data/rows/GameContentsMapData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"

UISkillSlotListItem* UISkillSlotListItem::Build(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* object = UiParts::Rect(parent, name, {100, 100}, {0, 0});
  // Stays inactive until the parts are attached and the empty look is chosen.
  object->SetActive(false);
  auto* item = object->AddComponent<UISkillSlotListItem>();
  BuildParts(*item);
  item->on = UiParts::Rect(object->transform(), "on", {100, 100}, {0, 0});
  item->off = UiParts::Rect(object->transform(), "off", {100, 100}, {0, 0});
  // The empty slot's number over the level that opens it, inside the slot.
  item->acSlotNumberText = UiParts::RichLabel(item->off->transform(), "SlotNumber", {90, 30}, {0, 12});
  item->acLevel = UiParts::RichLabel(item->off->transform(), "Level", {90, 30}, {0, -25});
  // The empty slot's labels lie over the slot's select button: they let the
  // tap through to it.
  UiParts::TouchOnlyButtons(*item->off.Get());
  item->SetItemActive(false);
  object->SetActive(true);
  return item;
}

void UISkillSlotListItem::SetItemActive(bool value) {
  UiParts::Show(on.Get(), value);
  UiParts::Show(off.Get(), !value);
}

bool UISkillSlotListItem::ItemActive() const {
  // A slot without its filled look counts as empty.
  const engine::SceneObject* shown = on.Get();
  return shown && shown->activeSelf();
}

void UISkillSlotListItem::SetOpenLevel() {
  // Only the open result is kept, so a locked slot is looked up again on each call.
  if (_isOpenState || !MirelControlActor::Get()) return;
  const GameContentsMapData::Ptr row = GameContentsMapData::FindContentMap(kSlotContent, Index());
  if (!row) return;
  if (TutorialsFace::Get().IsOpenContents(row->key)) {
    SetLocked(false);
    _isOpenState = true;
  } else {
    SetLocked(true);
  }
}
