/*
 * Runs a mailbox screen: two post tabs share one list, and a notice tab has its own list and a
 * detail pane. Choosing a tab sends a list request; the answer is sorted by key and kept in that
 * tab's state, from which recycled lines are filled as the list view asks for them. Taking a post
 * sends a receive request, whose answer marks keys as taken, opens a result window or a message
 * and asks for the list again. InitControl has to run first. The list views come only at the end
 * of a frame after Start, so an earlier answer waits in the tab state.
 */
#include "features/chat/post/UIPostBoxPanel.h"

#include <algorithm>

#include "core/MirelHelper.h"
#include "net/session/model/ItemTypeRules.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/chat/friends/SocialViewParts.h"
#include "features/chat/post/UIPostRewardMultipleWnd.h"
#include "features/chat/post/UIPostRewardSingleWnd.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {

// Equals the size of _postStates. OnValueChangedCategoryTab lets the indexes 0 to 2 through
// because of it, and Selected() then indexes the array without a check, so the two numbers have to
// change together.
constexpr int kTabCount = 3;
// A tab's index doubles as the target number sent in requests and compared in answers, so
// reordering the tabs also changes what is asked of the server.
constexpr int kNoticeTab = static_cast<int>(UIPostBoxPanel::PostType::Notice);
constexpr float kTopSeconds = 3.0f;
constexpr int kTopLayer = 100;

// Turns a wire item into the copy class that the lines and the result windows take. The caller
// holds the only owner of the result, so a raw pointer taken from it lasts no longer than that
// owner.
std::shared_ptr<KVNFCopyClass::InvenItem> CopyOf(const KVNF::InvenItem& item) {
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(item);
  return copy;
}

// Converts a copy, so the message held in the tab state stays as received whatever toString does
// with its argument.
std::string TextOf(const KVNF::CompositeString& text) {
  KVNF::CompositeString copy = text;
  return DEZExtensions::toString(copy);
}

}  // namespace

// One flag for the class, not one per instance. That is why OnDestroy first asks whether another
// box has become the default before it clears the flag.
bool UIPostBoxPanel::isShow = false;

