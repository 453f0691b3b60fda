/*
 * Checks the pager's starting page, its snapping and its drags by the content's x position and the
 * page changes it tells. Build makes a pager of three pages and steps a frame so that it starts;
 * Drag then plays a whole swipe through the three handlers without any real input.
 */
#include "ui/widgets/controls/UIScrollSnapPager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

constexpr float kScrollSnapPagerTestWidth = 300.0f;

class UIScrollSnapPagerTest : public widgets_test::WidgetsTestBed {
 protected:
  // Three pages of the test width; the content starts at x 10.
  UIScrollSnapPager* Build(int startingPage) {
    engine::SceneObject* view = engine::SceneObject::CreateWith<engine::RectTransform>("Viewport", canvas->transform());
    engine::SceneObject* content = engine::SceneObject::CreateWith<engine::RectTransform>("Content", view->transform());
    content_ = engine::RectTransform::Of(content);
    // A base other than 0 shows that pages are placed relative to where the content stood at the
    // start.
    content_->SetAnchoredPosition({10.0f, 0.0f});
    auto* pager = view->AddComponent<UIScrollSnapPager>();
    pager->_content = content_;
    pager->_pageWidth = kScrollSnapPagerTestWidth;
    pager->_pageCount = 3;
    pager->SetStartingPage(startingPage);
    // Added before the first frame, so a start on a page other than 0 is recorded as a change too.
    pager->OnPageChanged.Add([this](int page) { changes_.push_back(page); });
    // The step lets Start run. Without it the pager would only store the pages it is asked for.
    frames.Step();
    return pager;
  }
  static void Drag(UIScrollSnapPager& pager, float dx) {
    engine::PointerEventData data;
    pager.OnBeginDrag(data);
    // The whole distance comes in a single drag event, so the dragged sum equals dx.
    data.delta = {dx, 0.0f};
    pager.OnDrag(data);
    pager.OnEndDrag(data);
  }
  float ContentX() const { return content_->anchoredPosition().x; }

  engine::RectTransform* content_ = nullptr;
  std::vector<int> changes_;
};

TEST_F(UIScrollSnapPagerTest, OpensOnItsStartingPageClampedToThePagesThereAre) {
  struct Case {
    int starting, shown;
  };
  // With three pages the last index is 2, so 5 is shown as 2 and -1 as 0. Page 2 puts the content
  // at 10 - 600 = -590.
  const Case cases[] = {{0, 0}, {2, 2}, {5, 2}, {-1, 0}};
  for (const Case& c : cases) {
    UIScrollSnapPager* pager = Build(c.starting);
    EXPECT_EQ(pager->CurrentPage(), c.shown) << c.starting;
    EXPECT_FLOAT_EQ(ContentX(), 10.0f - kScrollSnapPagerTestWidth * static_cast<float>(c.shown)) << c.starting;
  }
}

TEST_F(UIScrollSnapPagerTest, AReleaseSnapsToAWholePageOnePageFurtherPastAQuarter) {
  struct Case {
    int from;
    float dx;
    int to;
  };
  const Case cases[] = {
      {1, -0.3f * kScrollSnapPagerTestWidth, 2},  // past a quarter to the left: next page
      {1, -0.2f * kScrollSnapPagerTestWidth, 1},  // under a quarter: back to the same page
      {1, 0.3f * kScrollSnapPagerTestWidth, 0},   // to the right: previous page
      {2, -0.9f * kScrollSnapPagerTestWidth, 2},  // no page after the last
      {0, 0.9f * kScrollSnapPagerTestWidth, 0},   // nor before the first
  };
  for (const Case& c : cases) {
    UIScrollSnapPager* pager = Build(c.from);
    // Drops the change told while starting on page 1 or 2, so that only the swipe's own change is
    // compared.
    changes_.clear();
    Drag(*pager, c.dx);
    EXPECT_EQ(pager->CurrentPage(), c.to) << c.from << " " << c.dx;
    EXPECT_FLOAT_EQ(ContentX(), 10.0f - kScrollSnapPagerTestWidth * static_cast<float>(c.to)) << c.from << " " << c.dx;
    // A swipe that ends on the page it began on must tell nothing, even when it pulled past the
    // first or last page.
    EXPECT_EQ(changes_, c.to == c.from ? std::vector<int>{} : std::vector<int>{c.to}) << c.from << " " << c.dx;
  }
}

TEST_F(UIScrollSnapPagerTest, TheContentFollowsTheFingerAndStaysPutWithGesturesOff) {
  UIScrollSnapPager* pager = Build(1);
  engine::PointerEventData data;
  pager->OnBeginDrag(data);
  data.delta = {-40.0f, 0.0f};
  pager->OnDrag(data);
  EXPECT_TRUE(pager->IsDragging());
  EXPECT_FLOAT_EQ(ContentX(), 10.0f - kScrollSnapPagerTestWidth - 40.0f);
  // 40 is under the threshold of 75, so the release returns to page 1, where the next part starts.
  pager->OnEndDrag(data);

  pager->SetGestures(false);
  // Long enough to reach page 2 if gestures were on. With them off the begin is ignored, so the
  // drag and the release that follow do nothing either.
  Drag(*pager, -0.9f * kScrollSnapPagerTestWidth);
  EXPECT_FALSE(pager->IsDragging());
  EXPECT_EQ(pager->CurrentPage(), 1);
  EXPECT_FLOAT_EQ(ContentX(), 10.0f - kScrollSnapPagerTestWidth);
}

}  // namespace
