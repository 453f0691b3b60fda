/*
 * Shows icons over the world map, each known by its guid and tied to an anchor object in the map.
 * ShowIcon finds or creates the icon and moves its anchor; LateUpdate then puts each icon whose
 * anchor still exists at that anchor's screen point. The list of Refs is the shared state: the
 * Hide calls erase from it through RemoveAt, and lookups pass over icons destroyed elsewhere. When
 * the icon of type MY comes to rest, the MOVE_POINT icons are removed.
 */
#include "features/worldmap/icons/UIWorldmapCommunityIcon.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "features/worldmap/icons/UIWorldmapCommunityIconItem.h"
#include "services/AssetsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/UiParts.h"

namespace {

constexpr const char* kTag = "UIWorldmapCommunityIcon";
// Compared with a squared distance, so it stands for 0.1 screen units: 0.05 apart gives 0.0025 and
// counts as still, 0.2 gives 0.04 and counts as moving.
constexpr float kMoveEpsilon = 0.01f;
// Indexed by the icon type's value, so the order must match WorldmapIconType and there must be a
// name for each of the kTypeCount slots.
constexpr const char* kParentNames[] = {"MY", "FRIEND", "PARTY", "QUEST_ACTIVE", "QUEST_COMPLETABLE", "NPC", "MOVE_POINT"};
constexpr engine::Vector2 kScreen{1920, 1080};

}  // namespace

UIWorldmapCommunityIcon* UIWorldmapCommunityIcon::Build(engine::Transform& parent) {
  engine::SceneObject* root = UiParts::Rect(&parent, "uiWorldmapCommunityIcon", kScreen);
  auto* layer = root->AddComponent<UIWorldmapCommunityIcon>();
  for (std::size_t i = 0; i < kTypeCount; ++i)
    layer->_parentArray[i] = UiParts::Rect(root->transform(), kParentNames[i], kScreen)->transform();
  return layer;
}

const char* UIWorldmapCommunityIcon::TemplateOf(WorldmapIconType type) {
  if (type == WorldmapIconType::PARTY) return kPartyTemplate;
  if (type == WorldmapIconType::QUEST_ACTIVE) return kQuestTemplate;
  return kCommonTemplate;
}

void UIWorldmapCommunityIcon::Init() {
  if (_isInit) return;
  _isInit = true;
  lstCommunityIconItem.clear();
}

// A guid already shown keeps its type, sprite and extra data, and only its anchor moves. Returns
// null when no icon could be created.
UIWorldmapCommunityIconItem* UIWorldmapCommunityIcon::ShowIcon(const std::string& guid, WorldmapIconType type,
                                                               const engine::Vector3& pos,
                                                               engine::Transform* anchorParent,
                                                               const std::string& spritePath,
                                                               const std::vector<std::any>& extra) {
  Init();
  UIWorldmapCommunityIconItem* item = GetItemByGuid(guid);
  if (!item) item = Create(guid, type, anchorParent, spritePath, extra);
  if (!item) return nullptr;
  if (engine::SceneObject* anchor = item->Anchor()) anchor->transform()->SetLocalPosition(pos);
  return item;
}

UIWorldmapCommunityIconItem* UIWorldmapCommunityIcon::Create(const std::string& guid, WorldmapIconType type,
                                                             engine::Transform* anchorParent,
                                                             const std::string& spritePath,
                                                             const std::vector<std::any>& extra) {
  const std::size_t slot = static_cast<std::size_t>(type);
  // A larger value would index past _parentArray; a negative one becomes huge in the cast and is
  // caught too.
  if (slot >= kTypeCount) return nullptr;
  engine::SceneObject* object = AssetsFace::Get().Instantiate(TemplateOf(type));
  if (!object) {
    engine::Log::Warning(kTag, "no icon template {}", TemplateOf(type));
    return nullptr;
  }
  auto* item = object->GetComponent<UIWorldmapCommunityIconItem>();
  if (!item) item = UIWorldmapCommunityIconItem::Build(*object);
  engine::Transform* parent = _parentArray[slot].Get();
  object->transform()->SetParent(parent ? parent : sceneObject()->transform(), false);
  item->SetAnchor(engine::SceneObject::Create("communityIconItem", anchorParent));
  // The icon may outlive the layer, so its callback holds a Ref. The layer's own handler is read
  // when the callback runs, so it can be set after the icon was made.
  engine::Ref<UIWorldmapCommunityIcon> self(this);
  item->onOpenQuestDetail = [self](const std::string& cuid) {
    UIWorldmapCommunityIcon* layer = self.Get();
    if (layer && layer->onOpenQuestDetail) layer->onOpenQuestDetail(cuid);
  };
  item->SetData(type, guid, spritePath, &UIWorldmapCommunityIcon::OnClickNPCEvent, extra);
  object->transform()->SetPosition(engine::Vector3(kOffScreenX, 0.0f, 0.0f));
  lstCommunityIconItem.emplace_back(item);
  return item;
}

