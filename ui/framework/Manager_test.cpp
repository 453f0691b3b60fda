/*
 * Exercises the view manager end to end with small view classes built on in-memory templates. Each
 * test opens views through their typed operations or through Manager, steps frames where animation
 * or destruction needs time, and then checks the registry, the canvases and the back key. The
 * views append their lifecycle calls to one shared log, so the order of steps can be compared as a
 * list. The fixture clears that log and creates the manager before each test.
 */
#include "ui/framework/Manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/LogCapture.h"
#include "ui/framework/BaseUIContext.h"
#include "ui/framework/IAttachChild.h"
#include "ui/framework/MirelBackEventManager.h"
#include "ui/framework/MirelCanvasScalerControl.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/framework/testing/UITestBed.h"

namespace view_test {

using Core::UI::BaseUIView;
using Core::UI::Layer;
using Core::UI::Manager;
using Core::UI::OpenMode;
using Core::UI::OptionAttribute;

// The log is shared by all view classes and outlives a single test, so tests clear it before the
// part they measure.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// The view and its context name each other, so the context is declared ahead and defined after the
// view.
class PanelContext;

// A Single view on the Contents layer that takes contexts.
class UIPanelView : public BaseUIView<UIPanelView>, public Core::UI::IUIContext<PanelContext> {
 public:
  static OptionAttribute ViewOption() { return {.Path = "GUI/Templates/Test/UIPanelView", .Layer = Layer::Contents}; }
  void OnSetContext(const std::shared_ptr<PanelContext>& context) override;
  void OnOpen() override { Log().push_back("open"); }
  void OnClose() override { Log().push_back("close"); }
  void OnCloseAnimationComplete() override { Log().push_back("closed"); }
  std::string shown;
};

class PanelContext : public Core::UI::BaseUIContext<PanelContext, UIPanelView> {
 public:
  explicit PanelContext(std::string t) : text(std::move(t)) {}
  std::string text;
};

// Defined down here because reading text needs the complete PanelContext type.
void UIPanelView::OnSetContext(const std::shared_ptr<PanelContext>& context) { shown = context->text; }

// Open and close animations of half a second each.
class UIAnimatedView : public BaseUIView<UIAnimatedView> {
 public:
  static OptionAttribute ViewOption() { return {.Path = "GUI/Templates/Test/UIAnimatedView", .Layer = Layer::Popup}; }
  // The entry is written after the wait, so an animation that is dropped midway leaves no trace in
  // the log.
  engine::Routine OnOpenAnimation() override {
    co_await engine::Seconds(0.5);
    Log().push_back("opened");
  }
  engine::Routine OnCloseAnimation() override {
    co_await engine::Seconds(0.5);
    Log().push_back("close-animated");
  }
  void OnClose() override { Log().push_back("close"); }
};

class UIMultiView : public BaseUIView<UIMultiView> {
 public:
  static OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Test/UIMultiView", .Layer = Layer::Popup, .OpenMode = OpenMode::Multi};
  }
};

// A Multi view that notes its id when it closes.
class UIOrderedView : public BaseUIView<UIOrderedView> {
 public:
  static OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Test/UIOrderedView", .Layer = Layer::Popup, .OpenMode = OpenMode::Multi};
  }
  void OnClose() override { Log().push_back("close " + Id()); }
};

class UIPooledChild : public BaseUIView<UIPooledChild> {
 public:
  // No layer is named here; in these tests the class is opened only as an attached child of
  // UIPooledView.
  static OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Test/UIPooledChild", .OpenMode = OpenMode::Multi, .isPool = true};
  }
};

// Pooled, and opens a pooled child with it.
class UIPooledView : public BaseUIView<UIPooledView>, public Core::UI::IAttachChild<UIPooledChild> {
 public:
  using AttachTypes = std::tuple<UIPooledChild>;
  static OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Test/UIPooledView", .Layer = Layer::Popup, .isPool = true};
  }
  // Keeps the child so that a test can check its parent.
  void OnAttached(UIPooledChild* child) override { attached = child; }
  UIPooledChild* attached = nullptr;
};

