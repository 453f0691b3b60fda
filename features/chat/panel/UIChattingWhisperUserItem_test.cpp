/*
 * Checks one row by itself, without a chat panel: what binding shows, and which toggle changes are
 * reported.
 */
#include "features/chat/panel/UIChattingWhisperUserItem.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/testing/EngineTest.h"

namespace {

class WhisperRow : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject* list = engine::SceneObject::CreateWith<engine::RectTransform>("List");
    row = UIChattingWhisperUserItem::Build("Row", *list);
  }
  UIChattingWhisperUserItem* row = nullptr;
};

TEST_F(WhisperRow, ShowsItsPartnerAsPlainTextAndReportsItsPosition) {
  std::vector<int> clicked;
  // The value -99 would turn up in `clicked` if this listener survived. The first SetData clears
  // it, so the final list holds nothing but the reported position.
  row->toggle->onValueChanged.Add([&clicked](bool) { clicked.push_back(-99); });  // an earlier listener
  row->onClickItem = [&clicked](int index) { clicked.push_back(index); };
  row->SetData(3, "<b>peer</b>", true);
  EXPECT_EQ(row->Index(), 3);
  EXPECT_EQ(row->itemLabel->text(), "<b>peer</b>");
  EXPECT_FALSE(row->itemLabel->supportRichText());
  EXPECT_TRUE(row->toggle->isOn());
  EXPECT_TRUE(row->checkMark->activeSelf());
  EXPECT_TRUE(clicked.empty());  // binding reports nothing
  // Turning the toggle off hides the mark but adds no entry, since only turning on is reported.
  row->toggle->SetIsOn(false);
  EXPECT_FALSE(row->checkMark->activeSelf());
  // Rebinding from 3 to 1 must change the reported position, and the single entry shows the
  // listener was not added twice.
  row->SetData(1, "other", false);
  row->toggle->SetIsOn(true);
  EXPECT_EQ(clicked, (std::vector<int>{1}));
}

}  // namespace
