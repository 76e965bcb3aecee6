// Why a DXF file cannot be read, and the limits that keep a hostile file from taking unbounded time or memory.
// The error is thrown inside the reading and caught by CReadAutoCAD::ReadFile, which answers 0 with its message
// and keeps nothing of what was read before it.
#pragma once

#include <utility>

#include "platform/base/cstring.h"
#include "platform/base/exceptions.h"

namespace kuv {

class DxfReadError : public CException {
 public:
  explicit DxfReadError(CString message) : m_strMessage(std::move(message)) {}
  CString GetMessage() const override { return m_strMessage; }

 private:
  CString m_strMessage;
};

// The largest magnitude of a number read from a file (drawing units, parameters, scales).
inline constexpr double kMaxDxfValue = 1e10;
// The most points one entity may flatten to (samples of a curve included).
inline constexpr int kMaxEntityPoints = 250000;
// The most points (and block references) a whole drawing may flatten to, every insert expanded.
inline constexpr long long kMaxDrawingPoints = 4000000;

}  // namespace kuv
