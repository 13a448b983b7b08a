/*
 * Lets the user type each team's name and bowlers, one team per page, from a NewLeagueStartup or
 * any other TeamPages source. TeamPages supplies the callbacks: page reads a team, storePage
 * writes it, and suspend, discard and abort end the entry; the window only shows and collects the
 * fields. Next and Back store the current page before moving. Each path that ends the entry sets
 * m_end and m_closing before closing, so the overridden reject asks the abort question only when
 * the user closes the window directly.
 */
#include "league/windows/frmNewStart.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "setup/ConfigForm.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

QString averageText(float average) {
    // Zero shows as an empty box; otherwise up to 7 significant digits, so 187.25 shows as
    // "187.25" and 180 as "180".
    if (average == 0) return {};
    return QString::number(static_cast<double>(average), 'g', 7);
}

QLineEdit* box(const QString& name, int maxLength) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

TeamPages startupPages(NewLeagueStartup& startup) {
    TeamPages p;
    // The callbacks hold startup by reference, so it must outlive the TeamPages and the window
    // using them.
    p.page = [&startup](int team) { return startup.page(team); };
    p.storePage = [&startup](int team, const TeamPage& page) {
        return startup.storePage(team, page);
    };
    p.mode = startup.averageMode();
    p.suspend = [&startup] { return startup.suspend(); };
    p.discard = [&startup] { startup.discard(); };
    p.abortQuestion = "If you quit now, you will lose your information and will have to "
                      "restart from scratch\nWould you like quit now?";
    p.abort = [&startup] { startup.abort(); };
    return p;
}

frmNewStart::frmNewStart(NewLeagueStartup& startup, League& league, Prompter& prompter,
                         QWidget* parent)
    : frmNewStart(startupPages(startup), league, prompter, parent) {}

