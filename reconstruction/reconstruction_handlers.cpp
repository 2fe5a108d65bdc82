// The calculations of the three reconstruction pages: input tests with
// their messages, then the results in the page's labels.
#include "app/form1.h"
#include "app/messages.h"
#include "core/number_text.h"
#include "reconstruction/solves.h"
#include "text/texts.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace {

// "Input values t1, a1 are not allowed in sundials with(out) longitude
// correction! Hour angle of 12 o'clock is always / must not be 0 deg!"
std::string NoonLineMessage(const char* line, bool withCorrection)
{
    // Texts 10, 11 and 14 serve both cases; 13 and 16 are picked with the correction, 12 and 15
    // without it, so the two choices must stay in step.
    return GeneralText(10) + line + GeneralText(11) + GeneralText(withCorrection ? 13 : 12) + GeneralText(14) +
           GeneralText(withCorrection ? 16 : 15);
}

std::string Degrees(double value)
{
    return FormatFixed(8, 2, value) + GeneralText(1);
}

// The page's fields for the messages of the input tests.
struct LineFields {
    // Time1 and angle1 also take the focus when a pair is at fault: equal times go to time1 and
    // equal angles to angle1, so no second angle field is needed.
    QLineEdit* time1;
    QLineEdit* time2;
    QLineEdit* angle1;
    bool withCorrection;
};

// Reports a failed input test; true when the calculation ends here.
bool ReportOutcome(TForm1& form, const LinesResult& result, const LineFields& fields)
{
    // Only the icon and the wording depend on the correction: a line at noon ends the calculation
    // in both cases.
    const MsgIcon noonIcon = fields.withCorrection ? MsgIcon::Warning : MsgIcon::Error;
    const std::string error = BoxCaption(BoxError);
    switch (result.outcome) {
    case LinesOutcome::Solved:
        return false;
    case LinesOutcome::Line1AtNoon:
        ShowMessage(NoonLineMessage("t1, a1", fields.withCorrection), error, noonIcon);
        form.FocusEdit(fields.time1);
        break;
    case LinesOutcome::Line2AtNoon:
        ShowMessage(NoonLineMessage("t2, a2", fields.withCorrection), error, noonIcon);
        form.FocusEdit(fields.time2);
        break;
    case LinesOutcome::EqualTimes:
        ShowMessage(GeneralText(18) + GeneralText(17), error, MsgIcon::Error);
        form.FocusEdit(fields.time1);
        break;
    case LinesOutcome::EqualAngles:
        ShowMessage(GeneralText(19) + GeneralText(17), error, MsgIcon::Error);
        form.FocusEdit(fields.angle1);
        break;
    // No single field is to blame here, so the focus is not moved.
    case LinesOutcome::SolveFailed:
        ShowMessage(GeneralText(27), error, MsgIcon::Warning);
        break;
    }
    return true;
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

void TForm1::BitBtn2Click(QObject*)
{
    ReadPageInputs();
    ShowInputs();
    // The tab in front decides between the two-line and the three-line solve. Each branch returns
    // on a failed test before it writes a label or reaches the print button.
    if (PanB3->currentWidget() == TabM1) {
        const LinesResult result = ReconstructTwoLines();
        if (ReportOutcome(*this, result, {EZeit1, EZeit2, EWi1, false}))
            return;
        // The two-line page works without a longitude correction, so a constant 0 is shown for it.
        L1LKorr->setText(Text(Degrees(0)));
        L1Decl->setText(Text(Degrees(result.D)));
        L1Lat2->setText(Text(Degrees(result.Phi)));
    } else {
        const LinesResult result = ReconstructThreeLines();
        if (ReportOutcome(*this, result, {EStLi1, EStLi2, EstWi1, true}))
            return;
        std::string mark;
        // A doubtful result still has the outcome Solved and has passed the test above: after the
        // message it is shown all the same, with " ?" behind the unit of all three values.
        if (result.doubtful) {
            ShowMessage(GeneralText(27), BoxCaption(BoxError), MsgIcon::Question);
            mark = " ?";
        }
        ELKorr->setText(Text(Degrees(result.L) + mark));
        EDecl->setText(Text(Degrees(result.D) + mark));
        ELat2->setText(Text(Degrees(result.Phi) + mark));
    }
    PrintResult1->setEnabled(true);
}

void TForm1::BitBtn3Click()
{
    ReadPageInputs();
    ShowInputs();
    const EquinoxResult result = ReconstructEquinox();
    if (!result.ok) {
        ShowMessage(GeneralText(23), BoxCaption(BoxProblem), MsgIcon::Question);
        return;
    }
    const std::string unit = GeneralText(1);
    // The test looks at phi alone, but its mark goes on all three computed values; the correction
    // below is a fixed text and gets none.
    const std::string mark = EquinoxLatitudeDoubtful(result.Phi) ? "?" : "";
    LDecl->setText(Text(FormatFixed(7, 2, result.D) + " " + unit + mark));
    // Hs is in degrees, 15 to the hour, counted from noon: Hs = 30 gives 2 + 12 = 14, and a
    // quarter of that, 3.5, is handed to HoursText.
    LSub->setText(Text(HoursText((result.Hs / 15 + 12) / 4) + "  hh:mm" + mark));
    lLat2->setText(Text(FormatFixed(7, 2, result.Phi) + " " + unit + mark));
    LKorr->setText(Text("   0.00 " + unit));
    PrintResult1->setEnabled(true);
}
