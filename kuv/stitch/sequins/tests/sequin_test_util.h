// Sequin schemes, a square sequin shape and stitch lists for the sequin pass tests.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/parm/sequin.h"
#include "kuv/stitch/sequins/sequin_tack_expansion.h"

namespace kuv::testing {

// Puts a 3 mm square centred on the origin into shape 0 (code 1) as both its reference and its outline, empties the
// other shapes, and puts the table back as it was when the test ends.
class SquareSequinShape {
 public:
  SquareSequinShape() {
    for (int i = 0; i < 15; ++i) {
      m_saved[i].CopyFrom(g_SequinForms[i]);
      g_SequinForms[i].m_Points.RemoveAll();
      g_SequinForms[i].m_Groups.RemoveAll();
    }
    tagSequinForm& form = g_SequinForms[0];
    const double corners[4][2] = {{-15, -15}, {15, -15}, {15, 15}, {-15, 15}};
    for (const auto& [x, y] : corners) {
      tagsu_dPOINT p;
      p.x = x;
      p.y = y;
      form.m_Points.AddTail(p);
    }
    for (BYTE kind : {BYTE(1), BYTE(0)}) {
      tagGROUP_INDEX g;
      g.first = OrdinalToSlot(0);
      g.last = OrdinalToSlot(3);
      g.flags = WORD(1 | (kind << 8));
      form.m_Groups.AddTail(g);
    }
  }
  ~SquareSequinShape() {
    for (int i = 0; i < 15; ++i) g_SequinForms[i].CopyFrom(m_saved[i]);
  }

 private:
  tagSequinForm m_saved[15];
};

inline tagSEQUIN_SCHEME& AddScheme(tagSequinSchemeSet& set, INT code, INT mode, std::initializer_list<double> angles,
                                   BYTE direction = 0, BYTE repeat = 0) {
  tagSEQUIN_SCHEME& s = set.m_Schemes.AppendNew();
  s.iType = code;
  s.thread.iValue = mode;
  for (double a : angles) s.thread.lstValues.AddTail(a);
  s.byThreadDir = direction;
  s.byThreadRepeat = repeat;
  return s;
}

inline tagSTITCH_PT Plain(double x, double y) { return StitchPointAt(x, y); }
inline tagSTITCH_PT Drop(double x, double y, WORD code = 1) {
  tagSTITCH_PT s = StitchPointAt(x, y);
  s.kind = kSequinDropKind;
  s.formMask = code;
  return s;
}

inline StitchPointList ListOf(std::initializer_list<tagSTITCH_PT> stitches) {
  StitchPointList list;
  for (const tagSTITCH_PT& s : stitches) list.AddTail(s);
  return list;
}

inline std::vector<tagSTITCH_PT> ToVector(const StitchPointList& list) {
  std::vector<tagSTITCH_PT> v;
  for (const tagSTITCH_PT& s : list) v.push_back(s);
  return v;
}

}  // namespace kuv::testing
