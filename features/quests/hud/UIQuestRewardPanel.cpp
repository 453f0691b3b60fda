/*
 * Fills and runs the window that lists the rewards of one finished quest or of a batch. SetData
 * picks the title, copies the cached reward records and folds them through AddReward into
 * _invenItemDataList. Show sizes the grid from that list, so the data has to be set first. The
 * grid then asks for its cells through UpdateRewardItem, which reads the same list by index. The
 * OK button starts locked, a timer started by Show unlocks it, and its press leads through Hide,
 * which empties the list, runs the close callback and closes the view.
 */
#include "features/quests/hud/UIQuestRewardPanel.h"

#include <algorithm>

#include "data/rows/GameItemData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/quests/dialog/MirelDialogManager.h"
#include "features/quests/hud/QuestRewardWindow.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/hud/UIRewardItem.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/text/QuestTextFormatter.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"

namespace {

constexpr const char* kRewardPanelTag = "Quests";

// A null row gets the quest title, because the test stops before CheckMissionTab. The batch
// SetData needs this: it passes the first row of its list without checking it.
std::string TitleKey(const GameQuestData* row) {
  return row && QuestManager::CheckMissionTab(row) ? "Mission_missionEnd" : "Quest_questEnd";
}

// The result is null when there is no current manager, so callers test it before they read items.
// It points at a record the caller does not own; the callers copy what they need at once and keep
// no pointer.
const KVNF::RewardInfo* CachedReward(const std::string& questId) {
  QuestManager* manager = QuestManager::Current();
  return manager ? manager->GetQuestReward(questId) : nullptr;
}

}  // namespace

void UIQuestRewardPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({520, 360});
  root.AddComponent<engine::Image>();
  auto* view = root.AddComponent<UIQuestRewardPanel>();
  engine::Transform* at = root.transform();
  view->_title = UiParts::Label(at, "Title", {480, 40}, {0, 150});
  view->_subTitleBack = UiParts::Rect(at, "SubTitleBack", {480, 34}, {0, 110});
  // The label is a child of _subTitleBack, so showing or hiding the back takes the text with it.
  view->_subTitle = UiParts::MarkupLabel(view->_subTitleBack->transform(), "SubTitle", {480, 34}, {});
  view->_rewardScrollView = UiParts::Rect(at, "RewardScrollView", {480, 180}, {0, 0});
  // SetScrollViewRect writes the grid's size into this element as its minimum, as well as into the
  // rect.
  view->_rewardScrollView->AddComponent<engine::LayoutElement>();
  view->_uiRewardItemScrollView = RecyclingRows::Grid(
      *view->_rewardScrollView, UIRewardItem::kTemplateName,
      [](engine::Transform* parent) {
        UIRewardItem* cell = UIRewardItem::Build(parent);
        // The grid hands cells back as RecyclingListItem, and UpdateRewardItem looks for the
        // UIRewardItem on the same scene object, so both components must sit together.
        cell->sceneObject()->AddComponent<engine::RecyclingListItem>();
        return cell->sceneObject();
      },
      {UIRewardItem::kSize, UIRewardItem::kSize}, {0, 0});
  view->_buttonOk = UiParts::Button(at, "buttonOk", {160, 50}, {0, -140});
  view->_tooltipAnchor = UiParts::Rect(at, "TooltipAnchor", {1, 1}, {0, 20});
  view->_animator = root.AddComponent<engine::Animator>();
  UiParts::Label(view->_buttonOk->sceneObject()->transform(), "Label", {160, 50}, {})->SetText("OK");
  // Light text on a dark window; the OK button in the quest colour.
  root.GetComponent<engine::Image>()->SetColor({0.08f, 0.1f, 0.16f, 0.92f});
  view->_buttonOk->sceneObject()->GetComponent<engine::Image>()->SetColor({0.9f, 0.65f, 0.15f, 1});
}

void UIQuestRewardPanel::Awake() { Init(); }

