// The style plate laid out on its sheet: the outline to cut, the tab, the
// marks of the angles at S and F, the letters and lengths, and the legend.
#include "gui/hour_lines/gnomon_sheet.h"

#include "gui/hour_lines/sheet_dxf.h"
#include "gui/hour_lines/sheet_style.h"
#include "text/gnomon_sheet_texts.h"
#include "text/texts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QString Tr(int row) { return QString::fromStdString(DrawingText(row)); }
QString Gno(int row) { return QString::fromStdString(TextOf(GnomonTexts, row)); }
// Rounds before formatting so that a tiny negative value loses its sign: -0.04 with one decimal
// rounds to -0, which the comparison turns into 0.0, and the text is "0.0" instead of "-0.0".
QString Fixed(double value, int decimals)
{
    const double rounded = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

constexpr double Margin = 10;  // mm around the drawing and the legend
// The tab runs along the middle of the base, its ends at 45 degrees.
constexpr double TabStart = 0.15, TabEnd = 0.85;
// Limits of the tab's depth in mm. A very short base can still bring the depth below the smaller
// one, because GnomonPlateOf applies its own limit last.
constexpr double SmallestTab = 5, LargestTab = 25;

// Legend text grows with the plate's longer side: 450 mm gives 5 mm letters. Sides under 315 mm
// stay at 3.5 mm, and those over 1800 mm at 20 mm.
double LegendHeight(double width, double height) { return std::clamp(std::max(width, height) / 90, 3.5, 20.0); }

// The point left is the left end of the bar's centre line, not its top edge. The ticks therefore
// start half a bar thickness lower, and the labels 3.5 mm below that, clear of the 3 mm ticks at
// 0, 50 and 100.
void AddScaleBar(DialSheet& sheet, QPointF left, double textHeight)
{
    sheet.Strokes.push_back({SheetPen::ScaleBar, {left, left + QPointF(ScaleBarLength, 0)}});
    const double below = left.y() + ScaleBarThickness / 2;
    for (int mm = 0; mm <= 100; mm += 10)
        sheet.Strokes.push_back(
            {SheetPen::Tick, {QPointF(left.x() + mm, below), QPointF(left.x() + mm, below + (mm % 50 == 0 ? 3 : 1.5))}});
    const double y = below + 3.5;
    const QString zero = QStringLiteral("0"), fifty = QStringLiteral("50");
    sheet.Texts.push_back({QPointF(left.x() - SheetTextWidth(zero, textHeight, false) / 2, y), textHeight, false, zero,
                           SheetPen::Tick});
    sheet.Texts.push_back({QPointF(left.x() + 50 - SheetTextWidth(fifty, textHeight, false) / 2, y), textHeight,
                           false, fifty, SheetPen::Tick});
    // Placed by the width of "100" alone, not of the whole label, so that the number is centred
    // under its tick and anything after it runs on to the right.
    sheet.Texts.push_back({QPointF(left.x() + 100 - SheetTextWidth(QStringLiteral("100"), textHeight, false) / 2, y),
                           textHeight, false, Tr(DrawScaleLabel), SheetPen::Tick});
    sheet.ScaleBar = QRectF(left.x(), left.y() - ScaleBarThickness / 2, ScaleBarLength, ScaleBarThickness);
}

// The plate drawn with F to the right of its start and the tip above F.
class PlateBuilder {
public:
    // Both arguments are kept by reference and must outlive the builder. Letter height follows the
    // longer leg: a base of 200 mm and a gnomon of 150 mm give 8 mm letters and a gap of 3.2 mm.
    PlateBuilder(const GnomonPlate& plate, DialSheet& sheet) : p_(plate), sheet_(sheet)
    {
        h_ = std::clamp(std::max(p_.Base, p_.Gnomon) / 25, 3.0, 12.0);
        gap_ = 0.4 * h_;
    }

    void Build()
    {
        // Everything here is drawn around the plate's start as origin, with y turned downwards by
        // At, so the tip has a negative y. BuildGnomonSheet moves the result onto the sheet
        // afterwards.
        const QPointF start = At(0, 0), foot = At(p_.Base, 0), tip = At(p_.Base, p_.Gnomon);
        std::vector<QPointF> outline{start, foot, tip};
        // When S lies off the face the plate is cut upright at its start, which adds a fourth
        // corner at the height the style has there.
        if (!p_.StartsAtS)
            outline.push_back(At(0, p_.StartHeight));
        outline.push_back(start);
        sheet_.Strokes.push_back({SheetPen::GnomonPlate, outline});
        const double d = p_.TabDepth;
        // Going in by the same d as going down gives the 45 degree ends. As d is at most a third
        // of the tab's width, the lower edge keeps at least a third of it.
        sheet_.Strokes.push_back({SheetPen::GnomonTab,
                                  {At(p_.TabFrom, 0), At(p_.TabFrom + d, -d), At(p_.TabTo - d, -d), At(p_.TabTo, 0)}});
        RightAngle();
        StyleHeight();
        Letters(start, foot, tip);
        Lengths(foot, tip);
        // The box runs from the tip down to the base line and so leaves out the tab, which lies
        // below y = 0.
        sheet_.Face = QRectF(start.x(), tip.y(), p_.Base, p_.Gnomon);
        sheet_.Foot = foot;
    }

private:
    // Plate coordinates (x along the base from its start, y up) on the sheet.
    static QPointF At(double x, double y) { return {x, -y}; }

    void Text(QPointF topLeft, const QString& text, SheetPen pen = SheetPen::Marker, bool bold = false)
    {
        sheet_.Texts.push_back({topLeft, h_, bold, text, pen});
    }

    double Width(const QString& text, bool bold = false) const { return SheetTextWidth(text, h_, bold); }

    void RightAngle()
    {
        // The square at F takes 6 percent of the shorter leg, within 2 to 10 mm: a leg of 100 mm
        // gives 6 mm.
        const double r = std::clamp(0.06 * std::min(p_.Base, p_.Gnomon), 2.0, 10.0);
        sheet_.Strokes.push_back({SheetPen::AngleMark, {At(p_.Base - r, 0), At(p_.Base - r, r), At(p_.Base, r)}});
    }

    // An arc at S between the base and the style, and the angle inside it
    // where the wedge is wide enough for the text, else to the left of S.
    void StyleHeight()
    {
        const double a = p_.StyleHeight * std::numbers::pi / 180;
        const QString text = Tr(DrawStyleHeightLabel).arg(Fixed(p_.StyleHeight, 2));
        // Without S on the plate there is no corner to draw an arc around, so the angle is only
        // written, left of the upper corner of the cut edge.
        if (!p_.StartsAtS) {
            const QPointF corner = At(0, p_.StartHeight);
            Text(corner + QPointF(-Width(text) - gap_, -h_ / 2), text, SheetPen::AngleMark);
            return;
        }
        const double radius = std::clamp(0.2 * p_.Base, 5.0, 40.0);
        std::vector<QPointF> arc;
        constexpr int Steps = 24;
        for (int i = 0; i <= Steps; ++i) {
            const double t = a * i / Steps;
            arc.push_back(At(radius * std::cos(t), radius * std::sin(t)));
        }
        sheet_.Strokes.push_back({SheetPen::AngleMark, arc});
        // The text starts beyond the arc and where the wedge is at least 1.4 letter heights high:
        // with 8 mm letters and 45 degrees that is 11.2 mm from S. The lower limit on the angle
        // keeps the division finite at 0 degrees; the distance then becomes huge and the test
        // below puts the text outside.
        const double along = std::max(radius + gap_, 1.4 * h_ / std::tan(std::max(a, 1e-6)));
        if (along + Width(text) < 0.75 * p_.Base)
            Text(At(along, along * std::tan(a) / 2) + QPointF(0, -h_ / 2), text, SheetPen::AngleMark);
        else
            Text(At(0, 0) + QPointF(-Width(text) - gap_, gap_ + h_), text, SheetPen::AngleMark);
    }

    void Letters(QPointF start, QPointF foot, QPointF tip)
    {
        if (p_.StartsAtS)
            Text(start + QPointF(-Width(Tr(DrawStyleMark), true) - gap_, -h_ / 2), Tr(DrawStyleMark),
                 SheetPen::Marker, true);
        Text(foot + QPointF(gap_, -h_ / 2), Tr(DrawFootMark), SheetPen::Marker, true);
        Text(tip + QPointF(gap_, -h_ / 2), Gno(GnoTip), SheetPen::Marker, true);
    }

    // SF below the tab, the gnomon beside FT, the style above its edge.
    void Lengths(QPointF foot, QPointF tip)
    {
        // The label names SF only if the whole of it is on the plate; otherwise it gives the
        // shorter base from the face's edge to F.
        const QString base = p_.StartsAtS ? Gno(GnoBase).arg(Fixed(p_.SF, 1)) : Gno(GnoBaseToF).arg(Fixed(p_.Base, 1));
        Text(At(p_.Base / 2, 0) + QPointF(-Width(base) / 2, p_.TabDepth + gap_), base);
        const QString gnomon = Gno(GnoGnomon).arg(Fixed(p_.Gnomon, 1));
        Text((foot + tip) / 2 + QPointF(gap_, -h_ / 2), gnomon);
        // The style as far as the plate carries it.
        const QString style = Gno(GnoStyle).arg(Fixed(p_.Style * p_.Base / p_.SF, 1));
        const double a = p_.StyleHeight * std::numbers::pi / 180;
        // The middle of the drawn style, and its outward side (up and left).
        const QPointF middle = (At(0, p_.StartHeight) + tip) / 2;
        // This unit vector is perpendicular to the style, whose direction on the sheet is (cos a,
        // -sin a); both parts are negative because y runs downwards.
        const QPointF outward(-std::sin(a), -std::cos(a));
        // Taking off the text's width and height puts its lower right corner at the offset point,
        // so the text stays up and left of the edge.
        Text(middle + outward * gap_ - QPointF(Width(style), h_), style);
    }

    const GnomonPlate& p_;
    DialSheet& sheet_;
    double h_ = 0, gap_ = 0;
};

// Encloses the points of all strokes and the boxes of all texts added so far; line widths are not
// counted. The tiny size given to each point matters, since QRectF ignores a rectangle of zero
// width and height when uniting.
QRectF DrawnArea(const DialSheet& sheet)
{
    QRectF drawn;
    for (const SheetStroke& stroke : sheet.Strokes)
        for (const QPointF& p : stroke.Points)
            drawn |= QRectF(p, QSizeF(1e-9, 1e-9));
    for (const SheetText& text : sheet.Texts)
        drawn |= QRectF(text.TopLeft, QSizeF(SheetTextWidth(text.Text, text.Height, text.Bold), text.Height));
    return drawn;
}

// Title and site come first in each case. A parallel or orthogonal style then gets one line with
// the gnomon's length and returns early, because the plate's SF, base and tab were left at 0 for
// it.
std::vector<LegendLine> LegendOf(const DialDrawing& d, const GnomonPlate& p, const QString& title)
{
    const FacePose pose = FacePoseOf(d.Dial);
    std::vector<LegendLine> legend = {
        {title, true},
        {Tr(DrawSiteLine).arg(Fixed(d.Dial.Latitude, 2), Fixed(pose.Declination, 2), Fixed(pose.Inclination, 2)), false},
    };
    const GnomonGeometry& g = d.Gnomon;
    if (g.StyleParallel) {
        legend.push_back({Gno(GnoParallel).arg(Fixed(g.Length, 1)), false});
        return legend;
    }
    if (g.StyleOrthogonal) {
        legend.push_back({Gno(GnoOrthogonal).arg(Fixed(g.Length, 1)), false});
        return legend;
    }
    legend.push_back({Gno(GnoBase).arg(Fixed(p.SF, 1)) + QStringLiteral("   ") + Gno(GnoGnomon).arg(Fixed(p.Gnomon, 1)) +
                          QStringLiteral("   ") + Gno(GnoStyle).arg(Fixed(p.Style, 1)),
                      false});
    // The second angle is the one at the tip: with the right angle at F the two add up to 90
    // degrees, for example 36.87 and 53.13.
    legend.push_back({Gno(GnoAngles).arg(Fixed(p.StyleHeight, 2), Fixed(90 - p.StyleHeight, 2)), false});
    if (!p.StartsAtS)
        legend.push_back({Gno(GnoOffFace).arg(Fixed(p.Base, 1), Fixed(p.StartHeight, 1)), false});
    legend.push_back({Gno(p.StartsAtS ? GnoCut : GnoCutAtEdge), false});
    legend.push_back({Gno(GnoTab).arg(Fixed(p.TabDepth, 1)), false});
    if (p.Thickness > 0)
        legend.push_back({Gno(GnoThick).arg(Fixed(p.Thickness, 1)), false});
    return legend;
}

} // namespace

