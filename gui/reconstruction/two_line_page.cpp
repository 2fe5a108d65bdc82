/*
 * Lets the user enter two hour lines as time and angle pairs, has the session solve them and shows
 * or prints declination, correction and latitude. It reads the same T1, A1, T2 and A2 of the
 * session's DialData as the three-line page, and shows a fixed third pair that takes no part in
 * reading or printing. A click reads the inputs, refreshes the display, solves, and then fills the
 * result labels unless ReportOutcome ends the run. The text in L1Decl decides whether a result
 * counts as present.
 */
#include "gui/reconstruction/two_line_page.h"

#include "core/number_text.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/reconstruction/field_checks.h"
#include "gui/reconstruction/line_outcome.h"
#include "gui/shared/controls.h"
#include "gui/shared/messages.h"
#include "gui/shared/number_fields.h"
#include "help/help_contexts.h"
#include "session/dial_session.h"
#include "session/result_texts.h"
#include "printing/reports.h"
#include "reconstruction/solves.h"
#include "text/texts.h"

#include <QGridLayout>
#include <QPushButton>

TwoLinePage::TwoLinePage(const PageServices& services, PictureSource picture, QWidget* parent)
    : PageWidget(services, "TabM1", 43, 7, parent), services_(services), picture_(std::move(picture))
{
}

// Controls come first because registration needs real field pointers. The two disabled fields are
// registered as well, although ReadInputs leaves them out.
void TwoLinePage::Build()
{
    BuildControls();
    for (QLineEdit* edit : {EZeit1, EWi1, EZeit2, EWi2, Edit1, Edit2})
        services_.Fields.Add(edit, [this](QLineEdit* field) { EdExit(field); });
    ShowInputs();
}

int TwoLinePage::HelpContext() const
{
    return IDH_TWO_HOUR_LINES;
}

void TwoLinePage::Heard(const SessionChange& change)
{
    // Only the four editable fields are handed over; Edit1 and Edit2 do not depend on the session.
    FollowSessionChange(services_.Session, change, {EZeit1, EWi1, EZeit2, EWi2}, [this] { ClearResults(); }, [this] { ShowInputs(); });
}

void TwoLinePage::BuildControls()
{
    const PageFrame p = MakePageFrame(this, "Pan1", 7);
    Pan1 = p.frame;
    QWidget* w = Pan1;

    LTitel1 = Title(w, "LTitel1", 25);
    Label54 = MakeLabel(w, "Label54", 23);
    p.column->addWidget(LTitel1);
    p.column->addWidget(Label54);
    p.column->addSpacing(10);

    LStuWi3 = MakeLabel(w, "LStuWi3", 110);
    LStuLi3 = MakeLabel(w, "LStuLi3", 116);
    LStuwi2 = MakeLabel(w, "LStuwi2", 112);
    Lstuli2 = MakeLabel(w, "Lstuli2", 117);
    Label9 = MakeLabel(w, "Label9", 114);
    Label27 = MakeLabel(w, "Label27", 118);
    EZeit1 = MakeNumberField(w, "EZeit1");
    EWi1 = MakeNumberField(w, "EWi1");
    EZeit2 = MakeNumberField(w, "EZeit2");
    EWi2 = MakeNumberField(w, "EWi2");
    Edit1 = MakeNumberField(w, "Edit1");
    Edit2 = MakeNumberField(w, "Edit2");
    // The third line is fixed at 12 hours and 0 degrees. ShowInputs never rewrites these two
    // texts, so they stay as set here, and disabling the fields keeps the user from editing them.
    Edit1->setText(QStringLiteral("  12.000"));
    Edit2->setText(QStringLiteral("    0.000"));
    Edit1->setEnabled(false);
    Edit2->setEnabled(false);
    // Each line takes two rows, time above angle, so the fixed pair ends up in rows 4 and 5 below
    // the measured lines.
    InputGrid(p.column, {{LStuWi3, EZeit1}, {LStuLi3, EWi1}, {LStuwi2, EZeit2}, {Lstuli2, EWi2},
                         {Label9, Edit1}, {Label27, Edit2}});
    Label6 = MakeLabel(w, "Label6", 22);
    Label7 = MakeLabel(w, "Label7", 21);
    LInfo2 = MakeLabel(w, "LInfo2", 60);
    for (QWidget* label : std::initializer_list<QWidget*>{Label6, Label7, LInfo2})
        p.column->addWidget(label);
    p.column->addSpacing(8);

    BitBtn1 = MakeButton(w, "BitBtn1", 1, QStyle::SP_DialogApplyButton);
    p.column->addWidget(BitBtn1, 0, Qt::AlignLeft);
    Label1 = MakeLabel(w, "Label1", 50);
    Label5 = MakeLabel(w, "Label5", 51);
    Label2 = MakeLabel(w, "Label2", 52);
    L1Decl = ResultLabel(w, "L1Decl");
    L1LKorr = ResultLabel(w, "L1LKorr");
    L1Lat2 = ResultLabel(w, "L1Lat2");
    // The row order of declination, correction and latitude is repeated in PrintResult, so screen
    // and printout agree.
    Panel1 = ResultPanel(w, "Panel1", {{Label1, L1Decl}, {Label5, L1LKorr}, {Label2, L1Lat2}});
    p.column->addWidget(Panel1);
    p.column->addSpacing(8);

    P1 = MakePanel(w, "P1", QFrame::Sunken);
    // Constructed on P1, so this layout manages the hint panel's inside, while P1 itself is placed
    // in the page column below.
    auto* hint = new QVBoxLayout(P1);
    lP11 = MakeLabel(P1, "lP11", 55);
    Label4 = MakeLabel(P1, "Label4", 56);
    Label3 = MakeLabel(P1, "Label3", 57);
    for (QWidget* label : std::initializer_list<QWidget*>{lP11, Label4, Label3})
        hint->addWidget(label);
    p.column->addWidget(P1);
    p.column->addStretch();

    // PictureFrame sets Image1 through its reference parameter; the label stays without a picture
    // until the page is first shown.
    PanB1 = PictureFrame(w, "PanB1", "Image1", Image1);
    p.picture->addWidget(PanB1);
    p.picture->addStretch();

    connect(BitBtn1, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn2Click(); }); });
}

