#pragma once

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/chat/friends/FriendListTabType.h"
#include "features/chat/friends/UIFriendListItem.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class Button;
class Image;
class RawImage;
class ScrollRect;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine
class UICatagoryTab;

// The friends screen, a main content of the contents top bar: one of the
// friend list manager's four lists (friends, recommended users, sent and
// received requests) in a recycling list of UIFriendListItem rows, with the
// count, the empty-list text, the recommendation refresh with its
// countdown and the find-user button. Shown, it always opens the friends
// tab and asks the manager for it; the manager rebuilds it after each list
// answer. A party push binds the friends' visible rows again (their party
// state). Its instance is released at every hide. Main thread only.
class UIFriendListPanel : public KVUI::UITemplateBehaviour<UIFriendListPanel>, public IMainLayerUIContents, public Core::UI::IRefreshLayerUIContents {
 public:
  using Slot = UIFriendListItem::Slot;
  static constexpr const char* kTemplatePath = "GUI/Templates/Friend/UIFriendListPanel";
  static constexpr const char* kBuilder = "UIFriendListPanel";
  static constexpr int kFriendCapSystemValue = 106;
  static constexpr int kDefaultFriendCap = 200;
  static constexpr const char* kReceivedNotice = "friend_recv";
  static constexpr float kBackdropAlpha = 0.3f;
  static constexpr std::array<const char*, 2> kHeaderIcons = {"qb_common_2022_icon03.png", "qb_common_2022_icon05.png"};
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIFriendListPanel();
  ~UIFriendListPanel() override;

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& args) override;
  void OnHide(ShowUIContentsParam* param) override;
  bool IsShow() const;
  FriendListTabType SelectedTabType() const { return _curTab; }

  void UpdateUI();
  void PlayRefreshTimer(float cur, float target);
  void UpdateRefreshTimer(float cur, float target);
  void FinishRefreshTimer();
  void OnChangeFriendFavoriteData();
  void OnRefresh() override;
  // The received-requests tab's notice mark follows the "friend_recv" notice.
  void NoticeUpdate();
  void OnFinishedFriendInviteTimer(const Slot& record);
  void OnValueChangedTab(int index);
  void OnClickRefresh();
  void OnClickFind();
  // The friends order: bookmarked first, then by relative slot index.
  static void SortFriendList(std::vector<Slot>& list);
  // The countdown text of whole seconds left: "mm:ss", or "h:mm:ss" from
  // an hour on. The hours are kept rather than wrapped within the hour,
  // which would read a wait of an hour and more as a short one.
  static std::string RemainText(int remaining);

  const std::vector<Slot>* ShownList() const { return _curViewData; }
  // The row whose info the player opened last, while it is shown.
  UIFriendListItem* SelectedItem() const { return _selectedItem.Get(); }
  UIFriendListItem* Row(int index) { return _scrollView ? _scrollView->Get(index) : nullptr; }
  int MaxFriendCount() const { return maxFriendCount; }
  const std::string& TimerKey() const { return _timerKey; }

  engine::Ref<UICatagoryTab> _tabGroup;
  engine::Ref<engine::Text> _countText, _emptyListText, _refreshTimeText;
  engine::Ref<engine::SceneObject> _emptyListPanel;
  // The list's header icon: "qb_common_2022_icon03.png" on the friends,
  // "qb_common_2022_icon05.png" on the other tabs.
  engine::Ref<engine::Image> _headerIcon;
  // The content that slides in when the screen shows, from the origin
  // marker to the target marker, over the black backdrop fading in.
  engine::Ref<engine::SceneObject> _panelRoot, _moveOriginPos, _moveTargetPos;
  engine::Ref<engine::Image> _blackBackdrop;
  engine::Ref<engine::Button> _refreshButton, _findButton;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::RawImage> _backgroundImage;
  engine::Ref<UIFriendListItem> _rowTemplate;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitControl();
  void BuildList();
  void BindRow(int index, UIFriendListItem* row);
  void RequestCurrentTab();
  // A header sprite by file name: the cached one at once, else loaded from
  // "UI/Mirel/Common/" and cached; a failed load calls nothing.
  void LoadSprite(const std::string& name, std::function<void(engine::Sprite*)> callback);
  void ShowHeaderIcon(std::size_t index);
  void PlayShowAnimation(ShowUIContentsParam* param);
  void FadeInBackdrop();
  std::map<std::string, engine::Ref<engine::Sprite>> _spriteCache;

  std::unique_ptr<UICommonScrollView<UIFriendListItem>> _scrollView;
  FriendListTabType _curTab = FriendListTabType::FriendList;
  std::vector<Slot>* _curViewData = nullptr;
  engine::Ref<UIFriendListItem> _selectedItem;
  int maxFriendCount = kDefaultFriendCap;
  std::string _timerKey;
  int _noticeToken = 0;
  int _partyPushHandle = 0;
  bool _isInit = false;
};
