#pragma once

#include <string>

#include "actor/presentation/headinfo/UIActorHeadBase.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class MeshRenderer;
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

// The icon over a plate: an NPC mark, the PK mark, the alliance or maze
// flag, and the gather countdown ring. Icon sprites load asynchronously
// through the asset layer; the load that arrives last decides the sprite.
class UIActorHeadInfoIcon : public UIActorHeadBase {
 public:
  static constexpr const char* kFracProperty = "_Frac";
  static constexpr const char* kFillColorProperty = "_FillColor";
  static constexpr const char* kAllianceFlag = "qb_common_allianceflag";
  static constexpr const char* kMazeFlag = "ingame_maze_flag";
  static constexpr const char* kPkIcon = "ingame_pk_icon";

  static void BuildTemplate(engine::SceneObject& root);

  void SetNpcMarkIcon(const std::string& iconName);
  void SetPKMarkIcon();
  void SetFlagMark(const engine::Color& color, const engine::Vector3& fixPos);
  void SetMazeFlagMark(const engine::Color& color, const engine::Vector3& fixPos);
  void PlayGatherGauge(float cur, float target);
  void SetGatherGauge(float value);
  void Clear();

  const std::string& CurIconName() const { return _curIconName; }
  engine::SpriteRenderer* IconSprite() const { return _iconSprite.Get(); }
  engine::SceneObject* GatherRoot() const { return _gatherRoot.Get(); }
  engine::MeshRenderer* GatherGauge() const { return _gatherGauge.Get(); }
  const std::string& TimerKey() const { return _gatherTimerHash; }

 protected:
  void OnDestroy() override;

 private:
  enum class Placement { None, At };
  // Hides the icon and asks for the sprite; on arrival the icon shows it,
  // tinted and placed as asked.
  void LoadIcon(const std::string& address, const engine::Color* color, Placement placement,
                const engine::Vector3& fixPos);
  void ShowIcon(bool show);

  engine::Ref<engine::SceneObject> _gatherRoot;
  engine::Ref<engine::SpriteRenderer> _iconSprite;
  engine::Ref<engine::MeshRenderer> _gatherGauge;
  std::string _gatherTimerHash;
  std::string _curIconName;
};
