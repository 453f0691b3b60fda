/*
 * Keeps a section's quest list on screen: a title bar above a recycling list whose rows are
 * UIHUDQuestMission objects. lstTotalQuest is the source for it all, and the list asks
 * UpdateQuestMission to fill a row whenever one comes into view. MakeQuestList compares the quests
 * with the snapshot from its last run and opens the HUD when something changed.
 */
#include "features/quests/hud/UIHUDQuestSection.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/hud/UIHUDQuestMission.h"
#include "features/quests/model/QuestState.h"
#include "services/StringsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"

namespace {
constexpr float kTitleHeight = 30.0f;
// The height of the row that UIHUDQuestMission::Build makes; the two have to change together.
constexpr float kRowHeight = 90.0f;
}  // namespace

void UIHUDQuestSection::BuildParts(UIHUDQuestSection& section, engine::SceneObject& root) {
  engine::SceneObject* bar = UiParts::Rect(root.transform(), "TitleBar", {300, kTitleHeight});
  section._titleBar = bar;
  section._title = UiParts::Label(bar->transform(), "Title", {220, kTitleHeight}, {-40, 0});
  engine::SceneObject* area = UiParts::Rect(root.transform(), "QuestScrollView", {300, 300});
  section._missionScrollView = RecyclingRows::List(*area);
  section._questScrollView = area;
}

void UIHUDQuestSection::Init() {
  if (_isInit) return;
  _isInit = true;
  // The rows share this one static owner, so the section's own _uiHUDQuest must be set before the
  // first Init; later calls return early and don't pass it on.
  UIHUDQuestMission::_uiHUDQuest = _uiHUDQuest;
  UiParts::SetText(_title.Get(), StringsFace::Text(TitleKey()));
  engine::RecyclingListView* list = _missionScrollView.Get();
  if (!list) return;
  list->SetArrangement(engine::RecyclingListView::Arrangement::TopToBottom);
  engine::Ref<UIHUDQuestSection> self(this);
  RecyclingRows::Start(
      *list, UIHUDQuestMission::kTemplateName,
      [](engine::Transform* parent) { return UIHUDQuestMission::Build(parent); }, 0,
      [self](engine::RecyclingListItem* row, int index) {
        if (self) self->UpdateQuestMission(row, index);
      },
      PoolSize());
}

void UIHUDQuestSection::Start() {
  Init();
  Refresh();
}

void UIHUDQuestSection::Refresh() {
  engine::RecyclingListView* list = _missionScrollView.Get();
  // Before the list has been started there are no rows to refresh, so early calls do nothing.
  if (!list || !list->isInitialized()) return;
  list->SetListItemCount(GetQuestCount(), true);
  // Needed besides the count, because a quest can change its status while the number of quests
  // stays the same.
  list->RefreshAllShownItems();
}

void UIHUDQuestSection::MakeQuestList() {
  Init();
  Refresh();
  // An empty snapshot counts as a change. The size test also guards the loop, which reads both
  // lists with the same index.
  bool changed = lstCheckQuest.empty() || lstCheckQuest.size() != lstTotalQuest.size();
  for (std::size_t i = 0; !changed && i < lstTotalQuest.size(); ++i) {
    changed = lstCheckQuest[i] != std::make_pair(lstTotalQuest[i]->status(), lstTotalQuest[i]->quest_id());
  }
  lstCheckQuest.clear();
  // Stores values instead of pointers, as a QuestState changes in place: a status going from
  // ACCEPTED to COMPLETABLE is noticed only against a stored copy.
  for (QuestState* state : lstTotalQuest) lstCheckQuest.emplace_back(state->status(), state->quest_id());
  if (changed) {
    if (UIHUDQuest* owner = _uiHUDQuest.Get()) owner->SetShowMode(UIHUDQuest::ShowMode::MaxShow);
  }
}

void UIHUDQuestSection::UpdateQuestMission(engine::RecyclingListItem* item, int index) {
  if (!item || index < 0 || index >= GetQuestCount()) return;
  if (auto* row = item->sceneObject()->GetComponent<UIHUDQuestMission>()) {
    row->SetLayout(_rowLeftLayout);
    row->SetQuest(index, lstTotalQuest[static_cast<std::size_t>(index)], IsDungeonMission());
  }
}

void UIHUDQuestSection::SetChangeLayout(int index) {
  _alignRight = index == 1;
  if (engine::Text* title = _title.Get())
    title->SetAlignment(_alignRight ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
  ChangeRowLayout(index);
  Refresh();
}

float UIHUDQuestSection::GetMissionItemHeight() const { return kRowHeight; }

float UIHUDQuestSection::GetHeightPadding() const {
  const engine::RectTransform* bar = _titleBar ? engine::RectTransform::Of(_titleBar.Get()) : nullptr;
  return (bar ? bar->sizeDelta().y : 0.0f) + _spacing;
}

void UIHUDQuestSection::ApplyHeight(float height) {
  // A negative height, as when the padding exceeds the room left, becomes 0; the width stays as it
  // is.
  if (height < 0) height = 0;
  _curRectHeight = height;
  engine::SceneObject* area = _questScrollView.Get();
  if (!area) return;
  engine::RectTransform* rect = engine::RectTransform::Of(area);
  rect->SetSizeDelta({rect->sizeDelta().x, height});
}

void UIHUDQuestSection::OnChagedAIMode(const std::string& autoQuestId) {
  engine::RecyclingListView* list = _missionScrollView.Get();
  for (std::size_t i = 0; i < lstTotalQuest.size(); ++i) {
    QuestState* state = lstTotalQuest[i];
    const bool isAuto = state->quest_id() == autoQuestId;
    // Only quests whose flag changes go further: when auto play moves from one quest to another,
    // just those two are updated. An id that matches no quest clears the flag everywhere.
    if (state->isAuto == isAuto) continue;
    state->isAuto = isAuto;
    // A quest scrolled out of view has no row here; its flag is already set and is read when
    // UpdateQuestMission fills a row for it.
    engine::RecyclingListItem* shown = list ? list->GetShownItemByItemIndex(static_cast<int>(i)) : nullptr;
    if (auto* row = shown ? shown->sceneObject()->GetComponent<UIHUDQuestMission>() : nullptr)
      row->SetQuest(static_cast<int>(i), state, IsDungeonMission());
  }
}
