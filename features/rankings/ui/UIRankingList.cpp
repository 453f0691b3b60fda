/*
 * Builds the ranking page and moves it from one server answer to the next. Show empties the page
 * and asks the manager for the ranking system information; the answer makes the tabs, and their
 * first selection sends a list request. That answer ends in SwitchRankingPanel, which reads the
 * season state and then shows rows, a category view or the status page. Tab clicks, season picks
 * and scrolling to the end send the same request again. These paths share _selectedRankKey, the
 * season fields and _rankingInfoList, so a new key has to be stored before its request goes out.
 */
#include "features/rankings/ui/UIRankingList.h"

#include <algorithm>
#include <utility>

#include "actor/MirelControlActor.h"
#include "core/MirelClock.h"
#include "data/rows/GameRankingCategoryData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIClearRankingItem.h"
#include "features/rankings/ui/UIRankingAlliance.h"
#include "features/rankings/ui/UIRankingCharacterLevel.h"
#include "features/rankings/ui/UIRankingDimensionDetail.h"
#include "features/rankings/ui/UIRankingEquipLevel.h"
#include "features/rankings/ui/UIRankingInstantMaze.h"
#include "features/rankings/ui/UIRankingItem.h"
#include "features/rankings/ui/UIRankingOrdealRewardPopup.h"
#include "features/rankings/ui/UIRankingPanel.h"
#include "features/rankings/ui/UIRankingRewardInfoPopup.h"
#include "features/rankings/ui/UIRankingTabItem.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "services/ChatFace.h"
#include "services/DungeonsFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/ExtensionDropdown.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/DropdownMarkedItem.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CountdownText.h"
#include "util/SingleInstance.h"
#include "util/EngineEventExtensions.h"

namespace {

// For these content types SwitchRankingPanel hides the season dropdown and the remaining time, and
// shows the ranking even when SetRankingStatus returns false.
bool IsSeasonless(int contentType) { return contentType == 9 || contentType == 10 || contentType == 11; }

// 16-bit characters of a UTF-8 text.
std::size_t Utf16Length(const std::string& text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte alone gives the length of the sequence. A sequence cut short at the end of the
    // text is still counted, because i then passes size() and the loop ends.
    const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // Four-byte sequences lie above U+FFFF and need a surrogate pair. A text of one 1-byte, one
    // 2-byte and one 4-byte character has 7 bytes and counts as 1 + 1 + 2 = 4 units.
    units += len == 4 ? 2 : 1;
    i += len;
  }
  return units;
}

}  // namespace

// Creates the whole widget tree under `parent` and stores each part in its member; texts and rows
// come later, from Show and the answers. Awake reads the reward button, the season dropdown and
// the two list views, so a part it wires has to be assigned here.
UIRankingList* UIRankingList::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "_rankingList", {960, 640}, {130, -20});
  auto* list = root->AddComponent<UIRankingList>();
  engine::Transform* t = root->transform();
  list->_tabStrip = UiParts::Rect(t, "_tabStrip", {900, 56}, {0, 280});
  list->_seasonDropdown = UiParts::Dropdown(t, "_seasonDropdown", {220, 44}, {-340, 220}, UITheme::VioletPanel(1.0f),
                                            "_seasonDropdownLabel", {220, 44}, UITheme::kFontSmall);
  engine::SceneObject* remain = UiParts::Rect(t, "_remainBox", {420, 44}, {200, 220});
  list->_remainBox = remain;
  list->_remainCaption = UiParts::RichLabel(remain->transform(), "_remainCaption", {200, 44}, {-110, 0}, 20);
  list->_remainLabel = UiParts::RichLabel(remain->transform(), "_remainLabel", {200, 44}, {110, 0}, 20);
  engine::RichTextLabel* rewardCaption = nullptr;
  list->_rewardButton = UiParts::CaptionButton(t, "_rewardButton", {160, 44}, {-110, 220}, UITheme::kWineButton,
                                               "_rewardButtonLabel", UITheme::kFontBody, &rewardCaption);
  list->_rewardCaption = rewardCaption;
  list->_rankCaption = UiParts::RichLabel(t, "_rankCaption", {120, 30}, {-390, 175}, 18);
  list->_nameCaption = UiParts::RichLabel(t, "_nameCaption", {240, 30}, {-200, 175}, 18);
  list->_rankDimensionCaption = UiParts::RichLabel(t, "_rankDimensionCaption", {160, 30}, {0, 175}, 18);
  list->_rankChangeCaption = UiParts::RichLabel(t, "_rankChangeCaption", {120, 30}, {150, 175}, 18);
  list->_scoreCaption = UiParts::RichLabel(t, "_scoreCaption", {140, 30}, {300, 175}, 18);
  // The clear ranking's headings hang under one object, so SetRankPanel switches them together,
  // while the normal headings are switched one by one.
  engine::SceneObject* clearHeadings = UiParts::Rect(t, "_clearHeadings", {900, 30}, {0, 175});
  list->_clearHeadings = clearHeadings;
  engine::Transform* h = clearHeadings->transform();
  list->_clearRankCaption = UiParts::RichLabel(h, "_clearRankCaption", {120, 30}, {-390, 0}, 18);
  list->_floorCaption = UiParts::RichLabel(h, "_floorCaption", {120, 30}, {-230, 0}, 18);
  list->_dimensionCaption = UiParts::RichLabel(h, "_dimensionCaption", {160, 30}, {-60, 0}, 18);
  list->_guildCaption = UiParts::RichLabel(h, "_guildCaption", {200, 30}, {120, 0}, 18);
  list->_clearTimeCaption = UiParts::RichLabel(h, "_clearTimeCaption", {160, 30}, {330, 0}, 18);
  // The player's own row is of the same type as the list rows, so SetRankingItem can fill either.
  list->_myRow = UIRankingItem::Build(t, "_myRow", 0, 130);
  engine::SceneObject* viewport = UiParts::Rect(t, "_listViewport", {900, 420}, {0, -130});
  list->_listViewport = viewport;
  // The factory puts UIRankingItem and RecyclingListItem on the same scene object. FillRows and
  // ShownRow get from the list item to the row through that object, so separating the two would
  // leave rows unfilled.
  list->_uiRankingScrollView = UICommonLoopListView::Make(*viewport, "UIRankingItem", [](engine::Transform* parent) {
    engine::SceneObject* row = UIRankingItem::Build(parent, "UIRankingItem", 0, 0)->sceneObject();
    row->AddComponent<engine::RecyclingListItem>();
    return row;
  });
  list->_myClearRow = UIClearRankingItem::Build(t, "_myClearRow", 0, 130);
  engine::SceneObject* clears = UiParts::Rect(t, "_clearViewport", {900, 420}, {0, -130});
  list->_clearViewport = clears;
  list->_uiClearRankingScrollView = UICommonLoopListView::Make(*clears, "UIClearRankingItem", [](engine::Transform* parent) {
    engine::SceneObject* row = UIClearRankingItem::Build(parent, "UIClearRankingItem", 0, 0)->sceneObject();
    row->AddComponent<engine::RecyclingListItem>();
    return row;
  });
  list->_instantMaze = UIRankingInstantMaze::Build(t);
  list->_equipLevel = UIRankingEquipLevel::Build(t);
  list->_characterLevel = UIRankingCharacterLevel::Build(t);
  list->_alliance = UIRankingAlliance::Build(t);
  engine::SceneObject* status =
      UiParts::Panel(t, "_statusPage", {900, 480}, {0, -100}, UITheme::VioletPanel(0.85f))->sceneObject();
  list->_statusPage = status;
  list->_statusLabel = UiParts::RichLabel(status->transform(), "_statusLabel", {860, 60}, {0, 0}, 26);
  return list;
}

