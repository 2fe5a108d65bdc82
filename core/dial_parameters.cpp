/*
 * Supplies the start-up values of the inputs and turns them into the parameter sets the
 * computations take. MakeDialParameters joins the stored inputs with the dial type and the hour
 * range, which TDialData does not hold; FacePoseOf then reduces type and angles to the direction
 * of the face.
 */
#include "core/dial_parameters.h"

int DialTypeIndex(DialType type)
{
    return static_cast<int>(type);
}

DialType DialTypeFromIndex(int index)
{
    switch (index) {
    case 0: return DialType::Horizontal;
    case 1: return DialType::Vertical;
    // Out-of-range indexes such as -1 or 3 end here as well, so a caller gets no error for them.
    default: return DialType::Inclining;
    }
}

TDialData DefaultDialData()
{
    TDialData data{};
    data.T1 = 6.0;
    data.T2 = 9.0;
    data.T3 = 12.0;
    data.A1 = -59.5827;
    data.A2 = -23.6936;
    data.A3 = 4.9703;
    data.Longitude = -9.59;
    data.ZoneMeridian = -15.0;
    data.Latitude = 47.25;
    data.Inclination = 57.2;
    data.Declination = -26.0;
    data.IntervalIndex = 2;
    data.LongCorrection = false;
    return data;
}

TEquinoxData DefaultEquinoxData()
{
    TEquinoxData data{};
    data.S1 = -59.0;
    data.T1 = 8.0;
    data.S2 = 38.5;
    data.T2 = 14.0;
    data.S3 = 0.0;
    data.T3 = 12.0;
    data.Eps = -13.0;
    return data;
}

DialParameters MakeDialParameters(const TDialData& data, DialType type, int startHour, int endHour)
{
    // Declination and inclination are copied as entered for each type; the ones a type ignores are
    // replaced only in FacePoseOf.
    DialParameters dial;
    dial.Type = type;
    dial.Latitude = data.Latitude;
    dial.Declination = data.Declination;
    dial.Inclination = data.Inclination;
    dial.Longitude = data.Longitude;
    dial.ZoneMeridian = data.ZoneMeridian;
    dial.LongCorrection = data.LongCorrection;
    dial.IntervalIndex = data.IntervalIndex;
    dial.StartHour = startHour;
    dial.EndHour = endHour;
    return dial;
}

FacePose FacePoseOf(DialType type, double declination, double inclination)
{
    switch (type) {
    case DialType::Horizontal: return {0, 0};
    case DialType::Vertical: return {declination, 90};
    // Leaves the switch for the return below, which also gives a result for a value outside the
    // enumerators.
    case DialType::Inclining: break;
    }
    return {declination, inclination};
}

FacePose FacePoseOf(const DialParameters& dial)
{
    return FacePoseOf(dial.Type, dial.Declination, dial.Inclination);
}
