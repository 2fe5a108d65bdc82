// The dial in the sun laid over the drawing's sheet: the style's shadow,
// the sun's half shadow where the face is large enough to show it, the
// nodus's mark, its path while a day or a year plays, and the time written
// beside it. In sheet millimetres, as the sheet itself (dial_sheet.h), so
// that the screen, the print, PDF and SVG draw the same marks.
#pragma once

#include "gui/hour_lines/dial_sheet.h"
#include "hour_angles/dial_shadow.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

// The band is shown when it is wider than this where it passes the nodus:
// narrower, it would hide under the style's drawn shadow.
inline constexpr double ShownBandWidth = 0.6;  // mm

struct SheetShadow {
    bool Lit = false;  // the sun lights the face: there is a shadow
    // What is drawn over the sheet: the style's shadow (pen Shadow), the
    // band's outline (ShadowBand), the nodus's ring and cross (Nodus), the
    // path (NodusTrack), and the time beside the nodus.
    std::vector<SheetStroke> Strokes;
    std::vector<SheetText> Texts;
    // The band inside the face, a convex polygon; empty when it is too
    // narrow to show or misses the face. The screen fills it; the print,
    // which fills nothing, hatches it with these strokes.
    std::vector<QPointF> Band;
    std::vector<SheetStroke> BandHatch;
    bool NodusShown = false;  // the nodus falls on the face
    QPointF Nodus;
    double NodusRadius = 0;  // of its ring, mm
    // Where the time stands: beside this point, this far from it, within
    // the face; the texts above are laid out for paper.
    QPointF TextAnchor;
    double TextGap = 0;
    QRectF Face;
    QStringList TimeLines;
};

// A point of the face (mm from the foot, Y up) on the sheet.
QPointF SheetPointOf(const DialSheet& sheet, Point2 onFace);

// The shadow of `shadow` on `sheet`, `timeLines` written beside the nodus
// (or, with the nodus off the face, at the end of the style's shadow);
// `track` is the nodus's path so far on the face (mm from the foot), in
// pieces broken where the sun left the face.
SheetShadow LayShadowOnSheet(const DialSheet& sheet, const DialShadow& shadow, const QStringList& timeLines,
                             const std::vector<Polyline>& track = {});

// Paints the shadow over a sheet painted with PaintSheet (same painter
// units), the band filled. On a screen that shows the sheet small, the
// nodus's mark and the time are drawn at least `pixel` times a few pixels
// large, so that they can be read.
void PaintShadow(QPainter& painter, const SheetShadow& shadow, double pixel = 0);

// The sheet with the shadow drawn into it, for the print, PDF and SVG: the
// band as a hatch.
DialSheet SheetWithShadow(DialSheet sheet, const SheetShadow& shadow);
