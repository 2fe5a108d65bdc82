// The messages of the two line pages' input tests.
#pragma once

#include <string>

#include "reconstruction/solves.h"

class NumberFields;
class QLineEdit;

// The page's fields for the messages of the input tests.
struct LineFields {
    QLineEdit* time1;
    QLineEdit* time2;
    QLineEdit* angle1;
    bool withCorrection;
};

// Reports a failed input test and puts the focus where it belongs; true when
// the calculation ends here.
bool ReportOutcome(NumberFields& numberFields, const LinesResult& result, const LineFields& fields);
