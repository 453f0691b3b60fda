/*
 * Runs a sliding window that lists servants to make or to revive, depending on smStoneMode. While
 * enabled it is subscribed to the servant information, and each notification leads to Refresh,
 * which rebuilds _servantList from Main, filters and sorts it, and gives the recycling list its
 * length and opening position. The list then asks for rows by index through
 * OnUpdateSummonStoneList, so _servantList has to be complete before MakeList is called. OnShow
 * and filter changes lead to the same Refresh.
 */
#include "features/servants/ui/summon/UISummonStoneNpcPanel.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/TargetInformation.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "features/servants/ui/slots/UIServantFilter.h"
#include "features/servants/ui/summon/UISummonRewardPanel.h"
#include "features/servants/ui/summon/UISummonStoneListItem.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"

using Data::Servant::DataInformation;
using Data::Servant::Main;
using Data::Servant::TargetInformation;

namespace {

using Mode = UISummonStoneNpcPanel::SmStoneMode;

// Accepts the enum, its number or its name. An int of 1 gives the revive mode, while 2 matches
// nothing and gives no mode. any_cast compares exact types, so a name has to be stored as
// std::string; a plain character pointer is not recognised.
std::optional<Mode> ModeOf(const std::any& value) {
  if (const auto* mode = std::any_cast<Mode>(&value)) return *mode;
  if (const auto* number = std::any_cast<int>(&value)) {
    if (*number == 0 || *number == 1) return static_cast<Mode>(*number);
  }
  if (const auto* name = std::any_cast<std::string>(&value)) {
    if (*name == "MAKE_SMSTONE") return Mode::MAKE_SMSTONE;
    if (*name == "REVIVE_SMSTONE") return Mode::REVIVE_SMSTONE;
  }
  return std::nullopt;
}

engine::Routine SlideInNextFrame(engine::Ref<engine::SceneObject> root, engine::Ref<engine::RectTransform> from,
                                 engine::Ref<engine::RectTransform> to) {
  co_await engine::NextFrame();
  // The window may have been destroyed during the frame spent waiting, so the references, held by
  // value across the suspension, are checked only now.
  if (!root || !from || !to) co_return;
  root->transform()->SetPosition(from->position());
  // A move still running on the root would pull against the new one, so it is cancelled first.
  engine::Tween::Cancel(root->transform());
  engine::Tween::Move(root->transform(), to->position(), UISummonStoneNpcPanel::kSlideSeconds)
      .SetEase(engine::Ease::OutCubic);
}

}  // namespace

UISummonStoneNpcPanel* UISummonStoneNpcPanel::BuildTemplate(engine::SceneObject& root) {
  // The sizes the template's layout gives, for a window made without it.
  const auto size = [](engine::SceneObject* object, engine::Vector2 value) {
    if (engine::RectTransform* frame = engine::RectTransform::Of(object)) frame->SetSizeDelta(value);
    return object;
  };
  size(&root, {1280, 720});
  auto* panel = root.AddComponent<UISummonStoneNpcPanel>();
  engine::SceneObject* body = size(UiParts::Panel(root.transform(), "Root", UITheme::kGround)->sceneObject(), {820, 620});
  panel->_root = body;
  panel->_titleText = UITheme::Typed(UiParts::MarkupLabel(body->transform(), "TitleText"));
  panel->_emptyText = UITheme::Typed(UiParts::MarkupLabel(body->transform(), "EmptyText"));
  engine::SceneObject* scroll =
      size(UiParts::Panel(body->transform(), "ScrollArea", UITheme::kField)->sceneObject(), {780, 500});
  panel->_scrollRect = RecyclingRows::ScrollOver(*scroll, RecyclingRows::Axis::Down);
  engine::RectTransform* content = panel->_scrollRect->content();
  engine::SceneObject* row = UiParts::Rect(content, "UISummonStoneListItem");
  UISummonStoneListItem::BuildTemplate(*row);
  // The template sits inside the scroll content and would show up as a row of its own if it stayed
  // active.
  row->SetActive(false);
  panel->_rowTemplate = row;
  engine::SceneObject* filter = size(UiParts::Rect(root.transform(), "UIServantFilter"), {600, 500});
  UIServantFilter::BuildTemplate(*filter);
  panel->_filter = filter->GetComponent<UIServantFilter>();
  panel->_targetFrame = engine::RectTransform::Of(UiParts::Rect(root.transform(), "TargetFrame"));
  panel->_startFrame = engine::RectTransform::Of(UiParts::Rect(root.transform(), "StartFrame"));
  return panel;
}

