/*
 * Each show subscribes to notices and asks the friend list manager for the current tab. The answer
 * comes back through UpdateUI, which points _curViewData at the manager's own list and sizes the
 * recycling view, and the view then fills its rows through BindRow. _curTab decides which list is
 * asked for, which texts are shown and whether the refresh button is visible. InitControl has to
 * run before the controls are used, so both Start and OnShow call it. The scroll view is made
 * later than the controls, so each method that uses it first checks that it exists. Callbacks that
 * can outlive the panel hold a Ref and do nothing once it is gone.
 */
#include "features/chat/friends/UIFriendListPanel.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tween.h"
#include "features/chat/friends/MirelFriendListManager.h"
#include "features/chat/friends/SocialViewParts.h"
#include "features/chat/friends/UIFindUserPopup.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/DEZExtensions.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/StringsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/UISoundType.h"

namespace {

// Tab indices are cast straight to FriendListTabType and InitControl gives one name key per tab,
// so this count, the key list and the enum have to change together.
constexpr int kTabCount = 4;

}  // namespace

// Builds the hierarchy and fills the panel's Refs as it goes. No texts, listeners or data are set
// here; InitControl does that on the live panel.
void UIFriendListPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  UIFriendListPanel* panel = root.AddComponent<UIFriendListPanel>();
  engine::Transform* t = root.transform();
  UITheme::Paint(root, UITheme::kSocialPanel);
  engine::SceneObject* background = UiParts::Rect(t, "BackgroundImage");
  panel->_backgroundImage = background->AddComponent<engine::RawImage>();
  panel->_backgroundImage->SetColor(UITheme::kSocialPanel);
  // Stays off until OnShow has a captured picture to put in it.
  background->SetActive(false);
  engine::Image* black = UiParts::Image(t, "BlackBackdrop", {1280, 720});
  black->SetColor({0, 0, 0, 0});
  panel->_blackBackdrop = black;
  // The markers are 60 units apart in y (-60 and 0), and PlayShowAnimation reads their positions,
  // so moving a marker changes the slide.
  panel->_moveOriginPos = UiParts::Rect(t, "MoveOriginPos", {1, 1}, {0, -60});
  panel->_moveTargetPos = UiParts::Rect(t, "MoveTargetPos", {1, 1}, {0, 0});
  engine::SceneObject* panelRoot = UiParts::Rect(t, "PanelRoot", {1280, 720});
  panel->_panelRoot = panelRoot;
  // From here on t is the panel root, so the parts below slide with it. The background, backdrop
  // and markers remain children of the screen root and keep still.
  t = panelRoot->transform();
  engine::SceneObject* tabs = UiParts::Rect(t, "TabGroup");
  const std::vector<engine::SceneObject*> items = UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Alike("Tab", kTabCount), {});
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Tabs 220 wide at steps of 230 start at 0, 230, 460 and 690, which leaves a gap of 10 between
    // neighbours.
    UITheme::Place(items[i], static_cast<float>(i) * 230.0f, 0, 220, 60);
    UITheme::TabLook(items[i]);
  }
  panel->_tabGroup = tabs->AddComponent<UICatagoryTab>();
  panel->_headerIcon = UiParts::Image(t, "HeaderIcon", {40, 40});
  panel->_countText = UITheme::TypedLarge(UiParts::MarkupLabel(t, "CountText"));
  panel->_emptyListPanel = UiParts::Rect(t, "EmptyListPanel");
  panel->_emptyListText = UITheme::TypedLarge(UiParts::MarkupLabel(panel->_emptyListPanel->transform(), "EmptyListText"));
  panel->_refreshButton = UITheme::ButtonLook(UiParts::TextButton(t, "RefreshButton", UITheme::kPartSize));
  panel->_refreshTimeText = UITheme::TypedLarge(UiParts::MarkupLabel(panel->_refreshButton->transform(), "RefreshTimeText"));
  panel->_findButton = UITheme::ButtonLook(UiParts::TextButton(t, "FindButton", UITheme::kPartSize));
  engine::Transform* content = nullptr;
  panel->_scrollRect = UiParts::ClampedScrollArea(t, "ScrollView", {1100, 520}, {0, 0}, &content);
  engine::SceneObject* row = UIFriendListItem::Build(content);
  engine::RectTransform::Of(row)->SetSizeDelta({1100, 100});
  panel->_rowTemplate = row->GetComponent<UIFriendListItem>();
}

