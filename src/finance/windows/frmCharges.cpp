/*
 * Edits one week's payments on a PaymentsBook made from the league when the window opens, so
 * nothing reaches the league until Exit commits it. The payments page shows one team at a time
 * through PaymentsGridModel, keyed by m_team, with totals, sponsor box and 50/50 pot read back
 * from the book after each change. The settings page writes its boxes and options back through
 * leaveSettings whenever a box finishes editing or an option is clicked. Exit asks for the special
 * fund, commits and accepts. Esc and the close box go through closeEvent, which asks before
 * abandoning the edits.
 */
#include "finance/windows/frmCharges.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "finance/PaymentReports.h"
#include "finance/windows/PaymentsGridModel.h"
#include "print/ReportOutput.h"
#include "reports/windows/ShowReport.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

// The sanction date is typed into a masked box: two digits, a dash, two, a dash, four.
class DateDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only the date-paid column gets the masked box, where each 9 requires a digit. Every other
    // column keeps the default editor.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (index.column() != PaymentsGridModel::DatePaid)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = new QLineEdit(parent);
        box->setInputMask("99-99-9999");
        return box;
    }
};

// Shared formatter for the totals, the pot boxes and the derived figures on the settings page.
QString money(Cents amount, const char* pattern = "####.00") {
    return toQString(formatCents(amount, pattern));
}

// The order is the index order of m_settings and of the amounts read and written in showSettings
// and leaveSettings. Index 1 is a week count, not money.
constexpr const char* SettingCaptions[7] = {
    "Bowling fees per week",
    "Total number of week in this season",
    "Sanction fees for male bowlers",
    "Sanction fees for female bowlers",
    "Sanction fees if it was paid in another association association (male)",
    "Sanction fees if it was paid in another association association (female)",
    "Total sponser fee for all teams"};

// The index order matches the option flags in showSettings and leaveSettings, e.g. index 0 is
// trackFinances and index 4 is noPaidToDate.
constexpr const char* OptionCaptions[5] = {
    "Always bring up the weekly bowler payment screen after entering scores",
    "Hide the charge column on the input and printout screens", "Always ask for the special fund",
    "Include Extra column for seaon payoff", "Do not print the paid to date column "};

// The title is set on the session before the text is written. Whether the viewer opens rests only
// on finishReport; the result of writeFinanceReport is discarded.
void showFinanceReport(const std::string& text, const char* title, League& league, Session& session,
                       Prompter& prompter, QWidget* parent) {
    session.ReportTitle = title;
    ReportOutput out(league.folder);
    (void)writeFinanceReport(out, text);
    if (!out.finishReport(prompter)) return;
    ShowReport(league, session, prompter, ReportRequest{.plainText = true}, parent);
}

} // namespace

