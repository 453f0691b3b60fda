#include "ui/framework/UIPopupWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/framework/ContextPopupCalculators.h"
#include "ui/framework/ContextPopupItemIcon.h"
#include "ui/framework/ContextPopupSlider.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ContextPopupTextField.h"
#include "ui/framework/ContextPopupToggle.h"
#include "ui/framework/Manager.h"
#include "ui/framework/MirelBackEventManager.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupOpen.h"
#include "net/connector/records/shared_items.pb.h"
#include "ui/framework/UIViewCalculators.h"
#include "ui/framework/UIViewSlider.h"
#include "ui/framework/UIViewText.h"
#include "ui/framework/UIViewTextField.h"
#include "ui/framework/UIViewToggle.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/testing/StringFixture.h"
#include "ui/framework/testing/UITestBed.h"

namespace popup_window_test {

using namespace UI::Common::PopupWindow;
using Shortcut::Popup::UIPopupOpen;

class PopupWindow : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    strings = std::make_unique<ui_test::StringFixture>(R"([
        {"key": "popUp_btn_confirm", "text": "OK"},
        {"key": "popUp_btn_cancel", "text": "Cancel"},
        {"key": "comn_count", "text": "x{0}"},
        {"key": "comn_max_rate", "text": "{0}/{1}"},
        {"key": "chat_ui_label_bank", "text": "Owned"},
        {"key": "greeting", "text": "Hello"}])",
        std::initializer_list<ui_test::StringFixture::Table>{{"GameItemData", R"([{"Key": 7, "icon": "UI/icon"}])"}});
    ui_test::AddPopupWindowTemplates(*this);
    Pack();
  }
  void TearDown() override {
    strings.reset();
    UITestBed::TearDown();
  }

  static UIPopupWindow* Window() { return UIPopupWindow::Get(); }
  static engine::Button* CloseButton(int i) { return Window()->_closeButtons[static_cast<std::size_t>(i)].Get(); }
  static std::vector<std::string> SectionTexts() {
    std::vector<std::string> out;
    for (auto& ref : Window()->Contents())
      if (auto* text = dynamic_cast<UIViewText*>(ref.Get())) out.push_back(text->_label->text());
    return out;
  }

  std::unique_ptr<ui_test::StringFixture> strings;
  RecordingPlatform audio;
  ScopedFace<PlatformFace> audioFace{&audio};
  // The player's owned item counts.
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  std::vector<std::string> log;
};

TEST_F(PopupWindow, SectionsAndButtonsOpenInOrderAndAPressClosesTheWindow) {
  auto node = UIPopupOpen::Get();
  node->AddContens<ContextPopupText>()->SetMiddleSizeByKey("greeting");
  node->AddContens<ContextPopupText>()->SetSmallSize("second");
  node->AddButton(UIPopupButtonType::Cancel);
  node->AddButton(UIPopupButtonType::Confirm)->SetOnClick([this] { log.push_back("confirm"); });
  node->SetOnClose([this] { log.push_back("closed"); });
  node->Execute();
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(SectionTexts(), (std::vector<std::string>{"Hello", "second"}));
  ASSERT_EQ(Window()->Buttons().size(), 2u);
  UIPopupButton* cancel = Window()->Buttons()[0].Get();
  UIPopupButton* confirm = Window()->Buttons()[1].Get();
  EXPECT_EQ(cancel->_nameText->text(), "Cancel");
  EXPECT_EQ(confirm->Request()->Index, 2);
  EXPECT_EQ(std::get<int>(confirm->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyInt, "")), 2);
  EXPECT_EQ(std::get<int>(confirm->GetTutorialDynamicItemValue(ITutorialDynamicItem::kIndex, "")), 0);
  EXPECT_EQ(tutorials.FindTarget(UIPopupButton::kTutorialTag, 0, 2), confirm->sceneObject())
      << "a step finds the popup's button by its index";
  EXPECT_EQ(audio.played, (std::vector<std::string>{"event:/se2d/ui/ui_popup_open"}));
  EXPECT_EQ(UIPopupOpen::PoolCount(), 1);

  confirm->_button->onClick.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"confirm", "closed"}));
  EXPECT_FALSE(UIPopupWindow::IsOpened());
  EXPECT_FALSE(UIViewText::IsOpened());
  EXPECT_FALSE(UIPopupButton::IsOpened());
}

