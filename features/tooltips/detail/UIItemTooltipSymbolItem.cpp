/*
 * Drives a small symbol made of an icon and a ban overlay that repeats the icon. SetClass picks
 * one of three sprites lent by the caller, while SetItemTypeIcon loads a sprite that the symbol
 * owns and must release. Both wire the child references through InitControl first and end in Able,
 * which shows the overlay when the item cannot be used. The two static checks decide that from the
 * item row, one of them also from the controlled actor.
 */
#include "features/tooltips/detail/UIItemTooltipSymbolItem.h"

#include <string>

#include "assets/MirelAddressables.h"
#include "data/rows/GameItemData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ActorsFace.h"
#include "ui/framework/UiParts.h"
#include "util/ResourcePathExtensions.h"
#include "util/TransformExtensions.h"

namespace {

constexpr int kHumanM = 8;
constexpr int kHumanW = 16;

// Plain substring search, so the list "humanM,humanW" contains both names.
bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

engine::SceneObject* UIItemTooltipSymbolItem::Build(engine::Transform* parent, const std::string& name,
                                                    engine::Vector2 at) {
  engine::SceneObject* symbol = UiParts::Rect(parent, name, {48, 48}, at);
  UiParts::Image(symbol->transform(), "acIconImg", {44, 44});
  engine::SceneObject* ban = UiParts::Rect(symbol->transform(), "acBanImg", {48, 48});
  // Added after the two named children, which InitControl looks up by name. The icon inside the
  // overlay is not looked up there, so it is assigned below.
  auto* item = symbol->AddComponent<UIItemTooltipSymbolItem>();
  ban->AddComponent<engine::Image>()->SetColor({0.6f, 0.1f, 0.1f, 0.5f});
  item->acBanIconImg = UiParts::Image(ban->transform(), "acBanIconImg", {44, 44});
  return symbol;
}

void UIItemTooltipSymbolItem::InitControl() {
  if (isInit) return;
  isInit = true;
  // An icon that was wired beforehand ends the setup here, and the overlay is then not searched
  // for either.
  if (acIconImg) return;
  if (engine::SceneObject* icon = TransformExtensions::FindNamedDescendant(transform(), "acIconImg")) acIconImg = icon->GetComponent<engine::Image>();
  if (engine::SceneObject* ban = TransformExtensions::FindNamedDescendant(transform(), "acBanImg")) acBanImg = ban;
}

// The overlay is the inverse of the value. The symbol itself is switched on in both cases, so an
// unavailable one is still seen.
void UIItemTooltipSymbolItem::Able(bool value) {
  UiParts::Show(acBanImg, !value);
  if (!sceneObject()->activeInHierarchy()) sceneObject()->SetActive(true);
}

void UIItemTooltipSymbolItem::SetClass(const GameItemData& itemData, const std::array<engine::Sprite*, 3>& classes) {
  InitControl();
  if (engine::Image* icon = acIconImg.Get()) {
    icon->SetColor(engine::Color::White());
    const std::string& klasses = itemData.klasses.str();
    const bool men = Has(klasses, "humanM");
    const bool women = Has(klasses, "humanW");
    // Mixed is the default. "all" and "humanM,humanW" keep it in normal colour, while a list
    // naming neither class, such as "orc", keeps it but greys it.
    engine::Sprite* sprite = classes[2];
    if (men && !women) {
      sprite = classes[0];
    } else if (women && !men) {
      sprite = classes[1];
    } else if (klasses != "all" && !(men && women)) {
      icon->SetColor(disableColor);
      if (engine::Image* ban = acBanIconImg.Get()) ban->SetColor(disableColor);
    }
    icon->SetSprite(sprite);
    if (engine::Image* ban = acBanIconImg.Get()) ban->SetSprite(sprite);
  }
  Able(IsEquipableKlass(itemData));
}

void UIItemTooltipSymbolItem::SetItemTypeIcon(const GameItemData& itemData) {
  InitControl();
  engine::Ref<UIItemTooltipSymbolItem> self(this);
  // Worked out before the load, so the callback need not hold on to the row, which may be gone by
  // then.
  const bool able = IsEquipableType(itemData);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      GetInstanceID(), ResourcePathExtensions::GetItemTypeIconPath(itemData), [self, able](engine::Sprite* sprite) {
        // With the symbol gone nobody else would release the sprite, so it goes back here.
        if (!self) {
          if (sprite) MirelAddressables::ReleaseAsset(sprite);
          return;
        }
        // The previous type sprite is released only once its successor has landed. A failed load
        // passes null, which clears the reference and hides both images.
        if (engine::Sprite* old = self->_typeSprite.Get()) MirelAddressables::ReleaseAsset(old);
        self->_typeSprite = sprite;
        self->ShowSprite(sprite);
        self->Able(able);
      });
}

void UIItemTooltipSymbolItem::ShowSprite(engine::Sprite* sprite) {
  for (engine::Image* image : {acIconImg.Get(), acBanIconImg.Get()}) {
    if (!image) continue;
    UiParts::Show(image, sprite != nullptr);
    image->SetSprite(sprite);
  }
}

// Without a controlled actor nothing is wearable, not even "all". Otherwise class 8 needs "humanM"
// in the list and class 16 needs "humanW"; other classes can wear only "all".
bool UIItemTooltipSymbolItem::IsEquipableKlass(const GameItemData& itemData) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return false;
  const std::string& klasses = itemData.klasses.str();
  if (klasses == "all") return true;
  const int klass = actors.ActorKlassType(actors.ControlActorId());
  return (klass == kHumanM && Has(klasses, "humanM")) || (klass == kHumanW && Has(klasses, "humanW"));
}

// The type list applies to weapons alone; any other sort passes unchecked. The match is exact, so
// a new weapon type stays banned until it is added here.
bool UIItemTooltipSymbolItem::IsEquipableType(const GameItemData& itemData) {
  if (itemData.sort.str() != "weapon") return true;
  static const char* const kTypes[] = {"sword", "wand", "bow", "cball", "fist", "csword", "cwand", "cbow", "ccball"};
  for (const char* type : kTypes)
    if (itemData.itemtype.str() == type) return true;
  return false;
}

void UIItemTooltipSymbolItem::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  // Both images let go of their sprite, but only the loaded type sprite is released, since class
  // sprites were merely lent.
  for (engine::Image* image : {acIconImg.Get(), acBanIconImg.Get()})
    if (image) image->SetSprite(nullptr);
  if (engine::Sprite* sprite = _typeSprite.Get()) MirelAddressables::ReleaseAsset(sprite);
  _typeSprite = nullptr;
}
