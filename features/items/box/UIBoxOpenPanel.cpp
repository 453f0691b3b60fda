/*
 * Lets the player choose how many boxes of a stack to open and passes that number to the caller's
 * callback. Show stores the callback, binds the controls on first use and sets the range; the
 * slider, the plus and minus buttons and their long presses then all change _boxOpenCount.
 * UpdateOpenCount writes that count back to the slider and the label, so the two stay in step.
 * Confirm runs the callback and hides the panel, while cancel and close only hide it.
 */
#include "features/items/box/UIBoxOpenPanel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "assets/MirelAddressables.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSystemValueData.h"
#include "data/strings/GameStringData.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InputCameraFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLongPressController.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"
#include "util/UISoundType.h"

namespace {

constexpr float kHoldThreshold = 0.2f;

}  // namespace

// Builds the panel's objects in code and stores each in the field that Init and Show read later.
// The two button captions are children of their buttons and so move with them.
void UIBoxOpenPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIBoxOpenPanel>();
  panel->_MainCamBackGndRawImage =
      UiParts::Rect(root.transform(), "_MainCamBackGndRawImage", {1280, 720}, {0, 0})->AddComponent<engine::RawImage>();
  engine::SceneObject* body = UiParts::Rect(root.transform(), "_Root", {640, 420}, {0, 0});
  body->AddComponent<engine::Image>();
  panel->_Root = body;
  engine::Transform* t = body->transform();
  panel->_boxImage._image = UiParts::Rect(t, "_boxImage", {100, 100}, {0, 120})->AddComponent<engine::Image>();
  panel->_infomationText = UiParts::RichLabel(t, "_infomationText", {580, 80}, {0, 30}, 26);
  engine::SceneObject* slider = UiParts::Rect(t, "_SliderCount", {360, 30}, {0, -40});
  slider->AddComponent<engine::Image>();
  panel->_SliderCount = slider->AddComponent<engine::Slider>();
  panel->_ButtonMinus = UiParts::Button(t, "_ButtonMinus", {48, 48}, {-220, -40});
  panel->_ButtonPlus = UiParts::Button(t, "_ButtonPlus", {48, 48}, {220, -40});
  panel->_countText = UiParts::RichLabel(t, "_countText", {200, 36}, {0, -80}, 26);
  panel->_useText = UiParts::RichLabel(t, "_useText", {580, 36}, {0, -120}, 26);
  panel->_ButtonCancel = UiParts::Button(t, "_ButtonCancel", {200, 60}, {-120, -175});
  panel->_TextCancel = UiParts::RichLabel(panel->_ButtonCancel->transform(), "_TextCancel", {200, 60}, {0, 0}, 26);
  panel->_ButtonConfirm = UiParts::Button(t, "_ButtonConfirm", {200, 60}, {120, -175});
  panel->_TextConfirm = UiParts::RichLabel(panel->_ButtonConfirm->transform(), "_TextConfirm", {200, 60}, {0, 0}, 26);
  panel->_closeButton = UiParts::Button(t, "_closeButton", {48, 48}, {290, 180});
}

