#pragma once
// "Track High Games": the thresholds of the counts list of the alternate standing sheet, the order
// of its bowlers, the figure beside their names and what the first count column shows. OK (also
// Esc and Page Down) stores the settings and writes the constants record; Cancel and the window's
// close box keep them as they were. The number boxes take digits only. "&Re Count 175, 200 Games"
// stores the settings as OK does, then rebuilds the season's highs with the counters recounted
// (the recount hook), and closes.

#include <QDialog>
#include <array>
#include <functional>

#include "altsheet/AltSections.h"
#include "session/Prompter.h"
#include "store/League.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tolvane {

class frmConfigureAltStandings : public QDialog {
    Q_OBJECT
public:
    frmConfigureAltStandings(League& league, Prompter& prompter, QWidget* parent = nullptr);

    // What the controls hold.
    CountsForm form() const;
    // The recount over the week files, started over `over`; without it the button is disabled.
    using Recount = std::function<void(QWidget* over)>;
    void setRecount(Recount recount);
    // Shows the window; true when OK stored the settings.
    static bool edit(League& league, Prompter& prompter, QWidget* parent,
                     const Recount& recount = {});

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showBoxes();
    bool store();
    void recount();

    League& m_league;
    Prompter& m_prompter;
    CountsForm m_form;
    std::array<QLineEdit*, CountsForm::BoxCount> m_boxes{};
    std::array<QRadioButton*, 2> m_order{};
    std::array<QRadioButton*, 5> m_highGame{};
    QComboBox* m_nextToName = nullptr;
    QCheckBox* m_space = nullptr;
    QLabel* m_explanation = nullptr;
    QPushButton* m_recountButton = nullptr;
    Recount m_recount;
};

} // namespace tolvane