GnomonPlate GnomonPlateOf(const DialDrawing& d)
{
    const GnomonGeometry& g = d.Gnomon;
    // The empty braces zero all members, so a plate that is not drawn has a base and a tab of 0,
    // which BuildGnomonSheet and LegendOf can still read.
    GnomonPlate p{};
    p.Drawn = !g.StyleParallel && !g.StyleOrthogonal;
    p.Gnomon = g.Length;
    p.Thickness = g.Thickness;
    if (!p.Drawn)
        return p;
    // The sign of the style height is dropped, as the plate has the same shape for either sign.
    p.StyleHeight = std::fabs(g.StyleHeight);
    // The coordinates are taken from F, so the distance of the style point from their origin is
    // SF.
    p.SF = std::hypot(g.StylePoint.X, g.StylePoint.Y);
    p.Style = std::hypot(p.SF, p.Gnomon);
    // Off the face the plate begins where the sub-style enters it.
    p.StartsAtS = d.StylePointOnFace || !d.HasSubstyle;
    // Limiting the base to SF keeps the start height below from going negative.
    p.Base = p.StartsAtS ? p.SF : std::min(p.SF, std::hypot(d.SubstyleFrom.X, d.SubstyleFrom.Y));
    // The style's height at the start, by similar triangles: gnomon 150, SF 200 and base 120 mm
    // give 150 * 80 / 200 = 60 mm. With the base equal to SF it is 0, and the plate is a triangle.
    p.StartHeight = p.Gnomon * (p.SF - p.Base) / p.SF;
    // A base of 120 mm gives a depth of 20 mm and a tab from 18 to 102 mm. A base of 12 mm would
    // give 2, is raised to 5, and then falls to 2.8 mm, a third of the tab's 8.4 mm.
    p.TabDepth = std::clamp(p.Base / 6, SmallestTab, LargestTab);
    p.TabFrom = TabStart * p.Base;
    p.TabTo = TabEnd * p.Base;
    // A short base keeps a tab whose slanted ends do not cross.
    p.TabDepth = std::min(p.TabDepth, (p.TabTo - p.TabFrom) / 3);
    return p;
}

