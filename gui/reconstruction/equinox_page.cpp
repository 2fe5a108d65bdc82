/*
 * Builds and runs the page that reconstructs a dial from equinox data. Input values live in the
 * session: a field's text goes through EGiExit to CheckField, which stores an accepted number
 * there, and the session's changes come back through Heard, which rewrites fields and empties
 * results. BitBtn3Click has the session solve and writes the outcome into the result labels;
 * PrintResult takes the same outcome for a printed sheet. The controls do not exist until Build
 * has run, so methods that touch them first test IsBuilt or call EnsureBuilt.
 */
#include "gui/reconstruction/equinox_page.h"

#include "core/number_text.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/reconstruction/field_checks.h"
#include "gui/shared/controls.h"
#include "gui/shared/messages.h"
#include "gui/shared/number_fields.h"
#include "help/help_contexts.h"
#include "session/dial_session.h"
#include "session/result_texts.h"
#include "printing/reports.h"
#include "reconstruction/solves.h"
#include "text/texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include <cmath>

// Creates no controls and fetches no picture; it only keeps the services and the picture source
// for Build and showEvent.
EquinoxPage::EquinoxPage(const PageServices& services, PictureSource picture, QWidget* parent)
    : PageWidget(services, "TabM3", 45, 9, parent), services_(services), picture_(std::move(picture))
{
}

// The order matters: BuildControls creates the fields, the loop registers them with EGiExit as
// their callback, and ShowInputs then writes the session's values into them.
void EquinoxPage::Build()
{
    BuildControls();
    for (QLineEdit* edit : {Et1, Es1, Et2, Es2, Et3, Es3, Emu})
        services_.Fields.Add(edit, [this](QLineEdit* field) { EGiExit(field); });
    ShowInputs();
}

int EquinoxPage::HelpContext() const
{
    return IDH_METHOD_EQUINOXES;
}

void EquinoxPage::Heard(const SessionChange& change)
{
    // Clearing and showing are handed over as callbacks, so FollowSessionChange decides which of
    // them a given change calls for. The field list names the inputs of this page that may have to
    // be rewritten.
    FollowSessionChange(services_.Session, change, {Et1, Es1, Et2, Es2, Et3, Es3, Emu}, [this] { ClearResults(); }, [this] { ShowInputs(); });
}

