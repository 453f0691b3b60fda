/*
 * Decides which icons the world map shows and where they go, and hands them to optional display
 * callbacks, one set for icons on the map and one for plates. The updates for the player, party,
 * friends and quests filter with IsCheckShow by area, floor and tower, then GetIconDisposeInfo
 * turns the position into map coordinates and picks the parent. Nothing is added unless the map is
 * open and shown, whereas the hide calls work at any time. Party and friend updates clear their
 * type and build it again, quest markers are redrawn from a stored list, and NPC icons are cleared
 * when the viewed place changes.
 */
#include "features/worldmap/map/MirelWorldmapPositionIcon.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "data/rows/GameActionMenuData.h"
#include "data/rows/GameActorData.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "features/worldmap/data/TTowerNPCInfoData.h"
#include "features/worldmap/map/MirelWorldmap.h"
#include "features/worldmap/map/MirelWorldmapModelLoader.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/GuildsPartiesFace.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kPositionIconTag = "MirelWorldmapPositionIcon";
// Added to a plate's height after the position is converted. The field lift is therefore in units
// already scaled down by POS_SCALE, while the other two are in unscaled units.
constexpr float kUnionHeadInfoLift = 45.0f;
constexpr float kTowerHeadInfoLift = 26.0f;
constexpr float kFieldHeadInfoLift = 6.0f;

engine::Vector3 Vec(const KVNF::Position& p) { return engine::Vector3(p.x(), p.y(), p.z()); }

}  // namespace

// The NPC's service icon: the first ability icon of its class's action
// menu row; empty without one.
std::string MirelWorldmapPositionIcon::NpcIconPath(int actorKey) {
  // Goes from the actor to its class and from there to the menu row. A gap at any step gives an
  // empty path, which RefreshNPC takes as no icon for this NPC.
  const GameActorData::Ptr actor = GameActorData::Find(actorKey);
  if (!actor) return {};
  const GameActionMenuData::Ptr menu = GameActionMenuData::FindByKlass(actor->klass);
  if (!menu || !menu->abilityIcon || menu->abilityIcon->empty()) return {};
  const std::string name = menu->abilityIcon->front().str();
  // The icon name picks an asset: a plain name only.
  if (!MirelWorldmapModelLoader::IsSafeAssetName(name)) return {};
  std::string path(kNpcIconPath);
  // Swaps the three characters of "{0}" for the name. The template must contain them, as replace
  // throws when find comes back with npos.
  path.replace(path.find("{0}"), 3, name);
  return path;
}

// The gate for adding icons. IsCheckShow and GetModifyFloorHeight ask for less: an open map is
// enough for them, even when it is not shown.
bool MirelWorldmapPositionIcon::CanShow() const { return _worldmap.IsOpen() && _worldmap.IsShow(); }

// Forgets the viewed place without hiding anything. The next ResetNPCIcon then finds a difference
// and clears the NPC icons.
void MirelWorldmapPositionIcon::Reset() {
  _curNPCIconFloor = -1;
  _curNPCIconAreaType = MirelAreaType::None;
  _curNPCIconTowerKey = -1;
}

// Clears the NPC icons only when the floor, the area or the tower differs from the last call.
// Repeated refreshes of one floor leave them in place, while scrolling from floor 5 to 6 removes
// those of floor 5.
void MirelWorldmapPositionIcon::ResetNPCIcon() {
  const int floor = _worldmap.GetPhysicalFloor();
  const MirelAreaType area = _worldmap.GetAreaType();
  const int tower = _worldmap.GetCurrentTowerKey();
  if (floor == _curNPCIconFloor && area == _curNPCIconAreaType && tower == _curNPCIconTowerKey) return;
  _curNPCIconFloor = floor;
  _curNPCIconAreaType = area;
  _curNPCIconTowerKey = tower;
  HideByTypeAll(WorldmapIconType::NPC);
}

