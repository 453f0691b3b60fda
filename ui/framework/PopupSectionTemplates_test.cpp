// The popup window and its sections built by the client's own template
// builders (the ones the sample bundle set names), not by test templates.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/framework/ContextPopupCalculators.h"
#include "ui/framework/ContextPopupItemIcon.h"
#include "ui/framework/ContextPopupItemSwitch.h"
#include "ui/framework/ContextPopupAttachTemplate.h"
#include "ui/framework/ContextPopupOwnedExpendables.h"
#include "ui/framework/ContextPopupPowerUpGuide.h"
#include "ui/framework/ContextPopupSlider.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ContextPopupTextField.h"
#include "ui/framework/ContextPopupToggle.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/UIViewAttachTemplate.h"
#include "ui/framework/UIViewCalculators.h"
#include "ui/framework/UIViewItemIcon.h"
#include "ui/framework/UIViewItemSwitch.h"
#include "ui/framework/UIViewOwnedExpendables.h"
#include "ui/framework/UIViewPowerUpGuide.h"
#include "ui/framework/UIViewSlider.h"
#include "ui/framework/UIViewText.h"
#include "ui/framework/UIViewTextField.h"
#include "ui/framework/UIViewToggle.h"
#include "ui/framework/testing/RecordingPopupItemSlot.h"
#include "ui/framework/testing/StringFixture.h"
#include "ui/framework/testing/UITestBed.h"

namespace popup_section_templates_test {

using namespace UI::Common::PopupWindow;
using Shortcut::Popup::UIPopupOpen;

class ClientPopupTemplates : public ui_test::UITestBed {
 protected:
  template <class TView>
  void Add(const std::string& folder) {
    AddTemplate(folder + TView::kBuilder + ".template", TView::kBuilder,
                [](engine::SceneObject& root) { TView::BuildTemplate(root); });
  }

  void SetUp() override {
    UITestBed::SetUp();
    strings = std::make_unique<ui_test::StringFixture>(R"([
        {"key": "greeting", "text": "Hello"},
        {"key": "comn_max_rate", "text": "{0}/{1}"},
        {"key": "comn_plus10", "text": "+10"},
        {"key": "comn_max", "text": "Max"},
        {"key": "chat_ui_label_bank", "text": "Owned"},
        {"key": "guide_enchant", "text": "Enchant"}])",
        std::initializer_list<ui_test::StringFixture::Table>{
            {"GameItemData", R"([{"Key": 7, "icon": "UI/icon"}])"},
            {"GameContentsGuideData", R"([{"key": 3, "icon": "UI/guide", "icon_name": "guide_enchant"}])"}});
    const std::string popup = "GUI/Templates/Common/Popup/";
    Add<UIPopupWindow>(popup);
    Add<UIPopupButton>(popup);
    const std::string sections = popup + "Contents/";
    Add<UIViewText>(sections);
    Add<UIViewTextField>(sections);
    Add<UIViewToggle>(sections);
    Add<UIViewSlider>(sections);
    Add<UIViewItemIcon>(sections);
    Add<UIViewItemSwitch>(sections);
    Add<UIViewOwnedExpendables>(sections);
    Add<UIViewPowerUpGuide>(sections);
    Add<UIViewAttachTemplate>(sections);
    Add<UIViewCalculators>(sections);
    AddTemplate("GUI/Templates/Test/Status.template", "Status", [](engine::SceneObject&) {});
    items.makeSlot = [this](engine::Transform* parent) {
      ui_test::RecordingPopupItemSlot* slot = ui_test::RecordingPopupItemSlot::Make(parent);
      slots.push_back(slot);
      return slot;
    };
    items.haveInvenItemCounts[7] = 12;
    Pack();
  }
  void TearDown() override {
    strings.reset();
    UITestBed::TearDown();
  }

  static UIPopupWindow* Window() { return UIPopupWindow::Get(); }

  std::unique_ptr<ui_test::StringFixture> strings;
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  std::vector<ui_test::RecordingPopupItemSlot*> slots;
  std::vector<std::string> log;
};

TEST_F(ClientPopupTemplates, EverySectionKindOpensInTheWindowWithItsPartsWired) {
  auto node = UIPopupOpen::Get();
  node->AddContens<ContextPopupText>()->SetMiddleSizeByKey("greeting");
  node->AddContens<ContextPopupToggle>()->SetMiddleSize("again")->AddOnToggle(
      [this](bool on) { log.push_back(on ? "toggle on" : "toggle off"); }, false);
  node->AddContens<ContextPopupTextField>()->Set("name", [this](const std::string& text) {
    log.push_back("typed " + text);
    return text;
  });
  node->AddContens<ContextPopupSlider>()->Set(1, 10, 4, [this](std::int64_t v) { log.push_back("slider " + std::to_string(v)); });
  node->AddContens<ContextPopupOwnedExpendables>()->Set(7);
  node->AddButton(UIPopupButtonType::Confirm);
  node->Execute();
  ASSERT_NE(Window(), nullptr);
  ASSERT_EQ(Window()->Contents().size(), 5u);

  EXPECT_EQ(UIViewText::Get()->_label->text(), "Hello");
  UIViewToggle* toggle = UIViewToggle::Get();
  EXPECT_EQ(toggle->_label->text(), "again");
  toggle->_toggle->SetToggle(true, true);
  UIViewTextField* field = UIViewTextField::Get();
  EXPECT_EQ(field->_placeholder->text(), "name");
  field->_inputField->SetText("mira");
  UIViewSlider* slider = UIViewSlider::Get();
  EXPECT_EQ(slider->_countText->text(), "4/10");
  EXPECT_EQ(slider->_plus10Text->text(), "+10");
  EXPECT_EQ(slider->_maxText->text(), "Max");
  slider->_plusButton->onClick.Invoke();
  UIViewOwnedExpendables* owned = UIViewOwnedExpendables::Get();
  EXPECT_EQ(owned->_titleText->text(), "Owned");
  EXPECT_EQ(owned->_countText->text(), "12");
  EXPECT_EQ(log, (std::vector<std::string>{"toggle on", "typed mira", "slider 5"}));
}

