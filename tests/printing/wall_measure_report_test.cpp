/*
 * Checks the texts and the printed sheets of a wall measurement made with the sun. The text tests
 * feed hand-filled results to the wording functions and compare whole strings in English and
 * German. The report tests build a survey, have the library measure it, print it to a recording
 * canvas, and then check both the returned lines and the recorded drawing operations. A survey
 * must be complete before it is turned into a report, because the measuring happens at that step;
 * row numbers and the clock's zone name are set on the finished report. Positions in the returned
 * lines are fixed: title, place, method, headings, then one line per reading, then the result.
 */
#include "printing/wall_measure_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <set>
#include <sstream>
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
        // Minutes carry into hours, so a long survey stays valid: reading 75 is at 10:15 and
        // reading 119 at 10:59.
        const ClockTime clock{9 + i / 60, i % 60, 0};
        char time[16];
        std::snprintf(time, sizeof time, "%02d:%02d:00", clock.Hour, clock.Minute);
        // The moment is dereferenced unchecked, which relies on the date and clock time built here
        // being valid.
        const auto moment = MomentFromClock({2026, 7, 10}, clock, survey.UtcOffset);
        const double azimuth = SunSeenFrom(SunAt(*moment), survey.Latitude, survey.Longitude).Azimuth;
        // The board angle is the sun's azimuth minus the wall's declination, hence + 20 for a wall
        // of -20. The last term scatters the readings by -0.03, 0 and +0.03 in turn, so that there
        // is a small spread to print.
        survey.Readings.push_back({"2026-07-10", time, azimuth + 20 + 0.03 * (i % 3 - 1)});
    }
    return survey;
}

WallMeasureReport ReportOf(const ShadowSurvey& survey, Language language = Language::English)
{
    // The measurement is computed from the survey as it stands now. Changing a reading in the
    // finished report would leave its results as they were, so tests edit the survey first.
    return {survey, MeasureWall(survey), language, {}};
}

TEST(WallMeasureTexts, ValuesWithAndWithoutSpread)
{
    // Both numbers round to two decimals on their own: 0.1249 gives 0.12, and -26.0349 gives
    // -26.03, where -26.0351 below gives -26.04.
    EXPECT_EQ(MeasuredValueText(-26.0349, 0.1249, Language::English), "-26.03 ± 0.12 deg");
    // Without a spread the ± part is left out altogether rather than shown as zero.
    EXPECT_EQ(MeasuredValueText(-26.0351, std::nullopt, Language::German), "-26.04 Grad");
    // No "-0.00" for a mean that rounds to zero, and no "nan" for a value that is none.
    EXPECT_EQ(TwoDecimals(-0.004), "0.00");
    EXPECT_EQ(TwoDecimals(std::nan("")), "?");
    // Rounding may reach 180.00; the text is not wrapped round to -180.
    EXPECT_EQ(TwoDecimals(179.996), "180.00");
}

TEST(WallMeasureTexts, DeclinationSaysHowManyReadingsWereUsed)
{
    // The same measurement is filled step by step, from no readings at all to two used ones, so
    // the order of the assignments matters. With an empty list the count in brackets is left out
    // too.
    WallMeasurement m;
    EXPECT_EQ(DeclinationResultText(m, Language::English), "no usable reading yet");
    // Three readings exist but none is used, so the count appears although there is still no
    // value.
    m.Readings.resize(3);
    EXPECT_EQ(DeclinationResultText(m, Language::English), "no usable reading yet   (readings used: 0 of 3)");
    m.UsedCount = 1;
    m.Declination = 12.345;
    EXPECT_EQ(DeclinationResultText(m, Language::German), "12.35 Grad   (verwendete Messungen: 1 von 3)");
    // A spread comes in together with the second used reading; the single one above was shown
    // without ±.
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
    // The inclination is 90 plus the lean: 1.2 gives 91.20 and -2.5 gives 87.50. The direction
    // follows the rounded lean, so -0.004 reads as vertical and not as leaning back.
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
    // A measurement without a lean gives an empty text, not a zero lean.
    EXPECT_EQ(LeanResultText(WallMeasurement{}, Language::English), "");
}

