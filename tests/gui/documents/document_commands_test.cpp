// The File menu's document commands: the title's mark and the question
// about unsaved changes, files that cannot be opened, the recent list kept
// in the settings, both languages, and the hour-line table as CSV.
#include "tests/gui/documents/document_fixture.h"

#include <QMenu>
#include <QTest>

// The two leading spaces of "  Gnolvane, vers. 1.08" belong to the title of a window with no named
// document and no changes. With either one, the title becomes name, optional star, dash and
// program name, so the test walks through unnamed, changed, saved and changed again.
TEST_F(DocumentTest, TheTitleNamesTheDocumentAndMarksChanges)
{
    EXPECT_EQ(form->windowTitle(), "  Gnolvane, vers. 1.08") << "the start holds no changes";
    // The controls of TabM4 do not exist until the page is first shown, so ShowPage has to come
    // before Field looks for EdLat.
    ShowPage(form->TabM4);
    Enter(Field("EdLat"), "50");
    EXPECT_EQ(form->windowTitle(), "Untitled* – Gnolvane, vers. 1.08");
    // 47.25 is the latitude the window starts with. The star goes because the value equals the
    // saved one again; a mere "was edited" flag would keep it.
    Enter(Field("EdLat"), "47.25");
    EXPECT_EQ(form->windowTitle(), "  Gnolvane, vers. 1.08") << "back to what was saved: no mark";

    ChooseType(0);
    EXPECT_TRUE(form->Documents->HasUnsavedChanges());
    // The name is typed without a suffix, and the checks below expect garden.dial as file name,
    // title and file on disk.
    ASSERT_TRUE(SaveAs(Path("garden")));
    EXPECT_EQ(form->Documents->FileName(), Path("garden.dial")) << "the suffix is added";
    EXPECT_EQ(form->windowTitle(), "garden.dial – Gnolvane, vers. 1.08");
    EXPECT_EQ(saveCaptions.back(), "Save As");
    EXPECT_EQ(saveFilters.back(), "Dial documents (*.dial)");

    CheckBox("ChBLKorr")->setChecked(true);
    EXPECT_EQ(form->windowTitle(), "garden.dial* – Gnolvane, vers. 1.08");
    // Index 0 of cLinPst is the hourly interval, which the file must show as 60 minutes.
    Choose(Choice("cLinPst"), 0);
    Enter(Field("EWi1"), "-50");
    ASSERT_TRUE(form->Documents->SaveClick());
    // The one caption comes from the SaveAs above. A second would mean that SaveClick had opened
    // the dialog although the document already has a name.
    EXPECT_EQ(saveCaptions.size(), 1u) << "Save writes the document open without asking";
    EXPECT_EQ(form->windowTitle(), "garden.dial – Gnolvane, vers. 1.08");
    const QByteArray saved = Read(Path("garden.dial"));
    EXPECT_TRUE(saved.contains("\"intervalMinutes\": 60"));
    EXPECT_TRUE(saved.contains("\"angle1\": -50"));
    EXPECT_TRUE(saved.contains("\"dialType\": \"horizontal\""));

    // The chooser still answers "garden" from the earlier SaveAs. Only the name offered to the
    // dialog is checked here, not what becomes of this save.
    Action("SaveAs1")->trigger();
    EXPECT_EQ(suggestedNames.back(), Path("garden.dial")) << "Save As suggests the document's own name";
}

// One answer to the question about unsaved changes and what must follow from it; the name also
// becomes part of the test's name.
struct QuitCase {
    const char* name;
    SaveAnswer answer;
    // False makes the file dialog return an empty name, as when the user backs out of it.
    bool chooseFile;
    bool windowStays;
    bool saved;
};

