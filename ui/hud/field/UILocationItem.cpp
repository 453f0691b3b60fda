/*
 * Builds one compass marker and keeps its look and place up to date. The icons lie on top of each
 * other under one node, and SetType hides them all before it shows the one for the kind. UpdatePos
 * turns a world position into an offset from the compass centre, following a party member's actor
 * when party_id is set. Markers are reused, so Reset clears the ids that tie one to its former
 * target.
 */
#include "ui/hud/field/UILocationItem.h"

#include <algorithm>
#include <cmath>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"

namespace {

engine::Image* IconImage(const char* name, engine::Transform* parent) {
  return UiParts::Image(parent, name, {24, 24});
}

}  // namespace

UILocationItem* UILocationItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UILocationItem", {24, 24});
  UILocationItem* item = root->AddComponent<UILocationItem>();
  engine::SceneObject* icon = UiParts::Rect(root->transform(), "Icon", {24, 24});
  item->Icon = icon->transform();
  engine::Transform* t = icon->transform();
  item->Tower_Enterance = IconImage("Tower_Enterance", t);
  item->Tower_Portal = IconImage("Tower_Portal", t);
  item->Tower_Friend = IconImage("Tower_Friend", t);
  item->Tower_Quest_Complete = IconImage("Tower_Quest_Complete", t);
  item->Tower_Quest_Accept = IconImage("Tower_Quest_Accept", t);
  item->Tower_SOS = IconImage("Tower_SOS", t);
  item->Tower_Boss = IconImage("Tower_Boss", t);
  item->Tower_Party = UIPartyIcon::Build("Tower_Party", t, {24, 24});
  UiParts::TouchOnlyButtons(*root);
  return item;
}

engine::Image* UILocationItem::IconOf(LocationNaviItemType kind) const {
  switch (kind) {
    case LocationNaviItemType::Portal: return Tower_Portal.Get();
    case LocationNaviItemType::Friend: return Tower_Friend.Get();
    case LocationNaviItemType::Quest_Accept: return Tower_Quest_Accept.Get();
    case LocationNaviItemType::Quest_Complete: return Tower_Quest_Complete.Get();
    case LocationNaviItemType::SOS: return Tower_SOS.Get();
    case LocationNaviItemType::BossDir: return Tower_Boss.Get();
    case LocationNaviItemType::TowerEnterance: return Tower_Enterance.Get();
    default: return nullptr;
  }
}

// Walks the icons by member pointer, so source and target are the same icon on both markers. An
// icon without a sprite in `look` keeps its own picture; the party icon takes no part.
void UILocationItem::TakeIconsOf(const UILocationItem& look) {
  using Icon = engine::Ref<engine::Image> UILocationItem::*;
  for (Icon icon : {&UILocationItem::Tower_Enterance, &UILocationItem::Tower_Portal, &UILocationItem::Tower_Friend,
                    &UILocationItem::Tower_Quest_Complete, &UILocationItem::Tower_Quest_Accept,
                    &UILocationItem::Tower_SOS, &UILocationItem::Tower_Boss}) {
    engine::Image* from = (look.*icon).Get();
    engine::Image* to = (this->*icon).Get();
    if (from && to && from->sprite()) to->SetSprite(from->sprite());
  }
}

// Puts the colour back to white as well, since SetType may have left a tint or a faded alpha on an
// icon.
void UILocationItem::ResetIcon() {
  for (const auto* image : {&Tower_Enterance, &Tower_Portal, &Tower_Friend, &Tower_Quest_Complete, &Tower_Quest_Accept,
                            &Tower_SOS, &Tower_Boss}) {
    if (engine::Image* i = image->Get()) {
      i->sceneObject()->SetActive(false);
      i->SetColor(engine::Color::White());
    }
  }
  if (UIPartyIcon* party = Tower_Party.Get()) party->sceneObject()->SetActive(false);
}

