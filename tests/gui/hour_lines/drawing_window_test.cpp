// The dial drawing window as a user meets it: the button on the hour-line
// page, the window following the page and the language, and what it prints
// and saves, measured on the PDF and SVG files themselves.
#include "tests/gui/hour_lines/drawing_fixture.h"

#include "gui/hour_lines/sheet_print_job.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace drawing_test;

// Widget positions are relative to the parent, so the shared parent is checked first; only then do
// an equal x and a larger y mean that the button stands directly below the print button.
TEST_F(DrawingWindowTest, ButtonBesideThePrintButtonInBothLanguages)
{
    QPushButton* draw = Button("BitBtnDraw");
    EXPECT_EQ(draw->parentWidget(), Button("BitBtnDruck")->parentWidget());
    EXPECT_EQ(draw->x(), Button("BitBtnDruck")->x());
    EXPECT_GT(draw->y(), Button("BitBtnDruck")->y());
    EXPECT_EQ(TagOf(draw), 4);

    EXPECT_EQ(draw->text(), "Drawing...");
    // The test starts in English, goes to German and comes back, so the caption has to be set anew
    // on each switch. The print button is looked at too, to show that the older caption still gets
    // its own text, with its leading space and its mnemonic.
    Action("GErman1")->trigger();
    EXPECT_EQ(draw->text(), "Zeichnung...");
    EXPECT_EQ(Button("BitBtnDruck")->text(), " &Drucken...");
    Action("English1")->trigger();
    EXPECT_EQ(draw->text(), "Drawing...");
}

// Tab passes over disabled widgets, so the calculation that enables the button has to come before
// the focus part of this test.
TEST_F(DrawingWindowTest, ButtonWaitsForACalculationAndFollowsPrintInTheTabOrder)
{
    EXPECT_FALSE(Button("BitBtnDraw")->isEnabled());
    Button("BitBtnCalc")->click();
    EXPECT_TRUE(Button("BitBtnDraw")->isEnabled());

    // QApplication::focusWidget() is null while no window of the application is active, and
    // keyClick needs a real widget to send the key to.
    QApplication::setActiveWindow(form.get());
    // The walk starts on the calculation button, so the first Tab has to land on Print and the
    // second on Draw. A widget slipped in between them in the tab order fails the test.
    Button("BitBtnCalc")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Button("BitBtnDruck"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Button("BitBtnDraw"));
}

// The menu entries in the order the language switch names them; the
// document commands are labelled from a table of their own.
QStringList MenuEntries(const TForm1& form)
{
    // Entries are collected parent first, then the submenu below it, which is the order in which
    // MenuKeepsItsItems indexes the text lists.
    QStringList entries;
    // A std::function rather than a plain lambda, because the body calls itself by name and so has
    // to capture the variable it is stored in by reference.
    const std::function<void(const QList<QAction*>&, int)> walk = [&](const QList<QAction*>& actions, int depth) {
        for (QAction* action : actions) {
            // Separators and entries marked OwnText have no place in the language list. Counting
            // one of them would shift the index of the entries after it. The continue also passes
            // over whatever submenu such an entry has.
            if (action->text() == "-" || action->isSeparator() || action->property("OwnText").toBool())
                continue;
            entries << action->text();
            // The first call has depth 1, so submenus are entered from depths 1 and 2 and the
            // deepest entries listed are those of the third level.
            if (action->menu() && depth < 3)
                walk(action->menu()->actions(), depth + 1);
        }
    };
    walk(Control<QMenuBar>(form, "MainMenu1")->actions(), 1);
    return entries;
}

// The drawing window is opened first, so that an entry added to the menu by opening it would show
// up in the count and in the order.
TEST_F(DrawingWindowTest, MenuKeepsItsItems)
{
    // The language switch names the menu entries in order from one list, so
    // the drawing has no entry of its own there.
    OpenDrawing();
    for (QAction* item : {Action("GErman1"), Action("English1")}) {
        item->trigger();
        // Read again after each switch, since the list holds copies of the texts and not the
        // actions. The size is asserted before the loop because i also indexes the plain array of
        // texts, which has no bounds check.
        const QStringList entries = MenuEntries(*form);
        // The lists end in one left-over entry that names no item.
        ASSERT_EQ(entries.size(), MenuTextCount - 1);
        const char* const* texts = item == Action("GErman1") ? MenuTextsGerman : MenuTextsEnglish;
        for (int i = 0; i < entries.size(); ++i)
            EXPECT_EQ(entries[i], QString::fromUtf8(texts[i])) << i;
    }
}

