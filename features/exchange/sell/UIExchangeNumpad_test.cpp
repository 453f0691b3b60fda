// The exchange numpad's fields, its fee and minimum-price gate and apply.
#include "features/exchange/sell/UIExchangeNumpad.h"

#include <gtest/gtest.h>

#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"

#include "core/MirelPlayer.h"
#include "engine/assets/Sprite.h"
#include "engine/testing/PngBytes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/exchange/sell/ExchangePrices.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/UICanvasControl.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Mode = UIExchangeNumpad::Mode;

// Gives each test the same small economy: a fee of 10, a minimum price of 5, a price cap of 1000,
// exchange currency key 7 and 100 gold. The numbers expected in the tests come from these rows and
// from what Stack is given, so changing one here shifts the expectations below.
class ExchangeNumpadTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(UIExchangeNumpad::kTemplatePath) + ".template", UIExchangeNumpad::kBuilder,
                [](engine::SceneObject& r) { UIExchangeNumpad::BuildTemplate(r); });
    AddAsset("UI/Item/coin.png", engine::AssetKind::Sprite, engine::testing::Png(8, 8));
    Pack();
    // Rows 330 and 331 carry the ids of kFeeSystemValue and kMinPriceSystemValue. The 1000 in row
    // 332 is where typed prices stop, and the 7 in row 326 is the item key expected from
    // SellPriceItemKey, which is why GameItemData needs an item 7 with an icon.
    tables.Add("GameSystemValueData", R"([{"id": 330, "keyString": "fee", "value": 10},
                                          {"id": 331, "keyString": "min_price", "value": 5},
                                          {"id": 332, "keyString": "PrivateStore_single_price_max", "value": 1000},
                                          {"id": 326, "keyString": "exchange_use_item", "value": 7}])")
        .Add("GameItemData", R"([{"Key": 7, "sort": "etc", "icon": "UI/Item/coin"}])")
        .Open({}, true);
    strings.texts = {{"exchange_register_fee", "Fee"}, {"privateStore_ui_16", "Each"}};
    // 100 gold covers the fee of 10, so a closed apply button points to the price unless a test
    // lowers the gold itself.
    MirelPlayer::SetGold(100);
  }
  // Gold is set through a static call and so outlives the fixture; it goes back to zero so that
  // the next test does not start with this one's.
  void TearDown() override {
    MirelPlayer::SetGold(0);
    WidgetsTestBed::TearDown();
  }
  // Fills a record and goes through CopyEx to get the item. What can be registered is count minus
  // equipped, so Stack(5, 2) leaves 3; price matters to the Edit test, which starts from it.
  static std::shared_ptr<KVNFCopyClass::InvenItem> Stack(std::int64_t count, std::int64_t equipped, std::int64_t price = 0) {
    KVNF::InvenItem r;
    r.mutable_item()->set_id(1);
    r.mutable_item()->set_key(500);
    r.mutable_item()->set_count(count);
    r.set_equipped_count(equipped);
    r.set_price(price);
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(r);
    return copy;
  }

  // Each face is declared after the recorder it points to. Members are destroyed in reverse order,
  // so the face goes before its recorder does.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  tablebuilder::FixtureTables tables;
};

TEST_F(ExchangeNumpadTest, TheCountStopsAtWhatIsUnequippedAndApplyWaitsForTheFeeAndTheMinimum) {
  UIExchangeNumpad* pad = UIExchangeNumpad::CreateOrGetDefault();
  ASSERT_NE(pad, nullptr);
  std::int64_t count = 0, price = 0;
  // The callback only stores what apply hands over and does not release the pad, so the test can
  // go on using it after apply.
  pad->SetData(Mode::Regist, Stack(5, 2), 0, [&](const auto&, std::int64_t c, std::int64_t p) { count = c, price = p; }, nullptr);
  EXPECT_EQ(pad->SelectIndex(), UIExchangeNumpad::kPriceField);
  // With no price typed yet the field opens at the minimum, 5, which is enough for apply to be
  // enabled at once.
  EXPECT_EQ(pad->FieldValue(UIExchangeNumpad::kPriceField), 5);
  EXPECT_EQ(pad->FieldMax(UIExchangeNumpad::kCountField), 3);
  EXPECT_TRUE(pad->IsApplyEnabled());
  pad->OnClickMinusBtn();  // minus stops at the minimum price
  EXPECT_EQ(pad->FieldValue(UIExchangeNumpad::kPriceField), 5);
  pad->OnClickClearBtn();
  pad->OnClickDigit(4);
  EXPECT_FALSE(pad->IsApplyEnabled());  // below the minimum
  // The field holds 4 here, so three zeros take it through 40 and 400 to 4000, which is cut to the
  // cap of 1000.
  for (int i = 0; i < 3; ++i) pad->OnClickDigit(0);  // 4000 stops at 1000
  EXPECT_EQ(pad->FieldValue(UIExchangeNumpad::kPriceField), 1000);
  pad->OnClickInputField(UIExchangeNumpad::kCountField);
  // A typed 9 is above the 3 unequipped pieces, so the count becomes 3 instead of the key being
  // ignored.
  pad->OnClickDigit(9);
  EXPECT_EQ(pad->FieldValue(UIExchangeNumpad::kCountField), 3);
  pad->OnClickApplyBtn();
  EXPECT_EQ(count, 3);
  EXPECT_EQ(price, 1000);

  // 9 gold is one short of the fee. Pressing back gives the pad a change to redraw after the gold
  // has dropped, and the price is still 1000, so the fee alone closes the gate.
  MirelPlayer::SetGold(9);
  pad->OnClickBackBtn();
  EXPECT_FALSE(pad->IsApplyEnabled());  // the fee is not covered
}