void MirelWorldmapPositionIcon::RefreshNPC() {
  const std::optional<std::vector<TTowerNPCInfoData>> npcs = _worldmap.GetCurAreaNPCInfoData();
  // Runs even when there is no NPC data, so that icons of the floor just left do not stay on the
  // new one.
  ResetNPCIcon();
  if (npcs)
    for (const TTowerNPCInfoData& npc : *npcs) {
      const std::string icon = NpcIconPath(npc.actor_key);
      // local_pos is an offset within the capsule, so the two are added to get the NPC's place in
      // the stage.
      if (!icon.empty()) AddIcon(npc.cpos + npc.local_pos, npc.guid, WorldmapIconType::NPC, icon);
    }
  if (CanShow() && displays_.refreshNPCLocation) displays_.refreshNPCLocation();
}

void MirelWorldmapPositionIcon::AddIcon(const engine::Vector3& position, const std::string& guid,
                                        WorldmapIconType type, const std::string& spritePath) {
  if (!CanShow() || !displays_.showIcon) return;
  engine::Vector3 at;
  engine::Transform* parent = nullptr;
  if (!GetIconDisposeInfo(position, type, at, parent, false)) return;
  displays_.showIcon(guid, type, at, parent, spritePath, {});
}

// For icons without a sprite path of their own; extra carries what the display needs for the type.
// Party members pass their index, and quests pass number, status, quest id and capsule id in that
// order, so a change of order has to be made on both sides. Unlike AddIcon, this also requires the
// layer.
void MirelWorldmapPositionIcon::ShowCommunityIcon(const engine::Vector3& position, const std::string& guid,
                                                  WorldmapIconType type, const std::vector<std::any>& extra) {
  engine::Vector3 at;
  engine::Transform* parent = nullptr;
  if (!GetIconDisposeInfo(position, type, at, parent, false) || !HasLayer() || !displays_.showIcon) return;
  displays_.showIcon(guid, type, at, parent, std::string(), extra);
}

// Takes hitPos as it is, since a hit on the map model is already in displayed coordinates, and so
// skips the conversion the other icons go through. One fixed guid is used for each target, and
// placeIcon passes the position again under that guid.
void MirelWorldmapPositionIcon::ShowMoveTargetIcon(const engine::Vector3& hitPos) {
  engine::Transform* parent = nullptr;
  if (!GetIconParent(parent) || !displays_.showIcon) return;
  displays_.showIcon(kMoveTargetGuid, WorldmapIconType::MOVE_POINT, hitPos, parent, std::string(), {});
  if (displays_.placeIcon) displays_.placeIcon(kMoveTargetGuid, hitPos);
}

// Callers pass the capsule's position without the offset inside it, so the plates of everyone in
// one capsule get the same spot.
void MirelWorldmapPositionIcon::ShowHeadInfoIcon(const engine::Vector3& position, const std::string& cuid,
                                                 const std::string& guid, WorldmapIconType type) {
  engine::Vector3 at;
  engine::Transform* parent = nullptr;
  if (!GetIconDisposeInfo(position, type, at, parent, true) || !displays_.addPlateIcon) return;
  displays_.addPlateIcon(cuid, guid, at, parent, type);
}

void MirelWorldmapPositionIcon::UpdateControlActorIcon() {
  if (!CanShow()) return;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const std::optional<MirelActorInfo> self = actors.GetActor(actors.ControlActorId());
  if (!self || self->curCUID.empty()) return;
  // On the world view the player is marked on their tower's summary entry. The code then runs on,
  // but IsCheckShow refuses the World area, so no map icon follows.
  if (_worldmap.GetAreaType() == MirelAreaType::World) {
    const std::optional<MirelTowerFloor> at = actors.ControlActorTowerFloor();
    if (displays_.setSummaryCommunityIconUI && at)
      displays_.setSummaryCommunityIconUI(at->towerKey, WorldmapIconType::MY, true);
  }
  const std::optional<MirelTowerFloor> at = actors.ControlActorTowerFloor();
  // Without a tower floor 0 is passed, which does no harm in the union, where IsCheckShow compares
  // the stage alone.
  const int floor = at ? at->floor : 0;
  const StageType stage = MirelUtil::AreaToStage(static_cast<MirelAreaType>(actors.GetAreaType()));
  if (!IsCheckShow(self->curCUID, floor, stage)) return;
  ShowCommunityIcon(actors.Position(actors.ControlActorId()), kControlActorGuid, WorldmapIconType::MY, {});
}

