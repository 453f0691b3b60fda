/*
 * Builds parts on a fresh canvas and reads the resulting objects back. Most of the building is
 * driven by one table: a row holds a build function, the expected size and place, and an optional
 * closer look at the components, and a single loop runs the rows against the canvas root and
 * destroys each part before the next. The tests after the loop cover the helpers that act on
 * finished parts: showing, writing text, formatting, touches and copying looks. Null arguments are
 * passed on purpose there, and such a call without an expectation passes by returning normally.
 */
#include "ui/framework/UiParts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "services/FaceSlot.h"
#include "services/StringsFace.h"
#include "services/testing/RecordingStrings.h"

namespace ui_parts_test {

using engine::Vector2;

// Googletest makes a new fixture object for each test, so a test gets its own canvas and finds no
// parts left by another.
class UiPartsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::testing::UiTestScene::MakeCanvas("Canvas")->transform();
  }
  // Null until SetUp has run. The fixture only points at the canvas transform and does not delete
  // it.
  engine::Transform* root = nullptr;
};

// What one way of building makes: the part's object, its size and place.
struct BuildCase {
  // Goes into the loop's trace, so that a failure names the row it came from; the parts themselves
  // are all called "Part".
  const char* what;
  // Must name the part "Part" and hang it directly under the transform it is given, as the loop
  // checks both. It returns the part's object, not the component, so that rows of different
  // component types fit one signature.
  std::function<engine::SceneObject*(engine::Transform*)> build;
  // Compared with the rectangle's sizeDelta, which is the plain size only while the part's anchors
  // are not stretched.
  Vector2 size;
  Vector2 position;
  // May be left empty, as in the rows that only set a size or a place; the loop tests it first,
  // since calling an empty std::function throws. It runs after the name, parent and geometry
  // checks.
  std::function<void(engine::SceneObject&)> check;
};

// Width and height differ, so a builder that swapped them would fail.
const Vector2 kSize{120, 40};
// Neither coordinate is zero and their signs differ, so a dropped, swapped or negated position
// shows up.
const Vector2 kAt{15, -30};
// The size a new rectangle has when the builder is given none. Rows that expect it go with the
// place {0, 0}.
const Vector2 kUntouched{100, 100};
// Alpha is below 1, so a builder that kept only the red, green and blue parts would not match.
const engine::Color kTeal(0.1f, 0.5f, 0.5f, 0.8f);

// Fetches a component and records a failure naming the object when it is absent. It uses EXPECT_NE
// because the fatal ASSERT_ macros work only in functions that return void; a missing component
// therefore still comes back as null.
template <class T>
T* Has(engine::SceneObject& object) {
  T* component = object.GetComponent<T>();
  EXPECT_NE(component, nullptr) << object.name();
  return component;
}