// Each case gets a new window and a new temporary folder, so a kept.dial found on disk can only
// come from the case itself.
class QuitTest : public DocumentTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitTest, QuittingWithUnsavedChangesAsks)
{
    const QuitCase& c = GetParam();
    ShowPage(form->TabM3);
    Enter(Field("Et1"), "9.5");
    saveAnswer = c.answer;
    // Cancel and Discard get a usable name too, so a missing file shows that the answer was obeyed
    // and not that the dialog gave nothing.
    saveName = c.chooseFile ? Path("kept.dial") : QString();

    Action("Quit1")->trigger();
    ASSERT_EQ(saveQuestions.size(), 1u);
    EXPECT_EQ(saveQuestions[0], "The dial \"Untitled\" has unsaved changes.\n\rDo you want to save them?");
    EXPECT_EQ(form->isVisible(), c.windowStays);
    EXPECT_EQ(QFile::exists(Path("kept.dial")), c.saved);
    if (c.saved) {
        EXPECT_TRUE(Read(Path("kept.dial")).contains("\"time1\": 9.5"));
    }
}

// Save writes and closes, Discard closes without writing, Cancel does neither. SaveButNoName is
// the subtle one: the user wants to save but picks no file, so the window has to stay open or the
// changes would be lost.
INSTANTIATE_TEST_SUITE_P(
    Answers, QuitTest,
    ::testing::Values(QuitCase{"Cancel", SaveAnswer::Cancel, true, true, false},
                      QuitCase{"Discard", SaveAnswer::Discard, true, false, false},
                      QuitCase{"Save", SaveAnswer::Save, true, false, true},
                      QuitCase{"SaveButNoName", SaveAnswer::Save, false, true, false}),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return info.param.name; });

TEST_F(DocumentTest, QuittingWithoutChangesAsksNothing)
{
    // Saving first gives the document a name and leaves nothing unsaved, so close() has no reason
    // to ask.
    ASSERT_TRUE(SaveAs(Path("done.dial")));
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(saveQuestions.empty());
}

TEST_F(DocumentTest, ClosingTheWindowAsksLikeQuit)
{
    ShowPage(form->TabM2);
    Enter(Field("EStLi3"), "14");
    saveAnswer = SaveAnswer::Cancel;
    // QWidget::close() returns false when the window refuses the close event, which is how Cancel
    // shows here.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(saveQuestions.size(), 1u);
}

// A number is normally taken over when its field loses focus. Choosing a command from the menu
// need not move the focus, so the typed text has to be taken over before the program decides
// whether anything is unsaved.
TEST_F(DocumentTest, ANumberTypedButNotLeftCounts)
{
    ShowPage(form->TabM4);
    // The field can only become the application's focus widget in an active window; the assertion
    // below stops the test if that did not work.
    QApplication::setActiveWindow(form.get());
    Field("EdDekl")->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Field("EdDekl"));
    // With the old text selected, the keys replace it instead of adding to it. Enter() would not
    // do here, because it calls the page's exit handler itself.
    Field("EdDekl")->selectAll();
    QTest::keyClicks(Field("EdDekl"), "-33.5");
    EXPECT_FALSE(form->Documents->HasUnsavedChanges()) << "not yet checked";

    saveAnswer = SaveAnswer::Save;
    saveName = Path("typed.dial");
    Action("Quit1")->trigger();
    EXPECT_EQ(saveQuestions.size(), 1u);
    // The question alone would not prove that the right number was taken; the saved file shows
    // that -33.5 reached the document.
    EXPECT_TRUE(Read(Path("typed.dial")).contains("\"declination\": -33.5"));
}