UIFriendListPanel::UIFriendListPanel() = default;
UIFriendListPanel::~UIFriendListPanel() = default;

void UIFriendListPanel::InitControl() {
  // Start and OnShow both come here, in either order; without the flag the second call would add
  // the button listeners twice.
  if (_isInit) return;
  _isInit = true;
  // The refresh countdown is played and stopped under this key, so it must be set before a timer
  // call.
  _timerKey = MirelUtil::GetGuidHashString();
  // Only a positive table value replaces the cap; zero or less leaves the default of 200.
  if (const int cap = GameSystemValueData::GetValueById(kFriendCapSystemValue); cap > 0) maxFriendCount = cap;
  _curTab = FriendListTabType::FriendList;
  if (engine::Button* refresh = _refreshButton.Get()) refresh->sceneObject()->SetActive(false);
  // The listeners hold a Ref rather than this, so a late event finds null instead of a destroyed
  // panel.
  const engine::Ref<UIFriendListPanel> self(this);
  if (UICatagoryTab* tabs = _tabGroup.Get()) {
    // The keys stand in enum order: friends at index 0, recommended at 1, sent at 2 and received
    // at 3.
    tabs->SetTabNamesKey({"UI_friend_gamefriend", "friendUI_suggest", "UI_friend_SentRequest",
                          "UI_friend_ReceivedRequest"})
        ->SetValueChangedEvent([self](int index) {
          if (UIFriendListPanel* panel = self.Get()) panel->OnValueChangedTab(index);
        })
        ->SetUnCheckTextColor(engine::Color(1, 1, 1, 1))
        ->Apply();
  }
  EngineEventExtensions::AddListener(_findButton.Get(), [self] {
    if (UIFriendListPanel* panel = self.Get()) panel->OnClickFind();
  }, UISoundType::MatchingMade);
  EngineEventExtensions::AddListener(_refreshButton.Get(), [self] {
    if (UIFriendListPanel* panel = self.Get()) panel->OnClickRefresh();
  }, UISoundType::ButtonClick);
  if (engine::Text* caption = UiParts::CaptionOf(_findButton.Get()))
    caption->SetText(StringsFace::Text("UI_chat_search_find"));
  if (engine::Text* caption =
          UiParts::CaptionOf(_refreshButton.Get()))
    caption->SetText(StringsFace::Text("comn_list_retry"));
  // The template row sits inside the scroll content and would otherwise show as an extra, unbound
  // row.
  if (_rowTemplate) _rowTemplate->sceneObject()->SetActive(false);
}

void UIFriendListPanel::Start() {
  InitControl();
  const engine::Ref<UIFriendListPanel> self(this);
  // The view is made at the end of the frame, not at once. An answer that arrives earlier is not
  // lost: UpdateUI keeps the list pointer and BuildList takes its size from there.
  StartRoutine([self]() -> engine::Routine {
    co_await engine::EndOfFrame();
    if (UIFriendListPanel* panel = self.Get()) panel->BuildList();
  });
}

