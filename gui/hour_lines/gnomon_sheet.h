// The style plate as a maker cuts it, on a sheet of its own at full size:
// the triangle S–F–tip in the plane of style and sub-style, with the style
// height at S, the right angle at F, the lengths SF, gnomon and style in
// mm, and a tab below SF to set into a slot of the face (dashed: it may be
// cut off). Printed 1:1 over as many sheets as it needs like the dial's
// sheet, or saved as PDF, SVG or DXF (the outline on the layer GNOMON, the
// tab on GNOMONTAB). A style parallel or orthogonal to the face has no
// such triangle: the sheet says so instead.
//
// The sheet is a DialSheet: its Face is the plate's bounding box without
// the tab, so that the DXF's origin is the plate's lower-left corner (S, or
// where the plate meets the face's edge when S lies off the face), its
// Foot is F.
#pragma once

#include <QString>

#include "gui/hour_lines/dial_sheet.h"
#include "hour_angles/dial_geometry.h"

// The plate's shape in its own plane, mm: x along the sub-style from the
// plate's start (S, or the face's edge when S lies off it) to F, y up along
// the gnomon. The plate is the polygon Start, F, Tip, StyleAtStart (the
// last equal to Start when the plate begins at S).
struct GnomonPlate {
    bool Drawn;             // false for a style parallel or orthogonal to the face
    double StyleHeight;     // degrees, 0 .. 90
    double SF;              // mm from S to F
    double Gnomon;          // mm from F to the tip
    double Style;           // mm from S to the tip
    bool StartsAtS;         // S on the face: the plate is the triangle S, F, tip
    double Base;            // mm from the plate's start to F
    double StartHeight;     // mm, the style above the plate's start (0 at S)
    double TabDepth;        // mm below the base; 0 when the plate is not drawn
    double TabFrom, TabTo;  // mm along the base where the tab meets it
    double Thickness;       // mm
};

GnomonPlate GnomonPlateOf(const DialDrawing& drawing);

// Lays the plate out in the current language; the legend's scale bar is
// left out for the printed sheets, which carry one each.
DialSheet BuildGnomonSheet(const DialDrawing& drawing, bool withScaleBar = true);

// The ways out of the plate's sheet, as the dial sheet's: one PDF page of
// its own size, SVG in millimetres, DXF in millimetres at full size. False
// when the file cannot be written.
bool SaveGnomonPdf(const DialSheet& sheet, const QString& fileName);
bool SaveGnomonSvg(const DialSheet& sheet, const QString& fileName);
bool SaveGnomonDxf(const DialSheet& sheet, const QString& fileName);
