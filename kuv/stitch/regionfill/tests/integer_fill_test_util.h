// Helpers for the tests of the integer row fills: needle points as plain records, and raising the import flag for
// one test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/globals.h"

namespace kuv::regionfill::test {

struct Needle {
  double x, y;
  BYTE funcCode = 0, kind = 0, subCode = 0;
  WORD size = 0;
  bool operator==(const Needle&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Needle& n) {
  return os << "(" << n.x << ", " << n.y << " f" << int(n.funcCode) << " k" << int(n.kind) << " s"
            << int(n.subCode) << " #" << n.size << ")";
}

inline std::vector<Needle> NeedlesOf(const StitchPointList& list) {
  std::vector<Needle> needles;
  for (const tagSTITCH_PT& p : list) needles.push_back({p.x, p.y, p.funcCode, p.kind, p.subCode, p.formMask});
  return needles;
}

// Coordinates only.
inline std::vector<std::pair<double, double>> XYsOf(const StitchPointList& list) {
  std::vector<std::pair<double, double>> xy;
  for (const tagSTITCH_PT& p : list) xy.emplace_back(p.x, p.y);
  return xy;
}

class MachineImportScope {
 public:
  MachineImportScope() : saved_(g_bMachineImport) { g_bMachineImport = 1; }
  ~MachineImportScope() { g_bMachineImport = saved_; }

 private:
  BYTE saved_;
};

}  // namespace kuv::regionfill::test
