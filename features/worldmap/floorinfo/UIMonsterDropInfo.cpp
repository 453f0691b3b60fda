/*
 * Builds and drives a two-sided panel: a recycled list of monsters on the left, the selected
 * monster's drops or story on the right. Show stores the floor and its monsters, resets selection
 * and tab, rebuilds the list and sends a drop request; a tap on a slot comes back through
 * SelectMonster. The request's context leads the answer from On_sc_drop_info_res to OnDropInfoRes,
 * which fills the drop list. _selectIndex and _tabIndex steer what is drawn, while
 * _curTTowerAppearMonsterData holds the monster the move button works on. Bind has to be called
 * before a move can be sent.
 */
#include "features/worldmap/floorinfo/UIMonsterDropInfo.h"

#include <utility>

#include "data/rows/GameActorData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/worldmap/floorinfo/IWorldMapInfoHost.h"
#include "features/worldmap/floorinfo/UIMonsterDropInfoSlotItem.h"
#include "features/worldmap/net/WorldmapManager.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {
constexpr float kIndicatorSeconds = 30.0f;
constexpr float kDropSlotSize = 80.0f;
// The position is the tab index, so the order has to follow TabType: 0 is DropItem, 1 is Story.
// kTabCount has to change along with the list.
constexpr const char* kTabNames[] = {"map_info_normal_item", "map_info_story"};
constexpr int kTabCount = 2;
}  // namespace

