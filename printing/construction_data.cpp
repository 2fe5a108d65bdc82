#include "printing/construction_data.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/dial_parameters.h"
#include "core/number_text.h"
#include "text/texts.h"
#include "text/value_texts.h"

namespace {

std::string F(double x, int width, int decimals) { return FormatFixed(width, decimals, x); }

} // namespace

TextList BuildConstructionData(const ConstructionInputs& inputs, Language language)
{
    const double G = inputs.GnomonLength;
    double phi = inputs.Latitude;
    const double D = inputs.Declination;
    const double i = inputs.Inclination;
    const double lambda = inputs.Longitude;
    const DialType type = inputs.Type;
    const auto GeneralText = [language](int row) { return ::GeneralText(row, language); };
    const auto ConstructionLabel = [language](int row) { return ::ConstructionLabel(row, language); };
    const auto ConstructionNote = [language](int row) { return ::ConstructionNote(row, language); };

    TextList lines;
    const std::string degrees = GeneralText(1);

    lines.push_back(GeneralText(6 + DialTypeIndex(type)));
    lines.push_back(ConstructionLabel(0) + F(phi, 31, 2) + " " + degrees);
    lines.push_back(ConstructionLabel(1) + F(lambda, 31, 2) + " " + degrees);
    if (type != DialType::Horizontal) {
        lines.push_back(ConstructionLabel(2) + F(D, 8, 2) + " " + degrees);
        lines.push_back(ConstructionLabel(3) + F(i, 8, 2) + " " + degrees);
    }

    // tan phi is unbounded at the poles; a pole keeps its hemisphere.
    if (std::fabs(std::fabs(phi) - 90.0) < 0.0005)
        phi = phi > 0 ? 89.999 : -89.999;

    const double sinPhi = std::sin(phi * RadPerDeg), cosPhi = std::cos(phi * RadPerDeg);
    const double tanPhi = sinPhi / cosPhi;
    const double sinD = std::sin(D * RadPerDeg), cosD = std::cos(D * RadPerDeg);
    const double sinI = std::sin(i * RadPerDeg), cosI = std::cos(i * RadPerDeg);

    // S is where the style meets the face, relative to the foot of the
    // gnomon: x to the right as seen facing the dial, y up the line of
    // steepest slope of the face (for a horizontal dial x east, y north).
    const double K = cosD * sinI - tanPhi * cosI;
    double Sx = 0.0, Sy = 0.0;
    if (std::fabs(K) < 1e-7) {
        lines.push_back(ConstructionLabel(8));
    } else {
        Sx = -G * sinD / K;
        Sy = G * (tanPhi * sinI + cosD * cosI) / K;
    }

    const bool orthogonal = std::fabs(Sx) + std::fabs(Sy) < 0.005 && std::fabs(K) > 1e-7;
    if (orthogonal) {
        lines.push_back(ConstructionLabel(9));
    } else {
        // arcsin(-K cos phi), written with the arc tangent; rounding can lift
        // |y| a few units above 1, which still means a right angle.
        const double y = -K * cosPhi;
        double angle = 0.0;
        if (std::fabs(y) > 1e-8) {
            const double q = std::max(1.0 / (y * y) - 1.0, 0.0);
            double a = std::atan(std::sqrt(q)) / RadPerDeg;
            if (K > 0)
                a = 180.0 - a;
            angle = 90.0 - a;
        }
        lines.push_back(ConstructionLabel(6) + F(angle, 8, 2) + " " + degrees);

        // r is the direction of S seen from the foot, from the x axis; the
        // sub-style runs from S through the foot.
        double r;
        if (std::fabs(sinD) >= 1e-7) {
            r = std::atan(-(tanPhi * sinI + cosD * cosI) / sinD) / RadPerDeg;
            if (Sx < 0)
                r += 180.0;
        } else if (Sy > 0) {
            // No declination: S lies straight above or below the foot.
            r = 90.0;
        } else if (Sy < 0) {
            r = -90.0;
        } else {
            // S is the foot itself (style in the face): no side to go by.
            r = std::fabs(D) < 1 ? -90.0 : 90.0;
        }
        lines.push_back(ConstructionLabel(7) + F(r - 90.0, 8, 2) + " " + degrees);
    }

    // The shadow falls on the sub-style when the sun stands in the plane of
    // style and normal: of the two hours of that plane the one in front of
    // the face, whose sign the full circle of the arc tangent keeps. With the
    // style orthogonal to the face there is no sub-style, and no such hour.
    if (orthogonal) {
        lines.push_back(ConstructionLabel(10) + "  " + SubstyleHourText(false, 0, language));
    } else {
        const double h = Atan2Deg(sinI * sinD, cosPhi * cosI + sinPhi * sinI * cosD);
        lines.push_back(ConstructionLabel(10) + "  " + SubstyleHourText(true, h, language) + GeneralText(9));
    }

    if (inputs.LongCorrection)
        lines.push_back(ConstructionLabel(11) + "  " + HoursText(inputs.ZoneMeridian - inputs.Longitude) +
                              " mm:ss");
    else
        lines.push_back(" ");

    for (int note = 0; note <= 3; ++note)
        lines.push_back(ConstructionNote(note));
    const int firstOwnNote = type == DialType::Horizontal ? 4 : 6;
    lines.push_back(ConstructionNote(firstOwnNote));
    lines.push_back(ConstructionNote(firstOwnNote + 1));
    return lines;
}

TextList BuildConstructionDataForDial(const DialParameters& dial, Language language)
{
    const FacePose pose = FacePoseOf(dial);
    return BuildConstructionData({dial.Type, 400.0, dial.Latitude, pose.Declination, pose.Inclination, dial.Longitude,
                                  dial.LongCorrection, dial.ZoneMeridian},
                                 language);
}
