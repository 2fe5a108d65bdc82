/*
 * Builds the main window and ties its pages to one shared session. The constructor makes the menu,
 * then the pages, then the document commands, each step using what the one before created; the
 * first show fills the pages from the session and reads them back. After that, changes to the
 * session come in through Heard, and a change of tab through PanB3Change. Both keep File, Print in
 * step with whether there is a result to print.
 */
#include "gui/main_window/form1.h"

#include "core/program_version.h"
#include "gui/documents/dial_documents.h"
#include "gui/help/about_panel.h"
#include "gui/help/help_system.h"
#include "gui/hour_lines/hour_line_page.h"
#include "gui/pictures/picture_loader.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/reconstruction/equinox_page.h"
#include "gui/reconstruction/many_lines_page.h"
#include "gui/reconstruction/three_line_page.h"
#include "gui/reconstruction/two_line_page.h"
#include "gui/shared/accessibility.h"
#include "gui/shared/controls.h"
#include "gui/shared/messages.h"
#include "gui/shared/number_fields.h"
#include "gui/shared/tooltips.h"
#include "gui/shared/widgets.h"
#include "gui/shared/window_fit.h"
#include "help/help_contexts.h"
#include "text/texts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// Picture reads through this static member, so a different reader set here serves all windows of
// this class.
TForm1::PictureReader TForm1::ReadPicture = LoadPictureResource;

// Works out position and size for a window of 1010 by 740 without its frame. On 1920 by 1080 with
// no frame the free room is 910 by 340, so the corner goes to 303, 113.
WindowPlacement PlaceWindow(const QRect& available, const QMargins& frame)
{
    WindowPlacement placement{0, 0, 1010, 740, false};
    const int outerWidth = placement.Width + frame.left() + frame.right();
    const int outerHeight = placement.Height + frame.top() + frame.bottom();
    // The frame's corner a third of the free room in, and nearer the edge
    // where the frame would stick out there.
    const int left = (available.width() - placement.Width) / 3;
    const int top = (available.height() - placement.Height) / 3;
    placement.Left = available.left() + std::max(0, std::min(left, available.width() - outerWidth));
    placement.Top = available.top() + std::max(0, std::min(top, available.height() - outerHeight));
    // The divisions drop fractions, so fewer than 3 pixels of free room give 0 and maximize the
    // window, as does a frame that does not fit. An area 760 high leaves a top of 6, but with 39
    // pixels of frame the outer height is 779, so it is maximized.
    placement.Maximized = left < 1 || top < 1 || outerWidth > available.width() || outerHeight > available.height();
    return placement;
}

// For a bare screen size, with no frame and nothing reserved: 1024 by 768 gives the corner 4, 9
// and is not maximized.
WindowPlacement PlaceWindow(int screenWidth, int screenHeight)
{
    return PlaceWindow(QRect(0, 0, screenWidth, screenHeight), QMargins());
}

TForm1::TForm1()
{
    setObjectName("Form1");
    resize(1024, 759);
    QFont font = this->font();
    font.setPixelSize(13);
    setFont(font);

    PanB3 = new QTabWidget(this);
    PanB3->setObjectName("PanB3");
    SetTag(PanB3, 25);
    PanB3->setProperty("HelpContext", 5);
    // Five tabs may be wider than the window in German: all stay in sight,
    // shortened where they must be, rather than some behind scroll arrows.
    PanB3->setUsesScrollButtons(false);
    PanB3->setElideMode(Qt::ElideRight);
    setCentralWidget(PanB3);

    BuildMenu();
    BuildPages();

    // Chosen before the signal is connected, so PanB3Change does not run while the window is still
    // being built.
    PanB3->setCurrentWidget(TabM2);
    connect(PanB3, &QTabWidget::currentChanged, this, [this] { Guarded([this] { PanB3Change(); }); });
    // Must come before BuildDocuments, which passes on the WindowCaption made here.
    FormCreate();
    BuildDocuments();
    PlaceWhenShown(this, [this](QWidget&, const QMargins& frame) { PlaceOnScreen(frame); });
}

