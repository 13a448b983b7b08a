#pragma once
// "Prize Fund" (frmPrizeFund2): the prize money of every team, bowler and sub, one payee at a
// time, broken down into the bills and coins to fetch from the bank, with the printouts of each
// category. Closing it with Yes to " Exit Prize Fund?" keeps the denominations and settings in
// "Prize.Tvk" and the amounts typed in "PrizeAmounts.Tvk".
//
// Controls: "SSTab1" with the tabs "&Teams", "&Bowlers", "&Subs" and "Settin&gs". On the payee
// tab of category c (0 teams, 1 bowlers, 2 subs): the frame "Frame<c>" titled with the payee's
// name, the boxes "Text<c>_0".."Text<c>_6", "LabelSubTotal<c>", "LabelTotal<c>", the breakdown
// "LabelBreakdown<c>", the note "LabelDisabled<c>"; previous "Command<c>_0", next "Command<c>_1"
// and "Command<c>_2" "Copy Information to &Next Record". Settings: the denominations' names
// "Text4_<k>", values "Text5_<k>" and use boxes "Check2_<k>", the settings "Check1_0".."Check1_8",
// "Option1_0" "Season", "Option1_1" "Current", "Command4" "Begin Prize Fund Entry". Menus
// "mnuFiles" ("mnuFiles_0" "&Set Currency to default", "mnuFiles_2" "E&xit") and per category
// "mnuPrint<c>" ("mnuPrint<c>_0" the money breakdown, "_2" single labels, "_3" Avery labels).

#include <QDialog>
#include <array>

#include "finance/PrizeFund.h"
#include "session/Session.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tolvane {

class frmPrizeFund2 : public QDialog {
    Q_OBJECT
public:
    frmPrizeFund2(League& league, Session& session, Prompter& prompter, QWidget* parent = nullptr);

    PrizeFund& fund() { return m_fund; }
    void previous(PrizeCategory c);
    void next(PrizeCategory c);
    void copyToNext(PrizeCategory c);
    void begin();
    void resetCurrency();
    void print(PrizeCategory c, int item);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Page {
        QGroupBox* frame = nullptr;
        std::array<QLineEdit*, 7> boxes{};
        std::array<QLabel*, 2> captions{};
        QLabel* subTotal = nullptr;
        QLabel* total = nullptr;
        QLabel* breakdown = nullptr;
        QLabel* disabled = nullptr;
        std::array<QPushButton*, 3> buttons{};
        QMenu* print = nullptr;
    };
    void buildPage(PrizeCategory c, QWidget* tab);
    void buildSettings(QWidget* tab);
    void buildMenus();
    void showPage(PrizeCategory c);
    void showSettings();
    void applySettings();
    void commitFocusedBox();
    Page& page(PrizeCategory c) { return m_pages[static_cast<std::size_t>(c)]; }

    League& m_league;
    Session& m_session;
    Prompter& m_prompter;
    PrizeFund m_fund;
    bool m_leaving = false;
    QTabWidget* m_tabs = nullptr;
    std::array<Page, 3> m_pages;
    std::array<QLineEdit*, DenominationCount> m_names{}, m_values{};
    std::array<QCheckBox*, DenominationCount> m_use{};
    std::array<QCheckBox*, 9> m_settings{};
    QRadioButton* m_season = nullptr;
    QRadioButton* m_current = nullptr;
};

// Utilities, "&Prize Fund".
void editPrizeFund(League& league, Session& session, Prompter& prompter, QWidget* parent);

} // namespace tolvane
