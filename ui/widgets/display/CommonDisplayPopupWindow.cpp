/*
 * Builds the sectioned popup from one display record and opens it. Open fills a UIPopupOpen node
 * with the title, the text sections and the buttons, then runs it at once or, with ad values,
 * after the ad information request has answered or failed. The callbacks outlive the call, so they
 * hold the node by shared pointer and work on copies of the record's values.
 */
#include "ui/widgets/display/CommonDisplayPopupWindow.h"

#include <memory>
#include <string>
#include <vector>

#include "net/connector/records/shared_texts.pb.h"
#include "net/connector/records/shop.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/DEZExtensions.h"
#include "services/CashShopFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ContextPopupPowerUpGuide.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/widgets/display/CureAdButton.h"
#include "util/CompositeFormat.h"

namespace {

using UI::Common::PopupWindow::ContextPopupPowerUpGuide;
using UI::Common::PopupWindow::ContextPopupText;
using UI::Common::PopupWindow::UIPopupButtonType;

constexpr int kPenaltyTextSize = 36;
constexpr int kTextSize = 30;

// Formats a copy, so whatever toString does to its argument stays out of the caller's const
// record.
std::string Composite(const KVNF::CompositeString& text) {
  KVNF::CompositeString copy = text;
  return DEZExtensions::toString(copy);
}

}  // namespace

void CommonDisplayPopupWindow::Open(const KVNF::CommonDisplay& record) {
  std::shared_ptr<Shortcut::Popup::UIPopupOpen> node = Shortcut::Popup::UIPopupOpen::Get();
  if (!node) return;
  // The record id as text is also what AddAdButton passes on as window id, so the finished ad can
  // find this window again.
  node->SetId(std::to_string(record.id()))
      ->SetTitleText(record.has_title() ? Composite(record.title()) : std::string())
      ->SetDelay(static_cast<float>(record.start_duration()))
      ->SetCloseButtonActive(record.is_closebtn());
  // Milliseconds become seconds: 2500 gives 2.5. At 0 or below no close duration is set.
  if (record.hide_duration() > 0) node->SetCloseDuration(static_cast<float>(record.hide_duration()) * 0.001f, nullptr);

  node->AddContens<ContextPopupText>()->Set(StringsFace::Text("popUp_deathPenaltyDesc"), kPenaltyTextSize);
  if (record.expend_values_size() > 0) {
    node->AddContens<ContextPopupPowerUpGuide>()->Set(
        std::vector<std::int64_t>(record.expend_values().begin(), record.expend_values().end()));
  }
  node->AddContens<ContextPopupText>()->Set(record.has_text() ? Composite(record.text()) : std::string(), kTextSize);

  const int id = record.id(), subId = record.sub_id();
  // The submit ids decide how many buttons there are; surplus captions, keys or counts are
  // ignored.
  for (int i = 0; i < record.button_submit_id_size(); ++i) {
    const int submitId = record.button_submit_id(i);
    // The server's lists run in parallel; a missing entry is no caption, no
    // item and a count of 0.
    const std::string caption = i < record.button_name_size() ? Composite(record.button_name(i)) : std::string();
    const int itemKey = i < record.button_sub_param1_size() ? record.button_sub_param1(i) : 0;
    // The second button takes count 1 whatever the server sent: three submit ids with the one
    // count 500 give 500, 1 and 0.
    const std::int64_t count = i == 1 ? 1 : (i < record.button_sub_param2_size() ? record.button_sub_param2(i) : 0);
    node->AddButton(UIPopupButtonType::Confirm)
        ->SetText(caption)
        ->SetOnClick([id, subId, submitId] { MirelNetworkFieldServer::SendCommonDisplaySubmit(id, 0, subId, submitId); })
        ->SetUseItem(itemKey, count);
  }

  // AddAdButton reads entries 0 and 1, so fewer than two values means no ad button.
  if (record.ad_values_size() > 1) {
    auto copy = std::make_shared<KVNF::CommonDisplay>(record);
    // Without an answer the window still opens, without the ad button.
    CashShopFace::Get().SendAdInfo(
        CureAdButton::kAdKey,
        [node, copy](const KVNF::sc_ad_info_res& info) {
          AddAdButton(*node, *copy, info);
          node->Execute();
        },
        [node] { node->Execute(); });
    // Leaving here keeps the node from running before the answer; the two callbacks run it.
    return;
  }
  node->Execute();
}

void CommonDisplayPopupWindow::AddAdButton(Shortcut::Popup::UIPopupOpen& node, const KVNF::CommonDisplay& record,
                                           const KVNF::sc_ad_info_res& info) {
  CureAdButton::Add(node, record.ad_values(0), record.ad_values(1), info, std::to_string(record.id()));
}
