/*
 * Checks the wording of a wall measurement and the sheets printed from it. Most of the report
 * tests start from a synthetic survey built from the library's own sun positions, which ReportOf
 * passes through MeasureWall and bundles for printing. PrintWallMeasureReport then yields the same
 * content twice, as the returned text lines and as the operations on the RecordingCanvas, and the
 * tests compare the two. The survey has to be complete before ReportOf is called, because the
 * measurement is taken at that moment and does not follow later changes to the survey.
 */
#include "printing/wall_measure_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "printing/reports.h"
#include "tests/support/recording_canvas.h"
#include "text/wall_measure_texts.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A wall of declination -20 in Munich, read with the board every minute
// from 9:00 summer time; beta from the sun the library computes, so that the
// readings agree within a few hundredths.
ShadowSurvey BoardSurvey(int readings)
{
    ShadowSurvey survey;
    survey.Latitude = 48.14;
    survey.Longitude = -11.58;
    survey.UtcOffset = 2;
    survey.Method = ShadowMethod::Board;
    for (int i = 0; i < readings; ++i) {
        // Minutes carry into hours, so reading 75 is taken at 10:15. Hours are not wrapped at
        // midnight: a count above 900 would ask for 24:00 and beyond.
        const ClockTime clock{9 + i / 60, i % 60, 0};
        char time[16];
        std::snprintf(time, sizeof time, "%02d:%02d:00", clock.Hour, clock.Minute);
        // The moment comes from the numeric date and clock, while the reading stores both as text.
        // The two must name the same instant, or the declination worked out from the text drifts
        // away from -20.
        const auto moment = MomentFromClock({2026, 7, 10}, clock, survey.UtcOffset);
        const double azimuth = SunSeenFrom(SunAt(*moment), survey.Latitude, survey.Longitude).Azimuth;
        // The board angle is the sun's azimuth less the declination, hence + 20 for a wall at -20.
        // The last term runs through -0.03, 0 and +0.03, so the readings scatter a little around
        // the true value.
        survey.Readings.push_back({"2026-07-10", time, azimuth + 20 + 0.03 * (i % 3 - 1)});
    }
    return survey;
}

WallMeasureReport ReportOf(const ShadowSurvey& survey, Language language = Language::English)
{
    // Numbers is not filled here. The test with 120 readings relies on the rows then being counted
    // from 1.
    return {survey, MeasureWall(survey), language, {}};
}

TEST(WallMeasureTexts, ValuesWithAndWithoutSpread)
{
    // The two values lie on either side of -26.035, so this tells rounding from cutting off:
    // -26.0349 gives -26.03 and -26.0351 gives -26.04.
    EXPECT_EQ(MeasuredValueText(-26.0349, 0.1249, Language::English), "-26.03 ± 0.12 deg");
    EXPECT_EQ(MeasuredValueText(-26.0351, std::nullopt, Language::German), "-26.04 Grad");
    // No "-0.00" for a mean that rounds to zero, and no "nan" for a value that is none.
    EXPECT_EQ(TwoDecimals(-0.004), "0.00");
    EXPECT_EQ(TwoDecimals(std::nan("")), "?");
    EXPECT_EQ(TwoDecimals(179.996), "180.00");
}

TEST(WallMeasureTexts, DeclinationSaysHowManyReadingsWereUsed)
{
    WallMeasurement m;
    EXPECT_EQ(DeclinationResultText(m, Language::English), "no usable reading yet");
    // As soon as there is a reading, the count is shown, even when none is usable. Without any
    // reading the bracket is left out altogether.
    m.Readings.resize(3);
    EXPECT_EQ(DeclinationResultText(m, Language::English), "no usable reading yet   (readings used: 0 of 3)");
    // One used reading has a declination but no spread, so the ± part stays away until a spread is
    // set below.
    m.UsedCount = 1;
    m.Declination = 12.345;
    EXPECT_EQ(DeclinationResultText(m, Language::German), "12.35 Grad   (verwendete Messungen: 1 von 3)");
    m.UsedCount = 2;
    m.DeclinationSpread = 0.5;
    EXPECT_EQ(DeclinationResultText(m, Language::English), "12.35 ± 0.50 deg   (readings used: 2 of 3)");
}

