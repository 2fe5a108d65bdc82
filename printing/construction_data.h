// The construction data of the hour-line dial as printed above its table:
// input values, angle between face and style, direction of the sub-style,
// hour of the shadow on the sub-style, longitude correction and the notes.
// Computed here by formulas of its own, not taken from the page's memo.
#pragma once

#include "core/dial_parameters.h"
#include "text/texts.h"

struct ConstructionInputs {
    DialType Type;
    double GnomonLength;  // G, mm, orthogonal to the face
    double Latitude;      // phi
    double Declination;   // D of the face
    double Inclination;   // i of the face
    double Longitude;     // lambda, printed only
    bool LongCorrection;  // prints the correction ZoneMeridian - Longitude
    double ZoneMeridian;
};

// One text per printed line, all angles in degrees.
TextList BuildConstructionData(const ConstructionInputs& inputs, Language language);

// BuildConstructionData for the dial of the hour-line page: gnomon 400 and
// the face in the pose its type gives it.
TextList BuildConstructionDataForDial(const DialParameters& dial, Language language);
