// libFuzzer target for dial documents: any bytes go to the reader. What it
// turns down must hand nothing on; what it takes must be written and read
// back to the same parts, and is put on screen through the real window's
// input checks, after which every stored input lies within its range,
// nothing shows a NaN or an infinity, and the drawing options are ones the
// drawing window's fields could hold.
#include "documents/dial_document.h"
#include "documents/dial_parts.h"
#include "gui/documents/dial_documents.h"
#include "gui/shared/messages.h"
#include "tests/support/window_checks.h"
#include "tests/support/window_parts.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Made once and never destroyed: libFuzzer ends the process with exit(),
// after Qt's own globals are gone, so the window must not be torn down then.
QApplication* application = nullptr;
TForm1* form = nullptr;

[[noreturn]] void Fail(const char* what, const QString& detail = {})
{
    std::fprintf(stderr, "%s %s\n", what, detail.toUtf8().constData());
    std::abort();
}

std::string DrawingOutOfRange(const DrawingOptions& o)
{
    const auto within = [](double v, double low, double high) { return v >= low && v <= high; };
    if (!within(o.FaceWidth, MinFaceSize, MaxFaceSize) || !within(o.FaceHeight, MinFaceSize, MaxFaceSize))
        return "face";
    if (!within(o.GnomonLength, MinGnomonLength, MaxGnomonLength))
        return "gnomon";
    if (!within(o.Foot.X, 0, o.FaceWidth) || !within(o.Foot.Y, 0, o.FaceHeight))
        return "foot";
    return {};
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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const DocumentReading reading = ReadDialDocument(bytes, DialPartSchemas());
    if (!reading.Ok()) {
        if (!reading.Document.Parts.isEmpty())
            Fail("a document turned down handed parts on");
        return 0;
    }

    const DocumentReading again = ReadDialDocument(WriteDialDocument(reading.Document), DialPartSchemas());
    if (!again.Ok())
        Fail("a document written back is turned down");
    for (const PartSchema* schema : DialPartSchemas()) {
        const QString name = QString::fromStdString(schema->Name);
        if (again.Document.Parts.value(name) != reading.Document.Parts.value(name))
            Fail("a part reads back changed:", name);
    }

    Guarded([&] { form->Documents->Apply(reading.Document); });
    const std::string state = StateOutOfRange(form->Session().Inputs());
    if (!state.empty())
        Fail("out of range after a document:", QString::fromStdString(state));
    const std::string drawing = DrawingOutOfRange(form->Session().Inputs().Drawing);
    if (!drawing.empty())
        Fail("drawing option out of range:", QString::fromStdString(drawing));
    const QString shown = FirstNonFinite(*form);
    if (!shown.isEmpty())
        Fail("shows", shown);
    return 0;
}
