/*
 * Gives the program's shared globals their storage and their first values. InitialiseDefaults
 * overwrites them all, so a second call returns to the same state whatever was changed in between.
 */
#include "core/dial_state.h"

// This and EquinoxData are all zeros until InitialiseDefaults runs, while the type, hours and
// language below already hold their defaults.
TDialData DialData{};
TEquinoxData EquinoxData{};
char DialType = 'v';
int StartHour = 3;
int EndHour = 23;
bool MessagesEnabled = false;
std::uint8_t LangIndex = 1;
int ResTextBase = 0;
std::string SunOnDialText;
TextList MemoLines;
TextList HourItems;
TextList ReportLines;
TextList LangItems;

void InitialiseDefaults()
{
    DialData.T1 = 6.0;
    DialData.T2 = 9.0;
    DialData.T3 = 12.0;
    DialData.A1 = -59.5827;
    DialData.A2 = -23.6936;
    DialData.A3 = 4.9703;
    DialData.Longitude = -9.59;
    DialData.ZoneMeridian = -15.0;
    DialData.Latitude = 47.25;
    DialData.Inclination = 57.2;
    DialData.Declination = -26.0;
    DialData.IntervalIndex = 2;
    DialData.LongCorrection = false;

    // Emptied rather than filled: texts left from earlier use must not survive a reset.
    MemoLines.clear();
    LangItems.clear();
    HourItems.clear();
    ReportLines.clear();

    DialType = 'v';
    StartHour = 3;
    EndHour = 23;

    LangIndex = 1;
    ResTextBase = 0;
    MessagesEnabled = false;
    SunOnDialText.clear();

    EquinoxData.S1 = -59.0;
    EquinoxData.T1 = 8.0;
    EquinoxData.S2 = 38.5;
    EquinoxData.T2 = 14.0;
    EquinoxData.S3 = 0.0;
    EquinoxData.T3 = 12.0;
    EquinoxData.Eps = -13.0;
}