// The table is a function-local static: it is built on the first call and shared by all views of
// this class.
const MirelNetworkMethodTable<UIMonsterDropInfo>& UIMonsterDropInfo::NetworkMethods() {
  static const MirelNetworkMethodTable<UIMonsterDropInfo> table = {
      MIREL_NETWORK_METHOD(UIMonsterDropInfo, On_sc_drop_info_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

UIMonsterDropInfo::UIMonsterDropInfo() : _dropSlots(kDropSlotSize) {}
UIMonsterDropInfo::~UIMonsterDropInfo() = default;

UIMonsterDropInfo* UIMonsterDropInfo::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIMonsterDropInfo", {760, 560});
  auto* view = root->AddComponent<UIMonsterDropInfo>();
  engine::Transform* t = root->transform();
  view->_leftObject = UiParts::Rect(t, "_leftObject", {320, 560}, {-210, 0});
  view->_monsterListScrollView = UiParts::Rect(view->_leftObject->transform(), "_monsterListScrollView", {320, 560});
  view->_rightObject = UiParts::Rect(t, "_rightObject", {420, 560}, {170, 0});
  engine::Transform* right = view->_rightObject->transform();
  view->_rightActivePanel = UiParts::Rect(right, "_rightActivePanel", {420, 560});
  view->_rightInactivePanel = UiParts::Rect(right, "_rightInactivePanel", {420, 560});
  view->_rightInactiveMessageText = UiParts::MarkupLabel(view->_rightInactivePanel->transform(),
                                                         "_rightInactiveMessageText", {400, 60});
  engine::Transform* active = view->_rightActivePanel->transform();
  engine::SceneObject* tabs = UiParts::Rect(active, "_uiCatagoryTab", {420, 48}, {0, 250});
  // Tabs 200 wide set 210 apart leave a gap of 10 between them.
  UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Alike("Tab", kTabCount),
                            {.size = engine::Vector2{200, 48}, .first = engine::Vector2{-105, 0}, .step = {210, 0}});
  view->_uiCatagoryTab = tabs->AddComponent<UICatagoryTab>();
  // The drops and the story take turns in the same place under the tabs.
  view->_dropItemScrollView = UiParts::Rect(active, "_dropItemScrollView", {420, 400}, {0, 20});
  view->_monsterStoryScrollView = UiParts::Rect(active, "_monsterStoryScrollView", {420, 400}, {0, 20});
  view->_monsterStoryText = UiParts::MarkupLabel(view->_monsterStoryScrollView->transform(), "_monsterStoryText",
                                                 {400, 380});
  view->_toolTipRectItem = UiParts::Rect(t, "_toolTipRectItem", {10, 10}, {-420, 0});
  view->_moveBtn = UiParts::ShadedButton(active, "_moveBtn", {200, 56}, {0, -240});
  view->_moveText = UiParts::MarkupLabel(view->_moveBtn->transform(), "_moveText", {200, 56});
  // Comes last because InitControl hooks listeners and texts to the children assigned above.
  view->InitControl();
  return view;
}

void UIMonsterDropInfo::InitControl() {
  // Build and each Show come through here. The flag keeps a second pass from registering the
  // network methods and the button listener again.
  if (_isInit) return;
  _isInit = true;
  MirelNetwork::AssignMethod(this);
  _selectIndex = 0;
  // The callbacks hold a Ref and test it before use, so one that fires after the view is gone does
  // nothing.
  engine::Ref<UIMonsterDropInfo> self(this);
  if (UICatagoryTab* tabs = _uiCatagoryTab.Get()) {
    tabs->SetTabNamesKey(std::vector<std::string>(std::begin(kTabNames), std::end(kTabNames)))
        ->SetValueChangedEvent([self](int index) {
          if (self) self->OnChangeCatagoryTab(index);
        })
        ->SetUnCheckTextColor({0.4235294f, 0.4235294f, 0.4235294f, 1.0f})
        ->Apply();
  }
  if (engine::Button* move = _moveBtn.Get()) {
    EngineEventExtensions::AddListener(
        move->onClick,
        [self] {
          if (self) self->OnClickMove();
        },
        UISoundType::ButtonClick);
  }
  // The list has to exist before Show runs, since RebuildMonsterSlots does nothing without it.
  MakeMonsterList();
  if (engine::SceneObject* area = _dropItemScrollView.Get())
    _dropSlots.Make(*area, InvenItemIconPreset::WorldmapFloorRewardItem, _toolTipRectItem);
  UiParts::SetText(_moveText, StringsFace::Text("comn_move"));
  UiParts::SetText(_rightInactiveMessageText, StringsFace::Text("map_info_notVisit"));
}

// Undoes the AssignMethod of InitControl, so that no answer is delivered to a destroyed view. Hide
// does not do this: a hidden view still takes its answers.
void UIMonsterDropInfo::OnDestroy() { MirelNetwork::RemoveMethod(this); }

// The order matters: the list and the selection are set first, because binding a slot and choosing
// the story text read both, and the drop request goes out last for the entry then selected.
void UIMonsterDropInfo::Show(int towerKey, int floor, const std::string& indoorSuid,
                             const std::vector<TTowerAppearMonsterData>& monsters, MirelAreaType areaType) {
  InitControl();
  sceneObject()->SetActive(true);
  _curAreaType = areaType;
  _ttowerKey = towerKey;
  _floor = floor;
  _indoor_suid = indoorSuid;
  // Only these two area types replace the open flags and the monster list.
  if (areaType == MirelAreaType::Field || areaType == MirelAreaType::Tower) {
    WorldMapFace& map = WorldMapFace::Get();
    // The flags are collected anew for the floor: Field alone gives 1, Tower alone 2, both 3.
    // CheckOpenDropInfo reads them later.
    _curDropInfoState = None;
    if (map.IsEnableFloor(towerKey, floor, static_cast<int>(MirelAreaType::Field))) _curDropInfoState |= Field;
    if (map.IsEnableFloor(towerKey, floor, static_cast<int>(MirelAreaType::Tower))) _curDropInfoState |= Tower;
    _lstAppearMonster = monsters;
    TTowerAppearMonsterData filler;
    // The key -1 marks an entry that only fills up the list: UpdateMonsterSlot draws it empty and
    // NamesMonster rejects it. Two monsters get four fillers, eight monsters get none.
    filler.monster_key = -1;
    while (static_cast<int>(_lstAppearMonster.size()) < DUMMY_MONSTER_LIMIT) _lstAppearMonster.push_back(filler);
  }
  _selectIndex = 0;
  // No tab has this index, so the call below gets past its same-index check even when the drops
  // tab was already open.
  _tabIndex = -1;
  OnChangeCatagoryTab(static_cast<int>(TabType::DropItem));
  RebuildMonsterSlots();
  SetStoryText();
  SendDropInfo();
}

void UIMonsterDropInfo::Hide() { sceneObject()->SetActive(false); }

// Asks for the whole hierarchy, so the view also counts as hidden while a parent is inactive.
bool UIMonsterDropInfo::IsShow() const { return sceneObject()->activeInHierarchy(); }

// Answers from the flags the last Show for a field or tower collected, not from the map's present
// state. Other area types give false.
bool UIMonsterDropInfo::CheckOpenDropInfo(MirelAreaType areaType) const {
  if (areaType == MirelAreaType::Field) return (_curDropInfoState & Field) != 0;
  if (areaType == MirelAreaType::Tower) return (_curDropInfoState & Tower) != 0;
  return false;
}

// Reached both from the tab strip's event and from code. An index equal to the current one is
// ignored, so callers that need a full reset set _tabIndex to -1 first.
void UIMonsterDropInfo::OnChangeCatagoryTab(int index) {
  if (index == _tabIndex) return;
  // Stored first: the change the tab strip raises for it is then ignored.
  _tabIndex = index;
  if (UICatagoryTab* tabs = _uiCatagoryTab.Get()) tabs->SetToggleOn(index, false);
  SetTab(static_cast<TabType>(index));
}

void UIMonsterDropInfo::SetTab(TabType tab) {
  const bool story = tab == TabType::Story;
  UiParts::Show(_monsterStoryScrollView, story);
  UiParts::Show(_dropItemScrollView, !story);
  // The text is looked up again on each switch to the story, since SelectMonster changes the
  // selection without touching the text.
  if (story) SetStoryText();
  // The outline follows _tabIndex and not the argument, so OnChangeCatagoryTab has to store the
  // index before it calls this.
  if (UICatagoryTab* tabs = _uiCatagoryTab.Get())
    for (int i = 0; i < kTabCount; ++i) tabs->SetToggleOutlineColor(i, i == _tabIndex);
}

// An index outside the list gives key 0, and keys of 0 or below, such as the filler's -1, are not
// looked up. Without an actor or a description the text is set to empty, which removes the story
// of the monster before.
void UIMonsterDropInfo::SetStoryText() {
  const bool inList = _selectIndex >= 0 && _selectIndex < static_cast<int>(_lstAppearMonster.size());
  const int key = inList ? _lstAppearMonster[static_cast<std::size_t>(_selectIndex)].monster_key : 0;
  const GameActorData::Ptr actor = key > 0 ? GameActorData::Find(key) : nullptr;
  UiParts::SetText(
      _monsterStoryText,
      actor && !actor->actor_desc.str().empty() ? StringsFace::Text(actor->actor_desc.str()) : std::string());
}

// Runs when a slot is tapped. For a locked monster it stops after the refresh: the tab, the drops
// and the monster of the last request stay as they were, so a move still goes to that earlier
// monster.
void UIMonsterDropInfo::SelectMonster(int index, bool isActive) {
  _selectIndex = index;
  // Needs the new _selectIndex, because UpdateMonsterSlot compares against it to mark the slot and
  // to choose the right-hand panel.
  RefreshMonsterSlots();
  if (!isActive) return;
  _tabIndex = -1;
  OnChangeCatagoryTab(static_cast<int>(TabType::DropItem));
  SendDropInfo();
}

bool UIMonsterDropInfo::NamesMonster(const TTowerAppearMonsterData& data) {
  // Neither a locked monster nor a filler entry (a floor without monsters).
  return data.monster_key != NOT_FOUND_ACTOR_KEY && data.monster_key > 0;
}

void UIMonsterDropInfo::SendDropInfo() {
  if (_selectIndex < 0 || _selectIndex >= static_cast<int>(_lstAppearMonster.size())) return;
  // Stored before the check on purpose of order: if Show starts on a filler or a locked monster,
  // that entry replaces the earlier one and OnClickMove then refuses to move.
  _curTTowerAppearMonsterData = _lstAppearMonster[static_cast<std::size_t>(_selectIndex)];
  if (!NamesMonster(_curTTowerAppearMonsterData)) return;
  // Started only once a request is certain to follow. Both branches of the answer callback stop
  // it.
  UIFrameworkFace::Get().StartIndicator(true, true, true, kIndicatorSeconds);
  const engine::Ref<UIMonsterDropInfo> self(this);
  // Registers the callback and gives the context that travels with the request. The answer carries
  // it back, and On_sc_drop_info_res uses it to find this callback.
  const std::int64_t context = MirelNetowrkEventReceiver::Create<KVNF::sc_drop_info_res>(
      [self](const KVNF::sc_drop_info_res& res) {
        if (UIMonsterDropInfo* view = self.Get()) {
          view->OnDropInfoRes(res);
        } else {
          // The indicator does not belong to the view, so it has to be stopped even when the view
          // is gone.
          UIFrameworkFace::Get().StopIndicator();
        }
      },
      0);
  MirelNetworkFieldServer::SendDropInfo(kByMonster, _curTTowerAppearMonsterData.monster_key, _indoor_suid, 0, context);
}

void UIMonsterDropInfo::On_sc_drop_info_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                            const KVNF::sc_drop_info_res& res) {
  // The context is taken from the message itself, not from the parameter, and leads to the
  // callback made in SendDropInfo.
  MirelNetowrkEventReceiver::ApplyEvent(res.context(), res);
}