// Has to stay below the constants above: the rows copy their values during initialisation, and the
// variables of one source file are initialised in the order they are defined. The build functions
// themselves run later, inside the test, when there is a canvas.
const BuildCase kCases[] = {
    {"rect without geometry",
     [](engine::Transform* p) { return UiParts::Rect(p, "Part"); },
     kUntouched,
     {0, 0},
     [](engine::SceneObject& o) { EXPECT_EQ(o.GetComponent<engine::Image>(), nullptr); }},
    {"rect of a size", [](engine::Transform* p) { return UiParts::Rect(p, "Part", kSize); }, kSize, {0, 0}, {}},
    {"rect at a place", [](engine::Transform* p) { return UiParts::Rect(p, "Part", kSize, kAt); }, kSize, kAt, {}},
    {"image", [](engine::Transform* p) { return UiParts::Image(p, "Part", kSize, kAt)->sceneObject(); }, kSize, kAt,
     [](engine::SceneObject& o) { EXPECT_EQ(Has<engine::Image>(o)->color(), engine::Color::White()); }},
    {"panel", [](engine::Transform* p) { return UiParts::Panel(p, "Part", kSize, kAt, kTeal)->sceneObject(); }, kSize,
     kAt, [](engine::SceneObject& o) { EXPECT_EQ(Has<engine::Image>(o)->color(), kTeal); }},
    {"panel keeping the rect's own geometry",
     [](engine::Transform* p) { return UiParts::Panel(p, "Part", kTeal)->sceneObject(); },
     kUntouched,
     {0, 0},
     [](engine::SceneObject& o) { EXPECT_EQ(Has<engine::Image>(o)->color(), kTeal); }},
    {"button on a flat colour keeping the rect's own geometry",
     [](engine::Transform* p) { return UiParts::Button(p, "Part", kTeal)->sceneObject(); },
     kUntouched,
     {0, 0},
     [](engine::SceneObject& o) {
       EXPECT_EQ(Has<engine::Image>(o)->color(), kTeal);
       // The result is dropped because the call is itself the check that the component exists.
       Has<engine::Button>(o);
     }},
    {"rich input field with its text and placeholder",
     [](engine::Transform* p) { return UiParts::RichInput(p, "Part")->sceneObject(); },
     kUntouched,
     {0, 0},
     [](engine::SceneObject& o) {
       auto* field = Has<engine::RichTextInputField>(o);
       // A fatal failure in here leaves only this lambda, so the loop still destroys the part and
       // goes on to the next row.
       ASSERT_EQ(o.transform()->childCount(), 2);
       // The cast comes out null for a label of another type, so this tells a rich label from a
       // plain one as well as from none at all.
       auto* text = dynamic_cast<engine::RichTextLabel*>(field->textComponent());
       auto* placeholder = dynamic_cast<engine::RichTextLabel*>(field->placeholder());
       ASSERT_NE(text, nullptr);
       ASSERT_NE(placeholder, nullptr);
       EXPECT_EQ(text->sceneObject()->name(), "Text");
       EXPECT_EQ(placeholder->sceneObject()->name(), "Placeholder");
       // The field's reference alone would not show where the label hangs; it has to be a direct
       // child of the field.
       EXPECT_EQ(text->transform()->parent(), o.transform());
     }},
    {"plain label", [](engine::Transform* p) { return UiParts::Label(p, "Part", kSize, kAt)->sceneObject(); }, kSize,
     kAt, [](engine::SceneObject& o) { EXPECT_FALSE(Has<engine::Text>(o)->supportRichText()); }},
    {"plain label without geometry",
     [](engine::Transform* p) { return UiParts::Label(p, "Part")->sceneObject(); },
     kUntouched,
     {0, 0},
     [](engine::SceneObject& o) { EXPECT_FALSE(Has<engine::Text>(o)->supportRichText()); }},
    {"plain label of a size",
     [](engine::Transform* p) { return UiParts::Label(p, "Part", kSize)->sceneObject(); },
     kSize,
     {0, 0},
     [](engine::SceneObject& o) { EXPECT_FALSE(Has<engine::Text>(o)->supportRichText()); }},
    {"markup label", [](engine::Transform* p) { return UiParts::MarkupLabel(p, "Part", kSize, kAt)->sceneObject(); },
     kSize, kAt, [](engine::SceneObject& o) { EXPECT_TRUE(Has<engine::Text>(o)->supportRichText()); }},
    {"markup label without geometry",
     [](engine::Transform* p) { return UiParts::MarkupLabel(p, "Part")->sceneObject(); },
     kUntouched,
     {0, 0},
     [](engine::SceneObject& o) { EXPECT_TRUE(Has<engine::Text>(o)->supportRichText()); }},
    {"markup label of a size",
     [](engine::Transform* p) { return UiParts::MarkupLabel(p, "Part", kSize)->sceneObject(); },
     kSize,
     {0, 0},
     [](engine::SceneObject& o) { EXPECT_TRUE(Has<engine::Text>(o)->supportRichText()); }},
    {"rich label", [](engine::Transform* p) { return UiParts::RichLabel(p, "Part", kSize, kAt, 26)->sceneObject(); },
     kSize, kAt, [](engine::SceneObject& o) { EXPECT_FLOAT_EQ(Has<engine::RichTextLabel>(o)->fontSize(), 26); }},
    {"rich label without markup",
     [](engine::Transform* p) {
       // WithoutMarkup hands back the pointer it was given, with its type, which lets the label be
       // built, changed and returned in one expression.
       return UiParts::WithoutMarkup(UiParts::RichLabel(p, "Part", kSize, kAt, 22))->sceneObject();
     },
     kSize, kAt, [](engine::SceneObject& o) { EXPECT_FALSE(Has<engine::RichTextLabel>(o)->supportRichText()); }},
    {"image without touches",
     [](engine::Transform* p) { return UiParts::WithoutTouches(UiParts::Image(p, "Part", kSize, kAt))->sceneObject(); },
     kSize, kAt, [](engine::SceneObject& o) { EXPECT_FALSE(Has<engine::Image>(o)->raycastTarget()); }},
    {"button", [](engine::Transform* p) { return UiParts::Button(p, "Part", kSize, kAt)->sceneObject(); }, kSize, kAt,
     [](engine::SceneObject& o) {
       Has<engine::Image>(o);
       Has<engine::Button>(o);
       // No child means no caption, which is what sets this button apart from the one TextButton
       // makes.
       EXPECT_EQ(o.transform()->childCount(), 0);
     }},
    {"button with a plain caption",
     [](engine::Transform* p) { return UiParts::TextButton(p, "Part", kSize, kAt)->sceneObject(); }, kSize, kAt,
     [](engine::SceneObject& o) {
       // Looks the caption up through CaptionOf, so the name TextButton gives the label and the
       // name CaptionOf searches for are held together here.
       engine::Text* caption = UiParts::CaptionOf(Has<engine::Button>(o));
       ASSERT_NE(caption, nullptr);
       EXPECT_EQ(caption->sceneObject()->name(), "Text");
       EXPECT_FALSE(caption->supportRichText());
       EXPECT_EQ(engine::RectTransform::Of(caption->sceneObject())->sizeDelta(), kSize);
     }},
    {"coloured button",
     [](engine::Transform* p) { return UiParts::Button(p, "Part", kSize, kAt, kTeal)->sceneObject(); }, kSize, kAt,
     [](engine::SceneObject& o) { EXPECT_EQ(Has<engine::Image>(o)->color(), kTeal); }},
    {"shaded button",
     [](engine::Transform* p) { return UiParts::ShadedButton(p, "Part", kSize, kAt)->sceneObject(); }, kSize, kAt,
     [](engine::SceneObject& o) {
       engine::Image* image = Has<engine::Image>(o);
       // The shade is written out here, so changing it in ShadedButton means changing this line
       // too.
       EXPECT_EQ(image->color(), engine::Color(0.2f, 0.3f, 0.45f, 1.0f));
       // Compared by pointer: the button has to tint the image on its own object, not just some
       // image.
       EXPECT_EQ(Has<engine::Button>(o)->targetGraphic(), image);
       EXPECT_EQ(o.transform()->childCount(), 0);
     }},
    {"shaded button of a size",
     [](engine::Transform* p) { return UiParts::ShadedButton(p, "Part", kSize)->sceneObject(); },
     kSize,
     {0, 0},
     [](engine::SceneObject& o) { EXPECT_NE(Has<engine::Button>(o)->targetGraphic(), nullptr); }},
    {"column",
     [](engine::Transform* p) {
       // Column sets up an object that already exists and returns nothing, so the row builds a
       // plain rectangle first and returns that.
       engine::SceneObject* column = UiParts::Rect(p, "Part", kSize, kAt);
       UiParts::Column(column, 6);
       return column;
     },
     kSize, kAt,
     [](engine::SceneObject& o) {
       auto* group = Has<engine::VerticalLayoutGroup>(o);
       EXPECT_FLOAT_EQ(group->spacing(), 6);
       EXPECT_EQ(group->childAlignment(), engine::TextAnchor::UpperCenter);
       // One expectation covers two flags: it holds only when both are false, so children keep the
       // sizes they were built with.
       EXPECT_FALSE(group->childControlWidth() || group->childControlHeight());
       EXPECT_FALSE(group->childForceExpandWidth() || group->childForceExpandHeight());
       // The fitter is there to change the height to suit the children, yet the loop has already
       // found the full 40 on this childless column. That holds as long as adding the fitter does
       // not resize the rectangle at once.
       EXPECT_EQ(Has<engine::ContentSizeFitter>(o)->verticalFit(), engine::ContentSizeFitter::FitMode::PreferredSize);
     }},
    {"row",
     [](engine::Transform* p) {
       engine::SceneObject* row = UiParts::Rect(p, "Part", kSize, kAt);
       UiParts::Row(row, 4);
       return row;
     },
     kSize, kAt,
     [](engine::SceneObject& o) {
       auto* group = Has<engine::HorizontalLayoutGroup>(o);
       EXPECT_FLOAT_EQ(group->spacing(), 4);
       EXPECT_EQ(group->childAlignment(), engine::TextAnchor::MiddleCenter);
       EXPECT_FALSE(group->childControlWidth() || group->childControlHeight());
       EXPECT_FALSE(group->childForceExpandWidth() || group->childForceExpandHeight());
       // Unlike a column, a row gets no fitter and keeps the size it was built with.
       EXPECT_EQ(o.GetComponent<engine::ContentSizeFitter>(), nullptr);
     }},
    {"captioned button",
     [](engine::Transform* p) {
       // The optional caption pointer is left out here, so the check below has to find the label
       // by the name passed in.
       return UiParts::CaptionButton(p, "Part", kSize, kAt, kTeal, "PartCaption", 18)->sceneObject();
     },
     kSize, kAt,
     [](engine::SceneObject& o) {
       Has<engine::Button>(o);
       engine::Transform* caption = o.transform()->Find("PartCaption");
       ASSERT_NE(caption, nullptr);
       EXPECT_EQ(engine::RectTransform::Of(caption->sceneObject())->sizeDelta(), kSize);
       EXPECT_FLOAT_EQ(Has<engine::RichTextLabel>(*caption->sceneObject())->fontSize(), 18);
     }},
    {"dropdown",
     [](engine::Transform* p) {
       // The caption's width of 100 differs from the dropdown's 120, so a caption given the size
       // of the whole control would fail.
       return UiParts::Dropdown(p, "Part", kSize, kAt, kTeal, "Label", {100, 40}, 20)->sceneObject();
     },
     kSize, kAt,
     [](engine::SceneObject& o) {
       auto* dropdown = Has<engine::Dropdown>(o);
       EXPECT_EQ(Has<engine::Image>(o)->color(), kTeal);
       engine::Transform* caption = o.transform()->Find("Label");
       ASSERT_NE(caption, nullptr);
       EXPECT_EQ(engine::RectTransform::Of(caption->sceneObject())->sizeDelta(), Vector2(100, 40));
       // Shows that the dropdown writes to this very label. The cast brings the left side to the
       // base type the two label classes share, the one captionText is compared as.
       EXPECT_EQ(static_cast<engine::TextBase*>(caption->sceneObject()->GetComponent<engine::RichTextLabel>()),
                 dropdown->captionText());
     }},
    {"scroll area", [](engine::Transform* p) { return UiParts::ScrollArea(p, "Part", kSize, kAt)->sceneObject(); },
     kSize, kAt,
     [](engine::SceneObject& o) {
       auto* scroll = Has<engine::ScrollRect>(o);
       // Fatal, because the lines below go through the content pointer.
       ASSERT_NE(scroll->content(), nullptr);
       EXPECT_EQ(scroll->viewport()->sceneObject()->name(), "Viewport");
       EXPECT_EQ(scroll->content()->sceneObject()->name(), "Content");
       // The nesting is area, then viewport, then content; a content placed beside the viewport
       // would fail here.
       EXPECT_EQ(scroll->content()->parent(), scroll->viewport());
       EXPECT_EQ(scroll->content()->sizeDelta(), kSize);
       EXPECT_EQ(UiParts::ContentOf(scroll), scroll->content());
     }},
    {"clamped scroll area",
     [](engine::Transform* p) {
       // Starts as null, so that an output the builder never wrote differs from the content the
       // scroll area holds. The comparison is made here because the check function cannot see this
       // local.
       engine::Transform* content = nullptr;
       engine::ScrollRect* scroll = UiParts::ClampedScrollArea(p, "Part", kSize, kAt, &content);
       EXPECT_EQ(content, scroll->content());
       return scroll->sceneObject();
     },
     kSize, kAt,
     [](engine::SceneObject& o) {
       auto* scroll = Has<engine::ScrollRect>(o);
       EXPECT_EQ(scroll->movementType(), engine::ScrollRect::MovementType::Clamped);
       EXPECT_FALSE(scroll->inertia());
     }},
    {"list growing down",
     [](engine::Transform* p) { return UiParts::ListArea(p, "Part", kSize, kAt, UiParts::Flow::Down)->sceneObject(); },
     kSize, kAt,
     [](engine::SceneObject& o) {
       auto* scroll = Has<engine::ScrollRect>(o);
       EXPECT_TRUE(scroll->vertical());
       EXPECT_FALSE(scroll->horizontal());
       // A pivot at the top edge keeps that edge still while the height changes: content growing
       // from 40 to 100 gets all 60 added below.
       EXPECT_EQ(scroll->content()->pivot(), Vector2(0.5f, 1.0f));
       EXPECT_EQ(scroll->content()->anchorMin(), Vector2(0.5f, 1.0f));
       // The default fit leaves the viewport's anchors at the centre, so its size is its own and
       // does not follow the area.
       EXPECT_EQ(scroll->viewport()->anchorMax(), Vector2(0.5f, 0.5f));
     }},
    {"list growing right in a stretched viewport",
     [](engine::Transform* p) {
       return UiParts::ListArea(p, "Part", kSize, kAt, UiParts::Flow::Right, nullptr, UiParts::ViewportFit::Stretched)
           ->sceneObject();
     },
     kSize, kAt,
     [](engine::SceneObject& o) {
       auto* scroll = Has<engine::ScrollRect>(o);
       EXPECT_TRUE(scroll->horizontal());
       EXPECT_FALSE(scroll->vertical());
       // The same idea turned sideways: the left edge stays still and added width goes to the
       // right.
       EXPECT_EQ(scroll->content()->pivot(), Vector2(0.0f, 0.5f));
       EXPECT_EQ(scroll->viewport()->anchorMax(), Vector2(1, 1));
       // With stretched anchors sizeDelta holds only the difference from the parent's size, so the
       // width is read from the resolved rectangle: an area 120 wide gives a viewport 120 wide.
       EXPECT_EQ(scroll->viewport()->rect().width, kSize.x);
     }},
    {"plain input field with its text and placeholder",
     [](engine::Transform* p) { return UiParts::InputField(p, "Part", kSize, kAt)->sceneObject(); }, kSize, kAt,
     [](engine::SceneObject& o) {
       Has<engine::Image>(o);
       auto* field = Has<engine::InputField>(o);
       // The mirror of the rich input row: here both labels must be plain Text.
       auto* text = dynamic_cast<engine::Text*>(field->textComponent());
       auto* placeholder = dynamic_cast<engine::Text*>(field->placeholder());
       ASSERT_NE(text, nullptr);
       ASSERT_NE(placeholder, nullptr);
       EXPECT_EQ(text->sceneObject()->name(), "Text");
       EXPECT_EQ(placeholder->sceneObject()->name(), "Placeholder");
       EXPECT_EQ(placeholder->transform()->parent(), o.transform());
       EXPECT_FALSE(text->supportRichText()) << "what is typed shows as it stands";
       EXPECT_EQ(engine::RectTransform::Of(text->sceneObject())->sizeDelta(), kSize);
     }},
    {"slider with its fill", [](engine::Transform* p) { return UiParts::Slider(p, "Part", kSize, kAt)->sceneObject(); },
     kSize, kAt,
     [](engine::SceneObject& o) {
       Has<engine::Image>(o);
       auto* slider = Has<engine::Slider>(o);
       ASSERT_NE(slider->fillRect(), nullptr);
       EXPECT_EQ(slider->fillRect()->sceneObject()->name(), "Fill");
       EXPECT_EQ(slider->fillRect()->parent(), o.transform());
       // The fill needs an image of its own, as a bare rectangle would draw nothing.
       EXPECT_NE(slider->fillRect()->sceneObject()->GetComponent<engine::Image>(), nullptr);
       EXPECT_EQ(slider->fillRect()->sizeDelta(), kSize);
     }},
};