// Builds the object tree and fills the panel's references. Nothing is wired or asked for here:
// captions and listeners come in InitControl, the recycling lists in BuildLists.
void UIPostBoxPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  UIPostBoxPanel* panel = root.AddComponent<UIPostBoxPanel>();
  engine::Transform* t = root.transform();
  panel->MainCamBackGndRawImage = UiParts::Rect(t, "MainCamBackGndRawImage")->AddComponent<engine::RawImage>();
  panel->MainCamBackGndRawImage->SetColor(UITheme::kSocialPanel);
  engine::SceneObject* center = UiParts::Rect(t, "acCenter");
  panel->acCenter = center;
  // Two empty markers: PlayEntrance reads their positions as the end and the start of the slide,
  // so moving a marker changes the animation without touching code.
  panel->acCenterShow = UiParts::Rect(t, "acCenterShow");
  panel->acCenterHide = UiParts::Rect(t, "acCenterHide");
  panel->_tooltipTarget = UiParts::Rect(t, "_tooltipTarget");
  engine::Transform* c = center->transform();
  engine::SceneObject* tabs = UiParts::Rect(c, "_CatagoryTab");
  const std::vector<engine::SceneObject*> items = UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Alike("Tab", kTabCount), {});
  for (std::size_t i = 0; i < items.size(); ++i) {
    UITheme::Place(items[i], static_cast<float>(i) * 230.0f, 0, 220, 60);
    UITheme::TabLook(items[i]);
  }
  panel->_CatagoryTab = tabs->AddComponent<UICatagoryTab>();
  panel->_tabGrid = tabs->AddComponent<engine::GridLayoutGroup>();
  // A starting size only. FitTabCells replaces the width at each show and keeps this height.
  panel->_tabGrid->SetCellSize({220, 60});

  engine::SceneObject* posts = UiParts::Rect(c, "_postMailPanel");
  panel->_postMailPanel = posts;
  engine::Transform* p = posts->transform();
  engine::Transform* postContent = nullptr;
  // Both lists stretch past their ends so that a pull can refresh them.
  panel->acContentsScrollView =
      UiParts::ClampedScrollArea(p, "acContentsScrollView", {1000, 480}, {0, 0}, &postContent);
  panel->acContentsScrollView->SetMovementType(engine::ScrollRect::MovementType::Elastic);
  // The first line is built straight into the content as the template. BuildLists hides it and
  // hands it to the list view; its size is set here.
  engine::SceneObject* postLine = UIPostFullItem::Build(postContent);
  engine::RectTransform::Of(postLine)->SetSizeDelta({1000, 110});
  panel->_postItemObj = postLine->GetComponent<UIPostFullItem>();
  panel->acAllRecvButton = UITheme::ButtonLook(UiParts::TextButton(p, "acAllRecvButton", UITheme::kPartSize));
  panel->acMessage01Text = UITheme::TypedLarge(UiParts::MarkupLabel(p, "acMessage01Text"));
  panel->acMessage02Text = UITheme::TypedLarge(UiParts::MarkupLabel(p, "acMessage02Text"));
  panel->acBottomInfoBar = UiParts::Rect(p, "acBottomInfoBar");
  panel->acEmptyBackGround = UiParts::Rect(c, "acEmptyBackGround");
  panel->NoExistPostText = UITheme::TypedLarge(UiParts::MarkupLabel(panel->acEmptyBackGround->transform(), "NoExistPostText"));

  engine::SceneObject* notices = UiParts::Rect(c, "_noticeMailPanel");
  panel->_noticeMailPanel = notices;
  engine::Transform* n = notices->transform();
  engine::Transform* noticeContent = nullptr;
  panel->_noticeMailScrollRect =
      UiParts::ClampedScrollArea(n, "_noticeMailScrollRect", {400, 480}, {0, 0}, &noticeContent);
  panel->_noticeMailScrollRect->SetMovementType(engine::ScrollRect::MovementType::Elastic);
  engine::SceneObject* noticeLine = UIPostBoxNoticeItem::Build(noticeContent);
  engine::RectTransform::Of(noticeLine)->SetSizeDelta({400, 90});
  panel->_noticeScrollItem = noticeLine->GetComponent<UIPostBoxNoticeItem>();
  engine::SceneObject* detail = UiParts::Rect(n, "_noticeRoot");
  panel->_noticeRoot = detail;
  panel->_noticeTitleText = UITheme::TypedLarge(UiParts::Label(detail->transform(), "_noticeTitleText", UITheme::kPartSize));
  panel->_noticeDescText = UITheme::TypedLarge(UiParts::Label(detail->transform(), "_noticeDescText", UITheme::kPartSize));
  panel->_noticeBottomMessageText = UITheme::TypedLarge(UiParts::MarkupLabel(n, "_noticeBottomMessageText"));

  panel->uiPostRewardSingleWnd = UIPostRewardSingleWnd::Build(t)->GetComponent<UIPostRewardSingleWnd>();
  panel->uiPostRewardMultipleWnd = UIPostRewardMultipleWnd::Build(t)->GetComponent<UIPostRewardMultipleWnd>();
}

UIPostBoxPanel::UIPostBoxPanel() = default;
UIPostBoxPanel::~UIPostBoxPanel() = default;

std::int64_t UIPostBoxPanel::Now() { return MirelHelper::GetNowSecondTime(); }

// Seconds left now, worked out from the seconds left when the list came and the moment it came.
// Listed with 600 at time 1000, a post has 500 left at 1100; at 1700 the sum is -100 and the
// result is held at 0.
std::int64_t UIPostBoxPanel::GetIExpireTime(std::int64_t oriRemainTime, std::int64_t timeStamp) {
  return std::max<std::int64_t>(0, oriRemainTime + timeStamp - Now());
}

bool UIPostBoxPanel::IsEquipment(const std::string& tabSecond) {
  return ItemTypeRules::IsEquipmentTab(tabSecond);
}

