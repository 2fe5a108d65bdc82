/*
 * Turns a computed shadow, given in millimetres from the foot with Y up, into strokes, a band
 * polygon and time texts on the sheet, where Y grows down. LayShadowOnSheet does the geometry once
 * at paper sizes and keeps the nodus, anchor, gap and time lines, from which PaintShadow can redo
 * the mark and the texts larger on a small view. PaintShadow fills the band, while SheetWithShadow
 * appends the hatch instead, so a SheetShadow carries both forms.
 */
#include "gui/hour_lines/sheet_shadow.h"

#include "gui/hour_lines/sheet_style.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The hatch of the band on paper: lines 1 mm apart at 45 degrees to it.
constexpr double HatchSpacing = 1.0;

// The face in the shadow's own coordinates, for clipping the track before it is moved to the
// sheet. The sheet's bottom edge has the larger y and so gives the lower bound: with the foot at y
// 50, a face from 0 to 200 spans -150 to 50.
FaceRect FaceOnSheet(const DialSheet& sheet)
{
    return {sheet.Face.left() - sheet.Foot.x(), sheet.Foot.y() - sheet.Face.bottom(),
            sheet.Face.right() - sheet.Foot.x(), sheet.Foot.y() - sheet.Face.top()};
}

double Dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

// The piece of the line {p : p . normal = level} inside a convex polygon.
bool CutConvex(const std::vector<QPointF>& polygon, QPointF normal, double level, QPointF& from, QPointF& to)
{
    std::vector<QPointF> cuts;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double da = Dot(a, normal) - level, db = Dot(b, normal) - level;
        // A corner exactly on the line counts as above it, so a line crossing there is cut by one
        // of the two edges, not both. Differing signs also keep da - db from zero; da = -1 and db
        // = 3 cut a quarter of the way along.
        if ((da < 0) != (db < 0))
            cuts.push_back(a + (b - a) * (da / (da - db)));
    }
    if (cuts.size() < 2)
        return false;
    from = cuts.front();
    to = cuts.back();
    return true;
}

std::vector<SheetStroke> Hatch(const std::vector<QPointF>& band, QPointF along)
{
    std::vector<SheetStroke> hatch;
    if (band.size() < 3)
        return hatch;
    // Turning keeps the length of `along`, so the lines stand HatchSpacing apart only when `along`
    // has unit length.
    const double turn = std::numbers::pi / 4;
    const QPointF normal(along.x() * std::cos(turn) - along.y() * std::sin(turn),
                         along.x() * std::sin(turn) + along.y() * std::cos(turn));
    double low = Dot(band.front(), normal), high = low;
    for (const QPointF& p : band) {
        low = std::min(low, Dot(p, normal));
        high = std::max(high, Dot(p, normal));
    }
    // Levels are whole multiples of the spacing counted from the sheet's origin, not from the
    // band: extents 12.3 to 14.5 give lines at 13 and 14. Stopping short of `high` spares a stroke
    // of no length at the outermost corner.
    for (double level = std::ceil(low / HatchSpacing) * HatchSpacing; level < high; level += HatchSpacing) {
        QPointF from, to;
        if (CutConvex(band, normal, level, from, to))
            hatch.push_back({SheetPen::ShadowBand, {from, to}});
    }
    return hatch;
}

void AddNodusMark(SheetShadow& out, QPointF centre, double radius)
{
    std::vector<QPointF> ring;
    constexpr int Steps = 36;
    // The inclusive end repeats the first point, which closes the ring.
    for (int i = 0; i <= Steps; ++i) {
        const double a = 2 * std::numbers::pi * i / Steps;
        ring.push_back(centre + QPointF(radius * std::cos(a), radius * std::sin(a)));
    }
    out.Strokes.push_back({SheetPen::Nodus, ring});
    const double arm = radius * 0.5;
    out.Strokes.push_back({SheetPen::Nodus, {centre - QPointF(arm, 0), centre + QPointF(arm, 0)}});
    out.Strokes.push_back({SheetPen::Nodus, {centre - QPointF(0, arm), centre + QPointF(0, arm)}});
}

// On screen: the ring at least this many pixels wide, the text this high.
constexpr double ScreenRingPixels = 5, ScreenTextPixels = 12;

// The time beside `at`, to its right where the face has room, else to its
// left; above it where the face has room, else below.
std::vector<SheetText> TimeTexts(const QRectF& face, QPointF at, double gap, const QStringList& lines, double height)
{
    std::vector<SheetText> texts;
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, SheetTextWidth(line, height, false));
    // The widest line decides the side for all of them: at x 290 with gap 3 and width 20, the text
    // would end at 313, so on a face ending at 300 it starts at 267 instead.
    const bool left = at.x() + gap + widest > face.right();
    const double x = left ? at.x() - gap - widest : at.x() + gap;
    double y = at.y() - gap - height * lines.size();
    if (y < face.top())
        y = at.y() + gap;
    for (const QString& line : lines) {
        texts.push_back({QPointF(x, y), height, false, line, SheetPen::Nodus});
        y += height;
    }
    return texts;
}

// A seventieth of the face's shorter side, within 2.5 to 8 mm: 350 mm gives 5 mm.
double PaperTextHeight(const QRectF& face) { return std::clamp(std::min(face.width(), face.height()) / 70, 2.5, 8.0); }