void UIFriendListPanel::BuildList() {
  // Builds at most once. If the scroll area or the template row is missing, _scrollView stays
  // null.
  if (_scrollView || !_scrollRect || !_rowTemplate) return;
  // The bind callback captures this directly because the panel owns the view, and OnDestroy resets
  // it.
  _scrollView = RecyclingRows::Vertical<UIFriendListItem>(
      _scrollRect.Get(), _rowTemplate->sceneObject(), [this](int index, UIFriendListItem* row) { BindRow(index, row); },
      {.clone = [](engine::Transform* parent) { return UIFriendListItem::Build(parent); }, .measureCorners = true});
  _scrollView->MakeList(_curViewData ? static_cast<int>(_curViewData->size()) : 0);
}

void UIFriendListPanel::BindRow(int index, UIFriendListItem* row) {
  // The view holds only a row count while the data stays in the manager's list, so an index can be
  // past the end if that list has shrunk since the last MakeList.
  if (!row || !_curViewData || index < 0 || index >= static_cast<int>(_curViewData->size())) return;
  const engine::Ref<UIFriendListPanel> self(this);
  // Rows are reused for other indices, so the handler and the data are set again at every bind.
  row->onSelect = [self](UIFriendListItem* selected) {
    if (UIFriendListPanel* panel = self.Get()) panel->_selectedItem = selected;
  };
  row->SetData(index, _curTab, (*_curViewData)[static_cast<std::size_t>(index)]);
}

// The index must be 0 or 1, as kHeaderIcons has two entries. The native size is applied after the
// sprite because it depends on the sprite.
void UIFriendListPanel::ShowHeaderIcon(std::size_t index) {
  const engine::Ref<engine::Image> icon = _headerIcon;
  LoadSprite(kHeaderIcons[index], [icon](engine::Sprite* sprite) {
    if (engine::Image* image = icon.Get()) {
      image->SetSprite(sprite);
      image->SetNativeSize();
    }
  });
}

void UIFriendListPanel::LoadSprite(const std::string& name, std::function<void(engine::Sprite*)> callback) {
  // An entry whose Ref has gone null counts as a miss and is loaded again.
  if (const auto cached = _spriteCache.find(name); cached != _spriteCache.end() && cached->second) {
    if (callback) callback(cached->second.Get());
    return;
  }
  const engine::Ref<UIFriendListPanel> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      sceneObject()->GetInstanceID(), "UI/Mirel/Common/" + name,
      [self, name, callback = std::move(callback)](engine::Sprite* sprite) {
        if (!sprite) return;
        UIFriendListPanel* panel = self.Get();
        // With the panel gone there is no cache left to release the sprite from later, so it is
        // released here.
        if (!panel) {
          MirelAddressables::ReleaseAsset(sprite);
          return;
        }
        panel->_spriteCache[name] = sprite;
        if (callback) callback(sprite);
      });
}

// Hands the slide to param and moves nothing itself. Without a param, or with a marker missing,
// the content simply appears in place.
void UIFriendListPanel::PlayShowAnimation(ShowUIContentsParam* param) {
  engine::SceneObject* root = _panelRoot.Get();
  engine::SceneObject* from = _moveOriginPos.Get();
  engine::SceneObject* to = _moveTargetPos.Get();
  if (!param || !root || !from || !to) return;
  param->AddShowAnimationParam(root, from->transform()->position(), to->transform()->position(),
                               MirelHelper::uiAnimShowTime, MirelHelper::uiAnimWaitShowTime, engine::Ease::OutCubic,
                               nullptr);
}

// The background turns on and the black backdrop darkens up to 0.3 at 0.3
// a second of fixed steps.
void UIFriendListPanel::FadeInBackdrop() {
  if (engine::RawImage* background = _backgroundImage.Get()) background->SetEnabled(true);
  engine::Image* black = _blackBackdrop.Get();
  if (!black) return;
  black->SetColor({0, 0, 0, 0});
  const engine::Ref<engine::Image> backdrop = _blackBackdrop;
  StartRoutine([backdrop]() -> engine::Routine {
    while (engine::Image* image = backdrop.Get()) {
      engine::Color colour = image->color();
      if (colour.a >= kBackdropAlpha) break;
      // One step is added per rendered frame, so the fade's length follows the frame count. With a
      // fixed step of 0.02 each frame adds 0.006, and 0.3 is reached after about 50 frames. The
      // last step may end slightly above 0.3.
      colour.a += kBackdropAlpha * engine::Time::fixedDeltaTime();
      image->SetColor(colour);
      co_await engine::NextFrame();
    }
  });
}