// Replaces the drop list with the answer's items and fills it with null entries up to
// DUMMY_ITEM_LIMIT: 3 items get 17 nulls, 25 items get none. Readers of _lstDropItem have to
// expect nulls. While the view is hidden the list is still stored, but the slots are not rebuilt.
void UIMonsterDropInfo::OnDropInfoRes(const KVNF::sc_drop_info_res& res) {
  UIFrameworkFace::Get().StopIndicator();
  _lstDropItem.clear();
  // An answer to another kind of request leaves the list empty, without the null entries.
  if (res.action() != kByMonster) {
    // No slot keeps showing the drops of the monster asked before.
    if (IsShow()) RebuildDropSlots();
    return;
  }
  for (const KVNF::InvenItem& record : res.items()) {
    auto item = std::make_shared<KVNFCopyClass::InvenItem>();
    item->CopyEx(record);
    _lstDropItem.push_back(std::move(item));
  }
  while (static_cast<int>(_lstDropItem.size()) < DUMMY_ITEM_LIMIT) _lstDropItem.push_back(nullptr);
  if (IsShow()) RebuildDropSlots();
}

void UIMonsterDropInfo::RebuildDropSlots() {
  _dropSlots.Show(_lstDropItem);
}

// Without the scroll area no list is made, and the other list methods then do nothing or return 0
// or null.
void UIMonsterDropInfo::MakeMonsterList() {
  engine::SceneObject* area = _monsterListScrollView.Get();
  if (!area) return;
  const engine::RectTransform* rect = engine::RectTransform::Of(area);
  engine::Transform* content = nullptr;
  engine::ScrollRect* scroll = UiParts::ListArea(area->transform(), "ScrollView", rect->sizeDelta(), {},
                                                 UiParts::Flow::Down, &content);
  UIMonsterDropInfoSlotItem* slotTemplate = UIMonsterDropInfoSlotItem::Build(content);
  // The template only serves the list as a pattern and must not appear as a slot of its own.
  slotTemplate->sceneObject()->SetActive(false);
  const engine::Ref<UIMonsterDropInfo> self(this);
  // The bind callback checks the index against the current monster list, because UpdateMonsterSlot
  // indexes it unchecked. Further slots come from Build, which gives each its own children and
  // button listener.
  _monsterList = RecyclingRows::Vertical<UIMonsterDropInfoSlotItem>(
      scroll, slotTemplate->sceneObject(),
      [self](int index, UIMonsterDropInfoSlotItem* slot) {
        if (self && slot && index >= 0 && index < static_cast<int>(self->_lstAppearMonster.size()))
          self->UpdateMonsterSlot(index, *slot);
      },
      {.clone = [](engine::Transform* parent) { return UIMonsterDropInfoSlotItem::Build(parent)->sceneObject(); }});
}

