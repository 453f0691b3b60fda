#include "features/collections/book/UIViewServantCollectionEvolution.h"

#include <string>
#include <utility>

#include "data/rows/GameActorData.h"
#include "data/rows/GameSmRankData.h"
#include "features/collections/book/PictorialCollectionIcon.h"
#include "util/ResourcePathExtensions.h"

namespace UI::Common::PopupWindow {

UIViewServantCollectionEvolution* UIViewServantCollectionEvolution::Set(int actor_key, OnSetIcon onSetIcon) {
  _actorKey = actor_key;
  _onSetIcon = std::move(onSetIcon);
  const int ranks = std::max(0, static_cast<int>(GameSmRankData::MaxRank()));
  _strip.Resize(transform(), static_cast<std::size_t>(ranks));
  const GameActorData::Ptr actor = GameActorData::Find(_actorKey);
  const std::string portrait = actor ? ResourcePathExtensions::GetPortraitIconPath(*actor) : std::string();
  for (std::size_t i = 0; i < _strip.Count(); ++i) {
    PictorialCollectionIcon* icon = _strip.Icon(i);
    if (!icon) continue;
    icon->Rank = static_cast<int>(i) + 1;
    icon->SetPicture(portrait);
    icon->SetLabel(std::to_string(icon->Rank));
    if (_onSetIcon) _onSetIcon(*icon);
  }
  return this;
}

}  // namespace UI::Common::PopupWindow
