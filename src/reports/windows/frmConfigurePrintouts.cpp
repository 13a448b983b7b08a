/*
 * Builds the "Configure Standing Sheets" dialog over m_config, a StandingSheetConfig made from the
 * league. Each tab builder creates its controls and connects them to setters on m_config. After a
 * change, a handler may call showAll to reload every control from m_config, and refreshPreview to
 * rebuild the preview for the part of the sheet the current tab concerns. m_filled is off while
 * code writes into controls, so the signals those writes raise are ignored instead of feeding back
 * into m_config. accept commits m_config to the league, reject only closes, and closing by the
 * frame acts like accept.
 */
#include "reports/windows/frmConfigurePrintouts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {

// Tab index to the preview's part, following the addTab order of the constructor. Tabs 2 and 3
// (Highs, Precedence) both show the highs, 4 bowlers, 5 subs, and tabs 0, 1 or any other index the
// whole sheet.
PreviewPart partOfTab(int tab) {
    switch (tab) {
    case 2:
    case 3:
        return PreviewPart::Highs;
    case 4:
        return PreviewPart::Bowlers;
    case 5:
        return PreviewPart::Subs;
    default:
        return PreviewPart::WholeSheet;
    }
}

} // namespace

frmConfigurePrintouts::frmConfigurePrintouts(League& league, Session& session, Prompter& prompter,
                                             QWidget* parent)
    : QDialog(parent), m_league(league), m_session(session), m_prompter(prompter),
      m_config(league) {
    setObjectName("frmConfigurePrintouts");
    setWindowTitle("Configure Standing Sheets");

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar;
    QMenu* files = bar->addMenu("&Files");
    files->setObjectName("mnuFiles");
    QAction* exit = files->addAction("E&xit");
    exit->setObjectName("mnuExit");
    // Exit goes through accept, so it commits exactly as OK does.
    connect(exit, &QAction::triggered, this, &frmConfigurePrintouts::accept);
    layout->setMenuBar(bar);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName("SSTab1");
    m_tabs->addTab(teamTab(), "&Team Standings");
    m_tabs->addTab(officerTab(), "Offic&ers");
    m_tabs->addTab(highsTab(), "&Highs");
    m_tabs->addTab(precedenceTab(), "&Precedence");
    m_tabs->addTab(bowlersTab(), "&Bowlers");
    m_tabs->addTab(subsTab(), "S&ubs");
    // Switching tabs rebuilds the preview for the new tab's part. The first addTab already fires
    // this, before m_preview exists, which refreshPreview's null check covers.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { refreshPreview(); });
    layout->addWidget(m_tabs);

    m_color = new QCheckBox("Print the standing sheets in color");
    m_color->setObjectName("Check1");
    connect(m_color, &QCheckBox::toggled, this, [this](bool on) {
        // m_filled is still false while the constructor builds controls, so no early signal
        // reaches m_config.
        if (!m_filled) return;
        m_config.setColored(on);
        refreshPreview();
    });
    layout->addWidget(m_color);
    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { accept(); }, true},
                                 {"Command2", "&Cancel", [this] { reject(); }}});
    layout->addLayout(buttons.layout);

    // The preview is made only after every control exists, since refreshPreview reads the tab
    // widget and m_config.
    m_preview = new frmPreview(this);
    // Another week opened into the preview shows with the settings as they stand here.
    m_preview->allowOpen(session, prompter, [this] { return m_config.working().constants; });
    // showAll fills the controls and turns m_filled on, after which user changes take effect.
    showAll();
    refreshPreview();
}

QListWidget* frmConfigurePrintouts::checkList(const QString& name,
                                              const std::vector<std::string_view>& texts) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    for (std::string_view text : texts) {
        auto* item = new QListWidgetItem(toQString(text), list);
        // Items start unchecked; the list's itemChanged is connected only after this returns, so
        // these writes raise nothing handled, and showAll sets the real states.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    return list;
}

QLineEdit* frmConfigurePrintouts::numberBox(const QString& name, ConfigBox box) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaximumWidth(60);
    // editingFinished fires on Enter or on losing focus; the captured box tells leaveBox which
    // setting the text belongs to.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, box] { leaveBox(edit, box); });
    // Recorded so showAll can fill every box, and accept and recomputeHighs can treat a focused
    // box as left.
    m_boxes.emplace_back(edit, box);
    return edit;
}

