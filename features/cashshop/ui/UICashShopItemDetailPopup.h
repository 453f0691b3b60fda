#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine
namespace KVNF {
class sc_management_item_info_res;
}
class GameItemData;
class UICashShopItemDetail;

// What a box or package item of a cash shop product can hold: the server
// is asked for the item's drop group and each possible content is listed
// with its icon and its acquisition line. A new answer with contents
// replaces the list; an empty one keeps it. Main thread only.
class UICashShopItemDetailPopup : public KVUI::UITemplateBehaviour<UICashShopItemDetailPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Purchaser/UICashShopItemDetailPopup";
  static constexpr const char* kBuilder = "UICashShopItemDetailPopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static UICashShopItemDetailPopup* BuildTemplate(engine::SceneObject& root);

  void Show(const GameItemData& itemData);
  // Opens the popup (under `parent`, or on its own layer for none) on the
  // item's row; none for an item without a row.
  static UICashShopItemDetailPopup* ShowFor(const KVNFCopyClass::InvenItem& item, engine::Transform* parent);
  void OnReceiveItemInfo(const KVNF::sc_management_item_info_res& res);
  void Close();
  const std::vector<KVNFCopyClass::InvenItem>& Contents() const { return _lstDropItem; }
  UICashShopItemDetail* Line(int index) const;

  engine::Ref<engine::Button> backgroundButton, closeButton;
  engine::Ref<engine::RichTextLabel> titleLabel, subTitleLabel;
  engine::Ref<engine::ScrollRect> listArea;
  engine::Ref<UICashShopItemDetail> lineTemplate;

  UICashShopItemDetailPopup();
  ~UICashShopItemDetailPopup() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Init();
  void SetSubTitle(const GameItemData& itemData);
  void Redraw();

  bool _isInit = false;
  std::shared_ptr<const GameItemData> _itemData;
  std::vector<KVNFCopyClass::InvenItem> _lstDropItem;
  std::unique_ptr<UICommonScrollView<UICashShopItemDetail>> _uiDropItemListScrollView;
};
