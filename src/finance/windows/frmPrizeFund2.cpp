/*
 * Edits the prize fund held in a PrizeFund through one tab per category and a Settings tab, and
 * prints each category's reports. Every edit goes to m_fund first (leaveBox, setSetting, the
 * denomination fields, setCurrent), and the affected pages are then redrawn from it by showPage,
 * so the widgets keep no figures of their own. Moving between payees, printing and closing each
 * call commitFocusedBox first, so a box still being typed in reaches the fund. The fund is saved
 * only in closeEvent, after the user confirms the exit.
 */
#include "finance/windows/frmPrizeFund2.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "finance/PaymentReports.h"
#include "finance/PrizeReports.h"
#include "print/ReportOutput.h"
#include "reports/windows/ShowReport.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {

// Captions of the seven amount boxes on each payee page, by box index; showPage fills box k from
// element k of the fund's PrizeBoxes.
constexpr const char* BoxCaptions[7] = {"Number of wins",
                                        "Number of losses",
                                        "Amount paid for each game won",
                                        "Amount paid for each game lost",
                                        "Place money",
                                        "Amount for high game and/or series",
                                        "Less Charges"};

// Captions of the nine settings boxes, by the index passed to setSetting; indexes 3 to 8 are the
// supply pairs that applySettings turns off two at a time for each category.
constexpr const char* SettingCaptions[9] = {
    "Disable Team's prize money", "Disable Bowler's prize money", "Disable Sub's prize money",
    "Supply Team wins",           "Supply Team losses",           "Supply Bowler's wins",
    "Supply Bowler's losses",     "Supply  Sub's wins",           "Supply  Sub's losses"};

// applySettings also uses this to restore a tab's caption when its category is enabled again.
const char* tabCaption(PrizeCategory c) {
    switch (c) {
    case PrizeCategory::Teams:
        return "&Teams";
    case PrizeCategory::Bowlers:
        return "&Bowlers";
    case PrizeCategory::Subs:
        return "&Subs";
    }
    return "";
}

const char* disabledNote(PrizeCategory c) {
    switch (c) {
    case PrizeCategory::Teams:
        return "Team prize fund has been dissabled in the initialize tab";
    case PrizeCategory::Bowlers:
        return "Bowler prize fund has been dissabled in the initialize tab";
    case PrizeCategory::Subs:
        return "Sub prize fund has been dissabled in the initialize tab";
    }
    return "";
}

// The category's value serves as its tab index, as the suffix of its object names and as the index
// into the menu caption arrays.
int index(PrizeCategory c) {
    return static_cast<int>(c);
}

} // namespace

