#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/minigames/arcade/ArcadeSpriteRenderer.h"
#include "features/minigames/arcade/DAT_ACTION.h"
#include "features/minigames/arcade/FixedSizeQueue.h"
#include "features/minigames/arcade/TFUNC_CALLBACK.h"
#include "features/minigames/arcade/QvGlobalDefine.h"

class CGAME;
class CIMAGEMGR;

// One sprite object of the arcade engine: a position on the game screen, its
// own copies of actions, the current action and frame, its view, callback
// slots for game code, scratch numbers, and the links of the game core's
// lists. Games derive their own kinds from it.
class CSPR_OBJECT_BASE {
 public:
  static constexpr int kSlots = QvGlobalDefine::MAX_LAYER_IN_FRAME;
  static constexpr int kNoView = 255;

  CSPR_OBJECT_BASE();
  virtual ~CSPR_OBJECT_BASE();

  void Init(int bID, int iActCount, CGAME* game);
  const std::string& name() const { return name_; }

  // Position in screen pixels; the scene position is (x / 100, -y / 100).
  int m_X() const { return _m_X; }
  int m_Y() const { return _m_Y; }
  void Setm_X(int x);
  void Setm_Y(int y);
  void SetXY(int x, int y);
  int GetX() const { return _m_X; }
  int GetY() const { return _m_Y; }
  float sceneX() const { return sceneX_; }
  float sceneY() const { return sceneY_; }

  int m_bView() const { return _bView; }
  void Setm_bView(int view);
  void SetView(int view);
  int GetView() const { return _bView; }
  bool IsView(int view) const { return _bView == view; }
  bool IsNotView(int view) const { return _bView != view; }
  int _ChangeView(int view);
  // Whether the object's scene object is active (drawn).
  bool activeSelf() const { return activeSelf_; }
  void SetActive(bool active) { activeSelf_ = active; }

  void Hide() { _m_bHide = 1; }
  void Show() { _m_bHide = 0; }
  void SetLockSprite(CSPR_OBJECT_BASE* other) { m_pCLockSprite = other; }
  CSPR_OBJECT_BASE* GetLockSprite() const { return m_pCLockSprite; }
  void UnLockSprite() { m_pCLockSprite = nullptr; }
  void SetLockXY(int x, int y) {
    m_LockX = x;
    m_LockY = y;
  }
  int GetLockX() const { return m_LockX; }
  int GetLockY() const { return m_LockY; }
  void SetAnimation(bool on) { m_bAnimation = on; }

  void SetAction(int action);
  void SetAction(int action, int frame);
  void SetFrame(int frame);
  void SetLastFrame() { SetFrame(GetFrameCount() - 1); }
  int GetLastFrame() const { return GetFrameCount() - 1; }
  int GetAction() const { return m_bAction; }
  int GetFrame() const { return m_bFrame; }
  int GetFrameCount() const { return GetFrameCount(m_bAction); }
  int GetFrameCount(int action) const;
  int m_bActionCount() const { return static_cast<int>(m_Act.size()); }
  int GetID() const { return m_bID; }

  int GetImagePosX(int action, int frame, int slot) const;
  int GetImagePosY(int action, int frame, int slot) const;
  std::shared_ptr<ArcadeSprite> GetImage(int action, int frame, int slot) const;
  int GetImageSizeX(int action, int frame, int slot) const;
  int GetImageSizeY(int action, int frame, int slot) const;
  int GetImageSizeX() const { return GetImageSizeX(m_bAction, m_bFrame, 0); }
  int GetImageSizeY() const { return GetImageSizeY(m_bAction, m_bFrame, 0); }
  DAT_TEXT* GetDataText(int action, int frame, int slot) const;
  // The action at index of the object's own, or none.
  DAT_ACTION* ActionAt(int action) const;
  DAT_LAYER* LayerAt(int action, int frame, int slot) const;
  void RefreshTextObj();

  bool IsCol(int x, int y, int ownSlot);
  bool IsCol(int left1, int right1, int top1, int bottom1, int left2, int right2, int top2, int bottom2);
  bool IsCol(const CSPR_OBJECT_BASE& other, int otherSlot, int ownSlot);
  bool IsCol(int left, int right, int top, int bottom, int ownSlot);

  void ProcessDrawFirstFunctions(CMainCore* owner);
  void ProcessDrawAfterFuntions(CMainCore* owner);

  std::array<std::unique_ptr<ArcadeSpriteRenderer>, kSlots> sprImageLayer;
  std::array<std::unique_ptr<ArcadeSpriteRenderer>, kSlots> sprShapeLayer;
  std::array<std::unique_ptr<ArcadeSpriteRenderer>, kSlots> sprTextLayer;
  // The game core makes the slots its frames' layers use; those from this
  // index on it left empty, and drawing looks no further.
  int slotSpan = 0;
  // The render layer of the object's scene object: the game's, from its
  // making.
  int layer = 0;
  CGAME* _gameMgr = nullptr;
  CIMAGEMGR* m_imageMgr = nullptr;
  std::vector<std::unique_ptr<DAT_ACTION>> m_Act;
  std::int32_t m_bID = 0;
  int m_bAction = 0;
  int m_bFrame = 0;
  FixedSizeQueue<std::int32_t> _nextActions{5};
  std::int32_t _m_bHide = 0;
  int m_bWillView = kNoView;
  int m_bDelayTick = 0;
  int m_LockX = 0;
  int m_LockY = 0;
  int m_LastColX = 0;
  int m_LastColY = 0;
  bool m_bAnimation = false;
  bool m_bDontRunFunc = false;
  bool m_bIsDie = false;
  CSPR_OBJECT_BASE* m_pCLockSprite = nullptr;
  std::array<std::int32_t, 20> m_iTemp{};
  TFUNC_CALLBACK m_Func;
  TFUNC_CALLBACK m_FuncNext;
  TFUNC_CALLBACK m_FuncAfter;
  TFUNC_CALLBACK m_FuncSec;
  TFUNC_CALLBACK m_FuncLastFrame;
  TFUNC_CALLBACK m_FuncLastFrameSec;
  TFUNC_CALLBACK m_FuncEx;
  TFUNC_CALLBACK m_FuncMainProcessAfter;
  CSPR_OBJECT_BASE* m_pNext = nullptr;
  CSPR_OBJECT_BASE* m_pPrev = nullptr;
  CSPR_OBJECT_BASE* m_pNextL = nullptr;
  CSPR_OBJECT_BASE* m_pPrevL = nullptr;
  CSPR_OBJECT_BASE* m_pNextChView = nullptr;
  CSPR_OBJECT_BASE* m_pPrevChView = nullptr;
  CSPR_OBJECT_BASE* m_pNextRemove = nullptr;
  CSPR_OBJECT_BASE* m_pPrevRemove = nullptr;

 private:
  void UpdateScenePosition();
  bool ImageRect(int action, int frame, int slot, int& left, int& right, int& top, int& bottom) const;
  void EndOfAction();

  std::string name_;
  int _bView = kNoView;
  int _m_X = 0;
  int _m_Y = 0;
  float sceneX_ = 0.0f;
  float sceneY_ = 0.0f;
  bool activeSelf_ = true;
};
