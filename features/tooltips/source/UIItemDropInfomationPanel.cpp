/*
 * Lists the places an item comes from, one tab for each kind of source, and starts the trip to a
 * chosen place. Show picks the tabs that have sources and waits for the waypoint list;
 * LoadViewList then gathers the current tab's sources. Some become rows at once, others need a
 * question to the server or the dungeon manager, noted in _pending under a request number. Each
 * answer removes its entry, and MakeViewList draws once none is left. Rows go to a reachable or a
 * held-back list, and a row's move action ends by hiding the panel.
 */
#include "features/tooltips/source/UIItemDropInfomationPanel.h"

#include <algorithm>

#include "core/MirelHelper.h"
#include "core/MirelPlayer.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameCashCategoryData.h"
#include "data/rows/GameDropGatherData.h"
#include "data/rows/GameDropInstantData.h"
#include "data/rows/GameDropMakeData.h"
#include "data/rows/GameDropMonsterData.h"
#include "data/rows/GameDropShopData.h"
#include "data/rows/GameDropStoreData.h"
#include "data/rows/GameDropTowerData.h"
#include "data/rows/GameInstantGroupData.h"
#include "data/rows/GameInstantTableData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSystemValueData.h"
#include "data/rows/GameTowerStageData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/tooltips/source/UIDropInfoItem.h"
#include "features/tooltips/source/UIDropInfoTabItem.h"
#include "net/connector/records/worldmap.pb.h"
#include "net/session/MirelNetwork.h"
#include "services/ActorsFace.h"
#include "services/CashShopFace.h"
#include "services/DungeonsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WidgetsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"
#include "util/UISoundType.h"

namespace {

using Panel = UIItemDropInfomationPanel;
using Arg = CompositeFormat::Arg;
// The position is the TabType value and also the slot in the item's drop_Groups(), since MakeTabs
// and LoadViewList cast between them. The names, the enum and the groups have to keep one order.
constexpr const char* kTabNames[7] = {"itGetUI_tab_tower", "itGetUI_tab_hunt",  "itGetUI_tab_dungeon",
                                      "itGetUI_tab_make",  "itGetUI_tab_gather", "itGetUI_tab_shop",
                                      "itGetUI_tab_store"};
constexpr int kFastMoveScroll = 7000;
constexpr float kTabSpacing = 8.0f;
constexpr float kRowSpacing = 4.0f;

std::string T(const NullableString& key) { return StringsFace::Text(key.str()); }
std::string F(const std::string& format, std::initializer_list<Arg> args) { return CompositeFormat::Format(format, args); }

std::string ActorName(int key) {
  GameActorData::Ptr row = GameActorData::Find(key);
  return row ? row->Name() : std::string();
}

// These two titles are formats that take a tower name and a floor, so they go through FloorTitle;
// other titles are handled by their callers.
bool IsTowerOrFieldTitle(const NullableString& title) {
  return title == "itGetUI_titleString_field" || title == "itGetUI_titleString_tower";
}

// Joins the formatted place and a word for inside or outside, as in "place - field" when towerWord
// is false. It gives an empty string when the tower has no stage row for that floor.
std::string FloorTitle(const NullableString& title, int towerKey, int floor, bool towerWord) {
  GameTowerStageData::Ptr stage = GameTowerStageData::Find_Single(towerKey, floor);
  if (!stage) return {};
  return F(T(title), {T(stage->TTowerName), floor}) + " - " +
         StringsFace::Text(towerWord ? "itGetUI_tab_tower" : "itGetUI_tab_field");
}

std::string NpcDesc(const GameItemDropInfoData& d, const KVNF::Tower_Location& l) {
  return d.dropText == "itGetUI_dropText_npc" ? F(T(d.dropText), {ActorName(l.actor_key())}) : std::string();
}

// The shown cells of a recycling list, in element order.
template <class T>
std::vector<T*> CellsInView(UICommonScrollView<T>* list) {
  std::vector<T*> cells;
  if (!list) return cells;
  const int first = list->FirstLine() * list->ItemCountInLine();
  const int end = std::min(list->GetItemTotalCount(), first + static_cast<int>(list->GetPhysicsArray().size()));
  for (int i = first; i < end; ++i)
    if (T* cell = list->Get(i); cell && cell->sceneObject()->activeSelf()) cells.push_back(cell);
  return cells;
}

}  // namespace

