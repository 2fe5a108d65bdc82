#include "printing/many_lines_report.h"

#include "core/angles.h"
#include "core/number_text.h"
#include "text/many_lines_texts.h"
#include "text/value_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The places of the other result sheets.
constexpr int TitleCentreX = 900;
constexpr int TitleTop = 145;
constexpr int HeadingX = 200;
constexpr int LineX = 300;
constexpr int BottomMargin = 100;
// The right edge of the hour-line report: results and notes wrap before it.
constexpr int RightEdge = 1800;

struct PrintedLine {
    std::string Text;
    bool Heading;
};

// Counts bytes. A text already at or over the width is kept whole, so it pushes the rest of the
// row to the right instead of losing digits.
std::string PadLeft(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Column widths of the table in characters: with the mark the widest row
// stays within 60 characters, 144 mm of the report font from 30 mm on.
constexpr std::size_t TimeWidth = 9, AngleWidth = 14, UseWidth = 7, DegreesWidth = 13, MinutesWidth = 13;
// The mark of a line that does not fit; the notes say what it means.
constexpr const char* DoesNotFitMark = "  !";

std::string ColumnHeading(Language language)
{
    const auto text = [language](int row) { return TextOf(ManyLinesTexts, row, language); };
    return PadLeft(text(ManyColumnTime), TimeWidth) + PadLeft(text(ManyColumnAngle), AngleWidth) +
           PadLeft(text(ManyColumnUse), UseWidth) + PadLeft(text(ManyColumnResidualDegrees), DegreesWidth) +
           PadLeft(text(ManyColumnResidualMinutes), MinutesWidth);
}

std::string RowText(const ManyLinesRow& row, Language language)
{
    std::string line = PadLeft(FormatFixed(8, 4, row.T), TimeWidth) + PadLeft(FormatFixed(9, 4, row.A), AngleWidth) +
                       PadLeft(TextOf(ManyLinesTexts, row.Used ? ManyYes : ManyNo, language), UseWidth);
    if (row.Fitted) {
        line += PadLeft(ResultFixed(8, 3, row.ResidualDegrees), DegreesWidth) +
                PadLeft(MinutesText(8, 1, row.ResidualMinutes), MinutesWidth);
        if (row.DoesNotFit)
            line += DoesNotFitMark;
    }
    return line;
}

std::vector<PrintedLine> Layout(const ManyLinesSheet& sheet, Language language)
{
    std::vector<PrintedLine> lines{{sheet.Title, true}, {GeneralText(21, language), true},
                                   {ColumnHeading(language), false}};
    for (const ManyLinesRow& row : sheet.Rows)
        lines.push_back({RowText(row, language), false});
    lines.push_back({" ", false});
    lines.push_back({GeneralText(24, language), true});
    for (const ReportResult& result : sheet.Results)
        lines.push_back({result.Caption + result.Shown, false});
    for (const std::string& note : sheet.Notes)
        lines.push_back({note, false});
    return lines;
}

void SetReportFont(PrintCanvas& canvas, int height)
{
    canvas.SetFont(ReportFontFamily, true, true, height);
}

void DrawTitle(PrintCanvas& canvas, const std::string& title)
{
    SetReportFont(canvas, ReportTitleHeight);
    canvas.TextOut(TitleCentreX - canvas.TextWidth(title) / 2, TitleTop, title);
    // Back to the text font, since the lines that follow are drawn without setting one.
    SetReportFont(canvas, ReportFontHeight);
}

// The text lines one under the other from the title on, each wider than the
// room wrapped at blanks, and a new sheet under the title where the page
// ends. `row` counts the line steps below the title.
class SheetWriter {
public:
    SheetWriter(PrintCanvas& canvas, std::string title) : canvas_(canvas), title_(std::move(title))
    {
        step_ = RoundHalfEven(std::abs(canvas_.TextHeight("123")) * 1.1);
        DrawTitle(canvas_, title_);
        printed_.push_back(title_);
    }

    void Write(const PrintedLine& line)
    {
        const int x = line.Heading ? HeadingX : LineX;
        // A line that fits keeps its blanks, which the table's columns need.
        const int room = RightEdge - x;
        const TextList parts = canvas_.TextWidth(line.Text) <= room ? TextList{line.Text}
                                                                    : WrapWords(canvas_, line.Text, room);
        for (const std::string& part : parts) {
            if (Top(row_ + 1) > canvas_.PageHeight() - BottomMargin)
                NewSheet();
            canvas_.TextOut(x, Top(row_), part);
            printed_.push_back(part);
            ++row_;
        }
    }

    // Room for `height` page units below the next line, on this sheet or a new one.
    int ReserveBelow(int lines, int height)
    {
        if (Top(row_ + lines) + height > canvas_.PageHeight() - BottomMargin)
            NewSheet();
        return Top(row_ + lines);
    }

    // The lines go on below `y`.
    void ContinueBelow(int y) { row_ = (y - TitleTop + step_ - 1) / step_; }

    int Bottom() const { return canvas_.PageHeight() - BottomMargin; }
    int Step() const { return step_; }
    int Top(int row) const { return TitleTop + row * step_; }
    TextList Printed() const { return printed_; }

private:
    void NewSheet()
    {
        canvas_.NewPage();
        DrawTitle(canvas_, title_);
        row_ = FirstRow;
    }

    static constexpr int FirstRow = 2;  // below the title, as on the other sheets
    PrintCanvas& canvas_;
    std::string title_;
    int step_ = 0;
    int row_ = FirstRow;
    TextList printed_;
};

// The colours of the page's picture; on paper the kinds differ by width and
// pattern as well, so that they stay apart in black and white.
constexpr InkColour MeasuredInk{0, 0, 0}, MarkedInk{0xd0, 0x10, 0x10}, UnusedInk{0x90, 0x90, 0x90},
    FittedInk{0x20, 0x60, 0xd0};
constexpr double MeasuredWidth = 5, MarkedWidth = 9, UnusedWidth = 4, FittedWidth = 4;
// Room around the fan for the time labels, page units.
constexpr int LabelRoom = 130;
constexpr int MarkRadius = 10;

// Unit vector of a line on the page (y down): the downward vertical turned
// counterclockwise as the user faces the dial.
PagePoint Direction(double degrees)
{
    const double a = degrees * RadPerDeg;
    return {std::sin(a), std::cos(a)};
}

PagePoint Along(PagePoint from, double degrees, double length)
{
    const PagePoint d = Direction(degrees);
    return {from.X + d.X * length, from.Y + d.Y * length};
}

struct LabelBox {
    double Left, Top, Right, Bottom;
    bool Meets(const LabelBox& other) const
    {
        return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
    }
};

// The fan of lines in the box (left, top, width, height): S where the fan,
// scaled as large as the labels' room allows, sits in the middle.
void DrawPlot(PrintCanvas& canvas, const std::vector<ManyLinesPlotLine>& lines, int left, int top, int width,
              int height)
{
    canvas.SetPenBlack();
    canvas.Rectangle(left, top, left + width, top + height);

    // The fan's extent in units of the line length, S included; at least a
    // little in each direction so that a narrow fan is not blown up.
    double x0 = -0.15, x1 = 0.15, y0 = -0.15, y1 = 0.15;
    for (const ManyLinesPlotLine& line : lines)
        for (double angle : {line.Measured, line.Fitted}) {
            const PagePoint d = Direction(angle);
            x0 = std::min(x0, d.X);
            x1 = std::max(x1, d.X);
            y0 = std::min(y0, d.Y);
            y1 = std::max(y1, d.Y);
        }
    const double length =
        std::min((width - 2.0 * LabelRoom) / (x1 - x0), (height - 2.0 * LabelRoom) / (y1 - y0));
    const PagePoint S{left + LabelRoom - x0 * length + (width - 2.0 * LabelRoom - (x1 - x0) * length) / 2,
                      top + LabelRoom - y0 * length + (height - 2.0 * LabelRoom - (y1 - y0) * length) / 2};

    canvas.SetLine(FittedWidth, LineDash::Dotted, FittedInk);
    for (const ManyLinesPlotLine& line : lines)
        canvas.Polyline({S, Along(S, line.Fitted, length)});

    std::vector<LabelBox> placed;
    for (const ManyLinesPlotLine& line : lines) {
        if (!line.Used)
            canvas.SetLine(UnusedWidth, LineDash::Dashed, UnusedInk);
        else if (line.DoesNotFit)
            canvas.SetLine(MarkedWidth, LineDash::Solid, MarkedInk);
        else
            canvas.SetLine(MeasuredWidth, LineDash::Solid, MeasuredInk);
        canvas.Polyline({S, Along(S, line.Measured, length)});

        // The label beyond the end of its line; where it would cover a label
        // already placed (lines close together) it moves further out.
        std::string label = HoursText(line.T / 4);
        label.erase(0, label.find_first_not_of(' '));
        if (line.Used && line.DoesNotFit)
            label += " !";
        const double w = canvas.TextWidth(label), h = std::abs(canvas.TextHeight(label));
        LabelBox box{};
        for (double out = LabelRoom / 2.0;; out += h * 0.8) {
            const PagePoint centre = Along(S, line.Measured, length + out);
            box = {centre.X - w / 2, centre.Y - h / 2, centre.X + w / 2, centre.Y + h / 2};
            const bool free = std::none_of(placed.begin(), placed.end(), [&](const LabelBox& o) { return o.Meets(box); });
            if (free || out > LabelRoom / 2.0 + 2 * h)
                break;
        }
        placed.push_back(box);
        canvas.SetTextColour(!line.Used ? UnusedInk : line.DoesNotFit ? MarkedInk : MeasuredInk);
        canvas.TextOut(static_cast<int>(std::lround(box.Left)), static_cast<int>(std::lround(box.Top)), label);
    }

    // S: a small ring, named beside it.
    canvas.SetLine(MeasuredWidth, LineDash::Solid, MeasuredInk);
    std::vector<PagePoint> ring;
    for (int k = 0; k <= 12; ++k)
        ring.push_back({S.X + MarkRadius * std::cos(k * 30 * RadPerDeg), S.Y + MarkRadius * std::sin(k * 30 * RadPerDeg)});
    canvas.Polyline(ring);
    canvas.SetTextColour(MeasuredInk);
    canvas.TextOut(static_cast<int>(std::lround(S.X)) - 3 * MarkRadius - canvas.TextWidth("S"),
                   static_cast<int>(std::lround(S.Y)) - 3 * MarkRadius, "S");
    canvas.SetPenBlack();
}

} // namespace

