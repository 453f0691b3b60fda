/*
 * Declares a sort entry whose parts are references filled from outside and whose clicks go back to
 * the owner as an index.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"

// One entry of a sort-option list: its title, arrows and selection mark.
class UISortOptionItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> _sortBtn;
  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::SceneObject> _arrowUpImg;
  engine::Ref<engine::SceneObject> _arrowDownImg;
  engine::Ref<engine::SceneObject> _selectedImg;

  // May be called again to reuse the item: the last index and callback win, while the button's
  // enabled state stays as it was.
  void Set(int index, const std::string& titleTextKey, bool isSelected, bool isAscending,
           std::function<void(int)> onClickCallback);
  void SetTitleTextByKey(const std::string& key);
  void SetTitleText(const std::string& text);
  void ShowArrowUpImg();
  void ShowArrowDownImg();
  void ShowSelectedImg(bool active);
  void SetButtonInteraction(bool isInteractable);
  int Index() const { return _index; }

 protected:
  void Start() override;

 private:
  std::function<void(int)> _onClickCallback;
  // Whatever the owner passed to Set, returned unchanged on a click.
  int _index = 0;
};
