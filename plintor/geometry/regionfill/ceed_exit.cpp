// The fill engine's exit: a routine that cannot go on leaves the whole fill through the guard of its entry.
#include <cstring>
#include <string>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

void CEED::ExitFill(int code) { throw plat::EngineAbort(code); }

void CEED::ExitFill(int code, const char* format, int shownCode) {
  m_nExitCode = shownCode;
  const plat::FormatArg args[] = {plat::MakeFormatArg(shownCode)};
  const std::string text = plat::FormatA(format ? format : "", args);
  const std::size_t n = text.size() < sizeof(m_szExitMsg) ? text.size() : sizeof(m_szExitMsg) - 1;
  std::memcpy(m_szExitMsg, text.data(), n);
  m_szExitMsg[n] = '\0';
  throw plat::EngineAbort(code);
}

void CEED::ExitTopFull() {
  FormatMemoryExit(m_szExitMsg, sizeof(m_szExitMsg), BLOCK_EXIT_TOP, m_block.GetTop(), GetBottom());
  m_nExitCode = BLOCK_EXIT_TOP;
  ExitFill(BLOCK_EXIT_TOP);
}

}  // namespace plintor