void MirelWorldmapPositionIcon::UpdatePartyMembersIcon() {
  if (!CanShow()) return;
  // Cleared first, so that members who left the party or went to another floor lose their icons;
  // the loop adds back those who still belong here.
  HideByTypeAll(WorldmapIconType::PARTY);
  ActorsFace& actors = ActorsFace::Get();
  int index = 0;
  for (const KVNF::PartyMember* member : GuildsPartiesFace::Get().GetPartyMembersWithoutMe()) {
    // Counts each entry, including those skipped below, so a number follows the place in the party
    // list. If the second of three is skipped, the third still gets 3. It is used when the member
    // has no index of its own.
    ++index;
    if (!member || member->id() == actors.ControlActorId()) continue;
    if (const auto actor = actors.GetActor(member->id()); actor && actor->actorTypeValue == ActorsFace::STONE_MONSTER) continue;
    // Removes icons of other types under this guid as well, such as the friend icon of someone who
    // has just joined the party. It comes before the visibility check, so it also applies to
    // members who are elsewhere.
    HideByGuid(member->guid());
    const StageType stage = static_cast<StageType>(member->stagetype());
    if (!IsCheckShow(member->cuid(), MirelWorldmap::FloorOfCapsule(member->cuid()), stage)) continue;
    ShowCommunityIcon(Vec(member->pos()) + Vec(member->local_pos()), member->guid(), WorldmapIconType::PARTY,
                      {std::any(member->has_index() ? member->index() : index)});
    ShowHeadInfoIcon(Vec(member->pos()), member->cuid(), member->guid(), WorldmapIconType::PARTY);
  }
}

void MirelWorldmapPositionIcon::UpdateFriendsIcon() {
  if (!CanShow()) return;
  HideByTypeAll(WorldmapIconType::FRIEND);
  const std::vector<const KVNF::PartyMember*> party = GuildsPartiesFace::Get().GetPartyMembersWithoutMe();
  // A friend who is in the party is left to the party update; otherwise the same person would be
  // marked twice.
  const auto inParty = [&party](const std::string& guid) {
    return std::any_of(party.begin(), party.end(), [&](const KVNF::PartyMember* m) { return m && m->guid() == guid; });
  };
  const MirelAreaType area = _worldmap.GetAreaType();
  for (const ChatFace::FriendLocation& friendAt : ChatFace::Get().GetFriendLocations()) {
    if (inParty(friendAt.guid)) continue;
    const auto stage = static_cast<StageType>(friendAt.stageType);
    if (!MirelUtil::IsSameAreaType(stage, area) || !IsCheckShow(friendAt.cuid, friendAt.floor, stage)) continue;
    ShowCommunityIcon(friendAt.capsulePos + friendAt.localPos, friendAt.guid, WorldmapIconType::FRIEND, {});
    ShowHeadInfoIcon(friendAt.capsulePos, friendAt.cuid, friendAt.guid, WorldmapIconType::FRIEND);
  }
}

// Stores the list even when the map cannot show it, so a later UpdateQuestMarkers can draw it. A
// finished quest has to be listed with active false for its markers to be removed here, as a quest
// absent from the list is not visited.
void MirelWorldmapPositionIcon::SetQuestMarkers(std::vector<WorldmapQuestMarkers> quests) {
  _questMarkers = std::move(quests);
  UpdateQuestMarkers();
}

