// The dial sheet written as DXF with dxflib. Other readers accept a file of
// AutoCAD 2000 only with the whole skeleton: the tables (viewport, line
// types, layers, text styles, view, UCS, application, dimension style,
// block records), the model and paper space blocks, the entities and the
// objects.
#include "gui/hour_lines/sheet_dxf.h"

#include "gui/hour_lines/sheet_style.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/shared/file_writing.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr const char* TextStyle = "Sheet";
constexpr const char* BoldTextStyle = "SheetBold";
constexpr int ByLayer = 256;      // colour of an entity that takes its layer's
constexpr int WeightByLayer = -1;

const std::vector<DxfLayer> Layers = {
    {"FACE", 7, 50},     {"HOURLINES", 7, 35}, {"NOONLINE", 1, 70}, {"SUBSTYLE", 8, 25},
    {"DATELINES", 5, 30}, {"MARKERS", 7, 25},   {"LABELS", 7, 25},   {"LEGEND", 7, 25},
    {"ANALEMMAS", 7, 35}, {"OLDHOURS", 30, 30},   {"GNOMON", 7, 50},     {"GNOMONTAB", 7, 35},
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

// The drawing's extents in the file: every vertex and every text's cell.
struct Extents {
    double MinX = std::numeric_limits<double>::infinity(), MinY = std::numeric_limits<double>::infinity();
    double MaxX = -std::numeric_limits<double>::infinity(), MaxY = -std::numeric_limits<double>::infinity();

    void Add(QPointF p)
    {
        MinX = std::min(MinX, p.x());
        MinY = std::min(MinY, p.y());
        MaxX = std::max(MaxX, p.x());
        MaxY = std::max(MaxY, p.y());
    }
};

Extents ExtentsOf(const DialSheet& sheet)
{
    Extents extents;
    for (const SheetStroke& stroke : sheet.Strokes)
        for (const QPointF& p : stroke.Points)
            extents.Add(DxfPoint(sheet, p));
    for (const SheetText& text : sheet.Texts) {
        extents.Add(DxfPoint(sheet, text.TopLeft));
        extents.Add(DxfPoint(sheet, text.TopLeft + QPointF(SheetTextWidth(text.Text, text.Height, text.Bold), text.Height)));
    }
    if (extents.MinX > extents.MaxX)
        extents = {0, 0, 0, 0};
    return extents;
}

void WriteHeader(DL_Dxf& dxf, DL_WriterA& dw, const Extents& extents)
{
    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4);  // millimetres
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);  // metric
    dw.dxfString(9, "$EXTMIN");
    dw.coord(10, extents.MinX, extents.MinY);
    dw.dxfString(9, "$EXTMAX");
    dw.coord(10, extents.MaxX, extents.MaxY);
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