TEST_F(PopupWindow, AnEmptyNodeHidesTheContentAreaAndTheButtonRow) {
  UIPopupOpen::Get()->Execute();
  ASSERT_NE(Window(), nullptr);
  EXPECT_FALSE(Window()->_contentArea->sceneObject()->activeSelf());
  EXPECT_FALSE(Window()->_buttonRow->sceneObject()->activeSelf());
  EXPECT_TRUE(Window()->_informationIcon->activeSelf());
}

TEST_F(PopupWindow, ACloseButtonRunsOnCloseThenOnCloseButtonThenItsSound) {
  UIPopupOpen::Get()
      ->SetOnClose([this] { log.push_back("close"); })
      ->SetOnCloseButton([this] { log.push_back("close-button"); })
      ->Execute();
  audio.played.clear();
  CloseButton(0)->onClick.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"close", "close-button"}));
  EXPECT_EQ(audio.played,
            (std::vector<std::string>{"event:/es2d/ui/UI_window_close", "event:/es2d/ui/UI_common_click"}));
}

TEST_F(PopupWindow, CloseButtonFlags) {
  UIPopupOpen::Get()->SetCloseButtonActive(true)->SetCloseButtonInteractable(false)->Execute();
  EXPECT_FALSE(CloseButton(1)->sceneObject()->activeSelf());
  EXPECT_TRUE(CloseButton(0)->sceneObject()->activeSelf());
  EXPECT_FALSE(CloseButton(0)->interactable());
}

TEST_F(PopupWindow, TheCountdownReportsWholeSecondsAndCloses) {
  std::vector<float> ticks;
  UIPopupOpen::Get()->SetCloseDuration(3.0f, [&](float s) { ticks.push_back(s); })->Execute();
  frames.StepSeconds(3.0);
  EXPECT_EQ(ticks, (std::vector<float>{2.0f, 1.0f, 0.0f}));
  frames.Step(2);
  EXPECT_FALSE(UIPopupWindow::IsOpened());
}