TEST_F(DrawingWindowTest, OpeningDrawsTheDialOfThePage)
{
    DialDrawingWindow& window = OpenDrawing();
    EXPECT_TRUE(window.isWindow());
    EXPECT_TRUE(window.isVisible());
    // A modal window would block the hour-line page, and the drawing is meant to follow changes
    // made there while it is open.
    EXPECT_FALSE(window.isModal());
    EXPECT_TRUE(window.windowTitle().contains("Vertical Sundial"));

    const DrawingOptions& options = window.Options();
    // The opening values: a gnomon of 100 mm with its foot in the middle of the face, whatever
    // size the face has.
    EXPECT_EQ(options.GnomonLength, 100);
    EXPECT_EQ(options.Foot.X, options.FaceWidth / 2);
    EXPECT_EQ(options.Foot.Y, options.FaceHeight / 2);
    // The expected drawing is built apart from the window, from the session's dial and the
    // window's own options, so a difference in the labels means the window drew some other dial.
    // The check for empty lines keeps two empty drawings from passing as equal.
    const DialDrawing expected = BuildDialDrawing(form->Session().HourLineDial(), options);
    ASSERT_FALSE(expected.HourLines.empty());
    EXPECT_EQ(HourLabels(window.Drawing()), HourLabels(expected));

    // Every line drawn is a line of the table on the page, at its angle.
    std::map<std::string, double> table;
    // Row 0 is left out, and the columns are read in groups of three with the label first and the
    // angle beside it. With column + 1 < 11 the groups start at columns 0, 3, 6 and 9.
    for (int row = 1; row < AngleTable()->RowCount(); ++row)
        for (int column = 0; column + 1 < 11; column += 3) {
            // A cell without a number yields no entry, so a drawn line whose hour has no angle on
            // the page fails the lookup below.
            bool number = false;
            const double angle = AngleTable()->Cell(column + 1, row).toDouble(&number);
            if (number)
                table[AngleTable()->Cell(column, row).trimmed().toStdString()] = angle;
        }
    for (const DrawnHourLine& line : window.Drawing().HourLines) {
        // The assert has to come before the lookup: operator[] on a std::map would add a missing
        // label with angle 0 and hide the real cause.
        ASSERT_TRUE(table.count(line.Label)) << line.Label;
        // The table angle was read back from displayed text, hence a tolerance of 0.0001; the
        // extra 1e-9 lets a difference of just that size pass despite floating-point error.
        EXPECT_NEAR(line.Angle, table[line.Label], 0.0001 + 1e-9) << line.Label;
    }

    // Each whole hour carries its label; the view shows the drawing.
    const QStringList texts = SheetTexts(window.Sheet());
    for (const DrawnHourLine& line : window.Drawing().HourLines) {
        if (line.Minute == 0) {
            EXPECT_TRUE(texts.contains(QString::fromStdString(line.Label))) << line.Label;
        }
    }
    // Grayscale8 stores one byte per pixel, so indexing a scan line by x gives the brightness of
    // that pixel, 0 for black and 255 for white.
    const QImage view = Find<DialView>("DrawView")->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    int dark = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x)
            dark += view.constScanLine(y)[x] < 100;
    // Counts pixels darker than 100. The bound is far below what a real drawing leaves and only
    // tells a drawn view from a blank one.
    EXPECT_GT(dark, 2000);
}

TEST_F(DrawingWindowTest, FollowsEveryRecalculationOfThePage)
{
    DialDrawingWindow& window = OpenDrawing();
    // This copy serves twice: it is given to the window, and it is the reference for each step
    // below. Its values differ from the opening ones, so a recalculation that reset the face or
    // the gnomon would be noticed.
    DrawingOptions options = window.Options();
    options.FaceWidth = 600;
    // Centring has to be off for the foot at 200, 150 to count; a centred foot follows the face
    // and would sit at x = 300 on a face 600 wide.
    options.FootCentred = false;
    options.Foot = {200, 150};
    options.GnomonLength = 80;
    window.SetOptions(options);

    // One change made on the page. Type is the letter of the dial type expected afterwards; its
    // position in "hvi" is the type index, so 'v' stands for 1.
    struct Change {
        const char* What;
        std::function<void()> Apply;
        char Type;
    };
    // The changes build on each other and cannot be reordered freely: the inclination is entered
    // after the inclining type has been chosen, and the last two expect the horizontal dial.
    // Setting a combo box index in code is not a user's activation to Qt, so the interval entry
    // calls the page's handler itself.
    const Change changes[] = {
        {"declination", [&] { Enter(Field("EdDekl"), 20); }, 'v'},
        {"latitude", [&] { Enter(Field("EdLat"), -33.9); }, 'v'},
        {"inclining", [&] { ChooseType(2); }, 'i'},
        {"inclination", [&] { Enter(Field("EdInkl"), 30); }, 'i'},
        {"horizontal", [&] { ChooseType(0); }, 'h'},
        {"interval", [&] { Choice("cLinPst")->setCurrentIndex(0); form->TabM4->cLinPstClick(Choice("cLinPst")); }, 'h'},
    };
    // The angles stand for the whole drawing when looking for a change. Comparing the vectors also
    // catches a different number of lines, which is what a new interval brings.
    std::vector<double> before;
    for (const DrawnHourLine& line : window.Drawing().HourLines)
        before.push_back(line.Angle);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.What);
        change.Apply();
        EXPECT_EQ(DialTypeIndex(window.Drawing().Dial.Type), std::string("hvi").find(change.Type));
        std::vector<double> after;
        for (const DrawnHourLine& line : window.Drawing().HourLines)
            after.push_back(line.Angle);
        // Each change has to alter the angles. Without this check the comparison with a fresh
        // drawing could pass on a change that never reached the session.
        EXPECT_NE(after, before);
        // Built with the options kept by the test and not with window.Options(), so the window is
        // not measured against its own state.
        const DialDrawing fresh = BuildDialDrawing(form->Session().HourLineDial(), options);
        // The assert guards the indexing below; with differing sizes the loop could read past the
        // end of the window's lines.
        ASSERT_EQ(window.Drawing().HourLines.size(), fresh.HourLines.size());
        for (std::size_t i = 0; i < fresh.HourLines.size(); ++i) {
            EXPECT_EQ(window.Drawing().HourLines[i].Label, fresh.HourLines[i].Label);
            EXPECT_DOUBLE_EQ(window.Drawing().HourLines[i].Angle, fresh.HourLines[i].Angle);
        }
        // The user's face and gnomon stay.
        EXPECT_EQ(window.Drawing().FaceWidth, 600);
        EXPECT_EQ(window.Drawing().Gnomon.Length, 80);
        // The next change is compared with this one and not with the drawing at the start;
        // otherwise a step that did nothing would pass on the strength of an earlier one.
        before = after;
    }
    // After the loop the dial is the horizontal one chosen in the fifth change, so the title has
    // followed the type as well.
    EXPECT_TRUE(window.windowTitle().contains("Horizontal Sundial"));
}

