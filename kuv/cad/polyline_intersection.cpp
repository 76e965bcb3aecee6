#include "kuv/cad/polyline_intersection.h"

#include <utility>
#include <vector>

#include "kuv/cad/point_math.h"
#include "kuv/cad/polyline_cleanup.h"
#include "kuv/cad/segment_intersection.h"

namespace kuv {

int IntersectPolylines(const IntPointList& a, IntPointList& out, const IntPointList& b) {
  // B's segments with their boxes, made once for every segment of A.
  struct Segment {
    CPoint start, end;
    cadmath::SegmentBox box;
  };
  std::vector<Segment> segmentsOfB;
  if (b.GetCount() >= 2) {
    segmentsOfB.reserve(std::size_t(b.GetCount() - 1));
    POSITION pos = b.GetHeadPosition();
    CPoint previous = b.GetNext(pos);
    while (pos) {
      const CPoint point = b.GetNext(pos);
      segmentsOfB.push_back({previous, point, cadmath::BoxOf(previous, point)});
      previous = point;
    }
  }

  IntPointList found;
  POSITION pos = a.GetHeadPosition();
  if (pos && !segmentsOfB.empty()) {
    CPoint previous = a.GetNext(pos);
    while (pos) {
      const CPoint point = a.GetNext(pos);
      const cadmath::SegmentBox box = cadmath::BoxOf(previous, point);
      for (const Segment& segment : segmentsOfB) {
        if (!cadmath::BoxesMeet(box, segment.box)) continue;
        CPoint crossing;
        const int code = ClassifySegmentIntersection(previous, point, segment.start, segment.end, crossing);
        if (code == 1 || code == 4 || code == 5) found.AddTail(crossing);
      }
      previous = point;
    }
  }
  if (found.GetCount() > 1) RemoveDuplicatePoints(found);
  out = std::move(found);
  return int(out.GetCount());
}

}  // namespace kuv
