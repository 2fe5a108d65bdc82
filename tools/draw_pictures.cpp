// Draws the three explanatory pictures of the reconstruction pages and saves
// them as baseline JPEG files:
//
//   draw_pictures [output folder]
//
// The files in resources/ were made by this program; run it again after a
// change to the artwork and commit the new JPEG files. The geometry is real:
// every hour line follows the vertical-dial formula the pages solve, so a
// picture never shows a dial that cannot exist. The textures use a fixed seed,
// so the output is the same on every run.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

constexpr double Pi = 3.14159265358979323846;

double Rad(double deg) { return deg * Pi / 180.0; }
double Deg(double rad) { return rad * 180.0 / Pi; }

// Colours shared by the pictures: one colour per measured quantity.
const QColor Ink(43, 36, 32);
const QColor Paper(246, 239, 222);
const QColor Blue(28, 88, 168);
const QColor Red(184, 44, 38);
const QColor Green(30, 122, 74);
const QColor Orange(204, 112, 0);
const QColor Purple(112, 60, 150);
const QColor Teal(18, 104, 110);

// Direction, in image coordinates (y down), of an hour line whose angle is
// measured from the downward vertical, counterclockwise positive as seen.
QPointF HourDirection(double angleDeg)
{
    return {std::sin(Rad(angleDeg)), std::cos(Rad(angleDeg))};
}

// Hour-line angle on a vertical dial with wall deviation D and latitude phi:
// cot a = (cos D / cos phi) cot H + tan phi sin D, taken on the side of the
// line that the shadow traces (below the meeting point for the day hours).
double VerticalDialAngle(double hourAngleDeg, double deviationDeg, double latitudeDeg)
{
    const double h = Rad(hourAngleDeg);
    const double d = Rad(deviationDeg);
    const double phi = Rad(latitudeDeg);
    return Deg(std::atan2(std::sin(h), std::cos(d) / std::cos(phi) * std::cos(h)
                                           + std::tan(phi) * std::sin(d) * std::sin(h)));
}

// Point where the ray from `from` in direction `dir` leaves `rect`.
QPointF RayExit(QPointF from, QPointF dir, const QRectF& rect)
{
    double t = 1e9;
    if (dir.x() > 1e-9)
        t = std::min(t, (rect.right() - from.x()) / dir.x());
    if (dir.x() < -1e-9)
        t = std::min(t, (rect.left() - from.x()) / dir.x());
    if (dir.y() > 1e-9)
        t = std::min(t, (rect.bottom() - from.y()) / dir.y());
    if (dir.y() < -1e-9)
        t = std::min(t, (rect.top() - from.y()) / dir.y());
    return from + dir * t;
}

double Length(QPointF v) { return std::hypot(v.x(), v.y()); }
QPointF Unit(QPointF v) { return v / Length(v); }
QPointF Normal(QPointF v) { return {-v.y(), v.x()}; }

std::mt19937& Random()
{
    static std::mt19937 generator(20240611u);
    return generator;
}

double Uniform(double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(Random());
}

// Fine grain, so flat areas look like paper, plaster or stone, not like a
// screen fill.
void AddGrain(QImage& image, int strength)
{
    std::uniform_int_distribution<int> noise(-strength, strength);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = noise(Random());
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
}

// Large soft blotches of lighter and darker tone, as on weathered plaster.
void AddBlotches(QPainter& p, const QRectF& area, int count, int alpha)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(Uniform(area.left(), area.right()), Uniform(area.top(), area.bottom()));
        const double r = Uniform(18, 70);
        const bool dark = Uniform(0, 1) < 0.55;
        QColor tone = dark ? QColor(120, 90, 50) : QColor(255, 250, 235);
        tone.setAlpha(static_cast<int>(Uniform(0.3, 1.0) * alpha));
        QRadialGradient g(c, r);
        g.setColorAt(0, tone);
        tone.setAlpha(0);
        g.setColorAt(1, tone);
        p.setBrush(g);
        p.drawEllipse(c, r * Uniform(0.7, 1.3), r);
    }
    p.restore();
}