TEST_F(DrawingWindowTest, FollowsTheLanguage)
{
    DialDrawingWindow& window = OpenDrawing();
    // The texts expected in one language, together with the menu entry that switches to it.
    struct Expected {
        QAction* Item;
        const char* Title;
        const char* Print;
        const char* Gnomon;
        const char* SheetTitle;
    };
    // German comes first because the window opens in English; that way both rows are a real
    // switch. The texts hold umlauts and dashes, which is why they are converted with fromUtf8
    // below.
    const Expected languages[] = {
        {Action("GErman1"), "Zeichnung der Sonnenuhr – Vertikale Sonnenuhr", "Drucken 1:1...", "Länge des Gnomons (mm):",
         "Vertikale Sonnenuhr – Zeichnung 1:1"},
        {Action("English1"), "Drawing of the sundial – Vertical Sundial", "Print 1:1...", "Gnomon length (mm):",
         "Vertical Sundial – full-size drawing"},
    };
    for (const Expected& language : languages) {
        language.Item->trigger();
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(language.Title));
        EXPECT_EQ(Button("DrawPrint")->text(), QString::fromUtf8(language.Print));
        EXPECT_EQ(Label("DrawGnomonLabel")->text(), QString::fromUtf8(language.Gnomon));
        // The title is checked as the sheet's field and again among the placed texts, because the
        // field could change while the drawn text stays in the old language.
        EXPECT_EQ(window.Sheet().Title, QString::fromUtf8(language.SheetTitle));
        EXPECT_TRUE(SheetTexts(window.Sheet()).contains(QString::fromUtf8(language.SheetTitle)));
    }
}

TEST_F(DrawingWindowTest, FaceAndFootInputs)
{
    DialDrawingWindow& window = OpenDrawing();
    QDoubleSpinBox* footX = Find<QDoubleSpinBox>("DrawFootX");
    QCheckBox* footCentred = CheckBox("DrawFootCentred");
    // While the foot is centred, a width of 300 moves it to 300 / 2 = 150, and its own input stays
    // disabled.
    Find<QDoubleSpinBox>("DrawWidth")->setValue(300);
    EXPECT_EQ(window.Drawing().FaceWidth, 300);
    EXPECT_EQ(window.Drawing().Foot.X, 150) << "a centred foot follows the face";
    EXPECT_FALSE(footX->isEnabled());

    footCentred->setChecked(false);
    EXPECT_TRUE(footX->isEnabled());
    footX->setValue(40);
    Find<QDoubleSpinBox>("DrawFootY")->setValue(320);
    Find<QDoubleSpinBox>("DrawGnomon")->setValue(55);
    EXPECT_EQ(window.Drawing().Foot.X, 40);
    EXPECT_EQ(window.Drawing().Foot.Y, 320);
    EXPECT_EQ(window.Drawing().Gnomon.Length, 55);
    // Foot.X and Foot.Y count from the left and bottom edges of the face, while y on the sheet
    // grows downwards. The height of the foot is therefore Face.bottom() minus the y of the foot,
    // here 320.
    EXPECT_DOUBLE_EQ(window.Sheet().Foot.x() - window.Sheet().Face.left(), 40);
    EXPECT_DOUBLE_EQ(window.Sheet().Face.bottom() - window.Sheet().Foot.y(), 320);

    // The face cannot shrink under the foot: the foot keeps its place.
    Find<QDoubleSpinBox>("DrawHeight")->setValue(200);
    // The foot stands at 320, so the request for 200 stops at 320, the smallest height that still
    // holds it.
    EXPECT_EQ(window.Drawing().FaceHeight, 320);
    EXPECT_EQ(window.Drawing().Foot.Y, 320);
    // Once centred, the foot no longer limits the face. The same request for 200 now goes through
    // and the foot moves to half of it, 100, and to 150 across the width of 300 set earlier.
    footCentred->setChecked(true);
    Find<QDoubleSpinBox>("DrawHeight")->setValue(200);
    EXPECT_EQ(window.Drawing().Foot.X, 150);
    EXPECT_EQ(window.Drawing().Foot.Y, 100);
}

TEST_F(DrawingWindowTest, NorthWallHasNoLineWhereTheSunNeverComes)
{
    // The latitude and a declination of 180, which turns the wall to the north, are entered before
    // the window opens, so the first drawing is already that of the north wall.
    Enter(Field("EdLat"), 50);
    Enter(Field("EdDekl"), 180);
    DialDrawingWindow& window = OpenDrawing();
    // The sun comes round to a north wall only early and late on summer
    // days: before 7:25 and after 16:35 at latitude 50.
    std::set<std::string> labels;
    for (const DrawnHourLine& line : window.Drawing().HourLines) {
        labels.insert(line.Label);
        // Hour and minute become decimal hours: 7:25 is about 7.42 and 16:35 about 16.58. A line
        // for 7:15 is 7.25 and passes, one for 7:30 is 7.5 and fails.
        const double time = line.Hour + line.Minute / 60.0;
        EXPECT_TRUE(time < 7.42 || time > 16.58) << line.Label;
    }
    // The other half of the check: lines inside the sunlit times must be there, since an empty
    // drawing would satisfy the loop above.
    for (const char* label : {"5:00", "7:15", "16:45", "19:00"})
        EXPECT_TRUE(labels.count(label)) << label;

    const QStringList texts = SheetTexts(window.Sheet());
    for (int hour = 8; hour <= 16; ++hour)
        EXPECT_FALSE(texts.contains(QString("%1:00").arg(hour))) << hour;
    // At noon the sun stands on the other side of this wall, so no stroke may use the pen of the
    // noon line.
    for (const SheetStroke& stroke : window.Sheet().Strokes)
        EXPECT_NE(stroke.Pen, SheetPen::Noon);
    EXPECT_TRUE(window.Drawing().Equinox.Pieces.empty()) << "no equinox sun on a north wall";

    const QString svg = Path("north.svg");
    // Replaces the file dialog, so the click below saves straight to this path without anyone to
    // answer.
    SetSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return svg; });
    Button("DrawSaveSvg")->click();
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // The angle brackets tie the match to the whole content of an element, so 15:00 cannot pass
    // for 5:00.
    EXPECT_TRUE(content.contains(">5:00<"));
    EXPECT_FALSE(content.contains(">12:00<"));
}

// One dial for the layout test: the inputs entered on the page and what the sheet must show for
// them.
struct DialCase {
    const char* Name;
    int Type;  // item of the dial-type group
    double Latitude, Declination, Inclination;
    const char* StyleLegend;  // the start of the legend's line on the style
    // Whether the letter S is expected among the labels; when false, the test requires that it is
    // absent.
    bool MarksS;
};

// GoogleTest finds this overload through the argument's type and prints the name in place of the
// raw bytes of the struct.
void PrintTo(const DialCase& c, std::ostream* os) { *os << c.Name; }

