// Where the windows go on screens with panels and window frames, worked
// out by hand; and Escape, which closes every window but the main one.
#include "tests/support/window_fixture.h"

#include "gui/shared/window_fit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace {

// A title bar of 20 pixels and thin edges, as a common window manager draws them.
const QMargins TitleBar(1, 20, 1, 5);
// 1366 x 768 with a panel of 30 pixels at the bottom, and at the top.
const QRect LaptopPanelBelow(0, 0, 1366, 738);
const QRect LaptopPanelAbove(0, 30, 1366, 738);
const QRect Tall(0, 0, 1280, 1024);

struct FitCase {
    const char* Name;
    QSize Wanted;
    QMargins Frame;
    QPoint Centre;
    QRect Available;
    QRect Client;  // worked out by hand
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.Name; }

class FitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTest, KeepsTheWholeFrameInTheFreeArea)
{
    const FitCase& c = GetParam();
    const QRect client = FitIntoScreen(c.Wanted, c.Frame, c.Centre, c.Available);
    EXPECT_EQ(client, c.Client);
    EXPECT_TRUE(c.Available.contains(client.marginsAdded(c.Frame)));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FitTest,
    ::testing::Values(
        // The measurement window, 760 high, on the laptop: 738 - 25 = 713 high,
        // its title bar at the top of the screen.
        FitCase{"MeasureOnLaptop", {1020, 760}, TitleBar, {683, 369}, LaptopPanelBelow, {174, 20, 1020, 713}},
        // The panel above: the title bar goes below it.
        FitCase{"MeasureUnderTopPanel", {1020, 760}, TitleBar, {683, 399}, LaptopPanelAbove, {174, 50, 1020, 713}},
        // The drawing window, 1180 x 820, over a main window in the screen's left part.
        FitCase{"DrawingOnLaptop", {1180, 820}, TitleBar, {400, 369}, LaptopPanelBelow, {1, 20, 1180, 713}},
        // Room enough: the whole size, centred over the main window.
        FitCase{"DrawingOnTallScreen", {1180, 820}, TitleBar, {640, 512}, Tall, {51, 110, 1180, 820}},
        // Centred near the right edge: moved in until its frame's right edge is the screen's.
        FitCase{"PrecisionNearTheEdge", {640, 660}, TitleBar, {1200, 400}, Tall, {639, 78, 640, 660}},
        // Wider than the screen: as wide as it leaves room.
        FitCase{"WiderThanTheScreen", {2000, 400}, QMargins(), {683, 369}, LaptopPanelBelow, {0, 170, 1366, 400}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.Name); });

struct PlaceCase {
    const char* Name;
    QRect Available;
    QMargins Frame;
    QPoint FrameCorner;
    bool Maximized;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.Name; }

class MainPlacementTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MainPlacementTest, PutsTheFrameOnTheScreenOrMaximises)
{
    const PlaceCase& c = GetParam();
    const WindowPlacement placement = PlaceWindow(c.Available, c.Frame);
    EXPECT_EQ(placement.Width, 1010);
    EXPECT_EQ(placement.Height, 740);
    EXPECT_EQ(placement.Maximized, c.Maximized);
    if (!c.Maximized) {
        EXPECT_EQ(QPoint(placement.Left, placement.Top), c.FrameCorner);
        const QRect frame(placement.Left, placement.Top, 1010 + c.Frame.left() + c.Frame.right(),
                          740 + c.Frame.top() + c.Frame.bottom());
        EXPECT_TRUE(c.Available.contains(frame));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MainPlacementTest,
    ::testing::Values(
        // 1280 x 1024 keeps its numbers with a frame and with a panel.
        PlaceCase{"TallScreen", Tall, TitleBar, {90, 94}, false},
        PlaceCase{"TallScreenWithPanel", QRect(0, 0, 1280, 994), TitleBar, {90, 84}, false},
        // 1366 x 768 without a panel: 765 high with its frame, so it stands at
        // 3 instead of (768 - 740) / 3 = 9, where the title bar was above the screen.
        PlaceCase{"LaptopWithoutPanel", QRect(0, 0, 1366, 768), TitleBar, {118, 3}, false},
        // With a panel it does not fit: maximised.
        PlaceCase{"LaptopWithPanel", LaptopPanelBelow, TitleBar, {0, 0}, true},
        // A panel on the left: a third of the free room from the panel's edge.
        PlaceCase{"PanelOnTheLeft", QRect(48, 0, 1232, 1024), TitleBar, {48 + 74, 94}, false}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.Name); });

