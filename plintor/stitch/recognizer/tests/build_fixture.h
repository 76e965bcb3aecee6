// A recognizer ready for its building stage in a test: a source run, a scratch block over a buffer of the test and
// template objects handed out through scripted frame services.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "plintor/base/frame_services.h"
#include "plintor/devices/output/tape.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/stitchshapes/objconfig.h"
#include "plintor/stitch/needlestitch.h"

namespace plintor::buildtest {

inline tagCEED_POINT Pt(int x, int y, BYTE mark = 0) { return tagCEED_POINT{x, y, mark, 0, 0, 0}; }

class ScriptedFrame : public CFrameServices {
 public:
  tagDEFAULT_OBJECT_PARA* GetActiveDefaultPara(CMainFrame*) override { return &defaults; }
  void BeginStatusProgress(UINT) override {}
  void EndStatusProgress() override {}
  tagDEFAULT_OBJECT_PARA defaults;
};

class BuildRig : public ::testing::Test {
 protected:
  BuildRig() : block_(1 << 20) {
    saved_ = g_pFrameServices;
    g_pFrameServices = &frame_;
    r_.m_pSource = &source_;
    r_.m_dMinStep = 2.0;
    Attach(static_cast<int>(block_.size()));
  }
  ~BuildRig() override { g_pFrameServices = saved_; }

  void Attach(int size) { r_.AttachScratch(block_.data(), size, &r_.m_buildExit); }

  // The object at index i of the output list as T, or null.
  template <class T>
  T* At(int i) {
    POSITION at = r_.m_objects.FindIndex(i);
    return at ? dynamic_cast<T*>(r_.m_objects.GetAt(at)) : nullptr;
  }
  // The marker of an object (first position of its first run).
  static CStitchPos Marker(CStitch& stitch) { return stitch.m_listNeedle.GetHead()->m_listPos.GetHead(); }
  // The outline of that role, the n-th of them.
  static CObject* Outline(CStitchRun& object, int role, int n = 0) {
    int k = 0;
    for (CObject* outline : object.m_listOutline) {
      if (object.m_outlineRoles[k++] == role && n-- == 0) return outline;
    }
    return nullptr;
  }
  static int CurvePoints(CObject* curve) {
    auto* c = dynamic_cast<CCurve*>(curve);
    return c ? static_cast<int>(c->m_points.GetCount()) : -1;
  }

  ScriptedFrame frame_;
  CFrameServices* saved_ = nullptr;
  CStitchRecognizer r_{nullptr, 1000};
  CNeedleStitch source_{3};
  std::vector<BYTE> block_;
};

}  // namespace plintor::buildtest
