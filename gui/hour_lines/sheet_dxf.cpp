// The dial sheet written as DXF with dxflib. Other readers accept a file of
// AutoCAD 2000 only with the whole skeleton: the tables (viewport, line
// types, layers, text styles, view, UCS, application, dimension style,
// block records), the model and paper space blocks, the entities and the
// objects.
#include "gui/hour_lines/sheet_dxf.h"

#include "gui/hour_lines/sheet_style.h"
#include "gui/printing/qt_print_canvas.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr const char* TextStyle = "Sheet";
constexpr const char* BoldTextStyle = "SheetBold";
constexpr int ByLayer = 256;      // colour of an entity that takes its layer's
constexpr int WeightByLayer = -1;

const std::vector<DxfLayer> Layers = {
    {"FACE", 7, 50},     {"HOURLINES", 7, 35}, {"NOONLINE", 1, 70}, {"SUBSTYLE", 8, 25},
    {"DATELINES", 5, 30}, {"MARKERS", 7, 25},   {"LABELS", 7, 25},   {"LEGEND", 7, 25},
    {"ANALEMMAS", 7, 35}, {"OLDHOURS", 30, 30},
};

// Readers accept only these line weights (hundredths of a millimetre).
constexpr int StandardLineWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                       53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

int StandardLineWeight(double widthMm)
{
    const double wanted = widthMm * 100;
    return *std::min_element(std::begin(StandardLineWeights), std::end(StandardLineWeights),
                             [wanted](int a, int b) { return std::fabs(a - wanted) < std::fabs(b - wanted); });
}

// Texts in ASCII with every other character as \U+XXXX, which readers of
// AutoCAD 2000 files understand whatever code page they assume.
std::string DxfText(const QString& text)
{
    std::string out;
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else if (c <= 0xFFFF) {
            char escaped[12];
            std::snprintf(escaped, sizeof escaped, "\\U+%04X", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += '?';
        }
    }
    return out;
}

// The baseline and the capitals of the sheet's font, as parts of the
// height of its character cell (the height a sheet text gives).
struct FontProportions {
    double Ascent, CapHeight;
};

FontProportions ProportionsOf(bool bold)
{
    const QFont font = SheetFont(bold, 1000);
    const double cell = CellHeight(font);
    const QFontMetricsF metrics(font);
    return {metrics.ascent() / cell, metrics.capHeight() / cell};
}

QRectF Extent(const DialSheet& sheet)
{
    QRectF extent;
    const auto add = [&extent, &sheet](QPointF sheetPoint) {
        const QPointF p = DxfPoint(sheet, sheetPoint);
        extent = extent.isNull() ? QRectF(p, QSizeF(0, 0)) : extent.united(QRectF(p, QSizeF(0, 0)));
    };
    for (const SheetStroke& stroke : sheet.Strokes)
        for (const QPointF& p : stroke.Points)
            add(p);
    for (const SheetText& text : sheet.Texts) {
        add(text.TopLeft);
        add(text.TopLeft + QPointF(SheetTextWidth(text.Text, text.Height, text.Bold), text.Height));
    }
    return extent;
}

void WriteHeader(DL_Dxf& dxf, DL_WriterA& dw, const QRectF& extent)
{
    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4);  // millimetres
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);  // metric
    dw.dxfString(9, "$EXTMIN");
    dw.coord(10, extent.left(), extent.top());
    dw.dxfString(9, "$EXTMAX");
    dw.coord(10, extent.right(), extent.bottom());
    dw.sectionEnd();
}

void WriteTables(DL_Dxf& dxf, DL_WriterA& dw)
{
    dw.sectionTables();
    dxf.writeVPort(dw);

    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw.tableEnd();

    dw.tableLayers(static_cast<int>(Layers.size()) + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 25, "CONTINUOUS", 1.0));
    for (const DxfLayer& layer : Layers)
        dxf.writeLayer(dw, DL_LayerData(layer.Name, 0),
                       DL_Attributes("", layer.Colour, layer.LineWeight, "CONTINUOUS", 1.0));
    dw.tableEnd();

    // The sheet's own face, for readers that have it.
    dw.tableStyle(3);
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dxf.writeStyle(dw, DL_StyleData(TextStyle, 0, 0.0, 1.0, 0.0, 0, 2.5, "FreeSans.ttf", ""));
    dxf.writeStyle(dw, DL_StyleData(BoldTextStyle, 0, 0.0, 1.0, 0.0, 0, 2.5, "FreeSansBold.ttf", ""));
    dw.tableEnd();

    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 2.5, 0.625, 0.625, 0.625, 2.5);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();
}

void WriteBlocks(DL_Dxf& dxf, DL_WriterA& dw)
{
    dw.sectionBlocks();
    for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, name);
    }
    dw.sectionEnd();
}