// A pooled attach section given a second request before a close keeps one
// instance: the later one replaces the earlier.
TEST_F(ClientPopupTemplates, AReusedAttachSectionHoldsOneInstance) {
  auto node = UIPopupOpen::Get();
  node->AddContens<ContextPopupAttachTemplate>()->Set("GUI/Templates/Test/Status.template");
  node->Execute();
  frames.Step(10);
  UIViewAttachTemplate* view = UIViewAttachTemplate::Get();
  ASSERT_NE(view, nullptr);
  engine::SceneObject* first = view->Attached();
  ASSERT_NE(first, nullptr);
  auto again = std::make_shared<ContextPopupAttachTemplate>();
  again->Set("GUI/Templates/Test/Status.template");
  view->OnSetContext(again);
  view->OnSetContext(again);
  frames.Step(10);
  ASSERT_NE(view->Attached(), nullptr);
  EXPECT_NE(view->Attached(), first);
  EXPECT_EQ(view->transform()->childCount(), 1);
}

TEST_F(ClientPopupTemplates, SectionsStackTopDownAndButtonsStandSideBySide) {
  auto node = UIPopupOpen::Get();
  for (const char* text : {"first", "second", "third"}) node->AddContens<ContextPopupText>()->SetMiddleSize(text);
  node->AddButton(UIPopupButtonType::Cancel);
  node->AddButton(UIPopupButtonType::Confirm);
  node->Execute();
  frames.Step();
  ASSERT_NE(Window(), nullptr);
  std::vector<float> ys;
  for (auto& ref : Window()->Contents()) ys.push_back(ref->transform()->position().y);
  ASSERT_EQ(ys.size(), 3u);
  EXPECT_GT(ys[0], ys[1]);
  EXPECT_GT(ys[1], ys[2]);
  ASSERT_EQ(Window()->Buttons().size(), 2u);
  EXPECT_LT(Window()->Buttons()[0]->transform()->position().x, Window()->Buttons()[1]->transform()->position().x);
}

TEST_F(ClientPopupTemplates, TheItemSectionsShowTheirItemsInTheInventorysIcons) {
  auto node = UIPopupOpen::Get();
  node->AddContens<ContextPopupItemIcon>()->SetKey(7, 3)->SetKey(9, 1);
  node->AddContens<ContextPopupItemSwitch>()->SetKeys(7, 9);
  node->Execute();
  ASSERT_NE(UIViewItemIcon::Get(), nullptr);
  ASSERT_NE(UIViewItemSwitch::Get(), nullptr);
  // The item section makes its icons as its items come, the switch its two
  // with its template.
  ASSERT_EQ(slots.size(), 4u);
  std::vector<std::string> shown;
  for (auto* slot : slots)
    for (const std::string& s : slot->shown) shown.push_back(s);
  EXPECT_EQ(shown, (std::vector<std::string>{"7 x3 preset 0", "9 x1 preset 0", "7 x1 preset 2", "9 x1 preset 2"}));
}

TEST_F(ClientPopupTemplates, TheGuideAndTheCalculatorMakeTheirWidgetsUnderTheirOwnParts) {
  std::int64_t reported = -1;
  auto node = UIPopupOpen::Get();
  node->AddContens<ContextPopupPowerUpGuide>()->Set({3});
  node->AddContens<ContextPopupCalculators>()
      ->Set("Count", 0, 500, [&](std::int64_t v, auto&) { reported = v; })
      ->AddItemPresetBlue("Cost", 40, 7);
  node->Execute();
  UIViewPowerUpGuide* guide = UIViewPowerUpGuide::Get();
  ASSERT_NE(guide, nullptr);
  ASSERT_EQ(guide->IconCount(), 1);
  UIContentGuideIcon* icon = guide->_root->transform()->GetChild(0)->sceneObject()->GetComponent<UIContentGuideIcon>();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->_name->text(), "Enchant");
  EXPECT_NE(icon->_button.Get(), nullptr);

  UIViewCalculators* calc = UIViewCalculators::Get();
  ASSERT_NE(calc, nullptr);
  EXPECT_EQ(calc->_titleText->text(), "Count");
  ASSERT_EQ(calc->_digitButtons.size(), 10u);
  ASSERT_EQ(calc->_sumButtons.size(), 3u);
  calc->_digitButtons[7]->onClick.Invoke();
  EXPECT_EQ(calc->ValueText(), "07");
  calc->_sumButtons[1]->onClick.Invoke();
  EXPECT_EQ(reported, 107);
  ASSERT_EQ(calc->_rowParent->transform()->childCount(), 1);
  auto* row = calc->_rowParent->transform()->GetChild(0)->sceneObject()->GetComponent<UIViewCalculatorsItem>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_title->text(), "Cost");
  EXPECT_EQ(row->_value->text(), "40");
}

}  // namespace popup_section_templates_test
