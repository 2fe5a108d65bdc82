/*
 * Turns the sun's clock corrections into a card of ready-made texts and lays that card out on a
 * canvas. BuildCorrectionCard does all the wording and number formatting, with CorrectionValueText
 * for the corrections, so PrintCorrectionCard only measures, wraps and places strings. Layout goes
 * from the top down: the height taken by title and notes decides how many rows fit below, and that
 * decides the number of columns.
 */
#include "printing/correction_card.h"

#include "core/number_text.h"
#include "hour_angles/correction_table.h"
#include "printing/reports.h"
#include "text/drawing_calendar_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int TitleHeight = 60;
constexpr int TextHeight = 40;
constexpr int RowHeight = 56;
constexpr int HeadingGap = 40;
constexpr int ColumnGap = 120;

} // namespace

std::string CorrectionValueText(double minutes, Language language)
{
    // Rounding to whole seconds comes before the split, so the seconds never show as 60: 2.995 min
    // is 179.7 s, becomes 180 and gives 3 and 00. The sign is taken from the rounded value too, so
    // -0.004 min gives "+", 0 and 00.
    const long seconds = std::lround(minutes * 60);
    const long whole = std::labs(seconds);
    std::string secondsText = std::to_string(whole % 60);
    if (secondsText.size() < 2)
        secondsText = "0" + secondsText;
    return FillIn(TextOf(CalendarTexts, CalCardValue, language),
                  {seconds < 0 ? "-" : "+", std::to_string(whole / 60), secondsText});
}

CorrectionCard BuildCorrectionCard(const DialParameters& dial, const CalendarChoices& calendar, const SunYear& sun,
                                   Language language)
{
    const auto cal = [language](int row) { return TextOf(CalendarTexts, row, language); };
    const auto fixed2 = [](double value) { return FormatFixed(0, 2, value); };
    const std::string dialName = GeneralText(6 + DialTypeIndex(dial.Type), language);
    CorrectionCard card;
    card.Title = FillIn(cal(CalCardTitle), {dialName});
    card.Lines.push_back(FillIn(cal(CalCardPlace), {fixed2(dial.Latitude), fixed2(dial.Longitude),
                                                    fixed2(dial.ZoneMeridian), std::to_string(sun.Year())}));
    card.Lines.push_back(dial.LongCorrection ? FillIn(DrawingText(DrawZoneTime, language),
                                                      {fixed2(dial.Longitude), fixed2(dial.ZoneMeridian)})
                                             : DrawingText(DrawApparentTime, language));
    // Summer time changes only this explanation; the rows below are computed without the calendar
    // choices.
    card.Lines.push_back(cal(calendar.SummerTime ? CalCardExplanationSummer : CalCardExplanation));
    card.DateHeading = cal(CalCardDate);
    card.CorrectionHeading = cal(CalCardCorrection);
    for (const ClockCorrection& row : CorrectionTable(dial, sun))
        card.Rows.emplace_back(DateLabel(row.Month, row.Day, language), CorrectionValueText(row.Minutes, language));
    return card;
}

void PrintCorrectionCard(PrintCanvas& canvas, const CorrectionCard& card)
{
    canvas.SetBrushClear();
    canvas.SetPenBlack();
    const int width = canvas.PageWidth();
    int y = 0;
    canvas.SetFont(ReportFontFamily, true, true, TitleHeight);
    for (const std::string& line : WrapWords(canvas, card.Title, width)) {
        canvas.TextOut(0, y, line);
        y += TitleHeight * 3 / 2;
    }
    // The font must be set before wrapping and measuring, because both go by the canvas's current
    // font.
    canvas.SetFont(ReportFontFamily, false, true, TextHeight);
    for (const std::string& text : card.Lines)
        for (const std::string& line : WrapWords(canvas, text, width)) {
            canvas.TextOut(0, y, line);
            y += RowHeight;
        }
    y += HeadingGap;

    // Columns of date and correction, each as wide as its longest text.
    int dateWidth = canvas.TextWidth(card.DateHeading), valueWidth = canvas.TextWidth(card.CorrectionHeading);
    for (const auto& [date, value] : card.Rows) {
        dateWidth = std::max(dateWidth, canvas.TextWidth(date));
        valueWidth = std::max(valueWidth, canvas.TextWidth(value));
    }
    const int pairWidth = dateWidth + ColumnGap / 2 + valueWidth;
    // Of the rows that fit below the notes, one goes to the headings and one stays spare. The
    // lower limit of 1 keeps the divisions below valid when the notes fill the sheet.
    const int rowsPerColumn = std::max(1, (canvas.PageHeight() - y) / RowHeight - 2);
    const int columns = std::max(1, static_cast<int>((card.Rows.size() + rowsPerColumn - 1) / rowsPerColumn));
    // Spreads the rows evenly instead of filling the first columns to the bottom: 73 rows with
    // room for 30 need 3 columns, which take 25, 25 and 23. With no rows, one column of headings
    // remains.
    const int perColumn = static_cast<int>((card.Rows.size() + columns - 1) / columns);
    for (int column = 0; column < columns; ++column) {
        const int x = column * (pairWidth + ColumnGap);
        int rowY = y;
        canvas.SetFont(ReportFontFamily, true, true, TextHeight);
        canvas.TextOut(x, rowY, card.DateHeading);
        canvas.TextOut(x + dateWidth + ColumnGap / 2, rowY, card.CorrectionHeading);
        // The rule lies 50 units below the top of the headings, between their 40 units of text
        // height and the first row at 56.
        canvas.MoveTo(x, rowY + RowHeight - 6);
        canvas.LineTo(x + pairWidth, rowY + RowHeight - 6);
        rowY += RowHeight;
        canvas.SetFont(ReportFontFamily, false, true, TextHeight);
        // The upper bound stops a shorter last column at the end of the list.
        for (int i = column * perColumn; i < std::min<int>((column + 1) * perColumn, card.Rows.size()); ++i) {
            const auto& [date, value] = card.Rows[i];
            canvas.TextOut(x, rowY, date);
            // Right-aligned, so that the minutes stand under each other.
            canvas.TextOut(x + dateWidth + ColumnGap / 2 + valueWidth - canvas.TextWidth(value), rowY, value);
            rowY += RowHeight;
        }
    }
}
