/*
 * Steps a game's sprite objects and draws them into a software screen. objects_ owns the objects,
 * while raw links inside them thread each one through a list of all objects, a list for its view,
 * and queues for waiting view changes and removals. A step runs the objects' callbacks, puts the
 * current frame's pictures into their drawing slots, and only then applies the queued changes, so
 * the view lists stay still while they are walked. Compose later reads the slots, without changing
 * the objects, and blends them into pixels by sorting order.
 */
#include "features/minigames/arcade/CGAME.h"

#include <algorithm>
#include <limits>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "features/minigames/arcade/ArcadeBoxTextLabel.h"
#include "features/minigames/arcade/ArcadeColorF.h"
#include "features/minigames/arcade/ArcadeResources.h"
#include "features/minigames/arcade/CACTIONMGR.h"
#include "features/minigames/arcade/CIMAGEMGR.h"
#include "features/minigames/arcade/CTIMER.h"

namespace {
constexpr const char* kTag = "arcade";
using Link = CSPR_OBJECT_BASE* CSPR_OBJECT_BASE::*;

// The two member pointers choose which of the object's link pairs is used, so one routine serves
// all the lists. The links are overwritten, so the object must not already be in a list that uses
// the same pair.
void Append(CSPR_OBJECT_BASE*& head, CSPR_OBJECT_BASE*& tail, CSPR_OBJECT_BASE* obj, Link next, Link prev) {
  obj->*prev = tail;
  obj->*next = nullptr;
  if (tail) tail->*next = obj;
  else head = obj;
  tail = obj;
}

bool Unlink(CSPR_OBJECT_BASE*& head, CSPR_OBJECT_BASE*& tail, CSPR_OBJECT_BASE* obj, Link next, Link prev) {
  const bool isHead = head == obj, isTail = tail == obj;
  // An object that is neither end and lacks a neighbour is not in the list. This works because
  // links are set back to null on removal. It cannot tell two lists sharing a link pair apart, so
  // the caller must pass the list the object is really in.
  if (!isHead && !isTail && (!(obj->*prev) || !(obj->*next))) return false;
  if (isHead) head = obj->*next;
  if (isTail) tail = obj->*prev;
  if (obj->*prev) obj->*prev->*next = obj->*next;
  if (obj->*next) obj->*next->*prev = obj->*prev;
  obj->*next = nullptr;
  obj->*prev = nullptr;
  return true;
}

bool ValidView(int view) { return view >= 0 && view < QvGlobalDefine::MAX_VIEW; }

// std::lround (halves away from zero) without the library call for the
// values drawing meets: a tinted picture rounds four channels per pixel,
// every slot its place and size.
inline long Round(float v) {
  // From 2^23 upwards a float has no fraction bits left, so the shortcut is kept to smaller
  // values. The negated test also sends NaN to the library call.
  if (!(v > -8388608.0f && v < 8388608.0f)) return std::lround(v);
  const long whole = static_cast<long>(v);
  const float rest = v - static_cast<float>(whole);
  // The cast cuts toward zero, so the rest carries the sign: -2.5 gives -2 and -0.5, hence -3.
  return rest >= 0.5f ? whole + 1 : (rest <= -0.5f ? whole - 1 : whole);
}

std::uint8_t Blend(std::uint8_t dst, float src, float a) {
  return static_cast<std::uint8_t>(Round(src * a + dst * (1.0f - a)));
}
}  // namespace

CGAME::CGAME() : createText_RichText(std::make_unique<ArcadeBoxTextLabel>()) {}

CGAME::~CGAME() {
  if (_richTextFontAsset && resources) resources->ReleaseAsset(kRichTextFontAsset);
  _richTextFontAsset = false;
  // Lock pointers are cleared before objects_ is destroyed, so that no object still points at a
  // partner destroyed ahead of it.
  for (auto& obj : objects_) obj->m_pCLockSprite = nullptr;
}

// Reads _targetLayer, use8BitFont and resources, so they must be set beforehand. The result is
// true even when no font could be loaded; texts then simply get no picture.
bool CGAME::Init() {
  gameCameraLayer = _targetLayer;
  backScreen.layer = _targetLayer;
  if (use8BitFont) {
    if (resources) _bitFont = std::make_unique<CBITFONT>(*resources, "font_8x8", 8, 8, 32, 126, 95, 0);
  } else {
    InitFontRichText();
  }
  return true;
}

