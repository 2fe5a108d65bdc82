// Draws the diagrams of the help pages as PNG files into the folder given
// on the command line. The PNG files are kept with the help sources; run
// this again only after changing a drawing:
//   ninja help_images && QT_QPA_PLATFORM=offscreen bin/help_images <repo>/help/images
//
// Angles in the drawings follow the program's rules: hour-line angles are
// counted from the downward vertical (on a level face from the noon line),
// counterclockwise positive as seen by someone facing the dial. The hour-line
// angles of the sign pictures are those the program's table gives.
#include "gui/measure/method_sketch.h"
#include "hour_angles/analemma.h"
#include "hour_angles/dial_geometry.h"
#include "sun/sun_year.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <QString>
#include <QtMath>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const QColor Ink(0x20, 0x20, 0x20);
const QColor Faint(0xa0, 0xa0, 0xa0);
const QColor Navy(0x00, 0x00, 0x80);
const QColor Line1(0x1f, 0x5f, 0xbf);
const QColor Line2(0xc0, 0x30, 0x20);
const QColor Wall(0xf4, 0xf1, 0xe4);

// Direction of an hour-line angle a (degrees, from the downward vertical,
// counterclockwise positive) in image coordinates, y pointing down.
QPointF Direction(double a)
{
    return {qSin(qDegreesToRadians(a)), qCos(qDegreesToRadians(a))};
}

QFont LabelFont(int pixels, bool bold = false)
{
    QFont font("FreeSans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void Label(QPainter& p, QPointF at, const QString& text, const QColor& color, int pixels = 15,
           bool bold = false)
{
    p.setFont(LabelFont(pixels, bold));
    p.setPen(color);
    const QRectF box(at.x() - 60, at.y() - 12, 120, 24);
    p.drawText(box, Qt::AlignCenter, text);
}

void ArrowHead(QPainter& p, QPointF tip, QPointF along, const QColor& color)
{
    const double len = std::hypot(along.x(), along.y());
    if (len == 0) return;
    const QPointF u = along / len;
    const QPointF n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - u * 9 + n * 4);
    head.lineTo(tip - u * 9 - n * 4);
    head.closeSubpath();
    p.fillPath(head, color);
}

// An arc around `centre` from hour-line angle a0 to a1 with an arrow at a1.
void AngleArc(QPainter& p, QPointF centre, double radius, double a0, double a1, const QColor& color)
{
    p.setPen(QPen(color, 1.6));
    p.setBrush(Qt::NoBrush);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt counts from 3 o'clock, counterclockwise on the screen; the downward
    // vertical is 270 degrees there.
    p.drawArc(box, qRound((270 + a0) * 16), qRound((a1 - a0) * 16));
    const QPointF tip = centre + Direction(a1) * radius;
    const double sense = a1 > a0 ? 1.0 : -1.0;
    // Tangent of the arc in the direction of growing angle.
    const QPointF tangent = QPointF(qCos(qDegreesToRadians(a1)), -qSin(qDegreesToRadians(a1))) * sense;
    ArrowHead(p, tip, tangent, color);
}

void Dot(QPainter& p, QPointF at, const QColor& color, double r = 3.5)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(at, r, r);
    p.setBrush(Qt::NoBrush);
}

QImage NewImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A vertical dial: hour lines from S, the plumb line, and the angles of two
// lines, one on each side.
QImage DrawAngles()
{
    QImage image = NewImage(360, 300);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(10, 10, 340, 280), Wall);
    p.setPen(QPen(Faint, 1));
    p.drawRect(QRectF(10, 10, 340, 280));

    const QPointF m(180, 45);
    const double a1 = -48, a2 = 30;
    p.setClipRect(QRectF(11, 11, 338, 278));
    p.setPen(QPen(Faint, 1.2));
    for (double a : {-75.0, -62.0, -38.0, -24.0, -12.0, 12.0, 45.0, 62.0, 75.0})
        p.drawLine(m, m + Direction(a) * 235);

    // Plumb line, the zero direction.
    p.setPen(QPen(Ink, 1.4, Qt::DashLine));
    p.drawLine(m, m + QPointF(0, 240));
    Label(p, m + QPointF(14, 232), "0", Ink, 14);

    p.setPen(QPen(Line1, 2.4));
    p.drawLine(m, m + Direction(a1) * 235);
    p.setPen(QPen(Line2, 2.4));
    p.drawLine(m, m + Direction(a2) * 235);
    Label(p, m + Direction(a1) * 190 + QPointF(-2, -14), "t1", Line1, 15, true);
    Label(p, m + Direction(a2) * 215 + QPointF(16, 0), "t2", Line2, 15, true);

    AngleArc(p, m, 95, 0, a1, Line1);
    AngleArc(p, m, 130, 0, a2, Line2);
    Label(p, m + Direction(a1 / 2) * 112 + QPointF(-20, 0), "a1 < 0", Line1, 14);
    Label(p, m + Direction(a2 / 2) * 148 + QPointF(18, 0), "a2 > 0", Line2, 14);

    // The meeting point S and the sense of positive angles.
    Dot(p, m, Ink);
    Label(p, m + QPointF(-16, -14), "S", Ink, 15, true);
    const QPointF sense(300, 50);
    AngleArc(p, sense, 22, -60, 60, Navy);
    Label(p, sense + QPointF(0, 1), "+", Navy, 18, true);
    return image;
}

