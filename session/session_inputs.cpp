/*
 * Builds the starting inputs, taking the many-line table and the wall's place and clock from the
 * default dial so that the pages agree.
 */
#include "session/session_inputs.h"

#include <QDate>

#include <algorithm>
#include <cmath>

DrawingOptions StartDrawingOptions()
{
    DrawingOptions options;
    const QDate today = QDate::currentDate();
    // Keeps the start year within the offered range whatever the computer's clock says.
    options.Calendar.Year = std::clamp(today.year(), FirstDrawingYear, LastDrawingYear);
    options.Calendar.CustomMonth = today.month();
    options.Calendar.CustomDay = today.day();
    return options;
}

// East is negative, hence the turned sign: -82.5 gives 5.5 hours. Scaling by 4 around the rounding
// keeps quarters.
double StartUtcOffset(double zoneMeridian)
{
    return std::round(-zoneMeridian / 15 * 4) / 4;
}

SessionInputs StartInputs()
{
    SessionInputs inputs;
    const TDialData& d = inputs.DialData;
    inputs.ManyLines = {{d.T1, d.A1, true}, {d.T2, d.A2, true}, {d.T3, d.A3, true}};
    inputs.Drawing = StartDrawingOptions();
    inputs.Wall.Latitude = d.Latitude;
    inputs.Wall.Longitude = d.Longitude;
    inputs.Wall.UtcOffset = StartUtcOffset(d.ZoneMeridian);
    return inputs;
}

DialParameters HourLineDial(const SessionInputs& inputs)
{
    return MakeDialParameters(inputs.DialData, inputs.Type, inputs.StartHour, inputs.EndHour);
}
