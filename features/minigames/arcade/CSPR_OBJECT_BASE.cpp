/*
 * Moves a sprite object through its actions and frames and runs the game's callbacks around
 * drawing. The first-functions step calls the main callbacks, and the after-functions step counts
 * the frame's delay, advances the frame and takes queued actions when one ends. Image, text and
 * hit-test lookups go through LayerAt, which gives null for a missing action, frame or layer.
 * Position and view changes are mirrored into the scene position and the sorting orders of the
 * renderers.
 */
#include "features/minigames/arcade/CSPR_OBJECT_BASE.h"

#include <algorithm>

#include "features/minigames/arcade/CGAME.h"
#include "features/minigames/arcade/CIMAGEMGR.h"

CSPR_OBJECT_BASE::CSPR_OBJECT_BASE() = default;
CSPR_OBJECT_BASE::~CSPR_OBJECT_BASE() = default;

void CSPR_OBJECT_BASE::Init(int bID, int iActCount, CGAME* game) {
  name_ = "SprObj_" + std::to_string(bID);
  m_bID = bID;
  _gameMgr = game;
  m_imageMgr = game ? game->m_imageMgr : nullptr;
  _nextActions.Clear();
  _bView = kNoView;
  m_bWillView = kNoView;
  // Clearing before resizing drops the old actions, so the new places all start null and the
  // caller has to fill them.
  m_Act.clear();
  m_Act.resize(static_cast<std::size_t>(std::max(iActCount, 0)));
  UpdateScenePosition();
}

void CSPR_OBJECT_BASE::UpdateScenePosition() {
  sceneX_ = static_cast<float>(_m_X) / 100.0f;
  // Screen y grows downwards and scene y upwards, hence the sign: (60, 20) becomes (0.6, -0.2).
  sceneY_ = -static_cast<float>(_m_Y) / 100.0f;
}

void CSPR_OBJECT_BASE::Setm_X(int x) {
  if (x == _m_X) return;
  _m_X = x;
  UpdateScenePosition();
}

void CSPR_OBJECT_BASE::Setm_Y(int y) {
  if (y == _m_Y) return;
  _m_Y = y;
  UpdateScenePosition();
}

void CSPR_OBJECT_BASE::SetXY(int x, int y) {
  _m_X = x;
  _m_Y = y;
  UpdateScenePosition();
}

// View 0 hides the object and kNoView leaves its active state alone. Other views set the sorting
// orders: in view 2, slot 3 gets 2030 for the image, 2031 for the shape and 2032 for the text.
// Repeating the present view returns early, so renderers added since then get no order from it.
void CSPR_OBJECT_BASE::Setm_bView(int view) {
  if (view == _bView) return;
  _bView = view;
  if (view == 0) {
    activeSelf_ = false;
    return;
  }
  if (view == kNoView) return;
  for (int k = 0; k < kSlots; ++k) {
    if (sprImageLayer[k]) sprImageLayer[k]->sortingOrder = view * 1000 + 10 * k;
    if (sprShapeLayer[k]) sprShapeLayer[k]->sortingOrder = view * 1000 + 10 * k + 1;
    if (sprTextLayer[k]) sprTextLayer[k]->sortingOrder = view * 1000 + 10 * k + 2;
  }
  activeSelf_ = true;
}

void CSPR_OBJECT_BASE::SetView(int view) {
  if (_gameMgr) _gameMgr->SetView(this, view);
}

// Applies the view at once and returns the old one, whereas SetView passes the request to the
// game.
int CSPR_OBJECT_BASE::_ChangeView(int view) {
  const int previous = _bView;
  Setm_bView(view);
  return previous;
}

int CSPR_OBJECT_BASE::GetFrameCount(int action) const {
  DAT_ACTION* a = ActionAt(action);
  return a ? a->mFrameCount : 0;
}

DAT_ACTION* CSPR_OBJECT_BASE::ActionAt(int action) const {
  if (action < 0 || action >= m_bActionCount()) return nullptr;
  return m_Act[action].get();
}

