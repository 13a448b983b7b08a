/*
 * Builds the lineup dialog as a view over a LineupSession. Each pick, redo or roster change goes
 * to the session, and refresh then redraws every list and button from it. The active side is
 * painted light cyan and follows the mouse or focus through the event filter, which also turns
 * Enter and Space into picks and Left and Right into jumps to or from the subs. OK and Escape both
 * close through a guard, so the session's finish or escape runs once. openBowlerLineup sets up the
 * locks, help and roster changes, and returns which sides changed.
 */
#include "scoring/windows/frmBowlerLineup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "session/HelpTopics.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {

const QColor ActiveColour(192, 255, 255);
constexpr const char* NotAvailable = "This function is not available in this version.";
constexpr const char* KeysLine =
    "Enter on OK or Esc: done.   Tab: to the next list.   In a list, Enter or Space: that name "
    "bowls next;   Left / Right: between the team and the subs.";

// Single selection keeps currentRow as the one row a key pick acts on.
QListWidget* makeList(QWidget* parent, const QString& name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// Each entry keeps the item's code under Qt::UserRole; the picks themselves go by row.
void fillList(QListWidget* list, const std::vector<LineupItem>& items) {
    list->clear();
    for (const LineupItem& item : items) {
        auto* entry = new QListWidgetItem(toQString(item.name), list);
        entry->setData(Qt::UserRole, item.code);
    }
}

// Colours the list's Base role, which is the background behind its items; inactive lists are
// white.
void paint(QListWidget* list, bool active) {
    QPalette p = list->palette();
    p.setColor(QPalette::Base, active ? ActiveColour : QColor(Qt::white));
    list->setPalette(p);
}

} // namespace

