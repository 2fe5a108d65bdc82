/*
 * Runs the page that reconstructs a dial from equinox readings. The constructor builds the
 * controls and registers the number fields, so that leaving one runs EGiExit, which checks it
 * against a condition and ties it to its value in the shared EquinoxData. The button brings that
 * data up to date, solves from it and writes the results into labels. Those labels then serve as
 * the page's record of the result: HasResult looks at one of them, and PrintResult copies their
 * texts beside the inputs from the state.
 */
#include "gui/reconstruction/equinox_page.h"

#include "core/number_text.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/reconstruction/field_checks.h"
#include "gui/shared/controls.h"
#include "gui/shared/messages.h"
#include "gui/shared/number_fields.h"
#include "gui/shared/window_state.h"
#include "printing/reports.h"
#include "reconstruction/solves.h"
#include "text/texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include <cmath>

EquinoxPage::EquinoxPage(const PageServices& services, PictureSource picture, QWidget* parent)
    : PageWidget(parent), services_(services), picture_(std::move(picture))
{
    // The fields must exist before the loop below registers them, since it copies their pointers.
    BuildControls();
    for (QLineEdit* edit : {Et1, Es1, Et2, Es2, Et3, Es3, Emu})
        services_.Fields.Add(edit, [this](QLineEdit* field) { EGiExit(field); });
}

void EquinoxPage::BuildControls()
{
    const PageFrame p = MakePageFrame(this, "TabM3", 45, "Pan3", 9);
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
    // The third reading gets its own frame, so ChBM3Click can show or hide its labels and fields
    // together.
    PanM3a = Named(new QFrame(w), "PanM3a");
    auto* third = new QGridLayout(PanM3a);
    third->setContentsMargins(0, 0, 0, 0);
    Label34 = MakeLabel(PanM3a, "Label34", 114);
    Label30 = MakeLabel(PanM3a, "Label30", 115);
    Et3 = MakeNumberField(PanM3a, "Et3");
    Es3 = MakeNumberField(PanM3a, "Es3");
    for (QWidget* grey : std::initializer_list<QWidget*>{Label34, Label30, Et3, Es3}) {
        QPalette palette = grey->palette();
        // Labels paint with WindowText and line edits with Text, so both roles are set; only the
        // colour changes, not the enabled state.
        palette.setColor(QPalette::WindowText, Qt::gray);
        palette.setColor(QPalette::Text, Qt::gray);
        grey->setPalette(palette);
    }
    third->addWidget(Label34, 0, 0);
    third->addWidget(Et3, 0, 1);
    third->addWidget(Label30, 1, 0);
    third->addWidget(Es3, 1, 1);
    // The empty third column takes the spare width and keeps the fields beside their labels.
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
    Panel4 = ResultPanel(w, "Panel4", {{Label32, LDecl}, {Label33, lLat2}, {Label31, LSub}, {Label35, LKorr}});
    p.column->addWidget(Panel4);
    p.column->addStretch();

    Panel5 = PictureFrame(w, "Panel5", "Image3", Image3);
    p.picture->addWidget(Panel5);
    p.picture->addStretch();

    connect(BitBtn3, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn3Click(); }); });
    connect(ChBM3, &QCheckBox::clicked, this, [this] { Guarded([this] { ChBM3Click(); }); });
}

void EquinoxPage::showEvent(QShowEvent* event)
{
    PageWidget::showEvent(event);
    if (!pictureShown_) {
        // Set before the picture is fetched, so picture_ is called once, on the first showing, and
        // not again if that fails.
        pictureShown_ = true;
        // Room below the picture for its caption line.
        ShowPicture(Image3, Panel5, picture_(), QSize(0, 20));
    }
}

void EquinoxPage::ShowInputs()
{
    const TEquinoxData& e = services_.State.EquinoxData;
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
    // The same check as on leaving a field, run directly because a field that still has the focus
    // has not been through it.
    for (QLineEdit* edit : {Et1, Et2, Emu, Et3, Es1, Es2})
        EGiExit(edit);
}

void EquinoxPage::ClearResults()
{
    for (QLabel* label : {LDecl, LSub, LKorr, lLat2})
        label->clear();
}

bool EquinoxPage::HasResult() const
{
    // LDecl serves as the flag: BitBtn3Click fills it for a solved dial and ClearResults empties
    // it.
    return !LDecl->text().isEmpty();
}