// An index past the end leaves the action as it was. The frame is kept if the new action has it:
// frame 2 stays in an action of five frames but becomes 0 in one of two.
void CSPR_OBJECT_BASE::SetAction(int action) {
  if (action < m_bActionCount()) m_bAction = action;
  if (m_bFrame >= GetFrameCount()) m_bFrame = 0;
}

void CSPR_OBJECT_BASE::SetAction(int action, int frame) {
  // The action goes first because SetFrame checks the frame against the current action's count.
  SetAction(action);
  SetFrame(frame);
  m_bDelayTick = 0;
}

void CSPR_OBJECT_BASE::SetFrame(int frame) {
  if (frame < GetFrameCount()) m_bFrame = frame;
}

DAT_LAYER* CSPR_OBJECT_BASE::LayerAt(int action, int frame, int slot) const {
  DAT_ACTION* a = ActionAt(action);
  DAT_FRAME* f = a ? a->GetFrame(frame) : nullptr;
  return f ? f->GetLayer(slot) : nullptr;
}

int CSPR_OBJECT_BASE::GetImagePosX(int action, int frame, int slot) const {
  DAT_LAYER* l = LayerAt(action, frame, slot);
  return l && l->datImage ? l->datImage->iX : 0;
}

int CSPR_OBJECT_BASE::GetImagePosY(int action, int frame, int slot) const {
  DAT_LAYER* l = LayerAt(action, frame, slot);
  return l && l->datImage ? l->datImage->iY : 0;
}

std::shared_ptr<ArcadeSprite> CSPR_OBJECT_BASE::GetImage(int action, int frame, int slot) const {
  DAT_LAYER* l = LayerAt(action, frame, slot);
  if (!l || !l->datImage || !m_imageMgr) return nullptr;
  return m_imageMgr->GetBitmap(l->datImage->iImageIndex);
}

int CSPR_OBJECT_BASE::GetImageSizeX(int action, int frame, int slot) const {
  auto s = GetImage(action, frame, slot);
  return s ? s->rectW : 0;
}

int CSPR_OBJECT_BASE::GetImageSizeY(int action, int frame, int slot) const {
  auto s = GetImage(action, frame, slot);
  return s ? s->rectH : 0;
}

DAT_TEXT* CSPR_OBJECT_BASE::GetDataText(int action, int frame, int slot) const {
  DAT_LAYER* l = LayerAt(action, frame, slot);
  return l ? l->datText.get() : nullptr;
}

void CSPR_OBJECT_BASE::RefreshTextObj() {
  if (!_gameMgr) return;
  // Covers the object's whole set of actions, not just the current one, and draws again only texts
  // marked dirty. Clearing the mark afterwards keeps later calls cheap until a text changes.
  for (auto& action : m_Act) {
    if (!action) continue;
    for (auto& frame : action->mDatFrame) {
      if (!frame) continue;
      for (auto& layer : frame->mDatLayer) {
        if (!layer || !layer->datText || !layer->datText->dirty()) continue;
        layer->datText->sprite = _gameMgr->CreateTextSprite(layer->datText->szString());
        layer->datText->ClearDirty();
      }
    }
  }
}

bool CSPR_OBJECT_BASE::ImageRect(int action, int frame, int slot, int& left, int& right, int& top, int& bottom) const {
  DAT_LAYER* l = LayerAt(action, frame, slot);
  if (!l || !l->datImage) return false;
  left = _m_X + l->datImage->iX;
  top = _m_Y + l->datImage->iY;
  // An image that cannot be fetched has size 0, so the rectangle shrinks to a point but still
  // counts as present.
  right = left + GetImageSizeX(action, frame, slot);
  bottom = top + GetImageSizeY(action, frame, slot);
  return true;
}

bool CSPR_OBJECT_BASE::IsCol(int x, int y, int ownSlot) {
  int l, r, t, b;
  if (!ImageRect(m_bAction, m_bFrame, ownSlot, l, r, t, b)) return false;
  return x >= l && x <= r && y >= t && y <= b;
}

