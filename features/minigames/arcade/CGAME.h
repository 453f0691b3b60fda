#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "features/minigames/arcade/ArcadeRichTextLabel.h"
#include "features/minigames/arcade/ArcadeSpriteRenderer.h"
#include "features/minigames/arcade/ArcadeSpriteTemplate.h"
#include "features/minigames/arcade/ArcadeTextCamera.h"
#include "features/minigames/arcade/CBITFONT.h"
#include "features/minigames/arcade/CSPR_OBJECT_BASE.h"
#include "features/minigames/arcade/QvGlobalDefine.h"

class ArcadeResources;
class CACTIONMGR;
class CIMAGEMGR;
class CTIMER;

// The game core of a running game pack: its sprite objects in seven views
// (0 hidden, 1 to 6 drawn, higher above lower), one engine step at a time,
// and the drawing of the visible objects into the game screen.
class CGAME {
 public:
  static constexpr int kScreenWidth = 256;
  static constexpr int kScreenHeight = 192;
  static constexpr const char* kRichTextFontAsset = "Font/NotoSansCJKkr-Medium SDF.asset";

  CGAME();
  ~CGAME();
  CGAME(const CGAME&) = delete;
  CGAME& operator=(const CGAME&) = delete;

  bool Init();

  template <typename T = CSPR_OBJECT_BASE>
  T* AddObj(int bID, int bView, bool bIsAni, const std::vector<int>& ActionList, int ActionCount) {
    static_assert(std::is_base_of_v<CSPR_OBJECT_BASE, T>);
    auto obj = std::make_unique<T>();
    T* raw = obj.get();
    AddObjBase(std::move(obj), bID, bView, bIsAni, ActionList, ActionCount);
    return raw;
  }
  bool RemoveObj(CSPR_OBJECT_BASE* obj);
  bool RemoveObj(std::int16_t id);
  CSPR_OBJECT_BASE* FindObj(std::int16_t id) const;
  void SetView(CSPR_OBJECT_BASE* obj, int view);
  void ChangeView(CSPR_OBJECT_BASE* obj, int view);

  void BeginGameEngine(float interval);
  void EndGameEngine();
  void ProcessGameEngine();
  void DisplayProcess();
  float GetUpdateInterval() const { return _updateInterval; }
  std::uint32_t GetNeedUpdateCnt() const { return m_iNeedUpdateCnt; }
  void IncreaseNeedUpdateCnt() { ++m_iNeedUpdateCnt; }
  void DecreaseNeedUpdateCnt() { --m_iNeedUpdateCnt; }
  void GameTimer(void* data);

  void DrawFrame(CSPR_OBJECT_BASE* obj, int a, int f);
  bool SetLayerSprite(ArcadeSpriteRenderer* renderer, const DAT_IMAGE* item);
  bool SetLayerSprite(ArcadeSpriteRenderer* renderer, const DAT_SHAPE* item);
  bool SetLayerSprite(ArcadeSpriteRenderer* renderer, const DAT_TEXT* item);
  bool SetLayerSpriteBase(ArcadeSpriteRenderer* renderer, const DAT_LAYER_BASE* item);
  void MoveLine(CSPR_OBJECT_BASE* obj, int FrameCount, int waitStart, int stx, int sty, int ex, int ey,
                TFUNC_CALLBACK AfterFunc);
  std::shared_ptr<ArcadeSprite> CreateTextSprite(const std::string& text);
  bool InitFontRichText();
  std::shared_ptr<ArcadeSprite> CreateSpriteFromRichText(const std::string& text);
  void DestroyTextures();
  void DrawFC1(int, int, int) {}

  bool LinkObj(CSPR_OBJECT_BASE* obj);
  bool UnLinkObj(CSPR_OBJECT_BASE* obj);
  bool LinkObjView(CSPR_OBJECT_BASE* obj, int view);
  bool UnLinkObjView(CSPR_OBJECT_BASE* obj, int view);
  bool LinkObjChView(CSPR_OBJECT_BASE* obj);
  bool UnLinkObjChView(CSPR_OBJECT_BASE* obj);
  bool LinkObjRemove(CSPR_OBJECT_BASE* obj);
  bool UnLinkObjRemove(CSPR_OBJECT_BASE* obj);

