#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/collections/book/ContextPopupPictorialPrivateLandObject.h"
#include "features/collections/book/PictorialOwnedCopies.h"
#include "features/collections/book/PictorialRegistActions.h"
#include "features/collections/ui/UICollectionRegistItem.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

class PictorialCollectionIcon;
namespace engine {
class Button;
class RawImage;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::Common::PopupWindow {

// The housing entry section of the popup: one point cell, checked once the
// entry holds its object, and the owned copies of the object that can go
// in (none once it is registered), beside a turnable 3D preview of the
// object (the private land's). Picking a copy shows its twin tooltip;
// a copy of which every piece is placed cannot be registered. The lists
// redraw on every change of the book's item entries and of the housing bag
// while shown.
class UIViewPictorialPrivateLandObject : public Core::UI::BaseUIView<UIViewPictorialPrivateLandObject>,
                                         public Core::UI::IUIContext<ContextPopupPictorialPrivateLandObject> {
 public:
  static constexpr const char* kBuilder = "UIViewPictorialPrivateLandObject";
  static constexpr float kEffectLifeTime = 2.0f;
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewPictorialPrivateLandObject",
            .Layer = Core::UI::Layer::None,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::RichTextLabel> _nameText;
  engine::Ref<engine::RichTextLabel> _descriptionText;
  engine::Ref<engine::RichTextLabel> _pointTitle;
  engine::Ref<PictorialCollectionIcon> _pointCell;
  engine::Ref<engine::SceneObject> _stateGroup;
  engine::Ref<engine::RichTextLabel> _stateText;
  engine::Ref<engine::ScrollRect> _ownedScroll;
  engine::Ref<UICollectionRegistItem> _ownedTemplate;
  engine::Ref<engine::Button> _registButton;
  engine::Ref<engine::RichTextLabel> _registText;
  engine::Ref<engine::SceneObject> _effect;
  // Where the twin tooltip of a copy or a point cell opens.
  engine::Ref<engine::Transform> _tooltipPosition;
  // Where the preview stands and the picture that shows it; the preview
  // itself is made when the view wakes.
  engine::Ref<engine::SceneObject> _previewRoot;
  engine::Ref<engine::RawImage> _previewScreen;
  engine::Ref<engine::SceneObject> _uiViewModel;

  UIViewPictorialPrivateLandObject();
  ~UIViewPictorialPrivateLandObject() override;

  void OnSetContext(const std::shared_ptr<ContextPopupPictorialPrivateLandObject>& context) override;
  void Refresh();
  void ClickOwned(int index);
  void ClickPoint();
  void OnClickRegist();

  int Group() const { return _group; }
  int CollectionNumber() const { return _collectionNumber; }
  int ItemKey() const { return _itemKey; }
  std::int32_t Registered() const { return _registered; }
  const std::vector<KVNFCopyClass::InvenItem>& OwnedItems() const { return _owned.Get(); }
  int SelectedOwned() const { return _owned.Selected(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The twin tooltip at the page's marker; a copy's keeps it open over the
  // registration button.
  PictorialRegistActions::TwinAnchor TwinAt(bool overRegistButton);
  void MakeOwnedItems();
  void DrawPoint();
  void SetRegistButton();
  engine::Routine HideEffectAfter(float seconds);

  int _group = -1;
  int _collectionNumber = -1;
  int _itemKey = 0;
  std::int32_t _registered = 0;
  std::shared_ptr<const KVNFCopyClass::InvenItem> _rarityItem;
  // The owned copies and the pick.
  PictorialOwnedCopies _owned;
  bool _pointOn = false;
};

}  // namespace UI::Common::PopupWindow
