#pragma once

#include <string>

#include "core/CoreSessionServices.h"

// The session's view of the client core with the play-scene operations
// going to the live play scene (MirelHelper::mirelPlayScene): readiness,
// the relay-start additions through its wait-add queue, the field update
// and the capsule sound. Without a play scene they do nothing, and an
// actor is not added. The element icons come from the play scene's icon
// tables (none before they are loaded).
class PlaySessionServices : public CoreSessionServices {
 public:
  bool HasPlayScene() override;
  bool IsPlaySceneReady() override;
  void FadeInPlayScene() override;
  void SetFxCameraEnabled(bool enabled) override;
  void RemoveWaitAddActorRelayStartRes(const KVNF::sc_channel_relaystart_res& res) override;
  bool CheckCapsuleAndAddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                               std::int64_t context, std::int64_t timestamp, bool capsuleAdjust) override;
  void Relaystart_Res_AddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                               std::int64_t timestamp, bool capsuleAdjust) override;
  void ApplyFieldUpdate(const KVNF::FieldUpdate& fieldUpdate) override;
  void PlayCapsuleBGM() override;
  void Change1stCamera() override;
  void PlayCapsuleSE() override;
  void HideAreaEffect(std::int64_t instanceId) override;
  engine::Sprite* GetSkillAttributeSprite(const std::string& attribute) override;
  engine::Sprite* GetAttributeSprite(const std::string& elementType) override;
};
