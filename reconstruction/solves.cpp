#include "reconstruction/solves.h"

#include "core/checked_math.h"
#include "core/dial_state.h"
#include "core/number_text.h"

#include <cmath>

double HourAngle(double t)
{
    return (t - 12) * 15 * RadPerDeg;
}

double CotOfAngle(double a)
{
    if (std::fabs(a) < 0.0001)
        return 1e20;
    return 1 / std::tan(a * RadPerDeg);
}

namespace {

double Cot(double x)
{
    return CheckedDiv(std::cos(x), std::sin(x));
}

// An angle and the angle +-180 are the same straight line, 12 h apart.
void NormaliseLine(double& a, double& t)
{
    if (a > 90)
        a -= 180;
    else if (a < -90)
        a += 180;
    else
        return;
    t -= 12;
    if (t < 0)
        t += 24;
    else if (t > 24)
        t -= 24;
}

// Nearest integer, an exact half going to the even neighbour.
double RoundHalfEven(double x)
{
    const double r = std::floor(x + 0.5);
    if (r - x == 0.5 && std::fmod(r, 2) != 0)
        return r - 1;
    return r;
}

} // namespace

void NormaliseLines()
{
    NormaliseLine(DialData.A1, DialData.T1);
    NormaliseLine(DialData.A2, DialData.T2);
    NormaliseLine(DialData.A3, DialData.T3);
}

DeviationLatitude SolveDeviationLatitude(double H1, double H2, double C1, double C2, double L)
{
    const double cotG1 = Cot(H1 - L * RadPerDeg);
    const double cotG2 = Cot(H2 - L * RadPerDeg);
    const double P = CheckedDiv(cotG1 - cotG2, C1 - C2);  // cos phi / cos D
    const double Q = P * C2 - cotG2;                       // sin phi * tan D
    const double W = P * P - 1 - Q * Q;
    // sin^2 D, the non-negative root of P^2 S^2 + (1 - P^2 + Q^2) S - Q^2 = 0
    const double S = CheckedDiv((W + CheckedSqrt(W * W + 4 * Q * Q * P * P)) / 2, P * P);
    double D = CheckedAsin(SignOf(Q) * CheckedSqrt(S)) * DegPerRad;
    const double K = std::cos(D * RadPerDeg) * P;  // cos phi
    if (std::fabs(K) > 1)
        return {false, 0, 0};
    double phi;
    if (K >= 0) {
        phi = std::acos(K) * DegPerRad;
    } else {
        // cos D < 0: the wall faces north of east-west.
        phi = std::acos(-K) * DegPerRad;
        D += 180;
        if (D > 180)
            D -= 360;
    }
    return {true, D, phi};
}

bool LongitudeCorrectionDoubtful(double L)
{
    return std::fabs(L) <= 0.005 || std::fabs(L) >= 17.5 || std::fmod(RoundHalfEven(L), 15) == 0;
}

LongitudeCorrection SolveLongitudeCorrection(double H1, double H2, double H3,
                                             double C1, double C2, double C3)
{
    // R = sin(H1 - L) / sin(H2 - L): the ratio the model gives for the lines.
    const double R = CheckedDiv(CheckedDiv(std::sin(H1 - H3) * (C2 - C3), C1 - C3), std::sin(H2 - H3));
    // Expanding sin(H1 - L) about H2 - L gives
    // tan(H2 - L) = sin(H1 - H2) / (R - cos(H1 - H2)), unique modulo 180.
    const double G2 = std::atan2(std::sin(H1 - H2), R - std::cos(H1 - H2));
    double L = (H2 - G2) * DegPerRad;
    L = std::remainder(L, 180.0);  // now in [-90, 90]
    if (L == -90)
        L = 90;
    return {L, LongitudeCorrectionDoubtful(L)};
}

double EquinoxHourAngle(double t)
{
    double H = HourAngle(t);
    if (std::fabs(t - 12) == 6)
        H += 1e-15;
    return H;
}

