/*
 * Opens the twin tooltip for a copy and sends the request that registers it in an entry. Both work
 * on the shared tooltip service: ShowTwin replaces whatever twin tooltip is open, and a successful
 * Regist hides it before telling the page.
 */
#include "features/collections/book/PictorialRegistActions.h"

#include <memory>
#include <utility>

#include "features/collections/book/PictorialManager.h"
#include "features/collections/book/ReturnPictorialBookAction.h"
#include "features/collections/book/UIPictorialBookPanel.h"
#include "net/connector/records/collection_book.pb.h"
#include "engine/core/Transform.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/PlatformFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr int FLAG_USE_BUTTON_TYPE_EXCHANGE = 2;  // ToolTipShortCut flag
}  // namespace

void PictorialRegistActions::ShowTwin(const KVNFCopyClass::InvenItem& item, const TwinAnchor& anchor,
                                      std::function<void()> onClose) {
  TooltipsFace& tooltips = TooltipsFace::Get();
  // The earlier tooltip is closed first, so callers must update their own pick before calling
  // ShowTwin if its close callback depends on it.
  tooltips.HideTwinTooltip();
  ItemIconTooltipRequest request;
  // The request owns its own copy of the item, so the tooltip does not depend on the caller's
  // list, which may be replaced while it is open.
  request.item = std::make_shared<KVNFCopyClass::InvenItem>(item);
  request.parent = anchor.parent;
  request.shortCutFlag = FLAG_USE_BUTTON_TYPE_EXCHANGE;
  request.shortCutEvent = [] {
    UI::Common::PopupWindow::UIPopupWindow::CloseAll(true);
    // The book closes whole, so that the exchange opens in its place.
    if (UIPictorialBookPanel::GetDefault()) {
      if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->Hide(true, true);
    }
  };
  request.onClose = std::move(onClose);
  const engine::Vector3 at = anchor.marker ? anchor.marker->position() : tooltips.TooltipPosition();
  tooltips.ShowTwinTooltipAt(request, at, anchor.inside);
}

void PictorialRegistActions::Regist(int group, int collectionNumber, const KVNFCopyClass::InvenItem& item,
                                    std::function<void()> onRegisted) {
  KVNF::cs_collection_book_action_req req;
  req.set_action(PictorialManager::kActionRegist);
  req.set_group_key(group);
  req.set_slot_num(collectionNumber);
  req.set_itemid(item.Id());
  Network::Pictorial::ReturnPictorialBookAction::Send(
      &req, [onRegisted = std::move(onRegisted)](const KVNF::sc_collection_book_action_res& res) {
        // A nonzero result ends here: the tooltip stays open, no sound plays and onRegisted is not
        // called.
        if (res.result() != 0) return;
        EngineEventExtensions::Play(UISoundType::PetSkillUp);
        TooltipsFace::Get().HideTwinTooltip();
        if (onRegisted) onRegisted();
      });
}
