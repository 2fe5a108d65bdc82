// Pictures of the four ways to read a wall's direction from the sun: the
// level board with its pin and the angle beta, the rod with the x and y of
// its tip's shadow, the first or last light grazing the wall, and the equal
// shadows of a pin with their bisector. The window shows them beside the
// method's choice; the help's pictures are drawn by the same code.
#pragma once

#include <QWidget>

#include "sun/wall_declination.h"
#include "text/texts.h"

class QPainter;

// The pictures are drawn on a 400 x 300 sheet, fitted into `area`.
inline constexpr double SketchWidth = 400;
inline constexpr double SketchHeight = 300;

// Draws the picture of `method` into `area` (centred, to scale), its labels
// in `language` in the font family `family`.
void PaintMethodSketch(QPainter& painter, const QRectF& area, ShadowMethod method, Language language,
                       const QString& family);

// The picture of the method chosen, in the current language.
class MethodSketch : public QWidget {
public:
    explicit MethodSketch(QWidget* parent = nullptr);

    void SetMethod(ShadowMethod method);
    ShadowMethod Method() const { return method_; }

    QSize sizeHint() const override { return {320, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShadowMethod method_ = ShadowMethod::Board;
};
