// The assembled client's package directing against the local servers: a
// box used from the bag opens with the directing before its contents show.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/items/MirelItems.h"
#include "features/tutorials/directing/UIDirectingPackageOpen.h"
#include "services/ItemsFace.h"
#include "tests/tutorials/TutorialRoadTest.h"
#include "ui/widgets/rewards/UICommonRewardPanel.h"

namespace {

constexpr int kBox = 6001;
constexpr int kPackageAll = 1;

// The sample world's box (two in the bag) opens with the package directing:
// the box model plays its phases, then the panel shows what was inside.
TEST_F(TutorialRoadTest, ABoxUsedOpensWithThePackageDirectingBeforeItsContentsShow) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  auto* items = dynamic_cast<MirelItems*>(&ItemsFace::Get());
  ASSERT_NE(items, nullptr);
  MirelItemQueryManager::Item box;
  ASSERT_TRUE(Pump([&] {
    for (const MirelItemQueryManager::Item& item :
         items->QueryManager().GetItemCopyList(Define::Inventory::InvenType::CharInven)) {
      if (item && item->Key() == kBox) box = item;
    }
    return box != nullptr;
  }, 600)) << "no box in the bag";
  items->ChangeControl().NetSendUsePackageItem(kPackageAll, *box, 1);

  ASSERT_TRUE(Pump([] { return UIDirectingPackageOpen::IsOpened(); }, 600)) << "the box opened without its directing";
  UIDirectingPackageOpen* directing = UIDirectingPackageOpen::Get();
  ASSERT_TRUE(directing->IsReady()) << "the box model did not load";
  EXPECT_NE(directing->DirectingObject()->name().find("i_box_pack01"), std::string::npos);
  EXPECT_FALSE(UICommonRewardPanel::Get() && UICommonRewardPanel::Get()->IsRevealed())
      << "the contents showed before the box opened";
  ASSERT_TRUE(Pump([directing] { return directing->CurState() != DirectingState::none; }, 120));
  // A touch-to-open box waits for the touch; the touch opens it.
  Pump([directing] { return directing->IsTouchPromptShown() || directing->CurState() == DirectingState::end; }, 300);
  if (directing->IsTouchPromptShown()) road_.Tap(*directing->_buttonClose);
  ASSERT_TRUE(Pump([] { return UICommonRewardPanel::Get() && UICommonRewardPanel::Get()->IsRevealed(); }, 600))
      << "the contents never showed";
  EXPECT_EQ(UICommonRewardPanel::Get()->Items().size(), 2u) << "two potions and three ores";
  EXPECT_TRUE(Pump([] { return !UIDirectingPackageOpen::IsOpened(); }, 300)) << "the directing stayed open";
}


}  // namespace