void CGAME::AddObjBase(std::unique_ptr<CSPR_OBJECT_BASE> owned, int bID, int bView, bool bIsAni,
                       const std::vector<int>& ActionList, int ActionCount) {
  CSPR_OBJECT_BASE* obj = owned.get();
  objects_.push_back(std::move(owned));
  // A count larger than the list is cut to the list's size, so ActionList[i] stays in range.
  const int count = std::clamp(ActionCount, 0, static_cast<int>(ActionList.size()));
  obj->SetActive(SpriteTemplate.active);
  obj->layer = _targetLayer;
  obj->Init(bID, count, this);
  obj->SetAnimation(bIsAni);
  LinkObj(obj);
  for (int i = 0; i < count; ++i) {
    // An action that cannot be found leaves a null entry and a warning; the loops over m_Act skip
    // such entries.
    obj->m_Act[i] = m_actionMgr ? m_actionMgr->GetActionClone(ActionList[i]) : nullptr;
    if (!obj->m_Act[i]) engine::Log::Warning(kTag, "object {0}: no action {1} in the action table", bID, ActionList[i]);
  }
  MakeSlots(obj);
  // This only queues the view. The object enters a view's list, and gets its pictures, when the
  // next display pass ends.
  SetView(obj, bView);
}

// Makes a renderer only for the layer indices and kinds that some frame of some action uses;
// frames and actions then share the slot of that index.
void CGAME::MakeSlots(CSPR_OBJECT_BASE* obj) {
  auto make = [&](std::unique_ptr<ArcadeSpriteRenderer>& slot, const char* kind, int k) {
    if (slot) return;
    slot = std::make_unique<ArcadeSpriteRenderer>(LayerTemplate);
    slot->name = fmt::format("{0}_{1}", kind, k);
    slot->layer = _targetLayer;
  };
  for (auto& action : obj->m_Act) {
    if (!action || action->mFrameCount < 1) continue;
    for (auto& frame : action->mDatFrame) {
      if (!frame) continue;
      action->mMaxLayer = std::max<int>(action->mMaxLayer, frame->mLayerCnt);
      const int layers = std::min<int>(static_cast<int>(frame->mDatLayer.size()), CSPR_OBJECT_BASE::kSlots);
      for (int k = 0; k < layers; ++k) {
        DAT_LAYER* layer = frame->mDatLayer[k].get();
        if (!layer) continue;
        if (layer->datImage) make(obj->sprImageLayer[k], "image", k);
        if (layer->datShape) make(obj->sprShapeLayer[k], "shape", k);
        if (layer->datText) make(obj->sprTextLayer[k], "text", k);
        // slotSpan is one past the highest used index: items at layers 0 and 3 give 4. Compose
        // looks no further than this.
        if (layer->datImage || layer->datShape || layer->datText) obj->slotSpan = std::max(obj->slotSpan, k + 1);
      }
    }
    // mMaxLayer bounds the loop in DrawFrame, which indexes the slot arrays, so it must not exceed
    // kSlots.
    action->mMaxLayer = std::min(action->mMaxLayer, CSPR_OBJECT_BASE::kSlots);
  }
}

bool CGAME::RemoveObj(CSPR_OBJECT_BASE* obj) {
  if (!obj) return false;
  // While the engine runs or a pass is under way, the object may be in a list that is being
  // walked, so it is only queued. The m_bIsDie mark keeps a second request from appending it
  // twice, which would break the queue's links.
  if (m_bIsBegin || inPass_) {
    if (!obj->m_bIsDie) {
      obj->m_bIsDie = true;
      LinkObjRemove(obj);
    }
    return true;
  }
  Destroy(obj);
  return true;
}

bool CGAME::RemoveObj(std::int16_t id) {
  CSPR_OBJECT_BASE* obj = FindObj(id);
  return obj ? RemoveObj(obj) : false;
}

// Gives the first match in the order of adding. An object queued for removal is still found until
// it is destroyed.
CSPR_OBJECT_BASE* CGAME::FindObj(std::int16_t id) const {
  for (CSPR_OBJECT_BASE* o = m_pCSprH; o; o = o->m_pNext) {
    if (o->m_bID == id) return o;
  }
  return nullptr;
}

// Takes the object out of each list it is in before freeing it, as the neighbours hold raw
// pointers to it. It also copes with an object already queued for removal, for instance when
// RemoveObj is called again after the engine has ended.
void CGAME::Destroy(CSPR_OBJECT_BASE* obj) {
  if (obj->m_bIsDie) UnLinkObjRemove(obj);
  if (obj->m_bWillView != CSPR_OBJECT_BASE::kNoView) {
    UnLinkObjChView(obj);
    obj->m_bWillView = CSPR_OBJECT_BASE::kNoView;
  }
  if (ValidView(obj->m_bView())) UnLinkObjView(obj, obj->m_bView());
  UnLinkObj(obj);
  for (auto& o : objects_) {
    if (o->m_pCLockSprite == obj) o->m_pCLockSprite = nullptr;
  }
  // This frees the object, so it has to come last; the pointer is dangling from here on.
  std::erase_if(objects_, [obj](const auto& o) { return o.get() == obj; });
}

