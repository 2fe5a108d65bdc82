#include "gui/reconstruction/lines_plot.h"

#include "core/dial_parameters.h"
#include "core/number_text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Room around the fan for the time labels, pixels.
constexpr int LabelRoom = 46;

// Unit vector of a line on the screen (y down): the downward vertical turned
// counterclockwise as the user faces the dial.
QPointF Direction(double degrees)
{
    const double a = degrees * RadPerDeg;
    return {std::sin(a), std::cos(a)};
}

QString TimeLabel(double t)
{
    return QString::fromStdString(HoursText(t / 4)).trimmed();
}

} // namespace

LinesPlot::LinesPlot(QWidget* parent) : QWidget(parent)
{
    setObjectName("LsqPlot");
    setMinimumSize(380, 380);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void LinesPlot::SetLines(std::vector<PlotLine> lines)
{
    lines_ = std::move(lines);
    update();
}

void LinesPlot::Clear()
{
    lines_.clear();
    update();
}

void LinesPlot::SetEmptyText(const QString& text)
{
    emptyText_ = text;
    update();
}

void LinesPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (lines_.empty()) {
        painter.setPen(Qt::darkGray);
        painter.drawText(rect().adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap, emptyText_);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);

    // The fan's extent in units of the line length, S included; at least a
    // little in each direction so that a narrow fan is not blown up.
    double left = -0.15, right = 0.15, top = -0.15, bottom = 0.15;
    for (const PlotLine& line : lines_) {
        for (double angle : {line.Measured, line.Fitted}) {
            const QPointF d = Direction(angle);
            left = std::min(left, d.x());
            right = std::max(right, d.x());
            top = std::min(top, d.y());
            bottom = std::max(bottom, d.y());
        }
    }
    const double length = std::min((width() - 2.0 * LabelRoom) / (right - left),
                                   (height() - 2.0 * LabelRoom) / (bottom - top));
    if (length <= 0)
        return;
    const QPointF S(LabelRoom - left * length + (width() - 2.0 * LabelRoom - (right - left) * length) / 2,
                    LabelRoom - top * length + (height() - 2.0 * LabelRoom - (bottom - top) * length) / 2);

    const QColor fittedColour(0x20, 0x60, 0xd0);
    painter.setPen(QPen(fittedColour, 1.5));
    for (const PlotLine& line : lines_)
        painter.drawLine(S, S + Direction(line.Fitted) * length);

    QFont labelFont = font();
    labelFont.setPixelSize(12);
    painter.setFont(labelFont);
    const QFontMetrics metrics(labelFont);
    std::vector<QRectF> labels;
    for (const PlotLine& line : lines_) {
        const QColor colour = !line.Used ? QColor(0x90, 0x90, 0x90) : line.DoesNotFit ? QColor(0xd0, 0x10, 0x10)
                                                                                      : QColor(Qt::black);
        QPen pen(colour, line.DoesNotFit ? 2.5 : 2.0);
        if (!line.Used)
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        const QPointF end = S + Direction(line.Measured) * length;
        painter.drawLine(S, end);

        // The label beyond the end of its line; where it would cover a label
        // already placed (lines close together) it moves further out.
        const QString label = TimeLabel(line.T);
        const QSizeF size(metrics.horizontalAdvance(label) + 4, metrics.height());
        QRectF box;
        for (double out = LabelRoom / 2.0;; out += metrics.height() * 0.8) {
            const QPointF centre = S + Direction(line.Measured) * (length + out);
            box = QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
            const bool free = std::none_of(labels.begin(), labels.end(),
                                           [&](const QRectF& other) { return other.intersects(box); });
            if (free || out > LabelRoom / 2.0 + 2 * metrics.height())
                break;
        }
        labels.push_back(box);
        painter.drawText(box, Qt::AlignCenter, label);
    }

    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawEllipse(S, 3, 3);
    painter.drawText(S + QPointF(-14, -6), QStringLiteral("S"));
}
