#include "gui/measure/method_sketch.h"

#include "text/wall_measure_texts.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

const QColor Ink(0x20, 0x20, 0x20);
const QColor Faint(0xa0, 0xa0, 0xa0);
const QColor Navy(0x00, 0x00, 0x80);
const QColor ShadowGrey(0x55, 0x55, 0x55);
const QColor SunColour(0xe8, 0xa0, 0x00);
const QColor WallFill(0xf4, 0xf1, 0xe4);
const QColor BoardFill(0xee, 0xdc, 0xb4);
const QColor Red(0xb0, 0x20, 0x10);

// The angle drawn for beta, clockwise seen from above.
constexpr double SketchBeta = 32;
// Equal shadows: the board angle drawn for the bisector, and the marks'
// angles either side of it.
constexpr double SketchBisector = -20;
constexpr double SketchHalfAngle = 38;

class Sketch {
public:
    Sketch(QPainter& painter, Language language, const QString& family)
        : p_(painter), language_(language), family_(family)
    {
    }

    void Board();
    void Rod();
    void Light();
    void EqualShadows();

private:
    QString Tr(int row) const { return QString::fromStdString(TextOf(WallMeasureTexts, row, language_)); }

    void SetFont(double size, bool bold = false)
    {
        QFont font(family_);
        font.setPixelSize(static_cast<int>(size));
        font.setBold(bold);
        p_.setFont(font);
    }
    // Text with its baseline at `at`; `align` is Qt::AlignLeft, AlignRight or AlignHCenter.
    void Text(QPointF at, const QString& text, const QColor& colour, double size = 13, bool bold = false,
              Qt::Alignment align = Qt::AlignLeft)
    {
        SetFont(size, bold);
        p_.setPen(colour);
        const double width = p_.fontMetrics().horizontalAdvance(text);
        if (align & Qt::AlignRight)
            at.rx() -= width;
        else if (align & Qt::AlignHCenter)
            at.rx() -= width / 2;
        p_.drawText(at, text);
    }
    void Caption(const QString& text) { Text({12, 20}, text, Ink, 14, true); }

    void ArrowHead(QPointF tip, QPointF along, const QColor& colour, double size = 9)
    {
        const double length = std::hypot(along.x(), along.y());
        if (length == 0)
            return;
        const QPointF u = along / length;
        const QPointF n(-u.y(), u.x());
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip - u * size + n * size * 0.45);
        head.lineTo(tip - u * size - n * size * 0.45);
        head.closeSubpath();
        p_.fillPath(head, colour);
    }
    void Arrow(QPointF from, QPointF to, const QColor& colour, double width = 1.6, Qt::PenStyle style = Qt::SolidLine)
    {
        p_.setPen(QPen(colour, width, style, Qt::FlatCap));
        p_.drawLine(from, to - (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y()) * 6);
        ArrowHead(to, to - from, colour);
    }
    void Dot(QPointF at, const QColor& colour, double radius = 4)
    {
        p_.setPen(Qt::NoPen);
        p_.setBrush(colour);
        p_.drawEllipse(at, radius, radius);
        p_.setBrush(Qt::NoBrush);
    }
    void Sun(QPointF at)
    {
        p_.setPen(QPen(SunColour, 2));
        for (int k = 0; k < 8; ++k) {
            const double a = qDegreesToRadians(45.0 * k);
            const QPointF u(std::cos(a), std::sin(a));
            p_.drawLine(at + u * 13, at + u * 19);
        }
        Dot(at, SunColour, 10);
    }
    // A wall seen from above: a hatched band between y0 and y1.
    void WallFromAbove(double y0, double y1)
    {
        const QRectF band(20, y0, 360, y1 - y0);
        p_.fillRect(band, WallFill);
        p_.save();
        p_.setClipRect(band);
        p_.setPen(QPen(Faint, 1));
        for (double x = band.left() - band.height(); x < band.right(); x += 9)
            p_.drawLine(QPointF(x, y1), QPointF(x + (y1 - y0), y0));
        p_.restore();
        p_.setPen(QPen(Ink, 1.4));
        p_.drawLine(QPointF(20, y1), QPointF(380, y1));
        p_.setPen(QPen(Faint, 1));
        p_.drawLine(QPointF(20, y0), QPointF(380, y0));
    }
    // The captioned view from above: the wall, and the board before it with
    // its name at `label`.
    void BoardFromAbove(const QRectF& board, QPointF label)
    {
        Caption(Tr(MeasSketchFromAbove));
        WallFromAbove(36, 60);
        Text({372, 54}, Tr(MeasSketchWall), Ink, 13, true, Qt::AlignRight);
        p_.setPen(QPen(Ink, 1));
        p_.setBrush(BoardFill);
        p_.drawRect(board);
        p_.setBrush(Qt::NoBrush);
        Text(label, Tr(MeasSketchBoard), Ink, 12);
    }
    // Someone standing in front of the wall seen from above: shoulders and
    // head, looking at the wall (upward on the sheet).
    void Viewer(QPointF at)
    {
        p_.setPen(Qt::NoPen);
        p_.setBrush(Faint);
        p_.drawEllipse(at + QPointF(0, 4), 15, 6);
        p_.setBrush(QColor(0x70, 0x70, 0x70));
        p_.drawEllipse(at, 6, 6);
        p_.setBrush(Qt::NoBrush);
        Arrow(at + QPointF(0, -9), at + QPointF(0, -26), QColor(0x70, 0x70, 0x70), 1.4);
        Text(at + QPointF(0, 26), Tr(MeasSketchYou), Ink, 12, false, Qt::AlignHCenter);
    }

    QPainter& p_;
    Language language_;
    QString family_;
};

