// The run-time classes that archives and the class-name creation look up.
#pragma once

namespace kuv {

// Registers every serializable class of the program; harmless to call again.
void RegisterClasses();

}  // namespace kuv
