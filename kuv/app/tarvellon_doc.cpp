#include "kuv/app/tarvellon_doc.h"

#include "kuv/model/design_colour_list.h"
#include "kuv/model/globals.h"
#include "kuv/resources/option_files.h"
#include "kuv/resources/paths.h"
#include "kuv/resources/shared_lock.h"
#include "kuv/resources/strings/kuv_resources.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/gfx/image.h"
#include "platform/io/resources.h"

namespace kuv {

PLAT_IMPLEMENT_DYNCREATE(CTarvellonDoc, CDocument)

namespace {

constexpr LONG kDesignAreaSize = 35000;  // design units of 0.1 mm
constexpr COLORREF kMarkerGround = 16579478;
constexpr COLORREF kBluePenColour = 16711680;
constexpr COLORREF kGreyPenColour = 13948116;

std::unique_ptr<CBitmap> LoadPicture(UINT id) {
  const auto bytes = plat::Resources::Global().FindBlob(plat::kResBitmap, id);
  if (bytes.empty()) return nullptr;
  auto bitmap = std::make_unique<CBitmap>();
  try {
    plat::Image image = plat::Image::LoadFromMemory(bytes);
    if (!bitmap->CreateFromSurface(std::move(image.pixels))) return nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
  return bitmap;
}

CGdiObject* NewPen(int style, COLORREF colour) {
  auto* pen = new CPen;
  pen->CreatePen(style, 1, colour);
  return pen;
}

CGdiObject* NewBrush(COLORREF colour) {
  auto* brush = new CBrush;
  brush->CreateSolidBrush(colour);
  return brush;
}

}  // namespace

void CopySystemOptions(const tagSystemOptions& source, tagSystemOptions& target) { target = source; }

COLORREF XorPenColor(COLORREF colour, COLORREF background) { return (colour ^ 0xFFFFFF ^ background) & 0xFFFFFF; }

CTarvellonDoc::CTarvellonDoc() { Construct(true); }

CTarvellonDoc::CTarvellonDoc(ReaderOnly) { Construct(false); }

void CTarvellonDoc::Construct(bool publish) {
  // The options record starts with these until the option file is read.
  m_SystemOptions.m_dCopyOffsetH = m_SystemOptions.m_dCopyOffsetV = 5.0;
  m_SystemOptions.m_nCopyCountX = m_SystemOptions.m_nCopyCountY = 1;
  m_SystemOptions.m_nNewObjectColor = INT(RGB(255, 0, 0));
  m_SystemOptions.m_nDivisionCount = 2;
  if (publish) {
    g_pDesignSummary = &m_DesignSummary;
    g_pSystemOptions = &m_SystemOptions;
    g_pThreadPalette = &m_ThreadPalette;
  }
  m_bOldVersion = 0;
  if (publish) m_EditState.m_pNewObjectPen = static_cast<CPen*>(NewPen(PS_SOLID, m_EditState.m_clrNewObject));
  m_DesignSummary.nPreviewBytes = 0;
  m_DesignSummary.nStitches = m_DesignSummary.nColorChanges = 0;
  m_DesignSummary.dWidth = m_DesignSummary.dHeight = 0;
  m_EditState.m_bDesignOpen = 0;
  m_EditState.m_nPaintBusy = 0;
  LoadSystemOptions();
  InitDesignContent();
  LoadVnfPara();
  m_nBackupNameCursor = 0;
}

CTarvellonDoc::~CTarvellonDoc() {
  tagDocEditState& state = m_EditState;
  if (state.m_bDesignOpen) {
    DeleteStatePens();
    for (int i = 0; i < 2; ++i) state.m_MarkerBitmaps[i] = tagMarkerBitmap{};
    tagDocEditState::ReleaseMembers(&state);
  } else {
    delete state.m_pFileInfo;
    state.m_pFileInfo = nullptr;
  }
  delete state.m_pNewObjectPen;
  state.m_pNewObjectPen = nullptr;
  // Nobody reads the records of a document that is gone.
  if (g_pDesignSummary == &m_DesignSummary) g_pDesignSummary = nullptr;
  if (g_pSystemOptions == &m_SystemOptions) g_pSystemOptions = nullptr;
  if (g_pThreadPalette == &m_ThreadPalette) g_pThreadPalette = nullptr;
}

void CTarvellonDoc::LoadSystemOptions() {
  int loaded = 0;
  {
    SharedLock::Guard lock;
    loaded = LoadDisplayOptions(m_SystemOptions);
  }
  if (loaded == -1) {
    {
      SharedLock::Guard lock;
      CreateOptionFile(kDisplayOptionFile);
    }
    SetDefaultDisplayOptions(m_SystemOptions);
    SharedLock::Guard lock;
    SaveDisplayOptions(m_SystemOptions);
  }
  tagDocEditState& state = m_EditState;
  state.m_EditOptions = m_SystemOptions;
  state.m_clrNewObject = COLORREF(m_SystemOptions.m_nNewObjectColor);
  state.m_nBackupMinutes = m_SystemOptions.m_nSaveMinutes;
}

void CTarvellonDoc::LoadVnfPara() {
  int loaded = 0;
  {
    SharedLock::Guard lock;
    loaded = LoadVnfParaOptionFile(m_VnfPara, 0);
  }
  if (loaded != -1) return;
  {
    SharedLock::Guard lock;
    CreateOptionFile(kFileDialogMemoryFile);
  }
  m_VnfPara.m_strPath.Empty();
  m_VnfPara.m_nPreview = 0;
  m_VnfPara.m_nUnused = 0;
  SharedLock::Guard lock;
  SaveVnfParaOptionFile(m_VnfPara, 0);
}

void CTarvellonDoc::ApplyDisplayOptions() {
  const tagSystemOptions& o = m_SystemOptions;
  tagDocEditState& s = m_EditState;
  s.m_clrBackground = o.m_clrBackground;
  s.m_clrObject = o.m_clrOutline;
  s.m_clrSelected = o.m_clrSelectedOutline;
  s.m_clrHandle = o.m_clrControlPoint;
  s.m_clrSelectedHandle = o.m_clrSelectedControlPoint;
  s.m_clrHandleFill = o.m_clrControlPointFill;
  s.m_clrSelectedHandleFill = o.m_clrSelectedControlPointFill;
  s.m_dPixelRatio = o.m_dResolution;
  s.m_dGridSpacingX = o.m_dGridX;
  s.m_dGridSpacingY = o.m_dGridY;
  s.m_nNeedlePointForm = o.m_nNeedlePointForm;
  s.m_nBackupMinutes = o.m_nSaveMinutes;
  s.m_bSwapButtons = o.m_bSwapButtons;
  s.m_bSnapToGrid = o.m_bSnapToGrid;
  s.m_bSnapToInflexion = o.m_bSnapToCorners;
  s.m_nPixelSize = o.m_nPixelDistance;
  s.m_bBeep = o.m_bBeep;
  s.m_nControlPoint = o.m_bControlPoints;
  s.m_bShowFuncMarks = o.m_bShowFunc;
  s.m_bShowPosForm = o.m_bShowPosForm;
  s.m_bShowLink = o.m_bShowLink;
  s.ShowStitch = o.m_bShowStitch;
  s.ShowVector = o.m_bShowVector;
  s.m_bShowGrid = o.m_bShowGrid;
  s.m_bShowRuler = o.m_bShowRuler;
  s.m_bShowImage = o.m_bShowImage;
  s.m_bCrossHairCursor = BYTE(o.m_bShowCrossCursor != 0);
  const INT switches[10] = {o.m_bShowFunc, o.m_bShowPosForm, o.m_bShowLink,        o.m_bShowStitch,
                            o.m_bShowVector, o.m_bShowGrid,  o.m_bShowRuler,       o.m_bShowImage,
                            o.m_bShowCrossCursor, o.m_bShowStartEnd};
  for (int i = 0; i < 10; ++i) g_nDisplaySwitches[6 + i] = switches[i];
}

void CTarvellonDoc::InitDesignContent() {
  tagDocEditState& s = m_EditState;
  if (s.m_bDesignOpen) return;
  ApplyDisplayOptions();
  s.m_rcDesign = RECT{0, 0, kDesignAreaSize, kDesignAreaSize};
  s.m_pCurDC = nullptr;
  s.m_pView = nullptr;
  const double scale = s.m_dPixelRatio / 254.0;
  s.m_dBaseScale[0] = s.m_dBaseScale[1] = scale;
  s.m_dZoom = scale;
  CreateStatePens();
  CreateMarkerBitmaps(0);
  CreateMarkerBitmaps(1);
  s.m_bSimulationPlaying = 0;
  s.m_nRefreshMode = 0;
  s.m_bPrinting = 0;
  s.m_nShowUnused = 0;
  s.m_pCurObject = nullptr;
  s.m_strProgramFolder = g_strProgramFolder;
  tagDocEditState::CreateMembers(&s);
  BuildFromPalette(*s.m_pColorSelPals, s);
  s.m_ColorIndexMap.clear();
  INT position = 0;
  for (const tagCOLOR_SELPAL& entry : *s.m_pColorSelPals) s.m_ColorIndexMap[position++] = entry.Color();
  s.m_nInputTool = -1;
  s.m_nToolClass = 0;
  s.m_nToolStep = -4;
  s.m_nDragState = 0;
  s.ChordLength = 5.0;
  s.ArcHeight = 2.5;
  s.LineType = 0;
  s.m_nCurveType = 1;
  s.Direction = 0;
  s.AppMode = g_RunningMode;
  s.m_bDesignOpen = 1;
}

void CTarvellonDoc::CreateStatePens() {
  tagDocEditState& s = m_EditState;
  const COLORREF bg = s.m_clrBackground;
  s.m_clrGrey = kGreyPenColour;
  CGdiObject** d = s.m_pStateDrawing;
  d[kObjectPen] = NewPen(PS_SOLID, s.m_clrObject);
  d[kObjectDotPen] = NewPen(PS_DOT, s.m_clrObject);
  d[kSelectionXorPen] = NewPen(PS_SOLID, XorPenColor(s.m_clrSelected, bg));
  d[kSelectionXorDotPen] = NewPen(PS_DOT, XorPenColor(s.m_clrSelected, bg));
  d[kSelectionPen] = NewPen(PS_SOLID, s.m_clrSelected);
  d[kSelectionDotPen] = NewPen(PS_DOT, s.m_clrSelected);
  d[kHandleXorPen] = NewPen(PS_SOLID, XorPenColor(s.m_clrHandle, bg));
  d[kHandleXorBrush] = NewBrush(XorPenColor(s.m_clrHandle, bg));
  d[kSelectedFillXorPen] = NewPen(PS_SOLID, XorPenColor(s.m_clrSelectedHandleFill, bg));
  d[kSelectedFillXorBrush] = NewBrush(XorPenColor(s.m_clrSelectedHandleFill, bg));
  d[kObjectXorDotPen] = NewPen(PS_DOT, XorPenColor(s.m_clrObject, bg));
  d[kBluePen] = NewPen(PS_SOLID, kBluePenColour);
  d[kGreyPen] = NewPen(PS_SOLID, s.m_clrGrey);
}

void CTarvellonDoc::DeleteStatePens() {
  for (CGdiObject*& object : m_EditState.m_pStateDrawing) {
    delete object;  // deleting the object deletes its handle
    object = nullptr;
  }
}

void CTarvellonDoc::CreateMarkerBitmaps(int which) {
  if (which < 0 || which > 1) return;
  auto& pictures = m_MarkerPictures[which];
  pictures[0] = LoadPicture(IDB_MARKER_RING);
  pictures[1] = LoadPicture(which == 0 ? IDB_MARKER_DOT_A : IDB_MARKER_DOT_B);
  m_EditState.m_MarkerBitmaps[which] = tagMarkerBitmap{pictures[0].get(), kMarkerGround, pictures[1].get()};
}

}  // namespace kuv
