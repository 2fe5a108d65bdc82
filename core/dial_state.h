// The one set of dial parameters the whole program works on, with its
// start-up defaults. Plain global data: every page reads and writes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Hour lines measured on an existing dial (pages TabM1, TabM2) and the
// parameters of the dial whose hour lines are computed (page TabM4).
struct TDialData {
    double T1, T2, T3;         // times of hour lines 1 to 3, decimal hours
    double A1, A2, A3;         // their angles, degrees from the downward vertical, ccw positive
    double Longitude;          // degrees, east negative
    double ZoneMeridian;       // degrees, east negative
    double Latitude;           // degrees, north positive
    double Inclination;        // 0 = face up, 90 = vertical, 180 = face down
    double Declination;        // azimuth of the face normal from south, east negative
    std::uint8_t IntervalIndex;  // 0 = 60 min, 1 = 30, 2 = 15, 3 = 10
    bool LongCorrection;         // hour lines drawn for zone time
};

// Inputs of the method of equinoxes (page TabM3).
struct TEquinoxData {
    double S1, T1, S2, T2, S3, T3, Eps;
};

using TextList = std::vector<std::string>;

extern TDialData DialData;
extern TEquinoxData EquinoxData;
extern char DialType;          // 'h', 'v' or 'i'
extern int StartHour;          // 1..23
extern int EndHour;            // 1..23
extern bool MessagesEnabled;
extern std::uint8_t LangIndex; // 1 German, 2 English
extern int ResTextBase;        // 0 or 2000
extern std::string SunOnDialText;
extern TextList MemoLines;
extern TextList HourItems;
extern TextList ReportLines;
extern TextList LangItems;

inline constexpr double DegPerRad = 57.29577951308232;
inline constexpr double RadPerDeg = 0.017453292519943295;

// Sets every shared value to its start-up default. Runs once before the
// window is created; tests call it to start each case from the defaults.
void InitialiseDefaults();
