// Where F1 leads: the topic of the field with the focus, of its page or of
// its window, in every page and window; and the menus as they read, without
// stray entries for their separators.
#include "tests/support/window_fixture.h"

#include "gui/help/help_system.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

#include <functional>

namespace {

// Declared ahead because the two types need each other: the cases take an F1Test&, and F1Test has
// F1Case as its parameter type.
class F1Test;

// One row of the table: where the focus goes and which topic F1 must then open. Open runs inside
// the test body on that test's own form; a null result, as the HelpWindow case gives when no such
// window is visible, fails the test before any focus is set.
struct F1Case {
    // Also the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* Place;
    // Shows the page or opens the window, and gives the control to focus.
    std::function<QWidget*(F1Test&, TForm1&)> Open;
    const char* Topic;
};

// GoogleTest finds this overload through the argument's type and prints the place in its output
// instead of the bytes of the struct.
void PrintTo(const F1Case& c, std::ostream* os) { *os << c.Place; }

// The fixture's lookups, for the cases.
class F1Test : public WindowTest, public ::testing::WithParamInterface<F1Case> {
public:
    template <typename T>
    T* Named(const char* name) const { return Find<T>(name); }
    void Show(QWidget* page) { ShowPage(page); }
    // The hour-line page calculated, and one of its buttons clicked.
    void ClickOnHourLinePage(const char* button)
    {
        ShowPage(form->TabM4);
        Button("BitBtnCalc")->click();
        Button(button)->click();
        // Handles the events pending after the click, before the caller looks for a control in the
        // window that the click opened.
        QApplication::processEvents();
    }
};

// Makes `page` current and returns the control with the object name `control`, not yet focused;
// the test body sets the focus.
QWidget* OnPage(F1Test& test, QWidget* page, const char* control)
{
    test.Show(page);
    return test.Named<QWidget>(control);
}

// The counterpart of OnPage for separate windows: `button` is on the hour-line page, `control` in
// the window that this button opens.
QWidget* InWindow(F1Test& test, const char* button, const char* control)
{
    test.ClickOnHourLinePage(button);
    return test.Named<QWidget>(control);
}

// The topics are the English ones because a fresh form starts in English. Controls of one page or
// window share its topic, the tab bar leads to a topic about the pages, and the coordinates window
// leads to that of the drawing it was opened from.
const F1Case F1Cases[] = {
    {"HourLineField", [](F1Test& t, TForm1& f) { return OnPage(t, f.TabM4, "EdLat"); },
     "/en/hour_lines.html"},
    {"HourLineChoice", [](F1Test& t, TForm1& f) { return OnPage(t, f.TabM4, "cStart"); },
     "/en/hour_lines.html"},
    {"TwoLineField", [](F1Test& t, TForm1& f) { return OnPage(t, f.TabM1, "EWi2"); },
     "/en/two_lines.html"},
    {"ThreeLineField", [](F1Test& t, TForm1& f) { return OnPage(t, f.TabM2, "EstWi3"); },
     "/en/three_lines.html"},
    {"EquinoxField", [](F1Test& t, TForm1& f) { return OnPage(t, f.TabM3, "Emu"); },
     "/en/equinoxes.html"},
    {"ManyLinesCell", [](F1Test& t, TForm1& f) { return OnPage(t, f.TabM5, "LsqLines"); },
     "/en/many_lines.html"},
    {"PageTabs", [](F1Test& t, TForm1& f) {
         t.Show(f.TabM3);
         return static_cast<QWidget*>(f.PanB3->tabBar());
     }, "/en/pages.html"},
    {"DrawingWindow", [](F1Test& t, TForm1&) { return InWindow(t, "BitBtnDraw", "DrawWidth"); },
     "/en/drawing.html"},
    {"DrawingChoice", [](F1Test& t, TForm1&) { return InWindow(t, "BitBtnDraw", "DrawTimeMode"); },
     "/en/drawing.html"},
    {"CoordinatesWindow", [](F1Test& t, TForm1&) {
         // Two steps deep, which InWindow cannot do: the table is in a window opened by a button
         // of the drawing window.
         t.ClickOnHourLinePage("BitBtnDraw");
         t.Named<QPushButton>("DrawCoordinates")->click();
         QApplication::processEvents();
         return t.Named<QWidget>("CoordTable");
     }, "/en/drawing.html"},
    {"PrecisionWindow", [](F1Test& t, TForm1&) {
         return InWindow(t, "BitBtnPrecision", "PrecisionGrid");
     }, "/en/precision.html"},
    {"MeasureWindow", [](F1Test& t, TForm1&) { return InWindow(t, "BitBtnMeasure", "MeasLat"); },
     "/en/wall_measure.html"},
    {"MeasureTable", [](F1Test& t, TForm1&) {
         return InWindow(t, "BitBtnMeasure", "MeasReadings");
     }, "/en/wall_measure.html"},
    {"HelpWindow", [](F1Test& t, TForm1& f) {
         // Help is first opened from the two-line page, which makes two_lines.html the topic. The
         // index can therefore only come from the second F1, pressed inside the help window
         // itself.
         OnPage(t, f.TabM1, "EWi2");
         f.Help1Click();
         for (QWidget* window : QApplication::topLevelWidgets())
             if (window->objectName() == "HelpWindow" && window->isVisible())
                 return window->findChild<QWidget*>("HelpSearchText");
         // Both returns must have the type QWidget*, or the lambda's return type could not be
         // deduced; hence the cast of the null pointer.
         return static_cast<QWidget*>(nullptr);
     }, "/en/index.html"},
};

TEST_P(F1Test, OpensTheTopicOfTheFocusedControlsPageOrWindow)
{
    QWidget* control = GetParam().Open(*this, *form);
    ASSERT_NE(control, nullptr);
    // Activates the window that holds the control, which in several cases is not the main form.
    QApplication::setActiveWindow(control->window());
    control->setFocus();
    // A widget with a focus proxy hands the focus on, so the proxy is the one to expect. The key
    // is then sent to the widget that really has the focus.
    ASSERT_EQ(QApplication::focusWidget(), control->focusProxy() ? control->focusProxy() : control);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(CurrentHelpTopic(), GetParam().Topic);
    EXPECT_TRUE(messages.empty());
    HtmlHelpCloseAll();
}

// Names each test by its place, so it ends in /HourLineField, for example, instead of /0.
INSTANTIATE_TEST_SUITE_P(Places, F1Test, ::testing::ValuesIn(F1Cases),
                         [](const ::testing::TestParamInfo<F1Case>& info) { return std::string(info.param.Place); });

TEST_F(WindowTest, F1InGermanOpensTheGermanTopic)
{
    Action("GErman1")->trigger();
    ShowPage(form->TabM3);
    QApplication::setActiveWindow(form.get());
    Field("Es2")->setFocus();
    QTest::keyClick(Field("Es2"), Qt::Key_F1);
    EXPECT_EQ(CurrentHelpTopic(), "/de/equinoxes.html");
    HtmlHelpCloseAll();
}

TEST_F(WindowTest, F1OverAnOpenMenuOpensTheTopicOfItsCommand)
{
    QApplication::setActiveWindow(form.get());
    QMenu* file = Find<QMenu>("Datei1");
    // popup() returns at once, unlike exec(), so the test goes on while the menu is open.
    file->popup(form->mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    // Highlights the entry as a mouse or arrow key would; Help1Click() then finds the menu still
    // open with this command active.
    file->setActiveAction(Action("SaveAs1"));
    form->Help1Click();
    EXPECT_EQ(CurrentHelpTopic(), "/en/documents.html");
    file->close();
    HtmlHelpCloseAll();

    // A command without a topic of its own leaves it to the field with the focus.
    ShowPage(form->TabM1);
    // The help windows were closed above, so two_lines.html cannot be left over from the first
    // half; it has to come from this field.
    Field("EWi2")->setFocus();
    file->popup(form->mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    file->setActiveAction(Action("Quit1"));
    form->Help1Click();
    EXPECT_EQ(CurrentHelpTopic(), "/en/two_lines.html");
    file->close();
    HtmlHelpCloseAll();
}

// Every entry of every menu, below the menu bar, in order.
void CollectEntries(const QMenu& menu, std::vector<QAction*>& entries)
{
    // An entry with a submenu is stored before the entries below it. The list is only appended to,
    // so calls for several menus add up in one vector.
    for (QAction* action : menu.actions()) {
        entries.push_back(action);
        if (action->menu())
            CollectEntries(*action->menu(), entries);
    }
}

TEST_F(WindowTest, MenusShowNoEntryForASeparatorInEitherLanguage)
{
    // The empty string stands for the menus as designed, before any switch. English comes last, so
    // the form is in English again for the text checks after the loop.
    for (const char* language : {"", "GErman1", "English1"}) {
        SCOPED_TRACE(language);
        if (*language)
            Action(language)->trigger();
        std::vector<QAction*> entries;
        for (QAction* top : Find<QMenuBar>("MainMenu1")->actions())
            if (top->menu())
                CollectEntries(*top->menu(), entries);
        int separators = 0;
        for (const QAction* entry : entries) {
            // Hidden entries that are no separators pass unchecked. Texts are trimmed first
            // because captions carry padding blanks, so one made of blanks alone counts as empty.
            if (entry->isSeparator()) {
                ++separators;
                EXPECT_TRUE(entry->text().isEmpty()) << entry->objectName().toStdString();
            } else if (entry->isVisible()) {
                EXPECT_FALSE(entry->text().trimmed().isEmpty()) << entry->objectName().toStdString();
                EXPECT_NE(entry->text().trimmed(), "-") << entry->objectName().toStdString();
            }
        }
        EXPECT_GE(separators, 3) << "N1, N2 and N3 stay separators";
    }
    // The real entries keep their texts of a language switch.
    EXPECT_EQ(Action("Help1")->text(), " &Help  ");
    EXPECT_EQ(Action("About1")->text(), " &About");
    // The leading blank comes from the language list; the designed caption is "&Quit" without it.
    EXPECT_EQ(Action("Quit1")->text(), " &Quit");
}

} // namespace