void EquinoxPage::EGiExit(QLineEdit* field)
{
    TEquinoxData& e = services_.State.EquinoxData;
    // A time of 12.005 lies too close to noon to meet this, while 12.5 does.
    const auto awayFromNoon = [](double v) { return std::abs(v - 12) > 0.01; };
    const auto awayFromZero = [](double v) { return std::abs(v) > 0.01; };
    // Each row joins a field to its condition and its value in the state. Et3 reverses the test of
    // the first two: 12.0005 meets it and 12.5 does not. Emu must lie strictly between -89 and 89.
    const std::vector<CheckedField> table = {
        {Et1, awayFromNoon, &e.T1, {{Et1, 5, 3}}},
        {Et2, awayFromNoon, &e.T2, {{Et2, 8, 4}}},
        {Et3, [](double v) { return std::abs(v - 12) < 0.001; }, &e.T3, {{Et3, 8, 4}}},
        {Es1, awayFromZero, &e.S1, {{Es1, 8, 3}}},
        {Es2, awayFromZero, &e.S2, {{Es2, 8, 3}}},
        {Es3, [](double) { return true; }, &e.S3, {{Es3, 8, 3}}},
        {Emu, [](double v) { return std::abs(v) < 89; }, &e.Eps, {{Emu, 5, 3}}},
    };
    CheckField(services_, field, table, Reporting::WithFieldText);
}

void EquinoxPage::ChBM3Click()
{
    PanM3a->setVisible(ChBM3->isChecked());
}

void EquinoxPage::BitBtn3Click()
{
    // The solver works from the state and not from the fields, so the inputs are read first;
    // showing them again puts the values actually used in front of the user.
    services_.ReadPageInputs();
    services_.ShowInputs();
    const EquinoxResult result = ReconstructEquinox(services_.State.EquinoxData);
    if (!result.ok) {
        ShowMessage(GeneralText(23), BoxCaption(BoxProblem), MsgIcon::Question);
        return;
    }
    const std::string unit = GeneralText(1);
    // Numbers that do not give the inputs back fit no dial: marked and
    // questioned as on the line pages. A latitude beyond 90 that does give
    // them back keeps its own mark.
    const bool reproduced = EquinoxReproducesInputs(services_.State.EquinoxData, result);
    // The numbers are still written below after this message, only with the mark.
    if (!reproduced)
        ShowMessage(GeneralText(27), BoxCaption(BoxError), MsgIcon::Question);
    // Failing to reproduce the inputs takes precedence, and the latitude is then not tested. The
    // one mark goes on all three computed results.
    const std::string mark = !reproduced ? " ?" : EquinoxLatitudeDoubtful(result.Phi) ? "?" : "";
    LDecl->setText(Text(FormatFixed(7, 2, result.D) + " " + unit + mark));
    // Fifteen degrees make an hour, counted from 12: an Hs of 30 gives 2 + 12 = 14, and a quarter
    // of that, 3.5, goes to HoursText.
    LSub->setText(Text(HoursText((result.Hs / 15 + 12) / 4) + "  hh:mm" + mark));
    lLat2->setText(Text(FormatFixed(7, 2, result.Phi) + " " + unit + mark));
    LKorr->setText(Text("   0.00 " + unit));
    // Comes last, so whoever is told finds the labels filled and HasResult true.
    services_.ResultShown();
}

void EquinoxPage::PrintResult()
{
    const TEquinoxData& e = services_.State.EquinoxData;
    const auto caption = [](const QLabel* label) { return label->text().toStdString(); };
    ResultSheet sheet;
    sheet.Title = caption(Label26);
    sheet.Inputs = {
        {caption(Label20), e.T1, ReportUnit::Hours}, {caption(Label23), e.S1, ReportUnit::None},
        {caption(Label22), e.T2, ReportUnit::Hours}, {caption(Label25), e.S2, ReportUnit::None},
        {caption(Label28), e.Eps, ReportUnit::Degrees},
    };
    // Results go out as the texts on screen, so units and question marks are printed too.
    sheet.Results = {
        {caption(Label32), caption(LDecl)},
        {caption(Label33), caption(lLat2)},
        {caption(Label35), caption(LKorr)},
        {caption(Label31), caption(LSub)},
    };
    // Built before the dialog appears, so ReportLines holds the new sheet even when printing is
    // cancelled. Capturing `this` is enough because PrintWithDialog calls the drawing before it
    // returns.
    ReportLines = ResultSheetLines(sheet, CurrentLanguage());
    PrintWithDialog(this, [this](PrintCanvas& canvas) { PrintResultSheet(canvas, ReportLines); });
}
