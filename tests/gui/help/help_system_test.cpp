// The help component and its window, on the help files the build compiled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "gui/shared/messages.h"
#include "core/dial_parameters.h"
#include "help_reader/chm_archive.h"
#include "help/help_contexts.h"
#include "gui/help/help_system.h"
#include "text/texts.h"

namespace {

namespace fs = std::filesystem;

// The folder comes from the build as a string without a closing slash, so each use adds its own.
const std::string HelpDir = GNOLVANE_HELP_DIR;

// One message the program would have shown in a box. The fixture records it instead, so that no
// box waits for a click.
struct Message {
    std::string Text;
    std::string Caption;
    MsgIcon Icon;
};

// The help window, the message display and the language are shared by the whole process. The
// fixture sets the language and the display before each test, and afterwards closes the window and
// puts the display back, so that no test sees what an earlier one left open.
class HelpSystemTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetCurrentLanguage(Language::English);
        // SetMessageDisplay hands back the display it replaces, which is kept for TearDown. The
        // lambda holds a pointer to this fixture and must not stay installed after the test.
        PreviousDisplay = SetMessageDisplay(
            [this](const std::string& text, const std::string& caption, MsgIcon icon) {
                Messages.push_back({text, caption, icon});
            });
    }

    void TearDown() override
    {
        // The windows are closed while the recording display is still in place, so that a message
        // during closing could not open a real box.
        HtmlHelpCloseAll();
        SetMessageDisplay(PreviousDisplay);
    }

    // The window is looked up afresh on each call and not remembered, so a closed one gives null
    // instead of a stale pointer.
    static QWidget* HelpWindowWidget()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "HelpWindow") return widget;
        return nullptr;
    }

    static QTextBrowser* Browser()
    {
        QWidget* window = HelpWindowWidget();
        return window ? window->findChild<QTextBrowser*>("HelpBrowser") : nullptr;
    }

    std::vector<Message> Messages;
    MessageDisplay PreviousDisplay;
};

// The text of the <title> of a page of the file.
std::string PageTitle(const std::string& file, const std::string& topic)
{
    // The title is read straight from the archive, without the help window, which gives the tests
    // something independent to compare the window with.
    const ChmArchive archive(file);
    const std::optional<std::string> page = archive.Read(topic);
    if (!page) return {};
    std::smatch match;
    if (!std::regex_search(*page, match, std::regex("<title>([^<]*)</title>"))) return {};
    // The match refers to the text in page, so it is copied into the returned string before page
    // is destroyed.
    return match[1];
}

// One help request and its answer: the file, the context number asked for and the path of the
// topic inside the archive that must then be shown.
struct TopicCase {
    const char* File;
    int Context;
    const char* Topic;
};