// A stroke as a polyline; one that returns to its start as a closed one,
// so that a cutting program sees a contour.
void WriteStroke(DL_Dxf& dxf, DL_WriterA& dw, const DialSheet& sheet, const SheetStroke& stroke)
{
    std::vector<QPointF> points = stroke.Points;
    if (points.size() < 2)
        return;
    const bool closed = points.size() > 3 && points.front() == points.back();
    if (closed)
        points.pop_back();
    const DL_Attributes attributes(DxfLayersOf(stroke.Pen).Lines, ByLayer,
                                   StandardLineWeight(StyleOf(stroke.Pen).Width), "BYLAYER", 1.0);
    dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(points.size()), 0, 0, closed ? 1 : 0), attributes);
    for (const QPointF& p : points) {
        const QPointF q = DxfPoint(sheet, p);
        dxf.writeVertex(dw, DL_VertexData(q.x(), q.y()));
    }
    dxf.writePolylineEnd(dw);
}

// Left-aligned on the baseline, as high as the sheet's capitals.
void WriteText(DL_Dxf& dxf, DL_WriterA& dw, const DialSheet& sheet, const SheetText& text)
{
    const FontProportions font = ProportionsOf(text.Bold);
    const QPointF at = DxfPoint(sheet, text.TopLeft + QPointF(0, text.Height * font.Ascent));
    const DL_Attributes attributes(DxfLayersOf(text.Pen).Texts, ByLayer, WeightByLayer, "BYLAYER", 1.0);
    dxf.writeText(dw,
                  DL_TextData(at.x(), at.y(), 0, at.x(), at.y(), 0, text.Height * font.CapHeight, 1.0, 0, 0, 0,
                              DxfText(text.Text), text.Bold ? BoldTextStyle : TextStyle, 0),
                  attributes);
}

} // namespace

const std::vector<DxfLayer>& DxfLayers() { return Layers; }

// The one place that says where each kind of line and text goes: a new kind
// of the sheet gets its row here (the compiler warns of a missing one).
DxfPenLayers DxfLayersOf(SheetPen pen)
{
    switch (pen) {
    case SheetPen::Face: return {"FACE", "LABELS"};
    case SheetPen::Hour: return {"HOURLINES", "LABELS"};
    case SheetPen::PartHour: return {"HOURLINES", "LABELS"};
    case SheetPen::Noon: return {"NOONLINE", "LABELS"};
    case SheetPen::Substyle: return {"SUBSTYLE", "LABELS"};
    case SheetPen::DateLine: return {"DATELINES", "LABELS"};
    case SheetPen::Marker: return {"MARKERS", "MARKERS"};
    case SheetPen::ScaleBar: return {"LEGEND", "LEGEND"};
    case SheetPen::Tick: return {"LEGEND", "LEGEND"};
    case SheetPen::Legend: return {"LEGEND", "LEGEND"};
    // The figure-eights of mean and zone time are the hour lines of such a
    // dial; noon's among them too, so that one layer holds the whole set.
    case SheetPen::AnalemmaDecemberToJune:
    case SheetPen::AnalemmaJuneToDecember:
    case SheetPen::NoonAnalemmaDecemberToJune:
    case SheetPen::NoonAnalemmaJuneToDecember: return {"ANALEMMAS", "LABELS"};
    case SheetPen::ZodiacLine:
    case SheetPen::MonthLine:
    case SheetPen::CustomDateLine: return {"DATELINES", "LABELS"};
    case SheetPen::ItalianHour:
    case SheetPen::BabylonianHour: return {"OLDHOURS", "LABELS"};
    }
    return {"0", "0"};
}

QPointF DxfPoint(const DialSheet& sheet, QPointF sheetPoint)
{
    return {sheetPoint.x() - sheet.Face.left(), sheet.Face.bottom() - sheetPoint.y()};
}

bool SaveSheetDxf(const DialSheet& sheet, const QString& fileName)
{
    DL_Dxf dxf;
    const std::unique_ptr<DL_WriterA> dw(dxf.out(QFile::encodeName(fileName).constData(), DL_Codes::AC1015));
    if (!dw || dw->openFailed())
        return false;
    WriteHeader(dxf, *dw, Extent(sheet));
    WriteTables(dxf, *dw);
    WriteBlocks(dxf, *dw);
    dw->sectionEntities();
    for (const SheetStroke& stroke : sheet.Strokes)
        WriteStroke(dxf, *dw, sheet, stroke);
    for (const SheetText& text : sheet.Texts)
        WriteText(dxf, *dw, sheet, text);
    dw->sectionEnd();
    dxf.writeObjects(*dw);
    dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    dw->close();
    return QFileInfo(fileName).size() > 0;
}