// Called from both Start and OnShow, because either may come first. The guard makes the second
// call do nothing; without it the reset of selectedPostIndex and the tab states below would wipe a
// tab that OnShow had already chosen.
void UIPostBoxPanel::InitControl() {
  if (_isInit) return;
  _isInit = true;
  // The callbacks below may outlive the panel, so they hold a Ref and test it at each call instead
  // of capturing this.
  const engine::Ref<UIPostBoxPanel> self(this);
  if (UICatagoryTab* tabs = _CatagoryTab.Get()) {
    tabs->SetTabNamesKey({"mailboxUI_account", "mailboxUI_char", "mailboxUI_notice_tab_text"})
        ->SetValueChangedEvent([self](int index) {
          // A tab change reported while the box is not shown is dropped, so it can't send a list
          // request.
          if (UIPostBoxPanel* panel = self.Get(); panel && isShow) panel->OnValueChangedCategoryTab(index);
        })
        ->Apply();
  }
  // -1 means that no tab is chosen. Selected() must not be called in that state, which is why the
  // request and answer methods test for it first.
  selectedPostIndex = -1;
  for (PostState& state : _postStates) state = PostState{};
  UiParts::Write(acMessage01Text.Get(), "mailboxUI_cautionDayOver");
  UiParts::Write(acMessage02Text.Get(), "mailboxUI_DayOverMsg");
  UiParts::Write(NoExistPostText.Get(), "mailboxUI_empty");
  UiParts::Write(UiParts::CaptionOf(acAllRecvButton.Get()), "mailboxUI_btn_AllTake");
  EngineEventExtensions::AddListener(acAllRecvButton.Get(), [self] {
    if (UIPostBoxPanel* panel = self.Get()) panel->OnClickedAllGetButton();
  }, UISoundType::ButtonClick);
  HideResultWindows();
  UiParts::Write(_noticeBottomMessageText.Get(), "mailboxUI_notice_tip_text");
  UiParts::Show(_postMailPanel.Get(), true);
  UiParts::Show(_noticeMailPanel.Get(), false);
}

void UIPostBoxPanel::Start() {
  InitControl();
  const engine::Ref<UIPostBoxPanel> self(this);
  // Building waits for the end of the frame, while OnShow may already have sent the first list
  // request. OnHide stops this routine, so a box closed at once builds no lists.
  StartRoutine([self]() -> engine::Routine {
    co_await engine::EndOfFrame();
    if (UIPostBoxPanel* panel = self.Get()) panel->BuildLists();
  });
}

// Creates each list view once; a view that exists is left alone. Whatever the tab state already
// holds is shown straight away, so an answer that came before the views existed is not lost.
void UIPostBoxPanel::BuildLists() {
  engine::ScrollRect* postScroll = _pullToScrollRect ? _pullToScrollRect.Get() : acContentsScrollView.Get();
  // Without a line template set, the first line under the list's content.
  if (!_postItemObj && postScroll && postScroll->content())
    _postItemObj = postScroll->content()->sceneObject()->GetComponentInChildren<UIPostFullItem>(true);
  const engine::Ref<UIPostBoxPanel> self(this);
  if (!_postScrollView && postScroll && _postItemObj) {
    _postItemObj->sceneObject()->SetActive(false);
    _postScrollView = RecyclingRows::Vertical<UIPostFullItem>(
        postScroll, _postItemObj->sceneObject(),
        [this](int index, UIPostFullItem* line) { UpdatePostListItem(index, line); },
        RecyclingRows::ScrollOptions{.clone = [](engine::Transform* parent) { return UIPostFullItem::Build(parent); },
                                     .measureCorners = true});
    _postScrollView->SetPullToRefresh(true);
    _postScrollView->SetUpPullToRefresh(false);
    _postScrollView->OnRefresh().Add([self] {
      if (UIPostBoxPanel* panel = self.Get()) panel->SendGetPostList();
    });
    // Selected() would give the notices while the notice tab is chosen, so the post list then
    // starts empty. With tab 1 chosen and three posts already stored, it starts with three lines.
    const int count = selectedPostIndex >= 0 && selectedPostIndex != kNoticeTab
                          ? static_cast<int>(Selected().lstReceivedPostItems.size())
                          : 0;
    _postScrollView->MakeList(count);
  }
  if (!_noticeScrollView && _noticeMailScrollRect && _noticeScrollItem) {
    _noticeScrollItem->sceneObject()->SetActive(false);
    _noticeScrollView = RecyclingRows::Vertical<UIPostBoxNoticeItem>(
        _noticeMailScrollRect.Get(), _noticeScrollItem->sceneObject(),
        [this](int index, UIPostBoxNoticeItem* line) { UpdateNoticeMailListItem(index, line); },
        RecyclingRows::ScrollOptions{
            .clone = [](engine::Transform* parent) { return UIPostBoxNoticeItem::Build(parent); },
            .measureCorners = true});
    _noticeScrollView->SetPullToRefresh(true);
    _noticeScrollView->SetUpPullToRefresh(false);
    _noticeScrollView->OnRefresh().Add([self] {
      if (UIPostBoxPanel* panel = self.Get()) panel->SendGetPostList();
    });
    const int count = selectedPostIndex == kNoticeTab ? static_cast<int>(Selected().lstReceivedPostItems.size()) : 0;
    _noticeScrollView->MakeList(count);
    // With no notice to choose, the detail pane would stand open without content.
    if (count == 0) UiParts::Show(_noticeRoot.Get(), false);
  }
  if (engine::SceneObject* anchor = _tooltipTarget.Get())
    TooltipsFace::Get().SetTooltipPosition(anchor->transform()->position());
}