// The keys stand each in a place of their own: a tap at a key's centre
// presses that key and no other.
TEST_F(ExchangeNumpadTest, ATapOnEachKeyPressesThatKey) {
  // Made under the fixture's canvas, since this test sends taps through the input at screen points
  // instead of calling the OnClick methods.
  UIExchangeNumpad* pad = UIExchangeNumpad::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(pad, nullptr);
  pad->SetData(Mode::Regist, Stack(5, 2), 0, [](const auto&, std::int64_t, std::int64_t) {}, nullptr);
  frames.Step();
  // Finds the key by its object name under "window" and taps its centre. ASSERT_NE leaves only
  // this lambda, so a missing key is reported by name and the taps after it still run.
  const auto tap = [&](const char* key) {
    engine::Transform* button = pad->transform()->Find(std::string("window/") + key);
    ASSERT_NE(button, nullptr) << key;
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(button->sceneObject())));
  };
  // The field opens at the minimum price of 5, so it is cleared first to keep that digit out of
  // the typed number.
  tap("clear");
  // The cap is reached at the fourth key, 1234, and each later digit runs into it again, so the
  // value stays 1000 to the end.
  for (const char* key : {"digit1", "digit2", "digit3", "digit4", "digit5", "digit6", "digit7"}) tap(key);
  EXPECT_EQ(pad->FieldValue(UIExchangeNumpad::kPriceField), 1000) << "1234567 stops at the maximum";
  tap("clear");
  // These three keys build 8, 89 and 890, all under the cap, so a wrong or doubled press would
  // show in the value. Back then drops the last digit and leaves 89.
  for (const char* key : {"digit8", "digit9", "digit0"}) tap(key);
  EXPECT_EQ(pad->FieldValue(UIExchangeNumpad::kPriceField), 890);
  tap("back");
  EXPECT_EQ(pad->FieldValue(UIExchangeNumpad::kPriceField), 89);
  tap("countField");
  EXPECT_EQ(pad->SelectIndex(), UIExchangeNumpad::kCountField);
  tap("max");
  EXPECT_EQ(pad->FieldValue(UIExchangeNumpad::kCountField), 3);
}

// A tap inside the window between its keys keeps the pad; a tap on the
// backdrop beside the window cancels it.
TEST_F(ExchangeNumpadTest, ATapBetweenTheKeysKeepsThePadAndOneBesideTheWindowCancelsIt) {
  UIExchangeNumpad* pad = UIExchangeNumpad::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(pad, nullptr);
  int cancelled = 0;
  pad->SetData(Mode::Regist, Stack(5, 2), 0, [](const auto&, std::int64_t, std::int64_t) {}, [&] { ++cancelled; });
  frames.Step();
  // Of the corners returned, the tests use index 0 as the left and bottom edge and index 2 as the
  // right and top edge.
  const auto corners = [&](const char* part) {
    engine::Transform* found = pad->transform()->Find(part);
    EXPECT_NE(found, nullptr) << part;
    return engine::RectTransform::Of(found->sceneObject())->GetWorldCorners();
  };
  const auto one = corners("window/digit1"), two = corners("window/digit2"), four = corners("window/digit4");
  const auto window = corners("window");
  // If the keys touched, the midpoint below would fall on a key and the test would no longer be
  // tapping a gap.
  ASSERT_LT(one[2].x, two[0].x) << "a gap between the keys";
  const float midY = (one[0].y + one[2].y) * 0.5f;
  // Three empty spots in the window: between digit1 and digit2, between digit1 and digit4 in the
  // row below, and 5 units inside the window's left edge.
  for (const engine::Vector2 point : {engine::Vector2{(one[2].x + two[0].x) * 0.5f, midY},
                                      engine::Vector2{(one[0].x + one[2].x) * 0.5f, (four[2].y + one[0].y) * 0.5f},
                                      engine::Vector2{window[0].x + 5, midY}}) {
    input.Tap(point);
    EXPECT_EQ(cancelled, 0) << "a tap in the window at " << point.x << "," << point.y;
  }
  // 40 units left of the window and 20 below it, so the point is outside on both axes.
  input.Tap({window[0].x - 40, window[0].y - 20});
  EXPECT_EQ(cancelled, 1) << "the tap beside the window reached the backdrop";
}