TEST(WallMeasureTexts, EveryReasonForLeavingOutHasItsOwnNote)
{
    // This list is kept by hand: a new reason is only covered once it is added here.
    const ReadingError errors[] = {ReadingError::Place,      ReadingError::UtcOffset,     ReadingError::Date,
                                   ReadingError::Time,       ReadingError::Value,         ReadingError::BoardAngle,
                                   ReadingError::RodLength,  ReadingError::LightEvent,    ReadingError::SunBelowHorizon,
                                   ReadingError::ShadowOutOfReach, ReadingError::SunBehindWall,
                                   ReadingError::OneTimeOnly, ReadingError::MarkAwayFromWall,
                                   ReadingError::MarksOffCircle, ReadingError::MarksBeyondSunsPath};
    for (Language language : {Language::English, Language::German}) {
        // A set drops duplicates, so two reasons that share a note make the final count too small.
        std::set<std::string> notes;
        for (ReadingError error : errors) {
            ReadingResult r;
            r.Error = error;
            const std::string note = ReadingNoteText(r, language);
            EXPECT_FALSE(note.empty()) << static_cast<int>(error);
            notes.insert(note);
        }
        // An outlier is marked by a flag and not by an error value, so it is checked apart from
        // the list. With the 15 errors it must bring the set to 16 different notes.
        ReadingResult outlier;
        outlier.Outlier = true;
        notes.insert(ReadingNoteText(outlier, language));
        EXPECT_EQ(notes.size(), std::size(errors) + 1);
        // A reading with neither error nor outlier flag has no note.
        EXPECT_EQ(ReadingNoteText(ReadingResult{}, language), "");
    }
}

TEST(WallMeasureReport, PrintsPlaceReadingsAndResult)
{
    ShadowSurvey survey = BoardSurvey(4);
    survey.Readings[2].Time = "25:00";  // marked, not used
    WallMeasureReport report = ReportOf(survey);
    report.Numbers = {1, 2, 4, 5};  // row 3 of the window's table was left unfinished
    RecordingCanvas canvas;
    const TextList lines = PrintWallMeasureReport(canvas, report);

    // Nine lines up to the result plus the closing conventions make ten. The assertion is fatal
    // because the lines are indexed below.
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
        // atoi skips leading blanks and stops after the first number, so this reads the row's
        // number cell. The third row must show 4, the number given in Numbers, and not its
        // position.
        EXPECT_EQ(std::atoi(row.c_str()), report.Numbers[i]);
        // The marked reading carries a note in place of its values. Skipping the rest also avoids
        // dereferencing optional results that it need not have.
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
    // One text operation per returned line, so the same index can be used for both from here on.
    ASSERT_EQ(texts.size(), lines.size());
    const CanvasOp& title = texts[0];
    EXPECT_EQ(title.Height, ReportTitleHeight);
    // The recording canvas takes a character as 0.6 of the font height wide. Half the title's
    // width added to its left edge must therefore meet the middle of the page, give or take one
    // unit of rounding.
    EXPECT_NEAR(title.X1 + CodePointCount(title.Text) * 0.6 * title.Height / 2,
                canvas.PageWidth() / 2, 1);
    // The distance from the headings to the first row serves as the measure for the distances
    // between the four rows at 4 to 7.
    const int step = texts[4].Y1 - texts[3].Y1;
    EXPECT_GT(step, texts[3].Height);
    for (std::size_t i = 4; i < 7; ++i)
        EXPECT_EQ(texts[i + 1].Y1 - texts[i].Y1, step) << i;
    EXPECT_GT(texts[8].Y1 - texts[7].Y1, step) << "a gap before the result";
    const std::vector<CanvasOp> rules = canvas.OpsOf(CanvasOpKind::LineTo);
    ASSERT_EQ(rules.size(), 1u);
    // The rule must lie below the middle of the heading text and above the top of the first row.
    EXPECT_GT(rules[0].Y1, texts[3].Y1 + texts[3].Height / 2);
    EXPECT_LT(rules[0].Y1, texts[4].Y1);
    EXPECT_EQ(rules[0].X1, texts[3].X1);
    // The width counts code points, not bytes, because the heading holds β, which takes two bytes
    // in UTF-8.
    EXPECT_EQ(rules[0].X2 - rules[0].X1, static_cast<int>(std::lround(CodePointCount(heading) * 0.6 * texts[3].Height)));
}