class DrawingLayoutTest : public DrawingWindowTest, public ::testing::WithParamInterface<DialCase> {};

// The labels of the drawing, on the face or beyond its edge: every text
// but the legend's and its scale bar's.
std::vector<std::pair<QRectF, QString>> DrawingLabels(const DialSheet& sheet)
{
    // Each label is paired with the rectangle it takes up, worked out from its top left corner,
    // its height and the width computed for its text and weight. The tests below compare these
    // rectangles and not rendered glyphs.
    std::vector<std::pair<QRectF, QString>> labels;
    for (const SheetText& text : sheet.Texts)
        if (!text.InLegend && text.Pen != SheetPen::Tick)
            labels.emplace_back(QRectF(text.TopLeft, QSizeF(SheetTextWidth(text.Text, text.Height, text.Bold), text.Height)),
                                text.Text);
    return labels;
}

TEST_P(DrawingLayoutTest, LabelsSitClearOfEachOtherAndOfTheLines)
{
    const DialCase& dial = GetParam();
    ChooseType(dial.Type);
    Enter(Field("EdLat"), dial.Latitude);
    Enter(Field("EdDekl"), dial.Declination);
    Enter(Field("EdInkl"), dial.Inclination);
    DialDrawingWindow& window = OpenDrawing();
    const DialSheet& sheet = window.Sheet();
    ASSERT_FALSE(window.Drawing().HourLines.empty());

    // On the face or wholly beyond its edge, never astride it.
    const auto labels = DrawingLabels(sheet);
    QStringList texts;
    for (const auto& [box, text] : labels) {
        texts << text;
        // Either the whole box is inside the face or it has no area in common with it. A label
        // lying across the outline fails both halves.
        EXPECT_TRUE(sheet.Face.contains(box) || !sheet.Face.intersects(box)) << text.toStdString();
        // Drawn has to take in the labels beyond the edge as well, because the printing test
        // relies on it for what the sheets must cover. The 1e-9 only absorbs rounding.
        EXPECT_TRUE(sheet.Drawn.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(box)) << text.toStdString();
    }
    for (const DrawnHourLine& line : window.Drawing().HourLines) {
        if (line.Minute == 0) {
            EXPECT_TRUE(texts.contains(QString::fromStdString(line.Label))) << line.Label;
        }
    }
    EXPECT_EQ(texts.contains("S"), dial.MarksS);
    EXPECT_TRUE(texts.contains("F"));
    // A marker's letter stands by its marker.
    for (const auto& [box, text] : labels)
        if (text == "F") {
            // The limit grows with the size of the letter: for one 5 mm high, its centre may be at
            // most 25 mm from the foot.
            EXPECT_LT(std::hypot(box.center().x() - sheet.Foot.x(), box.center().y() - sheet.Foot.y()),
                      3 * box.height() + 10);
        }

    // Starting k after i compares each pair once and keeps a label from being tested against
    // itself. Boxes that merely touch do not count as intersecting in QRectF.
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t k = i + 1; k < labels.size(); ++k)
            EXPECT_FALSE(labels[i].first.intersects(labels[k].first))
                << labels[i].second.toStdString() << " / " << labels[k].second.toStdString();

    // No line, the face's outline and the markers included, runs through a label.
    for (const SheetStroke& stroke : sheet.Strokes)
        for (std::size_t i = 1; i < stroke.Points.size(); ++i)
            for (const auto& [box, text] : labels) {
                // ClipSegment needs somewhere to put the clipped ends; only its result, whether
                // any of the segment lies in the box, matters here.
                Point2 from{}, to{};
                const bool crosses = ClipSegment({stroke.Points[i - 1].x(), stroke.Points[i - 1].y()},
                                                 {stroke.Points[i].x(), stroke.Points[i].y()},
                                                 {box.left(), box.top(), box.right(), box.bottom()}, from, to);
                EXPECT_FALSE(crosses) << "a line runs through " << text.toStdString();
            }

    // Searched among the placed texts and not in the legend's list of lines, so the line on the
    // style has to have reached the sheet.
    bool described = false;
    for (const SheetText& text : sheet.Texts)
        described = described || text.Text.startsWith(QString::fromUtf8(dial.StyleLegend));
    EXPECT_TRUE(described) << dial.StyleLegend;
}

// The last two cases are the special positions of the style at latitude 47.25. An inclination
// equal to the latitude makes the style parallel to the face. Turned by 180 degrees and inclined
// by 90 - 47.25 = 42.75, the face is at right angles to it.
INSTANTIATE_TEST_SUITE_P(
    Dials, DrawingLayoutTest,
    ::testing::Values(DialCase{"horizontal_north", 0, 47.25, 0, 0, "Style through the gnomon's tip, meeting", true},
                      DialCase{"horizontal_south", 0, -33.9, 0, 0, "Style through the gnomon's tip, meeting", true},
                      DialCase{"vertical_declining", 1, 47.25, -26, 90, "Style through the gnomon's tip, meeting", true},
                      DialCase{"inclining_s_off_face", 2, 47.25, -26, 57.2, "Style through the gnomon's tip, meeting",
                               false},
                      DialCase{"polar", 2, 47.25, 0, 47.25, "Style through the gnomon's tip, parallel", false},
                      DialCase{"equatorial", 2, 47.25, 180, 42.75, "Style orthogonal to the face", false}),
    [](const ::testing::TestParamInfo<DialCase>& info) { return std::string(info.param.Name); });

