#include "tests/support/window_fixture.h"

#include "gui/printing/qt_print_canvas.h"

#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

// The print commands of the window, answered by a dialog that prints into a
// PDF file; the PDF's text is read back with pdftotext.
class PrintingCommandTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        pdf_ = dir_.filePath("out.pdf");
        previous_ = SetPrinterDialogRunner([this](QWidget*, QPrinter& printer) {
            ++dialogs_;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf_);
            printer.setPageSize(QPageSize(QPageSize::A4));
            return accept_;
        });
    }
    void TearDown() override
    {
        SetPrinterDialogRunner(previous_);
        WindowTest::TearDown();
    }

    QString PdfText() const
    {
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", pdf_, "-"});
        pdftotext.waitForFinished();
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }

    QTemporaryDir dir_;
    QString pdf_;
    bool accept_ = true;
    int dialogs_ = 0;
    PrinterDialogRunner previous_;
};

TEST_F(PrintingCommandTest, PrintButtonPrintsTheListingAndTheTable)
{
    ShowPage(form->TabM4);
    form->TabM4->BitBtnCalculate();
    form->TabM4->BitBtnDruck->click();
    EXPECT_EQ(dialogs_, 1);
    ASSERT_TRUE(QFile::exists(pdf_));
    const QString text = PdfText();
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
    form->PrintResult1->trigger();
    EXPECT_EQ(dialogs_, 1);
    EXPECT_TRUE(PdfText().contains("-29.0773"));
}

TEST_F(PrintingCommandTest, PrintResultPrintsTheShownReconstruction)
{
    ShowPage(form->TabM3);
    form->TabM3->BitBtn3Click();
    form->PrintResult1->trigger();
    const QString text = PdfText();
    EXPECT_TRUE(text.contains("Input Values:"));
    EXPECT_TRUE(text.contains("Solution :"));
    EXPECT_TRUE(text.contains("10:46")) << text.toStdString();
    EXPECT_EQ(form->TabM3->ReportLines.size(), 13u);
}

TEST_F(PrintingCommandTest, CancellingTheDialogPrintsNothingAndSaysNothing)
{
    accept_ = false;
    ShowPage(form->TabM1);
    form->TabM1->BitBtn2Click();
    form->PrintResult1->trigger();
    EXPECT_EQ(dialogs_, 1);
    EXPECT_FALSE(QFile::exists(pdf_));
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrintingCommandTest, PrinterSetupOnlyChoosesThePrinter)
{
    accept_ = false;
    const TDialData before = form->State.DialData;
    form->PrinterSetup1->trigger();
    EXPECT_EQ(dialogs_, 1);
    EXPECT_FALSE(QFile::exists(pdf_));
    EXPECT_EQ(CurrentPrinter().outputFileName(), pdf_) << "the choice stays for the next job";
    EXPECT_EQ(before.Latitude, form->State.DialData.Latitude);
}