TEST(WallMeasureTexts, LeanNamesItsDirectionAndTheInclination)
{
    struct Case {
        double lean;
        std::optional<double> spread;
        const char* english;
    };
    // The inclination is 90 plus the lean, so 1.2 gives 91.20 and -2.5 gives 87.50. The direction
    // follows the rounded value: -0.004 prints as 0.00 and counts as vertical, not as leaning
    // back.
    const Case cases[] = {
        {1.2, 0.3, "1.20 ± 0.30 deg, the top leaning out (inclination 91.20 deg)"},
        {-2.5, std::nullopt, "-2.50 deg, the top leaning back (inclination 87.50 deg)"},
        {-0.004, 0.1, "0.00 ± 0.10 deg, vertical (inclination 90.00 deg)"},
    };
    for (const Case& c : cases) {
        WallMeasurement m;
        m.Lean = c.lean;
        m.LeanSpread = c.spread;
        EXPECT_EQ(LeanResultText(m, Language::English), c.english);
    }
    // A measurement without a lean gives an empty text rather than a "no reading" message.
    EXPECT_EQ(LeanResultText(WallMeasurement{}, Language::English), "");
}

TEST(WallMeasureTexts, EveryReasonForLeavingOutHasItsOwnNote)
{
    // This list is kept by hand, so a new ReadingError has to be added here to be covered.
    const ReadingError errors[] = {ReadingError::Place,      ReadingError::UtcOffset,     ReadingError::Date,
                                   ReadingError::Time,       ReadingError::Value,         ReadingError::BoardAngle,
                                   ReadingError::RodLength,  ReadingError::LightEvent,    ReadingError::SunBelowHorizon,
                                   ReadingError::ShadowOutOfReach, ReadingError::SunBehindWall};
    for (Language language : {Language::English, Language::German}) {
        std::set<std::string> notes;
        for (ReadingError error : errors) {
            ReadingResult r;
            r.Error = error;
            const std::string note = ReadingNoteText(r, language);
            EXPECT_FALSE(note.empty()) << static_cast<int>(error);
            notes.insert(note);
        }
        ReadingResult outlier;
        outlier.Outlier = true;
        notes.insert(ReadingNoteText(outlier, language));
        // Equal notes collapse in the set, so the size reaches 12, for eleven errors and the
        // outlier, only if all the wordings differ within the language.
        EXPECT_EQ(notes.size(), std::size(errors) + 1);
        EXPECT_EQ(ReadingNoteText(ReadingResult{}, language), "");
    }
}

