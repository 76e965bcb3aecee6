// The recognizer's object makers: each turns what a builder found into one new stitch object (a satin column or
// turning fill, a fill, a run) taken from the kind's template, tied to its range of points by a marker position,
// with the parameters that reproduce the recognised stitches and the outlines found. Points are converted to the
// internal unit (times g_dResolution), lengths to the objects' unit (divided by the decimal factor).
#include <algorithm>
#include <cmath>

#include "plintor/base/frame_services.h"
#include "plintor/base/units.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/line.h"
#include "plintor/objects/shapes/point_object.h"
#include "plintor/objects/stitchshapes/ceed.h"
#include "plintor/objects/stitchshapes/objconfig.h"
#include "plintor/stitch/needlestitch.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/objects/run.h"
#include "plintor/stitch/objects/satin.h"
#include "plintor/stitch/objects/slant_texture.h"
#include "plintor/stitch/objects/turnceed.h"

namespace plintor {

namespace {

constexpr int kMaxShortValues = 10;
constexpr double kDirectionLineGrowth = 10.0;
// Short-stitch modes of the rail variation.
constexpr int kShortOnA = 2;
constexpr int kShortOnB = 3;
constexpr int kShortOnBoth = 4;

void ClearLinkModes(tagLINK_LINE_PARA& link) {
  link.LockMode = 0;
  link.FixMode = 0;
  link.CutMode = 0;
}

void SetShortSide(tagRAIL_VAR_SIDE& side, int flag, int count, const double* values) {
  side.nKind = flag;
  side.nCount = std::min(count, kMaxShortValues);
  for (int i = 0; i < side.nCount; ++i) side.dAmount[i] = values ? -values[i] : 0.0;
}

}  // namespace

POINT CStitchRecognizer::ToInternal(int x, int y) const {
  return POINT{RoundToInt(x * g_dResolution), RoundToInt(y * g_dResolution)};
}

CObject* CStitchRecognizer::DefaultObject(int kind) const {
  tagDEFAULT_OBJECT_PARA* defaults = GetActiveDefaultPara(m_pFrame);
  return defaults ? defaults->GetDefaultObjectByKind(kind) : nullptr;
}

CNeedleStitch* CStitchRecognizer::NewMarkedRun(int first, int last) {
  auto* run = new CNeedleStitch(m_pSource ? m_pSource->m_nNeedle : 0);
  const int y = m_nCursor + (last - first);
  run->m_listPos.AddTail(CStitchPos(RECOG_MARKER_KIND, POINT{m_nCursor, y}));
  m_nCursor = y + 1;
  return run;
}

CObject* CStitchRecognizer::NewOutlineCurve(const tagCEED_POINT* points, int count, int closed,
                                            bool typeFromLast) const {
  auto* curve = new CCurve;
  for (int i = 0; i < count; ++i) {
    const POINT p = ToInternal(points[i].x, points[i].y);
    curve->m_points.AddTail(CCurvePoint(p, typeFromLast ? points[i].byType : points[i].byKind, 0));
  }
  curve->RecalcShape(0);
  if (closed) curve->CloseCurve(nullptr);
  return curve;
}

namespace {

// The slant texture of a row pattern; the stitch length in the objects' unit.
CSlantTexture* NewRowTexture(const tagROW_PATTERN& pattern, double decimalFactor) {
  auto* texture = new CSlantTexture;
  tagSLANT_TEXTURE_PARA& para = texture->m_para;
  para.dStep = pattern.nStitchLength / decimalFactor;
  para.dOffsetA = pattern.dShiftA;
  para.dOffsetB = pattern.dShiftB;
  para.nRepeat = pattern.nRepeat;
  para.ptRef.x = pattern.nStartOffset;
  para.ptRef.y = pattern.nPatternFlags;
  return texture;
}

// One outline of a made object by its record's role: rails (and, for fills, the boundary) as role 1, chains as
// role 16, a texture record as a curve and texture pair; dropped ones are deleted.
void AttachOutline(CObject* object, CObject* curve, const tagRECOG_OUTLINE& record, bool fill, double decimalFactor) {
  switch (record.nRole) {
    case RECOG_ROLE_RAIL_A:
    case RECOG_ROLE_RAIL_B:
      if (fill) break;
      AddOutlineByKind(object, curve, RECOG_ROLE_BOUNDARY, nullptr, nullptr, nullptr);
      return;
    case RECOG_ROLE_BOUNDARY:
      if (!fill) break;
      AddOutlineByKind(object, curve, RECOG_ROLE_BOUNDARY, nullptr, nullptr, nullptr);
      return;
    case RECOG_ROLE_CHAIN:
    case -RECOG_ROLE_CHAIN:
      AddOutlineByKind(object, curve, RECOG_ROLE_CHAIN, nullptr, nullptr, nullptr);
      return;
    case RECOG_ROLE_TEXTURE:
      SetOutlinePairByKind(object, curve, NewRowTexture(record.pattern, decimalFactor), RECOG_ROLE_TEXTURE, nullptr,
                           nullptr, nullptr);
      return;
    default:
      break;
  }
  delete curve;
}

}  // namespace

void CStitchRecognizer::ExtendLine(POINT& p1, POINT& p2, double x) {
  const double dx = static_cast<double>(p1.x) - p2.x;
  const double dy = static_cast<double>(p1.y) - p2.y;
  const double length = std::hypot(dx, dy);
  const double a = length > 10 ? x / length : 0.5;
  const POINT old1 = p1;
  const POINT old2 = p2;
  p1 = POINT{TruncToInt(old1.x + dx * a), TruncToInt(old1.y + dy * a)};
  p2 = POINT{TruncToInt(old2.x - dx * a), TruncToInt(old2.y - dy * a)};
}

int CStitchRecognizer::MakeColumnObject(const tagCEED_POINT*, int first, int last, const tagCEED_POINT* outlinePoints,
                                        const tagRECOG_OUTLINE* records, int recordCount,
                                        const tagRECOG_COLUMN_PARA& para, int* made) {
  CStitchRun* object = nullptr;
  CSatin* satin = nullptr;
  CTurnCeed* turn = nullptr;
  if (para.bTurning) {
    object = turn = new CTurnCeed(DYNAMIC_DOWNCAST(CTurnCeed, DefaultObject(207)));
  } else {
    object = satin = new CSatin(DYNAMIC_DOWNCAST(CSatin, DefaultObject(202)));
  }
  static_cast<CStitch*>(GetObjectParamChannel(object, PARAM_CHANNEL_STITCH))
      ->m_listNeedle.AddTail(NewMarkedRun(first, last));
  ClearLinkModes(object->m_LinkPara);

  // The kind block: one fixed spacing, the options, the minimum step and its switch.
  tagDENSITY_PARA& density = satin ? satin->m_para.density : turn->m_para.density;
  tagRAIL_VAR_PARA& railVar = satin ? satin->m_para.railVar : turn->m_para.railVar;
  tagCOLUMN_EXTRA& extra = satin ? satin->m_para.satinExtra : turn->m_para.satinExtra;
  density.nDensityMode = 0;
  railVar.nSetting = 0;
  extra.nOption3 = 0;
  extra.nOption4 = 0;
  extra.nOption1 = para.nSatinOption1;
  extra.nOption2 = para.nSatinOption2;
  density.dSpacing = para.dSpacing / m_dDecimalFactor;
  const double minStep = para.dMinStep / m_dDecimalFactor;
  if (satin) {
    satin->m_para.dMinStep = minStep;
    satin->m_para.auxSwitch.bOn = para.nMinStepFlag;
  } else {
    turn->m_para.dMinStep = minStep;
    turn->m_para.nBorderType = para.nTurnParam;
  }

  const POINT start = ToInternal(para.ptStart.x, para.ptStart.y);
  const POINT end = ToInternal(para.ptEnd.x, para.ptEnd.y);
  AddOutlineByKind(object, new CPOINT(start.x, start.y, POINT_ROLE_START), POINT_ROLE_START, nullptr, nullptr,
                   nullptr);
  AddOutlineByKind(object, new CPOINT(end.x, end.y, POINT_ROLE_END), POINT_ROLE_END, nullptr, nullptr, nullptr);

  const tagRECOG_COLUMN_ENDS& ends = para.ends;
  if (!para.bTurning && (ends.bShortSideA || ends.bShortSideB)) {
    railVar.nSetting = ends.bShortSideA && ends.bShortSideB ? kShortOnBoth : ends.bShortSideA ? kShortOnA : kShortOnB;
    railVar.nOption = ends.nShortParam;
    if (ends.bShortSideA) SetShortSide(railVar.sideA, ends.bShortSideA, ends.nShortCountA, ends.pShortA);
    if (ends.bShortSideB) SetShortSide(railVar.sideB, ends.bShortSideB, ends.nShortCountB, ends.pShortB);
  }

  const tagCEED_POINT* next = outlinePoints;
  for (int r = 0; r < recordCount; ++r) {
    CObject* curve = NewOutlineCurve(next, records[r].nCount, records[r].bClosed, false);
    next += records[r].nCount;
    AttachOutline(object, curve, records[r], false, m_dDecimalFactor);
  }

  for (int i = 0; i < para.nLines; ++i) {
    const tagRECOG_DIRLINE& line = para.lines[i];
    POINT a{line.ax, line.ay};
    POINT b{line.bx, line.by};
    ExtendLine(a, b, kDirectionLineGrowth);
    a = ToInternal(a.x, a.y);
    b = ToInternal(b.x, b.y);
    AddOutlineByKind(object, new CLine(a.x, a.y, b.x, b.y), LINE_ROLE_DIRECTION, nullptr, nullptr, nullptr);
  }

  m_objects.AddTail(object);
  ++*made;
  return 0;
}

int CStitchRecognizer::MakeFillObject(const tagCEED_POINT*, int first, int last, const tagCEED_POINT* outlinePoints,
                                      const tagRECOG_OUTLINE* records, int recordCount, const tagRECOG_FILL_PARA& para,
                                      int* made) {
  auto* fill = new CCeed(DYNAMIC_DOWNCAST(CCeed, DefaultObject(209)));
  static_cast<CStitch*>(GetObjectParamChannel(fill, PARAM_CHANNEL_STITCH))
      ->m_listNeedle.AddTail(NewMarkedRun(first, last));

  tagCEED_FILL_PARA& block = fill->m_CeedPara;
  block.nBorderType = 0;
  block.ptRef = CPoint(para.ptFirst.x, para.ptFirst.y);
  block.dDensity = para.dSpacing / m_dDecimalFactor;
  const POINT start = ToInternal(para.ptStart.x, para.ptStart.y);
  const POINT end = ToInternal(para.ptEnd.x, para.ptEnd.y);
  AddOutlineByKind(fill, new CPOINT(start.x, start.y, POINT_ROLE_START), POINT_ROLE_START, nullptr, nullptr, nullptr);
  AddOutlineByKind(fill, new CPOINT(end.x, end.y, POINT_ROLE_END), POINT_ROLE_END, nullptr, nullptr, nullptr);
  const POINT from = ToInternal(para.ptDirFrom.x, para.ptDirFrom.y);
  const POINT to = ToInternal(para.ptDirTo.x, para.ptDirTo.y);
  AddOutlineByKind(fill, new CLine(from.x, from.y, to.x, to.y), LINE_ROLE_DIRECTION, nullptr, nullptr, nullptr);
  block.dMinStep = para.dMinStep / m_dDecimalFactor;
  block.dValue = para.nFillValue;
  // The switch stays 0, so the three lengths it guards are left as they are.
  block.nBorderType = para.bFillSwitch;
  block.nOption = para.nFillOption;
  block.nFlag = 1;
  ClearLinkModes(fill->m_LinkPara);

  const tagCEED_POINT* next = outlinePoints;
  for (int r = 0; r < recordCount; ++r) {
    CObject* curve = NewOutlineCurve(next, records[r].nCount, records[r].bClosed, true);
    next += records[r].nCount;
    AttachOutline(fill, curve, records[r], true, m_dDecimalFactor);
  }
  if (para.nTextureCode == RECOG_ROLE_TEXTURE)
    fill->ApplyToOutlines(NewRowTexture(para.rowPattern, m_dDecimalFactor), RECOG_ROLE_TEXTURE);

  m_objects.AddTail(fill);
  ++*made;
  return 0;
}

int CStitchRecognizer::MakeRunObject(const tagCEED_POINT*, int first, int last, int closed,
                                     const tagCEED_POINT* outline, int outlineCount, const tagRECOG_RUN_PARA& para,
                                     int* made) {
  auto* run = new CRun(DYNAMIC_DOWNCAST(CRun, DefaultObject(201)));
  static_cast<CStitch*>(GetObjectParamChannel(run, PARAM_CHANNEL_STITCH))
      ->m_listNeedle.AddTail(NewMarkedRun(first, last));
  tagRUN_PARA& block = run->m_RunPara;
  block.nDivisionType = para.nRunMode;
  block.dStep = para.dStepLength / m_dDecimalFactor;
  block.dMinStep = para.dMinStep / m_dDecimalFactor;
  block.bKeepVertices = para.bMarkedCorners;
  block.nRepeat = para.nRunOption;
  ClearLinkModes(run->m_LinkPara);
  AddOutlineByKind(run, NewOutlineCurve(outline, outlineCount, closed, false), RECOG_ROLE_BOUNDARY, nullptr, nullptr,
                   nullptr);
  m_objects.AddTail(run);
  ++*made;
  return 0;
}

}  // namespace plintor
