// Every window as it opens on the screen the run is given (ctest runs this
// program on a 1366 x 768 and a 1280 x 1024 screen of the offscreen
// platform, files in screens/): fully on the screen with its frame, as large as it
// would like where that fits, and with all its buttons in sight, none cut
// off and none behind a scroll bar; the drawing with its legend.
#include "tests/support/window_fixture.h"

#include "gui/help/help_system.h"
#include "gui/shared/window_fit.h"
#include "sun/wall_declination.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace {

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

struct WindowCase {
    const char* Name;
    // Opens the window as a user does and gives it.
    std::function<QWidget*(WindowTest&)> Open;
    QSize Wanted;  // the size it opens at where the screen has room
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.Name; }

class WindowSizeTest : public WindowTest, public ::testing::WithParamInterface<WindowCase> {
public:
    TForm1& Form() { return *form; }
    QPushButton* Press(const char* name)
    {
        QPushButton* button = Button(name);
        button->click();
        QApplication::processEvents();
        return button;
    }
    QWidget* Named(const char* name) { return Find<QWidget>(name); }
    QWidget* FromHourLinePage(const char* button, const char* window)
    {
        ShowPage(form->TabM4);
        Press("BitBtnCalc");
        Press(button);
        return Named(window);
    }
};

QWidget* OpenHelp(WindowTest& test)
{
    static_cast<WindowSizeTest&>(test).Form().Help1Click();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "HelpWindow" && window->isVisible())
            return window;
    return nullptr;
}

const WindowCase WindowCases[] = {
    {"MainWindow", [](WindowTest& t) { return static_cast<QWidget*>(&static_cast<WindowSizeTest&>(t).Form()); },
     QSize(1010, 740)},
    {"DrawingWindow",
     [](WindowTest& t) { return static_cast<WindowSizeTest&>(t).FromHourLinePage("BitBtnDraw", "DialDrawingWindow"); },
     QSize(1180, 820)},
    {"CoordinatesWindow",
     [](WindowTest& t) {
         auto& test = static_cast<WindowSizeTest&>(t);
         test.FromHourLinePage("BitBtnDraw", "DialDrawingWindow");
         test.Press("DrawCoordinates");
         return test.Named("CoordinatesWindow");
     },
     QSize(640, 640)},
    {"PrecisionWindow",
     [](WindowTest& t) {
         return static_cast<WindowSizeTest&>(t).FromHourLinePage("BitBtnPrecision", "PrecisionWindow");
     },
     QSize(640, 660)},
    {"MeasureWindow",
     [](WindowTest& t) { return static_cast<WindowSizeTest&>(t).FromHourLinePage("BitBtnMeasure", "WallMeasureWindow"); },
     QSize(1020, 760)},
    {"SunChartWindow",
     [](WindowTest& t) {
         auto& test = static_cast<WindowSizeTest&>(t);
         test.FromHourLinePage("BitBtnDraw", "DialDrawingWindow");
         test.Press("DrawSunChart");
         return test.Named("SunChartWindow");
     },
     QSize(940, 680)},
    {"PhotoWindow",
     [](WindowTest& t) {
         auto& test = static_cast<WindowSizeTest&>(t);
         test.Form().PanB3->setCurrentWidget(test.Form().TabM5);
         test.Press("LsqPhoto");
         return test.Named("PhotoWindow");
     },
     QSize(1240, 690)},
    {"HelpWindow", OpenHelp, QSize(1000, 680)},
};

// Where a control lies in its window, as far as it is not hidden behind
// the edge of a scroll area around it.
QRect SeenInWindow(const QWidget& control)
{
    QRect seen(control.mapTo(control.window(), QPoint(0, 0)), control.size());
    for (const QWidget* up = control.parentWidget(); up && up != control.window(); up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up))
            seen &= QRect(up->mapTo(control.window(), QPoint(0, 0)), up->size());
    return seen;
}