// Item tooltips of this window open at its anchor until it hides.
void UIQuestRewardPanel::Start() {
  Init();
  if (engine::SceneObject* anchor = _tooltipAnchor.Get())
    TooltipsFace::Get().SetTooltipPosition(anchor->transform()->position());
}

// Awake, Start and Show all call this, so it does not matter which comes first. The flag keeps the
// click listener single; a second one would run OnClickedOKButton twice for one press.
void UIQuestRewardPanel::Init() {
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIQuestRewardPanel> self(this);
  EngineEventExtensions::AddListener(
      _buttonOk.Get(),
      [self] {
        if (self) self->OnClickedOKButton();
      },
      UISoundType::ButtonClick);
  // Locked here for the first show. Later calls return early above, so Hide locks the button again
  // for the next one.
  if (engine::Button* ok = _buttonOk.Get()) ok->SetInteractable(false);
}

// The title is set before the rewards are looked up. A quest with no cached reward, or with an
// empty one, therefore changes the title alone: Begin is not called and rewardSelectResult is not
// read.
void UIQuestRewardPanel::SetData(const GameQuestData::Ptr& questData,
                                 const std::vector<KVNF::RewardSelectResult>* rewardSelectResult) {
  if (!questData) {
    engine::Log::Error(kRewardPanelTag, "Quest is Null");
    return;
  }
  UiParts::SetText(_title.Get(), StringsFace::Text(TitleKey(questData.get())));
  const KVNF::RewardInfo* reward = CachedReward(questData->quest_id.str());
  if (!reward || reward->item_size() == 0) return;
  const std::string questId = questData->quest_id.str();
  QuestRewardWindow::Begin(&questId);
  _currentQuestData = questData;
  const std::string subtitle =
      QuestTextFormatter::GetFormattedQuestParameters(questData.get(), StringsFace::Text(questData->quest_title.str()));
  if (!subtitle.empty()) {
    UiParts::Show(_subTitleBack.Get(), true);
    UiParts::SetText(_subTitle.Get(), subtitle);
  }
  _invenItemDataList.clear();
  for (const KVNF::InvenItem& record : reward->item()) {
    // The list gets its own InvenItem for the record, since AddReward raises the counts of entries
    // it has already kept.
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(record);
    // Items the player could choose from are left out here. The ones really chosen come in
    // rewardSelectResult and are added afterwards, so they join an existing cell or follow the
    // fixed rewards.
    if (!copy->isSelectableItem) AddReward(copy);
  }
  if (!rewardSelectResult) return;
  for (const KVNF::RewardSelectResult& result : *rewardSelectResult) {
    for (const KVNF::InvenItem& record : result.items()) {
      auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
      copy->CopyEx(record);
      AddReward(copy);
    }
  }
}

void UIQuestRewardPanel::SetData(const std::vector<GameQuestData::Ptr>& questDataList) {
  if (questDataList.empty()) {
    engine::Log::Error(kRewardPanelTag, "QDATAS IS NULLLLLLLLLLLLLLLLLLLLL OR Count == 0");
    return;
  }
  // A batch has no single quest to name, so Begin gets null and _currentQuestData is cleared;
  // OnClickedOKButton then passes null to Finish.
  QuestRewardWindow::Begin(nullptr);
  _currentQuestData = nullptr;
  _invenItemDataList.clear();
  UiParts::Show(_subTitleBack.Get(), false);
  // The first quest decides the title for the whole batch, even when missions and other quests are
  // mixed.
  UiParts::SetText(_title.Get(), StringsFace::Text(TitleKey(questDataList.front().get())));
  for (const GameQuestData::Ptr& row : questDataList) {
    const KVNF::RewardInfo* reward = row ? CachedReward(row->quest_id.str()) : nullptr;
    // A quest without cached rewards adds nothing; the others still do: the
    // server gave the player every quest's rewards, and one gap in the cache
    // must not hide what the later quests brought.
    if (!reward) continue;
    for (const KVNF::InvenItem& record : reward->item()) {
      auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
      copy->CopyEx(record);
      AddReward(copy);
    }
  }
}

