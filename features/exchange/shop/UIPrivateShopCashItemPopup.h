#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/exchange/shop/UIPrivateShopCashItem.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine

// The ticket popup of a ticket-paid private shop: the ticket items the
// server offers (each with the shop time it stands for: its remaining time
// plus its count times the ticket row's time) and at least five rows.
class UIPrivateShopCashItemPopup : public KVUI::UITemplateBehaviour<UIPrivateShopCashItemPopup>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/PrivateShop/UIPrivateShopCashItemPopup";
  static constexpr const char* kBuilder = "UIPrivateShopCashItemPopup";
  static constexpr int EMPTY_SLOT_COUNT = 5;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);

  UIPrivateShopCashItemPopup();
  ~UIPrivateShopCashItemPopup() override;

  void ShowCashItemWnd(const std::vector<KVNF::PayPrivateStoreItem>& lstPayPrivateStoreItem, const std::string& sellTitle);
  void ShowCashItemWnd(const google::protobuf::RepeatedPtrField<KVNF::PayPrivateStoreItem>& list,
                       const std::string& sellTitle);
  void Hide() override;
  bool IsShow() const override;
  void OnUpdateCashListItem(int index, UIPrivateShopCashItem* item);

  const std::vector<UIPrivateShopCashItem::PrivateCashItem>& Records() const { return _records; }
  UIPrivateShopCashItem* Row(int index) { return _scrollView ? _scrollView->Get(index) : nullptr; }
  // The shop time of a ticket entry, in seconds.
  static float Duration(const KVNF::PayPrivateStoreItem& entry);

  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _backgroundButton;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<UIPrivateShopCashItem> _rowTemplate;

 private:
  void SetUp();

  bool _isSetUp = false;
  bool _isHidden = false;
  std::string _sellTitle;
  std::vector<UIPrivateShopCashItem::PrivateCashItem> _records;
  std::unique_ptr<UICommonScrollView<UIPrivateShopCashItem>> _scrollView;
};
