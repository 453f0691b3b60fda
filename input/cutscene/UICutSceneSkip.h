#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/UICanvasChecker.h"

namespace engine {
class Image;
class Text;
class Transform;
}
class TweenerMoveUI;

// The cut-scene skip button: pressing and holding on it for half a second
// asks the skip rule for the skip; the local player's ring fills while the
// finger stays down, and in a cut scene run for a party one ring per member
// shows who has asked. The hold counts from 0.8 s after the button shows.
// It asks its canvas controller for the canvas while shown. One on the main
// scene's object. Main thread only.
class UICutSceneSkip : public UICanvasChecker {
 public:
  // One player's ring: its id (-1 while free), its fill and its success
  // effect, which plays once per showing with the ring's move tween.
  struct UserSkipIcon {
    std::int64_t aid = -1;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::SceneObject> skipSuccessEffect;
    engine::Ref<engine::SceneObject> rootObj;
    engine::Ref<TweenerMoveUI> tweenMoveUI;

    void Reset();
    void Show(bool value);
    float ProgressValue() const;
    void SetProgressValue(float value);
  };

  static constexpr float skipTime = 0.5f;
  static constexpr float kShowHoldIndicatorDelay = 0.8f;
  // Just under the cut scenes' own screens (299), so that their buttons
  // keep their taps and the rest of the screen takes the hold.
  static constexpr int kSortingOrder = 290;

  // The skip button of the main scene, when one was made.
  static UICutSceneSkip* Current();
  // Makes the button's objects under `parent`: the root, the hold
  // indicator, the touch area and one ring (with its move tween, off) for
  // the local player and `memberIcons` for party members. Under a parent
  // without a canvas controller it makes its own screen canvas.
  static UICutSceneSkip* Create(engine::Transform* parent, int memberIcons);

  void Show();
  void Hide();
  // Shows or hides the inner root only (the skip clips of a cut scene).
  void SetActive(bool value);
  bool IsRootActive() const;
  void SetUserStatus(std::int64_t aid, bool isSkipReady);
  UserSkipIcon* GetUserSkipIcon(std::int64_t aid);

  // The touch area's pointer entries.
  void OnPointerEnter();
  void OnPointerDown();
  void OnPointerUp();

  int ShowStatus() const { return showStatus; }
  bool IsHoldIndicatorShown() const;
  float LocalFill() const { return myUserSkipIcon.ProgressValue(); }
  const UserSkipIcon& MySkipIcon() const { return myUserSkipIcon; }
  bool IsSetCanvas() const { return isSetCanvas; }
  const std::string& Message() const;
  const std::vector<UserSkipIcon>& MemberIcons() const { return lstUserSkipIcon; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Init();
  // One frame of the hold on the touch area.
  void UpdateHold();
  void StartHold();
  static bool IsPrimaryPointerHeld();

  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::SceneObject> skipBtn;
  engine::Ref<engine::SceneObject> touchBack;
  std::vector<engine::Ref<engine::Image>> userInfoArray;
  std::vector<engine::Ref<engine::SceneObject>> skipSuccessEffectArray;
  engine::Ref<engine::Text> skipMsgText;
  UserSkipIcon myUserSkipIcon;
  std::vector<UserSkipIcon> lstUserSkipIcon;
  bool isInit = false;
  bool isPointDown = false;
  bool isSetCanvas = false;
  float elapsedSkipTick = 0.0f;
  double elapsedRealTimeStartup = 0.0;
  int showStatus = -1;
  std::string showHash;
};