TForm1::~TForm1()
{
    FormDestroy();
}

void TForm1::BuildMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    const auto addItem = [this](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(name);
        return action;
    };
    Datei1 = MainMenu1->addMenu(QStringLiteral("    &File    "));
    Datei1->setObjectName("Datei1");
    PrinterSetup1 = addItem(Datei1, "PrinterSetup1", "Printer &Setup ...");
    PrintResult1 = addItem(Datei1, "PrintResult1", "&Print  Result");
    N1 = Datei1->addSeparator();
    N1->setObjectName("N1");
    Quit1 = addItem(Datei1, "Quit1", "&Quit");
    Quit1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));

    Hilfe1 = MainMenu1->addMenu(QStringLiteral("    &Help    "));
    Hilfe1->setObjectName("Hilfe1");
    Help1 = addItem(Hilfe1, "Help1", "  &Help");
    Help1->setShortcut(QKeySequence(Qt::Key_F1));
    // Works from the program's other windows as well, not just from this one.
    Help1->setShortcutContext(Qt::ApplicationShortcut);
    Language1 = Hilfe1->addMenu(QStringLiteral("  &Language ..."));
    Language1->setObjectName("Language1");
    English1 = addItem(Language1, "English1", "&English");
    English1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    English1->setCheckable(true);
    English1->setChecked(true);
    GErman1 = addItem(Language1, "GErman1", "&German");
    GErman1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    GErman1->setCheckable(true);
    // The language switch also works from the windows the pages open.
    English1->setShortcutContext(Qt::ApplicationShortcut);
    GErman1->setShortcutContext(Qt::ApplicationShortcut);
    N2 = Hilfe1->addSeparator();
    N2->setObjectName("N2");
    About1 = addItem(Hilfe1, "About1", "  &About");

    connect(PrinterSetup1, &QAction::triggered, this, [this] { Guarded([this] { PrinterSetup1Click(); }); });
    connect(PrintResult1, &QAction::triggered, this, [this] { Guarded([this] { PrintResult1Click(); }); });
    // Goes through close, so quitting asks about unsaved changes just as closing the window does.
    connect(Quit1, &QAction::triggered, this, [this] { Quit1Click(); });
    connect(Help1, &QAction::triggered, this, [this] { Guarded([this] { Help1Click(); }); });
    // Both languages share one handler, which is told the chosen action.
    connect(English1, &QAction::triggered, this, [this] { Guarded([this] { English1Click(English1); }); });
    connect(GErman1, &QAction::triggered, this, [this] { Guarded([this] { English1Click(GErman1); }); });
    // pAbout is created only at the end of BuildPages; that is enough, as it is looked up at the
    // click.
    connect(About1, &QAction::triggered, this, [this] { Guarded([this] { pAbout->About1Click(); }); });
}

void TForm1::BuildPages()
{
    fields_ = new NumberFields([this] { focusNextPrevChild(true); }, this);
    // Kept in a member, so that it lasts beyond this call for the pages built with it. Through its
    // callbacks the pages reach the window without knowing its class.
    services_ = std::make_unique<PageServices>(PageServices{session_, *fields_, MessagesEnabled,
                                                            [this] { ReadPageInputs(); }, [this] { ShowInputs(); },
                                                            [this] { PrintResult1->setEnabled(true); },
                                                            [this](QWidget& page) { LabelPage(page); }});
    const PageServices& services = *services_;
    TabM4 = new HourLinePage(services);
    PanB3->addTab(TabM4, QStringLiteral(" Angles of Hour Lines "));
    // The page gets a function and not the image, so a picture is read only when it is asked for.
    TabM1 = new TwoLinePage(services, [this] { return Picture(0); });
    PanB3->addTab(TabM1, QStringLiteral("Dial Shows no Longitude Correction "));
    TabM2 = new ThreeLinePage(services, [this] { return Picture(1); });
    PanB3->addTab(TabM2, QStringLiteral("Dial Shows Longitude Correction "));
    TabM3 = new EquinoxPage(services, [this] { return Picture(2); });
    PanB3->addTab(TabM3, QStringLiteral(" Method Equinoxes   "));
    TabM5 = new ManyLinesPage(services);
    PanB3->addTab(TabM5, QString());
    TabM5->Relabel();
    TabM5->SetResultGone([this] { PrintResult1->setEnabled(false); });
    TabM5->SetApply([this](const FittedDial& dial) {
        // The values go in before the page is switched, because the switch runs PanB3Change, which
        // reads the fields of the page now showing.
        TabM4->UseVerticalDial(dial.Latitude, dial.Declination, dial.WithCorrection, dial.Correction);
        PanB3->setCurrentWidget(TabM4);
    });
    session_.Listen([this](const SessionChange& change) { Heard(change); });
    pAbout = new AboutPanel(this);
}

