// libFuzzer target for the input checks of all 24 number fields of the real
// window: a field chosen by the first byte gets the rest as its text and is
// left, as when the user tabs out of it. Afterwards every stored input must
// lie within its range and nothing anywhere may show a NaN or an infinity.
#include "tests/support/window_parts.h"
#include "gui/shared/messages.h"
#include "core/dial_parameters.h"
#include "tests/support/window_checks.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Made once and never destroyed: libFuzzer ends the process with exit(),
// after Qt's own globals are gone, so the window must not be torn down then.
QApplication* application = nullptr;
TForm1* form = nullptr;

struct Field {
    QLineEdit* TForm1::*edit;
    void (TForm1::*exit)(QLineEdit*);
};

const Field Fields[] = {
    {&TForm1::EdLat, &TForm1::EdExit4},  {&TForm1::EdLong, &TForm1::EdExit4}, {&TForm1::EdZon, &TForm1::EdExit4},
    {&TForm1::EdDekl, &TForm1::EdExit4}, {&TForm1::EdInkl, &TForm1::EdExit4}, {&TForm1::EZeit1, &TForm1::EdExit},
    {&TForm1::EWi1, &TForm1::EdExit},    {&TForm1::EZeit2, &TForm1::EdExit},  {&TForm1::EWi2, &TForm1::EdExit},
    {&TForm1::Edit1, &TForm1::EdExit},   {&TForm1::Edit2, &TForm1::EdExit},   {&TForm1::EStLi1, &TForm1::EStLiExit},
    {&TForm1::EstWi1, &TForm1::EStLiExit}, {&TForm1::EStLi2, &TForm1::EStLiExit},
    {&TForm1::EstWi2, &TForm1::EStLiExit}, {&TForm1::EStLi3, &TForm1::EStLiExit},
    {&TForm1::EstWi3, &TForm1::EStLiExit}, {&TForm1::Et1, &TForm1::EGiExit},
    {&TForm1::Es1, &TForm1::EGiExit},    {&TForm1::Et2, &TForm1::EGiExit},    {&TForm1::Es2, &TForm1::EGiExit},
    {&TForm1::Et3, &TForm1::EGiExit},    {&TForm1::Es3, &TForm1::EGiExit},    {&TForm1::Emu, &TForm1::EGiExit},
};
static_assert(std::size(Fields) == 24);

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    SetMessageDisplay([](const std::string&, const std::string&, MsgIcon) {});
    form = new TForm1;
    form->show();
    QApplication::processEvents();
    // The hour-line page, so each accepted entry there recalculates its table.
    form->PanB3->setCurrentWidget(form->TabM4);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > 48)
        return 0;
    const Field& field = Fields[data[0] % std::size(Fields)];
    // The second bit of the first byte switches the longitude correction.
    form->State.DialData.LongCorrection = (data[0] / 24) % 2 == 1;
    QLineEdit* edit = form->*field.edit;
    edit->setText(QString::fromLatin1(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
    Guarded([&] { (form->*field.exit)(edit); });

    const std::string state = StateOutOfRange(form->State);
    if (!state.empty()) {
        std::fprintf(stderr, "%s out of range after %s\n", state.c_str(), edit->objectName().toUtf8().constData());
        std::abort();
    }
    const QString shown = FirstNonFinite(*form);
    if (!shown.isEmpty()) {
        std::fprintf(stderr, "shows \"%s\" after %s\n", shown.toUtf8().constData(),
                     edit->objectName().toUtf8().constData());
        std::abort();
    }
    return 0;
}
