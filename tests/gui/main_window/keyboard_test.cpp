// The program worked with the keyboard alone, as by a user who cannot use a
// mouse: a wall measured and its declination applied, the dial drawn and
// saved, the document saved, and a dial reconstructed from many lines. Not
// one mouse event; the file dialogs are answered by the test's chooser.
#include "tests/gui/measure/shadow_readings.h"
#include "tests/support/keyboard.h"
#include "tests/support/window_fixture.h"

#include "gui/shared/file_choosers.h"
#include "reconstruction/many_lines_fit.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class KeyboardOnlyTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        previousChooser_ = SetSaveFileChooser([this](QWidget*, const QString&, const QString&, const QString&) {
            return saveName_;
        });
    }

    void TearDown() override
    {
        SetSaveFileChooser(previousChooser_);
        WindowTest::TearDown();
    }

    QString Path(const char* name) const { return dir_.filePath(name); }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Tab until `widget` has the focus.
    static bool TabTo(QWidget* widget)
    {
        return PressUntil(Qt::Key_Tab, [widget] { return Focused() == widget; });
    }

    QTemporaryDir dir_;
    QString saveName_;
    SaveFileChooser previousChooser_;
};

TEST_F(KeyboardOnlyTest, MeasureApplyDrawSaveAndReconstructWithoutTheMouse)
{
    ASSERT_TRUE(Activate(*form));
    // From the start page to the hour lines.
    ASSERT_TRUE(PressUntil(Qt::Key_Tab, [&] { return Pages()->currentWidget() == form->TabM4; }, 6,
                           Qt::ControlModifier));

    // The measurement window, from the button beside the declination.
    ASSERT_TRUE(TabTo(Button("BitBtnMeasure")));
    Press(Qt::Key_Space);
    WallMeasureWindow* window = MeasureWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Activate(*window));
    // Four board readings of a wall of declination -12.5 at the page's
    // place, the clock on summer time.
    ASSERT_TRUE(TabTo(Field("MeasUtcOffset")));
    TypeKeys("2");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), Choice("MeasMethod"));
    Press(Qt::Key_Tab);
    const WallSite site{DefaultDialData().Latitude, DefaultDialData().Longitude, "2025-05-12"};
    for (const char* time : {"10:30", "11:00", "11:30", "12:00"}) {
        TypeKeys(site.Date);
        Press(Qt::Key_Tab);
        TypeKeys(time);
        Press(Qt::Key_Tab);
        TypeKeys(BoardBeta(site, time, 2, -12.5));
        Press(Qt::Key_Tab);
    }
    ASSERT_TRUE(messages.empty()) << messages.front().text;
    EXPECT_EQ(Text(Label("MeasDeclination")), "-12.50 ± 0.00 deg   (readings used: 4 of 4)");
    // Out of the table, past the empty row, to "Use this declination".
    ASSERT_TRUE(TabTo(Button("MeasApply")));
    Press(Qt::Key_Space);
    EXPECT_EQ(Text(Field("EdDekl")), "-12.5000");
    EXPECT_EQ(form->Session().Inputs().DialData.Declination, -12.5);
    ASSERT_TRUE(TabTo(Button("MeasHelp"))) << "Print... and Help are reached too";

    // The dial drawn and saved as PDF.
    ASSERT_TRUE(Activate(*form));
    ASSERT_TRUE(TabTo(Button("BitBtnDraw")));
    Press(Qt::Key_Space);
    DialDrawingWindow* drawing = DrawingWindow();
    ASSERT_NE(drawing, nullptr);
    ASSERT_TRUE(Activate(*drawing));
    ASSERT_TRUE(TabTo(Button("DrawSavePdf")));
    saveName_ = Path("dial.pdf");
    Press(Qt::Key_Space);
    EXPECT_TRUE(Read(saveName_).startsWith("%PDF"));

    // The document, with the measurement's readings and place.
    ASSERT_TRUE(Activate(*form));
    saveName_ = Path("wall.dial");
    Press(Qt::Key_S, Qt::ControlModifier);
    const QJsonObject parts = QJsonDocument::fromJson(Read(saveName_)).object().value("parts").toObject();
    EXPECT_EQ(parts.value("hourLines").toObject().value("declination").toDouble(), -12.5);
    const QJsonObject wall = parts.value("wallMeasurement").toObject();
    EXPECT_EQ(wall.value("readings").toArray().size(), 4);
    EXPECT_EQ(wall.value("readings").toArray()[2].toObject().value("time").toString(), "11:30");
    EXPECT_EQ(wall.value("latitude").toDouble(), site.Latitude);
    EXPECT_EQ(wall.value("utcOffset").toString(), "2");

    // A fourth line of the start lines' dial typed into the many lines.
    ASSERT_TRUE(PressUntil(Qt::Key_Tab, [&] { return Pages()->currentWidget() == form->TabM5; }, 6,
                           Qt::ControlModifier));
    InputTable* lines = Find<InputTable>("LsqLines");
    ASSERT_TRUE(TabTo(lines));
    EXPECT_EQ(lines->currentRow(), 0);
    for (int row = 0; row < 3; ++row)
        Press(Qt::Key_Down);
    TypeKeys("15");
    Press(Qt::Key_Tab);
    TypeKeys(QString::fromStdString(FormatFixed(0, 4, ModelLineAngle(15, -20, 50, -7))));
    Press(Qt::Key_Tab);
    ASSERT_TRUE(messages.empty()) << messages.front().text;
    ASSERT_TRUE(TabTo(Button("LsqCalculate")));
    Press(Qt::Key_Space);
    EXPECT_EQ(Text(Label("LsqDeclination")), "  -20.00 ± 0.00 deg");
    EXPECT_EQ(Text(Label("LsqLatitude")), "   50.00 ± 0.00 deg");
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), Button("LsqApply"));
    questions.clear();
    yesNoAnswer = true;  // the measured wall is replaced by the fitted one
    Press(Qt::Key_Space);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(Pages()->currentWidget(), form->TabM4);
    EXPECT_EQ(Text(Field("EdDekl")), "-20.0000");
    EXPECT_TRUE(messages.empty()) << messages.front().text;
}

} // namespace
