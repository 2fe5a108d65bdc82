// Saving onto a file that exists, as a user does it: a dial document with
// Save As, the hour-line table as CSV, the drawing as PDF, SVG and DXF and
// its coordinates as CSV, the name typed with and without its suffix. The
// question comes before anything is written; No keeps the old file byte
// for byte. A write that fails leaves the old file whole.
#include "tests/gui/documents/document_fixture.h"

#include "gui/shared/file_writing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <functional>

namespace {

struct SaveCase {
    const char* Name;
    const char* Suffix;
    // How the file is saved, as from the menu or the window's button.
    std::function<void(DocumentTest&)> Save;
    // The first bytes of what the program writes.
    const char* Start;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.Name; }

class ReplaceTest : public DocumentTest, public ::testing::WithParamInterface<SaveCase> {
public:
    void Trigger(const char* action) { Action(action)->trigger(); }
    void Click(const char* button) { Button(button)->click(); }
    void OnHourLinePage()
    {
        ShowPage(form->TabM4);
        Button("BitBtnCalc")->click();
    }
    void FromDrawing(const char* button)
    {
        OnHourLinePage();
        Button("BitBtnDraw")->click();
        Button(button)->click();
    }

protected:
    QStringList FilesInFolder() const { return QDir(QFileInfo(Path("x")).absolutePath()).entryList(QDir::Files); }
};

const QByteArray OldBytes("the old file\n\0\x01\xff", 16);

const SaveCase SaveCases[] = {
    {"Document", "dial", [](DocumentTest& t) { static_cast<ReplaceTest&>(t).Trigger("SaveAs1"); }, "{"},
    {"HourLineTable", "csv",
     [](DocumentTest& t) {
         auto& test = static_cast<ReplaceTest&>(t);
         test.OnHourLinePage();
         test.Trigger("SaveCsv1");
     },
     "Time [hh;mm]"},
    {"DrawingPdf", "pdf", [](DocumentTest& t) { static_cast<ReplaceTest&>(t).FromDrawing("DrawSavePdf"); }, "%PDF"},
    {"DrawingSvg", "svg", [](DocumentTest& t) { static_cast<ReplaceTest&>(t).FromDrawing("DrawSaveSvg"); }, "<?xml"},
    {"DrawingDxf", "dxf", [](DocumentTest& t) { static_cast<ReplaceTest&>(t).FromDrawing("DrawSaveDxf"); }, "999\n"},
    {"Coordinates", "csv",
     [](DocumentTest& t) {
         auto& test = static_cast<ReplaceTest&>(t);
         test.FromDrawing("DrawCoordinates");
         test.Click("CoordSaveCsv");
     },
     "Line,"},
};

TEST_P(ReplaceTest, AFileThatExistsIsReplacedOnlyAfterTheQuestion)
{
    const SaveCase& c = GetParam();
    const QString existing = Write(QString("old.") + c.Suffix, OldBytes);
    for (const QString& typed : {Path("old"), existing}) {
        SCOPED_TRACE(typed.toStdString());
        saveName = typed;
        questions.clear();
        yesNoAnswer = false;
        c.Save(*this);
        ASSERT_EQ(questions.size(), 1u) << "asked before the file is replaced";
        EXPECT_EQ(questions[0].Text,
                  "The file " + QDir::toNativeSeparators(existing).toStdString() + " already exists.\n\rReplace it?");
        EXPECT_EQ(questions[0].Yes, "Replace");
        EXPECT_EQ(questions[0].No, "Keep it");
        EXPECT_EQ(Read(existing), OldBytes) << "No keeps the old file";
        EXPECT_EQ(FilesInFolder(), QStringList{QFileInfo(existing).fileName()}) << "and writes nothing beside it";
        EXPECT_TRUE(messages.empty());
    }

    yesNoAnswer = true;
    c.Save(*this);
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_TRUE(Read(existing).startsWith(c.Start)) << Read(existing).left(40).toStdString();
    EXPECT_EQ(FilesInFolder(), QStringList{QFileInfo(existing).fileName()});
    EXPECT_TRUE(messages.empty());
}

TEST_P(ReplaceTest, ANewFileIsWrittenWithoutAQuestion)
{
    const SaveCase& c = GetParam();
    saveName = Path("new");
    c.Save(*this);
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(Read(Path(QString("new.") + c.Suffix)).startsWith(c.Start));
    EXPECT_TRUE(messages.empty());
}

TEST_P(ReplaceTest, ANameThatIsAFolderIsReportedAndTheFolderKept)
{
    const SaveCase& c = GetParam();
    const QString folder = Path(QString("taken.") + c.Suffix);
    ASSERT_TRUE(QDir().mkpath(folder + "/inside"));
    saveName = folder;
    c.Save(*this);
    EXPECT_TRUE(questions.empty()) << "there is no file to replace";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, MsgIcon::Error);
    EXPECT_NE(messages[0].text.find(QDir::toNativeSeparators(folder).toStdString()), std::string::npos)
        << messages[0].text;
    EXPECT_TRUE(QFileInfo(folder + "/inside").isDir());
    EXPECT_TRUE(FilesInFolder().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, ReplaceTest, ::testing::ValuesIn(SaveCases),
                         [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.Name); });

// The writers that need a file name of their own write to a temporary one:
// when they fail half-way, the file named is as it was.
TEST_F(DocumentTest, AWriterThatFailsHalfWayLeavesTheOldFileWhole)
{
    const QString existing = Write("drawing.dxf", OldBytes);
    const bool written = WriteThroughTemporaryFile(existing, [&existing](const QString& temporary) {
        EXPECT_NE(temporary, existing);
        QFile file(temporary);
        file.open(QIODevice::WriteOnly);
        file.write("  0\nSECTION\n  2\nHEA");
        return false;
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(Read(existing), OldBytes);
    EXPECT_EQ(QDir(QFileInfo(existing).absolutePath()).entryList(QDir::Files), QStringList{"drawing.dxf"});

    // One that leaves nothing behind fails too, and so does the file then.
    EXPECT_FALSE(WriteThroughTemporaryFile(existing, [](const QString&) { return true; }));
    EXPECT_EQ(Read(existing), OldBytes);

    // One that succeeds replaces the file whole.
    EXPECT_TRUE(WriteThroughTemporaryFile(existing, [](const QString& temporary) {
        QFile file(temporary);
        return file.open(QIODevice::WriteOnly) && file.write("new") == 3;
    }));
    EXPECT_EQ(Read(existing), "new");
}

} // namespace
