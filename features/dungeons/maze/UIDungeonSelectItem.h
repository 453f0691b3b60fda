#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "features/dungeons/maze/DungeonGroupPageInfo.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One card of the dungeon selection screen: the group's title and ticket
// icon, open or locked (a closed content says why, on the card and on a
// touch), a red dot when the maze notice is lit and a ticket is owned,
// and for a seasonal group the season's status, its time left and the
// player's last rank. The entrance raises the card's click. A tutorial
// finds the card by its index or its group type.
class UIDungeonSelectItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  using ClickEvent = std::function<void()>;

  // The builder name of the card templates (a page-group row's background
  // names one).
  static constexpr const char* kBuilder = "UIDungeonSelectItem";
  // The tag under which a tutorial step finds a card's entrance button.
  static constexpr const char* kTutorialTag = "d_dungeon_select_item";
  static UIDungeonSelectItem* Build(engine::Transform* parent, const char* name, engine::Vector2 position);
  static void BuildTemplate(engine::SceneObject& root);
  // The text key of a season status.
  static const char* SeasonStatusKey(int status);

  engine::Ref<engine::RichTextLabel> _titleLabel, _myRankLabel, _statusLabel, _remainTimeLabel, _entranceLabel,
      _lockStatusLabel;
  engine::Ref<engine::SceneObject> _activeObject, _inactiveObject, _rankingObject, _statusObject, _remainTimeObject,
      _noticeObject;
  engine::Ref<engine::Image> _ticketImage;
  engine::Ref<engine::Button> _entranceButton;

  UIDungeonSelectItem();

  void SetData(int index, bool isReddot, const DungeonGroupPageInfo& data, int ticketItemKey, ClickEvent onClick);
  void SetNotice(bool isReddot);
  void OnClickButton();
  // The group type for KEY_STRING, the index for any other kind.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;
  // The answer of a card or of its list cell.
  static TutorialDynamicValue TutorialValue(int valueType, int index, const std::string& groupType);
  bool IsContentsMapLock() const { return _isContentsMapLock; }
  const std::string& IconPath() const { return _iconPath; }
  // The ticket icon of an item key on `image` (hidden for key 0, kept for
  // an item without an icon or for the path already shown in `iconPath`,
  // which remembers the path loaded). The maze information screen shows
  // its ticket the same way.
  static void ShowTicketIcon(engine::Image* image, int ticketItemKey, std::string& iconPath);
  // Gives the ticket icon on `image` back to the loader and forgets its
  // path (when the card or the screen that shows it goes).
  static void ReleaseTicketIcon(engine::Image* image, std::string& iconPath);
  int Index() const { return _index; }
  const std::string& GroupType() const { return _groupType; }
  // The entry and the ticket key of the last SetData.
  const DungeonGroupPageInfo& DungeonInfoData() const { return _dungeonInfoData; }
  int TicketItemKey() const { return _ticketItemKey; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static UIDungeonSelectItem* Layout(engine::SceneObject& root);
  void InitControl();
  void InitItemInfo();
  void SetActiveStatus(const GameInstantPageGroupData& row);
  void SetTicketIcon(int ticketItemKey);
  void SetSeason(const SeasonData& season);
  void PlayTimer(float targetTime);
  void StopTimer();

  bool _isInit = false;
  int _index = 0;
  std::string _groupType;
  ClickEvent _OnClickEvent;
  DungeonGroupPageInfo _dungeonInfoData;
  int _ticketItemKey = 0;
  std::string _iconPath;
  std::string TIMER_HASH;
  bool _isContentsMapLock = false;
  std::string contentMapLockMessage;
};
