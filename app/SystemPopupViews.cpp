#include "app/SystemPopupViews.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UICanvasControl.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupView.h"

namespace {

constexpr const char* kSystemPopupViewsTag = "SystemPopupViews";

engine::SceneObject* Child(engine::SceneObject& parent, const std::string& name) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent.transform());
}

template <class T>
T* ChildWith(engine::SceneObject& parent, const std::string& name) {
  return Child(parent, name)->AddComponent<T>();
}

// A button with its label and its colour plates (index 0 blue, 1 red, as
// PopupDataContext::BUTTON_COLOR counts them).
struct ActionButton {
  engine::Button* button = nullptr;
  engine::RichTextLabel* label = nullptr;
  std::vector<engine::Ref<engine::Image>> plates;
};

ActionButton MakeActionButton(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject* object = Child(parent, name);
  ActionButton made;
  made.plates.emplace_back(ChildWith<engine::Image>(*object, "Blue"));
  made.plates.emplace_back(ChildWith<engine::Image>(*object, "Red"));
  made.button = object->AddComponent<engine::Button>();
  made.label = ChildWith<engine::RichTextLabel>(*object, "Text");
  return made;
}

engine::Button* MakePlainButton(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject* object = Child(parent, name);
  object->AddComponent<engine::Image>();
  return object->AddComponent<engine::Button>();
}

engine::SceneObject* MakeSystemCanvas(engine::SceneObject* parent) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(
      SystemPopupViews::kSystemCanvasName, parent ? parent->transform() : nullptr);
  auto* canvas = object->AddComponent<engine::Canvas>();
  auto* control = object->AddComponent<UICanvasControl>();
  control->_Canvas = canvas;
  UIManager::_SystemCanvas = canvas;
  UIManager::_SystemCanvasObject = object;
  return object;
}

}  // namespace

UIPopupView* SystemPopupViews::BuildView(const char* name, engine::Transform* parent) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  auto* view = root->AddComponent<UIPopupView>();
  // The backdrop first, so that everything else lies over it.
  view->_backGroundRawImage = ChildWith<engine::RawImage>(*root, "Dim");
  view->_backgroundButton = MakePlainButton(*root, "Backdrop");
  view->_poupTypeIcon = Child(*root, "TypeIcon");
  view->_popupTypeIconImg = view->_poupTypeIcon->AddComponent<engine::Image>();
  view->_titleObj = Child(*root, "Title");
  view->_titleIconImg = ChildWith<engine::Image>(*view->_titleObj, "TitleIcon");
  view->_titleText = ChildWith<engine::RichTextLabel>(*view->_titleObj, "TitleText");
  view->_closeButton = MakePlainButton(*root, "Close");
  view->_mainContentsText = ChildWith<engine::RichTextLabel>(*root, "MainContents");
  view->_subContentsText = ChildWith<engine::RichTextLabel>(*root, "SubContents");
  view->_inputFieldSmall = ChildWith<engine::InputField>(*root, "InputFieldSmall");
  view->_timeoutText = ChildWith<engine::RichTextLabel>(*root, "Timeout");
  engine::SceneObject* buttons = Child(*root, "Buttons");
  view->_buttonsHorizontalLayoutGroup = buttons->AddComponent<engine::HorizontalLayoutGroup>();
  ActionButton negative = MakeActionButton(*buttons, "Negative");
  view->_negativeBtn = negative.button;
  view->_negativeBtnText = negative.label;
  view->_negativeBtnColor = std::move(negative.plates);
  ActionButton neutral = MakeActionButton(*buttons, "Neutral");
  view->_nuturalBtn = neutral.button;
  view->_nuturalBtnText = neutral.label;
  view->_nuturalBtnColor = std::move(neutral.plates);
  ActionButton positive = MakeActionButton(*buttons, "Positive");
  view->_positiveBtn = positive.button;
  view->_positiveBtnText = positive.label;
  view->_positiveBtnColor = std::move(positive.plates);
  root->SetActive(false);
  return view;
}

void SystemPopupViews::Install(engine::SceneObject* parent) {
  if (UIPopupManager::IsLoaded()) return;
  engine::SceneObject* system = UIManager::_SystemCanvasObject.Get();
  if (!system) system = MakeSystemCanvas(parent);
  UIPopupView* title = BuildView("UIPopupView", system->transform());
  UIPopupView* left = BuildView("UIPopupViewLeftAlaram", system->transform());
  UIPopupManager::Init(title, left);
  engine::Log::Info(kSystemPopupViewsTag, "the message-box views are ready");
}
