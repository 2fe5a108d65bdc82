// The window with a folder for documents, the file dialogs answered by the
// test, an empty list of recent documents, and a picture of everything the
// window shows and holds, to tell whether anything changed.
#pragma once

#include "tests/support/window_fixture.h"

#include "documents/dial_document.h"
#include "gui/shared/file_choosers.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

inline std::uint64_t Bits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Every number the window holds, as bits, and every choice.
inline std::vector<std::uint64_t> StoredNumbers(const TForm1& form)
{
    const TDialData& d = form.Session().Inputs().DialData;
    const TEquinoxData& e = form.Session().Inputs().EquinoxData;
    const DrawingOptions& o = form.Session().Inputs().Drawing;
    std::vector<std::uint64_t> bits;
    for (double value : {d.T1, d.T2, d.T3, d.A1, d.A2, d.A3, d.Longitude, d.ZoneMeridian, d.Latitude, d.Inclination,
                         d.Declination, e.S1, e.T1, e.S2, e.T2, e.S3, e.T3, e.Eps, o.FaceWidth, o.FaceHeight, o.Foot.X,
                         o.Foot.Y, o.GnomonLength})
        bits.push_back(Bits(value));
    for (int choice : {int(d.IntervalIndex), int(d.LongCorrection), DialTypeIndex(form.Session().Inputs().Type),
                       form.Session().Inputs().StartHour, form.Session().Inputs().EndHour, int(o.FootCentred)})
        bits.push_back(static_cast<std::uint64_t>(choice));
    return bits;
}

// What the window shows: every label, field, grid cell and memo line (in
// an order of their own, the same for any two windows), the choices on
// screen and the title.
inline std::vector<QString> ShownState(const TForm1& form)
{
    // The cells of rows taken out of a table go at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<QString> shown = ShownTexts(form);
    std::sort(shown.begin(), shown.end());
    const auto chosen = [&form](const char* name) { return Control<QComboBox>(form, name)->currentIndex(); };
    for (int index : {Control<RadioGroup>(form, "Rg4")->ItemIndex(), chosen("cStart"), chosen("cEnd"),
                      chosen("cLinPst"), int(Control<QCheckBox>(form, "ChBLKorr")->isChecked())})
        shown.push_back(QString::number(index));
    shown.push_back(form.windowTitle());
    return shown;
}

class DocumentTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QSettings().remove(QStringLiteral("recentDocuments"));
        WindowTest::SetUp();
        SetSaveFileChooser([this](QWidget*, const QString& caption, const QString& suggested, const QString& filter) {
            saveCaptions.push_back(caption);
            suggestedNames.push_back(suggested);
            saveFilters.push_back(filter);
            return saveName;
        });
        SetOpenFileChooser([this](QWidget*, const QString&, const QString&) { return openName; });
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        SetSaveFileChooser(nullptr);
        SetOpenFileChooser(nullptr);
        QSettings().remove(QStringLiteral("recentDocuments"));
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    QString Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return Path(name);
    }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A document of this version whose parts are the JSON text `parts`.
    static QByteArray WithParts(const std::string& parts)
    {
        return QByteArray::fromStdString(R"({"format": "gnolvane-dial", "version": 1, "parts": )" + parts + "}");
    }

    // Saves under `path` with Save As..., as the user does.
    bool SaveAs(const QString& path)
    {
        saveName = path;
        return form->Documents->SaveAsClick();
    }

    // Types into a number field and leaves it.
    void Enter(QLineEdit* field, const char* text)
    {
        field->setText(QString::fromUtf8(text));
        if (form->TabM4->isAncestorOf(field))
            form->TabM4->EdExit4(field);
        else if (form->TabM1->isAncestorOf(field))
            form->TabM1->EdExit(field);
        else if (form->TabM2->isAncestorOf(field))
            form->TabM2->EStLiExit(field);
        else
            form->TabM3->EGiExit(field);
    }

    void Choose(QComboBox* box, int index)
    {
        box->setCurrentIndex(index);
        form->TabM4->cLinPstClick(box);
    }

    void ChooseType(int index)
    {
        Find<RadioGroup>("Rg4")->SetItemIndex(index);
        form->TabM4->Rg4Click();
    }

    QString saveName, openName;
    std::vector<QString> saveCaptions, suggestedNames, saveFilters;

private:
    QTemporaryDir dir_;
};