void CGAME::SetView(CSPR_OBJECT_BASE* obj, int view) {
  if (!obj || obj->m_bWillView == view) return;
  if (!ValidView(view)) {
    engine::Log::Warning(kTag, "object {0}: view {1} is not one of 0 to 6", obj->m_bID, view);
    return;
  }
  // A change still waiting is withdrawn first, so the latest request wins. For an object in view 2
  // with 5 waiting, asking for 2 leaves nothing queued.
  if (obj->m_bWillView != CSPR_OBJECT_BASE::kNoView) {
    obj->m_bWillView = CSPR_OBJECT_BASE::kNoView;
    UnLinkObjChView(obj);
  }
  if (view != obj->m_bView()) {
    obj->m_bWillView = view;
    LinkObjChView(obj);
  }
}

void CGAME::GivePictures(CSPR_OBJECT_BASE* obj) {
  const auto& palette = QvGlobalDefine::_COLOR32_PALLET();
  for (auto& action : obj->m_Act) {
    if (!action) continue;
    for (auto& frame : action->mDatFrame) {
      if (!frame) continue;
      for (auto& layer : frame->mDatLayer) {
        if (!layer) continue;
        // Each image item takes one reference per call, by loading or by counting up, to match the
        // UnLoadBitmap that ReleasePictures makes for each image item.
        if (auto* img = layer->datImage.get(); img && m_imageMgr) {
          if (!img->sprite) img->sprite = m_imageMgr->LoadBitmap(img->iImageIndex);
          else m_imageMgr->LoadBitMapOnlyIncRef(img->iImageIndex);
        }
        // Box pictures, like text pictures below, are made once and kept in the item; they take no
        // part in the reference counting.
        if (auto* shape = layer->datShape.get(); shape && !shape->sprite && m_imageMgr) {
          const ArcadeColor32 fill = shape->bNoFill ? QvGlobalDefine::_COLOR32_TRANS : palette[shape->bFillColor];
          shape->sprite = m_imageMgr->NewBox(shape->iSizeX, shape->iSizeY, fill, palette[shape->bLineColor]);
        }
        if (auto* text = layer->datText.get(); text && !text->sprite) {
          text->sprite = CreateTextSprite(text->szString());
          text->ClearDirty();
        }
      }
    }
  }
}

void CGAME::ReleasePictures(CSPR_OBJECT_BASE* obj) {
  if (!m_imageMgr) return;
  for (auto& action : obj->m_Act) {
    if (!action) continue;
    for (auto& frame : action->mDatFrame) {
      if (!frame) continue;
      for (auto& layer : frame->mDatLayer) {
        if (layer && layer->datImage) m_imageMgr->UnLoadBitmap(layer->datImage->iImageIndex);
      }
    }
  }
}

void CGAME::ChangeView(CSPR_OBJECT_BASE* obj, int view) {
  if (!obj || !ValidView(view)) return;
  const int current = obj->m_bView();
  // Pictures are held only while an object is in a drawn view. Going from none to 0 loads nothing,
  // 0 to 3 loads, 3 to 5 does neither, and 5 to 0 releases.
  if (view > 0 && (current == CSPR_OBJECT_BASE::kNoView || current == 0)) GivePictures(obj);
  if (view == 0 && current != 0 && current != CSPR_OBJECT_BASE::kNoView) ReleasePictures(obj);
  // The old view's list must be left before the new one is joined, since all view lists use the
  // same pair of links.
  if (current != CSPR_OBJECT_BASE::kNoView) UnLinkObjView(obj, current);
  obj->Setm_bView(view);
  LinkObjView(obj, view);
}

void CGAME::BeginGameEngine(float interval) {
  m_bIsBegin = true;
  // Makes the first step due at once instead of after one interval.
  ++m_iNeedUpdateCnt;
  _updateInterval = interval > 0.0f ? interval : 1.0f / 30.0f;
  if (m_timerMgr) m_timerMgr->SetTimer(_updateInterval, TFUNC_TIMER::Bind<&CGAME::GameTimer>(this), this);
}

// The timer does no game work: it marks one more step as due and sets itself again. The argument
// must be the CGAME that was passed to SetTimer.
void CGAME::GameTimer(void* data) {
  auto* game = static_cast<CGAME*>(data);
  ++game->m_iNeedUpdateCnt;
  if (game->m_timerMgr) {
    game->m_timerMgr->SetTimer(game->_updateInterval, TFUNC_TIMER::Bind<&CGAME::GameTimer>(game), game);
  }
}

void CGAME::EndGameEngine() {
  m_bIsBegin = false;
  if (m_timerMgr) m_timerMgr->CancelTimer(TFUNC_TIMER::Bind<&CGAME::GameTimer>(this));
}

