// Every field and button of the window and of the drawing window says what
// it wants, its unit and range and its sign rule, in the language shown.
#include "tests/support/window_fixture.h"

#include "gui/hour_lines/dial_drawing_window.h"
#include "text/tooltip_texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QTabBar>

#include <set>

namespace {

// The controls a user types into or clicks, below `root`.
std::vector<QWidget*> InputsAndButtons(QWidget* root)
{
    std::vector<QWidget*> controls;
    MakeEveryPage(*root);
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
                             qobject_cast<RadioGroup*>(widget);
        // Parts of Qt's own controls (a spin box's line edit, the tab bar's
        // scroll buttons) are not ours to explain.
        const bool part = widget->objectName().isEmpty() || widget->objectName().startsWith("qt_") ||
                          qobject_cast<QTabBar*>(widget->parentWidget());
        if (control && !part)
            controls.push_back(widget);
    }
    return controls;
}

class ToolTipTest : public WindowTest {
protected:
    DialDrawingWindow& OpenDrawing()
    {
        ShowPage(form->TabM4);
        Button("BitBtnCalc")->click();
        Button("BitBtnDraw")->click();
        QApplication::processEvents();
        return *Find<DialDrawingWindow>("DialDrawingWindow");
    }
};

TEST_F(ToolTipTest, EveryFieldAndButtonHasOneInBothLanguages)
{
    QWidget* drawing = &OpenDrawing();
    // The window of the dial from a photo lies below the main window.
    ShowPage(form->TabM5);
    Button("LsqPhoto")->click();
    ASSERT_NE(FindControl<QWidget>(*form, "PhotoWindow"), nullptr);
    for (QAction* language : {Action("GErman1"), Action("English1")}) {
        language->trigger();
        int checked = 0;
        for (QWidget* root : {static_cast<QWidget*>(form.get()), drawing})
            for (QWidget* control : InputsAndButtons(root)) {
                const std::string name = control->objectName().toStdString();
                const std::string tip = control->toolTip().toStdString();
                EXPECT_FALSE(tip.empty()) << name;
                // The export buttons take theirs from the drawing's own table.
                const std::string row = ToolTipOf(name);
                if (!row.empty()) {
                    EXPECT_EQ(tip, row) << name << " shows the other language";
                }
                ++checked;
            }
        EXPECT_GT(checked, 45);
    }
}

TEST_F(ToolTipTest, EveryRowNamesAControlOfTheWindows)
{
    QWidget* drawing = &OpenDrawing();
    std::set<std::string> names;
    MakeEveryPage(*form);
    for (QWidget* root : {static_cast<QWidget*>(form.get()), drawing})
        for (QWidget* widget : root->findChildren<QWidget*>())
            names.insert(widget->objectName().toStdString());
    for (const LangText& row : ToolTipTexts) {
        EXPECT_TRUE(names.count(row.Key)) << row.Key;
        EXPECT_NE(std::string(row.German), row.English) << row.Key;
    }
}

TEST_F(ToolTipTest, SignRulesAreStatedWhereTheyApply)
{
    struct Case {
        QWidget* Control;
        const char* English;
        const char* German;
    };
    const Case cases[] = {
        {Field("EdLong"), "east negative", "Osten negativ"},
        {Field("EdZon"), "east negative", "Osten negativ"},
        {Field("EdDekl"), "west positive, east negative", "nach Westen positiv, nach Osten negativ"},
        {Field("EdLat"), "north positive", "Norden positiv"},
        {Field("EWi1"), "counterclockwise positive", "gegen den Uhrzeigersinn positiv"},
        {Field("Es1"), "positive to the right", "nach rechts positiv"},
    };
    for (const Case& c : cases)
        EXPECT_NE(c.Control->toolTip().indexOf(QString::fromUtf8(c.English)), -1)
            << c.Control->objectName().toStdString();
    Action("GErman1")->trigger();
    for (const Case& c : cases)
        EXPECT_NE(c.Control->toolTip().indexOf(QString::fromUtf8(c.German)), -1)
            << c.Control->objectName().toStdString();
}

} // namespace
