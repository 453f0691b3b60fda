/*
 * Shows the owned servants as a scrolling list of cards, with sorting, filtering, and buttons to
 * summon or revive the selected one. Enabling the view takes a snapshot of the owned servants,
 * from which RefreshViewList derives the filtered and sorted order; the recycled cells then fetch
 * their servant by index. The selection is not stored here: a tap sends a details request, and the
 * cards and buttons follow when the target information changes. In the instant maze's select mode
 * the same list picks a summon for the maze, which changes the marks and what the summon button
 * does.
 */
#include "features/servants/ui/UIViewServantList.h"

#include <algorithm>
#include <array>

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSmStoneData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/TargetInformation.h"
#include "features/servants/ui/UIServantManagementPanel.h"
#include "features/servants/ui/UIViewServantIcon.h"
#include "features/servants/ui/slots/UIServantFilter.h"
#include "services/ActorsFace.h"
#include "services/DungeonsFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

using Data::Servant::DataInformation;
using Data::Servant::Main;
using Data::Servant::TargetInformation;

namespace {

// Standing in the field as the player's own servant.
bool IsSummoned(std::int32_t actorKey) { return ActorsFace::Get().IsEquippedSummonStoneActor(actorKey); }

constexpr engine::Vector2 kListSize{300, 600};
constexpr const char* kMazeConditionMessage = "infiniteUI_battlecondition";
constexpr engine::Vector2 kCellSize{280, 110};

// Used for the hidden template and for each clone alike. Building every cell through BuildTemplate
// gives it its own part references and its own click listener.
engine::SceneObject* MakeCell(engine::Transform* parent) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIViewServantIcon", parent);
  if (engine::RectTransform* frame = engine::RectTransform::Of(object)) frame->SetSizeDelta(kCellSize);
  UIViewServantIcon::BuildTemplate(*object);
  return object;
}

}  // namespace

