/*
 * Builds the main window, fills its fields from the shared dial and equinox data and routes user
 * input to the page handlers. The constructor creates the controls first, then ties exit handlers
 * to the number fields and runs FormCreate; the first show event places the window and reads the
 * open page. From then on an event filter judges the keys typed into those fields and runs a
 * field's handler when the focus leaves it. Guarded wraps these calls and turns a floating-point
 * fault into a message, while ReadEditValue parses a field and sends the focus back after a
 * rejected entry.
 */
#include "app/form1.h"

#include "app/accessibility.h"
#include "app/messages.h"
#include "app/widgets.h"
#include "core/checked_math.h"
#include "core/dial_state.h"
#include "core/number_text.h"
#include "help/help_system.h"
#include "resources/picture_loader.h"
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
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

// A replacement has to be in place before a TForm1 is constructed, because FormCreate already
// loads the pictures through this reader.
TForm1::PictureReader TForm1::ReadPicture = LoadPictureResource;

// The tag is a dynamic Qt property, so a control without one yields an invalid variant, which
// toInt turns into 0. The property name must stay the same here and in SetTag.
int TagOf(const QObject* object)
{
    return object->property("Tag").toInt();
}

void SetTag(QObject* object, int tag)
{
    object->setProperty("Tag", tag);
}

// A third of the spare space goes to the left and above. A 1920 x 1080 screen gives Left = 910 / 3
// = 303 and Top = 340 / 3 = 113. With less than 3 spare pixels in either direction the integer
// division yields 0 or a negative number, so 1280 x 720 (Top = -20 / 3 = -6) asks for a maximized
// window.
WindowPlacement PlaceWindow(int screenWidth, int screenHeight)
{
    WindowPlacement placement{0, 0, 1010, 740, false};
    placement.Left = (screenWidth - placement.Width) / 3;
    placement.Top = (screenHeight - placement.Height) / 3;
    placement.Maximized = placement.Top < 1 || placement.Left < 1;
    return placement;
}

TForm1::TForm1()
{
    setObjectName("Form1");
    // This size is provisional: FormActivate sets the final one on the first show.
    resize(1024, 759);
    QFont font = this->font();
    font.setPixelSize(13);
    setFont(font);

    PanB3 = new QTabWidget(this);
    PanB3->setObjectName("PanB3");
    SetTag(PanB3, 25);
    PanB3->setProperty("HelpContext", 5);
    setCentralWidget(PanB3);

    // The builders must run before ConnectNumberFields and FormCreate, which use the controls they
    // create.
    BuildMenu();
    BuildHourLinePage();
    BuildTwoLinePage();
    BuildThreeLinePage();
    BuildEquinoxPage();
    BuildAboutPanel();
    ConnectNumberFields();

    // The starting page is chosen before the signal is connected, so PanB3Change does not run
    // while the fields are still unfilled.
    PanB3->setCurrentWidget(TabM2);
    connect(PanB3, &QTabWidget::currentChanged, this, [this] { Guarded([this] { PanB3Change(); }); });
    FormCreate();
}

TForm1::~TForm1()
{
    // Runs in the destructor body, while the members and child widgets still exist.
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
    N1->setText("-");
    Quit1 = addItem(Datei1, "Quit1", "&Quit");
    Quit1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));

    Hilfe1 = MainMenu1->addMenu(QStringLiteral("    &Help    "));
    Hilfe1->setObjectName("Hilfe1");
    Help1 = addItem(Hilfe1, "Help1", "  &Help");
    Help1->setShortcut(QKeySequence(Qt::Key_F1));
    // With application scope F1 also works while another window of the program is active.
    Help1->setShortcutContext(Qt::ApplicationShortcut);
    Language1 = Hilfe1->addMenu(QStringLiteral("  &Language ..."));
    Language1->setObjectName("Language1");
    English1 = addItem(Language1, "English1", "&English");
    English1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // The two language items are checkable but share no action group, so Qt does not untick one
    // when the other is chosen; code has to set both ticks.
    English1->setCheckable(true);
    English1->setChecked(true);
    GErman1 = addItem(Language1, "GErman1", "&German");
    GErman1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    GErman1->setCheckable(true);
    N2 = Hilfe1->addSeparator();
    N2->setObjectName("N2");
    N2->setText("-");
    About1 = addItem(Hilfe1, "About1", "  &About");

    connect(PrinterSetup1, &QAction::triggered, this, [this] { Guarded([this] { PrinterSetup1Click(); }); });
    connect(PrintResult1, &QAction::triggered, this, [this] { Guarded([this] { PrintResult1Click(); }); });
    connect(Quit1, &QAction::triggered, this, [this] { Quit1Click(); });
    connect(Help1, &QAction::triggered, this, [this] { Guarded([this] { Help1Click(); }); });
    // Both language items share one handler, which tells them apart by the action passed in.
    connect(English1, &QAction::triggered, this, [this] { Guarded([this] { English1Click(English1); }); });
    connect(GErman1, &QAction::triggered, this, [this] { Guarded([this] { English1Click(GErman1); }); });
    connect(About1, &QAction::triggered, this, [this] { Guarded([this] { About1Click(); }); });
}

