// A photo of a known vertical dial as a picture file: the helper of the
// reconstruction's tests (tests/reconstruction/photographed_dial.h)
// projects the wall, its rectangle and the hour lines of the shadow model
// through a perspective camera; this paints them on a plaster-coloured
// image, reduced from the helper's 4000 x 3000 frame, and gives the points a
// user marks on it in the pixels of that image.
#pragma once

#include "tests/reconstruction/photographed_dial.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <vector>

namespace synthetic {

// Pixels of the image per pixel of the helper's frame.
inline constexpr double Reduction = 0.25;

struct MarkedPhoto {
    photo::DialScene Scene;
    photo::Photograph Shot;
    QImage Image;
    // The marks in the image's pixels: the corners in their order, S, and
    // the points of each line of Shot.Hours.
    std::vector<PhotoPoint> Corners;
    PhotoPoint S;
    std::vector<std::vector<PhotoPoint>> Lines;
};

inline PhotoPoint Reduced(PhotoPoint p)
{
    return {p.X * Reduction, p.Y * Reduction};
}

inline QPointF At(const photo::Photograph& shot, photo::Vec p)
{
    const PhotoPoint q = Reduced(shot.Lens.Project(p));
    return {q.X, q.Y};
}

// The dial `truth` with its lines at `hours`, photographed as `how`, the
// marks where they belong or, seeded, up to `offBy` pixels of the image from
// there, as a hand sets them.
inline MarkedPhoto Photographed(const Dial& truth, const std::vector<double>& hours, const photo::Shot& how,
                                int pointsPerLine = 3, double offBy = 0, std::uint64_t seed = 1)
{
    MarkedPhoto m;
    m.Scene.Truth = truth;
    m.Scene.Hours = hours;
    m.Scene.PointsPerLine = pointsPerLine;
    m.Shot = photo::Photographed(m.Scene, how, photo::UpTo(offBy / Reduction), seed);
    const photo::Wall& wall = m.Shot.OnWall;

    m.Image = QImage(static_cast<int>(photo::Frame.Width * Reduction), static_cast<int>(photo::Frame.Height * Reduction),
                     QImage::Format_RGB32);
    m.Image.fill(QColor(205, 196, 178));
    QPainter painter(&m.Image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The dial's face, a little lighter, and its frame: the rectangle.
    QPolygonF face;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {m.Scene.Width, 0.0}, {m.Scene.Width, m.Scene.Height},
                               {0.0, m.Scene.Height}})
        face << At(m.Shot, wall.At(x, y));
    painter.setBrush(QColor(228, 222, 208));
    painter.setPen(QPen(QColor(70, 55, 40), 3));
    painter.drawPolygon(face);
    // The hour lines, faded, from S out beyond the marked part.
    const photo::Vec s = wall.At(m.Scene.S.X, m.Scene.S.Y);
    painter.setPen(QPen(QColor(95, 85, 75), 2));
    for (double angle : m.Shot.TrueAngles)
        painter.drawLine(At(m.Shot, s), At(m.Shot, s + (m.Scene.To + 30) * photo::DirectionOnWall(wall, angle)));
    painter.end();

    for (const PhotoPoint& corner : m.Shot.Marks.Rectangle.Corners)
        m.Corners.push_back(Reduced(corner));
    m.S = Reduced(*m.Shot.Marks.S);
    for (const MarkedHourLine& line : m.Shot.Marks.Lines) {
        m.Lines.emplace_back();
        for (const PhotoPoint& p : line.Points)
            m.Lines.back().push_back(Reduced(p));
    }
    return m;
}

} // namespace synthetic