// Context 0 asks for the file's default topic. The same context number leads to the page of the
// same name under /en or /de, depending on the file.
const TopicCase TopicCases[] = {
    {"Gnolvane_e.chm", 0, "/en/index.html"},
    {"Gnolvane_e.chm", IDH_PAGE_CONTROL, "/en/pages.html"},
    {"Gnolvane_e.chm", IDH_HOUR_LINE_ANGLES, "/en/hour_lines.html"},
    {"Gnolvane_e.chm", IDH_TWO_HOUR_LINES, "/en/two_lines.html"},
    {"Gnolvane_e.chm", IDH_THREE_HOUR_LINES, "/en/three_lines.html"},
    {"Gnolvane_e.chm", IDH_METHOD_EQUINOXES, "/en/equinoxes.html"},
    {"Gnolvane_e.chm", IDH_WALL_MEASURE, "/en/wall_measure.html"},
    {"Gnolvane_e.chm", IDH_DRAWING, "/en/drawing.html"},
    {"Gnolvane_e.chm", IDH_MANY_HOUR_LINES, "/en/many_lines.html"},
    {"Gnolvane_e.chm", IDH_PRECISION, "/en/precision.html"},
    {"Gnolvane_e.chm", IDH_DOCUMENTS, "/en/documents.html"},
    {"Gnolvane_e.chm", IDH_SUN_SHADOW, "/en/sun_shadow.html"},
    {"Gnolvane_e.chm", IDH_PHOTO, "/en/photo.html"},
    {"Gnolvane_e.chm", IDH_COMMAND_LINE, "/en/command_line.html"},
    {"Gnolvane_d.chm", 0, "/de/index.html"},
    {"Gnolvane_d.chm", IDH_PAGE_CONTROL, "/de/pages.html"},
    {"Gnolvane_d.chm", IDH_HOUR_LINE_ANGLES, "/de/hour_lines.html"},
    {"Gnolvane_d.chm", IDH_TWO_HOUR_LINES, "/de/two_lines.html"},
    {"Gnolvane_d.chm", IDH_THREE_HOUR_LINES, "/de/three_lines.html"},
    {"Gnolvane_d.chm", IDH_METHOD_EQUINOXES, "/de/equinoxes.html"},
    {"Gnolvane_d.chm", IDH_WALL_MEASURE, "/de/wall_measure.html"},
    {"Gnolvane_d.chm", IDH_DRAWING, "/de/drawing.html"},
    {"Gnolvane_d.chm", IDH_MANY_HOUR_LINES, "/de/many_lines.html"},
    {"Gnolvane_d.chm", IDH_PRECISION, "/de/precision.html"},
    {"Gnolvane_d.chm", IDH_DOCUMENTS, "/de/documents.html"},
    {"Gnolvane_d.chm", IDH_SUN_SHADOW, "/de/sun_shadow.html"},
    {"Gnolvane_d.chm", IDH_PHOTO, "/de/photo.html"},
    {"Gnolvane_d.chm", IDH_COMMAND_LINE, "/de/command_line.html"},
    {"Ditrov_e.chm", 0, "/en/index.html"},
    {"Ditrov_e.chm", IDH_HOUR_LINE_ANGLES, "/en/hour_lines.html"},
    {"Ditrov_e.chm", IDH_METHOD_EQUINOXES, "/en/equinoxes.html"},
    {"Ditrov_d.chm", 0, "/de/index.html"},
    {"Ditrov_d.chm", IDH_TWO_HOUR_LINES, "/de/two_lines.html"},
    {"Ditrov_d.chm", IDH_THREE_HOUR_LINES, "/de/three_lines.html"},
};

TEST_F(HelpSystemTest, EachContextShowsItsTopicInTheHelpWindow)
{
    for (const TopicCase& c : TopicCases) {
        SCOPED_TRACE(std::string(c.File) + " context " + std::to_string(c.Context));
        const std::string file = HelpDir + "/" + c.File;
        THookHelpSystem help(file, "", 0);
        // The request takes the application's route and not a call on the component, so it also
        // proves that creating the component was enough to receive it.
        ASSERT_TRUE(ApplicationHelpContext(c.Context));
        EXPECT_TRUE(Messages.empty());
        EXPECT_EQ(CurrentHelpFile(), file);
        EXPECT_EQ(CurrentHelpTopic(), c.Topic);

        QWidget* window = HelpWindowWidget();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        ASSERT_NE(Browser(), nullptr);
        // The page itself came out of the file, not just its name.
        const std::string title = PageTitle(file, c.Topic);
        // An empty expected title would equal the title of a browser that loaded nothing, so the
        // comparison below needs this check.
        ASSERT_FALSE(title.empty());
        EXPECT_EQ(Browser()->documentTitle().toStdString(), title);
    }
}