class UITutorialView : public BaseUIView<UITutorialView> {
 public:
  static OptionAttribute ViewOption() { return {.Path = "GUI/Templates/Test/UITutorialView", .Layer = Layer::Tutorial}; }
};

class UIMissingView : public BaseUIView<UIMissingView> {
 public:
  // SetUp adds no template at this path, so making the view fails.
  static OptionAttribute ViewOption() { return {.Path = "GUI/Templates/Test/Nowhere", .Layer = Layer::Popup}; }
};

// Two classes of the registry that share a view name, registered in the
// other order.
class UILimitedPackage : public BaseUIView<UILimitedPackage> {
 public:
  static OptionAttribute ViewOption() {
    return {.UIViewName = "guardian_management", .Path = "GUI/Templates/Test/UILimitedPackage", .Layer = Layer::Popup};
  }
};
class UIServantManagementPanel : public BaseUIView<UIServantManagementPanel> {
 public:
  static OptionAttribute ViewOption() {
    return {.UIViewName = "guardian_management", .Path = "GUI/Templates/Test/UIServantManagementPanel",
            .Layer = Layer::Popup};
  }
};

// Registers a template for each view class except UIMissingView, whose absence is what its test
// needs.
class ViewManager : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    Log().clear();
    AddComponentTemplate<UIPanelView>("GUI/Templates/Test/UIPanelView.template", "UIPanelView");
    AddComponentTemplate<UIAnimatedView>("GUI/Templates/Test/UIAnimatedView.template", "UIAnimatedView");
    AddComponentTemplate<UIMultiView>("GUI/Templates/Test/UIMultiView.template", "UIMultiView");
    AddComponentTemplate<UIOrderedView>("GUI/Templates/Test/UIOrderedView.template", "UIOrderedView");
    AddComponentTemplate<UIPooledView>("GUI/Templates/Test/UIPooledView.template", "UIPooledView");
    AddComponentTemplate<UIPooledChild>("GUI/Templates/Test/UIPooledChild.template", "UIPooledChild");
    AddComponentTemplate<UITutorialView>("GUI/Templates/Test/UITutorialView.template", "UITutorialView");
    AddComponentTemplate<UILimitedPackage>("GUI/Templates/Test/UILimitedPackage.template", "UILimitedPackage");
    AddComponentTemplate<UIServantManagementPanel>("GUI/Templates/Test/UIServantManagementPanel.template",
                                                   "UIServantManagementPanel");
    // Packing comes after the last template has been added.
    Pack();
    // The call to instance() creates the manager. The static operations never do, so without this
    // they would all find none.
    ASSERT_NE(Manager::instance(), nullptr);
  }

  static engine::Transform* LayerRoot(Layer layer) { return Manager::GetLayer(layer)->transform(); }
  RecordingPlatform platform_;
  // Declared after platform_, whose address it holds, so it is destroyed first and never outlives
  // the object it points to.
  ScopedFace<PlatformFace> platformFace_{&platform_};
};

TEST_F(ViewManager, ThirteenLayerCanvasesSortAboveEachOther) {
  engine::SceneObject* root = Manager::instance()->sceneObject();
  EXPECT_EQ(root->name(), "[Singleton] UI");
  // Build starts the match at 0.8; the manual update replaces it with the value for the current
  // screen.
  MirelCanvasScalerControl::getDefault()->ManualUpdate();
  EXPECT_EQ(Manager::CanvasScaler()->matchWidthOrHeight(), 0.5f);  // the screen is 16:9
  // Each expected value is the layer's SortOrder + 1: None has 1 and gives 2, Tutorial has 601 and
  // gives 602.
  const int orders[] = {2, 51, 102, 103, 300, 302, 501, 502, 503, 511, 512, 602, 702};
  for (int i = 0; i < Core::UI::kLayerCount; ++i) {
    Core::UI::LayerCanvas* layer = Manager::GetLayer(static_cast<Layer>(i));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Canvas->sortingOrder(), orders[i]);
    EXPECT_EQ(layer->Root->transform()->parent(), root->transform());
  }
  EXPECT_EQ(Manager::GetLayer(Layer::Hud)->Root->name(), "Hud");
  // With no views no layer is shown, so the refresh turns the root canvas off.
  Manager::RefreshCanvas();
  EXPECT_FALSE(Manager::IsEnabled());
  UIMultiView::OpenAndGet();
  // No refresh is called here, so opening a view must bring the canvases up to date by itself.
  EXPECT_TRUE(Manager::IsEnabled());
  EXPECT_TRUE(Manager::GetLayer(Layer::Popup)->Canvas->enabled());
  EXPECT_FALSE(Manager::GetLayer(Layer::Hud)->Canvas->enabled());
}

