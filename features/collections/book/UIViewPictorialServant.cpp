#include "features/collections/book/UIViewPictorialServant.h"

#include <string>

#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameActorData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/IDataPictorial.h"
#include "features/collections/book/PictorialBookMain.h"
#include "features/collections/book/PictorialCollectionIcon.h"
#include "features/collections/book/PictorialManager.h"
#include "features/collections/book/ReturnPictorialBookAction.h"
#include "features/collections/book/TargetPictorialServant.h"
#include "features/collections/book/UIViewServantCollectionEvolution.h"
#include "features/collections/book/UIViewServantCollectionSkin.h"
#include "features/collections/ui/CollectionUiParts.h"
#include "net/connector/records/collection_book.pb.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"

namespace UI::Common::PopupWindow {

namespace {
using P = CollectionUiParts;
using Data::PictorialBook::TargetPictorialServant;
constexpr int kClaimed = 1;
constexpr int kReady = 2;
constexpr const char* kClaimSound = "event:/se2d/ui/ui_popup_pet_skillup";

template <class Strip>
Strip* AddStrip(engine::Transform* parent, const char* name, float y) {
  engine::SceneObject* root = P::Rect(parent, name, {760, 96}, {-340, y});
  return root->AddComponent<Strip>();
}
}  // namespace

void UIViewPictorialServant::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* view = root.AddComponent<UIViewPictorialServant>();
  engine::Transform* t = root.transform();
  P::Panel(t, "Background", {820, 560}, {0, 0}, 0.1f);
  view->_elementIcon = P::Panel(t, "ElementIcon", {40, 40}, {-370, 240}, 0.5f);
  view->_nameText = P::Label(t, "NameText", {500, 44}, {-80, 240}, 28);
  view->_descriptionText = P::Label(t, "DescriptionText", {760, 120}, {0, 140}, 20);
  view->_collectionTitle = P::Label(t, "CollectionTitle", {760, 36}, {0, 60}, 24);
  view->_evolutionTitle = P::Label(t, "EvolutionTitle", {760, 30}, {0, 20}, 20);
  view->_evolution = AddStrip<UIViewServantCollectionEvolution>(t, "UIViewServantCollectionEvolution", -40);
  view->_skinTitle = P::Label(t, "SkinTitle", {760, 30}, {0, -110}, 20);
  view->_skin = AddStrip<UIViewServantCollectionSkin>(t, "UIViewServantCollectionSkin", -170);
  view->_effect = P::Panel(t, "Effect", {96, 96}, {0, 0}, 0.9f)->sceneObject();
  view->_effect->SetActive(false);
  root.SetActive(wasActive);
}

void UIViewPictorialServant::Awake() {
  P::Write(_collectionTitle.Get(), "pictorialUI_info_01");
  P::Write(_evolutionTitle.Get(), "smUI_revolution_text01");
  P::Write(_skinTitle.Get(), "guardian_skin");
}

void UIViewPictorialServant::OnEnable() {
  if (subscribed_) return;
  subscribed_ = true;
  engine::Ref<UIViewPictorialServant> self(this);
  servantToken_ = TargetPictorialServant::Subscribe(
      [self](TargetPictorialServant&) {
        if (UIViewPictorialServant* view = self.Get()) view->RefreshCollection();
      },
      true);
}

void UIViewPictorialServant::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  TargetPictorialServant::Unsubscribe(servantToken_);
}

void UIViewPictorialServant::OnSetContext(const std::shared_ptr<ContextPopupPictorialServant>& context) {
  if (!context) return;
  _group = context->Group;
  _collectionNumber = context->CollectionNumber;
  _actorKey = context->ActorKey;
  const GameActorData::Ptr actor = GameActorData::Find(_actorKey);
  if (!actor) return;
  const std::string attribute = actor->Attribute.str();
  if (engine::Image* icon = _elementIcon.Get()) icon->SetSprite(MirelIconCache::GetAttributeSprite(&attribute));
  P::SetText(_nameText.Get(), actor->Name());
  if (!actor->actor_desc.str().empty()) P::Write(_descriptionText.Get(), actor->actor_desc.str());
  RefreshCollection();
}

void UIViewPictorialServant::RefreshCollection() {
  if (_actorKey == 0) return;
  if (UIViewServantCollectionEvolution* strip = _evolution.Get()) {
    strip->Set(_actorKey, [this](PictorialCollectionIcon& icon) { SetEvolutionIcon(icon); });
  }
  if (UIViewServantCollectionSkin* strip = _skin.Get()) {
    strip->Set(_actorKey, [this](PictorialCollectionIcon& icon) { SetSkinIcon(icon); });
  }
}

// A ready icon claims on a tap; any other takes no tap, so a claimed reward
// is not claimed again.
void UIViewPictorialServant::SetEvolutionIcon(PictorialCollectionIcon& icon) {
  TargetPictorialServant* book = Data::PictorialBook::Main::Servant();
  if (!InBook() || !book) {
    icon.SetRedDot(false);
    icon.SetCheck(false);
    icon.SetOnClick(nullptr);
    return;
  }
  const bool wasReady = icon.IsRedDotOn();
  const int state = book->GetServant(_group, _collectionNumber, _actorKey, icon.Rank).Registered();
  icon.SetRedDot(state == kReady);
  icon.SetCheck(state == kClaimed);
  if (state == kReady) {
    const int rank = icon.Rank;
    icon.SetOnClick([this, rank] { SendClaim(rank, 0); });
    return;
  }
  icon.SetOnClick(nullptr);
  if (wasReady) {
    PlayEffectAt(icon);
    PlatformFace::PlayIfPresent(kClaimSound);
  }
}

void UIViewPictorialServant::SetSkinIcon(PictorialCollectionIcon& icon) {
  TargetPictorialServant* book = Data::PictorialBook::Main::Servant();
  if (!InBook() || !book) {
    icon.SetRedDot(false);
    icon.SetOnClick(nullptr);
    return;
  }
  const bool wasReady = icon.IsRedDotOn();
  const int state = book->GetSkine(_group, _collectionNumber, icon.ItemKey).Registered();
  icon.SetRedDot(state == kReady);
  icon.SetCheck(state == kClaimed);
  if (state == kReady) {
    const int itemKey = icon.ItemKey;
    icon.SetOnClick([this, itemKey] { SendClaim(0, itemKey); });
    return;
  }
  icon.SetOnClick(nullptr);
  if (wasReady) PlayEffectAt(icon);
}

void UIViewPictorialServant::PlayEffectAt(PictorialCollectionIcon& icon) {
  engine::SceneObject* effect = _effect.Get();
  if (!effect) return;
  effect->transform()->SetParent(transform());
  effect->transform()->SetPosition(icon.transform()->position());
  effect->SetActive(false);
  effect->SetActive(true);
  StartRoutine(HideEffectAfter(kEffectLifeTime));
}

engine::Routine UIViewPictorialServant::HideEffectAfter(float seconds) {
  co_await engine::Seconds(seconds);
  if (engine::SceneObject* effect = _effect.Get()) effect->SetActive(false);
}

void UIViewPictorialServant::SendClaim(int rank, int itemKey) const {
  KVNF::cs_collection_book_action_req req;
  req.set_action(PictorialManager::kActionRegist);
  req.set_group_key(_group);
  req.set_slot_num(_collectionNumber);
  req.set_mon_key(_actorKey);
  if (rank > 0) req.set_rank_value(rank);
  if (itemKey > 0) req.set_itemkey(itemKey);
  Network::Pictorial::ReturnPictorialBookAction::Send(&req, nullptr);
}

}  // namespace UI::Common::PopupWindow
