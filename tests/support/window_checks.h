// What every robustness check asks of the window after any input: nothing
// non-finite shown anywhere, and every stored input within its range.
// Shared by the tests and the fuzz targets, so free of GoogleTest.
#pragma once

#include "gui/main_window/form1.h"
#include "gui/shared/widgets.h"
#include "session/session_inputs.h"
#include "tests/support/find_control.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <cmath>
#include <string>
#include <vector>

// A number text as C++ writes a NaN or an infinity, as a word of its own
// ("Information" or "Inklinierende" do not count).
inline bool ShowsNonFinite(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

// Every label, field, grid cell and memo line of the window.
inline std::vector<QString> ShownTexts(const TForm1& form)
{
    MakeEveryPage(form);
    std::vector<QString> texts;
    for (const QLabel* label : form.findChildren<QLabel*>())
        texts.push_back(label->text());
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>())
        texts.push_back(edit->text());
    for (const QString& line : Control<QPlainTextEdit>(form, "Memo1")->toPlainText().split('\n'))
        texts.push_back(line);
    const StringGrid* grid = Control<StringGrid>(form, "StrGrWinkel");
    for (int row = 0; row < grid->RowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            texts.push_back(grid->Cell(column, row));
    return texts;
}

// The first text that shows a NaN or an infinity; empty when none does.
inline QString FirstNonFinite(const TForm1& form)
{
    for (const QString& text : ShownTexts(form))
        if (ShowsNonFinite(text))
            return text;
    return {};
}

// The name of the first stored input outside what its check accepts; empty
// when all are within. The times and angles of the hour lines may have been
// moved by half a day and 180 degrees by a reconstruction.
inline std::string StateOutOfRange(const SessionInputs& state)
{
    const auto within = [](double v, double low, double high) { return std::isfinite(v) && v >= low && v <= high; };
    const TDialData& d = state.DialData;
    const TEquinoxData& e = state.EquinoxData;
    if (!within(d.Latitude, -90, 90)) return "Latitude";
    if (!within(d.Longitude, -180, 180)) return "Longitude";
    if (!within(d.ZoneMeridian, -180, 180)) return "ZoneMeridian";
    if (!within(d.Declination, -180, 180)) return "Declination";
    if (!within(d.Inclination, 0, 180)) return "Inclination";
    for (double t : {d.T1, d.T2, d.T3})
        if (!within(t, 0, 24)) return "T1..T3";
    for (double a : {d.A1, d.A2, d.A3})
        if (!within(a, -180, 180)) return "A1..A3";
    if (d.IntervalIndex > 3) return "IntervalIndex";
    if (DialTypeIndex(state.Type) < 0 || DialTypeIndex(state.Type) > 2) return "DialType";
    if (state.StartHour < 1 || state.StartHour > 23 || state.EndHour < 1 || state.EndHour > 23)
        return "StartHour/EndHour";
    for (double v : {e.S1, e.S2, e.S3, e.T1, e.T2})
        if (!std::isfinite(v)) return "EquinoxData";
    if (std::abs(e.T1 - 12) <= 0.01 || std::abs(e.T2 - 12) <= 0.01) return "form->Session().Inputs().EquinoxData.T1/T2";
    if (!(std::abs(e.T3 - 12) < 0.001)) return "form->Session().Inputs().EquinoxData.T3";
    if (std::abs(e.S1) <= 0.01 || std::abs(e.S2) <= 0.01) return "form->Session().Inputs().EquinoxData.S1/S2";
    if (!(std::abs(e.Eps) < 89)) return "form->Session().Inputs().EquinoxData.Eps";
    return {};
}
