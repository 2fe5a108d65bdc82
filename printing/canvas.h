// The drawing surface of a print job, as the printed reports see it.
//
// Page units are 0.1 mm in x and y; the origin is the top-left corner of the
// printable area and y grows downwards. The reports place everything at fixed
// coordinates of this system, whatever the paper and orientation. A font
// height is the height of the character cell in page units (40 = 4 mm).
#pragma once

#include <cmath>
#include <string>
#include <vector>

// A point in page units with the precision a drawing to scale needs.
struct PagePoint {
    double X, Y;
};

enum class LineDash { Solid, Dashed, DashDot, LongDash, ShortDash, Dotted, DashDotDot };

// A colour of lines and text, 0 .. 255 a channel.
struct InkColour {
    unsigned char Red, Green, Blue;
    bool operator==(const InkColour&) const = default;
};
inline constexpr InkColour BlackInk{0, 0, 0};

// Dash patterns in mm (dash, gap, ...), the same on screen, in files and on
// paper whatever the line's width; empty for a solid line.
inline std::vector<double> DashLengthsMm(LineDash dash)
{
    switch (dash) {
    case LineDash::Dashed: return {3.0, 2.0};
    case LineDash::DashDot: return {6.0, 1.5, 0.5, 1.5};
    case LineDash::LongDash: return {8.0, 2.5};
    case LineDash::ShortDash: return {1.5, 1.0};
    case LineDash::Dotted: return {0.5, 1.2};
    case LineDash::DashDotDot: return {6.0, 1.2, 0.5, 1.2, 0.5, 1.2};
    case LineDash::Solid: break;
    }
    return {};
}

class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;

    // Text is drawn in this font, in black, from now on.
    virtual void SetFont(const std::string& family, bool bold, bool fixedPitch, int height) = 0;
    // Text in this colour until the next SetFont. A canvas without colour
    // keeps drawing black.
    virtual void SetTextColour(InkColour colour) { (void)colour; }
    // No background behind text; rectangles are outlines only.
    virtual void SetBrushClear() = 0;
    // Lines and outlines in black at the default width.
    virtual void SetPenBlack() = 0;

    // Draws UTF-8 text with the top-left corner of its first character cell
    // at (x, y).
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual int TextWidth(const std::string& text) = 0;
    virtual int TextHeight(const std::string& text) = 0;

    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // Straight line from the current point to (x, y), which becomes current.
    virtual void LineTo(int x, int y) = 0;

    // Drawings at full size. A canvas that cannot draw finer lines keeps its
    // black pen and rounds the points to whole page units.
    // Lines from now on: `width` page units wide, flat ends, in the pattern
    // given (dash lengths fixed in page units, not by the width), in the
    // colour given or black.
    virtual void SetLine(double width, LineDash dash, InkColour colour) { (void)width, (void)dash, (void)colour; }
    void SetLine(double width, LineDash dash) { SetLine(width, dash, BlackInk); }
    virtual void Polyline(const std::vector<PagePoint>& points)
    {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int x = static_cast<int>(std::lround(points[i].X));
            const int y = static_cast<int>(std::lround(points[i].Y));
            if (i == 0)
                MoveTo(x, y);
            else
                LineTo(x, y);
        }
    }
    // Nothing is drawn outside the rectangle until ClearClip (or the next sheet).
    virtual void SetClip(int x1, int y1, int x2, int y2) { (void)x1, (void)y1, (void)x2, (void)y2; }
    virtual void ClearClip() {}

    // Ends the sheet; the coordinate system holds unchanged on the next one.
    virtual void NewPage() = 0;
    // Sends the job. Nothing may be drawn afterwards.
    virtual void EndJob() = 0;

    // Size of the printable area in page units.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
};