QWidget* frmConfigurePrintouts::teamTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    m_teamList = checkList("List1", teamListTexts());
    connect(m_teamList, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { teamItemClicked(m_teamList->row(item)); });
    layout->addWidget(m_teamList);
    int k = 0;
    for (std::string_view text : sortOptionTexts()) {
        auto* option = new QRadioButton(toQString(text));
        option->setObjectName(QStringLiteral("Option2_%1").arg(k));
        // The dialog filters key presses on each sort option, so eventFilter can turn Enter into a
        // tab change.
        option->installEventFilter(this);
        connect(option, &QRadioButton::clicked, this, [this, k] {
            if (!m_filled) return;
            // clickTeamList may return several messages, each shown with a beep. showAll follows
            // because a click on one option may change others that the controls must then show.
            showMessages(m_config.clickTeamList({TeamListClick::Sort, k}));
            showAll();
            refreshPreview();
        });
        layout->addWidget(option);
        // m_sort has four slots, so sortOptionTexts is expected to give no more than four options.
        m_sort[static_cast<std::size_t>(k++)] = option;
    }
    return tab;
}

QWidget* frmConfigurePrintouts::officerTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* frame = new QGroupBox("[ Secretary/Treasure/Scheduler Options]");
    auto* form = new QFormLayout(frame);
    m_officers = new QCheckBox("Print lanes the secretary/ treasurer are on");
    m_officers->setObjectName("Check2");
    connect(m_officers, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filled) return;
        m_config.setPrintOfficerLanes(on);
        // Officer lanes can change what the number boxes hold, so all controls are reloaded, not
        // just this one.
        showAll();
        refreshPreview();
    });
    form->addRow(m_officers);
    form->addRow("What is the secretary's team number",
                 numberBox("Text1_0", ConfigBox::SecretaryTeam));
    form->addRow("What is the treasurer's team number",
                 numberBox("Text1_1", ConfigBox::TreasurerTeam));
    form->addRow("Print Schedules for How Many Weeks ",
                 numberBox("Text1_2", ConfigBox::ScheduleWeeks));
    layout->addWidget(frame);
    layout->addStretch();
    return tab;
}

QWidget* frmConfigurePrintouts::highsTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    m_highsList = checkList("List2", configListTexts(ConfigList::Highs));
    connect(m_highsList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        listItemClicked(ConfigList::Highs, m_highsList, m_highsList->row(item));
    });
    layout->addWidget(m_highsList);
    auto* form = new QFormLayout;
    form->addRow("Sort/Print highs on how many  (0-12)",
                 numberBox("Text2_0", ConfigBox::HighsToPrint));
    layout->addLayout(form);
    return tab;
}

QWidget* frmConfigurePrintouts::precedenceTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* frame = new QGroupBox("[ Set Precedence in this order ]");
    auto* form = new QFormLayout(frame);
    // set is a member-function pointer of StandingSheetConfig, called on m_config as
    // (m_config.*set)(i), so both precedence combos share one builder.
    auto combo = [this](const QString& name, auto set) {
        auto* box = new QComboBox;
        box->setObjectName(name);
        for (std::string_view text : precedenceTexts())
            box->addItem(toQString(text));
        connect(box, &QComboBox::currentIndexChanged, this, [this, set](int i) {
            // An index of -1 comes when a combo is cleared and is ignored.
            if (!m_filled || i < 0) return;
            (m_config.*set)(i);
            refreshPreview();
        });
        return box;
    };
    m_teamPrecedence = combo("Combo1", &StandingSheetConfig::setTeamPrecedence);
    m_bowlerPrecedence = combo("Combo2", &StandingSheetConfig::setBowlerPrecedence);
    form->addRow("Precedence for team top 3 high scores", m_teamPrecedence);
    form->addRow("Precedence for Bowler's top 3 high scores", m_bowlerPrecedence);
    layout->addWidget(frame);
    auto* boxes = new QFormLayout;
    boxes->addRow("Base high series on how many games ",
                  numberBox("Text3_0", ConfigBox::HighSeriesGames));
    boxes->addRow(new QLabel("Show high hndcp games after bowling x games or more. "));
    boxes->addRow("Teams", numberBox("Text3_1", ConfigBox::TeamHcpAfter));
    boxes->addRow("Bowlers", numberBox("Text3_2", ConfigBox::BowlerHcpAfter));
    layout->addLayout(boxes);
    m_overrides = new QCheckBox("Highest score overrides precedence");
    m_overrides->setObjectName("Check3");
    connect(m_overrides, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filled) return;
        m_config.setHighestOverrides(on);
        refreshPreview();
    });
    layout->addWidget(m_overrides);
    m_recompute = new QPushButton("&Recompute High Games");
    m_recompute->setObjectName("Command3");
    m_recompute->setAutoDefault(false);
    // Disabled until setRecomputeSteps supplies a reload step.
    m_recompute->setEnabled(false);
    m_recompute->setToolTip("not available in this version");
    connect(m_recompute, &QPushButton::clicked, this, &frmConfigurePrintouts::recomputeHighs);
    layout->addWidget(m_recompute);
    layout->addStretch();
    return tab;
}