// Takes one due step off the count. The count is unsigned, so a call needs at least one step due;
// at 0 it would wrap to its maximum.
void CGAME::ProcessGameEngine() {
  --m_iNeedUpdateCnt;
  DisplayProcess();
  for (int v = 0; v < QvGlobalDefine::MAX_VIEW; ++v) {
    for (CSPR_OBJECT_BASE* o = m_pCSprLH[v]; o; o = o->m_pNextL) {
      // These callbacks run after the queued views and removals have been applied. inPass_ is
      // already false here, so it is m_bIsBegin that makes RemoveObj queue rather than free an
      // object during this walk.
      if (!o->m_bDontRunFunc && o->m_FuncMainProcessAfter) o->m_FuncMainProcessAfter.Call(m_pCM, o);
    }
  }
}

void CGAME::DisplayProcess() {
  inPass_ = true;
  // Hidden objects still run their first callbacks, but they are neither moved with a lock partner
  // nor drawn.
  for (CSPR_OBJECT_BASE* o = m_pCSprLH[0]; o; o = o->m_pNextL) o->ProcessDrawFirstFunctions(m_pCM);
  for (int v = 1; v < QvGlobalDefine::MAX_VIEW; ++v) {
    for (CSPR_OBJECT_BASE* o = m_pCSprLH[v]; o; o = o->m_pNextL) {
      o->ProcessDrawFirstFunctions(m_pCM);
      // A locked object follows its partner at a fixed offset. The partner's position is this
      // step's if it came earlier in the walk, otherwise the one it had before its own turn.
      if (CSPR_OBJECT_BASE* lock = o->m_pCLockSprite) {
        o->SetXY(lock->m_X() + o->m_LockX, lock->m_Y() + o->m_LockY);
      }
      DrawFrame(o, o->m_bAction, o->m_bFrame);
      o->ProcessDrawAfterFuntions(m_pCM);
    }
  }
  ApplyPendingViews();
  inPass_ = false;
  ApplyPendingRemovals();
}

void CGAME::ApplyPendingViews() {
  for (CSPR_OBJECT_BASE* o = m_pCSprChViewH; o;) {
    // The next link is read first because unlinking sets it to null. Objects join their views in
    // the order of the requests, and that order later settles which of two equal sorting orders is
    // drawn on top.
    CSPR_OBJECT_BASE* next = o->m_pNextChView;
    const int view = o->m_bWillView;
    o->m_bWillView = CSPR_OBJECT_BASE::kNoView;
    UnLinkObjChView(o);
    ChangeView(o, view);
    o = next;
  }
}

void CGAME::ApplyPendingRemovals() {
  for (CSPR_OBJECT_BASE* o = m_pCSprRemoveH; o;) {
    // Destroy frees the object, so its link must be read before the call.
    CSPR_OBJECT_BASE* next = o->m_pNextRemove;
    Destroy(o);
    o = next;
  }
}

void CGAME::DrawFrame(CSPR_OBJECT_BASE* obj, int a, int f) {
  // On the step that hides the object the slots are left as they are; Compose passes over inactive
  // objects.
  if (obj->_m_bHide == 1 && obj->activeSelf()) {
    obj->SetActive(false);
    return;
  }
  if (obj->_m_bHide == 0 && !obj->activeSelf()) obj->SetActive(true);
  DAT_ACTION* action = obj->ActionAt(a);
  // A bad action or frame number changes no slot, so the last pictures stay.
  if (!action || f < 0 || f >= action->mFrameCount || action->mMaxLayer < 1) return;
  DAT_FRAME* frame = action->GetFrame(f);
  // The loop covers the action's deepest frame, not just this one. With mMaxLayer 3, a frame of
  // one layer empties slots 1 and 2, which would otherwise keep another frame's pictures.
  for (int k = 0; k < action->mMaxLayer; ++k) {
    DAT_LAYER* layer = frame && k < frame->mLayerCnt ? frame->GetLayer(k) : nullptr;
    SetLayerSprite(obj->sprImageLayer[k].get(), layer ? layer->datImage.get() : nullptr);
    SetLayerSprite(obj->sprShapeLayer[k].get(), layer ? layer->datShape.get() : nullptr);
    SetLayerSprite(obj->sprTextLayer[k].get(), layer ? layer->datText.get() : nullptr);
  }
}

bool CGAME::SetLayerSpriteBase(ArcadeSpriteRenderer* renderer, const DAT_LAYER_BASE* item) {
  if (!renderer) return false;
  if (!item) {
    renderer->sprite.reset();
    return false;
  }
  // Place and picture are written only when the picture differs. The true result tells the text
  // overload that the colour has to be set too.
  if (item->sprite == renderer->sprite) return false;
  // Item positions are pixels with y downwards, slots use units of 100 pixels with y upwards: (50,
  // 20) becomes (0.5, -0.2).
  renderer->localX = item->iX / 100.0f;
  renderer->localY = -item->iY / 100.0f;
  renderer->sprite = item->sprite;
  return true;
}

