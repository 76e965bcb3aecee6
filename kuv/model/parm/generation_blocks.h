// The by-value blocks that stitch generation reads instead of a parameter set: the stitch block (every
// stitch-type record), the group block (geometry hand-over and input-style records) and the effect block
// (every effect record). They are built on the stack for one computation.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/model/parm/sequin_form_table.h"
#include "kuv/model/parm/small_records.h"
#include "platform/base/types.h"

namespace kuv {

// Every record holds its constructor values until the object's set is copied in, so a generator given an
// unfilled slot works with those. The block owns the lists and strings of its records.
struct tagStitchParamBlock {
  BYTE m_byStitchType = 0;
  tagRunParm m_Run;
  tagSatinParm m_Satin;
  tagTatamiParm m_Tatami;  // curve tatami too
  tagEStitchParm m_EStitch;
  tagContourParm m_Contour;
  tagMotifParm m_Motif;
  tagTextureParm m_Texture;
  tagGridParm m_Grid;
  tagLineParm m_Line;
  tagTowelParm m_Towel;
  tagSimpleTowelParm m_SimpleTowel;
  tagCrossParm m_Cross;
  tagSatinParm m_Zigzag;
  tagChongKongParm m_ChongKong;
  tagStitchType6Parm m_Type6;
  tagStitchType8Parm m_Type8;
  tagStitchType9Parm m_Type9;
  tagScrewParm m_Screw;
  tagOuterLineParm m_OuterLine;
  tagInnerLineParm m_InnerLine;
  INT m_nManualValue = 1;
  BYTE m_byExtFlag1 = 0;
  double m_dExtA1 = 2.0;
  double m_dExtA2 = 2.0;
  double m_dExtA3 = 0.0;
  BYTE m_byExtFlag2 = 0;
  double m_dExtB1 = 2.0;
  double m_dExtB2 = 2.0;
  double m_dExtB3 = 0.0;
  INT m_nExtValue = 0;
  // The step of the travel runs of every column stitch type (mm).
  double m_dTravelStitchLength = 3.0;
};

// The geometry handed to the generators with the input-style records. The counters, markers, point slots and
// flags belong to the framework and engines that fill them; here they are only built and copied.
struct tagGroupParamBlock {
  tagGroupParamBlock() = default;
  tagGroupParamBlock(const tagGroupParamBlock&) = delete;  // CopyGroupParamBlock
  tagGroupParamBlock& operator=(const tagGroupParamBlock&) = delete;
  ~tagGroupParamBlock();

  BYTE m_byGeomKind = 0;
  GroupIndexList m_GroupInfo;  // memory form; the block owns the attached records
  INT m_nCounts[5] = {};
  INT m_nMoreCounts[2] = {};
  tagSTITCH_PT m_Markers[3];  // an angle of -1000.0 marks one as not set
  tagsu_dPOINT m_Points[5] = {};
  BYTE m_byFlags[13] = {};
  tagSequinFormTable m_SequinForms;
  tagMidlineParm m_Midline;
  INT m_nMidlineTail = 0;
  tagInlayParm m_Inlay;
  tagTextParm m_Text;
};

// The neutral slots of the geometry block as the line objects fill them and the generators read them: the start
// and end code words and the colour number (m_nCounts); the start and end stitch records of a connecting run
// (m_Markers); the stitch start and end points of a path (m_Points; slots 0 to 2 belong to the owner classes);
// the closed-path flag (m_byFlags). m_nMidlineTail holds the compound-fill byte of geometry kind 7, which the
// region fill reads as its tatami method (0 ordinary, 1 or 2 skeleton tatami).
inline constexpr int kGeometryStartCodeSlot = 0;
inline constexpr int kGeometryEndCodeSlot = 1;
inline constexpr int kGeometryColorSlot = 2;
inline constexpr int kGeometryStartRecordSlot = 0;
inline constexpr int kGeometryEndRecordSlot = 1;
inline constexpr int kGeometryStartPointSlot = 3;
inline constexpr int kGeometryEndPointSlot = 4;
inline constexpr int kGeometryClosedFlag = 0;

// Copies every member; the copied groups' shape payloads refer to the copied entries.
void CopyGroupParamBlock(tagGroupParamBlock& target, const tagGroupParamBlock& source);

// Every effect record by value. Its scheme lists borrow the entries of the object's sets: destroying the block
// leaves them alone.
struct tagEffectParamBlock {
  tagEffectParamBlock() = default;
  tagEffectParamBlock(const tagEffectParamBlock&) = delete;
  tagEffectParamBlock& operator=(const tagEffectParamBlock&) = delete;
  ~tagEffectParamBlock();

  tagAutoJumpParm m_AutoJump;
  tagShortStitchParm m_ShortStitch;
  tagCompensateParm m_Compensate;
  tagUnderlayParm m_Underlay;
  tagAngleEffectParm m_AngleEffect;
  tagSawtoothParm m_Sawtooth;
  tagDegradeParm m_Degrade;
  tagTextureEffectParm m_TextureEffect;
  tagSequinSchemeSet m_SequinSchemes;
  tagRhinestoneSchemeSet m_RhinestoneSchemes;
  // The former point-list effect: its switch, a byte and its points.
  BYTE m_bPointEffectOn = 0;
  BYTE m_byPointEffectType = 0;
  DesignPointList m_PointEffectPoints;
  tagEffectExtraParm m_Extra;
};

}  // namespace kuv
