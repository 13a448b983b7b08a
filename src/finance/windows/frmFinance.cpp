/*
 * Reads the league's finance sheet when the window opens and keeps it in m_sheet, which every box
 * edits in place. Each value box and caption box is bound by index to m_sheet; the user's edit
 * writes there and calls recompute. recompute runs computeFinance, rewrites boxes that are not
 * focused, and fills the named figure labels found through m_figures. OK writes the sheet file
 * and, when the sponsor total changed, the constants file. The Print menu reports on the sheet as
 * it stands.
 */
#include "finance/windows/frmFinance.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "finance/FinanceReports.h"
#include "finance/PaymentReports.h"
#include "print/ReportOutput.h"
#include "reports/windows/ShowReport.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "setup/ScheduleReport.h"
#include "store/LeagueRecords.h"

namespace tolvane {

namespace B = FinanceBox;

frmFinance::frmFinance(League& league, Session& session, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_league(league), m_session(session), m_prompter(prompter) {
    setObjectName("frmFinance");
    setWindowTitle("League Financial Sheet");
    const FinanceSheetRead read = ReadFinanceSheet(league);
    // A read message is shown, but the window still opens on whatever sheet the read returned.
    if (!read.message.empty()) prompter.message(read.message, "", Icon::Exclamation);
    m_sheet = read.sheet;

    auto* outer = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    QMenu* print = menus->addMenu("&Print");
    print->setObjectName("mnuPrint");
    // Builds Print menu entries named mnuPrint_0 to mnuPrint_2, each wired to its slot.
    auto item = [this, print](int index, const QString& caption, auto slot) {
        QAction* a = print->addAction(caption);
        a->setObjectName(QString("mnuPrint_%1").arg(index));
        connect(a, &QAction::triggered, this, slot);
    };
    item(0, "Financial Sheet", [this] { printSheet(); });
    item(1, "Print Weekly Sheet", [this] { printMoneySheet(); });
    // Exit from the menu rejects without saving, as Cancel does.
    item(2, "E&xit", [this] { reject(); });
    outer->setMenuBar(menus);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto* body = new QWidget;
    auto* columns = new QHBoxLayout(body);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    // The season, the league's size and the budget per person a week.
    auto* left = new QVBoxLayout;
    auto* season = new QGridLayout;
    season->addWidget(new QLabel("From"), 0, 0);
    season->addWidget(valueBox(B::YearFrom), 0, 1);
    season->addWidget(new QLabel("to"), 0, 2);
    season->addWidget(valueBox(B::YearTo), 0, 3);
    season->addWidget(new QLabel("#Teams"), 1, 0);
    season->addWidget(valueBox(B::NumTeams), 1, 1);
    season->addWidget(new QLabel("Bowlers Per Team"), 1, 2);
    season->addWidget(valueBox(B::BowlersPerTeam), 1, 3);
    season->addWidget(new QLabel("Weeks Bowled"), 2, 0);
    season->addWidget(valueBox(B::WeeksBowled), 2, 1);
    season->addWidget(new QLabel("Teams * Bowlers * Weeks = "), 2, 2);
    // Filled by recompute as a plain count, teams times bowlers times weeks.
    season->addWidget(figure("TotalBowlers"), 2, 3);
    left->addLayout(season);

    auto* perPerson = new QGroupBox("[ Per Person Per Week ]");
    auto* pp = new QGridLayout(perPerson);
    const std::pair<int, const char*> items[] = {
        {B::Lineage, "Lineage"},     {B::Secretary, "Secretary"},
        {B::Treasurer, "Treasurer"}, {B::PointFund, "Pt. / Prize fund"},
        {B::Trophies, "Trophies"},   {B::PlaceMoney, "Place money"}};
    int row = 0;
    for (const auto& [box, caption] : items) {
        pp->addWidget(new QLabel(caption), row, 0);
        pp->addWidget(valueBox(box), row++, 1);
    }
    // The three extra per-person lines have caption boxes the user names, each paired with its own
    // value box.
    for (int k = 0; k < 3; ++k) {
        pp->addWidget(textBox(FinanceText::PerPersonMisc + k), row, 0);
        pp->addWidget(valueBox(B::PerPersonMisc + k), row++, 1);
    }
    m_byWeek = new QRadioButton("Bowler fee by week");
    m_byWeek->setObjectName("Option1_0");
    m_lumpSum = new QRadioButton("By Lump Sum");
    m_lumpSum->setObjectName("Option1_1");
    (m_sheet.lumpSum ? m_lumpSum : m_byWeek)->setChecked(true);
    // The two radios are exclusive, so switching either one toggles m_lumpSum. This one connection
    // therefore sees every change.
    connect(m_lumpSum, &QRadioButton::toggled, this, [this](bool on) {
        m_sheet.lumpSum = on;
        recompute();
    });
    pp->addWidget(m_byWeek, row, 0);
    pp->addWidget(m_lumpSum, row++, 1);
    pp->addWidget(new QLabel("Lump sum Bowler Fee"), row, 0);
    pp->addWidget(valueBox(B::LumpSum), row++, 1);
    pp->addWidget(new QLabel("Total Per Person Per Week"), row, 0);
    pp->addWidget(figure("PerPersonWeek"), row++, 1);
    left->addWidget(perPerson);

    auto* income = new QGroupBox("Income");
    auto* in = new QGridLayout(income);
    const std::pair<int, const char*> incomeItems[] = {{B::BowlingFees, "Bowling Fees"},
                                                       {B::SponsorFees, "Sponser Fees"},
                                                       {B::EntryFee, "Entry Fee"},
                                                       {B::Tickets, "Tickets"},
                                                       {B::Pot, "50 / 50 Pot"}};
    row = 0;
    for (const auto& [box, caption] : incomeItems) {
        in->addWidget(new QLabel(caption), row, 0);
        // The bowling fees box is read-only, so recompute can always rewrite it, since it never
        // holds the focus while the user types.
        in->addWidget(valueBox(box, box == B::BowlingFees), row++, 1);
    }
    // The inclusive bound gives one line per misc income box, from IncomeMisc through IncomeLast.
    for (int k = 0; k <= B::IncomeLast - B::IncomeMisc; ++k) {
        in->addWidget(textBox(FinanceText::IncomeMisc + k), row, 0);
        in->addWidget(valueBox(B::IncomeMisc + k), row++, 1);
    }
    in->addWidget(new QLabel("Total Income"), row, 0);
    in->addWidget(figure("TotalIncome"), row, 1);
    left->addWidget(income);
    left->addStretch();
    columns->addLayout(left);

    // What the season costs, by the per-person items and the items named here.
    auto* middle = new QVBoxLayout;
    auto* expenses = new QGroupBox("Expenditures");
    auto* ex = new QGridLayout(expenses);
    // expenseBoxOf maps each per-person item to the box holding its season expense, so the expense
    // lines follow the per-person order.
    const std::pair<int, const char*> expenseItems[] = {
        {B::expenseBoxOf(B::Lineage), "Lineage"},
        {B::expenseBoxOf(B::Secretary), "Secretary "},
        {B::expenseBoxOf(B::Treasurer), "Treasurer"},
        {B::expenseBoxOf(B::PointFund), "Prize Fund"},
        {B::expenseBoxOf(B::Trophies), "Trophies"},
        {B::expenseBoxOf(B::PlaceMoney), "Place Money"}};
    row = 0;
    for (const auto& [box, caption] : expenseItems) {
        ex->addWidget(new QLabel(caption), row, 0);
        ex->addWidget(valueBox(box), row++, 1);
    }
    for (int k = 0; k <= B::ExpenseMiscLast - B::ExpenseMisc; ++k) {
        ex->addWidget(textBox(FinanceText::ExpenseMisc + k), row, 0);
        ex->addWidget(valueBox(B::ExpenseMisc + k), row++, 1);
    }
    // These names are the keys recompute uses to find each label. A name missing here is skipped
    // silently.
    const std::pair<const char*, const char*> figures[] = {
        {"Expenses", "Total Expenses"},         {"Available", "Available After Expenses"},
        {"Prizes", "Individual & Team Prizes"}, {"PlaceMoney", "Place Money"},
        {"PrizeFund", "Total Prize Fund"},      {"Unallocated", "Unallocated Funds"}};
    for (const auto& [name, caption] : figures) {
        ex->addWidget(new QLabel(caption), row, 0);
        ex->addWidget(figure(name), row++, 1);
    }
    middle->addWidget(expenses);
    middle->addStretch();
    columns->addLayout(middle);

    auto* prizes = new QGroupBox("Team and Individual prize money");
    auto* pz = new QGridLayout(prizes);
    // Each prize line pairs a caption box with a value box, from PrizeFirst through PrizeLast.
    for (int k = 0; k <= B::PrizeLast - B::PrizeFirst; ++k) {
        pz->addWidget(textBox(FinanceText::Prize + k), k, 0);
        pz->addWidget(valueBox(B::PrizeFirst + k), k, 1);
    }
    columns->addWidget(prizes);
    // Box 69 is kept in the file but shown nowhere.
    valueBox(69)->hide();

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { ok(); }, true},
                                 {"Command2", "&Cancel", [this] { reject(); }},
                                 helpButton("Command3", HelpTopicNo::FinancialSheet)});
    outer->addLayout(buttons.layout);
    // Fills every figure before the window first shows.
    recompute();
    resize(1100, 700);
}

