// The dial drawing laid out on its sheet: the face, the lines, the markers
// F and S, the labels and the legend below the face.
#include "gui/hour_lines/dial_sheet.h"

#include "gui/hour_lines/sheet_labels.h"
#include "gui/hour_lines/sheet_style.h"
#include "hour_angles/dial_coordinates.h"
#include "text/texts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

QString Tr(int row) { return QString::fromStdString(DrawingText(row)); }
QString Fixed(double value, int decimals)
{
    // No "-0.0" for a value that rounds to zero.
    const double rounded = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

std::vector<QPointF> Circle(QPointF centre, double radius)
{
    std::vector<QPointF> points;
    constexpr int Steps = 48;
    for (int i = 0; i <= Steps; ++i) {
        const double a = 2 * std::numbers::pi * i / Steps;
        points.push_back(centre + QPointF(radius * std::cos(a), radius * std::sin(a)));
    }
    return points;
}

void AddScaleBar(DialSheet& sheet, QPointF left, double textHeight)
{
    sheet.Strokes.push_back({SheetPen::ScaleBar, {left, left + QPointF(ScaleBarLength, 0)}});
    const double below = left.y() + ScaleBarThickness / 2;
    for (int mm = 0; mm <= 100; mm += 10)
        sheet.Strokes.push_back(
            {SheetPen::Tick, {QPointF(left.x() + mm, below), QPointF(left.x() + mm, below + (mm % 50 == 0 ? 3 : 1.5))}});
    const double y = below + 3.5;
    const QString zero = QStringLiteral("0"), fifty = QStringLiteral("50"), full = Tr(DrawScaleLabel);
    sheet.Texts.push_back({QPointF(left.x() - SheetTextWidth(zero, textHeight, false) / 2, y), textHeight, false, zero,
                           SheetPen::Tick});
    sheet.Texts.push_back({QPointF(left.x() + 50 - SheetTextWidth(fifty, textHeight, false) / 2, y), textHeight,
                           false, fifty, SheetPen::Tick});
    sheet.Texts.push_back({QPointF(left.x() + 100 - SheetTextWidth(QStringLiteral("100"), textHeight, false) / 2, y),
                           textHeight, false, full, SheetPen::Tick});
    sheet.ScaleBar = QRectF(left.x(), left.y() - ScaleBarThickness / 2, ScaleBarLength, ScaleBarThickness);
}

double Longest(const std::vector<Polyline>& pieces, std::size_t& index)
{
    double best = -1;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        double length = 0;
        for (std::size_t k = 1; k < pieces[i].size(); ++k)
            length += std::hypot(pieces[i][k].X - pieces[i][k - 1].X, pieces[i][k].Y - pieces[i][k - 1].Y);
        if (length > best) {
            best = length;
            index = i;
        }
    }
    return best;
}

// Sheet coordinates of a point in face coordinates.
QPointF SheetPoint(const DialSheet& sheet, Point2 facePoint)
{
    return {sheet.Foot.x() + facePoint.X, sheet.Foot.y() - facePoint.Y};
}

} // namespace

