#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameItemDropInfoData.h"
#include "engine/core/Ref.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class Button;
class SceneObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace KVNF {
class Tower_Location;
class sc_actor_tower_location_res;
}  // namespace KVNF

class GameItemData;
class UIDropInfoItem;
class UIDropInfoTabItem;

// Where an item can be obtained: one tab per kind of source the item's row
// names (tower floors, monsters, instant dungeons, making, gathering, shops,
// the cash store), one row per place with a move button; places out of
// reach are held back and one greyed row stands for them. Where monsters
// and NPCs stand is asked of the field server; each question carries a
// number of its own, and an answer that matches no open question of the
// current tab is dropped. A view of the popup layer, so that it opens over
// the screens and tooltips that call it; closing it destroys it. Main
// thread only.
class UIItemDropInfomationPanel : public Core::UI::BaseUIView<UIItemDropInfomationPanel>,
                                  public MirelNetworkLifetime {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/Tooltip/UIItemDropInfomationPanel";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIItemDropInfomationPanel",
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::Popup,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static const MirelNetworkMethodTable<UIItemDropInfomationPanel>& NetworkMethods();
  static void BuildTemplate(engine::SceneObject& root);

  enum class TabType : int { Tower = 0, Monster = 1, Dungeon = 2, Make = 3, Gather = 4, Shop = 5, Store = 6 };
  // MirelAreaType.
  enum class AreaType : int { None = 0, Union = 1, Field = 2, Tower = 3, World = 4 };

  struct ViewData {
    std::string title;
    std::string desc;
    int floor = 0;
    std::string link_type;
    std::function<void()> moveAction;
    bool IsShow = false;
  };

  // Every source counts as reachable only in a developer build's own
  // settings; the shipped panel never holds it.
  static constexpr bool CTRL_ALL_ITEM_OPEN = false;
  static constexpr int SCROLL_COUNT = 6;

  UIItemDropInfomationPanel();
  ~UIItemDropInfomationPanel() override;

  // Opens the panel through the view manager and shows the item row at the
  // rarity; none (nothing shown) when it cannot open or already shows.
  static UIItemDropInfomationPanel* OpenAndShow(const GameItemData& itemData, int rarity);
  void Show(const GameItemData& itemData, int rarity);
  // Forgets the item and its rows, then closes the view.
  void Hide();
  bool IsShow() const;
  void On_sc_actor_tower_location_res(AGENTTYPE agent, std::int64_t context,
                                      const KVNF::sc_actor_tower_location_res& msg);

  // ---- move actions ----
  void MoveFloor(int ttowerKey, int floor, AreaType areaType);
  void MoveFloor(int ttowerKey, const KVNF::Tower_Location& location, const GameItemDropInfoData* dropInfoData);
  static std::string GetMoveTargetStr(AreaType areaType);
  void ShowDungeonUI(int dungeonGroupIndex, int dungeonTableIndex);
  void OpenCashShop(int page);

  static AreaType IndoorToAreaType(int indoor);
  static bool IsPossibleAccessArea(int ttowerKey, int floor, AreaType areaType);
  static bool IsOpenWaypoint(int ttowerKey, const KVNF::Tower_Location& location);
  static bool IsOpenDungeon(int groupKey);

  // ---- what the panel shows ----
  TabType CurrentTab() const { return currentType; }
  const std::vector<int>& ValidTabs() const { return _validTabIndexList; }
  const std::vector<ViewData>& ViewDataList() const { return _viewDataList; }
  const std::vector<ViewData>& HideViewDataList() const { return _hideViewDataList; }
  const std::vector<UIDropInfoItem*> Rows() const;
  const std::vector<UIDropInfoTabItem*> Tabs() const;
  void SelectTab(TabType tab);
  bool IsWaiting() const { return !_pending.empty(); }
  // The waypoint list was asked for and its answer has not come yet.
  bool IsWaitingForWaypoints() const { return waitingForWaypoints_; }
  // The tab strip scrolls (more than SCROLL_COUNT tabs).
  bool IsTabStripScrollable() const;
  // The fewest row cells the list shows: as many as fit it, once set up.
  int ListMinCount() const { return LIST_MIN_COUNT; }

  engine::Ref<engine::ScrollRect> _DropInfoScrollRect;
  engine::Ref<engine::ScrollRect> _tabScrollRect;
  engine::Ref<UIDropInfoItem> _UIDropInfoItem;         // the row template
  engine::Ref<UIDropInfoTabItem> _uiDropInfoTabItem;  // the tab template
  engine::Ref<engine::Button> _backImageButton;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Text> _titleText;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  using Location = KVNF::Tower_Location;
  void InitControl();
  void MakeTabs();
  void RedrawTabs();
  void OnWaypointList();
  void LoadViewList();
  void GatherTower(const std::string& key);
  void GatherMonster(const std::string& key);
  void GatherMake(const std::string& key, bool shop);
  void GatherGather(const std::string& key);
  void GatherStore(const std::string& key);
  void GatherDungeon(const std::string& key);
  void AskDungeon(std::size_t source, int groupKey);
  // One dungeon info answer for the load of that number: it completes the
  // oldest dungeon question of the load.
  void OnDungeonInfo(std::int64_t load);
  std::string DungeonTitle(const GameItemDropInfoData& d, bool byTable) const;
  // The dungeon description of a source row (the monster-level text from
  // the last dungeon info answer).
  static std::string DungeonDescription(const GameItemDropInfoData& d);
  void HoldBack(const std::string& title, const std::string& desc, const std::string& link);
  void Place(ViewData data);
  void Ask(std::size_t source, int towerKey, int actorKey, const std::string& klass);
  void Apply(const GameItemDropInfoData& source, int towerKey, std::vector<Location> locations);
  void MakeViewList();
  void OnUpdateTabItemList(int index, UIDropInfoTabItem& tab);
  void OnUpdateDropInfoItemList(int index, UIDropInfoItem& row) const;
  bool IsHideItem(int index) const;
  int FindNearViewDataIndex() const;
  void OpenMovePopup(const std::string& text, bool free, std::function<void()> walk, std::function<void()> teleport);

  // The gather title; a floor title needs the place (none without one).
  std::string GatherTitle(const GameItemDropInfoData& d, const Location* l) const;
  std::string TowerTitle(const GameItemDropInfoData& d, int floor, bool towerWord) const;
  // The floor's title of a monster's place, whatever the title's key.
  std::string MonsterTitle(const GameItemDropInfoData& d, const Location& l) const;

  std::shared_ptr<const GameItemData> _targetItemData;
  std::string _rarityText;
  int _rarity = 0;
  std::vector<GameItemDropInfoData> _dropInfoDataList;
  std::vector<ViewData> _viewDataList;
  std::vector<ViewData> _hideViewDataList;
  std::vector<int> _validTabIndexList;
  TabType currentType = TabType::Tower;
  bool isInit = false;
  bool hiddenContentFlag = false;
  // The open questions of the current tab: request number -> source index.
  std::map<std::int64_t, std::size_t> _pending;
  std::int64_t _lastRequest = 0;
  // The dungeon questions of the current load, oldest first (request
  // numbers in _pending), and the number of that load.
  std::deque<std::int64_t> _awaitedDungeons;
  std::int64_t _loadNumber = 0;
  bool waitingForWaypoints_ = false;
  int LIST_MIN_COUNT = 5;
  int _realItemCount = 0;
  std::unique_ptr<UICommonScrollView<UIDropInfoItem>> _dropInfoScrollView;
  std::unique_ptr<UICommonScrollView<UIDropInfoTabItem>> _tabScrollView;
};
