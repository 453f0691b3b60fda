/*
 * Builds and fills one line of the stamp's skill list. Set takes the skill's state from the open
 * stamp panel, writes the description and the value at once, and leaves the icon to a cached load
 * that may finish later.
 */
#include "features/collections/stamp/UIStampSkillItem.h"

#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameStampData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/stamp/StampSkillText.h"
#include "features/collections/stamp/UIStampPanel.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

UIStampSkillItem* UIStampSkillItem::Build(engine::Transform* parent, float y) {
  engine::Image* back = UiParts::Panel(parent, "PanelSpecItem", {520, 60}, {0, y}, UITheme::BlueGreyPanel(0.12f));
  auto* item = back->sceneObject()->AddComponent<UIStampSkillItem>();
  engine::Transform* t = back->sceneObject()->transform();
  item->ImageSpecIcon = UiParts::Panel(t, "ImageSpecIcon", {44, 44}, {-225, 0}, UITheme::BlueGreyPanel(0.5f));
  item->TextSpecDesc = UiParts::RichLabel(t, "TextSpecDesc", {300, 50}, {-40, 0}, 20);
  item->TextSpecNum = UiParts::RichLabel(t, "TextSpecNum", {120, 50}, {190, 0}, 22);
  return item;
}

void UIStampSkillItem::Set(const GameStampData& row) {
  const UIStampPanel* window = UIStampPanel::GetDefault();
  // Without an open panel there is no player state to ask, so the skill is looked up at level 1
  // instead.
  const UIStampPanel::SkillInfo info =
      window ? window->GetStampSkillInfo(row.stampSkill) : UIStampPanel::GetStampSkillInfo(row.stampSkill, 1);
  UiParts::SetText(TextSpecDesc.Get(), StampSkillText::Description(row.stampSkill));
  // Both parts are needed: the level is a pointer that is read on the next line, and a skill that
  // is not learnt shows "0" even when a level row was found.
  const bool valued = info.learnt && info.level;
  UiParts::SetText(TextSpecNum.Get(), valued ? StampSkillText::Value(row.stampSkill, info.level->spValue01) : "0");
  const std::string icon = StampSkillText::BuffIconName(info.level.get());
  // Without an icon name the image keeps the picture it has.
  if (icon.empty()) return;
  // The callback holds the image's reference and not the item, and checks it on arrival, since the
  // image may be gone by then.
  const engine::Ref<engine::Image> image = ImageSpecIcon;
  MirelIconCache::LoadCachedBuffIcon(sceneObject()->GetInstanceID(), icon, [image](engine::Sprite* sprite) {
    engine::Image* target = image.Get();
    if (target && sprite) target->SetSprite(sprite);
  });
}