TEST_P(WindowSizeTest, OpensWhollyOnTheScreenWithEveryButtonInSight)
{
    // The screen ctest asked for, by the name its file gives it.
    ASSERT_EQ(QGuiApplication::primaryScreen()->name(),
              QString("Screen%1x%2").arg(Available().width()).arg(Available().height()));

    QWidget* window = GetParam().Open(*this);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    // The frame the window manager draws comes after the window is shown.
    QApplication::processEvents();
    QApplication::processEvents();

    const QRect frame = window->frameGeometry();
    EXPECT_NE(frame, window->geometry()) << "the platform draws a frame";
    EXPECT_TRUE(Available().contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                             << frame.height();
    const QSize room = Available().size() - (frame.size() - window->size());
    EXPECT_EQ(window->width(), std::min(GetParam().Wanted.width(), room.width()));
    EXPECT_EQ(window->height(), std::min(GetParam().Wanted.height(), room.height()));

    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->window() != window)
            continue;
        SCOPED_TRACE(button->objectName().toStdString() + " " + button->text().toStdString());
        const QRect seen = SeenInWindow(*button);
        EXPECT_EQ(seen.size(), button->size()) << "cut off";
        EXPECT_TRUE(window->rect().contains(seen));
    }
    for (const QScrollArea* area : window->findChildren<QScrollArea*>())
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << area->objectName().toStdString() << " scrolls";
    HtmlHelpCloseAll();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowSizeTest, ::testing::ValuesIn(WindowCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.Name); });

TEST_F(WindowTest, TheMainWindowStandsWhereItsNumbersSay)
{
    QApplication::processEvents();
    const QRect frame = form->frameGeometry();
    if (Available().size() == QSize(1280, 1024)) {
        EXPECT_EQ(frame.topLeft(), QPoint(90, 94));
    } else {
        // Lower screens: a third of the free room across, and the frame's
        // bottom on the screen.
        EXPECT_EQ(frame.left(), (Available().width() - 1010) / 3);
        EXPECT_LE(frame.bottom(), Available().bottom());
        EXPECT_GE(frame.top(), 0);
    }
    EXPECT_EQ(form->size(), QSize(1010, 740));
    EXPECT_FALSE(form->isMaximized());
}

TEST_F(WindowTest, TheDrawingShowsItsLegendWhole)
{
    ShowPage(form->TabM4);
    Button("BitBtnCalc")->click();
    Button("BitBtnDraw")->click();
    QApplication::processEvents();
    QWidget* view = Find<QWidget>("DrawView");
    const DialSheet& sheet = Find<DialDrawingWindow>("DialDrawingWindow")->Sheet();
    ASSERT_FALSE(sheet.Size.isEmpty());
    EXPECT_EQ(SeenInWindow(*view).size(), view->size()) << "the view is seen whole";
    EXPECT_TRUE(Available().contains(view->window()->frameGeometry()));

    // The view shows the sheet fitted into it with a padding of 10 pixels.
    const double scale = std::min((view->width() - 20.0) / sheet.Size.width(),
                                  (view->height() - 20.0) / sheet.Size.height());
    const QPointF origin((view->width() - sheet.Size.width() * scale) / 2,
                         (view->height() - sheet.Size.height() * scale) / 2);
    int legendTexts = 0;
    for (const SheetText& text : sheet.Texts) {
        if (!text.InLegend)
            continue;
        ++legendTexts;
        const QRectF cell(origin + text.TopLeft * scale, QSizeF(1, text.Height * scale));
        EXPECT_TRUE(QRectF(view->rect()).contains(cell)) << text.Text.toStdString();
        EXPECT_GE(cell.height(), 5.0) << "a legible line: " << text.Text.toStdString();
    }
    EXPECT_GE(legendTexts, 5);
}

// Equal shadows take more columns than the window's width holds: the window
// grows for them, on the screen, so that no column hides to the right.
TEST_F(WindowTest, TheReadingsOfEqualShadowsAreSeenWithoutScrollingSideways)
{
    ShowPage(form->TabM4);
    Button("BitBtnMeasure")->click();
    QApplication::processEvents();
    QWidget* window = Find<QWidget>("WallMeasureWindow");
    auto* readings = Find<QTableWidget>("MeasReadings");
    const int before = window->width();
    QComboBox* method = Choice("MeasMethod");
    const auto choose = [method](ShadowMethod chosen) {
        method->setCurrentIndex(static_cast<int>(chosen));
        emit method->activated(method->currentIndex());
        QApplication::processEvents();
        QApplication::processEvents();
    };
    choose(ShadowMethod::EqualShadows);

    EXPECT_GT(window->width(), before);
    EXPECT_TRUE(Available().contains(window->frameGeometry()));
    EXPECT_EQ(readings->horizontalScrollBar()->maximum(), 0) << "a column lies beyond the window's edge";
    // Back to the board: the window keeps its width.
    choose(ShadowMethod::Board);
    EXPECT_GT(window->width(), before);
}

TEST_F(WindowTest, TheAboutPanelLiesInTheWindow)
{
    Action("About1")->trigger();
    const QWidget* about = About();
    EXPECT_TRUE(form->rect().contains(about->geometry()));
}

} // namespace
