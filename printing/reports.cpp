#include "printing/reports.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/number_text.h"
#include "printing/construction_data.h"
#include "text/texts.h"

namespace {

constexpr int TitleCentreX = 900;
constexpr int TitleTop = 145;

void SetReportFont(PrintCanvas& canvas, int height)
{
    canvas.SetFont(ReportFontFamily, true, true, height);
}

// Brush, font and pen as both reports start.
void PrepareCanvas(PrintCanvas& canvas)
{
    canvas.SetBrushClear();
    SetReportFont(canvas, ReportFontHeight);
    canvas.SetPenBlack();
}

int LineStep(PrintCanvas& canvas, double factor)
{
    return RoundHalfEven(std::abs(canvas.TextHeight("123")) * factor);
}

void DrawTitle(PrintCanvas& canvas, const std::string& title)
{
    SetReportFont(canvas, ReportTitleHeight);
    canvas.TextOut(TitleCentreX - canvas.TextWidth(title) / 2, TitleTop, title);
    SetReportFont(canvas, ReportFontHeight);
}

std::string Repeat(const std::string& text, int times)
{
    std::string repeated;
    for (int k = 0; k < times; ++k)
        repeated += text;
    return repeated;
}

std::string Value(double x) { return FormatFixed(8, 3, x); }

} // namespace

int RoundHalfEven(double x)
{
    const double lower = std::floor(x);
    const double fraction = x - lower;
    double rounded = fraction > 0.5 ? lower + 1 : lower;
    if (fraction == 0.5)
        rounded = std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
    return static_cast<int>(rounded);
}

void PrintHourLineReport(PrintCanvas& canvas, const std::string& dialTitle,
                         const std::string& sunOnCaption, const GridCellReader& gridCell)
{
    constexpr int listingX = 150, listingTop = 180;
    constexpr int tableX = 230, frameX = 215;
    const std::string timeTemplate = " hh:mm ";
    const std::string groupTemplate = timeTemplate + " dd.dddd  ";

    BuildConstructionDataForDial();

    PrepareCanvas(canvas);
    const int h = LineStep(canvas, 1.1);
    const int w1 = canvas.TextWidth(timeTemplate);
    const int w2 = canvas.TextWidth(groupTemplate);

    DrawTitle(canvas, dialTitle);

    const std::string sunOnLine =
        "     " + sunOnCaption + " " + SunOnDialText + " " + GeneralText(26);
    const std::size_t sunOnIndex = std::min<std::size_t>(5, ReportLines.size());
    ReportLines.insert(ReportLines.begin() + static_cast<std::ptrdiff_t>(sunOnIndex), sunOnLine);
    const int n = static_cast<int>(ReportLines.size());

    // Line 0 names the dial, which the title already does.
    for (int k = 1; k < n; ++k)
        canvas.TextOut(listingX, listingTop + (k + 1) * h, ReportLines[k]);

    int y1;
    if (!gridCell(0, 29).empty()) {
        canvas.TextOut(300, 250 + n * h, "Tabelle auf nächster Seite!");
        canvas.NewPage();
        DrawTitle(canvas, dialTitle);
        canvas.TextOut(listingX, 190, ReportLines[1]);
        y1 = 250;
    } else {
        y1 = listingTop + (n + 3) * h;
    }

    const int h2 = LineStep(canvas, 1.18);
    const std::string header =
        Repeat("  " + GeneralText(0) + "   " + GeneralText(1) + "   ", 4);
    canvas.TextOut(tableX, y1, header);
    canvas.TextOut(tableX, y1 + RoundHalfEven(0.82 * h2), Repeat(groupTemplate, 4));

    // Row 1 is printed even when the grid is empty; the table ends before
    // the first row without a time in column 0.
    int r = 1;
    for (;;) {
        const int y = y1 + (r + 1) * h2;
        for (int g = 0; g < 4; ++g) {
            canvas.TextOut(tableX + g * w2, y, " " + gridCell(3 * g, r));
            canvas.TextOut(tableX + g * w2 + w1, y, gridCell(3 * g + 1, r));
        }
        if (gridCell(0, r + 1).empty())
            break;
        ++r;
    }
    const int R = r + 1;

    const int xR = tableX + canvas.TextWidth(header);
    const int y2 = y1 + (R + 1) * h2;
    canvas.Rectangle(frameX, y1, xR, y2);

    // A rule 1 mm above rows 1, 5, 9, ...
    for (int k = 0; k == 0 || y1 + (4 * k + 2) * h2 <= y2; ++k) {
        const int y = y1 - 10 + (4 * k + 2) * h2;
        canvas.MoveTo(frameX, y);
        canvas.LineTo(xR, y);
    }
    for (int g = 1; g <= 3; ++g) {
        canvas.MoveTo(tableX + g * w2, y1);
        canvas.LineTo(tableX + g * w2, y2);
    }

    canvas.EndJob();
}

void BuildResultLinesTabM1(const CaptionReader& caption)
{
    const std::string hours = GeneralText(9), degrees = GeneralText(1);
    ReportLines = {
        caption("LTitel1"),
        GeneralText(21),
        caption("LStuWi3") + Value(DialData.T1) + hours,
        caption("LStuLi3") + Value(DialData.A1) + degrees,
        caption("LStuwi2") + Value(DialData.T2) + hours,
        caption("Lstuli2") + Value(DialData.A2) + degrees,
        " ",
        " ",
        GeneralText(24),
        caption("Label1") + caption("L1Decl"),
        caption("Label5") + caption("L1LKorr"),
        caption("Label2") + caption("L1Lat2"),
    };
}

void BuildResultLinesTabM2(const CaptionReader& caption)
{
    const std::string hours = GeneralText(9), degrees = GeneralText(1);
    ReportLines = {
        caption("Label14"),
        GeneralText(21),
        caption("Label10") + Value(DialData.T1) + hours,
        caption("Label12") + Value(DialData.A1) + degrees,
        caption("Label11") + Value(DialData.T2) + hours,
        caption("Label13") + Value(DialData.A2) + degrees,
        caption("Label24") + Value(DialData.T3) + hours,
        caption("Label21") + Value(DialData.A3) + degrees,
        GeneralText(24),
        caption("Label16") + caption("EDecl"),
        caption("Label15") + caption("ELKorr"),
        caption("Label17") + caption("ELat2"),
    };
}

void BuildResultLinesTabM3(const CaptionReader& caption)
{
    const std::string hours = GeneralText(9), degrees = GeneralText(1);
    ReportLines = {
        caption("Label26"),
        GeneralText(21),
        caption("Label20") + Value(EquinoxData.T1) + hours,
        caption("Label23") + Value(EquinoxData.S1),
        caption("Label22") + Value(EquinoxData.T2) + hours,
        caption("Label25") + Value(EquinoxData.S2),
        caption("Label28") + Value(EquinoxData.Eps) + degrees,
        " ",
        GeneralText(24),
        caption("Label32") + caption("LDecl"),
        caption("Label33") + caption("lLat2"),
        caption("Label35") + caption("LKorr"),
        caption("Label31") + caption("LSub"),
    };
}

void PrintResultSheet(PrintCanvas& canvas, const TextList& lines)
{
    constexpr int headingX = 200, lineX = 300;

    PrepareCanvas(canvas);
    const int h = LineStep(canvas, 1.1);
    if (!lines.empty())
        DrawTitle(canvas, lines[0]);
    for (int i = 1; i <= 12 && i < static_cast<int>(lines.size()); ++i)
        canvas.TextOut(i == 1 || i == 8 ? headingX : lineX, TitleTop + (i + 1) * h, lines[i]);
    canvas.EndJob();
}
