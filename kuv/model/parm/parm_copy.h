// Copies of parameter records and of whole parameter sets. Copies are deep: lists, strings and owned entries
// are duplicated, never shared.
#pragma once

#include <type_traits>

#include "kuv/model/parm/parm_set.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Records without lists (and the compound-fill flag byte): every field.
template <class T>
  requires std::is_trivially_copyable_v<T>
void CopyParmRecord(T& target, const T& source) {
  target = source;
}
// Every field, the lists as new copies.
void CopyParmRecord(tagMotifParm& target, const tagMotifParm& source);
void CopyParmRecord(tagTextureParm& target, const tagTextureParm& source);
void CopyParmRecord(tagTextureEffectParm& target, const tagTextureEffectParm& source);
void CopyParmRecord(tagTextParm& target, const tagTextParm& source);
// The name, the points and the two sizes; the mode byte stays.
void CopyParmRecord(tagCrossParm& target, const tagCrossParm& source);
// Every field but m_bySequinValue2, and the scheme list.
void CopyParmRecord(tagSequinSchemeSet& target, const tagSequinSchemeSet& source);
// The three bytes and the entry list.
void CopyParmRecord(tagRhinestoneSchemeSet& target, const tagRhinestoneSchemeSet& source);
// The same without the lists, for records that lend or take over the entries instead.
void CopySequinSchemeValues(tagSequinSchemeSet& target, const tagSequinSchemeSet& source);
void CopyRhinestoneSchemeValues(tagRhinestoneSchemeSet& target, const tagRhinestoneSchemeSet& source);

// The scalars of the new underlay (both seam lines) and the towel switch of the stitch-type block.
void CopyUnderlayScalars(tagStitchTypeBlock& target, const tagStitchTypeBlock& source);

// Copies `source` into `target` by the source's input style: the head, the stitch type, the scalars and both
// connection blocks (the target keeps its outer m_nFilterShort and m_nHorizontal), then every record of the
// style's list, each ensured in the target and copied when the source holds it. The four caller values are
// stored from the arguments, never from the source. A target of another input style first releases its own
// style's records. With an editing state, a sequin or rhinestone set the source lacks is reset to the
// document's defaults.
void CopyKindRecord(tagStitchParmSet& target, const tagStitchParmSet& source, BYTE callerFlag2 = 0,
                    INT callerValue = 0, BYTE callerFlag1 = 0, INT stateValue = 0,
                    const tagDocEditState* editState = nullptr);

}  // namespace kuv