TEST(DialSheetSweep, EveryOrientationStaysOnItsFace)
{
    // Latitudes, declinations and inclinations at and between their limits,
    // where styles lie in the face, stand on it or point at the horizon.
    SetCurrentLanguage(Language::English);
    int sheets = 0;
    for (char type : {'h', 'v', 'i'})
        for (double latitude : {-90.0, -47.25, 0.0, 47.25, 90.0})
            for (double declination : {-180.0, -90.0, -26.0, 0.0, 90.0, 180.0})
                for (double inclination : {0.0, 30.0, 90.0, 150.0, 180.0}) {
                    // Leaves out combinations that make no sense for a type: a horizontal dial is
                    // taken only with both angles 0 and a vertical one only at inclination 90,
                    // while an inclining one takes them all.
                    if ((type == 'h' && (declination != 0 || inclination != 0)) || (type == 'v' && inclination != 90))
                        continue;
                    SCOPED_TRACE(testing::Message() << type << " lat " << latitude << " decl " << declination << " incl "
                                                    << inclination);
                    // Starts from the default dial, so the fields not swept here keep valid
                    // values.
                    DialParameters dial =
                        MakeDialParameters(DefaultDialData(), DefaultDialType, DefaultStartHour, DefaultEndHour);
                    // The position in "hvi" is the type index, the same coding as in the
                    // recalculation test.
                    dial.Type = DialTypeFromIndex(static_cast<int>(std::string("hvi").find(type)));
                    dial.Latitude = latitude;
                    dial.Declination = declination;
                    dial.Inclination = inclination;
                    DrawingOptions options;
                    options.FaceWidth = 300;
                    options.FaceHeight = 200;
                    const DialDrawing drawing = BuildDialDrawing(dial, options);
                    const DialSheet sheet = BuildDialSheet(drawing);
                    ++sheets;
                    const QRectF paper(QPointF(0, 0), sheet.Size);
                    // Widened by a millionth of a millimetre, so that a point computed to lie on
                    // the outline is not refused for rounding.
                    const QRectF face = sheet.Face.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
                    ASSERT_TRUE(std::isfinite(sheet.Size.width()) && std::isfinite(sheet.Size.height()));
                    EXPECT_LT(sheet.Size.width(), 1000) << "the legend stays short";
                    for (const SheetStroke& stroke : sheet.Strokes)
                        for (const QPointF& p : stroke.Points) {
                            // Checked before the position, so that a direction running to infinity
                            // is reported as such and not as a point off the paper.
                            ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
                            EXPECT_TRUE(paper.contains(p));
                            // Markers, the scale bar and its ticks may lie outside the face;
                            // strokes of the other pens must have been clipped to it.
                            if (stroke.Pen != SheetPen::Marker && stroke.Pen != SheetPen::ScaleBar &&
                                stroke.Pen != SheetPen::Tick) {
                                EXPECT_TRUE(face.contains(p)) << int(stroke.Pen);
                            }
                        }
                    for (const SheetText& text : sheet.Texts)
                        EXPECT_TRUE(paper.contains(text.TopLeft)) << text.Text.toStdString();
                }
    // Five latitudes for the horizontal dial, 5 x 6 = 30 for the vertical and 5 x 6 x 5 = 150 for
    // the inclining one. The sum shows that the filter above let through neither more nor fewer
    // than meant.
    EXPECT_EQ(sheets, 5 + 30 + 150);
}

// The paper as chosen in the print dialog and the face to print on it. The orientation is only the
// user's choice; the print may lay the paper the other way.
struct PaperCase {
    const char* Name;
    QPageSize::PageSizeId Size;
    QPageLayout::Orientation Orientation;
    double Margin;  // mm
    double FaceWidth, FaceHeight;
    int Sheets = 0;  // printed sheets expected, 0: not fixed
};

void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.Name; }

// The legend stands whole on one printed sheet, inside the part that sheet
// prints, and every sheet carries part of the drawing.
void ExpectLegendWholeOnOneSheetAndNoEmptySheet(const QString& pdf, const DialSheet& sheet, const SheetTiling& tiling,
                                                double margin)
{
    const std::vector<PdfWord> words = ReadWords(pdf);
    // A set of pages, so it is the number of sheets that counts and not how often the word occurs
    // on one of them. The word looked for is the last of the title, "drawing" in English.
    std::set<int> titlePages;
    const QString titleWord = sheet.Title.split(' ').last();
    for (const PdfWord& w : words)
        if (w.Text == titleWord)
            titlePages.insert(w.Page);
    // A failed ASSERT returns only from this helper, which is why it has to be void; the calling
    // test goes on. The dereference of begin() below depends on the set not being empty.
    ASSERT_EQ(titlePages.size(), 1u) << "the title once: " << titleWord.toStdString();
    const int page = *titlePages.begin();
    // Where the tile lies on its paper, in millimetres. The tiling counts in tenths of a
    // millimetre from the corner of the printable area, hence the division by 10 and the added
    // margin.
    const QRectF part(margin + tiling.Left / 10.0, margin + tiling.Top / 10.0, tiling.Width / 10.0, tiling.Height / 10.0);
    std::multiset<QString> onPage;
    // Only words that lie wholly inside the printed part count, with half a millimetre to spare. A
    // legend word cut at the edge is therefore missing from the set.
    for (const PdfWord& w : words)
        if (w.Page == page && part.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.Box))
            onPage.insert(w.Text);
    for (const LegendLine& line : sheet.Legend)
        for (const QString& word : line.Text.split(' ', Qt::SkipEmptyParts)) {
            EXPECT_TRUE(onPage.count(word)) << word.toStdString() << " of " << line.Text.toStdString();
        }

    const int pages = ReadPdfInfo(pdf).Pages;
    for (int p = 1; p <= pages; ++p) {
        // The rendered page has ten pixels to the millimetre, which is why positions in
        // millimetres are multiplied by 10 below.
        const QImage image = RenderPage(pdf, p, QFileInfo(pdf).path() + QString("/check-%1").arg(p));
        int dark = 0;
        // The scan stays 5 pixels, half a millimetre, inside the part, so marks along its edge do
        // not make an empty sheet look used. Steps of 2 look at one pixel in four.
        for (int y = static_cast<int>(part.top() * 10) + 5; y < static_cast<int>(part.bottom() * 10) - 5; y += 2)
            for (int x = static_cast<int>(part.left() * 10) + 5; x < static_cast<int>(part.right() * 10) - 5; x += 2)
                dark += Dark(image, x, y);
        EXPECT_GT(dark, 100) << "sheet " << p << " of " << pages;
    }
}

