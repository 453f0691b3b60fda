/*
 * Holds the one number the rank section needs; the next rank is worked out in
 * UIViewRankup::OnSetContext.
 */
#include "features/servants/ui/rankup/ContextPopupRankup.h"

#include "features/servants/ui/rankup/UIViewRankup.h"

namespace UI::Common::PopupWindow {

ContextPopupRankup::ContextPopupRankup() = default;

ContextPopupRankup* ContextPopupRankup::Set(std::int32_t currentRank) {
  CurrentRank = currentRank;
  return this;
}

}  // namespace UI::Common::PopupWindow
