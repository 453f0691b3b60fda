#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/BaseCashShopPage.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class Button;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine
class UICashShopPageAttendanceItem;

// The shop page of a paid daily attendance: its days in a list (each to
// come, to collect or collected, as the server says), the next milestone,
// the purchase while it can be bought, collecting all once it is owned, a
// discount tag and the time left. Collections go to the server, which
// grants; the page then asks for its products again. Main thread only.
class UICashShopPageAttendance : public UI::CashShop::BaseCashShopPage {
 public:
  static constexpr const char* kBuilder = "UICashShopPageAttendance";
  static UICashShopPageAttendance* BuildTemplate(engine::SceneObject& root);
  static UICashShopPageAttendance* Get();
  // The milestone to show on `curDay`: the first milestone day from it on,
  // else the last one before it; null without one.
  static const MirelCashShopManager::ConditionReward* GetMainRewardData(
      const std::vector<MirelCashShopManager::ConditionReward>& days, int curDay);

  void Show(int targetPage) override;
  void Hide() override;
  void RefreshPageInfo() override;
  void SendAttendanceInfo(int page);
  void OnClickRewardItem(int uid, int day);
  void OnClickReceiveAll();
  void OnClickBuyAttendance();
  void OnReceiveReward(const KVNF::sc_common_shop_receive_extra_reward_res& res);
  const MirelCashShopManager::PageInfo* CurPageInfo() const { return _curPageInfo; }
  const MirelCashShopManager::ProductData* CurProductData() const;
  UICommonScrollView<UICashShopPageAttendanceItem>* List() const { return _attendanceItemScrollview.get(); }

  engine::Ref<engine::RichTextLabel> titleLabel, countdownLabel, noticeLabel, milestoneLabel, purchaseLabel,
      discountLabel, receiveAllLabel;
  engine::Ref<engine::SceneObject> countdownGroup, discountGroup, receiveAllNotice;
  // The milestone day's first reward (UIInvenItem, made there on first use).
  engine::Ref<engine::SceneObject> milestoneIcon;
  engine::Ref<engine::ScrollRect> dayScrollArea;
  engine::Ref<UICashShopPageAttendanceItem> dayTemplate;
  engine::Ref<engine::Button> purchaseButton, receiveAllButton;
  // Where the item tooltips of this page open.
  engine::Ref<engine::Transform> tooltipAnchor;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitControl();
  void InitControlExtra();
  void OnChangeProductInfo();
  bool SetProductItemData(int page);
  void SetAttendanceBoard();
  void SetCountdown(const MirelCashShopManager::ProductData& product);
  void SetInfoDC();
  void RedrawDays();
  void UpdateAttendanceItem(int index, UICashShopPageAttendanceItem* target);
  void Listen(bool on);
  void PlaceTooltips();

  std::map<int, MirelCashShopManager::PageInfo> _attendanceInfoDic;
  MirelCashShopManager::PageInfo* _curPageInfo = nullptr;
  std::unique_ptr<UICommonScrollView<UICashShopPageAttendanceItem>> _attendanceItemScrollview;
  bool _isInit = false;
  bool _isInitData = false;
  int _curUID = 0;
  int _curDay = 0;
  std::string TIMER_DURATION_HASH;
  std::vector<int> _rewardUIDList;
  std::vector<int> _rewardDayList;
  engine::EventToken listToken_;
  bool listening_ = false;
};
