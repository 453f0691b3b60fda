#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"
#include "util/HoldStep.h"
#include "ui/framework/MirelImage.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

class UICommonLongPressController;

namespace engine {
class Button;
class RawImage;
class RichTextLabel;
class SceneObject;
class Slider;
}  // namespace engine

namespace KVNFCopyClass {
class InvenItem;
}

// Asks how many boxes of one stack to open at once: a slider with plus and
// minus buttons (tap or hold), from 1 to the stack count capped by the
// system maximum. Confirming runs the opener's callback, which reads the
// count, and closes the panel; every opening builds it anew.
class UIBoxOpenPanel : public KVUI::UITemplateBehaviour<UIBoxOpenPanel>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Inventory/UIBoxOpenPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  // ---- template parts ----
  engine::Ref<engine::RawImage> _MainCamBackGndRawImage;
  engine::Ref<engine::SceneObject> _Root;
  MirelImage _boxImage;
  engine::Ref<engine::RichTextLabel> _infomationText;
  engine::Ref<engine::Slider> _SliderCount;
  engine::Ref<engine::Button> _ButtonMinus;
  engine::Ref<engine::Button> _ButtonPlus;
  engine::Ref<engine::RichTextLabel> _countText;
  engine::Ref<engine::RichTextLabel> _useText;
  engine::Ref<engine::Button> _ButtonCancel;
  engine::Ref<engine::Button> _ButtonConfirm;
  engine::Ref<engine::RichTextLabel> _TextCancel;
  engine::Ref<engine::RichTextLabel> _TextConfirm;
  engine::Ref<engine::Button> _closeButton;

  // Opens on the box with the opener's open action, which runs once with the
  // chosen count on confirmation (the opener sends the package use).
  void Show(const KVNFCopyClass::InvenItem& boxItem, std::function<void(std::int64_t count)> usePackageItem);
  void Hide() override;
  bool IsShow() const override;
  std::int64_t GetOpenCount() const { return _boxOpenCount; }
  int MaxCount() const { return _boxMaxCount; }

  void OnValueChangedSlider(float value);
  void OnClickPlusButton();
  void OnClickMinusButton();
  void OnLongClickPlusButton(float elapsedTime);
  void OnLongClickMinusButton(float elapsedTime);
  void OnClickConfirmButton();

  void OnDestroy() override;

 private:
  void Init();
  void UpdateOpenCount();
  void ChangeCount(int delta);
  int SliderMax() const;

  engine::Ref<UICommonLongPressController> _uiPlusButton;
  engine::Ref<UICommonLongPressController> _uiMinusButton;
  // Set by the opener with the opening; runs on confirmation with the
  // chosen count.
  std::function<void(std::int64_t count)> UsePackageItemCallback;
  int _boxOpenCount = 1;
  int _boxMaxCount = 1;
  HoldStep _longClickTickChecker;
  bool isInit = false;
};
