// DXF texts for the reader tests, written into a temporary folder with the line ends a test asks for.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "kuv/cad/dxf_file_info.h"
#include "kuv/cad/dxf_point_data.h"
#include "kuv/cad/dxf_reader.h"
#include "platform/testkit/temp_folder.h"

namespace kuv::test {

// `text` holds one line per '\n'; each becomes `lineEnd` on disk.
inline std::string WithLineEnds(const std::string& text, const std::string& lineEnd) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += lineEnd;
    } else {
      out += c;
    }
  }
  return out;
}

// An ENTITIES section holding `body`, then the end of the file.
inline std::string EntitiesSection(const std::string& body) {
  return "0\nSECTION\n2\nENTITIES\n" + body + "0\nENDSEC\n0\nEOF\n";
}

class DxfFiles {
 public:
  CString WriteBytes(const std::string& bytes) {
    const CString path = m_folder / CString(("drawing" + std::to_string(++m_count) + ".dxf").c_str());
    std::ofstream out(path.ToUtf8(), std::ios::binary);
    out << bytes;
    return path;
  }
  CString Write(const std::string& text, const std::string& lineEnd = "\r\n") {
    return WriteBytes(WithLineEnds(text, lineEnd));
  }
  // What a fresh reader makes of the text.
  CAutoCADFileInfo Read(const std::string& text, const std::string& lineEnd = "\r\n") {
    CReadAutoCAD reader;
    EXPECT_EQ(reader.ReadFile(Write(text, lineEnd), 0, 0), 1);
    return reader.m_FileInfo;
  }
  CAuBlockInfor ReadEntities(const std::string& body) { return Read(EntitiesSection(body)).m_EntityBlock; }

 private:
  plat::test::TempFolder m_folder{"kuv-dxf"};
  int m_count = 0;
};

inline std::vector<CPointData> PointsOf(const CPointDataList& list) {
  return std::vector<CPointData>(list.begin(), list.end());
}

inline void ExpectPoint(const CPointData& point, double x, double y, double tolerance = 1e-9) {
  EXPECT_NEAR(point.m_dX, x, tolerance);
  EXPECT_NEAR(point.m_dY, y, tolerance);
}

}  // namespace kuv::test
