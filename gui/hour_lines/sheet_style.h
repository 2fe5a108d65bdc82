// How each kind of line and text of the dial sheet looks, the same on
// screen, in SVG and on paper, and the sheet's font.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "printing/canvas.h"

// The legend's scale bar and each printed sheet's, mm.
inline constexpr double ScaleBarLength = 100.0;
inline constexpr double ScaleBarThickness = 1.5;
// A day's column on the chart of the sun on the face, mm.
inline constexpr double ChartDayWidth = 0.62;

// Kinds of line; each has its width, dash pattern and colour, chosen so
// that the kinds drawn together stay apart on a black-and-white printer as
// well. The DXF export makes each kind a layer of its own.
enum class SheetPen {
    Face, Hour, PartHour, Noon, Substyle, DateLine, Marker, ScaleBar, Tick,
    // The text below the face.
    Legend,
    // The halves of the figure-eights of mean and zone time, and of noon's.
    AnalemmaDecemberToJune, AnalemmaJuneToDecember, NoonAnalemmaDecemberToJune, NoonAnalemmaJuneToDecember,
    // Date lines besides the solstices and equinoxes (DateLine).
    ZodiacLine, MonthLine, CustomDateLine,
    ItalianHour, BabylonianHour,
    // From a label that stands away from its line to that line.
    Leader,
    // The dial in the sun, drawn over the sheet when asked: the style's
    // shadow, the hatch of the sun's half shadow, the nodus's mark, its path
    // while the day or the year plays, and the time written beside it.
    Shadow, ShadowBand, Nodus, NodusTrack,
    // The chart of the sun on the face: a column per day, light where the
    // sun reaches the face, darker where the nodus's shadow falls on it.
    ChartSun, ChartNodus,
    // The style plate to cut: its outline, the tab that may be cut off, and
    // the marks of its angles.
    GnomonPlate, GnomonTab, AngleMark,
};

struct PenStyle {
    double Width;  // mm
    LineDash Dash;
    QColor Colour;
};

PenStyle StyleOf(SheetPen pen);
// The pen's colour as the print canvas takes it.
InkColour InkOf(SheetPen pen);

// A face every system here has (fonts-freefont-ttf); screen, SVG and the
// printed sheets measure and draw the same letters.
inline constexpr const char* SheetFontFamily = "FreeSans";

QFont SheetFont(bool bold, int pixelSize);

// Width in mm of a text in the sheet's font with a cell `height` mm high.
double SheetTextWidth(const QString& text, double height, bool bold);