frmNewStart::frmNewStart(TeamPages pages, League& league, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_pages(std::move(pages)), m_league(league), m_prompter(prompter) {
    // Paging starts at firstTeam, and Back never goes below it.
    m_team = m_pages.firstTeam;
    setObjectName("frmNewStart");
    setWindowTitle("Teams and Bowlers");
    const LeagueConstants& c = league.constants;
    // Sex check boxes are shown, read and written only when the league has both adult males and
    // adult females.
    m_bothSexes = c.HasAdultMales() != 0 && c.HasAdultFemales() != 0;
    const bool nicknames = c.UseNicknames() == 1;
    const AverageEntryMode mode = m_pages.mode;
    const bool averages = mode != AverageEntryMode::ZeroBoth;
    setStyleSheet("QCheckBox[sexBox=\"true\"] { background: lightgrey; }"
                  "QCheckBox[sexBox=\"true\"]:focus { background: blue; color: white; }");

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_teamNo = new QLabel;
    m_teamNo->setObjectName("lblTeamNo");
    m_teamName = box("TeamName", 30);
    m_teamName->installEventFilter(this);
    top->addWidget(m_teamNo);
    top->addWidget(m_teamName, 1);
    layout->addLayout(top);

    auto* grid = new QGridLayout;
    const QString headings[] = {
        "First Name", "MI",
        "Last Name",  "Jr, Sr, III",
        "Nickname",   mode == AverageEntryMode::EnteringOnly ? "Entering\nAverage" : "Average"};
    for (int col = 0; col < 6; ++col) {
        auto* heading = new QLabel(headings[col]);
        heading->setObjectName(QString("lblHeading_%1").arg(col));
        grid->addWidget(heading, 0, col);
        // Column 4 (nickname) shows only with nicknames, column 5 (average) only when averages are
        // entered.
        heading->setVisible((col != 4 || nicknames) && (col != 5 || averages));
    }
    auto* sexHeading = new QLabel("M  F JM JF");
    sexHeading->setObjectName("lblSex");
    sexHeading->setVisible(m_bothSexes);
    grid->addWidget(sexHeading, 0, 6, 1, 4);

    auto* averageValidator =
        new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}(\\.[0-9]{0,2})?"), this);
    static const char* const sexNames[] = {"chkM", "chkF", "chkJM", "chkJF"};
    // Rows are built for MaxPositions; rows from BowlersPerTeam on stay hidden.
    for (int i = 0; i < MaxPositions; ++i) {
        Row row{};
        row.first = box(QString("txtFirst_%1").arg(i), 15);
        row.middle = box(QString("txtMid_%1").arg(i), 1);
        row.last = box(QString("txtLast_%1").arg(i), 20);
        row.suffix = box(QString("txtSuffix_%1").arg(i), 3);
        row.nick = box(QString("txtNick_%1").arg(i), 10);
        row.avg = box(QString("txtAvg_%1").arg(i), 6);
        row.avg->setValidator(averageValidator);
        QLineEdit* edits[] = {row.first, row.middle, row.last, row.suffix, row.nick, row.avg};
        const bool shown = i < league.BowlersPerTeam;
        for (int col = 0; col < 6; ++col) {
            edits[col]->installEventFilter(this);
            grid->addWidget(edits[col], i + 1, col);
            edits[col]->setVisible(shown && (col != 4 || nicknames) && (col != 5 || averages));
        }
        for (int s = 0; s < 4; ++s) {
            row.sex[s] = new QCheckBox;
            row.sex[s]->setObjectName(QString("%1_%2").arg(sexNames[s]).arg(i));
            row.sex[s]->setProperty("sexBox", true);
            row.sex[s]->installEventFilter(this);
            row.sex[s]->setVisible(shown && m_bothSexes);
            grid->addWidget(row.sex[s], i + 1, 6 + s);
            // clicked fires only on user clicks, so the setChecked calls inside setSex do not call
            // back into it.
            connect(row.sex[s], &QCheckBox::clicked, this, [this, i, s] { setSex(i, s); });
        }
        m_rows.push_back(row);
    }
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* caption, void (frmNewStart::*slot)()) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        // Buttons never become the default, so Enter in a box is left to eventFilter, which moves
        // to the next box.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    m_next = button("cmdNext", "&Next", &frmNewStart::next);
    m_back = button("cmdBack", "&Back", &frmNewStart::back);
    m_suspend = button("cmdSuspend", "&Suspend", &frmNewStart::suspend);
    m_suspend->setVisible(static_cast<bool>(m_pages.suspend));
    m_abort = button("cmdAbort", "&Abort", &frmNewStart::abortOrOk);
    m_properCase = new QCheckBox("Auto Proper Case");
    m_properCase->setObjectName("chkProperCase");
    m_properCase->setChecked(true); // forced on whenever the window opens
    connect(m_properCase, &QCheckBox::toggled, this,
            [this](bool on) { m_league.constants.setAutoProperCase(on ? 1 : 0); });
    // setChecked above ran before the toggled connection existed, so the constant is set here as
    // well.
    m_league.constants.setAutoProperCase(1);
    buttons->addStretch();
    buttons->addWidget(m_properCase);
    layout->addLayout(buttons);

    showPage();
}

void frmNewStart::showPage() {
    setWindowTitle("Team and Bowler Stats");
    TeamPage page = m_pages.page(m_team);
    m_teamNo->setText(QString("# %1").arg(m_team));
    m_teamName->setText(toQString(page.name));
    // Fills only rows both the page and the window have; any other row keeps what it showed
    // before.
    for (std::size_t i = 0; i < page.rows.size() && i < m_rows.size(); ++i) {
        const BowlerEntry& e = page.rows[i];
        Row& row = m_rows[i];
        row.first->setText(toQString(e.first));
        row.middle->setText(toQString(e.middle));
        row.last->setText(toQString(e.last));
        row.suffix->setText(toQString(e.suffix));
        row.nick->setText(toQString(e.nickname));
        row.avg->setText(averageText(e.average));
        // A sexCode of 1 to 4 checks box sexCode − 1; any other value leaves all four unchecked.
        for (int s = 0; s < 4; ++s)
            row.sex[s]->setChecked(e.sexCode == s + 1);
    }
    // The last team is NumTeams: Next is disabled there and Abort turns into OK.
    const bool last = m_team >= m_league.NumTeams;
    m_next->setEnabled(!last);
    m_back->setEnabled(m_team > m_pages.firstTeam);
    m_abort->setText(last ? "&OK" : "&Abort");
    m_teamName->setFocus();
    m_teamName->selectAll();
}

