// Stand-ins for the outline and fill pages' own work; the assorted-dialogs code replaces them.
#include "plintor/ui/dialogs/graph_pages.h"

namespace plintor {

// Stand-ins: the pages show their templates and write nothing back.
void CGraphOutlinePage::OnOK() {}
void CGraphFillPage::OnOK() {}

}  // namespace plintor
