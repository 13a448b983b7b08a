/*
 * Hosts the weekly score entry for one pair of teams at a time. A WeekEntry supplies the current
 * PairSheet, and each side has two models, one for the game grid and one for the series grid.
 * Every key, press, tick and button goes to the sheet first, and refresh() then redraws from it:
 * it lays out the grids, reloads the models, sets the check boxes, enables the buttons from the
 * preview state and the pair's place in the week, and puts the focus where the sheet's cursor is.
 * activatePair() rebinds the models after next() or previous(). Posting runs only on OK at the
 * last pair through postWeek; cancelling or closing asks first.
 */
#include "scoring/windows/frmInputScores.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "scoring/PairSheetExplain.h"
#include "scoring/windows/PairSheetModel.h"
#include "session/HelpTopics.h"
#include "session/StoreConstants.h"
#include "session/windows/CalculatorHook.h"
#include "session/windows/Codec.h"
#include "store/LeagueRecords.h"

namespace tolvane {

namespace {

// Pixel widths used by layoutGrids; a grid's fixed width is the sum of its visible columns.
constexpr int NameWidth = 170, GameWidth = 40, SeriesWidth = 60;

QTableView* makeGrid(QWidget* parent, const QString& name, QAbstractItemModel* model) {
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    // Headers are hidden and editing is off, so every keystroke reaches the sheet through the
    // event filter rather than a Qt editor.
    view->setModel(model);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->verticalHeader()->setDefaultSectionSize(20);
    view->setFocusPolicy(Qt::StrongFocus);
    return view;
}

} // namespace

frmInputScores::frmInputScores(WeekEntry& entry, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_entry(entry), m_prompter(prompter) {
    setObjectName("frmInputScores");
    setWindowTitle("Input Weekly Scores");

    auto* menuBar = new QMenuBar(this);
    // The menus' accelerators keep clear of the buttons': O is "&OK", H "&Hide Match Wins".
    auto* options = menuBar->addMenu("O&ptions");
    options->setObjectName("mnuOptionsMain");
    m_turbo = options->addAction("&Turbo Key");
    m_turbo->setObjectName("mnuOptions_1");
    m_turbo->setCheckable(true);
    auto* modify = options->addAction("&Modify Configuration of Tolvane");
    modify->setObjectName("mnuOptions_2");
    // The configuration item is created but kept hidden.
    modify->setVisible(false);
    auto* print = options->addAction("&Print Form");
    print->setObjectName("mnuOptions_3");
    auto* exitItem = options->addAction("&Exit");
    exitItem->setObjectName("mnuOptions_15");
    auto* help = menuBar->addMenu("H&elp");
    help->setObjectName("mnuHelpMain");
    auto* hotKeys = help->addAction("&HotKeys");
    hotKeys->setObjectName("mnuHelp_1");
    auto* helpInput = help->addAction("Help With &Input Scores");
    helpInput->setObjectName("mnuHelp_2");
    auto* tutorial = help->addAction("&Tolvane Tutorial");
    tutorial->setObjectName("mnuHelp_3");

    // The same copy, store and re-read pattern as the hot-keys window, so the menu check shows the
    // stored value even after a failed write.
    connect(m_turbo, &QAction::triggered, this, [this](bool on) {
        League& league = m_entry.league();
        LeagueConstants changed = league.constants;
        changed.setTurboKey(on ? 1 : 0);
        storeConstants(league, changed, m_prompter);
        m_turbo->setChecked(league.constants.TurboKey() != 0);
    });
    connect(print, &QAction::triggered, this, &frmInputScores::printMenu);
    connect(exitItem, &QAction::triggered, this, &frmInputScores::reject);
    connect(hotKeys, &QAction::triggered, this, [this] {
        // Does nothing unless hotKeysWindow is set.
        if (hotKeysWindow) hotKeysWindow();
    });
    connect(helpInput, &QAction::triggered, this, [this] {
        if (showHelp) showHelp(HelpTopicNo::EnteringScores);
    });
    connect(tutorial, &QAction::triggered, this, [this] {
        if (showHelp) showHelp(HelpTopicNo::Tutorial);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    for (int s = 0; s < 2; ++s) {
        m_models[s] = new PairSheetModel(s, false, this);
        m_seriesModels[s] = new PairSheetModel(s, true, this);
        m_grids[s] = makeGrid(this, QString("MSFlexGrid1_%1").arg(s), m_models[s]);
        m_seriesGrids[s] = makeGrid(this, QString("MSFlexGrid2_%1").arg(s), m_seriesModels[s]);
        // The series grids never take focus, so arrows and typing always go to the game grid.
        m_seriesGrids[s]->setFocusPolicy(Qt::NoFocus);
        m_grids[s]->installEventFilter(this);
        connect(m_grids[s], &QTableView::pressed, this, [this, s](const QModelIndex& index) {
            // Presses are ignored while refresh() is running.
            if (m_refreshing) return;
            // The pressed cell goes to the sheet; refresh() then puts the focus and current cell
            // where the sheet left its cursor.
            m_entry.sheet().press(s, index.row(), index.column());
            refresh();
        });
        auto* grids = new QHBoxLayout;
        grids->addWidget(m_grids[s], 1);
        grids->addWidget(m_seriesGrids[s]);
        layout->addLayout(grids, 1);
        auto* marks = new QHBoxLayout;
        // Seven boxes per side: boxes 0 to 5 are shown only up to the games per session (see
        // layoutGrids), and box 6 is always shown, right-aligned after a stretch.
        for (int k = 0; k < 7; ++k) {
            auto* box = new QCheckBox("W", this);
            box->setObjectName(QString("Check%1_%2").arg(s + 1).arg(k));
            box->setFocusPolicy(Qt::NoFocus);
            connect(box, &QCheckBox::clicked, this, [this, s, k] {
                // refresh() re-reads won[] and wonCaption[], so the box shows the sheet's value
                // rather than the click.
                m_entry.sheet().clickWon(s, k);
                refresh();
            });
            m_checks[s][k] = box;
            if (k == 6) marks->addStretch();
            marks->addWidget(box);
        }
        layout->addLayout(marks);
    }

    // Why the last key was refused, beside the beep.
    m_refusal = new QLabel(this);
    m_refusal->setObjectName("lblRefusal");
    m_refusal->setStyleSheet("color: #b00000;");
    layout->addWidget(m_refusal);

    auto* buttons = new QHBoxLayout;
    // Index 0 is an empty placeholder, so captions[i], Command i and m_buttons[i] share a number;
    // "&&" shows a literal ampersand.
    const char* captions[] = {"",
                              "&OK",
                              "&Cancel",
                              "&Back",
                              "&Next",
                              "Subs && &Lineup F5",
                              "&Show Match Wins",
                              "&Recalculate",
                              OverrideWinsOffCaption,
                              "Bottom",
                              "Top "};
    for (int i = 1; i <= 10; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QString("Command%1").arg(i));
        // Enter presses the button that has the focus (the grids take Enter themselves).
        b->setAutoDefault(true);
        buttons->addWidget(b);
        m_buttons[i] = b;
    }
    m_buttons[3]->setToolTip("Hit F6 or click here to go back one set of teams");
    m_buttons[4]->setToolTip("Hit F7 or click here to go ahead one set of teams");
    m_buttons[8]->setToolTip("Manually enter wins and losses for these two teams");
    auto* calculator = new QToolButton(this);
    calculator->setObjectName("Calculator");
    calculator->setText("Calculator");
    // Without a calculator the button stays visible but disabled, with a tooltip saying why.
    if (calculatorAvailable()) {
        calculator->setToolTip(CalculatorTip);
        connect(calculator, &QToolButton::clicked, this, [this] { openCalculator(this); });
    } else {
        calculator->setEnabled(false);
        calculator->setToolTip("This function is not available in this version.");
    }
    buttons->addWidget(calculator);
    // Explain takes no focus: the row it explains is the one the cursor is on in the grid.
    auto* explain = new QToolButton(this);
    explain->setObjectName("Explain");
    explain->setText("E&xplain");
    explain->setFocusPolicy(Qt::NoFocus);
    explain->setToolTip("How the average, handicap and high-score places of the row, or the "
                        "team handicap and points of the week, were reached");
    connect(explain, &QToolButton::clicked, this, &frmInputScores::explainRow);
    buttons->addWidget(explain);
    layout->addLayout(buttons);

    // OK goes to the next pair, or posts the week at the last one.
    connect(m_buttons[1], &QPushButton::clicked, this, &frmInputScores::accepted);
    connect(m_buttons[2], &QPushButton::clicked, this, &frmInputScores::reject);
    connect(m_buttons[3], &QPushButton::clicked, this, &frmInputScores::goBack);
    connect(m_buttons[4], &QPushButton::clicked, this, &frmInputScores::goNext);
    connect(m_buttons[5], &QPushButton::clicked, this, &frmInputScores::openLineup);
    connect(m_buttons[6], &QPushButton::clicked, this, &frmInputScores::toggleMatchWins);
    connect(m_buttons[7], &QPushButton::clicked, this, [this] {
        m_entry.sheet().recalculateButton();
        refresh();
    });
    connect(m_buttons[8], &QPushButton::clicked, this, [this] {
        // The caption becomes whatever toggleOverrideWins returns for the current two teams.
        m_buttons[8]->setText(toQString(toggleOverrideWins(m_entry.league(), m_entry.topTeam(),
                                                           m_entry.bottomTeam(), m_prompter)));
    });
}

frmInputScores::~frmInputScores() = default;

void frmInputScores::explainRow() {
    const PairSheet& sheet = m_entry.sheet();
    const int s = sheet.curSide();
    const int row = sheet.curRow();
    // Explains the row under the sheet's cursor; an empty result means the cursor is not on a row
    // that can be explained.
    const std::vector<Explanation> lines = explainSheetRow(m_entry.league(), sheet, s, row);
    if (lines.empty()) {
        m_prompter.message("Put the cursor on a bowler's row or a team's rows first.", "Explain");
        return;
    }
    m_prompter.message(explanationText(sheetRowHeading(sheet, s, row) + ":", lines), "Explain");
}

void frmInputScores::activatePair() {
    PairSheet& sheet = m_entry.sheet();
    // The title and the override caption belong to the pair, so they are set again each time the
    // pair changes.
    setWindowTitle(toQString(m_entry.caption()));
    m_buttons[8]->setText(toQString(overrideWinsCaption(m_entry.league(), m_entry.topTeam())));
    for (int s = 0; s < 2; ++s) {
        // All four models are pointed at the entry's current sheet before the refresh reads it.
        m_models[s]->setSheet(&sheet);
        m_seriesModels[s]->setSheet(&sheet);
    }
    m_turbo->setChecked(m_entry.league().constants.TurboKey() != 0);
    refresh();
    // Set by accepted() before moving on, so the lineup opens only after the new pair is on
    // screen.
    if (m_showLineupNext) {
        m_showLineupNext = false;
        openLineup();
    }
}

void frmInputScores::layoutGrids() {
    const PairSheet& sheet = m_entry.sheet();
    for (int s = 0; s < 2; ++s) {
        QTableView* grid = m_grids[s];
        grid->setColumnWidth(0, NameWidth);
        for (int col = 1; col < PairSheet::SeriesCol; ++col) {
            // A column is hidden when it is the handicap column in a league without handicap, or a
            // game column beyond the games per session; with 3 games, only FirstGameCol to
            // FirstGameCol + 2 are shown.
            const bool hidden = (col == PairSheet::HndCol && !sheet.hasHandicap()) ||
                                col >= PairSheet::FirstGameCol + sheet.gamesPerSession();
            grid->setColumnHidden(col, hidden);
            grid->setColumnWidth(col, GameWidth);
        }
        m_seriesGrids[s]->setColumnWidth(0, SeriesWidth);
        for (int r = 1; r <= 9; ++r) {
            // Rows 1 to 9 beyond the side's rowsShown are hidden in both grids so their rows stay
            // aligned.
            const bool hidden = r > sheet.side(s).rowsShown;
            grid->setRowHidden(r, hidden);
            m_seriesGrids[s]->setRowHidden(r, hidden);
        }
        for (int r : {PairSheet::HandicapRow, PairSheet::TotalsRow}) {
            // A scratch league hides the handicap and totals rows.
            grid->setRowHidden(r, sheet.scratchLeague());
            m_seriesGrids[s]->setRowHidden(r, sheet.scratchLeague());
        }
        grid->setEnabled(sheet.side(s).enabled);
        // 4 pixels plus each visible column below SeriesCol; with only the name and three game
        // columns visible, that is 4 + 170 + 120 = 294.
        int width = 4;
        for (int col = 0; col < PairSheet::SeriesCol; ++col)
            if (!grid->isColumnHidden(col)) width += grid->columnWidth(col);
        grid->setFixedWidth(width);
        m_seriesGrids[s]->setFixedWidth(SeriesWidth + 4);
        int height = 4;
        for (int r = 0; r < PairSheet::SumsRow; ++r)
            if (!grid->isRowHidden(r)) height += grid->rowHeight(r);
        grid->setFixedHeight(height);
        // The series grid takes the same height so its rows line up with the game grid.
        m_seriesGrids[s]->setFixedHeight(height);
        for (int k = 0; k < 7; ++k)
            m_checks[s][k]->setVisible(k == 6 || k < sheet.gamesPerSession());
    }
}

void frmInputScores::refresh() {
    // While set, the press handler and the focus-in branch of the filter do nothing, so this
    // method's own setFocus and setCurrentIndex do not feed back into the sheet.
    m_refreshing = true;
    PairSheet& sheet = m_entry.sheet();
    layoutGrids();
    for (int s = 0; s < 2; ++s) {
        m_models[s]->refresh();
        m_seriesModels[s]->refresh();
        for (int k = 0; k < 7; ++k) {
            m_checks[s][k]->setText(toQString(sheet.side(s).wonCaption[k]));
            m_checks[s][k]->setChecked(sheet.side(s).won[k] != 0);
        }
    }
    const bool preview = sheet.previewOn();
    const bool last = m_entry.isLastPair();
    // OK works outside preview, and at the last pair only when postWeek is set; there, without
    // postWeek, it is disabled and its tooltip explains why.
    m_buttons[1]->setEnabled(!preview && (!last || postWeek));
    m_buttons[1]->setToolTip(last && !postWeek ? PostingNotAvailableTip : QString());
    m_buttons[3]->setEnabled(!preview && m_entry.hasPrevious());
    m_buttons[4]->setEnabled(!preview && !last);
    // Subs and Lineup also needs the lineupWindow callback.
    m_buttons[5]->setEnabled(!preview && static_cast<bool>(lineupWindow));
    m_buttons[5]->setToolTip(lineupWindow ? QString()
                                          : "This function is not available in this version.");
    // Show Match Wins is enabled only when MatchPointSystem is 1.
    m_buttons[6]->setEnabled(m_entry.league().constants.MatchPointSystem() == 1);
    m_buttons[6]->setText(preview ? "&Hide Match Wins" : "&Show Match Wins");
    // In preview, Recalculate gives way to the Bottom and Top buttons.
    m_buttons[7]->setVisible(!preview);
    m_buttons[9]->setVisible(preview);
    m_buttons[10]->setVisible(preview);
    m_buttons[9]->setText(toQString(sheet.bottomButtonCaption()));
    m_buttons[10]->setText(toQString(sheet.topButtonCaption()));
    m_refusal->setText(toQString(sheet.refusal()));
    if (sheet.onButtons()) {
        // OK, else Next, else the harmless Recalculate: never Cancel, where a stray Enter
        // would ask to abort the week.
        QPushButton* target = m_buttons[1];
        if (!target->isEnabled()) target = m_buttons[4];
        if (!target->isEnabled()) target = m_buttons[7];
        // Shown as a keyboard move, so that the button draws its focus frame.
        setAttribute(Qt::WA_KeyboardFocusChange);
        target->setFocus(Qt::TabFocusReason);
    } else {
        // Otherwise the sheet's cursor cell becomes current and its grid takes the focus.
        QTableView* grid = m_grids[sheet.curSide()];
        grid->setCurrentIndex(m_models[sheet.curSide()]->index(sheet.curRow(), sheet.curCol()));
        grid->setFocus();
    }
    m_refreshing = false;
}

void frmInputScores::afterAction(PairSheet::Action action) {
    // Back and Next from the sheet switch pairs; when that move is refused, no refresh happens
    // here. Every other action only refreshes.
    switch (action) {
    case PairSheet::Action::Back:
        goBack();
        return;
    case PairSheet::Action::Next:
        goNext();
        return;
    default:
        refresh();
    }
}

bool frmInputScores::eventFilter(QObject* watched, QEvent* event) {
    const int side = watched == m_grids[0] ? 0 : watched == m_grids[1] ? 1 : -1;
    if (side < 0) return QDialog::eventFilter(watched, event);
    PairSheet& sheet = m_entry.sheet();
    if (event->type() == QEvent::FocusIn && !m_refreshing &&
        (sheet.curSide() != side || sheet.onButtons())) {
        sheet.focusGrid(side);
        refresh();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_F5:
        openLineup();
        return true;
    case Qt::Key_F6:
        goBack();
        return true;
    case Qt::Key_F7:
        goNext();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter, Esc and Backspace reach the sheet as the characters 13, 27 and 8.
        afterAction(sheet.key('\r'));
        return true;
    case Qt::Key_Escape:
        afterAction(sheet.key(27));
        return true;
    case Qt::Key_Backspace:
        afterAction(sheet.key(8));
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        int row = sheet.curRow(), col = sheet.curCol();
        const int k = key->key();
        // The target cell is computed first, and out-of-range moves are swallowed; Left from
        // column 1 gives 0 and is dropped.
        col += k == Qt::Key_Left ? -1 : k == Qt::Key_Right ? 1 : 0;
        row += k == Qt::Key_Up ? -1 : k == Qt::Key_Down ? 1 : 0;
        if (col < 1 || col >= PairSheet::FirstGameCol + sheet.gamesPerSession()) return true;
        if (row < 1 || row > PairSheet::TotalsRow) return true;
        // Skips the hidden rows: with 4 rows shown, Down from row 4 gives 5, which becomes
        // ScratchRow, and an Up that lands on rows 5 to 9 becomes row 4.
        if (row <= 9 && row > sheet.side(side).rowsShown)
            row = k == Qt::Key_Up ? sheet.side(side).rowsShown : PairSheet::ScratchRow;
        sheet.moveTo(side, row, col);
        refresh();
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Tab and Backtab go on to normal focus movement, out of the grid.
        return QDialog::eventFilter(watched, event);
    default:
        break;
    }
    const QString text = key->text();
    // Only printable ASCII, codes 32 to 126, is sent to the sheet as a character.
    if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 127) {
        afterAction(sheet.key(static_cast<char>(text[0].unicode())));
        return true;
    }
    // Every other key is swallowed, so the grid never acts on keys itself.
    return true;
}

// Handles the same function keys when a button rather than a grid has the focus.
void frmInputScores::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_F5:
        openLineup();
        return;
    case Qt::Key_F6:
        goBack();
        return;
    case Qt::Key_F7:
        goNext();
        return;
    case Qt::Key_Escape:
        return; // Escape recalculates in a grid; it never leaves the week's entry
    default:
        QDialog::keyPressEvent(event);
    }
}

