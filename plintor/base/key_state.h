// The keyboard state as the library's core reaches it: the application installs a source backed by the key
// state of the current message; without one (the library driven by a host, tests) no key is held.
#pragma once

#include "platform/base/types.h"

namespace plintor {

class CKeyStateSource {
 public:
  virtual ~CKeyStateSource() = default;
  // The high bit is set while the virtual key `vk` is down.
  virtual SHORT GetKeyState(int vk) = 0;
};

// Null removes the source. The source is not owned.
void InstallKeyStateSource(CKeyStateSource* source);
// Whether the virtual key is down in the current message.
bool IsKeyHeld(int vk);

}  // namespace plintor