TEST_F(UiPartsTest, EachPartIsANamedChildOfItsSizeAndPlace) {
  for (const BuildCase& c : kCases) {
    SCOPED_TRACE(c.what);
    engine::SceneObject* part = c.build(root);
    // Fatal for the whole test, not just the row: a null part here ends the loop and the remaining
    // rows do not run.
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->name(), "Part");
    EXPECT_EQ(part->transform()->parent(), root);
    EXPECT_TRUE(part->activeSelf());
    engine::RectTransform* rect = engine::RectTransform::Of(part);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->sizeDelta(), c.size);
    EXPECT_EQ(rect->anchoredPosition(), c.position);
    if (c.check) c.check(*part);
    // Removes the part at once rather than later, so the next row's "Part" does not share the
    // canvas with this one. The pointer must not be used after this.
    engine::Object::DestroyImmediate(part);
  }
}

TEST_F(UiPartsTest, ShowAndSetTextSkipWhatIsMissing) {
  engine::Text* label = UiParts::Label(root, "Label", kSize);
  // Tags in the text are stored as given; turning markup off affects how a label shows its text,
  // not what text() returns.
  UiParts::SetText(label, "a <b>name</b>");
  EXPECT_EQ(label->text(), "a <b>name</b>");
  // Takes the component overload, which switches the object the label sits on.
  UiParts::Show(label, false);
  EXPECT_FALSE(label->sceneObject()->activeSelf());
  EXPECT_FALSE(UiParts::IsShown(label));
  UiParts::Show(label->sceneObject(), true);
  EXPECT_TRUE(label->sceneObject()->activeSelf());
  EXPECT_TRUE(UiParts::IsShown(label));
  // Only the parent is switched off. The label stays active itself, but IsShown looks at the whole
  // hierarchy and so answers false.
  root->sceneObject()->SetActive(false);
  EXPECT_FALSE(UiParts::IsShown(label));
  root->sceneObject()->SetActive(true);
  EXPECT_FALSE(UiParts::IsShown(nullptr));
  UiParts::SetText(nullptr, "none");
  // This button was built without a caption, so there is no "Text" child to find.
  EXPECT_EQ(UiParts::CaptionOf(UiParts::Button(root, "Bare", kSize)), nullptr);
  EXPECT_EQ(UiParts::CaptionOf(nullptr), nullptr);
  // A bare nullptr would fit both overloads and not compile, so the casts pick one each.
  UiParts::Show(static_cast<engine::SceneObject*>(nullptr), true);
  UiParts::Show(static_cast<engine::Component*>(nullptr), true);
}

