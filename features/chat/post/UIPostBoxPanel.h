#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/chat/post/UIPostBoxNoticeItem.h"
#include "features/chat/post/UIPostFullItem.h"
#include "net/connector/records/shared_items.pb.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class Button;
class GridLayoutGroup;
class RawImage;
class ScrollRect;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
namespace KVNF {
class sc_postboxlist_res;
class sc_postboxreceive_res;
}  // namespace KVNF
class UICatagoryTab;
class UIPostRewardMultipleWnd;
class UIPostRewardSingleWnd;

// The post box, a content of the contents top bar: the account posts, the
// character posts and the notices, each listed by the field server when
// its tab is chosen. A post's item is taken one post at a time or all at
// once and what was taken shows in a result window; a notice reads in the
// detail pane, an unread one is marked read as it is chosen. A list answer
// fills the tab it was asked for only while that tab is still chosen. The
// instance is destroyed at every hide, so nothing survives a closing.
class UIPostBoxPanel : public KVUI::UITemplateBehaviour<UIPostBoxPanel>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/PostBox/UIPostBoxPanel";
  static constexpr const char* kBuilder = "UIPostBoxPanel";
  static constexpr float kIndicatorSeconds = 30.0f;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  enum class PostType : int { Account = 0, Character = 1, Notice = 2, Max = 3 };
  struct PostItem {
    KVNF::CharacterPostItem postInfo;
    std::int64_t receiveTimeStamp = 0;  // Unix seconds when the list answer was handled
  };
  struct PostState {
    std::vector<std::int64_t> lstGettedItemPostKey;
    std::vector<PostItem> lstReceivedPostItems;
  };

  UIPostBoxPanel();
  ~UIPostBoxPanel() override;

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& args) override;
  void OnHide(ShowUIContentsParam* param) override;
  bool IsShow() const;
  // True from OnShow to OnHide; the answers reach the panel only then.
  static bool isShow;

  void OnPostBoxListRes(const KVNF::sc_postboxlist_res& res);
  void OnPostBoxReceiveRes(const KVNF::sc_postboxreceive_res& res);
  void SendGetPostList();
  void SetGetRewardItem(std::int64_t postKey);
  void SetGetRewardItemList(std::int64_t minKey);
  void OnClickedAllGetButton();
  void OnValueChangedCategoryTab(int index);
  void OnClickNoticeMail(int index, const KVNF::CharacterPostItem& post);
  // Each tab's notice mark follows its post box notice.
  void NoticeUpdate();
  static std::int64_t GetIExpireTime(std::int64_t oriRemainTime, std::int64_t timeStamp);
  static bool IsEquipment(const std::string& tabSecond);
  // Shows the background with the game camera's last blurred picture
  // (nothing new is captured).
  void SetCachedBlurBackgroundImage();

  int SelectedPostIndex() const { return selectedPostIndex; }
  const PostState& State(int tab) const { return _postStates[static_cast<std::size_t>(tab)]; }
  UIPostFullItem* PostLine(int index) { return _postScrollView ? _postScrollView->Get(index) : nullptr; }
  UIPostBoxNoticeItem* NoticeLine(int index) { return _noticeScrollView ? _noticeScrollView->Get(index) : nullptr; }
  UIPostRewardSingleWnd* SingleWnd() const { return uiPostRewardSingleWnd.Get(); }
  UIPostRewardMultipleWnd* MultipleWnd() const { return uiPostRewardMultipleWnd.Get(); }

  engine::Ref<UICatagoryTab> _CatagoryTab;
  // Lays the tab items out in cells.
  engine::Ref<engine::GridLayoutGroup> _tabGrid;
  engine::Ref<engine::SceneObject> _postMailPanel, _noticeMailPanel, _noticeRoot, acBottomInfoBar, acEmptyBackGround,
      acCenter, acCenterShow, acCenterHide, _tooltipTarget;
  engine::Ref<engine::ScrollRect> acContentsScrollView, _noticeMailScrollRect;
  // The post list's scroll area; the one on acContentsScrollView when unset.
  engine::Ref<engine::ScrollRect> _pullToScrollRect;
  engine::Ref<engine::Button> acAllRecvButton;
  engine::Ref<engine::Text> acMessage01Text, acMessage02Text, NoExistPostText, _noticeTitleText, _noticeDescText,
      _noticeBottomMessageText;
  engine::Ref<UIPostFullItem> _postItemObj;
  engine::Ref<UIPostBoxNoticeItem> _noticeScrollItem;
  engine::Ref<UIPostRewardSingleWnd> uiPostRewardSingleWnd;
  engine::Ref<UIPostRewardMultipleWnd> uiPostRewardMultipleWnd;
  engine::Ref<engine::RawImage> MainCamBackGndRawImage;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void InitControl();
  void PlayEntrance();
  void BuildLists();
  void UpdatePostListItem(int index, UIPostFullItem* line);
  void UpdateNoticeMailListItem(int index, UIPostBoxNoticeItem* line);
  void RefillPostList();
  void ShowPostBoxReceiveResult(const google::protobuf::RepeatedPtrField<KVNF::CharacterPostItem>& list);
  void TakePosts(const google::protobuf::RepeatedPtrField<KVNF::CharacterPostItem>& list);
  void HideResultWindows();
  void FitTabCells();
  PostState& Selected() { return _postStates[static_cast<std::size_t>(selectedPostIndex)]; }
  bool IsTaken(std::int64_t postKey);
  static std::int64_t Now();

  std::array<PostState, 3> _postStates;
  std::unique_ptr<UICommonScrollView<UIPostFullItem>> _postScrollView;
  std::unique_ptr<UICommonScrollView<UIPostBoxNoticeItem>> _noticeScrollView;
  int selectedPostIndex = -1;
  int _noticeToken = 0;
  int _selectNoticeIndex = -1;
  int _displayNoticeIndex = -1;
  bool _isInit = false;
};