void UISummonStoneNpcPanel::OnFilterChanged() {
  // The filter can change before any servant information exists; there is nothing to list then.
  if (TargetInformation* target = Main::Information()) Refresh(*target);
}

void UISummonStoneNpcPanel::Start() {
  if (UIServantFilter* filter = _filter.Get()) {
    filter->Changed.Add(this, &UISummonStoneNpcPanel::OnFilterChanged);
    // The filter is part of this window and stays beside the list, so it gets no close button of
    // its own.
    filter->SetViewCloseButton(false);
  }
  SlideIn();
}

void UISummonStoneNpcPanel::SlideIn() {
  StartRoutine(SlideInNextFrame(_root, _startFrame, _targetFrame));
}

void UISummonStoneNpcPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& values) {
  if (!values.empty()) {
    // A value that ModeOf does not recognise leaves the current mode in place, as does an empty
    // list of values.
    if (std::optional<Mode> mode = ModeOf(values.front())) smStoneMode = *mode;
  }
  // The top bar names the mode as the window does.
  if (param) {
    param->TitleStr =
        StringsFace::Text(smStoneMode == Mode::MAKE_SMSTONE ? "smUI_create_title" : "smUI_revive_title");
  }
  // The token is set only between OnEnable and OnDisable. Without it the list is not built here,
  // and the mode stored above is used by the next Refresh.
  if (TargetInformation* target = Main::Information(); target && _token) Refresh(*target);
}

void UISummonStoneNpcPanel::OnHide(ShowUIContentsParam* /*param*/) { Hide(); }

void UISummonStoneNpcPanel::OnEnable() {
  engine::Ref<UISummonStoneNpcPanel> self(this);
  // Subscribing comes before the request below, so that the update following the server's answer
  // finds a listener.
  _token = TargetInformation::Subscribe(
      [self](TargetInformation& target) {
        if (UISummonStoneNpcPanel* panel = self.Get()) panel->Refresh(target);
      },
      true);
  Main::SendServantList(nullptr);
}

void UISummonStoneNpcPanel::OnDisable() {
  if (_token) TargetInformation::Unsubscribe(_token);
  // Clearing the token keeps a second call from unsubscribing twice and tells OnShow that the
  // window is no longer listening.
  _token = {};
}

void UISummonStoneNpcPanel::Hide() {
  engine::SceneObject* root = _root.Get();
  engine::RectTransform* start = _startFrame.Get();
  if (!root || !start) {
    // With nothing to slide, the window is released at once; waiting for a move that cannot start
    // would leave it open.
    ReleaseDefault();
    return;
  }
  // Hide may come while the window is still sliding in, and that move has to stop before the
  // opposite one begins.
  engine::Tween::Cancel(root->transform());
  engine::Ref<engine::SceneObject> rootRef(root);
  engine::Tween::Move(root->transform(), start->position(), kSlideSeconds)
      .SetEase(engine::Ease::OutCubic)
      .SetOnComplete([rootRef] {
        if (engine::SceneObject* r = rootRef.Get()) engine::Tween::Cancel(r->transform());
        ReleaseDefault();
      });
}