void frmInputScores::goNext() {
    // Checked here again because F7 and the sheet's Next action arrive whether or not the button
    // is enabled.
    if (m_entry.sheet().previewOn() || m_entry.isLastPair()) return;
    if (m_entry.next()) activatePair();
}

void frmInputScores::goBack() {
    if (m_entry.sheet().previewOn() || !m_entry.hasPrevious()) return;
    if (m_entry.previous()) activatePair();
}

void frmInputScores::openLineup() {
    if (!lineupWindow || m_entry.sheet().previewOn()) return;
    const auto changed = lineupWindow();
    // The two values the lineup window returns go to lineupClosed only when it reports a change;
    // the refresh happens either way.
    if (changed) m_entry.lineupClosed((*changed)[0], (*changed)[1]);
    refresh();
}

void frmInputScores::accepted() {
    if (m_entry.sheet().previewOn()) return;
    // Set before moving on, so activatePair opens the lineup for the next pair; not done when
    // reInput is set.
    if (!reInput && m_entry.league().constants.ShowLineupFirst() != 0) m_showLineupNext = true;
    if (!m_entry.isLastPair()) {
        goNext();
        return;
    }
    // At the last pair nothing happens without a postWeek callback.
    if (!postWeek) return;
    // A false answer from confirmBlankTeams leaves the entry open.
    if (!confirmBlankTeams(m_entry.sheet(), m_prompter)) return;
    // The window is hidden while the week posts and closed afterwards.
    hide();
    postWeek();
    QDialog::accept();
}