bool frmNewStart::storePage() {
    // Starts from the stored page, so fields the window does not show keep their stored values.
    TeamPage page = m_pages.page(m_team);
    page.name = fromQString(m_teamName->text());
    for (std::size_t i = 0; i < page.rows.size() && i < m_rows.size(); ++i) {
        BowlerEntry& e = page.rows[i];
        const Row& row = m_rows[i];
        e.first = fromQString(row.first->text());
        e.middle = fromQString(row.middle->text());
        e.last = fromQString(row.last->text());
        e.suffix = fromQString(row.suffix->text());
        // Hidden nickname and average boxes leave the stored values alone.
        if (!row.nick->isHidden()) e.nickname = fromQString(row.nick->text());
        if (!row.avg->isHidden()) e.average = static_cast<float>(Val(fromQString(row.avg->text())));
        // Without both sexes the stored code stays; with them, no checked box stores code 1.
        if (m_bothSexes) {
            e.sexCode = 1;
            for (int s = 0; s < 4; ++s)
                if (row.sex[s]->isChecked()) e.sexCode = s + 1;
        }
    }
    return m_pages.storePage(m_team, page);
}

bool frmNewStart::teamNamed() {
    TeamPage page;
    page.name = fromQString(m_teamName->text());
    // The TeamPage holds only the typed name; goOnWithoutTeamName, with the prompter, decides
    // whether to go on.
    if (goOnWithoutTeamName(m_team, page, m_prompter)) return true;
    m_teamName->setFocus();
    return false;
}

void frmNewStart::next() {
    // The name is judged before anything is stored, so a refusal leaves the stored page as it was.
    if (m_team >= m_league.NumTeams || !teamNamed() || !storePage()) return;
    ++m_team;
    showPage();
}

void frmNewStart::back() {
    // Back stores without judging the team name.
    if (m_team <= m_pages.firstTeam || !storePage()) return;
    --m_team;
    showPage();
}

void frmNewStart::suspend() {
    Answer a = m_prompter.askYesNoCancel(
        "[Suspend Configuration]",
        "Would you suspend your configuration and resume at a later time?", Answer::Yes);
    // Cancel matches neither branch and changes nothing.
    if (a == Answer::Yes) {
        if (!storePage() || !m_pages.suspend()) return;
        m_prompter.message("Data has been saved. Run Tolvane again to resume");
        m_end = TeamEntryEnd::Suspended;
        m_closing = true;
        QDialog::accept();
    } else if (a == Answer::No) {
        // No throws the typed teams away: asked once more, since nothing can bring them back.
        if (m_prompter.askYesNo("[Suspend Configuration]",
                                "The teams and bowlers typed so far will be deleted.\n"
                                "Do you really want to start again from scratch?",
                                Answer::No) != Answer::Yes)
            return;
        if (m_pages.discard) m_pages.discard();
        m_end = TeamEntryEnd::Abandoned;
        m_closing = true;
        QDialog::reject();
    }
}

void frmNewStart::abortOrOk() {
    // On the last team this button is OK: the name is judged, the page stored and the entry ends
    // as Finished.
    if (m_team >= m_league.NumTeams) {
        if (!teamNamed()) return;
        // askSaveOnOk adds a confirmation; any answer but Yes keeps the window open.
        if (m_pages.askSaveOnOk &&
            m_prompter.askYesNo("Save Startup", "Startup completed. Leave this portion and save?",
                                Answer::Yes) != Answer::Yes)
            return;
        if (!storePage()) return;
        m_end = TeamEntryEnd::Finished;
        m_closing = true;
        QDialog::accept();
        return;
    }
    // Goes through the overridden reject, so Abort asks the same question as Esc.
    reject();
}

void frmNewStart::reject() {
    // Set by each path that has already decided how the entry ends, so the close is not questioned
    // again.
    if (m_closing) {
        QDialog::reject();
        return;
    }
    // Esc and Abort both land here; any answer but Yes keeps the window and the typed data as they
    // are.
    if (m_prompter.askYesNo("MsgBox Abort Startup", m_pages.abortQuestion, Answer::No) !=
        Answer::Yes)
        return;
    if (m_pages.abort) m_pages.abort();
    m_end = TeamEntryEnd::Abandoned;
    m_closing = true;
    QDialog::reject();
}

// A click toggles its box first and then this checks it again, so after any click exactly that box
// is checked.
void frmNewStart::setSex(int row, int index) {
    for (int s = 0; s < 4; ++s)
        m_rows[static_cast<std::size_t>(row)].sex[s]->setChecked(s == index);
}

