// The main window: the menu, the page control with the five pages, the
// language switch, help and the operations every page shares. The pages own
// their controls and handlers.
#pragma once

#include <QImage>
#include <QMargins>
#include <QRect>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>

#include "gui/shared/page_services.h"
#include "session/dial_session.h"

class AboutPanel;
class DialDocuments;
class EquinoxPage;
class HourLinePage;
class ManyLinesPage;
class NumberFields;
class Page;
class QAction;
class QMenu;
class QMenuBar;
class QTabWidget;
class THookHelpSystem;
class ThreeLinePage;
class TwoLinePage;

// Holds the session for the window: as a base before QMainWindow it is made
// before the pages and goes after them, since they listen to it until they go.
struct SessionOwner {
    DialSession OwnedSession;
};

class TForm1 : private SessionOwner, public QMainWindow {
public:
    TForm1();
    ~TForm1() override;

    // --- Frame and pages ---
    QTabWidget* PanB3 = nullptr;
    HourLinePage* TabM4 = nullptr;
    TwoLinePage* TabM1 = nullptr;
    ThreeLinePage* TabM2 = nullptr;
    EquinoxPage* TabM3 = nullptr;
    ManyLinesPage* TabM5 = nullptr;
    AboutPanel* pAbout = nullptr;

    // --- Menu ---
    QMenuBar* MainMenu1 = nullptr;
    QMenu *Datei1 = nullptr, *Hilfe1 = nullptr, *Language1 = nullptr;
    QAction *PrinterSetup1 = nullptr, *PrintResult1 = nullptr, *N1 = nullptr, *Quit1 = nullptr;
    QAction *Help1 = nullptr, *English1 = nullptr, *GErman1 = nullptr, *N2 = nullptr, *About1 = nullptr;
    // The document commands (made by Documents) and the table's CSV (the
    // hour-line page's command, in its table's context menu too).
    QAction *New1 = nullptr, *Open1 = nullptr, *Save1 = nullptr, *SaveAs1 = nullptr, *N3 = nullptr,
            *SaveCsv1 = nullptr;

    // The dial documents: what is saved and opened, the title's mark.
    DialDocuments* Documents = nullptr;

    // Every input of every page and window, and what was calculated last.
    DialSession& Session() { return OwnedSession; }
    const DialSession& Session() const { return OwnedSession; }
    // The input checks report their messages only while this is set.
    bool MessagesEnabled = false;

    // --- Handlers ---
    void FormCreate();
    void FormActivate();
    void FormDestroy();
    void PanB3Change();
    // Makes the window as wide as the pages' captions need.
    void WidenForPages();
    void Quit1Click();
    void PrinterSetup1Click();
    void PrintResult1Click();

    // --- Operations every page shares ---
    void ShowInputs();
    void ReadPageInputs();
    void ClearResults();

    // --- Language ---
    void English1Click(QObject* sender);
    void RelabelControls(int base);
    // A page's controls, made after the window's, labelled as the window's.
    void LabelPage(QWidget& page);
    void ApplyMenuTexts();

    // --- Help ---
    void SetUpHelp();
    void CloseHelp();
    // F1 and Help, Help: the topic of the field with the focus, else of its
    // page or window, else of the page shown.
    void Help1Click();
    int HelpContextHere() const;

    // Where the pictures come from: resource number and 8-bit colour
    // decoding in, a null image on any failure. Tests replace it.
    using PictureReader = std::function<QImage(int number, bool eightBitColour)>;
    static PictureReader ReadPicture;

    // The folder the help files are looked for in: the program's own folder
    // unless tests name another.
    static QString ProgramFolder;

    // The window caption built at creation.
    std::string WindowCaption;
    // The help component; replaced at each language switch.
    std::unique_ptr<THookHelpSystem> HelpViewer;
    std::string HelpDir;

    NumberFields& Fields() { return *fields_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildPages();
    void BuildDocuments();
    // Places the window by PlaceWindow with the frame as far as it is known.
    void PlaceOnScreen(const QMargins& frame);
    // File, Print follows the result of the page shown.
    void UpdatePrintCommand();
    // The page shown, as the window asks its pages.
    Page* VisiblePage() const;
    void Heard(const SessionChange& change);
    QImage Picture(int index);

    DialSession& session_ = OwnedSession;

    NumberFields* fields_ = nullptr;
    std::unique_ptr<PageServices> services_;
    // The pictures in the order they are shown; a damaged one hides those
    // after it. Decoded when their page is first shown.
    QImage pictures_[3];
    int picturesRead_ = 0;
    bool activated_ = false;
};

// Window placement when first shown, a pure function of the screen's area
// without its panels and of the frame the window manager draws: the window
// 1010 x 740, its frame's corner at Left, Top; maximised where that does not fit.
struct WindowPlacement {
    int Left, Top, Width, Height;
    bool Maximized;
};
WindowPlacement PlaceWindow(const QRect& available, const QMargins& frame);
// On a screen without panels, before the frame is known.
WindowPlacement PlaceWindow(int screenWidth, int screenHeight);
