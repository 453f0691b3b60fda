#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"
#include "ui/framework/MirelImage.h"

class GameStampTypeData;
namespace engine {
class RichTextLabel;
class SceneObject;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace engine

// One entry of the carve tab's stamp type list: the stamp's small icon,
// name and level (level 1 while it is not carved), the equipped mark, the
// selected background and the red dot. Its toggle reports (position, on)
// to the carve tab.
class UIStampScrollItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a stamp by (its list position as INDEX).
  static constexpr const char* kTutorialTag = "d_stamp_scroll_item";
  using onValueChangedListener = std::function<void(int index, bool on)>;

  static UIStampScrollItem* Build(engine::Transform* parent, engine::ToggleGroup* group, float y);

  MirelImage ImageStampIcon;
  engine::Ref<engine::SceneObject> acStampEquipped, selectImage, ImageRedDot;
  engine::Ref<engine::RichTextLabel> TextStampTitle, TextStampLevel;
  engine::Ref<engine::Toggle> _toggle;

  void Set(const GameStampTypeData& row, int index);
  void SetEquipped(bool on);
  void SetNotice(bool on);
  bool IsActiveBg() const;
  void SetActiveBg(bool on);
  bool isOn() const;
  void SetIsOn(bool on);
  void AddToggleListener(onValueChangedListener listener) { _valueChangedListener = std::move(listener); }
  void SetColorText() {}
  // The tutorial's dynamic item question: the position for INDEX, else -1.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& /*tag_id*/) override {
    return valueType == kIndex ? _index : -1;
  }
  int Index() const { return _index; }
  int StampKey() const { return stampKey; }
  bool IsEquipped() const;
  bool HasNotice() const;

 protected:
  // Gives the pictures it shows back.
  void OnDestroy() override;

 private:
  int _index = -1;
  int stampKey = -1;
  onValueChangedListener _valueChangedListener;
};
