#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementToggle;
}

namespace Data::PrivateLand {
class DataPrivateLandOwnedObjectItem;
}

namespace PrivateLand {
class ObjectView;
class TilePanel;
}  // namespace PrivateLand

namespace UI::PrivateLand::Editing {

// One slot of the edit panel's owned-object list: a housing item the player
// owns with its icon, placed and owned counts, footprint, placement cost,
// bookmark toggle, information button and tradeable mark. Tapping it places
// a new copy: a wallpaper or floor replaces the edited house's own, any
// other object goes on the shown surface under the middle of the screen,
// centred there, and becomes the selection. A tradeable item first shows
// the once-a-day notice. Main thread only.
class UIViewOwnedObject : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  using OwnedItem = std::shared_ptr<Data::PrivateLand::DataPrivateLandOwnedObjectItem>;
  using OnInformation = std::function<void(const OwnedItem&)>;

  static constexpr int kCompareKeyInt = 1;
  static constexpr int kCompareKeyString = 2;

  static UIViewOwnedObject* Build(engine::Transform* parent, int index);

  void Set(const OwnedItem& item, OnInformation onClickInformation);
  void Refresh();
  void OnClickSelect();
  void OnClickCreate();
  void OnChangeBookmark(bool on);
  // The tags the slot answers the tutorial's target lookups under: the
  // item key on the slot itself, the item type on a child covering it (one
  // scene object holds one registration).
  static constexpr const char* kTutorialTag = "d_ownd_object_item";
  static constexpr const char* kTutorialTypeTag = "d_ownd_object_item_type";
  TutorialDynamicValue GetTutorialDynamicItemValue(int compareValueType, const std::string& tagId) override;
  const OwnedItem& OwnedObject() const { return _ownedObject; }

  // The size label's text: "-" for textures, width x depth for floor
  // objects, width x height for wall decorations and wallpapers.
  static std::string SizeText(const Data::PrivateLand::DataPrivateLandOwnedObjectItem& item);
  // "-" below 1, else grouped digits.
  static std::string CostText(std::int32_t cost);

  engine::Ref<engine::Button> _buttonSelect, _buttonInformation;
  engine::Ref<engine::Image> _imageIcon, _imageAttachPosition, _imagePlacementPoint;
  engine::Ref<engine::RichTextLabel> _labelName, _labelCount, _labelSize, _labelCost;
  engine::Ref<engine::SceneObject> _tradeable, _cover, _tutorialTypeTarget;
  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleBookmark;

 protected:
  void Awake() override;

 private:
  void CreateTexture();
  void CreateOnTile();
  bool IsTradeable() const;

  OwnedItem _ownedObject;
  OnInformation _onClickInformation;
};

}  // namespace UI::PrivateLand::Editing