void EquinoxPage::BuildControls()
{
    const PageFrame p = MakePageFrame(this, "Pan3", 9);
    Pan3 = p.frame;
    QWidget* w = Pan3;

    Label26 = Title(w, "Label26", 25);
    Label36 = MakeLabel(w, "Label36", 23);
    p.column->addWidget(Label26);
    p.column->addWidget(Label36);
    p.column->addSpacing(10);

    Label20 = MakeLabel(w, "Label20", 110);
    Label23 = MakeLabel(w, "Label23", 111);
    Label22 = MakeLabel(w, "Label22", 112);
    Label25 = MakeLabel(w, "Label25", 113);
    Label28 = MakeLabel(w, "Label28", 27);
    Et1 = MakeNumberField(w, "Et1");
    Es1 = MakeNumberField(w, "Es1");
    Et2 = MakeNumberField(w, "Et2");
    Es2 = MakeNumberField(w, "Es2");
    Emu = MakeNumberField(w, "Emu");
    InputGrid(p.column, {{Label20, Et1}, {Label23, Es1}, {Label22, Et2}, {Label25, Es2}, {Label28, Emu}});

    ChBM3 = Named(new QCheckBox(w), "ChBM3", 34);
    ChBM3->setEnabled(false);
    p.column->addWidget(ChBM3);
    PanM3a = Named(new QFrame(w), "PanM3a");
    auto* third = new QGridLayout(PanM3a);
    third->setContentsMargins(0, 0, 0, 0);
    Label34 = MakeLabel(PanM3a, "Label34", 114);
    Label30 = MakeLabel(PanM3a, "Label30", 115);
    Et3 = MakeNumberField(PanM3a, "Et3");
    Es3 = MakeNumberField(PanM3a, "Es3");
    // Labels draw their text with the WindowText colour and line edits with Text, so setting both
    // lets one loop grey the two kinds of widget. The palette is copied, altered and set again
    // because palette() gives read-only access.
    for (QWidget* grey : std::initializer_list<QWidget*>{Label34, Label30, Et3, Es3}) {
        QPalette palette = grey->palette();
        palette.setColor(QPalette::WindowText, Qt::gray);
        palette.setColor(QPalette::Text, Qt::gray);
        grey->setPalette(palette);
    }
    third->addWidget(Label34, 0, 0);
    third->addWidget(Et3, 0, 1);
    third->addWidget(Label30, 1, 0);
    third->addWidget(Es3, 1, 1);
    // An empty third column takes up the spare width, which keeps the labels and fields together
    // at the left.
    third->setColumnStretch(2, 1);
    p.column->addWidget(PanM3a);

    Label29 = MakeLabel(w, "Label29", 20);
    Label8 = MakeLabel(w, "Label8", 21);
    p.column->addWidget(Label29);
    p.column->addWidget(Label8);
    p.column->addSpacing(8);

    BitBtn3 = MakeButton(w, "BitBtn3", 1, QStyle::SP_DialogApplyButton);
    p.column->addWidget(BitBtn3, 0, Qt::AlignLeft);
    Label32 = MakeLabel(w, "Label32", 50);
    Label33 = MakeLabel(w, "Label33", 52);
    Label31 = MakeLabel(w, "Label31", 53);
    Label35 = MakeLabel(w, "Label35", 51);
    LDecl = ResultLabel(w, "LDecl");
    lLat2 = ResultLabel(w, "lLat2");
    LSub = ResultLabel(w, "LSub");
    LKorr = ResultLabel(w, "LKorr");
    // The hour on the sub-style (LSub) stands above the correction (LKorr) here; PrintResult lists
    // these two the other way round.
    Panel4 = ResultPanel(w, "Panel4", {{Label32, LDecl}, {Label33, lLat2}, {Label31, LSub}, {Label35, LKorr}});
    p.column->addWidget(Panel4);
    p.column->addStretch();

    Panel5 = PictureFrame(w, "Panel5", "Image3", Image3);
    p.picture->addWidget(Panel5);
    p.picture->addStretch();

    // Connected last, when both controls exist. Passing the page as context object ends the
    // connections with the page, so the captured pointer cannot outlive it.
    connect(BitBtn3, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn3Click(); }); });
    connect(ChBM3, &QCheckBox::clicked, this, [this] { Guarded([this] { ChBM3Click(); }); });
}

void EquinoxPage::showEvent(QShowEvent* event)
{
    PageWidget::showEvent(event);
    if (!pictureShown_) {
        // Set before the picture is fetched, so a further show event, even one arriving during the
        // fetch, does not load it again.
        pictureShown_ = true;
        // Room below the picture for its caption line.
        ShowPicture(Image3, Panel5, picture_(), QSize(0, 20));
    }
}

void EquinoxPage::ShowInputs()
{
    if (!IsBuilt())
        return;
    const TEquinoxData& e = services_.Session.Inputs().EquinoxData;
    const auto show = [](QLineEdit* edit, int decimals, double value) {
        edit->setText(QString::fromStdString(FormatFixed(8, decimals, value)));
    };
    show(Es1, 3, e.S1);
    show(Et1, 4, e.T1);
    show(Emu, 4, e.Eps);
    show(Es2, 3, e.S2);
    show(Et2, 4, e.T2);
    show(Es3, 3, e.S3);
    show(Et3, 4, e.T3);
}

void EquinoxPage::ReadInputs()
{
    // Without controls there is nothing typed to read, and the session's values stand as they are.
    if (!IsBuilt())
        return;
    // Each field takes the same path as EGiExit, so a rejected value brings up its message here
    // too.
    for (QLineEdit* edit : {Et1, Et2, Emu, Et3, Es1, Es2})
        EGiExit(edit);
}

// Emptying LDecl also makes HasResult false, so a later printout carries no results until the next
// calculation.
void EquinoxPage::ClearResults()
{
    if (!IsBuilt())
        return;
    for (QLabel* label : {LDecl, LSub, LKorr, lLat2})
        label->clear();
}

