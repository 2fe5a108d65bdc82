// A fresh main window per test, started as the program starts it, with the
// message boxes recorded instead of shown.
#pragma once

#include "app/form1.h"
#include "app/messages.h"
#include "app/widgets.h"
#include "core/dial_state.h"
#include "text/texts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

struct RecordedMessage {
    std::string text;
    std::string caption;
    MsgIcon icon;
};

class FormTest : public ::testing::Test {
protected:
    // The order matters: state, recorder, window, start messages. Each step relies on the one
    // before it.
    void SetUp() override
    {
        // Reset before the window is built, so that nothing an earlier test left in the globals
        // reaches its fields.
        InitialiseDefaults();
        GermanSelected = false;
        // The recorder captures this fixture, so it must be taken out again before the fixture is
        // destroyed.
        previousDisplay_ = SetMessageDisplay(
            [this](const std::string& text, const std::string& caption, MsgIcon icon) {
                messages.push_back({text, caption, icon});
            });
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::processEvents();
        // Messages raised while starting are set aside, so a test can expect exactly one message
        // after its own action.
        startMessages = messages;
        messages.clear();
    }

    void TearDown() override
    {
        // The window goes first, while the recorder is still installed; a message raised during
        // its destruction is then recorded, not shown.
        form.reset();
        SetMessageDisplay(previousDisplay_);
        InitialiseDefaults();
        GermanSelected = false;
    }

    static std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }
    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
    std::string Cell(int column, int row) const { return form->StrGrWinkel->Cell(column, row).toStdString(); }

    void ShowPage(QWidget* page) { form->PanB3->setCurrentWidget(page); }

    std::unique_ptr<TForm1> form;
    std::vector<RecordedMessage> messages;
    std::vector<RecordedMessage> startMessages;

private:
    MessageDisplay previousDisplay_;
};
