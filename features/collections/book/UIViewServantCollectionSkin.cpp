#include "features/collections/book/UIViewServantCollectionSkin.h"

#include <string>
#include <utility>

#include "data/rows/GameItemData.h"
#include "features/collections/book/PictorialCollectionIcon.h"
#include "services/ServantsFace.h"
#include "util/ResourcePathExtensions.h"

namespace UI::Common::PopupWindow {

UIViewServantCollectionSkin* UIViewServantCollectionSkin::Set(int actor_key, OnSetIcon onSetIcon) {
  _onSetIcon = std::move(onSetIcon);
  _skins = ServantsFace::Get().PictorialSkinItemKeys(actor_key);
  _strip.Resize(transform(), _skins.size());
  for (std::size_t i = 0; i < _strip.Count(); ++i) {
    PictorialCollectionIcon* icon = _strip.Icon(i);
    if (!icon) continue;
    icon->ItemKey = _skins[i];
    const auto item = GameItemData::Find(_skins[i]);
    icon->SetPicture(item ? ResourcePathExtensions::GetItemIconPath(*item) : std::string());
    icon->SetLabel("");
    if (_onSetIcon) _onSetIcon(*icon);
  }
  return this;
}

}  // namespace UI::Common::PopupWindow