TEST(WallMeasureReport, PrintsPlaceReadingsAndResult)
{
    ShadowSurvey survey = BoardSurvey(4);
    survey.Readings[2].Time = "25:00";  // marked, not used
    // Measured after the time has been spoilt, so that the third reading carries its error into
    // the report.
    WallMeasureReport report = ReportOf(survey);
    // The numbers run parallel to the readings: the third printed row shows 4, not its position 3.
    report.Numbers = {1, 2, 4, 5};  // row 3 of the window's table was left unfinished
    RecordingCanvas canvas;
    const TextList lines = PrintWallMeasureReport(canvas, report);

    // Three lines on the place and method, the heading at 3, four rows at 4 to 7 and the result at
    // 8. The fixed indices below depend on this order.
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Declination of the wall, measured with the sun");
    EXPECT_EQ(lines[1], "Latitude 48.1400 deg   Longitude -11.5800 deg (east negative)   Clock ahead of UTC by 2.00 h");
    EXPECT_EQ(lines[2], "Method: Board with a pin");
    const std::string& heading = lines[3];
    EXPECT_TRUE(Contains(heading, "No.") && Contains(heading, "β deg") && Contains(heading, "Declination"));
    EXPECT_FALSE(Contains(heading, "Lean")) << "the lean is the rod's alone";
    for (int i = 0; i < 4; ++i) {
        const std::string& row = lines[4 + i];
        const ReadingResult& r = report.Measurement.Readings[i];
        SCOPED_TRACE(row);
        EXPECT_TRUE(Contains(row, survey.Readings[i].Time));
        // atoi skips leading blanks and stops at the first character that is no digit, so it reads
        // just the number at the start of the row.
        EXPECT_EQ(std::atoi(row.c_str()), report.Numbers[i]);
        // 25:00 names no moment, so this row has a note where the others have values. Leaving the
        // loop pass here also keeps the optionals below from being read for it.
        if (i == 2) {
            EXPECT_TRUE(Contains(row, "no such clock time"));
            continue;
        }
        EXPECT_TRUE(Contains(row, TwoDecimals(r.Sun->Azimuth)));
        EXPECT_TRUE(Contains(row, TwoDecimals(r.Sun->RefractedAltitude)));
        EXPECT_TRUE(Contains(row, TwoDecimals(*r.Declination)));
        // The columns line up: every row as long as the longest of the used ones.
        EXPECT_EQ(row.size(), lines[4].size());
    }
    EXPECT_EQ(lines[8], "Declination of the wall: " + DeclinationResultText(report.Measurement, Language::English));
    EXPECT_TRUE(Contains(lines[8], "(readings used: 3 of 4)"));
    EXPECT_EQ(lines.back(), "Azimuths from south, west positive; altitude of the sun's centre with refraction");

    // One sheet, the title centred, the lines top-down at one step, a rule
    // under the headings, one end of the job.
    EXPECT_TRUE(canvas.OpsOf(CanvasOpKind::NewPage).empty());
    EXPECT_EQ(canvas.OpsOf(CanvasOpKind::EndJob).size(), 1u);
    EXPECT_EQ(canvas.Ops().back().Kind, CanvasOpKind::EndJob);
    const std::vector<CanvasOp> texts = canvas.OpsOf(CanvasOpKind::TextOut);
    ASSERT_EQ(texts.size(), lines.size());
    const CanvasOp& title = texts[0];
    EXPECT_EQ(title.Height, ReportTitleHeight);
    // The test takes every character as 0.6 of the text height wide. Half that width added to the
    // left edge must meet the middle of the page, give or take one unit for whole-number
    // coordinates.
    EXPECT_NEAR(title.X1 + CodePointCount(title.Text) * 0.6 * title.Height / 2,
                canvas.PageWidth() / 2, 1);
    const int step = texts[4].Y1 - texts[3].Y1;
    EXPECT_GT(step, texts[3].Height);
    for (std::size_t i = 4; i < 7; ++i)
        EXPECT_EQ(texts[i + 1].Y1 - texts[i].Y1, step) << i;
    EXPECT_GT(texts[8].Y1 - texts[7].Y1, step) << "a gap before the result";
    const std::vector<CanvasOp> rules = canvas.OpsOf(CanvasOpKind::LineTo);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_GT(rules[0].Y1, texts[3].Y1 + texts[3].Height / 2);
    EXPECT_LT(rules[0].Y1, texts[4].Y1);
    EXPECT_EQ(rules[0].X1, texts[3].X1);
    // The width is counted in code points, not bytes: the β in the heading takes two bytes in
    // UTF-8 and would make the rule seem too long.
    EXPECT_EQ(rules[0].X2 - rules[0].X1, static_cast<int>(std::lround(CodePointCount(heading) * 0.6 * texts[3].Height)));
}

