/*
 * Shows an actor at each of its ranks, one card per rank, in a horizontal recycling strip. Set
 * stores the actor and the caller's hook, makes the list on its first call and shows it. The list
 * calls back for the rows it binds, and BindIcon draws the card and then hands it to the hook.
 */
#include "features/collections/book/UIViewServantCollectionEvolution.h"

#include <algorithm>
#include <utility>

#include "data/rows/GameSmRankData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "services/ServantsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"

namespace UI::Common::PopupWindow {

namespace {
constexpr engine::Vector2 kIconSize{96, 96};

engine::SceneObject* MakeIcon(engine::Transform* parent) {
  engine::SceneObject* icon = UiParts::Rect(parent, UIViewServantCollectionEvolution::kIconName, kIconSize);
  icon->AddComponent<engine::RecyclingListItem>();
  ServantsFace::Get().BuildServantIcon(*icon);
  return icon;
}
}  // namespace

UIViewServantCollectionEvolution* UIViewServantCollectionEvolution::Set(int actor_key, OnSetIcon onSetIcon) {
  // Another servant starts at its first rank; the same one keeps the place
  // the player scrolled to, so a claimed rank stays in view.
  const bool fromStart = actor_key != _actorKey;
  // Stored before Show, because BindIcon reads the actor and the hook from these fields.
  _actorKey = actor_key;
  _onSetIcon = std::move(onSetIcon);
  if (!_list) _list = RecyclingRows::Strip(*sceneObject(), kIconName, &MakeIcon);
  // A negative highest rank counts as an empty strip.
  const int ranks = std::max(0, static_cast<int>(GameSmRankData::MaxRank()));
  engine::Ref<UIViewServantCollectionEvolution> self(this);
  RecyclingRows::Show(
      _list.Get(), kIconName, ranks,
      [self](engine::RecyclingListItem* row, int index) {
        if (UIViewServantCollectionEvolution* strip = self.Get(); strip && row) strip->BindIcon(*row->sceneObject(), index);
      },
      fromStart);
  return this;
}

void UIViewServantCollectionEvolution::BindIcon(engine::SceneObject& icon, int index) {
  // List positions start at 0 and ranks at 1, so index 4 shows rank 5.
  const int rank = index + 1;
  ServantsFace::Get().ShowServantIconOfActor(icon, _actorKey, rank);
  if (_onSetIcon) _onSetIcon(icon, rank);
}

}  // namespace UI::Common::PopupWindow