// A part made hidden stays in its place under its parent until shown.
TEST_F(UiPartsTest, AHiddenPartIsMadeInactiveUnderItsParent) {
  engine::SceneObject* part = UiParts::Hidden(UiParts::Rect(root, "Hidden", kSize, kAt));
  ASSERT_NE(part, nullptr);
  EXPECT_FALSE(part->activeSelf());
  EXPECT_EQ(part->transform()->parent(), root);
  EXPECT_EQ(engine::RectTransform::Of(part)->anchoredPosition(), kAt);
  // Null passes straight through, so Hidden can wrap a builder call without a test in between.
  EXPECT_EQ(UiParts::Hidden(nullptr), nullptr);
}

struct FormatCase {
  const char* pattern;
  std::vector<CompositeFormat::Arg> args;
  const char* expected;
};

// Uses no fixture, since Format works on strings alone and needs no canvas. Arguments count from
// zero: with the single argument 7 only {0} exists, so "{1} is missing" asks for a second one and
// comes back whole, as does the pattern whose brace is never closed.
TEST(UiPartsFormat, FillsThePatternOrKeepsItAsItIs) {
  const FormatCase cases[] = {
      {"{0} of {1}", {3, 10}, "3 of 10"},
      {"no arguments", {}, "no arguments"},
      {"{1} is missing", {7}, "{1} is missing"},
      {"{broken", {1}, "{broken"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(UiParts::Format(c.pattern, c.args), c.expected);
  }
}

TEST_F(UiPartsTest, WritesTheKeysTextFormattedWithItsArguments) {
  // Declared before the face that points at it, so it is destroyed after that face.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  strings.texts["ui_title"] = "Arena";
  strings.texts["ui_score"] = "{0} won {1}";
  engine::RichTextLabel* label = UiParts::RichLabel(root, "Label", kSize, kAt, 20);
  UiParts::Write(label, "ui_title");
  EXPECT_EQ(label->text(), "Arena");
  // The name's tags arrive unchanged: {0} becomes "<b>Kim</b>" and {1} becomes 3. An argument is
  // inserted as it is, neither stripped nor escaped.
  UiParts::WriteFormat(label, "ui_score", {"<b>Kim</b>", 3});
  EXPECT_EQ(label->text(), "<b>Kim</b> won 3");
  // For a key it was not given, the recording table answers with a marked form of the key. That
  // text has no placeholder, so the argument goes unused and the marker stays visible.
  EXPECT_EQ(UiParts::FormatKey("ui_missing", {1}), "W!ui_missing");
  UiParts::Write(nullptr, "ui_title");
}

// A label over a button and the button's own image keep their touches for
// the button; a loose label and a panel beside it give theirs up.
TEST_F(UiPartsTest, OnlyTheGraphicsOfAControlTakeTouches) {
  engine::SceneObject* view = UiParts::Rect(root, "View", kSize);
  engine::Button* button = UiParts::TextButton(view->transform(), "Button", kSize);
  // A second label on top of the button's own "Text" caption, to show that it is the place under
  // the button that counts and not the name.
  engine::Text* caption = UiParts::Label(button->transform(), "Over", kSize);
  engine::Text* loose = UiParts::Label(view->transform(), "Loose", kSize);
  engine::Image* panel = UiParts::Panel(view->transform(), "Panel", kSize, kAt, kTeal);
  // The search starts at the view, which carries no control itself; the loose label and the panel
  // have none above them either.
  UiParts::TouchOnlyButtons(*view);
  EXPECT_TRUE(button->GetComponent<engine::Image>()->raycastTarget());
  EXPECT_TRUE(caption->raycastTarget());
  EXPECT_FALSE(loose->raycastTarget());
  EXPECT_FALSE(panel->raycastTarget());
}

TEST_F(UiPartsTest, InteractableAndActiveLeaveMissingWidgetsAlone) {
  engine::Button* button = UiParts::Button(root, "Button", kSize);
  UiParts::SetInteractable(button, false);
  EXPECT_FALSE(button->interactable());
  UiParts::SetInteractable(nullptr, true);
  EXPECT_TRUE(UiParts::IsActive(button->sceneObject()));
  button->sceneObject()->SetActive(false);
  // IsActive reads the object's own switch, so here it is the button that is turned off and not
  // its parent.
  EXPECT_FALSE(UiParts::IsActive(button->sceneObject()));
  EXPECT_FALSE(UiParts::IsActive(nullptr));
}

// A copy built like its original takes the original's looks part by part
// (frame, sprite, colour, label size and alignment), keeps its own place,
// and leaves alone a part the original has no namesake of.
TEST_F(UiPartsTest, ACopyTakesTheLooksOfTheOriginalPartByPart) {
  // Both trees get a child called "Label", because parts are matched by their path below the two
  // roots. The roots are paired as the two arguments, so their own names may differ.
  const auto build = [this](const std::string& name) {
    engine::Image* box = UiParts::Image(root, name, {140, 50}, {0, 0});
    UiParts::RichLabel(box->transform(), "Label", {130, 46}, {0, 0});
    return box;
  };
  engine::Image* original = build("Original");
  // The test owns the sprite and the images are handed a bare pointer to it.
  auto sprite = std::make_unique<engine::Sprite>("tab", 8, 8);
  original->SetSprite(sprite.get());
  original->SetColor(kTeal);
  engine::RectTransform* frame = engine::RectTransform::Of(original->sceneObject());
  frame->SetAnchorMin({0, 1});
  frame->SetAnchorMax({0, 1});
  frame->SetPivot({0, 1});
  // Differs from the 140 by 50 both trees are built with, so the copy can get this size only from
  // CopyLooks.
  frame->SetSizeDelta({200, 40});
  auto* originalLabel = original->sceneObject()->GetComponentInChildren<engine::RichTextLabel>(true);
  originalLabel->SetFontSize(31);
  originalLabel->SetAlignment(engine::TextAnchor::MiddleRight);

  // Built after the original was changed, yet it starts from the builder's own looks.
  engine::Image* copy = build("Copy");
  engine::RectTransform* copyFrame = engine::RectTransform::Of(copy->sceneObject());
  // Set before the looks are copied: the original stands at 0, so a place copied by mistake would
  // turn 300 into 0.
  copyFrame->SetAnchoredPosition({300, 0});
  engine::Image* extra = UiParts::Image(copy->transform(), "Badge", {10, 10}, {0, 0});
  // The original comes first and is only read; the copy comes second and is changed.
  UiParts::CopyLooks(*original->sceneObject(), *copy->sceneObject());

  // The two images share one sprite: the pointer is copied, not the picture.
  EXPECT_EQ(copy->sprite(), sprite.get());
  EXPECT_EQ(copy->color().a, kTeal.a);
  EXPECT_EQ(copyFrame->anchorMin().y, 1.0f);
  EXPECT_EQ(copyFrame->pivot().x, 0.0f);
  EXPECT_EQ(copyFrame->sizeDelta().x, 200.0f);
  EXPECT_EQ(copyFrame->anchoredPosition().x, 300.0f) << "the copy keeps its own place";
  auto* copyLabel = copy->sceneObject()->GetComponentInChildren<engine::RichTextLabel>(true);
  EXPECT_EQ(copyLabel->fontSize(), 31.0f);
  EXPECT_EQ(copyLabel->alignment(), engine::TextAnchor::MiddleRight);
  // The badge exists only in the copy, so it keeps the width of 10 it was built with.
  EXPECT_EQ(engine::RectTransform::Of(extra->sceneObject())->sizeDelta().x, 10.0f) << "no namesake, no change";
  // Both images let go of the sprite before it is destroyed at the end of the test, as the canvas
  // they sit on is not destroyed here and would be left with a dangling pointer.
  original->SetSprite(nullptr);
  copy->SetSprite(nullptr);
}

}  // namespace ui_parts_test

