// The dial drawing laid out on a sheet, and its three ways out: painted
// (on screen and as SVG), printed at full size over as many sheets as it
// needs, and saved as a PDF page of its own size.
//
// Sheet coordinates are millimetres with the origin at the sheet's top-left
// corner and y growing downwards; the face sits a margin in from the top-left
// corner and the legend follows below it.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

#include "gui/hour_lines/sheet_style.h"
#include "hour_angles/dial_geometry.h"

class PrintCanvas;
class QPainter;


struct SheetStroke {
    SheetPen Pen;
    std::vector<QPointF> Points;
};

// A text by the top-left corner of its character cell; Height is that of the
// cell, as on the print canvas.
struct SheetText {
    QPointF TopLeft;
    double Height;
    bool Bold;
    QString Text;
    SheetPen Pen;  // only the colour on screen
};

struct DialSheet {
    QSizeF Size;       // mm
    QRectF Face;       // the face on the sheet
    QPointF Foot;      // F on the sheet
    QString Title;
    std::vector<SheetStroke> Strokes;
    std::vector<SheetText> Texts;
    QRectF ScaleBar;   // the legend's 100 mm bar; empty when left out
};

// Lays out `drawing` in the current language. The legend's scale bar is left
// out for the printed sheets, which carry one each.
DialSheet BuildDialSheet(const DialDrawing& drawing, bool withScaleBar = true);

// Paints the sheet with a painter whose units are millimetres; lines are at
// least `minPenWidth` wide (one screen pixel on screen).
void PaintSheet(QPainter& painter, const DialSheet& sheet, double minPenWidth = 0);

// Draws the sheet on a print canvas, its top-left corner at (left, top) in
// page units.
void DrawSheetOnCanvas(PrintCanvas& canvas, const DialSheet& sheet, double left, double top);

// How the sheet is cut into printed sheets: the part of each printable area
// that carries the drawing (page units), with margins around it for the crop
// marks and a strip below for the sheet's number and its 100 mm scale bar.
struct SheetTiling {
    int Columns, Rows;
    int Left, Top, Width, Height;  // the drawing's part of every printed sheet
};
SheetTiling TileSheet(const DialSheet& sheet, int pageWidth, int pageHeight);

// Prints the sheet at full size, row by row, one printed sheet per tile.
void PrintSheetTiled(PrintCanvas& canvas, const DialSheet& sheet);

// Saves the sheet as one PDF page of its own size, or as SVG whose width and
// height are in millimetres with a viewBox in millimetres. False when the
// file cannot be written.
bool SaveSheetPdf(const DialSheet& sheet, const QString& fileName);
bool SaveSheetSvg(const DialSheet& sheet, const QString& fileName);