void AddTimeText(SheetShadow& out, const DialSheet& sheet, QPointF at, double gap, const QStringList& lines)
{
    // Anchor and gap are kept because a larger text cannot be had by scaling this layout;
    // PaintShadow chooses the sides anew.
    out.TextAnchor = at;
    out.TextGap = gap;
    out.Texts = TimeTexts(sheet.Face, at, gap, lines, PaperTextHeight(sheet.Face));
}

} // namespace

QPointF SheetPointOf(const DialSheet& sheet, Point2 onFace)
{
    return sheet.Foot + QPointF(onFace.X, -onFace.Y);
}

SheetShadow LayShadowOnSheet(const DialSheet& sheet, const DialShadow& shadow, const QStringList& timeLines,
                             const std::vector<Polyline>& track)
{
    SheetShadow out;
    out.Lit = shadow.Light == FaceLight::OnFace;
    // The track is laid before the test for light, so the path already run stays visible while the
    // sun is off the face. One path may leave several pieces, each a stroke of its own.
    for (const Polyline& path : track)
        for (const Polyline& piece : ClipPolyline(path, FaceOnSheet(sheet))) {
            SheetStroke stroke{SheetPen::NodusTrack, {}};
            for (const Point2& p : piece)
                stroke.Points.push_back(SheetPointOf(sheet, p));
            out.Strokes.push_back(stroke);
        }
    if (!out.Lit)
        return out;

    // A direction, not a point: Y is flipped but the foot is not added.
    const QPointF along(shadow.Style.Line.Direction.X, -shadow.Style.Line.Direction.Y);
    if (shadow.Band.WidthAtNodus > ShownBandWidth && shadow.Band.Outline.size() >= 3) {
        for (const Point2& p : shadow.Band.Outline)
            out.Band.push_back(SheetPointOf(sheet, p));
        out.BandHatch = Hatch(out.Band, along);
        // The stroke needs its first point repeated to close; out.Band stays open, as CutConvex
        // wraps round to the first corner by itself.
        std::vector<QPointF> outline = out.Band;
        outline.push_back(out.Band.front());
        out.Strokes.push_back({SheetPen::ShadowBand, outline});
    }
    if (shadow.Style.OnFace)
        out.Strokes.push_back(
            {SheetPen::Shadow, {SheetPointOf(sheet, shadow.Style.From), SheetPointOf(sheet, shadow.Style.To)}});

    // A 150th of the shorter side, within 1.5 to 5 mm: 450 mm gives 3 mm.
    const double radius = std::clamp(std::min(sheet.Face.width(), sheet.Face.height()) / 150, 1.5, 5.0);
    out.Face = sheet.Face;
    out.TimeLines = timeLines;
    out.NodusRadius = radius;
    out.NodusShown = shadow.NodusOnFace;
    out.Nodus = SheetPointOf(sheet, shadow.Nodus);
    if (out.NodusShown) {
        AddNodusMark(out, out.Nodus, radius);
        AddTimeText(out, sheet, out.Nodus, radius * 1.5, timeLines);
    } else if (shadow.Style.OnFace) {
        AddTimeText(out, sheet, SheetPointOf(sheet, shadow.Style.To), radius, timeLines);
    }
    return out;
}

void PaintShadow(QPainter& painter, const SheetShadow& shadow, double pixel)
{
    // The fill goes first so that the outline, shadow and time lie over it.
    if (!shadow.Band.empty()) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(60, 60, 60, 70));
        painter.drawPolygon(QPolygonF(QList<QPointF>(shadow.Band.begin(), shadow.Band.end())));
        painter.restore();
    }
    DialSheet layer;
    layer.Strokes = shadow.Strokes;
    layer.Texts = shadow.Texts;
    // Used as the ring's radius. With `pixel` 0 both screen sizes are 0, and the paper sizes
    // stand.
    const double ring = ScreenRingPixels * pixel;
    if (shadow.NodusShown && ring > shadow.NodusRadius) {
        // Takes out the paper-sized ring and cross by their pen, so no other stroke of the shadow
        // may use SheetPen::Nodus.
        std::erase_if(layer.Strokes, [](const SheetStroke& s) { return s.Pen == SheetPen::Nodus; });
        SheetShadow mark;
        AddNodusMark(mark, shadow.Nodus, ring);
        layer.Strokes.insert(layer.Strokes.end(), mark.Strokes.begin(), mark.Strokes.end());
    }
    const double text = ScreenTextPixels * pixel;
    // The first text speaks for all, since they share one height. The gap grows with the ring, so
    // that the time stays clear of the enlarged mark.
    if (!shadow.Texts.empty() && text > shadow.Texts.front().Height)
        layer.Texts = TimeTexts(shadow.Face, shadow.TextAnchor, std::max(shadow.TextGap, ring * 1.5), shadow.TimeLines,
                                text);
    PaintSheet(painter, layer, pixel);
}

DialSheet SheetWithShadow(DialSheet sheet, const SheetShadow& shadow)
{
    // The hatch goes in ahead of the shadow's strokes; `sheet` is a copy, so the caller's drawing
    // stays without a shadow.
    sheet.Strokes.insert(sheet.Strokes.end(), shadow.BandHatch.begin(), shadow.BandHatch.end());
    sheet.Strokes.insert(sheet.Strokes.end(), shadow.Strokes.begin(), shadow.Strokes.end());
    sheet.Texts.insert(sheet.Texts.end(), shadow.Texts.begin(), shadow.Texts.end());
    return sheet;
}
