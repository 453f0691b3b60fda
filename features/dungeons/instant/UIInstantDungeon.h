#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/dungeons/instant/UIInstantDungeonSelectItem.h"
#include "features/dungeons/ui/detail/UIInstantDungeonMissionItem.h"
#include "features/dungeons/ui/detail/UIInstantDungeonMissionMarker.h"
#include "features/dungeons/ui/popups/DungeonItemCell.h"
#include "features/dungeons/ui/select/UIInstantDungeonSelect.h"
#include "net/connector/records/freefight.pb.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

class ButtonCustom;
class GameItemData;
class InstantDungeonBossModel;
namespace KVNFCopyClass {
class InvenItem;
}  // namespace KVNFCopyClass
namespace engine {
class Button;
class Image;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Slider;
}  // namespace engine

// The window of the solo, party and daily instant dungeons, a main content
// of the contents top bar that the instant dungeon manager opens and fills
// from its replies. Its menu shows the dungeon kinds with their entrances
// (UIInstantDungeonSelect); on a group it lists the group's dungeons on the left (a
// tree of group rows opened to one row per difficulty, locked beyond the
// cleared ones; one row per daily dungeon) and describes the chosen one on
// the right: its entry conditions with a mark for each met, the
// recommended combat power against the player's, the play time limit, the
// mission points gathered and the enter button, which checks the entry
// conditions before it asks to enter. It reports to the server which view
// the player looks at (tag "instant": 0 shown, 1 left; 0 the window, 1 a
// daily, 2 a solo, 3 a party detail) and closes when the player starts
// waiting for a dungeon. Every hide releases it.
class UIInstantDungeon : public KVUI::UITemplateBehaviour<UIInstantDungeon>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/InstantDungeon/UIInstantDungeon";
  static constexpr const char* kBuilder = "UIInstantDungeon";
  static constexpr float kEnterPressInterval = 0.2f;
  static constexpr int kConditionRows = 4;
  static constexpr int kRewardSteps = 3;
  static constexpr float kMonsterCellSize = 90.0f;
  // A cell of the monster list: a servant slot drawn from the monster's
  // actor row.
  static engine::SceneObject* BuildMonsterCell(engine::Transform* parent);
  static constexpr const char* kPanoramaFolder = "UI/Mirel/InstanceDungeon_Big/";
  static constexpr const char* kDefaultPanorama = "qb_2022_back_attribute_dungeon";
  // PROTO_WAITTING_ACTION_TYPE INSTANCE_DUNGEON.
  static constexpr int kWaitingInstanceDungeon = 3;
  // Areas of a waypoint.
  static constexpr int kAreaField = 2;
  static constexpr int kAreaTower = 3;

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  static const MirelNetworkMethodTable<UIInstantDungeon>& NetworkMethods();

  // One row of the select list.
  struct DungeonSelectItemData {
    bool IsParent = false;
    int GroupIndex = 0;
    std::string Name;
    bool IsLock = false;
    int ViewListGroup = 0;
    int DungeonID = 0;
    int DungeonLV = 0;
    std::optional<KVNF::InstanceDungeonInfo> Info;
  };

  UIInstantDungeon();
  ~UIInstantDungeon() override;

  // ---- template elements ----
  engine::Ref<engine::SceneObject> dungeonInfoTab, missionPanel, noMissionPanel;
  engine::Ref<UIInstantDungeonSelect> _uiInstantDungeonSelect;
  engine::Ref<engine::ScrollRect> dungeonSelectListScrollView;
  engine::Ref<UIInstantDungeonSelectItem> dungeonSelectItemObj;
  engine::Ref<ButtonCustom> playDungeonBtn;
  // The story popup of the dungeon shown; the reward information of its
  // mission point steps.
  engine::Ref<engine::Button> detailInfoBtn, rewardInfoBtn;
  engine::Ref<engine::RichTextLabel> activeEnterText, inactiveEnterText, needConditionTitle, misstionTitle;
  engine::Ref<engine::RichTextLabel> difficultyText, recommnadPowerTitle, limitTitle, limitTimeText;
  std::array<engine::Ref<engine::RichTextLabel>, kConditionRows> _missionTextArray;
  std::array<engine::Ref<engine::SceneObject>, kConditionRows> _completeArray;
  engine::Ref<engine::Slider> rewardProgressSlider;
  engine::Ref<engine::SceneObject> progressHead;
  engine::Ref<engine::RichTextLabel> missionProgressText, missionProgressTotalText;
  engine::Ref<engine::Image> dungeonPanorama, difficultyIcon;
  engine::Ref<engine::RichTextLabel> summonsCountText, appearMonsterTowerInfoText, gatherItemInfoText;
  engine::Ref<engine::ScrollRect> challengeListScrollView, appearMonsterListScrollView, appearItemScrollView;
  engine::Ref<engine::SceneObject> challengeItemObj, appearMonsterItemObj, appearItemObj;
  engine::Ref<engine::SceneObject> dropItemToolTipTransform, layoutProgressRect;
  std::array<engine::Ref<UIInstantDungeonMissionMarker>, kRewardSteps> rewardPoint, clearBoxs;
  // The boss preview over the picture, for the template to drive.
  engine::Ref<InstantDungeonBossModel> bossModel;

  // ---- the contents top bar ----
  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;

  // ---- modes ----
  void ShowMainDetailUI(const KVNF::sc_instance_dungeon_list_res& result);
  void ShowPartyAlloneDetailUI(int forceSelectLevel);
  void ShowDailyDetailUI(int forceSelectedIndex);
  // The menu's entrance of a dungeon group: the manager asks which group to
  // show, and the top bar's back button returns to the menu.
  void OnMainSelectedDungeon(int groupIndex);
  UIInstantDungeonSelect* DungeonSelectUI() const { return _uiInstantDungeonSelect.Get(); }

  // ---- the select list ----
  void InitSelectItemListData(int groupIndex);
  void OnClickDungeonSelectParentItem(int key, int viewListGroup, bool isOpen);
  const std::vector<DungeonSelectItemData>& SelectItems() const { return _dungeonSelectItemList; }
  UIInstantDungeonSelectItem* SelectCell(int index) { return _selectList ? _selectList->Get(index) : nullptr; }

  // ---- entering and mission rewards ----
  void OnClickPlayDungeonBtn();
  bool IsEnterableCondition(const KVNF::InstanceDungeonInfo& dungeonInfo, int& failCondition) const;
  void OnClickRewardTakeBtn(int lv);
  void OnClickRewardInfoBtn(int lv);
  void OnClickDetailInfoBtn();
  void RecvDungeonControl(const KVNF::sc_instance_dungeon_control_res& reply);
  void On_sc_waitting_action_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_waitting_action_res& msg);

  // ---- the detail panel ----
  void UpdateDungeonInfo(const KVNF::InstanceDungeonInfo* dungeonInfo);
  void UpdateDungeonConditionPopup(const KVNF::InstanceDungeonInfo& dungeonInfo, int Join_floor,
                                   const std::string& PreQuest);
  void ShowConditionsWhenWaypointsKnown(const KVNF::InstanceDungeonInfo& dungeonInfo, int Join_floor,
                                        const std::string& PreQuest);
  void UpdateProgressUI(const KVNF::InstanceDungeonInfo& dungeonInfo);
  void UpdateDungeonPanorama(const KVNF::InstanceDungeonInfo& dungeonInfo);
  void UpdateRewradItem(const KVNF::InstanceDungeonInfo& dungeonInfo);
  void UpdateDifficultyInfo(const KVNF::InstanceDungeonInfo& dungeonInfo);
  static int GetSummonNum(int dungeonID);
  void UpdateRewardBoxBtnUI(const KVNF::InstanceDungeonInfo& dungeonInfo);
  void SetPositionRewardBoxUI(const KVNF::InstanceDungeonInfo& dungeonInfo);
  static std::string PanoramaPath(int dungeonID);
  const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& ShownItems() const { return _lstDropItems; }
  const std::vector<std::shared_ptr<const GameItemData>>& DailyRewardItems() const { return lstItemData; }
  const std::vector<KVNF::NPCStat>& AppearMonsters() const { return _curAppearMonsterInfo; }
  UIInstantDungeonMissionItem* ChallengeCell(int index) { return _challengeList ? _challengeList->Get(index) : nullptr; }
  DungeonItemCell* ItemCell(int index) { return _itemList ? _itemList->Get(index) : nullptr; }
  static std::string LimitTimeText(int playTime);
  static std::string PowerMark(int playerPower, int recommended);
  const std::vector<std::string>& ConditionTexts() const { return _lstDetailInfoStr; }
  const std::vector<bool>& ConditionChecks() const { return _lstDetailInfoCheck; }
  int SelectedDungeonID() const { return _selected_dungeonID; }
  int ViewUIIndex() const { return _viewUIIndex; }
  const KVNF::InstanceDungeonInfo* CurInstanceDungeonInfo() const {
    return _curInstanceDungeonInfo ? &*_curInstanceDungeonInfo : nullptr;
  }

  // The name of a difficulty level (1 to 3); empty for any other level.
  static std::string LevelTabName(int level);
  static void UIInteractionPushFromDungeon(int event_type, int value);
  // The notices changed: a select list with rows is drawn again, so that
  // its notice icons follow.
  void NoticeUpdate();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int _noticeToken = 0;
  void InitControl();
  void MakeSelectList();
  void UpdateDundeonSelectList();
  void OnUpdateDungeonSelectListItem(int index, UIInstantDungeonSelectItem* cell);
  void MakeDetailLists();
  void OnUpdateDungeonChallengeItem(int index, UIInstantDungeonMissionItem* cell);
  void OnUpdateAppearMonsterItem(int index, engine::RectTransform* cell);
  void OnUpdatAppearItem(int index, DungeonItemCell* cell);
  void OnValueChangedAppearItemList(DungeonItemCell* cell, bool on);
  void OnValueChangedRewardItemList(DungeonItemCell* cell, bool on);
  void SwitchOffItemToggles();
  int ShownItemCount() const;
  void ReleasePanorama();
  template <class Cell>
  static void Draw(const std::unique_ptr<UICommonScrollView<Cell>>& list, int count);
  void ShowDetail(int levelIndex);
  void ShowEnterRefusal(const std::string& text);
  const KVNF::InstanceDungeonInfo* ShownOrCurrentInfo() const;

  std::unique_ptr<UICommonScrollView<UIInstantDungeonSelectItem>> _selectList;
  std::unique_ptr<UICommonScrollView<UIInstantDungeonMissionItem>> _challengeList;
  std::unique_ptr<UICommonScrollView<engine::RectTransform>> _monsterList;
  std::unique_ptr<UICommonScrollView<DungeonItemCell>> _itemList;
  std::vector<KVNF::NPCStat> _curAppearMonsterInfo;
  // Client copies of the drop items (solo and party).
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> _lstDropItems;
  // A daily dungeon's reward item rows, each a copy of the shared row with
  // tier -1 (the shared rows stay as they are for every other reader).
  std::vector<std::shared_ptr<const GameItemData>> lstItemData;
  std::vector<DungeonSelectItemData> _dungeonSelectItemList;
  std::set<int> _dungeonOpenedGroupIndex;
  std::vector<std::string> _lstDetailInfoStr;
  std::vector<bool> _lstDetailInfoCheck;
  std::vector<int> _comfirmNotiDungeonIDs;
  // The towers whose waypoint list was fetched while the window exists.
  std::vector<int> _refreshTowerKeys;
  std::optional<KVNF::InstanceDungeonInfo> _curInstanceDungeonInfo;
  std::optional<KVNF::InstanceDungeonChallengeReward> _requireSendedChallengeReward;
  float _playDungeonBtnClickTime = -1000.0f;
  int _selected_dungeonID = -1;
  int _viewUIIndex = -1;
  bool _isInit = false;
};
