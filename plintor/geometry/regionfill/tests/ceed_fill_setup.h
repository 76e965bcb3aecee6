// A whole fill set up as a caller does it: outlines given to Init with a parameter block and a private block.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "plintor/base/sysparams.h"
#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

class CeedFillSetup : public ::testing::Test {
 protected:
  explicit CeedFillSetup(int blockSize = 1 << 24) : block_(static_cast<size_t>(blockSize)) {
    savedMode_ = g_SysParaEmbroider.nMaxStepDivMode;
    savedFactor_ = g_SysParaEmbroider.dMSDRandFactor;
    g_SysParaEmbroider.nMaxStepDivMode = 0;
  }
  ~CeedFillSetup() override {
    g_SysParaEmbroider.nMaxStepDivMode = savedMode_;
    g_SysParaEmbroider.dMSDRandFactor = savedFactor_;
  }

  // One outline: its points with their segment kinds (type byte) and its kind.
  void AddOutline(const std::vector<std::pair<POINT, BYTE>>& nodes, int kind = CEED_OUTLINE_REGION) {
    for (const auto& [p, type] : nodes) points_.push_back(tagCEED_POINT{p.x, p.y, 0, 0, 0, type});
    outlines_.push_back(tagCEED_OUTLINE{static_cast<int>(nodes.size()), 1, kind, nullptr});
  }
  void AddBox(int x0, int y0, int x1, int y1, int kind = CEED_OUTLINE_REGION) {
    AddOutline({{{x0, y0}, 0}, {{x1, y0}, 0}, {{x1, y1}, 0}, {{x0, y1}, 0}}, kind);
  }
  // Rows `density` apart, the step limits, border type 0, nothing else.
  static tagCEED_PARAMS Params(double density, double minStep, double maxStep) {
    tagCEED_PARAMS p{};
    p.dDensity = density;
    p.dMinStep = minStep;
    p.dMaxStep = maxStep;
    return p;
  }
  void Init(CEED& e) {
    e.Init(points_.data(), outlines_.data(), static_cast<int>(outlines_.size()), &params_, block_.data(),
           static_cast<int>(block_.size()));
  }
  // Runs the engine; the output, empty when it made nothing.
  static std::vector<tagCEED_POINT> RunFill(CEED& e) {
    int n = 0;
    const tagCEED_POINT* out = e.Run(n);
    return out ? std::vector<tagCEED_POINT>(out, out + n) : std::vector<tagCEED_POINT>{};
  }

  std::vector<BYTE> block_;
  std::vector<tagCEED_POINT> points_;
  std::vector<tagCEED_OUTLINE> outlines_;
  tagCEED_PARAMS params_{};
  int savedMode_ = 0;
  double savedFactor_ = 0;
};

}  // namespace plintor
