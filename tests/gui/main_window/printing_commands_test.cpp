/*
 * Checks the print commands end to end: each test that prints shows a page, runs its calculation,
 * fires a button or menu action and looks for known values in the printed text. The fixture counts
 * the dialogs, so a test can tell a cancelled job from a command that never ran. The last two
 * tests expect no file at all.
 */
#include "tests/support/pdf_printer.h"
#include "tests/support/window_fixture.h"

#include "gui/printing/qt_print_canvas.h"

#include <QAction>
#include <QFile>
#include <QPushButton>

// The print commands of the window, answered by a dialog that prints into a
// PDF file; the PDF's text is read back with pdftotext.
class PrintingCommandTest : public WindowTest {
protected:
    PdfPrinter printer_;
};

TEST_F(PrintingCommandTest, PrintButtonPrintsTheListingAndTheTable)
{
    ShowPage(form->TabM4);
    form->TabM4->BitBtnCalculate();
    Button("BitBtnDruck")->click();
    EXPECT_EQ(printer_.Dialogs(), 1);
    // Stops here when no file was written, since the text checks below would then fail without
    // saying why.
    ASSERT_TRUE(QFile::exists(printer_.Path()));
    const QString text = printer_.Text();
    EXPECT_TRUE(text.contains("Vertical Sundial")) << text.toStdString();
    EXPECT_TRUE(text.contains("Sun above Sundial Plane :")) << text.toStdString();
    EXPECT_TRUE(text.contains("-29.0773"));
    EXPECT_TRUE(text.contains("hh:mm")) << text.toStdString();
    EXPECT_EQ(form->TabM4->ReportLines.size(), 16u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrintingCommandTest, PrintResultOnTheHourLinePageIsThePrintButton)
{
    ShowPage(form->TabM4);
    form->TabM4->BitBtnCalculate();
    Action("PrintResult1")->trigger();
    EXPECT_EQ(printer_.Dialogs(), 1);
    // The same value as in the button test, so the menu action must print this page's result too.
    EXPECT_TRUE(printer_.Text().contains("-29.0773"));
}

TEST_F(PrintingCommandTest, PrintResultPrintsTheShownReconstruction)
{
    ShowPage(form->TabM3);
    form->TabM3->BitBtn3Click();
    Action("PrintResult1")->trigger();
    const QString text = printer_.Text();
    EXPECT_TRUE(text.contains("Input Values:"));
    EXPECT_TRUE(text.contains("Solution :"));
    EXPECT_TRUE(text.contains("10:46")) << text.toStdString();
    EXPECT_EQ(form->TabM3->ReportLines.size(), 13u);
}

TEST_F(PrintingCommandTest, CancellingTheDialogPrintsNothingAndSaysNothing)
{
    // Set before the command is triggered, because the dialog is answered while the command runs.
    printer_.Cancel();
    ShowPage(form->TabM1);
    form->TabM1->BitBtn2Click();
    Action("PrintResult1")->trigger();
    EXPECT_EQ(printer_.Dialogs(), 1);
    EXPECT_FALSE(QFile::exists(printer_.Path()));
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrintingCommandTest, PrinterSetupOnlyChoosesThePrinter)
{
    printer_.Cancel();
    // A copy, not a reference: a reference could follow a change and compare the latitude with
    // itself.
    const TDialData before = form->Session().Inputs().DialData;
    Action("PrinterSetup1")->trigger();
    EXPECT_EQ(printer_.Dialogs(), 1);
    EXPECT_FALSE(QFile::exists(printer_.Path()));
    EXPECT_EQ(CurrentPrinter().outputFileName(), printer_.Path()) << "the choice stays for the next job";
    EXPECT_EQ(before.Latitude, form->Session().Inputs().DialData.Latitude);
}
