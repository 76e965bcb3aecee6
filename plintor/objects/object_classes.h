// The drawing-object classes that design archives name, registered so that loading can create them by name.
#pragma once

namespace plintor {

// Registers every serializable drawing-object class built so far; harmless to call again.
void RegisterObjectClasses();

}  // namespace plintor