// m_book is created in the initializer list because both pages and every show function read from
// it. The week label takes the week number once and is not refreshed later.
frmCharges::frmCharges(League& league, Session& session, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_league(league), m_session(session), m_prompter(prompter),
      m_book(std::make_unique<PaymentsBook>(league)) {
    setObjectName("frmCharges");
    setWindowTitle("Weekly Bowlers Payments");
    auto* layout = new QVBoxLayout(this);
    auto* week = new QLabel("Week Number " + QString::number(m_book->weekNo()));
    week->setObjectName("LabelWeek");
    layout->addWidget(week);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName("SSTab1");
    auto* payments = new QWidget;
    auto* settings = new QWidget;
    m_tabs->addTab(payments, "Pa&yments");
    m_tabs->addTab(settings, "[ Initialize Charges ]");
    layout->addWidget(m_tabs, 1);
    // Both pages must be built before showSettings, showPot and showTeam, which write into their
    // widgets.
    buildPayments(payments);
    buildSettings(settings);

    DialogButtonRow buttons = makeDialogButtons(
        this, {{"Command1", "&Exit", [this] { exitWindow(); }, true},
               {"Command2", "&Cancel", [this] { QDialog::reject(); }},
               {"Command6", "&Print Financial Report", [this] { printCharges(); }},
               {"Command7", "Print &Weekly Payments Sheets", [this] { printSheets(); }},
               helpButton("Command5", HelpTopicNo::WeeklyPayments)});
    layout->addLayout(buttons.layout);

    showSettings();
    showPot();
    showTeam(1);
    // When the book says to start on the settings page, the tab switches to index 1, which is "[
    // Initialize Charges ]".
    if (m_book->startsOnSettings()) m_tabs->setCurrentIndex(1);
    resize(900, 560);
}

frmCharges::~frmCharges() = default;

void frmCharges::buildPayments(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    auto arrow = [top](const char* name, const char* caption, Qt::ArrowType type, const char* tip) {
        auto* b = new QToolButton;
        b->setObjectName(name);
        b->setText(caption);
        b->setArrowType(type);
        b->setToolTip(tip);
        top->addWidget(b);
        return b;
    };
    // The arrow buttons step m_team by one; previousTeam stops at team 1.
    connect(arrow("Command3", "3", Qt::LeftArrow, "The previous team"), &QToolButton::clicked, this,
            &frmCharges::previousTeam);
    m_teamLabel = new QLabel;
    m_teamLabel->setObjectName("LabelTeam");
    top->addWidget(m_teamLabel, 1);
    connect(arrow("Command4", "4", Qt::RightArrow, "The next team"), &QToolButton::clicked, this,
            &frmCharges::nextTeam);
    layout->addLayout(top);

    m_model = new PaymentsGridModel(*m_book, m_prompter, this);
    // Each edit in the grid refreshes the four totals for the current team.
    m_model->changed = [this] { showTotals(); };
    m_grid = new QTableView;
    m_grid->setObjectName("MSFlexGrid1");
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new DateDelegate(m_grid));
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column fits its contents except the name column, which takes the spare width.
    m_grid->horizontalHeader()->setSectionResizeMode(PaymentsGridModel::Name, QHeaderView::Stretch);
    layout->addWidget(m_grid, 1);

    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel("Totals"));
    const char* tips[4] = {"Paid today", "Paid to date", "+ or -", "Season payoff"};
    for (int k = 0; k < 4; ++k) {
        auto* label = new QLabel;
        label->setObjectName(QString("LabelTotal_%1").arg(k));
        label->setToolTip(tips[k]);
        label->setAlignment(Qt::AlignRight);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        totals->addWidget(label, 1);
        // The label order (today, to date, plus/minus, payoff) must match the values array in
        // showTotals.
        m_totals[static_cast<std::size_t>(k)] = label;
    }
    layout->addLayout(totals);

    m_sponsor = new QCheckBox;
    m_sponsor->setObjectName("Check2");
    // This writes to the book for m_team. showTeam blocks this signal while loading a team, so
    // switching teams does not store the new team's state back.
    connect(m_sponsor, &QCheckBox::toggled, this,
            [this](bool on) { m_book->setSponsorPaid(m_team, on); });
    layout->addWidget(m_sponsor);

    auto* legend = new QHBoxLayout;
    auto* red = new QLabel("Bowlers with a 0 series are in red");
    red->setStyleSheet("color: red");
    legend->addWidget(red);
    legend->addStretch();
    auto* codes = new QVBoxLayout;
    codes->addWidget(new QLabel("T = This league  N = Not Paid"));
    codes->addWidget(new QLabel("O = Other league       L = Local Association"));
    legend->addLayout(codes);
    layout->addLayout(legend);

    auto* pot = new QHBoxLayout;
    auto* todayLabel = new QLabel("&50/50 Pot Collected today");
    m_potToday = new QLineEdit;
    m_potToday->setObjectName("Text4_0");
    todayLabel->setBuddy(m_potToday);
    connect(m_potToday, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also fires on Enter or focus loss when nothing was typed. The modified
        // flag keeps those cases from rewriting the pot. Clearing it means the next empty finish
        // is skipped too.
        if (!m_potToday->isModified()) return;
        m_potToday->setModified(false);
        m_book->setPotToday(Cents::parse(fromQString(m_potToday->text())));
        // Both pot boxes are redrawn from the book, so the typed text is replaced by the formatted
        // amount.
        showPot();
    });
    m_potToDate = new QLineEdit;
    m_potToDate->setObjectName("Text4_1");
    m_potToDate->setReadOnly(true);
    pot->addWidget(todayLabel);
    pot->addWidget(m_potToday);
    pot->addWidget(new QLabel("50/50 Pot Collected to date"));
    pot->addWidget(m_potToDate);
    layout->addLayout(pot);
}