void UISummonStoneNpcPanel::Refresh(TargetInformation& /*target*/) {
  const bool make = smStoneMode == Mode::MAKE_SMSTONE;
  UiParts::SetText(_titleText.Get(), StringsFace::Text(make ? "smUI_create_title" : "smUI_revive_title"));
  UiParts::SetText(_emptyText.Get(), StringsFace::Text(make ? "smUI_noneSummon" : "smUI_noneRivive"));
  _servantList.clear();
  for (const auto& servant : Main::Informations()) {
    // Any non-zero number of pieces is enough to be listed for making: a servant with 5 of 50
    // pieces appears, and its row then disables the confirm button. Reviving needs a servant that
    // is both owned and dead.
    const bool qualifies = make ? servant->OwndSommonStone != 0 && !servant->IsOwned
                                : servant->IsOwned && servant->IsDead();
    if (!qualifies) continue;
    UIServantFilter* filter = _filter.Get();
    // Without a filter, all servants that qualify are listed.
    if (!filter || filter->Contains({{UIServantFilter::Attribute, servant->Attribute()},
                                     {UIServantFilter::Rank, servant->Rarity()},
                                     {UIServantFilter::FightType, servant->SupportType()},
                                     {UIServantFilter::DistanceType, servant->DistanceType()}})) {
      _servantList.push_back(servant);
    }
  }
  // Highest key first, so 1203 comes before 1107. Equal keys keep the order Main gave them, which
  // stops rows from swapping places between refreshes.
  std::stable_sort(_servantList.begin(), _servantList.end(),
                   [](const auto& a, const auto& b) { return a->ActorKey > b->ActorKey; });
  // Must follow the sort, because the result is a position in the finished list.
  _startIndex = TutorialsFace::Get().IsPlayingNormal() ? GetTutorialTargetIndex() : 0;
  MakeListView();
  if (_uiServantListView) _uiServantListView->MakeList(static_cast<int>(_servantList.size()), _startIndex);
  if (engine::Text* empty = _emptyText.Get()) empty->sceneObject()->SetActive(_servantList.empty());
}

// Zero is both the first row and the answer when no tutorial plays, it has no target, or the
// target is not listed, for example because the filter excludes it. With keys 30, 20, 10 and
// target 10 the result is 2.
int UISummonStoneNpcPanel::GetTutorialTargetIndex() const {
  if (!TutorialsFace::Get().IsPlayingNormal()) return 0;
  const std::optional<int> target = TutorialsFace::Get().NormalTutorialTargetKey();
  if (!target) return 0;
  for (std::size_t i = 0; i < _servantList.size(); ++i) {
    if (_servantList[i]->ActorKey == *target) return static_cast<int>(i);
  }
  return 0;
}

void UISummonStoneNpcPanel::MakeListView() {
  // The view is made once, on the first Refresh that finds both the scroll area and the template;
  // later calls keep it, and Refresh only gives it a new length.
  if (_uiServantListView || !_scrollRect || !_rowTemplate) return;
  engine::Ref<UISummonStoneNpcPanel> self(this);
  _uiServantListView = RecyclingRows::Vertical<UISummonStoneListItem>(
      _scrollRect.Get(), _rowTemplate.Get(),
      [self](int index, UISummonStoneListItem* row) {
        if (self) self->OnUpdateSummonStoneList(index, row);
      },
      {.clone = [](engine::Transform* parent) {
        engine::SceneObject* made =
            engine::SceneObject::CreateWith<engine::RectTransform>("UISummonStoneListItem", parent);
        // Further rows are built from code by the same function as the template, so a layout
        // change made there reaches all of them.
        UISummonStoneListItem::BuildTemplate(*made);
        return made;
      }});
  _uiServantListView->MakeList(0, 0);
}

void UISummonStoneNpcPanel::OnUpdateSummonStoneList(int index, UISummonStoneListItem* row) {
  // Guards against an index from before the list became shorter.
  if (!row || index < 0 || index >= static_cast<int>(_servantList.size())) return;
  const auto& servant = _servantList[static_cast<std::size_t>(index)];
  if (smStoneMode == Mode::REVIVE_SMSTONE) {
    row->SetData(servant);
  } else if (smStoneMode == Mode::MAKE_SMSTONE) {
    // The make overload of SetData does not touch the stored servant, so without this a row last
    // used for reviving would still return that servant from Monster().
    row->ForgetServant();
    engine::Ref<UISummonStoneNpcPanel> self(this);
    // The callback runs when the server replies, by which time the window may be gone, so it holds
    // a checked reference.
    row->SetData(servant, [self](int actorKey) {
      if (self) self->OnMade(actorKey);
    });
  }
}

void UISummonStoneNpcPanel::OnMade(int actorKey) {
  // Hidden first, so that the result window does not open on top of this one. Both ways out bring
  // the window back: at once if the result window cannot be opened, otherwise through the callback
  // given to ShowSummon.
  sceneObject()->SetActive(false);
  UISummonRewardPanel* window = UISummonRewardPanel::OpenAndGet();
  if (!window) {
    sceneObject()->SetActive(true);
    return;
  }
  engine::Ref<UISummonStoneNpcPanel> self(this);
  window->ShowSummon(actorKey, UISummonRewardPanel::kSummonEffectPath, true, [self] {
    if (self) self->sceneObject()->SetActive(true);
  });
}