QFont LabelFont(double pixelSize, bool italic = true, bool bold = true)
{
    QFont f("FreeSans");
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    f.setItalic(italic);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A symbol such as t1 or s2: italic letter, upright subscript digit, with an
// optional plain tail (" < 0"); drawn with a halo so it stays readable where
// it crosses lines or texture.
void Symbol(QPainter& p, QPointF centre, const QString& letter, const QString& index,
            const QColor& colour, double size = 17, const QString& tail = {},
            const QColor& halo = Paper)
{
    const QFont base = LabelFont(size);
    const QFont sub = LabelFont(size * 0.68, false, true);
    const QFont plain = LabelFont(size * 0.9, false, true);
    QPainterPath path;
    path.addText(0, 0, base, letter);
    double x = QFontMetricsF(base).horizontalAdvance(letter) + size * 0.04;
    if (!index.isEmpty()) {
        path.addText(x, size * 0.28, sub, index);
        x += QFontMetricsF(sub).horizontalAdvance(index);
    }
    if (!tail.isEmpty())
        path.addText(x, 0, plain, tail);
    // Centre on the letters' body, not on the subscript's descent.
    const QRectF box = path.boundingRect();
    const QPointF offset = centre - QPointF(box.center().x(), -size * 0.36);
    path.translate(offset);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor haloColour = halo;
    haloColour.setAlpha(235);
    p.strokePath(path, QPen(haloColour, size * 0.28, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, colour);
    p.restore();
}

void Arrowhead(QPainter& p, QPointF tip, QPointF direction, const QColor& colour, double length = 9,
               double width = 7)
{
    const QPointF d = Unit(direction);
    const QPointF n = Normal(d);
    const QPointF back = tip - d * length;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + n * (width / 2));
    head.lineTo(back + d * (length * 0.25));
    head.lineTo(back - n * (width / 2));
    head.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
    p.restore();
}

// Point on a circle at a Qt angle (degrees, 0 = 3 o'clock, counterclockwise).
QPointF OnCircle(QPointF centre, double radius, double qtAngle)
{
    return centre + QPointF(std::cos(Rad(qtAngle)), -std::sin(Rad(qtAngle))) * radius;
}

// Arc from one Qt angle to another with an arrowhead at the end, the way an
// angle is marked in a drawing: from the reference line to the measured one.
void AngleArc(QPainter& p, QPointF centre, double radius, double fromQt, double toQt,
              const QColor& colour, double width = 2.2, int wedgeAlpha = 36, double ring = 0)
{
    const double span = toQt - fromQt;
    const double sign = span >= 0 ? 1.0 : -1.0;
    const double headLength = 10;
    const double headDeg = Deg(headLength / radius);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (wedgeAlpha > 0) {
        // A full wedge, or with `ring` only a band inside the arc, so that
        // nested angles do not tint each other.
        QPainterPath wedge;
        if (ring > 0) {
            const double ri = radius - ring;
            const QRectF innerBox(centre.x() - ri, centre.y() - ri, 2 * ri, 2 * ri);
            wedge.arcMoveTo(box, fromQt);
            wedge.arcTo(box, fromQt, span);
            wedge.arcTo(innerBox, toQt, -span);
        } else {
            wedge.moveTo(centre);
            wedge.arcTo(box, fromQt, span);
        }
        wedge.closeSubpath();
        QColor tint = colour;
        tint.setAlpha(wedgeAlpha);
        p.fillPath(wedge, tint);
    }
    p.setBrush(Qt::NoBrush);
    if (std::abs(span) > headDeg) {
        QPainterPath arc;
        arc.arcMoveTo(box, fromQt);
        arc.arcTo(box, fromQt, span - sign * headDeg * 0.8);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(arc);
    }
    // Tick on the reference line, so a short arc still shows where it starts.
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(OnCircle(centre, radius - 4, fromQt), OnCircle(centre, radius + 4, fromQt));
    const QPointF tip = OnCircle(centre, radius, toQt);
    const QPointF tangent(-std::sin(Rad(toQt)) * sign, -std::cos(Rad(toQt)) * sign);
    Arrowhead(p, tip, tangent, colour, headLength, 8);
    p.restore();
}

// Hour-line angle to the Qt angle of the same direction.
double QtAngleOfHourLine(double angleDeg) { return angleDeg - 90.0; }

void StrokeLine(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width,
                Qt::PenStyle style = Qt::SolidLine, Qt::PenCapStyle cap = Qt::RoundCap)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, width, style, cap);
    if (style == Qt::DashLine)
        pen.setDashPattern({5, 3});
    else if (style == Qt::DashDotLine)
        pen.setDashPattern({9, 3, 2, 3});
    else if (style == Qt::DotLine)
        pen.setDashPattern({1, 2.5});
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

