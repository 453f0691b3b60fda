/*
 * Shows a sort's progress together with a scrolling list of stats for its category. SetStatBoard
 * supplies category and sort, the two tabs choose which stats are listed, and both routes end in
 * SetStatInfo, which refills _statList and makes the rows. The row binder reads _statList and
 * _showStatType, so both are set before the list is made. A tab's index is cast straight to
 * StatShowType, so the order of the tabs and the enum's values have to agree.
 */
#include "features/collections/ui/UICollectionStatBoard.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {
// Top offsets of the list's viewport. The total view, which also shows the description, starts 65
// units lower than the other, at -90 instead of -25.
constexpr float kTopTotal = -90.0f;
constexpr float kTopOwn = -25.0f;
}  // namespace

void UICollectionStatBoard::Build(engine::SceneObject& root, UICollectionStatBoard*& board) {
  board = root.AddComponent<UICollectionStatBoard>();
  engine::Transform* t = root.transform();
  board->_uiviewSortProcessState = UICollectionStatBoardProcessState::Build(t, "SortProcessState", 220);
  board->_uiviewTotalProcessState = UICollectionStatBoardProcessState::Build(t, "TotalProcessState", 220);
  engine::SceneObject* tabs = UiParts::Rect(t, "StatTabs", {300, 44}, {0, 130});
  auto* group = tabs->AddComponent<engine::ToggleGroup>();
  // One tab has to stay on, so tapping the lit tab does not leave the board without a view.
  group->SetAllowSwitchOff(false);
  for (int i = 0; i < 2; ++i) {
    const std::string name = "StatTab" + std::to_string(i);
    // The tabs sit at x -75 and 75; at 145 wide each, that leaves a gap of 5 between them.
    engine::Image* back = UiParts::Panel(tabs->transform(), name, {145, 44}, {-75.0f + 150.0f * i, 0},
                                         UITheme::BlueGreyPanel(UITheme::kButtonShade));
    engine::Image* on = UiParts::Panel(back->transform(), "On", {145, 44}, {0, 0}, UITheme::BlueGreyPanel(0.6f));
    auto* toggle = back->sceneObject()->AddComponent<engine::Toggle>();
    toggle->SetGraphic(on);
    // Both tabs are put off before they join the group; InitControl lights the first one later.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(group);
    board->_toggleStatTab[i] = toggle;
    board->_textStatTab[i] = UiParts::RichLabel(back->transform(), "Text", {135, 40}, {0, 0}, UITheme::kFontBody);
  }
  board->_descriptionBlock = UiParts::Rect(t, "DescriptionBlock", {300, 60}, {0, 80});
  board->_textDescription =
      UiParts::RichLabel(board->_descriptionBlock->transform(), "DescriptionText", {300, 60}, {0, 0}, 16);
  engine::Transform* content = nullptr;
  board->_scrollRectStatBoard = UiParts::ListArea(t, "StatList", {300, 320}, {0, -110}, UiParts::Flow::Down, &content,
                                                  UiParts::ViewportFit::Stretched);
  board->_uiviewStatInfoItem = UICollectionStatBoardInfoItem::Build(content)->GetComponent<UICollectionStatBoardInfoItem>();
}

UICollectionStatBoard::UICollectionStatBoard() = default;
UICollectionStatBoard::~UICollectionStatBoard() = default;

void UICollectionStatBoard::Awake() { InitControl(); }