bool CGAME::SetLayerSprite(ArcadeSpriteRenderer* renderer, const DAT_IMAGE* item) {
  return SetLayerSpriteBase(renderer, item);
}

bool CGAME::SetLayerSprite(ArcadeSpriteRenderer* renderer, const DAT_SHAPE* item) {
  return SetLayerSpriteBase(renderer, item);
}

bool CGAME::SetLayerSprite(ArcadeSpriteRenderer* renderer, const DAT_TEXT* item) {
  if (!SetLayerSpriteBase(renderer, item)) return false;
  const ArcadeColor32 c = QvGlobalDefine::_COLOR32_PALLET()[item->bFontColor];
  // The palette colour becomes a tint from 0 to 1, which Over multiplies into the text picture's
  // own pixels.
  renderer->color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
  return true;
}

// Sets up a straight move that MoveLineStep carries out, one call at a time. The whole state lives
// in the object's m_iTemp[0] to [9] and m_FuncEx, so nothing else may use those until the move
// ends.
void CGAME::MoveLine(CSPR_OBJECT_BASE* obj, int FrameCount, int waitStart, int stx, int sty, int ex, int ey,
                     TFUNC_CALLBACK AfterFunc) {
  if (!obj) return;
  // Without frames the object jumps to the end; this also keeps the divisions below from dividing
  // by zero.
  if (FrameCount < 1) {
    obj->SetXY(ex, ey);
    obj->m_FuncSec = std::move(AfterFunc);
    return;
  }
  auto& t = obj->m_iTemp;
  t[0] = FrameCount;
  t[1] = 0;
  t[2] = stx;
  t[3] = sty;
  t[4] = ex;
  t[5] = ey;
  // Integer division drops the remainder: 0 to 10 in 4 frames steps by 2, giving 2, 4, 6 and then
  // 10.
  t[6] = (ex - stx) / FrameCount;
  t[7] = (ey - sty) / FrameCount;
  t[8] = waitStart;
  t[9] = 0;
  obj->m_FuncEx = std::move(AfterFunc);
  obj->m_Func = TFUNC_CALLBACK(&CGAME::MoveLineStep);
}

void CGAME::MoveLineStep(CMainCore*, CSPR_OBJECT_BASE* pSpr, TFUNC_CALLBACK& NowFunc) {
  auto& t = pSpr->m_iTemp;
  // The first waitStart calls only count up, so the object stays where it is; MoveLine itself does
  // not place it at the start point.
  if (t[9] < t[8]) {
    ++t[9];
    return;
  }
  ++t[1];
  if (t[1] < t[0]) {
    pSpr->SetXY(t[2] + t[1] * t[6], t[3] + t[1] * t[7]);
    return;
  }
  // The last step sets the exact end point, which makes up for the remainder lost in the step
  // size, and hands over to the stored follow-up callback.
  pSpr->SetXY(t[4], t[5]);
  NowFunc = pSpr->m_FuncEx;
}

std::shared_ptr<ArcadeSprite> CGAME::CreateTextSprite(const std::string& text) {
  if (use8BitFont) return _bitFont ? _bitFont->CreateTextSprite(text) : nullptr;
  return CreateSpriteFromRichText(text);
}

// An asset already loaded is not loaded again, which matches the single release in the destructor.
// On failure the label is dropped, and CreateSpriteFromRichText then returns null for any text.
bool CGAME::InitFontRichText() {
  if (_richTextFontAsset) return true;
  if (resources && resources->LoadAsset(kRichTextFontAsset)) {
    _richTextFontAsset = true;
    return true;
  }
  engine::Log::Error(kTag, "GameCenter : Font LoadAssetAsync Failed. {0}", kRichTextFontAsset);
  createText_RichText.reset();
  return false;
}

std::shared_ptr<ArcadeSprite> CGAME::CreateSpriteFromRichText(const std::string& text) {
  if (!createText_RichText || text.empty()) return nullptr;
  createText_RichText->SetText(text);
  const int w = std::clamp(static_cast<int>(createText_RichText->GetPreferredWidth()), 0, kScreenWidth);
  const int h = std::clamp(static_cast<int>(createText_RichText->GetPreferredHeight()), 0, kScreenHeight);
  if (w < 1 || h < 1) return nullptr;
  // One screen-sized render target is made on first use and reused, so each text must be copied
  // out before the next is rendered.
  if (!createText_RTexture) createText_RTexture = std::make_shared<ArcadeTexture>(kScreenWidth, kScreenHeight);
  createText_Camera.targetTexture = createText_RTexture;
  createText_Camera.active = true;
  createText_RichText->Render(*createText_RTexture);
  ++createText_Camera.renderCount;
  auto texture = std::make_shared<ArcadeTexture>(w, h);
  // Rows count from the bottom and the text sits at the top: a height of 20 is read from rows 172
  // to 191.
  const int top = kScreenHeight - h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) texture->SetPixel(x, y, createText_RTexture->GetPixel(x, top + y));
  }
  texture->Apply();
  createText_Camera.active = false;
  _createdTextures.push_back(texture);
  // Each call renders anew and keeps its own picture, so two items with the
  // same text never share one slot's picture (a slot is rewritten only when
  // its picture changes).
  return ArcadeSprite::WholeTopLeft(std::move(texture));
}