TEST_F(ViewManager, SingleReusesTheOpenViewAndMultiMakesANewOne) {
  UIPanelView* a = UIPanelView::OpenAndGet("first");
  UIPanelView* b = UIPanelView::OpenAndGet("second");
  ASSERT_NE(a, nullptr);
  // The second open returns the same object and replaces its id, instead of making another view.
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->Id(), "second");
  EXPECT_EQ(a->transform()->parent(), LayerRoot(Layer::Contents));
  UIMultiView* m1 = UIMultiView::OpenAndGet();
  UIMultiView* m2 = UIMultiView::OpenAndGet();
  EXPECT_NE(m1, m2);
  // With several views open, Get answers with the newest.
  EXPECT_EQ(UIMultiView::Get(), m2);
  EXPECT_EQ(UIMultiView::OpenUICount(), 2);
  UIMultiView::CloseAll(true);
  EXPECT_EQ(UIMultiView::OpenUICount(), 0);
}

TEST_F(ViewManager, ASingleViewOpenedAgainMovesUnderTheNewParentAndAnUnsetIdIsTheObjectsOwn) {
  engine::SceneObject* first = engine::SceneObject::Create("First");
  engine::SceneObject* second = engine::SceneObject::Create("Second");
  UIPanelView* a = UIPanelView::OpenAndGet(first, "one");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->transform()->parent(), first->transform());
  // Reuse also moves the open view: the same pointer comes back, now under the second parent and
  // with the new id.
  EXPECT_EQ(UIPanelView::OpenAndGet(second, "two"), a);
  EXPECT_EQ(a->transform()->parent(), second->transform());
  EXPECT_EQ(a->Id(), "two");

  UIOrderedView* plain = UIOrderedView::OpenAndGet();
  ASSERT_NE(plain, nullptr);
  // The id is read twice to show that the fallback, the object's instance id as text, stays the
  // same and can be used for lookup.
  const std::string id = plain->Id();
  EXPECT_EQ(id, std::to_string(plain->GetInstanceID()));
  EXPECT_EQ(plain->Id(), id);
  UIOrderedView* found = nullptr;
  EXPECT_TRUE(UIOrderedView::TryGetOpenedUIById(id, found));
  EXPECT_EQ(found, plain);
  UIOrderedView::CloseAll(true);
}

TEST_F(ViewManager, CloseAllClosesEveryOpenViewNewestFirst) {
  for (const char* id : {"a", "b", "c"}) ASSERT_NE(UIOrderedView::OpenAndGet(id), nullptr);
  EXPECT_EQ(UIOrderedView::OpenUICount(), 3);
  // Clearing after the opens leaves only the close entries to compare.
  Log().clear();
  UIOrderedView::CloseAll(true);
  EXPECT_EQ(UIOrderedView::OpenUICount(), 0);
  EXPECT_FALSE(UIOrderedView::IsOpened());
  EXPECT_EQ(Log(), (std::vector<std::string>{"close c", "close b", "close a"}));
}

