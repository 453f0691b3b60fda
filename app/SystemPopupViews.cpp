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
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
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
// Beside the label: the plain item icon, and the item-count group (icon and
// count) a costed button shows instead.
struct ActionButton {
  engine::Button* button = nullptr;
  engine::RichTextLabel* label = nullptr;
  std::vector<engine::Ref<engine::Image>> plates;
  engine::Image* icon = nullptr;
  engine::HorizontalLayoutGroup* count = nullptr;
  engine::Image* countIcon = nullptr;
  engine::RichTextLabel* countText = nullptr;
};

ActionButton MakeActionButton(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject* object = Child(parent, name);
  ActionButton made;
  made.plates.emplace_back(ChildWith<engine::Image>(*object, "Blue"));
  made.plates.emplace_back(ChildWith<engine::Image>(*object, "Red"));
  made.button = object->AddComponent<engine::Button>();
  made.label = ChildWith<engine::RichTextLabel>(*object, "Text");
  made.icon = ChildWith<engine::Image>(*object, "Icon");
  engine::SceneObject* count = Child(*object, "ItemCount");
  made.count = count->AddComponent<engine::HorizontalLayoutGroup>();
  made.countIcon = ChildWith<engine::Image>(*count, "Icon");
  made.countText = ChildWith<engine::RichTextLabel>(*count, "Count");
  return made;
}

// The ask-again toggle under the object that shows or hides it, with its
// caption.
void MakeAskToggle(UIPopupView& view, engine::SceneObject& root) {
  engine::SceneObject* ask = Child(root, "AskAgain");
  engine::SceneObject* box = Child(*ask, "AskToggle");
  auto* check = ChildWith<engine::Image>(*box, "Check");
  box->AddComponent<engine::Image>();
  auto* toggle = box->AddComponent<engine::Toggle>();
  toggle->SetGraphic(check);
  view._askToggle = toggle;
  view.acAskText = ChildWith<engine::RichTextLabel>(*ask, "AskText");
}

// The rich text entry with its typed text and placeholder.
void MakeRichInput(UIPopupView& view, engine::SceneObject& root) {
  engine::SceneObject* field = Child(root, "RichTextInputField");
  field->AddComponent<engine::Image>();
  auto* input = field->AddComponent<engine::RichTextInputField>();
  input->SetTextComponent(ChildWith<engine::RichTextLabel>(*field, "Text"));
  auto* placeholder = ChildWith<engine::RichTextLabel>(*field, "Placeholder");
  input->SetPlaceholder(placeholder);
  view._richTextInputField = input;
  view._richTextInputFieldPlaceHolder = placeholder;
}

// The middle cost area, the rank-up strip and the attached template's
// place.
void MakeMiddleParts(UIPopupView& view, engine::SceneObject& root) {
  engine::SceneObject* middle = Child(root, "MiddlePoint");
  view._middlePoint = middle;
  view._middlePointTitleText = ChildWith<engine::RichTextLabel>(*middle, "Title");
  view._middleItemImage = ChildWith<engine::Image>(*middle, "Icon");
  view._middlePointText = ChildWith<engine::RichTextLabel>(*middle, "Point");
  engine::SceneObject* evolution = Child(root, "ServantEvolution");
  view._servantEvolution = evolution;
  view._leftRankLvl = ChildWith<engine::RichTextLabel>(*evolution, "LeftRank");
  view._rightRankLvl = ChildWith<engine::RichTextLabel>(*evolution, "RightRank");
  view._attachTemplateParent = Child(root, "AttachTemplate")->transform();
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
  view->_negativeBtnIconImage = negative.icon;
  view->_negativeBtnItemCount = negative.count;
  view->_negativeBtnItemCountIconImg = negative.countIcon;
  view->_negativeBtnItemCountText = negative.countText;
  ActionButton neutral = MakeActionButton(*buttons, "Neutral");
  view->_nuturalBtn = neutral.button;
  view->_nuturalBtnText = neutral.label;
  view->_nuturalBtnColor = std::move(neutral.plates);
  view->_nuturalBtnIconImage = neutral.icon;
  ActionButton positive = MakeActionButton(*buttons, "Positive");
  view->_positiveBtn = positive.button;
  view->_positiveBtnText = positive.label;
  view->_positiveBtnColor = std::move(positive.plates);
  view->_positiveBtnIconImage = positive.icon;
  view->_positiveBtnItemCount = positive.count;
  view->_positiveBtnItemCountIconImg = positive.countIcon;
  view->_positiveBtnItemCountText = positive.countText;
  MakeAskToggle(*view, *root);
  MakeRichInput(*view, *root);
  MakeMiddleParts(*view, *root);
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