// The views get their per-frame step from here. Both are null until BuildLists has run.
void UIPostBoxPanel::LateUpdate() {
  if (_postScrollView) _postScrollView->OnLateUpdate();
  if (_noticeScrollView) _noticeScrollView->OnLateUpdate();
}

void UIPostBoxPanel::OnDestroy() {
  // Released without a hide (the scene went): no answer may reach a gone
  // box. A new box shown meanwhile keeps the flag.
  if (UIPostBoxPanel* live = GetDefault(); !live || live == this) isShow = false;
  // Token 0 means not subscribed. After a normal hide it is already 0, so nothing is unsubscribed
  // twice.
  if (_noticeToken != 0) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  _noticeToken = 0;
  // The fill callbacks of both views capture this, so the views go before the panel's members do.
  _postScrollView.reset();
  _noticeScrollView.reset();
}

// Prepares the background, the notice subscription and the layout, then chooses a tab, which sends
// the first list request. Without a game camera it stops early: isShow stays as it was and nothing
// is asked.
void UIPostBoxPanel::OnShow(ShowUIContentsParam*, const std::vector<std::any>& args) {
  InitControl();
  if (engine::RawImage* background = MainCamBackGndRawImage.Get()) background->sceneObject()->SetActive(true);
  InputCameraFace& camera = InputCameraFace::Get();
  if (!camera.GameCameraPosition()) return;
  int tab = 0;
  if (!args.empty()) {
    // The pointer form of any_cast gives null for another type instead of throwing, so such an
    // argument leaves tab 0. Numbers out of range are pulled in: -1 becomes 0 and 7 becomes 2.
    if (const int* asked = std::any_cast<int>(&args.front())) tab = std::clamp(*asked, 0, kTabCount - 1);
    // Opened from another screen: the picture that screen captured.
    SetCachedBlurBackgroundImage();
  } else if (engine::RawImage* background = MainCamBackGndRawImage.Get()) {
    background->SetTexture(camera.CaptureBlurBackGroundImage());
  }
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("mailboxUI_title"));
  // A second show without a hide between keeps the one subscription; a new token written over the
  // old would leave the old listener with no way to be removed.
  if (_noticeToken == 0) {
    const engine::Ref<UIPostBoxPanel> self(this);
    _noticeToken = HudFace::Get().SubscribeNoticeInfo([self] {
      if (UIPostBoxPanel* panel = self.Get()) panel->NoticeUpdate();
    }, true);
  }
  HideResultWindows();
  FitTabCells();
  if (_postScrollView) {
    _postScrollView->MakeList(0);
    _postScrollView->ResizeViewPort();
  }
  // The flag goes up before the first request leaves, so the box already counts as shown when the
  // answer comes.
  isShow = true;
  OnValueChangedCategoryTab(tab);
  PlayEntrance();
}

void UIPostBoxPanel::SetCachedBlurBackgroundImage() {
  engine::RawImage* background = MainCamBackGndRawImage.Get();
  if (!background) return;
  background->sceneObject()->SetActive(true);
  InputCameraFace& camera = InputCameraFace::Get();
  if (camera.GameCameraPosition()) background->SetTexture(camera.LastBlurBackGroundImage());
}