frmBowlerLineup::frmBowlerLineup(LineupSession& session, int activeSide, QWidget* parent)
    : QDialog(parent), m_session(session) {
    setObjectName("frmBowlerLineup");
    setWindowTitle("[ Collect subs and arrange bowler order ] ");
    setWindowState(windowState() | Qt::WindowMaximized);
    // The session holds the active side, and the window paints from it rather than keeping a copy
    // of its own.
    m_session.setActiveSide(activeSide);

    auto* grid = new QGridLayout(this);
    for (int s = 0; s < 2; ++s) {
        // The sides take grid columns 0 and 2, which leaves column 1 for the sub list.
        const int column = s == 0 ? 0 : 2;
        m_labels[s] = new QLabel(this);
        m_labels[s]->setObjectName(QString("Label1_%1").arg(s));
        m_rosters[s] = makeList(this, QString("List1_%1").arg(s));
        m_orders[s] = makeList(this, QString("List2_%1").arg(s));
        // Each side's Redo has its own accelerator: R on the left, E on the right.
        m_redo[s] = new QPushButton(s == 0 ? "&Redo" : "R&edo", this);
        m_redo[s]->setObjectName(QString("Command2_%1").arg(s));
        m_redo[s]->setAutoDefault(false);
        m_redo[s]->setToolTip(
            s == 0 ? "This option will allow you to clear the bottom left box and redo the lineup."
                   : "This option will allow you to clear the bottom right box and redo the "
                     "lineup.");
        grid->addWidget(m_labels[s], 0, column);
        grid->addWidget(new QLabel("Team Roster", this), 1, column);
        grid->addWidget(m_rosters[s], 2, column);
        grid->addWidget(new QLabel("Bowling Order", this), 3, column);
        grid->addWidget(m_orders[s], 4, column);
        grid->addWidget(m_redo[s], 5, column);
        m_rosters[s]->installEventFilter(this);
        m_orders[s]->installEventFilter(this);
        // Only the roster lists and the sub list react to clicks; a click in a bowling order picks
        // nothing.
        connect(m_rosters[s], &QListWidget::itemClicked, this,
                [this, s](QListWidgetItem* item) { pickRoster(s, m_rosters[s]->row(item)); });
        connect(m_redo[s], &QPushButton::clicked, this, [this, s] {
            m_session.redo(s);
            refresh();
        });
    }
    m_subs = makeList(this, "List3");
    // Top-to-bottom flow with wrapping lays the subs out in columns that wrap again when the list
    // is resized.
    m_subs->setFlow(QListView::TopToBottom);
    m_subs->setWrapping(true);
    m_subs->setResizeMode(QListView::Adjust);
    m_subs->installEventFilter(this);
    connect(m_subs, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pickSub(m_subs->row(item)); });
    grid->addWidget(new QLabel("Subs", this), 1, 1);
    // The sub list spans rows 2 to 4, as tall as a side's roster, its heading and its order
    // together.
    grid->addWidget(m_subs, 2, 1, 3, 1);

    // A, since S is "&Swap Two Bowlers".
    m_first = new QCheckBox("&Always Show this screen before entering scores", this);
    m_first->setObjectName("Check1");
    m_first->setToolTip("With this box checked on we will always ask for a sub");
    m_first->setChecked(m_session.showLineupFirst());
    connect(m_first, &QCheckBox::clicked, this, [this](bool on) {
        m_session.setShowLineupFirst(on);
        // The box is set back to what the session kept, so it shows the session's value even when
        // the session did not take the change.
        m_first->setChecked(m_session.showLineupFirst());
    });
    grid->addWidget(m_first, 6, 0, 1, 3);

    // The roster changes run the roster windows; the lists are read again after a change.
    auto rosterChange = [this](int i) {
        return [this, i] {
            const std::function<bool()>& change = rosterChanges[static_cast<std::size_t>(i)];
            if (change && change()) m_session.reloadPeople();
            refresh();
        };
    };
    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { finish(); }},
                                 {"Command3", "Add &New Sub", rosterChange(0)},
                                 {"Command4", "&Swap Two Bowlers", rosterChange(1)},
                                 {"Command5", "Swap Sub &With Bowlers", rosterChange(2)},
                                 {"Command6", "&Help", [this] {
                                      if (showHelp) showHelp(HelpTopicNo::BowlerLineup);
                                  }}});
    m_ok = buttons.buttons[0];
    m_ok->setToolTip("Click OK or press the ESC key");
    // Buttons 1 to 3 of the row are the three roster changes; button 0 is OK.
    for (std::size_t i = 1; i <= 3; ++i)
        m_rosterButtons[i - 1] = buttons.buttons[i];
    grid->addLayout(buttons.layout, 7, 0, 1, 3);
    auto* keys = new QLabel(KeysLine, this);
    keys->setObjectName("lblKeys");
    keys->setWordWrap(true);
    grid->addWidget(keys, 8, 0, 1, 3);
    // This refresh has to come before the focus choice below, because it decides whether OK is
    // enabled.
    refresh();
    // The lineup as it stands is the usual answer: Enter takes it. A side that is short starts
    // in its roster instead.
    if (m_ok->isEnabled()) {
        // Marking the focus change as a keyboard one draws OK's focus frame, as if the user had
        // tabbed to it.
        setAttribute(Qt::WA_KeyboardFocusChange);
        m_ok->setFocus(Qt::TabFocusReason);
    } else {
        m_rosters[m_session.activeSide()]->setFocus(Qt::TabFocusReason);
    }
}

void frmBowlerLineup::refresh() {
    for (int s = 0; s < 2; ++s) {
        m_labels[s]->setText(toQString(m_session.label(s)));
        fillList(m_rosters[s], m_session.roster(s));
        fillList(m_orders[s], m_session.order(s));
        paint(m_rosters[s], m_session.activeSide() == s);
        paint(m_orders[s], m_session.activeSide() == s);
        // A locked side stays visible, but its lists and its Redo are disabled.
        for (QWidget* w : {static_cast<QWidget*>(m_rosters[s]), static_cast<QWidget*>(m_orders[s]),
                           static_cast<QWidget*>(m_redo[s])})
            w->setEnabled(!m_session.sideLocked(s));
    }
    fillList(m_subs, m_session.subs());
    paint(m_subs, true);
    m_ok->setEnabled(m_session.okEnabled());
    for (std::size_t i = 0; i < 3; ++i) {
        QPushButton* b = m_rosterButtons[i];
        const bool available = static_cast<bool>(rosterChanges[i]);
        // In a makeup all three buttons are hidden. Otherwise each needs its callback, and Swap
        // Sub With Bowlers also needs at least one sub.
        b->setVisible(!makeup);
        b->setEnabled(available && (i != 2 || !m_session.subs().empty()));
        b->setToolTip(available ? QString() : NotAvailable);
    }
}

