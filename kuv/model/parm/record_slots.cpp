#include "kuv/model/parm/record_slots.h"

#include "kuv/model/object_codes.h"

namespace kuv {
namespace {

using P = ParmSlot;

constexpr P kCopyManual[] = {P::AutoJump, P::SequinSchemes, P::RhinestoneSchemes};
constexpr P kCopyAdjust[] = {P::Run, P::Motif, P::Cross, P::AutoJump, P::SequinSchemes, P::RhinestoneSchemes};
constexpr P kCopyCentre[] = {P::Midline,     P::Run,          P::Satin,         P::Tatami,
                             P::EStitch,     P::Contour,      P::Texture,       P::Line,
                             P::AutoJump,    P::ShortStitch,  P::Compensate,    P::Underlay,
                             P::AngleEffect, P::Sawtooth,     P::Degrade,       P::TextureEffect,
                             P::SequinSchemes, P::RhinestoneSchemes, P::Zigzag};
constexpr P kCopyColumn[] = {P::Run,      P::Satin,       P::Zigzag,     P::Tatami,   P::CurveTatami,
                             P::EStitch,  P::Contour,     P::Texture,    P::Line,     P::AutoJump,
                             P::ShortStitch, P::Compensate, P::Underlay, P::Sawtooth, P::Degrade,
                             P::TextureEffect, P::SequinSchemes, P::RhinestoneSchemes};
constexpr P kCopyCompound[] = {P::ComplexFlag, P::Run,        P::Satin,       P::Tatami,   P::CurveTatami,
                               P::EStitch,     P::Motif,      P::Texture,     P::Grid,     P::Towel,
                               P::SimpleTowel, P::Zigzag,     P::ChongKong,   P::Screw,    P::AutoJump,
                               P::Compensate,  P::Underlay,   P::Sawtooth,    P::Degrade,  P::SequinSchemes,
                               P::RhinestoneSchemes};
constexpr P kCopyRace[] = {P::Run,      P::Satin,      P::Tatami,   P::EStitch, P::Motif,
                           P::Texture,  P::Grid,       P::Towel,    P::AutoJump, P::Compensate,
                           P::Underlay, P::Sawtooth,   P::Degrade,  P::SequinSchemes, P::RhinestoneSchemes};
constexpr P kCopyStar[] = {P::Satin, P::AutoJump};
constexpr P kCopyBranch[] = {P::Run, P::AutoJump};
constexpr P kCopyInlay[] = {P::Inlay, P::Satin, P::EStitch, P::AutoJump};
constexpr P kCopyRaw[] = {P::AutoJump};
constexpr P kCopyCombined[] = {P::Run,   P::Satin,       P::Tatami,     P::EStitch,  P::Texture, P::Line,
                               P::Screw, P::ShortStitch, P::Compensate, P::Sawtooth, P::AutoJump};
constexpr P kCopyText[] = {P::Text,    P::Run,  P::Satin,       P::Tatami,     P::EStitch,  P::Texture,
                           P::Line,    P::ShortStitch, P::Compensate, P::Sawtooth, P::AutoJump};

constexpr P kDefaultsCentre[] = {P::Midline,  P::Run,         P::Satin,       P::Tatami,     P::EStitch,
                                 P::Contour,  P::Texture,     P::Line,        P::Zigzag,     P::AutoJump,
                                 P::ShortStitch, P::Compensate, P::Underlay,  P::AngleEffect, P::Sawtooth,
                                 P::Degrade,  P::TextureEffect, P::SequinSchemes, P::RhinestoneSchemes};
constexpr P kDefaultsColumn[] = {P::Run,      P::Satin,       P::Tatami,     P::CurveTatami, P::EStitch,
                                 P::Contour,  P::Texture,     P::Line,       P::Zigzag,      P::AutoJump,
                                 P::ShortStitch, P::Compensate, P::Underlay, P::Sawtooth,    P::Degrade,
                                 P::TextureEffect, P::SequinSchemes, P::RhinestoneSchemes};
constexpr P kDefaultsCompound[] = {P::ComplexFlag, P::Run,       P::Satin,      P::Tatami,   P::CurveTatami,
                                   P::EStitch,     P::Motif,     P::Texture,    P::Grid,     P::Towel,
                                   P::SimpleTowel, P::Zigzag,    P::ChongKong,  P::Screw,    P::AutoJump,
                                   P::Compensate,  P::Underlay,  P::Sawtooth,   P::Degrade,  P::SequinSchemes,
                                   P::RhinestoneSchemes};
// The compound-fill records without the complex flag and curve tatami; also what a race set owns.
constexpr P kDefaultsRace[] = {P::Run,        P::Satin,      P::Tatami,   P::EStitch,  P::Motif,
                               P::Texture,    P::Grid,       P::Towel,    P::SimpleTowel, P::Zigzag,
                               P::ChongKong,  P::Screw,      P::AutoJump, P::Compensate, P::Underlay,
                               P::Sawtooth,   P::Degrade,    P::SequinSchemes, P::RhinestoneSchemes};
constexpr P kDefaultsCombined[] = {P::Run,      P::Satin,       P::Tatami,     P::EStitch, P::Texture, P::Line,
                                   P::Screw,    P::AutoJump,    P::ShortStitch, P::Compensate, P::Sawtooth};
constexpr P kDefaultsText[] = {P::Text,     P::Run,         P::Satin,      P::Tatami,  P::EStitch, P::Texture,
                               P::Line,     P::AutoJump,    P::ShortStitch, P::Compensate, P::Sawtooth};

}  // namespace

std::span<const ParmSlot> CopiedSlots(BYTE inputStyle) {
  switch (InputStyle(inputStyle)) {
    case InputStyle::Manual: return kCopyManual;
    case InputStyle::Adjust: return kCopyAdjust;
    case InputStyle::CentreLine: return kCopyCentre;
    case InputStyle::OppositeEdge:
    case InputStyle::DoubleEdge: return kCopyColumn;
    case InputStyle::CompoundFill: return kCopyCompound;
    case InputStyle::Race: return kCopyRace;
    case InputStyle::Star: return kCopyStar;
    case InputStyle::Branch: return kCopyBranch;
    case InputStyle::Inlay: return kCopyInlay;
    case InputStyle::RawStitches: return kCopyRaw;
    case InputStyle::Combined: return kCopyCombined;
    case InputStyle::Text: return kCopyText;
    default: return {};
  }
}

std::span<const ParmSlot> DefaultSlots(BYTE inputStyle) {
  switch (InputStyle(inputStyle)) {
    case InputStyle::Manual: return kCopyManual;
    case InputStyle::Adjust: return kCopyAdjust;
    case InputStyle::CentreLine: return kDefaultsCentre;
    case InputStyle::OppositeEdge:
    case InputStyle::DoubleEdge: return kDefaultsColumn;
    case InputStyle::CompoundFill: return kDefaultsCompound;
    case InputStyle::Race: return kDefaultsRace;
    case InputStyle::Star: return kCopyStar;
    case InputStyle::Branch: return kCopyBranch;
    case InputStyle::Inlay: return kCopyInlay;
    case InputStyle::RawStitches: return kCopyRaw;
    case InputStyle::Combined: return kDefaultsCombined;
    case InputStyle::Text: return kDefaultsText;
    default: return {};
  }
}

std::span<const ParmSlot> StyleSlots(BYTE inputStyle) {
  // The defaults create a superset of what the copy ensures for every style.
  return DefaultSlots(inputStyle);
}

}  // namespace kuv