// The centre slides from its hidden place to its shown place after the
// shared show delay; without a free tween it is put there at once.
void UIPostBoxPanel::PlayEntrance() {
  engine::SceneObject* center = acCenter.Get();
  if (!center || !acCenterShow) return;
  engine::Transform* t = center->transform();
  // A slide still running from an earlier show would go on writing the position against the new
  // one.
  engine::Tween::Cancel(t);
  const engine::Vector3 shown = acCenterShow->transform()->position();
  // The start place has to be set before the tween is made, and the centre waits there through the
  // delay. Without a hidden marker the slide starts from where the centre stands.
  if (acCenterHide) t->SetPosition(acCenterHide->transform()->position());
  engine::TweenHandle slide = engine::Tween::Move(t, shown, MirelHelper::uiAnimShowTime);
  if (!slide) {
    t->SetPosition(shown);
    return;
  }
  slide.SetDelay(MirelHelper::uiAnimWaitShowTime).SetEase(engine::Ease::OutCubic);
}

// Undoes what OnShow set up and forgets the posts along with the keys taken. ReleaseDefault stays
// last because it gives up this instance, and the lines above still use its members.
void UIPostBoxPanel::OnHide(ShowUIContentsParam*) {
  if (engine::SceneObject* center = acCenter.Get()) engine::Tween::Cancel(center->transform());
  StopAllRoutines();
  isShow = false;
  for (PostState& state : _postStates) state = PostState{};
  if (_noticeToken != 0) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  _noticeToken = 0;
  TooltipsFace::Get().ClearTooltipPosition();
  ReleaseDefault();
}

// The tab cells take half the panel's width, keeping their height.
void UIPostBoxPanel::FitTabCells() {
  engine::GridLayoutGroup* grid = _tabGrid.Get();
  engine::RectTransform* frame = engine::RectTransform::Of(sceneObject());
  if (!grid || !frame) return;
  // Reads the laid-out rect, not the size delta, so anchors are taken into account: a panel 900
  // wide gives cells 450 wide.
  grid->SetCellSize({frame->rect().width * 0.5f, grid->cellSize().y});
}

// Looks at this object's own active state, which is not the same as the static isShow that OnShow
// and OnHide set.
bool UIPostBoxPanel::IsShow() const { return sceneObject()->activeSelf(); }

void UIPostBoxPanel::HideResultWindows() {
  if (UIPostRewardSingleWnd* single = uiPostRewardSingleWnd.Get()) single->sceneObject()->SetActive(false);
  if (UIPostRewardMultipleWnd* multiple = uiPostRewardMultipleWnd.Get()) multiple->sceneObject()->SetActive(false);
}

// Choosing the current tab again does nothing, so it sends no second request; an index outside 0
// to 2 is refused because it would reach past _postStates. A pull goes to SendGetPostList directly
// and is not held back by this.
void UIPostBoxPanel::OnValueChangedCategoryTab(int index) {
  if (index == selectedPostIndex || index < 0 || index >= kTabCount) return;
  if (index == kNoticeTab) {
    // The old lines go before the tab changes, so they are not left standing under the new tab
    // until its answer comes.
    if (_noticeScrollView) _noticeScrollView->MakeList(0);
    _selectNoticeIndex = -1;
    _displayNoticeIndex = -1;
    UiParts::Show(_noticeMailPanel.Get(), true);
    UiParts::Show(_postMailPanel.Get(), false);
    UiParts::Show(_noticeRoot.Get(), false);
  } else {
    if (_postScrollView) _postScrollView->MakeList(0);
    UiParts::Show(_postMailPanel.Get(), true);
    UiParts::Show(_noticeMailPanel.Get(), false);
  }
  selectedPostIndex = index;
  // The new index is stored before the toggle moves, so a change event coming back from the toggle
  // ends at the first check above.
  if (UICatagoryTab* tabs = _CatagoryTab.Get(); tabs && !tabs->IsToggleOn(index)) tabs->SetToggleOn(index, false);
  SendGetPostList();
}