QLineEdit* frmFinance::valueBox(int box, bool readOnly) {
    // The box number indexes both m_sheet.values and m_values, so both must cover every number
    // passed here.
    auto* edit = new QLineEdit(toQString(m_sheet.values[static_cast<std::size_t>(box)]));
    edit->setObjectName(QString("Text1_%1").arg(box));
    edit->setAlignment(Qt::AlignRight);
    edit->setMaximumWidth(110);
    edit->setReadOnly(readOnly);
    // textEdited fires only on user edits, not on setText, so recompute rewriting a box does not
    // feed back into the sheet.
    connect(edit, &QLineEdit::textEdited, this, [this, box](const QString& text) {
        m_sheet.setValue(box, fromQString(text));
        recompute();
    });
    m_values[static_cast<std::size_t>(box)] = edit;
    return edit;
}

QLineEdit* frmFinance::textBox(int index) {
    // Caption boxes index m_sheet.texts and m_texts the same way value boxes use their arrays.
    auto* edit = new QLineEdit(toQString(m_sheet.texts[static_cast<std::size_t>(index)]));
    edit->setObjectName(QString("Text2_%1").arg(index));
    connect(edit, &QLineEdit::textEdited, this, [this, index](const QString& text) {
        m_sheet.texts[static_cast<std::size_t>(index)] = fromQString(text);
        recompute();
    });
    m_texts[static_cast<std::size_t>(index)] = edit;
    return edit;
}

