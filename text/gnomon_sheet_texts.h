// Texts of the style plate: its thickness in the drawing window and the
// drawing's legend, and the sheet of the plate to cut at full size.
// "%1", "%2" stand for values filled in by the program.
#pragma once

#include "text/texts.h"

inline constexpr int GnomonTextCount = 24;
extern const LangText GnomonTexts[GnomonTextCount];

enum GnomonTextRow {
    GnoThicknessLabel, GnoThicknessTip, GnoSheetButton, GnoSheetTip, GnoSheetTitle, GnoTip, GnoBase, GnoGnomon,
    GnoStyle, GnoCut, GnoTab, GnoThick, GnoParallel, GnoOrthogonal, GnoOffFace, GnoDrawingThick,
    GnoDrawingOrthogonal, GnoPrint, GnoSavePdf, GnoSaveSvg, GnoSaveDxf, GnoAngles, GnoBaseToF, GnoCutAtEdge
};