TEST_F(PopupWindow, ACountdownStartsFromItsWholeSecondsAndClosesOnlyAtZero) {
  struct Case {
    float duration;
    std::vector<float> ticks;
  };
  const std::vector<Case> cases = {
      {1.5f, {0.0f}},
      {0.5f, {}},
      {2.0f, {1.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    std::vector<float> ticks;
    UIPopupOpen::Get()->SetCloseDuration(c.duration, [&](float s) { ticks.push_back(s); })->Execute();
    frames.StepSeconds(c.duration - 0.1);
    EXPECT_TRUE(UIPopupWindow::IsOpened()) << c.duration << " s";
    frames.StepSeconds(0.2);
    frames.Step(2);
    EXPECT_FALSE(UIPopupWindow::IsOpened()) << c.duration << " s";
    EXPECT_EQ(ticks, c.ticks) << c.duration << " s";
  }
}

TEST_F(PopupWindow, AReusedTextFieldClearsThroughTheNewFilterOnceAndKeepsItsLimit) {
  const auto shownField = [] {
    for (auto& ref : Window()->Contents())
      if (auto* field = dynamic_cast<UIViewTextField*>(ref.Get())) return field;
    return static_cast<UIViewTextField*>(nullptr);
  };
  std::vector<std::string> firstSeen;
  auto first = UIPopupOpen::Get();
  first->AddContens<ContextPopupTextField>()
      ->Set("name", [&firstSeen](const std::string& t) {
        firstSeen.push_back(t);
        return t.substr(0, 3);
      })
      ->SetLimitedLength(8);
  first->Execute();
  UIViewTextField* field = shownField();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->_placeholder->text(), "name");
  field->_inputField->SetText("abcdef");
  EXPECT_EQ(firstSeen, (std::vector<std::string>{"abcdef"}));
  EXPECT_EQ(field->_inputField->text(), "abc") << "the filter's result replaces what was typed";
  UIPopupWindow::CloseAll(true);
  frames.Step(2);
  ASSERT_FALSE(UIPopupWindow::IsOpened());

  std::vector<std::string> secondSeen;
  auto second = UIPopupOpen::Get();
  second->AddContens<ContextPopupTextField>()->Set("coupon", [&secondSeen](const std::string& t) {
    secondSeen.push_back(t);
    return t;
  });
  second->Execute();
  ASSERT_EQ(shownField(), field) << "the pooled view comes back";
  EXPECT_EQ(secondSeen, (std::vector<std::string>{""}));
  EXPECT_EQ(firstSeen.size(), 1u) << "the earlier filter is not called again";
  EXPECT_EQ(field->_inputField->text(), "");
  EXPECT_EQ(field->_placeholder->text(), "coupon");
  EXPECT_EQ(field->_inputField->characterLimit(), 8) << "a request without a limit keeps the earlier one";
}

TEST_F(PopupWindow, ASecondPopupStacksAndClosingItBringsTheFirstBackWithItsBackKey) {
  auto first = UIPopupOpen::Get();
  first->AddContens<ContextPopupText>()->SetMiddleSize("first");
  first->Execute();
  auto second = UIPopupOpen::Get();
  second->AddContens<ContextPopupText>()->SetMiddleSize("second");
  second->Execute();
  EXPECT_EQ(SectionTexts(), (std::vector<std::string>{"second"}));
  EXPECT_EQ(UIViewText::OpenUICount(), 1);
  MirelBackEventManager* back = MirelBackEventManager::Instance();
  EXPECT_TRUE(back->ExecuteBackEvent());
  EXPECT_TRUE(UIPopupWindow::IsOpened());
  EXPECT_EQ(SectionTexts(), (std::vector<std::string>{"first"}));
  EXPECT_TRUE(back->ExecuteBackEvent());
  EXPECT_FALSE(UIPopupWindow::IsOpened());
}

TEST_F(PopupWindow, AButtonThatKeepsTheWindowOpenPlaysItsSound) {
  auto node = UIPopupOpen::Get();
  node->AddButton(UIPopupButtonType::Confirm)
      ->SetOnClick([this] { log.push_back("click"); })
      ->SetParentClose(false)
      ->SetClickSound("event:/x");
  node->Execute();
  audio.played.clear();
  Window()->Buttons()[0]->_button->onClick.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"click"}));
  EXPECT_EQ(audio.played, (std::vector<std::string>{"event:/x"}));
  EXPECT_TRUE(UIPopupWindow::IsOpened());
}

TEST_F(PopupWindow, CostedButtonsAddOwnedCountSectionsAndReactOnlyWithEnoughItems) {
  items.haveInvenItemCounts[7] = 5;
  auto node = UIPopupOpen::Get();
  node->AddContens<ContextPopupText>()->SetMiddleSize("text");
  node->AddButton(UIPopupButtonType::Confirm)->SetUseItem(7, 3);
  node->AddButton(UIPopupButtonType::Confirm)->SetUseItem(7, 9);
  node->Execute();
  ASSERT_EQ(Window()->Contents().size(), 3u);
  EXPECT_TRUE(Window()->Buttons()[0]->_button->interactable());
  EXPECT_FALSE(Window()->Buttons()[1]->_button->interactable());
  EXPECT_EQ(Window()->Buttons()[1]->_needCountText->text(), "x<color=red>9</color>");
  EXPECT_EQ(Window()->Buttons()[0]->_needCountText->text(), "x<color=green>3</color>");
}