TEST_F(DocumentTest, NewAndOpenAskBeforeUnsavedChangesAreLost)
{
    // This document gives only the latitude. The value 40 differs from the 51 typed below, so the
    // latitude tells which of the two the window holds.
    const QString other = Write("other.dial", WithParts(R"({"hourLines": {"latitude": 40}})"));
    ShowPage(form->TabM4);
    Enter(Field("EdLat"), "51");

    saveAnswer = SaveAnswer::Cancel;
    Action("New1")->trigger();
    // New has asked once by now. Open needs a readable file to get as far as its own question,
    // which makes two.
    openName = other;
    Action("Open1")->trigger();
    EXPECT_EQ(saveQuestions.size(), 2u);
    EXPECT_EQ(form->Session().Inputs().DialData.Latitude, 51) << "Cancel keeps the window as it was";

    // The file is tried before the question is put, so the count stays at two and the user is not
    // asked to give up changes for a file that cannot replace them.
    openName = Path("missing.dial");
    Action("Open1")->trigger();
    EXPECT_EQ(saveQuestions.size(), 2u) << "a file that cannot be opened asks nothing";
    EXPECT_EQ(messages.size(), 1u);

    saveAnswer = SaveAnswer::Discard;
    openName = other;
    Action("Open1")->trigger();
    EXPECT_EQ(form->Session().Inputs().DialData.Latitude, 40);
    EXPECT_EQ(form->Documents->FileName(), other);
}

// A file that must be refused, with the middle part of the message in both languages; the test
// adds the file's name before it and "Nothing has been changed." after it.
struct BadFile {
    const char* name;
    QByteArray bytes;
    const char* english;  // the message after the file's name
    const char* german;
};

class BadFileTest : public DocumentTest, public ::testing::WithParamInterface<BadFile> {};

// Opening must be all or nothing. The test fills the window with recognisable state, takes a
// picture of it, tries the bad file once in each language and compares.
TEST_P(BadFileTest, IsReportedAndChangesNothing)
{
    const BadFile& c = GetParam();
    ShowPage(form->TabM4);
    Enter(Field("EdLat"), "33.3");
    // The calculated table becomes part of what ShownState compares, so a failed Open that cleared
    // it would be noticed.
    Button("BitBtnCalc")->click();
    Enter(Field("Es1"), "-44");
    ASSERT_TRUE(SaveAs(Path("before.dial")));
    // This change comes after the save on purpose: the document is before.dial with unsaved
    // changes, so a failed Open must neither ask about them nor drop the star from the title.
    Enter(Field("EWi2"), "-20");
    // The numbers are compared as bits, so even a change too small to show in a field fails the
    // test.
    const std::vector<std::uint64_t> numbers = StoredNumbers(*form);
    const std::vector<QString> shown = ShownState(*form);
    const QStringList recent = DialDocuments::RecentFiles();
    messages.clear();

    const QString path = Write(QString("bad %1.dial").arg(c.name), c.bytes);
    for (const Language language : {Language::English, Language::German}) {
        SetCurrentLanguage(language);
        EXPECT_FALSE(form->Documents->Open(path));
        ASSERT_EQ(messages.size(), 1u);
        const bool german = language == Language::German;
        const std::string file = (german ? "Die Datei " : "The file ") + path.toStdString();
        EXPECT_EQ(messages[0].text, file + (german ? c.german : c.english) +
                                        (german ? "\n\rEs wurde nichts geändert." : "\n\rNothing has been changed."));
        EXPECT_EQ(messages[0].caption, german ? "Gnolvane  -  Fehler!" : "Gnolvane - Error!");
        // Emptied for each language, so that messages[0] belongs to the attempt just made and the
        // count of one holds both times.
        messages.clear();
    }
    // The picture was taken in English, so the language goes back before the texts are compared.
    SetCurrentLanguage(Language::English);
    EXPECT_TRUE(saveQuestions.empty()) << "asked nothing about the changes";
    EXPECT_EQ(StoredNumbers(*form), numbers);
    EXPECT_EQ(ShownState(*form), shown);
    EXPECT_EQ(form->Documents->FileName(), Path("before.dial"));
    EXPECT_EQ(DialDocuments::RecentFiles(), recent);
}

