/*
 * Shows a photo under an overlay of marks and lines, and turns wheel, mouse and keys into zooming,
 * moving and clicks. Drawing and hit-testing rest on one mapping, widget point = `offset_` +
 * `scale_` * photo point, so the overlay stays on its photo pixels at any zoom. While `whole_`
 * holds, the mapping is worked out anew from the widget's size; a zoom or a move ends that until
 * `ShowWhole` is called again. The setters store their data and ask for a repaint, and
 * `paintEvent` draws from the stored state.
 */
#include "gui/photo/photo_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// A press that moves less than this many widget pixels is a click.
constexpr double ClickSlack = 4;
// The most a photo pixel is magnified, and how far below the whole photo
// one may zoom out.
constexpr double MostScale = 16, LeastOfWhole = 0.25;
constexpr double WheelStep = 1.25;

const QColor CornerColour(255, 140, 0);
const QColor SColour(230, 0, 200);
const QColor PointColour(0, 220, 255);
const QColor Outline(0, 0, 0, 200);

QPointF Point(PhotoPoint p)
{
    return {p.X, p.Y};
}

// Text with a dark halo, readable on any photo.
void Caption(QPainter& painter, QPointF at, const QString& text, const QColor& colour)
{
    // `at` is the left end of the text's baseline. The 3 pixel stroke lies half inside the
    // letters; the fill drawn after it covers that half and leaves a halo of 1.5 pixels. The other
    // order would thin the letters.
    QPainterPath path;
    path.addText(at, painter.font(), text);
    painter.setPen(QPen(Outline, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
}

} // namespace

const QColor PhotoView::MeasuredColour(255, 210, 0);
const QColor PhotoView::MisfitColour(235, 25, 25);
const QColor PhotoView::FittedColour(30, 110, 255);

PhotoView::PhotoView(QWidget* parent) : QWidget(parent)
{
    setObjectName("PhotoView");
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events come only while a button is held, which is when
    // `mouseMoveEvent` has work to do.
    setMouseTracking(false);
    setCursor(Qt::CrossCursor);
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    shade.setColor(QPalette::WindowText, Qt::white);
    setPalette(shade);
}

void PhotoView::SetImage(const QImage& image)
{
    image_ = image;
    // The cache is keyed by scale alone. A new photo of the same size gets the same scale, so
    // without this reset the old picture would be painted again.
    reduced_ = QPixmap();
    reducedScale_ = 0;
    ShowWhole();
}

void PhotoView::SetMarks(std::vector<Mark> marks)
{
    marks_ = std::move(marks);
    update();
}

void PhotoView::SetMeasuredLines(std::vector<Line> lines)
{
    measuredLines_ = std::move(lines);
    update();
}

void PhotoView::SetDialLines(std::vector<Line> lines)
{
    dialLines_ = std::move(lines);
    update();
}

void PhotoView::SetDialLinesShown(bool shown)
{
    dialShown_ = shown;
    update();
}

void PhotoView::SetEmptyText(const QString& text)
{
    emptyText_ = text;
    update();
}

// The smaller ratio makes both sides fit: a 3000 x 1000 photo in a 600 x 400 widget gives min(0.2,
// 0.4) = 0.2. A photo smaller than the widget gets a scale above 1.
double PhotoView::WholeScale() const
{
    if (image_.isNull())
        return 1;
    return std::min(width() / double(image_.width()), height() / double(image_.height()));
}

void PhotoView::ShowWhole()
{
    whole_ = true;
    scale_ = WholeScale();
    // Centres the photo: at scale 0.2 a 3000 x 1000 photo covers 600 x 200, so in a 600 x 400
    // widget the offset is (0, 100).
    if (!image_.isNull())
        offset_ = {(width() - scale_ * image_.width()) / 2, (height() - scale_ * image_.height()) / 2};
    update();
}

void PhotoView::ZoomBy(double factor, QPointF around)
{
    if (image_.isNull())
        return;
    // Taken before `scale_` changes, as it needs the old mapping. With offset (0, 0), scale 1,
    // `around` (100, 50) and factor 2, the new offset is (-100, -50), which puts photo point (100,
    // 50) back under the mouse.
    const PhotoPoint fixed = PhotoPointAt(around);
    // The cap of 1 lets a small photo that is enlarged to fill the view still be brought down to
    // its own size.
    const double least = std::min(1.0, WholeScale() * LeastOfWhole);
    scale_ = std::clamp(scale_ * factor, least, std::max(least, MostScale));
    offset_ = around - scale_ * Point(fixed);
    whole_ = false;
    KeepInView();
    update();
}

// Some of the photo stays on screen, however far it is moved.
void PhotoView::KeepInView()
{
    // A photo 600 wide on screen in a widget 760 wide may have its left edge between -560 and 720,
    // so a strip of 40 pixels stays visible at either side.
    const double w = scale_ * image_.width(), h = scale_ * image_.height();
    const double margin = 40;
    offset_.setX(std::clamp(offset_.x(), margin - w, width() - margin));
    offset_.setY(std::clamp(offset_.y(), margin - h, height() - margin));
}

QPointF PhotoView::WidgetPointOf(PhotoPoint p) const
{
    return offset_ + scale_ * Point(p);
}

// The inverse of `WidgetPointOf`. The result is neither rounded nor held to the photo, so a caller
// must check the range itself, as `mouseReleaseEvent` does.
PhotoPoint PhotoView::PhotoPointAt(QPointF widgetPoint) const
{
    const QPointF p = (widgetPoint - offset_) / scale_;
    return {p.x(), p.y()};
}

void PhotoView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (whole_)
        ShowWhole();
}

void PhotoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (image_.isNull()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, emptyText_);
        return;
    }
    PaintPhoto(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    // The order is the stacking: the fitted dial lies under the measured lines, and the marks lie
    // over both.
    if (dialShown_)
        PaintLines(painter, dialLines_, true);
    PaintLines(painter, measuredLines_, false);
    PaintMarks(painter);
}

void PhotoView::PaintPhoto(QPainter& painter)
{
    const QRectF target(offset_, QSizeF(scale_ * image_.width(), scale_ * image_.height()));
    if (scale_ < 1) {
        // Smoothly reduced once per scale: the whole photo at every paint
        // would be slow for a camera's picture.
        if (reducedScale_ != scale_) {
            // Both sides are rounded separately, so the aspect ratio is ignored here; the lower
            // bound of 1 keeps a very narrow photo from being scaled to nothing. Dragging changes
            // only `offset_` and reuses the pixmap.
            reduced_ = QPixmap::fromImage(image_.scaled(std::max(1, int(std::lround(target.width()))),
                                                        std::max(1, int(std::lround(target.height()))),
                                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            reducedScale_ = scale_;
        }
        // Drawn into the unrounded target, so that the picture covers the very area the marks and
        // lines are computed for.
        painter.drawPixmap(target, reduced_, QRectF(reduced_.rect()));
        return;
    }
    // Magnified: the visible part only, its pixels sharp for marking.
    const QRectF visible = QRectF(rect()).intersected(target);
    if (visible.isEmpty())
        return;
    const QRectF source((visible.topLeft() - offset_) / scale_, visible.size() / scale_);
    painter.drawImage(visible, image_, source);
}

void PhotoView::PaintLines(QPainter& painter, const std::vector<Line>& lines, bool fitted)
{
    for (const Line& line : lines) {
        const QPointF from = WidgetPointOf(line.From), to = WidgetPointOf(line.To);
        QColor colour = fitted ? FittedColour : (line.DoesNotFit ? MisfitColour : MeasuredColour);
        const double width = fitted ? 4 : (line.DoesNotFit ? 3 : 2);
        // Two pixels wider than the line itself, which leaves a dark edge of one pixel on each
        // side.
        painter.setPen(QPen(Outline, width + 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from, to);
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from, to);
        if (!line.Label.isEmpty()) {
            const QPointF along = to - from;
            const double length = std::hypot(along.x(), along.y());
            // The label stands 14 pixels past the end in the line's own direction. A line of no
            // length has no direction, and its label stays at the end point instead of dividing by
            // zero.
            const QPointF beyond = length > 0 ? to + along / length * 14 : to;
            Caption(painter, beyond + QPointF(-8, 5), line.Label, colour);
        }
    }
}

void PhotoView::PaintMarks(QPainter& painter)
{
    // The rectangle's outline in the order of its corners shows a twisted round.
    QPolygonF corners;
    for (const Mark& mark : marks_)
        if (mark.Kind == PhotoPointKind::Corner)
            corners << WidgetPointOf(mark.At);
    if (corners.size() > 1) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(CornerColour, 1.5, Qt::DashLine));
        // Two corners give a single dashed line; from three on, the outline is closed.
        corners.size() > 2 ? painter.drawPolygon(corners) : painter.drawPolyline(corners);
    }
    for (const Mark& mark : marks_) {
        const QPointF at = WidgetPointOf(mark.At);
        switch (mark.Kind) {
        case PhotoPointKind::Corner:
            painter.setPen(QPen(Outline, 1));
            painter.setBrush(CornerColour);
            painter.drawRect(QRectF(at - QPointF(4, 4), QSizeF(8, 8)));
            break;
        case PhotoPointKind::S:
            for (const auto& [colour, width] : {std::pair{Outline, 4.0}, std::pair{SColour, 2.0}}) {
                painter.setPen(QPen(colour, width));
                painter.drawLine(at - QPointF(8, 0), at + QPointF(8, 0));
                painter.drawLine(at - QPointF(0, 8), at + QPointF(0, 8));
            }
            break;
        case PhotoPointKind::LinePoint:
            painter.setPen(QPen(Outline, 1));
            painter.setBrush(PointColour);
            painter.drawEllipse(at, 3.5, 3.5);
            break;
        }
        const QColor colour = mark.Kind == PhotoPointKind::Corner ? CornerColour
                              : mark.Kind == PhotoPointKind::S   ? SColour
                                                                  : PointColour;
        // Measured lines carry their hour at their end instead.
        const bool named = mark.Kind != PhotoPointKind::LinePoint || measuredLines_.empty();
        if (named && !mark.Label.isEmpty())
            Caption(painter, at + QPointF(7, -7), mark.Label, colour);
    }
}

