/*
 * Builds and fills one row heading of the develop grid. Build makes the two labels and the notice
 * dot, which starts hidden; Set writes the texts from the stamp window's current skill state and
 * then decides on the dot. Nothing is cached here, so Set has to run again after the skill level,
 * the stamp level or the points change.
 */
#include "features/collections/stamp/UIStampDevelopSkillListItem.h"

#include "core/MirelPlayer.h"
#include "data/rows/GameStampData.h"
#include "data/rows/GameStampTypeData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/stamp/StampSkillText.h"
#include "features/collections/stamp/UIStampPanel.h"
#include "services/ActorsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

UIStampDevelopSkillListItem* UIStampDevelopSkillListItem::Build(engine::Transform* parent, float y) {
  engine::Image* back =
      UiParts::Panel(parent, "developPanelSpecItem", {300, 90}, {0, y}, UITheme::BlueGreyPanel(0.14f));
  auto* item = back->sceneObject()->AddComponent<UIStampDevelopSkillListItem>();
  engine::Transform* t = back->sceneObject()->transform();
  item->TextSpecDesc = UiParts::RichLabel(t, "TextSpecDesc", {280, 40}, {0, 18}, 18);
  item->TextSpecValue = UiParts::RichLabel(t, "TextSpecValue", {280, 34}, {0, -22}, 20);
  engine::Image* dot = UiParts::Panel(t, "specItemNoti", {16, 16}, {135, 35}, UITheme::BlueGreyPanel(0.8f));
  dot->SetColor(engine::Color(0.9f, 0.15f, 0.15f, 1.0f));
  dot->sceneObject()->SetActive(false);
  item->specItemNoti = dot->sceneObject();
  return item;
}

bool UIStampDevelopSkillListItem::HasNotice() const { return specItemNoti && specItemNoti->activeSelf(); }

void UIStampDevelopSkillListItem::Set(const GameStampData& row) {
  const UIStampPanel* window = UIStampPanel::GetDefault();
  if (!window) return;
  const UIStampPanel::SkillInfo info = window->GetStampSkillInfo(row.stampSkill);
  const int level = info.control ? info.control->skillLevel : 1;
  const UIStampPanel::SkillInfo next = UIStampPanel::GetStampSkillInfo(row.stampSkill, level + 1);
  UiParts::SetText(TextSpecDesc.Get(), StampSkillText::Description(row.stampSkill));
  // A skill not yet learnt shows 0, even if a level row was found for it.
  const float value = info.learnt && info.level ? info.level->spValue01 : 0.0f;
  UiParts::SetText(TextSpecValue.Get(), StampSkillText::Value(row.stampSkill, value));
  // From here on only the dot is concerned: without a control actor the texts are already written
  // and the dot keeps its last state.
  if (!ActorsFace::Get().HasControlActor()) return;
  const KVNF::StampInfo* stamp = window->GetSelectStampInfo();
  const auto type = GameStampTypeData::Find(row.stampType);
  // The step holding the next level: at level 4 this is 4 / 5 + 1 = 1, as level 5 still belongs to
  // step 1, while at level 5 it is 2.
  const auto step = GameStampData::Find(row.stampType, row.stampSkill, level / 5 + 1);
  // A learnt skill pays the price of level + 1; one not learnt pays the price on its own control
  // row, because the purchase is of the first level itself.
  const GameSkillStampControlData* cost = info.learnt ? next.control.get() : info.control.get();
  bool lit = false;
  // A learnt skill with no row for level + 1 is at its highest, so the dot goes off however many
  // points are owned.
  if (stamp && type && step && cost && (!info.learnt || next.level)) {
    const std::int64_t owned = MirelPlayer::GetHaveCommonItem(type->stampRPKey);
    lit = owned >= cost->pointValue02 && stamp->stamplvl() >= step->nextStepConditionLv;
  }
  if (engine::SceneObject* dot = specItemNoti.Get()) dot->SetActive(lit);
}
