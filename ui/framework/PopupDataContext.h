#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/UIPopupShowType.h"

namespace engine {
class Canvas;
}
namespace KVNF {
class InvenItem;
}
class UIPopupView;

// The request of the client's common message box. A feature takes a cleared
// request from the shared pool (Pop), fills it through chained setters (each
// returns the request) and hands it to UIPopupManager::Show, which shows,
// delays or queues it; when the box closes the manager returns it to the
// pool. A request belongs to the caller between Pop and Show, to the popup
// manager from then on, and to the pool after the manager's Push.
//
//   UIPopupManager::Show(PopupDataContext::Pop()
//       ->SetContentsByKey("shop_buy_ask")
//       ->SetPositiveAction([] { Buy(); })
//       ->SetNegativeAction([] {})
//       ->SetModal(true));
//
// Requests are shared objects: Pop's handle keeps one alive while the
// caller fills it (a raw pointer from a setter is only valid that long).
//
// An absent text (std::nullopt) and an empty one are different inputs where
// a setter says so. Main thread only.
class PopupDataContext : public std::enable_shared_from_this<PopupDataContext> {
 public:
  using Ptr = std::shared_ptr<PopupDataContext>;
  using Action = std::function<void()>;
  using OptText = std::optional<std::string>;
  // A client copy of an inventory item record, as the item row shows it.
  using ItemCopy = std::shared_ptr<KVNF::InvenItem>;

  enum class BUTTON_COLOR : std::int32_t { BLUE = 0, RED = 1 };

  // The item icon preset of the message box's item row (PopupDiffItem).
  static constexpr std::int32_t kPresetPopupDiffItem = 11;

  PopupDataContext();

  // --- pool ---
  static void Init();
  // A cleared request; the pool is made on first use when nobody made it yet.
  static Ptr Pop();
  // Clears the request and returns it to the pool. A request that is already
  // in the pool is refused, so that one request never has two owners.
  static void Push(const Ptr& request);
  static int PoolCount();
  bool IsInPool() const { return _inPool; }

  void Reset();

  // --- show control ---
  PopupDataContext* SetShowType(UIPopupShowType type);
  PopupDataContext* SetGuid(std::string value);
  PopupDataContext* RemoveSameShowGroup(bool value);
  PopupDataContext* SetStartDuration(float tick);
  PopupDataContext* SetTargetCanvas(engine::Canvas* targetCanvas);
  // Makes both boxes visible again at once (a cut scene may have shrunk them).
  PopupDataContext* SetForceShow();

  // --- frame and texts ---
  PopupDataContext* EnableBackground(bool enable);
  PopupDataContext* EnableBackgroundClickClose(bool enable);
  PopupDataContext* SetModal(bool modal);
  PopupDataContext* SetHasCloseButton(bool value);
  PopupDataContext* SetTitle(std::string title);
  PopupDataContext* SetTitleByStringKey(const std::string& stringKey);
  PopupDataContext* SetHasTitle(bool value);
  PopupDataContext* SetTitleIcon(std::string icon);
  PopupDataContext* SetContents(std::string contents);
  PopupDataContext* SetContentsByKey(const std::string& stringKey);
  PopupDataContext* SetSubContents(std::string contents);

  // --- inputs ---
  PopupDataContext* SetInputFieldSmall(std::string fieldContents);
  PopupDataContext* SetInputFieldRichText(std::string text = {}, std::string holderText = {}, std::int32_t characterLimit = 0,
                                          std::function<std::string(const std::string&)> onChangeValueEvent = nullptr);

  // --- middle area ---
  PopupDataContext* SetMiddleTitleText(std::string requireTitleText);
  PopupDataContext* SetMiddlePoint(std::string requirePoint);
  PopupDataContext* SetMiddleIcon(std::string icon);

  // --- item row ---
  // One item of a static item row (its key) with a count.
  PopupDataContext* SetItemContents(std::int32_t itemKey, std::int64_t count, std::int32_t iconPreset = kPresetPopupDiffItem);
  // Items from server records; a later record of an item key overwrites the
  // earlier copy (counts are not added).
  PopupDataContext* SetItemContents(const std::vector<KVNF::InvenItem>& rewardItemList,
                                    std::int32_t iconPreset = kPresetPopupDiffItem);
  // Items from item-change records (anything with `key` and `count`); the
  // changes of one item key are summed into one icon. The preset is kept.
  template <class Change>
    requires requires(const Change& c) {
      c.key;
      c.count;
    }
  PopupDataContext* SetItemContents(const std::vector<Change>& itemChangeList) {
    BeginItems();
    for (const Change& change : itemChangeList)
      AddChangedItem(static_cast<std::int32_t>(change.key), static_cast<std::int64_t>(change.count));
    return this;
  }

