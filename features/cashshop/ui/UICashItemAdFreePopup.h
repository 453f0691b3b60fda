#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine
class CashItemAdFreePopupItemPack;
class CashItemAdFreePopupItemSummon;
class GameCashShopData;

// The popup through which an ad-free product (a package, or a summon) is
// had by watching a rewarded ad: it shows the product, lets the player
// watch when an ad can play or an ad pass is held, and learns the outcome
// only from the server's purchase answer. Closing tells the opener whether
// an ad was asked for. Main thread only.
class UICashItemAdFreePopup : public KVUI::UITemplateBehaviour<UICashItemAdFreePopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Purchaser/UICashItemAdFreePopup";
  static constexpr const char* kBuilder = "UICashItemAdFreePopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  void Show(int uid, std::function<void(bool)> onCloseEvent);
  void Hide();
  void Refresh();
  void OnClickShowAD();
  void OnFinished(const KVNF::sc_common_shop_purchase_res& res);
  bool IsAdButtonEnabled() const;

  engine::Ref<engine::Button> _buttonBack, _buttonClose, _buttonCancel, _buttonAd;
  engine::Ref<engine::RichTextLabel> titleLabel, cancelCaption, adCaption;
  engine::Ref<CashItemAdFreePopupItemPack> _uiviewItempack;
  engine::Ref<CashItemAdFreePopupItemSummon> _uiviewItemsummon;
  // Where the popup's item tooltips open.
  engine::Ref<engine::SceneObject> tooltipAnchor;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Init();
  void ShowAdFreeItem();
  void Close();

  bool _isInit = false;
  std::shared_ptr<GameCashShopData> _cashshopData;
  MirelCashShopManager::CashShopItem _cashshopItem;
  bool _isNeedRefresh = false;
  std::function<void(bool)> EventClose;
  int _uid = 0;
  engine::EventToken refreshToken_;
  bool subscribed_ = false;
};
