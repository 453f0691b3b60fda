#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/collections/book/ContextPopupPictorialItem.h"
#include "features/collections/book/PictorialOwnedCopies.h"
#include "features/collections/book/PictorialRegistActions.h"
#include "features/collections/ui/UICollectionRegistItem.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

class PictorialCollectionIcon;
class UIActorModelViewPanel;
namespace Core::UI::View::Element {
class ElementToggle;
}
namespace engine {
class Button;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::Common::PopupWindow {

// The item entry section of the popup: whether the player's class can wear
// the item, one point cell per rarity the entry takes (a check mark on the
// rarities registered), and the owned copies that can still go in. Picking
// a copy shows its twin tooltip and makes the registration button usable;
// registering a copy with an enchant level asks first. The lists redraw on
// every change of the book's item entries and of the bag while shown.
class UIViewPictorialItem : public Core::UI::BaseUIView<UIViewPictorialItem>,
                            public Core::UI::IUIContext<ContextPopupPictorialItem> {
 public:
  static constexpr const char* kBuilder = "UIViewPictorialItem";
  static constexpr float kEffectLifeTime = 2.0f;
  static constexpr int kPointCells = 6;
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewPictorialItem",
            .Layer = Core::UI::Layer::None,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::RichTextLabel> _nameText;
  engine::Ref<engine::SceneObject> _sceneObjectEquipable;
  engine::Ref<engine::RichTextLabel> _equipableText;
  engine::Ref<engine::RichTextLabel> _descriptionText;
  engine::Ref<engine::RichTextLabel> _pointTitle;
  std::vector<engine::Ref<PictorialCollectionIcon>> _pointCells;
  engine::Ref<engine::SceneObject> _stateGroup;
  engine::Ref<engine::RichTextLabel> _stateText;
  engine::Ref<engine::ScrollRect> _ownedScroll;
  engine::Ref<UICollectionRegistItem> _ownedTemplate;
  engine::Ref<engine::Button> _registButton;
  engine::Ref<engine::RichTextLabel> _registText;
  engine::Ref<engine::SceneObject> _effect;
  // Where the twin tooltip of a copy or a point cell opens.
  engine::Ref<engine::Transform> _tooltipPosition;
  // The player's character wearing the entry's item (or, with the
  // own-equipment toggle on, its own equipment), in a peaceful idle or, with
  // the battle toggle on, a battle one.
  engine::Ref<UIActorModelViewPanel> _uiViewModel;
  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleOriginalItem;
  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleBattle;

  UIViewPictorialItem();
  ~UIViewPictorialItem() override;

  void OnSetContext(const std::shared_ptr<ContextPopupPictorialItem>& context) override;
  void Refresh();
  bool CheckValidRegistableItem(int rarity) const;
  // A tap on an owned copy or on a point cell.
  void ClickOwned(int index);
  void ClickPoint(int index);
  void OnClickRegist();
  // The model again for the own-equipment toggle, its pose once loaded.
  void SetModel();
  void SetPose();

  int Group() const { return _group; }
  int CollectionNumber() const { return _collectionNumber; }
  int ItemKey() const { return _itemKey; }
  const std::vector<KVNFCopyClass::InvenItem>& OwnedItems() const { return _owned.Get(); }
  int SelectedOwned() const { return _owned.Selected(); }
  int SelectRarity() const { return _selectRarity; }
  int PointCount() const { return _pointCount; }
  // The rarity the point cell at `index` stands for.
  int PointRarity(int index) const;
  const std::vector<int>& RegistableRarities() const { return _registableRarityList; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The twin tooltip at the page's marker; a copy's keeps it open over the
  // registration button.
  PictorialRegistActions::TwinAnchor TwinAt(bool overRegistButton);
  void MakeOwnedItems();
  void DrawPoints();
  void ShowTwin(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose);
  void SetRegistButton();
  void AskBeforeRegist(const KVNFCopyClass::InvenItem& item);
  void Regist(const KVNFCopyClass::InvenItem& item);
  void OnRegisted(int rarity);
  engine::Routine HideEffectAfter(float seconds);

  int _group = -1;
  int _collectionNumber = -1;
  int _itemKey = 0;
  std::int32_t _registered = 0;
  std::vector<int> _registableRarityList;
  std::vector<std::shared_ptr<const KVNFCopyClass::InvenItem>> _rarityItems;
  PictorialOwnedCopies _owned;
  int _selectRarity = 0;
  int _pointCount = 0;
  std::int64_t _pcActor = -1;
};

}  // namespace UI::Common::PopupWindow