// Maps each number field to the handler of its group and installs the window as event filter on
// it. A new number field must be entered here, or eventFilter passes its events on without key
// check or exit handler.
void TForm1::ConnectNumberFields()
{
    for (QLineEdit* edit : {EdLat, EdLong, EdZon, EdDekl, EdInkl})
        exitHandlers_[edit] = [this](QLineEdit* field) { EdExit4(field); };
    for (QLineEdit* edit : {EZeit1, EWi1, EZeit2, EWi2, Edit1, Edit2})
        exitHandlers_[edit] = [this](QLineEdit* field) { EdExit(field); };
    for (QLineEdit* edit : {EStLi1, EstWi1, EStLi2, EstWi2, EStLi3, EstWi3})
        exitHandlers_[edit] = [this](QLineEdit* field) { EStLiExit(field); };
    for (QLineEdit* edit : {Et1, Es1, Et2, Es2, Et3, Es3, Emu})
        exitHandlers_[edit] = [this](QLineEdit* field) { EGiExit(field); };
    for (const auto& entry : exitHandlers_)
        entry.first->installEventFilter(this);
}

void TForm1::FormCreate()
{
    // The caption is built once, in the language of that moment (German).
    WindowCaption = LangColumn(ConstructionNotes[10]) + ", vers. 1.08";
    setWindowTitle(QString::fromStdString(WindowCaption));

    HourItems.clear();
    // The list starts at hour 1, so an entry's index is the hour minus one: hour 6 sits at index
    // 5. The selections of cStart and cEnd further down rely on this.
    for (int hour = 1; hour <= 23; ++hour)
        HourItems.push_back(FormatFixed(2, 0, hour) + ":00");
    for (QComboBox* box : {cStart, cEnd}) {
        box->clear();
        for (const std::string& item : HourItems)
            box->addItem(QString::fromStdString(item));
    }

    EdInkl->setText(QString::fromStdString(FormatFixed(7, 2, DialData.Inclination)));
    EdDekl->setText(QString::fromStdString(FormatFixed(7, 2, DialData.Declination)));
    EdLong->setText(QString::fromStdString(FormatFixed(8, 3, DialData.Longitude)));
    EdZon->setText(QString::fromStdString(FormatFixed(8, 3, DialData.ZoneMeridian)));
    EdLat->setText(QString::fromStdString(FormatFixed(8, 3, DialData.Latitude)));

    // Any type other than 'h' and 'v' falls to index 2. The same index picks the radio item and,
    // offset by 6, the text of the type.
    const int typeIndex = DialType == 'h' ? 0 : (DialType == 'v' ? 1 : 2);
    Rg4->SetItemIndex(typeIndex);
    lUhrtyp2->setText(QString::fromStdString(GeneralText(6 + typeIndex)));

    cStart->setCurrentIndex(StartHour - 1);
    cEnd->setCurrentIndex(EndHour - 1);
    cLinPst->setCurrentIndex(DialData.IntervalIndex);

    BitBtnDruck->setEnabled(false);
    LoadPictures();

    ApplyStartLanguage();
    SetUpHelp();
    RelabelControls(ResTextBase);
    Rg4Click();
    SetAccessibleNames(this);
}