TEST_F(HelpSystemTest, PageGetsItsStyleSheetAndPicturesOutOfTheFile)
{
    THookHelpSystem help(HelpDir + "/Gnolvane_e.chm", "", 0);
    ASSERT_TRUE(help.HelpContext(IDH_METHOD_EQUINOXES));
    QTextDocument* document = Browser()->document();

    // help.css colours the headings navy; without it they would be black.
    bool sawHeading = false;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1) continue;
        sawHeading = true;
        EXPECT_EQ(block.charFormat().foreground().color(), QColor(0x00, 0x00, 0x80));
    }
    // The colour check sits inside the loop and would pass unnoticed if the page had no top
    // heading.
    EXPECT_TRUE(sawHeading);

    int pictures = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A picture is a fragment of a block's text with an image format, so the fragments have to
        // be searched one by one.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            const QString name = format.toImageFormat().name();
            // The document is asked by the name the page uses, so the picture must be found
            // through the browser's own loading from the help file.
            const QVariant data = document->resource(QTextDocument::ImageResource, QUrl(name));
            QImage image = data.value<QImage>();
            // The resource may be held as a finished image or as the raw bytes of the file. When
            // the first reading gives no image, the bytes are decoded.
            if (image.isNull()) image = QImage::fromData(data.toByteArray());
            EXPECT_FALSE(image.isNull()) << name.toStdString();
            // The width in the page must equal the real width of the picture, otherwise it would
            // be shown scaled.
            EXPECT_EQ(image.width(), format.toImageFormat().width()) << name.toStdString();
            ++pictures;
        }
    }
    // The count guards the loop: if the pictures had been lost from the page, none of the checks
    // inside would have run.
    EXPECT_EQ(pictures, 1);
}

TEST_F(HelpSystemTest, LinksBackAndContentsNavigateInsideTheFile)
{
    // The language is still set to English here. The pages come from the German file all the same,
    // so it is the file that decides what is shown.
    THookHelpSystem help(HelpDir + "/Gnolvane_d.chm", "", 0);
    ASSERT_TRUE(help.HelpContext(0));
    QWidget* window = HelpWindowWidget();
    auto* back = window->findChild<QToolButton*>("HelpBack");
    auto* contents = window->findChild<QToolButton*>("HelpContents");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(contents, nullptr);
    // Only one page has been shown so far, so there is nothing to go back to.
    EXPECT_FALSE(back->isEnabled());

    // Sending the signal does what a click on a link does. The address is relative and is resolved
    // against the page shown, here /de/index.html, which gives /de/hour_lines.html.
    emit Browser()->anchorClicked(QUrl("hour_lines.html"));
    EXPECT_EQ(CurrentHelpTopic(), "/de/hour_lines.html");
    EXPECT_EQ(Browser()->documentTitle().toStdString(), "Winkel der Stundenlinien");
    emit Browser()->anchorClicked(QUrl("conventions.html"));
    EXPECT_EQ(CurrentHelpTopic(), "/de/conventions.html");

    EXPECT_TRUE(back->isEnabled());
    back->click();
    // The history is index, hour_lines, conventions, so one step back ends on hour_lines.
    EXPECT_EQ(CurrentHelpTopic(), "/de/hour_lines.html");
    contents->click();
    EXPECT_EQ(CurrentHelpTopic(), "/de/index.html");
    EXPECT_TRUE(Messages.empty());
}

// What the navigation pane offers in each language: the contents tree of
// the file, a keyword of its index, a word of one page for the search.
struct NavigationCase {
    const char* File;
    const char* Book;          // the top item of the contents tree
    // The typed text is in lower case and the keyword begins with a capital, so type-ahead must
    // ignore case.
    const char* Typed;         // typed into the index field
    const char* Keyword;       // the keyword type-ahead selects
    const char* KeywordPage;
    // The search must give exactly one result, so a help page added later must not contain this
    // word.
    const char* Word;          // on one page only
    const char* WordPage;
    const char* IndexTab;
    const char* SearchTab;
};

const NavigationCase NavigationCases[] = {
    {"Gnolvane_e.chm", "Gnolvane Help", "copy", "Copying the table", "/en/hour_lines.html", "triangle",
     "/en/making_a_dial.html", "Index", "Search"},
    {"Gnolvane_d.chm", "Gnolvane-Hilfe", "kopi", "Kopieren der Tabelle", "/de/hour_lines.html", "dreieck",
     "/de/making_a_dial.html", "Index", "Suche"},
};

class HelpNavigationTest : public HelpSystemTest, public testing::WithParamInterface<NavigationCase> {};