TEST(WallMeasureReport, RodTableShrinksToFitANarrowPageInGerman)
{
    ShadowSurvey survey = BoardSurvey(3);
    survey.Method = ShadowMethod::Rod;
    survey.RodLength = 150;
    // Only the board angles are replaced by shadow positions; the dates and times stay those of
    // the board survey. Readings 0 and 2 lie close together, while 400 mm sideways against a rod
    // of 150 mm is rejected.
    survey.Readings[0].Value1 = 40;
    survey.Readings[0].Value2 = -120;
    survey.Readings[1].Value1 = 400;  // too far sideways: the longest note
    survey.Readings[1].Value2 = -10;
    survey.Readings[2].Value1 = 35;
    survey.Readings[2].Value2 = -118;
    const WallMeasureReport report = ReportOf(survey, Language::German);
    // A5 measures 148 by 210 mm, so one canvas unit is a tenth of a millimetre, and the 150 units
    // kept free at the right below are 15 mm.
    RecordingCanvas canvas(1480, 2100);  // A5 portrait
    const TextList lines = PrintWallMeasureReport(canvas, report);

    EXPECT_EQ(lines[2], "Methode: Stab rechtwinklig zur Wand, Stablänge g = 150.0 mm");
    EXPECT_TRUE(Contains(lines[3], "Neigung") && Contains(lines[3], "x mm") && Contains(lines[3], "y mm"));
    EXPECT_TRUE(Contains(lines[5], "Schatten zu weit seitlich"));
    EXPECT_TRUE(Contains(lines[4], TwoDecimals(*report.Measurement.Readings[0].Lean)));
    // The lean adds a line of its own after the declination: rows at 4 to 6, declination at 7,
    // lean at 8.
    ASSERT_TRUE(report.Measurement.Lean);
    EXPECT_TRUE(Contains(lines[8], "Neigung gegen das Lot:"));

    bool shrunk = false;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::TextOut)) {
        EXPECT_LE(op.X1 + CodePointCount(op.Text) * 0.6 * op.Height,
                  canvas.PageWidth() - 150 + 0.5)
            << op.Text;
        // The title has its own height and is left out, so only text set smaller than the normal
        // report font counts as shrunk.
        if (op.Height < ReportFontHeight && op.Height != ReportTitleHeight)
            shrunk = true;
    }
    EXPECT_TRUE(shrunk);
}

TEST(WallMeasureReport, ManyReadingsContinueOnSheetsThatRepeatTheHeadings)
{
    const WallMeasureReport report = ReportOf(BoardSurvey(120));
    RecordingCanvas canvas;
    const TextList lines = PrintWallMeasureReport(canvas, report);

    const int sheets = static_cast<int>(canvas.OpsOf(CanvasOpKind::NewPage).size()) + 1;
    ASSERT_GE(sheets, 2);
    const std::string heading = lines[3];
    std::vector<int> rowsPerSheet(sheets, 0);
    int lastNumber = 0;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::TextOut)) {
        EXPECT_LE(op.Y1 + op.Height, canvas.PageHeight() - 100) << op.Text;
        // Title, heading and the lines around the table do not begin with a digit, so atoi gives 0
        // for them and only the table rows pass the test below.
        const int number = std::atoi(op.Text.c_str());
        if (number > 0) {
            // Every reading once, in order.
            EXPECT_EQ(number, lastNumber + 1);
            lastNumber = number;
            ++rowsPerSheet[op.Page];
        }
    }
    EXPECT_EQ(lastNumber, 120);
    for (int page = 0; page < sheets; ++page) {
        SCOPED_TRACE(page);
        std::vector<std::string> onSheet;
        for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::TextOut))
            if (op.Page == page)
                onSheet.push_back(op.Text);
        ASSERT_GE(onSheet.size(), 2u);
        EXPECT_EQ(onSheet[0], lines[0]) << "the title on every sheet";
        // A sheet may hold nothing but the closing lines, so the heading is demanded only where
        // there are rows.
        if (rowsPerSheet[page] > 0) {
            EXPECT_NE(std::find(onSheet.begin(), onSheet.end(), heading), onSheet.end());
        }
    }
    EXPECT_EQ(lines.back(), TextOf(WallMeasureTexts, MeasPrintConventions, Language::English));
}

} // namespace
