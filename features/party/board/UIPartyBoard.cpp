/*
 * Shows the party board: content tabs, a tree of tower floors or dungeons, and the list of
 * parties. Choosing a content rebuilds the tree in _tabs, opens its first parent and selects that
 * parent's first child; choosing an unlocked child asks MirelPartyManager for its parties, and the
 * answer fills _boardInfoList. The Refresh methods and MakeBoardList hand counts to the scroll
 * lists, whose cells the OnUpdate methods fill by index, so the data must be changed before the
 * refresh. Callbacks that may come late reach the panel through an engine::Ref, which they test
 * first.
 */
#include "features/party/board/UIPartyBoard.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "data/rows/GamePartyBoardData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/party/model/MirelPartyManager.h"
#include "services/DungeonsFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/framework/RecyclingRows.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr engine::Vector2 kContentsArea{1200, 70};
constexpr engine::Vector2 kLeftArea{320, 560};
constexpr engine::Vector2 kBoardArea{860, 500};

// The lists' contents grow from the top of their areas.
void TopAnchored(engine::Transform* content) {
  engine::RectTransform* rect = content ? engine::RectTransform::Of(content->sceneObject()) : nullptr;
  if (!rect) return;
  // With anchors and pivot all on the top centre, a taller content extends downwards and its first
  // row stays put.
  rect->SetAnchorMin({0.5f, 1.0f});
  rect->SetAnchorMax({0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition({0, 0});
}

// The whole text must be a number: "101" gives 101, while empty text, "101a" or a value too large
// for int gives 0, which BuildParents takes as no tower.
int TowerKeyOf(const std::string& text) {
  int key = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
  return error == std::errc() && end == text.data() + text.size() ? key : 0;
}

}  // namespace

void UIPartyBoard::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root stays inactive until the fields below are set, because InitControl does its work once
  // and passes over a list whose scroll area or template is still null.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  root.AddComponent<engine::Image>()->SetColor(UITheme::kBackdrop);
  auto* board = root.AddComponent<UIPartyBoard>();
  engine::Transform* t = root.transform();
  // Each ClampedScrollArea call below overwrites this pointer, so a list's template is built
  // before the next area is made.
  engine::Transform* content = nullptr;
  engine::SceneObject* contents = UiParts::Rect(t, "_contentsTabs", kContentsArea, {0, 280});
  board->_contentsTabScrollRect =
      UiParts::ClampedScrollArea(contents->transform(), "_contentsTabScroll", kContentsArea, {0, 0}, &content);
  board->_contentsTabTemplate = UIPartyContentsTabItem::Build(content)->GetComponent<UIPartyContentsTabItem>();
  engine::SceneObject* left = UiParts::Rect(t, "_selectTabs", kLeftArea, {-460, -50});
  board->_selectTabScrollRect =
      UiParts::ClampedScrollArea(left->transform(), "_selectTabScroll", kLeftArea, {0, 0}, &content);
  TopAnchored(content);
  board->_selectTabTemplate = UIPartyBoardLeftTabItem::Build(content)->GetComponent<UIPartyBoardLeftTabItem>();
  engine::Transform* headers = UiParts::Rect(t, "_headers", {860, 50}, {170, 220})->transform();
  board->_levelHeader = UiParts::RichLabel(headers, "_levelHeader", {100, 50}, {-370, 0}, 20);
  board->_memberHeader = UiParts::RichLabel(headers, "_memberHeader", {200, 50}, {-200, 0}, 20);
  board->_introHeader = UiParts::RichLabel(headers, "_introHeader", {360, 50}, {40, 0}, 20);
  board->_joinHeader = UiParts::RichLabel(headers, "_joinHeader", {160, 50}, {340, 0}, 20);
  engine::SceneObject* list = UiParts::Rect(t, "_boardObject", kBoardArea, {170, -60});
  board->_boardObject = list;
  board->_boardItemScrollRect =
      UiParts::ClampedScrollArea(list->transform(), "_boardItemScroll", kBoardArea, {0, 0}, &content);
  TopAnchored(content);
  board->_boardItemTemplate = UIPartyBoardItem::Build(content)->GetComponent<UIPartyBoardItem>();
  engine::SceneObject* empty = UiParts::Rect(t, "_emptyBoardObject", kBoardArea, {170, -60});
  board->_emptyBoardObject = empty;
  board->_emptyBoardText =
      UiParts::RichLabel(empty->transform(), "_emptyBoardText", {800, 60}, {0, 0}, UITheme::kFontLarge);
  root.SetActive(wasActive);
}

