#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "features/worldmap/panel/WorldMapButtonData.h"
#include "features/worldmap/panel/WorldmapIconType.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class UIPartyIcon;
class UIWorldmapSeasonAlaram;

// One tower slot of the world overview: the tower's picture, name and
// recommended levels, its open or locked look, the red dot of its notice,
// its season alarm and the community marks (the player, friends, party
// members, quests) of that tower. A click runs OnClickEvent.
class WorldMapButton : public engine::Behaviour {
 public:
  enum class LevelState : int { Normal = 0, Lock = 1, Hide = 2 };
  static constexpr const char* kIconPath = "UI/Mirel/world_map_Big/2022_qb_world_map_{0}.png";
  static constexpr const char* kTowerNoticeKey = "ttower_notice";
  static constexpr int kPartyIconCount = 4;

  // The button's frames under the object (the tower slot's template).
  static WorldMapButton* Build(engine::SceneObject& object, engine::Vector2 size);

  void SetData(const WorldMapButtonData& data);
  void SetLock(bool isLock, bool useIcon);
  void SetShowLevelState(LevelState state);
  void SetLevel(const std::string& text);
  void SetLoadIcon(const std::string& icon);
  void SetCommunityIcon(WorldmapIconType type, bool value);
  void ResetCommunityIcon();
  virtual void NoticeUpdate();
  void OnClickButton();
  void SetTitle(const std::string& title);
  void SetButtonEvent(std::function<void()> onClick);
  // Shows the season alarm of that tower; the slot keeps its own key.
  void SetTowerKey(int towerKey);

  bool IsLock() const { return _isLock; }
  int TowerKey() const { return _towerKey; }
  bool IsCommunityIconShown(WorldmapIconType type) const;

  engine::Ref<engine::Button> _mapButton;
  engine::Ref<engine::Image> _communityBackground;
  std::array<engine::Ref<engine::SceneObject>, static_cast<int>(WorldmapIconType::MAX)> _communityIcons;
  engine::Ref<engine::Image> _mapIcon;
  std::array<engine::Ref<engine::SceneObject>, 2> _mapState;
  engine::Ref<engine::Text> _titleText;
  std::array<engine::Ref<engine::Text>, 2> _levelTexts;
  std::vector<engine::Ref<UIPartyIcon>> _partyIcons;
  engine::Ref<engine::SceneObject> _noticeIconObj;
  engine::Ref<UIWorldmapSeasonAlaram> _uiSeasonStatus;
  std::function<void()> OnClickEvent;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The party number icons under the party mark, found on first use.
  const std::vector<engine::Ref<UIPartyIcon>>& PartyIcons();
  void FillPartyIcons();

  bool _isLock = false;
  int _towerKey = -1;
  bool _partyIconsFound = false;
  int _noticeToken = 0;
};