QWidget* frmConfigurePrintouts::bowlersTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    m_bowlersList = checkList("List3", configListTexts(ConfigList::Bowlers));
    connect(m_bowlersList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        listItemClicked(ConfigList::Bowlers, m_bowlersList, m_bowlersList->row(item));
    });
    layout->addWidget(m_bowlersList);
    m_lastColumn = new QComboBox;
    m_lastColumn->setObjectName("Combo3");
    for (std::string_view text : lastColumnTexts())
        m_lastColumn->addItem(toQString(text));
    connect(m_lastColumn, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_filled || i < 0) return;
        m_config.setLastColumn(i);
        // The totals check is shown only for the last-column choices m_config says it applies to.
        m_totalEntering->setVisible(m_config.totalEnteringVisible());
        refreshPreview();
    });
    auto* form = new QFormLayout;
    form->addRow("Print items above next to bowler's name", m_lastColumn);
    layout->addLayout(form);
    m_totalEntering = new QCheckBox("Add up the entering or book averages");
    m_totalEntering->setObjectName("Check4");
    connect(m_totalEntering, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filled) return;
        m_config.setTotalEnteringAvgs(on);
        refreshPreview();
    });
    layout->addWidget(m_totalEntering);
    layout->addWidget(new QLabel("To configure Print # of items. Go to Configure  Alternate "
                                 "Standings and Configure 175, 200, 500, 600  Games/Series"));
    return tab;
}

QWidget* frmConfigurePrintouts::subsTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    m_subsList = checkList("List4", configListTexts(ConfigList::Subs));
    connect(m_subsList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        listItemClicked(ConfigList::Subs, m_subsList, m_subsList->row(item));
    });
    layout->addWidget(m_subsList);
    return tab;
}

void frmConfigurePrintouts::showAll() {
    // Each setCheckState, setChecked, setText and setCurrentIndex below raises its signal; with
    // m_filled off the handlers return at once instead of writing back into m_config.
    m_filled = false;
    const TeamListOptions team = m_config.teamList();
    for (int i = 0; i < TeamListItems; ++i)
        m_teamList->item(i)->setCheckState(team.items[static_cast<std::size_t>(i)] ? Qt::Checked
                                                                                   : Qt::Unchecked);
    // sortOption indexes m_sort directly, so it must lie in 0–3.
    m_sort[static_cast<std::size_t>(team.sortOption)]->setChecked(true);
    auto showList = [this](ConfigList list, QListWidget* widget) {
        for (int i = 0; i < widget->count(); ++i)
            widget->item(i)->setCheckState(m_config.listItem(list, i) ? Qt::Checked
                                                                      : Qt::Unchecked);
    };
    showList(ConfigList::Highs, m_highsList);
    showList(ConfigList::Bowlers, m_bowlersList);
    showList(ConfigList::Subs, m_subsList);
    for (const auto& [edit, box] : m_boxes)
        edit->setText(toQString(m_config.boxText(box)));
    m_officers->setChecked(m_config.printOfficerLanes());
    m_color->setChecked(m_config.colored());
    m_overrides->setChecked(m_config.highestOverrides());
    m_totalEntering->setChecked(m_config.totalEnteringAvgs());
    m_totalEntering->setVisible(m_config.totalEnteringVisible());
    m_teamPrecedence->setCurrentIndex(m_config.teamPrecedence());
    m_bowlerPrecedence->setCurrentIndex(m_config.bowlerPrecedence());
    m_lastColumn->setCurrentIndex(m_config.lastColumn());
    m_filled = true;
}

void frmConfigurePrintouts::showMessages(const std::vector<std::string>& messages) {
    for (const std::string& message : messages) {
        m_prompter.beep();
        m_prompter.message(message);
    }
}

void frmConfigurePrintouts::refreshPreview() {
    // Null during construction, before the preview window is made.
    if (!m_preview) return;
    m_preview->setWindowTitle("Preview");
    m_preview->showSheet(m_config.preview(partOfTab(m_tabs->currentIndex())));
}

void frmConfigurePrintouts::teamItemClicked(int row) {
    // A row of -1 means the item is not in the list.
    if (!m_filled || row < 0) return;
    showMessages(m_config.clickTeamList({TeamListClick::Item, row}));
    showAll();
    refreshPreview();
}

void frmConfigurePrintouts::listItemClicked(ConfigList list, QListWidget* widget, int row) {
    if (!m_filled || row < 0) return;
    // The new check state reaches m_config before any question, so bowlingOrderNeeded sees it.
    m_config.setListItem(list, row, widget->item(row)->checkState() == Qt::Checked);
    // Team handicaps under the fourth team handicap method print only in bowling order: offer
    // to turn it on (which loses nothing, so Enter says Yes).
    if (list == ConfigList::Bowlers && m_config.bowlingOrderNeeded() &&
        m_prompter.askYesNo("", BowlingOrderQuestion, Answer::Yes) == Answer::Yes)
        m_config.turnOnBowlingOrder();
    showAll();
    refreshPreview();
}

