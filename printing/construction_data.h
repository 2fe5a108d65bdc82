// The construction data of the hour-line dial as printed above its table:
// input values, angle between face and style, direction of the sub-style,
// hour of the shadow on the sub-style, longitude correction and the notes.
// Computed here by formulas of its own, not taken from the page's memo.
#pragma once

// Empties ReportLines and fills it, one text per printed line in the
// language of LangIndex, for a dial of type DialType with gnomon length G
// (orthogonal to the face), latitude phi, declination D and inclination i of
// the face, and longitude lambda (printed only), all angles in degrees.
// Also reads LongCorrection, Longitude and ZoneMeridian of DialData.
void BuildConstructionData(double G, double phi, double D, double i, double lambda);

// BuildConstructionData for the dial of the hour-line page: gnomon 400, the
// latitude and longitude of DialData, and the declination and inclination
// that DialType gives the face ('h' 0 and 0, 'v' Declination and 90, 'i'
// Declination and Inclination).
void BuildConstructionDataForDial();
