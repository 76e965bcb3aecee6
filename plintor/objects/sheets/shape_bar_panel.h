// The frame of the shape panels on the attribute bar: the rows of centre, size, scale, rotation and mirrors in the
// bar's first fifteen slots, filled from the shape's head in the display unit, and their removal. Each kind's
// panel gives its ids and slot widths and adds its own rows after them.
#pragma once

#include "platform/gfx/gdi_objects.h"
#include "plintor/app/attrbar/attr_bar.h"
#include "plintor/base/objhead.h"
#include "plintor/ui/widgets/shape_attr_panel.h"

namespace plintor {

// Bitmaps of the panels' pictures and buttons.
constexpr UINT IDB_PANEL_MIRROR_Y = 154;
constexpr UINT IDB_PANEL_MIRROR_X = 155;
constexpr UINT IDB_PANEL_ROTATION_FRAME = 156;
constexpr UINT IDB_PANEL_SIZE = 157;
constexpr UINT IDB_PANEL_STRIP = 186;
constexpr UINT IDB_CIRCLE_STRIP_CLOCKWISE = 526;
constexpr UINT IDB_CURVE_STRIP = 527;
constexpr UINT IDB_PANEL_ROTATION = 533;
constexpr UINT IDB_CIRCLE_START_ANGLE = 534;
constexpr UINT IDB_CIRCLE_STRIP_COUNTERCLOCKWISE = 535;

// The ids of the common rows and the widths of their separators (slots 2, 5, 8, 12 and 14).
struct tagSHAPE_PANEL_LAYOUT {
  UINT x, y, spinX, spinY;
  UINT sizePicture, width, height, spinWidth, spinHeight;
  UINT scaleX, scaleY, spinScaleX, spinScaleY;
  UINT rotationPicture, rotation, spinRotation;
  UINT mirrorX, mirrorY;
  int separators[5];
  int centreMinimumZero;  // the X and Y edits refuse negative values
  int sizeMinimumZero;
};

class CShapeBarPanel : public CShapeAttrPanel {
 public:
  ~CShapeBarPanel() override;

  // Busy while it runs: the bar is taken out of the frame, every control destroyed and the bitmaps deleted.
  void DestroyControls();

  CAttrBar* m_pBar;
  CBitmap m_bmpSize;
  CBitmap m_bmpRotation;
  CBitmap m_bmpMirrorX;
  CBitmap m_bmpMirrorY;
  int m_bBusy = 0;
  int m_bCreated = 0;
  CObject* m_pOwner = nullptr;
  CObject* m_pObject = nullptr;
  void* m_pExtra = nullptr;  // the third pointer of Create, for the bar's handlers
  const tagOBJ_HEAD* m_pHead = nullptr;

 protected:
  CShapeBarPanel(CAttrBar* bar, const tagSHAPE_PANEL_LAYOUT& layout);

  // Steps 1 to 3 of every panel's Create: the pointers, the bar's window, the button and image sizes, the strip
  // bitmap and the button ids (0 for the slots that hold controls). 0 on failure.
  int BeginCreate(CObject* owner, CObject* object, void* extra, const tagOBJ_HEAD* head, SIZE button, SIZE image,
                  UINT strip, const UINT* buttons, int count);
  // The whole of a sixteen-slot panel (spline, Bezier, curve): button size 57 x 24, images 48 x 16, the strip,
  // fifteen control slots and the auto-close button, the common rows and the title. 0 on failure.
  int CreateFramePanel(CObject* owner, CObject* object, void* extra, const tagOBJ_HEAD* head, UINT strip,
                       UINT autoCloseId, UINT titleId);
  // Slots 0 to 14 from the head; separator 14 gets its width. 0 on failure.
  int CreateCommonRows();
  // The bar docked again, its title the kind's name, the panel created. 0 when the bar is gone.
  int FinishCreate(UINT titleId);
  // The pointers, and the centre and size edits from the head; scale and rotation keep their texts.
  void StoreAndShowHead(CObject* owner, CObject* object, void* extra, const tagOBJ_HEAD* head);

  // A field in `rect` with its spin at its right end as buddy; the second of a stacked pair takes no tab stop.
  int CreateEdit(CEditEx& edit, UINT id, UINT spinId, const CRect& rect, bool tabStop);
  // A label made with the text "unit:" and then given its own text.
  int CreateLabel(CStatic& label, const char16_t* text, const CRect& rect);
  int CreatePicture(CStatic& picture, UINT id, const CRect& rect, UINT bitmapId, CBitmap& bitmap);
  int CreateBitmapButton(CButton& button, UINT id, const CRect& rect, UINT bitmapId, CBitmap& bitmap);
  // The wider of two texts in the bar's font (12 without a device context).
  int LabelSlotWidth(const char16_t* a, const char16_t* b);
  // The panel's own controls, destroyed before the common ones.
  virtual void DestroyOwnControls() {}

  tagSHAPE_PANEL_LAYOUT m_layout;
};

// Registers the panels' tool-bar strips (once); BeginCreate does it too.
void RegisterShapePanelBitmaps();

}  // namespace plintor