void frmConfigurePrintouts::leaveBox(QLineEdit* edit, ConfigBox box) {
    if (!m_filled) return;
    const BoxCheck check = m_config.enterBox(box, fromQString(edit->text()));
    // The box is rewritten with the text m_config gives back, such as a normalised or restored
    // value, with m_filled off around the write.
    m_filled = false;
    edit->setText(toQString(check.valueText));
    m_filled = true;
    if (!check.accepted) {
        m_prompter.beep();
        m_prompter.message(check.message);
        // Focus returns only to the two team-number boxes; other bad values just show their
        // message.
        if (box == ConfigBox::SecretaryTeam || box == ConfigBox::TreasurerTeam) edit->setFocus();
    }
    refreshPreview();
}

void frmConfigurePrintouts::setRecomputeSteps(RecomputeSteps steps) {
    m_steps = std::move(steps);
    // The button is usable only when a reload of the newest week was supplied.
    const bool available = static_cast<bool>(m_steps.reloadLatestWeek);
    m_recompute->setEnabled(available);
    m_recompute->setToolTip(available ? QString() : QString("not available in this version"));
}

// The season's highs rebuilt over the week files with the settings shown here. That writes the
// constants and the week files, which Cancel cannot take back, so the user is asked first (No
// unless they say so). The open league is then loaded again from the rewritten files and the
// window goes on from it, keeping the week settings changed here (not yet in any file).
void frmConfigurePrintouts::recomputeHighs() {
    // The button is disabled without the steps, but the slot guards anyway.
    if (!m_steps.reloadLatestWeek) return;
    // A box still being typed in counts as left, so its value is in m_config before the rebuild
    // reads it.
    for (const auto& [edit, box] : m_boxes)
        if (edit->hasFocus()) leaveBox(edit, box);
    if (m_prompter.askYesNo(RecomputeHighsTitle, RecomputeHighsQuestion, Answer::No) != Answer::Yes)
        return;
    // A copy, so clearing the report step does not alter m_steps for a later recompute.
    RecomputeSteps steps = m_steps;
    steps.showHighScoresReport = nullptr; // the preview shows the rebuilt highs
    const std::optional<HighsUpdateForm::Confirmed> done =
        UpdateHighScores(m_config.working(), m_session, m_prompter, this, steps, false);
    // A declined or failed rebuild leaves m_config as it was.
    if (!done) return;
    // m_config is rebased on the reloaded league and rebuild, keeping the unsaved week settings
    // made in this window.
    m_config.rebase(m_league, done->rebuild);
    showAll();
    refreshPreview();
}

bool frmConfigurePrintouts::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a sort option goes on to the next tab, as far as the third.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The event counts only when it targets one of the four sort buttons.
        const bool onSort = std::find(m_sort.begin(), m_sort.end(), watched) != m_sort.end();
        if (onSort && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // Enter on a sort option (tab 0) goes to tab 1; from tab 2 or later the index stays at
            // 2.
            m_tabs->setCurrentIndex(std::min(m_tabs->currentIndex() + 1, 2));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmConfigurePrintouts::accept() {
    // m_done stops a second commit, such as the close event that follows OK.
    if (m_done) return;
    // A box still being typed in counts as left.
    for (const auto& [edit, box] : m_boxes)
        if (edit->hasFocus()) leaveBox(edit, box);
    // A failed commit keeps the window open and m_done false.
    if (!m_config.commit(m_league, m_session, m_prompter)) return;
    m_done = true;
    if (m_preview) m_preview->close();
    QDialog::accept();
}

void frmConfigurePrintouts::reject() {
    // Marks the cancel so closeEvent lets the window go without committing.
    m_cancelled = true;
    if (m_preview) m_preview->close();
    QDialog::reject();
}

void frmConfigurePrintouts::closeEvent(QCloseEvent* event) {
    // Closing the window by its frame keeps the settings, as Exit does.
    if (!m_done && !m_cancelled) {
        // accept sets m_done only when the commit succeeded.
        accept();
        if (!m_done) {
            event->ignore(); // the constants could not be written: the window stays
            return;
        }
    }
    event->accept();
}

bool frmConfigurePrintouts::configure(League& league, Session& session, Prompter& prompter,
                                      QWidget* parent, const RecomputeSteps& steps) {
    frmConfigurePrintouts window(league, session, prompter, parent);
    window.setRecomputeSteps(steps);
    // The preview is shown before exec, so it stands beside the modal window from the start.
    window.preview()->show();
    const bool ok = window.exec() == QDialog::Accepted;
    // Closed again after exec, however the window ended.
    window.preview()->close();
    return ok;
}

} // namespace tolvane
