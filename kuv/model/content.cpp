// The design content record: construction, attachment to the editing state, release, and the sizing of its
// surfaces with the symbol images of the sequin and bead forms.
#include "kuv/model/content.h"

#include <algorithm>
#include <cmath>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/model/drawing/outline_regions.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/list_copies.h"
#include "kuv/model/parm/sequin.h"
#include "kuv/model/parm/sequin_form_table.h"
#include "kuv/model/store.h"
#include "kuv/model/tools/grid_line.h"
#include "platform/gfx/region.h"
#include "platform/ui/clipboard.h"

namespace kuv {
namespace {

constexpr double kRefStitchMarker = -1000.0;
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The surfaces sized to the view, in the order they are made.
constexpr int kViewSurfaces[] = {3, 0, 1, 2, 6, 7, 8, 9, 10};

COLORREF OffBackground(COLORREF colour, COLORREF background) {
  if (colour != background) return colour;
  return colour == kWhite ? colour - 1 : colour + 1;
}

COLORREF Inverted(COLORREF colour) {
  return RGB(255 - GetRValue(colour), 255 - GetGValue(colour), 255 - GetBValue(colour));
}

bool IsCanvasSurface(const CDesignContent& canvas, const CDC* dc) {
  for (const tagMemSurface& surface : canvas.m_aSurfaces) {
    if (&surface.Dc == dc) return true;
  }
  return false;
}

// The form's outline at the symbol scale moved to the origin, as a region, with its reference offset.
struct SymbolShape {
  CRgn region;
  INT width = 0;
  INT height = 0;
  double originX = 0;
  double originY = 0;
};

bool BuildSymbolShape(const tagSequinForm& form, double scale, CDC* dc, SymbolShape& shape) {
  DesignPointList points;
  CopyPointList(points, form.m_Points);
  for (tagsu_dPOINT& point : points) {
    point.x *= scale;
    point.y *= scale;
  }
  tagsu_dBOX box;
  GetPathBoundingBox(box, points, form.m_Groups);
  const double width = std::ceil(box.max.x - box.min.x), height = std::ceil(box.max.y - box.min.y);
  if (!(width >= 0 && height >= 0 && width <= kMaxScratchSide && height <= kMaxScratchSide)) return false;
  shape.width = INT(width);
  shape.height = INT(height);
  shape.originX = box.centre.x - box.min.x;
  shape.originY = box.centre.y - box.min.y;
  tagsu_dPOINT shift;
  shift.x = -box.min.x;
  shift.y = -box.min.y;
  OffsetPointList(points, shift);
  if (!RunsToRegion(dc, points, form.m_Groups, shape.region)) return false;
  FindFormAnchor(points, form.m_Groups, shape.originX, shape.originY);
  return true;
}

// Sets 1 to 4 of one form: filled (framed in the inverted colour when asked), hatched, framed in the form colour,
// framed in the outline colour.
void RenderSymbolStyles(tagMemSurface* const styles[], const tagSequinForm& form, tagDocEditState& state,
                        bool invertedFrame) {
  if (state.m_pCurDC == nullptr) return;
  SymbolShape shape;
  if (!BuildSymbolShape(form, SymbolScaleOfZoom(state.m_dZoom), state.m_pCurDC, shape)) return;
  const COLORREF formColour =
      OffBackground(COLORREF(state.m_bSequinBackColor ? form.m_nColor2 : form.m_nColor), state.m_clrBackground);
  for (int set = 1; set < CDesignContent::kSymbolStyles; ++set) {
    tagMemSurface& image = *styles[set];
    ClearScratchForView(image, state, shape.width, shape.height);
    image.AnchorX = shape.originX;
    image.AnchorY = shape.originY;
    if (image.Dc.GetSafeHdc() == nullptr) continue;
    switch (set) {
      case 1: {
        CBrush fill(formColour);
        image.Dc.FillRgn(&shape.region, &fill);
        if (invertedFrame) {
          CBrush frame(Inverted(formColour));
          image.Dc.FrameRgn(&shape.region, &frame, 2, 2);
        }
        break;
      }
      case 2: {
        CBrush hatch;
        hatch.CreateHatchBrush(HS_DIAGCROSS, state.m_clrSymbolHatch);
        const int oldMode = image.Dc.SetBkMode(TRANSPARENT);
        image.Dc.FillRgn(&shape.region, &hatch);
        image.Dc.SetBkMode(oldMode);
        break;
      }
      default: {
        CBrush frame(set == 3 ? formColour : state.m_clrSymbolOutline);
        image.Dc.FrameRgn(&shape.region, &frame, 1, 1);
        break;
      }
    }
  }
}

// The display colours and switches the drawing state takes over from the view's state.
void CopyDisplaySettings(const tagDocEditState& from, tagDocEditState& to) {
  to.m_clrBackground = from.m_clrBackground;
  to.m_clrObject = from.m_clrObject;
  to.m_clrSelected = from.m_clrSelected;
  to.m_clrStitchPoint = from.m_clrStitchPoint;
  to.m_clrSymbolHatch = from.m_clrSymbolHatch;
  to.m_clrSymbolOutline = from.m_clrSymbolOutline;
  to.m_bSequinBackColor = from.m_bSequinBackColor;
  to.m_bRealisticView = from.m_bRealisticView;
  to.m_nRealisticStyle = from.m_nRealisticStyle;
  to.ShowStitch = from.ShowStitch;
  to.m_bShowFuncMarks = from.m_bShowFuncMarks;
}

// The bead forms: the default table's second form list (the partner state's when the state asks for it).
const tagSequinFormTable* BeadFormTable(const tagDocEditState& state) {
  const tagDocEditState* owner =
      state.m_bFormsFromPartner && state.m_pAlternateState != nullptr ? state.m_pAlternateState : &state;
  return owner->m_pDocDefaults != nullptr ? &owner->m_pDocDefaults->m_SequinForms : nullptr;
}

void ReleaseSurface(tagMemSurface& surface) {
  surface.Dc.DeleteDC();
  surface.Bitmap.DeleteObject();
}

void DeleteObjects(CObList& list) {
  for (CObject* object : list) delete object;
  list.RemoveAll();
}

}  // namespace

double SymbolScaleOfZoom(double zoom) { return std::clamp(zoom, 1.0, 32.0); }

void FreeGroupList(GroupList& list) {
  for (CCombine* group : list) {
    group->Lookup.RemoveAll();
    group->Members.RemoveAll();
    delete group;
  }
  list.RemoveAll();
}

CDesignContent::CDesignContent() {
  m_RefStitch.x = kRefStitchMarker;
  m_RefStitch.y = kRefStitchMarker;
}

CDesignContent::~CDesignContent() {
  ReleaseObjectSchemeList(m_ColorSchemes);
  ReleaseParmRecordList(m_ParmRecords);
  ReleaseOwnedPointerList(m_OwnedPointers);
}

void CDesignContent::RegisterClipboardAndInit(CDesignContent* canvas, tagDocEditState* state) {
  if (canvas == nullptr || state == nullptr) return;
  canvas->m_nClipFormat = RegisterClipboardFormat(kPrivateClipFormatName);
  state->m_pCanvasGuide = &canvas->m_GuideLine;
  state->m_pObjects = &canvas->m_Objects;
  state->m_pStitchPts = &canvas->m_StitchPts;
  state->m_nNextNumber = 1;
  canvas->m_ptCurStitch.x += state->m_rcDesign.right - state->m_rcDesign.left;
  canvas->m_ptCurStitch.y += state->m_rcDesign.bottom - state->m_rcDesign.top;
}

void CDesignContent::Shutdown() {
  DeleteObjects(m_Objects);
  FreeStitchTreeList(m_StitchOrder);
  if (m_pHead != nullptr) {
    FreeObjectChain(m_pHead);
    m_pHead = nullptr;
    m_pTail = nullptr;
  }
  DeleteObjects(m_ClipObjects);
  FreeStitchTreeList(m_ClipStitchOrder);
  FreeBackUpList(&m_ClipRecords);
  FreeGroupList(m_Groups);
  FreeGroupList(m_ClipGroups);
  m_PreviewStitches.RemoveAll();
  m_StitchPts.RemoveAll();
  m_GuideLine.m_Lines.RemoveAll();
  for (auto& set : m_aSequinImages) {
    for (tagMemSurface& image : set) ReleaseSurface(image);
  }
  for (auto& set : m_aBeadImages) {
    for (tagMemSurface& image : set) ReleaseSurface(image);
  }
  for (int i = kSurfaceCount - 1; i >= 0; --i) ReleaseSurface(m_aSurfaces[i]);
}

void CDesignContent::SizeSurfaces(tagDocEditState* state, bool bNoRepaint) {
  if (state == nullptr) return;
  if (m_bRecordUndo == 0) {
    if (state->m_pParmTable != nullptr && state->m_pDocDefaults != nullptr) {
      CopySequinFormTable(state->m_pDocDefaults->m_SequinForms, *state->m_pParmTable);
    }
    m_bRecordUndo = 1;
  }
  // After the first sizing the current DC is surface 6, which is about to be made anew: the surfaces are made
  // compatible with a stand-in of it instead.
  CDC standIn;
  CDC* const outputDC = state->m_pCurDC;
  if (outputDC != nullptr && IsCanvasSurface(*this, outputDC)) {
    standIn.CreateCompatibleDC(outputDC);
    state->m_pCurDC = &standIn;
  }
  const INT width = std::abs(state->m_rcClient.right - state->m_rcClient.left);
  const INT height = std::abs(state->m_rcClient.bottom - state->m_rcClient.top);
  for (const int index : kViewSurfaces) ClearScratchForView(m_aSurfaces[index], *state, width, height);
  CopyStateImageToScratch(m_aSurfaces[kOriginMarkSurface], *state, 0);
  CopyStateImageToScratch(m_aSurfaces[kStitchMarkSurface], *state, 1);
  RenderSequinImages(state);
  RenderBeadImages(state);
  if (state->m_pGridLine != nullptr) SetGridColorFromBackground(state->m_clrBackground, *state->m_pGridLine);
  state->m_pCurDC = outputDC != nullptr ? &m_aSurfaces[kObjectSurface].Dc : nullptr;
  if (!bNoRepaint && state->m_pView != nullptr) RepaintDesignRect(*state, nullptr);
}

void CDesignContent::RenderSequinImages(tagDocEditState* state) {
  if (state == nullptr) return;
  RenderSequinSet(state);
  // The drawing state renders its own images once, with the display settings of this state (and no further:
  // two states may name each other).
  tagDocEditState* drawState = m_pDrawDoc;
  if (drawState == nullptr || drawState == state) return;
  CopyDisplaySettings(*state, *drawState);
  if (drawState->m_pCanvas != nullptr && drawState->m_pCanvas != this) {
    drawState->m_pCanvas->RenderSequinSet(drawState);
  }
}

void CDesignContent::RenderSequinSet(tagDocEditState* state) {
  for (int i = 0; i < kSequinForms; ++i) {
    RenderSequinFormPicture(m_aSequinImages[0][i], *state, i);
    tagMemSurface* styles[kSymbolStyles];
    for (int set = 0; set < kSymbolStyles; ++set) styles[set] = &m_aSequinImages[set][i];
    RenderSymbolStyles(styles, g_SequinForms[i], *state, true);
  }
  m_bSequinImagesReady = 1;
}

void CDesignContent::RenderBeadImages(tagDocEditState* state) {
  m_bBeadImagesReady = 1;
  if (state == nullptr) return;
  const tagSequinFormTable* table = BeadFormTable(*state);
  for (int i = 0; i < kBeadForms; ++i) {
    RenderFormTablePicture(m_aBeadImages[0][i], *state, i);
    if (table == nullptr) continue;
    tagMemSurface* styles[kSymbolStyles];
    for (int set = 0; set < kSymbolStyles; ++set) styles[set] = &m_aBeadImages[set][i];
    RenderSymbolStyles(styles, table->m_MoreForms[i], *state, false);
  }
  m_bBeadImagesReady = 1;
}

}  // namespace kuv
