/*
 * Runs the dialog that picks the recap sheets to print. It shows a checkable list of the given
 * entries, eight option boxes and the start and end dates. Radio buttons check or uncheck the
 * whole list. OK is enabled only while at least one entry is checked. result() maps the checked
 * rows back to the entries and reads the options. choose() runs the dialog, writes the typed dates
 * (and a reset recap file count when asked) into the league constants, and returns the result only
 * if that store succeeds.
 */
#include "reports/windows/frmInRecap.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "session/StoreConstants.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "store/LeagueRecords.h"

namespace tolvane {

namespace {

// A date as the box shows it: "00-00-0000" when the field does not fit the box's mask.
QString shownDate(const std::string& date) {
    // A date fits the mask only if it has ten characters, '-' at indexes 2 and 5, and digits
    // everywhere else. For example "99-99-9999" fits. A nine-character field, or one with '/' at
    // index 2, is shown as "00-00-0000".
    bool fits = date.size() == 10;
    for (std::size_t i = 0; fits && i < date.size(); ++i)
        fits = i == 2 || i == 5 ? date[i] == '-' : date[i] >= '0' && date[i] <= '9';
    return toQString(fits ? date : std::string("00-00-0000"));
}

} // namespace

frmInRecap::frmInRecap(League& league, std::vector<RecapListEntry> entries, QWidget* parent)
    : QDialog(parent), m_league(league), m_entries(std::move(entries)) {
    setObjectName("frmInRecap");
    setWindowTitle("Individual Recap Sheets");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_list = new QListWidget;
    m_list->setObjectName("List1");
    // Items are added in entry order and start unchecked. Row i therefore corresponds to
    // m_entries[i], which result() relies on.
    for (const RecapListEntry& e : m_entries) {
        auto* item = new QListWidgetItem(toQString(e.text), m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_selective = new QRadioButton("Selective");
    m_selective->setObjectName("Option1_0");
    m_total = new QRadioButton("Total");
    m_total->setObjectName("Option1_1");
    // Selective is the default. With every item unchecked, OK starts disabled.
    m_selective->setChecked(true);

    // Index 0 is unused, so each Check number equals its array index.
    const char* captions[] = {nullptr,
                              "Send  directly to printer ",
                              "Don't print bowler's won/lost",
                              "Show Prebowls with an *",
                              "Zero Hi scores weekly",
                              "Show high games and series w/o hndcp",
                              "Ignore all weeks not bowled",
                              "Refresh Recap Datafile ",
                              "Print current wins instead of seasons"};
    auto* boxes = new QVBoxLayout;
    for (int i = 1; i <= 8; ++i) {
        m_check[i] = new QCheckBox(captions[i]);
        m_check[i]->setObjectName(QStringLiteral("Check%1").arg(i));
        boxes->addWidget(m_check[i]);
    }
    // Only Check2 and Check5 take defaults from the league; the other six boxes start unchecked.
    const IndividualRecapOptions preset = defaultIndividualRecapOptions(league, league.constants);
    m_check[2]->setChecked(preset.noBowlerWonLost);
    m_check[5]->setChecked(preset.scratchHighs);

    // shownDate keeps the starting text consistent with the "99-99-9999" mask set below.
    m_start = new QLineEdit(shownDate(league.constants.StartDate()));
    m_start->setObjectName("Text1");
    m_start->setInputMask("99-99-9999");
    m_end = new QLineEdit(shownDate(league.constants.EndDate()));
    m_end->setObjectName("Text2");
    m_end->setInputMask("99-99-9999");
    auto* dates = new QFormLayout;
    dates->addRow("Starting date", m_start);
    dates->addRow("Ending Date", m_end);

    auto* instructions = new QLabel("Put a check beside each bowler and team\n"
                                    "you want to print a recap sheet for,\n"
                                    "or click Select Total to print\n"
                                    "them all.");
    instructions->setObjectName("Label1");

    DialogButtonRow buttons =
        makeDialogButtons(this,
                          {{"Command1", "&OK", [this] { accept(); }, true},
                           {"Command2", "&Cancel", [this] { reject(); }},
                           helpButton("Command3", HelpTopicNo::IndividualRecaps)},
                          ButtonPlacement::Column);
    // The first button is OK; updateOk enables and disables it.
    m_ok = buttons.buttons[0];

    auto* options = new QHBoxLayout;
    options->addWidget(m_selective);
    options->addWidget(m_total);
    auto* left = new QVBoxLayout;
    left->addLayout(options);
    left->addWidget(m_list, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(boxes);
    right->addLayout(dates);
    right->addWidget(instructions);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    layout->addLayout(buttons.layout);
    resize(720, 420);

    connect(m_total, &QRadioButton::clicked, this, [this] { selectAll(true); });
    connect(m_selective, &QRadioButton::clicked, this, [this] { selectAll(false); });
    // Each check-state change emits itemChanged, so OK follows the user's clicks. During selectAll
    // it fires once per item.
    connect(m_list, &QListWidget::itemChanged, this, [this] { updateOk(); });
    // At start nothing is checked, so OK is disabled. With an empty list it can never be enabled.
    updateOk();
}

void frmInRecap::selectAll(bool on) {
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    updateOk();
}

void frmInRecap::updateOk() {
    bool any = false;
    // The scan stops at the first checked item.
    for (int i = 0; i < m_list->count() && !any; ++i)
        any = m_list->item(i)->checkState() == Qt::Checked;
    m_ok->setEnabled(any);
}

// Chosen entries keep list order. Total versus Selective is recorded only as the selective flag.
frmInRecap::Result frmInRecap::result() const {
    Result r;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->checkState() == Qt::Checked)
            r.chosen.push_back(m_entries[static_cast<std::size_t>(i)]);
    IndividualRecapOptions& o = r.options;
    o.directToPrinter = m_check[1]->isChecked();
    o.noBowlerWonLost = m_check[2]->isChecked();
    o.showPrebowls = m_check[3]->isChecked();
    o.zeroHighsWeekly = m_check[4]->isChecked();
    o.scratchHighs = m_check[5]->isChecked();
    o.ignoreNotBowled = m_check[6]->isChecked();
    o.refreshDataFile = m_check[7]->isChecked();
    o.currentWins = m_check[8]->isChecked();
    o.selective = m_selective->isChecked();
    return r;
}

std::string frmInRecap::startDate() const {
    return fromQString(m_start->text());
}

std::string frmInRecap::endDate() const {
    return fromQString(m_end->text());
}

std::optional<frmInRecap::Result> frmInRecap::choose(League& league, Prompter& prompter,
                                                     std::vector<RecapListEntry> entries,
                                                     QWidget* parent) {
    frmInRecap window(league, std::move(entries), parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    // The constants are changed on a copy, and only storeConstants puts them into the league.
    LeagueConstants changed = league.constants;
    changed.setStartDate(window.startDate());
    changed.setEndDate(window.endDate());
    // Refresh Recap Datafile resets the stored recap file count to 0.
    if (window.result().options.refreshDataFile) changed.setRecapFileCount(0);
    // The sheets print the dates stored: without them there is nothing to print.
    if (!storeConstants(league, changed, prompter)) return std::nullopt;
    // The window is still alive here, so the options are read again from its controls.
    return window.result();
}

} // namespace tolvane
