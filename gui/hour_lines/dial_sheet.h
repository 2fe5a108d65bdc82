// The dial drawing laid out on a sheet, and its three ways out: painted
// (on screen and as SVG), printed at full size over as many sheets as it
// needs, and saved as a PDF page of its own size.
//
// Sheet coordinates are millimetres with the origin at the sheet's top-left
// corner and y growing downwards; the face with the labels that stand beyond
// its edge sits a margin in from the top-left corner and the legend follows
// below it. The printed sheets carry the face with those labels and place the
// legend where they leave room.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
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
    SheetPen Pen;  // only the colour
    bool InLegend = false;
};

struct LegendLine {
    QString Text;
    bool Bold;
};

struct DialSheet {
    QSizeF Size;       // mm
    QRectF Face;       // the face on the sheet
    QRectF Drawn;      // the face with the labels beyond its edge
    QPointF Foot;      // F on the sheet
    QString Title;
    std::vector<SheetStroke> Strokes;
    std::vector<SheetText> Texts;
    QRectF ScaleBar;   // the legend's 100 mm bar; empty when left out
    // The legend's lines in order, as they stand below the face (there as
    // texts marked InLegend).
    std::vector<LegendLine> Legend;
};

// Lays out `drawing` in the current language. The legend's scale bar is left
// out for the printed sheets, which carry one each.
DialSheet BuildDialSheet(const DialDrawing& drawing, bool withScaleBar = true);

// Moves everything on the sheet by `by` (mm).
void ShiftSheet(DialSheet& sheet, QPointF by);

// Paints the sheet with a painter whose units are millimetres; lines are at
// least `minPenWidth` wide (one screen pixel on screen).
void PaintSheet(QPainter& painter, const DialSheet& sheet, double minPenWidth = 0);

// Draws the sheet on a print canvas in colour, its top-left corner at (left,
// top) in page units; the legend's texts only when asked for. Given `only`
// (mm on the sheet), the lines and texts that stay clear of it are left
// out, for a canvas clipped to it.
void DrawSheetOnCanvas(PrintCanvas& canvas, const DialSheet& sheet, double left, double top, bool withLegend = true,
                       const QRectF& only = QRectF());

// How the face is cut into printed sheets: the part of each printable area
// that carries the drawing (page units), with margins around it for the crop
// marks and a strip below for the sheet's number and its 100 mm scale bar.
// Neighbouring sheets share a strip `overlap` mm wide. The tiles cover the
// face with a rim for its outline and the labels beyond its edge; a tile
// that would carry nothing but the face's edge is left out. The legend with
// a map of the printed sheets goes where a tile has room beside or below
// them, else on a sheet of its own.
struct SheetTiling {
    int Columns, Rows;
    int Left, Top, Width, Height;  // the drawing's part of every printed sheet
    double Overlap;                // mm
    QRectF Covered;                // mm on the dial sheet: the face with its rim and labels
    // Row by row, whether a tile is printed: it carries a line or a label of
    // the dial besides the face's edge, or the legend.
    std::vector<bool> Printed;
    int PrintedTiles;
    // The legend block, laid out for the printed sheets (mm, its own
    // top-left at 0, 0), and where it goes: on the tile (LegendRow,
    // LegendColumn) at LegendAt (mm on the dial sheet), or on a sheet of its
    // own after the tiles, scaled by LegendScale to fit.
    QSizeF LegendSize;
    double LegendWidth;  // mm the legend's lines are wrapped to
    bool LegendOwnSheet;
    int LegendRow, LegendColumn;
    QPointF LegendAt;
    double LegendScale;

    int Sheets() const { return PrintedTiles + (LegendOwnSheet ? 1 : 0); }
    bool IsPrinted(int row, int column) const { return Printed[row * Columns + column]; }
    // The sheet a printed tile is printed on, 1 .. PrintedTiles in the order
    // of the rows; 0 for a tile left out.
    int SheetOf(int row, int column) const;
    // A tile's part of the dial sheet, mm.
    QRectF Tile(int row, int column) const;
};
SheetTiling TileSheet(const DialSheet& sheet, int pageWidth, int pageHeight, double overlap = 0);

// The sheets TileSheet gives for this printable area (page units): what a
// print of it will take, known before it starts (milliseconds for a wall).
int SheetCount(const DialSheet& sheet, int pageWidth, int pageHeight, double overlap = 0);

// Called after each printed sheet with the sheets done and the sheets in
// all; false stops the print after that sheet.
using SheetProgress = std::function<bool(int done, int total)>;

// Prints the sheet at full size, row by row, one printed sheet per printed
// tile, and the legend where TileSheet puts it. False when `progress`
// stopped it; the job is not ended either way.
bool PrintSheetTiled(PrintCanvas& canvas, const DialSheet& sheet, double overlap = 0,
                     const SheetProgress& progress = nullptr);

// Saves the sheet as one PDF page of its own size, or as SVG whose width and
// height are in millimetres with a viewBox in millimetres. False when the
// file cannot be written.
bool SaveSheetPdf(const DialSheet& sheet, const QString& fileName);
bool SaveSheetSvg(const DialSheet& sheet, const QString& fileName);