// The instance that Show registered; Hide and OnDestroy release it again.
UIRankingList* UIRankingList::GetRankingListPanel() { return SingleInstance<UIRankingList>::Get(); }

// Wires the reward button, the season dropdown and the scrolling of both lists. The callbacks keep
// a Ref and test it when they run, since they may fire after this component is gone.
void UIRankingList::Awake() {
  engine::Ref<UIRankingList> self(this);
  EngineEventExtensions::AddListener(
      _rewardButton.Get(),
      [self] {
        if (UIRankingList* list = self.Get()) list->OnClickRewardInfo();
      },
      UISoundType::ButtonClick);
  // The season list spreads with its sound and opens on the chosen season.
  Core::UI::ExtensionDropdown::SetDropDownSound(_seasonDropdown.Get());
  DropdownMarkedItem::OnListOpened(_seasonDropdown.Get(), [self] {
    if (UIRankingList* list = self.Get()) list->ScrollSeasonList();
  });
  // Each list's scroll reaches the paging check; a drag blocks paging
  // until it ends. The clear list has its own drag detector: with the
  // normal list's alone, the clear ranking (whose panel hides the normal
  // list) would never page.
  for (UICommonLoopListView* list : {_uiRankingScrollView.Get(), _uiClearRankingScrollView.Get()}) {
    engine::ScrollRect* scroll = list ? list->_scrollRect.Get() : nullptr;
    if (!scroll) continue;
    scroll->onValueChanged.Add([self](engine::Vector2 position) {
      if (UIRankingList* body = self.Get()) body->OnScrollChanged(position.y);
    });
    auto* trigger = scroll->sceneObject()->AddComponent<engine::EventTrigger>();
    trigger->Add(engine::EventTriggerType::BeginDrag).Add([self](engine::BaseEventData&) {
      if (UIRankingList* body = self.Get()) body->OnDragBegin();
    });
    trigger->Add(engine::EventTriggerType::EndDrag).Add([self](engine::BaseEventData&) {
      if (UIRankingList* body = self.Get()) body->OnDragEnd();
    });
  }
}

// The open season list sits so that the chosen season is two options
// below its top (the first three seasons leave it at its top).
void UIRankingList::ScrollSeasonList() const {
  const engine::Dropdown* dropdown = _seasonDropdown.Get();
  engine::SceneObject* list = dropdown ? dropdown->dropdownList() : nullptr;
  engine::Transform* content = list ? list->transform()->Find("Content") : nullptr;
  engine::RectTransform* rect = content ? engine::RectTransform::Of(content->sceneObject()) : nullptr;
  // Without an open list or its content there is nothing to place.
  if (!rect) return;
  const int above = dropdown->value() - 2;
  const engine::Vector2 at = rect->anchoredPosition();
  // With an item height of 40, option 5 gives above = 3 and an offset of 120, which leaves options
  // 3 and 4 visible over it. Options 0 to 2 give 0 or less and stay at the top.
  rect->SetAnchoredPosition({at.x, above < 1 ? 0.0f : dropdown->itemHeight() * static_cast<float>(above)});
}

// The content type picks one of three reward windows: the maze rewards for the infinity type, the
// ordeal popup for the types from CLEARTIME to CLEARTIME_GUILD, and the panel's own popup for the
// rest.
void UIRankingList::OnClickRewardInfo() {
  const int content = ContentType();
  if (content == RankingManager::TYPE_RANKING_CONTENT_INFINITY) {
    OpenMazeRankingReward();
    return;
  }
  // This is a range test, so a content type numbered between the two constants would also get the
  // ordeal popup.
  if (content < RankingManager::TYPE_RANKING_CONTENT_CLEARTIME ||
      content > RankingManager::TYPE_RANKING_CONTENT_CLEARTIME_GUILD) {
    UIRankingPanel* panel = UIRankingPanel::GetDefault();
    if (UIRankingRewardInfoPopup* popup = panel ? panel->RewardInfoPopup() : nullptr) popup->Show();
    return;
  }
  if (UIRankingOrdealRewardPopup* popup = UIRankingOrdealRewardPopup::OpenAndGet()) popup->Show();
}

// The maze ranking's rewards for the manager's season, with the player's
// own place (from 1) and grade, or none.
void UIRankingList::OpenMazeRankingReward() {
  if (!FaceSlot<DungeonsFace>::IsProvided()) return;
  const RankingManager* manager = RankingManager::Get();
  const int season = manager ? manager->GetCurRankingSeason() : 0;
  // rank() counts from 0, so a stored 0 is passed on as place 1. That leaves 0 free to mean that
  // the player has no place.
  const int rank = _myRankingInfo ? static_cast<int>(_myRankingInfo->rank() + 1) : 0;
  const int grade = _myRankingInfo ? _myRankingInfo->separator() : 0;
  DungeonsFace::Get().OpenInstantMazeRankingReward(season, rank, grade);
}

void UIRankingList::OnDestroy() { SingleInstance<UIRankingList>::Release(this); }

// ---- showing ----