void UICollectionStatBoard::InitControl() {
  // SetStatBoard calls this as well as Awake, so the board can be filled before its own Awake has
  // run.
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(_textStatTab[0].Get(), "collection_reward_sum");
  UiParts::Write(_textStatTab[1].Get(), "collection_reward_entire");
  const engine::Ref<UICollectionStatBoard> self(this);
  for (int i = 0; i < 2; ++i) {
    engine::Toggle* tab = _toggleStatTab[i].Get();
    if (!tab) continue;
    // Lit without notice and before the listener is added, so the starting state plays no sound
    // and builds no list while the category is still unset.
    if (i == 0) tab->SetIsOnWithoutNotify(true);
    tab->onValueChanged.Add([self, i](bool on) {
      // Changing tabs reports one toggle going off and another going on; only the second counts,
      // so the list is rebuilt once.
      if (!on) return;
      EngineEventExtensions::Play(UISoundType::ButtonClick);
      if (UICollectionStatBoard* b = self.Get()) b->OnChangeShowStatType(i, false);
    });
  }
  UiParts::Write(_textDescription.Get(), "collection_reward_entire_desc");
  if (_uiviewTotalProcessState) _uiviewTotalProcessState->sceneObject()->SetActive(false);
  if (_uiviewSortProcessState) _uiviewSortProcessState->SetTitleByCategory("equip");
  if (_scrollRectStatBoard && _uiviewStatInfoItem) {
    // The template row stands inside the list's content and would otherwise show as an unbound
    // row.
    _uiviewStatInfoItem->sceneObject()->SetActive(false);
    _scrollView = RecyclingRows::Vertical<UICollectionStatBoardInfoItem>(
        _scrollRectStatBoard.Get(), _uiviewStatInfoItem->sceneObject(),
        [this](int index, UICollectionStatBoardInfoItem* row) {
          if (!row || index < 0 || index >= static_cast<int>(_statList.size())) return;
          const CollectionStatInfo& stat = _statList[static_cast<std::size_t>(index)];
          std::optional<std::string> max;
          // Only the total view passes a maximum; in the other view it stays empty and the row
          // gets the value alone.
          if (_showStatType == StatShowType::TotalStat) max = stat.GetMaxValueWithSymbol();
          row->SetStat(stat.NameStringKey, stat.GetValueWithSymbol(), max);
        },
        {.spacing = 10.0f,
         .clone = [](engine::Transform* parent) { return UICollectionStatBoardInfoItem::Build(parent); }});
  }
}

void UICollectionStatBoard::SetStatBoard(const std::string& category, const std::string& sort) {
  InitControl();
  _category = category;
  _sort = sort;
  CollectionManager* manager = CollectionManager::Get();
  if (UICollectionStatBoardProcessState* progress = _uiviewSortProcessState.Get(); progress && manager) {
    progress->SetData(manager->GetSortProgress(sort));
    // For a sort whose name contains the favorites key, the category's title is not written over
    // the progress view.
    if (sort.find(CollectionManager::SORT_FAVORITES) == std::string::npos) progress->SetTitleByCategory(category);
  }
  // An index of -1 means no tab has been picked, and 0 matches the tab lit in InitControl. Later
  // calls keep the player's tab when category or sort changes.
  if (_statToggleIndex == -1) _statToggleIndex = 0;
  _showStatType = static_cast<StatShowType>(_statToggleIndex);
  SetStatInfo();
}

void UICollectionStatBoard::OnChangeShowStatType(int index, bool force) {
  // Picking the tab already shown does nothing unless force is set, which rebuilds the list
  // anyway.
  if (index == _statToggleIndex && !force) return;
  _statToggleIndex = index;
  _showStatType = static_cast<StatShowType>(index);
  SetStatInfo();
}

void UICollectionStatBoard::SetStatInfo() {
  const bool total = _showStatType == StatShowType::TotalStat;
  if (engine::ScrollRect* scroll = _scrollRectStatBoard.Get()) {
    if (engine::RectTransform* viewport = scroll->viewport()) {
      const engine::Vector2 offset = viewport->offsetMax();
      // Only the top edge moves; the x offset is written back as it was read.
      viewport->SetOffsetMax({offset.x, total ? kTopTotal : kTopOwn});
    }
  }
  if (engine::SceneObject* block = _descriptionBlock.Get()) block->SetActive(total);
  _statList.clear();
  CollectionManager* manager = CollectionManager::Get();
  // The stats are looked up by category alone. Without a manager or an entry for the category the
  // list stays empty, and MakeList with 0 clears the rows of the previous category.
  if (const auto* stats = manager ? manager->GetStatList(_category) : nullptr) {
    for (const CollectionStatInfo& stat : *stats) {
      // With stat values 0 and 5 the total view lists both, the other view only the 5.
      if (total || stat.StatValue > 0.0) _statList.push_back(stat);
    }
  }
  if (_scrollView) _scrollView->MakeList(static_cast<int>(_statList.size()));
}

float UICollectionStatBoard::ViewportTop() const {
  const engine::ScrollRect* scroll = _scrollRectStatBoard.Get();
  const engine::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
  // Gives -90 or -25 once SetStatInfo has placed the viewport, and 0 when there is no viewport to
  // read.
  return viewport ? viewport->offsetMax().y : 0.0f;
}