// The board seen from above: the line into the wall, the pin, its shadow
// turned by beta to the right, and the sun opposite the shadow.
void Sketch::Board()
{
    const QRectF board(125, 60, 150, 168);
    BoardFromAbove(board, {280, 222});

    // The line at right angles to the wall, pointing into it.
    const QPointF pin(200, 178);
    Arrow(QPointF(200, board.bottom()), QPointF(200, 62), Ink, 1.4);
    Text({120, 206}, Tr(MeasSketchLine), Ink, 12, false, Qt::AlignRight);
    p_.setPen(QPen(Faint, 0.8, Qt::DotLine));
    p_.drawLine(QPointF(122, 202), QPointF(199, 202));

    const double beta = qDegreesToRadians(SketchBeta);
    const QPointF shadow(std::sin(beta), -std::cos(beta));
    p_.setPen(QPen(ShadowGrey, 5, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(pin, pin + shadow * 100);
    Text(pin + shadow * 100 + QPointF(8, 4), Tr(MeasSketchShadow), ShadowGrey, 12, true);

    // Beta from the line to the shadow, clockwise seen from above.
    const double radius = 58;
    p_.setPen(QPen(Navy, 1.6));
    p_.drawArc(QRectF(pin.x() - radius, pin.y() - radius, 2 * radius, 2 * radius), 90 * 16,
               -qRound(SketchBeta * 16));
    ArrowHead(pin + shadow * radius, QPointF(std::cos(beta), std::sin(beta)), Navy);
    const double half = beta / 2;
    Text(pin + QPointF(std::sin(half), -std::cos(half)) * (radius + 12) + QPointF(-2, 4), QStringLiteral("β"),
         Navy, 16, true, Qt::AlignHCenter);

    Dot(pin, Ink, 4.5);
    Text(pin + QPointF(-8, 18), Tr(MeasSketchPin), Ink, 12, false, Qt::AlignRight);

    // The sun stands opposite the shadow, its light across the pin.
    const QPointF sun = pin - shadow * 86;
    p_.setPen(QPen(SunColour, 1.4, Qt::DashLine));
    p_.drawLine(sun, pin);
    Sun(sun);

    Text({14, 290}, Tr(MeasSketchBetaRight), Navy, 12, true);
    Viewer({330, 258});
}

// The rod seen by someone facing the wall: the rod stands out toward the
// viewer (drawn slanting), the sun's ray through its tip marks S on the wall,
// x to the right and y up from the rod's foot.
void Sketch::Rod()
{
    Caption(Tr(MeasSketchFacingWall));
    const QRectF wall(20, 32, 360, 234);
    p_.fillRect(wall, WallFill);
    p_.setPen(QPen(Faint, 1));
    p_.drawRect(wall);
    Text({372, 258}, Tr(MeasSketchWall), Ink, 13, true, Qt::AlignRight);

    const QPointF foot(160, 108), tip(122, 140), mark(272, 206);
    // The sun's ray through the tip to the mark.
    const QPointF back = (tip - mark) / std::hypot(tip.x() - mark.x(), tip.y() - mark.y());
    const QPointF sun = tip + back * 80;
    p_.setPen(QPen(SunColour, 1.4, Qt::DashLine));
    p_.drawLine(sun, mark);
    Sun(sun);

    // The rod's shadow on the wall, from its foot to the mark.
    p_.setPen(QPen(ShadowGrey, 5, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(foot, mark);
    p_.setPen(QPen(Ink, 6, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(foot, tip);
    Dot(foot, Ink, 3);
    Text(tip + QPointF(-6, 26), Tr(MeasSketchRod), Ink, 12, true, Qt::AlignHCenter);

    // The mark and its distances from the foot.
    p_.setPen(QPen(Red, 2));
    p_.drawLine(mark + QPointF(-6, -6), mark + QPointF(6, 6));
    p_.drawLine(mark + QPointF(-6, 6), mark + QPointF(6, -6));
    Text(mark + QPointF(0, 26), Tr(MeasSketchTipShadow), Red, 12, true, Qt::AlignHCenter);
    const QPointF corner(mark.x(), foot.y());
    Arrow(foot, corner, Navy, 1.4, Qt::DashLine);
    Arrow(corner, mark, Navy, 1.4, Qt::DashLine);
    Text((foot + corner) / 2 + QPointF(0, -7), QStringLiteral("x"), Navy, 16, true, Qt::AlignHCenter);
    Text((corner + mark) / 2 + QPointF(8, 5), QStringLiteral("y"), Navy, 16, true);

    Text({14, 290}, Tr(MeasSketchXRight) + QStringLiteral(",  ") + Tr(MeasSketchYUp), Navy, 12, true);
}

// First or last light seen from above: the rays run along the face, at right
// angles to the wall's normal.
void Sketch::Light()
{
    Caption(Tr(MeasSketchFromAbove));
    WallFromAbove(96, 120);
    Text({372, 90}, Tr(MeasSketchWall), Ink, 13, true, Qt::AlignRight);
    Text({372, 140}, Tr(MeasSketchFace), Ink, 12, false, Qt::AlignRight);

    // Rays grazing the face.
    const QPointF sun(44, 138);
    for (double y : {128.0, 146.0})
        Arrow(QPointF(sun.x() + 24, y), QPointF(175, y), SunColour, 2);
    Sun(sun);
    Text({72, 170}, Tr(MeasSketchRays), QColor(0x9a, 0x66, 0x00), 12, true);

    // The normal, at right angles to the rays.
    const QPointF base(230, 120);
    Arrow(base, base + QPointF(0, 100), Navy, 1.8);
    Text(base + QPointF(8, 92), Tr(MeasSketchNormal), Navy, 12, true);
    p_.setPen(QPen(Navy, 1));
    p_.drawLine(base + QPointF(-12, 0), base + QPointF(-12, 12));
    p_.drawLine(base + QPointF(-12, 12), base + QPointF(0, 12));
    Text(base + QPointF(-18, 32), QStringLiteral("90°"), Navy, 12, false, Qt::AlignRight);

    Text({14, 290}, Tr(MeasSketchLightRule), Navy, 12, true);
    Viewer({200, 240});
}

// Equal shadows seen from above: the board with its line, the pin, an arc of
// the circle round its foot, the morning and afternoon shadows ending on it,
// their bisector (the meridian) and the angle D from the line to it.
void Sketch::EqualShadows()
{
    const QRectF board(110, 60, 180, 180);
    BoardFromAbove(board, {112, 256});

    const QPointF foot(200, 195);
    // A direction at a board angle (clockwise from the line into the wall).
    const auto along = [](double degrees) {
        const double a = qDegreesToRadians(degrees);
        return QPointF(std::sin(a), -std::cos(a));
    };
    Arrow(QPointF(200, board.bottom()), QPointF(200, 62), Ink, 1.4);
    Text({196, 234}, Tr(MeasSketchLine), Ink, 12, false, Qt::AlignRight);

    const double radius = 85;
    p_.setPen(QPen(Faint, 1.2, Qt::DashLine));
    p_.drawArc(QRectF(foot.x() - radius, foot.y() - radius, 2 * radius, 2 * radius), -15 * 16, 210 * 16);
    Text(foot + QPointF(radius + 8, 12), Tr(MeasSketchCircle), QColor(0x70, 0x70, 0x70), 12);

    const QPointF morning = foot + along(SketchBisector - SketchHalfAngle) * radius;
    const QPointF afternoon = foot + along(SketchBisector + SketchHalfAngle) * radius;
    p_.setPen(QPen(ShadowGrey, 5, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(foot, morning);
    p_.drawLine(foot, afternoon);
    p_.setPen(QPen(Red, 2));
    for (const QPointF& mark : {morning, afternoon}) {
        p_.drawLine(mark + QPointF(-6, -6), mark + QPointF(6, 6));
        p_.drawLine(mark + QPointF(-6, 6), mark + QPointF(6, -6));
    }
    Text(morning + QPointF(-10, 4), Tr(MeasSketchMorning), Red, 12, true, Qt::AlignRight);
    Text(afternoon + QPointF(10, 4), Tr(MeasSketchAfternoon), Red, 12, true);

    // The bisector, up to the wall, points along the meridian.
    const QPointF toWall = along(SketchBisector) * ((foot.y() - 60) / std::cos(qDegreesToRadians(SketchBisector)));
    p_.setPen(QPen(Navy, 1.8, Qt::DashLine));
    p_.drawLine(foot, foot + toWall);
    Text(foot + toWall + QPointF(-6, 18), Tr(MeasSketchBisector), Navy, 12, true, Qt::AlignRight);

    // D from the line to the bisector.
    const double arc = 52;
    p_.setPen(QPen(Navy, 1.6));
    p_.drawArc(QRectF(foot.x() - arc, foot.y() - arc, 2 * arc, 2 * arc), 90 * 16, -qRound(SketchBisector * 16));
    Text(foot + along(SketchBisector / 2) * (arc + 12) + QPointF(0, 5), QStringLiteral("D"), Navy, 15, true,
         Qt::AlignHCenter);

    Dot(foot, Ink, 4.5);
    Text(foot + QPointF(10, 16), Tr(MeasSketchPin), Ink, 12);

    Text({14, 290}, Tr(MeasSketchEqualRule), Navy, 12, true);
    // Clear of the rule, which is long in German.
    Viewer({330, 246});
}

} // namespace

void PaintMethodSketch(QPainter& painter, const QRectF& area, ShadowMethod method, Language language,
                       const QString& family)
{
    const double scale = std::min(area.width() / SketchWidth, area.height() / SketchHeight);
    if (scale <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(area.center() - QPointF(SketchWidth, SketchHeight) * scale / 2);
    painter.scale(scale, scale);
    painter.fillRect(QRectF(0, 0, SketchWidth, SketchHeight), Qt::white);
    Sketch sketch(painter, language, family);
    switch (method) {
    case ShadowMethod::Board: sketch.Board(); break;
    case ShadowMethod::Rod: sketch.Rod(); break;
    case ShadowMethod::FirstOrLastLight: sketch.Light(); break;
    case ShadowMethod::EqualShadows: sketch.EqualShadows(); break;
    }
    painter.restore();
}

MethodSketch::MethodSketch(QWidget* parent) : QWidget(parent)
{
    setObjectName("MeasPicture");
    setMinimumSize(280, 210);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void MethodSketch::SetMethod(ShadowMethod method)
{
    method_ = method;
    update();
}

void MethodSketch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintMethodSketch(painter, rect(), method_, CurrentLanguage(), font().family());
}