// isHidden means explicitly hidden, so the order is right even before the window is shown; rows
// past BowlersPerTeam never enter it.
std::vector<QWidget*> frmNewStart::focusOrder() const {
    std::vector<QWidget*> order{m_teamName};
    for (int i = 0; i < m_league.BowlersPerTeam && i < static_cast<int>(m_rows.size()); ++i) {
        const Row& row = m_rows[static_cast<std::size_t>(i)];
        for (QWidget* w : {static_cast<QWidget*>(row.first), static_cast<QWidget*>(row.middle),
                           static_cast<QWidget*>(row.last), static_cast<QWidget*>(row.suffix),
                           static_cast<QWidget*>(row.nick), static_cast<QWidget*>(row.avg),
                           static_cast<QWidget*>(row.sex[0]), static_cast<QWidget*>(row.sex[1]),
                           static_cast<QWidget*>(row.sex[2]), static_cast<QWidget*>(row.sex[3])})
            if (!w->isHidden()) order.push_back(w);
    }
    return order;
}

void frmNewStart::moveFocus(int steps) {
    std::vector<QWidget*> order = focusOrder();
    auto it = std::find(order.begin(), order.end(), focusWidget());
    // Focus outside the order, such as on a button, counts as the team name.
    int at = it == order.end() ? 0 : static_cast<int>(it - order.begin());
    // Clamped, so Up on the team name and Down on the last box stay put.
    int to = std::clamp(at + steps, 0, static_cast<int>(order.size()) - 1);
    order[static_cast<std::size_t>(to)]->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(order[static_cast<std::size_t>(to)]))
        edit->selectAll();
}

bool frmNewStart::isNameBox(QObject* box) const {
    if (box == m_teamName) return true;
    for (const Row& row : m_rows)
        if (box == row.first || box == row.middle || box == row.last || box == row.suffix ||
            box == row.nick)
            return true;
    return false;
}

bool frmNewStart::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    switch (key->key()) {
    case Qt::Key_PageDown:
        next();
        return true;
    case Qt::Key_PageUp:
        back();
        return true;
    case Qt::Key_Up:
        moveFocus(-1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        moveFocus(1);
        return true;
    case Qt::Key_F11:
        // F11 fills the box with a placeholder such as "Team 3" for team 3, then moves on.
        if (edit) edit->setText(QString("Team %1").arg(m_team));
        moveFocus(1);
        return true;
    case Qt::Key_F12: {
        // The counter lives as long as the window, so successive presses on team 2 give "Team2B1",
        // "Team2B2", and it keeps counting on later teams.
        if (edit) edit->setText(QString("Team%1B%2").arg(m_team).arg(++m_placeholderCount));
        // On to the same box of the next row (a row's boxes are the six name and average
        // boxes when all are shown).
        std::vector<QWidget*> order = focusOrder();
        // The boxes after the team name divided by the shown rows: 3 bowlers with six boxes each
        // and no sex boxes give (19 − 1) / 3 = 6.
        int perRow = (static_cast<int>(order.size()) - 1) / std::max(1, m_league.BowlersPerTeam);
        moveFocus(perRow);
        return true;
    }
    default:
        break;
    }
    // Applies only to single-character keys in name boxes, never to the average box.
    if (edit && m_properCase->isChecked() && isNameBox(watched) && key->text().size() == 1) {
        char typed = key->text()[0].toLatin1();
        // With a selection, the key replaces it, so the text before the selection is what the key
        // follows.
        const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const std::string before = fromQString(edit->text().left(caret));
        char proper = ConfigForm::properCaseKey(before, typed);
        if (proper != typed) {
            // insert replaces any selection as the typed key would have; returning true drops the
            // original key.
            edit->insert(QString(QChar(proper)));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

TeamEntryEnd frmNewStart::enter(NewLeagueStartup& startup, League& league, Prompter& prompter,
                                QWidget* parent) {
    frmNewStart window(startup, league, prompter, parent);
    // The dialog's return code is not used; end() tells how the entry ended.
    window.exec();
    return window.end();
}

TeamEntryEnd frmNewStart::enter(TeamPages pages, League& league, Prompter& prompter,
                                QWidget* parent) {
    frmNewStart window(std::move(pages), league, prompter, parent);
    window.exec();
    return window.end();
}

} // namespace tolvane