// Also drops the bitmap font itself, so in bitmap mode CreateTextSprite returns null until Init
// has run again. Sprites held elsewhere keep their textures through shared ownership.
void CGAME::DestroyTextures() {
  _createdTextures.clear();
  if (_bitFont) _bitFont->DestroyTextures();
  _bitFont.reset();
}

bool CGAME::LinkObj(CSPR_OBJECT_BASE* obj) {
  if (!obj) return false;
  Append(m_pCSprH, m_pCSprT, obj, &CSPR_OBJECT_BASE::m_pNext, &CSPR_OBJECT_BASE::m_pPrev);
  return true;
}

bool CGAME::UnLinkObj(CSPR_OBJECT_BASE* obj) {
  return obj && Unlink(m_pCSprH, m_pCSprT, obj, &CSPR_OBJECT_BASE::m_pNext, &CSPR_OBJECT_BASE::m_pPrev);
}

bool CGAME::LinkObjView(CSPR_OBJECT_BASE* obj, int view) {
  if (!obj || !ValidView(view)) return false;
  Append(m_pCSprLH[view], m_pCSprLT[view], obj, &CSPR_OBJECT_BASE::m_pNextL, &CSPR_OBJECT_BASE::m_pPrevL);
  return true;
}

// The view must be the one the object is in, as Unlink moves the ends of the list it is given.
bool CGAME::UnLinkObjView(CSPR_OBJECT_BASE* obj, int view) {
  if (!obj || !ValidView(view)) return false;
  return Unlink(m_pCSprLH[view], m_pCSprLT[view], obj, &CSPR_OBJECT_BASE::m_pNextL, &CSPR_OBJECT_BASE::m_pPrevL);
}

bool CGAME::LinkObjChView(CSPR_OBJECT_BASE* obj) {
  if (!obj) return false;
  Append(m_pCSprChViewH, m_pCSprChViewT, obj, &CSPR_OBJECT_BASE::m_pNextChView, &CSPR_OBJECT_BASE::m_pPrevChView);
  return true;
}

bool CGAME::UnLinkObjChView(CSPR_OBJECT_BASE* obj) {
  return obj && Unlink(m_pCSprChViewH, m_pCSprChViewT, obj, &CSPR_OBJECT_BASE::m_pNextChView,
                       &CSPR_OBJECT_BASE::m_pPrevChView);
}

bool CGAME::LinkObjRemove(CSPR_OBJECT_BASE* obj) {
  if (!obj) return false;
  Append(m_pCSprRemoveH, m_pCSprRemoveT, obj, &CSPR_OBJECT_BASE::m_pNextRemove, &CSPR_OBJECT_BASE::m_pPrevRemove);
  return true;
}

bool CGAME::UnLinkObjRemove(CSPR_OBJECT_BASE* obj) {
  return obj && Unlink(m_pCSprRemoveH, m_pCSprRemoveT, obj, &CSPR_OBJECT_BASE::m_pNextRemove,
                       &CSPR_OBJECT_BASE::m_pPrevRemove);
}

