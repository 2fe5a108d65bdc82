// The dial parameters every page works on, as plain values with their
// start-up defaults. The window holds one set of them; the computations take
// what they need as parameters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr double DegPerRad = 57.29577951308232;
inline constexpr double RadPerDeg = 0.017453292519943295;

// The three kinds of face, in the order of the dial-type choice on the
// hour-line page.
enum class DialType { Horizontal = 0, Vertical = 1, Inclining = 2 };

int DialTypeIndex(DialType type);
// Index 0, 1 or 2 of the choice; anything else counts as inclining.
DialType DialTypeFromIndex(int index);

// Hour lines measured on an existing dial (the two- and three-line pages)
// and the parameters of the dial whose hour lines are computed (the
// hour-line page).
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

// Inputs of the method of equinoxes.
struct TEquinoxData {
    double S1, T1, S2, T2, S3, T3, Eps;
};

TDialData DefaultDialData();
TEquinoxData DefaultEquinoxData();
inline constexpr DialType DefaultDialType = DialType::Vertical;
inline constexpr int DefaultStartHour = 3;
inline constexpr int DefaultEndHour = 23;

// Everything the hour-line computations and the drawing need of a dial.
struct DialParameters {
    DialType Type = DefaultDialType;
    double Latitude = 0;
    double Declination = 0;   // as entered; a horizontal face ignores it
    double Inclination = 90;  // as entered; only an inclining face uses it
    double Longitude = 0;
    double ZoneMeridian = 0;
    bool LongCorrection = false;
    int IntervalIndex = 2;
    int StartHour = DefaultStartHour;
    int EndHour = DefaultEndHour;
};

DialParameters MakeDialParameters(const TDialData& data, DialType type, int startHour, int endHour);

// Where the face looks: declination (azimuth of the normal from south, west
// positive) and inclination (angle of the normal from the zenith). A
// horizontal face looks up (0, 0), a vertical one has inclination 90.
struct FacePose {
    double Declination;
    double Inclination;
};

FacePose FacePoseOf(DialType type, double declination, double inclination);
FacePose FacePoseOf(const DialParameters& dial);

using TextList = std::vector<std::string>;