DialSheet BuildDialSheet(const DialDrawing& d, bool withScaleBar)
{
    DialSheet sheet;
    const double width = d.FaceWidth, height = d.FaceHeight;
    // Labels grow with the face, so that a wall-sized dial still reads; the
    // legend is sized for reading the template, not the dial.
    const double hourHeight = std::clamp(std::min(width, height) / 28, 3.0, 40.0);
    const double partHeight = hourHeight * 0.65;
    const double dateHeight = hourHeight * 0.6;
    const double legendHeight = std::clamp(std::max(width, height) / 90, 3.5, 20.0);
    const double margin = std::max(6.0, 1.5 * legendHeight);
    sheet.Face = QRectF(margin, margin, width, height);
    sheet.Foot = QPointF(margin + d.Foot.X, margin + height - d.Foot.Y);
    const auto at = [&](Point2 p) { return SheetPoint(sheet, p); };
    const GnomonGeometry& g = d.Gnomon;

    sheet.Strokes.push_back({SheetPen::Face,
                             {sheet.Face.topLeft(), sheet.Face.topRight(), sheet.Face.bottomRight(),
                              sheet.Face.bottomLeft(), sheet.Face.topLeft()}});

    // Lines that labels may interrupt, in drawing order.
    std::vector<SheetStroke> lines;
    if (d.HasSubstyle)
        lines.push_back({SheetPen::Substyle, {at(d.SubstyleFrom), at(d.SubstyleTo)}});
    const DayCurve* curves[] = {&d.SummerSolstice, &d.Equinox, &d.WinterSolstice};
    for (const DayCurve* curve : curves)
        for (const Polyline& piece : curve->Pieces) {
            SheetStroke stroke{SheetPen::DateLine, {}};
            for (const Point2& p : piece)
                stroke.Points.push_back(at(p));
            lines.push_back(std::move(stroke));
        }
    for (const DrawnHourLine& line : d.HourLines) {
        const SheetPen pen = line.Noon ? SheetPen::Noon : (line.Minute == 0 ? SheetPen::Hour : SheetPen::PartHour);
        lines.push_back({pen, {at(HourLineStart(d, line)), at(line.To)}});
    }

    // Markers: F with a cross, S as a ring.
    const double radius = std::clamp(hourHeight * 0.18, 1.2, 6.0);
    LabelPlacer labels(sheet, sheet.Face.adjusted(0.5, 0.5, -0.5, -0.5));
    const QPointF foot = sheet.Foot;
    sheet.Strokes.push_back({SheetPen::Marker, Circle(foot, radius)});
    sheet.Strokes.push_back({SheetPen::Marker, {foot - QPointF(1.6 * radius, 0), foot + QPointF(1.6 * radius, 0)}});
    sheet.Strokes.push_back({SheetPen::Marker, {foot - QPointF(0, 1.6 * radius), foot + QPointF(0, 1.6 * radius)}});
    labels.Reserve(QRectF(foot - QPointF(1.6 * radius, 1.6 * radius), QSizeF(3.2 * radius, 3.2 * radius)));
    const QPointF stylePoint = at(g.StylePoint);
    // An orthogonal style meets the face at F itself.
    const bool markS = d.StylePointOnFace && !g.StyleOrthogonal;
    if (markS) {
        sheet.Strokes.push_back({SheetPen::Marker, Circle(stylePoint, radius)});
        labels.Reserve(QRectF(stylePoint - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)));
    }

    // Directions on the sheet (y down) along and across the sub-style.
    const QPointF along(g.SubstyleDirection.X, -g.SubstyleDirection.Y);
    const QPointF across = along.isNull() ? QPointF(1, 0) : QPointF(-along.y(), along.x());
    const QPointF diagonal(0.7071, -0.7071);
    const double offset = radius + hourHeight * 0.5;
    // S's letter behind S, where no hour line runs; F's beside the sub-style.
    if (markS)
        labels.AtOneOf({stylePoint - along * (offset + hourHeight * 0.3), stylePoint + across * (offset + hourHeight * 0.3),
                        stylePoint - across * (offset + hourHeight * 0.3)},
                       Tr(DrawStyleMark), hourHeight, true);
    labels.AtOneOf({foot + across * (offset + hourHeight * 0.3), foot - across * (offset + hourHeight * 0.3),
                    foot + diagonal * (offset + hourHeight * 0.5), foot - diagonal * (offset + hourHeight * 0.5)},
                   Tr(DrawFootMark), hourHeight, true);

    // Hour labels at the outer ends of their lines: the whole hours first,
    // then the date lines, then the parts of hours where there is room.
    const auto hourLabels = [&](bool whole) {
        for (const DrawnHourLine& line : d.HourLines) {
            if ((line.Minute == 0) != whole)
                continue;
            const double h = whole ? hourHeight : partHeight;
            const SheetPen pen = line.Noon ? SheetPen::Noon : SheetPen::Hour;
            // The parts of hours keep to the edge rather than drift into the face.
            labels.Along({at(line.To), at(line.From)}, h * 0.3, QString::fromStdString(line.Label), h, line.Noon, pen,
                         whole, whole ? std::numeric_limits<double>::infinity() : 6 * h);
        }
    };
    hourLabels(true);
    const int dateRows[] = {DrawJuneLabel, DrawEquinoxLabel, DrawDecemberLabel};
    for (int i = 0; i < 3; ++i) {
        std::size_t index = 0;
        if (Longest(curves[i]->Pieces, index) <= 0)
            continue;
        std::vector<QPointF> path;
        for (const Point2& p : curves[i]->Pieces[index])
            path.push_back(at(p));
        const std::vector<QPointF> reversed(path.rbegin(), path.rend());
        const QString text = Tr(dateRows[i]);
        if (!labels.Along(reversed, dateHeight * 0.3, text, dateHeight, false, SheetPen::DateLine, false))
            labels.Along(path, dateHeight * 0.3, text, dateHeight, false, SheetPen::DateLine, false);
    }
    hourLabels(false);
    if (d.HasSubstyle && !g.StyleParallel) {
        const QString text = Tr(DrawStyleHeightLabel).arg(Fixed(std::fabs(g.StyleHeight), 2));
        const double h = partHeight;
        if (!labels.Along({foot, at(d.SubstyleTo)}, offset + h, text, h, false, SheetPen::Substyle, false))
            labels.Along({foot, at(d.SubstyleFrom)}, offset + h, text, h, false, SheetPen::Substyle, false);
    }

    for (const SheetStroke& line : lines)
        for (std::vector<QPointF>& piece : CutOut(line.Points, labels.KnockOuts()))
            sheet.Strokes.push_back({line.Pen, std::move(piece)});

    // The legend below the face.
    const DialParameters& dial = d.Dial;
    sheet.Title = Tr(DrawSheetTitle).arg(QString::fromStdString(GeneralText(6 + DialTypeIndex(dial.Type))));
    const FacePose pose = FacePoseOf(dial);
    std::vector<std::pair<QString, bool>> legend = {
        {sheet.Title, true},
        {Tr(DrawSiteLine).arg(Fixed(dial.Latitude, 2), Fixed(pose.Declination, 2), Fixed(pose.Inclination, 2)), false},
        {dial.LongCorrection ? Tr(DrawZoneTime).arg(Fixed(dial.Longitude, 2), Fixed(dial.ZoneMeridian, 2))
                             : Tr(DrawApparentTime),
         false},
        {Tr(DrawFaceLine).arg(Fixed(width, 1), Fixed(height, 1), Fixed(d.Foot.X, 1), Fixed(d.Foot.Y, 1)), false},
        {Tr(DrawGnomonLine).arg(Fixed(g.Length, 1)), false},
    };
    if (g.StyleParallel)
        legend.emplace_back(Tr(DrawStyleParallel), false);
    else if (g.StyleOrthogonal)
        legend.emplace_back(Tr(DrawStyleOrthogonal), false);
    else {
        legend.emplace_back(Tr(DrawStyleLine).arg(Fixed(std::fabs(g.StyleHeight), 2)), false);
        legend.emplace_back(Tr(DrawStylePoint).arg(Fixed(g.StylePoint.X, 1), Fixed(g.StylePoint.Y, 1)) +
                                (d.StylePointOnFace ? QString() : Tr(DrawOutsideFace)),
                            false);
    }
    legend.emplace_back(Tr(DrawKeyLine), false);
    if (d.HourLines.empty())
        legend.emplace_back(Tr(DrawNoLines), true);

    double y = sheet.Face.bottom() + legendHeight * 1.5;
    double widest = width;
    for (const auto& [text, bold] : legend) {
        const double h = bold ? legendHeight * 1.2 : legendHeight;
        sheet.Texts.push_back({QPointF(margin, y), h, bold, text, SheetPen::Legend});
        widest = std::max(widest, SheetTextWidth(text, h, bold));
        y += h * 1.45;
    }
    if (withScaleBar) {
        y += legendHeight * 0.5 + ScaleBarThickness / 2;
        AddScaleBar(sheet, QPointF(margin, y), legendHeight);
        y += ScaleBarThickness / 2 + 3.5 + legendHeight;
        widest = std::max(widest, ScaleBarLength + 20);
    }
    sheet.Size = QSizeF(2 * margin + widest, y + margin);
    return sheet;
}