void MirelWorldmapPositionIcon::UpdateQuestMarkers() {
  if (!CanShow()) return;
  for (const WorldmapQuestMarkers& quest : _questMarkers) {
    if (quest.active)
      UpdateQuestIcon(quest);
    else
      HideQuestMarkers(quest.quest_id);
  }
}

void MirelWorldmapPositionIcon::UpdateQuestIcon(const WorldmapQuestMarkers& quest) {
  for (const WorldmapQuestMarkerUnit& unit : quest.units) {
    if (!IsCheckShow(unit.cuid, quest.floor, static_cast<StageType>(unit.stage_type))) continue;
    // Positions and guids are parallel lists, and the loop stops at the shorter one: three
    // positions with two guids give two markers.
    for (std::size_t i = 0; i < unit.pos.size() && i < unit.guid.size(); ++i) {
      ShowCommunityIcon(unit.cpos + unit.pos[i], unit.guid[i], WorldmapIconType::QUEST_ACTIVE,
                        {std::any(quest.quest_number), std::any(quest.quest_status), std::any(quest.quest_id),
                         std::any(unit.cuid)});
      // The plate goes under the quest id and not the marker's guid, which lets HideQuestMarkers
      // remove it by the id alone.
      ShowHeadInfoIcon(unit.cpos, unit.cuid, quest.quest_id, WorldmapIconType::QUEST_ACTIVE);
    }
  }
}

// The hide is not redundant: UpdatePartyMembersIcon returns before its own clearing when the map
// cannot show, and the old icons must go in that case too.
void MirelWorldmapPositionIcon::HidePartyMemberIcon() {
  HideByTypeAll(WorldmapIconType::PARTY);
  UpdatePartyMembersIcon();
}

// Icons and plates are separate displays, so each hide method has to tell both. Either callback
// may be empty without stopping the other.
void MirelWorldmapPositionIcon::HideAll() {
  if (displays_.hideAll) displays_.hideAll();
  if (displays_.clearPlates) displays_.clearPlates();
}

void MirelWorldmapPositionIcon::HideByTypeAll(WorldmapIconType type) {
  if (displays_.hideByTypeAll) displays_.hideByTypeAll(type);
  if (displays_.removePlatesByType) displays_.removePlatesByType(type);
}

void MirelWorldmapPositionIcon::HideByGuid(const std::string& guid) {
  if (displays_.hideByGuid) displays_.hideByGuid(guid);
  if (displays_.removePlateByGuid) displays_.removePlateByGuid(guid);
}

void MirelWorldmapPositionIcon::HideByContainGuid(const std::string& text) {
  if (displays_.hideByContainGuid) displays_.hideByContainGuid(text);
  if (displays_.removePlateByContainGuid) displays_.removePlateByContainGuid(text);
}

// A quest leaves with all its markers: removing the first marker whose
// guid holds the quest id would leave its other points on the map, and
// would take a marker of another quest whose id holds this one (quest
// "main_1" inside "main_10_0_0_0"). Plates mark the quest by its id alone.
void MirelWorldmapPositionIcon::HideQuestMarkers(const std::string& questId) {
  if (displays_.hideQuestMarkers) displays_.hideQuestMarkers(questId);
  if (displays_.removePlateByGuid) displays_.removePlateByGuid(questId);
}

void MirelWorldmapPositionIcon::SetActiveCommnityIcon(bool value) {
  engine::Log::Error(kPositionIconTag, "SetActiveCommnityIcon - value : {0}", value);
  if (displays_.setActiveLayer) displays_.setActiveLayer(value);
}