// Two contexts opened on a Single class share one view. The first Close drops B and shows A again
// with the view still open; the second has no earlier context left and really closes it.
TEST_F(ViewManager, ASingleViewStacksItsContextsAndStepsBackOnClose) {
  auto first = std::make_shared<PanelContext>("A");
  auto second = std::make_shared<PanelContext>("B");
  first->Open(nullptr, "");
  second->Open(nullptr, "");
  UIPanelView* view = UIPanelView::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(second->UI(), view);
  EXPECT_EQ(view->shown, "B");
  view->Close();
  EXPECT_TRUE(UIPanelView::IsOpened());
  EXPECT_EQ(view->shown, "A");
  view->Close();
  EXPECT_FALSE(UIPanelView::IsOpened());
}

TEST_F(ViewManager, AnImmediateCloseWithoutAnimationFinishesBeforeItReturns) {
  UIPanelView* view = UIPanelView::OpenAndGet("x");
  engine::Ref<UIPanelView> ref(view);
  Log().clear();
  UIPanelView::CloseAll(true);
  // No frame is stepped before this check, so both close steps must have run inside CloseAll.
  EXPECT_EQ(Log(), (std::vector<std::string>{"close", "closed"}));
  EXPECT_FALSE(UIPanelView::IsOpened());
  // The object is already marked for destruction, though the frame has not advanced.
  EXPECT_TRUE(ref.IsDestroying());
}

TEST_F(ViewManager, ACloseDuringTheOpenAnimationIsCarriedOutWhenItEnds) {
  UIAnimatedView* view = UIAnimatedView::OpenAndGet();
  ASSERT_NE(view, nullptr);
  // The opening animation needs 0.5 s and has just begun, so this request has to wait and the view
  // still counts as open.
  view->Close();
  EXPECT_TRUE(UIAnimatedView::IsOpened());
  // After 0.6 s the opening has ended and the waiting close has started, but its own 0.5 s
  // animation is not finished. The second step of 0.6 s completes it.
  frames.StepSeconds(0.6);
  EXPECT_EQ(Log(), (std::vector<std::string>{"opened", "close"}));
  frames.StepSeconds(0.6);
  EXPECT_FALSE(UIAnimatedView::IsOpened());
  EXPECT_EQ(Log().back(), "close-animated");
}

// Covers both moments at which an immediate close can interrupt: during the 0.5 s opening and
// during the 0.5 s closing animation.
TEST_F(ViewManager, AnImmediateCloseDuringAnAnimationTakesTheViewAtOnce) {
  struct Case {
    const char* name;
    bool duringClose;
    std::vector<std::string> log;
  };
  for (const Case& c : {Case{"opening", false, {"close"}}, Case{"closing", true, {"close"}}}) {
    SCOPED_TRACE(c.name);
    Log().clear();
    UIAnimatedView* view = UIAnimatedView::OpenAndGet();
    ASSERT_NE(view, nullptr);
    if (c.duringClose) {
      // Stepping 0.6 s gets past the opening, so Close starts the closing animation at once. Its
      // "close" entry is then cleared, which is why nothing more is expected for this case.
      frames.StepSeconds(0.6);
      view->Close();
      Log().clear();
    }
    UIAnimatedView::CloseAll(true);
    EXPECT_FALSE(UIAnimatedView::IsOpened());
    // 1.2 s is longer than both animations together, so a routine that was still running would
    // have logged by now.
    frames.StepSeconds(1.2);
    // OnClose runs once (at the close's start when it was closing already),
    // and the dropped animation never finishes.
    EXPECT_EQ(Log(), c.duringClose ? std::vector<std::string>{} : c.log);
  }
}

TEST_F(ViewManager, AViewWhoseParentIsDestroyedRunsItsCloseSteps) {
  // The holder sits between the layer and the view, so destroying it takes the view along as a
  // child.
  engine::SceneObject* holder = engine::SceneObject::Create("Holder", LayerRoot(Layer::Contents));
  UIPanelView* view = UIPanelView::OpenAndGet(holder, "held");
  ASSERT_NE(view, nullptr);
  int callbacks = 0;
  view->SetOnClose([&callbacks] { ++callbacks; });
  MirelBackEventManager* back = MirelBackEventManager::Instance();
  // Confirms that the back key entry exists beforehand, so its absence at the end means it was
  // removed.
  ASSERT_TRUE(back->HasBackEventByOwner(view));
  Log().clear();
  engine::Object::Destroy(holder);
  // The effects of the destruction are checked after a frame step, unlike those of an immediate
  // close.
  frames.Step();
  EXPECT_EQ(Log(), (std::vector<std::string>{"close", "closed"}));
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(UIPanelView::IsOpened());
  EXPECT_FALSE(back->HasBackEvent());
  // A view destroyed on its own only leaves the registry.
  UIPanelView* alone = UIPanelView::OpenAndGet("alone");
  Log().clear();
  engine::Object::Destroy(alone->sceneObject());
  frames.Step();
  EXPECT_TRUE(Log().empty());
  EXPECT_FALSE(UIPanelView::IsOpened());
}

