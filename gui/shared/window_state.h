// What the window holds between events: the dial parameters and the inputs
// of every page. The pages read and write it; the computations get copies of
// what they need.
#pragma once

#include "core/dial_parameters.h"

struct WindowState {
    TDialData DialData = DefaultDialData();
    TEquinoxData EquinoxData = DefaultEquinoxData();
    DialType Type = DefaultDialType;  // the dial type chosen on the hour-line page
    int StartHour = DefaultStartHour;
    int EndHour = DefaultEndHour;
    // Input checks report their messages only while this is set; the window
    // sets it once it has been placed on the screen.
    bool MessagesEnabled = false;

    DialParameters HourLineDial() const
    {
        return MakeDialParameters(DialData, Type, StartHour, EndHour);
    }
};