namespace {
// Lays c over d, with c multiplied by the tint first: red 200 with a red tint of 0.5 counts as
// 100. Over an opaque pixel the result stays opaque: at weight 0.5, alpha is 127.5 + 127.5 = 255.
ArcadeColor32 Over(ArcadeColor32 d, ArcadeColor32 c, const ArcadeColorF& tint) {
  const float a = c.a / 255.0f * tint.a;
  return {Blend(d.r, c.r * tint.r, a), Blend(d.g, c.g * tint.g, a), Blend(d.b, c.b * tint.b, a),
          static_cast<std::uint8_t>(Round(255.0f * a + d.a * (1.0f - a)))};
}

// An unscaled picture whose rectangle lies in its texture, row by row:
// clear pixels are skipped, opaque ones copied when there is no tint, the
// rest blended with the tint; over the texture's runs, so that an opaque
// run is copied at once and a clear one skipped at once.
constexpr int kBlockCopyRun = 64;

// A long run is copied as a block; a short one four pixels at a time, as a
// block copy's call costs more than the few pixels (the empty statement
// keeps the compiler from making the loop such a call).
void CopyPixels(const ArcadeColor32* src, ArcadeColor32* dst, int n) {
  if (n >= kBlockCopyRun) {
    std::copy(src, src + n, dst);
    return;
  }
  int i = 0;
  // For 10 pixels this copies two groups of four, and the loop below copies the last two.
  for (; i + 4 <= n; i += 4) {
    std::memcpy(dst + i, src + i, 4 * sizeof(ArcadeColor32));
    asm volatile("");
  }
  for (; i < n; ++i) dst[i] = src[i];
}

void DrawUnscaled(ArcadeTexture& screen, const ArcadeSprite& s, int left, int top, const ArcadeColorF& tint) {
  // The ranges are half-open and clipped to the screen, so pictures partly or wholly outside need
  // no test per pixel.
  const int x0 = std::max(left, 0), x1 = std::min(left + s.rectW, screen.width());
  const int y0 = std::max(top, 0), y1 = std::min(top + s.rectH, screen.height());
  if (x0 >= x1 || !s.texture->AppliedRow(0)) return;
  const bool plain = tint == ArcadeColorF{};
  if (!plain && tint.a <= 0.0f) return;
  const ArcadeTexture& texture = *s.texture;
  const ArcadeTexture::RunTable runs = texture.AppliedRuns();
  const ArcadeColor32* applied = texture.AppliedRow(0);
  if (!runs) {
    for (int ty = y0; ty < y1; ++ty) {
      // Screen rows here count from the top but texture rows from the bottom, so the first line of
      // an 8-row picture at rectY 0 is row 7. The destination row is flipped the same way.
      const ArcadeColor32* src = texture.AppliedRow(s.rectY + s.rectH - 1 - (ty - top)) + s.rectX + (x0 - left);
      ArcadeColor32* dst = screen.Row(screen.height() - 1 - ty) + x0;
      for (int x = x0; x < x1; ++x, ++src, ++dst) {
        if (src->a == 255 && plain) *dst = *src;
        else if (src->a != 0) *dst = Over(*dst, *src, tint);
      }
    }
    return;
  }
  // Texture column c lands on screen column c + shift.
  const int shift = left - s.rectX;
  // The clip range in texture columns: with left 10 and rectX 4 the shift is 6, and screen column
  // 10 is texture column 4.
  const int c0 = x0 - shift, c1 = x1 - shift;
  const std::size_t width = static_cast<std::size_t>(texture.width());
  for (int ty = y0; ty < y1; ++ty) {
    const int row = s.rectY + s.rectH - 1 - (ty - top);
    const ArcadeColor32* src = applied + static_cast<std::size_t>(row) * width;
    ArcadeColor32* dst = screen.Row(screen.height() - 1 - ty) + shift;
    // A row's runs end where the next row's begin, so rowStarts needs one entry more than there
    // are rows.
    const ArcadeTexture::Run* end = runs.runs + runs.rowStarts[row + 1];
    for (const ArcadeTexture::Run* run = runs.runs + runs.rowStarts[row]; run != end; ++run) {
      // Runs span the whole texture row, so each is cut to the visible part of this sprite:
      // columns 2 to 11 cut to the range 4 to 8 leave four pixels.
      const int from = std::max(run->start, c0), to = std::min(run->start + run->length, c1);
      if (from >= to) continue;
      if (run->opaque && plain) {
        CopyPixels(src + from, dst + from, to - from);
        continue;
      }
      for (int c = from; c < to; ++c) dst[c] = Over(dst[c], src[c], tint);
    }
  }
}

// Turns a slot's place in units into a pixel rectangle. The sprite must be set, which Compose
// checks before calling.
void DrawSlot(ArcadeTexture& screen, const ArcadeSpriteRenderer& r, float baseX, float baseY) {
  const ArcadeSprite& s = *r.sprite;
  const float unit = 100.0f;
  // A picture of 50 pixels per unit is drawn at twice its size, one of 100 at its own.
  const float scale = unit / (s.pixelsPerUnit > 0.0f ? s.pixelsPerUnit : unit);
  const float sx = scale * r.scaleX, sy = scale * r.scaleY;
  const int w = static_cast<int>(Round(s.rectW * sx)), h = static_cast<int>(Round(s.rectH * sy));
  const float px = (baseX + r.localX) * unit - s.pivotX * sx;
  // The pivot is measured from the picture's bottom. With the pivot at the top edge, a y of -0.2
  // puts the top line at pixel 20.
  const float py = -(baseY + r.localY) * unit - (s.rectH - s.pivotY) * sy;
  const int left = static_cast<int>(Round(px)), top = static_cast<int>(Round(py));
  // The quick path reads texture rows directly, so it is taken only when the sprite's rectangle
  // lies inside the texture.
  if (sx == 1.0f && sy == 1.0f && s.rectX >= 0 && s.rectY >= 0 && s.rectX + s.rectW <= s.texture->width() &&
      s.rectY + s.rectH <= s.texture->height()) {
    DrawUnscaled(screen, s, left, top, r.color);
    return;
  }
  // Takes the nearest source pixel by cutting the fraction: at scale 2, screen columns 0 and 1
  // both read column 0. A scale of zero makes w or h zero, so the divisions below are not reached.
  for (int y = 0; y < h; ++y) {
    const int ty = top + y;
    if (ty < 0 || ty >= screen.height()) continue;
    for (int x = 0; x < w; ++x) {
      const int tx = left + x;
      if (tx < 0 || tx >= screen.width()) continue;
      const ArcadeColor32 c = s.PixelTop(static_cast<int>(x / sx), static_cast<int>(y / sy));
      if (c.a == 0 || r.color.a <= 0.0f) continue;
      const int row = screen.height() - 1 - ty;
      screen.SetPixel(tx, row, Over(screen.GetPixel(tx, row), c, r.color));
    }
  }
}
}  // namespace