void frmCharges::buildSettings(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    for (int k = 0; k < 7; ++k) {
        grid->addWidget(new QLabel(SettingCaptions[k]), k, 0);
        auto* box = new QLineEdit;
        box->setObjectName(QString("Text2_%1").arg(k));
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(120);
        // Every amount box saves all settings when it finishes editing. leaveSettings returns
        // early if nothing differs.
        connect(box, &QLineEdit::editingFinished, this, &frmCharges::leaveSettings);
        grid->addWidget(box, k, 1);
        m_settings[static_cast<std::size_t>(k)] = box;
    }
    const char* derived[3] = {"Week Number the league is currently in",
                              "Amount each bowler should have paid so far",
                              "Total cost of league per bowler"};
    for (int k = 0; k < 3; ++k) {
        // The three derived figures sit in grid rows 7 to 9, below the seven amounts.
        grid->addWidget(new QLabel(derived[k]), 7 + k, 0);
        auto* label = new QLabel;
        label->setObjectName(QString("LabelDerived_%1").arg(k));
        label->setAlignment(Qt::AlignRight);
        grid->addWidget(label, 7 + k, 1);
        m_derived[static_cast<std::size_t>(k)] = label;
    }
    layout->addLayout(grid);
    for (int k = 0; k < 5; ++k) {
        auto* box = new QCheckBox(OptionCaptions[k]);
        box->setObjectName(QString("Check1_%1").arg(k));
        // clicked fires only on user action, so setChecked in showSettings does not call
        // leaveSettings again.
        connect(box, &QCheckBox::clicked, this, &frmCharges::leaveSettings);
        layout->addWidget(box);
        m_options[static_cast<std::size_t>(k)] = box;
    }
    auto* initialize = new QPushButton("Initialize everyone as being paid up to the current week");
    initialize->setObjectName("Command8");
    // Without autoDefault, pressing Enter in a settings box cannot trigger this button.
    initialize->setAutoDefault(false);
    connect(initialize, &QPushButton::clicked, this, [this] {
        // Pending settings are saved first so initializing uses what is on screen. If
        // initializeAllPaid returns false, the window stays on the settings page.
        leaveSettings();
        if (!m_book->initializeAllPaid(m_prompter)) return;
        m_tabs->setCurrentIndex(0);
        showTeam(m_team);
    });
    layout->addWidget(initialize);
    auto* frame = new QGroupBox("Comments printed on the weekly payment sheets");
    auto* frameLayout = new QVBoxLayout(frame);
    m_comment = new QPlainTextEdit;
    m_comment->setObjectName("Text3");
    connect(m_comment, &QPlainTextEdit::textChanged, this,
            [this] { m_book->setComment(fromQString(m_comment->toPlainText())); });
    frameLayout->addWidget(m_comment);
    layout->addWidget(frame, 1);
}

void frmCharges::showSettings() {
    const PaymentSettings& s = m_book->settings();
    const Cents amounts[7] = {
        s.weeklyFee,         Cents::whole(s.weeksInSeason), s.maleSanctionFee,
        s.femaleSanctionFee, s.maleSanctionFeeOther,        s.femaleSanctionFeeOther,
        s.sponsorFeeTotal};
    for (int k = 0; k < 7; ++k)
        m_settings[static_cast<std::size_t>(k)]->setText(toQString(plainCents(amounts[k])));
    const bool options[5] = {s.trackFinances, s.hideChargeColumn, s.askSpecialFund,
                             s.seasonPayoffColumn, s.noPaidToDate};
    for (int k = 0; k < 5; ++k)
        m_options[static_cast<std::size_t>(k)]->setChecked(options[k]);
    m_derived[0]->setText(QString::number(m_book->weekNo()));
    m_derived[1]->setText(money(s.weeklyFee * m_book->weekNo()));
    m_derived[2]->setText(money(s.weeklyFee * s.weeksInSeason));
    // The comment is replaced only when it differs, so a redraw does not reset the text or cursor
    // the user is typing in.
    if (m_comment->toPlainText() != toQString(m_book->comment()))
        m_comment->setPlainText(toQString(m_book->comment()));
    if (m_grid) m_grid->setColumnHidden(PaymentsGridModel::Charges, s.hideChargeColumn);
}

void frmCharges::leaveSettings() {
    PaymentSettings s = m_book->settings();
    auto amount = [this](int k) {
        return Cents::parse(fromQString(m_settings[static_cast<std::size_t>(k)]->text()));
    };
    s.weeklyFee = amount(0);
    // The week count is parsed with Val and clamped to the 16-bit range, so "40000" becomes 32767.
    s.weeksInSeason = static_cast<int>(
        std::clamp<double>(Val(fromQString(m_settings[1]->text())), -32768, 32767));
    s.maleSanctionFee = amount(2);
    s.femaleSanctionFee = amount(3);
    s.maleSanctionFeeOther = amount(4);
    s.femaleSanctionFeeOther = amount(5);
    s.sponsorFeeTotal = amount(6);
    s.trackFinances = m_options[0]->isChecked();
    s.hideChargeColumn = m_options[1]->isChecked();
    s.askSpecialFund = m_options[2]->isChecked();
    s.seasonPayoffColumn = m_options[3]->isChecked();
    s.noPaidToDate = m_options[4]->isChecked();
    // Returning early when nothing changed keeps repeated focus changes from calling the book or
    // redrawing the grid.
    if (s == m_book->settings()) return;
    m_book->leaveSettings(s, m_prompter);
    showSettings();
    // Refreshing the model makes the grid pick up the new fees and the charge column option.
    m_model->refresh();
    showTotals();
}