QLabel* frmFinance::figure(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName("LabelTotal_" + name);
    label->setAlignment(Qt::AlignRight);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // Registering by name lets recompute find the label later; the same name used twice keeps only
    // the last label.
    m_figures.insert(name, label);
    return label;
}

// The computed boxes and figures follow every change; a box being typed in keeps what is typed.
void frmFinance::recompute() {
    const FinanceTotals t = computeFinance(m_sheet);
    for (int box = 0; box < FinanceValueBoxes; ++box) {
        QLineEdit* edit = m_values[static_cast<std::size_t>(box)];
        const QString text = toQString(m_sheet.values[static_cast<std::size_t>(box)]);
        // A focused box is never rewritten, so the cursor does not jump while typing. A box whose
        // text parses to the stored amount is left as typed; "5" and "5.00" count as equal.
        if (edit && !edit->hasFocus() &&
            Cents::parse(fromQString(edit->text())) != m_sheet.amount(box))
            edit->setText(text);
    }
    for (int k = 0; k < FinanceTextBoxes; ++k) {
        QLineEdit* edit = m_texts[static_cast<std::size_t>(k)];
        const QString text = toQString(m_sheet.texts[static_cast<std::size_t>(k)]);
        // Caption boxes are compared as text, because they hold words, not amounts.
        if (edit && !edit->hasFocus() && edit->text() != text) edit->setText(text);
    }
    auto show = [this](const QString& name, Cents amount) {
        if (QLabel* label = m_figures.value(name))
            label->setText(toQString(formatCents(amount, "###,###,##0.00")));
    };
    // The bowler count is shown as a whole number. The other figures use the grouped money
    // pattern, e.g. 1234.5 shows as 1,234.50.
    if (QLabel* label = m_figures.value("TotalBowlers"))
        label->setText(QString::number(t.totalBowlers));
    show("PerPersonWeek", t.perPersonWeek);
    show("TotalIncome", t.totalIncome);
    show("Expenses", t.expenses);
    show("Available", t.available);
    show("Prizes", t.prizes);
    show("PlaceMoney", t.placeMoney);
    show("PrizeFund", t.prizeFund);
    show("Unallocated", t.unallocated);
}

