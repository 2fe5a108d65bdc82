// Labels on the dial sheet: placed on their lines, inside the face and clear
// of each other, with the lines cut where a label sits.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <limits>
#include <vector>

#include "gui/hour_lines/dial_sheet.h"

double PathLength(const std::vector<QPointF>& path);

// The point `distance` along the path from its first point.
QPointF PointAlong(const std::vector<QPointF>& path, double distance);

// Labels sit on their line, inside the face and clear of each other; the
// lines are cut where a label sits, so that the text stays legible.
class LabelPlacer {
public:
    LabelPlacer(DialSheet& sheet, QRectF area) : sheet_(sheet), area_(area) {}

    // Tries positions along the path from its first point, `start` mm in and
    // then on in small steps up to `reach` mm further. A label that must be
    // placed takes the first position inside the face when none is clear of
    // the others.
    bool Along(const std::vector<QPointF>& path, double start, const QString& text, double height, bool bold,
               SheetPen pen, bool mustPlace, double reach = std::numeric_limits<double>::infinity())
    {
        const double length = std::min(PathLength(path), start + reach);
        const double step = std::max(0.5, height * 0.25);
        const double width = SheetTextWidth(text, height, bold);
        for (bool clear : {true, false}) {
            if (!clear && !mustPlace)
                break;
            for (double t = start; t <= length; t += step)
                if (TryAt(PointAlong(path, t), text, width, height, bold, pen, clear))
                    return true;
        }
        return false;
    }

    // Tries the given centres in turn.
    bool AtOneOf(const std::vector<QPointF>& centres, const QString& text, double height, bool bold)
    {
        const double width = SheetTextWidth(text, height, bold);
        for (const QPointF& centre : centres)
            if (TryAt(centre, text, width, height, bold, SheetPen::Marker, true))
                return true;
        return false;
    }

    // Keeps labels off a place without putting one there (a marker).
    void Reserve(const QRectF& box) { taken_.push_back(box); }

    const std::vector<QRectF>& KnockOuts() const { return knockOuts_; }

private:
    bool TryAt(QPointF centre, const QString& text, double width, double height, bool bold, SheetPen pen, bool clear)
    {
        const QRectF box(centre.x() - width / 2, centre.y() - height / 2, width, height);
        const QRectF knockOut = box.adjusted(-0.2 * height, -0.05 * height, 0.2 * height, 0.05 * height);
        if (!area_.contains(knockOut))
            return false;
        if (clear)
            for (const QRectF& other : taken_)
                if (other.intersects(knockOut))
                    return false;
        taken_.push_back(knockOut);
        knockOuts_.push_back(knockOut);
        sheet_.Texts.push_back({box.topLeft(), height, bold, text, pen});
        return true;
    }

    DialSheet& sheet_;
    QRectF area_;
    std::vector<QRectF> taken_;
    std::vector<QRectF> knockOuts_;
};

// The parts of a polyline outside every box.
std::vector<std::vector<QPointF>> CutOut(const std::vector<QPointF>& points, const std::vector<QRectF>& boxes);
