/*
 * Lets the user enter three hour lines as time and angle pairs, has the session solve them and
 * shows or prints declination, correction and latitude. The session's DialData holds the values:
 * field checks run on the way in, and ShowInputs writes the fields from it. A click reads the
 * inputs, refreshes the display, solves, and fills the result labels only if ReportOutcome lets it
 * go on. The text in EDecl doubles as the mark that a result is on show, which printing relies on.
 */
#include "gui/reconstruction/three_line_page.h"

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

#include <cmath>
#include <utility>

// The picture source is only stored here; it is first called in ShowPictureNow, so constructing
// the page decodes no image.
ThreeLinePage::ThreeLinePage(const PageServices& services, PictureSource picture, QWidget* parent)
    : PageWidget(services, "TabM2", 44, 8, parent), services_(services), picture_(std::move(picture))
{
}

void ThreeLinePage::Build()
{
    // The field pointers are null until BuildControls has run, so registering the fields has to
    // follow it.
    BuildControls();
    for (QLineEdit* edit : {EStLi1, EstWi1, EStLi2, EstWi2, EStLi3, EstWi3})
        services_.Fields.Add(edit, [this](QLineEdit* field) { EStLiExit(field); });
    ShowInputs();
}

int ThreeLinePage::HelpContext() const
{
    return IDH_THREE_HOUR_LINES;
}

void ThreeLinePage::Heard(const SessionChange& change)
{
    FollowSessionChange(services_.Session, change, {EStLi1, EstWi1, EStLi2, EstWi2, EStLi3, EstWi3}, [this] { ClearResults(); }, [this] { ShowInputs(); });
}

void ThreeLinePage::BuildControls()
{
    const PageFrame p = MakePageFrame(this, "Pan2", 8);
    Pan2 = p.frame;
    QWidget* w = Pan2;

    // The tag is also the caption number: PrintResult looks up this title as CaptionText(26 +
    // ResTextBase()), so a changed tag changes the printout too.
    Label14 = Title(w, "Label14", 26);
    Label37 = MakeLabel(w, "Label37", 23);
    p.column->addWidget(Label14);
    p.column->addWidget(Label37);
    p.column->addSpacing(10);

    Label10 = MakeLabel(w, "Label10", 110);
    Label12 = MakeLabel(w, "Label12", 116);
    Label11 = MakeLabel(w, "Label11", 112);
    Label13 = MakeLabel(w, "Label13", 117);
    Label24 = MakeLabel(w, "Label24", 114);
    Label21 = MakeLabel(w, "Label21", 118);
    EStLi1 = MakeNumberField(w, "EStLi1");
    EstWi1 = MakeNumberField(w, "EstWi1");
    EStLi2 = MakeNumberField(w, "EStLi2");
    EstWi2 = MakeNumberField(w, "EstWi2");
    EStLi3 = MakeNumberField(w, "EStLi3");
    EstWi3 = MakeNumberField(w, "EstWi3");
    InputGrid(p.column, {{Label10, EStLi1}, {Label12, EstWi1}, {Label11, EStLi2}, {Label13, EstWi2},
                         {Label24, EStLi3}, {Label21, EstWi3}});
    Label47 = MakeLabel(w, "Label47", 47);
    Label53 = MakeLabel(w, "Label53", 48);
    Label18 = MakeLabel(w, "Label18", 22);
    Label19 = MakeLabel(w, "Label19", 21);
    LInfo = MakeLabel(w, "LInfo", 60);
    for (QWidget* label : std::initializer_list<QWidget*>{Label47, Label53, Label18, Label19, LInfo})
        p.column->addWidget(label);
    p.column->addSpacing(8);

    BitBtn2 = MakeButton(w, "BitBtn2", 1, QStyle::SP_DialogApplyButton);
    p.column->addWidget(BitBtn2, 0, Qt::AlignLeft);
    Label16 = MakeLabel(w, "Label16", 50);
    Label15 = MakeLabel(w, "Label15", 51);
    Label17 = MakeLabel(w, "Label17", 52);
    EDecl = ResultLabel(w, "EDecl");
    ELKorr = ResultLabel(w, "ELKorr");
    ELat2 = ResultLabel(w, "ELat2");
    // The captions and results were created under Pan2; ResultPanel moves them into Panel3.
    Panel3 = ResultPanel(w, "Panel3", {{Label16, EDecl}, {Label15, ELKorr}, {Label17, ELat2}});
    p.column->addWidget(Panel3);
    p.column->addStretch();

    PanB2 = PictureFrame(w, "PanB2", "Image2", Image2);
    p.picture->addWidget(PanB2);
    p.picture->addStretch();

    connect(BitBtn2, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn2Click(); }); });
}

