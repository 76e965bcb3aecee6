// The private two-ended block of a stitch engine (the path stitcher, the fill engine): every array of one
// computation is taken from a block the owner lends. Results and growing arrays come from the bottom, scratch of
// known size from the top, and each is given back by moving its end again. A request that does not fit records
// exit code 1 (bottom) or 2 (top) and the overflow text in the engine's fields, then throws plat::EngineAbort; the
// engine's entry catches it (RunToExit) and returns no result.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/types.h"

namespace plintor {

// Exit codes of a block that ran out.
constexpr int BLOCK_EXIT_BOTTOM = 1;
constexpr int BLOCK_EXIT_TOP = 2;

// Room for the whole overflow text with 64-bit addresses.
constexpr int BLOCK_MESSAGE_SIZE = 128;

// The overflow text of the engines ("Memory is not enough!" with the code and the two marks), cut to the
// buffer's size with its terminator.
void FormatMemoryExit(char* out, std::size_t size, int code, const void* first, const void* second);

class CWorkBlock {
 public:
  // exitCode and message are the owning engine's fields, written when a request does not fit.
  CWorkBlock(int& exitCode, char* message, std::size_t messageSize)
      : m_rExitCode(exitCode), m_pMessage(message), m_nMessageSize(messageSize) {}
  CWorkBlock(const CWorkBlock&) = delete;
  CWorkBlock& operator=(const CWorkBlock&) = delete;

  // bottom = base; end = top = base + size. A negative size, or no block with a size, throws
  // CInvalidArgException.
  void Attach(BYTE* base, int size);

  // The old bottom; the bottom moves up by count * size (a 0 count answers the bottom and moves nothing). The
  // product is taken in 64 bits; passing the top ends the computation with 1 and leaves the bottom.
  BYTE* AllocBottom(int count, int size);
  void FreeBottom(int bytes) { m_pBottom -= bytes; }
  void SetBottom(BYTE* p) { m_pBottom = p; }
  BYTE* GetBottom() const { return m_pBottom; }
  int GetFreeSize() const { return static_cast<int>(m_pTop - m_pBottom); }

  // The top moves down by count * size and is answered; falling below the bottom ends the computation with 2 and
  // leaves the top.
  BYTE* AllocTop(int count, int size);
  // count records of T at the top, moved down to T's alignment (records holding doubles or pointers); release
  // them by setting the top back to a mark taken before.
  template <class T>
  T* AllocTopOf(int count) {
    const auto below = reinterpret_cast<std::uintptr_t>(m_pTop) -
                       static_cast<std::uintptr_t>(static_cast<long long>(count) * static_cast<long long>(sizeof(T)));
    AllocTop(count, static_cast<int>(sizeof(T)));
    return reinterpret_cast<T*>(AllocTop(static_cast<int>(below % alignof(T)), 1));
  }
  // The top moves up, unless that would pass the end.
  void FreeTop(int bytes);
  void SetTop(BYTE* p) { m_pTop = p; }
  void ResetTop() { m_pTop = m_pEnd; }
  BYTE* GetTop() const { return m_pTop; }

  // The last n bytes of the bottom parked at the top; answers the copy.
  BYTE* MoveBottomToTop(BYTE* block, int n);
  // The last n bytes taken at the top brought back to the bottom; answers the copy.
  BYTE* MoveTopToBottom(BYTE* block, int n);
  // [p, p + first) and [p + first, p + first + second) change places, through scratch at the bottom.
  void RotateBlock(BYTE* p, int first, int second);

  // The block as the engines list it: bottom, end, size, top.
  BYTE* m_pBottom = nullptr;
  BYTE* m_pEnd = nullptr;
  int m_nSize = 0;
  BYTE* m_pTop = nullptr;

 private:
  [[noreturn]] void Overflow(int code, const void* first, const void* second);

  int& m_rExitCode;
  char* m_pMessage;
  std::size_t m_nMessageSize;
};

}  // namespace plintor