TEST(WallMeasureReport, RodTableShrinksToFitANarrowPageInGerman)
{
    ShadowSurvey survey = BoardSurvey(3);
    // Only dates and times remain of the board survey; the angles in Value1 are replaced by the
    // shadow tip's x, and Value2 takes its y, both in mm.
    survey.Method = ShadowMethod::Rod;
    survey.RodLength = 150;
    survey.Readings[0].Value1 = 40;
    survey.Readings[0].Value2 = -120;
    survey.Readings[1].Value1 = 400;  // too far sideways: the longest note
    survey.Readings[1].Value2 = -10;
    survey.Readings[2].Value1 = 35;
    survey.Readings[2].Value2 = -118;
    const WallMeasureReport report = ReportOf(survey, Language::German);
    RecordingCanvas canvas(1480, 2100);  // A5 portrait
    const TextList lines = PrintWallMeasureReport(canvas, report);

    EXPECT_EQ(lines[2], "Methode: Stab rechtwinklig zur Wand, Stablänge g = 150.0 mm");
    EXPECT_TRUE(Contains(lines[3], "Neigung") && Contains(lines[3], "x mm") && Contains(lines[3], "y mm"));
    EXPECT_TRUE(Contains(lines[5], "Schatten zu weit seitlich"));
    EXPECT_TRUE(Contains(lines[4], TwoDecimals(*report.Measurement.Readings[0].Lean)));
    ASSERT_TRUE(report.Measurement.Lean);
    EXPECT_TRUE(Contains(lines[8], "Neigung gegen das Lot:"));

    bool shrunk = false;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::TextOut)) {
        // Each text must end before a right margin of 150 units, with half a unit allowed for
        // rounding.
        EXPECT_LE(op.X1 + CodePointCount(op.Text) * 0.6 * op.Height,
                  canvas.PageWidth() - 150 + 0.5)
            << op.Text;
        // The title has a height of its own and does not count. Without one text below the normal
        // font height, the width check could pass with no shrinking at all.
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

    // A new page is recorded between sheets only, so there is one more sheet than there are such
    // operations.
    const int sheets = static_cast<int>(canvas.OpsOf(CanvasOpKind::NewPage).size()) + 1;
    ASSERT_GE(sheets, 2);
    const std::string heading = lines[3];
    std::vector<int> rowsPerSheet(sheets, 0);
    int lastNumber = 0;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::TextOut)) {
        EXPECT_LE(op.Y1 + op.Height, canvas.PageHeight() - 100) << op.Text;
        // Rows are recognised by their leading number: atoi gives 0 for the title, the headings
        // and other texts that start with letters. A new line of the report that begins with a
        // digit would be counted as a reading here.
        const int number = std::atoi(op.Text.c_str());
        if (number > 0) {
            // Every reading once, in order.
            EXPECT_EQ(number, lastNumber + 1);
            lastNumber = number;
            ++rowsPerSheet[op.Page];
        }
    }
    // Together with the step of one checked above, ending at 120 shows that no reading was lost or
    // repeated at a page break.
    EXPECT_EQ(lastNumber, 120);
    for (int page = 0; page < sheets; ++page) {
        SCOPED_TRACE(page);
        std::vector<std::string> onSheet;
        for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::TextOut))
            if (op.Page == page)
                onSheet.push_back(op.Text);
        // A sheet must carry something besides its title.
        ASSERT_GE(onSheet.size(), 2u);
        EXPECT_EQ(onSheet[0], lines[0]) << "the title on every sheet";
        // A sheet without rows, such as one that takes only the result, need not repeat the
        // headings.
        if (rowsPerSheet[page] > 0) {
            EXPECT_NE(std::find(onSheet.begin(), onSheet.end(), heading), onSheet.end());
        }
    }
    EXPECT_EQ(lines.back(), TextOf(WallMeasureTexts, MeasPrintConventions, Language::English));
}

