// The parameter blocks of the column kinds: satin, taper satin, jump satin, stereo, E-character and turning fill.
#include "plintor/stitch/objects/column_params.h"

#include <array>

#include "plintor/base/angles.h"
#include "plintor/base/block_archive.h"

namespace plintor {
namespace {

// The six sub-records of the satin-like blocks in their stored order.
void ColumnSubrecords(CBlockFields& io, tagDENSITY_PARA& density, tagSPLIT_PARA& split, tagRAIL_VAR_PARA& railVar,
                      tagUNDERLAY_PARA& underlay, tagAUX_SWITCH_PARA& auxSwitch, tagSATIN_EXTRA_PARA& satinExtra) {
  io.Sub(SerializeDensityPara, density)
      .Sub(SerializeSplitPara, split)
      .Sub(SerializeRailVarPara, railVar)
      .Sub(SerializeUnderlayPara, underlay)
      .Sub(SerializeAuxSwitchPara, auxSwitch)
      .Sub(SerializeSatinExtraPara, satinExtra);
}

// The satin defaults of the sub-records, and the global compensation.
template <class T>
void InitSatinParts(T& para) {
  InitDensityPara(para.density);
  InitSplitPara(para.split);
  InitRailVarPara(para.railVar, false);
  InitUnderlayPara(para.underlay);
  InitAuxSwitchPara(para.auxSwitch);
  InitSatinExtraPara(para.satinExtra);
  para.compensation = g_SysParaEmbroider.compensation;
}

template <std::size_t N>
std::array<BYTE, N> ReadImage(CArchive& ar) {
  std::array<BYTE, N> image;
  plat::wire::ReadBytes(ar, image.data(), UINT(N));
  return image;
}

}  // namespace

// ---- satin ------------------------------------------------------------------------------------------------------

tagSATIN_PARA& InitSatinPara(tagSATIN_PARA& para) {
  para.dMaxStep = 12.1;
  para.dMinStep = 0.5;
  para.nRepeat = 1;
  para.bIntervalRepeat = 0;
  InitSatinParts(para);
  return para;
}

void SerializeSatinPara(CArchive& ar, tagSATIN_PARA& para) {
  SerializeBlock(ar, u"tagSATIN_PARA", para, 2, [](CBlockFields& io, tagSATIN_PARA& p, int version) {
    io(p.dMaxStep, p.dMinStep, p.nRepeat);
    if (version >= 1) io(p.bIntervalRepeat);
    ColumnSubrecords(io, p.density, p.split, p.railVar, p.underlay, p.auxSwitch, p.satinExtra);
    if (version >= 2) io.Sub(SerializeCompensationPara, p.compensation);
  });
}

// ---- taper satin ------------------------------------------------------------------------------------------------

tagTASATIN_PARA& InitTASatinPara(tagTASATIN_PARA& para) {
  para.dMaxStep = 12.1;
  para.dMinStep = 0.5;
  para.nRepeat = 1;
  InitSatinParts(para);
  return para;
}

void SerializeTASatinPara(CArchive& ar, tagTASATIN_PARA& para) {
  SerializeBlock(ar, u"tagTASATIN_PARA", para, 1, [](CBlockFields& io, tagTASATIN_PARA& p, int version) {
    io(p.dMaxStep, p.dMinStep, p.nRepeat);
    ColumnSubrecords(io, p.density, p.split, p.railVar, p.underlay, p.auxSwitch, p.satinExtra);
    if (version >= 1) io.Sub(SerializeCompensationPara, p.compensation);
  });
}

// ---- jump satin -------------------------------------------------------------------------------------------------

tagJUMP_SATIN_PARA& InitJumpSatPara(tagJUMP_SATIN_PARA& para) {
  para.dMaxStep = 12.1;
  para.dMinStep = 0.5;
  para.dJumpStep = 6.0;
  InitDensityPara(para.density);
  InitRailVarPara(para.railVar, false);
  InitUnderlayPara(para.underlay);
  InitAuxSwitchPara(para.auxSwitch);
  InitSatinExtraPara(para.satinExtra);
  para.compensation = g_SysParaEmbroider.compensation;
  return para;
}

void SerializeJumpSatPara(CArchive& ar, tagJUMP_SATIN_PARA& para) {
  SerializeBlock(ar, u"tagJUMP_SATIN_PARA", para, 1, [](CBlockFields& io, tagJUMP_SATIN_PARA& p, int version) {
    io(p.dMaxStep, p.dMinStep, p.dJumpStep);
    io.Sub(SerializeDensityPara, p.density)
        .Sub(SerializeRailVarPara, p.railVar)
        .Sub(SerializeUnderlayPara, p.underlay)
        .Sub(SerializeAuxSwitchPara, p.auxSwitch)
        .Sub(SerializeSatinExtraPara, p.satinExtra);
    if (version >= 1) io.Sub(SerializeCompensationPara, p.compensation);
  });
}

// ---- stereo -----------------------------------------------------------------------------------------------------

tagSTEREO_PARA& InitStereoPara(tagSTEREO_PARA& para) {
  para.dMaxStep = 12.1;
  para.dMinStep = 0.5;
  para.dDensity = 0.5;
  para.nSegments = 3;
  InitAuxSwitchPara(para.auxSwitch);
  para.compensation = g_SysParaEmbroider.compensation;
  return para;
}

void SerializeStereoPara(CArchive& ar, tagSTEREO_PARA& para) {
  SerializeBlock(ar, u"tagSTEREO_PARA", para, 1, [](CBlockFields& io, tagSTEREO_PARA& p, int version) {
    if (version == 0) {
      // The old form: the block's first 48 bytes as they lay in memory.
      const auto image = ReadImage<48>(io.Archive());
      plat::wire::Reader r(image);
      r.Get(p.dMaxStep);
      r.Get(p.dMinStep);
      r.Get(p.dDensity);
      r.Get(p.nSegments);
      r.Skip(4);
      plat::WireTraits<tagAUX_SWITCH_PARA>::Read(r, p.auxSwitch);
    } else {
      io(p.dMaxStep, p.dMinStep, p.dDensity, p.nSegments);
    }
    io.Sub(SerializeAuxSwitchPara, p.auxSwitch);
    if (version >= 1) io.Sub(SerializeCompensationPara, p.compensation);
  });
}

// ---- E-character ------------------------------------------------------------------------------------------------

tagECHAR_PARA& InitECharPara(tagECHAR_PARA& para) {
  para.dDensity = 0.6;
  para.nSingleNum = 1;
  para.dStep = 2.0;
  para.dMaxStep = 12.1;
  para.dMinStep = 0.5;
  para.nRepeat = 1;
  InitAuxSwitchPara(para.auxSwitch);
  para.compensation = g_SysParaEmbroider.compensation;
  return para;
}

void SerializeECharPara(CArchive& ar, tagECHAR_PARA& para) {
  SerializeBlock(ar, u"tagECHAR_PARA", para, 1, [](CBlockFields& io, tagECHAR_PARA& p, int version) {
    if (version == 0) {
      // The old form: the block's first 64 bytes as they lay in memory.
      const auto image = ReadImage<64>(io.Archive());
      plat::wire::Reader r(image);
      r.Get(p.dDensity);
      r.Get(p.nSingleNum);
      r.Skip(4);
      r.Get(p.dStep);
      r.Get(p.dMaxStep);
      r.Get(p.dMinStep);
      r.Get(p.nRepeat);
      r.Skip(4);
      plat::WireTraits<tagAUX_SWITCH_PARA>::Read(r, p.auxSwitch);
    } else {
      io(p.dDensity, p.nSingleNum, p.dStep, p.dMaxStep, p.dMinStep, p.nRepeat);
    }
    io.Sub(SerializeAuxSwitchPara, p.auxSwitch);
    if (version >= 1) io.Sub(SerializeCompensationPara, p.compensation);
  });
}

// ---- turning fill -----------------------------------------------------------------------------------------------

tagTURNCEED_PARA& InitTurnCeedPara(tagTURNCEED_PARA& para) {
  para.dMaxStep = 12.1;
  para.dMinStep = 0.5;
  para.nBorderType = 0;
  para.nSpare = 0;
  para.dBorderMaxAngle = g_Pi / 10;
  para.dBorderMinStep = 0.8;
  InitSatinParts(para);
  return para;
}

void SerializeTurnCeedPara(CArchive& ar, tagTURNCEED_PARA& para) {
  SerializeBlock(ar, u"tagTURNCEED_PARA", para, 2, [](CBlockFields& io, tagTURNCEED_PARA& p, int version) {
    io(p.dMaxStep, p.dMinStep, p.nBorderType, p.nSpare);
    if (version >= 1) io(p.dBorderMaxAngle, p.dBorderMinStep);
    ColumnSubrecords(io, p.density, p.split, p.railVar, p.underlay, p.auxSwitch, p.satinExtra);
    if (version >= 2) io.Sub(SerializeCompensationPara, p.compensation);
  });
}

}  // namespace plintor