  // Draws the background and every shown object's slots, in sorting order,
  // into a screen of kScreenWidth x kScreenHeight pixels.
  void Compose(ArcadeTexture& screen) const;

  CSPR_OBJECT_BASE* ViewHead(int view) const { return m_pCSprLH[view]; }
  CSPR_OBJECT_BASE* AllHead() const { return m_pCSprH; }
  int ObjectCount() const { return static_cast<int>(objects_.size()); }

  // Where the pack's files come from.
  ArcadeResources* resources = nullptr;
  std::vector<std::shared_ptr<ArcadeTexture>> _createdTextures;
  std::int32_t _targetLayer = 1;
  bool use8BitFont = true;
  ArcadeSpriteRenderer backScreen;
  // What every sprite object and every drawing slot is made from: a slot
  // is a copy of LayerTemplate (its tint, scale and sorting order) named
  // after its kind and index and put on the render layer.
  ArcadeSpriteTemplate SpriteTemplate;
  ArcadeSpriteRenderer LayerTemplate;
  // The render layer the game camera sees; -1 before Init.
  int gameCameraLayer = -1;
  ArcadeTextCamera createText_Camera;
  std::shared_ptr<ArcadeTexture> createText_RTexture;
  std::unique_ptr<ArcadeRichTextLabel> createText_RichText;
  bool _richTextFontAsset = false;
  bool m_bIsBegin = false;
  bool m_bClearScreen = false;
  std::unique_ptr<CBITFONT> _bitFont;
  CTIMER* m_timerMgr = nullptr;
  CIMAGEMGR* m_imageMgr = nullptr;
  CACTIONMGR* m_actionMgr = nullptr;
  CMainCore* m_pCM = nullptr;

 private:
  void AddObjBase(std::unique_ptr<CSPR_OBJECT_BASE> obj, int bID, int bView, bool bIsAni,
                  const std::vector<int>& ActionList, int ActionCount);
  void MakeSlots(CSPR_OBJECT_BASE* obj);
  void GivePictures(CSPR_OBJECT_BASE* obj);
  void ReleasePictures(CSPR_OBJECT_BASE* obj);
  void ApplyPendingViews();
  void ApplyPendingRemovals();
  void Destroy(CSPR_OBJECT_BASE* obj);
  static void MoveLineStep(CMainCore* pCM, CSPR_OBJECT_BASE* pSpr, TFUNC_CALLBACK& NowFunc);

  float _updateInterval = 1.0f / 30.0f;
  std::uint32_t m_iNeedUpdateCnt = 0;
  CSPR_OBJECT_BASE* m_pCSprH = nullptr;
  CSPR_OBJECT_BASE* m_pCSprT = nullptr;
  std::array<CSPR_OBJECT_BASE*, QvGlobalDefine::MAX_VIEW> m_pCSprLH{};
  std::array<CSPR_OBJECT_BASE*, QvGlobalDefine::MAX_VIEW> m_pCSprLT{};
  CSPR_OBJECT_BASE* m_pCSprChViewH = nullptr;
  CSPR_OBJECT_BASE* m_pCSprChViewT = nullptr;
  CSPR_OBJECT_BASE* m_pCSprRemoveH = nullptr;
  CSPR_OBJECT_BASE* m_pCSprRemoveT = nullptr;
  std::vector<std::unique_ptr<CSPR_OBJECT_BASE>> objects_;
  bool inPass_ = false;
  // The slots Compose draws, in the order gathered (kept from frame to frame).
  struct ComposeItem {
    int order;
    const ArcadeSpriteRenderer* r;
    const CSPR_OBJECT_BASE* o;
  };
  mutable std::vector<ComposeItem> composeItems_;
  // Where each view's slots end in composeItems_, view by view.
  mutable std::vector<std::size_t> composeViewEnds_;
  // The sorting orders of a view's slots, when they are few.
  static constexpr std::size_t kFewOrders = 8;
  mutable std::vector<int> composeOrders_;
  // Whether no view's slots come before an order of the views gathered
  // before it (the views' slots then need ordering each among their own).
  bool SlotViewsInOrder() const;
  // Draws the slots composeItems_[begin, end) by their sorting order.
  void DrawSlots(ArcadeTexture& screen, std::size_t begin, std::size_t end) const;
};
