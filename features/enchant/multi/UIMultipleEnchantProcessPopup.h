#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class Image;
class RecyclingGridView;
class RecyclingListItem;
class RichTextLabel;
class SceneObject;
}  // namespace engine

class EnchantProcessInvenItemEffect;
class UIMultipleEnchantLevelItem;
class UIMultipleEnchantProcessPopupControl;
class UIMultipleEnchantRequiredCurrency;

// The multi-level enchant's run: the attached items with each one's
// outcome, fifteen level cells that fill as the run goes up, the gold and
// materials left, the progress text, the stop button and, at the end, the
// close button. The control runs the enchant level by level.
class UIMultipleEnchantProcessPopup : public Core::UI::BaseUIView<UIMultipleEnchantProcessPopup> {
 public:
  static constexpr const char* kBuilder = "UIMultipleEnchantProcessPopup";
  static constexpr const char* kTemplatePath = "GUI/Templates/Inventory/UIMultipleEnchantProcessPopup";
  static constexpr int kLevelCells = 15;
  static constexpr const char* kItemCell = "UIInvenItem";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kBuilder, .Path = kTemplatePath, .Layer = Core::UI::Layer::Contents, .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // The attached items, rows of as many cells as the grid's width holds.
  engine::Ref<engine::RecyclingGridView> _enchnatItemsScrollView;
  std::vector<engine::Ref<UIMultipleEnchantLevelItem>> _levelItems;
  engine::Ref<EnchantProcessInvenItemEffect> _enchantProcessInvenItemEffect;
  engine::Ref<UIMultipleEnchantRequiredCurrency> _uiRequiredCurrency;
  engine::Ref<engine::RichTextLabel> _progressText;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::SceneObject> _stopPanel;
  engine::Ref<engine::Button> _stopBtn;

  // Every running item effect cleared, then the grid shows `count` cells.
  void MakeEnchantItem(int count);
  void MakeRequiredCurrency();
  void SetProgressText(const std::string& text);
  void ShowStopBtn(bool shown);
  void SetStopBtnInteraction(bool interactable);
  void ShowCloseBtn(bool shown);
  // The cell whose Level is `level`; none when no cell has it.
  UIMultipleEnchantLevelItem* GetLevelItem(int level);
  // Every level cell empty: no fill, no target mark, no effect.
  void SetClearLevelItem();
  UIMultipleEnchantProcessPopupControl* Control() const { return _control.get(); }
  const std::string& ProgressText() const;
  // Each shown item's outcome effect: "success", "fail", "target" or "".
  std::vector<std::string> ItemMarks() const;

  void OnOpen() override;
  // The run is over: told to the enchant window's state (while it lives).
  void OnClose() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<UIMultipleEnchantProcessPopupControl> _control;
};
