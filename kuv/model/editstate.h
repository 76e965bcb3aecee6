// The design editing state of a document. Members are grouped by role; each role's Parts add their members to
// their own group.
#pragma once

#include <memory>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/custom_shapes.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/sequin.h"
#include "kuv/model/parm/sequin_fill_parm.h"
#include "kuv/model/parm/sequin_form_table.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState {
  // --- Parameter defaults and current patterns ---
  // Non-zero: new objects take their parameters from the default table even before it is filled.
  INT m_nPreferDefaultTable = 0;
  std::unique_ptr<SequinSchemeList> m_pSequinSchemes;          // current sequin schemes
  std::unique_ptr<RhinestoneSchemeList> m_pRhinestoneSchemes;  // current rhinestone schemes
  std::unique_ptr<tagCustomShapeEx> m_pCustomShape1;           // current texture
  std::unique_ptr<tagCustomShapeExLong> m_pCustomShape2;       // current motif
  std::unique_ptr<tagCustomShape> m_pCustomShape3;             // current cross-stitch pattern
  std::unique_ptr<tagCustomValueList> m_pCustomShape4;         // current tatami pattern values
  std::unique_ptr<tagSequinFormTable> m_pParmTable;            // the document's sequin form table
  std::unique_ptr<tagStitchParmDefaultTable> m_pDocDefaults;   // the document's default table

  // --- View and point editing ---
  double m_dZoom = 1.0;        // screen pixels per design unit; the document sets its start value
  tagsu_dPOINT m_ptCursor;     // the cursor in design units, set by the view before it routes an event
  INT m_nToolMode = 0;         // the tool in use
  INT m_nCurPointIndex = -1;   // the control point under work, -1 for none
  tagsu_dPOINT m_ptEditPoint;  // where the control point being edited goes
  INT m_nEditPointIndex = -1;  // the index of that control point
  double m_dDragOffsetX = 0;   // the current drag, cursor minus where it started
  double m_dDragOffsetY = 0;
  BYTE m_bPickShapes = 0;      // basic shapes may be picked
  BYTE m_bPickPictures = 0;    // pictures may be picked
  DesignPointList m_CutPath;   // the path of the finished cutting tool

  // --- The object whose stitches are being generated (it writes these before it generates) ---
  BYTE m_bySubtype = 0;                            // the object's subtype code
  tagSequinFillParm* m_pSequinFillParm = nullptr;  // its sequin-fill settings; not owned, null for no sequin fill
  // Written back by the region pass of subtypes 30 and 38: the direction line's two points with their flag bytes
  // and whether there is one, then the object's two reference points and the two direction points, both relative
  // to the lower left corner of the contours' box.
  tagsu_dPOINT m_ptDirectionLine[2];
  BYTE m_bHasDirectionLine = 0;
  tagxypoint m_ptReference[2];
  tagxypoint m_ptDirection[2];
};

}  // namespace kuv