TEST_F(ViewManager, ATemplateThatCannotBeMadeLeavesTheClassClosed) {
  // Captures the log output that the failed opens produce.
  engine::testing::LogCapture quiet;
  EXPECT_EQ(UIMissingView::OpenAndGet(), nullptr);
  EXPECT_FALSE(UIMissingView::IsOpened());
  // A second attempt shows that the first failure left nothing behind that counts as an open view.
  EXPECT_EQ(UIMissingView::OpenAndGet(), nullptr);
  EXPECT_EQ(UIMissingView::OpenUICount(), 0);
}

// Contents and Popup are both escapable and neither blocks, so one escape reaches the top view of
// each. Tutorial blocks and lies above Popup, so once it holds a view the walk ends before Popup
// is reached.
TEST_F(ViewManager, OneEscapeClosesTheTopViewOfEveryEscapableLayerAboveTheFirstBlockingOne) {
  UIPanelView::OpenAndGet("contents");
  UIMultiView::OpenAndGet();
  EXPECT_TRUE(Manager::IsCanEscapeQuit());
  // A view on a reachable escapable layer means that escape has something to close first, so
  // quitting is not yet allowed.
  EXPECT_FALSE(Manager::IsQuitable());
  Manager::EscapeQuit();
  frames.Step();
  EXPECT_FALSE(UIPanelView::IsOpened());
  EXPECT_FALSE(UIMultiView::IsOpened());
  EXPECT_TRUE(Manager::IsQuitable());

  UIMultiView::OpenAndGet();
  UITutorialView::OpenAndGet();
  EXPECT_FALSE(Manager::IsCanEscapeQuit());
  Manager::EscapeQuit();
  // The popup stays open because the tutorial view stopped the walk above it.
  EXPECT_TRUE(UIMultiView::IsOpened());
}

TEST_F(ViewManager, LayerReasonsHideIndependently) {
  UITutorialView::OpenAndGet();
  Core::UI::LayerCanvas* tutorial = Manager::GetLayer(Layer::Tutorial);
  // The bits go from 60 to 52 and then to 48. Restoring DEFAULT gives 52, still short of ALL, so
  // the canvas stays off until SLEEP_MODE returns and makes 60.
  Manager::SetEnableLayer(false, Core::UI::SLEEP_MODE, {Layer::Tutorial});
  Manager::SetEnableLayer(false, Core::UI::DEFAULT, {Layer::Tutorial});
  EXPECT_FALSE(tutorial->Canvas->enabled());
  Manager::SetEnableLayer(true, Core::UI::DEFAULT, {Layer::Tutorial});
  EXPECT_FALSE(tutorial->Canvas->enabled());
  Manager::SetEnableLayer(true, Core::UI::SLEEP_MODE, {Layer::Tutorial});
  EXPECT_TRUE(tutorial->Canvas->enabled());

  Manager::SetEnableHud(false, Core::UI::SLEEP_MODE);
  // No photo shoot is running, so the Hud layer is the target: 60 without 8 leaves 52, and Popup
  // keeps all its bits.
  EXPECT_EQ(Manager::GetLayer(Layer::Hud)->enableType, Core::UI::ALL & ~Core::UI::SLEEP_MODE);
  EXPECT_EQ(Manager::GetLayer(Layer::Popup)->enableType, Core::UI::ALL);
}