void ThreeLinePage::ShowPictureNow()
{
    EnsureBuilt();
    if (!pictureShown_) {
        // Set before the source is called, so it is asked once only. A null picture is not retried
        // and leaves the frame at zero size.
        pictureShown_ = true;
        ShowPicture(Image2, PanB2, picture_());
    }
}

void ThreeLinePage::showEvent(QShowEvent* event)
{
    PageWidget::showEvent(event);
    ShowPictureNow();
}

void ThreeLinePage::ShowInputs()
{
    // Before the page is built there are no fields to write to; Build calls this method itself
    // once they exist.
    if (!IsBuilt())
        return;
    const TDialData& d = services_.Session.Inputs().DialData;
    const auto show = [](QLineEdit* edit, double value) {
        edit->setText(QString::fromStdString(FormatFixed(8, 4, value)));
    };
    show(EStLi1, d.T1);
    show(EstWi1, d.A1);
    show(EStLi2, d.T2);
    show(EstWi2, d.A2);
    show(EStLi3, d.T3);
    show(EstWi3, d.A3);
}

void ThreeLinePage::ReadInputs()
{
    if (!IsBuilt())
        return;
    // All six fields are read before the lines are reordered; moving lines earlier would let later
    // fields be stored against the wrong line.
    for (QLineEdit* edit : {EStLi1, EStLi2, EStLi3, EstWi1, EstWi2, EstWi3})
        EStLiExit(edit);
    // The noon line goes first.
    services_.Session.MoveNoonLineFirst();
}

void ThreeLinePage::ClearResults()
{
    if (!IsBuilt())
        return;
    for (QLabel* label : {EDecl, ELKorr, ELat2})
        label->clear();
}

bool ThreeLinePage::HasResult() const
{
    // Tests the label rather than the session, so ClearResults makes this false even while the
    // session still holds a solution.
    return IsBuilt() && !EDecl->text().isEmpty();
}

// Serves the angle fields as well as the time fields, both as the handler registered in Build and
// from ReadInputs.
void ThreeLinePage::EStLiExit(QLineEdit* field)
{
    EnsureBuilt();
    CheckField(services_, field, Reporting::WhenEnabled);
}

void ThreeLinePage::BitBtn2Click()
{
    EnsureBuilt();
    services_.ReadPageInputs();
    // Reading may have moved the noon line to first place, so the fields are shown again before
    // solving.
    services_.ShowInputs();
    const LinesResult& result = services_.Session.ReconstructThreeLines();
    // On a true return no result label is written and ResultShown is not called.
    if (ReportOutcome(services_.Fields, result, {EStLi1, EStLi2, EstWi1, true}))
        return;
    // A doubtful result is still displayed; the message only comes before it.
    if (result.doubtful)
        ShowMessage(GeneralText(27), BoxCaption(BoxError), MsgIcon::Question);
    const ShownResults shown = ThreeLineResultTexts(result);
    ELKorr->setText(Text(shown.Correction));
    EDecl->setText(Text(shown.Declination));
    ELat2->setText(Text(shown.Latitude));
    services_.ResultShown();
}

// Prints the inputs held by the session, not the raw field texts. Without a result on show the
// sheet still carries its inputs and result captions, with a default ShownResults for the values.
void ThreeLinePage::PrintResult()
{
    EnsureBuilt();
    const TDialData& d = services_.Session.Inputs().DialData;
    const auto caption = [](int tag) { return CaptionText(tag + ResTextBase()); };
    const std::optional<LinesResult>& result = services_.Session.ThreeLines();
    // Both tests are needed: the labels may have been cleared while the session keeps its result,
    // and an empty optional must not be dereferenced.
    const ShownResults shown = HasResult() && result ? ThreeLineResultTexts(*result) : ShownResults{};
    ResultSheet sheet;
    sheet.Title = caption(TagOf(Label14));
    sheet.Inputs = {
        {caption(TagOf(Label10)), d.T1, ReportUnit::Hours},   {caption(TagOf(Label12)), d.A1, ReportUnit::Degrees},
        {caption(TagOf(Label11)), d.T2, ReportUnit::Hours},   {caption(TagOf(Label13)), d.A2, ReportUnit::Degrees},
        {caption(TagOf(Label24)), d.T3, ReportUnit::Hours},   {caption(TagOf(Label21)), d.A3, ReportUnit::Degrees},
    };
    sheet.Results = {
        {caption(TagOf(Label16)), shown.Declination},
        {caption(TagOf(Label15)), shown.Correction},
        {caption(TagOf(Label17)), shown.Latitude},
    };
    // Kept in the member because the print callback reads it through this, and it remains
    // available after printing.
    ReportLines = ResultSheetLines(sheet, CurrentLanguage());
    PrintWithDialog(this, [this](PrintCanvas& canvas) { PrintResultSheet(canvas, ReportLines); });
}
