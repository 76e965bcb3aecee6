// The table of Kuv record routines the kuv_records harness picks from.
#pragma once

#include <functional>
#include <iterator>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "kuv/geometry/fills/tatami_boundaries.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/group_index_lists.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/sequin.h"
#include "kuv/stitch/regionfill/engine_records.h"

namespace fuzz {

using namespace kuv;
using namespace kuv::regionfill;

struct KuvRecordContext {
  CArchive& ar;
  double& version;
  BYTE& full;
};

template <class Record, class Routine>
std::function<void(KuvRecordContext&)> One(Routine routine) {
  return [routine](KuvRecordContext& c) {
    auto record = std::make_unique<Record>();
    routine(record.get(), c);
  };
}

#define VERSIONED(Record, Routine) One<Record>([](Record* r, KuvRecordContext& c) { Routine(r, c.ar, c.version); })
#define PLAIN(Record, Routine) One<Record>([](Record* r, KuvRecordContext& c) { Routine(r, c.ar); })
#define EFFECT(Record, Routine) One<Record>([](Record* r, KuvRecordContext& c) { Routine(r, c.ar, c.version, c.full); })

// Each works in the archive's direction: the harness reads with it, make_seeds writes the seeds with it.
inline const std::function<void(KuvRecordContext&)> kKuvRecords[] = {
    [](KuvRecordContext& c) {
      DesignPointList points;
      SerializeSuDPointList(&points, c.ar, c.version);
    },
    [](KuvRecordContext& c) {
      CList<tagSTITCH_PT, tagSTITCH_PT> points;
      SerializeStitchPtList(&points, c.ar, c.version);
    },
    [](KuvRecordContext& c) {
      GroupIndexList groups;
      try {
        SerializeGroupIndexList(&groups, c.ar, c.version);
      } catch (...) {
        ClearGroupIndexList(&groups);
        throw;
      }
      ClearGroupIndexList(&groups);
    },
    [](KuvRecordContext& c) {
      TatamiBoundaryList list;
      BYTE owner = 0;
      try {
        SerializeTatamiBoundaries(c.ar, list, owner, c.version);
      } catch (...) {
        ClearTatamiBoundaries(list);
        throw;
      }
      ClearTatamiBoundaries(list);
    },
    VERSIONED(tagMidlineParm, SerializeMidlineParm),
    PLAIN(tagInlayParm, SerializeInlayParm),
    VERSIONED(tagTextParm, SerializeTextParm),
    VERSIONED(tagOuterLineParm, SerializeOuterLineParm),
    PLAIN(tagInnerLineParm, SerializeInnerLineParm),
    VERSIONED(tagRunParm, SerializeRunParm),
    VERSIONED(tagSatinParm, SerializeSatinParm),
    PLAIN(tagTatamiParm, SerializeTatamiParm),
    VERSIONED(tagGridParm, SerializeGridParm),
    PLAIN(tagEStitchParm, SerializeEStitchParm),
    VERSIONED(tagMotifParm, SerializeMotifParm),
    VERSIONED(tagTextureParm, SerializeTextureParm),
    PLAIN(tagLineParm, SerializeLineParm),
    PLAIN(tagContourParm, SerializeContourParm),
    VERSIONED(tagTowelParm, SerializeTowelParm),
    VERSIONED(tagSimpleTowelParm, SerializeSimpleTowelParmAsStored),
    VERSIONED(tagChongKongParm, SerializeChongKongParm),
    VERSIONED(tagCrossParm, SerializeCrossParm),
    VERSIONED(tagScrewParm, SerializeScrewParm),
    EFFECT(tagAutoJumpParm, SerializeAutoJumpParm),
    EFFECT(tagShortStitchParm, SerializeShortStitchParm),
    EFFECT(tagCompensateParm, SerializeCompensateParm),
    EFFECT(tagUnderlayParm, SerializeUnderlayParm),
    EFFECT(tagAngleEffectParm, SerializeAngleEffectParm),
    EFFECT(tagSawtoothParm, SerializeSawtoothParm),
    EFFECT(tagDegradeParm, SerializeDegradeParm),
    EFFECT(tagTextureEffectParm, SerializeTextureEffectParm),
    EFFECT(tagSequinSchemeSet, SerializeSequinSchemeSet),
    EFFECT(tagRhinestoneSchemeSet, SerializeRhinestoneSchemeSet),
    VERSIONED(tagSequinFormTable, SerializeSequinFormTable),
    VERSIONED(tagSequinFormSettings, SerializeSequinFormSettings),
    PLAIN(tagStitchType6Parm, SerializeLegacyType6Parm),
    PLAIN(tagStitchType8Parm, SerializeLegacyType8Parm),
    PLAIN(tagStitchType9Parm, SerializeLegacyType9Parm),
    EFFECT(tagEffectExtraParm, SerializeLegacyGroupedEffect),
    [](KuvRecordContext& c) {
      TowelDuanArray segments;
      SerializeDuanArray(c.ar, segments);
    },
    [](KuvRecordContext& c) {
      SequinFillDuanArray segments;
      SerializeDuanArray(c.ar, segments);
    },
    [](KuvRecordContext& c) {
      PtsInfoList vertices;
      SerializePtsInfoList(c.ar, vertices);
    },
    [](KuvRecordContext& c) {
      CDrawObject object;
      object.SerializeObject(c.ar, &c.version);
    },
};

#undef VERSIONED
#undef PLAIN
#undef EFFECT

}  // namespace fuzz