void UIRankingList::WriteHeadings() {
  // These are only the starting texts for some headings. SetRankPanel, SwitchRankingPanel and
  // SetRankingItem rewrite the dimension and score captions, and SetRankingStatus rewrites the
  // remaining-time and reward captions.
  const std::pair<engine::RichTextLabel*, const char*> headings[] = {
      {_rankCaption.Get(), "unionRanking_ui_06"},         {_rankDimensionCaption.Get(), "unionRanking_ui_03"},
      {_nameCaption.Get(), "unionRanking_ui_07"},         {_rankChangeCaption.Get(), "unionRanking_ui_08"},
      {_scoreCaption.Get(), "unionRanking_ui_09"},        {_rewardCaption.Get(), "unionRanking_ui_25"},
      {_remainCaption.Get(), "unionRanking_ui_12"},       {_clearRankCaption.Get(), "unionRanking_ui_06"},
      {_floorCaption.Get(), "commonUI_floor"},            {_dimensionCaption.Get(), "unionRanking_ui_30"},
      {_guildCaption.Get(), "unionRanking_ui_04"},        {_clearTimeCaption.Get(), "commonUI_cleartime"}};
  for (const auto& [label, key] : headings) UiParts::Write(label, key);
}

// Puts the page into its empty state and requests the ranking system information; BuildTabs
// carries on from the answer. `initRankKey` names the tab to open, and the first tab is used if
// the category lacks that key.
void UIRankingList::Show(std::shared_ptr<const GameRankingCategoryData> category, int initRankKey) {
  // SwitchRankingPanel and OnGuildSearchResult ignore answers for an instance that is not
  // registered here, so this has to precede the requests.
  SingleInstance<UIRankingList>::Set(this);
  _category = std::move(category);
  _initRankKeyType = initRankKey;
  if (sceneObject()) sceneObject()->SetActive(true);
  WriteHeadings();
  UiParts::SetText(_remainLabel.Get(), "-");
  // A last season of 0 leaves the dropdown without options, and GetSeason returns 0 until an
  // answer fills it.
  SetSeasonDropdown(0, 0);
  _rankingInfoList.clear();
  _myRankingInfo.reset();
  // The entry list was just cleared, so both loop lists are given a count of 0 and drop the rows
  // of an earlier showing.
  FillRows();
  if (UIRankingItem* mine = _myRow.Get()) mine->SetBase(nullptr);
  if (UIClearRankingItem* mine = _myClearRow.Get()) mine->SetClearRank(nullptr);
  RankingManager* manager = RankingManager::Get();
  if (!manager) return;
  engine::Ref<UIRankingList> self(this);
  manager->SendRankingSystemInfList([self] {
    if (UIRankingList* list = self.Get()) list->BuildTabs();
  });
}

// Starts over with the same category and the same opening key, so a tab the player chose in the
// meantime is not kept.
void UIRankingList::Refresh() { Show(_category, _initRankKeyType); }

// Releasing the registration also makes SwitchRankingPanel drop a list answer that arrives after
// the page was hidden.
void UIRankingList::Hide() {
  if (sceneObject()) sceneObject()->SetActive(false);
  SetEmptyPage(false, {});
  SingleInstance<UIRankingList>::Release(this);
}

// Replaces the tabs with one per rank key of the category, in the same order, then requests the
// list of the selected key. _tabs and _rankKeyList run in parallel, and tab indexes are used for
// both.
void UIRankingList::BuildTabs() {
  for (engine::Ref<UIRankingTabItem>& tab : _tabs) {
    if (tab) engine::SceneObject::Destroy(tab->sceneObject());
  }
  _tabs.clear();
  _rankKeyList.clear();
  if (!_category) return;
  if (_category->rankKeys) _rankKeyList = *_category->rankKeys;
  // Names pair with keys by position; a key without a name gets an empty label.
  const std::vector<NullableString> names = _category->rankKeyNames.value_or(std::vector<NullableString>{});
  for (std::size_t i = 0; i < _rankKeyList.size(); ++i) {
    const int key = _rankKeyList[i];
    // The tabs stand 226 apart: index 0 at -340, index 1 at -114, index 2 at 112.
    UIRankingTabItem* tab = UIRankingTabItem::Build(_tabStrip->transform(), "_tab" + std::to_string(i),
                                                    -340.0f + 226 * static_cast<float>(i), 0);
    tab->SetLabel(i < names.size() ? StringsFace::Text(names[i]) : std::string());
    // The selection is settled on the first pass because SetSelected below compares every tab with
    // it. With keys 100, 101, 102 and 101 asked for, tab 0 is built unselected and tab 1 selected;
    // asking for an absent key selects 100.
    if (i == 0) {
      const bool asked = std::find(_rankKeyList.begin(), _rankKeyList.end(), _initRankKeyType) != _rankKeyList.end();
      _selectedRankKey = asked ? _initRankKeyType : key;
      // Emptied first so that the row of an earlier key cannot remain if the lookup fills nothing;
      // ContentType then returns 0.
      _selectedRankKeyInfoData.reset();
      GameRankingCategoryData::FindByRankKeyInfo(_selectedRankKey, _selectedRankKeyInfoData);
    }
    tab->SetSelected(key == _selectedRankKey);
    tab->SetLock(false);
    engine::Ref<UIRankingList> self(this);
    const int index = static_cast<int>(i);
    tab->SetTabClickListener([self, index] {
      if (UIRankingList* list = self.Get()) list->OnClickTabItem(index, true);
    });
    // The guild season ranking is the one tab with a search button; the others are given an empty
    // callback.
    const bool search = key == RankingManager::Season_Guild;
    tab->SetSearchClickButton(search, search ? std::function<void()>([self] {
                                if (UIRankingList* list = self.Get()) list->OpenGuildSearch();
                              })
                                             : std::function<void()>());
    // OnGuildSearchResult returns to this tab to show what was found.
    if (search) _searchTabIndex = index;
    _tabs.emplace_back(tab);
  }
  RegisterTutorialTabs();
  // No season is known yet, so 0 is sent. SetRankingStatus then takes the season from the manager
  // once the answer is in.
  if (!_rankKeyList.empty()) SendRankListReq(_selectedRankKey, 0, 0);
}

