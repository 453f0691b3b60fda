/*
 * Adds an NPC mark to the common panel and picks its icon from the action menu row for the actor's
 * type and klass. SetNpcIcon decides whether the mark shows and starts the load, and
 * OnLoadFinishNpcIcon swaps the sprite in. The view holds the sprite it shows and releases it when
 * another replaces it.
 */
#include "ui/hud/target/UISelectedNPCActorInfo.h"

#include "actor/MirelActor.h"
#include "assets/MirelAddressables.h"
#include "data/rows/GameActionMenuData.h"
#include "data/rows/GameActorData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"

namespace {

engine::SceneObject* MarkParent(engine::Image* mark) {
  if (!mark) return nullptr;
  engine::Transform* parent = mark->transform()->parent();
  return parent ? parent->sceneObject() : nullptr;
}

}  // namespace

void UISelectedNPCActorInfo::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UISelectedNPCActorInfo>();
  BuildCommon(root, view);
  engine::SceneObject* mark = UiParts::Rect(root.transform(), "NpcMark");
  view->_npcMarkImg =
      UiParts::WithoutTouches(UiParts::Image(mark->transform(), "Icon"));
}

void UISelectedNPCActorInfo::OnDestroy() {
  // This is the same instance ID that LoadNpcIcon passes with its loads; the two must stay equal
  // for the cleanup to match them.
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
}

bool UISelectedNPCActorInfo::IsMarkShown() const {
  engine::SceneObject* parent = MarkParent(_npcMarkImg.Get());
  return parent && parent->activeSelf() && _npcMarkImg->sceneObject()->activeSelf();
}

void UISelectedNPCActorInfo::SetNpcIcon(MirelActor& actor) {
  const std::shared_ptr<GameActorData>& row = actor.ActorData();
  const std::string type = row ? row->type.str() : std::string();
  const std::string klass = row ? row->klass.str() : std::string();
  // Selecting another NPC of the same type and klass keeps the present icon and avoids a second
  // load. An empty remembered type, as at first or after an actor without a row, never counts as a
  // match.
  if (!_actorDataType.empty() && type == _actorDataType && klass == _actorDataKlass) return;
  _actorDataType = type;
  _actorDataKlass = klass;
  const GameActionMenuData::Ptr menu = row ? GameActionMenuData::GetActionMenuData(row->type, row->klass) : nullptr;
  engine::SceneObject* parent = MarkParent(_npcMarkImg.Get());
  if (!menu) {
    // This hides the mark's parent and the icon with it, while the load methods switch the icon's
    // own object; IsMarkShown needs both to be on.
    if (parent) parent->SetActive(false);
    return;
  }
  if (parent) parent->SetActive(true);
  if (menu->abilityIcon && !menu->abilityIcon->empty()) {
    LoadNpcIcon(kIconFolder + menu->abilityIcon->front().str() + ".png");
  }
}

void UISelectedNPCActorInfo::LoadNpcIcon(const std::string& spritePath) {
  InitControl();
  engine::Image* mark = _npcMarkImg.Get();
  if (!mark) return;
  _requestedIconPath = spritePath;
  if (spritePath.empty()) {
    mark->sceneObject()->SetActive(false);
    return;
  }
  engine::Ref<UISelectedNPCActorInfo> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(GetInstanceID(), spritePath, [self, spritePath](engine::Sprite* sprite) {
    if (!self) return;
    // The mark of an NPC asked for before the current one does not take its place.
    if (spritePath != self->_requestedIconPath) {
      // A late sprite that is not shown has to be released here, since no member keeps it for a
      // later release.
      if (sprite) MirelAddressables::ReleaseAsset(sprite);
      return;
    }
    self->OnLoadFinishNpcIcon(sprite);
  });
}

void UISelectedNPCActorInfo::OnLoadFinishNpcIcon(engine::Sprite* result) {
  engine::Image* mark = _npcMarkImg.Get();
  if (!mark) return;
  if (!result) {
    mark->sceneObject()->SetActive(false);
    return;
  }
  // The shown sprite is released once its replacement has arrived, so the old icon stays up during
  // the load. A failed load returns above and leaves the old sprite on the hidden image.
  if (engine::Sprite* held = mark->sprite()) {
    MirelAddressables::ReleaseAsset(held);
    mark->SetSprite(nullptr);
  }
  mark->sceneObject()->SetActive(true);
  mark->SetEnabled(true);
  mark->SetSprite(result);
  mark->SetNativeSize();
}