// Paper for the two construction drawings: warm tone, grain, a faint frame.
QImage PaperSheet(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Paper);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        AddBlotches(p, image.rect(), 14, 14);
        QLinearGradient light(0, 0, width, height);
        light.setColorAt(0, QColor(255, 255, 255, 30));
        light.setColorAt(1, QColor(150, 120, 80, 30));
        p.fillRect(image.rect(), light);
    }
    AddGrain(image, 4);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 128, 100), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 4.5, width - 9, height - 9));
    return image;
}

// A small legend: the counterclockwise turn that counts as positive.
void PositiveTurnLegend(QPainter& p, QPointF centre)
{
    const double r = 11;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arc;
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    arc.arcMoveTo(box, -150);
    arc.arcTo(box, -150, 250);
    p.setPen(QPen(Ink, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    const double endQt = 100;
    Arrowhead(p, OnCircle(centre, r, endQt + 8),
              QPointF(-std::sin(Rad(endQt)), -std::cos(Rad(endQt))), Ink, 7, 6);
    p.setFont(LabelFont(15, false, true));
    p.setPen(Ink);
    p.drawText(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), Qt::AlignCenter, "+");
    p.restore();
}

// ---------------------------------------------------------------------------
// Resource 200: a painted vertical dial on a plastered wall, without longitude
// correction (vertical noon line), with the two measured hour lines t1, t2 and
// their angles a1 < 0 and a2 > 0 from the noon line.

const char* const Roman[] = {"XII", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI"};

void DrawWallAndEaves(QPainter& p, const QImage& image)
{
    const double w = image.width();
    const double h = image.height();
    // Sunlit plaster, brighter towards the upper left where the light comes from.
    QLinearGradient light(0, 0, w, h);
    light.setColorAt(0, QColor(232, 212, 172));
    light.setColorAt(1, QColor(204, 180, 138));
    p.fillRect(image.rect(), light);
    AddBlotches(p, QRectF(0, 0, w, h), 70, 40);

    // Eaves: boards with rafter ends, and their shadow on the wall.
    const double eaves = 22;
    QLinearGradient shade(0, eaves, 0, eaves + 26);
    shade.setColorAt(0, QColor(40, 25, 10, 120));
    shade.setColorAt(1, QColor(40, 25, 10, 0));
    p.fillRect(QRectF(0, eaves, w, 26), shade);
    QLinearGradient wood(0, 0, 0, eaves);
    wood.setColorAt(0, QColor(70, 44, 26));
    wood.setColorAt(1, QColor(104, 68, 40));
    p.fillRect(QRectF(0, 0, w, eaves), wood);
    p.setPen(QPen(QColor(52, 32, 18), 1));
    for (double y = 5; y < eaves; y += 6)
        p.drawLine(QPointF(0, y), QPointF(w, y + Uniform(-0.8, 0.8)));
    for (double x = 18; x < w; x += 56) {
        const QRectF end(x, eaves - 6, 18, 14);
        p.setPen(QPen(QColor(60, 38, 20), 1));
        p.setBrush(QColor(150, 108, 66));
        p.drawRoundedRect(end, 2, 2);
        p.setPen(QPen(QColor(118, 82, 48), 0.8));
        p.drawEllipse(end.center(), 4.5, 3.5);
        p.drawEllipse(end.center(), 2, 1.5);
        QLinearGradient endShade(x + 18, 0, x + 28, 0);
        endShade.setColorAt(0, QColor(40, 25, 10, 70));
        endShade.setColorAt(1, QColor(40, 25, 10, 0));
        p.fillRect(QRectF(x + 18, eaves - 2, 10, 20), endShade);
    }
}

QImage DrawDialTwoLines()
{
    constexpr int W = 445;
    constexpr int H = 352;
    constexpr double Latitude = 47.25;
    constexpr double Deviation = -15.0;
    constexpr int T1 = 9;
    constexpr int T2 = 15;
    const QPointF m(222.5, 96); // meeting point of the hour lines, root of the style

    QImage image(W, H, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        DrawWallAndEaves(p, image);
    }
    AddGrain(image, 7);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The painted dial: ochre border, numeral band, field.
    const QRectF panel(36, 44, W - 72, H - 52);
    const double border = 6;
    const double band = 26;
    const QRectF bandOuter = panel.adjusted(border, border, -border, -border);
    const QRectF field = bandOuter.adjusted(band, band, -band, -band);
    const QRectF bandMiddle = bandOuter.adjusted(band / 2, band / 2, -band / 2, -band / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(146, 64, 44, 235));
    p.drawRect(panel);
    p.setBrush(QColor(236, 222, 188, 240));
    p.drawRect(bandOuter);
    p.setBrush(QColor(244, 234, 208, 245));
    p.drawRect(field);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(146, 64, 44), 1.4));
    p.drawRect(field);
    p.setPen(QPen(QColor(146, 64, 44), 0.8));
    p.drawRect(bandOuter.adjusted(2.5, 2.5, -2.5, -2.5));
    // Weathering on the paint as well.
    AddBlotches(p, panel, 30, 26);

    // Motto in the top band.
    QFont serif("FreeSerif");
    serif.setPixelSize(15);
    serif.setBold(true);
    serif.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(serif);
    p.setPen(QColor(120, 52, 36));
    p.drawText(QRectF(bandOuter.left(), bandOuter.top(), bandOuter.width(), band), Qt::AlignCenter,
               "SINE SOLE SILEO");

    // Painted sun around the root of the style.
    {
        QPainterPath rays;
        for (int i = 0; i <= 12; ++i) {
            const double a = -90 + i * 15.0;
            const QPointF d = HourDirection(a);
            rays.moveTo(m + d * 9);
            rays.lineTo(m + d * (i % 2 ? 19 : 23));
        }
        p.setPen(QPen(QColor(196, 140, 40), 1.4));
        p.drawPath(rays);
        p.setPen(QPen(QColor(150, 96, 30), 1));
        p.setBrush(QColor(226, 176, 70));
        p.drawPie(QRectF(m.x() - 10, m.y() - 10, 20, 20), 180 * 16, 180 * 16);
    }

    // Hour lines, half-hour marks and numerals of the dial itself.
    QFont numerals("FreeSerif");
    numerals.setPixelSize(14);
    numerals.setBold(true);
    p.setFont(numerals);
    for (int half = 12; half <= 35; ++half) {
        const double clock = half / 2.0;
        const double a = VerticalDialAngle(15.0 * (clock - 12.0), Deviation, Latitude);
        if (std::abs(a) > 87)
            continue;
        const QPointF d = HourDirection(a);
        const QPointF end = RayExit(m, d, field);
        if (half % 2 == 1) {
            StrokeLine(p, end - d * 9, end, QColor(70, 50, 40), 1.2);
            continue;
        }
        StrokeLine(p, m + d * 26, end, QColor(60, 44, 36), 1.5);
        const QPointF label = RayExit(m, d, bandMiddle);
        const int hour = static_cast<int>(clock);
        p.setPen(QColor(58, 40, 30));
        p.drawText(QRectF(label.x() - 20, label.y() - 10, 40, 20), Qt::AlignCenter, Roman[hour % 12]);
    }

    // The style's shadow at 16:20 lies on that hour line.
    const double shadowAngle = VerticalDialAngle(15.0 * (16.33 - 12.0), Deviation, Latitude);
    const QPointF shadowDir = HourDirection(shadowAngle);
    for (int i = 0; i < 4; ++i)
        StrokeLine(p, m + shadowDir * 4, m + shadowDir * 150, QColor(40, 28, 16, 34), 2 + 2.5 * i);
    {
        const QPointF ball = m + shadowDir * 150;
        QRadialGradient g(ball, 9);
        g.setColorAt(0, QColor(40, 28, 16, 110));
        g.setColorAt(1, QColor(40, 28, 16, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(ball, 9, 9);
    }

    // A photograph's fall-off of light towards the corners.
    {
        QRadialGradient vignette(QPointF(W * 0.45, H * 0.42), W * 0.72);
        vignette.setColorAt(0.55, QColor(30, 20, 10, 0));
        vignette.setColorAt(1, QColor(30, 20, 10, 90));
        p.fillRect(image.rect(), vignette);
    }

    // Measurement overlay: the noon line as reference, t1 and t2, the arcs.
    const double a1 = VerticalDialAngle(15.0 * (T1 - 12), Deviation, Latitude);
    const double a2 = VerticalDialAngle(15.0 * (T2 - 12), Deviation, Latitude);
    const QPointF noonEnd = RayExit(m, {0, 1}, field);
    StrokeLine(p, m, noonEnd, Ink, 1.8, Qt::DashLine, Qt::FlatCap);
    const QPointF d1 = HourDirection(a1);
    const QPointF d2 = HourDirection(a2);
    const QPointF end1 = RayExit(m, d1, field);
    const QPointF end2 = RayExit(m, d2, field);
    StrokeLine(p, m, end1, QColor(Blue.red(), Blue.green(), Blue.blue(), 225), 3.0);
    StrokeLine(p, m, end2, QColor(Red.red(), Red.green(), Red.blue(), 225), 3.0);

    // The polar style: an iron rod along the sub-style, seen from the front.
    const double substyle = Deg(std::atan(std::sin(Rad(Deviation)) * std::cos(Rad(Latitude))
                                          / std::sin(Rad(Latitude))));
    const QPointF sd = HourDirection(substyle);
    const QPointF tip = m + sd * 96;
    StrokeLine(p, m, tip, QColor(34, 30, 28), 5.0);
    StrokeLine(p, m + Normal(sd) * 1.2, tip + Normal(sd) * 1.2, QColor(130, 120, 110), 1.2);
    {
        QRadialGradient g(tip + QPointF(-1.5, -1.5), 6);
        g.setColorAt(0, QColor(150, 140, 130));
        g.setColorAt(1, QColor(28, 24, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(tip, 5.5, 5.5);
        QRadialGradient plate(m + QPointF(-1.5, -1.5), 7);
        plate.setColorAt(0, QColor(120, 110, 100));
        plate.setColorAt(1, QColor(30, 26, 24));
        p.setBrush(plate);
        p.drawEllipse(m, 6.5, 6.5);
    }

    const double r = 124;
    AngleArc(p, m, r, QtAngleOfHourLine(0), QtAngleOfHourLine(a1), Blue, 2.4);
    AngleArc(p, m, r, QtAngleOfHourLine(0), QtAngleOfHourLine(a2), Red, 2.4);
    const QColor halo(250, 244, 226);
    Symbol(p, m + HourDirection(a1 / 2) * (r + 20) + QPointF(-8, 0), "a", "1", Blue, 17, " < 0", halo);
    Symbol(p, m + HourDirection(a2 / 2) * (r + 20) + QPointF(10, 0), "a", "2", Red, 17, " > 0", halo);

    // Labels of the lines, beside their outer parts.
    Symbol(p, m + d1 * (Length(end1 - m) - 48) + Normal(d1) * 15, "t", "1", Blue, 18, {}, halo);
    Symbol(p, m + d2 * (Length(end2 - m) - 30) - Normal(d2) * 15, "t", "2", Red, 18, {}, halo);
    Symbol(p, noonEnd + QPointF(16, -30), "12", {}, Ink, 15, {}, halo);
    return image;
}

// ---------------------------------------------------------------------------
// Resource 100: a fan of hour lines of a dial with longitude correction; the
// angles a1, a2, a3 of three lines are measured from the vertical through the
// meeting point (a plumb line), counterclockwise positive. The lines are those
// of the page's start values: 6:00, 9:00 and 12:00 of a dial at latitude 50,
// deviation -20, longitude correction -7.

QImage DrawHourLineFan()
{
    constexpr int W = 450;
    constexpr int H = 280;
    constexpr double Latitude = 50.0;
    constexpr double Deviation = -20.0;
    constexpr double Correction = -7.0;
    const QPointF m(W / 2.0, 30);

    QImage image = PaperSheet(W, H);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QRectF inner(14, 14, W - 28, H - 28);
    const QRectF lineEnds = inner.adjusted(8, 0, -8, -14);
    struct Measured
    {
        int Hour;
        const char* Index;
        QColor Colour;
        double ArcRadius;
    };
    const Measured measured[] = {{6, "1", Blue, 86}, {9, "2", Red, 140}, {12, "3", Green, 196}};

    auto angleOf = [&](int hour) {
        return VerticalDialAngle(15.0 * (hour - 12) - Correction, Deviation, Latitude);
    };

    // The vertical through the meeting point, with its plumb bob.
    const QPointF bob(m.x(), H - 34);
    StrokeLine(p, m, bob - QPointF(0, 7), Ink, 1.6, Qt::DashLine, Qt::FlatCap);
    {
        QPainterPath body;
        body.moveTo(bob + QPointF(0, -7));
        body.cubicTo(bob + QPointF(9, -2), bob + QPointF(7, 9), bob + QPointF(0, 17));
        body.cubicTo(bob + QPointF(-7, 9), bob + QPointF(-9, -2), bob + QPointF(0, -7));
        QLinearGradient brass(bob.x() - 8, 0, bob.x() + 8, 0);
        brass.setColorAt(0, QColor(150, 104, 30));
        brass.setColorAt(0.4, QColor(236, 196, 110));
        brass.setColorAt(1, QColor(120, 80, 20));
        p.setPen(QPen(QColor(90, 60, 20), 1));
        p.setBrush(brass);
        p.drawPath(body);
    }

    // The other hour lines, thin, with their hours.
    p.setFont(LabelFont(12, false, false));
    for (int hour = 5; hour <= 16; ++hour) {
        const double a = angleOf(hour);
        const QPointF d = HourDirection(a);
        const QPointF end = RayExit(m, d, lineEnds);
        const bool isMeasured = hour == 6 || hour == 9 || hour == 12;
        if (!isMeasured)
            StrokeLine(p, m, end - d * 14, QColor(120, 104, 88), 1.1);
        p.setPen(isMeasured ? Ink : QColor(110, 94, 78));
        p.setFont(LabelFont(isMeasured ? 13 : 12, false, isMeasured));
        const QPointF at = end - d * 5;
        p.drawText(QRectF(at.x() - 14, at.y() - 8, 28, 16), Qt::AlignCenter, QString::number(hour));
    }

    for (const Measured& line : measured) {
        const double a = angleOf(line.Hour);
        const QPointF d = HourDirection(a);
        const QPointF end = RayExit(m, d, lineEnds);
        StrokeLine(p, m, end - d * 14, line.Colour, 2.8);
        AngleArc(p, m, line.ArcRadius, QtAngleOfHourLine(0), QtAngleOfHourLine(a), line.Colour, 2.2,
                 50, 18);
    }
    // Labels after all lines, so no line runs over a label.
    for (const Measured& line : measured) {
        const double a = angleOf(line.Hour);
        const QPointF d = HourDirection(a);
        const double length = Length(RayExit(m, d, lineEnds) - m);
        // t label beside the line's outer part, on the side away from the vertical.
        const QPointF side = a < 0 ? Normal(d) : -Normal(d);
        Symbol(p, m + d * (length - 40) + side * 16, "t", line.Index, line.Colour, 18);
        // a label just outside the arc; a short arc gets its label beside the tip.
        const double mid = std::abs(a) > 20 ? a / 2 : a + (a < 0 ? -8 : 9);
        Symbol(p, m + HourDirection(mid) * (line.ArcRadius + 16), "a", line.Index, line.Colour, 17);
    }

    // The meeting point.
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawEllipse(m, 4, 4);

    PositiveTurnLegend(p, QPointF(W - 36, H - 34));
    return image;
}

// ---------------------------------------------------------------------------
// Resource 400: the method of equinoxes. On a vertical dial without longitude
// correction the shadow of the style's tip traces, at the equinoxes, a straight
// line that is perpendicular to the sub-style. The hour lines t1 and t2 cross
// it at s1 and s2, measured along it from the 12 o'clock line; eps is its angle
// against the horizontal. Geometry of the page's start values: latitude 47.25
// and eps = -13, with t1 = 8 and t2 = 14.

QImage DrawEquinoxConstruction()
{
    constexpr int W = 390;
    constexpr int H = 291;
    constexpr double Latitude = 47.25;
    constexpr double Eps = -13.0;
    const QPointF m(168, 24);
    const double footDistance = 150; // meeting point to the foot of the sub-style

    const double phi = Rad(Latitude);
    const double eps = Rad(Eps);
    const double deviation = std::asin(std::tan(phi) * std::tan(eps));
    const double hs = std::asin(std::sin(eps) / std::cos(phi));
    const double styleHeight = std::asin(std::cos(phi) * std::cos(deviation));

    // Along the equinoctial line (to the right) and down the sub-style, image coordinates.
    const QPointF u(std::cos(eps), -std::sin(eps));
    const QPointF v(std::sin(eps), std::cos(eps));
    const QPointF foot = m + v * footDistance;
    const double rho = footDistance * std::sin(styleHeight);
    auto crossing = [&](double clock) {
        const double h = Rad(15.0 * (clock - 12.0));
        return foot + u * (rho * std::tan(h - hs));
    };
    const QPointF noonCross = crossing(12);
    const QPointF p1 = crossing(8);
    const QPointF p2 = crossing(14);

    QImage image = PaperSheet(W, H);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF inner(12, 12, W - 24, H - 24);

    // Other hour lines, thin, to show the dial the two lines belong to.
    for (int hour = 7; hour <= 16; ++hour) {
        if (hour == 8 || hour == 12 || hour == 14)
            continue;
        const QPointF d = Unit(crossing(hour) - m);
        StrokeLine(p, m, RayExit(m, d, inner), QColor(150, 134, 116), 1.0);
    }

    // The equinoctial line.
    const QPointF lineStart = RayExit(foot, -u, inner);
    const QPointF lineEnd = RayExit(foot, u, inner);
    StrokeLine(p, lineStart, lineEnd, Teal, 3.0);
    for (int hour = 7; hour <= 16; ++hour) {
        const QPointF c = crossing(hour);
        if (!inner.contains(c))
            continue;
        p.setPen(Qt::NoPen);
        p.setBrush(Teal);
        p.drawEllipse(c, 2.6, 2.6);
    }

    // The 12 o'clock line (vertical) and the two measured hour lines.
    const QPointF noonEnd(m.x(), inner.bottom() - 4);
    StrokeLine(p, m, noonEnd, Ink, 1.8, Qt::DashLine, Qt::FlatCap);
    const QPointF d1 = Unit(p1 - m);
    const QPointF d2 = Unit(p2 - m);
    const QPointF end1 = RayExit(m, d1, inner.adjusted(2, 2, -2, -2));
    const QPointF end2 = RayExit(m, d2, inner.adjusted(2, 2, -2, -2));
    StrokeLine(p, m, end1, Blue, 2.6);
    StrokeLine(p, m, end2, Red, 2.6);

    // The sub-style, with the polar style standing over its upper part and
    // the right angle it makes with the equinoctial line.
    const QPointF subEnd = foot + v * 38;
    StrokeLine(p, m, subEnd, Purple, 2.2, Qt::DashDotLine, Qt::FlatCap);
    {
        const QPointF n = Normal(v);
        const QPointF tip = m + v * 74 + n * 3.5;
        StrokeLine(p, m + n * 3, tip + n * 2.5, QColor(40, 28, 16, 50), 4.0); // its shadow
        StrokeLine(p, m, tip, QColor(40, 36, 34), 4.2);
        StrokeLine(p, m + n * 0.9, tip + n * 0.9, QColor(150, 140, 130), 1.0);
        p.setPen(Qt::NoPen);
        QRadialGradient g(tip + QPointF(-1.2, -1.2), 5);
        g.setColorAt(0, QColor(160, 150, 140));
        g.setColorAt(1, QColor(30, 26, 24));
        p.setBrush(g);
        p.drawEllipse(tip, 4.5, 4.5);
        const double s = 9;
        QPainterPath corner;
        corner.moveTo(foot - v * s);
        corner.lineTo(foot - v * s - u * s);
        corner.lineTo(foot - u * s);
        p.setPen(QPen(Purple, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(corner);
        p.setBrush(Purple);
        p.setPen(Qt::NoPen);
        p.drawEllipse(foot - (v + u) * (s / 2), 1.6, 1.6);
    }

    // s1 and s2: dimension lines below the equinoctial line, from the 12 o'clock line.
    const QPointF below = Normal(u); // perpendicular, pointing down on the image
    auto dimension = [&](QPointF from, QPointF to, const QColor& colour, const char* index) {
        const double offset = 20;
        const QPointF a = from + below * offset;
        const QPointF b = to + below * offset;
        StrokeLine(p, from + below * 5, from + below * (offset + 5), colour, 1.1);
        StrokeLine(p, to + below * 5, to + below * (offset + 5), colour, 1.1);
        const QPointF d = Unit(b - a);
        StrokeLine(p, a + d * 6, b - d * 6, colour, 1.6, Qt::SolidLine, Qt::FlatCap);
        Arrowhead(p, a, -d, colour, 8, 6);
        Arrowhead(p, b, d, colour, 8, 6);
        Symbol(p, (a + b) / 2 + below * 14, "s", index, colour, 17);
    };
    dimension(noonCross, p1, Blue, "1");
    dimension(noonCross, p2, Red, "2");

    // eps: from the horizontal to the equinoctial line, near its right end.
    {
        // Vertex well beyond t2, so the wedge is not read as belonging to it.
        const QPointF at = foot + u * 152;
        const double r = 84;
        StrokeLine(p, at, at + QPointF(r + 12, 0), Orange, 1.5, Qt::DashLine, Qt::FlatCap);
        AngleArc(p, at, r, 0, Eps, Orange, 2.2, 60);
        Symbol(p, at + QPointF(r - 26, -14), "eps", {}, Orange, 17);
    }

    // Labels.
    Symbol(p, m + d1 * 70 + Normal(d1) * 14, "t", "1", Blue, 18);
    Symbol(p, m + d2 * 70 - Normal(d2) * 14, "t", "2", Red, 18);
    Symbol(p, noonEnd + QPointF(-13, -12), "12", {}, Ink, 14);

    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawEllipse(m, 4, 4);

    PositiveTurnLegend(p, QPointF(30, H - 32));
    return image;
}

bool Save(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(true);
    if (!writer.write(image)) {
        std::fprintf(stderr, "draw_pictures: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    std::printf("%s  %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    bool ok = Save(DrawDialTwoLines(), out.filePath("dial_two_lines.jpg"));
    ok = Save(DrawHourLineFan(), out.filePath("hour_line_fan.jpg")) && ok;
    ok = Save(DrawEquinoxConstruction(), out.filePath("equinox_construction.jpg")) && ok;
    return ok ? 0 : 1;
}