TEST_F(ViewManager, ALayerWhoseChildrenAreInactiveIsNotDrawn) {
  UIMultiView* view = UIMultiView::OpenAndGet();
  UIMultiView::SetActiveLastOpened(false);
  // Changing a view's active state is followed by an explicit refresh, which is what makes the
  // canvases read it.
  Manager::RefreshCanvas();
  EXPECT_FALSE(Manager::GetLayer(Layer::Popup)->Canvas->enabled());
  EXPECT_FALSE(Manager::IsEnabled());
  view->sceneObject()->SetActive(true);
  Manager::RefreshCanvas();
  EXPECT_TRUE(Manager::IsEnabled());
}

// Hiding applies to the class, so a view opened afterwards starts hidden, with its canvas group at
// alpha 0. Closing the last view clears the setting, and the next one is visible again.
TEST_F(ViewManager, AClassHiddenAsAWholeOpensHiddenUntilItsLastViewCloses) {
  UIMultiView::OpenAndGet();
  UIMultiView::SetViewForUIType(false);
  UIMultiView* hidden = UIMultiView::OpenAndGet();
  EXPECT_FALSE(hidden->IsView());
  EXPECT_EQ(hidden->sceneObject()->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
  UIMultiView::CloseAll(true);
  UIMultiView* shown = UIMultiView::OpenAndGet();
  EXPECT_TRUE(shown->IsView());
}

TEST_F(ViewManager, ContentsViewsCloseWithTheBackKeyAndTakeTheirEntryWithThem) {
  auto first = std::make_shared<PanelContext>("A");
  auto second = std::make_shared<PanelContext>("B");
  first->Open(nullptr, "");
  second->Open(nullptr, "");
  MirelBackEventManager* back = MirelBackEventManager::Instance();
  // The first back press only steps from context B to A. The restored view must hold a back entry
  // again, or the second press would have nothing to run.
  EXPECT_TRUE(back->ExecuteBackEvent());
  frames.Step();
  EXPECT_EQ(UIPanelView::Get()->shown, "A");
  // The restored view answers the back key again.
  EXPECT_TRUE(back->ExecuteBackEvent());
  frames.Step();
  EXPECT_FALSE(UIPanelView::IsOpened());
  EXPECT_FALSE(back->HasBackEvent());
}

TEST_F(ViewManager, PooledViewsGoBackToTheirPoolWithTheirChildren) {
  UIPooledView* view = UIPooledView::OpenAndGet();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->attached, nullptr);
  EXPECT_TRUE(UIPooledChild::IsOpened());
  EXPECT_EQ(view->attached->transform()->parent(), view->transform());
  UIPooledView::CloseAll(true);
  EXPECT_FALSE(UIPooledView::IsOpened());
  EXPECT_FALSE(UIPooledChild::IsOpened());
  // Reading the view after it closed relies on pooling: the object is kept inactive rather than
  // destroyed, and the next open returns the same pointer.
  EXPECT_FALSE(view->sceneObject()->activeInHierarchy());
  EXPECT_EQ(UIPooledView::OpenAndGet(), view);
}

TEST_F(ViewManager, TheRegistryKeepsItsOrderAndNamesFindTheFirstEntry) {
  // UILimitedPackage is touched first, yet the shared name opens UIServantManagementPanel, so
  // lookup order does not follow the order of first use.
  UILimitedPackage::Information();
  UIServantManagementPanel::Information();
  EXPECT_NE(dynamic_cast<UIServantManagementPanel*>(Manager::Open("guardian_management")), nullptr);
  EXPECT_EQ(Manager::Open("no_such_view"), nullptr);
  UIServantManagementPanel* found = nullptr;
  // Opening by name also makes that name the id of the view, so it can be found by it.
  EXPECT_TRUE(UIServantManagementPanel::TryGetOpenedUIById("guardian_management", found));
  UIMultiView* wrong = nullptr;
  // The id matches an open view, but of another class, so the cast yields null and the lookup
  // reports failure.
  EXPECT_FALSE(Manager::TryGetOpenUIById("guardian_management", wrong));
}

}  // namespace view_test