TEST_F(PopupWindow, TextSectionsFormatOnlyWhenThePlaceholdersMatch) {
  auto text = std::make_shared<ContextPopupText>();
  text->Set("{0} and {1}", 0, std::nullopt, {3, 10});
  EXPECT_EQ(text->Text, "3 and 10");
  text->Set("{0} and {1}", 0, std::nullopt, {3});
  EXPECT_EQ(text->Text, "{0} and {1}");
  text->Set("{{x}}", 0);
  EXPECT_EQ(text->Text, "{x}");
  EXPECT_EQ(text->SetBigSize("a")->Size, 30);
  EXPECT_EQ(text->SetBigSizeByKey("greeting")->Size, 32);
  EXPECT_EQ(ContextPopupText::PlaceholderCount("{0:N0} {12} {x}"), 2);
}

TEST_F(PopupWindow, TheSliderClampsEveryStepAndReportsIt) {
  std::vector<std::int64_t> reported;
  auto node = UIPopupOpen::Get();
  node->AddContens<ContextPopupSlider>()->Set(1, 10, 10, [&](std::int64_t v) { reported.push_back(v); });
  node->Execute();
  UIViewSlider* slider = UIViewSlider::Get();
  ASSERT_NE(slider, nullptr);
  EXPECT_FLOAT_EQ(slider->_slider->value(), 1.0f);
  slider->_minusButton->onClick.Invoke();
  slider->_plus10Button->onClick.Invoke();
  EXPECT_EQ(reported, (std::vector<std::int64_t>{9, 10}));
  EXPECT_EQ(slider->_countText->text(), "10/10");
}

TEST_F(PopupWindow, DraggingTheSliderRoundsHalfToEven) {
  auto node = UIPopupOpen::Get();
  node->AddContens<ContextPopupSlider>()->Set(0, 3, 0, nullptr);
  node->Execute();
  UIViewSlider* slider = UIViewSlider::Get();
  slider->OnSliderMoved(0.5f);
  EXPECT_EQ(slider->Current(), 2);
  slider->OnSliderMoved(0.83f);
  EXPECT_EQ(slider->Current(), 2);
}

TEST_F(PopupWindow, TheCalculatorKeepsItsValueInRange) {
  std::int64_t last = -1;
  auto node = UIPopupOpen::Get();
  node->AddContens<ContextPopupCalculators>()->Set("t", 0, 500, [&](std::int64_t v, auto&) { last = v; });
  node->Execute();
  UIViewCalculators* calc = UIViewCalculators::Get();
  EXPECT_EQ(calc->ValueText(), "0");
  std::vector<std::string> shown;
  for (int digit : {7, 0, 0}) {
    calc->_digitButtons[static_cast<std::size_t>(digit)]->onClick.Invoke();
    shown.push_back(calc->ValueText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"07", "070", "500"}));
  EXPECT_EQ(last, 500);
  calc->_backButton->onClick.Invoke();
  EXPECT_EQ(calc->ValueText(), "50");
}

