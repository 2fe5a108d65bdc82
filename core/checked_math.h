// Arithmetic that stops at a floating-point fault instead of carrying a
// NaN or an infinity on. Handlers that must end at such a fault compute with
// these helpers; the window's guard catches the fault and reports it.
#pragma once

#include <stdexcept>
#include <string>

struct FloatingPointFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr const char* DivisionByZeroText = "Floating point division by zero";
inline constexpr const char* InvalidOperationText = "Invalid floating point operation";
inline constexpr const char* OverflowText = "Floating point overflow";

double CheckedDiv(double numerator, double denominator);
double CheckedSqrt(double x);
double CheckedAsin(double x);
double CheckedAcos(double x);
// Tangent of an angle in radians; faults where the cosine is 0.
double CheckedTan(double x);
// Passes a finite value through; faults on NaN (invalid) or infinity (overflow).
double CheckedFinite(double x);
