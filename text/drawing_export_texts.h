// Texts of the drawing's ways out for workshops: the DXF file and the
// coordinates for laying the dial out by hand, printed or saved as CSV.
// "%1", "%2" stand for values filled in by the program.
#pragma once

#include "text/texts.h"

inline constexpr int ExportTextCount = 36;
extern const LangText ExportTexts[ExportTextCount];

enum ExportTextRow {
    ExpSaveDxf, ExpDxfFilter, ExpSaveDxfTip, ExpCoordinates, ExpCoordinatesTip, ExpWindowTitle,
    ExpListTitle, ExpAxes, ExpColumnLine, ExpColumnPoint, ExpColumnX, ExpColumnY, ExpStylePoint,
    ExpStylePointWhere, ExpStylePointOutside, ExpHourLine, ExpStartAtS, ExpStartNearS, ExpStartAtEdge,
    ExpStartOnDateLine, ExpEndAtEdge, ExpEndOnDateLine, ExpDateLine, ExpOnHourLine, ExpPrint, ExpPrintTip,
    ExpSaveCsv, ExpSaveCsvTip, ExpCsvFilter, ExpPageNumber, ExpFigureEight, ExpDateOnDateLine, ExpOnFigureEight,
    ExpEightsWhole, ExpEightsDecemberToJune, ExpEightsJuneToDecember
};
