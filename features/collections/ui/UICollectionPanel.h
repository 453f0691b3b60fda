#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "data/rows/GameCollectionCategoryData.h"
#include "data/rows/GameCollectionSortData.h"
#include "engine/core/Ref.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

class ShowUIContentsParam;
class UICollectionContentsList;
class UICollectionSelect;
namespace engine {
class SceneObject;
}  // namespace engine

// The collection window, a main content of the contents top bar: the
// category select view (a card per category with its completion count and
// red dot) and the contents view of one category (its sorts' tabs, the
// stat board and the info board). It opens on the select view once the
// category overview has come; an item tooltip opens it on the contents
// view of the item's sort instead. In the contents view the top bar's back
// button leads back to the select view with fresh counts.
class UICollectionPanel : public KVUI::UITemplateBehaviour<UICollectionPanel>, public IMainLayerUIContents, public Core::UI::IRefreshLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Collection/UICollectionPanel";
  static constexpr const char* kBuilder = "UICollectionPanel";
  enum class ShowType : int { None = 0, Select = 1, Info = 2 };

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  // Pushes the window on the contents top bar; with a tooltip's sort key
  // and item it opens on that sort.
  static void Open(std::vector<std::any> args = {});

  engine::Ref<engine::SceneObject> _root;
  engine::Ref<UICollectionSelect> _uiviewUicollectionselect;
  engine::Ref<UICollectionContentsList> _uiviewUicollectioncontentslist;

  UICollectionPanel();
  ~UICollectionPanel() override;

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  void OnRefresh() override;
  void SetShowType(ShowType type);
  void OnClickSelect(const std::shared_ptr<const GameCollectionCategoryData>& row);
  void OnClickTopBarBackBtn();
  ShowType CurShowType() const { return _curShowType; }
  const std::shared_ptr<const GameCollectionCategoryData>& CurSelectedCategoryData() const {
    return _curSelectedCategoryData;
  }

 private:
  void Init();
  void SendCollectionCategoryList(std::function<void()> onAnswer);

  bool _isInit = false;
  ShowType _initShowType = ShowType::None;
  ShowType _curShowType = ShowType::None;
  std::shared_ptr<const GameCollectionCategoryData> _curSelectedCategoryData;
  ShowUIContentsParam* _param = nullptr;
  std::shared_ptr<const GameCollectionSortData> _shortCutSortData;
  std::optional<KVNFCopyClass::InvenItem> _shortCutInvenItem;
};