class DrawingPrintTest : public DrawingWindowTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(DrawingPrintTest, PrintsAtFullSizeOverJoinableSheets)
{
    const PaperCase& paper = GetParam();
    DialDrawingWindow& window = OpenDrawing();
    DrawingOptions options = window.Options();
    options.FaceWidth = paper.FaceWidth;
    options.FaceHeight = paper.FaceHeight;
    window.SetOptions(options);

    const QString pdf = Path(QString(paper.Name) + ".pdf");
    // Stands in for the print dialog: it sets the printer as a user would, sends the output to a
    // PDF and returns true for accepted.
    SetPrinterDialogRunner([&](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(paper.Size));
        printer.setPageOrientation(paper.Orientation);
        printer.setPageMargins(QMarginsF(paper.Margin, paper.Margin, paper.Margin, paper.Margin),
                               QPageLayout::Millimeter);
        return true;
    });
    Button("DrawPrint")->click();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(questions.empty());

    // The paper lies the way that needs fewer sheets, and lies back as
    // chosen for the prints that follow.
    const DialSheet printed = BuildDialSheet(window.Drawing(), false);
    // Read after the print has run, so it shows the state that the next print will start from. How
    // the paper really lay is taken from the page size in the PDF.
    const QPageLayout layout = CurrentPrinter().pageLayout();
    EXPECT_EQ(layout.orientation(), paper.Orientation);
    const PdfInfo pages = ReadPdfInfo(pdf);
    const QPageLayout::Orientation lay =
        pages.Width > pages.Height ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QPageLayout::Orientation other = lay == QPageLayout::Portrait ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The printable area for one way of laying the paper, as width and height in whole tenths of a
    // millimetre. Rounding down keeps a tile from being wider than the paper can print: 189.97 mm
    // becomes 1899.
    const auto printableArea = [&layout](QPageLayout::Orientation orientation) {
        QPageLayout turned = layout;
        turned.setOrientation(orientation);
        const QRectF area = turned.paintRect(QPageLayout::Millimeter);
        return std::array{static_cast<int>(std::floor(area.width() * 10)),
                          static_cast<int>(std::floor(area.height() * 10))};
    };
    const auto printable = printableArea(lay);
    const auto turned = printableArea(other);
    const int sheetsTurned = TileSheet(printed, turned[0], turned[1]).Sheets();
    // A tie must keep the user's choice. If the paper lies as chosen, an equal count is enough; if
    // it was turned, turning must really have saved a sheet.
    if (lay == paper.Orientation) {
        EXPECT_LE(TileSheet(printed, printable[0], printable[1]).Sheets(), sheetsTurned);
    } else {
        EXPECT_LT(TileSheet(printed, printable[0], printable[1]).Sheets(), sheetsTurned);
    }

    // As few sheets as cover the face with the rim of its outline and the
    // hour numbers beyond its edge; the legend goes where they leave room,
    // or on one sheet more.
    const SheetTiling tiling = TileSheet(printed, printable[0], printable[1]);
    EXPECT_TRUE(tiling.Covered.contains(printed.Face.adjusted(-0.5, -0.5, 0.5, 0.5)));
    EXPECT_TRUE(tiling.Covered.contains(printed.Drawn));
    EXPECT_LT(tiling.Covered.width(), printed.Drawn.width() + 10);
    // Together these lines say that the grid is as small as it can be. Covered is in millimetres
    // and tiles are in tenths: for 400 mm and tiles of 1900, three columns give 5700 >= 4000 while
    // two give 3800 < 4000.
    EXPECT_GE(tiling.Columns * tiling.Width, tiling.Covered.width() * 10);
    EXPECT_LT((tiling.Columns - 1) * tiling.Width, tiling.Covered.width() * 10);
    EXPECT_GE(tiling.Rows * tiling.Height, tiling.Covered.height() * 10);
    EXPECT_LT((tiling.Rows - 1) * tiling.Height, tiling.Covered.height() * 10);
    const PdfInfo info = ReadPdfInfo(pdf);
    // Sheets() is compared with the real page count, so tiles the tiling leaves out must not have
    // been printed either.
    EXPECT_EQ(info.Pages, tiling.Sheets());
    EXPECT_GT(info.Pages, 1);
    if (paper.Sheets > 0) {
        EXPECT_EQ(info.Pages, paper.Sheets);
    }
    ExpectLegendWholeOnOneSheetAndNoEmptySheet(pdf, printed, tiling, paper.Margin);

    // Joined at their cut lines, the sheets of a row give the face its
    // width.
    {
        // Some tiles may be left unprinted, so the test looks for a row whose first and last tiles
        // both exist; the outline of the face can only be measured across such a row.
        int row = 0;
        while (row < tiling.Rows && !(tiling.IsPrinted(row, 0) && tiling.IsPrinted(row, tiling.Columns - 1)))
            ++row;
        ASSERT_LT(row, tiling.Rows) << "a row printed from edge to edge";
        const std::vector<double> left =
            VerticalLines(RenderPage(pdf, tiling.SheetOf(row, 0), Path("first")), 500);
        const std::vector<double> right =
            VerticalLines(RenderPage(pdf, tiling.SheetOf(row, tiling.Columns - 1), Path("last")), 500);
        ASSERT_FALSE(left.empty());
        ASSERT_FALSE(right.empty());
        // Every column before the last adds one full tile. The margin is the same on both pages
        // and cancels out: with three columns of 1900, a left line at 150 and a right one at 350,
        // this is (3800 + 200) / 10 = 400 mm.
        const double joined = ((tiling.Columns - 1) * tiling.Width + right.back() - left.front()) / 10.0;
        EXPECT_NEAR(joined, paper.FaceWidth, 0.5);
    }

    // Each sheet's scale bar measures 100 mm on paper.
    for (int page : {1, info.Pages}) {
        SCOPED_TRACE(page);
        const QImage image = RenderPage(pdf, page, Path(QString("%1-%2").arg(paper.Name).arg(page)));
        const std::vector<double> bars = ScaleBarLengths(image);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_NEAR(bars[0], 100.0, 0.5);
        // The cut can only be checked on a first page that holds the top left tile and has a
        // neighbour to its right.
        if (page == 1 && tiling.IsPrinted(0, 0) && tiling.Columns > 1) {
            // The drawing stops at the cut line: the margin beside it is blank
            // although the face runs on to the next sheet.
            const int margin = static_cast<int>(std::lround(paper.Margin * 10));
            // The right-hand cut line in pixels. Margin, Left and Width are all in tenths of a
            // millimetre, which is also the size of a pixel.
            const int cutX = margin + tiling.Left + tiling.Width;
            int spilled = 0;
            // The strip looked at runs from 0.3 to 6 mm beyond the cut line, so it fits in the
            // smallest margin among the cases, 6 mm. The 10 mm at either end are left out.
            for (int y = margin + tiling.Top + 100; y < margin + tiling.Top + tiling.Height - 100; ++y)
                for (int x = cutX + 3; x < cutX + 60; ++x)
                    spilled += Dark(image, x, y);
            EXPECT_EQ(spilled, 0);
            // The counterpart to the blank strip: without it, a drawing that ended well before the
            // cut line would pass as well.
            int inside = 0;
            for (int y = margin + tiling.Top; y < margin + tiling.Top + tiling.Height; ++y)
                for (int x = cutX - 60; x < cutX - 3; ++x)
                    inside += Dark(image, x, y);
            EXPECT_GT(inside, 0) << "the drawing reaches the cut line";
        }
    }
}

