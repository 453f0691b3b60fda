#pragma once

#include <functional>
#include <string>

#include "features/tutorials/directing/DirectingOpenCore.h"

// The costume-box and summon directings, one design with two context words:
// a tenth of a second after the show, at the view's origin and on top of
// its siblings, the model plays `start`; when `start` has played the view
// closes and the requester's close callback runs, on which the requesting
// panel sends its next request (the box first, then each picked item). The
// picked item (context PickContext()) shows its own rarity effect from 0
// up, the box at least that of rarity 3.
class DirectingPickupCore : public DirectingOpenCore {
 public:
  static constexpr float kStartDelaySeconds = 0.1f;

  IDirectingUI* Show(std::function<void()> onLoadCompleted) override;
  IDirectingUI* SetData(const DirectingData& data) override;
  void OnFinishedAnimationEnd(const std::string& context) override;
  void OnClickClose() override;

 protected:
  // The context of a picked item's request.
  virtual const char* PickContext() const = 0;
  void SetRarityFx(engine::SceneObject& model) override;

 private:
  // Closes the view, then runs the close callback.
  void CloseThenReport();
};
