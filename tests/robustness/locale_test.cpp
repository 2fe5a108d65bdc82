// Number texts never depend on the user's locale. A Qt program runs in the
// locale of the desktop (QApplication calls setlocale(LC_ALL, "")), and a
// German desktop reads "47.25" as 47 with the C library's strtod: the
// field fuzzer found this. The locale is built here with localedef, since
// machines without a desktop have none.
#include "tests/support/window_fixture.h"

#include "core/number_text.h"
#include "gui/hour_lines/dial_sheet.h"
#include "gui/hour_lines/sheet_dxf.h"
#include "printing/coordinate_list.h"
#include "tests/support/comma_locale.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>



TEST(NumberTextLocale, ReadAndWrittenWithAPointUnderACommaLocale)
{
    // Held for the whole test, so reading and writing both happen under the comma locale.
    CommaLocale locale;
    if (!locale.Active())
        GTEST_SKIP() << "localedef cannot build de_DE.UTF-8 here";
    const struct {
        const char* text;
        double value;
    } cases[] = {{"47.25", 47.25}, {"-9.59", -9.59}, {".5", 0.5}, {"5.", 5}, {"1.5e2", 150}, {"  -0.001", -0.001}};
    // A missing digit on one side of the point, an exponent and leading blanks must all be read in
    // full. The value starts at 0, which no row expects, so a result left unwritten would not
    // pass.
    for (const auto& c : cases) {
        double value = 0;
        EXPECT_EQ(ParseNumber(c.text, value), NumberParse::Ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // ParseNumber itself takes no comma and on a syntax error leaves the value untouched: the 7
    // must survive, and neither 1 nor 1.5 may appear.
    double value = 7;
    EXPECT_EQ(ParseNumber("1,5", value), NumberParse::Syntax);
    EXPECT_EQ(value, 7);
    // Right-aligned: "47.250" has 6 characters and gets 2 blanks to fill width 8; 123.45678 rounds
    // to 123.4568, 8 characters, with 1 blank for width 9.
    EXPECT_EQ(FormatFixed(8, 3, 47.25), "  47.250");
    EXPECT_EQ(FormatFixed(9, 4, 123.45678), " 123.4568");
}

using NumberFieldLocale = WindowTest;

TEST_F(NumberFieldLocale, FieldsStoreTheTypedDecimalsUnderACommaLocale)
{
    CommaLocale locale;
    if (!locale.Active())
        GTEST_SKIP() << "localedef cannot build de_DE.UTF-8 here";
    Field("EdLat")->setText("47.75");
    // The exit handler is called directly: it must store the number and write it back with four
    // decimals. Reading that stopped at the point would store 47.
    form->TabM4->EdExit4(Field("EdLat"));
    EXPECT_EQ(form->Session().Inputs().DialData.Latitude, 47.75);
    EXPECT_EQ(Field("EdLat")->text().toStdString(), " 47.7500");

    ShowPage(form->TabM1);
    Field("EWi1")->setText("-59.25");
    form->TabM1->EdExit(Field("EWi1"));
    EXPECT_EQ(form->Session().Inputs().DialData.A1, -59.25);
    EXPECT_TRUE(messages.empty());
}

TEST(FileLocale, DxfAndCsvWriteNumbersWithAPointUnderACommaLocale)
{
    CommaLocale locale;
    if (!locale.Active())
        GTEST_SKIP() << "localedef cannot build de_DE.UTF-8 here";
    const DialDrawing drawing = BuildDialDrawing(
        MakeDialParameters(DefaultDialData(), DefaultDialType, DefaultStartHour, DefaultEndHour), DrawingOptions{});
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString dxf = folder.filePath("dial.dxf");
    ASSERT_TRUE(SaveSheetDxf(BuildDialSheet(drawing), dxf));
    QFile file(dxf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Group codes 10 to 59 carry coordinates, heights and angles.
    const QStringList lines = QString::fromLatin1(file.readAll()).split('\n');
    const QRegularExpression number(R"(^-?\d+(\.\d+)?$)");
    int numbers = 0;
    // A DXF file alternates a line with the group code and a line with its value, hence the step
    // of 2. The bound on i + 1 keeps a last line without a partner from being taken for a pair.
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        const int code = lines[i].trimmed().toInt();
        if (code < 10 || code > 59)
            continue;
        EXPECT_TRUE(number.match(lines[i + 1].trimmed()).hasMatch()) << lines[i + 1].toStdString();
        ++numbers;
    }
    // Without this count a file with no codes in the range would pass.
    EXPECT_GT(numbers, 1000);

    const std::string csv = CoordinateCsv(BuildCoordinateList(drawing, Language::German));
    // Only the last two columns are matched, each with a point and one decimal: ",12.5,-3.0"
    // passes, ",12,5,-3,0" does not.
    const QRegularExpression row(R"(,-?\d+\.\d,-?\d+\.\d$)");
    const QStringList rows = QString::fromStdString(csv).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_GT(rows.size(), 10);
    for (int r = 1; r < rows.size(); ++r)
        EXPECT_TRUE(row.match(rows[r]).hasMatch()) << rows[r].toStdString();
}
