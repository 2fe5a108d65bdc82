// The one window of the program: four pages in a page control, the main menu
// and the about panel. The handlers are defined in the folder of their
// subsystem; this header is the list of controls and handlers.
#pragma once

#include <QMainWindow>
#include <QImage>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class DialDrawingWindow;
class RadioGroup;
class StringGrid;
class THookHelpSystem;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // --- Frame (app/) ---
    QTabWidget* PanB3 = nullptr;
    QWidget *TabM4 = nullptr, *TabM1 = nullptr, *TabM2 = nullptr, *TabM3 = nullptr;

    // --- Menu (app/) ---
    QMenuBar* MainMenu1 = nullptr;
    QMenu *Datei1 = nullptr, *Hilfe1 = nullptr, *Language1 = nullptr;
    QAction *PrinterSetup1 = nullptr, *PrintResult1 = nullptr, *N1 = nullptr, *Quit1 = nullptr;
    QAction *Help1 = nullptr, *English1 = nullptr, *GErman1 = nullptr, *N2 = nullptr,
            *About1 = nullptr;

    // --- Hour-line page TabM4 (hour_angles/) ---
    QFrame *Pan4 = nullptr, *Panel9 = nullptr, *PLang2 = nullptr;
    RadioGroup* Rg4 = nullptr;
    QLabel *lUhrtyp = nullptr, *lUhrtyp2 = nullptr;
    QCheckBox* ChBLKorr = nullptr;
    QLabel *Label42 = nullptr, *Label49 = nullptr, *Label48 = nullptr, *Label50 = nullptr;
    QLineEdit *EdLat = nullptr, *EdLong = nullptr, *EdZon = nullptr, *EdDekl = nullptr,
              *EdInkl = nullptr;
    QLabel *Label43 = nullptr, *Label44 = nullptr;
    QLabel *Label51 = nullptr, *Label52 = nullptr, *Label56 = nullptr, *Label38 = nullptr;
    QComboBox *cStart = nullptr, *cEnd = nullptr, *cLinPst = nullptr;
    QPushButton *BitBtnCalc = nullptr, *BitBtnDruck = nullptr;
    QPushButton* BitBtnDraw = nullptr;  // opens the dial drawing
    QPointer<DialDrawingWindow> DrawingWindow;
    QLabel *LSunOn = nullptr, *Lvon = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    StringGrid* StrGrWinkel = nullptr;

    // --- Two hour lines TabM1 (reconstruction/) ---
    QFrame *Pan1 = nullptr, *Panel1 = nullptr, *P1 = nullptr, *PanB1 = nullptr;
    QLabel *LTitel1 = nullptr, *Label54 = nullptr;
    QLineEdit *EZeit1 = nullptr, *EWi1 = nullptr, *EZeit2 = nullptr, *EWi2 = nullptr,
              *Edit1 = nullptr, *Edit2 = nullptr;
    QLabel *LStuWi3 = nullptr, *LStuLi3 = nullptr, *LStuwi2 = nullptr, *Lstuli2 = nullptr,
           *Label9 = nullptr, *Label27 = nullptr;
    QLabel *Label6 = nullptr, *Label7 = nullptr, *LInfo2 = nullptr;
    QLabel *lP11 = nullptr, *Label4 = nullptr, *Label3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLabel *Label1 = nullptr, *Label5 = nullptr, *Label2 = nullptr;
    QLabel *L1Decl = nullptr, *L1LKorr = nullptr, *L1Lat2 = nullptr;
    QLabel* Image1 = nullptr;

    // --- Three hour lines TabM2 (reconstruction/) ---
    QFrame *Pan2 = nullptr, *Panel3 = nullptr, *PanB2 = nullptr;
    QLabel *Label14 = nullptr, *Label37 = nullptr;
    QLineEdit *EStLi1 = nullptr, *EstWi1 = nullptr, *EStLi2 = nullptr, *EstWi2 = nullptr,
              *EStLi3 = nullptr, *EstWi3 = nullptr;
    QLabel *Label10 = nullptr, *Label12 = nullptr, *Label11 = nullptr, *Label13 = nullptr,
           *Label24 = nullptr, *Label21 = nullptr;
    QLabel *Label47 = nullptr, *Label53 = nullptr, *Label18 = nullptr, *Label19 = nullptr,
           *LInfo = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLabel *Label16 = nullptr, *Label15 = nullptr, *Label17 = nullptr;
    QLabel *EDecl = nullptr, *ELKorr = nullptr, *ELat2 = nullptr;
    QLabel* Image2 = nullptr;

    // --- Method of equinoxes TabM3 (reconstruction/) ---
    QFrame *Pan3 = nullptr, *Panel4 = nullptr, *PanM3a = nullptr, *Panel5 = nullptr;
    QLabel *Label26 = nullptr, *Label36 = nullptr;
    QLineEdit *Et1 = nullptr, *Es1 = nullptr, *Et2 = nullptr, *Es2 = nullptr, *Emu = nullptr,
              *Et3 = nullptr, *Es3 = nullptr;
    QLabel *Label20 = nullptr, *Label23 = nullptr, *Label22 = nullptr, *Label25 = nullptr,
           *Label28 = nullptr, *Label34 = nullptr, *Label30 = nullptr;
    QLabel *Label29 = nullptr, *Label8 = nullptr;
    QCheckBox* ChBM3 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QLabel *Label32 = nullptr, *Label33 = nullptr, *Label31 = nullptr, *Label35 = nullptr;
    QLabel *LDecl = nullptr, *lLat2 = nullptr, *LSub = nullptr, *LKorr = nullptr;
    QLabel* Image3 = nullptr;

    // --- About panel (help/) ---
    QFrame* pAbout = nullptr;
    QLabel *Lhlp = nullptr, *Label39 = nullptr, *Label55 = nullptr, *Label40 = nullptr,
           *Label45 = nullptr, *Label41 = nullptr, *Label46 = nullptr;
    QLabel *Panel6 = nullptr, *Panel7 = nullptr;
    QPushButton* Button2 = nullptr;

    // --- Handlers: window (app/) ---
    void FormCreate();
    void FormActivate();
    void FormDestroy();
    void PanB3Change();
    // Judges one key typed into a number field; true when the key is consumed.
    bool EdKeyPress(QLineEdit* edit, QKeyEvent* event);
    void Quit1Click();
    void ShowInputs();
    void ReadPageInputs();
    void ClearResults();

    // --- Language (text/) ---
    void English1Click(QObject* sender);
    void RelabelControls(int base);
    void ApplyMenuTexts();

    // --- Help and about panel (help/) ---
    void SetUpHelp();
    void CloseHelp();
    void Help1Click();
    void About1Click();
    void Button2Click();
    void Panel7Click(QObject* sender);
    void Panel7MouseMove(QObject* sender);
    void pAboutMouseMove();

    // --- Hour-line page (hour_angles/) ---
    void BitBtnCalculate();
    void EdExit4(QLineEdit* field);
    void Rg4Click();
    void cLinPstClick(QComboBox* box);
    void ChBLKorrClick();
    // The dial drawing window: opened by BitBtnDraw, redrawn after every
    // calculation and language switch while it exists.
    void BitBtnDrawClick();
    void UpdateDialDrawing();

    // --- Reconstruction pages (reconstruction/) ---
    void BitBtn2Click(QObject* sender);
    void BitBtn3Click();
    void EdExit(QLineEdit* field);
    void EStLiExit(QLineEdit* field);
    void EGiExit(QLineEdit* field);
    void ChBM3Click();

    // --- Printing (printing/) ---
    void PrinterSetup1Click();
    void BitBtnDruckClick();
    void PrintResult1Click();

    // Reads a number field (empty field: shows "   0.00", value unchanged;
    // no number: focus back, cleared, failed; out of double range: focus, failed).
    void ReadEditValue(QLineEdit* edit, double& value, bool& failed);
    // Gives the focus back to a field after a rejected entry.
    void FocusEdit(QLineEdit* edit);
    // Runs a handler inside the guard that reports floating-point faults.
    void Guarded(const std::function<void()>& handler);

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Page builders, one per folder.
    void BuildMenu();
    void BuildHourLinePage();
    void BuildTwoLinePage();
    void BuildThreeLinePage();
    void BuildEquinoxPage();
    void BuildAboutPanel();
    void LoadPictures();
    void ConnectNumberFields();

    std::map<QLineEdit*, std::function<void(QLineEdit*)>> exitHandlers_;
    bool activated_ = false;
    bool refocusing_ = false;
};

// Window placement on activation, a pure function of the screen size.
struct WindowPlacement {
    int Left, Top, Width, Height;
    bool Maximized;
};
WindowPlacement PlaceWindow(int screenWidth, int screenHeight);

// The Tag of a control (0 when it has none).
int TagOf(const QObject* object);
void SetTag(QObject* object, int tag);
