#pragma once

#include <string>
#include <vector>

#include "actor/presentation/headinfo/UIActorHeadBase.h"
#include "engine/core/Ref.h"
#include "services/ISpriteRendererTouchEvent.h"

class MirelActor;
namespace engine {
class MeshRenderer;
class RichTextLabel;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

// The sign over a player's private shop: its sprites and its text. A
// touch on another player's sign walks the local player to the shop.
class UIActorHeadPrivateShop : public UIActorHeadBase, public Mirel::ISpriteRendererTouchEvent {
 public:
  static constexpr int kSpriteCount = 2;

  static void BuildTemplate(engine::SceneObject& root);

  void SetHasActor(MirelActor* actor);
  MirelActor* HasActor() const;
  // The text is shown as written (escaped before markup).
  void SetDescritionText(const std::string& value);
  const std::string& DescritionText() const;
  // The sprites draw at `order`, the text over them at `order + 1`.
  void SetLayerOrder(int order);
  void OnTouchDown() override {}
  void OnTouchUp(bool isSuccess) override;

  const std::vector<engine::Ref<engine::SpriteRenderer>>& SpriteRenders() const { return _spriteRenders; }
  engine::MeshRenderer* TextRenderer() const { return _descTextRenderer.Get(); }

 protected:
  void OnEnable() override;

 private:
  engine::Ref<engine::RichTextLabel> _descRichText;
  engine::Ref<engine::MeshRenderer> _descTextRenderer;
  std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenders;
  engine::Ref<MirelActor> _actor;
};