// Truncated is 72 bytes long and breaks off inside a key, so its error lies at byte 72; Binary
// fails at its first byte. WrongType puts a valid latitude before the bad time2: were values taken
// over while reading, the 12 would already be in the window when the error is found. TooLarge is
// one byte over MaxDocumentBytes, 16777216 + 1 = 16777217, the smallest size that must be refused.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(
        BadFile{"Empty", "", " is empty.", " ist leer."},
        BadFile{"Truncated", R"({"format": "gnolvane-dial", "version": 1, "parts": {"hourLines": {"latit)",
                " is damaged or not a dial document: from byte 72 on it is not valid JSON.",
                " ist beschädigt oder kein Sonnenuhr-Dokument: ab Byte 72 ist sie kein gültiges JSON."},
        BadFile{"Binary", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"),
                " is damaged or not a dial document: from byte 1 on it is not valid JSON.",
                " ist beschädigt oder kein Sonnenuhr-Dokument: ab Byte 1 ist sie kein gültiges JSON."},
        BadFile{"Foreign", R"({"name": "package", "version": "1.0.0"})", " is not a Gnolvane dial document.",
                " ist kein Sonnenuhr-Dokument von Gnolvane."},
        BadFile{"Newer", R"({"format": "gnolvane-dial", "version": 7, "parts": {}})",
                " was written by a newer version of Gnolvane (format 7); this version reads format 1 and older.",
                " stammt von einer neueren Version von Gnolvane (Format 7); diese Version liest Format 1 und ältere."},
        BadFile{"WrongType", R"({"format": "gnolvane-dial", "version": 1,
                                 "parts": {"hourLines": {"latitude": 12}, "equinoxes": {"time2": "14:00"}}})",
                " is damaged: \"equinoxes/time2\" must be a number.",
                " ist beschädigt: „equinoxes/time2“ muss eine Zahl sein."},
        BadFile{"NoVersion", R"({"format": "gnolvane-dial", "parts": {}})",
                " is damaged: it names no valid format version.",
                " ist beschädigt: Sie nennt keine gültige Formatversion."},
        BadFile{"TooLarge", QByteArray(MaxDocumentBytes + 1, ' '),
                " is too large for a dial document (16777217 bytes).",
                " ist mit 16777217 Bytes zu groß für ein Sonnenuhr-Dokument."}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

// Here there are no bytes to judge at all, so the message speaks of reading and not of damage.
TEST_F(DocumentTest, AFileThatIsNotThereCannotBeRead)
{
    EXPECT_FALSE(form->Documents->Open(Path("gone.dial")));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The file " + Path("gone.dial").toStdString() +
                                    " cannot be read.\n\rNothing has been changed.");
}

TEST_F(DocumentTest, TheRecentListKeepsTheLastFourBetweenRuns)
{
    // Each save puts its file at the front and the list holds four, so after "e" it is e, d, c, b
    // and "a" has dropped out.
    for (const char* name : {"a", "b", "c", "d", "e"})
        ASSERT_TRUE(SaveAs(Path(QString(name) + ".dial")));
    // Opening a file already in the list moves it instead of adding it twice: e, d, c, b becomes
    // c, e, d, b.
    ASSERT_TRUE(form->Documents->Open(Path("c.dial")));
    const QStringList expected = {Path("c.dial"), Path("e.dial"), Path("d.dial"), Path("b.dial")};
    EXPECT_EQ(DialDocuments::RecentFiles(), expected);

    TForm1 later;  // another run of the program reads the same settings
    QMenu* fileMenu = Control<QMenu>(later, "Datei1");
    // The recent items are looked at after the menu has been opened, as a user would see them.
    // popup() returns at once, where exec() would wait for a choice and block the test.
    fileMenu->popup(QPoint(0, 0));
    QApplication::processEvents();
    fileMenu->hide();
    ASSERT_EQ(later.Documents->Recent.size(), 4u);
    // The digit after & is the item's key, counted from 1, while Recent is indexed from 0. The
    // text has only the file's name; the tooltip carries the whole path.
    EXPECT_EQ(later.Documents->Recent[0]->text(), "&1  c.dial");
    EXPECT_EQ(later.Documents->Recent[3]->text(), "&4  b.dial");
    EXPECT_TRUE(later.Documents->Recent[3]->isVisible());
    EXPECT_TRUE(later.Documents->RecentSeparator->isVisible());
    EXPECT_EQ(later.Documents->Recent[1]->toolTip().toStdString(), "Opens " + Path("e.dial").toStdString());

    // Index 2 is d.dial in the list above. Opening it from the menu also moves it to the front.
    later.Documents->Recent[2]->trigger();
    EXPECT_EQ(later.Documents->FileName(), Path("d.dial"));
    EXPECT_EQ(DialDocuments::RecentFiles().first(), Path("d.dial"));
}