void UIBoxOpenPanel::Init() {
  // Show calls this each time. Without the guard the listeners would be added again, and one press
  // on a button would act several times.
  if (isInit) return;
  isInit = true;
  // The callbacks hold this reference instead of a bare pointer and ask it on each call, so one
  // that fires after the panel is gone does nothing.
  engine::Ref<UIBoxOpenPanel> self(this);
  // Turns a method without arguments into such a guarded callback.
  auto call = [self](void (UIBoxOpenPanel::*method)()) {
    return [self, method] {
      if (UIBoxOpenPanel* panel = self.Get()) (panel->*method)();
    };
  };
  if (engine::Slider* slider = _SliderCount.Get())
    slider->onValueChanged.Add([self](float value) {
      if (UIBoxOpenPanel* panel = self.Get()) panel->OnValueChangedSlider(value);
    });
  // Gives a button a short press and a repeating hold through one controller. A missing button
  // yields null, so an incomplete layout still works.
  auto holdOn = [&](engine::Button* button, void (UIBoxOpenPanel::*onClick)(),
                    void (UIBoxOpenPanel::*onHold)(float)) -> UICommonLongPressController* {
    if (!button) return nullptr;
    auto* controller = button->sceneObject()->AddComponent<UICommonLongPressController>();
    controller->_Mode = UICommonLongPressController::Mode::Loop;
    controller->_LongPressTimeCount = kHoldThreshold;
    controller->SetOnClickListener(call(onClick));
    controller->SetOnLongPressListener([self, onHold](float elapsed) {
      if (UIBoxOpenPanel* panel = self.Get()) (panel->*onHold)(elapsed);
    });
    return controller;
  };
  _uiMinusButton = holdOn(_ButtonMinus.Get(), &UIBoxOpenPanel::OnClickMinusButton, &UIBoxOpenPanel::OnLongClickMinusButton);
  _uiPlusButton = holdOn(_ButtonPlus.Get(), &UIBoxOpenPanel::OnClickPlusButton, &UIBoxOpenPanel::OnLongClickPlusButton);
  if (engine::Button* confirm = _ButtonConfirm.Get())
    EngineEventExtensions::AddListener(confirm->onClick, call(&UIBoxOpenPanel::OnClickConfirmButton), UISoundType::ButtonClick);
  if (engine::Button* cancel = _ButtonCancel.Get())
    EngineEventExtensions::AddListener(cancel->onClick, call(&UIBoxOpenPanel::Hide), UISoundType::ButtonCancel);
  if (engine::Button* close = _closeButton.Get())
    EngineEventExtensions::AddListener(close->onClick, call(&UIBoxOpenPanel::Hide), UISoundType::PopupClose);
  if (engine::RichTextLabel* use = _useText.Get()) use->SetText(GameStringData::Find2("box_use_confirm03"));
  if (engine::RichTextLabel* cancel = _TextCancel.Get()) cancel->SetText(GameStringData::Find2("popUp_btn_cancel"));
  if (engine::RichTextLabel* confirm = _TextConfirm.Get()) confirm->SetText(GameStringData::Find2("popUp_btn_use"));
}

void UIBoxOpenPanel::Show(const KVNFCopyClass::InvenItem& boxItem,
                          std::function<void(std::int64_t count)> usePackageItem) {
  UsePackageItemCallback = std::move(usePackageItem);
  // When no image was captured the backdrop keeps its former texture.
  if (engine::Texture2D* backdrop = InputCameraFace::Get().CaptureBlurBackGroundImage())
    if (engine::RawImage* raw = _MainCamBackGndRawImage.Get()) raw->SetTexture(backdrop);
  Init();
  const auto row = boxItem.itemData();
  if (_boxImage._image.Get()) {
    // Released even when the item has no row, so that the icon of the box shown before does not
    // stay.
    _boxImage.Release();
    if (row) _boxImage.LoadSpriteAsync(ResourcePathExtensions::GetItemIconPath(*row), nullptr);
  }
  if (engine::RichTextLabel* info = _infomationText.Get()) {
    const std::string name = row ? row->GetItemName() : std::string();
    info->SetText(CompositeFormat::Format(GameStringData::Find2("box_use_confirm01"), {name}) + "\n" +
                  GameStringData::Find2("box_use_confirm02"));
  }
  _boxOpenCount = 1;
  // The system maximum caps only when it is set (above 0); the range never
  // goes below one box nor past what a count holds.
  const std::int64_t systemMax = GameSystemValueData::GetValueByKeystring("Stack_Box_Use_Max");
  // Example: a stack of 500 with a system maximum of 100 offers 100, and with a maximum of 0 it
  // offers all 500. An empty stack logs the warning and offers 1.
  std::int64_t offered = boxItem.Count();
  if (systemMax > 0) offered = std::min(offered, systemMax);
  if (offered < 1) engine::Log::Warning("UIBoxOpenPanel", "stack {} offers one box", boxItem.Count());
  // The clamp is done in 64 bits before the cast, so a huge stack cannot overflow the int.
  _boxMaxCount = static_cast<int>(std::clamp<std::int64_t>(offered, 1, std::numeric_limits<int>::max()));
  if (engine::Slider* slider = _SliderCount.Get()) {
    slider->SetWholeNumbers(true);
    slider->SetMinValue(1);
    slider->SetMaxValue(static_cast<float>(_boxMaxCount));
    // Set without notice, so that preparing the slider does not run OnValueChangedSlider.
    slider->SetValueWithoutNotify(1);
  }
  UpdateOpenCount();
}