frmPrizeFund2::frmPrizeFund2(League& league, Session& session, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_league(league), m_session(session), m_prompter(prompter), m_fund(league) {
    setObjectName("frmPrizeFund2");
    setWindowTitle("Prize Fund");
    // The layout exists before buildMenus, which places the menu bar through layout().
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget;
    m_tabs->setObjectName("SSTab1");
    // Tabs are added in category order, so tab n holds the page of category n and the Settings tab
    // comes last, at index 3.
    for (PrizeCategory c : PrizeCategories) {
        auto* tab = new QWidget;
        m_tabs->addTab(tab, tabCaption(c));
        buildPage(c, tab);
    }
    auto* settings = new QWidget;
    m_tabs->addTab(settings, "Settin&gs");
    buildSettings(settings);
    layout->addWidget(m_tabs);
    // Built after the pages because it stores each category's print menu in page(c).print, which
    // applySettings and next use.
    buildMenus();
    DialogButtonRow buttons =
        makeDialogButtons(this, {helpButton("Command5", HelpTopicNo::PrizeFund)});
    layout->addLayout(buttons.layout);

    // With no subs in the league, the option that disables sub prize money cannot be changed.
    if (m_league.subCount() == 0) m_settings[DisableSubs]->setEnabled(false);
    // Filling starts only after every tab, menu and settings box exists, because applySettings
    // touches all of them; it ends with the Settings tab in front.
    for (PrizeCategory c : PrizeCategories)
        showPage(c);
    showSettings();
    applySettings();
}

void frmPrizeFund2::buildPage(PrizeCategory c, QWidget* tab) {
    Page& p = page(c);
    const int n = index(c);
    auto* layout = new QVBoxLayout(tab);
    p.frame = new QGroupBox;
    p.frame->setObjectName(QString("Frame%1").arg(n));
    auto* grid = new QGridLayout(p.frame);
    for (int k = 0; k < 7; ++k) {
        auto* caption = new QLabel(BoxCaptions[k]);
        // Only the wins and losses captions are kept, because showPage rewrites them on the Teams
        // page to say whether season or current figures are used.
        if (k < 2) p.captions[static_cast<std::size_t>(k)] = caption;
        grid->addWidget(caption, k, 0);
        auto* box = new QLineEdit;
        box->setObjectName(QString("Text%1_%2").arg(n).arg(k));
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(110);
        // The dialog filters this box's keys, so Enter, Down and Up move between boxes (see
        // eventFilter).
        box->installEventFilter(this);
        // Leaving a box hands its text to the fund, which can change other figures, so the whole
        // page is redrawn from the fund, totals and breakdown included.
        connect(box, &QLineEdit::editingFinished, this, [this, c, k, box] {
            m_fund.leaveBox(c, k, fromQString(box->text()));
            showPage(c);
        });
        grid->addWidget(box, k, 1);
        p.boxes[static_cast<std::size_t>(k)] = box;
    }
    grid->addWidget(new QLabel("Sub Total"), 7, 0);
    p.subTotal = new QLabel;
    p.subTotal->setObjectName(QString("LabelSubTotal%1").arg(n));
    grid->addWidget(p.subTotal, 7, 1);
    grid->addWidget(new QLabel("Total"), 8, 0);
    p.total = new QLabel;
    p.total->setObjectName(QString("LabelTotal%1").arg(n));
    grid->addWidget(p.total, 8, 1);
    auto* buttons = new QHBoxLayout;
    // The previous and next buttons are captioned "3" and "4"; their tooltips describe them.
    const char* captions[3] = {"3", "4", "Copy Information to &Next Record"};
    for (int k = 0; k < 3; ++k) {
        auto* b = new QPushButton(captions[k]);
        b->setObjectName(QString("Command%1_%2").arg(n).arg(k));
        // Not auto-default, so Enter in a box does not press a button; the event filter moves to
        // the next box instead.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        p.buttons[static_cast<std::size_t>(k)] = b;
    }
    p.buttons[0]->setToolTip("The previous one (Page Up)");
    p.buttons[1]->setToolTip("The next one (Page Down)");
    p.buttons[2]->setToolTip("These amounts for the next one as well (F5)");
    connect(p.buttons[0], &QPushButton::clicked, this, [this, c] { previous(c); });
    connect(p.buttons[1], &QPushButton::clicked, this, [this, c] { next(c); });
    connect(p.buttons[2], &QPushButton::clicked, this, [this, c] { copyToNext(c); });
    grid->addLayout(buttons, 9, 0, 1, 2);
    layout->addWidget(p.frame);
    p.disabled = new QLabel(disabledNote(c));
    p.disabled->setObjectName(QString("LabelDisabled%1").arg(n));
    p.disabled->hide();
    layout->addWidget(p.disabled);
    p.breakdown = new QLabel;
    p.breakdown->setObjectName(QString("LabelBreakdown%1").arg(n));
    // The breakdown can be selected with the mouse, for copying.
    p.breakdown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(p.breakdown);
    layout->addStretch();
}

void frmPrizeFund2::buildSettings(QWidget* tab) {
    auto* layout = new QHBoxLayout(tab);
    auto* table = new QGroupBox("Denominations");
    auto* grid = new QGridLayout(table);
    grid->addWidget(new QLabel("Name"), 0, 0);
    grid->addWidget(new QLabel("Value"), 0, 1);
    grid->addWidget(new QLabel("Use"), 0, 2);
    for (int k = 0; k < DenominationCount; ++k) {
        auto* name = new QLineEdit;
        name->setObjectName(QString("Text4_%1").arg(k));
        auto* value = new QLineEdit;
        value->setObjectName(QString("Text5_%1").arg(k));
        value->setAlignment(Qt::AlignRight);
        value->setMaximumWidth(80);
        auto* use = new QCheckBox;
        use->setObjectName(QString("Check2_%1").arg(k));
        const auto at = static_cast<std::size_t>(k);
        // A name is stored as typed and no page is redrawn, so the breakdowns show the new name at
        // their next refresh.
        connect(name, &QLineEdit::textEdited, this, [this, at](const QString& text) {
            m_fund.denominations()[at].name = fromQString(text);
        });
        // A value or use change alters how the totals divide into denominations, so the fund
        // recomputes and all three pages are redrawn.
        connect(value, &QLineEdit::textEdited, this, [this, at](const QString& text) {
            m_fund.denominations()[at].value = fromQString(text);
            m_fund.denominationsChanged();
            for (PrizeCategory c : PrizeCategories)
                showPage(c);
        });
        connect(use, &QCheckBox::clicked, this, [this, at](bool on) {
            m_fund.denominations()[at].use = on;
            m_fund.denominationsChanged();
            for (PrizeCategory c : PrizeCategories)
                showPage(c);
        });
        grid->addWidget(name, k + 1, 0);
        grid->addWidget(value, k + 1, 1);
        grid->addWidget(use, k + 1, 2);
        m_names[at] = name;
        m_values[at] = value;
        m_use[at] = use;
    }
    layout->addWidget(table);
    auto* right = new QVBoxLayout;
    for (int k = 0; k < 9; ++k) {
        auto* box = new QCheckBox(SettingCaptions[k]);
        box->setObjectName(QString("Check1_%1").arg(k));
        // A setting can disable a category or change what is supplied, so every page is redrawn
        // and applySettings then updates the tabs, menus and supply boxes.
        connect(box, &QCheckBox::clicked, this, [this, k](bool on) {
            m_fund.setSetting(k, on);
            for (PrizeCategory c : PrizeCategories)
                showPage(c);
            applySettings();
        });
        right->addWidget(box);
        m_settings[static_cast<std::size_t>(k)] = box;
    }
    auto* standings = new QGroupBox("Team wins and losses");
    auto* options = new QHBoxLayout(standings);
    m_season = new QRadioButton("Season");
    m_season->setObjectName("Option1_0");
    m_current = new QRadioButton("Current");
    m_current->setObjectName("Option1_1");
    options->addWidget(m_season);
    options->addWidget(m_current);
    // Only Current is connected: choosing Season turns Current off and arrives here with on false.
    // A toggle that already matches the fund is skipped, and only the Teams page shows wins and
    // losses, so only it is redrawn.
    connect(m_current, &QRadioButton::toggled, this, [this](bool on) {
        if (on == m_fund.current()) return;
        m_fund.setCurrent(on);
        showPage(PrizeCategory::Teams);
    });
    right->addWidget(standings);
    auto* begin = new QPushButton("Begin Prize Fund Entry");
    begin->setObjectName("Command4");
    begin->setAutoDefault(false);
    connect(begin, &QPushButton::clicked, this, &frmPrizeFund2::begin);
    right->addWidget(begin);
    right->addStretch();
    layout->addLayout(right);
}

void frmPrizeFund2::buildMenus() {
    auto* bar = new QMenuBar(this);
    // A QDialog has no menu bar of its own, so the bar is set on the dialog's layout.
    layout()->setMenuBar(bar);
    QMenu* files = bar->addMenu("&Files");
    files->setObjectName("mnuFiles");
    QAction* reset = files->addAction("&Set Currency to default");
    reset->setObjectName("mnuFiles_0");
    connect(reset, &QAction::triggered, this, &frmPrizeFund2::resetCurrency);
    files->addSeparator()->setObjectName("mnuFiles_1");
    QAction* exit = files->addAction("E&xit");
    exit->setObjectName("mnuFiles_2");
    connect(exit, &QAction::triggered, this, &QDialog::close);
    const char* titles[3] = {"&Print Team Money", "Print Bo&wler Money", "Print Sub &Money"};
    const char* breakdowns[3] = {"Print &Team Money Breakdown", "Print &Bowler Money Breakdown",
                                 "Print &Sub Money Breakdown"};
    for (PrizeCategory c : PrizeCategories) {
        const int n = index(c);
        QMenu* menu = bar->addMenu(titles[n]);
        menu->setObjectName(QString("mnuPrint%1").arg(n));
        // Each action's object name "mnuPrint<n>_<item>" carries the same item number that print
        // receives: 0 the breakdown, 2 single labels, 3 Avery labels; 1 is the separator.
        auto add = [this, menu, n, c](int item, const QString& caption) {
            QAction* a = menu->addAction(caption);
            a->setObjectName(QString("mnuPrint%1_%2").arg(n).arg(item));
            connect(a, &QAction::triggered, this, [this, c, item] { print(c, item); });
        };
        add(0, breakdowns[n]);
        menu->addSeparator()->setObjectName(QString("mnuPrint%1_1").arg(n));
        add(2, "Print &Single Labels");
        add(3, "&Print Avery Labels 5160");
        // Kept so that next can pop this menu up after the last payee and applySettings can
        // disable it.
        page(c).print = menu;
    }
}

void frmPrizeFund2::showPage(PrizeCategory c) {
    Page& p = page(c);
    // The page shows the fund's current payee; with no payees the frame has no title and every box
    // is disabled.
    const int current = m_fund.currentPayee(c);
    const bool any = m_fund.payeeCount(c) > 0;
    p.frame->setTitle(any ? toQString(m_fund.payeeName(c, current)) : QString());
    const PrizeBoxes& boxes = m_fund.boxes(c);
    for (int k = 0; k < 7; ++k) {
        QLineEdit* box = p.boxes[static_cast<std::size_t>(k)];
        box->setText(toQString(boxes[static_cast<std::size_t>(k)]));
        box->setEnabled(any);
    }
    if (c == PrizeCategory::Teams) {
        const QString kind = m_fund.current() ? "(Current)" : "(Season)";
        p.captions[0]->setText("Number of Wins " + kind + "...................");
        p.captions[1]->setText("Number of Losses " + kind + "................");
    }
    // Sub total and total are worked out from the boxes as shown, through lineOf, and formatted
    // with two decimals.
    const PrizeLine shown = lineOf(boxes);
    p.subTotal->setText(toQString(formatCents(shown.subTotal(), "####.00")));
    p.total->setText(toQString(formatCents(shown.total(), "####.00")));
    // Previous is off at the first payee and Copy at the last, since there is nothing before or
    // after; Next stays on whenever there are payees, because moving past the last one opens the
    // printouts.
    p.buttons[0]->setEnabled(any && !m_fund.atFirst(c));
    p.buttons[1]->setEnabled(any);
    p.buttons[2]->setEnabled(any && !m_fund.atLast(c));

    // What the category takes from the bank, and what the denominations cannot make up.
    const Breakdown& b = m_fund.breakdown(c);
    QStringList pieces;
    // Only used denominations with a nonzero count are listed, in table order; counts 2 and 3 for
    // two such denominations read "Total <amount>: 2 <name>, 3 <name>".
    for (int k = 0; k < DenominationCount; ++k) {
        const Denomination& d = m_fund.denominations()[static_cast<std::size_t>(k)];
        if (d.use && b.count[static_cast<std::size_t>(k)] > 0)
            pieces << QString("%1 %2")
                          .arg(b.count[static_cast<std::size_t>(k)])
                          .arg(toQString(d.name));
    }
    QString text = "Total " + toQString(formatCents(m_fund.grandTotal(c), "#####0.00"));
    if (!pieces.isEmpty()) text += ": " + pieces.join(", ");
    // An amount the chosen denominations cannot make up gets its own line, so a remainder is
    // always shown.
    if (b.uncovered != Cents())
        text += "\nNot covered by the chosen denominations: " +
                toQString(formatCents(b.uncovered, "###0.00"));
    p.breakdown->setText(text);
}

void frmPrizeFund2::showSettings() {
    for (int k = 0; k < DenominationCount; ++k) {
        const Denomination& d = m_fund.denominations()[static_cast<std::size_t>(k)];
        m_names[static_cast<std::size_t>(k)]->setText(toQString(d.name));
        m_values[static_cast<std::size_t>(k)]->setText(toQString(d.value));
        m_use[static_cast<std::size_t>(k)]->setChecked(d.use);
    }
    for (int k = 0; k < 9; ++k)
        m_settings[static_cast<std::size_t>(k)]->setChecked(
            m_fund.settings()[static_cast<std::size_t>(k)]);
    // Signals are blocked while the stored choice is shown, so the toggled handler neither writes
    // it back nor redraws the Teams page.
    const QSignalBlocker a(m_season), b(m_current);
    (m_fund.current() ? m_current : m_season)->setChecked(true);
}

// A disabled category: its tab says so, its payee frame, printouts and supply boxes are off.
void frmPrizeFund2::applySettings() {
    // For category n the supply boxes are settings 3+2n and 4+2n: Teams 3 and 4, Bowlers 5 and 6,
    // Subs 7 and 8, as in SettingCaptions.
    for (PrizeCategory c : PrizeCategories) {
        const int n = index(c);
        const bool off = m_fund.disabled(c);
        Page& p = page(c);
        m_tabs->setTabText(n, off ? "Disabled" : tabCaption(c));
        // The frame also stays hidden while an enabled category has no payees.
        p.frame->setVisible(!off && m_fund.payeeCount(c) > 0);
        p.disabled->setVisible(off);
        p.print->menuAction()->setEnabled(!off);
        m_settings[static_cast<std::size_t>(3 + 2 * n)]->setEnabled(!off);
        m_settings[static_cast<std::size_t>(4 + 2 * n)]->setEnabled(!off);
    }
    // The Settings tab is brought to the front after every settings change and at construction.
    m_tabs->setCurrentIndex(3);
}

void frmPrizeFund2::previous(PrizeCategory c) {
    commitFocusedBox();
    m_fund.previous(c, m_prompter);
    showPage(c);
    page(c).boxes[0]->setFocus();
}

void frmPrizeFund2::next(PrizeCategory c) {
    commitFocusedBox();
    // A false result means there was no next payee; the category's print menu then pops up just
    // below the Next button instead of moving focus.
    if (!m_fund.next(c, m_prompter)) {
        // Past the last one: the category's printouts.
        showPage(c);
        Page& p = page(c);
        p.print->popup(p.buttons[1]->mapToGlobal(QPoint(0, p.buttons[1]->height())));
        return;
    }
    showPage(c);
    page(c).boxes[0]->setFocus();
}

void frmPrizeFund2::copyToNext(PrizeCategory c) {
    commitFocusedBox();
    m_fund.copyToNext(c, m_prompter);
    showPage(c);
    page(c).boxes[0]->setFocus();
}

void frmPrizeFund2::begin() {
    commitFocusedBox();
    // After the fund starts entry, every page is redrawn in turn until the first category that is
    // not disabled, whose tab comes to the front with focus in its first box.
    m_fund.begin();
    for (PrizeCategory c : PrizeCategories) {
        showPage(c);
        if (m_fund.disabled(c)) continue;
        m_tabs->setCurrentIndex(index(c));
        page(c).boxes[0]->setFocus();
        return;
    }
    // Reached only when all three categories are disabled.
    m_tabs->setCurrentIndex(3);
    m_prompter.message("You have Teams, Bowlers and Subs disabled");
}

void frmPrizeFund2::resetCurrency() {
    // The default answer is No, so Enter alone keeps the denominations.
    if (m_prompter.askYesNo(
            "Reset Denominations?",
            " Would you really like to reset the dollar denomations back to default?", Answer::No,
            Icon::Question) != Answer::Yes)
        return;
    // The reset changes the whole table, so both the Settings tab and all pages are refreshed.
    m_fund.resetDenominations();
    showSettings();
    for (PrizeCategory c : PrizeCategories)
        showPage(c);
}

void frmPrizeFund2::print(PrizeCategory c, int item) {
    commitFocusedBox();
    std::string text;
    const std::string word = prizeCategoryWord(c);
    // Item 0 gives the breakdown, 2 single labels and any other value the Avery labels; the title
    // set in the session names the report that ShowReport opens.
    if (item == 0) {
        text = moneyBreakdownText(m_fund, c);
        m_session.ReportTitle = word + " Money Breakdown";
    } else if (item == 2) {
        text = singleLabelsText(m_fund, c);
        m_session.ReportTitle = word + " Labels";
    } else {
        text = averyLabelsText(m_fund, c, m_league.constants.EditorPath());
        m_session.ReportTitle = word + " Avery Labels";
    }
    ReportOutput out(m_league.folder);
    (void)writeFinanceReport(out, text);
    // When finishReport returns false, no report is shown.
    if (!out.finishReport(m_prompter)) return;
    ShowReport(m_league, m_session, m_prompter, ReportRequest{.plainText = true}, this);
}

// A box being typed in when a move, a printout or the exit comes is taken as it stands.
void frmPrizeFund2::commitFocusedBox() {
    // Only a focused box with unsaved typing is committed; clearing its modified flag keeps a
    // later call from passing the same text again.
    for (PrizeCategory c : PrizeCategories)
        for (int k = 0; k < 7; ++k) {
            QLineEdit* box = page(c).boxes[static_cast<std::size_t>(k)];
            if (box->hasFocus() && box->isModified()) {
                box->setModified(false);
                m_fund.leaveBox(c, k, fromQString(box->text()));
            }
        }
}

void frmPrizeFund2::reject() {
    // Escape and every other reject go through close, so they meet the same exit question and save
    // as the window's close button.
    close();
}

void frmPrizeFund2::closeEvent(QCloseEvent* event) {
    // Once the fund has been saved, any further close is accepted without asking again.
    if (m_leaving) {
        event->accept();
        return;
    }
    commitFocusedBox();
    // Yes is the default answer; No leaves the dialog open.
    if (m_prompter.askYesNo("Exit Prize Fund", " Exit Prize Fund?", Answer::Yes, Icon::Question) !=
        Answer::Yes) {
        event->ignore();
        return;
    }
    // A save error keeps the dialog open, so nothing typed is lost.
    if (const std::string error = m_fund.save(m_league.folder); !error.empty()) {
        m_prompter.message("The prize fund could not be saved:\n" + error, "Prize Fund",
                           Icon::Exclamation);
        event->ignore();
        return;
    }
    m_leaving = true;
    event->accept();
    // accept ends exec, so editPrizeFund returns.
    QDialog::accept();
}

// Enter and Down move to the next box, Up to the one before; Page Up, Page Down and F5 are the
// buttons of the tab in front.
bool frmPrizeFund2::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the amount boxes are handled here.
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    for (PrizeCategory c : PrizeCategories)
        for (int k = 0; k < 7; ++k) {
            if (watched != page(c).boxes[static_cast<std::size_t>(k)]) continue;
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Down:
                // Moves wrap around: Down or Enter on box 6 goes to box 0, and Up on box 0 goes to
                // box 6, since (0 + 6) % 7 is 6.
                page(c).boxes[static_cast<std::size_t>((k + 1) % 7)]->setFocus();
                return true;
            case Qt::Key_Up:
                page(c).boxes[static_cast<std::size_t>((k + 6) % 7)]->setFocus();
                return true;
            // Any other key reaches the box unchanged.
            default:
                return QDialog::eventFilter(watched, event);
            }
        }
    return QDialog::eventFilter(watched, event);
}

void frmPrizeFund2::keyPressEvent(QKeyEvent* event) {
    const int tab = m_tabs->currentIndex();
    // Only the three payee tabs have these buttons; on the Settings tab the keys get the dialog's
    // usual handling.
    if (tab >= 0 && tab < 3) {
        const auto c = static_cast<PrizeCategory>(tab);
        const Page& p = page(c);
        const int button = event->key() == Qt::Key_PageUp     ? 0
                           : event->key() == Qt::Key_PageDown ? 1
                           : event->key() == Qt::Key_F5       ? 2
                                                              : -1;
        if (button >= 0) {
            QPushButton* b = p.buttons[static_cast<std::size_t>(button)];
            // A hidden or disabled button still takes the key, without acting.
            if (b->isVisible() && b->isEnabled()) b->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void editPrizeFund(League& league, Session& session, Prompter& prompter, QWidget* parent) {
    // Modal; the fund lives only as long as this window, which saves it on a confirmed close.
    frmPrizeFund2 window(league, session, prompter, parent);
    window.exec();
}

} // namespace tolvane
