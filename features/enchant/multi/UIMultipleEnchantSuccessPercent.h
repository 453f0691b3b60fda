#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class ScrollRect;
}  // namespace engine
class UIMultipleEnchantPercentItem;

// The success rates of the attached items, one line each, in a vertical
// scrolling list under the success caption. The list is made when the
// widget first shows; a count asked for before then is kept for it.
class UIMultipleEnchantSuccessPercent : public engine::Behaviour {
 public:
  using UpdateItem = std::function<void(int index, UIMultipleEnchantPercentItem* cell)>;

  static UIMultipleEnchantSuccessPercent* BuildTemplate(engine::SceneObject& root);

  void Refresh(int count);
  UpdateItem UpdateListItemEvent;
  // The cell bound to element `index`; none when it is out of view.
  UIMultipleEnchantPercentItem* Cell(int index) const;
  int Count() const { return _listMakeCnt; }

  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::ScrollRect> _itemScrollViewRect;
  engine::Ref<UIMultipleEnchantPercentItem> _uiItemScrollViewItem;

 protected:
  void OnEnable() override;

 private:
  void MakeList();

  std::unique_ptr<UICommonScrollView<UIMultipleEnchantPercentItem>> _scrollView;
  int _listMakeCnt = 0;
};