// The answer's handler is bound to the FIELD agent, the same one that Ask sends its question to.
// The table is built once and shared by all instances.
const MirelNetworkMethodTable<UIItemDropInfomationPanel>& UIItemDropInfomationPanel::NetworkMethods() {
  static const MirelNetworkMethodTable<UIItemDropInfomationPanel> table = {
      MIREL_NETWORK_METHOD(UIItemDropInfomationPanel, On_sc_actor_tower_location_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void UIItemDropInfomationPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Off while the references are filled, so that Awake, which registers the network handler and
  // hides the object, runs on a complete panel.
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({900, 700});
  auto* panel = root.AddComponent<UIItemDropInfomationPanel>();
  engine::Transform* t = root.transform();
  panel->_backImageButton = UiParts::ShadedButton(t, "_backImageButton", {1920, 1080});
  panel->_backImageButton->targetGraphic()->SetColor({0, 0, 0, 0.5f});
  UiParts::Image(t, "Frame", {880, 680})->SetColor({0.09f, 0.1f, 0.13f, 0.96f});
  panel->_titleText = UiParts::MarkupLabel(t, "_titleText", {600, 48}, {0, 300});
  panel->_closeButton = UiParts::ShadedButton(t, "_closeButton", {48, 48}, {410, 300});
  engine::Transform* tabs = nullptr;
  panel->_tabScrollRect = UiParts::ListArea(t, "_tabScrollRect", {200, 560}, {-330, -30}, UiParts::Flow::Down, &tabs);
  // This tab and the row built below serve as the patterns that InitControl hands to the recycling
  // lists; the lists decide what is shown in them.
  panel->_uiDropInfoTabItem = UIDropInfoTabItem::Build(tabs)->GetComponent<UIDropInfoTabItem>();
  engine::Transform* rows = nullptr;
  panel->_DropInfoScrollRect =
      UiParts::ListArea(t, "_DropInfoScrollRect", {640, 560}, {100, -30}, UiParts::Flow::Down, &rows);
  panel->_UIDropInfoItem = UIDropInfoItem::Build(rows)->GetComponent<UIDropInfoItem>();
  root.SetActive(wasActive);
}

UIItemDropInfomationPanel::UIItemDropInfomationPanel() = default;
UIItemDropInfomationPanel::~UIItemDropInfomationPanel() = default;

void UIItemDropInfomationPanel::Awake() {
  MirelNetwork::AssignMethod(this);
  sceneObject()->SetActive(false);
}

// Takes back the registration made in Awake. The indicator is stopped here if questions are still
// open, because no answer can reach MakeViewList any more to stop it.
void UIItemDropInfomationPanel::OnDestroy() {
  MirelNetwork::RemoveMethod(this);
  if (!_pending.empty()) UIFrameworkFace::Get().StopIndicator();
  BaseUIView::OnDestroy();
}

// Runs on the first Show, not in Awake, and isInit keeps later shows from adding the listeners and
// lists again. The callbacks hold a Ref and test it, since they may be called after the panel is
// gone.
void UIItemDropInfomationPanel::InitControl() {
  if (isInit) return;
  isInit = true;
  engine::Ref<UIItemDropInfomationPanel> self(this);
  for (engine::Button* button : {_backImageButton.Get(), _closeButton.Get()})
    if (button)
      EngineEventExtensions::AddListener(
          button->onClick,
          [self] {
            if (self) self->Hide();
          },
          UISoundType::PopupClose);
  _tabScrollView = RecyclingRows::Vertical<UIDropInfoTabItem>(
      _tabScrollRect.Get(), _uiDropInfoTabItem.Get(),
      [self](int index, UIDropInfoTabItem* cell) {
        if (self && cell) self->OnUpdateTabItemList(index, *cell);
      },
      kTabSpacing);
  _dropInfoScrollView = RecyclingRows::Vertical<UIDropInfoItem>(
      _DropInfoScrollRect.Get(), _UIDropInfoItem.Get(),
      [self](int index, UIDropInfoItem* cell) {
        if (self && cell) self->OnUpdateDropInfoItemList(index, *cell);
      },
      kRowSpacing);
  // The empty list is made first, then asked how many cells fit in view. That number becomes the
  // lower limit MakeViewList uses to fill the window with empty rows.
  if (_dropInfoScrollView) {
    _dropInfoScrollView->MakeList(0);
    LIST_MIN_COUNT = _dropInfoScrollView->GetVisibleItemCount();
  }
  UiParts::SetText(_titleText, StringsFace::Text("itGetUI_Text_1"));
}

// ---- showing ----

UIItemDropInfomationPanel* UIItemDropInfomationPanel::OpenAndShow(const GameItemData& itemData, int rarity) {
  UIItemDropInfomationPanel* panel = OpenAndGet();
  // Null comes back both when the view can't be opened and when it is showing already. In the
  // second case the panel keeps the item it has, and the caller can't tell the two apart.
  if (!panel || panel->IsShow()) return nullptr;
  panel->Show(itemData, rarity);
  return panel;
}

void UIItemDropInfomationPanel::Show(const GameItemData& itemData, int rarity) {
  // The panel needs a row it owns a share of, as loading goes on after this call has returned.
  // When the key finds no row, a copy of the caller's data stands in, so the caller's reference is
  // not kept.
  _targetItemData = GameItemData::Find(itemData.Key);
  if (!_targetItemData) _targetItemData = std::make_shared<GameItemData>(itemData);
  _rarity = rarity;
  _rarityText = MirelHelper::GetRarityTableStringByRarityCode(rarity);
  transform()->SetAsLastSibling();
  sceneObject()->SetActive(true);
  // The view manager draws the popup layer only while one of its views
  // shows; this panel is made hidden and shows itself here, after the
  // manager opened it, so the layer is told again (else it stays undrawn
  // and untouchable when no other popup shows, as over the dyeing screen).
  Core::UI::Manager::RefreshCanvas();
  InitControl();
  MakeTabs();
  // Whether a place can be reached depends on the waypoints: the tab loads
  // once their list has come.
  waitingForWaypoints_ = true;
  // The waiting flag is raised before the request goes out, so an answer that arrives inside the
  // call itself is still taken.
  engine::Ref<UIItemDropInfomationPanel> self(this);
  WorldMapFace::Get().SendWayPointListReq(0, [self] {
    if (self) self->OnWaypointList();
  });
}

void UIItemDropInfomationPanel::OnWaypointList() {
  // Takes one answer for each Show. A repeated answer, or one that comes after Hide has lowered
  // the flag, must not start another load.
  if (!waitingForWaypoints_) return;
  waitingForWaypoints_ = false;
  LoadViewList();
}

void UIItemDropInfomationPanel::MakeTabs() {
  _validTabIndexList.clear();
  const auto groups = _targetItemData->drop_Groups();
  // A slot counts when its list exists, has a key and doesn't begin with "0", which marks a slot
  // without sources. If slot 0 is null, slot 1 holds "0" and slot 2 holds a real key, the valid
  // list is just 2 and that tab is selected. With no valid slot, currentType keeps its earlier
  // value.
  for (int i = 0; i < 7; ++i)
    if (groups[i] && *groups[i] && !(*groups[i])->empty() && (**groups[i])[0] != "0") _validTabIndexList.push_back(i);
  if (!_validTabIndexList.empty()) currentType = static_cast<TabType>(_validTabIndexList.front());
  RedrawTabs();
}

// One cell per valid tab; the strip scrolls only with more than
// SCROLL_COUNT of them.
void UIItemDropInfomationPanel::RedrawTabs() {
  if (!_tabScrollView) return;
  _tabScrollView->MakeList(static_cast<int>(_validTabIndexList.size()));
  if (engine::ScrollRect* scroll = _tabScrollRect.Get()) scroll->SetVertical(IsTabStripScrollable());
}

void UIItemDropInfomationPanel::OnUpdateTabItemList(int index, UIDropInfoTabItem& tab) {
  // The list may ask for a cell beyond the valid tabs, which is switched off before the index is
  // used. A reused cell is switched on again here as well.
  const bool used = index >= 0 && index < static_cast<int>(_validTabIndexList.size());
  tab.sceneObject()->SetActive(used);
  if (!used) return;
  // The click callback keeps the tab type and not the cell's index, because an index loses its
  // meaning when _validTabIndexList is built anew for another item.
  const TabType type = static_cast<TabType>(_validTabIndexList[index]);
  engine::Ref<UIItemDropInfomationPanel> self(this);
  tab.SetData(type == currentType, StringsFace::Text(kTabNames[_validTabIndexList[index]]), [self, type] {
    if (self) self->SelectTab(type);
  });
}

bool UIItemDropInfomationPanel::IsTabStripScrollable() const {
  return static_cast<int>(_validTabIndexList.size()) > SCROLL_COUNT;
}

// The type is set first because both calls below read it: the load picks its sources by it, and
// the refresh redraws which tab looks selected.
void UIItemDropInfomationPanel::SelectTab(TabType tab) {
  currentType = tab;
  LoadViewList();
  if (_tabScrollView) _tabScrollView->Refresh();
}

bool UIItemDropInfomationPanel::IsShow() const { return sceneObject()->activeInHierarchy(); }

void UIItemDropInfomationPanel::Hide() {
  _targetItemData = nullptr;
  _rarityText.clear();
  _dropInfoDataList.clear();
  _viewDataList.clear();
  _hideViewDataList.clear();
  // The indicator check has to come before the clear, as open questions are what tells that it is
  // still running. With _pending empty, answers that come after closing find no entry and are
  // dropped.
  if (!_pending.empty()) UIFrameworkFace::Get().StopIndicator();
  _pending.clear();
  _awaitedDungeons.clear();
  waitingForWaypoints_ = false;
  Close();
}

// ---- loading a tab ----

void UIItemDropInfomationPanel::LoadViewList() {
  // Hide drops the item, so a load started after closing ends here, before the indicator is turned
  // on.
  if (!_targetItemData) return;
  _dropInfoDataList.clear();
  _viewDataList.clear();
  _hideViewDataList.clear();
  hiddenContentFlag = false;
  _pending.clear();
  _awaitedDungeons.clear();
  // Together with the cleared _pending this cuts the new load off from the last one: a server
  // answer finds no entry for its number, and a dungeon callback made for an earlier load carries
  // a number that no longer matches.
  ++_loadNumber;
  UIFrameworkFace::Get().StartIndicator(false, true, true, 30.0f);
  const auto* keys = _targetItemData->drop_Groups()[static_cast<int>(currentType)];
  const std::size_t count = keys && *keys ? (*keys)->size() : 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string key = (**keys)[i].str();
    switch (currentType) {
      case TabType::Tower: GatherTower(key); break;
      case TabType::Monster: GatherMonster(key); break;
      case TabType::Make: GatherMake(key, false); break;
      case TabType::Shop: GatherMake(key, true); break;
      case TabType::Gather: GatherGather(key); break;
      case TabType::Store: GatherStore(key); break;
      case TabType::Dungeon: GatherDungeon(key); break;
    }
  }
  // Needed even when no source asked anything, since this call stops the indicator and draws the
  // rows. With questions open it returns at once and the answers call it again.
  MakeViewList();
}

// Sorts a finished row by whether its place can be reached. The flag raised for a held-back row is
// what later lets the list show a grey cell for it.
void UIItemDropInfomationPanel::Place(ViewData data) {
  if (data.IsShow || CTRL_ALL_ITEM_OPEN) {
    _viewDataList.push_back(std::move(data));
  } else {
    hiddenContentFlag = true;
    _hideViewDataList.push_back(std::move(data));
  }
}

// Makes a row that is known to be out of reach: floor 0, no move action and IsShow false.
void UIItemDropInfomationPanel::HoldBack(const std::string& title, const std::string& desc, const std::string& link) {
  Place({title, desc, 0, link, nullptr, false});
}

void UIItemDropInfomationPanel::GatherTower(const std::string& key) {
  std::shared_ptr<GameDropTowerData> found = GameDropTowerData::FindSingleForRarity(key, _rarity);
  if (!found) return;
  const GameDropTowerData row = *found;
  const AreaType area = IndoorToAreaType(row.dropContentValue02);
  engine::Ref<UIItemDropInfomationPanel> self(this);
  // Both ends count, so a row with 3 and 5 gives three entries, for floors 3, 4 and 5; a start
  // above the end gives none. The floors are known from the data, so no question is sent, and each
  // floor has its own test of reach.
  for (int floor = row.dropContentValue03; floor <= row.dropContentValue04; ++floor) {
    const GameItemDropInfoData copy = GameDropTowerData::CopytoDropInfoData(row, floor);
    const int tower = copy.dropContentValue01;
    std::string title = IsTowerOrFieldTitle(copy.titleString)
                            ? FloorTitle(copy.titleString, tower, floor, copy.dropContentValue02 != 0)
                            : T(copy.titleString);
    std::string desc = copy.dropText == "itGetUI_dropText_monHunt" ? T(copy.dropText) : std::string();
    Place({std::move(title), std::move(desc), floor, copy.link_Type.str(),
           [self, tower, floor, area] {
             if (self) self->MoveFloor(tower, floor, area);
           },
           IsPossibleAccessArea(tower, floor, area)});
  }
}

// Sends one location question, by class name if there is one and by actor key otherwise. The
// number goes out as the context and is matched when the answer comes back. The source is kept as
// an index into _dropInfoDataList, because a pointer would break when the vector grows.
void UIItemDropInfomationPanel::Ask(std::size_t source, int towerKey, int actorKey, const std::string& klass) {
  KVNF::cs_actor_tower_location_req req;
  const std::int64_t number = ++_lastRequest;
  req.set_context(number);
  req.set_tower_key(towerKey);
  if (klass.empty()) {
    req.add_actor_keys(actorKey);
  } else {
    req.add_actor_klasses(klass);
  }
  // Noted before sending, so the answer is sure to find its entry.
  _pending[number] = source;
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void UIItemDropInfomationPanel::GatherMonster(const std::string& key) {
  std::shared_ptr<GameDropMonsterData> row = GameDropMonsterData::FindSingleForRarity(key, _rarity);
  if (!row) return;
  _dropInfoDataList.push_back(GameDropMonsterData::CopytoDropInfoData(*row));
  const GameItemDropInfoData& copy = _dropInfoDataList.back();
  Ask(_dropInfoDataList.size() - 1, copy.dropContentValue01, copy.dropContentValue02, std::string());
}

void UIItemDropInfomationPanel::GatherMake(const std::string& key, bool shop) {
  GameItemDropInfoData copy;
  if (shop) {
    std::shared_ptr<GameDropShopData> row = GameDropShopData::FindSingleForRarity(key, _rarity);
    if (!row) return;
    copy = GameDropShopData::CopytoDropInfoData(*row);
  } else {
    std::shared_ptr<GameDropMakeData> row = GameDropMakeData::FindSingleForRarity(key, _rarity);
    if (!row) return;
    copy = GameDropMakeData::CopytoDropInfoData(*row);
  }
  // Standing in a tower is told by either value being non-zero. A source with dropContentValue01
  // of 1 concerns the tower the player is in, so outside one it is dropped without a row.
  const bool inTower = MirelPlayer::currentTowerKey != 0 || MirelPlayer::currentFloor != 0;
  if (copy.dropContentValue01 == 1 && !inTower) return;
  _dropInfoDataList.push_back(copy);
  // This kind of make source needs no location: the row is placed at once as reachable, but with
  // no move action behind it.
  if (!shop && copy.dropContentValue01 == 3) {
    Place({TowerTitle(copy, copy.currentFloor, copy.dropContentValue02 != 0),
           F(T(copy.dropText), {ActorName(copy.dropContentValue02)}), 0, copy.link_Type.str(), nullptr, true});
    return;
  }
  // The player's tower is asked about just for value 1. In tower 7 that gives a question about
  // tower 7, while another value asks about tower 0.
  const int tower = copy.dropContentValue01 == 1 ? MirelPlayer::currentTowerKey : 0;
  Ask(_dropInfoDataList.size() - 1, tower, 0, copy.dropContentStr01.str());
}

void UIItemDropInfomationPanel::GatherGather(const std::string& key) {
  std::shared_ptr<GameDropGatherData> row = GameDropGatherData::FindSingleForRarity(key, _rarity);
  if (!row) return;
  _dropInfoDataList.push_back(GameDropGatherData::CopytoDropInfoData(*row));
  const GameItemDropInfoData& copy = _dropInfoDataList.back();
  if (copy.dropContentType == "monsterFloor") {
    Ask(_dropInfoDataList.size() - 1, copy.dropContentValue01, copy.dropContentValue02, std::string());
  } else if (copy.dropContentType == "instant") {
    if (IsOpenDungeon(copy.dropContentValue01) || CTRL_ALL_ITEM_OPEN) {
      AskDungeon(_dropInfoDataList.size() - 1, copy.dropContentValue01);
    } else {
      // A closed dungeon leaves no held-back row here, just the flag. If the tab has no other row,
      // one cell is counted for it, and OnUpdateDropInfoItemList turns that cell off for lack of a
      // row to show.
      hiddenContentFlag = true;
    }
  }
}

void UIItemDropInfomationPanel::GatherStore(const std::string& key) {
  std::shared_ptr<GameDropStoreData> row = GameDropStoreData::FindSingleForRarity(key, _rarity);
  if (!row) return;
  _dropInfoDataList.push_back(GameDropStoreData::CopytoDropInfoData(*row));
  const GameItemDropInfoData& copy = _dropInfoDataList.back();
  // A missing category leaves the title and description empty, but the row is still placed. Shop
  // pages count as reachable, with no waypoint test.
  std::shared_ptr<GameCashCategoryData> category = GameCashCategoryData::Find(copy.dropContentValue01);
  std::string title = category ? F(T(copy.titleString), {T(category->title)}) : std::string();
  std::string desc = category ? F(T(copy.dropText), {T(category->pageName)}) : std::string();
  const int page = copy.dropContentValue01;
  engine::Ref<UIItemDropInfomationPanel> self(this);
  Place({std::move(title), std::move(desc), 0, copy.link_Type.str(),
         [self, page] {
           if (self) self->OpenCashShop(page);
         },
         true});
}

// ---- dungeons ----

namespace {

// Null for other levels tells DungeonTitle to add no suffix; level 2 gives the middle key.
const char* LevelKey(int level) {
  switch (level) {
    case 1: return "instant_dungeon_lowlv";
    case 2: return "instant_dungeon_middlelv";
    case 3: return "instant_dungeon_highlv";
    default: return nullptr;
  }
}

GameInstantTableData::Ptr DungeonOfGroup(int groupKey) {
  GameInstantGroupData::ConstPtr group = GameInstantGroupData::FindByIndex(groupKey);
  return group ? GameInstantTableData::FindSingle(group->DungeonID) : nullptr;
}

}  // namespace

// The group's type decides which content must be unlocked. An unknown group or a type other than
// these three counts as closed.
bool UIItemDropInfomationPanel::IsOpenDungeon(int groupKey) {
  GameInstantGroupData::ConstPtr group = GameInstantGroupData::FindByIndex(groupKey);
  if (!group) return false;
  const std::string& type = group->groupType.str();
  const char* content = type == "three" ? "instant_three" : type == "one" ? "instant_one" : type == "day" ? "instant_day" : nullptr;
  if (!content) return false;
  return TutorialsFace::Get().IsOpenContentsByName(content);
}

std::string UIItemDropInfomationPanel::DungeonTitle(const GameItemDropInfoData& d, bool byTable) const {
  // With byTable the exact dungeon row is tried first, and the group's own dungeon is the
  // fallback. When neither is found the title is empty.
  GameInstantTableData::Ptr dungeon = byTable ? GameInstantTableData::FindSingle(d.dropContentValue03) : nullptr;
  if (!dungeon) dungeon = DungeonOfGroup(d.dropContentValue01);
  if (!dungeon) return {};
  const std::string name = T(dungeon->Dungeon_Name);
  std::string title = F(T(d.titleString), {name});
  if (const char* level = LevelKey(d.dropContentValue03)) title += " - " + StringsFace::Text(level);
  return title;
}

void UIItemDropInfomationPanel::GatherDungeon(const std::string& key) {
  std::shared_ptr<GameDropInstantData> row = GameDropInstantData::FindSingleForRarity(key, _rarity);
  if (!row) return;
  _dropInfoDataList.push_back(GameDropInstantData::CopytoDropInfoData(*row));
  const GameItemDropInfoData& copy = _dropInfoDataList.back();
  if (IsOpenDungeon(copy.dropContentValue01) || CTRL_ALL_ITEM_OPEN) {
    AskDungeon(_dropInfoDataList.size() - 1, copy.dropContentValue01);
    return;
  }
  // A closed dungeon is not asked about, since its title and description come from local data; it
  // goes to the held-back list directly.
  HoldBack(DungeonTitle(copy, true), DungeonDescription(copy), copy.link_Type.str());
}

// Handles three known texts and gives an empty string for others. The level text also stays empty
// when the dungeon manager has no level for the monster.
std::string UIItemDropInfomationPanel::DungeonDescription(const GameItemDropInfoData& d) {
  if (d.dropText == "itGetUI_dropText_monHunt" || d.dropText == "itGetUI_dropText_instantClear") return T(d.dropText);
  if (d.dropText != "itGetUI_dropText_monLv") return {};
  const std::optional<int> level = DungeonsFace::Get().DungeonMonsterLevel(d.dropContentValue03, d.dropContentValue02);
  return level ? F(T(d.dropText), {*level, ActorName(d.dropContentValue02)}) : std::string();
}

void UIItemDropInfomationPanel::AskDungeon(std::size_t source, int groupKey) {
  DungeonsFace& dungeons = DungeonsFace::Get();
  // Without a manager no question is noted, so _pending can still run empty and the list is drawn.
  // An entry made here would never be answered and would block it.
  if (!dungeons.HasInstantDungeonManager()) {
    hiddenContentFlag = true;  // nobody can say what the dungeon holds
    return;
  }
  const std::int64_t number = ++_lastRequest;
  _pending[number] = source;
  // The number is put in both places before the question goes out: _pending holds the list back,
  // and the queue remembers the order in which answers are to be matched.
  _awaitedDungeons.push_back(number);
  // The dungeon manager keeps one callback for the panel, the last one
  // given, and calls it for every answer: the answers, which come in the
  // order of the questions, complete the load's questions oldest first.
  engine::Ref<UIItemDropInfomationPanel> self(this);
  const std::int64_t load = _loadNumber;
  dungeons.SendDungeonInfoReqForDropItem(groupKey, [self, load] {
    if (self) self->OnDungeonInfo(load);
  });
}

void UIItemDropInfomationPanel::OnDungeonInfo(std::int64_t load) {
  // A callback from load 4 does nothing once load 5 has begun, and so does one that comes with no
  // question open or with the panel hidden.
  if (load != _loadNumber || _awaitedDungeons.empty() || !IsShow()) return;
  // The answer carries no number, so it is given to the oldest question: with 11 and 12 waiting,
  // the first answer completes 11 and the second 12.
  const std::int64_t number = _awaitedDungeons.front();
  _awaitedDungeons.pop_front();
  auto it = _pending.find(number);
  if (it == _pending.end()) return;
  const std::size_t source = it->second;
  _pending.erase(it);
  if (source < _dropInfoDataList.size()) {
    const GameItemDropInfoData d = _dropInfoDataList[source];
    const bool dungeonTab = currentType == TabType::Dungeon;
    const bool gatherDesc = d.dropText == "itGetUI_dropText_mon" || d.dropText == "itGetUI_dropText_gather";
    std::string desc = dungeonTab ? DungeonDescription(d)
                                  : (gatherDesc ? F(T(d.dropText), {ActorName(d.dropContentValue02)}) : std::string());
    const int group = d.linkValue01, table = d.linkValue02;
    engine::Ref<UIItemDropInfomationPanel> self(this);
    ViewData row{dungeonTab ? DungeonTitle(d, true) : GatherTitle(d, nullptr), std::move(desc), 0,
                 d.link_Type.str(),
                 [self, group, table] {
                   if (self) self->ShowDungeonUI(group, table);
                 },
                 IsOpenDungeon(d.dropContentValue01) || CTRL_ALL_ITEM_OPEN};
    if (dungeonTab) {
      Place(std::move(row));
    } else {
      // Gather rows skip the reach test of Place, because GatherGather has made the same test
      // before asking.
      _viewDataList.push_back(std::move(row));
    }
  }
  MakeViewList();
}

// ---- answers ----

void UIItemDropInfomationPanel::On_sc_actor_tower_location_res(AGENTTYPE, std::int64_t,
                                                               const KVNF::sc_actor_tower_location_res& msg) {
  auto it = _pending.find(msg.context());
  if (it == _pending.end()) return;  // not asked by this tab's load
  const std::size_t source = it->second;
  _pending.erase(it);
  if (source < _dropInfoDataList.size()) {
    std::vector<Location> locations(msg.locations().begin(), msg.locations().end());
    // Rows are ordered by floor, then by the indoor value, and equal ones keep the order they were
    // sent in. Floor and indoor pairs (2,1), (1,1), (1,0) become (1,0), (1,1), (2,1).
    std::stable_sort(locations.begin(), locations.end(), [](const Location& a, const Location& b) {
      return a.floor() != b.floor() ? a.floor() < b.floor() : a.indoor() < b.indoor();
    });
    Apply(_dropInfoDataList[source], msg.tower_key(), std::move(locations));
  }
  MakeViewList();
}

std::string UIItemDropInfomationPanel::MonsterTitle(const GameItemDropInfoData& d, const Location& l) const {
  return FloorTitle(d.titleString, d.dropContentValue01, l.floor(), l.indoor() != 0);
}

std::string UIItemDropInfomationPanel::GatherTitle(const GameItemDropInfoData& d, const Location* l) const {
  // A tower or field title names a place, which a dungeon source has not.
  if (IsTowerOrFieldTitle(d.titleString)) return l ? MonsterTitle(d, *l) : std::string();
  if (d.titleString == "itGetUI_titleString_instant") return DungeonTitle(d, false);
  return T(d.titleString);
}

std::string UIItemDropInfomationPanel::TowerTitle(const GameItemDropInfoData& d, int floor, bool towerWord) const {
  // Which union word is used below depends on currentType, so this has to run while the tab that
  // loaded the source is still selected. Both callers work for the current load.
  if (IsTowerOrFieldTitle(d.titleString)) return FloorTitle(d.titleString, d.dropContentValue01, floor, towerWord);
  if (d.titleString == "itGetUI_titleString_thealin")
    return F(T(d.titleString), {StringsFace::Text(currentType == TabType::Shop ? "union_name" : "mirelUnion")});
  return T(d.titleString);
}

void UIItemDropInfomationPanel::Apply(const GameItemDropInfoData& source, int towerKey, std::vector<Location> locations) {
  engine::Ref<UIItemDropInfomationPanel> self(this);
  // A monster without a location adds no row. The flag keeps a trace of it, so MakeViewList counts
  // one cell even when the tab has no rows at all.
  if (currentType == TabType::Monster && locations.empty()) hiddenContentFlag = true;
  const bool withSource = currentType == TabType::Make || currentType == TabType::Shop;
  // Location answers make rows for monster, make, shop and gather tabs; within the gather tab just
  // "monsterFloor" sources ask for locations.
  if (currentType == TabType::Gather && source.dropContentType != "monsterFloor") return;
  if (currentType != TabType::Monster && !withSource && currentType != TabType::Gather) return;
  for (Location l : locations) {
    // In answers for tower 0, floor 0 is the union area, which is value 2 in IndoorToAreaType. The
    // loop variable is a copy, and the change has to come before IsOpenWaypoint and the capture
    // below: it makes the place count as reachable and gives the move popup the union's text.
    if (withSource && towerKey == 0 && l.floor() == 0) l.set_indoor(2);
    ViewData row;
    row.floor = l.floor();
    row.link_type = source.link_Type.str();
    row.IsShow = IsOpenWaypoint(towerKey, l);
    if (currentType == TabType::Monster) {
      row.title = MonsterTitle(source, l);
      if (source.dropText == "itGetUI_dropText_monLv")
        row.desc = F(T(source.dropText), {l.actor_lv(), ActorName(l.actor_key())});
    } else if (withSource) {
      row.title = TowerTitle(source, source.currentFloor, source.dropContentValue02 != 0);
      row.desc = NpcDesc(source, l);
    } else {
      row.title = GatherTitle(source, &l);
      if (source.dropText == "itGetUI_dropText_mon" || source.dropText == "itGetUI_dropText_gather")
        row.desc = F(T(source.dropText), {ActorName(source.dropContentValue02)});
    }
    // The action can be pressed long after this call, and source lives in a list that the next
    // load and Hide clear, so the action owns a copy. Make and shop rows pass it on to MoveFloor;
    // the others pass null, which selects a different way to move there.
    const GameItemDropInfoData kept = source;
    row.moveAction = [self, towerKey, l, kept, withSource] {
      if (self) self->MoveFloor(towerKey, l, withSource ? &kept : nullptr);
    };
    Place(std::move(row));
  }
}

// ---- the list ----

void UIItemDropInfomationPanel::MakeViewList() {
  // Draws once for the whole load: with three questions open, the first two answers stop here and
  // the third gets through.
  if (!_pending.empty()) return;
  UIFrameworkFace::Get().StopIndicator();
  int count = static_cast<int>(_viewDataList.size());
  if (hiddenContentFlag) {
    if (CTRL_ALL_ITEM_OPEN) {
      count += static_cast<int>(_hideViewDataList.size());
    } else if (count == 0) {
      // With nothing reachable, one cell is still counted so that the nearest held-back place can
      // be shown grey: 0 reachable and 3 held back give a count of 1.
      count = 1;
    }
  }
  _realItemCount = count;
  // The real count is kept apart from the padded one. With 2 rows and room for 6, six cells are
  // made, and the four from index 2 on are drawn empty.
  if (_dropInfoScrollView) _dropInfoScrollView->MakeList(std::max(count, LIST_MIN_COUNT));
}

void UIItemDropInfomationPanel::OnUpdateDropInfoItemList(int index, UIDropInfoItem& row) const {
  // Cells are reused, and an earlier pass may have switched this one off for lack of a held-back
  // row. The grey cover is likewise set on each path below, so no old state shows through.
  row.sceneObject()->SetActive(true);
  if (index >= _realItemCount) {
    row.ShowItem();
    row.SetEmpty();
    return;
  }
  if (IsHideItem(index)) {
    row.HideItem();
    const int nearest = FindNearViewDataIndex();
    if (nearest < 0) {
      row.sceneObject()->SetActive(false);
      return;
    }
    const ViewData& held = _hideViewDataList[nearest];
    // The link type is tested against the text "null", which marks a source without a link. The
    // held-back row gets no action, so its button does nothing if it is shown.
    row.SetItem(held.title, held.desc, held.link_type != "null", nullptr);
    return;
  }
  row.ShowItem();
  const ViewData& data = _viewDataList[index];
  row.SetItem(data.title, data.desc, data.link_type != "null", data.moveAction);
}

// The greyed cell after the reachable rows (every cell past them when all
// places count as open).
bool UIItemDropInfomationPanel::IsHideItem(int index) const {
  if (!hiddenContentFlag) return false;
  const int shown = static_cast<int>(_viewDataList.size());
  return CTRL_ALL_ITEM_OPEN ? index >= shown : index == shown;
}

// The held-back row with the lowest floor (the first of equals), or -1.
int UIItemDropInfomationPanel::FindNearViewDataIndex() const {
  if (_hideViewDataList.empty()) return -1;
  // The list need not be in floor order across sources. Floors 5, 3, 3 give index 1, and rows made
  // by HoldBack, which have floor 0, come before rows with a higher floor.
  const auto nearest = std::min_element(_hideViewDataList.begin(), _hideViewDataList.end(),
                                        [](const ViewData& a, const ViewData& b) { return a.floor < b.floor; });
  return static_cast<int>(nearest - _hideViewDataList.begin());
}

const std::vector<UIDropInfoItem*> UIItemDropInfomationPanel::Rows() const {
  return CellsInView(_dropInfoScrollView.get());
}

const std::vector<UIDropInfoTabItem*> UIItemDropInfomationPanel::Tabs() const {
  return CellsInView(_tabScrollView.get());
}

// ---- reach ----

UIItemDropInfomationPanel::AreaType UIItemDropInfomationPanel::IndoorToAreaType(int indoor) {
  // Maps the indoor value, from drop rows as well as from server locations, to an area. Unknown
  // values become None, for which GetMoveTargetStr gives an empty name.
  switch (indoor) {
    case 0: return AreaType::Field;
    case 1: return AreaType::Tower;
    case 2: return AreaType::Union;
    default: return AreaType::None;
  }
}

bool UIItemDropInfomationPanel::IsPossibleAccessArea(int ttowerKey, int floor, AreaType areaType) {
  // The union area has no waypoint to unlock, so the world map isn't asked about it.
  if (CTRL_ALL_ITEM_OPEN || areaType == AreaType::Union) return true;
  return WorldMapFace::Get().IsEnableFloor(ttowerKey, floor, static_cast<int>(areaType));
}

bool UIItemDropInfomationPanel::IsOpenWaypoint(int ttowerKey, const KVNF::Tower_Location& location) {
  return IsPossibleAccessArea(ttowerKey, location.floor(), IndoorToAreaType(location.indoor()));
}

// ---- move actions ----

std::string UIItemDropInfomationPanel::GetMoveTargetStr(AreaType areaType) {
  switch (areaType) {
    case AreaType::Union: return StringsFace::Text("union_name");
    case AreaType::Field: return StringsFace::Text("map_move_field_name");
    case AreaType::Tower: return StringsFace::Text("map_move_tower_name");
    default: return {};
  }
}

namespace {

struct FreeMove {
  bool free = false;
  int level = 0;
};

// Moving is free up to and including the limit: with a limit of 30, level 30 is free and level 31
// is not. With no controlled actor, or no known level, it isn't free.
FreeMove IsFreeMove() {
  FreeMove move;
  move.level = GameSystemValueData::GetValueByKeystring("move_free_lv");
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<int> level = actors.HasControlActor() ? actors.ControlActorLevel() : std::nullopt;
  move.free = level && *level <= move.level;
  return move;
}

std::string MoveText(Panel::AreaType area, int ttowerKey, int floor, const FreeMove& move) {
  const std::string target = Panel::GetMoveTargetStr(area);
  // The union texts take no tower or floor, so the tower's name is looked up after this branch.
  // The free forms add the level limit as their last argument.
  if (area == Panel::AreaType::Union)
    return move.free ? F(StringsFace::Text("map_move_scroll_town_free_lv"), {target, move.level})
                     : F(StringsFace::Text("map_move_scroll_town"), {target});
  const std::string tower = T(GameWorldmapInfoData::GetTowerName(ttowerKey));
  return move.free ? F(StringsFace::Text("map_move_popup_desc_free_lv"), {tower, floor, target, move.level})
                   : F(StringsFace::Text("map_move_popup_desc"), {tower, floor, target});
}

// Each move first closes the content panels of the top bar.
std::function<void()> AfterClosingContents(std::function<void()> move) {
  return [move = std::move(move)] {
    WidgetsFace::Get().HideContentsTopbar();
    move();
  };
}

}  // namespace

// Asks how to travel and then hides the panel. Both actions outlive that, because the lambdas
// MoveFloor passes in hold plain values and no reference to the panel.
void UIItemDropInfomationPanel::OpenMovePopup(const std::string& text, bool free, std::function<void()> walk,
                                              std::function<void()> teleport) {
  using UI::Common::PopupWindow::UIPopupButtonType;
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSize(text);
  // The Cancel button is not a way to back out here: it starts the walk, while Confirm teleports.
  node->AddButton(UIPopupButtonType::Cancel)
      ->SetTextByKey("UI_floormove_walking")
      ->SetOnClick(AfterClosingContents(std::move(walk)));
  node->AddButton(UIPopupButtonType::Confirm)
      ->SetTextByKey("map_move_scroll_btn")
      ->SetUseItem(kFastMoveScroll, free ? 0 : 1, free ? MirelUtil::GetPositiveCountColor() : engine::Color(0, 0, 0, 0),
                   true)
      ->SetOnClick(AfterClosingContents(std::move(teleport)));
  node->Execute();
  Hide();
}

// Moves to a floor known from data alone, as tower rows have no actor to go to. The other overload
// goes to a location the server named.
void UIItemDropInfomationPanel::MoveFloor(int ttowerKey, int floor, AreaType areaType) {
  const FreeMove move = IsFreeMove();
  const int area = static_cast<int>(areaType);
  OpenMovePopup(
      MoveText(areaType, ttowerKey, floor, move), move.free,
      [ttowerKey, floor, area] {
        WorldMapFace::Get().SendTTowermapDestReq(ttowerKey, floor, false, std::string(), std::string(), 0, 0, area,
                                                 engine::Vector3());
      },
      [ttowerKey, floor, area] { WorldMapFace::Get().OnMoveReqWayPoint(ttowerKey, floor, area, 0); });
}

void UIItemDropInfomationPanel::MoveFloor(int ttowerKey, const KVNF::Tower_Location& location,
                                          const GameItemDropInfoData* dropInfoData) {
  const FreeMove move = IsFreeMove();
  const AreaType area = IndoorToAreaType(location.indoor());
  const std::string text = MoveText(area, ttowerKey, location.floor(), move);
  // Without a source the move is addressed by the location's cuid and nothing follows it. With one
  // it is addressed by the actor's uid and carries a callback that hands the visit to the world
  // map.
  if (!dropInfoData) {
    const std::string cuid = location.cuid();
    OpenMovePopup(
        text, move.free, [cuid] { WorldMapFace::Get().SendAutoMove(cuid, std::string(), nullptr); },
        [cuid] { WorldMapFace::Get().SendImmediatelyMove(cuid, std::string(), nullptr); });
    return;
  }
  const std::string uid = location.actor_uid();
  // The visit copies the link fields, strings included, because dropInfoData is just lent for this
  // call and the popup's buttons are pressed later.
  const WorldMapFace::ItemDropVisit visit{.linkType = dropInfoData->link_Type.str(),
                                          .linkStr01 = dropInfoData->linkStr01.str(),
                                          .linkValue01 = dropInfoData->linkValue01,
                                          .linkStr02 = dropInfoData->linkStr02.str(),
                                          .linkValue02 = dropInfoData->linkValue02};
  auto arrive = [visit] { WorldMapFace::Get().SetItemDropInfoActionData(visit); };
  OpenMovePopup(
      text, move.free, [uid, arrive] { WorldMapFace::Get().SendAutoMove(std::string(), uid, arrive); },
      [uid, arrive] { WorldMapFace::Get().SendImmediatelyMove(std::string(), uid, arrive); });
}

void UIItemDropInfomationPanel::ShowDungeonUI(int dungeonGroupIndex, int dungeonTableIndex) {
  // A non-zero table index takes precedence and finds the group through its dungeon; 0 falls back
  // to the group index. If no group is found, the dungeon screen still opens, with zeros.
  GameInstantGroupData::ConstPtr group = dungeonTableIndex != 0 ? GameInstantGroupData::FindByDungeonID(dungeonTableIndex)
                                                                : GameInstantGroupData::FindByIndex(dungeonGroupIndex);
  DungeonsFace& dungeons = DungeonsFace::Get();
  if (!group) {
    dungeons.ShowDungeonUI(0, 0, false);
  } else if (group->groupType == "day") {
    dungeons.ShowDungeonUI(group->Index, group->viewlistGroup, false);
  } else {
    // A table index that names no dungeon row opens the group at level 0.
    GameInstantTableData::Ptr table = GameInstantTableData::FindSingle(dungeonTableIndex);
    dungeons.ShowDungeonUI(group->Index, table ? table->DungeonLevel : 0, false);
  }
  Hide();
}

// Goes straight to the shop page, without the walk or teleport popup that places on the map have.
void UIItemDropInfomationPanel::OpenCashShop(int page) {
  CashShopFace::Get().ShowCashShopPage(page);
  Hide();
}
