// The number rule in every window: every number field of every page and
// window, in both languages, given a number with a decimal comma takes that
// number, and given a number just past its range says so and keeps the value
// it had: never a silent different value.
#include "tests/support/window_fixture.h"

#include "gui/measure/wall_measure_window.h"
#include "gui/reconstruction/many_lines_page.h"
#include "session/number_inputs.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>
#include <optional>
#include <string>

namespace {

// A number inside the range with a fraction to write with a comma, and one
// just past it (none for a range without an end).
struct Probe {
    double inside;
    std::optional<double> outside;
};

Probe ProbeOf(const NumberRange& r)
{
    if (r.Step == 1)
        return {std::floor((r.Low + r.High) / 2), r.High + 1};
    if (r.Step != 0)
        return {r.Low + 3 * r.Step, r.Low + 3.1 * r.Step};
    switch (r.Form) {
    case NumberRange::Shape::Within:
        return {r.Centre + r.Distance / 2 + 0.0625 * (r.Distance < 1 ? r.Distance : 1), r.Centre + r.Distance + 0.5};
    case NumberRange::Shape::AwayFrom:
        return {r.Centre + r.Distance + 1.5, r.Centre};
    case NumberRange::Shape::Interval:
        break;
    }
    if (!std::isfinite(r.Low) && !std::isfinite(r.High))
        return {2.5, std::nullopt};
    if (!std::isfinite(r.High))
        return {r.Low + 100.5, r.Low};
    return {r.Low + (r.High - r.Low) * 0.375 + 0.5, r.High + 0.5};
}

std::string WithComma(double value)
{
    std::string text = NumberText(value);
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text;
}

class NumberRuleTest : public WindowTest, public ::testing::WithParamInterface<Language> {
protected:
    // Opens every window whose fields the table names, as a user does.
    void OpenEveryWindow()
    {
        ShowPage(form->TabM4);
        Button("BitBtnCalc")->click();
        Button("BitBtnDraw")->click();
        CheckBox("DrawFootCentred")->setChecked(false);
        Button("BitBtnMeasure")->click();
        Button("LsqPhoto")->click();
        QApplication::processEvents();
        messages.clear();
    }

    // Types `text` into the input's control and leaves it.
    void TypeAndLeave(const NumberInputRow& row, const std::string& text)
    {
        if (row.Id == NumberInput::ManyLineTime || row.Id == NumberInput::ManyLineAngle) {
            // A cell's editor hands its text over when it closes.
            const int column = row.Id == NumberInput::ManyLineTime ? LsqTimeColumn : LsqAngleColumn;
            Find<QTableWidget>("LsqLines")->item(0, column)->setText(QString::fromStdString(text));
            return;
        }
        const QString name = QString::fromLatin1(row.Field);
        QWidget* control = Find<QWidget>(name.toLatin1().constData());
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        if (auto* box = dynamic_cast<QDoubleSpinBox*>(control)) {
            box->findChild<QLineEdit*>()->setText(QString::fromStdString(text));
            QApplication::sendEvent(box, &leave);
            return;
        }
        auto* field = dynamic_cast<QLineEdit*>(control);
        ASSERT_NE(field, nullptr) << row.Field;
        field->setText(QString::fromStdString(text));
        QApplication::sendEvent(field, &leave);
    }

    std::optional<double> Stored(const NumberInputRow& row) const
    {
        if (row.Id == NumberInput::ManyLineTime)
            return form->TabM5->TimeOf(0);
        if (row.Id == NumberInput::ManyLineAngle)
            return form->TabM5->AngleOf(0);
        return form->Session().Number(row.Id);
    }
};

} // namespace

TEST_P(NumberRuleTest, EveryFieldTakesADecimalCommaAndRefusesAValuePastItsRange)
{
    SetCurrentLanguage(GetParam());
    form->English1Click(GetParam() == Language::German ? Action("GErman1") : Action("English1"));
    OpenEveryWindow();
    for (const NumberInputRow& row : NumberInputs()) {
        // The cells of the photo's table of points, and the hour its clicks
        // take, are the window's: its own tests type into them.
        const bool manyLineCell = row.Id == NumberInput::ManyLineTime || row.Id == NumberInput::ManyLineAngle;
        if (!row.Get && !manyLineCell)
            continue;
        SCOPED_TRACE(row.Field);
        const NumberRange range = form->Session().RangeOf(row.Id);
        const Probe probe = ProbeOf(range);
        ASSERT_TRUE(range.Contains(probe.inside)) << probe.inside;

        messages.clear();
        TypeAndLeave(row, WithComma(probe.inside));
        EXPECT_TRUE(messages.empty()) << messages.front().text;
        EXPECT_EQ(Stored(row), probe.inside) << "typed " << WithComma(probe.inside);

        if (!probe.outside)
            continue;
        ASSERT_FALSE(range.Contains(*probe.outside));
        messages.clear();
        TypeAndLeave(row, NumberText(*probe.outside));
        EXPECT_EQ(messages.size(), 1u) << "typed " << NumberText(*probe.outside);
        EXPECT_EQ(Stored(row), probe.inside) << "the value it had stays";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, NumberRuleTest, ::testing::Values(Language::German, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return info.param == Language::German ? "German" : "English";
                         });
