/*
 * Shows one icon sprite or a timed gather ring over a plate. The mark setters record the wanted
 * name in _curIconName, hide the present icon and start an asynchronous load, whose answer is
 * compared with that name before it is shown. PlayGatherGauge hides the icon and runs the ring on
 * a keyed timer. Clear forgets the name, which also makes loads still under way count as outdated,
 * and stops the timer.
 */
#include "actor/presentation/headinfo/UIActorHeadInfoIcon.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {
constexpr const char* kNpcIconFolder = "UI/Mirel/Npc_Icon/";
constexpr const char* kIngameFolder = "UI/Mirel/Ingame/";
constexpr const char* kIngameIconFolder = "UI01/Mirel/Ingame_Icon/";
const engine::Color kGatherFilling(1.0f, 0.92156863f, 0.015686275f, 1.0f);
const engine::Color kGatherFull(0.0f, 1.0f, 0.0f, 1.0f);
}  // namespace

void UIActorHeadInfoIcon::BuildTemplate(engine::SceneObject& root) {
  UIActorHeadInfoIcon* icon = root.AddComponent<UIActorHeadInfoIcon>();
  engine::SceneObject* sprite = engine::SceneObject::Create("icon", root.transform());
  icon->_iconSprite = sprite->AddComponent<engine::SpriteRenderer>();
  sprite->SetActive(false);
  engine::SceneObject* gather = engine::SceneObject::Create("gatherRoot", root.transform());
  icon->_gatherGauge = engine::SceneObject::Create("gatherGauge", gather->transform())->AddComponent<engine::MeshRenderer>();
  gather->SetActive(false);
  icon->_gatherRoot = gather;
  icon->_gatherTimerHash = MirelUtil::GetGuidHashString();
}

void UIActorHeadInfoIcon::ShowIcon(bool show) {
  if (engine::SpriteRenderer* sprite = _iconSprite.Get()) sprite->sceneObject()->SetActive(show);
}

// Callers set _curIconName first, since it is copied here as the mark of this request. Set
// afterwards, it would differ from the copy and the arriving sprite would be dropped.
void UIActorHeadInfoIcon::LoadIcon(const std::string& address, const engine::Color* color, Placement placement,
                                   const engine::Vector3& fixPos) {
  // The colour is copied out of the pointer because the caller's object may be gone by the time
  // the load answers.
  const bool hasColor = color != nullptr;
  const engine::Color tint = color ? *color : engine::Color::White();
  engine::Ref<UIActorHeadInfoIcon> self(this);
  // Only the arrival of the icon asked for last is shown: an earlier load
  // that answers later is dropped.
  const std::string requested = _curIconName;
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      sceneObject()->GetInstanceID(), address,
      std::function<void(engine::Sprite*)>([self, requested, hasColor, tint, placement, fixPos](engine::Sprite* loaded) {
        UIActorHeadInfoIcon* icon = self.Get();
        engine::SpriteRenderer* renderer = icon ? icon->_iconSprite.Get() : nullptr;
        if (!renderer || icon->_curIconName != requested) {
          // No renderer will hold this sprite, so its load is given back here.
          if (loaded) MirelAddressables::ReleaseAsset(loaded);
          return;
        }
        // Releases the sprite being replaced, so that switching icons does not pile up loaded
        // assets.
        if (auto* previous = dynamic_cast<engine::Sprite*>(renderer->sprite())) MirelAddressables::ReleaseAsset(previous);
        renderer->SetSprite(loaded);
        if (hasColor) renderer->color = tint;
        if (placement == Placement::At) renderer->transform()->SetLocalPosition(fixPos);
        icon->ShowIcon(true);
      }));
}

void UIActorHeadInfoIcon::SetNpcMarkIcon(const std::string& iconName) {
  if (iconName == _curIconName) return;
  _curIconName = iconName;
  ShowIcon(false);
  // An empty name just hides the icon; a load still under way no longer matches the name and is
  // dropped on arrival.
  if (iconName.empty()) return;
  LoadIcon(kNpcIconFolder + iconName + ".png", nullptr, Placement::None, {});
}

