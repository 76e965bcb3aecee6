// The heap blocks this test program holds: its global operator new and delete count them, so a test can tell
// that destroying something gave back everything building it took.
#pragma once

namespace kuv::test {

long long LiveAllocations();

}  // namespace kuv::test