// Draws the plate first, then the legend below it and the scale bar last, with y as the running
// lower edge. The sheet's size is known only at the end, from y and the widest item.
DialSheet BuildGnomonSheet(const DialDrawing& drawing, bool withScaleBar)
{
    DialSheet sheet;
    const GnomonPlate plate = GnomonPlateOf(drawing);
    if (plate.Drawn)
        PlateBuilder(plate, sheet).Build();
    // Measured before the legend is added, so Drawn covers the plate with its marks and letters
    // only.
    sheet.Drawn = plate.Drawn ? DrawnArea(sheet) : QRectF(0, 0, 0, 0);
    // The offset takes the drawn area's top left corner to the margins. It has to come before the
    // legend and the scale bar, which are placed in final sheet coordinates.
    ShiftSheet(sheet, QPointF(Margin - sheet.Drawn.left(), Margin - sheet.Drawn.top()));

    sheet.Title = Gno(GnoSheetTitle).arg(QString::fromStdString(GeneralText(6 + DialTypeIndex(drawing.Dial.Type))));
    sheet.Legend = LegendOf(drawing, plate, sheet.Title);
    // Without a drawn plate the base is 0 and the gnomon's length alone sets the letter height.
    const double legendHeight = LegendHeight(plate.Base, plate.Gnomon);
    double y = plate.Drawn ? sheet.Drawn.bottom() + legendHeight * 1.5 : Margin;
    double widest = sheet.Drawn.width();
    for (const LegendLine& line : sheet.Legend) {
        const double h = line.Bold ? legendHeight * 1.2 : legendHeight;
        sheet.Texts.push_back({QPointF(Margin, y), h, line.Bold, line.Text, SheetPen::Legend, true});
        widest = std::max(widest, SheetTextWidth(line.Text, h, line.Bold));
        y += h * 1.45;
    }
    if (withScaleBar) {
        y += legendHeight * 0.5 + ScaleBarThickness / 2;
        AddScaleBar(sheet, QPointF(Margin, y), legendHeight);
        // The 3.5 mm repeats the labels' distance in AddScaleBar, so y ends at the labels' lower
        // edge; change both together.
        y += ScaleBarThickness / 2 + 3.5 + legendHeight;
        // The extra 20 mm leave room for the last label, which runs past the end of the bar.
        widest = std::max(widest, ScaleBarLength + 20);
    }
    sheet.Size = QSizeF(2 * Margin + widest, y + Margin);
    return sheet;
}

bool SaveGnomonPdf(const DialSheet& sheet, const QString& fileName) { return SaveSheetPdf(sheet, fileName); }
bool SaveGnomonSvg(const DialSheet& sheet, const QString& fileName) { return SaveSheetSvg(sheet, fileName); }
bool SaveGnomonDxf(const DialSheet& sheet, const QString& fileName) { return SaveSheetDxf(sheet, fileName); }