// --- The windows the pages open: Escape closes them, and nothing of them is kept ---

struct OwnWindowCase {
    const char* Name;
    std::function<QWidget*(WindowTest&)> Open;
};

void PrintTo(const OwnWindowCase& c, std::ostream* os) { *os << c.Name; }

class OwnWindowTest : public WindowTest, public ::testing::WithParamInterface<OwnWindowCase> {
public:
    QWidget* Open(const char* button, const char* window)
    {
        ShowPage(form->TabM4);
        Button("BitBtnCalc")->click();
        Button(button)->click();
        QApplication::processEvents();
        return Find<QWidget>(window);
    }
    QWidget* Named(const char* name) { return Find<QWidget>(name); }
    TForm1& Form() { return *form; }
};

const OwnWindowCase OwnWindowCases[] = {
    {"Drawing", [](WindowTest& t) { return static_cast<OwnWindowTest&>(t).Open("BitBtnDraw", "DrawWidth"); }},
    {"Coordinates",
     [](WindowTest& t) {
         auto& test = static_cast<OwnWindowTest&>(t);
         test.Open("BitBtnDraw", "DialDrawingWindow");
         test.Open("DrawCoordinates", "CoordinatesWindow");
         return test.Named("CoordTable");
     }},
    {"Precision", [](WindowTest& t) { return static_cast<OwnWindowTest&>(t).Open("BitBtnPrecision", "PrecisionGrid"); }},
    {"Measure", [](WindowTest& t) { return static_cast<OwnWindowTest&>(t).Open("BitBtnMeasure", "MeasLat"); }},
    {"SunChart",
     [](WindowTest& t) {
         auto& test = static_cast<OwnWindowTest&>(t);
         test.Open("BitBtnDraw", "DialDrawingWindow");
         return test.Open("DrawSunChart", "SunChartSavePdf");
     }},
    {"Photo",
     [](WindowTest& t) {
         auto& test = static_cast<OwnWindowTest&>(t);
         test.Form().PanB3->setCurrentWidget(test.Form().TabM5);
         static_cast<QPushButton*>(test.Named("LsqPhoto"))->click();
         QApplication::processEvents();
         return test.Named("PhotoRectWidth");
     }},
    {"Help",
     [](WindowTest& t) {
         static_cast<OwnWindowTest&>(t).Form().Help1Click();
         for (QWidget* window : QApplication::topLevelWidgets())
             if (window->objectName() == "HelpWindow" && window->isVisible())
                 return window->findChild<QWidget*>("HelpIndexFilter");
         return static_cast<QWidget*>(nullptr);
     }},
};

TEST_P(OwnWindowTest, ClosesTheWindowFromAnyOfItsControls)
{
    QWidget* control = GetParam().Open(*this);
    ASSERT_NE(control, nullptr);
    QPointer<QWidget> window = control->window();
    ASSERT_NE(window.data(), form.get());
    ASSERT_TRUE(window->isVisible());
    QApplication::setActiveWindow(window);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Escape);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_TRUE(form->isVisible()) << "the main window stays";
}

INSTANTIATE_TEST_SUITE_P(Windows, OwnWindowTest, ::testing::ValuesIn(OwnWindowCases),
                         [](const ::testing::TestParamInfo<OwnWindowCase>& info) { return std::string(info.param.Name); });

TEST_P(OwnWindowTest, NothingOfTheWindowIsKeptForTheNextRun)
{
    QSettings().clear();
    QWidget* window = GetParam().Open(*this)->window();
    window->resize(500, 400);
    window->move(20, 30);
    window->close();
    form->close();
    form.reset();
    EXPECT_TRUE(QSettings().allKeys().isEmpty()) << QSettings().allKeys().join(", ").toStdString();
}

TEST_F(WindowTest, EscapeLeavesTheMainWindowOpen)
{
    QApplication::setActiveWindow(form.get());
    Field("EStLi1")->setFocus();
    QTest::keyClick(Field("EStLi1"), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(WindowTest, EscapeInACellBeingTypedEndsTheTypingOnly)
{
    ShowPage(form->TabM4);
    Button("BitBtnMeasure")->click();
    QApplication::processEvents();
    auto* table = Find<QTableWidget>("MeasReadings");
    QApplication::setActiveWindow(table->window());
    table->setFocus();
    table->setCurrentCell(0, 0);
    table->editItem(table->item(0, 0));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, table) << "a cell editor is open";
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(table->window()->isVisible()) << "the first Escape ends the typing";
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_FALSE(table->window()->isVisible()) << "the second closes the window";
}

} // namespace
