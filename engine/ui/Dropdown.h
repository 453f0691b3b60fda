#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Canvas;
class Image;
class RectTransform;
class SceneObject;
class TextBase;
class Toggle;
class Transform;

// A control that shows the chosen option and opens a list of all options.
//
// Show() makes the list as a child object named "Dropdown List" (placed like
// the template when one is set, else below the dropdown), one toggle item
// per option (the chosen one on), and a full-screen "Blocker" under the root
// canvas that closes the list when pressed. Choosing an item sets the value
// and closes the list. Hide() destroys both (at the end of the frame) and
// the dropdown is no longer expanded at once.
//
// The list and its items are made by the builders when set, else by the
// default ones (plain objects with a canvas, images, toggles and labels);
// subclasses may change what the virtual Create* functions make.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
 public:
  struct OptionData {
    std::string text;
    Ref<Sprite> image;
  };
  // Makes the list root under `parent` (the dropdown) and returns the object
  // items go under (the list's content).
  using ListBuilder = std::function<SceneObject*(Dropdown& dropdown, Transform* parent, Transform*& content)>;
  // Makes the item for option `index` under `content`; returns its toggle.
  using ItemBuilder = std::function<Toggle*(Dropdown& dropdown, Transform* content, int index, const OptionData& option)>;

  Event<int> onValueChanged;
  ListBuilder listBuilder;
  ItemBuilder itemBuilder;

  const std::vector<OptionData>& options() const { return options_; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  void ClearOptions();

  // The chosen index (clamped to the options; 0 without options).
  int value() const { return value_; }
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  // Shows the chosen option in the caption text and image.
  void RefreshShownValue();

  TextBase* captionText() const { return captionText_.Get(); }
  void SetCaptionText(TextBase* text);
  Image* captionImage() const { return captionImage_.Get(); }
  void SetCaptionImage(Image* image);
  RectTransform* templateRect() const { return template_.Get(); }
  void SetTemplate(RectTransform* rect);
  // Height of a default item.
  float itemHeight() const { return itemHeight_; }
  void SetItemHeight(float height) { itemHeight_ = height; }

  bool isExpanded() const { return expanded_; }
  SceneObject* dropdownList() const { return list_.Get(); }
  // The items of the open list, in option order.
  std::vector<Toggle*> items() const;
  void Show();
  void Hide();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;

 protected:
  void OnDisable() override;

  virtual SceneObject* CreateDropdownList(Transform*& content);
  virtual Toggle* CreateItem(Transform* content, int index, const OptionData& option);
  virtual SceneObject* CreateBlocker(Canvas* rootCanvas);
  // Makes the text of a default item (a plain Text here).
  virtual TextBase* CreateItemLabel(SceneObject& item);
  void OnSelectItem(int index);

 private:
  void Set(int value, bool sendCallback);

  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<TextBase> captionText_;
  Ref<Image> captionImage_;
  Ref<RectTransform> template_;
  float itemHeight_ = 40.0f;
  bool expanded_ = false;
  Ref<SceneObject> list_;
  Ref<SceneObject> blocker_;
  std::vector<Ref<Toggle>> items_;
};

}  // namespace engine