// Stackable items of one key share one cell: a reported change adds to the
// change, a plain entry adds its count.
void UIQuestRewardPanel::AddReward(const std::shared_ptr<KVNFCopyClass::InvenItem>& addItem) {
  if (!addItem || !addItem->record().has_item()) return;
  const auto row = addItem->itemData();
  // An item without a static row, or with a stack of one, skips the search and gets a cell of its
  // own.
  if (row && row->stackMax != 1) {
    for (const auto& entry : _invenItemDataList) {
      if (!entry->IsEqualKey(*addItem)) continue;
      KVNF::InvenItem& merged = entry->record();
      // One of the two numbers is merged, never both. With 501 given as count 2, count 3 and then
      // change 4, the first is stored, the second makes the count 5, and the third leaves the
      // count alone and makes the change 4.
      if (addItem->record().count_diff() < 1) {
        merged.mutable_item()->set_count(merged.item().count() + addItem->record().item().count());
      } else {
        merged.set_count_diff(merged.count_diff() + addItem->record().count_diff());
      }
      return;
    }
  }
  _invenItemDataList.push_back(addItem);
}

void UIQuestRewardPanel::Show(std::function<void()> closeEvent, bool useOpeningSound) {
  if (!sceneObject()) return;
  if (useOpeningSound) EngineEventExtensions::Play(UISoundType::QuestComplete);
  Init();
  _OnCloseEvent = std::move(closeEvent);
  // The completion dialog now waits for this window instead of closing on its own.
  if (MirelDialogManager* dialog = MirelDialogManager::GetDefault()) dialog->StopHideTimer();
  engine::Ref<engine::Button> ok = _buttonOk;
  // The static value is in milliseconds: 1500 gives a wait of 1.5 seconds. The finish callback
  // holds a Ref to the button and tests it, as the button may be gone by then.
  MirelTimerEvent::PlayOneShot(this, 0.0f, static_cast<float>(GameSystemValueData::GetValueById(kOkDelayValueId)) / 1000.0f,
                               nullptr, MirelTimerEvent::FinishEvent([ok] {
                                 if (ok) ok->SetInteractable(true);
                               }));
  sceneObject()->SetActive(true);
  SetScrollViewRect();
  PlayAnimation();
}

void UIQuestRewardPanel::PlayAnimation() {
  // Without this, showing the window twice would leave the older timer running, and it would send
  // the animator to rest too early.
  StopAnimation();
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  animator->SetEnabled(true);
  engine::Ref<engine::Animator> rest(animator);
  _appearHash = MirelTimerEvent::PlayOneShot(this, 0.0f, QuestRewardWindow::kAppearSeconds, nullptr,
                                             MirelTimerEvent::FinishEvent([rest] {
                                               if (rest) rest->Play(QuestRewardWindow::kRestState, 0);
                                             }));
}

void UIQuestRewardPanel::StopAnimation() {
  if (_appearHash.empty()) return;
  MirelTimerEvent::Stop(_appearHash, false);
  _appearHash.clear();
}

int UIQuestRewardPanel::Columns(int n, int maxColumn) { return std::min(n, maxColumn); }

// Rounds up to whole lines, then clamps. With 5 columns and 2 rows, 3 entries give 7 / 5 = 1, 11
// give 15 / 5 = 3, cut to 2, and 0 entries still give 1. maxColumn must not be zero and maxRow
// must be at least 1.
int UIQuestRewardPanel::Rows(int n, int maxColumn, int maxRow) {
  const int rows = (n + maxColumn - 1) / maxColumn;
  return std::clamp(rows, 1, maxRow);
}