void frmCharges::showTeam(int team) {
    // If the team is out of range, m_team and the model stay as they were, and only the label says
    // there are no teams.
    if (team < 1 || team > m_book->teamCount()) {
        m_teamLabel->setText("No teams");
        return;
    }
    m_team = team;
    m_model->setTeam(team);
    const std::vector<PaymentRow>& rows = m_model->rows();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        m_grid->setRowHidden(r, m_book->hidden(rows[static_cast<std::size_t>(r)]));
    m_teamLabel->setText(
        QString("Team # %1   %2").arg(team).arg(toQString(m_book->teamName(team))));
    // This stops the toggled handler from writing the new team's sponsor state back while it is
    // loaded.
    const QSignalBlocker block(m_sponsor);
    m_sponsor->setText("Sponsor fees have been paid by " + toQString(m_book->teamName(team)));
    m_sponsor->setChecked(m_book->sponsorPaid(team));
    showTotals();
}

void frmCharges::showTotals() {
    const PaymentTotals t = m_book->totals(m_team);
    const Cents values[4] = {t.today, t.toDate, t.plusMinus, t.payoff};
    for (int k = 0; k < 4; ++k)
        m_totals[static_cast<std::size_t>(k)]->setText(money(values[k]));
}

void frmCharges::showPot() {
    m_potToday->setText(money(m_book->potToday()));
    m_potToDate->setText(money(m_book->potToDate()));
}

void frmCharges::previousTeam() {
    if (m_team > 1) showTeam(m_team - 1);
}

// Past the last team the window stays on it; a league that always asks for the special fund
// asks for it there.
void frmCharges::nextTeam() {
    // From the last team, a click asks for the special fund and beeps instead of moving. The pot
    // is redrawn because the answer may change it.
    if (m_team < m_book->teamCount()) {
        showTeam(m_team + 1);
        return;
    }
    m_book->askSpecialFund(m_prompter);
    showPot();
    m_prompter.beep();
}

void frmCharges::exitWindow() {
    // The special fund is asked and the pot redrawn before committing, so the committed book
    // includes that answer.
    m_book->askSpecialFund(m_prompter);
    showPot();
    // On a commit error the window stays open with the edits intact, and DataChanged is left
    // unset.
    if (const std::string error = m_book->commit(m_league); !error.empty()) {
        m_prompter.message("The payments could not be saved:\n" + error, "Weekly Bowlers Payments",
                           Icon::Exclamation);
        return;
    }
    m_session.DataChanged = true;
    // m_leaving lets closeEvent pass without the abort question if a close event follows.
    m_leaving = true;
    accept();
}

void frmCharges::printCharges() {
    showFinanceReport(chargesReportText(*m_book, m_session.VersionStr), ChargesReportTitle,
                      m_league, m_session, m_prompter, this);
}

void frmCharges::printSheets() {
    m_book->askSpecialFund(m_prompter);
    showPot();
    // Sheets are printed for the league's coming week, after the special fund question as in Exit.
    showFinanceReport(paymentSheetsText(*m_book, comingWeek(m_league)), PaymentSheetsTitle,
                      m_league, m_session, m_prompter, this);
}

// Esc and the close box ask first; "&Cancel" leaves at once.
void frmCharges::reject() {
    // Esc reaches reject. close() sends the close event that closeEvent answers.
    close();
}

void frmCharges::closeEvent(QCloseEvent* event) {
    // An Exit that has already accepted, or a confirmed leave, closes without asking.
    if (m_leaving || result() == QDialog::Accepted) {
        event->accept();
        return;
    }
    // The question defaults to No. Any answer but Yes ignores the event, so the window and its
    // edits stay.
    if (m_prompter.askYesNo("Weekly Bowlers Payments", "Do you wish to abort editing the charges?",
                            Answer::No, Icon::Question) != Answer::Yes) {
        event->ignore();
        return;
    }
    // m_leaving is set before QDialog::reject so a close event that the reject raises passes
    // straight through. The dialog's result becomes Rejected.
    m_leaving = true;
    event->accept();
    QDialog::reject();
}

bool editWeeklyPayments(League& league, Session& session, Prompter& prompter, QWidget* parent) {
    frmCharges window(league, session, prompter, parent);
    // The window lives only for this modal call. True comes only from exitWindow's accept, never
    // from Cancel or a confirmed close.
    return window.exec() == QDialog::Accepted;
}

} // namespace tolvane
