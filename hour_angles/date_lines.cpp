/*
 * Gathers the calendar's extra date lines: each takes one declination from the sun's year and gets
 * its curve from ShadowPath, already clipped to the face.
 */
#include "hour_angles/date_lines.h"

namespace {

// The declination drifts during a day; its value at this hour stands for the whole line.
constexpr double DateNoon = 12.0;

} // namespace

std::vector<DrawnDateLine> DateLinesOf(const GnomonGeometry& gnomon, const FaceRect& rect, const CalendarChoices& choices,
                                       const SunYear& sun, double zoneMeridian)
{
    std::vector<DrawnDateLine> lines;
    if (choices.DateLines == DateLineSet::Zodiac) {
        for (const SignPair& pair : SignPairs) {
            // The two entries differ by the change of the obliquity between
            // them, a hundred-thousandth of a degree.
            const double declination =
                (sun.SignEntryDeclination(pair.FirstSign) + sun.SignEntryDeclination(pair.SecondSign)) / 2;
            // A solstice pair names one sign twice, so its mean is that entry itself.
            DrawnDateLine line{DateLineKind::SignEntry, declination, pair.FirstSign, pair.SecondSign, 0, 0,
                               ShadowPath(gnomon, declination, rect)};
            lines.push_back(std::move(line));
        }
    } else if (choices.DateLines == DateLineSet::MonthStarts) {
        for (int month = 1; month <= 12; ++month) {
            const double declination = sun.MonthStartDeclination(month, zoneMeridian);
            // The line is kept even when its shadow misses the face and the pieces are empty.
            lines.push_back({DateLineKind::MonthStart, declination, 0, 0, month, 1, ShadowPath(gnomon, declination, rect)});
        }
    }
    // Independent of the set above, so this line comes last or stands alone; February 29 adds
    // nothing in a common year.
    if (choices.CustomDateOn)
        if (const auto date = sun.At(choices.CustomMonth, choices.CustomDay, DateNoon, zoneMeridian))
            lines.push_back({DateLineKind::Custom, date->Declination, 0, 0, choices.CustomMonth, choices.CustomDay,
                             ShadowPath(gnomon, date->Declination, rect)});
    return lines;
}