int UIMonsterDropInfo::MonsterSlotCount() const { return _monsterList ? _monsterList->GetItemTotalCount() : 0; }

UIMonsterDropInfoSlotItem* UIMonsterDropInfo::MonsterSlot(int index) const {
  return _monsterList ? _monsterList->Get(index) : nullptr;
}

// Sets the entry count from the monster list, fillers included, and goes back to the first entry,
// where Show also puts the selection.
void UIMonsterDropInfo::RebuildMonsterSlots() {
  if (!_monsterList) return;
  _monsterList->MakeList(static_cast<int>(_lstAppearMonster.size()), 0);
  _monsterList->SetContentsPosition(0);
}

void UIMonsterDropInfo::RefreshMonsterSlots() {
  if (_monsterList) _monsterList->Refresh();
}

void UIMonsterDropInfo::UpdateMonsterSlot(int index, UIMonsterDropInfoSlotItem& slot) {
  const TTowerAppearMonsterData& data = _lstAppearMonster[static_cast<std::size_t>(index)];
  // Returns before the right-hand panels are touched, so a filler never switches them.
  if (data.monster_key == -1) {
    slot.SetEmptySlot(true);
    return;
  }
  // A recycled slot may have been a filler before. This brings its parts back, and SetData then
  // picks those that fit the monster's state.
  slot.SetEmptySlot(false);
  const bool isActive = data.monster_key != NOT_FOUND_ACTOR_KEY;
  const bool isSelected = index == _selectIndex;
  const engine::Ref<UIMonsterDropInfo> self(this);
  slot.SetData(isActive, index, data, isSelected, [self](int at, bool active) {
    if (self) self->SelectMonster(at, active);
  });
  // Only the selected entry decides between the drops side and the not-visited message; the other
  // slots being bound must not change it.
  if (!isSelected) return;
  UiParts::Show(_rightActivePanel, isActive);
  UiParts::Show(_rightInactivePanel, !isActive);
}

// The walk was accepted: the info popup holding this content closes.
void UIMonsterDropInfo::CloseHost() {
  if (auto* host = sceneObject()->GetComponentInParent<IWorldMapInfoHost>(true)) host->Hide();
}

// Moves to the monster of _curTTowerAppearMonsterData, which can differ from the selected slot
// when that one is locked. Nothing is sent without a bound manager, for a filler or locked
// monster, or when the stage id yields tower key 0.
void UIMonsterDropInfo::OnClickMove() {
  if (!_manager || !NamesMonster(_curTTowerAppearMonsterData)) return;
  const int towerKey = MirelUtil::GetTTowerKeyFromTTowerStr(_indoor_suid);
  if (towerKey == 0) return;
  const engine::Ref<UIMonsterDropInfo> self(this);
  _manager->SendTTowermapDestReq(towerKey, _floor, false, "", "", _curTTowerAppearMonsterData.monster_key, 0,
                                 static_cast<int>(_curTTowerAppearMonsterData.areaType), engine::Vector3(),
                                 [self](const KVNF::sc_ttowermap_dest_res& res) {
                                   // Result 0 means the walk was accepted. With another result the
                                   // popup stays open.
                                   if (res.result() == 0 && self) self->CloseHost();
                                 });
}
