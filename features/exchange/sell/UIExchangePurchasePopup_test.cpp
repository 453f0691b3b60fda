// The purchase popup's prices, its buy gate and its one answer.
#include "features/exchange/sell/UIExchangePurchasePopup.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/exchange/exchange/model/ExchangeItemDetailInfo.h"
#include "features/exchange/exchange/model/ExchangeItemInfo.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// Every test gets the popup's template registered and both recorders standing in for the string
// and tooltip services. The popup's texts and tooltip calls can then be checked without the real
// services.
class ExchangePurchasePopupTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(UIExchangePurchasePopup::kTemplatePath) + ".template", UIExchangePurchasePopup::kBuilder,
                [](engine::SceneObject& r) { UIExchangePurchasePopup::BuildTemplate(r); });
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  }
  void TearDown() override {
    // The held amount is set through a static call, so it would outlast the test that set it. Back
    // at 0, the next test starts without currency.
    MirelPlayer::UpdateHaveCommonItems(1, 0);
    WidgetsTestBed::TearDown();
  }
  // Fills in just the price and the count. A default ExchangeItemInfo has no detail at all, which
  // is the case the dash test relies on.
  static ExchangeItemInfo Listing(std::int64_t price, std::int64_t count) {
    ExchangeItemInfo info;
    info._detailInfo = std::make_unique<ExchangeItemDetailInfo>();
    info._detailInfo->_price = price;
    info._detailInfo->_count = count;
    return info;
  }

  // Each recorder is declared before the face that points to it. Members are destroyed in reverse
  // order, so the face goes first and is never left pointing at a dead recorder.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
};

TEST_F(ExchangePurchasePopupTest, ItTitlesItsAmountsAndMovesTheSharedTooltipsToItsAnchorAfterAFrame) {
  strings.texts["exchange_buy_price"] = "Price";
  strings.texts["exchange_buy_ea_price"] = "Each";
  strings.texts["chat_ui_label_bank"] = "Held";
  UIExchangePurchasePopup* popup = UIExchangePurchasePopup::OpenAndGet();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_priceTitleText->text(), "Price");
  EXPECT_EQ(popup->_eachPriceTitleText->text(), "Each");
  EXPECT_EQ(popup->_holdingTitleText->text(), "Held");
  EXPECT_EQ(tooltips.Count("SetTooltipPosition"), 0);
  frames.Step(2);
  const engine::Vector3 anchor = popup->_tooltipAnchor->position();
  // The searched text stops after x, so y and z are not checked here.
  EXPECT_EQ(tooltips.Count("SetTooltipPosition(" + fmt::format("{}", anchor.x)), 1);
}

TEST_F(ExchangePurchasePopupTest, BuyIsEnabledExactlyWhenTheCurrencyHeldCoversThePrice) {
  MirelPlayer::UpdateHaveCommonItems(1, 100);  // no system value: the currency is item 1
  UIExchangePurchasePopup* popup = UIExchangePurchasePopup::OpenAndGet();
  ASSERT_NE(popup, nullptr);
  // Price and holding are both 100, so this is the edge where buying is still allowed. The each
  // price is 100 / 7 = 14.2857, shown as 14.29.
  popup->SetData(Listing(100, 7), nullptr, nullptr);
  EXPECT_EQ(popup->_eachPriceText->text(), "14.29");
  EXPECT_EQ(popup->_holdingText->text(), "100");
  EXPECT_TRUE(popup->IsBuyEnabled());
  // One more than the 100 held is enough to shut the gate.
  popup->SetData(Listing(101, 1), nullptr, nullptr);
  EXPECT_FALSE(popup->IsBuyEnabled());
  // With no detail there is no price to compare, so buying stays off although 100 is held.
  popup->SetData(ExchangeItemInfo(), nullptr, nullptr);
  EXPECT_EQ(popup->_priceText->text(), "-");
  EXPECT_EQ(popup->_eachPriceText->text(), "-");
  EXPECT_FALSE(popup->IsBuyEnabled());
}

TEST_F(ExchangePurchasePopupTest, TheSearchsConfirmationOpensThePopupAndHearsItsAnswer) {
  MirelPlayer::UpdateHaveCommonItems(1, 50);
  // The optional tells "no answer yet" apart from an answer of false.
  std::optional<bool> answer;
  UIExchangePurchasePopup::Confirm(Listing(50, 1), nullptr, [&](bool bought) { answer = bought; });
  UIExchangePurchasePopup* popup = UIExchangePurchasePopup::Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsBuyEnabled());
  popup->_buyButton->onClick.Invoke();
  EXPECT_EQ(answer, std::optional<bool>(true));
}

TEST_F(ExchangePurchasePopupTest, ItAnswersOnceAndCloses) {
  UIExchangePurchasePopup* popup = UIExchangePurchasePopup::OpenAndGet();
  std::vector<bool> answers;
  popup->SetData(Listing(10, 1), nullptr, [&](bool bought) { answers.push_back(bought); });
  popup->_cancelButton->onClick.Invoke();
  // This second click comes after the answer was given. If it got through, the list would read
  // false, true.
  popup->_buyButton->onClick.Invoke();
  EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(ExchangePurchasePopupTest, TheBackKeyCancelsSoTheSearchStillHearsTheAnswer) {
  UIExchangePurchasePopup* popup = UIExchangePurchasePopup::OpenAndGet();
  ASSERT_NE(popup, nullptr);
  std::vector<bool> answers;
  popup->SetData(Listing(10, 1), nullptr, [&](bool bought) { answers.push_back(bought); });
  // Escape has to take the same path as cancel. Closing without an answer would leave the caller
  // waiting.
  popup->Escape();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(popup->IsShow());
}

}  // namespace
