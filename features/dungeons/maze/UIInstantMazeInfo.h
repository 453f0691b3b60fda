#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/GameInstantTableData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/dungeons/instant/DungeonLevelData.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"
#include "util/SingleInstance.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

class UIInstantMazeInfoCombatSummonInfo;
class UIInstantMazeInfoDungeonAppearMonsterInfo;
class UIInstantMazeInfoDungeonChallengeInfo;
class UIInstantMazeInfoDungeonConditionInfo;
class UIInstantMazeInfoDungeonLevelItem;
class UIInstantMazeInfoDungeonRewardInfo;
class UIInstantMazeInfoRankingInfo;
class UIInstantMazeInfoSeasonInfo;
namespace Data::InstantMaze::EntryInfo {
class TargetEntryInfo;
}

// The maze information screen of one maze group: its floors (lowest at
// the bottom) and the selected floor's details with the combat summon
// view, the ticket count and the enter button. The floor first selected
// is the one the arguments name (a retry), else the last open floor in a
// row from the first. Entering needs the floor's servant conditions met,
// enough tickets and an open floor; it sends the floor's entry with the
// servants chosen, and a refused touch says why in the top message bar.
// The floors are a list from the bottom up, scrolled to a selected floor
// from the sixth on. The screen runs inside the maze panel or as a
// content panel of its own under the contents top bar (the maze result's
// retry), released when hidden.
class UIInstantMazeInfo : public KVUI::UITemplateBehaviour<UIInstantMazeInfo>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/InstantMaze/UIInstantMazeInfo";
  static constexpr const char* kBuilder = "UIInstantMazeInfo";
  static constexpr float kEnterPressInterval = 0.2f;
  static constexpr int kFloorRows = 10;
  static constexpr int kScrollFromIndex = 5;
  static constexpr int kMazeGroupPage = 2;

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  static UIInstantMazeInfo* Build(engine::Transform* parent);
  static UIInstantMazeInfo* Get() { return SingleInstance<UIInstantMazeInfo>::Get(); }
  // The index of the floor to select, and the first-select ids as the
  // selection leaves them (an id used goes back to 0).
  static std::size_t SelectFloorIndex(const std::vector<DungeonLevelData>& floors, int& firstSelectDungeonID,
                                      int& firstSelectDungeonIDNext);

  engine::Ref<engine::SceneObject> _backgroundObject, _rootObject, _floorInformation, _floorItemTemplate;
  engine::Ref<engine::ScrollRect> _floorScrollRect;
  engine::Ref<UIInstantMazeInfoCombatSummonInfo> _uiviewCombatSummonInfo;
  engine::Ref<UIInstantMazeInfoSeasonInfo> _uiviewSeasonInfo;
  engine::Ref<UIInstantMazeInfoDungeonAppearMonsterInfo> _uiviewAppearMonsterInfo;
  engine::Ref<UIInstantMazeInfoDungeonConditionInfo> _uiviewConditionInfo;
  engine::Ref<UIInstantMazeInfoDungeonChallengeInfo> _uiviewChallengeInfo;
  engine::Ref<UIInstantMazeInfoDungeonRewardInfo> _uiviewRewardInfo;
  engine::Ref<UIInstantMazeInfoRankingInfo> _uiviewRankingInfo;
  engine::Ref<engine::RichTextLabel> _floorDetailLabel;
  engine::Ref<engine::SceneObject> _buttonObject;
  engine::Ref<engine::Button> _enterButton;
  engine::Ref<engine::SceneObject> _enterInactive, _enterActive;
  engine::Ref<engine::RichTextLabel> _ticketCountLabel, _enterTitleLabel;
  engine::Ref<engine::Image> _ticketIconImage;
  engine::Ref<engine::SceneObject> _subContentObject;
  // Where the screen's item tooltips open.
  engine::Ref<engine::SceneObject> _tooltipAnchor;

  // The arguments: the group, the floor to select, the floor whose next
  // floor to select (ints or their text; what does not parse counts 0).
  void OnShow(const std::vector<std::any>& paramArray);
  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  void Hide();
  void Refresh();
  void SetRootActive(bool value);
  void OnClickLevel(const DungeonLevelData& levelData);
  void OnClickEnterDungeon();
  void UpdateEntryInfo(Data::InstantMaze::EntryInfo::TargetEntryInfo& target);
  // The ranking reward popup of the floor's season; the ranking screen on
  // the maze season's ranking (not inside a dungeon, and with the maze's
  // content open).
  void OnClickRankingReward();
  void OnClickRankingInfo();

  int CurDungeonGroup = 0;
  int CurSelectedDungeonID = 0;
  DungeonLevelData CurDungeonLevel;
  const std::vector<DungeonLevelData>& DungeonLevelList() const { return _dungeonLevelList; }
  const KVNF::InstanceDungeonInfo& GetDungeonInfo() const { return _curDungeonInfo; }
  const GameInstantTableData::Ptr& GetDungeonTableData() const { return _cachedDungeonTalbeData; }
  bool IsEnterButtonActive() const { return _isEnterButtonActive; }
  const std::string& MazeName() const { return _mazeName; }
  // The row shown for a floor; none while it is out of view.
  UIInstantMazeInfoDungeonLevelItem* FloorItem(int index);

  UIInstantMazeInfo();
  ~UIInstantMazeInfo() override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void BuildInto(engine::SceneObject& root);
  void Init();
  void SetLevelData();
  void MakeFloorList();
  void RefreshFloorList(int moveIndex);
  void OnUpdateFloorListItem(int index, UIInstantMazeInfoDungeonLevelItem* item);
  void SendDungeonInfo(int dungeonID);
  void SetDungeonData();
  void RefreshDungeonInfo();
  void RefreshEnterState();
  static int ArgInt(const std::vector<std::any>& paramArray, std::size_t index);

  bool _isInit = false;
  std::unique_ptr<UICommonScrollView<UIInstantMazeInfoDungeonLevelItem>> _uiFloorScrollView;
  int _firstMoveIndex = -1;
  int _firstSelectDungeonID = 0;
  int _firstSelectDungeonIDNext = 0;
  GameInstantTableData::Ptr _cachedDungeonTalbeData;
  std::vector<DungeonLevelData> _dungeonLevelList;
  KVNF::InstanceDungeonInfo _curDungeonInfo;
  float _enterButtonClickTime = -1000.0f;
  bool _isEnterButtonActive = false;
  int _needTicket = 0;
  std::int64_t _haveTicket = 0;
  int _ticketItemKey = 0;
  std::string _ticketIconPath;
  std::string _mazeName;
  std::optional<engine::EventToken> _subscription;
};
