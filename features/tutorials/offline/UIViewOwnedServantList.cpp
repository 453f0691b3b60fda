/*
 * Shows the best of the player's servants as a row of icons with the sum of their levels. While
 * enabled, the view follows the servant model, and each notice runs Refresh. Refresh copies the
 * owned servants into thumbnail records, lets Best order and cut them, then rebuilds the label and
 * the icons from that one list. Awake has to read the count before the first Refresh, because a
 * count of 0 keeps nobody.
 */
#include "features/tutorials/offline/UIViewOwnedServantList.h"

#include <algorithm>
#include <tuple>

#include "data/rows/GameActorData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/tutorials/offline/OfflineRewardParts.h"
#include "services/ServantsFace.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UiParts.h"

namespace UI::OfflineReward {

namespace {

// An actor key with no row counts as rarity 0, so at equal level it sorts behind rows with a
// higher rarity.
int RarityOf(int actorKey) {
  const GameActorData::Ptr actor = GameActorData::Find(actorKey);
  return actor ? actor->RarityToInt() : 0;
}

}  // namespace

UIViewOwnedServantList* UIViewOwnedServantList::Build(engine::SceneObject& parent) {
  engine::SceneObject* root = UiParts::Rect(parent.transform(), "ownedServants");
  UiParts::WithoutTouches(UiParts::Panel(root->transform(), "background", {0.08f, 0.12f, 0.1f, 0.9f}));
  auto* view = root->AddComponent<UIViewOwnedServantList>();
  view->_richTextLabelTitle = UiParts::RichLabel(root->transform(), "title");
  view->_richTextLabelValue = UiParts::RichLabel(root->transform(), "value");
  view->_gridServants = UiParts::Rect(root->transform(), "gridServants")->transform();
  return view;
}

std::vector<KVNF::ThumbnailMonster> UIViewOwnedServantList::Best(std::vector<KVNF::ThumbnailMonster> servants,
                                                                 int count) {
  // Negated values turn the ascending tuple order into a descending one: level 30 becomes -30 and
  // comes before -20. The actor key stays positive, so ties end with the lower key first.
  auto rank = [](const KVNF::ThumbnailMonster& s) {
    return std::make_tuple(-s.level(), -RarityOf(s.actor_key()), -s.rank(), s.actor_key());
  };
  std::stable_sort(servants.begin(), servants.end(),
                   [&](const KVNF::ThumbnailMonster& a, const KVNF::ThumbnailMonster& b) { return rank(a) < rank(b); });
  // A negative count keeps the whole list, 0 empties it, and a count at or above the size changes
  // nothing.
  if (count >= 0 && static_cast<std::size_t>(count) < servants.size()) servants.resize(static_cast<std::size_t>(count));
  return servants;
}

void UIViewOwnedServantList::Awake() {
  _maxServantCount = GameSystemValueData::GetValueByKeystring(NullableString("offline_reward_guardian_count"));
  ExtensionRichTextLabel::SetTextByKey(_richTextLabelTitle.Get(), "offline_reward_per_level_sum");
}

void UIViewOwnedServantList::OnEnable() {
  // Handle 0 means not following, so enabling twice keeps one follow. The callback holds a bare
  // this, which is why OnDisable must end the follow.
  if (_followHandle == 0) _followHandle = ServantsFace::Get().FollowServantInformation([this] { Refresh(); });
}

void UIViewOwnedServantList::OnDisable() {
  if (_followHandle == 0) return;
  ServantsFace::Get().UnfollowServantInformation(_followHandle);
  _followHandle = 0;
}

void UIViewOwnedServantList::Refresh() {
  std::vector<KVNF::ThumbnailMonster> owned;
  for (const ServantsFace::OwnedServant& servant : ServantsFace::Get().OwnedServants()) {
    KVNF::ThumbnailMonster& record = owned.emplace_back();
    record.set_actor_key(servant.actorKey);
    record.set_level(servant.level);
    record.set_rank(servant.rank);
  }
  _viewServantList = Best(std::move(owned), _maxServantCount);
  int sum = 0;
  // Adds up the kept servants alone: a count of 2 with levels 30, 20 and 10 shows 50.
  for (const KVNF::ThumbnailMonster& servant : _viewServantList) sum += servant.level();
  if (engine::RichTextLabel* value = _richTextLabelValue.Get()) value->SetText(std::to_string(sum));
  engine::Transform* grid = _gridServants.Get();
  if (!grid) return;
  // The loop below just adds icons, so the grid is cleared first.
  OfflineRewardParts::Clear(grid);
  float x = 0.0f;
  // Each guardian in the servants' own slot, without its equipment mark.
  ServantsFace& servants = ServantsFace::Get();
  for (const KVNF::ThumbnailMonster& servant : _viewServantList) {
    engine::SceneObject* icon = UiParts::Rect(grid->sceneObject()->transform(), "UIServantIcon");
    engine::RectTransform::Of(icon)->SetSizeDelta({80, 80});
    icon->transform()->SetLocalPosition({x, 0, 0});
    // Icons 80 wide stand at 0, 90, 180 and so on, which leaves gaps of 10.
    x += 90.0f;
    servants.BuildServantSlot(*icon);
    servants.SetServantItem(*icon, &servant);
  }
}

}  // namespace UI::OfflineReward