  // --- buttons ---
  PopupDataContext* SetPositiveAction(Action onPositiveAction, OptText text = std::nullopt, OptText iconName = std::nullopt,
                                      bool button_enable = true, BUTTON_COLOR btnColor = BUTTON_COLOR::BLUE,
                                      OptText itemCount = std::nullopt,
                                      engine::Color itemCountTextColor = engine::Color(0, 0, 0, 0));
  PopupDataContext* SetNegativeAction(Action onNegativeAction, OptText text = std::nullopt, OptText iconName = std::nullopt,
                                      bool button_enable = true, BUTTON_COLOR btnColor = BUTTON_COLOR::RED,
                                      OptText itemCount = std::nullopt);
  PopupDataContext* SetNeutralAction(Action onNeutralAction, OptText text = std::nullopt, OptText iconName = std::nullopt,
                                     bool button_enable = true);
  PopupDataContext* SetRightAddOnAction(Action onAction, OptText text = std::nullopt);
  PopupDataContext* SetPositiveItemIcon(OptText itemIcon);
  PopupDataContext* SetNegativeItemIcon(OptText itemIcon);
  PopupDataContext* SetPositiveItemCount(OptText itemCount, engine::Color itemCountTextColor = engine::Color(0, 0, 0, 0));
  PopupDataContext* SetNegativeItemCount(OptText itemCount, engine::Color itemCountTextColor = engine::Color(0, 0, 0, 0));

  // --- countdown ---
  PopupDataContext* SetTimeOut(float ms, Action onTimeOut, OptText text = std::nullopt);
  PopupDataContext* EnableFormattedTimeOut(bool isFormatted);
  PopupDataContext* EnableTimeOutAndHideText(bool enable);
  PopupDataContext* EnableTimeOutAndClose(bool close);

  // --- callbacks and extras ---
  PopupDataContext* SetCloseAction(Action onCloseAction);
  PopupDataContext* SetUpdateAction(std::function<void(UIPopupView*)> onUpdateAction);
  PopupDataContext* SetAskToggle(std::string askValue);
  PopupDataContext* SetEvolving(bool isEvolving, std::int32_t rank);
  PopupDataContext* SetAttachTemplate(std::string path);

  // --- fields, in declaration order ---
  bool Background = false;
  bool BackgroundClickClose = true;
  std::string Title;
  std::string TitleIconImg;
  std::string mainContents;
  std::string subContents;
  std::string inputFieldSmall;
  bool useRichTextInputField = false;
  std::string richTextInputFieldText;
  std::string richTextInputFieldPlaceHolderText;
  std::int32_t richTextInputFieldCharacterLimit = 0;
  std::string middlePointTilteText;
  std::string middlePointText;
  std::string middlePointImage;
  bool isModal = false;
  bool hasCloseButton = true;
  bool hasTitle = true;
  float TimeOut = 0.0f;
  bool FormattedTimeOut = false;
  bool TimeOutAndClose = false;
  bool TimeOutAndHideTime = false;
  bool isEvolving = false;
  std::optional<std::vector<ItemCopy>> InvenItemList;
  std::string attachTemplatePath;
  std::int32_t preset = kPresetPopupDiffItem;
  std::function<std::string(const std::string&)> richTextInputFieldChangeValueEvent;
  BUTTON_COLOR negativeButtonColor = BUTTON_COLOR::RED;
  std::string negativeIconImage;
  std::string negativeCountText;
  engine::Color negativeCountTextColor{0, 0, 0, 0};
  std::string negativeActionButtonText;
  Action onNegativeAction;
  bool negativeButtonEnable = false;
  BUTTON_COLOR nuturalButtonColor = BUTTON_COLOR::BLUE;
  std::string nuturalIconImage;
  std::string neutralActionText;
  Action onNeutralAction;
  bool nuturalButtonEnable = false;
  BUTTON_COLOR positiveButtonColor = BUTTON_COLOR::BLUE;
  bool isIgnorePositiveActionClose = false;
  std::string positiveIconImage;
  std::string positiveCountText;
  engine::Color positiveCountTextColor{0, 0, 0, 0};
  std::string positiveActionButtonText;
  Action onPositiveAction;
  bool positiveButtonEnable = false;
  bool isShowRightAddOnBtn = false;
  Action onRightAddOnAction;
  std::string rightAddOnBtnText;
  Action onCloseAction;
  Action onTimeOutAction;
  std::function<void(UIPopupView*)> onUpdateAction;
  std::string AskToggleValue;
  bool AskToggleShow = false;
  std::string timeoutActionText;
  engine::Ref<engine::Canvas> targetCavnas;
  UIPopupShowType showType = UIPopupShowType::TitleView;
  std::int32_t showGroup = 0;
  float waitTick = 0.0f;
  bool bRemoveSameShowGroup = false;
  std::string guid;
  std::int32_t curMonsterRank = -1;

 private:
  void BeginItems();
  void AddChangedItem(std::int32_t key, std::int64_t count);

  bool _inPool = false;
};
