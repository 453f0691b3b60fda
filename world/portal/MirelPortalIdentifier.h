#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/TriggerListener.h"
#include "world/capsule/CapsuleEnums.h"
#include "services/PathGuiderData.h"
#include "world/portal/MultiDestCapsule.h"
#include "world/portal/PortalType.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
class Renderer;
class SphereCollider;
class Template;
}  // namespace engine

// One portal instance inside a loaded capsule: who it is (its capsule and
// index, where it leads), whether it is open, and what happens when the
// local player walks into its trigger. The template tables by portal type
// are shared by every capsule (loaded when the main scene starts). Main
// thread only.
class MirelPortalIdentifier : public engine::Behaviour, public engine::TriggerListener {
 public:
  // The portal templates, in load order; the number of a template in this
  // list is what the type tables name.
  static constexpr int kTemplateCount = 14;
  static const std::array<std::string_view, kTemplateCount>& TemplatePaths();

  // Requests every template (after releasing the last set); they arrive on
  // later frames.
  static void CreatePortalSource();
  static void DestroyPortalSource();
  static void ClearVariables() { DestroyPortalSource(); }
  static const engine::Template* FindSourceByType(PortalType type);
  static const engine::Template* FindSourceByType(SummonedPortalType type);
  static const engine::Template* FindWorldMapSourceByType(PortalType type);
  static int LoadingPortalCount() { return loadingPortalCount_; }
  static int LoadedPortalCount() { return loadedPortalCount_; }
  // The jump family: renderers and an ambience loop follow the open state.
  static bool IsJumpFamily(PortalType type);

  bool IsOpen() const { return openPortal; }
  // Opens or closes the portal with its sound; the animator's "isOpen" is
  // set in every case.
  void SetIsOpen(bool value);
  engine::Vector3 Position() const;
  // Starts (or stops) the portal's ambience loop, the child
  // "openedAmbience" (made on first use, with its event).
  void PlayAmbienceSound(bool open, std::string_view eventPath);
  static constexpr std::string_view kAmbienceName = "openedAmbience";
  // What entering the portal does for the local player: a capsule jump
  // asks the server for the channel entry (or, without a connection, runs
  // it here), a gate walk does the same when the destination portal is
  // loaded; other types do nothing.
  void DoPortal();
  // The waiting entry of a PvP match (it holds the player back).
  static constexpr int kWaittingEntryPvp = 4;

  std::string capsuleUid;
  PortalIndex portalIndex = PORTAL01_1;
  std::string uniqueId;
  PortalForm portalForm = PortalForm::NormalType;
  std::string destCapsuleUid;
  PortalIndex destPortalIndex = NONE_0;
  PortalType portalType = PortalType::NONE;
  // Carried with the template for the world map and the server's data.
  bool isHidePortalInWorldmap = false;
  std::string portalTemplate;
  SummonedPortalType summonedPortalType = SummonedPortalType::None;
  int arrivePortalSkill = 0;
  std::vector<MultiDestCapsule> destCapsuleList;
  std::string optionValue;
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  std::vector<engine::Ref<engine::Renderer>> renderers;
  engine::Ref<engine::SphereCollider> portalShereCollider;
  engine::Ref<engine::Animator> animator;
  bool openPortal = true;
  std::vector<PathGuiderData> lstNaviPath;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // While a collider stays inside the portal's trigger.
  void OnTriggerStay(engine::Collider* other) override;
  void JumpToCapsule();
  void WalkThroughGate();
  void WalkInSameCapsule();

  static void AddLoaded(int order, const engine::Template* loaded);

  static inline std::map<PortalType, const engine::Template*> portalTemplates_;
  static inline std::map<SummonedPortalType, const engine::Template*> summonedPortalTemplates_;
  static inline std::map<PortalType, const engine::Template*> worldMapPortalTemplates_;
  static inline std::vector<const engine::Template*> templates_;
  static inline int loadingPortalCount_ = 0;
  static inline int loadedPortalCount_ = 0;
  // Bumped by every DestroyPortalSource, so that loads of an older set are
  // dropped when they arrive.
  static inline int generation_ = 0;
};