// While a normal tutorial plays, the tabs of the three season rankings are
// its targets.
void UIRankingList::RegisterTutorialTabs() {
  TutorialsFace& tutorials = TutorialsFace::Get();
  if (!tutorials.IsPlayingNormal()) return;
  static constexpr std::pair<int, const char*> kTutorialTabs[] = {
      {100, "unionRanking_info_05"}, {101, "unionRanking_info_06"}, {102, "unionRanking_info_07"}};
  // Tabs and keys share their index, so the key at i tells which tag the button of tab i gets. A
  // tab without a button is passed over.
  for (std::size_t i = 0; i < _tabs.size() && i < _rankKeyList.size(); ++i) {
    engine::Button* button = _tabs[i] ? _tabs[i]->GetButton() : nullptr;
    if (!button) continue;
    for (const auto& [key, tag] : kTutorialTabs)
      if (_rankKeyList[i] == key) tutorials.RegisterTarget(*button->sceneObject(), tag);
  }
}

// Returns 0 while no data row was found for the selected key.
int UIRankingList::ContentType() const { return _selectedRankKeyInfoData ? _selectedRankKeyInfoData->_contentType : 0; }

// Content type 0, meaning no data row, counts as having seasons, so the dropdown and the remaining
// time stay visible for it.
bool UIRankingList::IsHaveSeason() const { return !IsSeasonless(ContentType()); }

// The position of the key among the tabs, or -1 if the category does not hold it.
int UIRankingList::GetTabIndex(int rankKey) const {
  const auto it = std::find(_rankKeyList.begin(), _rankKeyList.end(), rankKey);
  return it == _rankKeyList.end() ? -1 : static_cast<int>(it - _rankKeyList.begin());
}

// The seasons are stored newest first: with 5 as the last season, season 3 is at index 2. An
// unknown season falls back to index 0, the newest.
int UIRankingList::GetDropDownIndexBySeason(int season) const {
  const auto it = std::find(_lstSeasons.begin(), _lstSeasons.end(), season);
  return it == _lstSeasons.end() ? 0 : static_cast<int>(it - _lstSeasons.begin());
}

int UIRankingList::GetSeason() const {
  if (_lstSeasons.empty()) return 0;
  const int index = _seasonDropdown.Get() ? _seasonDropdown->value() : 0;
  // The clamp keeps the lookup inside the list if the dropdown's value does not fit it. With
  // seasons 5 to 1, index 2 gives season 3 and an index of 7 would give season 1.
  return _lstSeasons[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(_lstSeasons.size()) - 1))];
}

// ---- requests ----

void UIRankingList::SendRankListReq(int rankKey, int season, std::int64_t alliance_team) {
  RankingManager* manager = RankingManager::Get();
  if (!manager) return;
  // The grade goes by _selectedRankKey and not by the argument, so the selection has to be updated
  // before the call. The callers here pass the selected key itself.
  const int grade = _selectedRankKey == RankingManager::Instant_Maze_Season_Individual ? CONTENT_GRADE_INSTANT_MAZE : 0;
  engine::Ref<UIRankingList> self(this);
  // The callback carries no rows; SwitchRankingPanel reads them back from the manager.
  manager->SendRankingListReq(rankKey, season, alliance_team, PAGE_COUNT, grade, [self] {
    if (UIRankingList* list = self.Get()) list->SwitchRankingPanel();
  }, 0);
}

// Moves the selection to another tab; an index out of range or the tab already selected changes
// nothing. With `useRefresh` false no list is requested, which the guild search uses to put its
// own result into the tab.
void UIRankingList::OnClickTabItem(int index, bool useRefresh) {
  if (index < 0 || index >= static_cast<int>(_rankKeyList.size())) return;
  const int key = _rankKeyList[static_cast<std::size_t>(index)];
  if (key == _selectedRankKey) return;
  for (std::size_t i = 0; i < _tabs.size(); ++i) {
    if (UIRankingTabItem* tab = _tabs[i].Get()) tab->SetSelected(static_cast<int>(i) == index);
  }
  // Drops the lists the manager holds before the key changes, so the next ranking starts from its
  // own answer.
  if (RankingManager* manager = RankingManager::Get()) manager->ClearRankingList();
  _selectedRankKey = key;
  _selectedRankKeyInfoData.reset();
  GameRankingCategoryData::FindByRankKeyInfo(key, _selectedRankKeyInfoData);
  for (UICommonLoopListView* list : {_uiRankingScrollView.Get(), _uiClearRankingScrollView.Get()}) {
    if (engine::ScrollRect* scroll = list ? list->_scrollRect.Get() : nullptr) {
      // A vertical position of 1 is the top and 0 the end. Stopping the movement keeps the
      // momentum of the old list from carrying the new one away from its first row.
      scroll->SetNormalizedPosition({0, 1});
      scroll->StopMovement();
    }
  }
  // The dropdown still holds the season chosen under the previous tab, so the new ranking opens on
  // that same season.
  if (useRefresh) SendRankListReq(key, GetSeason(), 0);
}

// ---- answers ----

