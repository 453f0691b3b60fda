#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "features/exchange/shop/UISellListItem.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"
#include "ui/widgets/display/UITheme.h"
#include "util/DateTime.h"

class GameStorageSlotData;
class PopupDataContext;
class UIPrivateShop;
namespace engine {
class Button;
class ScrollRect;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The Sell tab of the private shop screen. In the own shop: one row per
// open slot of the shop inventory with its registered item, a row to buy
// the next slot, the commission, the registered count, the remaining time
// and the open/stop button. In another player's shop: its items in slot
// order with a buy button each and the whisper button.
class UIPrivateShopSellPanel : public UIWindow {
 public:
  enum class SellStatus : int { Ready = 0, Sell = 1 };
  static constexpr int kTitleLength = 20;
  using ItemPtr = UISellListItem::ItemPtr;

  static engine::SceneObject* Build(engine::Transform* parent);

  UIPrivateShopSellPanel();
  ~UIPrivateShopSellPanel() override;

  void SetSellItems();
  void RefreshItemList();
  void SetSellStatus(int status);
  void SetSellRemainTime(double remainTime);
  // The first free slot number; -1 when every open slot is taken, 0 without
  // the item model.
  int GetSlotIndexPossibleRegist() const;
  SellStatus GetSellStatus() const { return _sellStatus; }
  int GetOpenSlotCount() const;
  int GetNextOpenSlotCount() const;
  int RowCount() const { return _rowCount; }

  void OnUpdateSellListItem(int index, UISellListItem* item);
  void OnUnRegistItemSlot(const ItemPtr& invenItem);
  void OnClickSlotExpend();
  void OnClickSellActionButton();
  void OnClickChattingButton();
  // The title popup of the open button: the typed text with every white
  // space removed, at most 20 characters; its buttons open the shop.
  std::shared_ptr<PopupDataContext> MakeTitlePopup();
  // What the title field keeps of a typed text.
  static std::string CleanTitle(const std::string& typed);

  const std::vector<ItemPtr>& RegistItems() const { return _registItemList; }
  UISellListItem* Row(int index) { return _scrollView ? _scrollView->Get(index) : nullptr; }
  const std::string& RemainTimeText() const;

  engine::Ref<UIPrivateShop> _uiPrivateShop;
  engine::Ref<engine::SceneObject> _listObject;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<UISellListItem> _rowTemplate;
  // Item, quantity, unit price, total.
  UITheme::Titles _columnTitles;
  engine::Ref<engine::Text> _commissionTitle;
  engine::Ref<engine::Text> _commissionText;
  engine::Ref<engine::Text> _registCountText;
  engine::Ref<engine::Text> _remainTimeTitle;
  engine::Ref<engine::Text> _remainTimeText;
  engine::Ref<engine::Button> _sellActionButton;
  engine::Ref<engine::Button> _chattingButton;
  engine::Ref<engine::Button> _addSlotButton;

 protected:
  void Start() override;
  void Update() override;

 private:
  void InitControl();
  bool IsOtherMode() const;
  void RemakeList(int count);
  void ShowWhisperButton();
  std::optional<std::int64_t> WhisperTarget() const;
  void AskTitleAndOpen();

  bool _isInit = false;
  SellStatus _sellStatus = SellStatus::Ready;
  int _openSlotCnt = 0;
  int _rowCount = 0;
  std::shared_ptr<GameStorageSlotData> _openSlotData;
  std::shared_ptr<GameStorageSlotData> _nextOpenSlotData;
  std::vector<ItemPtr> _registItemList;
  float _commitionRate = 0.0f;
  bool _countdown = false;
  DateTime _countdownTarget;
  std::string _typedTitle;
  std::unique_ptr<UICommonScrollView<UISellListItem>> _scrollView;
};
