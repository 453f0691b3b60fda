/*
 * Shows the icon that belongs to a weapon type for the class of the local player. Build makes the
 * background and a 48 by 48 icon panel, and Set finds the table row and starts the load.
 */
#include "features/collections/stamp/UIStampWeaponItem.h"

#include <optional>

#include "data/rows/GameSkillWeaponType.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "services/ActorsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

UIStampWeaponItem* UIStampWeaponItem::Build(engine::Transform* parent) {
  engine::Image* back = UiParts::Panel(parent, "UIStampWeaponItem", {64, 64}, {0, 0}, UITheme::BlueGreyPanel(0.12f));
  auto* item = back->sceneObject()->AddComponent<UIStampWeaponItem>();
  item->ImageBg = back;
  item->ImageIcon._image = UiParts::Panel(back->sceneObject()->transform(), "ImageIcon", {48, 48}, {0, 0},
                                          UITheme::BlueGreyPanel(0.5f));
  return item;
}

// The row is found by class and weapon type together, so the same type can give another icon for
// another class. Each early return leaves the current icon and its size untouched.
void UIStampWeaponItem::Set(const std::string& weaponType) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const std::optional<std::string> klass = actors.ControlActorKlass();
  if (!klass) return;
  const GameSkillWeaponType::Ptr row = GameSkillWeaponType::Find(NullableString(*klass), NullableString(weaponType));
  if (!row) return;
  const engine::Ref<UIStampWeaponItem> self(this);
  // The picture's own size is taken only after a successful load; after a failed one the icon
  // keeps its former size. The item may be destroyed before the load ends, hence the check.
  ImageIcon.LoadSpriteAsync(row->GetIconPath(), [self](bool loaded) {
    if (UIStampWeaponItem* item = self.Get(); item && loaded) item->ImageIcon.SetNativeSize();
  });
}

void UIStampWeaponItem::OnDestroy() {
  ImageIcon.Release();
  engine::Behaviour::OnDestroy();
}
