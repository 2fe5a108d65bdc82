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
#include <vector>

namespace {

// Made once and never destroyed: libFuzzer ends the process with exit(),
// after Qt's own globals are gone, so the window must not be torn down then.
QApplication* application = nullptr;
TForm1* form = nullptr;

struct Field {
    QLineEdit* edit;
    std::function<void(QLineEdit*)> exit;
};

// The fields of every page with their checks; made once the window exists.
std::vector<Field> Fields;

std::vector<Field> FieldsOf(TForm1& window)
{
    HourLinePage& h = *window.TabM4;
    TwoLinePage& two = *window.TabM1;
    ThreeLinePage& three = *window.TabM2;
    EquinoxPage& equinox = *window.TabM3;
    std::vector<Field> fields;
    const auto add = [&](std::initializer_list<const char*> names, const std::function<void(QLineEdit*)>& exit) {
        for (const char* name : names)
            fields.push_back({Control<QLineEdit>(window, name), exit});
    };
    add({"EdLat", "EdLong", "EdZon", "EdDekl", "EdInkl"}, [&h](QLineEdit* field) { h.EdExit4(field); });
    add({"EZeit1", "EWi1", "EZeit2", "EWi2", "Edit1", "Edit2"}, [&two](QLineEdit* field) { two.EdExit(field); });
    add({"EStLi1", "EstWi1", "EStLi2", "EstWi2", "EStLi3", "EstWi3"},
        [&three](QLineEdit* field) { three.EStLiExit(field); });
    add({"Et1", "Es1", "Et2", "Es2", "Et3", "Es3", "Emu"}, [&equinox](QLineEdit* field) { equinox.EGiExit(field); });
    return fields;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    SetMessageDisplay([](const std::string&, const std::string&, MsgIcon) {});
    form = new TForm1;
    form->show();
    QApplication::processEvents();
    Fields = FieldsOf(*form);
    // The hour-line page, so each accepted entry there recalculates its table.
    Control<QTabWidget>(*form, "PanB3")->setCurrentWidget(form->TabM4);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > 48)
        return 0;
    const Field& field = Fields[data[0] % Fields.size()];
    // The second bit of the first byte switches the longitude correction.
    form->Session().SetLongCorrection((data[0] / 24) % 2 == 1);
    QLineEdit* edit = field.edit;
    edit->setText(QString::fromLatin1(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
    Guarded([&] { field.exit(edit); });

    const std::string state = StateOutOfRange(form->Session().Inputs());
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
