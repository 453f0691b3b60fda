#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "features/worldmap/map/WorldmapIconType.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine
class UIPartyIcon;
class UIQuestIcon;

// One marker of the world map's icon layer: an image (or a party mark or a
// quest number) over a 3D anchor under a map model, its look set by the
// marker's type. NPC markers answer a tap with the listener; the anchor
// goes with the item.
class UIWorldmapCommunityIconItem : public engine::Behaviour {
 public:
  static constexpr const char* kMySprite = "UI/Mirel/world_map/2022_qb_world_map_n_my.png";
  static constexpr const char* kFriendSprite = "UI/Mirel/world_map/ingame_n_party_icon_03.png";
  static constexpr const char* kMovePointSubSprite = "UI/Mirel/world_map/2022_qb_world_map_n_icon_11.png";

  // The item's pieces on an icon template's root (a template without the
  // item gets them here).
  static UIWorldmapCommunityIconItem* Build(engine::SceneObject& root);
  static void RegisterTemplates();

  void SetData(WorldmapIconType type, const std::string& guid, const std::string& spritePath,
               std::function<void(const std::string&)> callback, const std::vector<std::any>& extra);
  void SetButtonEnable(bool enable);
  void ResetSubIconObject();
  void LoadSprite(const std::string& path);
  void SetSubIconObject(const std::string& path);
  void SetAnchor(engine::SceneObject* anchor) { _posObject = engine::Ref<engine::SceneObject>(anchor); }
  engine::SceneObject* Anchor() const { return _posObject.Get(); }

  bool IsMove = false;
  WorldmapIconType IconType() const { return _iconType; }
  const std::string& Guid() const { return _guid; }
  bool IsShow() const { return _isShow; }
  const std::string& QuestId() const { return _quest_id; }
  const std::string& Cuid() const { return _cuid; }
  // The press of the icon's button: the guid to the click listener.
  void OnClickButton();
  // The layer hides or reuses an item once it is no longer shown.
  void Hide(WorldmapIconType type);
  void Hide(const std::string& guid);
  void Clear();
  // Opens the icon detail of a quest icon's capsule; set by the layer.
  std::function<void(const std::string& cuid)> onOpenQuestDetail;

  engine::Ref<engine::SceneObject> _myLocationEffect;
  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::Button> _iconButton;
  engine::Ref<engine::Text> _numberText;
  engine::Ref<UIQuestIcon> _questIcon;
  engine::Ref<UIPartyIcon> _partyIcon;
  engine::Ref<engine::Image> _iconSubImage;

 protected:
  void OnDestroy() override;

 private:
  void OnClickQuestIcon(const std::string& guid);
  void LoadInto(const engine::Ref<engine::Image>& image, const std::string& path, bool showWithoutSprite);

  std::string _quest_id;
  std::string _cuid;
  bool _isShow = false;
  engine::Ref<engine::SceneObject> _posObject;
  std::string _guid;
  WorldmapIconType _iconType = WorldmapIconType::MAX;
  std::function<void(const std::string&)> _onClickListener;
};
