/*
 * Formats the choices as text and resets all five to the defaults of a contents.
 */
#include "features/party/ui/PartyCreateData.h"

#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

std::string PartyCreateData::ToString() const {
  return CompositeFormat::Format("PartyCreateData => content {0}, target {1}, level {2}, goal {3}, msg {4}",
                                 {MainContentsIndex, SubContentsIndex, LimitLevel, TargetIndex, Msg.value_or("")});
}

void PartyCreateData::SetDefault(std::int32_t contentsIndex) {
  MainContentsIndex = contentsIndex;
  // Position 2 starts at index 0; any other position, such as 1, starts at 1.
  SubContentsIndex = contentsIndex == 2 ? 0 : 1;
  TargetIndex = 0;
  LimitLevel = 0;
  Msg = StringsFace::Text("party_board_msg_04");
}
