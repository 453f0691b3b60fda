/*
 * Builds small scene trees in code for the popup window, its button and its content sections, and
 * hands each builder to the test bed under a template path. A builder adds the view component to
 * the root it is given, makes the children through Child, ChildWith and ChildButton, and stores
 * the results straight into the view's fields. The bed gives the root its rect transform before
 * the builder runs, so the builders add none to it. The helpers all go through Child, which gives
 * the children theirs.
 */
#include "ui/framework/testing/PopupWindowTemplates.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/UIViewCalculators.h"
#include "ui/framework/UIViewOwnedExpendables.h"
#include "ui/framework/UIViewSlider.h"
#include "ui/framework/UIViewTextField.h"
#include "ui/framework/UIViewText.h"
#include "ui/framework/UIViewToggle.h"
#include "ui/framework/testing/UITestBed.h"

namespace ui_test {

// Creates the object with its rect transform already in place, under the parent's transform. The
// window builder relies on this when it calls RectTransform::Of on a fresh child.
engine::SceneObject* Child(engine::SceneObject& parent, const std::string& name) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent.transform());
}

// Image and button share one object, and just the button is returned; the image is reached through
// that object.
engine::Button* ChildButton(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject* o = Child(parent, name);
  o->AddComponent<engine::Image>();
  return o->AddComponent<engine::Button>();
}

// Call this before the bed's Pack, which bundles the templates added so far. The paths and root
// names given here are what the bundle lists, so they must match what the code under test asks
// for.
void AddPopupWindowTemplates(UITestBed& bed) {
  using namespace UI::Common::PopupWindow;
  bed.AddTemplatePublic("GUI/Templates/Common/Popup/UIPopupWindow.template", "UIPopupWindow", [](engine::SceneObject& root) {
    auto* window = root.AddComponent<UIPopupWindow>();
    // Two close buttons are wired, so code that walks the list meets more than one entry.
    window->_closeButtons = {ChildButton(root, "Close0"), ChildButton(root, "Close1")};
    window->_background = Child(root, "Background");
    // The icon, title and information mark hang under the bar and not under the root, so they
    // belong to the bar's subtree.
    engine::SceneObject* bar = Child(root, "TitleBar");
    window->_titleBar = bar;
    window->_titleIcon = ChildWith<engine::Image>(*bar, "TitleIcon");
    window->_titleText = ChildWith<engine::RichTextLabel>(*bar, "Title");
    window->_informationIcon = Child(*bar, "Info");
    // The content area and the button row are held as rect transforms, not as objects, hence the
    // Of calls.
    window->_contentArea = engine::RectTransform::Of(Child(root, "Contents"));
    window->_buttonRow = engine::RectTransform::Of(Child(root, "Buttons"));
  });
  // Image and button sit on the root itself, so the whole template is the clickable part. The cost
  // parts nest in two groups, Cost holding Icon and Need, and Need holding Count, so the count can
  // be hidden without the icon. Name stays directly under the root, outside both groups.
  bed.AddTemplatePublic("GUI/Templates/Common/Popup/UIPopupButton.template", "UIPopupButton", [](engine::SceneObject& root) {
    auto* view = root.AddComponent<UIPopupButton>();
    view->_background = root.AddComponent<engine::Image>();
    view->_button = root.AddComponent<engine::Button>();
    engine::SceneObject* cost = Child(root, "Cost");
    view->_itemCostGroup = cost;
    view->_costItemIcon = ChildWith<engine::Image>(*cost, "Icon");
    engine::SceneObject* need = Child(*cost, "Need");
    view->_needCountGroup = need;
    view->_needCountText = ChildWith<engine::RichTextLabel>(*need, "Count");
    view->_nameText = ChildWith<engine::RichTextLabel>(root, "Name");
  });
  // The label sits on the root next to the view, so this template has no children.
  bed.AddTemplatePublic("GUI/Templates/Common/Popup/Contents/UIViewText.template", "UIViewText", [](engine::SceneObject& root) {
    auto* view = root.AddComponent<UIViewText>();
    view->_label = root.AddComponent<engine::RichTextLabel>();
  });
  // Input and placeholder are siblings under the root; the placeholder is not a child of the input
  // field.
  bed.AddTemplatePublic("GUI/Templates/Common/Popup/Contents/UIViewTextField.template", "UIViewTextField",
                        [](engine::SceneObject& root) {
                          auto* view = root.AddComponent<UIViewTextField>();
                          view->_inputField = ChildWith<engine::InputField>(root, "Input");
                          view->_placeholder = ChildWith<engine::RichTextLabel>(root, "Placeholder");
                        });
  // The toggle is the framework's ElementToggle, not an engine component, and it gets a bare
  // object with no parts of its own.
  bed.AddTemplatePublic("GUI/Templates/Common/Popup/Contents/UIViewToggle.template", "UIViewToggle",
                        [](engine::SceneObject& root) {
                          auto* view = root.AddComponent<UIViewToggle>();
                          view->_label = ChildWith<engine::RichTextLabel>(root, "Label");
                          view->_toggle = ChildWith<Core::UI::View::Element::ElementToggle>(root, "Toggle");
                        });
  // Slider and count text come with four separate buttons, each on its own child named after its
  // field.
  bed.AddTemplatePublic("GUI/Templates/Common/Popup/Contents/UIViewSlider.template", "UIViewSlider",
                        [](engine::SceneObject& root) {
                          auto* view = root.AddComponent<UIViewSlider>();
                          view->_slider = ChildWith<engine::Slider>(root, "Slider");
                          view->_countText = ChildWith<engine::RichTextLabel>(root, "Count");
                          view->_plus10Button = ChildButton(root, "Plus10");
                          view->_maxButton = ChildButton(root, "Max");
                          view->_minusButton = ChildButton(root, "Minus");
                          view->_plusButton = ChildButton(root, "Plus");
                        });
  bed.AddTemplatePublic("GUI/Templates/Common/Popup/Contents/UIViewOwnedExpendables.template", "UIViewOwnedExpendables",
                        [](engine::SceneObject& root) {
                          auto* view = root.AddComponent<UIViewOwnedExpendables>();
                          view->_titleText = ChildWith<engine::RichTextLabel>(root, "Title");
                          view->_icon = ChildWith<engine::Image>(root, "Icon");
                          view->_countText = ChildWith<engine::RichTextLabel>(root, "Count");
                        });
  bed.AddTemplatePublic("GUI/Templates/Common/Popup/Contents/UIViewCalculators.template", "UIViewCalculators",
                        [](engine::SceneObject& root) {
                          auto* view = root.AddComponent<UIViewCalculators>();
                          // Keep the ascending order: a button's index in the list equals the
                          // digit in its name, so entry 7 is "Digit7".
                          for (int i = 0; i < 10; ++i) view->_digitButtons.emplace_back(ChildButton(root, "Digit" + std::to_string(i)));
                          // These run from "Sum0" to "Sum2"; the number is the place in the list,
                          // not an amount.
                          for (int i = 0; i < 3; ++i) view->_sumButtons.emplace_back(ChildButton(root, "Sum" + std::to_string(i)));
                          view->_clearButton = ChildButton(root, "Clear");
                          view->_backButton = ChildButton(root, "Back");
                          view->_maxButton = ChildButton(root, "Max");
                          view->_plusButton = ChildButton(root, "Plus");
                          view->_minusButton = ChildButton(root, "Minus");
                          view->_valueText = ChildWith<engine::RichTextLabel>(root, "Value");
                          view->_titleText = ChildWith<engine::RichTextLabel>(root, "Title");
                        });
}

}  // namespace ui_test