TEST_P(HelpNavigationTest, ContentsIndexAndSearchLeadToTheirPages)
{
    const NavigationCase& c = GetParam();
    // The first nine characters, "Gnolvane_", take positions 0 to 8, so position 9 holds the
    // language letter, d or e. The language is set before the window opens because the tab titles
    // are compared in that language.
    SetCurrentLanguage(c.File[9] == 'd' ? Language::German : Language::English);
    THookHelpSystem help(HelpDir + "/" + c.File, "", 0);
    ASSERT_TRUE(help.HelpContext(0));
    QWidget* window = HelpWindowWidget();
    auto* navigation = window->findChild<QTabWidget*>("HelpNavigation");
    auto* tree = window->findChild<QTreeWidget*>("HelpTree");
    auto* filter = window->findChild<QLineEdit*>("HelpIndexFilter");
    auto* index = window->findChild<QListWidget*>("HelpIndexList");
    auto* words = window->findChild<QLineEdit*>("HelpSearchText");
    auto* results = window->findChild<QListWidget*>("HelpSearchResults");
    // A widget that was renamed or removed stops the test here, before any of the pointers is
    // used.
    ASSERT_TRUE(navigation && tree && filter && index && words && results);
    // Tab 0 is the contents, 1 the index and 2 the search. The jump with Ctrl+F below relies on
    // the same positions.
    EXPECT_EQ(navigation->tabText(1).toStdString(), c.IndexTab);
    EXPECT_EQ(navigation->tabText(2).toStdString(), c.SearchTab);

    // The contents: one book with a page per topic of the file.
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* book = tree->topLevelItem(0);
    EXPECT_EQ(book->text(0).toStdString(), c.Book);
    // Only a lower limit, so new help pages do not break the test.
    EXPECT_GE(book->childCount(), 10);
    EXPECT_EQ(tree->currentItem(), book) << "the tree marks the page shown";
    QTreeWidgetItem* page = book->child(2);
    emit tree->itemClicked(page, 0);
    // Each tree item carries its topic path under Qt::UserRole. The expected page is taken from
    // there, so the order of the pages may change freely.
    EXPECT_EQ(CurrentHelpTopic(), page->data(0, Qt::UserRole).toString().toStdString());

    // The index: type-ahead selects the keyword, Enter opens its page.
    filter->setFocus();
    QTest::keyClicks(filter, c.Typed);
    ASSERT_NE(index->currentItem(), nullptr);
    EXPECT_EQ(index->currentItem()->text().toStdString(), c.Keyword);
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(CurrentHelpTopic(), c.KeywordPage);

    // Ctrl+F goes to the search; the word of one page finds that page only.
    QApplication::setActiveWindow(window);
    // Shortcuts work only in the active window, hence the activation just before.
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(navigation->currentIndex(), 2);
    QTest::keyClicks(words, c.Word);
    QTest::keyClick(words, Qt::Key_Return);
    ASSERT_EQ(results->count(), 1);
    emit results->itemClicked(results->item(0));
    EXPECT_EQ(CurrentHelpTopic(), c.WordPage);

    // Back and forward with Alt+Left and Alt+Right.
    QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
    // Typing into the index or the search adds nothing to the history. Only pages shown count, so
    // one step back from the search result is the keyword's page.
    EXPECT_EQ(CurrentHelpTopic(), c.KeywordPage);
    QTest::keyClick(window, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(CurrentHelpTopic(), c.WordPage);

    // Words that no page holds together say so and lead nowhere.
    window->findChild<QLineEdit*>("HelpSearchText")->setText(QString(c.Word) + " qqqxxzz");
    window->findChild<QPushButton*>("HelpSearchButton")->click();
    ASSERT_EQ(results->count(), 1);
    // The note stands in the result list as an item of its own. Without flags it can be neither
    // selected nor clicked, so it cannot be taken for a result.
    EXPECT_EQ(results->item(0)->flags(), Qt::NoItemFlags);
    EXPECT_TRUE(Messages.empty());
}

// The letter in the file name becomes the test's name. Names must differ within the suite, so a
// third file would need a name of its own.
INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpNavigationTest, testing::ValuesIn(NavigationCases),
                         [](const testing::TestParamInfo<NavigationCase>& info) {
                             return std::string(info.param.File[9] == 'd' ? "German" : "English");
                         });

