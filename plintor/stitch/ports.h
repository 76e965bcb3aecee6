// Byte access to the machine's I/O ports (the PC speaker's timer and gate). Programs of the NT platform family, to
// which this system belongs, have none: a read gives 0 and a write does nothing.
#pragma once

#include "platform/base/types.h"

namespace plintor {

BYTE PortReadByte(WORD port);
void PortWriteByte(WORD port, BYTE value);

}  // namespace plintor
