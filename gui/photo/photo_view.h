// The photo on screen: zoomed with the wheel (or + and -) about the mouse,
// moved by dragging (or the arrow keys), with the marked points, the
// measured lines and the fitted dial's lines drawn over it. A click that
// does not drag reports the photo point under the mouse.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <vector>

#include "reconstruction/photo_rectification.h"

class PhotoView : public QWidget {
public:
    struct Mark {
        PhotoPointKind Kind = PhotoPointKind::LinePoint;
        PhotoPoint At;
        QString Label;  // the corner's number, the line's hour
    };
    struct Line {
        PhotoPoint From, To;
        QString Label;
        bool DoesNotFit = false;  // drawn as the line that stands out
    };

    // The colours the lines are drawn in.
    static const QColor MeasuredColour, MisfitColour, FittedColour;

    explicit PhotoView(QWidget* parent = nullptr);

    // A new photo, shown whole; a null image clears the view.
    void SetImage(const QImage& image);
    const QImage& Image() const { return image_; }
    void SetMarks(std::vector<Mark> marks);
    // The lines measured on the rectified photo, from S through their points.
    void SetMeasuredLines(std::vector<Line> lines);
    // The fitted dial's lines, drawn while shown.
    void SetDialLines(std::vector<Line> lines);
    void SetDialLinesShown(bool shown);
    const std::vector<Line>& DialLines() const { return dialLines_; }
    const std::vector<Line>& MeasuredLines() const { return measuredLines_; }
    bool DialLinesShown() const { return dialShown_; }
    // The text shown while there is no photo.
    void SetEmptyText(const QString& text);

    // What a click on the photo does with the photo point under the mouse.
    void SetClicked(std::function<void(PhotoPoint)> clicked) { clicked_ = std::move(clicked); }

    void ShowWhole();
    // Zooms by `factor` keeping the photo point under `around` in place.
    void ZoomBy(double factor, QPointF around);
    double Scale() const { return scale_; }
    QPointF WidgetPointOf(PhotoPoint p) const;
    PhotoPoint PhotoPointAt(QPointF widgetPoint) const;

    QSize sizeHint() const override { return {760, 640}; }
    QSize minimumSizeHint() const override { return {320, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PaintPhoto(QPainter& painter);
    void PaintLines(QPainter& painter, const std::vector<Line>& lines, bool fitted);
    void PaintMarks(QPainter& painter);
    double WholeScale() const;
    void KeepInView();

    QImage image_;
    QPixmap reduced_;  // the photo at the current scale while it is below 1
    double reducedScale_ = 0;
    double scale_ = 1;  // widget pixels per photo pixel
    QPointF offset_;    // where the photo's top-left corner lies in the widget
    bool whole_ = true; // shown whole: follows the widget's size
    std::vector<Mark> marks_;
    std::vector<Line> measuredLines_, dialLines_;
    bool dialShown_ = true;
    QString emptyText_;
    std::function<void(PhotoPoint)> clicked_;
    QPointF pressedAt_, lastAt_;
    bool pressed_ = false, dragging_ = false;
};
