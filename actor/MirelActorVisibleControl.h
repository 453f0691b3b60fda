#pragma once

#include <map>

class MirelActor;

// The scene rules that hide kinds of actors: the photo mode's filters, the
// roulette room and the show rules of a playing cut scene. Each ends in
// its own bit of the actor's model-enable mask.
class MirelActorVisibleControl {
 public:
  // Photo categories and filters.
  struct ScreenShotType {
    static constexpr int PC = 1, STONE_MONSTER = 2, MONSTER = 4, NPC = 8, ALL = 15;
  };
  struct ScreenShotSubType {
    static constexpr int NONE = 16, PARTY_GUILD = 32, MINE = 64, OTHER = 128, ALL = 224;
  };
  // Cut-scene show bits.
  struct CutSceneShow {
    static constexpr int InGameMe = 1, InGamePC = 2, InGameNPC = 4, InGameMonster = 8, InGameOther = 16,
                         InGameObject = 32;
  };
  struct CutSceneSubShow {
    static constexpr int MY_SUMMON_MONSTER = 1, FOLLOW_NPC = 2, OTHER_SUMMON_MONSTER = 4;
  };

  static MirelActorVisibleControl& getDefault();

  int GetEnableState(int target_type);
  void SetScreenShotEnable(int enable_type, int enable_sub_type);
  void SetScreenShotEnableAllActor();
  void SetScreenShotEnableActor(MirelActor& actor);
  void SetEnableRoulletMode(bool value);
  void SetEnable(MirelActor& actor);
  // The show rules of the cut scene that plays (none: not playing).
  void SetCutSceneShow(bool playing, int showType, int subShowType, bool useShowSubActor);
  void SetVirtualCameraEnableActor(MirelActor& actor);
  void SetVirtualCameraEnableAllActor();
  void RemoveVirtualCameraEnable();

 private:
  std::map<int, int> enableTypes_;
  bool cutScenePlaying_ = false;
  int cutSceneShowType_ = 0;
  int cutSceneSubShowType_ = 0;
  bool useShowSubActor_ = false;
};
