// The about panel: the program's caption and description, the author and
// the two links, shown over the main window.
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

class AboutPanel : public QFrame {
public:
    explicit AboutPanel(QWidget* window);

    // Shows the panel centred across and a third down the window.
    void About1Click();

    // --- Handlers ---
    void Button2Click();
    void Panel7Click(QObject* sender);
    void Panel7MouseMove(QObject* sender);
    void pAboutMouseMove();

    QLabel *Lhlp = nullptr, *Label39 = nullptr, *Label55 = nullptr, *Label40 = nullptr, *Label45 = nullptr,
           *Label41 = nullptr, *Label46 = nullptr;
    QLabel *Panel6 = nullptr, *Panel7 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