bool CSPR_OBJECT_BASE::IsCol(int left1, int right1, int top1, int bottom1, int left2, int right2, int top2,
                             int bottom2) {
  // Rectangles that merely touch count as a hit.
  if (right2 < left1 || right1 < left2 || bottom2 < top1 || bottom1 < top2) return false;
  // Stores the middle of the overlap relative to this object. For 0 to 10 against 6 to 20 with the
  // object at x 5, that is (6 + 10) / 2 - 5 = 3. A miss keeps the former values.
  m_LastColX = (std::max(left1, left2) + std::min(right1, right2)) / 2 - _m_X;
  m_LastColY = (std::max(top1, top2) + std::min(bottom1, bottom2)) / 2 - _m_Y;
  return true;
}

bool CSPR_OBJECT_BASE::IsCol(const CSPR_OBJECT_BASE& other, int otherSlot, int ownSlot) {
  int l2, r2, t2, b2;
  if (!other.ImageRect(other.m_bAction, other.m_bFrame, otherSlot, l2, r2, t2, b2)) return false;
  return IsCol(l2, r2, t2, b2, ownSlot);
}

bool CSPR_OBJECT_BASE::IsCol(int left, int right, int top, int bottom, int ownSlot) {
  int l, r, t, b;
  if (!ImageRect(m_bAction, m_bFrame, ownSlot, l, r, t, b)) return false;
  return IsCol(l, r, t, b, left, right, top, bottom);
}

void CSPR_OBJECT_BASE::ProcessDrawFirstFunctions(CMainCore* owner) {
  if (m_bDontRunFunc) return;
  if (m_Func) {
    m_Func.Call(owner, this);
  } else if (m_FuncNext) {
    // The next function moves up only when the main slot is empty, and runs in the same call. Its
    // slot is cleared before the call so that the callback can set another.
    m_Func = m_FuncNext;
    m_FuncNext.Clear();
    m_Func.Call(owner, this);
  }
  if (m_FuncSec) m_FuncSec.Call(owner, this);
}

void CSPR_OBJECT_BASE::EndOfAction() {
  std::int32_t n = 0;
  if (_nextActions.TryDequeue(n)) {
    // Zero or more names the next action. A negative entry holds the last frame for that many more
    // calls: with delay d, -3 sets the tick to d - 2, so two calls count up and the third
    // advances.
    if (n >= 0) {
      SetAction(n);
      // The frame index has just run past the old action's end, and SetAction would keep it in a
      // longer action, so it must be reset here.
      SetFrame(0);
      m_bDelayTick = 0;
    } else {
      SetLastFrame();
      m_bDelayTick = m_bDelayTick + 1 + n;
    }
    return;
  }
  m_bFrame = 0;
  m_bDelayTick = 0;
}

void CSPR_OBJECT_BASE::ProcessDrawAfterFuntions(CMainCore* owner) {
  // Runs before the frame is looked up, so an action or frame changed by the callback already
  // counts in this call.
  if (!m_bDontRunFunc && m_FuncAfter) m_FuncAfter.Call(owner, this);
  if (!m_bAnimation) return;
  DAT_ACTION* action = ActionAt(m_bAction);
  DAT_FRAME* frame = action ? action->GetFrame(m_bFrame) : nullptr;
  if (!frame) return;
  const int d = frame->mDelay;
  // A delay of 255 stops the frame from advancing and runs the last-frame callbacks in each call.
  // Other delays show a frame for d + 1 calls, since the tick counts from 0 to d before the step.
  if (d != 255) {
    if (m_bDelayTick < d) {
      ++m_bDelayTick;
      return;
    }
    ++m_bFrame;
    if (m_bFrame < action->mFrameCount) {
      m_bDelayTick = 0;
      return;
    }
    // Asked before EndOfAction, which takes the entry out of the queue. With an entry queued the
    // last-frame callbacks are skipped. Otherwise they run after the frame has gone back to 0.
    const bool queued = !_nextActions.IsEmpty();
    EndOfAction();
    if (queued) return;
  }
  if (!m_bDontRunFunc && m_FuncLastFrame) m_FuncLastFrame.Call(owner, this);
  if (!m_bDontRunFunc && m_FuncLastFrameSec) m_FuncLastFrameSec.Call(owner, this);
}