void UIFriendListPanel::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(sceneObject());
  // Every cached sprite was loaded by this panel, so each is released before the cache forgets it.
  for (auto& [name, sprite] : _spriteCache)
    if (engine::Sprite* loaded = sprite.Get()) MirelAddressables::ReleaseAsset(loaded);
  _spriteCache.clear();
  MirelTimerEvent::Stop(_timerKey, false);
  // A zero token means no subscription. OnHide zeroes it as well, so a hide followed by
  // destruction unsubscribes once.
  if (_noticeToken != 0) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  _noticeToken = 0;
  _scrollView.reset();
}

void UIFriendListPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>&) {
  // Showing may come before Start, and the tabs, texts and timer key are needed from here on.
  InitControl();
  // The token check keeps a single subscription when OnShow is called again without a hide.
  if (_noticeToken == 0) {
    const engine::Ref<UIFriendListPanel> self(this);
    _noticeToken = HudFace::Get().SubscribeNoticeInfo([self] {
      if (UIFriendListPanel* panel = self.Get()) panel->NoticeUpdate();
    }, true);
  }
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("friendUI_title"));
  sceneObject()->SetActive(true);
  if (UICatagoryTab* tabs = _tabGroup.Get()) tabs->SetToggleOn(0, false);
  // The tab is set and requested here, not through the tab event: on a new panel _curTab is
  // already the friends tab, so OnValueChangedTab(0) would return without asking.
  _curTab = FriendListTabType::FriendList;
  RequestCurrentTab();
  InputCameraFace& camera = InputCameraFace::Get();
  // The blurred picture is taken only when there is a game camera position; otherwise the
  // background object is left as it is.
  if (engine::RawImage* background = _backgroundImage.Get(); background && camera.GameCameraPosition()) {
    background->SetTexture(camera.CaptureBlurBackGroundImage());
    background->sceneObject()->SetActive(true);
  }
  PlayShowAnimation(param);
  FadeInBackdrop();
}

void UIFriendListPanel::OnHide(ShowUIContentsParam*) {
  if (UIFindUserPopup* popup = UIFindUserPopup::GetDefault()) popup->Hide();
  sceneObject()->SetActive(false);
  _curTab = FriendListTabType::FriendList;
  MirelTimerEvent::Stop(_timerKey, false);
  if (_noticeToken != 0) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  _noticeToken = 0;
  if (engine::SceneObject* root = _panelRoot.Get()) engine::Tween::Cancel(root);
  // Kept last, because the steps above still use the panel's members and this gives the instance
  // up.
  ReleaseDefault();
}

bool UIFriendListPanel::IsShow() const { return sceneObject()->activeInHierarchy(); }

void UIFriendListPanel::RequestCurrentTab() {
  if (MirelFriendListManager* manager = MirelFriendListManager::Get()) manager->SendFriendListReq(_curTab);
}

void UIFriendListPanel::OnValueChangedTab(int index) {
  const auto tab = static_cast<FriendListTabType>(index);
  // Choosing the open tab again sends no request; OnRefresh is the way to ask for the same tab
  // again.
  if (tab == _curTab) return;
  if (_scrollView) _scrollView->Clear();
  // Must precede the request, which reads _curTab. The empty-list message is cleared below so that
  // the previous tab's text does not stand while the answer is awaited.
  _curTab = tab;
  RequestCurrentTab();
  UiParts::SetText(_emptyListText.Get(), "");
  UiParts::Show(_emptyListPanel.Get(), false);
}