// Labels left without a picture keep a null pixmap, which FormActivate counts as size 0 x 0.
void TForm1::LoadPictures()
{
    const struct {
        QLabel* image;
        int resource;
        bool eightBitColour;
    } pictures[] = {{Image1, 200, false}, {Image2, 100, true}, {Image3, 400, true}};
    // A damaged picture is skipped silently, and so are those after it.
    for (const auto& picture : pictures) {
        const QImage image = ReadPicture(picture.resource, picture.eightBitColour);
        if (image.isNull())
            break;
        picture.image->setPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Qt sends a show event each time the window is shown again; the flag keeps later ones from
    // moving the window and clearing the results.
    if (!activated_) {
        activated_ = true;
        Guarded([this] { FormActivate(); });
    }
}

void TForm1::FormActivate()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // The fixed size stands in when Qt reports no screen, so that PlaceWindow still gets usable
    // numbers.
    const QSize screenSize = screen ? screen->size() : QSize(1280, 1024);
    const WindowPlacement placement = PlaceWindow(screenSize.width(), screenSize.height());
    resize(placement.Width, placement.Height);
    move(placement.Left, placement.Top);
    if (placement.Maximized)
        showMaximized();

    const auto pictureSize = [](const QLabel* image) {
        return image->pixmap().isNull() ? QSize(0, 0) : image->pixmap().size();
    };
    // The panels take the exact size of their pictures, so LoadPictures must have run before.
    // Panel5 gets 20 pixels more in height.
    PanB1->setFixedSize(pictureSize(Image1));
    PanB2->setFixedSize(pictureSize(Image2));
    Panel5->setFixedSize(pictureSize(Image3) + QSize(0, 20));

    MessagesEnabled = false;
    // The fields are filled before they are read back, since the exit handlers work on the field
    // they are given. Clearing comes last, so the window opens without results and with printing
    // disabled.
    ShowInputs();
    ReadPageInputs();
    ClearResults();
    MessagesEnabled = true;
}

void TForm1::FormDestroy()
{
    CloseHelp();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The menu's Quit goes through close() and therefore also passes here.
    pAbout->hide();
    QMainWindow::closeEvent(event);
}

void TForm1::Quit1Click()
{
    close();
}

// The first two time and angle pairs appear on both the two-line and the three-line page, from the
// same DialData values; the third pair belongs to the three-line page alone. Changing one of the
// shared values therefore means refreshing both pages.
void TForm1::ShowInputs()
{
    const auto show = [](QLineEdit* edit, int width, int decimals, double value) {
        edit->setText(QString::fromStdString(FormatFixed(width, decimals, value)));
    };
    Lhlp->setText(QString::fromStdString(WindowCaption));
    show(EStLi1, 8, 4, DialData.T1);
    show(EZeit1, 8, 4, DialData.T1);
    show(EstWi1, 8, 4, DialData.A1);
    show(EWi1, 8, 4, DialData.A1);
    show(EStLi2, 8, 4, DialData.T2);
    show(EZeit2, 8, 4, DialData.T2);
    show(EstWi2, 8, 4, DialData.A2);
    show(EWi2, 8, 4, DialData.A2);
    show(EStLi3, 8, 4, DialData.T3);
    show(EstWi3, 8, 4, DialData.A3);

    show(Es1, 8, 3, EquinoxData.S1);
    show(Et1, 8, 4, EquinoxData.T1);
    show(Emu, 8, 4, EquinoxData.Eps);
    show(Es2, 8, 3, EquinoxData.S2);
    show(Et2, 8, 4, EquinoxData.T2);
    show(Es3, 8, 3, EquinoxData.S3);
    show(Et3, 8, 4, EquinoxData.T3);

    ChBLKorr->setChecked(DialData.LongCorrection);
}

// Runs the exit handlers of the open page's fields as if the user had left each one, then those of
// the location and dial fields. Longitude and zone meridian are read only while the longitude
// correction is on.
void TForm1::ReadPageInputs()
{
    QWidget* page = PanB3->currentWidget();
    if (page == TabM3) {
        for (QLineEdit* edit : {Et1, Et2, Emu, Et3, Es1, Es2})
            EGiExit(edit);
    }
    if (page == TabM1) {
        for (QLineEdit* edit : {EZeit1, EWi1, EZeit2, EWi2})
            EdExit(edit);
    }
    if (page == TabM2) {
        for (QLineEdit* edit : {EStLi1, EStLi2, EStLi3, EstWi1, EstWi2, EstWi3})
            EStLiExit(edit);
        // The noon line goes first.
        if (DialData.T2 == 12 && std::abs(DialData.A2) < 0.001) {
            ExchangeDoubles(DialData.T1, DialData.T2);
            ExchangeDoubles(DialData.A1, DialData.A2);
        }
        if (DialData.T3 == 12 && std::abs(DialData.A3) < 0.001) {
            ExchangeDoubles(DialData.T1, DialData.T3);
            ExchangeDoubles(DialData.A1, DialData.A3);
        }
        // The swap changed only DialData, so the fields are written again to match it.
        ShowInputs();
    }
    if (page == TabM4)
        Rg4->SetItemIndex(DialType == 'h' ? 0 : (DialType == 'v' ? 1 : 2));

    EdExit(EdLat);
    if (DialData.LongCorrection) {
        EdExit(EdLong);
        EdExit(EdZon);
    }
    EdExit(EdDekl);
    EdExit(EdInkl);
}