TEST_F(DocumentTest, ARecentDocumentThatIsGoneLeavesTheList)
{
    ASSERT_TRUE(SaveAs(Path("first.dial")));
    // The newer save stands first, so the list is "wall & roof.dial", "first.dial", and the file
    // removed next is Recent[1].
    ASSERT_TRUE(SaveAs(Path("wall & roof.dial")));
    ASSERT_TRUE(QFile::remove(Path("first.dial")));
    form->Documents->ShowRecentItems();
    form->Documents->Recent[1]->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("cannot be read"), std::string::npos);
    EXPECT_EQ(DialDocuments::RecentFiles(), QStringList{Path("wall & roof.dial")});
    // ShowRecentItems is not called again, so the failed attempt itself must have brought the menu
    // items up to date.
    EXPECT_FALSE(form->Documents->Recent[1]->isVisible());
    // Qt reads a single & in an action's text as the mark of a key and shows && as one &, so the
    // name's own & has to be doubled.
    EXPECT_EQ(form->Documents->Recent[0]->text(), "&1  wall && roof.dial") << "an & of the name is no key";
}

TEST_F(DocumentTest, TheCommandsFollowTheLanguage)
{
    // The actions are looked up once and their texts read anew after the switch, so the same
    // action objects must change their language in place.
    const struct {
        QAction* action;
        const char *english, *german;
    } commands[] = {{Action("New1"), "&New", "&Neu"},
                    {Action("Open1"), "&Open...", "Ö&ffnen..."},
                    {Action("Save1"), "&Save", "&Speichern"},
                    {Action("SaveAs1"), "Save &As...", "Speichern &unter..."},
                    {Action("SaveCsv1"), "Save Table as &CSV...", "Tabelle als &CSV speichern..."}};
    for (const auto& command : commands)
        EXPECT_EQ(command.action->text().toStdString(), command.english);
    EXPECT_EQ(Action("New1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(Action("Open1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(Action("Save1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(Action("SaveAs1")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    ShowPage(form->TabM4);
    // An unsaved change is needed for the star in the German title and for Quit to ask its
    // question in German.
    Enter(Field("EdInkl"), "45");
    Action("GErman1")->trigger();
    for (const auto& command : commands)
        EXPECT_EQ(command.action->text().toStdString(), command.german);
    EXPECT_EQ(Action("PrinterSetup1")->text(), "Drucker &einrichten") << "the menu's own list skips the new commands";
    EXPECT_EQ(Action("Quit1")->text(), "&Beenden");
    EXPECT_EQ(form->windowTitle(), "Unbenannt* – Gnolvane, vers. 1.08");
    Action("Quit1")->trigger();
    ASSERT_EQ(saveQuestions.size(), 1u);
    EXPECT_EQ(saveQuestions[0], "Die Sonnenuhr „Unbenannt“ hat ungespeicherte Änderungen.\n\rSollen sie gespeichert werden?");

    // Switching back must restore the new commands as well as the older ones such as PrintResult1.
    Action("English1")->trigger();
    EXPECT_EQ(Action("SaveAs1")->text(), "Save &As...");
    EXPECT_EQ(Action("PrintResult1")->text(), " &Print");
}

TEST_F(DocumentTest, TheFileMenuHoldsTheCommandsInOrder)
{
    QStringList names;
    // actions() returns the entries in menu order, separators and hidden items included, so the
    // four recent items are listed although there is nothing to show in them. Object names do not
    // depend on the language.
    for (QAction* action : Find<QMenu>("Datei1")->actions())
        names << action->objectName();
    EXPECT_EQ(names, QStringList({"New1", "Open1", "Save1", "SaveAs1", "N3", "SaveCsv1", "PrinterSetup1",
                                  "PrintResult1", "RecentSeparator", "Recent1", "Recent2", "Recent3", "Recent4", "N1",
                                  "Quit1"}));
    EXPECT_TRUE(Action("N3")->isSeparator());
    // The fixture empties the recent list before the window is made, so the separator would stand
    // there with no items below it.
    EXPECT_FALSE(form->Documents->RecentSeparator->isVisible());
}

TEST_F(DocumentTest, TheTableIsSavedAsCsvWithTheColumnsOfTheScreen)
{
    ShowPage(form->TabM4);
    EXPECT_FALSE(Action("SaveCsv1")->isEnabled()) << "no table yet";
    // The menu and the table share one action, so enabling it for one enables it for the other.
    EXPECT_TRUE(AngleTable()->actions().contains(Action("SaveCsv1"))) << "in the table's context menu";
    Button("BitBtnCalc")->click();
    ASSERT_TRUE(Action("SaveCsv1")->isEnabled());

    saveName = Path("table");
    Action("SaveCsv1")->trigger();
    EXPECT_EQ(saveFilters.back(), "CSV files (*.csv)");
    const QString csv = QString::fromUtf8(Read(Path("table.csv")));
    const QStringList lines = csv.split("\r\n");
    // Every line ends in CR LF, the last one too, so split() yields an empty string at the end: 1
    // heading + 21 hours + 1 = 23 pieces.
    ASSERT_EQ(lines.size(), 1 + 21 + 1) << "headings, the rows 3:00 to 23:00, the end of the last line";
    EXPECT_EQ(lines[0], "Time [hh;mm],deg  [dd.dddd],Time [hh;mm],deg  [dd.dddd],Time [hh;mm],deg  [dd.dddd],"
                        "Time [hh;mm],deg  [dd.dddd]");
    // Each line covers one hour as four pairs of time and angle, a quarter of an hour apart. A
    // missing angle leaves its field empty, so the columns stay in step.
    EXPECT_EQ(lines[1], "3:00,,3:15,,3:30,,3:45,") << "lines the sun never reaches have no angle";
    EXPECT_TRUE(lines[7].startsWith("9:00,-29.0773,9:15,")) << lines[7].toStdString();
    EXPECT_TRUE(lines[21].startsWith("23:00,")) << lines[21].toStdString();
    EXPECT_EQ(lines[22], "");

    Action("GErman1")->trigger();
    // saveName is still "table", so this second save meets the table.csv written above and the
    // question about replacing it is put exactly once.
    Button("BitBtnCalc")->click();
    yesNoAnswer = true;  // the English table is replaced
    Action("SaveCsv1")->trigger();
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(Read(Path("table.csv")).startsWith("Zeit [hh;mm],Grad [dd.dddd],Zeit"));
    EXPECT_TRUE(messages.empty());

    // A new document has no calculated table, so there is nothing left to save as CSV.
    Action("New1")->trigger();
    EXPECT_FALSE(Action("SaveCsv1")->isEnabled());
}

TEST_F(DocumentTest, ASaveThatFailsIsReported)
{
    // The folder does not exist, so the file cannot be created. A failed save must not give the
    // document that name or enter it in the recent list.
    ASSERT_FALSE(SaveAs(Path("no folder/x.dial")));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The file " + Path("no folder/x.dial").toStdString() + " could not be saved.");
    EXPECT_EQ(form->Documents->FileName(), QString());
    EXPECT_TRUE(DialDocuments::RecentFiles().isEmpty());
}