// The first three cases leave the sheet count at 0 and are judged by the tiling alone. Only the
// last one fixes it, at 4 x 2 + 1 = 9.
INSTANTIATE_TEST_SUITE_P(Papers, DrawingPrintTest,
                         ::testing::Values(PaperCase{"a4_portrait", QPageSize::A4, QPageLayout::Portrait, 10, 400, 400},
                                           PaperCase{"letter_landscape", QPageSize::Letter, QPageLayout::Landscape, 6,
                                                     700, 250},
                                           PaperCase{"a3_portrait", QPageSize::A3, QPageLayout::Portrait, 15, 300,
                                                     600},
                                           // A wall of 600 x 450 mm on A4 took 12 sheets, 4 of them
                                           // blank or with cut pieces of the legend; the face with
                                           // the hour numbers beyond its edges needs 4 x 2, and the
                                           // legend, with no room left below them, one more.
                                           PaperCase{"a4_wall", QPageSize::A4, QPageLayout::Portrait, 10, 600, 450,
                                                     9}),
                         [](const ::testing::TestParamInfo<PaperCase>& info) { return std::string(info.param.Name); });

// A wall of several metres takes hundreds of sheets: the print asks first,
// with the count, and answered No prints nothing.
TEST_F(DrawingWindowTest, PrintOfManySheetsAsksFirst)
{
    DialDrawingWindow& window = OpenDrawing();
    DrawingOptions options = window.Options();
    options.FaceWidth = 3000;
    options.FaceHeight = 2000;
    window.SetOptions(options);
    const QString pdf = Path("wall.pdf");
    SetPrinterDialogRunner([&](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        return true;
    });
    // The fixture answers the question with No. The dialog itself was accepted, so only this
    // answer can keep the file from being written.
    yesNoAnswer = false;
    Button("DrawPrint")->click();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(questions.size(), 1u);

    // The count of the paper laid the way that needs fewer sheets.
    int sheets = 1 << 30;
    for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        QPageLayout layout = CurrentPrinter().pageLayout();
        layout.setOrientation(orientation);
        const QRectF area = layout.paintRect(QPageLayout::Millimeter);
        sheets = std::min(sheets, SheetCount(BuildDialSheet(window.Drawing(), false),
                                             static_cast<int>(std::floor(area.width() * 10)),
                                             static_cast<int>(std::floor(area.height() * 10))));
    }
    // Makes sure that the case is really above the threshold; otherwise the question would prove
    // nothing about it.
    ASSERT_GT(sheets, ManySheets);
    EXPECT_EQ(questions[0].Text,
              "The full-size drawing takes " + std::to_string(sheets) + " sheets of A4. Print them all?");
    EXPECT_EQ(questions[0].Yes, "Print");
    EXPECT_EQ(questions[0].No, "Cancel");
}

TEST_F(DrawingWindowTest, CancelledPrintDialogPrintsNothing)
{
    OpenDrawing();
    const QString pdf = Path("cancelled.pdf");
    // The runner points the printer at a file before it refuses, so a print that ignored the
    // refusal would leave that file behind.
    SetPrinterDialogRunner([&](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return false;
    });
    Button("DrawPrint")->click();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(messages.empty());
}

TEST_F(DrawingWindowTest, PdfIsOnePageOfTheDrawingsSizeAtFullScale)
{
    DialDrawingWindow& window = OpenDrawing();
    const QString pdf = Path("dial.pdf");
    // Filled in by the chooser while the click runs, and looked at afterwards.
    QString caption, suggested, filter;
    SetSaveFileChooser([&](QWidget*, const QString& c, const QString& s, const QString& f) {
        caption = c;
        suggested = s;
        filter = f;
        return pdf;
    });
    Button("DrawSavePdf")->click();
    EXPECT_EQ(caption, "Save as PDF");
    EXPECT_TRUE(suggested.endsWith(".pdf"));
    EXPECT_EQ(filter, "PDF files (*.pdf)");
    EXPECT_TRUE(messages.empty());

    const PdfInfo info = ReadPdfInfo(pdf);
    EXPECT_EQ(info.Pages, 1);
    // The page takes the size of the sheet itself, in millimetres, so nothing is tiled or fitted
    // to a paper format.
    EXPECT_NEAR(info.Width, window.Sheet().Size.width(), 0.2);
    EXPECT_NEAR(info.Height, window.Sheet().Size.height(), 0.2);
    // The page size alone does not prove the scale, since the content could be shrunk within it.
    // The bar is therefore measured on the rendered page.
    const std::vector<double> bars = ScaleBarLengths(RenderPage(pdf, 1, Path("dial")));
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(bars[0], 100.0, 0.5);
}

