#include "features/collections/stamp/UIStampSkillItem.h"

#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameStampData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/stamp/StampSkillText.h"
#include "features/collections/stamp/UIStampPanel.h"
#include "features/collections/ui/CollectionLook.h"
#include "ui/framework/UiParts.h"

namespace {}  // namespace

UIStampSkillItem* UIStampSkillItem::Build(engine::Transform* parent, float y) {
  engine::Image* back = UiParts::Panel(parent, "PanelSkillItem", {520, 60}, {0, y}, CollectionLook::Panel(0.12f));
  auto* item = back->sceneObject()->AddComponent<UIStampSkillItem>();
  engine::Transform* t = back->sceneObject()->transform();
  item->ImageSkillIcon = UiParts::Panel(t, "ImageSkillIcon", {44, 44}, {-225, 0}, CollectionLook::Panel(0.5f));
  item->TextSkillDesc = UiParts::RichLabel(t, "TextSkillDesc", {300, 50}, {-40, 0}, 20);
  item->TextSkillNum = UiParts::RichLabel(t, "TextSkillNum", {120, 50}, {190, 0}, 22);
  return item;
}

void UIStampSkillItem::Set(const GameStampData& row) {
  const UIStampPanel* window = UIStampPanel::GetDefault();
  const UIStampPanel::SkillInfo info =
      window ? window->GetStampSkillInfo(row.stampSkill) : UIStampPanel::GetStampSkillInfo(row.stampSkill, 1);
  UiParts::SetText(TextSkillDesc.Get(), StampSkillText::Description(row.stampSkill));
  const bool valued = info.learnt && info.level;
  UiParts::SetText(TextSkillNum.Get(), valued ? StampSkillText::Value(row.stampSkill, info.level->spValue01) : "0");
  const std::string icon = StampSkillText::BuffIconName(info.level.get());
  if (icon.empty()) return;
  const engine::Ref<engine::Image> image = ImageSkillIcon;
  MirelIconCache::LoadCachedBuffIcon(sceneObject()->GetInstanceID(), icon, [image](engine::Sprite* sprite) {
    engine::Image* target = image.Get();
    if (target && sprite) target->SetSprite(sprite);
  });
}