void UIFriendListPanel::UpdateUI() {
  MirelFriendListManager* manager = MirelFriendListManager::Get();
  if (!manager) return;
  // This is a pointer into the manager, not a copy: sorting or removing through it changes the
  // manager's list too.
  _curViewData = manager->GetList(_curTab);
  if (!_curViewData) return;
  // Hidden for each tab first, then turned on again only in the recommended case.
  if (engine::Button* refresh = _refreshButton.Get()) refresh->sceneObject()->SetActive(false);
  const std::string count = std::to_string(_curViewData->size());
  const char* emptyKey = "UI_friend1";
  switch (_curTab) {
    case FriendListTabType::FriendList:
      SortFriendList(*_curViewData);
      UiParts::SetText(_countText.Get(), count + "/" + std::to_string(maxFriendCount));
      break;
    case FriendListTabType::RecommandList:
      emptyKey = "friendUI_suggest_msg";
      if (engine::Button* refresh = _refreshButton.Get()) refresh->sceneObject()->SetActive(true);
      UiParts::SetText(_countText.Get(), count);
      break;
    case FriendListTabType::SendRequest:
      emptyKey = "UI_friend3";
      UiParts::SetText(_countText.Get(), count);
      break;
    // The received requests land here.
    default:
      emptyKey = "UI_friend2";
      UiParts::SetText(_countText.Get(), count);
      break;
  }
  ShowHeaderIcon(_curTab == FriendListTabType::FriendList ? 0 : 1);
  UiParts::Write(_emptyListText.Get(), emptyKey);
  UiParts::Show(_emptyListPanel.Get(), _curViewData->empty());
  // Before BuildList has run there is no view yet; BuildList will then use the size of
  // _curViewData itself.
  if (_scrollView) _scrollView->MakeList(static_cast<int>(_curViewData->size()));
}

void UIFriendListPanel::SortFriendList(std::vector<Slot>& list) {
  MirelFriendListManager* manager = MirelFriendListManager::Get();
  // Marked friends come first, and the slot index decides within each group: a at slot 0 and a
  // bookmarked b at slot 1 give b, a. Entries equal in both keep their order. Without a manager
  // nobody counts as marked.
  std::stable_sort(list.begin(), list.end(), [manager](const Slot& a, const Slot& b) {
    const bool aMarked = manager && manager->GetBookMarkedGuid(a->record().guid());
    const bool bMarked = manager && manager->GetBookMarkedGuid(b->record().guid());
    if (aMarked != bMarked) return aMarked;
    return DEZExtensions::RelativeSlotIndex(&a->record()) < DEZExtensions::RelativeSlotIndex(&b->record());
  });
}

void UIFriendListPanel::OnEnable() {
  engine::Ref<UIFriendListPanel> self(this);
  _partyPushHandle = GuildsPartiesFace::Get().AddPartyPushListener([self] {
    UIFriendListPanel* panel = self.Get();
    // A push binds the visible rows again without asking the server, and only the friends tab with
    // rows in it needs that.
    if (panel && panel->_curTab == FriendListTabType::FriendList && panel->_scrollView && panel->_curViewData &&
        !panel->_curViewData->empty()) {
      panel->_scrollView->Refresh();
    }
  });
}

void UIFriendListPanel::OnDisable() {
  GuildsPartiesFace::Get().RemovePartyPushListener(_partyPushHandle);
  _partyPushHandle = 0;
}

void UIFriendListPanel::OnChangeFriendFavoriteData() {
  MirelFriendListManager* manager = MirelFriendListManager::Get();
  if (!manager) return;
  _curViewData = manager->GetList(_curTab);
  if (_curViewData) SortFriendList(*_curViewData);
  // The list is sorted in place, so binding the visible rows again is enough and the view is not
  // resized.
  if (_scrollView) _scrollView->Refresh();
}

