// The dial sheet as a CAD file: DXF of AutoCAD 2000 written with dxflib, in
// millimetres at full size with the origin at the face's lower-left corner
// and y up, one layer per kind of line so that a cutting or engraving
// program can cut, engrave or skip each kind.
#pragma once

#include <QPointF>
#include <QString>

#include <string>
#include <vector>

#include "gui/hour_lines/dial_sheet.h"

struct DxfLayer {
    const char* Name;
    int Colour;      // AutoCAD colour index
    int LineWeight;  // hundredths of a millimetre
};

// The layers of the file, in its order.
const std::vector<DxfLayer>& DxfLayers();

// The layers of a kind's lines and of its texts.
struct DxfPenLayers {
    const char* Lines;
    const char* Texts;
};
DxfPenLayers DxfLayersOf(SheetPen pen);

// A point of the sheet (mm, y down) in the file (mm from the face's
// lower-left corner, y up).
QPointF DxfPoint(const DialSheet& sheet, QPointF sheetPoint);

// Writes the sheet's lines as polylines and its texts as TEXT with their
// capital height in mm; false when the file cannot be written.
bool SaveSheetDxf(const DialSheet& sheet, const QString& fileName);