void TForm1::Heard(const SessionChange& change)
{
    // A stored line or equinox input empties the reconstruction results,
    // and File, Print goes grey, as the window's ClearResults has it.
    const bool reconstructionInput =
        change.Group == InputGroup::MeasuredLines || change.Group == InputGroup::Equinox;
    // Storing the same value again leaves Print as it was; for an input the value must really have
    // changed. A change to the results themselves always greys it.
    if ((reconstructionInput && change.Input && change.ValueChanged) || change.Group == InputGroup::Results)
        PrintResult1->setEnabled(false);
}

void TForm1::BuildDocuments()
{
    Documents = new DialDocuments(*this, *fields_, session_, QString::fromStdString(WindowCaption),
                                  [this](bool hourLines) {
                                      TabM4->ShowSessionInputs(hourLines);
                                      UpdatePrintCommand();
                                  });
    // Taken before anything is added: this is Printer Setup, and the new entries go in front of
    // it.
    QAction* first = Datei1->actions().first();
    Documents->AddCommands(Datei1, first, N1);
    New1 = Documents->New1;
    Open1 = Documents->Open1;
    Save1 = Documents->Save1;
    SaveAs1 = Documents->SaveAs1;
    // Each insertion lands directly before Printer Setup, so the separator comes first and the CSV
    // command after it.
    N3 = Datei1->insertSeparator(first);
    N3->setObjectName("N3");
    SaveCsv1 = TabM4->SaveCsvAction();
    Datei1->insertAction(first, SaveCsv1);
    for (QAction* action : {New1, Open1, Save1, SaveAs1, SaveCsv1})
        action->setProperty("HelpContext", IDH_DOCUMENTS);
    Documents->MarkUnchanged();
}

// Reads the pictures on demand, strictly in the order of the table, and keeps them: asking for
// index 2 first reads 0 and 1 too. The index must be 0 to 2.
QImage TForm1::Picture(int index)
{
    static constexpr struct {
        int resource;
        bool eightBitColour;
    } order[] = {{200, false}, {100, true}, {400, true}};
    // A damaged picture is skipped silently, and so are those after it.
    while (picturesRead_ <= index && picturesRead_ < 3) {
        const QImage image = ReadPicture(order[picturesRead_].resource, order[picturesRead_].eightBitColour);
        if (image.isNull()) {
            // Setting the count to its end stops all later reading. If the second picture fails,
            // index 0 still gives its image, while 1 and 2 give entries that were never filled.
            picturesRead_ = 3;
            break;
        }
        pictures_[picturesRead_++] = image;
    }
    return pictures_[index];
}

void TForm1::FormCreate()
{
    // The caption is built once, in German.
    WindowCaption = LangColumn(ConstructionNotes[10], Language::German) + ", vers. " + ProgramVersion();
    setWindowTitle(QString::fromStdString(WindowCaption));

    // From here on the menu and pages must exist, since the calls below go over the controls
    // already in the window.
    SetUpHelp();
    RelabelControls(ResTextBase());
    ApplyToolTips(this);
    SetAccessibleNames(this);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!activated_) {
        // Qt sends a show event each time the window reappears, but the start-up work belongs to
        // the first. The flag is set beforehand, so a show event during that work does not start
        // it again.
        activated_ = true;
        Guarded([this] { FormActivate(); });
    }
}