EquinoxResult EquinoxMethod(double H1, double S1, double H2, double S2, double Eps)
{
    try {
        // (s1/s2) tan H2 / tan H1, in the order of evaluation that is wanted
        const double K = CheckedDiv(CheckedDiv(std::sin(H2) * CheckedDiv(S1, S2), std::cos(H2)) * std::cos(H1),
                                    std::sin(H1));
        const double Y = CheckedDiv(K - 1, CheckedTan(H2) - CheckedTan(H1) * K);  // tan Hs
        const double Hs = std::atan(Y) / RadPerDeg;
        const double TE = CheckedTan(Eps * RadPerDeg);
        // sin eps / sin Hs, that is cos phi
        const double V = CheckedSqrt(CheckedDiv(Y * Y + 1, TE * TE + 1)) * CheckedDiv(TE, Y);
        const double phi = CheckedAcos(V) / RadPerDeg;
        const double D = CheckedAsin(CheckedTan(phi * RadPerDeg) * TE) / RadPerDeg;
        return {true, CheckedFinite(D), phi, Hs};
    } catch (const FloatingPointFault&) {
        return {false, 0, 0, 0};
    }
}

bool EquinoxLatitudeDoubtful(double phi)
{
    return std::fabs(phi) > 90;
}

LinesResult ReconstructTwoLines()
{
    TDialData& d = DialData;
    LinesResult result;
    if (d.A2 == 0 || d.T2 == 12)
        result.outcome = LinesOutcome::Line2AtNoon;
    else if (d.A1 == 0 || d.T1 == 12)
        result.outcome = LinesOutcome::Line1AtNoon;
    else if (d.T1 == d.T2)
        result.outcome = LinesOutcome::EqualTimes;
    else if (d.A1 == d.A2)
        result.outcome = LinesOutcome::EqualAngles;
    if (result.outcome != LinesOutcome::Solved)
        return result;

    NormaliseLines();
    const DeviationLatitude solved =
        SolveDeviationLatitude(HourAngle(d.T1), HourAngle(d.T2), CotOfAngle(d.A1), CotOfAngle(d.A2), 0);
    if (!solved.ok) {
        result.outcome = LinesOutcome::SolveFailed;
        return result;
    }
    result.D = solved.D;
    result.Phi = solved.Phi;
    return result;
}

LinesResult ReconstructThreeLines()
{
    TDialData& d = DialData;
    // The third line is taken as entered; turning it by 180 degrees and 12 h
    // would not change the solve.
    const double C3 = CotOfAngle(d.A3);
    const double H3 = HourAngle(d.T3);

    LinesResult result;
    if (d.A1 == 0 && d.T1 == 12)
        result.outcome = LinesOutcome::Line1AtNoon;
    else if ((d.A2 == 0 && d.T2 == 12) || (d.A3 == 0 && d.T3 == 12))
        result.outcome = LinesOutcome::Line2AtNoon;
    else if (d.T1 == d.T2 || d.T1 == d.T3 || d.T2 == d.T3)
        result.outcome = LinesOutcome::EqualTimes;
    else if (d.A1 == d.A2 || d.A1 == d.A3 || d.A2 == d.A3)
        result.outcome = LinesOutcome::EqualAngles;
    if (result.outcome != LinesOutcome::Solved)
        return result;

    NormaliseLines();
    const double H1 = HourAngle(d.T1);
    const double H2 = HourAngle(d.T2);
    const double C1 = CotOfAngle(d.A1);
    const double C2 = CotOfAngle(d.A2);
    const LongitudeCorrection correction = SolveLongitudeCorrection(H1, H2, H3, C1, C2, C3);
    // A vertical line away from noon lies on the hour angle L itself and says
    // nothing about D and phi; the third line takes its place there.
    const bool firstVertical = std::fabs(d.A1) < 0.0001;
    const bool secondVertical = std::fabs(d.A2) < 0.0001;
    const DeviationLatitude solved =
        firstVertical    ? SolveDeviationLatitude(H3, H2, C3, C2, correction.L)
        : secondVertical ? SolveDeviationLatitude(H1, H3, C1, C3, correction.L)
                         : SolveDeviationLatitude(H1, H2, C1, C2, correction.L);
    if (!solved.ok) {
        result.outcome = LinesOutcome::SolveFailed;
        return result;
    }
    result.D = solved.D;
    result.Phi = solved.Phi;
    result.L = correction.L;
    result.doubtful = correction.doubtful;
    return result;
}

EquinoxResult ReconstructEquinox()
{
    const TEquinoxData& e = EquinoxData;
    return EquinoxMethod(EquinoxHourAngle(e.T1), e.S1, EquinoxHourAngle(e.T2), e.S2, e.Eps);
}