UIPartyBoard::UIPartyBoard() = default;
UIPartyBoard::~UIPartyBoard() = default;

void UIPartyBoard::Awake() { InitControl(); }

// Awake and OnShow both call this; whichever comes first does the work, and _isInit keeps the
// scroll lists from being built twice.
void UIPartyBoard::InitControl() {
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(_levelHeader, "housing_config_5");
  UiParts::Write(_memberHeader, "party_board_config_20");
  UiParts::Write(_introHeader, "party_board_config_21");
  UiParts::Write(_joinHeader, "party_board_config_22");
  if (_contentsTabScrollRect && _contentsTabTemplate) {
    _contentsTabScrollRect->SetHorizontal(true);
    _contentsTabScrollRect->SetVertical(false);
    _contentsTabTemplate->sceneObject()->SetActive(false);
    _uiContentsTabScroll = RecyclingRows::Horizontal<UIPartyContentsTabItem>(
        _contentsTabScrollRect.Get(), _contentsTabTemplate.Get(),
        [this](int index, UIPartyContentsTabItem* cell) { OnUpdateContentsTab(index, cell); });
  }
  if (_selectTabScrollRect && _selectTabTemplate) {
    _selectTabTemplate->sceneObject()->SetActive(false);
    _uiSelectTabScroll = RecyclingRows::Vertical<UIPartyBoardLeftTabItem>(
        _selectTabScrollRect.Get(), _selectTabTemplate.Get(),
        [this](int index, UIPartyBoardLeftTabItem* cell) { OnUpdateLeftTab(index, cell); });
  }
  if (_boardItemScrollRect && _boardItemTemplate) {
    _boardItemTemplate->sceneObject()->SetActive(false);
    _uiBoardItemScroll = RecyclingRows::Vertical<UIPartyBoardItem>(
        _boardItemScrollRect.Get(), _boardItemTemplate.Get(),
        [this](int index, UIPartyBoardItem* cell) { OnUpdateBoardItem(index, cell); });
  }
}

void UIPartyBoard::OnEnable() {
  InputCameraFace::Get().AddHideObject(sceneObject());
  MirelPartyManager* party = MirelPartyManager::Get();
  // The flag keeps a repeated enable from adding the handlers twice. Without a manager it stays
  // false, so a later enable tries again.
  if (!party || _listening) return;
  engine::Ref<UIPartyBoard> self(this);
  _partyPushToken = party->EventPartyPush.Add([self] {
    if (UIPartyBoard* board = self.Get()) board->OnPartyUpdate();
  });
  // A party joined from the board closes it the way the top bar's back
  // button does, so the bar lets go of it too.
  _boardJoinedToken = party->EventBoardJoined.Add([self] {
    if (self && self->IsShow()) WidgetsFace::Get().PressContentsTopbarBack();
  });
  _listening = true;
}

void UIPartyBoard::OnDisable() {
  InputCameraFace::Get().RemoveHideObject(sceneObject());
  MirelPartyManager* party = MirelPartyManager::Get();
  // Removal needs the tokens kept by OnEnable, so it is tried only if the handlers were added.
  if (party && _listening) {
    party->EventPartyPush.Remove(_partyPushToken);
    party->EventBoardJoined.Remove(_boardJoinedToken);
  }
  _listening = false;
}

void UIPartyBoard::OnDestroy() {
  // The lists' cells go with the panel's object.
  _uiContentsTabScroll.reset();
  _uiSelectTabScroll.reset();
  _uiBoardItemScroll.reset();
}