TEST_F(DrawingWindowTest, SvgIsInMillimetres)
{
    Enter(Field("EdDekl"), 35);
    DialDrawingWindow& window = OpenDrawing();
    DrawingOptions options = window.Options();
    // A width and height that differ clearly from each other, so swapped sides would show in the
    // size and in the corners below.
    options.FaceWidth = 520;
    options.FaceHeight = 310;
    window.SetOptions(options);
    const QString svg = Path("dial");  // the suffix is added
    SetSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return svg; });
    Button("DrawSaveSvg")->click();
    EXPECT_TRUE(messages.empty());

    QFile file(svg + ".svg");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    ASSERT_TRUE(xml.readNextStartElement());
    ASSERT_EQ(xml.name(), QStringLiteral("svg"));
    const QString width = xml.attributes().value("width").toString();
    const QString height = xml.attributes().value("height").toString();
    ASSERT_TRUE(width.endsWith("mm")) << width.toStdString();
    ASSERT_TRUE(height.endsWith("mm")) << height.toStdString();
    const QSizeF size = window.Sheet().Size;
    // chopped(2) takes off the "mm" before the number is read.
    EXPECT_NEAR(width.chopped(2).toDouble(), size.width(), 0.06);
    EXPECT_NEAR(height.chopped(2).toDouble(), size.height(), 0.06);
    const QStringList viewBox = xml.attributes().value("viewBox").toString().split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(viewBox.size(), 4);
    EXPECT_EQ(viewBox[0].toDouble(), 0);
    EXPECT_EQ(viewBox[1].toDouble(), 0);
    // With the origin at 0, 0 and a view box as large as the size in millimetres, one unit in the
    // file is one millimetre on paper. The coordinates below can then be compared with the sheet
    // directly.
    EXPECT_NEAR(viewBox[2].toDouble(), width.chopped(2).toDouble(), 1e-6);
    EXPECT_NEAR(viewBox[3].toDouble(), height.chopped(2).toDouble(), 1e-6);

    // The face's outline is drawn in millimetres: its corners are the face's.
    const QRectF face = window.Sheet().Face;
    bool outline = false;
    int texts = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QStringLiteral("text"))
            ++texts;
        if (xml.name() != QStringLiteral("polyline"))
            continue;
        const QStringList points = xml.attributes().value("points").toString().split(' ', Qt::SkipEmptyParts);
        // The outline is a closed rectangle written as five points, the last returning to the
        // first; polylines of another length cannot be it.
        if (points.size() != 5)
            continue;
        std::vector<QPointF> corners;
        for (const QString& point : points)
            corners.emplace_back(point.section(',', 0, 0).toDouble(), point.section(',', 1, 1).toDouble());
        const auto near = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 0.01; };
        // Only the four different corners are compared, clockwise from the top left. Other strokes
        // of five points may occur, so one match is enough.
        outline = outline || (near(corners[0], face.topLeft()) && near(corners[1], face.topRight()) &&
                              near(corners[2], face.bottomRight()) && near(corners[3], face.bottomLeft()));
    }
    // atEnd() also becomes true when the reader meets an error, so the loop may have stopped
    // early; this tells a complete file from a broken one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(outline);
    EXPECT_EQ(texts, static_cast<int>(window.Sheet().Texts.size()));
    EXPECT_NEAR(face.width(), 520, 1e-9);

    // A second reader that shares no code with the checks above: Qt's own renderer must accept the
    // file and find the same width.
    QSvgRenderer renderer(svg + ".svg");
    EXPECT_TRUE(renderer.isValid());
    EXPECT_NEAR(renderer.viewBoxF().width(), size.width(), 0.06);
}

struct SaveCase {
    const char* Name;  // the suffix
    const char* Button;  // its object name
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.Name; }

class DrawingSaveTest : public DrawingWindowTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(DrawingSaveTest, CancelSavesNothingAndAFailureIsReported)
{
    DialDrawingWindow& window = OpenDrawing();
    QPushButton* button = Button(GetParam().Button);
    int asked = 0;
    // Answers the file dialog without a path, as a cancel does. The window must ask once, pass
    // itself as the parent and stay silent.
    SetSaveFileChooser([&](QWidget* parent, const QString&, const QString&, const QString&) {
        ++asked;
        EXPECT_EQ(parent, &window);
        return QString();
    });
    button->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(messages.empty());

    for (const bool german : {false, true}) {
        SCOPED_TRACE(german);
        (german ? Action("GErman1") : Action("English1"))->trigger();
        // Cleared for each language, so the single message expected below comes from this click.
        messages.clear();
        // The folders in this path do not exist, so opening the file fails and the way a failure
        // is reported can be seen.
        const QString missing = Path(QString("missing/folder/dial.") + GetParam().Name);
        SetSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return missing; });
        button->click();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].icon, MsgIcon::Error);
        EXPECT_EQ(messages[0].caption, german ? "Gnolvane  -  Fehler!" : "Gnolvane - Error!");
        const std::string expected = german ? "Die Datei " + missing.toStdString() + " konnte nicht geschrieben werden!"
                                            : "Could not write the file " + missing.toStdString() + "!";
        EXPECT_EQ(messages[0].text, expected);
        EXPECT_FALSE(QFile::exists(missing));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, DrawingSaveTest,
                         ::testing::Values(SaveCase{"pdf", "DrawSavePdf"},
                                           SaveCase{"svg", "DrawSaveSvg"},
                                           SaveCase{"dxf", "DrawSaveDxf"}),
                         [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.Name); });

TEST_F(DrawingWindowTest, ClosingTheMainWindowTakesTheDrawingAlong)
{
    // A QPointer turns null when its object is destroyed, so the last line can ask whether the
    // window is gone; a plain pointer would be left dangling.
    QPointer<DialDrawingWindow> window = &OpenDrawing();
    // With this attribute set, Qt would count the drawing among the windows whose closing decides
    // when the application quits.
    EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose));
    // Closing only hides the window. The click that follows has to bring back the same object,
    // which is how the inputs outlive it.
    window->close();
    Button("BitBtnDraw")->click();
    EXPECT_EQ(DrawingWindow(), window.data()) << "reopening keeps the window and its inputs";
    EXPECT_TRUE(window->isVisible());
    // No events are processed between this and the check, so the window must be destroyed together
    // with the form and not by a deferred delete.
    form.reset();
    EXPECT_TRUE(window.isNull());
}

} // namespace