// The objects dxflib writes, each with the dictionary that owns it, as
// readers that check a file want: dxflib's own writeObjects leaves the
// owners out. The handles are dxflib's, which its block records and
// layouts refer to.
namespace objects {

constexpr int Root = 0xC, Groups = 0xD, PlotStyles = 0xE, NormalStyle = 0xF, LineStyles = 0x17, StandardLine = 0x18,
              PlotSettings = 0x19, Layouts = 0x1A, PaperLayout = 0x1E, ModelLayout = 0x22, PaperLayout0 = 0x26;
// The block records of the paper spaces and the model space.
constexpr int PaperBlock = 0x1B, ModelBlock = 0x1F, PaperBlock0 = 0x23;

void Begin(DL_WriterA& dw, const char* type, unsigned long handle, unsigned long owner)
{
    dw.dxfString(0, type);
    dw.dxfHex(5, static_cast<int>(handle));
    dw.dxfHex(330, static_cast<int>(owner));
}

void Dictionary(DL_WriterA& dw, unsigned long handle, unsigned long owner,
                const std::vector<std::pair<const char*, unsigned long>>& entries, bool hardOwner = true)
{
    Begin(dw, "DICTIONARY", handle, owner);
    dw.dxfString(100, "AcDbDictionary");
    if (hardOwner)
        dw.dxfInt(280, 0);
    dw.dxfInt(281, 1);
    for (const auto& [name, entry] : entries) {
        dw.dxfString(3, name);
        dw.dxfHex(350, static_cast<int>(entry));
    }
}

struct LayoutData {
    const char* Name;
    int Handle, Block;
    int TabOrder, PlotFlags, PaperUnits, PlotType;
    double LimitX, LimitY, Extent;
};

void Layout(DL_WriterA& dw, const LayoutData& l)
{
    Begin(dw, "LAYOUT", l.Handle, Layouts);
    dw.dxfString(100, "AcDbPlotSettings");
    dw.dxfString(1, "");
    dw.dxfString(2, "none_device");
    dw.dxfString(4, "");
    dw.dxfString(6, "");
    for (const int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141})
        dw.dxfReal(code, 0.0);
    dw.dxfReal(142, 1.0);
    dw.dxfReal(143, 1.0);
    dw.dxfInt(70, l.PlotFlags);
    dw.dxfInt(72, 0);
    dw.dxfInt(73, 0);
    dw.dxfInt(74, l.PaperUnits);
    dw.dxfString(7, "");
    dw.dxfInt(75, l.PlotType);
    dw.dxfReal(147, 1.0);
    dw.dxfReal(148, 0.0);
    dw.dxfReal(149, 0.0);
    dw.dxfString(100, "AcDbLayout");
    dw.dxfString(1, l.Name);
    dw.dxfInt(70, 1);
    dw.dxfInt(71, l.TabOrder);
    dw.coord(10, 0.0, 0.0);
    dw.coord(11, l.LimitX, l.LimitY);
    dw.coord(12, 0.0, 0.0, 0.0);
    dw.coord(14, l.Extent, l.Extent, l.Extent);
    dw.coord(15, -l.Extent, -l.Extent, -l.Extent);
    dw.dxfReal(146, 0.0);
    dw.coord(13, 0.0, 0.0, 0.0);
    dw.coord(16, 1.0, 0.0, 0.0);
    dw.coord(17, 0.0, 1.0, 0.0);
    dw.dxfInt(76, 0);
    dw.dxfHex(330, l.Block);
}

