/*
 * Builds a shop sign from sprites and a text label, then turns a successful touch into opening or
 * approaching the shop. The actor given to SetHasActor decides which of the two happens, so until
 * one is set a touch does nothing. Enabling the sign hands each live sprite's object to
 * MakeTouchable.
 */
#include "actor/presentation/headinfo/UIActorHeadPrivateShop.h"

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RichTextLabel.h"
#include "services/ExchangeFace.h"
#include "ui/framework/UIRichText.h"

namespace {
const std::string kUIActorHeadPrivateShopEmpty;
}

void UIActorHeadPrivateShop::BuildTemplate(engine::SceneObject& root) {
  UIActorHeadPrivateShop* sign = root.AddComponent<UIActorHeadPrivateShop>();
  for (int i = 0; i < kSpriteCount; ++i) {
    engine::SceneObject* sprite = engine::SceneObject::Create("signSprite" + std::to_string(i), root.transform());
    sign->_spriteRenders.emplace_back(sprite->AddComponent<engine::SpriteRenderer>());
  }
  engine::SceneObject* text = engine::SceneObject::Create("descText", root.transform());
  sign->_descRichText = text->AddComponent<engine::RichTextLabel>();
  // The renderer shares the label's object and is kept separately because SetLayerOrder needs it
  // to sort the text.
  sign->_descTextRenderer = text->AddComponent<engine::MeshRenderer>();
}

void UIActorHeadPrivateShop::OnEnable() {
  for (const engine::Ref<engine::SpriteRenderer>& sprite : _spriteRenders) {
    if (engine::SpriteRenderer* renderer = sprite.Get()) MakeTouchable(*renderer->sceneObject());
  }
}

void UIActorHeadPrivateShop::SetHasActor(MirelActor* actor) { _actor = actor; }

MirelActor* UIActorHeadPrivateShop::HasActor() const { return _actor.Get(); }

void UIActorHeadPrivateShop::SetDescritionText(const std::string& value) {
  if (engine::RichTextLabel* text = _descRichText.Get()) text->SetText(UIRichText::Escape(value));
}

// Reads the label's own text, which was set from the escaped string, so it can differ from the
// value passed to the setter.
const std::string& UIActorHeadPrivateShop::DescritionText() const {
  const engine::RichTextLabel* text = _descRichText.Get();
  return text ? text->text() : kUIActorHeadPrivateShopEmpty;
}

// A sign takes two orders: at 10 the sprites use 10 and the text 11, so a sign at 11 would share
// the first one's text order.
void UIActorHeadPrivateShop::SetLayerOrder(int order) {
  for (const engine::Ref<engine::SpriteRenderer>& sprite : _spriteRenders) {
    if (engine::SpriteRenderer* s = sprite.Get()) s->sortingOrder = order;
  }
  if (engine::MeshRenderer* text = _descTextRenderer.Get()) text->sortingOrder = order + 1;
}

void UIActorHeadPrivateShop::OnTouchUp(bool isSuccess) {
  if (!isSuccess) return;
  MirelControlActor* self = MirelControlActor::Get();
  MirelActor* shop = _actor.Get();
  if (!self || !shop) return;
  // A shop actor counts as own either when it is the local player itself or when its owner guid is
  // the player's.
  const bool own = shop->InstanceID() == self->InstanceID() || shop->Owner_Guid() == self->Guid();
  // The own sign opens the own shop; walking to another player's shop
  // opens it on arrival.
  if (own) {
    ExchangeFace::Get().OpenPrivateShop();
    return;
  }
  if (self->IsPossiblePrivateShopEvent()) {
    self->DoMoveTargetActor(*shop, MirelControlActor::MoveAfterActionType::PrivateShop, false);
  }
}