UIWorldmapCommunityIconItem* UIWorldmapCommunityIcon::GetItemByGuid(const std::string& guid) const {
  for (const auto& ref : lstCommunityIconItem)
    if (UIWorldmapCommunityIconItem* item = ref.Get(); item && item->Guid() == guid) return item;
  return nullptr;
}

// The index must be in range. If the icon was already destroyed, only its list slot goes.
void UIWorldmapCommunityIcon::RemoveAt(std::size_t index) {
  if (UIWorldmapCommunityIconItem* item = lstCommunityIconItem[index].Get())
    engine::Object::Destroy(item->sceneObject());
  lstCommunityIconItem.erase(lstCommunityIconItem.begin() + static_cast<std::ptrdiff_t>(index));
}

void UIWorldmapCommunityIcon::HideAll() {
  // Going backwards, an erase shifts only slots already visited, and an empty list ends the loop
  // at once.
  for (std::size_t i = lstCommunityIconItem.size(); i-- > 0;) RemoveAt(i);
}

void UIWorldmapCommunityIcon::HideByTypeAll(WorldmapIconType type) {
  for (std::size_t i = lstCommunityIconItem.size(); i-- > 0;) {
    UIWorldmapCommunityIconItem* item = lstCommunityIconItem[i].Get();
    // Slots of icons that were destroyed elsewhere are cleared out along the way, whatever type
    // was asked for.
    if (!item || item->IconType() == type) RemoveAt(i);
  }
}

void UIWorldmapCommunityIcon::HideByGuid(const std::string& guid) {
  for (std::size_t i = 0; i < lstCommunityIconItem.size(); ++i) {
    UIWorldmapCommunityIconItem* item = lstCommunityIconItem[i].Get();
    // Stopping at the first match is enough, as ShowIcon makes no second icon for a guid it finds
    // in the list.
    if (item && item->Guid() == guid) return RemoveAt(i);
  }
}

// Removes the first icon whose guid contains the text, not all of them; an empty text matches the
// first live icon.
void UIWorldmapCommunityIcon::HideByContainGuid(const std::string& text) {
  for (std::size_t i = 0; i < lstCommunityIconItem.size(); ++i) {
    UIWorldmapCommunityIconItem* item = lstCommunityIconItem[i].Get();
    if (item && item->Guid().find(text) != std::string::npos) return RemoveAt(i);
  }
}

// Several markers may belong to one quest, so the whole list is walked.
void UIWorldmapCommunityIcon::HideQuestMarkers(const std::string& questId) {
  for (std::size_t i = lstCommunityIconItem.size(); i-- > 0;) {
    UIWorldmapCommunityIconItem* item = lstCommunityIconItem[i].Get();
    if (item && item->IconType() == WorldmapIconType::QUEST_ACTIVE && item->QuestId() == questId) RemoveAt(i);
  }
}

// Only the guid is filled in; the other arguments are zero, false or default.
void UIWorldmapCommunityIcon::OnClickNPCEvent(const std::string& npcGuid) {
  WorldMapFace::Get().SendTTowermapDestReq(0, 0, false, std::string(), npcGuid, 0, 0, 0, engine::Vector3());
}

engine::Camera* UIWorldmapCommunityIcon::MapCamera() { return WorldMapFace::Get().WorldmapCamera(); }

void UIWorldmapCommunityIcon::LateUpdate() { FollowMap(); }

void UIWorldmapCommunityIcon::FollowMap() {
  if (lstCommunityIconItem.empty()) return;
  engine::Camera* camera = MapCamera();
  if (!camera) return;
  bool myIconStopped = false;
  for (const auto& ref : lstCommunityIconItem) {
    UIWorldmapCommunityIconItem* item = ref.Get();
    engine::SceneObject* anchor = item ? item->Anchor() : nullptr;
    if (!anchor) continue;
    engine::Transform* at = item->sceneObject()->transform();
    const engine::Vector3 p = camera->WorldToScreenPoint(anchor->transform()->position());
    if (item->IconType() == WorldmapIconType::MY) {
      // The transform still holds the point set in the previous pass, so this comparison must come
      // before SetPosition below.
      const float d = (at->position() - p).SqrMagnitude();
      if (item->IsMove && d < kMoveEpsilon) {
        item->IsMove = false;
        myIconStopped = true;
      } else if (d > kMoveEpsilon && !item->IsMove) {
        item->IsMove = true;
      }
    }
    at->SetPosition(p);
  }
  // Done after the loop, because the removal erases from the list being walked.
  if (myIconStopped) HideByTypeAll(WorldmapIconType::MOVE_POINT);
}
