/*
 * Drives the help and about features of the main window and checks what they leave behind: the
 * current help file and topic, the captured messages, the targets handed to the link opener, and
 * whether the about panel is visible. The WindowTest tests act on a form that the fixture has
 * already built, while the test of a missing help file builds its own TForm1 after pointing the
 * static program folder at an empty directory. Message display, link opener and program folder are
 * shared beyond one form, so the tests that change them also reset them at their end.
 */
#include "tests/support/window_fixture.h"

#include "gui/help/about_info.h"
#include "gui/help/help_system.h"
#include "gui/help/link_opener.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

std::string ProgramDir()
{
    // applicationDirPath() gives the folder without a closing slash, so one is appended and a file
    // name can follow directly: a program in /opt/x yields "/opt/x/".
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString() + "/";
}

} // namespace

// The test program sits beside the help files that the build compiles.
TEST_F(WindowTest, FindsTheHelpFileBesideTheProgram)
{
    EXPECT_TRUE(startMessages.empty());
    EXPECT_EQ(form->HelpDir, ProgramDir());
    EXPECT_EQ(form->HelpViewer->HelpFile, ProgramDir() + "Gnolvane_e.chm");
}

TEST(HelpAtStart, AMissingHelpFileIsReportedOnceWithItsFullPath)
{
    std::vector<std::string> texts, captions;
    std::vector<MsgIcon> icons;
    // Installed before the form exists, so that a message raised while the form starts lands in
    // the vectors too.
    const MessageDisplay previous = SetMessageDisplay([&](const std::string& text, const std::string& caption, MsgIcon icon) {
        texts.push_back(text);
        captions.push_back(caption);
        icons.push_back(icon);
    });
    QTemporaryDir empty;
    // Set before the form is constructed, because the form's first help lookup must already search
    // the empty folder.
    TForm1::ProgramFolder = empty.path();
    {
        TForm1 form;
        form.show();
        QApplication::processEvents();
        const std::string path = QDir::toNativeSeparators(empty.path()).toStdString() + "/Gnolvane_e.chm";
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], "Help file " + path + " not found!");
        EXPECT_EQ(captions[0], "Gnolvane  -  Information!");
        EXPECT_EQ(icons[0], MsgIcon::Question);
        EXPECT_EQ(form.HelpViewer->HelpFile, path);
        EXPECT_TRUE(form.isVisible()) << "the program runs on";

        // F1 names the file it looked for, not its folder.
        form.Help1Click();
        // The vectors are not cleared after the start message, so index 0 is still that one and
        // index 1 belongs to F1; a start message shown twice would already have failed the first
        // size check.
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1], "The help file " + path + " was not found!");
        EXPECT_EQ(icons[1], MsgIcon::Error);
    }
    // The inner block has destroyed the form by now, so no living window sees the folder or the
    // message display change.
    TForm1::ProgramFolder.clear();
    SetMessageDisplay(previous);
}

TEST_F(WindowTest, HelpOpensTheTopicOfThePageShownInTheCurrentLanguage)
{
    ShowPage(form->TabM2);
    Field("EStLi1")->setFocus();
    Action("Help1")->trigger();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(CurrentHelpFile(), ProgramDir() + "Gnolvane_e.chm");
    EXPECT_EQ(CurrentHelpTopic(), "/en/three_lines.html");

    Action("GErman1")->trigger();
    EXPECT_EQ(CurrentHelpTopic(), "") << "the switch closes the help windows";
    EXPECT_EQ(form->HelpViewer->HelpFile, ProgramDir() + "Ditrov_d.chm");
    Action("Help1")->trigger();
    EXPECT_EQ(CurrentHelpFile(), ProgramDir() + "Ditrov_d.chm");
    EXPECT_EQ(CurrentHelpTopic(), "/de/three_lines.html");

    // Going back to English does not restore the file name of the start: the form begins with
    // Gnolvane_e.chm, but a switch to English sets Ditrov_e.chm.
    Action("English1")->trigger();
    Action("Help1")->trigger();
    EXPECT_EQ(CurrentHelpFile(), ProgramDir() + "Ditrov_e.chm");
    EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, F1AsksForHelpWhereverTheFocusIs)
{
    // Qt gives a widget the keyboard focus only in the active window, so the form is activated
    // before setFocus().
    QApplication::setActiveWindow(form.get());
    Field("EStLi2")->setFocus();
    QTest::keyClick(Field("EStLi2"), Qt::Key_F1);
    EXPECT_EQ(CurrentHelpTopic(), "/en/three_lines.html");
    HtmlHelpCloseAll();
}

TEST_F(WindowTest, HelpWindowsCloseWithTheMainWindow)
{
    Action("Help1")->trigger();
    // Without an open topic here, the empty topic after the form's end would prove nothing.
    ASSERT_FALSE(CurrentHelpTopic().empty());
    form.reset();
    EXPECT_EQ(CurrentHelpTopic(), "");
    EXPECT_FALSE(ApplicationHelpContext(0)) << "no help component is left";
}

TEST_F(WindowTest, AboutPanelOpensAndClosesByButtonEnterAndEscape)
{
    Action("About1")->trigger();
    EXPECT_TRUE(About()->isVisible());
    EXPECT_EQ(Text(Label("Lhlp")), "  Gnolvane, vers. 1.08");
    Action("About1")->trigger();
    EXPECT_TRUE(About()->isVisible()) << "About again changes nothing";
    Button("Button2")->click();
    EXPECT_FALSE(About()->isVisible());

    QApplication::setActiveWindow(form.get());
    // Either key closes the panel, so it is opened anew for each of them. The key event goes to
    // the main window, not to the panel.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        Action("About1")->trigger();
        ASSERT_TRUE(About()->isVisible());
        QTest::keyClick(form.get(), key);
        EXPECT_FALSE(About()->isVisible()) << key;
    }
}

TEST_F(WindowTest, LinksGoToTheDesktopOpener)
{
    std::vector<std::string> opened;
    // The opener captures this by reference and returns it, so clearing it later makes the next
    // click fail without a second opener being installed.
    bool works = true;
    const LinkOpener previous = SetLinkOpener([&](const std::string& target) {
        opened.push_back(target);
        return works;
    });
    Action("About1")->trigger();
    QTest::mouseClick(Label("Panel6"), Qt::LeftButton);
    QTest::mouseClick(Label("Panel7"), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], WebAddress);
    EXPECT_EQ(opened[1], std::string("MAILTO: ") + MailAddress);
    EXPECT_TRUE(messages.empty());

    works = false;
    QTest::mouseClick(Label("Panel7"), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Connection to web not found !");
    EXPECT_EQ(messages[0].caption, "Gnolvane - Error!");
    EXPECT_EQ(messages[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(About()->isVisible());
    SetLinkOpener(previous);
}

TEST_F(WindowTest, LinksLightUpUnderTheMouse)
{
    const QColor highlight(0xDF, 0xDF, 0xDF);
    const auto colour = [](QLabel* link) { return link->palette().color(QPalette::Window); };
    // The handlers are called directly, so no real pointer has to move. The first one lights only
    // the label it is given; the handler of the panel around the links takes the light away again.
    About()->Panel7MouseMove(Label("Panel7"));
    EXPECT_EQ(colour(Label("Panel7")), highlight);
    EXPECT_NE(colour(Label("Panel6")), highlight);
    About()->pAboutMouseMove();
    EXPECT_NE(colour(Label("Panel7")), highlight);
}