void TwoLinePage::showEvent(QShowEvent* event)
{
    // ShowPicture dereferences Image1 and PanB1, so the controls must exist by the time this call
    // returns.
    PageWidget::showEvent(event);
    if (!pictureShown_) {
        // Marked before the source is called, so later show events neither decode the picture
        // again nor retry a null one.
        pictureShown_ = true;
        ShowPicture(Image1, PanB1, picture_());
    }
}

void TwoLinePage::ShowInputs()
{
    if (!IsBuilt())
        return;
    const TDialData& d = services_.Session.Inputs().DialData;
    const auto show = [](QLineEdit* edit, double value) {
        edit->setText(QString::fromStdString(FormatFixed(8, 4, value)));
    };
    show(EZeit1, d.T1);
    show(EWi1, d.A1);
    show(EZeit2, d.T2);
    show(EWi2, d.A2);
}

void TwoLinePage::ReadInputs()
{
    if (!IsBuilt())
        return;
    // Unlike the three-line page, this one leaves the lines in the order entered, since the noon
    // line is not among its inputs by design of the fixed pair.
    for (QLineEdit* edit : {EZeit1, EWi1, EZeit2, EWi2})
        EdExit(edit);
}

void TwoLinePage::ClearResults()
{
    if (!IsBuilt())
        return;
    // Emptying L1Decl also turns HasResult false, so a printout made afterwards carries no result
    // values.
    for (QLabel* label : {L1Decl, L1LKorr, L1Lat2})
        label->clear();
}

bool TwoLinePage::HasResult() const
{
    return IsBuilt() && !L1Decl->text().isEmpty();
}

void TwoLinePage::EdExit(QLineEdit* field)
{
    EnsureBuilt();
    CheckField(services_, field, Reporting::WhenEnabled);
}

void TwoLinePage::BitBtn2Click()
{
    EnsureBuilt();
    // The inputs are read before solving because the session solves from its own data, not from
    // the field texts.
    services_.ReadPageInputs();
    services_.ShowInputs();
    const LinesResult& result = services_.Session.ReconstructTwoLines();
    // Leaves before any label is written when the outcome has been reported instead of a result.
    if (ReportOutcome(services_.Fields, result, {EZeit1, EZeit2, EWi1, false}))
        return;
    const ShownResults shown = TwoLineResultTexts(result);
    L1LKorr->setText(Text(shown.Correction));
    L1Decl->setText(Text(shown.Declination));
    L1Lat2->setText(Text(shown.Latitude));
    // Comes last, when all three labels already hold the new texts.
    services_.ResultShown();
}

// Builds the sheet from session values and from captions found through the labels' tags, such as
// tag 25 plus ResTextBase() for the title. The fixed noon pair is not listed among the inputs.
void TwoLinePage::PrintResult()
{
    EnsureBuilt();
    const TDialData& d = services_.Session.Inputs().DialData;
    const auto caption = [](int tag) { return CaptionText(tag + ResTextBase()); };
    const std::optional<LinesResult>& result = services_.Session.TwoLines();
    // HasResult covers labels that were cleared, and the second test guards the dereference of an
    // empty optional.
    const ShownResults shown = HasResult() && result ? TwoLineResultTexts(*result) : ShownResults{};
    ResultSheet sheet;
    sheet.Title = caption(TagOf(LTitel1));
    sheet.Inputs = {
        {caption(TagOf(LStuWi3)), d.T1, ReportUnit::Hours},
        {caption(TagOf(LStuLi3)), d.A1, ReportUnit::Degrees},
        {caption(TagOf(LStuwi2)), d.T2, ReportUnit::Hours},
        {caption(TagOf(Lstuli2)), d.A2, ReportUnit::Degrees},
    };
    sheet.Results = {
        {caption(TagOf(Label1)), shown.Declination},
        {caption(TagOf(Label5)), shown.Correction},
        {caption(TagOf(Label2)), shown.Latitude},
    };
    // The callback captures only this, so the lines have to be stored in the member before the
    // dialog opens.
    ReportLines = ResultSheetLines(sheet, CurrentLanguage());
    PrintWithDialog(this, [this](PrintCanvas& canvas) { PrintResultSheet(canvas, ReportLines); });
}