// True means that the map can show icons, not that a parent was found: on the world view the
// result is true with a null parent, so callers have to pass a null on.
bool MirelWorldmapPositionIcon::GetIconParent(engine::Transform*& parent) const {
  parent = nullptr;
  if (!CanShow()) return false;
  switch (_worldmap.GetAreaType()) {
    case MirelAreaType::Union: parent = _worldmap.UnionMapTransform(); break;
    case MirelAreaType::Tower: parent = _worldmap.TowerMapTransform(); break;
    case MirelAreaType::Field: parent = _worldmap.GetCurrentFloorFieldModelParent(true); break;
    default: break;
  }
  return true;
}

float MirelWorldmapPositionIcon::GetModifyFloorHeight(float add) const {
  return _worldmap.IsOpen() ? _worldmap.GetModifyFloorHeight(add) : 0.0f;
}

// Tells whether something in the given capsule belongs to the view on screen. The union needs only
// a matching stage; a tower or field also needs the same floor and the same tower, so a member on
// floor 12 is hidden while the map shows floor 13. Other areas and an empty capsule id give false.
bool MirelWorldmapPositionIcon::IsCheckShow(const std::string& cuid, int floor, StageType stageType) const {
  if (cuid.empty() || !_worldmap.IsOpen()) return false;
  const MirelAreaType area = _worldmap.GetAreaType();
  switch (area) {
    case MirelAreaType::Union:
      return stageType == StageType::UNION;
    case MirelAreaType::Tower:
    case MirelAreaType::Field: {
      // Dungeon stages appear on the tower map and field stages on the field map, so two players
      // on the same floor number can be on different maps.
      const StageType wanted = area == MirelAreaType::Tower ? StageType::DUNGEON : StageType::FIELD;
      // The tower is worked out from the capsule id, because equal floor numbers occur in more
      // than one tower.
      return floor == _worldmap.GetPhysicalFloor() && stageType == wanted &&
             MirelUtil::TowerKeyOfCapsule(cuid) == _worldmap.GetCurrentTowerKey();
    }
    default:
      return false;
  }
}

// Turns a stage position into the icon's place and parent. On false, out is zero and parent is
// null; on true, the parent can still be null.
bool MirelWorldmapPositionIcon::GetIconDisposeInfo(const engine::Vector3& position, WorldmapIconType type,
                                                   engine::Vector3& out, engine::Transform*& parent,
                                                   bool isHeadInfo) const {
  out = engine::Vector3();
  parent = nullptr;
  if (!CanShow()) return false;
  const MirelAreaType area = _worldmap.GetAreaType();
  if (area == MirelAreaType::Union || area == MirelAreaType::Tower) {
    engine::Transform* unionMap = _worldmap.UnionMapTransform();
    // Falls back to the tower map's transform when the union map has none.
    parent = area == MirelAreaType::Union && unionMap ? unionMap : _worldmap.TowerMapTransform();
    out = position;
    // Stage heights grow with the floor while the icon sits on the one model on display, so the
    // floor's height is taken off and the height within the floor remains.
    out.y -= _worldmap.GetModifyFloorHeight(15.0f);
    if (isHeadInfo) out.y += area == MirelAreaType::Union ? kUnionHeadInfoLift : kTowerHeadInfoLift;
    return true;
  }
  if (area == MirelAreaType::Field) {
    // The player's own icon needs the stage data of the tower they stand in; other types do not.
    if (type == WorldmapIconType::MY && !_worldmap.ControlActorTowerStageData()) return false;
    parent = _worldmap.GetCurrentFloorFieldModelParent(true);
    const float s = MirelWorldmap::POS_SCALE;
    // The floor's height comes off before scaling, since both heights are in stage units. With a y
    // of 45 and a floor height of 40, the icon lies at 5 * s, and a plate 6 above that.
    out = engine::Vector3(position.x * s, (position.y - _worldmap.GetModifyFloorHeight(20.0f)) * s, position.z * s);
    if (isHeadInfo) out.y += kFieldHeadInfoLift;
    return true;
  }
  // On the remaining areas, such as the world view, the position passes through unchanged with no
  // parent.
  out = position;
  return true;
}
