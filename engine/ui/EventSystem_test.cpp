/*
 * Exercises the event system with simulated fingers and a mouse, checking both what a raycast
 * finds and which events reach components. The fixture builds a fresh event system and canvas for
 * each test. Raycast tests query points directly through HitNames; the others feed input, let
 * frames run and then look at click counters or recorded logs. Many logs are compared as whole
 * lists, so a change in the delivery order inside the event system fails them even if the same
 * events are sent.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

using testing::UiTestScene;

// Logs each event as a word and the pointer id, such as "down3". As it implements the down, click
// and drag interfaces together, one object becomes the press, click and drag target at once, which
// decides what a release sends.
class PointerRecorder : public UIBehaviour,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerLongPressHandler,
                        public IInitializePotentialDragHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IScrollHandler {
 public:
  std::vector<std::string> log;
  // Sum of all drag deltas, including those of drags left out of the log.
  Vector2 dragged;

  void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
  void OnPointerDown(PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }
  void OnPointerLongPress(PointerEventData& e) override { Note("long", e); }
  void OnInitializePotentialDrag(PointerEventData& e) override { Note("init", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
  void OnDrag(PointerEventData& e) override {
    dragged += e.delta;
    // Logs a run of drags as one entry, by checking whether the last entry starts with "drag".
    // Expected logs then don't depend on how many frames a drag took.
    if (log.empty() || log.back().rfind("drag", 0) != 0) Note("drag", e);
  }
  void OnEndDrag(PointerEventData& e) override { Note("end", e); }
  void OnScroll(PointerEventData& e) override { Note("scroll", e); }

 private:
  void Note(const char* what, const PointerEventData& e) { log.push_back(std::string(what) + std::to_string(e.pointerId)); }
};

class EventSystemTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    testing::EngineTest::SetUp();
    events = UiTestScene::MakeEventSystem();
    canvas = UiTestScene::MakeCanvas("Canvas");
  }

  // Names of the objects hit at a screen point, topmost first. It uses a temporary pointer, so no
  // events are sent and the tracked pointers stay as they are.
  std::vector<std::string> HitNames(Vector2 point) {
    PointerEventData data(events);
    data.position = point;
    std::vector<RaycastResult> hits;
    events->RaycastAll(data, hits);
    std::vector<std::string> names;
    for (const RaycastResult& r : hits) names.push_back(r.sceneObject->name());
    return names;
  }

  EventSystem* events = nullptr;
  Canvas* canvas = nullptr;
  testing::UiTestInput input{frames};
};

// The screen is 1920 x 1080; the canvas's centre is (960, 540).
constexpr Vector2 kCentre{960, 540};

TEST_F(EventSystemTest, RaycastOrderFollowsSortingThenDrawingOrder) {
  UiTestScene::MakeImage("back", canvas->transform(), {0, 0}, {400, 400});
  Image* front = UiTestScene::MakeImage("front", canvas->transform(), {0, 0}, {100, 100});
  UiTestScene::MakeImage("child", front->transform(), {0, 0}, {50, 50});
  Canvas* top = UiTestScene::MakeCanvas("Top", 10);
  UiTestScene::MakeImage("popup", top->transform(), {0, 0}, {200, 200});
  // All four images cover the centre. The popup wins by its canvas's sorting order of 10; within
  // the first canvas a child is drawn after its parent, and front after its earlier sibling back.
  EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"popup", "child", "front", "back"}));
  // At 150 px to the right only back is left: it reaches 200 px from the centre, the popup 100,
  // front 50 and child 25.
  EXPECT_EQ(HitNames(kCentre + Vector2(150, 0)), (std::vector<std::string>{"back"}));
  top->SetSortingOrder(-1);  // now below the first canvas
  EXPECT_EQ(HitNames(kCentre).front(), "child");
}

TEST_F(EventSystemTest, WhatBlocksOrSkipsHits) {
  Image* a = UiTestScene::MakeImage("a", canvas->transform(), {0, 0}, {100, 100});
  Image* b = UiTestScene::MakeImage("b", canvas->transform(), {0, 0}, {100, 100});
  // b covers a exactly and is drawn later, so it would be hit first. Switched off as a target, it
  // must neither appear nor hide a.
  b->SetRaycastTarget(false);
  EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"a"}));
  a->sceneObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  EXPECT_TRUE(HitNames(kCentre).empty());
  // Put back because the checks that follow use a as the element that remains hit.
  a->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);

  // A nested canvas takes hits only with its own raycaster.
  SceneObject* nested = SceneObject::CreateWith<RectTransform>("nested", canvas->transform());
  nested->AddComponent<Canvas>();
  UiTestScene::MakeImage("inNested", nested->transform(), {0, 0}, {100, 100});
  EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"a"}));
  nested->AddComponent<GraphicRaycaster>();
  EXPECT_EQ(HitNames(kCentre).front(), "inNested");
  // The raycaster is still there, but without an enabled canvas it must find nothing.
  nested->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"a"}));

  // A mask clips what lies outside it.
  Image* viewport = UiTestScene::MakeImage("viewport", canvas->transform(), {500, 0}, {100, 100});
  viewport->sceneObject()->AddComponent<Mask>();
  UiTestScene::MakeImage("row", viewport->transform(), {0, -100}, {100, 300});
  // The viewport spans y from -50 to 50 and the row from -250 to 50, so both contain y = 0. The
  // point at y = -150 is inside the row but outside the viewport, and the mask must reject it.
  EXPECT_EQ(HitNames(kCentre + Vector2(500, 0)), (std::vector<std::string>{"row", "viewport"}));
  EXPECT_TRUE(HitNames(kCentre + Vector2(500, -150)).empty());
}

TEST_F(EventSystemTest, AnElementScaledFlatTakesNoHits) {
  UiTestScene::MakeImage("slot", canvas->transform(), {400, -400}, {100, 100});
  Image* banner = UiTestScene::MakeImage("banner", canvas->transform(), {0, 400}, {1200, 48});
  // Its scale-in starts flat: neither the far-away slot nor the banner's own
  // place may be hit through it.
  banner->rectTransform()->SetLocalScale({1.0f, 0.0f, 1.0f});
  // A zero scale can't be inverted to map a screen point back into the banner, so a point far from
  // it is checked as well as its own centre.
  EXPECT_EQ(HitNames(kCentre + Vector2(400, -400)), (std::vector<std::string>{"slot"}));
  EXPECT_TRUE(HitNames(kCentre + Vector2(0, 400)).empty());
  // Very thin but not flat: 48 px high at 0.01 leaves 0.48 px, and the exact centre still hits.
  banner->rectTransform()->SetLocalScale({1.0f, 0.01f, 1.0f});
  EXPECT_EQ(HitNames(kCentre + Vector2(0, 400)), (std::vector<std::string>{"banner"}));
  EXPECT_EQ(HitNames(kCentre + Vector2(400, -400)), (std::vector<std::string>{"slot"}));
}

TEST_F(EventSystemTest, TapClicksTheButtonUnderTheFinger) {
  Button* button = UiTestScene::MakeButton("button", canvas->transform(), {0, 0}, {200, 100});
  // The icon is the topmost hit, so the tap works only if the click handler is looked up through
  // the ancestors.
  UiTestScene::MakeImage("icon", button->transform(), {0, 0}, {40, 40});  // hits bubble to the button
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  input.Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  // The button reaches 100 px to each side, so 300 px to the right misses it.
  input.Tap(kCentre + Vector2(300, 0));
  EXPECT_EQ(clicks, 1);
  // Pressed on it but released elsewhere: no click.
  input.Drag(kCentre, kCentre + Vector2(0, 400), 3);
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  input.Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  // Made interactable again so that only the group can be what stops the next tap.
  button->SetInteractable(true);
  button->sceneObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
  input.Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragSequenceAndPointerIds) {
  Image* image = UiTestScene::MakeImage("pad", canvas->transform(), {0, 0}, {600, 600});
  auto* rec = image->sceneObject()->AddComponent<PointerRecorder>();
  // Four steps of 25 px with finger 3. The first step already passes the default 10 px threshold.
  input.Drag(kCentre, kCentre + Vector2(100, 0), 4, 3);
  // The click comes even after a drag, because the pad is both the pressed and the dragged object
  // and the finger is released over it. The end of the drag follows the click, and the exit comes
  // last.
  EXPECT_EQ(rec->log, (std::vector<std::string>{"enter3", "down3", "init3", "begin3", "drag3", "up3", "click3", "end3",
                                                "exit3"}));
  // The step that began the drag is delivered as a drag too, so the deltas add up to the full 4 x
  // 25 px.
  EXPECT_NEAR(rec->dragged.x, 100.0f, 1e-3);
  // Moving less than the drag threshold is no drag.
  rec->log.clear();
  // 5 px in total stays under the threshold, so neither begin nor drag is logged and the press
  // ends as a plain click.
  input.Drag(kCentre, kCentre + Vector2(5, 0), 2);
  EXPECT_EQ(rec->log, (std::vector<std::string>{"enter0", "down0", "init0", "up0", "click0", "exit0"}));
}

TEST_F(EventSystemTest, LongPressIsSentOnceAfterTheHoldTime) {
  Image* image = UiTestScene::MakeImage("pad", canvas->transform(), {0, 0}, {200, 200});
  auto* rec = image->sceneObject()->AddComponent<PointerRecorder>();
  input.Tap(kCentre);
  EXPECT_EQ(std::count(rec->log.begin(), rec->log.end(), "long0"), 0);
  rec->log.clear();
  // Held for twice the default 0.5 s, so a long press sent again on later frames would raise the
  // count above one.
  input.LongPress(kCentre, 1.0);
  EXPECT_EQ(std::count(rec->log.begin(), rec->log.end(), "long0"), 1);
  EXPECT_EQ(rec->log.back(), "exit0");
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtons) {
  Image* left = UiTestScene::MakeImage("left", canvas->transform(), {-300, 0}, {200, 200});
  Image* right = UiTestScene::MakeImage("right", canvas->transform(), {300, 0}, {200, 200});
  auto* l = left->sceneObject()->AddComponent<PointerRecorder>();
  auto* r = right->sceneObject()->AddComponent<PointerRecorder>();
  // Both fingers go down before the frame is stepped, so one round of processing has to keep two
  // presses apart.
  input.Press(kCentre + Vector2(-300, 0), 0);
  input.Press(kCentre + Vector2(300, 0), 1);
  frames.Step();
  EXPECT_TRUE(events->IsPointerOverUI(0));
  EXPECT_TRUE(events->IsPointerOverUI(1));
  input.Release(0);
  input.Release(1);
  frames.Step();
  // The released finger's pointer has been erased, so the query finds none.
  EXPECT_FALSE(events->IsPointerOverUI(0));
  EXPECT_EQ(l->log, (std::vector<std::string>{"enter0", "down0", "init0", "up0", "click0", "exit0"}));
  EXPECT_EQ(r->log, (std::vector<std::string>{"enter1", "down1", "init1", "up1", "click1", "exit1"}));
}

TEST_F(EventSystemTest, MouseHoverAndWheel) {
  Image* image = UiTestScene::MakeImage("panel", canvas->transform(), {0, 0}, {200, 200});
  auto* rec = image->sceneObject()->AddComponent<PointerRecorder>();
  // Hovering needs no button: the left-button pointer is tracked on every mouse frame, and its id
  // is the -1 seen in the log.
  input.source().SetMousePosition(kCentre);
  frames.Step();
  EXPECT_TRUE(events->IsPointerOverUI());
  input.Scroll(kCentre, {0, 2});
  // A point far outside the 200 px panel, so the next frame must send the exit.
  input.source().SetMousePosition({10, 10});
  frames.Step();
  EXPECT_FALSE(events->IsPointerOverUI());
  EXPECT_EQ(rec->log, (std::vector<std::string>{"enter-1", "scroll-1", "exit-1"}));
}

TEST_F(EventSystemTest, DraggingAButtonInAScrollRectScrollsInsteadOfClicking) {
  Image* view = UiTestScene::MakeImage("view", canvas->transform(), {0, 0}, {400, 400});
  ScrollRect* scroll = view->sceneObject()->AddComponent<ScrollRect>();
  RectTransform* content = UiTestScene::MakeRect("content", view->transform(), {0, 0}, {400, 1200});
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  // Without inertia the content can't coast on after the release, which would spoil the exact
  // distance checked below.
  scroll->SetInertia(false);
  Button* button = UiTestScene::MakeButton("row", content, {0, 0}, {400, 100});
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  const float before = content->anchoredPosition().y;
  // The button takes the press, but the nearest drag handler is the scroll view above it. Once the
  // drag begins the button gets its up and loses the click, although the finger started on it.
  input.Drag(kCentre, kCentre + Vector2(0, 120), 4);
  EXPECT_EQ(clicks, 0);
  // The drag follows the finger from where it began (after the first 30 px
  // step passed the threshold).
  EXPECT_NEAR(content->anchoredPosition().y, before + 90.0f, 1e-3);
  EXPECT_FALSE(scroll->isDragging());
}

TEST_F(EventSystemTest, EventTriggerEntriesByType) {
  Image* image = UiTestScene::MakeImage("skip", canvas->transform(), {0, 0}, {200, 200});
  auto* trigger = image->sceneObject()->AddComponent<EventTrigger>();
  std::vector<std::string> seen;
  // The callback receives the base type. The cast to a reference throws if the data isn't a
  // PointerEventData, so it also checks what a pointer entry is given.
  trigger->Add(EventTriggerType::PointerDown).Add([&](BaseEventData& e) {
    seen.push_back("down" + std::to_string(dynamic_cast<PointerEventData&>(e).pointerId));
  });
  trigger->Add(EventTriggerType::PointerUp).Add([&](BaseEventData&) { seen.push_back("up"); });
  // Tapped with finger 2, which is where the "down2" expected below gets its number.
  input.Tap(kCentre, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"down2", "up"}));
}

}  // namespace
}  // namespace engine
