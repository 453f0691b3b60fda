/*
 * Turns two inputs into the queue panel's look and sends the player's search requests. PvP states
 * arrive through a subscription held while the view is enabled and refresh the grade and rating;
 * the ranked conditions are handed in through SetMatchableRank, which decides the captions and
 * which buttons can be pressed. A click reads the last PvP state to choose between starting and
 * cancelling. The panel doesn't change its own state on a click: captions and buttons move when
 * the next state is handed in.
 */
#include "features/pvp/hud/UIHUDPvPMatch.h"


#include "core/playfx/MirelIconCache.h"
#include "data/rows/GamePvpData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/hud/UIHUDPvP.h"
#include "features/pvp/model/MirelPvpManager.h"
#include "features/pvp/model/ReturnPVPAction.h"
#include "ui/framework/ElementProductionEdgeClose.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/UIResourceBar.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"

namespace UI::HUD::Pvp {

using UI::PVP::ControlType;
using UI::PVP::MatchType;
using UI::PVP::PvpState;
using Core::UI::View::Element::CloseDirection;
using Core::UI::View::Element::ElementProductionEdgeClose;
using Core::UI::View::Element::PlayType;

namespace {
constexpr engine::Color kMatchRedDot{0.9f, 0.1f, 0.1f, 1.0f};
}  // namespace

// The root is inactive while the parts are attached and gets its former active state back last, so
// the view's fields are filled before it can be active again.
void UIHUDPvPMatch::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({420, 260});
  auto* view = root.AddComponent<UIHUDPvPMatch>();
  engine::SceneObject* panel = UiParts::Panel(root.transform(), "_panel", {420, 260}, {0, 0}, UITheme::VioletPanel())->sceneObject();
  engine::Transform* body = panel->transform();
  view->_edgeClose = root.AddComponent<ElementProductionEdgeClose>();
  view->_edgeClose->SetCloseDirection(CloseDirection::Right)->SetDuration(kEdgeCloseSeconds);
  view->_ratingCaption = UiParts::RichLabel(body, "_ratingCaption", {380, 30}, {0, 100}, 20);
  view->_gradeIcon = UiParts::Panel(body, "_gradeIcon", {40, 40}, {-170, 60}, UITheme::kWineButton);
  view->_gradeText = UiParts::RichLabel(body, "_gradeText", {380, 40}, {0, 60}, 28);
  engine::SceneObject* resource = UiParts::Rect(body, "_resourceView", {UIResourceBar::kWidth, 40}, {0, 160});
  UIResourceBar::BuildTemplate(*resource);
  view->_resourceView = resource->GetComponent<UIResourceBar>();
  view->_ratingText = UiParts::RichLabel(body, "_ratingText", {380, 30}, {0, 22}, 22);
  // Both CaptionButton calls write their label into this one variable, so it has to be copied to
  // its field before the next call overwrites it.
  engine::RichTextLabel* caption = nullptr;
  view->_rankButton = UiParts::CaptionButton(body, "_rankButton", {380, 56}, {0, -36}, UITheme::kWineButton,
                                             "_rankButtonLabel", UITheme::kFontBody, &caption);
  view->_rankLabel = caption;
  view->_redDot = UiParts::Panel(body, "_redDot", {20, 20}, {185, -12}, kMatchRedDot)->sceneObject();
  view->_friendlyButton = UiParts::CaptionButton(body, "_friendlyButton", {380, 56}, {0, -100}, UITheme::kWineButton,
                                                 "_friendlyButtonLabel", UITheme::kFontBody, &caption);
  view->_friendlyLabel = caption;
  root.SetActive(wasActive);
}

void UIHUDPvPMatch::Awake() {
  const GamePvpTypeData::ConstPtr raid = GamePvpTypeData::Get(NullableString("pvp_raid"));
  // The key is looked up from the raid row, whatever type Set is given later; without the row the
  // resource bar receives -1.
  _ticketItemKey = raid ? raid->openItem : -1;
  UiParts::Write(_ratingCaption.Get(), "pvpUI_pvpRating");
  if (UIResourceBar* resource = _resourceView.Get()) resource->SetResource(_ticketItemKey, true, UIResourceBar::kWidth);
  // The listeners keep a Ref and ask it for the view on each click, so a click that finds no view
  // does nothing.
  engine::Ref<UIHUDPvPMatch> self(this);
  if (engine::Button* rank = _rankButton.Get()) {
    EngineEventExtensions::AddListener(rank, [self] {
      if (UIHUDPvPMatch* view = self.Get()) view->OnClickRank();
    }, UISoundType::ButtonClick);
  }
  if (engine::Button* friendly = _friendlyButton.Get()) {
    EngineEventExtensions::AddListener(friendly, [self] {
      if (UIHUDPvPMatch* view = self.Get()) view->OnClickFriendly();
    }, UISoundType::ButtonClick);
  }
}

void UIHUDPvPMatch::OnEnable() {
  // The flag keeps the two subscriptions single: a second enable without a disable between them
  // would otherwise overwrite the tokens, and the first pair could no longer be ended.
  if (_subscribed) return;
  engine::Ref<UIHUDPvPMatch> self(this);
  _stateToken = MirelPvpManager::SubscribePvpState([self](PvpState state) {
    if (UIHUDPvPMatch* view = self.Get()) view->RefreshPvpState(state);
  });
  _noticeToken = HudFace::Get().SubscribeNoticeInfo(
      [self] {
        if (UIHUDPvPMatch* view = self.Get()) view->RefreshReddot();
      },
      true);
  _subscribed = true;
}