// The grid is as wide as its entries up to MAX_COLUMN cells and as high as
// its lines up to MAX_ROW; it scrolls only when more entries wait below.
void UIQuestRewardPanel::SetScrollViewRect() {
  const int n = static_cast<int>(_invenItemDataList.size());
  engine::RecyclingGridView* grid = _uiRewardItemScrollView.Get();
  engine::SceneObject* area = _rewardScrollView.Get();
  // With nothing to list the area keeps its size, and a grid that was never started stays so.
  if (n == 0) {
    if (grid && grid->isInitialized()) grid->SetItemCount(0);
    return;
  }
  if (!area || !grid) return;
  const float w = UIRewardItem::kSize;
  const float h = UIRewardItem::kSize;
  const float width = w * static_cast<float>(Columns(n, MAX_COLUMN)) + kCellPadding;
  const float height = h * static_cast<float>(Rows(n, MAX_COLUMN, MAX_ROW)) + kCellPadding;
  engine::RectTransform::Of(area)->SetSizeDelta({width, height});
  if (engine::LayoutElement* layout = area->GetComponent<engine::LayoutElement>()) {
    layout->SetMinWidth(width);
    layout->SetMinHeight(height);
  }
  grid->SetItemsPerLine(MAX_COLUMN);
  engine::Ref<UIQuestRewardPanel> self(this);
  // The callback is registered on the first show. It reads the live list by index, so later shows
  // need no new one and just pass the new count.
  if (!grid->isInitialized()) {
    RecyclingRows::Start(*grid, UIRewardItem::kTemplateName, n, [self](engine::RecyclingListItem* cell, int index) {
      if (self) self->UpdateRewardItem(index, cell);
    });
  } else {
    grid->SetItemCount(n, true);
  }
  if (engine::ScrollRect* scroll = grid->scrollRect()) scroll->SetVertical(IsScrollable());
}

bool UIQuestRewardPanel::IsScrollable() const {
  return static_cast<int>(_invenItemDataList.size()) > MAX_COLUMN * MAX_ROW;
}

void UIQuestRewardPanel::UpdateRewardItem(int index, engine::RecyclingListItem* cell) {
  // Hide empties the list but does not tell the grid, so a cell can still be requested for an
  // index that no longer exists.
  if (!cell || index < 0 || index >= static_cast<int>(_invenItemDataList.size())) return;
  UIRewardItem* reward = cell->sceneObject()->GetComponent<UIRewardItem>();
  if (!reward) return;
  reward->SetItem(*_invenItemDataList[static_cast<std::size_t>(index)], InvenItemIconPreset::ClearReward);
  reward->ShowComponent();
  if (engine::SceneObject* icon = reward->InvenItem()) {
    ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
    ItemsFace::Get().SetInvenItemToggle(*icon, false);
  }
}

void UIQuestRewardPanel::OnClickedOKButton() {
  QuestRewardWindow::Finish(_currentQuestData.get());
  Hide();
}

void UIQuestRewardPanel::Hide() {
  // The close callback and Close below can lead back here, for instance through OnDisable. The
  // flag turns such a nested call into a no-op.
  if (_hiding) return;
  // When End returns false, nothing below runs: the list, the timers and the callback stay as they
  // are.
  if (!QuestRewardWindow::End()) return;
  _hiding = true;
  _invenItemDataList.clear();
  StopAnimation();
  TooltipsFace::Get().HideAllTooltip();
  if (engine::Button* ok = _buttonOk.Get()) ok->SetInteractable(false);
  // Runs before Close, while the view is still there, but with the reward list already emptied.
  QuestRewardWindow::RunOnce(_OnCloseEvent);
  TooltipsFace::Get().ClearTooltipPosition();
  Close();
  _hiding = false;
}

void UIQuestRewardPanel::OnDisable() {
  // Covers a window that is switched off without its OK button. When Hide itself caused the
  // disabling, _hiding makes this call return at once.
  Hide();
  WidgetsFace::Get().SetPlayingRewardWnd(false);
}

// Stops by owner, which reaches the OK delay too; Show keeps no handle for that timer.
void UIQuestRewardPanel::OnDestroy() { MirelTimerEvent::Stop(this, false); }
