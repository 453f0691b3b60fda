#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "features/collections/ui/UICollectionRegistItem.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class Button;
class RichTextLabel;
class ScrollRect;
class SceneObject;
}  // namespace engine

// Picks which owned candidate goes into an item place of a collection: the
// candidates in a row, one chosen by a tap (at once when there is only
// one), and confirm sends the registration of the chosen one unless it is
// locked. The server's answer reaches the info board through the model's
// action event; the popup closes at once. Cancel and the background tell
// the caller it was cancelled. One at a time.
class UICollectionRegistPopup : public Core::UI::BaseUIView<UICollectionRegistPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Collection/UICollectionRegistPopup";
  static constexpr const char* kBuilder = "UICollectionRegistPopup";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UICollectionRegistPopup", .Path = kTemplatePath, .Layer = Core::UI::Layer::Popup};
  }
  static void BuildTemplate(engine::SceneObject& root);

  using CloseEvent = std::function<void(bool isCancel)>;

  engine::Ref<engine::Button> _buttonBackground, _buttonCancel, _buttonConfirm;
  engine::Ref<engine::RichTextLabel> _textTitle, _textDesc, _textCancel, _textConfirm;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<UICollectionRegistItem> _cellTemplate;
  // Where the candidates' tooltips open.
  engine::Ref<engine::SceneObject> _tooltipTarget;

  UICollectionRegistPopup();
  ~UICollectionRegistPopup() override;

  void Show(std::int32_t collectionKey, std::int32_t collectionItemOrder, std::int32_t targetItemKey,
            std::int32_t invenType, std::vector<KVNFCopyClass::InvenItem> applicableItemList, CloseEvent closeEvent);
  void Hide(bool isCancel);
  bool IsShow() const;
  void RefreshConfirmButtonState();
  // A candidate pressed; switched on it opens its tooltip.
  void OnClickCandidate(int index, bool isOn = true);
  void SendCollectionRegistItem();
  int SelectedIndex() const { return _selectedIndex; }
  UICollectionRegistItem* Cell(int index) { return _scrollView ? _scrollView->Get(index) : nullptr; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void SetRegistItems();
  void OpenCandidateTooltip(int index);
  void SetCandidateIconToggle(int index, bool isOn);
  // The held candidate of that id takes the badges (the lock) of the
  // tooltip's copy.
  void TakeCandidateLock(std::int64_t itemId, const KVNFCopyClass::InvenItem& shown);

  bool _isInit = false;
  std::int32_t _collectionKey = -1;
  std::int32_t _collectionItemOrder = 0;
  std::int32_t _invenType = 2;
  int _selectedIndex = -1;
  std::unique_ptr<UICommonScrollView<UICollectionRegistItem>> _scrollView;
  std::vector<KVNFCopyClass::InvenItem> _applicableItemList;
  CloseEvent _closeEvent;
};
