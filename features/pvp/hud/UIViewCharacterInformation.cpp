/*
 * Shows one fighter's values and keeps them in step with the actor. SetActor draws everything once
 * and adds the buffs already showing; after that Update compares the actor's data with the values
 * shown last and redraws only what changed. Buffs take another path: a subscription made in Awake
 * delivers notices for any actor, and IsMine lets through those whose actor id matches _actorId.
 * Weapon icons arrive through a callback, which checks that the icon it was asked for is still the
 * wanted one.
 */
#include "features/pvp/hud/UIViewCharacterInformation.h"

#include <memory>
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelPlayerData.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSkillKlass.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/CombatFace.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/hud/target/UIHPGauge.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::HUD::Pvp {

namespace {
using Core::UI::View::Element::ElementSaveColor;

// The attribute colours by opposition number (none, fire, water, wind,
// light, darkness) and the tendency colours by tendency level.
const engine::Color kAttributeColors[] = {{0.6f, 0.6f, 0.6f, 1}, {0.9f, 0.3f, 0.2f, 1}, {0.25f, 0.5f, 0.95f, 1},
                                          {0.3f, 0.85f, 0.4f, 1}, {0.95f, 0.9f, 0.5f, 1}, {0.55f, 0.3f, 0.75f, 1}};
const engine::Color kTendencyColors[] = {{0.8f, 0.8f, 0.8f, 1}, {0.95f, 0.8f, 0.3f, 1}, {0.95f, 0.55f, 0.2f, 1},
                                         {0.9f, 0.3f, 0.2f, 1},  {0.7f, 0.1f, 0.1f, 1},  {0.45f, 0.05f, 0.05f, 1}};

// N is deduced from the array, so the element receives the whole palette whatever its length.
// Position in the palette is the number later passed to the element's Set, so the order of the
// colours matters.
template <std::size_t N>
ElementSaveColor* ColorSet(engine::Transform* parent, const char* name, engine::Vector2 at, const engine::Color (&palette)[N]) {
  engine::Image* swatch = UiParts::Panel(parent, name, {24, 24}, at, UITheme::VioletPanel(1.0f));
  auto* element = swatch->sceneObject()->AddComponent<ElementSaveColor>();
  element->colors.assign(palette, palette + N);
  return element;
}

}  // namespace

UIViewCharacterInformation* UIViewCharacterInformation::Build(engine::Transform* parent, const char* name, float x) {
  engine::SceneObject* block = UiParts::Panel(parent, name, {420, 150}, {x, 0}, UITheme::VioletPanel())->sceneObject();
  auto* view = block->AddComponent<UIViewCharacterInformation>();
  engine::Transform* b = block->transform();
  view->_tendencyColor = ColorSet(b, "_tendencyColor", {-195, 50}, kTendencyColors);
  view->_attributeColor = ColorSet(b, "_attributeColor", {-165, 50}, kAttributeColors);
  view->_weaponImage = UiParts::Panel(b, "_weaponImage", {36, 36}, {-180, 12}, UITheme::VioletPanel(1.0f));
  view->_nameLabel = UiParts::RichLabel(b, "_nameLabel", {260, 36}, {-10, 50}, 26);
  view->_levelLabel = UiParts::RichLabel(b, "_levelLabel", {100, 36}, {160, 50}, 22);
  view->_hpGauge = UIHPGauge::BuildTemplate(*UiParts::Rect(b, "UIHPGauge", {380, 22}, {0, 10}));
  view->_buffState = UIBuffState::BuildTemplate(*UiParts::Rect(b, "UIBuffState", {380, 40}, {0, -40}));
  return view;
}

void UIViewCharacterInformation::Awake() {
  // The listener's callbacks hold a Ref instead of a bare pointer and look it up on each notice,
  // so a notice that finds the block gone is dropped.
  const engine::Ref<UIViewCharacterInformation> self(this);
  BuffIconListener listener;
  listener.add = [self](MirelActor& a, int key, std::int64_t id, float timeOut, int count,
                        MirelPlayerOpposition opposition) {
    if (UIViewCharacterInformation* view = self.Get()) view->AddBuff(a, key, id, timeOut, count, opposition);
  };
  listener.remove = [self](MirelActor& a, std::int64_t id) {
    if (UIViewCharacterInformation* view = self.Get()) view->RemoveBuff(a, id);
  };
  listener.update = [self](MirelActor& a, float timeOut, std::int64_t id, int count) {
    if (UIViewCharacterInformation* view = self.Get()) view->UpdateBuff(a, timeOut, id, count);
  };
  _buffIcons = CombatFace::Get().SubscribeBuffIcons(std::move(listener));
}

// Releases the block's hold on the subscription, which ends the notices.
void UIViewCharacterInformation::OnDestroy() { _buffIcons.reset(); }

// The fighter counts as present only while the reference is alive and the manager still gives the
// same object for the id. An actor that was taken out of the manager, or whose id now belongs to
// another object, yields null.
MirelActor* UIViewCharacterInformation::Actor() const {
  MirelActor* actor = _actor.Get();
  return actor && MirelActorManager::GetActor(_actorId) == actor ? actor : nullptr;
}

bool UIViewCharacterInformation::IsMine(const MirelActor& actor) const {
  // Id 0 stands for "no fighter", so a block without one accepts no buffs, not even from an actor
  // whose own id is 0.
  return _actorId != 0 && actor.InstanceID() == _actorId;
}

UIViewCharacterInformation* UIViewCharacterInformation::SetActor(std::int64_t instance_id) {
  return SetActor(MirelActorManager::GetActor(instance_id));
}

UIViewCharacterInformation* UIViewCharacterInformation::SetActor(MirelActor* actor) {
  _actor = engine::Ref<MirelActor>(actor);
  // The id must be set before the buffs are added below, since AddBuff drops whatever does not
  // match it. For a null actor it becomes 0, which also shuts out later notices.
  _actorId = actor ? actor->InstanceID() : 0;
  if (!actor) return this;
  const MirelPlayerData& data = actor->PlayerData();
  // The nickname stands in when there is no display name.
  UiParts::SetText(_nameLabel.Get(), data.displayName.empty() ? data.nickName : data.displayName);
  ShowMaxHp(data.MaxHP(), data.CurHP());
  SetAttribute(data.AttackerOpposition());
  SetTendency(data.TendencyLevel());
  UiParts::SetText(_levelLabel.Get(), std::to_string(data.Level()));
  // Remembered before the request is made, because the callback compares its icon with this
  // member.
  _itemTypeIcon = WeaponIconOf(data);
  RequestWeaponIcon(_itemTypeIcon);
  for (const ShownBuff& buff : CombatFace::Get().ShownBuffs(_actorId)) {
    // Entries with id 0 are passed over; updates and removals find a buff by its id.
    if (buff.id != 0) AddBuff(*actor, buff.key, buff.id, buff.timeOut, buff.count, buff.opposition);
  }
  return this;
}

// An empty string means that no weapon is equipped.
std::string UIViewCharacterInformation::WeaponIconOf(const MirelPlayerData& data) {
  const MirelEquipItem* weapon = data.PlayerEquipItem().GetSkillWeaponItem();
  return weapon ? weapon->itemData->itemTypeIcon.str() : std::string();
}

void UIViewCharacterInformation::RequestWeaponIcon(const std::string& itemTypeIcon) {
  // Without an icon name nothing is requested, and the picture stays as it is.
  if (itemTypeIcon.empty()) return;
  const engine::Ref<engine::Image> image = _weaponImage;
  const engine::Ref<UIViewCharacterInformation> self(this);
  MirelIconCache::GetWeaponTypeSprite(sceneObject(), itemTypeIcon, [self, image, itemTypeIcon](engine::Sprite* sprite) {
    // The icon of a weapon changed since arrives too late to be shown.
    if (!self || self->_itemTypeIcon != itemTypeIcon) return;
    if (engine::Image* target = image.Get(); target && sprite) target->SetSprite(sprite);
  });
}

// Sets the maximum on the gauge before the current value. Both are remembered even when the gauge
// is missing, so Update does not take them for a change again on the next frame.
void UIViewCharacterInformation::ShowMaxHp(std::int64_t maxHp, std::int64_t hp) {
  _beforeMaxHp = maxHp;
  if (UIHPGauge* gauge = _hpGauge.Get()) gauge->SetMaxHP(GAUGE_TYPE::NORMAL, maxHp);
  ShowCurHp(hp);
}

void UIViewCharacterInformation::ShowCurHp(std::int64_t hp) {
  _beforeHp = hp;
  if (UIHPGauge* gauge = _hpGauge.Get()) gauge->SetCurHP(hp);
}

void UIViewCharacterInformation::SetAttribute(int opposition) {
  // Kept for the comparison in Update, which calls this again only when the fighter's value
  // differs.
  _opposition = opposition;
  if (ElementSaveColor* element = _attributeColor.Get()) element->Set(opposition);
}

void UIViewCharacterInformation::SetTendency(int level) {
  _tendencyLevel = level;
  if (ElementSaveColor* element = _tendencyColor.Get()) element->Set(level);
}

void UIViewCharacterInformation::AddBuff(MirelActor& actor, int buff_key, std::int64_t buff_id, float time_out,
                                         int buff_effect_count, MirelPlayerOpposition opposition) {
  if (!IsMine(actor)) return;
  if (UIBuffState* row = _buffState.Get()) {
    row->AddBuffIcon(actor.InstanceID(), buff_key, buff_id, time_out, buff_effect_count, opposition);
  }
}

void UIViewCharacterInformation::UpdateBuff(MirelActor& actor, float time_out, std::int64_t buff_id, int buff_count) {
  if (!IsMine(actor)) return;
  if (UIBuffState* row = _buffState.Get()) row->UpdateBuffIcon(buff_id, time_out, buff_count);
}

void UIViewCharacterInformation::RemoveBuff(MirelActor& actor, std::int64_t buff_id) {
  if (!IsMine(actor)) return;
  if (UIBuffState* row = _buffState.Get()) row->RemoveBuffIcon(buff_id);
}

void UIViewCharacterInformation::Update() {
  const MirelActor* actor = Actor();
  if (!actor) return;
  const MirelPlayerData& data = actor->PlayerData();
  // A new maximum redraws both values, so the current one needs its own check only when the
  // maximum stayed the same. Going from 80/120 to 90/150 takes the first branch once; going from
  // 80/120 to 30/120 takes the second.
  if (data.MaxHP() != _beforeMaxHp) {
    ShowMaxHp(data.MaxHP(), data.CurHP());
  } else if (data.CurHP() != _beforeHp) {
    ShowCurHp(data.CurHP());
  }
  if (data.AttackerOpposition() != _opposition) SetAttribute(data.AttackerOpposition());
  if (data.TendencyLevel() != _tendencyLevel) SetTendency(data.TendencyLevel());
  const std::string icon = WeaponIconOf(data);
  // An unequipped weapon gives an empty name and is ignored, so the last icon stays until a weapon
  // with a different icon is equipped. Swapping to a weapon with the same icon requests nothing.
  if (!icon.empty() && icon != _itemTypeIcon) {
    _itemTypeIcon = icon;
    RequestWeaponIcon(icon);
  }
}

}  // namespace UI::HUD::Pvp