TEST_F(HelpSystemTest, AnotherFileReplacesThePagesOfTheOpenWindow)
{
    const std::string english = HelpDir + "/Gnolvane_e.chm";
    const std::string german = HelpDir + "/Ditrov_d.chm";
    const std::string sameTopics = HelpDir + "/Ditrov_e.chm";
    THookHelpSystem help(english, "", 0);
    ASSERT_TRUE(help.HelpContext(IDH_HOUR_LINE_ANGLES));
    QWidget* window = HelpWindowWidget();

    // Setting the file changes nothing on the screen. It takes effect with the next request.
    help.HelpFile = german;
    ASSERT_TRUE(help.HelpContext(IDH_HOUR_LINE_ANGLES));
    // The open window is reused and gets the new pages; no second one appears beside it.
    EXPECT_EQ(HelpWindowWidget(), window);
    EXPECT_EQ(CurrentHelpFile(), german);
    EXPECT_EQ(CurrentHelpTopic(), "/de/hour_lines.html");
    EXPECT_EQ(Browser()->documentTitle().toStdString(), PageTitle(german, "/de/hour_lines.html"));

    // The same topic name in another file is read again from that file.
    help.HelpFile = english;
    ASSERT_TRUE(help.HelpContext(IDH_HOUR_LINE_ANGLES));
    // Both English files have a topic /en/hour_lines.html, so the path alone does not tell which
    // file a page is from. A window that compared only paths would take the request as already
    // done.
    help.HelpFile = sameTopics;
    ASSERT_TRUE(help.HelpContext(IDH_HOUR_LINE_ANGLES));
    EXPECT_EQ(CurrentHelpFile(), sameTopics);
    EXPECT_EQ(CurrentHelpTopic(), "/en/hour_lines.html");
}

