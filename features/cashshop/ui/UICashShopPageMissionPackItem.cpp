/*
 * Builds and fills the shop slot for a mission pack. SetData passes the product to the shared
 * slot, sets the discount mark from the product's table row and stores the merged rewards of the
 * pack's missions. The scrolling list for those rewards is created later, at the end of a frame
 * after Start. SetData and Start both finish in RedrawTotalReward, so the total appears whichever
 * of them runs last.
 */
#include "features/cashshop/ui/UICashShopPageMissionPackItem.h"

#include "data/rows/GameCashShopData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/ui/UICashShopPageMissionItemReward.h"
#include "features/cashshop/ui/UICashShopPageMissionPack.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace {}  // namespace

UICashShopPageMissionPackItem* UICashShopPageMissionPackItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UICashShopPageMissionPackItem", {250, 460}, {0, 0});
  return BuildTemplate(*root);
}

UICashShopPageMissionPackItem* UICashShopPageMissionPackItem::BuildTemplate(engine::SceneObject& root) {
  UiParts::Panel(root.transform(), "Background", {250, 460}, {0, 0}, UITheme::SlatePanel(0.16f));
  auto* item = root.AddComponent<UICashShopPageMissionPackItem>();
  BuildParts(root, item);
  engine::Transform* t = root.transform();
  item->missionDiscountGroup =
      UiParts::Panel(t, "MissionDiscount", {90, 30}, {-70, 200}, UITheme::SlatePanel(0.5f))->sceneObject();
  item->missionDiscountLabel =
      UiParts::RichLabel(item->missionDiscountGroup->transform(), "Label", {90, 30}, {0, 0}, 14);
  item->totalRewardGroup = UiParts::Rect(t, "TotalReward", {240, 80}, {0, -190});
  item->totalRewardTitle = UiParts::RichLabel(item->totalRewardGroup->transform(), "Title", {240, 22}, {0, 28}, 14);
  item->totalRewardScrollArea =
      UiParts::ListArea(item->totalRewardGroup->transform(), "List", {240, 56}, {0, -10}, UiParts::Flow::Right);
  // The template row lives inside the list's own content, so it is switched off at once; left
  // active it would show as an extra, empty reward.
  item->rewardTemplate = UICashShopPageMissionItemReward::Build(item->totalRewardScrollArea->content()->transform());
  item->rewardTemplate->sceneObject()->SetActive(false);
  return item;
}

void UICashShopPageMissionPackItem::InitControl() {
  UICashShopPageItem::InitControl();
  // The base part runs on every call, while the lines below run only once. SetData calls this too,
  // so repeated calls have to be harmless.
  if (_isInitMission) return;
  _isInitMission = true;
  if (rewardTemplate) rewardTemplate->sceneObject()->SetActive(false);
  UiParts::SetText(missionDiscountLabel.Get(), StringsFace::Text("comn_special"));
  UiParts::SetText(totalRewardTitle.Get(), StringsFace::Text("comn_total_reward"));
}

void UICashShopPageMissionPackItem::Start() {
  StartRoutine([this]() -> engine::Routine {
    // The list is created only after the current frame has ended, so SetData may well run before
    // there is a view.
    co_await engine::EndOfFrame();
    if (!_totalRewardScrollView) {
      // The view is handed the address of _curTotalRewardList. Later totals must therefore be
      // assigned into that same vector, as SetData does, and the vector must live as long as the
      // view.
      _totalRewardScrollView = UICashShopPageMissionItemReward::MakeList(
          totalRewardScrollArea.Get(), rewardTemplate.Get(), &_curTotalRewardList, InvenItemIconPreset::CashShop);
    }
    // Draws a total that SetData stored while there was no view yet.
    RedrawTotalReward();
  });
}

void UICashShopPageMissionPackItem::SetData(int index, const MirelCashShopManager::CashShopItem& item,
                                            std::function<void(int)> /*OnClickPurchaseEvent*/,
                                            std::function<void()> OnClickDetailInfoEvent) {
  // No purchase callback: the purchase button opens the popup that fits
  // the product.
  UICashShopPageItem::SetData(index, item, nullptr, std::move(OnClickDetailInfoEvent));
  InitControl();
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(item.uid);
  // A product without a table row gets no discount mark.
  UiParts::Show(missionDiscountGroup.Get(), row && row->tag_DC_whether != 0);
  _curTotalRewardList = UICashShopPageMissionPack::MakeTotalReward(item.conditionRewards);
  RedrawTotalReward();
}

void UICashShopPageMissionPackItem::RedrawTotalReward() {
  UiParts::Show(totalRewardGroup.Get(), true);
  // Before Start's routine has made the view this does nothing; the stored list is drawn once the
  // view exists.
  if (_totalRewardScrollView) _totalRewardScrollView->MakeList(static_cast<int>(_curTotalRewardList.size()));
}