void UIActorHeadInfoIcon::SetPKMarkIcon() {
  if (_curIconName == kPkIcon) return;
  _curIconName = kPkIcon;
  ShowIcon(false);
  LoadIcon(std::string(kIngameFolder) + kPkIcon + ".png", nullptr, Placement::None, {});
}

void UIActorHeadInfoIcon::SetFlagMark(const engine::Color& color, const engine::Vector3& fixPos) {
  if (_curIconName == kAllianceFlag) return;
  _curIconName = kAllianceFlag;
  ShowIcon(false);
  // Placed at the offset, not moved by it again on each new flag.
  LoadIcon(std::string(kIngameIconFolder) + kAllianceFlag + ".png", &color, Placement::At, fixPos);
}

void UIActorHeadInfoIcon::SetMazeFlagMark(const engine::Color& color, const engine::Vector3& fixPos) {
  if (_curIconName == kMazeFlag) {
    // A repeated call recolours the sprite in place, without hiding or loading it again.
    if (engine::SpriteRenderer* sprite = _iconSprite.Get()) sprite->color = color;
    return;
  }
  _curIconName = kMazeFlag;
  if (!_iconSprite.Get()) return;
  ShowIcon(false);
  LoadIcon(std::string(kIngameIconFolder) + kMazeFlag + ".png", &color, Placement::At, fixPos);
}

void UIActorHeadInfoIcon::PlayGatherGauge(float cur, float target) {
  if (engine::SceneObject* gather = _gatherRoot.Get()) gather->SetActive(true);
  ShowIcon(false);
  engine::Ref<UIActorHeadInfoIcon> self(this);
  MirelTimerEvent::Play(
      this, _gatherTimerHash, cur, target,
      MirelTimerEvent::UpdateEvent([self](float elapsed, float total) {
        // This ring runs down, unlike the groggy one: 1 elapsed of 4 gives 0.75, and a total of
        // zero gives an empty ring.
        if (UIActorHeadInfoIcon* icon = self.Get()) icon->SetGatherGauge(total > 0.0f ? 1.0f - elapsed / total : 0.0f);
      }),
      MirelTimerEvent::FinishEvent([self] {
        UIActorHeadInfoIcon* icon = self.Get();
        if (engine::SceneObject* gather = icon ? icon->_gatherRoot.Get() : nullptr) gather->SetActive(false);
      }));
}

void UIActorHeadInfoIcon::SetGatherGauge(float value) {
  engine::MeshRenderer* ring = _gatherGauge.Get();
  if (!ring) return;
  engine::MaterialPropertyBlock block;
  ring->GetPropertyBlock(block);
  block.SetFloat(kFracProperty, value);
  // A value of 0.75 takes the filling colour, and 1 or more the full one. Fill and colour go into
  // the same block, so one write sets both.
  block.SetColor(kFillColorProperty, value < 1.0f ? kGatherFilling : kGatherFull);
  ring->SetPropertyBlock(block);
}

void UIActorHeadInfoIcon::Clear() {
  _curIconName.clear();
  if (engine::MeshRenderer* ring = _gatherGauge.Get()) ring->SetPropertyBlock(engine::MaterialPropertyBlock());
  MirelTimerEvent::Stop(_gatherTimerHash, false);
  // Icons loaded without a colour keep the renderer's present one, so a flag's tint has to be
  // reset before the piece is used again.
  if (engine::SpriteRenderer* sprite = _iconSprite.Get()) sprite->color = engine::Color::White();
}

void UIActorHeadInfoIcon::OnDestroy() {
  // LoadIcon made its loads under this object's instance id, so the asset service is told when the
  // object goes.
  MirelAddressables::OnDestroySceneObject(sceneObject());
  MirelTimerEvent::Stop(_gatherTimerHash, false);
}