// Empty labels are how PanB3Change recognises a page without a result. The angle table StrGrWinkel
// is not touched here.
void TForm1::ClearResults()
{
    PrintResult1->setEnabled(false);
    for (QLabel* label : {EDecl, ELKorr, ELat2, LDecl, LSub, LKorr, lLat2, L1Decl, L1LKorr, L1Lat2})
        label->clear();
}

void TForm1::PanB3Change()
{
    // The inputs are read first, so the test for a result below sees whatever the exit handlers
    // did to the page.
    ReadPageInputs();
    QWidget* page = PanB3->currentWidget();
    bool hasResult = false;
    if (page == TabM1)
        hasResult = !L1Decl->text().isEmpty();
    else if (page == TabM2)
        hasResult = !EDecl->text().isEmpty();
    else if (page == TabM3)
        hasResult = !LDecl->text().isEmpty();
    else if (page == TabM4)
        hasResult = !StrGrWinkel->Cell(1, 1).isEmpty();
    PrintResult1->setEnabled(hasResult);
}

bool TForm1::EdKeyPress(QLineEdit* edit, QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Moving the focus on makes the field lose it, which brings its exit handler into play
        // through eventFilter.
        focusNextPrevChild(true);
        return true;
    }
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;  // moves the focus as everywhere else
    // Pasting is swallowed so that clipboard text does not get around the key check. This must
    // stand before the Ctrl test, which would let Ctrl+V through.
    if (event->matches(QKeySequence::Paste))
        return true;
    const QString typed = event->text();
    if (typed.isEmpty() || (event->modifiers() & Qt::ControlModifier))
        return false;  // keys that type nothing, and editing shortcuts, keep their work
    if (typed == ",") {
        // A decimal comma is entered as a point; insert() also replaces a selection, as ordinary
        // typing would.
        edit->insert(".");
        return true;
    }
    const QChar c = typed.at(0);
    // isDigit() accepts digits of other scripts too, hence the limit to ASCII. Only single
    // characters are judged, not their order, so "1-2" can be typed and is left to the parsing.
    const bool passes = typed.size() == 1 && ((c.isDigit() && c.unicode() < 128) || c == '-' ||
                                              c == '.' || c == '\b');
    return !passes;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const auto handler = edit ? exitHandlers_.find(edit) : exitHandlers_.end();
    if (handler == exitHandlers_.end())
        return QMainWindow::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress)
        return EdKeyPress(edit, static_cast<QKeyEvent*>(event));
    // If a handler rejects field A after the focus moved to B, FocusEdit returns it to A and B
    // gets a focus-out event of its own; refocusing_ keeps B's handler from running then. The
    // event itself still goes on to the field.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a move of the focus inside the window counts as leaving a field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !refocusing_)
            Guarded([&] { handler->second(edit); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FocusEdit(QLineEdit* edit)
{
    // While the focus is taken back, the field it leaves is not checked.
    refocusing_ = true;
    edit->setFocus(Qt::OtherFocusReason);
    refocusing_ = false;
}

void TForm1::ReadEditValue(QLineEdit* edit, double& value, bool& failed)
{
    failed = false;
    const std::string text = edit->text().toStdString();
    if (text.empty()) {
        // An empty field is no failure: it shows the caller's current value again, so 47.25 comes
        // back as "  47.25".
        edit->setText(QString::fromStdString(FormatFixed(7, 2, value)));
        return;
    }
    // Parsing goes into a copy, so the caller's value stays unchanged when the text is rejected.
    double read = value;
    switch (ParseNumber(text, read)) {
    case NumberParse::Ok:
        value = read;
        break;
    case NumberParse::Syntax:
        // Text that is no number is cleared, whereas a number out of range stays in the field to
        // be corrected.
        FocusEdit(edit);
        failed = true;
        edit->clear();
        break;
    case NumberParse::OutOfRange:
        FocusEdit(edit);
        failed = true;
        break;
    }
}

// The fault ends the handler where it occurred, and changes made before that point remain. Other
// exception types are not caught here.
void TForm1::Guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const FloatingPointFault& fault) {
        ShowMessage(fault.what(), "Gnolvane", MsgIcon::Error);
    }
}