// After a pick the list keeps its place: the roster shows the name that moved up into the
// picked one's row, the sub list (which keeps its subs) the same sub.
void frmBowlerLineup::pickRoster(int side, int row) {
    m_session.pickRoster(side, row);
    refresh();
    QListWidget* roster = m_rosters[side];
    roster->setFocus();
    // The row is clamped when the pick leaves fewer names: picking row 2 of 3 leaves 2 names, so
    // min(2, 1) selects row 1.
    if (roster->count() > 0) roster->setCurrentRow(std::min(row, roster->count() - 1));
}

void frmBowlerLineup::pickSub(int row) {
    m_session.pickSub(row);
    refresh();
    m_subs->setFocus();
    if (m_subs->count() > 0) m_subs->setCurrentRow(std::min(row, m_subs->count() - 1));
}

bool frmBowlerLineup::eventFilter(QObject* watched, QEvent* event) {
    int side = -1;
    // The sub list belongs to neither side, so side stays -1 for it.
    for (int s = 0; s < 2; ++s)
        if (watched == m_rosters[s] || watched == m_orders[s]) side = s;
    // Only the two sides' lists are repainted here, and the subs keep their colour. The event is
    // not consumed, so it still reaches the list.
    if ((event->type() == QEvent::Enter || event->type() == QEvent::FocusIn) && side >= 0 &&
        m_session.activeSide() != side) {
        m_session.setActiveSide(side);
        for (int s = 0; s < 2; ++s) {
            paint(m_rosters[s], s == side);
            paint(m_orders[s], s == side);
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* list = qobject_cast<QListWidget*>(watched);
        const bool choose = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                            key->key() == Qt::Key_Space;
        // Enter or Space in a bowling-order list is consumed but picks nothing, because only the
        // sub list and that side's roster are handled.
        if (choose && list && list->currentRow() >= 0) {
            if (list == m_subs)
                pickSub(list->currentRow());
            else if (side >= 0 && list == m_rosters[side])
                pickRoster(side, list->currentRow());
            return true;
        }
        // From the subs, Left goes to the left roster and Right to the right one, whichever side
        // is active; from any side list, either key goes to the subs.
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            // Between the active side's roster and the sub list.
            if (list == m_subs)
                m_rosters[key->key() == Qt::Key_Left ? 0 : 1]->setFocus();
            else
                m_subs->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmBowlerLineup::keyPressEvent(QKeyEvent* event) {
    // Enter finishes only while OK is enabled; otherwise QDialog handles the key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_ok->isEnabled()) {
        finish();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmBowlerLineup::finish() {
    // The guard lets finish and reject run their session step at most once, whichever of them
    // closes the window first.
    if (m_finished) return;
    m_finished = true;
    m_session.finish();
    QDialog::accept();
}

void frmBowlerLineup::reject() {
    // Escape keeps the picks; a side left short goes back to how it was.
    if (m_finished) return;
    m_finished = true;
    m_session.escape();
    // Escape accepts too, so exec's result does not tell OK from Escape; callers read changed()
    // instead.
    QDialog::accept();
}

std::array<bool, 2> openBowlerLineup(WeekEntry& entry, Prompter& prompter, QWidget* parent,
                                     std::function<void(HelpTopicNo)> showHelp,
                                     std::array<bool, 2> locked, bool makeup,
                                     const LineupRosterChanges& rosterChanges) {
    League& league = entry.league();
    // The session lives on this stack frame and the window only holds a reference to it, so both
    // end when this function returns.
    LineupSession session(league, entry.pairPos(), entry.lineupWeek(), prompter);
    for (int s = 0; s < 2; ++s)
        if (locked[static_cast<std::size_t>(s)]) session.lockSide(s);
    // The window opens on the side the score sheet currently shows.
    frmBowlerLineup window(session, entry.sheet().curSide(), parent);
    window.showHelp = std::move(showHelp);
    window.makeup = makeup;
    // In a makeup, or without a callback, the slots stay empty, and refresh then hides or disables
    // those buttons.
    if (!makeup && rosterChanges)
        for (std::size_t i = 0; i < window.rosterChanges.size(); ++i)
            window.rosterChanges[i] = [&, i] {
                return rosterChanges(static_cast<LineupRosterChange>(i), &window);
            };
    // Refreshes again, because makeup and the roster slots were set after the constructor's own
    // refresh.
    window.refresh();
    window.exec();
    return window.changed();
}

} // namespace tolvane