bool EquinoxPage::HasResult() const
{
    // The declination label serves as the flag for a shown result; there is no separate state to
    // keep in step. Code that fills or empties the result labels must therefore include LDecl.
    return IsBuilt() && !LDecl->text().isEmpty();
}

void EquinoxPage::EGiExit(QLineEdit* field)
{
    EnsureBuilt();
    // WithFieldText reports a bad value whether or not messages are enabled, and quotes the typed
    // text.
    CheckField(services_, field, Reporting::WithFieldText);
}

void EquinoxPage::ChBM3Click()
{
    EnsureBuilt();
    PanM3a->setVisible(ChBM3->isChecked());
}

void EquinoxPage::BitBtn3Click()
{
    EnsureBuilt();
    // Inputs are read before solving, because ReconstructEquinox takes its numbers from the
    // session and not from the fields. Showing them again then brings the fields in line with what
    // the session holds.
    services_.ReadPageInputs();
    services_.ShowInputs();
    const EquinoxOutcome& outcome = services_.Session.ReconstructEquinox();
    // A failed solve ends here, before any result label is written and before ResultShown is
    // called.
    if (!outcome.Result.ok) {
        ShowMessage(GeneralText(23), BoxCaption(BoxProblem), MsgIcon::Question);
        return;
    }
    // Numbers that do not give the inputs back fit no dial: marked and
    // questioned as on the line pages.
    if (!outcome.Reproduced)
        ShowMessage(GeneralText(27), BoxCaption(BoxError), MsgIcon::Question);
    // Reached also when the inputs were not reproduced: the user gets the message first and the
    // numbers afterwards.
    const ShownResults shown = EquinoxResultTexts(outcome);
    LDecl->setText(Text(shown.Declination));
    LSub->setText(Text(shown.SubstyleHour));
    lLat2->setText(Text(shown.Latitude));
    LKorr->setText(Text(shown.Correction));
    // Called last, once the labels hold the new texts and HasResult is true.
    services_.ResultShown();
}

// Prints inputs and results from the session rather than from the field texts, so the numbers are
// not cut to the decimals on screen. The sheet is composed completely before the printer dialog
// opens.
void EquinoxPage::PrintResult()
{
    EnsureBuilt();
    const TEquinoxData& e = services_.Session.Inputs().EquinoxData;
    // Captions are looked up by the label's tag plus ResTextBase(), so the sheet draws on the same
    // numbering as the controls and needs no list of its own.
    const auto caption = [](int tag) { return CaptionText(tag + ResTextBase()); };
    const std::optional<EquinoxOutcome>& outcome = services_.Session.Equinox();
    // Both tests are needed: the labels may have been cleared while the session still has an
    // outcome, and the optional must hold one before it is dereferenced. Otherwise a default
    // ShownResults is used and the sheet is printed with its inputs.
    const ShownResults shown = HasResult() && outcome ? EquinoxResultTexts(*outcome) : ShownResults{};
    ResultSheet sheet;
    sheet.Title = caption(TagOf(Label26));
    sheet.Inputs = {
        {caption(TagOf(Label20)), e.T1, ReportUnit::Hours}, {caption(TagOf(Label23)), e.S1, ReportUnit::None},
        {caption(TagOf(Label22)), e.T2, ReportUnit::Hours}, {caption(TagOf(Label25)), e.S2, ReportUnit::None},
        {caption(TagOf(Label28)), e.Eps, ReportUnit::Degrees},
    };
    sheet.Results = {
        {caption(TagOf(Label32)), shown.Declination},
        {caption(TagOf(Label33)), shown.Latitude},
        {caption(TagOf(Label35)), shown.Correction},
        {caption(TagOf(Label31)), shown.SubstyleHour},
    };
    // Stored in the member before the dialog runs, so ReportLines is replaced even when the user
    // cancels. The drawing callback reads the lines from there.
    ReportLines = ResultSheetLines(sheet, CurrentLanguage());
    PrintWithDialog(this, [this](PrintCanvas& canvas) { PrintResultSheet(canvas, ReportLines); });
}
