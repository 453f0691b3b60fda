// The rank section of the rank-up question: the rank now and the next one.
#include "features/servants/ui/rankup/UIViewRankup.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/servants/ui/rankup/ContextPopupRankup.h"

namespace {

using UI::Common::PopupWindow::ContextPopupRankup;
using UI::Common::PopupWindow::UIViewRankup;

// Adds nothing to the engine fixture; it gives the test a suite name of its own.
class UIViewRankupTest : public engine::testing::EngineTest {};

TEST_F(UIViewRankupTest, TheNextRankIsAlwaysOneMoreThanTheCurrent) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIViewRankup");
  UIViewRankup::BuildTemplate(*root);
  UIViewRankup* view = root->GetComponent<UIViewRankup>();
  // One view takes all three ranks in turn, so each context must overwrite the texts of the one
  // before: 4, then 1, then 10 as the next rank.
  for (const int rank : {3, 0, 9}) {
    auto context = std::make_shared<ContextPopupRankup>();
    EXPECT_EQ(context->Set(rank)->CurrentRank, rank);
    // Called directly, so the test needs no popup around the section.
    view->OnSetContext(context);
    EXPECT_EQ(view->_currentRankText->text(), std::to_string(rank));
    EXPECT_EQ(view->_nextRankText->text(), std::to_string(rank + 1)) << "also at the highest rank";
  }
}

}  // namespace
