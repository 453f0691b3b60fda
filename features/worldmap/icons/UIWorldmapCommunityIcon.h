#pragma once

#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/worldmap/map/WorldmapIconType.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine
class UIWorldmapCommunityIconItem;

// The world map's screen icons: one item per guid over a 3D anchor placed
// under a map model, each moved every frame to its anchor's screen point
// as the map's camera sees it. A tap on an NPC's icon walks there; the own
// icon's stop removes the move-target icons. Main thread only.
class UIWorldmapCommunityIcon : public engine::Behaviour {
 public:
  static constexpr const char* kCommonTemplate = "GUI/Templates/WorldMap/UIWorldmapCommunityIconItem.template";
  static constexpr const char* kPartyTemplate = "GUI/Templates/WorldMap/UICommunityPartyIconItem.template";
  static constexpr const char* kQuestTemplate = "GUI/Templates/WorldMap/UICommunityQuestIconItem.template";
  static constexpr float kOffScreenX = -10000.0f;
  static constexpr std::size_t kTypeCount = static_cast<std::size_t>(WorldmapIconType::MAX);

  // The layer with a screen parent per icon type under `parent`.
  static UIWorldmapCommunityIcon* Build(engine::Transform& parent);
  static const char* TemplateOf(WorldmapIconType type);

  void Init();
  UIWorldmapCommunityIconItem* ShowIcon(const std::string& guid, WorldmapIconType type, const engine::Vector3& pos,
                                        engine::Transform* anchorParent, const std::string& spritePath,
                                        const std::vector<std::any>& extra);
  UIWorldmapCommunityIconItem* GetItemByGuid(const std::string& guid) const;
  void HideAll();
  void HideByTypeAll(WorldmapIconType type);
  void HideByGuid(const std::string& guid);
  void HideByContainGuid(const std::string& text);
  // Every quest marker of that quest (matched by the quest id each marker
  // was made with, not by its guid's text).
  void HideQuestMarkers(const std::string& questId);
  static void OnClickNPCEvent(const std::string& npcGuid);
  const std::vector<engine::Ref<UIWorldmapCommunityIconItem>>& Items() const { return lstCommunityIconItem; }
  // Moves every icon to its anchor's screen point.
  void FollowMap();

  std::array<engine::Ref<engine::Transform>, kTypeCount> _parentArray;
  // Opens the icon detail of a quest icon's capsule (the panel's).
  std::function<void(const std::string& cuid)> onOpenQuestDetail;

 protected:
  void LateUpdate() override;

 private:
  UIWorldmapCommunityIconItem* Create(const std::string& guid, WorldmapIconType type, engine::Transform* anchorParent,
                                      const std::string& spritePath, const std::vector<std::any>& extra);
  void RemoveAt(std::size_t index);
  static engine::Camera* MapCamera();

  std::vector<engine::Ref<UIWorldmapCommunityIconItem>> lstCommunityIconItem;
  bool _isInit = false;
};
