#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/hud/field/LocationNaviItemType.h"
#include "ui/hud/target/UIPartyIcon.h"

class MirelPortalIdentifier;
namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One marker of the compass: a portal, a party member, a quest NPC or a
// player who needs rescue, placed around the centre by its horizontal
// direction and distance from the player and turned with the camera.
class UILocationItem : public engine::Behaviour {
 public:
  // A marker under `parent`, with one icon per kind.
  static UILocationItem* Build(engine::Transform* parent);

  void SetType(LocationNaviItemType type, float r, float g, float b, float a, bool isBossEffect, int partyNumber);
  // Full white; the shown image, none for kinds without one.
  engine::Image* SetType(LocationNaviItemType type, bool isBossEffect);
  void UpdatePos(float addCamDgree);
  void SetScaleWithDistance(float distance);
  void SetDgreeToPosition(float dgree);
  void SetPosX(float value);
  void Reset();
  void ResetIcon();
  bool IsScaleWithDistanceType() const { return type == LocationNaviItemType::Portal; }
  // The image shown for the kind, none for kinds without one.
  engine::Image* IconOf(LocationNaviItemType kind) const;
  // Gives each icon the picture the same icon of `look` has (the marker the
  // compass's template dressed).
  void TakeIconsOf(const UILocationItem& look);

  LocationNaviItemType type = LocationNaviItemType::None;
  engine::Ref<MirelPortalIdentifier> portalIdentifier;
  engine::Vector3 itemPosition;
  int party_index = 0;
  std::int64_t party_id = -1;
  int actor_key = -1;
  std::string party_cuid;
  std::int64_t aid = -1;
  float pos_ratio = 1.0f;
  engine::Vector3 item_pos;
  float maxDist = 50.0f;
  float distRatio = 2.36f;

  engine::Ref<engine::Image> Tower_Enterance;
  engine::Ref<engine::Image> Tower_Portal;
  engine::Ref<engine::Image> Tower_Friend;
  engine::Ref<engine::Image> Tower_Quest_Complete;
  engine::Ref<engine::Image> Tower_Quest_Accept;
  engine::Ref<engine::Image> Tower_SOS;
  engine::Ref<engine::Image> Tower_Boss;
  engine::Ref<UIPartyIcon> Tower_Party;
  engine::Ref<engine::Transform> Icon;
};
