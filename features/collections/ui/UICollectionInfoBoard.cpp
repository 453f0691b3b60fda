/*
 * Builds the board's widgets and decides which collections it lists. Choosing a sort, a completion
 * toggle, a stat filter or a search word ends in SetCollectionInfo, which runs the filter stages
 * asked for and gives the row count to the recycling scroll view. Each stage reads the list left
 * by the stage before it, and _resultList points at the list to show; BindCard looks rows up in it
 * by index. Cards read owned items through the board, which caches them until the item model
 * reports a change. OnDisable empties the stages, so only a run with ALL can fill the list again.
 */
#include "features/collections/ui/UICollectionInfoBoard.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/collections/ui/UICollectionStatFilterPopup.h"
#include "services/FaceSlot.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr double kEffectSeconds = 1.0;
// A toggle's position is the value of the filter: 0 keeps all collections, 1 the unfinished ones,
// 2 the finished ones. The order here has to match the tests in the condition stage of
// RunPipeline.
constexpr const char* kConditionKeys[] = {"comn_all", "comn_not_complete", "comn_complete"};
}  // namespace

// Creates the widgets and stores references to them on the new component. Listeners and the scroll
// view are attached later, by InitControl.
void UICollectionInfoBoard::Build(engine::SceneObject& root, UICollectionInfoBoard*& board) {
  board = root.AddComponent<UICollectionInfoBoard>();
  engine::Transform* t = root.transform();
  engine::SceneObject* conditions = UiParts::Rect(t, "ConditionToggleGroup", {420, 44}, {-240, 250});
  auto* group = conditions->AddComponent<engine::ToggleGroup>();
  // With switching off disallowed, one toggle has to start on; the loop below turns on the first.
  group->SetAllowSwitchOff(false);
  board->_toggleGroupCondition = group;
  for (int i = 0; i < 3; ++i) {
    const std::string name = "ConditionToggle" + std::to_string(i);
    // The centres lie at -140, 0 and 140, so toggles 130 wide leave gaps of 10.
    engine::Image* back = UiParts::Panel(conditions->transform(), name, {130, 44}, {-140.0f + 140.0f * i, 0},
                                         UITheme::BlueGreyPanel(UITheme::kButtonShade));
    engine::Image* on = UiParts::Panel(back->transform(), "On", {130, 44}, {0, 0}, UITheme::BlueGreyPanel(0.6f));
    auto* toggle = back->sceneObject()->AddComponent<engine::Toggle>();
    toggle->SetGraphic(on);
    toggle->SetIsOnWithoutNotify(i == 0);
    toggle->SetGroup(group);
    board->_toggleCondition.emplace_back(toggle);
    board->_textCondition.emplace_back(
        UiParts::RichLabel(back->transform(), "Text", {120, 40}, {0, 0}, UITheme::kFontBody));
  }
  engine::RichTextLabel* label = nullptr;
  board->_buttonStatFilter = UiParts::CaptionButton(t, "StatFilterButton", {180, 44}, {60, 250},
                                                    UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                                    UITheme::kFontBody, &label);
  board->_textStatFilter = label;
  engine::SceneObject* field =
      UiParts::Panel(t, "SearchInput", {200, 44}, {260, 250}, UITheme::BlueGreyPanel(0.1f))->sceneObject();
  board->_inputSearch = field->AddComponent<engine::InputField>();
  board->_textSearchPlaceholder = UiParts::RichLabel(field->transform(), "Placeholder", {200, 44}, {0, 0}, 18);
  board->_buttonSearch = UiParts::CaptionButton(t, "SearchButton", {60, 44}, {395, 250},
                                                UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                                UITheme::kFontBody, &label);
  UiParts::SetText(label, "?");
  board->_buttonSearchReset = UiParts::CaptionButton(t, "SearchResetButton", {40, 44}, {450, 250},
                                                     UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                                     UITheme::kFontBody, &label);
  UiParts::SetText(label, "x");
  engine::Transform* content = nullptr;
  board->_scrollRect = UiParts::ListArea(t, "CollectionList", {900, 470}, {0, -20}, UiParts::Flow::Down, &content,
                                         UiParts::ViewportFit::Stretched);
  board->_cardTemplate = UICollectionInfoBoardCollection::Build(content)->GetComponent<UICollectionInfoBoardCollection>();
  engine::Image* glow = UiParts::Panel(t, "RegistEffect", {104, 104}, {0, 0}, UITheme::BlueGreyPanel(0.9f));
  glow->SetColor(engine::Color(1.0f, 0.9f, 0.4f, 0.5f));
  board->_effectTemplate = glow->sceneObject();
}

