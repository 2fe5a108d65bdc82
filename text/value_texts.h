// Texts of computed values that are not always meaningful: the hour of the
// shadow on the sub-style, the residuals and the RMS of the many-line fit,
// the tolerances of the precision table. The page, the windows and the
// printouts show them through these functions alone, so that they agree.
#pragma once

#include <string>

#include "text/texts.h"

enum ValueTextRow { ValueNone, ValueTextCount };

extern const LangText ValueTexts[ValueTextCount];

// FormatFixed, without the minus of a value that rounds to zero: -0.0001
// is "0.000", never "-0.000". Non-finite values as FormatFixed writes them.
std::string ResultFixed(int width, int decimals, double value);

// Minutes of a residual or a precision: "-----" for a value the computation
// left undefined (not finite), right-aligned in `width`.
std::string MinutesText(int width, int decimals, double minutes);

// The RMS line of the many-line fit, "0.107 deg = 0.52 min"; the minutes as
// "-----" when they are not defined.
std::string RmsText(double degrees, double minutes, Language language = CurrentLanguage());

// Beyond this many degrees an error allowed is no tolerance: no latitude,
// declination, inclination or drawn line is measured a right angle wrong,
// and the first-order estimate behind the figure holds only for small
// errors. Rounding noise in a slope that ought to be zero gives such
// figures too (1e16 degrees for a slope of 1e-16).
inline constexpr double LargestMeaningfulTolerance = 90.0;

// The largest error that keeps every hour to a minute: "0.412 deg", or "any"
// beyond LargestMeaningfulTolerance (infinite included).
std::string ToleranceText(double degrees, Language language = CurrentLanguage());

// The clock time of the shadow on the sub-style, from its hour angle
// (degrees, west positive): "18:30", right-aligned in six characters, 0:00
// for midnight; "none" for a face without a sub-style.
std::string SubstyleHourText(bool hasSubstyle, double hourAngle, Language language = CurrentLanguage());

// "none", right-aligned in `width`: a construction value the face does not have.
std::string NoneText(int width, Language language = CurrentLanguage());
