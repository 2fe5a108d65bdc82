// The day of a date line as the user types it, in either language:
// "15.3.", "15.03", "15. März", "15 March", "March 15", "Mar 15", "3/15".
// Month names may be German or English, written out or cut to three
// letters or more; the day must exist in the year of the drawing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/texts.h"

struct DayOfYear {
    int Month = 1;
    int Day = 1;
};

std::optional<DayOfYear> ReadDayOfYear(std::string_view text, int year);

// "15. März" / "March 15".
std::string DayOfYearText(DayOfYear day, Language language = CurrentLanguage());

// The message for a text that is no day of `year`, naming the field.
std::string RefusedDayMessage(const std::string& fieldName, std::string_view typed, int year,
                              Language language = CurrentLanguage());