void UIFriendListPanel::PlayRefreshTimer(float cur, float target) {
  if (engine::Button* refresh = _refreshButton.Get()) refresh->SetInteractable(!(target > 0.0f));
  // Written as a negation so that a NaN target also counts as no wait: the timer stops and the
  // button stays usable.
  if (!(target > 0.0f)) {
    MirelTimerEvent::Stop(_timerKey, false);
    return;
  }
  const engine::Ref<UIFriendListPanel> self(this);
  MirelTimerEvent::Play(this, _timerKey, cur, target, MirelTimerEvent::UpdateEvent([self](float c, float t) {
                          if (UIFriendListPanel* panel = self.Get()) panel->UpdateRefreshTimer(c, t);
                        }),
                        MirelTimerEvent::FinishEvent([self] {
                          if (UIFriendListPanel* panel = self.Get()) panel->FinishRefreshTimer();
                        }));
}

// "mm:ss" under an hour; from an hour on the hours are shown in front, since
// minutes and seconds alone would start again at every hour and tell far
// less time than is left.
std::string UIFriendListPanel::RemainText(int remaining) {
  CountdownText::Style style = CountdownText::kMinutesOrHours;
  // Gives "1:00:00" for 3600 seconds rather than a padded hour.
  style.padHours = false;
  return CountdownText::Format(remaining, style);
}

void UIFriendListPanel::UpdateRefreshTimer(float cur, float target) {
  if (engine::Button* refresh = _refreshButton.Get()) refresh->SetInteractable(false);
  // The cast cuts the fraction and the 1 rounds it up: 0.5 seconds into 90 leaves 89.5, cut to 89,
  // shown as 90 or "01:30". The last part-second reads "00:01", not zero.
  const int remaining = static_cast<int>(target - cur) + 1;
  UiParts::SetText(_refreshTimeText.Get(), RemainText(remaining));
}

void UIFriendListPanel::FinishRefreshTimer() {
  if (engine::Button* refresh = _refreshButton.Get()) refresh->SetInteractable(true);
  // The running countdown does not get below "00:01", so the zero is written here.
  UiParts::SetText(_refreshTimeText.Get(), "00:00");
}

void UIFriendListPanel::OnClickRefresh() {
  // Disabled at once so that a second click cannot send another renewal; PlayRefreshTimer or
  // FinishRefreshTimer sets the state again.
  if (engine::Button* refresh = _refreshButton.Get()) refresh->SetInteractable(false);
  MirelNetworkFieldServer::SendFriendActionReq(MirelFriendListManager::kActionRenewRecommand, "", "", false);
}

void UIFriendListPanel::OnClickFind() {
  if (UIFindUserPopup* popup = UIFindUserPopup::CreateOrGetDefault()) popup->Show(true);
}

void UIFriendListPanel::NoticeUpdate() {
  if (UICatagoryTab* tabs = _tabGroup.Get())
    tabs->SetNoticeIcon(static_cast<int>(FriendListTabType::ReceiveRequest), HudFace::Get().GetNoticeState(kReceivedNotice));
}

// The present rows stay visible until the answer comes, unlike a tab change, which clears them.
void UIFriendListPanel::OnRefresh() { RequestCurrentTab(); }

void UIFriendListPanel::OnFinishedFriendInviteTimer(const Slot& record) {
  MirelFriendListManager* manager = MirelFriendListManager::Get();
  if (!_curViewData || !manager) return;
  // The scroll rate is read before the rows are remade and put back afterwards, so the player
  // keeps their place when a request lapses.
  const float rate = _scrollView ? _scrollView->GetScrollRate() : 0.0f;
  manager->RemoveRecord(*_curViewData, record);
  if (_scrollView) {
    _scrollView->MakeList(static_cast<int>(_curViewData->size()));
    _scrollView->SetContentsPositionY(rate);
  }
  // Written without the cap, as UpdateUI does for the request tabs.
  UiParts::SetText(_countText.Get(), std::to_string(_curViewData->size()));
}