void UIPartyBoard::OnShow(ShowUIContentsParam* /*param*/, const std::vector<std::any>& /*args*/) {
  InitControl();
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("party_board_config_17"));
  // No content counts as selected here, so that ClickContentsTab(0) below is not dropped as a
  // repeated click when the panel is shown again.
  _selectedContentsIndex = -1;
  _boardInfoList.clear();
  MakeBoardList(0, false);
  SetUpContentsTabs();
  ClickContentsTab(0);
}

void UIPartyBoard::OnHide(ShowUIContentsParam* /*param*/) {
  // If another panel is the default by now, its entry is left alone.
  if (GetDefault() == this) ReleaseDefault();
}

bool UIPartyBoard::IsShow() const { return sceneObject()->activeInHierarchy(); }

// ---- content tabs ----

void UIPartyBoard::SetUpContentsTabs() {
  _contentsNameList = GamePartyBoardData::Type1Texts();
  const int count = static_cast<int>(_contentsNameList.size());
  const bool scrolls = count > kFixedContentsTabs;
  // A few tabs share the full 1200 units, so two that need no scrolling are 600 wide each. A count
  // of 0 is caught before the division.
  _contentsTabWidth = scrolls || count == 0 ? kScrollingContentsTabWidth : kContentsArea.x / static_cast<float>(count);
  if (_uiContentsTabScroll) {
    _uiContentsTabScroll->ResizeItem({_contentsTabWidth, kContentsArea.y});
    _uiContentsTabScroll->SetScrollEnable(scrolls, UICommonScrollViewCore::Direction::HORIZONTAL);
  }
  RefreshContentsTabs();
}

void UIPartyBoard::RefreshContentsTabs() {
  if (!_uiContentsTabScroll) return;
  if (_contentsNameList.empty()) return _uiContentsTabScroll->Clear();
  _uiContentsTabScroll->MakeList(static_cast<int>(_contentsNameList.size()));
}

void UIPartyBoard::OnUpdateContentsTab(int index, UIPartyContentsTabItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_contentsNameList.size())) return;
  cell->SetData(_contentsNameList[static_cast<std::size_t>(index)], index == _selectedContentsIndex);
  engine::Ref<UIPartyBoard> self(this);
  // The listener is set at each fill because a recycled cell may now stand for another index.
  cell->SetChangeListener([self, index] {
    if (UIPartyBoard* board = self.Get()) board->ClickContentsTab(index);
  });
}

void UIPartyBoard::ClickContentsTab(int index) {
  EngineEventExtensions::Play(UISoundType::SelectTab);
  if (index == _selectedContentsIndex) return;
  _selectedContentsIndex = index;
  RefreshContentsTabs();
  _tabs.Clear();
  BuildParents(index);
  // The old parties go before the new children are asked for, as a dungeon's answer can come later
  // and the previous content's list would stay on show until then.
  _boardInfoList.clear();
  if (_tabs.Tabs().empty()) {
    _selectedParentID = 0;
    _selectedChildID = 0;
    RefreshLeftTabs();
    return MakeBoardList(0, false);
  }
  RefreshLeftTabs();
  MakeBoardList(0, false);
  // A copy, because OpenParent adds children to the vector that front() refers into.
  const LeftTabData first = _tabs.Tabs().front();
  engine::Ref<UIPartyBoard> self(this);
  // For a tower this callback runs before OpenParent returns. For a dungeon it runs with the
  // answer, and the user may have changed the content by then, hence the index check. The parent
  // is marked as selected once its children are in the tree.
  OpenParent(first, [self, first, index] {
    UIPartyBoard* board = self.Get();
    if (!board || board->_selectedContentsIndex != index) return;
    board->_selectedParentID = first.ID;
    board->SelectFirstChild();
  });
}

