// Draws the diagrams of the help pages as PNG files into the folder given
// on the command line. The PNG files are kept with the help sources; run
// this again only after changing a drawing:
//   ninja help_images && QT_QPA_PLATFORM=offscreen bin/help_images <repo>/help/images
//
// Angles in the drawings follow the program's rules: hour-line angles are
// counted from the downward vertical, counterclockwise positive as seen by
// someone facing the dial.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QtMath>

#include <cstdio>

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

// A vertical dial: hour lines from M, the plumb line, and the angles of two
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

    // The style's foot and the sense of positive angles.
    Dot(p, m, Ink);
    Label(p, m + QPointF(-16, -14), "M", Ink, 15, true);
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
    Label(p, m + QPointF(-16, -12), "M", Ink, 15, true);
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
    return ok ? 0 : 1;
}
