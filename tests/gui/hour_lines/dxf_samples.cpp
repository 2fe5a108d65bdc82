// Writes the drawings of a few dials as DXF files, each with a JSON file of
// what another reader should find in it: the face, F and S in the file's
// coordinates, and the hour-line table's angles of the lines drawn. The
// readers' checks (dxf_readback.py, dxf_librecad.cmake) run it first:
//   dxf_samples <folder>
#include "core/dial_parameters.h"
#include "gui/hour_lines/dial_sheet.h"
#include "gui/hour_lines/sheet_dxf.h"
#include "hour_angles/dial_angles.h"
#include "hour_angles/dial_geometry.h"
#include "sun/sun_year.h"
#include "text/texts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <optional>

namespace {

struct Sample {
    const char* Name;
    DialType Type;
    double Latitude, Declination, Inclination;
    int Interval;
    bool LongCorrection;
    DrawingOptions Options;
};

DrawingOptions Face(double width, double height, Point2 foot, double gnomon)
{
    DrawingOptions options;
    options.FaceWidth = width;
    options.FaceHeight = height;
    options.FootCentred = false;
    options.Foot = foot;
    options.GnomonLength = gnomon;
    return options;
}

// The same declining wall with figure-eights of zone time, the zodiac's
// lines, a day of its own and Italian hours.
DrawingOptions Calendar(DrawingOptions options)
{
    options.Calendar.Time = DrawingTime::Zone;
    options.Calendar.DateLines = DateLineSet::Zodiac;
    options.Calendar.CustomDateOn = true;
    options.Calendar.CustomMonth = 8;
    options.Calendar.CustomDay = 15;
    options.Calendar.OldHours = OldHourCount::Italian;
    options.Calendar.Year = 2026;
    return options;
}

// A declining wall every quarter hour in zone time, a horizontal dial, an
// inclining one with S off the face, a wall facing east whose style lies
// in the face, and a wall with the calendar's curves.
const Sample Samples[] = {
    {"declining_wall", DialType::Vertical, 47.25, -26, 90, 2, true, Face(600, 500, {300, 340}, 100)},
    {"horizontal", DialType::Horizontal, 52.5, 0, 0, 0, false, Face(700, 500, {350, 150}, 80)},
    {"inclining_s_off_face", DialType::Inclining, 47.25, 20, 60, 1, false, Face(500, 300, {250, 40}, 120)},
    {"east_wall", DialType::Vertical, 47.25, -90, 90, 0, false, Face(800, 600, {400, 300}, 100)},
    {"calendar_wall", DialType::Vertical, 47.25, -26, 90, 0, true, Calendar(Face(600, 500, {300, 340}, 100))},
};

QJsonArray Pair(QPointF p) { return {p.x(), p.y()}; }

QJsonObject Expectations(const Sample& sample, const DialParameters& dial, const DialDrawing& drawing,
                         const DialSheet& sheet)
{
    const DialAngleSet table = ComputeDialAngles(dial);
    QJsonArray lines;
    for (const DrawnHourLine& line : drawing.HourLines)
        for (const HourLine& row : table.Lines)
            if (row.Hour == line.Hour && row.Minute == line.Minute)
                lines.append(QJsonObject{{"label", QString::fromStdString(line.Label)},
                                         {"angle", row.Angle},
                                         {"whole", line.Minute == 0},
                                         {"noon", line.Noon}});
    const GnomonGeometry& g = drawing.Gnomon;
    const QPointF stylePoint = DxfPoint(sheet, sheet.Foot + QPointF(g.StylePoint.X, -g.StylePoint.Y));
    int datePieces = 0;
    for (const DayCurve* curve : {&drawing.Equinox, &drawing.SummerSolstice, &drawing.WinterSolstice})
        datePieces += static_cast<int>(curve->Pieces.size());
    for (const DrawnDateLine& line : drawing.DateLines)
        datePieces += static_cast<int>(line.Pieces.size());
    QJsonArray calendarLayers;
    if (!drawing.Analemmas.empty())
        calendarLayers.append("ANALEMMAS");
    if (!drawing.OldHours.empty())
        calendarLayers.append("OLDHOURS");
    return {{"name", sample.Name},
            {"horizontal", dial.Type == DialType::Horizontal},
            {"latitude", dial.Latitude},
            {"face", Pair({drawing.FaceWidth, drawing.FaceHeight})},
            {"foot", Pair(DxfPoint(sheet, sheet.Foot))},
            {"parallel", g.StyleParallel},
            {"style_point", Pair(stylePoint)},
            {"style_point_on_face", drawing.StylePointOnFace},
            {"date_pieces", datePieces},
            {"calendar_layers", calendarLayers},
            {"title", sheet.Title},
            {"lines", lines}};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dxf_samples <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    SetCurrentLanguage(Language::English);
    for (const Sample& sample : Samples) {
        DialParameters dial = MakeDialParameters(DefaultDialData(), DefaultDialType, DefaultStartHour, DefaultEndHour);
        dial.Type = sample.Type;
        dial.Latitude = sample.Latitude;
        dial.Declination = sample.Declination;
        dial.Inclination = sample.Inclination;
        dial.IntervalIndex = sample.Interval;
        dial.LongCorrection = sample.LongCorrection;
        const std::optional<SunYear> sun =
            NeedsSunYear(sample.Options.Calendar) ? std::optional<SunYear>(sample.Options.Calendar.Year) : std::nullopt;
        const DialDrawing drawing = BuildDialDrawing(dial, sample.Options, sun ? &*sun : nullptr);
        const DialSheet sheet = BuildDialSheet(drawing);
        const QString stem = folder.filePath(QString::fromLatin1(sample.Name));
        if (!SaveSheetDxf(sheet, stem + ".dxf"))
            return 1;
        QFile json(stem + ".json");
        if (!json.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        json.write(QJsonDocument(Expectations(sample, dial, drawing, sheet)).toJson());
        std::printf("%s.dxf\n", qPrintable(stem));
    }
    return 0;
}