UICollectionInfoBoard::UICollectionInfoBoard() = default;
UICollectionInfoBoard::~UICollectionInfoBoard() = default;

void UICollectionInfoBoard::Awake() {
  InitControl();
  StartRoutine(BindAtEndOfFirstFrame());
}

// The list a category event gave during the first frame is bound once more
// when that frame ends, unchanged: its collections are the model's, updated
// in place by answers of the same frame.
engine::Routine UICollectionInfoBoard::BindAtEndOfFirstFrame() {
  co_await engine::EndOfFrame();
  // NONE runs no filter stage and only binds the rows again. If no list has arrived yet,
  // _resultList is null and the view is made with 0 rows.
  SetCollectionInfo(NONE);
}

// Runs once, from Awake or from the first SetCollectionInfo, whichever comes first, so a list may
// be set before Awake. The callbacks hold a Ref and test it when they run, since a button or popup
// may call after the board is gone.
void UICollectionInfoBoard::InitControl() {
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<UICollectionInfoBoard> self(this);
  for (std::size_t i = 0; i < _toggleCondition.size(); ++i) {
    // The same index is used for the toggle, its label and its text key, so the two vectors need
    // equal lengths, and no more entries than kConditionKeys has.
    UiParts::Write(_textCondition[i].Get(), kConditionKeys[i]);
    const int index = static_cast<int>(i);
    engine::Toggle* toggle = _toggleCondition[i].Get();
    if (!toggle) continue;
    if (i == 0) toggle->SetIsOnWithoutNotify(true);
    toggle->onValueChanged.Add([self, index](bool on) {
      // A switch changes two toggles, the old one to off and the new one to on. Only the one
      // turned on counts, so going from 0 to 2 plays one sound and filters once, with index 2.
      if (!on) return;
      EngineEventExtensions::Play(UISoundType::ButtonClick);
      if (UICollectionInfoBoard* b = self.Get()) b->OnChangeFilterCondition(index);
    });
  }
  // Moves the filter from its initial -1 to 0, in step with the toggle turned on above.
  _filterConditionIndex = 0;
  UiParts::Write(_textStatFilter.Get(), "collection_filter_all_stat");
  if (engine::InputField* input = _inputSearch.Get()) input->SetTextWithoutNotify("");
  UiParts::Write(_textSearchPlaceholder.Get(), "collection_search_default_desc");
  const auto wire = [self](engine::Button* button, void (UICollectionInfoBoard::*handler)()) {
    EngineEventExtensions::AddListener(button, [self, handler] {
      if (UICollectionInfoBoard* b = self.Get()) (b->*handler)();
    }, UISoundType::ButtonClick);
  };
  wire(_buttonStatFilter.Get(), &UICollectionInfoBoard::OnClickFilterState);
  wire(_buttonSearch.Get(), &UICollectionInfoBoard::OnClickFilterSearch);
  wire(_buttonSearchReset.Get(), &UICollectionInfoBoard::OnClickFilterSearchReset);
  if (engine::SceneObject* glow = _effectTemplate.Get()) glow->SetActive(false);
  if (_scrollRect && _cardTemplate) {
    _cardTemplate->sceneObject()->SetActive(false);
    // Further rows are made by running the card's Build again, which gives each card its own slot
    // view and favourite listener.
    _scrollView = RecyclingRows::Vertical<UICollectionInfoBoardCollection>(
        _scrollRect.Get(), _cardTemplate->sceneObject(),
        [this](int index, UICollectionInfoBoardCollection* card) { BindCard(index, card); },
        {.spacing = 10.0f,
         .clone = [](engine::Transform* parent) { return UICollectionInfoBoardCollection::Build(parent); }});
  }
}