// The keys work on the value's text and every result is held between the
// request's bounds: a maximum of 0 holds the value at 0.
TEST_F(PopupWindow, TheCalculatorsKeysWorkOnItsTextWithinTheBounds) {
  struct Case {
    const char* name;
    std::int64_t min, max;
    std::vector<std::string> keys;
    std::string shown;
    std::int64_t reported;
  } cases[] = {
      {"no room", 0, 0, {"7", "+"}, "0", 0},
      {"minimum", 5, 50, {"-"}, "5", 5},
      {"sum then back", 0, 5000, {"3", "+100", "<"}, "10", 10},
      {"clear", 0, 500, {"9", "C"}, "0", 0},
      {"max key", 0, 42, {"Max"}, "42", 42},
      {"past the number range", 0, 900, {"9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9",
                                        "9", "9", "9", "9"}, "900", 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::int64_t last = -1;
    auto node = UIPopupOpen::Get();
    node->AddContens<ContextPopupCalculators>()->Set("t", c.min, c.max, [&](std::int64_t v, auto&) { last = v; });
    node->Execute();
    UIViewCalculators* calc = UIViewCalculators::Get();
    ASSERT_NE(calc, nullptr);
    for (const std::string& key : c.keys) {
      if (key == "+") calc->_plusButton->onClick.Invoke();
      else if (key == "-") calc->_minusButton->onClick.Invoke();
      else if (key == "+100") calc->_sumButtons[1]->onClick.Invoke();
      else if (key == "<") calc->_backButton->onClick.Invoke();
      else if (key == "C") calc->_clearButton->onClick.Invoke();
      else if (key == "Max") calc->_maxButton->onClick.Invoke();
      else calc->_digitButtons[static_cast<std::size_t>(key[0] - '0')]->onClick.Invoke();
    }
    EXPECT_EQ(calc->ValueText(), c.shown);
    EXPECT_EQ(last, c.reported);
    EXPECT_EQ(calc->Value(), c.reported);
  }
}

TEST_F(PopupWindow, AToggleSectionIsSetToItsInitialValueOnOpen) {
  std::vector<bool> changes;
  auto node = UIPopupOpen::Get();
  node->AddContens<ContextPopupToggle>()->SetMiddleSize("keep")->AddOnToggle([&](bool on) { changes.push_back(on); }, true);
  node->Execute();
  UIViewToggle* toggle = UIViewToggle::Get();
  ASSERT_NE(toggle, nullptr);
  EXPECT_TRUE(toggle->_toggle->IsToggle());
  EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(PopupWindow, TwoSliderRequestsInOneWindowShareTheOneSliderShowingTheSecond) {
  std::vector<std::string> reported;
  auto node = UIPopupOpen::Get();
  node->AddContens<ContextPopupSlider>()->Set(0, 10, 4, [&](std::int64_t v) { reported.push_back("first " + std::to_string(v)); });
  node->AddContens<ContextPopupSlider>()->Set(0, 20, 5, [&](std::int64_t v) { reported.push_back("second " + std::to_string(v)); });
  node->Execute();
  UIViewSlider* slider = UIViewSlider::Get();
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->Current(), 5);
  EXPECT_EQ(slider->_countText->text(), "5/20");
  // Moving the handle to the second request's place went through the drag
  // path while the view still held the first request's callback; the second
  // callback hears only what happens after it was taken.
  EXPECT_EQ(reported, (std::vector<std::string>{"first 5"}));
  reported.clear();
  slider->_plusButton->onClick.Invoke();
  EXPECT_EQ(reported, (std::vector<std::string>{"second 6"}));
}

TEST_F(PopupWindow, ItemChangesMergeIntoOneIconPerItem) {
  struct Change {
    std::int32_t key;
    std::int64_t count;
  };
  ContextPopupItemIcon icons;
  icons.Set(std::vector<Change>{{5, 2}, {5, 3}, {9, 1}});
  ASSERT_EQ(icons.ItemInvens.size(), 2u);
  EXPECT_EQ(icons.ItemInvens[0]->item().key(), 5);
  EXPECT_EQ(icons.ItemInvens[0]->item().count(), 5);
  EXPECT_EQ(icons.ItemInvens[1]->item().key(), 9);
  EXPECT_EQ(icons.ItemInvens[1]->item().count(), 1);
  EXPECT_EQ(icons.ItemInvens[1]->item().id(), 0);
  // Later changes of an item already listed add to it; a key and a count append.
  icons.Set(std::vector<Change>{{9, 4}})->SetKey(5, 1);
  ASSERT_EQ(icons.ItemInvens.size(), 3u);
  EXPECT_EQ(icons.ItemInvens[1]->item().count(), 5);
  EXPECT_EQ(icons.ItemInvens[2]->item().count(), 1);
}

TEST_F(PopupWindow, ADelayedNodeOpensAfterItsDelay) {
  UIPopupOpen::Get()->SetDelay(0.5f)->Execute();
  EXPECT_FALSE(UIPopupWindow::IsOpened());
  frames.StepSeconds(0.6);
  EXPECT_TRUE(UIPopupWindow::IsOpened());
}

}  // namespace popup_window_test
