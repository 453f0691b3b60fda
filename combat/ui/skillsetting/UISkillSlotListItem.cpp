#include "combat/ui/skillsetting/UISkillSlotListItem.h"

#include "actor/MirelControlActor.h"
#include "combat/ui/skillsetting/SkillSettingParts.h"
#include "data/rows/GameContentsMapData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "services/TutorialsFace.h"

UISkillSlotListItem* UISkillSlotListItem::Build(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* object = SkillSettingParts::Part(name, parent, {0, 0}, {100, 100});
  object->SetActive(false);
  auto* item = object->AddComponent<UISkillSlotListItem>();
  BuildParts(*item);
  item->on = SkillSettingParts::Part("on", object->transform(), {0, 0}, {100, 100});
  item->off = SkillSettingParts::Part("off", object->transform(), {0, 0}, {100, 100});
  item->acSlotNumberText = SkillSettingParts::Label("SlotNumber", item->off->transform(), {0, 0});
  item->acLevel = SkillSettingParts::Label("Level", item->off->transform(), {0, -20});
  item->SetItemActive(false);
  object->SetActive(true);
  return item;
}

void UISkillSlotListItem::SetItemActive(bool value) {
  SkillSettingParts::SetShown(on.Get(), value);
  SkillSettingParts::SetShown(off.Get(), !value);
}

bool UISkillSlotListItem::ItemActive() const {
  const engine::SceneObject* shown = on.Get();
  return shown && shown->activeSelf();
}

void UISkillSlotListItem::SetOpenLevel() {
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