TEST(WallMeasureTexts, UtcOffsets)
{
    struct Case {
        double hours;
        const char* text;
    };
    // The sign belongs to the whole offset, so -0.25 keeps its minus before a zero hour and -3.5
    // is -3:30. Minutes appear only when needed, and seconds only for offsets such as 0:53:28.
    const Case cases[] = {
        {2, "UTC+2"},        {-5, "UTC-5"},         {0, "UTC+0"},           {5.5, "UTC+5:30"},
        {5.75, "UTC+5:45"},  {-3.5, "UTC-3:30"},    {-0.25, "UTC-0:15"},    {14, "UTC+14"},
        // Berlin's local mean time before 1893.
        {(53 * 60 + 28) / 3600.0, "UTC+0:53:28"}, {std::nan(""), "UTC?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UtcOffsetText(c.hours), c.text) << c.hours;
}

TEST(WallMeasureTexts, HintsSayWhatMakesTheReadingsAgree)
{
    // The arguments are the offset that makes the readings agree and the one that was given. The
    // spread of 0.0831 must appear as 0.08.
    const auto clockHint = [](double offset, std::optional<double> given) {
        ReadingsHint hint;
        hint.Kind = HintKind::ClockOffset;
        hint.UtcOffset = offset;
        hint.GivenOffset = given;
        hint.Spread = 0.0831;
        return hint;
    };
    ReadingsHint dates;
    dates.Kind = HintKind::SwappedDates;
    dates.TypedDate = "2026-07-10";
    dates.SwappedDate = "2026-10-07";
    dates.Spread = 0.1;
    struct Case {
        ReadingsHint hint;
        const char* english;
        const char* german;
    };
    // The difference between the two offsets picks the wording: 2 against 1 is an hour more and
    // asks about summer time, 10 against 11 an hour less and asks about winter time. 5 to -5 is no
    // such step, so the general question is asked.
    const Case cases[] = {
        {clockHint(2, 1), "The readings agree to 0.08° with the clock at UTC+2: summer time?",
         "Mit der Uhr auf UTC+2 stimmen die Messungen auf 0.08° überein: Sommerzeit?"},
        {clockHint(10, 11), "The readings agree to 0.08° with the clock at UTC+10: winter time?",
         "Mit der Uhr auf UTC+10 stimmen die Messungen auf 0.08° überein: Winterzeit?"},
        {clockHint(-5, 5),
         "The readings agree to 0.08° with the clock at UTC-5: are the clock's offset from UTC and its time zone right?",
         "Mit der Uhr auf UTC-5 stimmen die Messungen auf 0.08° überein: stimmen der Abstand der Uhr zu UTC und ihre "
         "Zeitzone?"},
        // Readings with offsets of their own that differ: no summer time to name.
        {clockHint(2, std::nullopt),
         "The readings agree to 0.08° with the clock at UTC+2: are the clock's offset from UTC and its time zone right?",
         "Mit der Uhr auf UTC+2 stimmen die Messungen auf 0.08° überein: stimmen der Abstand der Uhr zu UTC und ihre "
         "Zeitzone?"},
        {dates, "The readings agree to 0.10° with day and month swapped (2026-10-07 instead of 2026-07-10).",
         "Mit vertauschtem Tag und Monat (2026-10-07 statt 2026-07-10) stimmen die Messungen auf 0.10° überein."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadingsHintText(c.hint, Language::English), c.english);
        EXPECT_EQ(ReadingsHintText(c.hint, Language::German), c.german);
    }
}

// Whether two cells follow each other in a printed row.
bool HasAdjacent(const std::string& row, const std::string& first, const std::string& second)
{
    // Splitting at white space makes the check independent of the column padding. It suits cells
    // of one word only, since a cell with a blank inside counts as several.
    std::istringstream cells(row);
    std::vector<std::string> words{std::istream_iterator<std::string>(cells), std::istream_iterator<std::string>()};
    // Written as i + 1 < size so that an empty row does not wrap the unsigned size below zero.
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i] == first && words[i + 1] == second)
            return true;
    return false;
}

// Equal shadows: both marks with their times, the correction instead of the
// sun, and the method's own conventions.
TEST(WallMeasureReport, EqualShadowsPrintBothMarks)
{
    ShadowSurvey survey;
    survey.Latitude = 48.14;
    survey.Longitude = -11.58;
    survey.UtcOffset = 1;
    survey.Method = ShadowMethod::EqualShadows;
    // Each entry is date, first time, x1, y1, second time, x2, y2. The first two pairs mirror each
    // other about x = 0, at about 100 mm from the origin; the second has no times, and the third
    // has a first mark with the wrong sign of y.
    survey.Readings = {{"2026-03-20", "10:00", 70.7, -70.7, "14:24", -70.7, -70.7},
                       {"2026-03-20", "", 80.0, -60.0, "", -80.0, -60.0},
                       {"2026-03-20", "10:00", 70.7, 70.7, "14:24", -70.7, -70.7}};
    const WallMeasureReport report = ReportOf(survey);
    RecordingCanvas canvas;
    const TextList lines = PrintWallMeasureReport(canvas, report);

    EXPECT_EQ(lines[2], "Method: Equal shadows (no clock needed)");
    const std::string& heading = lines[3];
    for (const char* column : {"Time 1", "x1 mm", "y1 mm", "Time 2", "x2 mm", "y2 mm", "Corr.", "Declination"})
        EXPECT_TRUE(Contains(heading, column)) << column;
    EXPECT_FALSE(Contains(heading, "Azimuth"));
    EXPECT_TRUE(heading.find("Time 1") < heading.find("x1 mm") && heading.find("y1 mm") < heading.find("Time 2") &&
                heading.find("y2 mm") < heading.find("Corr."));
    const ReadingResult& timed = report.Measurement.Readings[0];
    ASSERT_TRUE(timed.Declination);
    EXPECT_TRUE(Contains(lines[4], "14:24") && Contains(lines[4], "-70.7"));
    // The correction must stand directly before the declination; merely finding both numbers in
    // the row would not show that.
    EXPECT_TRUE(HasAdjacent(lines[4], TwoDecimals(*timed.MeridianCorrection), TwoDecimals(*timed.Declination)));
    // Without times there is nothing to correct for, and the cell shows 0.00 instead of staying
    // empty.
    EXPECT_TRUE(HasAdjacent(lines[5], "0.00", TwoDecimals(*report.Measurement.Readings[1].Declination)));
    EXPECT_TRUE(Contains(lines[6], "mark not toward the wall"));
    EXPECT_EQ(lines.back(), TextOf(WallMeasureTexts, MeasPrintEqualConventions, Language::English));
}