void PhotoView::wheelEvent(QWheelEvent* event)
{
    // Qt reports 120 for a usual wheel notch. Finer wheels send parts of it: 60 gives half a notch
    // and a factor of about 1.118, and two of these make the same 1.25 as one whole notch.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0)
        ZoomBy(std::pow(WheelStep, notches), event->position());
    event->accept();
}

void PhotoView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::MiddleButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    // The middle button drags from the start and so can't end as a click; the left button must
    // first move past `ClickSlack`.
    dragging_ = event->button() == Qt::MiddleButton;
    pressedAt_ = lastAt_ = event->position();
    event->accept();
}

void PhotoView::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;
    const QPointF at = event->position();
    // A shift of (2, 3) is 3.6 pixels and still a click; (3, 3) is 4.2 and starts a drag, which
    // stays one even if the mouse returns.
    if (!dragging_ && std::hypot(at.x() - pressedAt_.x(), at.y() - pressedAt_.y()) >= ClickSlack) {
        dragging_ = true;
        setCursor(Qt::ClosedHandCursor);
    }
    if (dragging_ && !image_.isNull()) {
        offset_ += at - lastAt_;
        whole_ = false;
        KeepInView();
        update();
    }
    // Kept up to date before the drag starts too, so the photo doesn't jump by the slack already
    // covered.
    lastAt_ = at;
}

void PhotoView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;
    // Read before the flags are cleared in the next step.
    const bool click = !dragging_;
    pressed_ = dragging_ = false;
    setCursor(Qt::CrossCursor);
    if (!click || image_.isNull() || !clicked_)
        return;
    const PhotoPoint p = PhotoPointAt(event->position());
    // A click beside the photo marks nothing.
    if (p.X < 0 || p.Y < 0 || p.X > image_.width() || p.Y > image_.height())
        return;
    clicked_(p);
}

void PhotoView::keyPressEvent(QKeyEvent* event)
{
    const QPointF centre = QRectF(rect()).center();
    const double step = 40;
    switch (event->key()) {
    case Qt::Key_Plus: ZoomBy(WheelStep, centre); break;
    case Qt::Key_Minus: ZoomBy(1 / WheelStep, centre); break;
    case Qt::Key_0: ShowWhole(); break;
    // The arrows move the view, so the photo shifts the opposite way: Left brings in what lies to
    // the left.
    case Qt::Key_Left: offset_ += QPointF(step, 0); break;
    case Qt::Key_Right: offset_ -= QPointF(step, 0); break;
    case Qt::Key_Up: offset_ += QPointF(0, step); break;
    case Qt::Key_Down: offset_ -= QPointF(0, step); break;
    default: QWidget::keyPressEvent(event); return;
    }
    // `ShowWhole` has just set `whole_`; clearing it after the 0 key would stop the photo from
    // following the widget's size.
    if (event->key() != Qt::Key_0) {
        whole_ = false;
        KeepInView();
    }
    update();
}