void UIHUDPvPMatch::OnDisable() {
  if (!_subscribed) return;
  MirelPvpManager::UnsubscribePvpState(_stateToken);
  // A token of 0 counts as no notice subscription; resetting it keeps an old token from being used
  // twice.
  if (_noticeToken != 0) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  _noticeToken = 0;
  _subscribed = false;
}

// The panel slides out past the edge, and the view waits for the end of
// the slide before it goes.
engine::Routine UIHUDPvPMatch::OnCloseAnimation() { return ElementProductionEdgeClose::CloseAndWait(_edgeClose); }

// Opened again while it slid out, it slides back in.
engine::Routine UIHUDPvPMatch::OnOpenAnimation() {
  ElementProductionEdgeClose* slide = _edgeClose.Get();
  // A slide is played just when the last one was a close, so a first opening shows the panel in
  // place. The routine ends at once and doesn't wait for the slide.
  if (slide && slide->LastPlayType() == PlayType::Close) slide->Play(PlayType::Open);
  co_return;
}

void UIHUDPvPMatch::RefreshReddot() { UiParts::Show(_redDot.Get(), HudFace::Get().GetNoticeState(kNoticeKey)); }

UIHUDPvPMatch* UIHUDPvPMatch::Set(const GamePvpTypeData::ConstPtr& type) {
  _currentPvpType = type;
  // A null type is stored as well, which turns the ranked click off, but the friendly button keeps
  // its visibility.
  if (type) UiParts::Show(_friendlyButton.Get() ? _friendlyButton->sceneObject() : nullptr, type->friendlyMatch == 1);
  return this;
}

void UIHUDPvPMatch::SetMatchableRank(RankState state) {
  _rankState = state;
  // The state is kept as a copy, and the copy drops the change callback so that it can't notify
  // the sender's listener.
  _rankState._onChange = nullptr;
  const RankState& s = _rankState;
  // A ranked search under way doesn't close the button, because the same button then cancels that
  // search.
  const bool rankOpen = s.IsProgressSeason && s.IsOwnedTicket && !s.IsMatchingFriendly && !s.IsMatchableRankTimeEnd;
  if (engine::Button* rank = _rankButton.Get(); rank && rank->interactable() != rankOpen) rank->SetInteractable(rankOpen);
  // The first matching case wins, so the order ranks the reasons. With a season running, the
  // period over and no ticket, the label shows the time remaining and not the missing ticket.
  if (!s.IsProgressSeason)
    UiParts::Write(_rankLabel.Get(), "pvpUI_seasonEnd_Btn");
  else if (s.IsMatchableRankEnd)
    UiParts::Write(_rankLabel.Get(), "pvpUI_rank_end");
  else if (s.IsMatchableRankTimeEnd)
    UiParts::WriteFormat(_rankLabel.Get(), "pvpUI_rank_ing",
                   {CountdownText::Format(static_cast<double>(s.MatchableRankRemainTime), CountdownText::kRemaining)});
  else if (!s.IsOwnedTicket) UiParts::Write(_rankLabel.Get(), "pvpUI_ticket_empty");
  else if (s.IsMatchingRank) UiParts::Write(_rankLabel.Get(), "pvpHUD_ranking_cancel");
  else UiParts::Write(_rankLabel.Get(), "pvpHUD_ranking");
  // Each kind of search locks the other button: a ranked search locks this one, a friendly search
  // closes the ranked one above. The button of the running search stays usable for cancelling.
  if (engine::Button* friendly = _friendlyButton.Get()) friendly->SetInteractable(!s.IsMatchingRank);
  UiParts::Write(_friendlyLabel.Get(), s.IsMatchingFriendly ? "pvpHUD_friendly_cancel" : "pvpHUD_friendly");
}

void UIHUDPvPMatch::RefreshPvpState(PvpState state) {
  // Stored before the early return, since IsMatching needs the latest state even when the texts
  // below aren't refreshed.
  _pvpState = state;
  if (state != PvpState::None && state != PvpState::MatchingFriendly && state != PvpState::MatchingRank &&
      state != PvpState::MatchedCancel) {
    return;
  }
  const GamePvpData::Ptr row = GamePvpData::Find(MirelPvpManager::Rank());
  // A rank without a row shows a dash, and a missing record below shows 0 points.
  UiParts::SetText(_gradeText.Get(), row ? StringsFace::Text(row->name) : "-");
  if (engine::Image* icon = _gradeIcon.Get()) icon->SetSprite(MirelIconCache::GetRankSprite(MirelPvpManager::Rank()));
  const KVNF::PCControlPvp* record = MirelPvpManager::PCControlPvp();
  UiParts::WriteFormat(_ratingText.Get(), "pvpUI_pvpLP", {record ? record->point() : 0.0f});
}

bool UIHUDPvPMatch::IsMatching() const {
  return _pvpState == PvpState::MatchingFriendly || _pvpState == PvpState::MatchingRank;
}

void UIHUDPvPMatch::Search(MatchType kind, int stadium) {
  // Any running search turns the click into a cancel, sent with the kind of the clicked button.
  // The locks in SetMatchableRank keep that kind in line with the search under way.
  Network::PVP::ReturnPVPAction::Send(stadium, IsMatching() ? ControlType::MatchSearchCancle : ControlType::MatchSearch,
                                      kind);
}

void UIHUDPvPMatch::OnClickRank() {
  if (_currentPvpType) Search(MatchType::Rank, _currentPvpType->key);
}

void UIHUDPvPMatch::OnClickFriendly() {
  // The friendly search takes its stadium from the open HUD, not from the type given to Set;
  // without a HUD or a current type the click sends nothing.
  const UIHUDPvP* hud = UIHUDPvP::Get();
  if (hud && hud->CurrentPvpType()) Search(MatchType::Friendly, hud->CurrentPvpType()->key);
}

}  // namespace UI::HUD::Pvp
