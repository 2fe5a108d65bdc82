// A window started as the program starts it, with every message recorded,
// and the checks that every robustness test makes of what it shows.
#pragma once

#include "app/form1.h"
#include "app/messages.h"
#include "app/widgets.h"
#include "core/dial_state.h"
#include "tests/robustness/window_checks.h"
#include "text/texts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

struct Recorded {
    std::string text;
    std::string caption;
    MsgIcon icon;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitialiseDefaults();
        GermanSelected = false;
        // Installed before the form is built, so that messages from its construction are recorded
        // too.
        previous_ = SetMessageDisplay([this](const std::string& text, const std::string& caption, MsgIcon icon) {
            messages.push_back({text, caption, icon});
        });
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::processEvents();
        // Drops what start-up reported, so a test finds only the messages it caused itself.
        messages.clear();
    }

    void TearDown() override
    {
        form.reset();
        // The recorder holds this fixture's address, so it must be replaced before the fixture is
        // destroyed, yet after the form, whose closing messages it still takes.
        SetMessageDisplay(previous_);
        InitialiseDefaults();
        GermanSelected = false;
    }

    // The leading :: reaches the free function, which this member's name would otherwise hide.
    QString FirstNonFinite() const { return ::FirstNonFinite(*form); }

    std::unique_ptr<TForm1> form;
    std::vector<Recorded> messages;

private:
    MessageDisplay previous_;
};