void Write(DL_WriterA& dw)
{
    // The variable dictionary and its two entries take the next handles.
    const unsigned long variables = dw.getNextHandle();
    const unsigned long hideText = variables + 1, dimensionsAssociated = variables + 2;
    dw.sectionObjects();
    Dictionary(dw, Root, 0,
               {{"ACAD_GROUP", Groups},
                {"ACAD_LAYOUT", Layouts},
                {"ACAD_MLINESTYLE", LineStyles},
                {"ACAD_PLOTSETTINGS", PlotSettings},
                {"ACAD_PLOTSTYLENAME", PlotStyles},
                {"AcDbVariableDictionary", variables}});
    Dictionary(dw, Groups, Root, {});
    Begin(dw, "ACDBDICTIONARYWDFLT", PlotStyles, Root);
    dw.dxfString(100, "AcDbDictionary");
    dw.dxfInt(281, 1);
    dw.dxfString(3, "Normal");
    dw.dxfHex(350, NormalStyle);
    dw.dxfString(100, "AcDbDictionaryWithDefault");
    dw.dxfHex(340, NormalStyle);
    Begin(dw, "ACDBPLACEHOLDER", NormalStyle, PlotStyles);
    Dictionary(dw, LineStyles, Root, {{"Standard", StandardLine}});
    Begin(dw, "MLINESTYLE", StandardLine, LineStyles);
    dw.dxfString(100, "AcDbMlineStyle");
    dw.dxfString(2, "STANDARD");
    dw.dxfInt(70, 0);
    dw.dxfString(3, "");
    dw.dxfInt(62, 256);
    dw.dxfReal(51, 90.0);
    dw.dxfReal(52, 90.0);
    dw.dxfInt(71, 2);
    for (const double offset : {0.5, -0.5}) {
        dw.dxfReal(49, offset);
        dw.dxfInt(62, 256);
        dw.dxfString(6, "BYLAYER");
    }
    Dictionary(dw, PlotSettings, Root, {});
    Dictionary(dw, Layouts, Root, {{"Layout1", PaperLayout}, {"Layout2", PaperLayout0}, {"Model", ModelLayout}}, false);
    Layout(dw, {"Layout1", PaperLayout, PaperBlock, 1, 688, 5, 16, 420.0, 297.0, 1e20});
    Layout(dw, {"Model", ModelLayout, ModelBlock, 0, 1712, 0, 0, 12.0, 9.0, 0.0});
    Layout(dw, {"Layout2", PaperLayout0, PaperBlock0, 2, 688, 5, 16, 12.0, 9.0, 0.0});
    // Dimensions associated with their objects; texts hidden by others shown.
    dw.dxfString(0, "DICTIONARY");
    dw.handle(5);
    dw.dxfHex(330, Root);
    dw.dxfString(100, "AcDbDictionary");
    dw.dxfInt(281, 1);
    dw.dxfString(3, "DIMASSOC");
    dw.dxfHex(350, static_cast<int>(dimensionsAssociated));
    dw.dxfString(3, "HIDETEXT");
    dw.dxfHex(350, static_cast<int>(hideText));
    for (const char* value : {"2", "1"}) {  // HIDETEXT, then DIMASSOC
        dw.dxfString(0, "DICTIONARYVAR");
        dw.handle(5);
        dw.dxfHex(330, static_cast<int>(variables));
        dw.dxfString(100, "DictionaryVariables");
        dw.dxfInt(280, 0);
        dw.dxfString(1, value);
    }
    dw.sectionEnd();
}

} // namespace objects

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
    // A leader belongs to its label: a cutting program skips both together.
    case SheetPen::Leader: return {"LABELS", "LABELS"};
    // The DXF file carries the dial only, never a moment's shadow or the chart.
    case SheetPen::Shadow:
    case SheetPen::ShadowBand:
    case SheetPen::Nodus:
    case SheetPen::NodusTrack:
    case SheetPen::ChartSun:
    case SheetPen::ChartNodus: return {"0", "0"};
    // The style plate's outline is cut; its tab may be cut or left; the
    // marks of its angles are read, like its labels.
    case SheetPen::GnomonPlate: return {"GNOMON", "LABELS"};
    case SheetPen::GnomonTab: return {"GNOMONTAB", "LABELS"};
    case SheetPen::AngleMark: return {"LABELS", "LABELS"};
    }
    return {"0", "0"};
}

QPointF DxfPoint(const DialSheet& sheet, QPointF sheetPoint)
{
    return {sheetPoint.x() - sheet.Face.left(), sheet.Face.bottom() - sheetPoint.y()};
}

namespace {

bool WriteSheetDxf(const DialSheet& sheet, const QString& fileName)
{
    DL_Dxf dxf;
    const std::unique_ptr<DL_WriterA> dw(dxf.out(QFile::encodeName(fileName).constData(), DL_Codes::AC1015));
    if (!dw || dw->openFailed())
        return false;
    WriteHeader(dxf, *dw, ExtentsOf(sheet));
    WriteTables(dxf, *dw);
    WriteBlocks(dxf, *dw);
    dw->sectionEntities();
    for (const SheetStroke& stroke : sheet.Strokes)
        WriteStroke(dxf, *dw, sheet, stroke);
    for (const SheetText& text : sheet.Texts)
        WriteText(dxf, *dw, sheet, text);
    dw->sectionEnd();
    objects::Write(*dw);
    dw->dxfEOF();
    dw->close();
    return QFileInfo(fileName).size() > 0;
}

} // namespace

bool SaveSheetDxf(const DialSheet& sheet, const QString& fileName)
{
    // dxflib writes to a name of its own.
    return WriteThroughTemporaryFile(fileName,
                                     [&sheet](const QString& temporary) { return WriteSheetDxf(sheet, temporary); });
}
