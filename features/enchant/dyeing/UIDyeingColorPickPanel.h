#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "features/enchant/dyeing/ColorPickItemParam.h"
#include "features/enchant/dyeing/ColorStatus.h"
#include "features/enchant/dyeing/ItemDyeAttribute.h"
#include "features/enchant/dyeing/UIDyeingCostItem.h"
#include "features/enchant/dyeing/UIDyeingColorPickItem.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class TextBase;
class Transform;
}  // namespace engine
class UIColorPickWindow;

// The colours of the picked part and the cost of all pending changes:
// a click on a colour picks it (again: drops it), the palette entry opens
// the free-colour window; Cancel is on while anything costs, Dye while no
// dye item is short.
class UIDyeingColorPickPanel : public KVUI::UITemplateBehaviour<UIDyeingColorPickPanel> {
 public:
  using CostItemData = UIDyeingCostItem::CostItemData;
  static constexpr const char* kTemplatePath = "GUI/Templates/Dyeing/UIDyeingColorPickPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Transform> colorPickWindowRoot;
  engine::Ref<engine::Text> colorTitle;
  engine::Ref<engine::Text> costTitle;
  engine::Ref<engine::Text> guideText;
  // The two lists: scroll areas with their row templates.
  engine::Ref<engine::SceneObject> colorList;
  engine::Ref<engine::SceneObject> costList;
  engine::Ref<UIDyeingColorPickItem> colorTemplate;
  engine::Ref<UIDyeingCostItem> costTemplate;
  engine::Ref<engine::Button> cancelButton;
  engine::Ref<engine::TextBase> cancelLabel;
  engine::Ref<engine::Button> dyeButton;
  engine::Ref<engine::TextBase> dyeLabel;

  void MakeColorList(const std::vector<ColorPickItemParam>& list);
  void MakeCostList(const std::vector<ItemDyeAttribute>& states);
  void UnCheck();
  void SetForceColorPickItem(int index);
  void Reset();
  void ShowSelectMessage();
  void OnClickColorItem(int position);
  void OnClickCancel();
  void OnClickDye();

  int SelectedIndex() const { return _selectedIndex; }
  const std::vector<CostItemData>& CostItems() const { return _costItems; }
  // The cells in view of an entry (none when it is out of view).
  UIDyeingColorPickItem* ColorCell(int position) const;
  UIDyeingCostItem* CostCell(int position) const;
  int ColorCellCount() const;
  int CostCellCount() const;
  UIColorPickWindow* PaletteWindow() const { return _colorPickWindow.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void MakeListViews();
  void BindColorCell(int index, UIDyeingColorPickItem* cell);
  void OpenPalette(int position);
  void ReleasePalette();

  int _selectedIndex = -1;
  engine::Ref<UIColorPickWindow> _colorPickWindow;
  std::vector<ColorPickItemParam> _colorItems;
  std::vector<CostItemData> _costItems;
  std::unique_ptr<UICommonScrollView<UIDyeingColorPickItem>> _colorView;
  std::unique_ptr<UICommonScrollView<UIDyeingCostItem>> _costView;
};
