// Stand-ins for the main frame's services that are called before the frame is built; the frame replaces them.
#include "plintor/app/frame/mainframe.h"
#include "plintor/objects/sheets/alter_curve_sheet.h"
#include "plintor/objects/sheets/arc3_sheet.h"
#include "plintor/objects/sheets/circle_sheet.h"
#include "plintor/objects/sheets/curve_sheet.h"
#include "plintor/objects/sheets/polygon_sheet.h"
#include "plintor/objects/sheets/polyline_sheet.h"
#include "plintor/objects/sheets/rectangle_sheet.h"
#include "plintor/objects/sheets/spiral_sheet.h"
#include "plintor/objects/sheets/spline_bezier_sheets.h"
#include "plintor/objects/sheets/trapezia_sheet.h"
#include "plintor/objects/sheets/vector_pattern_sheet.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

// Stand-in: the pattern library's patterns go with the frame.
CMainFrame::~CMainFrame() {
  for (POSITION pos = m_patternList.GetHeadPosition(); pos;) delete m_patternList.GetNext(pos);
}

// Stand-in: the sheets built so far (curve, arc, circle, opposite-edge pair, polyline, polygon, rectangle, spline, Bezier,
// spiral, fan, vector pattern) run; no view is told afterwards and
// no progress is shown.
int CMainFrame::EditObjectProperties(CObject* object, int, CWnd* parent, int readOnly, int, CObject*) {
  CWnd* owner = parent ? parent : this;
  switch (GetObjectKind(object)) {
    case OBJKIND_CURVE: {
      CCurveSheet sheet(owner, static_cast<CCurve*>(object), 1, readOnly);
      return int(sheet.DoModal());
    }
    case OBJKIND_ARC: {
      CArc3Sheet sheet(owner, static_cast<CArc3*>(object), 1, readOnly);
      return int(sheet.DoModal());
    }
    case OBJKIND_CIRCLE: {
      CCircleSheet sheet(owner, static_cast<CCircle*>(object), 1, readOnly);
      return int(sheet.DoModal());
    }
    case OBJKIND_ALTER_CURVE: {
      CAlterCurveSheet sheet(owner, static_cast<CAlterCurve*>(object), 1, readOnly);
      return int(sheet.DoModal());
    }
    case OBJKIND_POLYLINE: {
      CPolyLineSheet sheet(owner, static_cast<CPolyLine*>(object), 1, readOnly);
      return int(sheet.DoModal());
    }
    case OBJKIND_POLYGON: {
      CPolygonSheet sheet(owner, static_cast<CPolygon*>(object), 1, readOnly);
      return int(sheet.DoModal());
    }
    case OBJKIND_RECTANGLE: {
      CRectangleSheet sheet(owner, static_cast<CRectangle*>(object), 1, readOnly);
      return int(sheet.DoModal());
    }
    case OBJKIND_SPLINE: {
      CSplineSheet sheet(owner, static_cast<CSpline*>(object), 1, readOnly);
      return int(sheet.DoModal());
    }
    case OBJKIND_BEZIER: {
      CTBezierSheet sheet(owner, static_cast<CTBezier*>(object), 1, readOnly);
      return int(sheet.DoModal());
    }
    case OBJKIND_SPIRAL: {
      CSpiralSheet sheet(owner, static_cast<CSpiral*>(object), 1, readOnly);
      return int(sheet.DoModal());
    }
    case OBJKIND_TRAPEZIA: {
      CTrapeziaSheet sheet(owner, static_cast<CTrapezia*>(object), 1, readOnly);
      return int(sheet.DoModal());
    }
    default:
      if (GetPatternKind(object) == 700) {
        CVectorpatternSheet sheet(owner, static_cast<CVectorPattern*>(object));
        return int(sheet.DoModal());
      }
      return IDCANCEL;
  }
}

}  // namespace plintor