void UIRankingList::SwitchRankingPanel() {
  // Turns a list answer into what the page shows. The season state is settled first, then the
  // guild requirement, then the panel for the content type; each step may end with the status page
  // instead of rows.
  RankingManager* manager = RankingManager::Get();
  // An answer may arrive after Hide or after another list was shown, and must not touch this page
  // then.
  if (!manager || SingleInstance<UIRankingList>::Get() != this) return;
  SetEmptyPage(false, {});
  const bool seasonal = IsHaveSeason();
  UiParts::Show(_seasonDropdown.Get() ? _seasonDropdown->sceneObject() : nullptr, seasonal);
  UiParts::Show(_remainBox.Get(), seasonal);
  // False means the season state forbids the list, and SetRankingStatus may already have put up
  // the reason. Rankings with seasons stop there; those without seasons undo the status page and
  // go on.
  if (!SetRankingStatus()) {
    if (seasonal) return;
    ShowSeasonStatus(false, std::nullopt);
  }
  const int content = ContentType();
  // Content types 4 to 6 need the player to be in a guild. A missing actor is treated like a
  // GuildID of 0.
  if (content >= 4 && content <= 6) {
    const MirelControlActor* actor = MirelControlActor::Get();
    if (!actor || actor->PlayerData().GuildID == 0) {
      // The rows are hidden first. This call also writes an empty status text, so the message has
      // to be set after it.
      ShowSeasonStatus(true, std::nullopt);
      SetEmptyPage(true, StringsFace::Text("UI_dontGuild"));
      return;
    }
  }
  if (content == RankingManager::TYPE_RANKING_CONTENT_CLEARTIME) {
    ShowClearEntries(*manager);
    return;
  }
  const std::vector<KVNF::RankingInfo>* entries = manager->GetRankingDataList(_selectedRankKey);
  RankPanelType type = RankPanelType::Normal;
  if (content == RankingManager::TYPE_RANKING_CONTENT_INFINITY) type = RankPanelType::InstantMaze;
  if (content == RankingManager::TYPE_RANKING_CONTENT_ITEM_LEVEL ||
      content == RankingManager::TYPE_RANKING_CONTENT_ITEM_LEVEL_GUILD) {
    type = RankPanelType::EquipLevel;
  }
  if (content == RankingManager::TYPE_RANKING_CONTENT_CHARACTER_LEVEL) type = RankPanelType::CharacterLevel;
  // The alliance ranking is chosen by its key, not its content type. Its view is told only the key
  // and season, while the entries are copied here so that their count is known to the list.
  if (_selectedRankKey == RankingManager::Alliance_Season_Guild) {
    SetRankPanel(RankPanelType::Alliance);
    _rankingInfoList.clear();
    if (entries) _rankingInfoList = *entries;
    if (UIRankingAlliance* alliance = _alliance.Get()) alliance->ShowRank(_selectedRankKey, _selectedSeason);
    return;
  }
  SetRankPanel(type);
  // The three category views draw the entries themselves. The copies kept here still matter: the
  // maze reward window reads the player's own place, and the paging check reads the count.
  if (UIRankingCategoryView* view = CategoryView(type)) {
    _myRankingInfo.reset();
    if (const KVNF::RankingInfo* mine = manager->GetMyRankingData(_selectedRankKey)) _myRankingInfo = *mine;
    view->SetRankingInfo(_selectedRankKey, entries);
    _rankingInfoList.clear();
    if (entries) _rankingInfoList = *entries;
    return;
  }
  ShowEntries(entries);
  // ShowEntries goes through SetRankPanel, which writes the usual caption for this column. The
  // different caption for this ranking therefore has to come last; its rows put the guild name
  // there.
  if (_selectedRankKey == RankingManager::Ordeal_Season_Individual) {
    UiParts::Write(_rankDimensionCaption.Get(), "unionRanking_ui_04");
  }
}

// The clear ranking lists what is stored for the key and the player's own
// alliance team of the last list answer; with nothing stored the status
// page says why.
void UIRankingList::ShowClearEntries(const RankingManager& manager) {
  const std::optional<RankingListData>& data = manager.GetCurRankingListData();
  const std::vector<KVNF::RankingInfo>* entries =
      data ? manager.GetRankingDataList(data->rankKey, data->myAllianceTeam) : nullptr;
  // The panel is set before the entries are examined, because ShowSeasonStatus hides the rows of
  // whatever panel _panel names.
  SetRankPanel(RankPanelType::Clear);
  if (entries && !entries->empty()) {
    ShowEntries(entries);
    return;
  }
  ShowSeasonStatus(true, std::nullopt);
  // The text depends on whether the last season or an earlier one is selected. It follows
  // ShowSeasonStatus, which has just written an empty one.
  SetEmptyPage(true, StringsFace::Text(_selectedSeason == _lastSeason ? "UI_dontAlliance" : "unionRanking_ui_42"));
}

// Null means the kind has no category view: normal, clear and alliance are switched by
// ShowListRows. ShowSeasonStatus relies on this to decide which of the two to toggle.
UIRankingCategoryView* UIRankingList::CategoryView(RankPanelType type) const {
  switch (type) {
    case RankPanelType::InstantMaze: return _instantMaze.Get();
    case RankPanelType::EquipLevel: return _equipLevel.Get();
    case RankPanelType::CharacterLevel: return _characterLevel.Get();
    default: return nullptr;
  }
}

// Makes `type` the current panel and shows its rows, headings or view while hiding the others.
// _panel remembers the choice so that ShowSeasonStatus can later hide and restore the same
// content.
void UIRankingList::SetRankPanel(RankPanelType type) {
  _panel = type;
  const bool normal = type == RankPanelType::Normal;
  ShowListRows(type, true);
  for (engine::RichTextLabel* heading : {_rankCaption.Get(), _rankDimensionCaption.Get(), _nameCaption.Get(),
                                         _rankChangeCaption.Get(), _scoreCaption.Get()}) {
    UiParts::Show(heading, normal);
  }
  UiParts::Show(_clearHeadings.Get(), type == RankPanelType::Clear);
  // Restores the usual caption, which the individual ordeal ranking replaces after this call.
  if (normal) UiParts::Write(_rankDimensionCaption.Get(), "unionRanking_ui_03");
  for (RankPanelType view : {RankPanelType::InstantMaze, RankPanelType::EquipLevel, RankPanelType::CharacterLevel}) {
    if (UIRankingCategoryView* shown = CategoryView(view)) UiParts::Show(shown->sceneObject(), view == type);
  }
}

// The rows of the list kinds (the clear ranking has its own), those of
// `type` shown or hidden, the others hidden.
void UIRankingList::ShowListRows(RankPanelType type, bool isShow) {
  const bool clear = type == RankPanelType::Clear;
  // With isShow false every part here is hidden, whatever the type.
  UiParts::Show(_listViewport.Get(), isShow && type == RankPanelType::Normal);
  UiParts::Show(_alliance.Get() ? _alliance->sceneObject() : nullptr, isShow && type == RankPanelType::Alliance);
  if (UIRankingItem* mine = _myRow.Get()) UiParts::Show(mine->sceneObject(), isShow && type == RankPanelType::Normal);
  UiParts::Show(_clearViewport.Get(), isShow && clear);
  if (UIClearRankingItem* mine = _myClearRow.Get()) UiParts::Show(mine->sceneObject(), isShow && clear);
}