void TForm1::PlaceOnScreen(const QMargins& frame)
{
    if (isMaximized())
        return;
    const WindowPlacement placement = PlaceWindow(AvailableArea(*this), frame);
    resize(placement.Width, placement.Height);
    // The frame's corner: Qt counts a window's position with its frame.
    move(placement.Left, placement.Top);
    // Maximized last, so that the size and position just set are what the window returns to when
    // it is restored.
    if (placement.Maximized)
        showMaximized();
}

// Puts the session's inputs into the fields and reads them back with MessagesEnabled off. The
// document is marked unchanged at the end, so that this round trip does not count as an edit by
// the user.
void TForm1::FormActivate()
{
    MessagesEnabled = false;
    ShowInputs();
    ReadPageInputs();
    ClearResults();
    MessagesEnabled = true;
    Documents->MarkUnchanged();
}

void TForm1::FormDestroy()
{
    CloseHelp();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!Documents->MayDiscardChanges()) {
        // Ignoring the event is what keeps the window open when the changes may not be discarded.
        event->ignore();
        return;
    }
    pAbout->hide();
    QMainWindow::closeEvent(event);
}

void TForm1::Quit1Click()
{
    close();
}

void TForm1::PrinterSetup1Click()
{
    RunPrinterDialog(this);
}

Page* TForm1::VisiblePage() const
{
    // Null if there is no current tab or it is not a Page, so callers test the result.
    return dynamic_cast<Page*>(PanB3->currentWidget());
}

void TForm1::PrintResult1Click()
{
    if (Page* page = VisiblePage())
        page->PrintResult();
}

void TForm1::ShowInputs()
{
    pAbout->Lhlp->setText(QString::fromStdString(WindowCaption));
    // Hidden pages are filled too, so they already show the session's values when their tab is
    // chosen.
    for (int index = 0; index < PanB3->count(); ++index)
        if (auto* page = dynamic_cast<Page*>(PanB3->widget(index)))
            page->ShowInputs();
}

void TForm1::ReadPageInputs()
{
    Page* page = VisiblePage();
    // Just the visible page is read into the session, and the many-lines page is left out even
    // when it is showing.
    if (page && page != TabM5)
        page->ReadInputs();
    // The three-line page may have put its noon line first.
    if (page == TabM2)
        ShowInputs();
    // The hour-line page's fields are checked on every page, not stored.
    TabM4->CheckDialFields();
}

void TForm1::ClearResults()
{
    PrintResult1->setEnabled(false);
    session_.ClearReconstructionResults();
}

// The signal comes after the switch, so the page read here is the new one. Reading may grey Print
// through Heard, so the command is set afterwards from the page's own result.
void TForm1::PanB3Change()
{
    ReadPageInputs();
    UpdatePrintCommand();
    // Waits for the next turn of the event loop, when the new page has had a chance to be laid out
    // and can tell its width.
    QTimer::singleShot(0, this, [this] { WidenForPages(); });
}

void TForm1::WidenForPages()
{
    // German captions, and a page shown for the first time, can ask for
    // more room than the window has; the window's own minimum does not
    // always follow the page control (after the table changed its columns it
    // stays), so it is widened here, as Qt widens a window to its minimum.
    const int needed = PanB3->minimumSizeHint().width();
    // The window only ever grows here and keeps its height: at 1010 wide with 1100 needed it
    // becomes 1100, and a wider one is left alone.
    if (isVisible() && width() < needed)
        resize(needed, height());
}

void TForm1::UpdatePrintCommand()
{
    const Page* page = VisiblePage();
    PrintResult1->setEnabled(page && page->HasResult());
}
