#pragma once

#include "input/MirelTouch.h"
#include "input/PlayToucheType.h"

class UITouchDPad;

namespace Mirel {

class PlayToucheControl;

// One touch process: free (finger -1) or the owner of one finger from the
// frame it claims it until the finger ends.
class PlayToucheProcess {
 public:
  explicit PlayToucheProcess(PlayToucheType type) : _playToucheType(type) {}
  virtual ~PlayToucheProcess() = default;

  // The dispatcher's three steps.
  void OnCheckForceEndTouche(PlayToucheControl& toucheControl);
  void OnCheckCanTouche(PlayToucheControl& toucheControl);
  void OnPostTouche(const MirelTouch& touche);

  virtual bool IsCanStart(PlayToucheControl&, const MirelTouch&) { return false; }
  virtual bool IsCanTwoToucheMove(PlayToucheControl&) { return false; }
  virtual bool IsCanTouche() { return true; }
  // The phase dispatch: began, moved (two-finger or one), ended.
  virtual void OnTouche(const MirelTouch& touche);
  virtual void OnToucheBegin(const MirelTouch&) {}
  virtual void OnToucheMove(const MirelTouch&) {}
  virtual void OnTwoToucheMove(const MirelTouch&, const MirelTouch&) {}
  virtual void OnToucheEnd(const MirelTouch&, bool /*isSuccess*/) {}

  bool IsActive() const { return _fingerId != -1; }
  int FingerID() const { return _fingerId; }
  PlayToucheType ToucheType() const { return _playToucheType; }
  // Frees the finger without any end handling.
  void Close() { _fingerId = -1; }

  // The on-screen move pad view, or none.
  static UITouchDPad* TouchDpadUI();

 protected:
  PlayToucheControl* _toucheControl = nullptr;

 private:
  PlayToucheType _playToucheType;
  int _fingerId = -1;
};

}  // namespace Mirel