// Keeps the chosen completion, stat and search filters and applies them to the new sort. The
// target item is only stored here; the next condition stage uses it up.
void UICollectionInfoBoard::SetCollectionList(const std::string& category, const std::string& sort,
                                              std::optional<KVNFCopyClass::InvenItem> targetItem) {
  _curCategory = category;
  _curSort = sort;
  _targetItem = std::move(targetItem);
  SetCollectionInfo(ALL);
}

// The single way to change what is listed: the stages run first, then the view is made again with
// the new row count. A null _resultList counts as 0 rows.
void UICollectionInfoBoard::SetCollectionInfo(int option) {
  InitControl();
  RunPipeline(option);
  if (_scrollView) _scrollView->MakeList(_resultList ? static_cast<int>(_resultList->size()) : 0);
}

// The option is a set of bits naming the stages to run, and a stage that ran adds the bit of the
// next, since its output is the next one's input. With a keyword set, CONDITION (2) becomes 6
// after the first stage and 14 after the second, so all three run. Without a keyword it stops
// after the stat stage.
void UICollectionInfoBoard::RunPipeline(int option) {
  // Only the full mask reloads from the model. CONDITION_STAT fails the test, as 6 & 14 is 6, and
  // filters the list already held.
  if ((option & ALL) == ALL) {
    CollectionManager* manager = CollectionManager::Get();
    const Stage* list = manager ? manager->GetCollectionList(_curSort) : nullptr;
    if (!list) {
      _originalList.clear();
      _resultList = nullptr;
      return;
    }
    _originalList = *list;
  }
  if (option & CONDITION) {
    _filterConditionList.clear();
    for (const auto& c : _originalList) {
      if (_filterConditionIndex < 1 || (_filterConditionIndex == 1 && !c->IsComplete) ||
          (_filterConditionIndex == 2 && c->IsComplete)) {
        _filterConditionList.push_back(c);
      }
    }
    // Collections that need the target item go to the front in rising Order, and the others keep
    // their sequence. If A (Order 5) and C (Order 2) match in A, B, C, the result is C, A, B.
    // Matches are copied to a separate list before they are erased here, so none is lost. The
    // target is then dropped, so a later filter change no longer moves anything to the top.
    if (_targetItem) {
      Stage front;
      for (const auto& c : _filterConditionList) {
        if (c->CheckContainInvenItem(*_targetItem, true, false, true)) front.push_back(c);
      }
      std::stable_sort(front.begin(), front.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
      std::erase_if(_filterConditionList, [&](const auto& c) {
        return std::find(front.begin(), front.end(), c) != front.end();
      });
      _filterConditionList.insert(_filterConditionList.begin(), front.begin(), front.end());
      _targetItem.reset();
    }
    option |= STAT;
  }
  if (option & STAT) {
    _filterStatList.clear();
    for (const auto& c : _filterConditionList) {
      const std::string& stat = c->ItemInfo().Stat;
      // No chosen stat means no stat filter; otherwise a collection passes if its stat equals one
      // of those chosen.
      if (_filterStatOptionList.empty() ||
          std::find(_filterStatOptionList.begin(), _filterStatOptionList.end(), stat) != _filterStatOptionList.end()) {
        _filterStatList.push_back(c);
      }
    }
    // Without a keyword the stat list itself is shown, and the search stage is skipped even if its
    // bit was set.
    if (_curSearchKeyword.empty()) {
      _resultList = &_filterStatList;
      return;
    }
    option |= SEARCH;
  }
  if (option & SEARCH) {
    // Reached only when SEARCH was asked for alone, because the stat stage returns early on an
    // empty keyword.
    if (_curSearchKeyword.empty()) {
      _filterSearchList = _filterStatList;
    } else if (((option & CONDITION_STAT) == CONDITION_STAT) || _curSearchKeyword != _preSearchKeyword) {
      _filterSearchList.clear();
      for (const auto& c : _filterStatList) {
        if (c->ContainsInItemName(_curSearchKeyword)) _filterSearchList.push_back(c);
      }
      _preSearchKeyword = _curSearchKeyword;
    }
    _resultList = &_filterSearchList;
  }
}

// Called by the scroll view when a row needs its content. The index counts within _resultList, and
// one outside it leaves the card as it is.
void UICollectionInfoBoard::BindCard(int index, UICollectionInfoBoardCollection* card) {
  if (!card || !_resultList || index < 0 || index >= static_cast<int>(_resultList->size())) return;
  const engine::Ref<UICollectionInfoBoard> self(this);
  card->SetCollection(
      this, (*_resultList)[static_cast<std::size_t>(index)],
      [self](std::int32_t key) {
        if (UICollectionInfoBoard* b = self.Get()) b->OnClickFavorite(key);
      },
      [self](CollectionInfo& collection) {
        if (UICollectionInfoBoard* b = self.Get()) b->OnFinishEventTime(collection);
      });
}

// Binds the shown cards again without running a stage or changing the row count; slot cells ask
// for it through the callback they get in BindSlot.
void UICollectionInfoBoard::RefreshScrollView() {
  if (_scrollView) _scrollView->Refresh();
}

void UICollectionInfoBoard::RefreshCollectionItems(int action, std::int32_t registedKey, std::int32_t registedOrder) {
  if (action == CollectionManager::kActionFavorite) {
    // A changed favourite can affect the model's list only when the sort involves favourites, so
    // only then is the list reloaded. Otherwise binding again is enough to update the mark.
    SetCollectionInfo(_curSort.find(CollectionManager::SORT_FAVORITES) != std::string::npos ? ALL : NONE);
    return;
  }
  if (action == CollectionManager::kActionRegist) PlayEffectRegistItem(registedKey, registedOrder);
  SetCollectionInfo(NONE);
}

// Finds the row by collection key, then the cell by its place number, which starts at 1. Nothing
// plays if the key is filtered out or the view has no card or cell for it.
void UICollectionInfoBoard::PlayEffectRegistItem(std::int32_t key, std::int32_t order) {
  if (!_resultList || !_scrollView) return;
  for (std::size_t i = 0; i < _resultList->size(); ++i) {
    if ((*_resultList)[i]->Key != key) continue;
    UICollectionInfoBoardCollection* card = _scrollView->Get(static_cast<int>(i));
    UICollectionInfoBoardCollectionItem* cell = card ? card->GetInvenItemTransformByOrder(order) : nullptr;
    if (!cell) return;
    // The glow is a child of the cell, so it moves along when the list scrolls, and it is
    // destroyed after kEffectSeconds.
    engine::Image* glow = UiParts::Panel(cell->sceneObject()->transform(), "RegistEffect", {104, 104}, {0, 0},
                                         UITheme::BlueGreyPanel(0.9f));
    glow->SetColor(engine::Color(1.0f, 0.9f, 0.4f, 0.5f));
    EngineEventExtensions::Play(UISoundType::CollectRegister);
    engine::Object::Destroy(glow->sceneObject(), kEffectSeconds);
    return;
  }
}

void UICollectionInfoBoard::OnChangeFilterCondition(int index) {
  if (index == _filterConditionIndex) return;
  _filterConditionIndex = index;
  SetCollectionInfo(CONDITION);
}

void UICollectionInfoBoard::OnClickFilterState() {
  UICollectionStatFilterPopup* popup = UICollectionStatFilterPopup::CreateOrGetDefault();
  if (!popup) return;
  const engine::Ref<UICollectionInfoBoard> self(this);
  // The popup receives the address of the board's own list of stats and edits it in place. The
  // callback therefore brings only the label, and the stat stage reads the new choice directly.
  popup->SetStatFilter(_curCategory, &_filterStatOptionList, [self](const std::string& label) {
    UICollectionInfoBoard* b = self.Get();
    if (!b) return;
    UiParts::SetText(b->_textStatFilter.Get(), label);
    // Both bits are needed when a keyword is unchanged: the search stage then filters again only
    // if CONDITION and STAT are both set. STAT alone would give 4 | 8 = 12, and 12 & 6 is 4, not
    // 6.
    b->SetCollectionInfo(CONDITION_STAT);
  });
}

// The keyword is taken from the input field on the click, so typing alone filters nothing.
void UICollectionInfoBoard::OnClickFilterSearch() {
  if (engine::InputField* input = _inputSearch.Get()) _curSearchKeyword = input->text();
  SetCollectionInfo(SEARCH);
}

void UICollectionInfoBoard::OnClickFilterSearchReset() {
  _curSearchKeyword.clear();
  // With the previous keyword forgotten as well, searching for the same word after a reset differs
  // from the empty one and filters anew.
  _preSearchKeyword.clear();
  if (engine::InputField* input = _inputSearch.Get()) input->SetTextWithoutNotify("");
  SetCollectionInfo(SEARCH);
}

// Only sends the request; the list is updated when RefreshCollectionItems is called with the
// favourite action.
void UICollectionInfoBoard::OnClickFavorite(std::int32_t key) {
  if (CollectionManager* manager = CollectionManager::Get()) manager->SendCollectionActionFavorite(key);
}

// A limited collection ran out, so the list of the current sort is requested anew.
void UICollectionInfoBoard::OnFinishEventTime(CollectionInfo& /*collection*/) {
  if (CollectionManager* manager = CollectionManager::Get()) manager->SendCollectionList(_curSort, 0);
}

// Cards call this for each place they bind, so the cache spares the model a read per place. The
// listener erases only the entry of its own inventory, and the next call fills it again.
const std::vector<KVNFCopyClass::InvenItem>& UICollectionInfoBoard::GetSearchInventoryItem(std::int32_t invenType) {
  if (const auto it = myInvenItemsDic.find(invenType); it != myInvenItemsDic.end()) return it->second;
  // A list is kept only while the item model can tell that it changed;
  // without its listener every read goes to the model.
  int handle = 0;
  // The handle outlives the cached list, so a read after a change reuses the listener instead of
  // adding a second one.
  if (const auto it = _invenChangeHandles.find(invenType); it != _invenChangeHandles.end()) {
    handle = it->second;
  } else {
    const engine::Ref<UICollectionInfoBoard> self(this);
    handle = ItemsFace::Get().AddChangedItemEvent(invenType, [self, invenType] {
      if (UICollectionInfoBoard* b = self.Get()) b->myInvenItemsDic.erase(invenType);
    });
    // A handle of 0 means that no listener was added; it is not stored, so the next read tries
    // again.
    if (handle != 0) _invenChangeHandles[invenType] = handle;
  }
  if (handle == 0) {
    // All inventories without a listener share this one vector, so a caller must finish with one
    // list before it asks for another.
    _unheldItems = CollectionSlotRule::OwnedItems(invenType);
    return _unheldItems;
  }
  return myInvenItemsDic[invenType] = CollectionSlotRule::OwnedItems(invenType);
}

void UICollectionInfoBoard::OnDisable() {
  _filterConditionList.clear();
  _filterStatList.clear();
  _filterSearchList.clear();
  _originalList.clear();
  // It points at one of the lists emptied above; null makes BindCard and PlayEffectRegistItem
  // return at once.
  _resultList = nullptr;
  myInvenItemsDic.clear();
  _unheldItems.clear();
  // The listeners can only be removed while the item service is still provided. The handles are
  // forgotten either way, and the next read of an inventory registers again.
  if (FaceSlot<ItemsFace>::IsProvided()) {
    for (const auto& [type, handle] : _invenChangeHandles) ItemsFace::Get().RemoveChangedItemEvent(handle);
  }
  _invenChangeHandles.clear();
}
