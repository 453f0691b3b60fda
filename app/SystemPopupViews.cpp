/*
 * Builds the message-box views in code and hands them to UIPopupManager. Install finds or makes
 * the system canvas, calls BuildView twice and passes both results to Init. BuildView creates a
 * tree of scene objects, partly through the Make helpers, and stores a pointer to the parts in the
 * view's fields, which is how the view reaches them later. A part that is created but not assigned
 * to its field stays out of the view's reach.
 */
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
#include "ui/framework/UIRaycasters.h"
#include "ui/framework/UiParts.h"

namespace {

constexpr const char* kSystemPopupViewsTag = "SystemPopupViews";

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

// Builds the parts under a new child of `parent`; the returned struct only points to them, so the
// caller has to copy the pointers into the view before it goes out of scope.
ActionButton MakeActionButton(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject* object = UiParts::Rect(parent.transform(), name);
  ActionButton made;
  // The position in the vector is the colour number: plates[0] is blue and plates[1] is red.
  // Swapping these two lines would swap the colours of all three buttons.
  made.plates.emplace_back(UiParts::Image(object->transform(), "Blue"));
  made.plates.emplace_back(UiParts::Image(object->transform(), "Red"));
  made.button = object->AddComponent<engine::Button>();
  made.label = UiParts::RichLabel(object->transform(), "Text");
  made.icon = UiParts::Image(object->transform(), "Icon");
  // The group has an "Icon" child of its own, apart from the button's "Icon", so the costed look
  // and the plain look can be switched separately.
  engine::SceneObject* count = UiParts::Rect(object->transform(), "ItemCount");
  made.count = count->AddComponent<engine::HorizontalLayoutGroup>();
  made.countIcon = UiParts::Image(count->transform(), "Icon");
  made.countText = UiParts::RichLabel(count->transform(), "Count");
  return made;
}

// The ask-again toggle under the object that shows or hides it, with its
// caption.
void MakeAskToggle(UIPopupView& view, engine::SceneObject& root) {
  // Box and caption share this parent, so switching it off hides both. The toggle must stay a
  // direct child of it, since the object to hide is reached as the toggle's parent.
  engine::SceneObject* ask = UiParts::Rect(root.transform(), "AskAgain");
  engine::SceneObject* box = UiParts::Rect(ask->transform(), "AskToggle");
  auto* check = UiParts::Image(box->transform(), "Check");
  box->AddComponent<engine::Image>();
  auto* toggle = box->AddComponent<engine::Toggle>();
  toggle->SetGraphic(check);
  view._askToggle = toggle;
  view.acAskText = UiParts::RichLabel(ask->transform(), "AskText");
}

// The rich text entry with its typed text and placeholder.
void MakeRichInput(UIPopupView& view, engine::SceneObject& root) {
  engine::SceneObject* field = UiParts::Rect(root.transform(), "RichTextInputField");
  field->AddComponent<engine::Image>();
  auto* input = field->AddComponent<engine::RichTextInputField>();
  input->SetTextComponent(UiParts::RichLabel(field->transform(), "Text"));
  auto* placeholder = UiParts::RichLabel(field->transform(), "Placeholder");
  // The label is given to the field and also kept in the view, because its text changes with each
  // request.
  input->SetPlaceholder(placeholder);
  view._richTextInputField = input;
  view._richTextInputFieldPlaceHolder = placeholder;
}

// The middle cost area, the rank-up strip and the attached template's
// place.
void MakeMiddleParts(UIPopupView& view, engine::SceneObject& root) {
  // Title, icon and text hang under one object, as do the two rank labels below, so that each
  // group can be shown or hidden as a whole.
  engine::SceneObject* middle = UiParts::Rect(root.transform(), "MiddlePoint");
  view._middlePoint = middle;
  view._middlePointTitleText = UiParts::RichLabel(middle->transform(), "Title");
  view._middleItemImage = UiParts::Image(middle->transform(), "Icon");
  view._middlePointText = UiParts::RichLabel(middle->transform(), "Point");
  engine::SceneObject* evolution = UiParts::Rect(root.transform(), "ServantEvolution");
  view._servantEvolution = evolution;
  view._leftRankLvl = UiParts::RichLabel(evolution->transform(), "LeftRank");
  view._rightRankLvl = UiParts::RichLabel(evolution->transform(), "RightRank");
  // Left empty here. The view keeps the transform, under which a template can be attached.
  view._attachTemplateParent = UiParts::Rect(root.transform(), "AttachTemplate")->transform();
}

// Used for the backdrop and the close button, which have neither label nor colour plates.
engine::Button* MakePlainButton(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject* object = UiParts::Rect(parent.transform(), name);
  object->AddComponent<engine::Image>();
  return object->AddComponent<engine::Button>();
}

// A null `parent` gives a null transform, which puts the canvas at the top level.
engine::SceneObject* MakeSystemCanvas(engine::SceneObject* parent) {
  engine::SceneObject* object = UiParts::Rect(parent ? parent->transform() : nullptr, SystemPopupViews::kSystemCanvasName);
  auto* canvas = object->AddComponent<engine::Canvas>();
  // The boxes' buttons and backdrop answer taps through the canvas's own
  // raycaster, which the controller switches with the canvas.
  engine::Behaviour* raycaster = UIRaycasters::AddTo(object, nullptr);
  auto* control = object->AddComponent<UICanvasControl>();
  control->_Canvas = canvas;
  control->_CanvasRaycater = raycaster;
  // Publishes the canvas to the rest of the UI. Install looks at _SystemCanvasObject before it
  // calls this function, so setting it also keeps a second canvas from being made.
  UIManager::_SystemCanvas = canvas;
  UIManager::_SystemCanvasObject = object;
  UIManager::_SystemCanvasRaycaster = raycaster;
  return object;
}

}  // namespace