// Creates the controls, writes their captions and connects them. The listeners hold a reference
// and test it on each event, so an event that finds no view is ignored.
UIViewServantList* UIViewServantList::BuildTemplate(engine::SceneObject& root) {
  auto* list = root.AddComponent<UIViewServantList>();
  list->_countText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "CountText"));
  list->_emptyText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "EmptyText"));
  engine::SceneObject* area = UiParts::Rect(root.transform(), "ListRoot");
  list->_listRoot = area;
  if (engine::RectTransform* frame = engine::RectTransform::Of(area)) frame->SetSizeDelta(kListSize);
  list->_scrollRect = RecyclingRows::ScrollOver(*area, RecyclingRows::Axis::Down);
  engine::RectTransform* content = list->_scrollRect->content();
  // Anchors and pivot all sit at the top left corner, so the content keeps its top edge in place
  // while its height grows downward.
  content->SetAnchors({0, 1}, {0, 1});
  content->SetPivot({0, 1});
  engine::SceneObject* cell = MakeCell(content);
  // The template only serves as a model for rows and must not be seen as a card itself.
  cell->SetActive(false);
  list->_cellTemplate = cell;
  list->_summonButton = UITheme::Captioned(UiParts::Button(root.transform(), "SummonButton", UITheme::kButton));
  list->_reviveButton = UITheme::Captioned(UiParts::Button(root.transform(), "ReviveButton", UITheme::kButton));
  // Placed under the revive button, so the cost is shown and hidden together with it.
  list->_reviveCostText = UITheme::Typed(UiParts::MarkupLabel(list->_reviveButton->sceneObject()->transform(), "CostText"));
  list->_filterButton = UITheme::Captioned(UiParts::Button(root.transform(), "FilterButton", UITheme::kButton));
  UiParts::SetText(UiParts::CaptionOf(list->_filterButton.Get()), StringsFace::Text("smUI_filter"));
  engine::SceneObject* sort = UiParts::Panel(root.transform(), "SortDropdown", UITheme::kCard)->sceneObject();
  list->_sortDropdown = sort->AddComponent<engine::Dropdown>();
  list->_sortDropdown->SetCaptionText(UITheme::Typed(UiParts::MarkupLabel(sort->transform(), "Label")));
  // The order of the options is the sort number that OnChangeSort receives: 0 level, 1 grade, 2
  // evolution. RefreshViewList chooses its keys by that number, so the two must change together.
  list->_sortDropdown->AddOptions(
      {StringsFace::Text("comn_level"), StringsFace::Text("comn_grade"), StringsFace::Text("comn_evolution")});
  engine::SceneObject* order = UiParts::Panel(root.transform(), "OrderToggle", UITheme::kCard)->sceneObject();
  list->_orderToggle = order->AddComponent<engine::Toggle>();
  list->_orderText = UITheme::Typed(UiParts::MarkupLabel(order->transform(), "OrderText"));
  UiParts::SetText(list->_orderText.Get(), StringsFace::Text("comn_descending"));
  UiParts::SetText(UiParts::CaptionOf(list->_summonButton.Get()), StringsFace::Text("smUI_take"));
  UiParts::SetText(UiParts::CaptionOf(list->_reviveButton.Get()), StringsFace::Text("smUI_revive_button"));
  UiParts::SetText(list->_emptyText.Get(), StringsFace::Text("smUI_take_state"));
  engine::Ref<UIViewServantList> self(list);
  EngineEventExtensions::AddListener(list->_summonButton.Get(), [self] {
    if (UIViewServantList* view = self.Get()) view->OnClickSummonButton();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(list->_reviveButton.Get(), [self] {
    if (UIViewServantList* view = self.Get()) view->OnClickReviveButton();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(list->_filterButton.Get(), [self] {
    // Plays the popup's sound in addition to the button click passed to AddListener.
    EngineEventExtensions::Play(UISoundType::PopupOpen);
    if (UIViewServantList* view = self.Get()) view->OnClickFilterButton();
  }, UISoundType::ButtonClick);
  list->_sortDropdown->onValueChanged.Add([self](int index) {
    // The dropdown and the toggle are connected directly to their events, without AddListener, so
    // their click sound is played by hand.
    EngineEventExtensions::Play(UISoundType::ButtonClick);
    if (UIViewServantList* view = self.Get()) view->OnChangeSort(index);
  });
  list->_orderToggle->onValueChanged.Add([self](bool on) {
    EngineEventExtensions::Play(UISoundType::ButtonClick);
    if (UIViewServantList* view = self.Get()) view->OnChangeOrder(on);
  });
  return list;
}

// The mode is read once when the view awakes and kept; a later change of the dungeon's mode does
// not reach this view.
void UIViewServantList::Awake() { _isInstantMazeSelectMode = DungeonsFace::Get().IsInstantMazeSelectSummonMode(); }

// Tells whether a servant is the one in use: the maze's selected summon in maze mode, otherwise
// the one standing in the field. It decides both the first sort key and, in maze mode, the mark on
// the card.
bool UIViewServantList::IsPicked(const std::shared_ptr<DataInformation>& servant) const {
  if (!servant) return false;
  return _isInstantMazeSelectMode ? DungeonsFace::Get().IsInstantMazeSelectedSummon(DataInformation::ToRecord(servant))
                                  : IsSummoned(servant->ActorKey);
}

void UIViewServantList::OnEnable() {
  // The snapshot is rebuilt on each enable. RefreshViewList works from it and not from Main, so a
  // servant gained while the view is open appears only after it is shown again.
  _owndServantList.clear();
  for (const auto& info : Main::Informations()) {
    if (info->IsOwned) _owndServantList.push_back(info);
  }
  OwnedListShown.Invoke(IsEmpty());
  // The count is of all owned servants, before any filter, against the number of rows in the stone
  // table.
  UiParts::SetText(_countText.Get(),
                   CompositeFormat::Format(StringsFace::Text("smUI_list_havecount"),
                                           {static_cast<int>(_owndServantList.size()), GameSmStoneData::GetCount()}));
  RefreshViewList();
  // Asks for the details of the first servant in view order, which makes it the selection once the
  // target information changes. If the filter leaves nothing, no request is sent.
  if (!_viewServantList.empty()) {
    const std::array<std::int32_t, 1> first{_viewServantList.front()->ActorKey};
    Main::SendServantDetails(nullptr, first);
  }
  engine::Ref<UIViewServantList> self(this);
  _token = TargetInformation::Subscribe(
      [self](TargetInformation& target) {
        if (UIViewServantList* view = self.Get()) view->RefreshServant(target);
      },
      false);
  // Notices can change a card's dots, so the list is rebuilt on each change. The last argument is
  // false, unlike in the card's own subscription, as the list has just been built above.
  _noticeToken = HudFace::Get().SubscribeNoticeInfo(
      [self] {
        if (UIViewServantList* view = self.Get()) view->RefreshViewList();
      },
      false);
}

void UIViewServantList::OnDisable() {
  if (_token) TargetInformation::Unsubscribe(_token);
  // Both tokens are cleared after use, so a repeated disable does not unsubscribe twice and the
  // next enable starts afresh.
  _token = {};
  if (_noticeToken) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  _noticeToken = 0;
}

std::int32_t UIViewServantList::SelectedActorKey() const {
  const TargetInformation* target = Main::Information();
  // Zero stands for no selection, which the callers must tell apart from a real key.
  return target && target->SelectServant ? target->SelectServant->ActorKey : 0;
}

// Rebuilds the visible order from the owned snapshot: filter, take sort keys, sort, then hand the
// new count to the recycling list. It runs on enable, on notice changes, and when the filter, sort
// or direction changes.
void UIViewServantList::RefreshViewList() {
  // Sort keys, taken once: summoned first (whatever the direction), then
  // the sort choice's three keys in the chosen direction, then the actor key.
  struct Keyed {
    std::shared_ptr<DataInformation> servant;
    std::array<int, 4> keys;
    int tutorialOrder;
  };
  // While the forced tutorial plays, its servants come first.
  const bool tutorial = TutorialsFace::Get().IsPlayingNormal();
  UIServantFilter* filter = nullptr;
  // The criteria come from the last opened filter window; where there is none, every owned servant
  // passes.
  const bool filtered = Core::UI::BaseUIView<UIServantFilter>::TryGetLastOpened(filter) && filter;
  std::vector<Keyed> keyed;
  for (const auto& servant : _owndServantList) {
    if (filtered && !filter->Contains({{UIServantFilter::Attribute, servant->Attribute()},
                                       {UIServantFilter::Rank, servant->Rarity()},
                                       {UIServantFilter::FightType, servant->SupportType()},
                                       {UIServantFilter::DistanceType, servant->DistanceType()}})) {
      continue;
    }
    const int level = servant->Level, rarity = servant->RarityIndex(), rank = servant->Rank;
    // The chosen criterion goes first and the other two break ties. By grade, for example, two
    // servants of equal rarity are ordered by level and then by rank.
    const std::array<int, 3> choice = _sortTypeNumber == 1   ? std::array<int, 3>{rarity, level, rank}
                                      : _sortTypeNumber == 2 ? std::array<int, 3>{rank, level, rarity}
                                                             : std::array<int, 3>{level, rarity, rank};
    // The factor is 1 for ascending and -1 for descending, since the sort itself always puts
    // smaller keys first. Descending, levels 30 and 20 become -30 and -20, so level 30 leads.
    const int d = _ascendingDescending;
    const GameItemData* stone = tutorial ? servant->ItemData() : nullptr;
    // The first key, 0 for the picked servant and 1 for the others, is not multiplied by the
    // direction, so the picked one leads in both directions.
    keyed.push_back({servant,
                     {IsPicked(servant) ? 0 : 1, choice[0] * d, choice[1] * d, choice[2] * d},
                     stone ? stone->tutoSort : 0});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    // The comparison is reversed here: a larger tutorial order comes first, ahead even of the
    // picked servant.
    if (a.tutorialOrder != b.tutorialOrder) return a.tutorialOrder > b.tutorialOrder;
    if (a.keys != b.keys) return a.keys < b.keys;
    // The actor key settles full ties, so equal servants do not change places from one refresh to
    // the next.
    return a.servant->ActorKey < b.servant->ActorKey;
  });
  _viewServantList.clear();
  for (const Keyed& k : keyed) _viewServantList.push_back(k.servant);

  MakeListView();
  // The list receives only a count. Cells look up their servant by index in OnUpdateCell, so
  // _viewServantList must already be filled at this point.
  if (_listView) _listView->MakeList(static_cast<int>(_viewServantList.size()));
  if (engine::Text* empty = _emptyText.Get()) empty->sceneObject()->SetActive(_viewServantList.empty());
}

void UIViewServantList::MakeListView() {
  // The recycling list is made once, on the first refresh that has its parts. Until then _listView
  // stays null, which is why its users check it.
  if (_listView || !_scrollRect || !_cellTemplate) return;
  engine::Ref<UIViewServantList> self(this);
  _listView =
      RecyclingRows::Vertical<UIViewServantIcon>(_scrollRect.Get(), _cellTemplate.Get(),
                                                 [self](int index, UIViewServantIcon* cell) {
                                                   if (UIViewServantList* view = self.Get())
                                                     view->OnUpdateCell(index, cell);
                                                 },
                                                 {.clone = [](engine::Transform* parent) { return MakeCell(parent); }});
}

// Fills one recycled cell for the row it now stands for. Everything the former row may have left,
// such as handler, marks, selection and notice keys, has to be set again here.
void UIViewServantList::OnUpdateCell(int index, UIViewServantIcon* cell) {
  if (!cell) return;
  const bool listed = index >= 0 && index < static_cast<int>(_viewServantList.size());
  // An index outside the view gives a null servant, which SetData turns into an empty card.
  const std::shared_ptr<DataInformation> servant = listed ? _viewServantList[static_cast<std::size_t>(index)] : nullptr;
  engine::Ref<UIViewServantList> self(this);
  // Assigning replaces the former handler, so a reused cell still raises a single call per tap.
  cell->OnClickIcon = [self](std::int32_t actorKey) {
    if (UIViewServantList* view = self.Get()) view->OnClickIcon(actorKey);
  };
  cell->SetData(servant);
  if (_isInstantMazeSelectMode) {
    // Must follow SetData, because filling the card sets this mark from the field summon, while
    // the maze mode marks the maze's own choice.
    cell->SetEquip(IsPicked(servant));
    // Covers empty cells and servants that fail the maze's condition; the card can still be
    // tapped.
    cell->SetDisable(!servant || !DungeonsFace::Get().CheckInstantMazeSummonCondition(DataInformation::ToRecord(servant)));
  }
  const std::int32_t selected = SelectedActorKey();
  // The check against 0 keeps an empty card from being framed when nothing is selected, as both
  // keys would then be 0.
  cell->SetSelect(cell->ActorKey() != 0 && cell->ActorKey() == selected);
  // Cleared before the new keys are added; otherwise a reused cell would also light up for its
  // former servant.
  cell->CheckReddotKeyClear();
  if (!servant) return;
  cell->CheckRedDotKeyAdd(CompositeFormat::Format("summon_notice_new#{0}", {servant->ActorKey}));
  cell->CheckRedDotKeyAdd(CompositeFormat::Format("summon_notice_evolvable#{0}", {servant->ActorKey}));
  for (const std::int32_t skill : servant->SkillKeys()) {
    // Actor 7 with skill 902 gives "summon_notice_skill_lvup#7#902", so one skill that can be
    // raised is enough to light the card.
    cell->CheckRedDotKeyAdd(CompositeFormat::Format("summon_notice_skill_lvup#{0}#{1}", {servant->ActorKey, skill}));
  }
  // The keys have just changed without any notice being sent, so the dot is worked out again at
  // once.
  cell->RefreshRedDot();
}

UIViewServantIcon* UIViewServantList::Cell(int index) const {
  // Answers null for an index outside the current view, even if the recycling list still holds a
  // cell for it.
  if (!_listView || index < 0 || index >= static_cast<int>(_viewServantList.size())) return nullptr;
  return _listView->Get(index);
}

// Brings the buttons, the revive cost and the selection frames in line with the newly selected
// servant. Without a selection everything stays as it was.
void UIViewServantList::RefreshServant(TargetInformation& target) {
  const std::shared_ptr<DataInformation>& selected = target.SelectServant;
  if (!selected) return;
  if (engine::Button* summon = _summonButton.Get()) {
    // In maze mode the button is always offered, and the condition is tested on the click.
    // Otherwise it is hidden for a dead servant and for one already in the field.
    summon->sceneObject()->SetActive(_isInstantMazeSelectMode ||
                                     (!selected->IsDead() && !IsSummoned(selected->ActorKey)));
  }
  if (engine::Button* revive = _reviveButton.Get()) {
    revive->sceneObject()->SetActive(selected->IsDead());
    // Having exactly the cost is enough: with a cost of 100, an amount of 100 enables the button
    // and 99 does not.
    revive->SetInteractable(MirelPlayer::GetHaveCommonItem(selected->ReviveNeedMana.Key()) >=
                            selected->ReviveNeedMana.Value());
  }
  UiParts::SetText(_reviveCostText.Get(), CompositeFormat::Format("{0}", {selected->ReviveNeedMana.Value()}));
  if (!_listView) return;
  // Only the cells that exist now are visited; rows scrolled in later get their frame from
  // OnUpdateCell.
  for (UIViewServantIcon* cell : _listView->GetPhysicsArray()) {
    if (cell) cell->SetSelect(cell->ActorKey() != 0 && cell->ActorKey() == selected->ActorKey);
  }
}

void UIViewServantList::OnClickIcon(std::int32_t actorKey) {
  // Tapping the selected servant again sends no second request. For another one, the frame moves
  // only when the target information changes, not on the tap itself.
  if (actorKey == SelectedActorKey()) return;
  const std::array<std::int32_t, 1> keys{actorKey};
  Main::SendServantDetails(nullptr, keys);
}

void UIViewServantList::OnClickSummonButton() {
  const TargetInformation* target = Main::Information();
  // Copied as a shared pointer, so the servant stays alive through the calls below even if the
  // selection changes meanwhile.
  const std::shared_ptr<DataInformation> selected = target ? target->SelectServant : nullptr;
  if (!selected) return;
  if (_isInstantMazeSelectMode) {
    DungeonsFace& maze = DungeonsFace::Get();
    // A servant that fails the condition brings up a message and leaves early, so SummonSent is
    // not raised for it.
    if (!maze.CheckInstantMazeSummonCondition(DataInformation::ToRecord(selected))) {
      HudFace::Get().OpenTopMessageByKey(kMazeConditionMessage);
      return;
    }
    maze.SelectInstantMazeSummon(DataInformation::ToRecord(selected));
  } else {
    Main::SendSummon(Data::Servant::SommonType::Equipment, selected->ActorKey, 0);
  }
  // Raised right after the choice or the request goes out, without waiting for an answer.
  SummonSent.Invoke();
}

void UIViewServantList::OnClickReviveButton() {
  const std::int32_t selected = SelectedActorKey();
  // Key 0 means nothing is selected, so no request goes out. The button's own state, set in
  // RefreshServant, takes care of the cost.
  if (selected == 0) return;
  const std::array<std::int32_t, 1> keys{selected};
  Main::SendRevive(1, nullptr, keys);
}

void UIViewServantList::OnClickFilterButton() {
  UIServantManagementPanel* window = nullptr;
  const bool inWindow = Core::UI::BaseUIView<UIServantManagementPanel>::TryGetLastOpened(window) && window;
  // Inside the management window the filter is opened under that window's filter parent; elsewhere
  // no parent is given.
  UIServantFilter* filter = UIServantFilter::OpenAndGet(inWindow ? window->FilterParent() : nullptr, std::string());
  if (!filter) return;
  // Removing the handler before adding it keeps a single subscription when the same filter is
  // opened repeatedly, so one change causes one rebuild.
  filter->Changed.Remove(this, &UIViewServantList::RefreshViewList);
  filter->Changed.Add(this, &UIViewServantList::RefreshViewList);
}

void UIViewServantList::OnChangeSort(int sortTypeNumber) {
  // Only the three sort numbers the dropdown offers are accepted; any other leaves the order
  // unchanged.
  if (sortTypeNumber < 0 || sortTypeNumber > 2) return;
  _sortTypeNumber = sortTypeNumber;
  RefreshViewList();
}

void UIViewServantList::OnChangeOrder(bool ascending) {
  // The factor must be set before the refresh, which multiplies the sort keys by it.
  _ascendingDescending = ascending ? 1 : -1;
  UiParts::SetText(_orderText.Get(), StringsFace::Text(ascending ? "comn_ascending" : "comn_descending"));
  RefreshViewList();
}