// Asks for the chosen tab's list starting from key 0 each time, so the answer replaces the stored
// list and is not added to it. OnPostBoxListRes takes the indicator down.
void UIPostBoxPanel::SendGetPostList() {
  if (selectedPostIndex < 0) return;
  UIFrameworkFace::Get().StartIndicator(true, true, true, kIndicatorSeconds);
  KVNF::cs_postboxlist_req req;
  req.set_target(selectedPostIndex);
  req.set_postkey(0);
  req.set_reqtype(1);
  req.set_reqcount(0);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// Asks for one post by its key. OnClickNoticeMail sends the same request to mark a notice read, so
// its answer can carry the notice tab as target.
void UIPostBoxPanel::SetGetRewardItem(std::int64_t postKey) {
  UIFrameworkFace::Get().StartIndicator(true, true, true, kIndicatorSeconds);
  KVNF::cs_postboxreceive_req req;
  req.set_target(selectedPostIndex);
  req.set_reqflag(0);
  req.set_postkey(postKey);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// The take-all form, told apart from the single one by reqflag 1. The key is the smallest among
// the posts OnClickedAllGetButton found still open.
void UIPostBoxPanel::SetGetRewardItemList(std::int64_t minKey) {
  UIFrameworkFace::Get().StartIndicator(true, true, true, kIndicatorSeconds);
  KVNF::cs_postboxreceive_req req;
  req.set_target(selectedPostIndex);
  req.set_reqflag(1);
  req.set_postkey(minKey);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// Needs a chosen tab, which both callers check before they ask. The keys are kept apart from the
// list because each list answer replaces the list.
bool UIPostBoxPanel::IsTaken(std::int64_t postKey) {
  const std::vector<std::int64_t>& taken = Selected().lstGettedItemPostKey;
  return std::find(taken.begin(), taken.end(), postKey) != taken.end();
}

void UIPostBoxPanel::OnClickedAllGetButton() {
  if (selectedPostIndex < 0) return;
  std::vector<std::int64_t> keys;
  for (const PostItem& post : Selected().lstReceivedPostItems) {
    const std::int64_t key = post.postInfo.postkey();
    // The time left as the list came: the server decides what has run out
    // since.
    if (IsTaken(key) || post.postInfo.expiretime() < 1) continue;
    keys.push_back(key);
  }
  // Without this return min_element would give the end iterator, and reading it is undefined.
  if (keys.empty()) return;
  SetGetRewardItemList(*std::min_element(keys.begin(), keys.end()));
}

// Stores the answer and redraws from it. The indicator comes down before the target is compared,
// so a dropped answer still ends the wait.
void UIPostBoxPanel::OnPostBoxListRes(const KVNF::sc_postboxlist_res& res) {
  UIFrameworkFace::Get().StopIndicator();
  // An answer for a tab the player has left would show another box's posts.
  if (selectedPostIndex < 0 || res.target() != selectedPostIndex) return;
  std::vector<PostItem>& list = Selected().lstReceivedPostItems;
  list.clear();
  const std::int64_t now = Now();
  for (const KVNF::CharacterPostItem& post : res.postitem_list()) {
    auto same = std::find_if(list.begin(), list.end(),
                             [&](const PostItem& p) { return p.postInfo.postkey() == post.postkey(); });
    if (same != list.end()) {
      // A repeated key keeps its first place but takes the later data. Keys 5, 9, 5 leave two
      // entries, the 5 with the second one's content, and the sort then puts 9 first.
      same->postInfo = post;
    } else {
      list.push_back({post, now});
    }
  }
  // Only hands the notices to the HUD. The tab marks change when the HUD notifies NoticeUpdate.
  HudFace::Get().SetMultiPostNoticeState(res.notices());
  std::stable_sort(list.begin(), list.end(),
                   [](const PostItem& a, const PostItem& b) { return a.postInfo.postkey() > b.postInfo.postkey(); });
  if (sceneObject()->activeInHierarchy()) {
    const int count = static_cast<int>(list.size());
    if (selectedPostIndex == kNoticeTab) {
      if (_noticeScrollView) _noticeScrollView->MakeList(count);
    } else {
      RefillPostList();
      UiParts::Show(acBottomInfoBar.Get(), count != 0);
    }
    UiParts::Show(acEmptyBackGround.Get(), count == 0);
    if (count == 0) UiParts::Show(_noticeRoot.Get(), false);
  }
  // A pulled list takes pulls again once its answer is in.
  if (selectedPostIndex != kNoticeTab && _postScrollView) _postScrollView->EndRefreshing();
  if (selectedPostIndex == kNoticeTab && _noticeScrollView) _noticeScrollView->EndRefreshing();
}

// Makes the whole list anew so that the lines work out their button state again from the taken
// keys.
void UIPostBoxPanel::RefillPostList() {
  if (_postScrollView) _postScrollView->MakeList(static_cast<int>(Selected().lstReceivedPostItems.size()));
}

// Fills a recycled line, which may have shown another post before, so each part is set in both
// cases, with an item and without. An index past the stored list is ignored.
void UIPostBoxPanel::UpdatePostListItem(int index, UIPostFullItem* line) {
  if (!line || selectedPostIndex < 0) return;
  const std::vector<PostItem>& list = Selected().lstReceivedPostItems;
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  const PostItem& post = list[static_cast<std::size_t>(index)];
  const KVNF::CharacterPostItem& info = post.postInfo;
  line->SetMailSendUserText(info.sender() + " / " + std::to_string(info.postkey()));
  line->SetMailTitleText(TextOf(info.memo()));
  line->SetPostKey(info.postkey());
  // Counted from the moment the list came, so a line scrolled into view 100 seconds later shows
  // 100 seconds less.
  const std::int64_t remain = GetIExpireTime(info.expiretime(), post.receiveTimeStamp);
  line->SetRemainTimer(remain);
  if (engine::SceneObject* icon = line->RewardItemFrame.Get()) ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
  // Taken is tested before expired, so a post that was taken and has since run out still reads as
  // taken.
  line->SetReceivedButton(IsTaken(info.postkey())   ? UIPostFullItem::kTaken
                          : remain < 1              ? UIPostFullItem::kExpired
                                                    : UIPostFullItem::kTakeable);
  if (info.has_item()) {
    // The copy is gone at the end of this statement, so SetInvenItem has to take what it needs
    // during the call.
    line->SetInvenItem(CopyOf(info.item()).get());
    const engine::Ref<UIPostBoxPanel> self(this);
    line->onClickedRecvItemButton = [self](UIPostFullItem* pressed) {
      // The key is read from the pressed line, not captured, so a line reused for another post
      // asks for the one it shows.
      if (UIPostBoxPanel* panel = self.Get(); panel && pressed) panel->SetGetRewardItem(pressed->PostKey());
    };
  } else {
    line->SetInvenItem(nullptr);
    line->onClickedRecvItemButton = nullptr;
  }
}

// A key may be added twice; IsTaken asks only whether it is there.
void UIPostBoxPanel::TakePosts(const google::protobuf::RepeatedPtrField<KVNF::CharacterPostItem>& list) {
  for (const KVNF::CharacterPostItem& post : list) Selected().lstGettedItemPostKey.push_back(post.postkey());
}

// Handles the answer to a single take, a take-all and a notice marked read. Results 0 to 3 end in
// a new list request; any other number changes nothing and asks nothing.
void UIPostBoxPanel::OnPostBoxReceiveRes(const KVNF::sc_postboxreceive_res& res) {
  if (selectedPostIndex < 0) return;
  HudFace& hud = HudFace::Get();
  switch (res.result()) {
    case 0:
      // An answer for the notice tab (target 2) opens no window. For the post tabs the keys are
      // recorded before the refill, because the lines read them while being filled.
      if (res.target() == 0 || res.target() == 1) {
        TakePosts(res.postitem_list());
        RefillPostList();
        ShowPostBoxReceiveResult(res.postitem_list());
      }
      break;
    case 1:
      hud.OpenTopMessageByKey("mail_GetErr_networkErr");
      break;
    case 2:
      ShowPostBoxReceiveResult(res.postitem_list());
      TakePosts(res.postitem_list());
      // One message per post. Times left of 600, 0 and 600 give two plain messages and one joined
      // message for the post in the middle.
      for (const KVNF::CharacterPostItem& post : res.postitem_list()) {
        if (post.expiretime() < 1) {
          hud.OpenTopMessage(StringsFace::Text("mail_GetErr_networkErr") + "\n\n" +
                                 StringsFace::Text("mail_GetErr_bagExceed"),
                             kTopSeconds, kTopLayer);
        } else {
          hud.OpenTopMessageByKey("mail_GetErr_bagExceed");
        }
      }
      break;
    case 3:
      ShowPostBoxReceiveResult(res.postitem_list());
      hud.OpenTopMessageByKey("mail_GetErr_timeOver");
      break;
    default:
      return;
  }
  SendGetPostList();
}

// The number of posts picks the window, not the number of items: two posts of which one has an
// item still open the multiple window, with that one item.
void UIPostBoxPanel::ShowPostBoxReceiveResult(
    const google::protobuf::RepeatedPtrField<KVNF::CharacterPostItem>& list) {
  if (list.empty()) return;
  if (list.size() == 1) {
    UIPostRewardSingleWnd* single = uiPostRewardSingleWnd.Get();
    if (!single) return;
    const KVNF::CharacterPostItem& post = list.Get(0);
    std::shared_ptr<KVNFCopyClass::InvenItem> copy = post.has_item() ? CopyOf(post.item()) : nullptr;
    // The amount comes from the post's itemcount, not from the item. A post without an item passes
    // null.
    single->SetItem(copy.get(), post.itemcount());
    single->Show();
    return;
  }
  UIPostRewardMultipleWnd* multiple = uiPostRewardMultipleWnd.Get();
  if (!multiple) return;
  std::vector<UIPostRewardMultipleWnd::Item> items;
  for (const KVNF::CharacterPostItem& post : list)
    if (post.has_item()) items.push_back(CopyOf(post.item()));
  multiple->SetItems(items);
  multiple->Show();
}

// Fills a notice line and, on the first fill after the tab is chosen, opens the first notice by
// itself.
void UIPostBoxPanel::UpdateNoticeMailListItem(int index, UIPostBoxNoticeItem* line) {
  if (!line || selectedPostIndex != kNoticeTab) return;
  const std::vector<PostItem>& list = Selected().lstReceivedPostItems;
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  bool justSelected = false;
  // Only -1 starts the automatic choice. Opening an unread notice leads to a new list answer and
  // so to another fill; by then the index is 0, and the cycle ends.
  if (_selectNoticeIndex == -1 && index == 0) {
    _selectNoticeIndex = 0;
    justSelected = true;
  }
  const PostItem& post = list[static_cast<std::size_t>(index)];
  const engine::Ref<UIPostBoxPanel> self(this);
  line->SetOnClickListener([self](int i, const KVNF::CharacterPostItem& p) {
    if (UIPostBoxPanel* panel = self.Get()) panel->OnClickNoticeMail(i, p);
  });
  line->SetData(post.postInfo, GetIExpireTime(post.postInfo.expiretime(), post.receiveTimeStamp), index);
  line->SetSelected(index == _selectNoticeIndex);
  // Left until the line has its data and selection, since OnClickNoticeMail walks the lines and
  // compares their indexes.
  if (justSelected) OnClickNoticeMail(0, post.postInfo);
}

// Reads the HUD's state for all three tabs at each call, so a mark that has gone out is cleared as
// well as a new one set.
void UIPostBoxPanel::NoticeUpdate() {
  UICatagoryTab* tabs = _CatagoryTab.Get();
  if (!tabs) return;
  HudFace& hud = HudFace::Get();
  for (int i = 0; i < kTabCount; ++i) tabs->SetNoticeIcon(i, hud.GetNoticeState(hud.GetPostBoxNoticeKey(i)));
}

void UIPostBoxPanel::OnClickNoticeMail(int index, const KVNF::CharacterPostItem& post) {
  // Status 0 is unread. The request goes out before the pane is written and does not wait for an
  // answer.
  if (post.status() == 0) SetGetRewardItem(post.postkey());
  _selectNoticeIndex = index;
  // Compared with its own index and not with _selectNoticeIndex, which the automatic choice has
  // already set to 0 before calling here; a test against that one would leave the pane unwritten
  // for the first notice.
  if (index != _displayNoticeIndex) {
    _displayNoticeIndex = index;
    UiParts::SetText(_noticeTitleText.Get(),
                           post.has_title() ? TextOf(post.title()) : StringsFace::Text("chat_ui_cat_noti"));
    UiParts::SetText(_noticeDescText.Get(),
                           post.has_memo() ? TextOf(post.memo()) : StringsFace::Text("unionRanking_ui_02_01"));
    UiParts::Show(_noticeRoot.Get(), true);
  }
  if (_noticeScrollView)
    for (UIPostBoxNoticeItem* line : _noticeScrollView->GetPhysicsArray())
      if (line) line->SetSelected(line->Index() == _selectNoticeIndex);
}