// Edit does not use the apply gate for the price: after clear the button stays enabled, though
// Regist would close it below 5. The refusal comes on the press instead, as one message box, and
// the finish callback is not run.
TEST_F(ExchangeNumpadTest, EditStartsAtTheListedPriceAndAZeroPriceIsRefused) {
  UIExchangeNumpad* pad = UIExchangeNumpad::CreateOrGetDefault();
  bool finished = false;
  pad->SetData(Mode::Edit, Stack(1, 0, 70), 0, [&](const auto&, std::int64_t, std::int64_t) { finished = true; }, nullptr);
  EXPECT_EQ(pad->FieldValue(UIExchangeNumpad::kPriceField), 70);
  pad->OnClickClearBtn();
  EXPECT_TRUE(pad->IsApplyEnabled());
  pad->OnClickApplyBtn();
  EXPECT_FALSE(finished);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "W!privateStore_ui_42");
}

// The fee and each-price titles, and the exchange currency's icon beside
// the each price.
TEST_F(ExchangeNumpadTest, TheEachPriceShowsTheExchangeCurrencyAndTheBlocksTheirTitles) {
  UIExchangeNumpad* pad = UIExchangeNumpad::CreateOrGetDefault();
  ASSERT_NE(pad, nullptr);
  pad->SetData(Mode::Regist, Stack(5, 0), 0, nullptr, nullptr);
  // 7 differs from the member's initial value of 1, so a match shows that the key was read from
  // the tables.
  EXPECT_EQ(pad->SellPriceItemKey(), 7);
  // Checked first because the comparison below would also pass if both sprites were null.
  ASSERT_NE(pad->_eachPriceIcon->sprite(), nullptr);
  EXPECT_EQ(pad->_eachPriceIcon->sprite(), ExchangePrices::CurrencyIcon(7));
  EXPECT_EQ(pad->_feeTitle->text(), "Fee");
  EXPECT_EQ(pad->_eachPriceTitle->text(), "Each");
}

// The item icon shows the item with its tooltip, and its toggle takes no
// presses.
TEST_F(ExchangeNumpadTest, TheItemIconShowsTheItemAndItsToggleTakesNoPresses) {
  UIExchangeNumpad* pad = UIExchangeNumpad::CreateOrGetDefault();
  ASSERT_NE(pad, nullptr);
  pad->SetData(Mode::Regist, Stack(5, 0), 0, nullptr, nullptr);
  ASSERT_NE(pad->_icon.Get(), nullptr);
  // The recorder files icons by scene object, so this reads what was drawn on the pad's own icon;
  // 500 is the key that Stack gives its item.
  const RecordingItems::Icon& icon = items_.icons[pad->_icon.Get()];
  EXPECT_EQ(icon.key, 500);
  EXPECT_EQ(icon.preset, static_cast<int>(InvenItemIconPreset::ExchangeItem));
  EXPECT_TRUE(icon.useTooltip);
  EXPECT_FALSE(icon.toggleInteractable);
}

}  // namespace

// The numpad is a canvas-drawn window: made under a canvas controller, it
// registers with it so that the canvas is drawn while the numpad wants it.
TEST_F(ExchangeNumpadTest, TheNumpadRegistersWithItsCanvas) {
  engine::SceneObject* canvasObject = engine::SceneObject::CreateWith<engine::RectTransform>("NumpadCanvas");
  canvasObject->AddComponent<engine::Canvas>();
  auto* control = canvasObject->AddComponent<UICanvasControl>();
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("pad", canvasObject->transform());
  // No frame is stepped between this build and the checks, so the registration must not depend on
  // a later update. A count of 1 also rules out registering twice.
  UIExchangeNumpad::BuildTemplate(*root);
  auto* pad = root->GetComponent<UIExchangeNumpad>();
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->CanvasControl(), control);
  EXPECT_EQ(control->CheckerCount(), 1);
}