void UILocationItem::SetType(LocationNaviItemType kind, float r, float g, float b, float a, bool /*isBossEffect*/,
                             int partyNumber) {
  party_index = partyNumber;
  type = kind;
  ResetIcon();
  // The entrance icon stands for the whole set: without it the marker counts as not built and
  // shows nothing.
  if (!Tower_Enterance.Get()) return;
  if (kind == LocationNaviItemType::Party) {
    if (UIPartyIcon* party = Tower_Party.Get()) party->ShowPartyIcon(true, partyNumber);
    return;
  }
  engine::Image* image = IconOf(kind);
  if (!image) return;
  image->sceneObject()->SetActive(true);
  image->SetColor(engine::Color(r, g, b, a));
}

// Passes the stored party_index on, so a party marker keeps its number. Party gives null although
// its icon shows, because that icon is a UIPartyIcon and not an Image.
engine::Image* UILocationItem::SetType(LocationNaviItemType kind, bool isBossEffect) {
  SetType(kind, 1, 1, 1, 1, isBossEffect, party_index);
  return IconOf(kind);
}

void UILocationItem::UpdatePos(float addCamDgree) {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return;
  // For Marking the reference is the origin, so itemPosition itself is taken as the offset from
  // the centre.
  const engine::Vector3 ref = type == LocationNaviItemType::Marking ? engine::Vector3() : self->Position();
  // A member whose actor can't be found leaves the marker at its last known position.
  if (party_id > 0)
    if (MirelActor* member = MirelActorManager::GetActor(party_id)) itemPosition = member->Position();
  const float dx = itemPosition.x - ref.x;
  const float dz = itemPosition.z - ref.z;
  const float distance = std::sqrt(dx * dx + dz * dz);
  if (IsScaleWithDistanceType()) SetScaleWithDistance(distance);
  // Markers beyond maxDist stay on the rim. With the defaults and no camera turn, an offset of 30
  // and 40 gives distance 50, direction (0.6, 0.8) and local position (70.8, 94.4), which is 118
  // from the centre.
  const float r = std::min(distance, maxDist);
  // At nearly zero distance the direction is the zero vector, which avoids a division by zero and
  // puts the marker at the centre.
  const engine::Vector3 direction = distance > 0.00001f ? engine::Vector3(dx / distance, 0, dz / distance) : engine::Vector3();
  const engine::Vector3 turned = engine::Quaternion::Euler(0, -addCamDgree, 0) * direction;
  transform()->SetLocalPosition({distRatio * r * turned.x, distRatio * r * turned.z, 0});
}

// Bounds belong to the farther step: 20 gives 0.9 and 50 gives 0.8.
void UILocationItem::SetScaleWithDistance(float distance) {
  const float scale = distance < 20.0f ? 1.0f : distance < 50.0f ? 0.9f : 0.8f;
  transform()->SetLocalScale({scale, scale, scale});
}

void UILocationItem::SetDgreeToPosition(float dgree) {
  // fmod keeps the sign, so negative angles are lifted by 360 before the upper half is folded
  // down: 270 becomes -90, and -450 becomes -90, then 270, then -90.
  float a = std::fmod(dgree, 360.0f);
  if (a < 0.0f) a += 360.0f;
  float x = a > 180.0f ? a - 360.0f : a;
  if (type != LocationNaviItemType::None && type != LocationNaviItemType::Marking) x = std::clamp(x, -180.0f, 180.0f);
  const engine::Vector3 local = transform()->localPosition();
  item_pos = engine::Vector3(x, local.y, local.z);
  transform()->SetLocalPosition(item_pos * pos_ratio);
}

void UILocationItem::SetPosX(float value) {
  engine::Vector3 local = transform()->localPosition();
  local.x = value;
  transform()->SetLocalPosition(local);
}

// Leaves type and itemPosition as they are; both are written again when the marker is next handed
// out.
void UILocationItem::Reset() {
  ResetIcon();
  party_index = 0;
  aid = -1;
  party_id = -1;
  actor_key = -1;
  if (engine::Transform* icon = Icon.Get()) icon->SetLocalScale({1, 1, 1});
  portalIdentifier = nullptr;
  party_cuid.clear();
}