TextList ManyLinesSheetLines(const ManyLinesSheet& sheet, Language language)
{
    TextList texts;
    for (const PrintedLine& line : Layout(sheet, language))
        texts.push_back(line.Text);
    return texts;
}

TextList PrintManyLinesSheet(PrintCanvas& canvas, const ManyLinesSheet& sheet, Language language)
{
    const std::vector<PrintedLine> lines = Layout(sheet, language);
    canvas.SetBrushClear();
    SetReportFont(canvas, ReportFontHeight);
    canvas.SetPenBlack();

    SheetWriter writer(canvas, lines[0].Text);
    for (std::size_t i = 1; i < lines.size(); ++i)
        writer.Write(lines[i]);

    if (!sheet.Plot.empty()) {
        // The heading a line below the text, the picture a line below it,
        // the key under the picture.
        const std::string key = TextOf(ManyLinesTexts, ManyPrintPlotCaption, language);
        const int keyRoom = (static_cast<int>(WrapWords(canvas, key, RightEdge - LineX).size()) + 1) * writer.Step();
        const int top = writer.ReserveBelow(3, ManyLinesSmallestPlot + keyRoom);
        writer.ContinueBelow(top - 2 * writer.Step());
        writer.Write({TextOf(ManyLinesTexts, ManyPrintPlotHeading, language), true});
        const int height = std::min(ManyLinesLargestPlot, writer.Bottom() - keyRoom - top);
        // A sheet too small for any picture gets its heading and key alone.
        if (height > 2 * LabelRoom) {
            DrawPlot(canvas, sheet.Plot, LineX, top, RightEdge - LineX, height);
            SetReportFont(canvas, ReportFontHeight);
            writer.ContinueBelow(top + height + writer.Step() / 2);
        }
        writer.Write({key, false});
    }
    canvas.EndJob();
    return writer.Printed();
}