// A time zone for the clock: named in the site line, each reading's offset
// of its day in a column of its own.
TEST(WallMeasureReport, AZoneClockShowsEachReadingsOffset)
{
    ShadowSurvey survey = BoardSurvey(2);
    // The two offsets differ although the date is the same, so that each row can be seen to print
    // its own.
    survey.Readings[0].UtcOffset = 1;
    survey.Readings[1].UtcOffset = 2;
    WallMeasureReport report = ReportOf(survey, Language::German);
    // Naming a zone replaces the "ahead of UTC" wording in the place line.
    report.ClockZone = "Europe/Berlin";
    RecordingCanvas canvas;
    const TextList lines = PrintWallMeasureReport(canvas, report);
    EXPECT_EQ(lines[1], "Geogr. Breite 48.1400 Grad   Geogr. Länge -11.5800 Grad (östl. negativ)   Uhr: Zeitzone "
                        "Europe/Berlin");
    EXPECT_TRUE(Contains(lines[3], "Uhr") && lines[3].find("Uhr") < lines[3].find("Azimut"));
    EXPECT_TRUE(Contains(lines[4], "UTC+1"));
    EXPECT_TRUE(Contains(lines[5], "UTC+2"));

    // Without offsets of their own, no such column.
    RecordingCanvas plain;
    EXPECT_FALSE(Contains(PrintWallMeasureReport(plain, ReportOf(BoardSurvey(2)))[3], "Clock"));
}

TEST(WallMeasureReport, TheHintFollowsTheResult)
{
    // Zero readings: only the place and the method are wanted from the helper.
    ShadowSurvey survey = BoardSurvey(0);
    // Summer-time readings an hour apart, typed with the winter offset.
    for (int hour = 9; hour <= 15; ++hour) {
        const ClockTime clock{hour, 0, 0};
        // The sun is computed with the true offset of 2, while the survey is given 1 below. The
        // angles have no scatter, so they agree at UTC+2, one hour more than given, which leads to
        // the summer time wording.
        const auto moment = MomentFromClock({2026, 7, 10}, clock, 2);
        const double azimuth = SunSeenFrom(SunAt(*moment), survey.Latitude, survey.Longitude).Azimuth;
        survey.Readings.push_back({"2026-07-10", std::to_string(hour) + ":00", azimuth + 20});
    }
    survey.UtcOffset = 1;
    const WallMeasureReport report = ReportOf(survey);
    ASSERT_TRUE(report.Measurement.Hint);
    RecordingCanvas canvas;
    const TextList lines = PrintWallMeasureReport(canvas, report);
    // rfind with position 0 tests whether the line starts with the text, not whether it contains
    // it.
    const auto result = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& line) { return line.rfind("Declination of the wall:", 0) == 0; });
    ASSERT_NE(result, lines.end());
    // The hint needs a line after the result, and the conventions another one after that.
    ASSERT_LT(result + 2, lines.end());
    EXPECT_EQ(*(result + 1), "Hint: " + ReadingsHintText(*report.Measurement.Hint, Language::English));
    EXPECT_TRUE(Contains(*(result + 1), "with the clock at UTC+2: summer time?"));
    EXPECT_EQ(lines.back(), TextOf(WallMeasureTexts, MeasPrintConventions, Language::English));
}

} // namespace