bool frmInputScores::askAbort() {
    return m_prompter.askYesNo("Abort Data Entry", "Do you really wish to abort data entry?",
                               Answer::No) == Answer::Yes;
}

void frmInputScores::reject() {
    // m_aborting blocks a second question while the first is still open, for example when Cancel
    // is pressed again during the prompt.
    if (m_aborting) return;
    m_aborting = true;
    const bool yes = askAbort();
    m_aborting = false;
    if (yes) QDialog::reject();
}

void frmInputScores::closeEvent(QCloseEvent* event) {
    // Closing the window is always ignored here; reject() decides after asking.
    event->ignore();
    reject();
}

void frmInputScores::toggleMatchWins() {
    PairSheet& sheet = m_entry.sheet();
    if (sheet.previewOn())
        sheet.hideMatchWins();
    else
        sheet.showMatchWins();
    refresh();
}

void frmInputScores::printMenu() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // A cancelled print dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    printForm(printer);
}

QFont frmInputScores::printFont() {
    QFont font("Courier New");
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(10);
    font.setBold(true);
    return font;
}

void frmInputScores::printForm(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        m_prompter.message("The form could not be printed.", "Print Form", Icon::Exclamation);
        return;
    }
    const QFont font = printFont();
    painter.setFont(font);
    QFont underlined = font;
    underlined.setUnderline(true);
    // The metrics are taken for the printer device, so the line spacing is in the printer's units.
    const QFontMetrics metrics(font, &printer);
    const int lineHeight = metrics.lineSpacing();
    const QRect page = painter.viewport();
    int y = metrics.ascent();
    for (const PrintedLine& line : tolvane::printForm(m_entry.sheet())) {
        // A new page starts once y passes the viewport height, and y restarts at the ascent, which
        // is the first line's baseline.
        if (y > page.height()) {
            printer.newPage();
            y = metrics.ascent();
        }
        const QString text = toQString(line.text);
        painter.setFont(font);
        painter.drawText(0, y, text);
        painter.setFont(underlined);
        // Each underlined span is drawn over the same text in the underlined font, starting at the
        // width of its prefix; start 5 and length 3 redraw characters 5 to 7 after the first five
        // characters.
        for (const auto& [start, length] : line.underline)
            painter.drawText(metrics.horizontalAdvance(text.left(start)), y,
                             text.mid(start, length));
        y += lineHeight;
    }
    painter.end();
}

} // namespace tolvane