bool CGAME::SlotViewsInOrder() const {
  int before = std::numeric_limits<int>::min();
  std::size_t begin = 0;
  for (const std::size_t end : composeViewEnds_) {
    int highest = before;
    for (std::size_t i = begin; i < end; ++i) {
      // Compares with the highest order of the earlier views, not of this one. Equal orders pass,
      // since the gathering order already settles them.
      if (composeItems_[i].order < before) return false;
      highest = std::max(highest, composeItems_[i].order);
    }
    before = highest;
    begin = end;
  }
  return true;
}

// A view's slots use few orders (its objects' picture and box slots
// alternate between two): each order is drawn in a pass of its own over
// them, with no sorting buffer made each frame; many orders are sorted.
void CGAME::DrawSlots(ArcadeTexture& screen, std::size_t begin, std::size_t end) const {
  const auto first = composeItems_.begin() + static_cast<std::ptrdiff_t>(begin);
  const auto last = composeItems_.begin() + static_cast<std::ptrdiff_t>(end);
  std::vector<int>& orders = composeOrders_;
  orders.clear();
  // Collecting stops as soon as a ninth distinct order turns up, which is enough to choose
  // sorting.
  for (auto it = first; it != last && orders.size() <= kFewOrders; ++it) {
    if (std::find(orders.begin(), orders.end(), it->order) == orders.end()) orders.push_back(it->order);
  }
  if (orders.size() > kFewOrders) {
    // The sort must be stable to keep the gathering order among equals, as the passes below do. It
    // stays within [begin, end), so the other views' bounds remain valid.
    std::stable_sort(first, last, [](const ComposeItem& a, const ComposeItem& b) { return a.order < b.order; });
    for (auto it = first; it != last; ++it) DrawSlot(screen, *it->r, it->o->sceneX(), it->o->sceneY());
    return;
  }
  std::sort(orders.begin(), orders.end());
  for (const int order : orders) {
    for (auto it = first; it != last; ++it) {
      if (it->order == order) DrawSlot(screen, *it->r, it->o->sceneX(), it->o->sceneY());
    }
  }
}

void CGAME::Compose(ArcadeTexture& screen) const {
  screen.Fill({0, 0, 0, 255});
  if (backScreen.sprite) DrawSlot(screen, backScreen, 0.0f, 0.0f);
  // The work lists are members so that their memory is reused from frame to frame. Although
  // Compose is const it changes them, so two calls on one CGAME must not overlap.
  std::vector<ComposeItem>& items = composeItems_;
  items.clear();
  composeViewEnds_.clear();
  for (int v = 1; v < QvGlobalDefine::MAX_VIEW; ++v) {
    for (const CSPR_OBJECT_BASE* o = m_pCSprLH[v]; o; o = o->m_pNextL) {
      if (!o->activeSelf()) continue;
      for (int k = 0; k < o->slotSpan; ++k) {
        // At equal sorting order this sequence decides the overlap: within a layer, the box covers
        // the image and the text covers both.
        for (const auto* slot : {o->sprImageLayer[k].get(), o->sprShapeLayer[k].get(), o->sprTextLayer[k].get()}) {
          if (slot && slot->sprite && slot->sprite->texture) items.push_back({slot->sortingOrder, slot, o});
        }
      }
    }
    // An end is stored for an empty view too; its range then holds no slots.
    composeViewEnds_.push_back(items.size());
  }
  // Slots are drawn by their sorting order, those of one order in the order
  // gathered (a stable sort). An order names its view first, so where the
  // views' slots come in the views' order only each view's own slots need
  // ordering.
  if (SlotViewsInOrder()) {
    std::size_t begin = 0;
    for (const std::size_t end : composeViewEnds_) {
      DrawSlots(screen, begin, end);
      begin = end;
    }
  } else {
    // When a later view has a slot ordered below an earlier view's, all slots are ordered together
    // as one range.
    DrawSlots(screen, 0, items.size());
  }
  screen.Apply();
}