// Declination seen from above, inclination seen from the side.
QImage DrawOrientation(const QString& east, const QString& west, const QString& north,
                       const QString& south)
{
    QImage image = NewImage(560, 250);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Plan view: north up, so east is on the right.
    const QPointF c(140, 118);
    p.setPen(QPen(Faint, 1, Qt::DotLine));
    p.drawLine(c + QPointF(0, -95), c + QPointF(0, 95));
    p.drawLine(c + QPointF(-105, 0), c + QPointF(105, 0));
    Label(p, c + QPointF(0, -106), north, Ink, 15, true);
    Label(p, c + QPointF(0, 108), south, Ink, 15, true);
    Label(p, c + QPointF(118, 0), east, Ink, 15, true);
    Label(p, c + QPointF(-118, 0), west, Ink, 15, true);

    // A wall whose face looks 35 degrees east of south: D = -35.
    const double d = -35;
    const QPointF normal = Direction(-d);  // toward the east is to the right
    const QPointF along(normal.y(), -normal.x());
    p.setPen(QPen(Ink, 7, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c - along * 62, c + along * 62);
    p.setPen(QPen(Faint, 1));
    for (int i = -5; i <= 5; ++i) {
        const QPointF base = c + along * (i * 11.0) - normal * 4;
        p.drawLine(base, base - normal * 9 + along * 5);
    }
    p.setPen(QPen(Navy, 2.2));
    p.drawLine(c, c + normal * 78);
    ArrowHead(p, c + normal * 82, normal, Navy);
    AngleArc(p, c, 55, 0, -d, Line2);
    Label(p, c + Direction(-d / 2) * 70 + QPointF(4, 4), "D < 0", Line2, 14, true);

    // Side view: a face inclined by i against the horizontal.
    const QPointF g(330, 190);
    p.setPen(QPen(Ink, 1.4));
    p.drawLine(g + QPointF(-30, 0), g + QPointF(200, 0));
    p.setPen(QPen(Faint, 1));
    for (int x = -24; x <= 196; x += 12) p.drawLine(g + QPointF(x, 0), g + QPointF(x - 8, 8));
    const double i = 55;
    const QPointF up(qCos(qDegreesToRadians(i)), -qSin(qDegreesToRadians(i)));
    const QPointF foot = g + QPointF(30, 0);
    p.setPen(QPen(Ink, 7, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(foot, foot + up * 150);
    // The face looks up and away from the slope.
    const QPointF out(up.y(), -up.x());
    const QPointF mid = foot + up * 90;
    p.setPen(QPen(Navy, 2.2));
    p.drawLine(mid, mid + out * 62);
    ArrowHead(p, mid + out * 66, out, Navy);
    // i is the angle between the zenith and the normal of the face, which
    // equals the angle between the face and the horizontal.
    p.setPen(QPen(Ink, 1, Qt::DotLine));
    p.drawLine(mid, mid + QPointF(0, -72));
    p.setPen(QPen(Line2, 1.6));
    p.drawArc(QRectF(mid.x() - 45, mid.y() - 45, 90, 90), 90 * 16, qRound(i * 16));
    Label(p, mid + QPointF(-22, -56), "i", Line2, 16, true);
    p.drawArc(QRectF(foot.x() - 50, foot.y() - 50, 100, 100), 0, qRound(i * 16));
    Label(p, foot + QPointF(62, -20), "i", Line2, 16, true);

    // The three special inclinations.
    struct Case {
        double angle;
        const char* text;
    };
    const Case cases[] = {{0, "0"}, {90, "90"}, {180, "180"}};
    for (int k = 0; k < 3; ++k) {
        const QPointF s(470 + 0.0, 45.0 + k * 52.0);
        const double a = cases[k].angle;
        const QPointF dir(qCos(qDegreesToRadians(a)), -qSin(qDegreesToRadians(a)));
        const QPointF nrm(dir.y(), -dir.x());
        QPointF a0 = s - dir * 18, a1p = s + dir * 18;
        if (cases[k].angle == 90) {
            a0 = s + QPointF(0, 18);
            a1p = s - QPointF(0, 18);
        }
        p.setPen(QPen(Ink, 5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a0, a1p);
        const QPointF face = cases[k].angle == 180 ? QPointF(0, 1) : cases[k].angle == 90 ? QPointF(1, 0) : QPointF(0, -1);
        (void)nrm;
        p.setPen(QPen(Navy, 1.8));
        p.drawLine(s + face * 4, s + face * 17);
        ArrowHead(p, s + face * 21, face, Navy);
        Label(p, s + QPointF(52, 0), QString::fromUtf8(cases[k].text) + QChar(0x00B0), Ink, 14, true);
    }
    return image;
}

// The equinoctial line: the positions of two hour lines along it, counted
// from the 12 o'clock line, and its angle against the horizontal.
QImage DrawEquinox()
{
    QImage image = NewImage(440, 300);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(10, 10, 420, 280), Wall);
    p.setPen(QPen(Faint, 1));
    p.drawRect(QRectF(10, 10, 420, 280));
    p.setClipRect(QRectF(11, 11, 418, 278));

    const QPointF m(190, 40);
    const QPointF o(190, 190);
    const double eps = -13;
    // Along the line to the right; with eps < 0 it falls to the right.
    const QPointF e(qCos(qDegreesToRadians(eps)), -qSin(qDegreesToRadians(eps)));

    // Faint hour lines first, so that the marked ones lie on top.
    p.setPen(QPen(Faint, 1.1));
    for (double a : {-70.0, -56.0, -24.0, -12.0, 14.0, 43.0, 58.0})
        p.drawLine(m, m + Direction(a) * 260);

    p.setPen(QPen(Ink, 1.4, Qt::DashLine));
    p.drawLine(m, m + QPointF(0, 240));
    Label(p, m + QPointF(14, 232), "12", Ink, 14, true);

    p.setPen(QPen(Navy, 3));
    p.drawLine(o - e * 170, o + e * 235);

    // Hour lines t1 and t2 and where they cross the equinoctial line.
    auto crossing = [&](double a) {
        const QPointF d = Direction(a);
        // m + d*u = o + e*v  ->  solve for u.
        const double det = d.x() * (-e.y()) - d.y() * (-e.x());
        const QPointF r = o - m;
        const double u = (r.x() * (-e.y()) - r.y() * (-e.x())) / det;
        return m + d * u;
    };
    const double a1 = -40, a2 = 28;
    const QPointF p1 = crossing(a1), p2 = crossing(a2);
    p.setPen(QPen(Line1, 2.2));
    p.drawLine(m, m + Direction(a1) * 250);
    p.setPen(QPen(Line2, 2.2));
    p.drawLine(m, m + Direction(a2) * 245);
    Label(p, m + Direction(a1) * 232 + QPointF(-14, 0), "t1", Line1, 15, true);
    Label(p, m + Direction(a2) * 232 + QPointF(16, 0), "t2", Line2, 15, true);
    Dot(p, p1, Line1);
    Dot(p, p2, Line2);
    Dot(p, o, Ink);
    Dot(p, m, Ink);
    Label(p, m + QPointF(-16, -12), "S", Ink, 15, true);
    Label(p, o + QPointF(-12, -14), "O", Ink, 15, true);

    // Dimension lines for s1 and s2, a little above the equinoctial line.
    const QPointF lift(e.y() * 1.0, -e.x() * 1.0);
    auto dimension = [&](QPointF from, QPointF to, const QColor& color, const QString& text,
                         QPointF shift) {
        const QPointF a = from + lift * 24, b = to + lift * 24;
        p.setPen(QPen(color, 1.3));
        p.drawLine(a, b);
        p.drawLine(from + lift * 6, from + lift * 30);
        p.drawLine(to + lift * 6, to + lift * 30);
        ArrowHead(p, b, b - a, color);
        Label(p, (a + b) / 2 + lift * 16 + shift, text, color, 14, true);
    };
    dimension(o, p1, Line1, "s1 < 0", QPointF(-6, 0));
    dimension(o, p2, Line2, "s2 > 0", QPointF(6, 0));

    // The angle eps against the horizontal, at the right end.
    const QPointF q = o + e * 150;
    p.setPen(QPen(Ink, 1, Qt::DotLine));
    p.drawLine(q, q + QPointF(86, 0));
    p.setPen(QPen(Navy, 2));
    p.drawArc(QRectF(q.x() - 60, q.y() - 60, 120, 120), 0, qRound(eps * 16));
    Label(p, q + QPointF(48, 32), "eps < 0", Navy, 14, true);
    return image;
}


// Texts of the pictures that differ between the languages.
struct PictureTexts {
    QString SeenFacingWall, SeenFromAbove, SeenFacingFace, SideView;
    QString MorningPositive, AfternoonNegative, MorningNegative, AfternoonPositive;
    QString North, South, East, West;
    QString NoonLine, Down, DownSlope;
    QString ToNorthPole, ToSouthPole, HeightPositive, HeightNegative, Inclination;
    QString EastWestRule, LongitudeRule, DeclinationExample;
    QString Style, Substyle, Gnomon, Template, StyleHeight, Face;
    QString SouthWall, ApparentNoon, ZoneHours, FirstHalf, SecondHalf, JuneEnd, DecemberEnd, EquinoxLine;
    QStringList Months;
    QString PlateToCut, ThickPlate, Tip, Tab, MorningEdge, AfternoonEdge, ThinStyle, PlateFoot, NoonBand;
};

PictureTexts EnglishTexts()
{
    return {"seen facing the wall", "seen from above", "seen facing the face", "side view",
            "morning: angles > 0", "afternoon: angles < 0", "morning: angles < 0",
            "afternoon: angles > 0", "north", "south", "east", "west",
            "noon line", "straight down", "down the slope",
            "to the north celestial pole", "to the south celestial pole", "style height > 0", "style height < 0",
            "inclination",
            "declination and longitude: east \u2212, west +", "longitude: east \u2212, west +", "declination \u221230",
            "style", "sub-style", "gnomon G", "triangle template", "style height", "face",
            "south wall at 47.25° N, 11.4° E, seen facing it", "12:00 local apparent time",
            "figure-eights of 11:00, 12:00 and 13:00 Central European time",
            "solid: December to June", "dashed: June to December", "Jun 21: summer end", "Dec 21: winter end",
            "Mar 20/Sep 23",
            {"Jan 1", "Feb 1", "Mar 1", "Apr 1", "May 1", "Jun 1", "Jul 1", "Aug 1", "Sep 1", "Oct 1", "Nov 1",
             "Dec 1"},
            "the plate to cut", "a plate 16 mm thick, seen facing a south wall", "tip", "tab (dashed)",
            "morning: left edge", "afternoon: right edge", "thin style", "the plate's foot",
            "noon: two lines 16 mm apart"};
}

PictureTexts GermanTexts()
{
    return {"Blick auf die Wand", "von oben gesehen", "Blick auf das Zifferblatt", "von der Seite",
            "Vormittag: Winkel > 0", "Nachmittag: Winkel < 0", "Vormittag: Winkel < 0",
            "Nachmittag: Winkel > 0", "Nord", "S\u00fcd", "Ost", "West",
            "Mittagslinie", "lotrecht nach unten", "Falllinie abw\u00e4rts",
            "zum n\u00f6rdlichen Himmelspol", "zum s\u00fcdlichen Himmelspol", "Polstabh\u00f6he > 0",
            "Polstabh\u00f6he < 0", "Inklination",
            "Wandabweichung und L\u00e4nge: Osten \u2212, Westen +", "L\u00e4nge: Osten \u2212, Westen +",
            "Wandabweichung \u221230",
            "Polstab", "Substilare", "Gnomon G", "Dreieck-Schablone", "Polstabh\u00f6he", "Fl\u00e4che",
            "S\u00fcdwand bei 47,25\u00b0 N, 11,4\u00b0 O, von vorn gesehen", "12:00 wahre Ortszeit",
            "Achterschleifen f\u00fcr 11:00, 12:00 und 13:00 MEZ",
            "durchgezogen: Dezember bis Juni", "gestrichelt: Juni bis Dezember", "21.6.: Sommerende",
            "21.12.: Winterende", "20.3./23.9.",
            {"1.1.", "1.2.", "1.3.", "1.4.", "1.5.", "1.6.", "1.7.", "1.8.", "1.9.", "1.10.", "1.11.", "1.12."},
            "die Platte zum Ausschneiden", "eine Platte von 16 mm Dicke, Blick auf eine S\u00fcdwand", "Spitze",
            "Lasche (gestrichelt)", "vormittags: linke Kante", "nachmittags: rechte Kante", "d\u00fcnner Polstab",
            "Fu\u00df der Platte", "Mittag: zwei Linien 16 mm auseinander"};
}

// A centred label on a patch of `ground`, so that lines under it do not
// cross the text.
void BoxedLabel(QPainter& p, QPointF at, const QString& text, const QColor& color, const QColor& ground,
                int pixels = 13)
{
    const QFont font = LabelFont(pixels, true);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text) + 6, height = metrics.height();
    p.fillRect(QRectF(at.x() - width / 2, at.y() - height / 2, width, height), ground);
    Label(p, at, text, color, pixels, true);
}

// `zero` turned by the hour-line angle a (degrees), counterclockwise as the
// viewer of the picture sees it (image y points down).
QPointF Turned(QPointF zero, double a)
{
    const double r = qDegreesToRadians(a);
    return {zero.x() * qCos(r) + zero.y() * qSin(r), -zero.x() * qSin(r) + zero.y() * qCos(r)};
}

// An arc around `centre` from angle a0 to a1 (counted from `zero` like the
// hour lines), with an arrow at a1.
void TurnArc(QPainter& p, QPointF centre, QPointF zero, double radius, double a0, double a1, const QColor& color)
{
    QPainterPath path;
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const QPointF point = centre + Turned(zero, a0 + (a1 - a0) * i / steps) * radius;
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    p.setPen(QPen(color, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const QPointF tip = centre + Turned(zero, a1) * radius;
    const QPointF before = centre + Turned(zero, a1 - (a1 > a0 ? 2 : -2)) * radius;
    ArrowHead(p, tip, tip - before, color);
}

// Left-aligned text with its baseline at `at`.
void Text(QPainter& p, QPointF at, const QString& text, const QColor& color, int pixels = 13, bool bold = false)
{
    p.setFont(LabelFont(pixels, bold));
    p.setPen(color);
    p.drawText(at, text);
}

struct HourLineSet {
    double Angle;
    const char* Label;
};

// The face of a dial as its viewer sees it: a fan of hour lines from S with
// their hours around it, the zero direction, and the angles of one morning
// and one afternoon line. `sense` places the sign of positive angles.
void DialFacePanel(QPainter& p, const QRectF& face, const QColor& ground, QPointF s, QPointF zero,
                   const std::vector<HourLineSet>& lines, int morning, int afternoon, const QString& zeroText,
                   QPointF sense)
{
    constexpr double Reach = 150;
    p.fillRect(face, ground);
    p.setPen(QPen(Faint, 1));
    p.drawRect(face);
    p.setPen(QPen(Ink, 1.4, Qt::DashLine));
    p.drawLine(s, s + zero * (Reach + 34));
    Label(p, s + zero * (Reach + 46), zeroText, Ink, 12, true);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool marked = int(i) == morning || int(i) == afternoon;
        const QColor color = int(i) == morning ? Line1 : (int(i) == afternoon ? Line2 : QColor(0x70, 0x70, 0x70));
        p.setPen(QPen(color, marked ? 2.4 : 1.1));
        const QPointF d = Turned(zero, lines[i].Angle);
        p.drawLine(s, s + d * Reach);
        Label(p, s + d * (Reach + 13), lines[i].Label, marked ? color : Ink, marked ? 14 : 12, marked);
    }

    const double aMorning = lines[morning].Angle, aAfternoon = lines[afternoon].Angle;
    TurnArc(p, s, zero, 70, 0, aMorning, Line1);
    TurnArc(p, s, zero, 104, 0, aAfternoon, Line2);
    const auto signedText = [](double a) {
        return (a < 0 ? QString::fromUtf8("\u2212") : QStringLiteral("+")) + QString::number(std::fabs(a), 'f', 2) +
               QChar(0x00B0);
    };
    BoxedLabel(p, s + Turned(zero, aMorning / 2) * 86, signedText(aMorning), Line1, ground);
    BoxedLabel(p, s + Turned(zero, aAfternoon / 2) * 122, signedText(aAfternoon), Line2, ground);
    Dot(p, s, Ink);
    Label(p, s - zero * 14 + Turned(zero, 90) * 12, "S", Ink, 15, true);

    // The sense of positive angles, as the viewer sees it.
    TurnArc(p, sense, QPointF(0, 1), 15, -70, 250, Navy);
    Label(p, sense, "+", Navy, 16, true);
}

// A compass seen from above with the signs of east and west, and optionally
// a wall in plan whose face looks 30 degrees east of south.
void SignPanel(QPainter& p, QPointF c, const PictureTexts& t, bool withWall)
{
    p.setPen(QPen(Faint, 1, Qt::DotLine));
    p.drawLine(c + QPointF(0, -32), c + QPointF(0, 32));
    p.drawLine(c + QPointF(-44, 0), c + QPointF(44, 0));
    Label(p, c + QPointF(0, -42), t.North, Ink, 12, true);
    Label(p, c + QPointF(0, 43), t.South, Ink, 12, true);
    Label(p, c + QPointF(76, 0), t.East + QString::fromUtf8(" \u2212"), Line2, 13, true);
    Label(p, c + QPointF(-76, 0), t.West + " +", Line1, 13, true);
    if (withWall) {
        // Plan view: north up, so east is on the right; the face looks 30 degrees east of south.
        const QPointF normal(qSin(qDegreesToRadians(30.0)), qCos(qDegreesToRadians(30.0)));
        const QPointF along(normal.y(), -normal.x());
        p.setPen(QPen(Ink, 5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(c - along * 20, c + along * 20);
        p.setPen(QPen(Navy, 1.8));
        p.drawLine(c, c + normal * 26);
        ArrowHead(p, c + normal * 29, normal, Navy);
        Text(p, c + QPointF(24, 30), t.DeclinationExample, Navy, 12, true);
    }
}

// Side view of a face and its style. `faceUp` runs up the face from S and
// `out` is the face's outward normal; the style leaves S at `height` degrees
// from the face, up or down the face.
void StyleSidePanel(QPainter& p, QPointF s, QPointF faceUp, QPointF out, double height, bool styleUpTheFace)
{
    const QPointF along = styleUpTheFace ? faceUp : -faceUp;
    const double h = qDegreesToRadians(std::fabs(height));
    const QPointF style = along * qCos(h) + out * qSin(h);
    p.setPen(QPen(Ink, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(s - faceUp * 100, s + faceUp * 30);
    p.setPen(QPen(Line2, 3));
    p.drawLine(s, s + style * 115);
    ArrowHead(p, s + style * 123, style, Line2);
    p.setPen(QPen(Navy, 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    for (int i = 0; i <= 30; ++i) {
        const double a = h * i / 30;
        const QPointF point = s + (along * qCos(a) + out * qSin(a)) * 46;
        if (i == 0)
            arc.moveTo(point);
        else
            arc.lineTo(point);
    }
    p.drawPath(arc);
    Dot(p, s, Ink);
    Label(p, s - out * 14 + faceUp * 6, "S", Ink, 15, true);
    const QPointF mid = along * qCos(h / 2) + out * qSin(h / 2);
    const QString value = (height < 0 ? QString::fromUtf8("\u2212") : QStringLiteral("+")) +
                          QString::number(std::fabs(height), 'f', 2) + QChar(0x00B0);
    BoxedLabel(p, s + mid * 78 + out * 10, value, Navy, Qt::white);
}

constexpr int SignsWidth = 680, SignsHeight = 340;
const QRectF SignsFace(10, 24, 340, 280);

QImage DrawSignsVertical(const PictureTexts& t)
{
    QImage image = NewImage(SignsWidth, SignsHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A wall facing due south at latitude 47.25: the angles are the program's.
    const std::vector<HourLineSet> lines = {
        {-90, "6"}, {-68.4589, "7"}, {-49.6174, "8"}, {-34.1687, "9"}, {-21.4005, "10"}, {-10.3085, "11"},
        {0, "12"},  {10.3085, "13"}, {21.4005, "14"}, {34.1687, "15"}, {49.6174, "16"}, {68.4589, "17"},
        {90, "18"}};
    Text(p, QPointF(12, 17), t.SeenFacingWall, Ink, 13, true);
    DialFacePanel(p, SignsFace, Wall, QPointF(180, 52), QPointF(0, 1), lines, 3, 9, "0 = " + t.Down,
                  QPointF(326, 278));
    Label(p, QPointF(44, 282), t.West, Ink, 12, true);
    Label(p, QPointF(250, 282), t.East, Ink, 12, true);
    Text(p, QPointF(12, 322), t.MorningNegative, Line1, 12, true);
    Text(p, QPointF(190, 322), t.AfternoonPositive, Line2, 12, true);

    // The wall faces to the right (south); the style points down and out.
    Text(p, QPointF(372, 17), t.SideView, Ink, 13, true);
    StyleSidePanel(p, QPointF(400, 50), QPointF(0, -1), QPointF(1, 0), -42.75, false);
    Text(p, QPointF(560, 60), t.South + QString::fromUtf8(" \u2192"), Ink, 12);
    Text(p, QPointF(476, 150), t.ToSouthPole, Line2, 12, true);
    Text(p, QPointF(476, 166), t.HeightNegative, Navy, 12, true);
    SignPanel(p, QPointF(520, 250), t, true);
    Text(p, QPointF(372, 322), t.EastWestRule, Ink, 12);
    return image;
}

QImage DrawSignsHorizontal(const PictureTexts& t)
{
    QImage image = NewImage(SignsWidth, SignsHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A level face at latitude 47.25, north up: the angles are the program's.
    const std::vector<HourLineSet> lines = {
        {90, "6"}, {69.9533, "7"}, {51.8243, "8"}, {36.2907, "9"}, {22.9751, "10"}, {11.1314, "11"},
        {0, "12"}, {-11.1314, "13"}, {-22.9751, "14"}, {-36.2907, "15"}, {-51.8243, "16"}, {-69.9533, "17"},
        {-90, "18"}};
    Text(p, QPointF(12, 17), t.SeenFromAbove, Ink, 13, true);
    DialFacePanel(p, SignsFace, QColor(0xee, 0xee, 0xe8), QPointF(180, 248), QPointF(0, -1), lines, 3, 9,
                  "0 = " + t.NoonLine, QPointF(326, 48));
    Label(p, QPointF(44, 288), t.West, Ink, 12, true);
    Label(p, QPointF(316, 288), t.East, Ink, 12, true);
    Label(p, QPointF(64, 44), t.North + QString::fromUtf8(" \u2191"), Ink, 12, true);
    Text(p, QPointF(12, 322), t.MorningPositive, Line1, 12, true);
    Text(p, QPointF(190, 322), t.AfternoonNegative, Line2, 12, true);

    // The face lies level, north to the right; the style rises to the north.
    Text(p, QPointF(372, 17), t.SideView, Ink, 13, true);
    StyleSidePanel(p, QPointF(480, 160), QPointF(1, 0), QPointF(0, -1), 47.25, true);
    Text(p, QPointF(600, 178), t.North + QString::fromUtf8(" \u2192"), Ink, 12);
    Text(p, QPointF(380, 40), t.ToNorthPole, Line2, 12, true);
    Text(p, QPointF(380, 56), t.HeightPositive, Navy, 12, true);
    SignPanel(p, QPointF(520, 250), t, false);
    Text(p, QPointF(372, 322), t.LongitudeRule, Ink, 12);
    return image;
}

QImage DrawSignsInclining(const PictureTexts& t)
{
    QImage image = NewImage(SignsWidth, SignsHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A face looking due south at latitude 47.25, inclination 70: the angles are the program's.
    const std::vector<HourLineSet> lines = {
        {-90, "6"}, {-55.2822, "7"}, {-33.8143, "8"}, {-21.1420, "9"}, {-12.5859, "10"}, {-5.9158, "11"},
        {0, "12"},  {5.9158, "13"},  {12.5859, "14"}, {21.1420, "15"}, {33.8143, "16"}, {55.2822, "17"},
        {90, "18"}};
    Text(p, QPointF(12, 17), t.SeenFacingFace, Ink, 13, true);
    DialFacePanel(p, SignsFace, Wall, QPointF(180, 52), QPointF(0, 1), lines, 3, 9, "0 = " + t.DownSlope,
                  QPointF(326, 278));
    Text(p, QPointF(12, 322), t.MorningNegative, Line1, 12, true);
    Text(p, QPointF(190, 322), t.AfternoonPositive, Line2, 12, true);

    // The face leans back by 20 degrees from the vertical and looks south (right).
    Text(p, QPointF(372, 17), t.SideView, Ink, 13, true);
    const double i = qDegreesToRadians(70.0);
    const QPointF up(-qCos(i), -qSin(i));
    const QPointF out(qSin(i), -qCos(i));
    const QPointF s(410, 56);
    StyleSidePanel(p, s, up, out, -22.75, false);
    // The ground and the inclination between it and the face.
    const QPointF foot = s - up * 100;
    p.setPen(QPen(Ink, 1.2));
    p.drawLine(QPointF(foot.x() - 60, foot.y()), QPointF(foot.x() + 80, foot.y()));
    p.setPen(QPen(Faint, 1));
    for (double x = foot.x() - 54; x <= foot.x() + 76; x += 12)
        p.drawLine(QPointF(x, foot.y()), QPointF(x - 7, foot.y() + 7));
    p.setPen(QPen(Line1, 1.5));
    p.drawArc(QRectF(foot.x() - 34, foot.y() - 34, 68, 68), (180 - 70) * 16, 70 * 16);
    Text(p, foot + QPointF(-40, 22), t.Inclination + " 70" + QChar(0x00B0), Line1, 12, true);
    Text(p, QPointF(500, 120), t.ToSouthPole, Line2, 12, true);
    Text(p, QPointF(500, 136), t.HeightNegative, Navy, 12, true);
    SignPanel(p, QPointF(520, 250), t, true);
    Text(p, QPointF(372, 322), t.EastWestRule, Ink, 12);
    return image;
}

// Setting the style: the gnomon G stands at F, the style runs from S through
// its tip, and a right-angled triangle S, F, tip gives the style height.
QImage DrawStyleSetting(const PictureTexts& t)
{
    QImage image = NewImage(620, 300);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Front view: the face with S, F, the noon line and the sub-style.
    const QRectF face(10, 24, 250, 266);
    Text(p, QPointF(12, 17), t.SeenFacingWall, Ink, 13, true);
    p.fillRect(face, Wall);
    p.setPen(QPen(Faint, 1));
    p.drawRect(face);
    const QPointF s(150, 60), f(128, 175);
    p.save();
    p.setClipRect(face.adjusted(1, 1, -1, -1));
    p.setPen(QPen(Faint, 1.2));
    for (double a : {-60.0, -42.0, -30.0, -20.0, -10.0, 11.0, 24.0, 39.0, 59.0})
        p.drawLine(s, s + Turned(QPointF(0, 1), a) * 400);
    p.setPen(QPen(QColor(175, 0, 0), 2));
    p.drawLine(s, s + QPointF(0, 400));
    QPen dashDot(Ink, 1.4);
    dashDot.setDashPattern({8, 3, 1.5, 3});
    p.setPen(dashDot);
    const QPointF sub = (f - s) / std::hypot(f.x() - s.x(), f.y() - s.y());
    p.drawLine(s, s + sub * 400);
    p.restore();
    Label(p, s + sub * 185 + QPointF(-28, 0), t.Substyle, Ink, 12, true);
    Dot(p, s, Ink);
    Label(p, s + QPointF(14, -12), "S", Ink, 15, true);
    p.setPen(QPen(Ink, 1.4));
    p.drawEllipse(f, 5, 5);
    p.drawLine(f - QPointF(8, 0), f + QPointF(8, 0));
    p.drawLine(f - QPointF(0, 8), f + QPointF(0, 8));
    Label(p, f + QPointF(-16, -10), "F", Ink, 15, true);

    // Section along the sub-style: the face runs down from S through F.
    Text(p, QPointF(292, 17), t.SideView, Ink, 13, true);
    const double height = 40.8;  // the style height of the worked example
    const QPointF S(330, 52);
    const double sf = 150;
    const QPointF F = S + QPointF(0, sf);
    const double g = sf * qTan(qDegreesToRadians(height));
    const QPointF tip = F + QPointF(g, 0);
    QPainterPath triangle;
    triangle.moveTo(S);
    triangle.lineTo(F);
    triangle.lineTo(tip);
    triangle.closeSubpath();
    p.fillPath(triangle, QColor(0xdd, 0xe4, 0xf0));
    p.setPen(QPen(Ink, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(S - QPointF(0, 30), F + QPointF(0, 60));
    p.setPen(QPen(Ink, 2.4));
    p.drawLine(F, tip);
    const QPointF styleDir = (tip - S) / std::hypot(tip.x() - S.x(), tip.y() - S.y());
    p.setPen(QPen(Line2, 3));
    p.drawLine(S, tip + styleDir * 70);
    Dot(p, S, Ink);
    Dot(p, F, Ink);
    Dot(p, tip, Line2, 4.5);
    Label(p, S + QPointF(-16, -4), "S", Ink, 15, true);
    Label(p, F + QPointF(-16, 0), "F", Ink, 15, true);
    Text(p, F + QPointF(g / 2 - 28, 18), t.Gnomon, Ink, 12, true);
    Text(p, tip + styleDir * 40 + QPointF(8, -4), t.Style, Line2, 13, true);
    Text(p, S + QPointF(12, sf * 0.62), t.Template, Navy, 12, true);
    // The right angle at F and the style height at S.
    p.setPen(QPen(Ink, 1));
    p.drawLine(F + QPointF(0, -12), F + QPointF(12, -12));
    p.drawLine(F + QPointF(12, -12), F + QPointF(12, 0));
    p.setPen(QPen(Navy, 1.5));
    p.drawArc(QRectF(S.x() - 44, S.y() - 44, 88, 88), -90 * 16, qRound(height * 16));
    Text(p, S + QPointF(10, 60), t.StyleHeight, Navy, 12, true);
    Text(p, QPointF(S.x() - 26, (S.y() + F.y()) / 2 + 4), "SF", Ink, 12, true);
    Text(p, QPointF(S.x() - 56, F.y() + 50), t.Face, Ink, 12, true);
    return image;
}

// The three ways of measuring a wall, as the measuring window shows them.
QImage DrawMeasureMethod(ShadowMethod method, Language language)
{
    QImage image = NewImage(static_cast<int>(SketchWidth), static_cast<int>(SketchHeight));
    QPainter p(&image);
    PaintMethodSketch(p, QRectF(0, 0, SketchWidth, SketchHeight), method, language, "FreeSans");
    return image;
}

// Figure-eights on a south wall, computed as the drawing window computes
// them: the hours of zone time at Innsbruck, with the first day of each
// month marked on the noon curve and the apparent noon line beside it.
QImage DrawAnalemmaWall(const PictureTexts& t)
{
    DialParameters dial = MakeDialParameters(DefaultDialData(), DialType::Vertical, 11, 13);
    dial.Latitude = 47.25;
    dial.Declination = 0;
    dial.Longitude = -11.4;
    dial.ZoneMeridian = -15;
    const double gnomonLength = 100;  // mm
    const GnomonGeometry g = MakeGnomon(dial.Latitude, FaceOf(dial), gnomonLength);
    const FaceRect rect{-95, -250, 95, 20};
    const SunYear sun(2026);
    const DialClock clock = ClockOf(dial, DrawingTime::Zone);

    QImage image = NewImage(620, 490);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Text(p, QPointF(12, 17), t.SouthWall, Ink, 13, true);
    // Face coordinates (mm, y up) to the picture.
    const double scale = 1.6;
    const QPointF foot(170, 50);
    const auto at = [&](Point2 q) { return QPointF(foot.x() + q.X * scale, foot.y() - q.Y * scale); };
    const QRectF face(at({rect.Left, rect.Top}), at({rect.Right, rect.Bottom}));
    p.fillRect(face, Wall);
    p.setPen(QPen(Faint, 1));
    p.drawRect(face);
    p.save();
    p.setClipRect(face);

    // The solstice and equinox lines, faint.
    QPen dateLine(QColor(20, 80, 190), 1.1);
    dateLine.setDashPattern({6, 3});
    p.setPen(dateLine);
    for (double declination : {-DrawingObliquity, 0.0, DrawingObliquity})
        for (const Polyline& piece : ShadowPath(g, declination, rect)) {
            QPolygonF line;
            for (const Point2& q : piece)
                line << at(q);
            p.drawPolyline(line);
        }
    // The apparent noon line: straight down from S through F.
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.2, Qt::DashDotLine));
    p.drawLine(at({0, rect.Top}), at({0, rect.Bottom}));

    for (int hour = 11; hour <= 13; ++hour) {
        const DrawnAnalemma a = AnalemmaOf(g, rect, sun, clock, hour, AnalemmaPart::Whole);
        const QColor colour = hour == 12 ? QColor(175, 0, 0) : Ink;
        const auto draw = [&](const std::vector<Polyline>& half, Qt::PenStyle style) {
            p.setPen(QPen(colour, hour == 12 ? 2.2 : 1.5, style, Qt::FlatCap));
            for (const Polyline& piece : half) {
                QPolygonF line;
                for (const Point2& q : piece)
                    line << at(q);
                p.drawPolyline(line);
            }
        };
        draw(a.DecemberToJune, Qt::SolidLine);
        draw(a.JuneToDecember, Qt::DashLine);
    }
    p.restore();

    // The first day of each month on the noon curve; January 1 would stand
    // on December 1.
    for (int month = 2; month <= 12; ++month) {
        const DialSun s = *sun.At(month, 1, 12, clock.ZoneMeridian);
        Point2 q;
        if (!TipShadow(g, HourAngleAtClock(12, clock.LongitudeFromZone, s.EquationOfTime), s.Declination, q))
            continue;
        Dot(p, at(q), QColor(175, 0, 0), 3);
        // Months of the first half to the left, of the second to the right.
        const bool firstHalf = month <= 6;
        const QString text = t.Months[month - 1];
        const double width = QFontMetricsF(LabelFont(11)).horizontalAdvance(text);
        const QPointF corner = at(q) + QPointF(firstHalf ? -width - 30 : 30, 4);
        // On a patch of the wall, so that the curves behind do not cross it.
        p.fillRect(QRectF(corner + QPointF(-2, -11), QSizeF(width + 4, 14)), Wall);
        Text(p, corner, text, QColor(175, 0, 0), 11);
        p.setPen(QPen(QColor(175, 0, 0), 0.8));
        p.drawLine(at(q), at(q) + QPointF(firstHalf ? -27 : 27, 0));
    }
    // The foot of the gnomon, whose tip casts the shadow.
    p.setPen(QPen(Ink, 1.4));
    p.drawEllipse(foot, 5, 5);
    p.drawLine(foot - QPointF(8, 0), foot + QPointF(8, 0));
    p.drawLine(foot - QPointF(0, 8), foot + QPointF(0, 8));
    Label(p, foot + QPointF(-16, -10), "F", Ink, 15, true);

    // The key on the right.
    const double x = face.right() + 28;
    p.setFont(LabelFont(12, true));
    p.setPen(Ink);
    p.drawText(QRectF(x, 56, image.width() - x - 8, 40), Qt::TextWordWrap, t.ZoneHours);
    p.setPen(QPen(Ink, 1.8));
    p.drawLine(QPointF(x, 100), QPointF(x + 40, 100));
    Text(p, QPointF(x + 50, 104), t.FirstHalf, Ink, 12);
    p.setPen(QPen(Ink, 1.8, Qt::DashLine));
    p.drawLine(QPointF(x, 124), QPointF(x + 40, 124));
    Text(p, QPointF(x + 50, 128), t.SecondHalf, Ink, 12);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.2, Qt::DashDotLine));
    p.drawLine(QPointF(x, 148), QPointF(x + 40, 148));
    Text(p, QPointF(x + 50, 152), t.ApparentNoon, Ink, 12);
    p.setPen(dateLine);
    p.drawLine(QPointF(x, 172), QPointF(x + 40, 172));
    Text(p, QPointF(x + 50, 176), t.DecemberEnd, Ink, 12);
    Text(p, QPointF(x + 50, 194), t.EquinoxLine, Ink, 12);
    Text(p, QPointF(x + 50, 212), t.JuneEnd, Ink, 12);
    // The three hours at the curves' lower ends.
    for (int hour = 11; hour <= 13; ++hour) {
        const DialSun june = sun.OnHourCurve(SolsticeDaysAt(sun, clock, hour).June, hour, clock.ZoneMeridian);
        Point2 q;
        if (TipShadow(g, HourAngleAtClock(hour, clock.LongitudeFromZone, june.EquationOfTime), june.Declination, q))
            Label(p, at(q) + QPointF(0, 16), QString("%1:00").arg(hour), hour == 12 ? QColor(175, 0, 0) : Ink, 13, true);
    }
    return image;
}

// The style plate: on the left the triangle a maker cuts, with the style
// height at S, the right angle at F and the tab; on the right a thick plate
// on a south wall as the program draws it, its lines moved half the
// thickness outwards, morning's to the left and afternoon's to the right,
// beside those of a thin style.
QImage DrawGnomonPlate(const PictureTexts& t)
{
    QImage image = NewImage(680, 350);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    Text(p, QPointF(12, 17), t.PlateToCut, Ink, 13, true);
    const double height = 42.75;  // a south wall at 47.25 degrees
    const double g = 150, sf = g / qTan(qDegreesToRadians(height));
    const QPointF S(30, 250), F = S + QPointF(sf, 0), tip = F + QPointF(0, -g);
    QPainterPath plate;
    plate.moveTo(S);
    plate.lineTo(F);
    plate.lineTo(tip);
    plate.closeSubpath();
    p.fillPath(plate, QColor(0xdd, 0xe4, 0xf0));
    p.setPen(QPen(Ink, 2));
    p.drawPath(plate);
    QPen dashed(Ink, 1.4, Qt::DashLine);
    p.setPen(dashed);
    const double tab = 16;
    p.drawPolyline(QPolygonF({S + QPointF(0.15 * sf, 0), S + QPointF(0.15 * sf + tab, tab),
                              S + QPointF(0.85 * sf - tab, tab), S + QPointF(0.85 * sf, 0)}));
    Text(p, S + QPointF(0.5 * sf - 40, tab + 18), t.Tab, Ink, 12);
    p.setPen(QPen(Navy, 1.5));
    p.drawArc(QRectF(S.x() - 40, S.y() - 40, 80, 80), 0, qRound(height * 16));
    Text(p, S + QPointF(46, -20), t.StyleHeight, Navy, 12, true);
    p.setPen(QPen(Ink, 1));
    p.drawLine(F + QPointF(-12, 0), F + QPointF(-12, -12));
    p.drawLine(F + QPointF(-12, -12), F + QPointF(0, -12));
    Label(p, S + QPointF(-10, -14), "S", Ink, 15, true);
    Label(p, F + QPointF(14, 0), "F", Ink, 15, true);
    Text(p, tip + QPointF(8, 4), t.Tip, Ink, 13, true);
    Text(p, (F + tip) / 2 + QPointF(8, 4), t.Gnomon, Ink, 12);
    Text(p, QPointF(S.x() + 0.62 * sf, S.y() - 6), "SF", Ink, 12, true);

    // The wall with a plate 16 mm thick on a gnomon of 100 mm.
    const double left = 300;
    Text(p, QPointF(left, 17), t.ThickPlate, Ink, 13, true);
    DialParameters dial = MakeDialParameters(DefaultDialData(), DialType::Vertical, 9, 15);
    dial.Latitude = 47.25;
    dial.Declination = 0;
    const double thickness = 16;
    const GnomonGeometry thin = MakeGnomon(dial.Latitude, FaceOf(dial), 100);
    const GnomonGeometry thick = MakeGnomon(dial.Latitude, FaceOf(dial), 100, thickness);
    const FaceRect rect{-120, -120, 120, 125};
    const double scale = 1.0;
    const QPointF foot(left + 160, 30 + 125);
    const auto at = [&](Point2 q) { return QPointF(foot.x() + q.X * scale, foot.y() - q.Y * scale); };
    const QRectF face(at({rect.Left, rect.Top}), at({rect.Right, rect.Bottom}));
    p.fillRect(face, Wall);
    p.setPen(QPen(Faint, 1));
    p.drawRect(face);
    p.save();
    p.setClipRect(face);
    // The plate's foot: a band as wide as the plate from S through F.
    const Point2 s = thin.StylePoint, across = thick.PlateAcross;
    const double half = thickness / 2;
    QPolygonF band;
    for (const Point2 q : {Point2{s.X + half * across.X, s.Y + half * across.Y}, Point2{half * across.X, half * across.Y},
                           Point2{-half * across.X, -half * across.Y},
                           Point2{s.X - half * across.X, s.Y - half * across.Y}})
        band << at(q);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xdd, 0xe4, 0xf0));
    p.drawPolygon(band);
    p.setBrush(Qt::NoBrush);
    const auto drawLine = [&](const HourLineGeometry& line, const QPen& pen) {
        Point2 from, to;
        if (ClipRay(line.Origin, line.Direction, rect, from, to)) {
            p.setPen(pen);
            p.drawLine(at(from), at(to));
        }
    };
    for (int hour = 9; hour <= 15; ++hour) {
        const double h = 15.0 * (hour - 12);
        QPen faint(Faint, 1, Qt::DashLine);
        drawLine(HourLineAt(thin, h), faint);
        const QPen pen(hour == 12 ? QColor(175, 0, 0) : Ink, hour == 12 ? 2 : 1.6);
        if (SunInPlate(thick, h)) {
            drawLine(HourLineAt(thick, h, PlateEdge::Positive), pen);
            drawLine(HourLineAt(thick, h, PlateEdge::Negative), pen);
        } else {
            drawLine(HourLineAt(thick, h), pen);
        }
    }
    p.restore();
    p.setPen(QPen(Ink, 1.4));
    p.drawEllipse(foot, 5, 5);
    p.drawLine(foot - QPointF(8, 0), foot + QPointF(8, 0));
    p.drawLine(foot - QPointF(0, 8), foot + QPointF(0, 8));
    Label(p, foot + QPointF(-16, -12), "F", Ink, 15, true);
    Label(p, at(s) + QPointF(-22, 12), "S", Ink, 15, true);
    // The key below the face.
    const double y = face.bottom() + 22;
    p.setPen(QPen(Ink, 1.6));
    p.drawLine(QPointF(left, y - 4), QPointF(left + 30, y - 4));
    Text(p, QPointF(left + 38, y), t.MorningEdge + ",  " + t.AfternoonEdge, Ink, 12);
    p.setPen(QPen(QColor(175, 0, 0), 2));
    p.drawLine(QPointF(left, y + 16), QPointF(left + 30, y + 16));
    Text(p, QPointF(left + 38, y + 20), t.NoonBand, Ink, 12);
    p.setPen(QPen(Faint, 1, Qt::DashLine));
    p.drawLine(QPointF(left, y + 36), QPointF(left + 30, y + 36));
    Text(p, QPointF(left + 38, y + 40), t.ThinStyle, Ink, 12);
    p.fillRect(QRectF(left + 200, y + 29, 30, 12), QColor(0xdd, 0xe4, 0xf0));
    Text(p, QPointF(left + 238, y + 40), t.PlateFoot, Ink, 12);
    return image;
}

bool Save(const QImage& image, const QString& folder, const QString& name)
{
    const QString path = folder + "/" + name;
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: help_images <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = Save(DrawAngles(), folder, "angles.png");
    ok = Save(DrawOrientation("E", "W", "N", "S"), folder, "orientation_en.png") && ok;
    ok = Save(DrawOrientation("O", "W", "N", "S"), folder, "orientation_de.png") && ok;
    ok = Save(DrawEquinox(), folder, "equinox.png") && ok;
    const struct {
        const char* Suffix;
        PictureTexts Texts;
        Language Lang;
    } languages[] = {{"en", EnglishTexts(), Language::English}, {"de", GermanTexts(), Language::German}};
    for (const auto& language : languages) {
        const QString suffix = QString("_%1.png").arg(language.Suffix);
        ok = Save(DrawSignsHorizontal(language.Texts), folder, "signs_horizontal" + suffix) && ok;
        ok = Save(DrawSignsVertical(language.Texts), folder, "signs_vertical" + suffix) && ok;
        ok = Save(DrawSignsInclining(language.Texts), folder, "signs_inclining" + suffix) && ok;
        ok = Save(DrawStyleSetting(language.Texts), folder, "style_setting" + suffix) && ok;
        ok = Save(DrawMeasureMethod(ShadowMethod::Board, language.Lang), folder, "measure_board" + suffix) && ok;
        ok = Save(DrawMeasureMethod(ShadowMethod::Rod, language.Lang), folder, "measure_rod" + suffix) && ok;
        ok = Save(DrawMeasureMethod(ShadowMethod::FirstOrLastLight, language.Lang), folder, "measure_light" + suffix) &&
             ok;
        ok = Save(DrawMeasureMethod(ShadowMethod::EqualShadows, language.Lang), folder, "measure_equal" + suffix) && ok;
        ok = Save(DrawAnalemmaWall(language.Texts), folder, "analemma_wall" + suffix) && ok;
        ok = Save(DrawGnomonPlate(language.Texts), folder, "gnomon_plate" + suffix) && ok;
    }
    return ok ? 0 : 1;
}