void frmFinance::ok() {
    // Recomputing first makes the written sheet match what is on screen.
    recompute();
    // If the sheet cannot be saved, the window stays open and the constants are not touched.
    if (std::string error = WriteFinanceSheet(m_league.folder, m_sheet); !error.empty()) {
        m_prompter.message("Can't save file " + std::string(FinanceFileName) + "\n" + error, "",
                           Icon::Exclamation);
        return;
    }
    // Box 12 is the league's sponsor fees.
    const Cents sponsors = m_sheet.amount(B::SponsorFees);
    // The constants are rewritten only when the sponsor total differs by at least a cent from the
    // stored one.
    if (Cents::fromFloat(m_league.constants.SponsorFeeTotal()) != sponsors) {
        // A copy is changed and written, and it is put into the league only after the write
        // succeeds, so a failed write leaves the league's constants as they were.
        LeagueConstants c = m_league.constants;
        c.setSponsorFeeTotal(sponsors.toFloat());
        if (std::string error = WriteConstants(m_league.folder, c); !error.empty()) {
            m_prompter.message("Can't save file " + std::string(ConstantsFileName) + "\n" + error,
                               "", Icon::Exclamation);
            return;
        }
        m_league.constants = c;
    }
    accept();
}

void frmFinance::printSheet() {
    recompute();
    // The report title is the trimmed league name followed by the sheet title.
    m_session.ReportTitle = TrimName(m_league.constants.LeagueName()) + FinanceSheetTitle;
    ReportOutput out(m_league.folder);
    (void)writeFinanceReport(out, financeSheetText(m_sheet, m_league.constants));
    // The viewer opens only when finishReport succeeds; the write result is discarded.
    if (!out.finishReport(m_prompter)) return;
    ShowReport(m_league, m_session, m_prompter, ReportRequest{.plainText = true}, this);
}

void frmFinance::printMoneySheet() {
    recompute();
    m_session.ReportTitle = MoneySheetTitle;
    ReportOutput out(m_league.folder);
    (void)writeFinanceReport(out,
                             moneySheetText(m_sheet, TeamNames(m_league, m_league.teamCount())));
    if (!out.finishReport(m_prompter)) return;
    ShowReport(m_league, m_session, m_prompter, ReportRequest{.plainText = true}, this);
}

void editFinanceSheet(League& league, Session& session, Prompter& prompter, QWidget* parent) {
    frmFinance window(league, session, prompter, parent);
    // The result is not used, because OK has already saved everything before accepting.
    window.exec();
}

} // namespace tolvane
