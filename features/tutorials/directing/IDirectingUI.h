#pragma once

#include <functional>
#include <string>

struct DirectingData;

// What callers drive a directing view through: start it, stop it, give it
// its request, tell it a phase's animation ended (and, for the animator, its
// end delay passed), and the player's touch on its close or skip button.
class IDirectingUI {
 public:
  virtual ~IDirectingUI() = default;

  virtual IDirectingUI* Show(std::function<void()> onLoadCompleted) = 0;
  virtual void Hide() = 0;
  virtual IDirectingUI* SetData(const DirectingData& data) = 0;
  virtual void OnFinishedAnimationEnd(const std::string& context) = 0;
  virtual void OnFinishedNormalizedTimeEnd(const std::string& context) = 0;
  virtual void OnClickClose() = 0;
};
