#include "plintor/base/work_block.h"

#include <cstring>
#include <string>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace plintor {

namespace {

// Marks past the block are only stored and printed, never read: keep that arithmetic on integers.
std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

const void* Moved(const void* p, long long bytes) {
  return reinterpret_cast<const void*>(Address(p) + static_cast<std::uintptr_t>(bytes));
}

}  // namespace

void FormatMemoryExit(char* out, std::size_t size, int code, const void* first, const void* second) {
  if (!out || size == 0) return;
  const char* format = code == BLOCK_EXIT_BOTTOM ? "\n%s,Exit_Code=%d\nCurrentMemTopAdd=%p,EndAdd=%p\n"
                                                 : "\n%s,Exit_Code=%d\nStartAdd=%p,CurrentMemTopAdd=%p\n";
  const plat::FormatArg args[] = {plat::MakeFormatArg("Memory is not enough!"), plat::MakeFormatArg(code),
                                  plat::MakeFormatArg(first), plat::MakeFormatArg(second)};
  const std::string text = plat::FormatA(format, args);
  const std::size_t n = text.size() < size ? text.size() : size - 1;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

void CWorkBlock::Attach(BYTE* base, int size) {
  if (size < 0 || (!base && size > 0)) throw CInvalidArgException();
  m_pBottom = base;
  m_nSize = size;
  m_pEnd = m_pTop = base + size;
}

void CWorkBlock::Overflow(int code, const void* first, const void* second) {
  m_rExitCode = code;
  FormatMemoryExit(m_pMessage, m_nMessageSize, code, first, second);
  throw plat::EngineAbort(code);
}

BYTE* CWorkBlock::AllocBottom(int count, int size) {
  const long long bytes = static_cast<long long>(count) * size;
  const long long free = static_cast<long long>(Address(m_pTop)) - static_cast<long long>(Address(m_pBottom));
  if (bytes < 0 || bytes > free) Overflow(BLOCK_EXIT_BOTTOM, Moved(m_pBottom, bytes), m_pTop);
  BYTE* old = m_pBottom;
  m_pBottom += bytes;
  return old;
}

BYTE* CWorkBlock::AllocTop(int count, int size) {
  const long long bytes = static_cast<long long>(count) * size;
  const long long free = static_cast<long long>(Address(m_pTop)) - static_cast<long long>(Address(m_pBottom));
  if (bytes < 0 || bytes > free) Overflow(BLOCK_EXIT_TOP, Moved(m_pTop, -bytes), m_pBottom);
  m_pTop -= bytes;
  return m_pTop;
}

void CWorkBlock::FreeTop(int bytes) {
  if (bytes >= 0 && static_cast<std::uintptr_t>(bytes) <= Address(m_pEnd) - Address(m_pTop)) m_pTop += bytes;
}

BYTE* CWorkBlock::MoveBottomToTop(BYTE* block, int n) {
  BYTE* copy = AllocTop(n, 1);
  std::memmove(copy, block, static_cast<std::size_t>(n));
  FreeBottom(n);
  return copy;
}

BYTE* CWorkBlock::MoveTopToBottom(BYTE* block, int n) {
  BYTE* copy = AllocBottom(n, 1);
  std::memmove(copy, block, static_cast<std::size_t>(n));
  FreeTop(n);
  return copy;
}

void CWorkBlock::RotateBlock(BYTE* p, int first, int second) {
  const long long total = static_cast<long long>(first) + second;
  if (first < 0 || second < 0 || total > INT32_MAX) Overflow(BLOCK_EXIT_BOTTOM, m_pBottom, m_pTop);
  BYTE* scratch = AllocBottom(static_cast<int>(total), 1);
  std::memcpy(scratch, p, static_cast<std::size_t>(total));
  std::memcpy(p, scratch + first, static_cast<std::size_t>(second));
  std::memcpy(p + second, scratch, static_cast<std::size_t>(first));
  FreeBottom(static_cast<int>(total));
}

}  // namespace plintor