void UIPartyBoard::BuildParents(int contentsIndex) {
  // Row keys are one above the tab index, so tab 1 reads row 2. A missing row, an unreadable tower
  // key or another type leaves the tree empty, which ClickContentsTab shows as an empty board.
  const GamePartyBoardData::ConstPtr row = GamePartyBoardData::Find(contentsIndex + 1);
  if (!row) return;
  if (row->type_1.str() == "ttower") {
    const int towerKey = TowerKeyOf(row->type_1_value.str());
    if (towerKey == 0) return;
    _tabs.CreateParentFloorItem(towerKey, GetMaxFloor(towerKey));
    _tabs.SortTower();
  } else if (row->type_1.str() == "InstantDungeon") {
    _tabs.CreateParentDungeonItem();
    _tabs.SortDungeon();
  }
}

// ---- the left tree ----

void UIPartyBoard::OpenParent(const LeftTabData& parent, std::function<void()> then) {
  if (parent.IsTowerData()) {
    _tabs.CreateChildFloorItem(parent.TowerKey, parent.MaxFloor);
    _tabs.SortTower();
    RefreshLeftTabs();
    if (then) then();
    return;
  }
  engine::Ref<UIPartyBoard> self(this);
  const int contents = _selectedContentsIndex;
  // The parent is captured by value, so it does not depend on the caller's tab and stays intact
  // while CreateChildDungeonItem changes the list.
  DungeonsFace::Get().SendDungeonInfoReq(parent.DungeonGroupIndex, [self, parent, contents, then] {
    UIPartyBoard* board = self.Get();
    // The answer of a content or a parent no longer shown changes nothing.
    if (!board || board->_selectedContentsIndex != contents) return;
    const auto& tabs = board->_tabs.Tabs();
    const bool listed = std::any_of(tabs.begin(), tabs.end(), [&](const LeftTabData& tab) {
      return tab.IsParent && tab.ID == parent.ID;
    });
    if (!listed) return;
    board->_tabs.CreateChildDungeonItem(parent.DungeonGroupIndex, parent, DungeonsFace::Get().ClearedDungeonCount());
    board->_tabs.SortDungeon();
    board->RefreshLeftTabs();
    if (then) then();
  });
}

void UIPartyBoard::SelectFirstChild() {
  const auto& tabs = _tabs.Tabs();
  // After sorting, position 0 is the first parent and position 1 its first child; another parent
  // at position 1 means that it has none.
  if (tabs.size() < 2 || tabs[1].IsParent) return RefreshLeftTabs();
  const LeftTabData child = tabs[1];
  _selectedChildID = child.ID;
  RefreshLeftTabs();
  // Called directly, since ClickSelectTab would return early for a child whose ID is already
  // selected.
  ClickChildItem(child);
}

void UIPartyBoard::ClickSelectTab(const LeftTabData& tab) {
  if (tab.IsParent) {
    EngineEventExtensions::Play(UISoundType::SelectTab);
    // A second click on the open parent folds it. _selectedChildID and the board list stay as they
    // are, so opening it again marks the same child.
    if (tab.ID == _selectedParentID) {
      _selectedParentID = 0;
      _tabs.RemoveChildren();
    } else {
      _selectedParentID = tab.ID;
      OpenParent(tab, nullptr);
    }
  } else {
    if (tab.ID == _selectedChildID) return;
    EngineEventExtensions::Play(UISoundType::SelectTab);
    _selectedChildID = tab.ID;
    ClickChildItem(tab);
  }
  RefreshLeftTabs();
}

void UIPartyBoard::RefreshLeftTabs() {
  if (!_uiSelectTabScroll) return;
  if (_tabs.Tabs().empty()) return _uiSelectTabScroll->Clear();
  _uiSelectTabScroll->MakeList(static_cast<int>(_tabs.Tabs().size()));
}

