// The housing object preview: the item's model framed from its bounds,
// zoom kept within the framing distance + 1 and + 8, a drag that turns the
// model and holds the shown pitch between 5 and 85 degrees, and an item
// without a row clearing the preview.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "features/privateland/ui/UIViewPrivateLandObjectView.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using UI::PrivateLand::UIViewPrivateLandObjectView;

class PrivateLandObjectPreviewTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The table's model: one mesh 2 x 2 x 4 standing on its origin.
    AddTemplate("Characters/HousingStructure/table_a.template", "table_a", [](engine::SceneObject& root) {
      engine::SceneObject* mesh = engine::SceneObject::Create("mesh", root.transform());
      mesh->AddComponent<engine::MeshRenderer>()->SetLocalBounds(engine::Bounds({0, 1, 0}, {2, 2, 4}));
    });
    Pack();
    bed = std::make_unique<PrivateLandTestBed>();
    view = UIViewPrivateLandObjectView::Build(nullptr);
  }
  void TearDown() override {
    engine::Object::DestroyImmediate(view->sceneObject());
    bed.reset();
    WidgetsTestBed::TearDown();
  }

  std::unique_ptr<PrivateLandTestBed> bed;
  UIViewPrivateLandObjectView* view = nullptr;
};

TEST_F(PrivateLandObjectPreviewTest, TheModelIsFramedFromItsBoundsAndTurnedAndZoomedWithinLimits) {
  view->SetByItemKey(1000);
  for (int i = 0; i < 20 && view->Model() == nullptr; ++i) frames.Step();
  ASSERT_NE(view->Model(), nullptr);
  EXPECT_EQ(view->Model()->transform()->localPosition(), engine::Vector3(0, -10000, 0)) << "far below the view";
  EXPECT_EQ(view->ObjectBounds().size(), engine::Vector3(2, 2, 4));
  // The largest size 4 x 0.8 x 0.8 over tan(30 degrees).
  const float framing = 4.0f * 0.8f * 0.8f / std::tan(30.0f * 0.017453292f);
  EXPECT_NEAR(view->MinDistance(), framing, 1e-3);
  EXPECT_NEAR(view->Distance(), framing + 1.0f, 1e-3) << "no nearer than the framing distance + 1";
  view->Zoom(100.0f);
  EXPECT_NEAR(view->Distance(), framing + 8.0f, 1e-3);
  view->OnScroll(-3.0f);
  EXPECT_NEAR(view->Distance(), framing + 5.0f, 1e-3);

  // 2 units tall: t = 0.4, s = 0.352, factor 0.7184.
  EXPECT_NEAR(view->HeightFactor(), 0.7184f, 1e-4);
  view->OnBeginDrag(0, {0, 0});
  view->OnDrag(0, {-30, 0});
  EXPECT_NEAR(view->Axis().x, 30.0f, 1e-4) << "a drag to the left turns by its pixels";
  view->OnDrag(0, {-30, -500});
  EXPECT_NEAR(view->_cameraTransform->localEulerAngles().x, 85.0f, 0.05f) << "the shown pitch stops at 85";
  view->OnEndDrag(0, {-30, -500});

  // The screen shows the camera's picture and passes the event system's
  // drags and wheel to the view.
  ASSERT_NE(view->_screen.Get(), nullptr);
  EXPECT_EQ(view->_screen->texture(), view->RenderTarget());
  engine::SceneObject* screen = view->_screen->sceneObject();
  engine::PointerEventData drag;
  drag.pointerId = 3;
  drag.position = {0, 0};
  ASSERT_NE((engine::ExecuteEvents::ExecuteHierarchy<engine::IBeginDragHandler>(
                screen, [&](engine::IBeginDragHandler& h) { h.OnBeginDrag(drag); })),
            nullptr);
  const float turned = view->Axis().x;
  drag.position = {-20, 0};
  engine::ExecuteEvents::ExecuteHierarchy<engine::IDragHandler>(screen, [&](engine::IDragHandler& h) { h.OnDrag(drag); });
  EXPECT_NEAR(view->Axis().x, std::fmod(turned + 20.0f, 360.0f), 1e-3) << "a drag on the screen turns the model";
  engine::ExecuteEvents::ExecuteHierarchy<engine::IEndDragHandler>(screen,
                                                                    [&](engine::IEndDragHandler& h) { h.OnEndDrag(drag); });
  const float before = view->Distance();
  engine::PointerEventData wheel;
  wheel.scrollDelta = {0, -1};
  engine::ExecuteEvents::ExecuteHierarchy<engine::IScrollHandler>(screen, [&](engine::IScrollHandler& h) { h.OnScroll(wheel); });
  EXPECT_NEAR(view->Distance(), before - 1.0f, 1e-3) << "the wheel zooms";

  view->SetByItemKey(4242);
  EXPECT_EQ(view->Model(), nullptr) << "an item without a row clears the preview";
  EXPECT_EQ(view->ItemData(), nullptr);
}

TEST_F(PrivateLandObjectPreviewTest, AFingerLiftedOutsideThePinchLeavesTheOthersTracked) {
  view->SetByItemKey(1000);
  for (int i = 0; i < 20 && view->Model() == nullptr; ++i) frames.Step();
  ASSERT_NE(view->Model(), nullptr);
  // Two fingers down, one lifted before any pinch: the other still turns.
  view->OnBeginDrag(0, {0, 0});
  view->OnBeginDrag(1, {100, 0});
  view->OnEndDrag(1, {100, 0});
  float turned = view->Axis().x;
  view->OnDrag(0, {-10, 0});
  EXPECT_NEAR(view->Axis().x, std::fmod(turned + 10.0f, 360.0f), 1e-3);
  view->OnEndDrag(0, {-10, 0});

  // Three fingers, the pinch on the first two: lifting the third keeps the
  // pinch; lifting one of the pair ends it and forgets every finger.
  view->OnBeginDrag(0, {0, 0});
  view->OnBeginDrag(1, {100, 0});
  view->OnBeginDrag(2, {300, 0});
  view->OnDrag(0, {0, 0});
  const float pinched = view->Distance();
  view->OnEndDrag(2, {300, 0});
  view->OnDrag(0, {-50, 0});  // the pair now 150 apart: the camera moves out
  EXPECT_GT(view->Distance(), pinched);
  view->OnEndDrag(1, {100, 0});
  turned = view->Axis().x;
  view->OnDrag(0, {-70, 0});
  EXPECT_EQ(view->Axis().x, turned) << "the pinch's end forgot its fingers";
}

}  // namespace