// Returns a view with its parts assigned but with no request to show. The parts are siblings under
// `root`, and later siblings lie over earlier ones, so the order of creation matters.
UIPopupView* SystemPopupViews::BuildView(const char* name, engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, name);
  auto* view = root->AddComponent<UIPopupView>();
  // The backdrop first, so that everything else lies over it.
  view->_backGroundRawImage = UiParts::Rect(root->transform(), "Dim")->AddComponent<engine::RawImage>();
  view->_backgroundButton = MakePlainButton(*root, "Backdrop");
  view->_poupTypeIcon = UiParts::Rect(root->transform(), "TypeIcon");
  view->_popupTypeIconImg = view->_poupTypeIcon->AddComponent<engine::Image>();
  // Icon and text are children of the title object, so hiding that object removes the whole title
  // line.
  view->_titleObj = UiParts::Rect(root->transform(), "Title");
  view->_titleIconImg = UiParts::Image(view->_titleObj->transform(), "TitleIcon");
  view->_titleText = UiParts::RichLabel(view->_titleObj->transform(), "TitleText");
  view->_closeButton = MakePlainButton(*root, "Close");
  view->_mainContentsText = UiParts::RichLabel(root->transform(), "MainContents");
  view->_subContentsText = UiParts::RichLabel(root->transform(), "SubContents");
  view->_inputFieldSmall = UiParts::Rect(root->transform(), "InputFieldSmall")->AddComponent<engine::InputField>();
  view->_timeoutText = UiParts::RichLabel(root->transform(), "Timeout");
  engine::SceneObject* buttons = UiParts::Rect(root->transform(), "Buttons");
  view->_buttonsHorizontalLayoutGroup = buttons->AddComponent<engine::HorizontalLayoutGroup>();
  // The three buttons are created in the order negative, neutral, positive, which is the sibling
  // order the layout group has to work with.
  ActionButton negative = MakeActionButton(*buttons, "Negative");
  view->_negativeBtn = negative.button;
  view->_negativeBtnText = negative.label;
  // The plates are moved, so negative.plates must not be read after this; the other members are
  // plain pointers and are copied.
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
  // Switched off last, when the parts are in place. The view stays hidden until a request opens
  // it.
  root->SetActive(false);
  return view;
}

void SystemPopupViews::Install(engine::SceneObject* parent) {
  // The popup manager's state is the guard, so a second call neither builds more views nor
  // replaces the ones in use.
  if (UIPopupManager::IsLoaded()) return;
  engine::SceneObject* system = UIManager::_SystemCanvasObject.Get();
  // When a canvas is already known the views go onto it and `parent` is not used.
  if (!system) system = MakeSystemCanvas(parent);
  UIPopupView* title = BuildView("UIPopupView", system->transform());
  UIPopupView* left = BuildView("UIPopupViewLeftAlaram", system->transform());
  // The centre view goes first and is the one View(0) gives back. Both must be complete by now,
  // because a box requested before the views existed can open as part of this call.
  UIPopupManager::Init(title, left);
  engine::Log::Info(kSystemPopupViewsTag, "the message-box views are ready");
}
