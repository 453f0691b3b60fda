#pragma once

// The plates' tests on the bundle root: the sample's five piece templates
// packed, the piece pools built, a main camera looking at the origin, and
// doubles for strings, settings and parties. The doubles are declared here
// and built in HeadInfoTestBed.cpp: a test includes the double it reads or
// sets.

#include <memory>
#include <string>

#include "actor/presentation/testing/BundleRootTestBed.h"

class MirelActor;
class MirelActorHeadInfo;
namespace engine {
class Camera;
}

class RecordingGuildsParties;
class RecordingPvp;
class RecordingQuests;
class RecordingSettings;
class RecordingStrings;

namespace headinfo_test {

class HeadInfoTestBed : public presentation_test::BundleRootTestBed {
 protected:
  HeadInfoTestBed();
  ~HeadInfoTestBed() override;

  void SetUp() override;
  void ClearBed() override;

  // The sample's actor models too (tests of whole actors with their models).
  virtual bool PacksActorModels() const;

  // The five piece templates of the sample's "ui_common" bundle.
  nlohmann::json BundlesToPack(const nlohmann::json& sampleBundles) const override;
  void RegisterTemplates() override;

  // An actor's plate, bound and set up at a head socket 2 units up, with
  // its capsule collider in place, allowed to show.
  MirelActorHeadInfo* PlateOf(MirelActor& actor);

  // Runs a plate's refresh now (its countdown is spent).
  static void Refresh(MirelActorHeadInfo& plate);

  static std::string NicknameText(MirelActorHeadInfo& plate);

  engine::Camera* camera_ = nullptr;

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  RecordingStrings& strings;
  RecordingSettings& settings;
  RecordingGuildsParties& parties;
  RecordingQuests& quests;
  RecordingPvp& pvp;
};

}  // namespace headinfo_test
