#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Image;
class RichTextLabel;
class Sprite;
class SceneObject;
}  // namespace engine
namespace KVNF {
class sc_common_shop_receive_extra_reward_res;
}

// What every view of a cash shop product shows alike: the purchase-limit
// badge, the discount badge, the sold-out mark, the tag icon, and the
// outcome of a daily reward claim.
class CashShopSlotRules {
 public:
  static constexpr int kMonthlyType = 4;
  // The tutorial's query kind that asks a slot for its product uid
  // (TutorialRegister::CompareValueType KEY_INT); the others get its index.
  static constexpr int kTutorialKeyInt = 1;

  // The limit text of a product without its counter: the monthly days of a
  // monthly product, else the account part and the period part joined by a
  // blank (either alone when the other is empty).
  static std::string LimitBaseText(int type, int typeValue01, int limitTime, int limitAccount);
  // The badge text: the limit text with "(left/buyNum)" in the highlight
  // colour when there is a purchase limit; empty hides the badge.
  static std::string WithCounter(const std::string& text, int statusCount, int buyNum);
  static std::string LimitText(int type, int typeValue01, int limitTime, int limitAccount, int statusCount,
                               int buyNum) {
    return WithCounter(LimitBaseText(type, typeValue01, limitTime, limitAccount), statusCount, buyNum);
  }

  // The discount badge: which of the discount objects shows (-1 none) and
  // its text.
  struct Discount {
    int index = -1;
    std::string text;
  };
  static Discount DiscountOf(int tagDC, int kind, const std::string& dcStrKey);

  static bool IsSoldOut(int itemStatus);

  // The image shows a sprite of a load of its own; the one it showed before
  // is given back (each load holds its sprite once, so also when the new
  // one is the same sprite).
  static void ShowLoadedSprite(engine::Image& image, engine::Sprite* sprite);
  // A price or day label takes the width its text needs.
  static void FitWidthToText(engine::RichTextLabel* label);

  // The tag icon: the tag object hides; for a tag (not 0) the shop's tag
  // sprite goes to the image when it comes, and the object shows exactly
  // when there is one. `request` is the slot's own: a slot gone by then,
  // or bound to another product since, is left alone.
  static void ShowTag(const engine::Ref<engine::SceneObject>& tagObject, const engine::Ref<engine::Image>& image,
                      int tagType, std::shared_ptr<int>& request);

  // The remaining-time text of a timed product: for a monthly product
  // whose reward runs (status 3 or 13) the days left, shown without a timer
  // (`fixedText` set); else the header key of the countdown.
  struct RemainTime {
    std::string headerKey;
    std::string fixedText;
  };
  static RemainTime RemainTimeOf(int type, int status, int typeValue01, int statusDayDiff);
  // The text of a growth package without a duration.
  static std::string UntilNoticeText();

  // The answer to a daily reward claim (the service has shown any error):
  // a plain product's success is told in a message box whose confirm
  // refreshes the page; otherwise the page refreshes at once. A success
  // clears the product's red dot.
  static void OnRecevieDailyReward(const KVNF::sc_common_shop_receive_extra_reward_res& res,
                                   const std::function<void()>& refreshPage);
};
