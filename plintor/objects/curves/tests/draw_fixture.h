// A drawing pass for tests: a context with the identity view transform, the test work buffer, drawing parameters
// and an output record, drawing into the DC the test gives. The library-build flag is off while it lives.
#pragma once

#include <cstring>
#include <vector>

#include "platform/gfx/dc.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/drawing_colors.h"
#include "plintor/base/strings.h"
#include "plintor/base/sysparams.h"
#include "plintor/devices/output/outputpara.h"
#include "plintor/objects/curves/tests/curve_fixture.h"

namespace plintor::test {

class DrawTest : public WorkBufferTest {
 protected:
  DrawTest()
      : m_library(g_bLibraryBuild), m_handW2(m_nShapeHandW2), m_dispTol(m_nCurveDispTol), m_ctx(new tagDRAW_CONTEXT) {
    g_bLibraryBuild = 0;
    m_nShapeHandW2 = 5;
    m_nCurveDispTol = 0.1;
    m_sysBackColor = RGB(255, 255, 255);
    RecreateDrawingPens(m_sysBackColor);
    std::memset(&m_para, 0, sizeof m_para);
    m_para.m_bMarkedOutline = 1;
    m_ctx->m_xform = tagVIEW_XFORM{POINT{0, 0}, POINT{0, 0}, 1.0, 1.0};
    m_ctx->m_pWorkBuf = m_memory.data();
    m_ctx->m_nWorkBufSize = static_cast<int>(m_memory.size());
    m_ctx->m_bWorkBuf = 1;
    m_ctx->m_nDocDrawFlag = static_cast<int>(m_sysBackColor);
    m_ctx->m_pDrawPara = &m_para;
    m_ctx->m_NeedleGuides.m_bValid = 0;
  }
  ~DrawTest() override {
    g_bLibraryBuild = m_library;
    m_nShapeHandW2 = m_handW2;
    m_nCurveDispTol = m_dispTol;
    delete m_ctx;
  }

  tagDRAW_CONTEXT& Into(CDC& dc) {
    m_ctx->m_pDrawDC = m_ctx->m_pTargetDC = &dc;
    return *m_ctx;
  }
  // The repeat display of the machine in `out`.
  void ShowRepeats() {
    m_para.m_bDrawDuplication = 1;
    m_para.m_pOutputPara = &m_out;
  }

  BYTE m_library;
  int m_handW2;
  double m_dispTol;
  tagDRAW_PARA m_para;
  tagOUTPUTTAPE_PARA m_out;
  tagDRAW_CONTEXT* m_ctx;  // large: the needle guide table
};

}  // namespace plintor::test