// Puts a set of entries on the page, either the manager's stored list or a guild search result.
// The player's own row comes from the manager in both cases, and a null list empties the rows.
void UIRankingList::ShowEntries(const std::vector<KVNF::RankingInfo>* list) {
  RankingManager* manager = RankingManager::Get();
  SetRankPanel(_selectedRankKey == RankingManager::Ordeal_Clear_Total ? RankPanelType::Clear : RankPanelType::Normal);
  _myRankingInfo.reset();
  if (manager) {
    // Copied, so the own row and the reward window do not depend on the manager keeping its entry.
    if (const KVNF::RankingInfo* mine = manager->GetMyRankingData(_selectedRankKey)) _myRankingInfo = *mine;
  }
  const KVNF::RankingInfo* mine = _myRankingInfo ? &*_myRankingInfo : nullptr;
  if (_selectedRankKey == RankingManager::Ordeal_Clear_Total) {
    if (UIClearRankingItem* row = _myClearRow.Get()) row->SetClearRank(mine);
  } else if (UIRankingItem* row = _myRow.Get()) {
    SetRankingItem(mine, *row);
  }
  _rankingInfoList.clear();
  // The copy has to be complete before FillRows, since the row callbacks read from
  // _rankingInfoList and not from `list`.
  if (list) _rankingInfoList = *list;
  FillRows();
}

// Gives both loop lists the same entry count, including the one that is hidden at the moment.
void UIRankingList::FillRows() {
  engine::Ref<UIRankingList> self(this);
  const int count = static_cast<int>(_rankingInfoList.size());
  UICommonLoopListView::Show(_uiRankingScrollView.Get(), count, [self](engine::RecyclingListItem* item, int index) {
    UIRankingList* body = self.Get();
    auto* row = item ? item->sceneObject()->GetComponent<UIRankingItem>() : nullptr;
    // The callback runs whenever a row needs its content, which can be after the entries were
    // replaced by a shorter list. That is why the index is checked against the current size and
    // not against the count given above.
    if (body && row && index >= 0 && index < static_cast<int>(body->_rankingInfoList.size()))
      body->SetRankingItem(&body->_rankingInfoList[static_cast<std::size_t>(index)], *row);
  });
  UICommonLoopListView::Show(_uiClearRankingScrollView.Get(), count, [self](engine::RecyclingListItem* item, int index) {
    UIRankingList* body = self.Get();
    auto* row = item ? item->sceneObject()->GetComponent<UIClearRankingItem>() : nullptr;
    if (body && row && index >= 0 && index < static_cast<int>(body->_rankingInfoList.size()))
      row->SetClearRank(&body->_rankingInfoList[static_cast<std::size_t>(index)]);
  });
}

namespace {

// The row of a loop list bound to element i, as T; null while out of view.
template <class T>
T* ShownRow(const engine::Ref<UICommonLoopListView>& list, int i, std::size_t count) {
  engine::RecyclingListView* view = list.Get() ? list->ListView() : nullptr;
  engine::RecyclingListItem* item =
      view && i >= 0 && static_cast<std::size_t>(i) < count ? view->GetShownItemByItemIndex(i) : nullptr;
  return item ? item->sceneObject()->GetComponent<T>() : nullptr;
}

}  // namespace

UIClearRankingItem* UIRankingList::ClearRow(int i) const {
  return ShownRow<UIClearRankingItem>(_uiClearRankingScrollView, i, _rankingInfoList.size());
}

// Copies the season state from the manager, refreshes the dropdown, time and captions, and returns
// whether the ranking may be shown. Where the state has a known reason for refusing, that reason
// is already on the status page.
bool UIRankingList::SetRankingStatus() {
  RankingManager* manager = RankingManager::Get();
  if (!manager) return false;
  _lastSeason = manager->GetRankingLastSeason();
  // A current season of 0 stands for none chosen, and the last season is taken instead.
  _selectedSeason = manager->GetCurRankingSeason() != 0 ? manager->GetCurRankingSeason() : _lastSeason;
  _selectedSeasonStatus = manager->GetCurSeasonStatus();
  SetSeasonDropdown(_selectedSeason, _lastSeason);
  // The remaining time is valid as of this moment. Update subtracts the time passed since then, so
  // the two fields have to be set together.
  _listRecvTimestartup = MirelClock::RealtimeSinceStartup();
  _remainTime = static_cast<float>(manager->GetSeasonRemainTime());
  // Update writes nothing when the remaining time is 0 or less, so the placeholder has to be
  // written here.
  if (_remainTime <= 0) UiParts::SetText(_remainLabel.Get(), "-");
  UiParts::Write(_remainCaption.Get(),
                 _remainTime > 0 && _selectedSeasonStatus == 2 ? "unionRanking_ui_12" : "unionRanking_ui_13");
  const int content = ContentType();
  if (content >= RankingManager::TYPE_RANKING_CONTENT_CLEARTIME &&
      content <= RankingManager::TYPE_RANKING_CONTENT_CLEARTIME_GUILD) {
    UiParts::Write(_rewardCaption.Get(), "unionRanking_ui_35");
  } else if (content == RankingManager::TYPE_RANKING_CONTENT_INFINITY) {
    UiParts::Write(_rewardCaption.Get(), "unionRanking_ui_47");
  }
  // An earlier season is shown whatever the status says: with season 3 selected and 5 the last, a
  // status of 3 does not block the list.
  if (_selectedSeason != 0 && _selectedSeason != _lastSeason) {
    ShowSeasonStatus(false, std::nullopt);
    return true;
  }
  // For the last season only status 2 shows the list. Values outside 1 to 5 return false and leave
  // the status page as it is.
  switch (_selectedSeasonStatus) {
    case 2: ShowSeasonStatus(false, std::nullopt); return true;
    case 1:
    case 4: ShowSeasonStatus(true, SeasonStatus::Closed); return false;
    case 3: ShowSeasonStatus(true, SeasonStatus::Adjustment); return false;
    case 5: ShowSeasonStatus(true, SeasonStatus::Maintenance); return false;
    default: return false;
  }
}

// Rebuilds the dropdown for seasons `lastSeason` down to 1 and selects `selectedSeason`. Below 1
// it stays empty and without a listener.
void UIRankingList::SetSeasonDropdown(int selectedSeason, int lastSeason) {
  engine::Dropdown* dropdown = _seasonDropdown.Get();
  _lstSeasons.clear();
  if (!dropdown) return;
  // This runs on each list answer. Without clearing, listeners would pile up and one pick would
  // send several requests.
  dropdown->onValueChanged.Clear();
  dropdown->ClearOptions();
  if (lastSeason < 1) return;
  std::vector<std::string> texts;
  // Text and season are added in the same step, so an option's index is also its index in
  // _lstSeasons. A last season of 3 gives 3, 2, 1.
  for (int season = lastSeason; season >= 1; --season) {
    texts.push_back(UiParts::FormatKey("unionRanking_ui_02", {season}));
    _lstSeasons.push_back(season);
  }
  dropdown->AddOptions(texts);
  // Selecting with a notification could be taken for a pick by the player, which sends a request
  // whose answer leads back here. The listener is added only after this for the same reason.
  dropdown->SetValueWithoutNotify(GetDropDownIndexBySeason(selectedSeason));
  engine::Ref<UIRankingList> self(this);
  dropdown->onValueChanged.Add([self](int) {
    if (UIRankingList* list = self.Get()) list->SendRankListReq(list->_selectedRankKey, list->GetSeason(), 0);
  });
}