// Adds a folder of its own for help files that are missing or broken. It is made after the base
// has been set up and removed before the base is torn down.
class DamagedHelpTest : public HelpSystemTest {
protected:
    void SetUp() override
    {
        HelpSystemTest::SetUp();
        // The address of the fixture goes into the name, so fixtures alive at the same time in one
        // process get different folders.
        Folder = fs::temp_directory_path() /
                 ("gnolvane_help_test_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(Folder);
    }
    void TearDown() override
    {
        fs::remove_all(Folder);
        HelpSystemTest::TearDown();
    }
    std::string Write(const std::string& name, const std::string& data)
    {
        const fs::path path = Folder / name;
        // Binary mode keeps the bytes as given on every platform. The stream is a temporary and
        // closes at the end of the statement, so the file is complete when its path is returned.
        std::ofstream(path, std::ios::binary) << data;
        return path.string();
    }
    fs::path Folder;
};

TEST_F(DamagedHelpTest, AFileThatCannotBeShownGivesOneMessage)
{
    std::ifstream in(HelpDir + "/Gnolvane_e.chm", std::ios::binary);
    const std::string real{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Makes sure that the real file was read and is much longer than the 9000 bytes kept of it
    // below, so that the cut version really lacks its end.
    ASSERT_GT(real.size(), 20000u);
    std::string garbage(5000, '\0');
    // The filler is worked out and not random, so every run tests the same bytes: position 0 gives
    // 0, position 1 gives 138 and position 2 gives 25.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 7919 % 251);

    struct Case {
        const char* What;
        std::string File;
        int Context;
    };
    // The entries are built in order and Write runs while they are, so cut.chm already exists when
    // the next entry names it again. The file in the entry "missing file" is never written to the
    // folder.
    const Case cases[] = {
        {"no name", "", 0},
        {"missing file", (Folder / "Gnolvane_e.chm").string(), 0},
        // What the program keeps when its help file was missing at start.
        {"folder", Folder.string() + "/", 0},
        {"empty file", Write("empty.chm", ""), 0},
        {"garbage", Write("garbage.chm", garbage), IDH_HOUR_LINE_ANGLES},
        {"cut-off file, default topic", Write("cut.chm", real.substr(0, 9000)), 0},
        {"cut-off file, context", (Folder / "cut.chm").string(), IDH_TWO_HOUR_LINES},
        {"unknown context 1", HelpDir + "/Gnolvane_e.chm", 1},
        {"unknown context 4", HelpDir + "/Gnolvane_d.chm", 4},
        {"unknown context 99", HelpDir + "/Ditrov_e.chm", 99},
        {"negative context", HelpDir + "/Ditrov_d.chm", -6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Cleared for each case, so that the count of one below belongs to this request alone.
        Messages.clear();
        THookHelpSystem help(c.File, "", 0);
        // The component reports failure to the caller and has also told the user, once. A caller
        // must therefore not add a message of its own.
        EXPECT_FALSE(ApplicationHelpContext(c.Context));
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Caption, BoxCaption(BoxError));
        EXPECT_EQ(Messages[0].Icon, MsgIcon::Error);
        EXPECT_NE(Messages[0].Text.find(c.File), std::string::npos) << Messages[0].Text;
        // The file and the context must be checked before a window is created, or an empty one
        // would be left standing.
        EXPECT_EQ(HelpWindowWidget(), nullptr);
    }
}

TEST_F(DamagedHelpTest, MessagesFollowTheLanguage)
{
    const std::string missing = (Folder / "Gnolvane_d.chm").string();
    THookHelpSystem help(missing, "", 0);
    SetCurrentLanguage(Language::English);
    help.HelpContext(0);
    // The same request fails in both languages with the same component, so the wording must be
    // chosen when the message is shown and not when the component is created.
    SetCurrentLanguage(Language::German);
    help.HelpContext(0);
    help.HelpFile = HelpDir + "/Gnolvane_d.chm";
    // This time the file exists and the context is the unknown one, which gives the other kind of
    // message; it must name the number asked for.
    help.HelpContext(4);
    ASSERT_EQ(Messages.size(), 3u);
    EXPECT_NE(Messages[0].Text, Messages[1].Text);
    EXPECT_EQ(Messages[0].Caption, "Gnolvane - Error!");
    EXPECT_EQ(Messages[1].Caption, "Gnolvane  -  Fehler!");
    EXPECT_NE(Messages[1].Text.find("Hilfedatei"), std::string::npos);
    EXPECT_NE(Messages[2].Text.find("Hilfekontextnummer 4"), std::string::npos);
}

TEST_F(HelpSystemTest, AFailedRequestLeavesTheOpenTopicAlone)
{
    THookHelpSystem help(HelpDir + "/Gnolvane_e.chm", "", 0);
    ASSERT_TRUE(help.HelpContext(IDH_THREE_HOUR_LINES));
    // The two requests fail in different ways, first by an unknown context in a good file, then by
    // a file that is not there. Neither may touch the page already open.
    EXPECT_FALSE(help.HelpContext(77));
    help.HelpFile = HelpDir + "/no such file.chm";
    EXPECT_FALSE(help.HelpContext(0));
    EXPECT_EQ(Messages.size(), 2u);
    EXPECT_EQ(CurrentHelpTopic(), "/en/three_lines.html");
    // CurrentHelpFile tells which file is on the screen, not which one the component was last
    // given.
    EXPECT_EQ(CurrentHelpFile(), HelpDir + "/Gnolvane_e.chm");
}

TEST_F(HelpSystemTest, HelpFileCanBeSetAfterCreation)
{
    // The way the program starts: created for the folder, then pointed at
    // the file.
    THookHelpSystem help(HelpDir + "/", "", 0);
    help.HelpFile = HelpDir + "/Gnolvane_e.chm";
    EXPECT_TRUE(ApplicationHelpContext(0));
    EXPECT_EQ(CurrentHelpTopic(), "/en/index.html");
    EXPECT_TRUE(Messages.empty());
}

TEST_F(HelpSystemTest, DestroyingAComponentHandsRequestsBack)
{
    // With no component to receive it the request fails silently. That differs from a component
    // that fails, which shows a message.
    EXPECT_FALSE(ApplicationHelpContext(0));  // nobody installed
    EXPECT_TRUE(Messages.empty());

    auto english = std::make_unique<THookHelpSystem>(HelpDir + "/Gnolvane_e.chm", "", 0);
    auto german = std::make_unique<THookHelpSystem>(HelpDir + "/Ditrov_d.chm", "", 0);
    // The component created last receives the application's requests, so the German file answers
    // although the English one is still alive.
    ASSERT_TRUE(ApplicationHelpContext(0));
    EXPECT_EQ(CurrentHelpTopic(), "/de/index.html");

    german.reset();
    // Once the newer component is gone the older one answers again, with the file it was given at
    // the start.
    ASSERT_TRUE(ApplicationHelpContext(IDH_PAGE_CONTROL));
    EXPECT_EQ(CurrentHelpFile(), HelpDir + "/Gnolvane_e.chm");
    EXPECT_EQ(CurrentHelpTopic(), "/en/pages.html");

    english.reset();
    EXPECT_FALSE(ApplicationHelpContext(0));
    EXPECT_TRUE(Messages.empty());
}

TEST_F(HelpSystemTest, DestroyingOutOfOrderKeepsTheChain)
{
    auto first = std::make_unique<THookHelpSystem>(HelpDir + "/Gnolvane_e.chm", "", 0);
    auto middle = std::make_unique<THookHelpSystem>(HelpDir + "/Gnolvane_d.chm", "", 0);
    auto last = std::make_unique<THookHelpSystem>(HelpDir + "/Ditrov_e.chm", "", 0);

    // Taken out of the middle. The last component still receives the requests, but the one it
    // would hand back to no longer exists, so the link to it has to be moved on to the first.
    middle.reset();
    ASSERT_TRUE(ApplicationHelpContext(0));
    EXPECT_EQ(CurrentHelpFile(), HelpDir + "/Ditrov_e.chm");

    last.reset();  // must hand back to the first, not to the destroyed one
    ASSERT_TRUE(ApplicationHelpContext(0));
    EXPECT_EQ(CurrentHelpFile(), HelpDir + "/Gnolvane_e.chm");

    // With the last one gone nothing may stay installed, and the request finds no receiver.
    first.reset();
    EXPECT_FALSE(ApplicationHelpContext(0));
}

TEST_F(HelpSystemTest, CloseAllClosesTheHelpWindow)
{
    THookHelpSystem help(HelpDir + "/Gnolvane_e.chm", "", 0);
    ASSERT_TRUE(help.HelpContext(IDH_HOUR_LINE_ANGLES));
    ASSERT_NE(HelpWindowWidget(), nullptr);

    HtmlHelpCloseAll();
    EXPECT_EQ(HelpWindowWidget(), nullptr);
    // With no window open, the current topic and file are empty strings and not those of the page
    // shown last.
    EXPECT_EQ(CurrentHelpTopic(), "");
    EXPECT_EQ(CurrentHelpFile(), "");
    HtmlHelpCloseAll();  // nothing open: nothing happens

    // The component outlives its windows.
    ASSERT_TRUE(ApplicationHelpContext(0));
    EXPECT_EQ(CurrentHelpTopic(), "/en/index.html");
}

TEST_F(HelpSystemTest, AWindowClosedByTheUserIsOpenedAgain)
{
    THookHelpSystem help(HelpDir + "/Gnolvane_e.chm", "", 0);
    ASSERT_TRUE(help.HelpContext(IDH_TWO_HOUR_LINES));
    HelpWindowWidget()->close();
    // The closed window is deleted by a posted event. No event loop runs between the lines of a
    // test, so the deletion is carried out here; otherwise the lookup below could still find the
    // old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(HelpWindowWidget(), nullptr);
    EXPECT_EQ(CurrentHelpTopic(), "");

    // The same topic as before is asked for on purpose: a remembered topic must not make the
    // component think the page is still shown.
    ASSERT_TRUE(help.HelpContext(IDH_TWO_HOUR_LINES));
    ASSERT_NE(HelpWindowWidget(), nullptr);
    EXPECT_TRUE(HelpWindowWidget()->isVisible());
    EXPECT_EQ(CurrentHelpTopic(), "/en/two_lines.html");
}

} // namespace
