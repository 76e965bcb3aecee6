// An editing state drawing into a recording DC at zoom 1 over a 200 x 100 view.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/editstate.h"
#include "platform/gfx/recording_dc.h"

namespace kuv::test {

struct RecordingView {
  RecordingView() {
    state.m_pCurDC = &dc;
    state.m_dZoom = 1.0;
    state.m_rcClient = RECT{0, 0, 200, 100};
  }
  RecordingView(const RecordingView&) = delete;
  RecordingView& operator=(const RecordingView&) = delete;

  // Every drawing call in order as "Op x,y x,y ..." of its device points.
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const plat::DrawRecord& r : dc.Records()) {
      std::string call = r.op;
      for (const POINT& p : r.device) call += " " + std::to_string(p.x) + "," + std::to_string(p.y);
      calls.push_back(call);
    }
    return calls;
  }

  plat::RecordingDC dc;
  tagDocEditState state;
};

}  // namespace kuv::test