void UIBoxOpenPanel::UpdateOpenCount() {
  // A notifying set would call OnValueChangedSlider, which calls this method again.
  if (engine::Slider* slider = _SliderCount.Get()) slider->SetValueWithoutNotify(static_cast<float>(_boxOpenCount));
  if (engine::RichTextLabel* count = _countText.Get())
    count->SetText(CompositeFormat::Format("{0}/{1}", {_boxOpenCount, _boxMaxCount}));
}

// The slider's own maximum counts when there is a slider; without one the limit worked out in Show
// is used.
int UIBoxOpenPanel::SliderMax() const {
  const engine::Slider* slider = _SliderCount.Get();
  return slider ? static_cast<int>(slider->maxValue()) : _boxMaxCount;
}

void UIBoxOpenPanel::ChangeCount(int delta) {
  // Steps past an end stop there: with a maximum of 100, 95 plus 10 gives 100, and 3 minus 10
  // gives 1. The inner max keeps the upper bound at 1 or more, as clamp needs its bounds in order.
  _boxOpenCount = std::clamp(_boxOpenCount + delta, 1, std::max(1, SliderMax()));
  UpdateOpenCount();
}

void UIBoxOpenPanel::OnValueChangedSlider(float value) {
  // Show has set the slider to whole numbers, so the cast drops no fraction.
  _boxOpenCount = static_cast<int>(value);
  UpdateOpenCount();
}

void UIBoxOpenPanel::OnClickPlusButton() {
  if (_boxOpenCount >= _boxMaxCount) return;
  ChangeCount(1);
}

void UIBoxOpenPanel::OnClickMinusButton() {
  if (_boxOpenCount <= 1) return;
  ChangeCount(-1);
}

void UIBoxOpenPanel::OnLongClickPlusButton(float elapsedTime) {
  if (_boxOpenCount >= _boxMaxCount) return;
  // The checker turns the elapsed hold time into a step; 0 means that nothing is due yet and the
  // count stays. Plus and minus share the one checker.
  if (const int amount = _longClickTickChecker.Next(elapsedTime)) ChangeCount(amount);
}

void UIBoxOpenPanel::OnLongClickMinusButton(float elapsedTime) {
  // At one box there is nothing left to take away, so the checker is not even asked.
  if (_boxOpenCount < 2) return;
  if (const int amount = _longClickTickChecker.Next(elapsedTime)) ChangeCount(-amount);
}

void UIBoxOpenPanel::OnClickConfirmButton() {
  // The action runs once: it is taken out before it runs.
  const std::function<void(std::int64_t)> use = std::move(UsePackageItemCallback);
  // A moved-from std::function may still hold something, so it is emptied explicitly. A second
  // confirm then finds no action to run.
  UsePackageItemCallback = nullptr;
  if (use) use(_boxOpenCount);
  Hide();
}

void UIBoxOpenPanel::Hide() {
  // The object's id is read and reported before the panel itself is released.
  MirelAddressables::OnDestroySceneObject(sceneObject()->GetInstanceID());
  ReleaseDefault();
}

bool UIBoxOpenPanel::IsShow() const { return sceneObject()->activeInHierarchy(); }

// Covers a panel that is destroyed without going through Hide.
void UIBoxOpenPanel::OnDestroy() { MirelAddressables::OnDestroySceneObject(sceneObject()->GetInstanceID()); }