// Swaps the current panel's content with the status page. A null status gives an empty title,
// which callers replace through SetEmptyPage afterwards.
void UIRankingList::ShowSeasonStatus(bool isShow, std::optional<SeasonStatus> status) {
  if (UIRankingCategoryView* view = CategoryView(_panel)) {
    UiParts::Show(view->sceneObject(), !isShow);
  } else {
    ShowListRows(_panel, !isShow);
  }
  if (!isShow) {
    SetEmptyPage(false, {});
    return;
  }
  std::string title;
  if (status == SeasonStatus::Closed) title = StringsFace::Text("unionRanking_ui_26");
  if (status == SeasonStatus::Adjustment) title = StringsFace::Text("unionRanking_ui_27");
  if (status == SeasonStatus::Maintenance) title = StringsFace::Text("System_prepare");
  SetEmptyPage(true, title);
}

// Hiding the page also clears its text, so StatusText does not return an old message.
void UIRankingList::SetEmptyPage(bool isShow, const std::string& title) {
  UiParts::Show(_statusPage.Get(), isShow);
  UiParts::SetText(_statusLabel.Get(), isShow ? title : std::string());
}

bool UIRankingList::IsStatusPageShown() const { return _statusPage.Get() && _statusPage->activeSelf(); }

std::string UIRankingList::StatusText() const { return _statusLabel.Get() ? _statusLabel->text() : std::string(); }

std::string UIRankingList::RemainTimeText() const {
  return _remainLabel.Get() ? _remainLabel->text() : std::string();
}

UIRankingItem* UIRankingList::Row(int i) const {
  return ShownRow<UIRankingItem>(_uiRankingScrollView, i, _rankingInfoList.size());
}

// ---- one row ----

void UIRankingList::SetRankingItem(const KVNF::RankingInfo* info, UIRankingItem& target) {
  // The base is set even for a null entry, which is how the own row is filled when the player has
  // no place.
  target.SetBase(info);
  // The heading is shown again for each entry, because the dimension ranking below hides it and
  // the same heading serves the other rankings.
  UiParts::Show(_nameCaption.Get() ? _nameCaption->sceneObject() : nullptr, true);
  if (!info) return;
  switch (_selectedRankKey) {
    case RankingManager::Season_Individual:
    case RankingManager::Ordeal_Season_Individual:
    case RankingManager::Instant_Maze_Season_Individual:
      // An entry without the record its ranking needs keeps just the base set above.
      if (!info->has_user_info()) return;
      UiParts::Write(_scoreCaption.Get(), "unionRanking_ui_09");
      target.SetPerson(*info);
      // While the last season is running the detail button asks for the player's information by
      // id. A character 12 of account 7 becomes "12@7".
      if (IsRunningLastSeason()) {
        const std::string guid =
            std::to_string(info->user_info().char_id()) + "@" + std::to_string(info->user_info().aid());
        const std::string name = info->name();
        // The values are captured as copies, since the entry can be replaced in _rankingInfoList
        // before the button is clicked.
        target.SetOnClickDetailButtonListener([guid, name] { ChatFace::Get().ShowUserInfoPopup(guid, name); });
      } else if (info->has_user_save()) {
        // A past season's entry: the summary the server saved with it.
        const KVNF::LoginPCSlot slot = info->user_save().slotinfo();
        const std::string name = info->name();
        const std::int64_t aid = info->user_info().aid();
        target.SetOnClickDetailButtonListener(
            [slot, name, aid] { ChatFace::Get().ShowSavedUserInfoPopup(slot, name, aid); });
      }
      if (_selectedRankKey == RankingManager::Ordeal_Season_Individual) {
        // In this ranking the dimension column carries the guild name, matching the caption
        // SwitchRankingPanel writes.
        target.SetDimensionText(info->user_info().guild_name());
      }
      break;
    case RankingManager::Season_Guild:
      if (!info->has_guild_info()) return;
      UiParts::Write(_scoreCaption.Get(), "unionRanking_ui_09");
      target.SetGuild(*info);
      SetGuildDetail(*info, target);
      break;
    case RankingManager::Season_Dimension:
      if (!info->has_union_info()) return;
      UiParts::Show(_nameCaption.Get() ? _nameCaption->sceneObject() : nullptr, false);
      UiParts::Write(_scoreCaption.Get(), "unionRanking_ui_37");
      target.SetDimension(*info, info->score());
      SetDimensionDetail(*info, target);
      break;
    case RankingManager::Ordeal_Season_Guild_New:
      // An entry may carry a dimension or a guild record. If both are present the guild is written
      // last, so its caption, text and detail button remain.
      if (info->has_union_info()) {
        UiParts::Write(_scoreCaption.Get(), "unionRanking_ui_37");
        target.SetDimension(*info, info->score());
        SetDimensionDetail(*info, target);
      }
      if (info->has_guild_info()) {
        UiParts::Write(_scoreCaption.Get(), "unionRanking_ui_09");
        target.SetGuild(*info);
        SetGuildDetail(*info, target);
      }
      break;
    default: break;
  }
}

// Makes the detail button open the dimension popup. The season is captured when the row is bound,
// so the popup gets the season the entry was listed under even if the selection changes later.
void UIRankingList::SetDimensionDetail(const KVNF::RankingInfo& info, UIRankingItem& target) {
  const KVNF::RankExtraInfo_Union unionInfo = info.union_info();
  const double score = static_cast<double>(info.score());
  const int season = _selectedSeason;
  target.SetOnClickDetailButtonListener([unionInfo, score, season] {
    UIRankingDimensionDetail* detail = UIRankingDimensionDetail::CreateOrGetDefault();
    if (!detail) return;
    // The popup instance is shared; the callback passed here releases it.
    detail->Show(season, unionInfo, score, [] { UIRankingDimensionDetail::ReleaseDefault(); });
  });
}

