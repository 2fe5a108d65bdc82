// The stretches of time in which the sun lights a dial's face, or in which
// the gnomon's tip throws its shadow inside the face rectangle. Each
// condition keeps the sun's direction on one side of a plane through the
// observer (the horizon, the face, and for the tip the four planes through
// the tip and an edge of the face), and the sun's daily circle crosses such
// a plane at two hour angles at most: they are found in closed form for the
// declination of the moment and followed as the sun moves on, so that no
// short stretch falls between samples. Pure computation.
#pragma once

#include "hour_angles/dial_geometry.h"

#include <functional>
#include <vector>

// The sun's place as the dial sees it, degrees.
struct SunPlace {
    double HourAngle;    // local apparent, west positive
    double Declination;
};

// The sun at `hours` from the start of a stretch of time; the hour angle
// must grow by about 15 degrees an hour.
using SunAlongTime = std::function<SunPlace(double hours)>;

// Hours from the start of the stretch, From < To.
struct HourSpan {
    double From, To;
};

enum class FaceLightKind {
    SunOnFace,    // the sun above the horizon and in front of the face
    NodusOnFace,  // and the tip's shadow inside the rectangle
};

// The spans of [0, lengthHours] (at most two days) in which the light of
// `kind` falls, in time order; a span that starts at 0 or ends at
// lengthHours may go on beyond the stretch.
std::vector<HourSpan> FaceLightSpans(const GnomonGeometry& gnomon, const FaceRect& rect, const SunAlongTime& sun,
                                     double lengthHours, FaceLightKind kind);