void UIPartyBoard::OnUpdateLeftTab(int index, UIPartyBoardLeftTabItem* cell) {
  const auto& tabs = _tabs.Tabs();
  if (!cell || index < 0 || index >= static_cast<int>(tabs.size())) return;
  const LeftTabData& tab = tabs[static_cast<std::size_t>(index)];
  // A dungeon's parent and its first level can share one ID, such as 400100 for dungeon 4001, so
  // parents and children are compared with separate selections.
  cell->SetData(tab.IsParent, tab.IsParent ? tab.ID == _selectedParentID : tab.ID == _selectedChildID, tab);
  engine::Ref<UIPartyBoard> self(this);
  cell->SetClickItemListener([self](const LeftTabData& clicked) {
    if (UIPartyBoard* board = self.Get()) board->ClickSelectTab(clicked);
  });
}

void UIPartyBoard::ClickChildItem(const LeftTabData& tab) {
  // A locked dungeon sends no request; the old parties are dropped and the lock message takes
  // their place.
  if (!tab.IsTowerData() && tab.DungeonLock) {
    _boardInfoList.clear();
    return MakeBoardList(0, true);
  }
  SendPartyBoardList(tab);
}

// ---- the board list ----

void UIPartyBoard::SendPartyBoardList(const LeftTabData& tab) {
  MirelPartyManager* party = MirelPartyManager::Get();
  if (!party) return;
  engine::Ref<UIPartyBoard> self(this);
  party->SendPartyBoardListReq(PartyBoardTabs::ListRequest(tab), [self](const KVNF::sc_partyboard_list_res& res) {
    if (UIPartyBoard* board = self.Get()) board->ResponsePartyBoardList(res);
  });
}

void UIPartyBoard::ResponsePartyBoardList(const KVNF::sc_partyboard_list_res& record) {
  _visitedMax.assign(record.visited_max().begin(), record.visited_max().end());
  _boardInfoList.clear();
  for (const KVNF::PartyBoardInfo& info : record.info()) {
    auto copy = std::make_unique<KVNFCopyClass::PartyBoardInfo>();
    copy->CopyEx(info);
    auto& members = *copy->record().mutable_member();
    const std::int64_t master = info.master_aid();
    // The party's master moves to the front and the others keep their order: members 7, 3, 9 with
    // master 9 become 9, 7, 3. This works on the copy, as the received record is const.
    std::stable_partition(members.begin(), members.end(),
                          [master](const KVNF::PartyMember& m) { return m.id() == master; });
    _boardInfoList.push_back(std::move(copy));
  }
  MakeBoardList(static_cast<int>(_boardInfoList.size()), false);
}

void UIPartyBoard::ShowEmptyBoard(bool isLocked) {
  if (_boardObject) _boardObject->SetActive(false);
  if (_emptyBoardObject) _emptyBoardObject->SetActive(true);
  UiParts::Write(_emptyBoardText, isLocked ? "comn_FailMsg_lock" : "party_board_msg_09");
  if (_uiBoardItemScroll) _uiBoardItemScroll->Clear();
}

void UIPartyBoard::MakeBoardList(int count, bool isLocked) {
  // A count of zero or an empty list leads to the empty board. Below, the count is capped by the
  // entries held, so 5 asked for with 3 held makes 3 rows.
  if (_boardInfoList.empty() || count <= 0) return ShowEmptyBoard(isLocked);
  if (_emptyBoardObject) _emptyBoardObject->SetActive(false);
  if (_boardObject) _boardObject->SetActive(true);
  if (_uiBoardItemScroll) _uiBoardItemScroll->MakeList(std::min(count, static_cast<int>(_boardInfoList.size())));
}

void UIPartyBoard::OnUpdateBoardItem(int index, UIPartyBoardItem* cell) {
  // An index past the data is ignored, so a cell filled after the list shrank reads nothing out of
  // range.
  if (!cell || index < 0 || index >= static_cast<int>(_boardInfoList.size())) return;
  cell->SetData(*_boardInfoList[static_cast<std::size_t>(index)]);
}

// Redraws from the entries already held and asks for no new list.
void UIPartyBoard::OnPartyUpdate() { MakeBoardList(static_cast<int>(_boardInfoList.size()), false); }