// Captures just the guild's key, so the click depends neither on the entry nor on this page.
void UIRankingList::SetGuildDetail(const KVNF::RankingInfo& info, UIRankingItem& target) {
  const std::int64_t guildID = info.guild_info().key();
  target.SetOnClickDetailButtonListener([guildID] { ShowGuildDetailInfo(guildID); });
}

void UIRankingList::ShowGuildDetailInfo(std::int64_t guildID) { GuildsPartiesFace::Get().ShowGuildDetailInfo(guildID); }

// True while the selected season is the last one and still running. SetRankingItem then asks for a
// player's information by id, and otherwise falls back on the summary saved with the entry.
bool UIRankingList::IsRunningLastSeason() const {
  return _selectedSeasonStatus == RankingManager::TYPE_RANKSYSTEM_STATUS_ONGOINNG && _selectedSeason == _lastSeason;
}

// ---- paging and time ----

void UIRankingList::ScrollTo(int firstEntry) {
  const int count = static_cast<int>(_rankingInfoList.size());
  // With 50 entries a request for 80 goes to 49. With none, the inner max keeps the upper bound at
  // 0 and not -1, which would make the clamp's range invalid.
  const int first = std::clamp(firstEntry, 0, std::max(0, count - 1));
  for (UICommonLoopListView* list : {_uiRankingScrollView.Get(), _uiClearRankingScrollView.Get()}) {
    if (engine::RecyclingListView* view = list ? list->ListView() : nullptr) view->MovePanelToItemIndex(first);
  }
  // The move runs the paging check itself: the end counts as reached once the kRows entries from
  // `first` on include the last one.
  OnScrolled(first + kRows >= count);
}

// A list at its end or past it (its vertical place at 0 or below).
void UIRankingList::OnScrollChanged(float verticalPosition) { OnScrolled(verticalPosition <= 0); }

void UIRankingList::OnScrolled(bool atEnd) {
  // Fewer entries than one full page means there is nothing further to fetch. _refreshBlock holds
  // paging back while a drag is under way.
  if (_rankingInfoList.size() < static_cast<std::size_t>(PAGE_COUNT) || !atEnd || _refreshBlock) return;
  // Both lists are held at their end before the request, so leftover momentum does not keep moving
  // them while the answer is awaited.
  for (UICommonLoopListView* list : {_uiRankingScrollView.Get(), _uiClearRankingScrollView.Get()}) HoldAtItsEnd(list);
  SendRankListReq(_selectedRankKey, GetSeason(), 0);
}

void UIRankingList::HoldAtItsEnd(UICommonLoopListView* list) {
  engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  engine::ScrollRect* scroll = view ? view->scrollRect() : nullptr;
  if (!scroll) return;
  scroll->SetNormalizedPosition({0.0f, 0.0f});
  scroll->SetVelocity({0.0f, 0.0f});
}

void UIRankingList::Update() {
  // Counts down locally from the last answer: 3600 seconds received at 100 and read at 160 leave
  // 3540. Once the result falls below 0 the label keeps its last text until a new answer.
  const float t = _remainTime - (MirelClock::RealtimeSinceStartup() - _listRecvTimestartup);
  if (_remainTime > 0 && t >= 0) UiParts::SetText(_remainLabel.Get(), CountdownText::Format(t, CountdownText::kRemaining));
}

// ---- the guild search ----

const char* UIRankingList::GuildNameRefusal(const std::string& name) {
  // The limits count 16-bit units, so 2 to 15 pass and null means accepted. One character from a
  // four-byte sequence already counts as 2 and passes, while 16 plain letters are refused.
  // Otherwise the result is the text key of the reason.
  const std::size_t length = Utf16Length(name);
  if (length == 0) return "guild_config_50";
  if (length == 1) return "charCreate_UI_need2text";
  if (length > 15) return "guild_config_90";
  return nullptr;
}

// Opens the search popup beside the ranking panel, under the parent of the panel's root; without a
// panel the parent passed is null.
void UIRankingList::OpenGuildSearch() {
  const UIRankingPanel* panel = UIRankingPanel::GetDefault();
  engine::SceneObject* root = panel ? panel->GetRoot() : nullptr;
  engine::Transform* parent = root ? root->transform()->parent() : nullptr;
  engine::Ref<UIRankingList> self(this);
  GuildsPartiesFace::Get().ShowGuildSearchPopup(parent, [self](bool confirmed, const std::string& name) {
    // The popup receives true when the player cancelled, when this list is gone or when the search
    // was sent, and false when SearchGuildName turned the name down.
    if (!confirmed) return true;
    UIRankingList* list = self.Get();
    return !list || list->SearchGuildName(name);
  });
}

// Checks the name before sending, and returns true only if a request went out. A missing manager
// gives false without a message.
bool UIRankingList::SearchGuildName(const std::string& name) {
  if (const char* refusal = GuildNameRefusal(name)) {
    // A modal message box: the list keeps what it shows.
    UIFrameworkFace::Get().ShowNoticePopup(StringsFace::Text(refusal));
    return false;
  }
  RankingManager* manager = RankingManager::Get();
  if (!manager) return false;
  engine::Ref<UIRankingList> self(this);
  manager->SendRankGuildNameSearchReq(_selectedRankKey, GetSeason(), name,
                                      [self](const std::vector<KVNF::RankingInfo>* list) {
                                        if (UIRankingList* body = self.Get()) body->OnGuildSearchResult(list);
                                      });
  return true;
}

// Shows the guilds found, or a message if there are none. A result for a list that is no longer
// the registered one is ignored.
void UIRankingList::OnGuildSearchResult(const std::vector<KVNF::RankingInfo>* list) {
  if (SingleInstance<UIRankingList>::Get() != this) return;
  if (!list || list->empty()) {
    SetEmptyPage(true, StringsFace::Text("systemMsg_chasearch_no"));
    return;
  }
  // The tab is selected without a request, because the full list's answer would replace the
  // result. It has to come first, as the two calls after it read the selected key.
  OnClickTabItem(_searchTabIndex, false);
  // When the season state allows the list, SetRankingStatus has also removed a message left by an
  // earlier search without results. Otherwise its own status page stays and the result is not
  // shown.
  if (SetRankingStatus()) ShowEntries(list);
}
