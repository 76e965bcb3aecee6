// The program's temporary folder ("Temporary" below the program folder), emptied when the program ends.
#pragma once

namespace kuv {

// Deletes every file (not the sub-folders) of the temporary folder; failures are ignored.
void EmptyTemporaryFolder();

}  // namespace kuv
