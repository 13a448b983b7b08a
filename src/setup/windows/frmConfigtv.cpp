/*
 * Builds the configuration dialog from the control table (configControls and configTabs). It makes
 * one page per tab and registers each control's widget under its table name in m_controls, and
 * each box's caption label in m_labels. User edits, check clicks and option clicks go straight
 * into the session's form, and sync() copies the form's enabled, visible, text and checked state
 * back onto the widgets, along with which tabs are shown. Leaving a box runs through focusChanged
 * and leaveBox, where the form may refuse the entry and send the focus to a box. m_inFocusChange
 * keeps the window's own focus moves out of that path. OK, Cancel, Exit, Esc and the close box
 * each end by setting m_closing before the base QDialog close runs.
 */
#include "setup/windows/frmConfigtv.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "setup/windows/LaneTableModel.h"
#include "setup/windows/ScheduleTab.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

// Fixed pixel width given to numeric boxes.
constexpr int BoxWidth = 70;

// Text and date boxes hold typed entries that the form checks when the focus leaves them. A null
// definition is not a box.
bool isBox(const ConfigControlDef* def) {
    return def && (def->kind == ControlKind::TextBox || def->kind == ControlKind::DateBox);
}

// Controls that can hold the focus and take the Enter, Down and Up moves. Labels and buttons are
// excluded, and a null definition gives false.
bool takesKeys(const ConfigControlDef* def) {
    return def && def->kind != ControlKind::Label && def->kind != ControlKind::Button;
}

} // namespace

// Menus and tab pages are built first because the tab order, the ScheduleTab and sync() all look
// up widgets that buildTab creates.
frmConfigtv::frmConfigtv(ConfigSession& session, Prompter& prompter, ConfigWindowHooks hooks,
                         QWidget* parent)
    : QDialog(parent), m_session(session), m_prompter(prompter), m_hooks(std::move(hooks)) {
    setObjectName("frmConfigtv");
    setWindowTitle("Configuration");

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MenuBar");
    buildMenus(bar);
    layout->setMenuBar(bar);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("SSTab1");
    // Pages are added in tab-number order, so a page's index equals the tab number that def.tab,
    // TabSchedule and the other tab constants use.
    for (int tab = 0; tab < ConfigTabCount; ++tab)
        m_tabs->addTab(buildTab(tab),
                       toQString(configTabs()[static_cast<std::size_t>(tab)].caption));
    // The filter shows ConfigTabsHint in the status bar when the pointer enters the tab bar.
    m_tabs->tabBar()->installEventFilter(this);
    layout->addWidget(m_tabs);

    DialogButtonRow buttons = makeDialogButtons(this,
                                                {{"cmdOK", "&OK", [this] { okClicked(); }},
                                                 {"cmdCancel", "&Cancel", [this] { askCancel(); }},
                                                 {"cmdHelp", "&Help", [this] { helpClicked(); }}},
                                                ButtonPlacement::RowCentre);
    layout->addLayout(buttons.layout);

    m_status = new QStatusBar(this);
    m_status->setObjectName("StatusBar1");
    m_status->setSizeGripEnabled(false);
    layout->addWidget(m_status);

    // The focus moves through the controls in the order of the table, tab by tab.
    QWidget* previous = nullptr;
    for (const ConfigControlDef& def : configControls()) {
        // Only labels are left out of the focus chain. Buttons stay in it, matching the key
        // handling in eventFilter.
        if (!takesKeys(&def) && def.kind != ControlKind::Button) continue;
        QWidget* w = control(def.name);
        if (previous) setTabOrder(previous, w);
        previous = w;
    }

    // ScheduleTab receives m_grid and m_laneModel, which only exist after buildTab(TabSchedule)
    // has run. Its report callback does nothing when no showReport hook is given.
    m_scheduleTab = new ScheduleTab(*this, m_session, m_prompter, m_grid, m_laneModel, [this] {
        if (m_hooks.showReport) m_hooks.showReport(this);
    });
    // Week, date and description widths of the schedule; the starting lane and the lanes narrow.
    const int widths[] = {40, 80, 120};
    // The remaining lane columns keep the header's default width of 28 set in buildTab.
    for (int column = 0; column < 3; ++column)
        m_grid->setColumnWidth(column, widths[column]);
    // sync() needs m_laneModel and m_totalPoints, so it runs after every page is built.
    sync();
    m_tabs->setCurrentIndex(m_session.firstTab());
    // This is connected only after the first tab is chosen, so opening on a tab does not run
    // tabChanged. showEvent handles the opening tab instead.
    connect(m_tabs, &QTabWidget::currentChanged, this, &frmConfigtv::tabChanged);
    // QApplication::focusChanged reports focus moves in any window, and focusChanged filters them
    // down to this one. The connection is kept so the destructor can cut it.
    m_focusConnection =
        connect(qApp, &QApplication::focusChanged, this, &frmConfigtv::focusChanged);
}

frmConfigtv::~frmConfigtv() {
    // Stops the application-wide signal from reaching focusChanged while this window's members are
    // being destroyed.
    disconnect(m_focusConnection);
}

// Returns null for a name that has no widget.
QWidget* frmConfigtv::control(std::string_view name) const {
    auto it = m_controls.find(name);
    return it == m_controls.end() ? nullptr : it->second;
}

// Reverse lookup: a widget counts only when it is the one registered under its object name. The
// description renamed "lblLabel12", the box labels and unrelated widgets all give an empty name.
std::string frmConfigtv::nameOf(QObject* widget) const {
    if (!widget) return {};
    std::string name = fromQString(widget->objectName());
    auto it = m_controls.find(name);
    return it != m_controls.end() && it->second == widget ? name : std::string();
}

std::string frmConfigtv::boxText(QLineEdit* edit) const {
    // A masked date box with nothing typed reads as its separators only.
    QString text = edit->text();
    // With the date mask, an untouched box still reads as its separators. With no digit present,
    // the form sees an empty entry, and the comparison in sync() treats the box as empty.
    if (!edit->inputMask().isEmpty() && !text.contains(QRegularExpression("[0-9]"))) return {};
    return fromQString(text);
}

void frmConfigtv::buildMenus(QMenuBar* bar) {
    QMenu* files = bar->addMenu("&Files");
    files->setObjectName("mnuFiles");
    QAction* exit = files->addAction("E&xit");
    exit->setObjectName("mnuExit");
    connect(exit, &QAction::triggered, this, &frmConfigtv::exitClicked);

    // The schedule grid's pop-up menus; they are never on the menu bar itself.
    QMenu* weeks = bar->addMenu("&Add or Remove Weeks");
    weeks->setObjectName("mnuWeeks");
    // The actions are named by their position in the item list, "mnuWeeks_0" upward, so they can
    // be found by object name while the menu itself stays hidden and disabled.
    int i = 0;
    for (std::string_view caption : WeeksMenuItems) {
        QAction* a = weeks->addAction(toQString(caption));
        a->setObjectName(QString("mnuWeeks_%1").arg(i++));
        a->setEnabled(false);
    }
    weeks->menuAction()->setVisible(false);
    QMenu* swap = bar->addMenu("Swap Schedule");
    swap->setObjectName("mnuSwap");
    i = 0;
    for (std::string_view caption : SwapMenuItems) {
        QAction* a = swap->addAction(toQString(caption));
        a->setObjectName(QString("mnuSwap_%1").arg(i++));
        a->setEnabled(false);
    }
    swap->menuAction()->setVisible(false);

    // N and E: P is the Points tab's, H the Help button's.
    QMenu* print = bar->addMenu("Pri&nt");
    print->setObjectName("mnuPrint");
    QAction* schedule = print->addAction("Print &Schedule");
    schedule->setObjectName("mnuPrintSchedule");
    schedule->setEnabled(false); // enabled with the schedule grid
    QAction* report = print->addAction("Print &Configuration Report");
    report->setObjectName("mnuPrintConfig");
    connect(report, &QAction::triggered, this, &frmConfigtv::printReport);

    // Help is a plain action on the bar with no drop-down menu.
    QAction* help = bar->addAction("H&elp");
    help->setObjectName("mnuHelp");
    connect(help, &QAction::triggered, this, &frmConfigtv::helpClicked);
}

// Makes one tab's page in two passes. First each table control of the tab is created, wired to the
// form and registered. Then the controls are placed in grids: Officers, Scoring, the second custom
// tab and Schedule get hand-laid rows, and the other tabs get one label-and-control row per
// control in table order.
QWidget* frmConfigtv::buildTab(int tab) {
    auto* page = new QWidget;
    page->setObjectName(QString("Tab_%1").arg(tab));
    auto* pageLayout = new QVBoxLayout(page);

    // Frames: the tab's own, or the frames its controls name.
    std::map<std::string, QWidget*, std::less<>> frames;
    // An empty caption means the tab's own frame caption from configTabs. An empty key after that
    // gives an untitled QWidget, and any other key gives a titled group box. Each key gets its
    // frame once, in the order first asked for, with a QGridLayout that the placement code later
    // casts back to.
    auto frameFor = [&](std::string_view caption) -> QWidget* {
        std::string key(caption.empty() ? configTabs()[static_cast<std::size_t>(tab)].frame
                                        : caption);
        auto it = frames.find(key);
        if (it != frames.end()) return it->second;
        QWidget* frame = key.empty() ? new QWidget(page) : new QGroupBox(toQString(key), page);
        new QGridLayout(frame);
        pageLayout->addWidget(frame);
        frames[key] = frame;
        return frame;
    };

    // Every control of the tab, made in focus order inside its frame.
    auto* group = tab == TabScoring ? new QButtonGroup(page) : nullptr;
    for (const ConfigControlDef& def : configControls()) {
        if (def.tab != tab) continue;
        QWidget* frame = frameFor(def.frame);
        QString name = toQString(def.name);
        QString caption = toQString(def.caption);
        QWidget* w = nullptr;
        switch (def.kind) {
        case ControlKind::TextBox:
        case ControlKind::DateBox: {
            auto* edit = new QLineEdit(frame);
            // Two digits, a dash, two digits, a dash and four digits, with unfilled positions
            // shown as underscores.
            if (def.kind == ControlKind::DateBox) edit->setInputMask("99-99-9999;_");
            edit->setMaxLength(def.maxLength);
            if (def.numeric) edit->setFixedWidth(BoxWidth);
            // The name is copied because the table entry is only borrowed. textEdited fires only
            // on user typing, so setText calls from sync() are not written back into the form.
            connect(edit, &QLineEdit::textEdited, this, [this, edit, n = std::string(def.name)] {
                std::string text = boxText(edit);
                // The form may reshape a Text11_ entry while it is typed. The box then shows the
                // reshaped text, and that text is what the form stores.
                if (n.starts_with("Text11_")) {
                    std::string shown = ConfigForm::typingText11(text);
                    if (shown != text) edit->setText(toQString(shown));
                    text = shown;
                }
                m_session.form().setText(n, text);
                // m_totalPoints exists only once the tab holding Text7_1 has been built.
                if (m_totalPoints)
                    m_totalPoints->setText(toQString(m_session.form().totalPointsText()));
            });
            // A box gets a label only when its table entry has a caption. The label's buddy lets
            // its Alt letter move the focus into the box.
            if (!caption.isEmpty()) {
                auto* label = new QLabel(caption, frame);
                label->setObjectName("lbl" + name);
                label->setBuddy(edit);
                m_labels[std::string(def.name)] = label;
            }
            w = edit;
            break;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(caption, frame);
            // clicked fires only for user clicks, not for setChecked in sync(). The sync() that
            // follows shows whatever the form enabled or hid in response.
            connect(box, &QCheckBox::clicked, this, [this, n = std::string(def.name)](bool on) {
                m_session.form().setChecked(n, on);
                sync();
            });
            w = box;
            break;
        }
        case ControlKind::OptionButton: {
            auto* option = new QRadioButton(caption, frame);
            group->addButton(option);
            connect(option, &QRadioButton::clicked, this, [this, n = std::string(def.name)] {
                m_session.form().selectOption(n);
                sync();
            });
            w = option;
            break;
        }
        case ControlKind::Label:
            w = new QLabel(caption, frame);
            break;
        case ControlKind::Button: {
            auto* button = new QPushButton(caption, frame);
            // Keeps a focused button from becoming the dialog's default, so QDialog does not press
            // it on Enter.
            button->setAutoDefault(false);
            w = button;
            break;
        }
        }
        // nameOf depends on the object name equalling the table name.
        w->setObjectName(name);
        // Enter, Down and Up move on from buttons as from boxes ("&More Options" sits between
        // the blind boxes); Space or the button's Alt letter presses it.
        if (takesKeys(&def) || def.kind == ControlKind::Button) w->installEventFilter(this);
        m_controls[std::string(def.name)] = w;
    }

    // Placement: a label and its box per row unless the tab lays out its own rows.
    auto grid = [&](std::string_view caption) {
        // The cast holds because frameFor gives every frame a QGridLayout.
        return static_cast<QGridLayout*>(frameFor(caption)->layout());
    };
    auto labelOf = [&](std::string_view box) -> QWidget* {
        auto it = m_labels.find(box);
        return it == m_labels.end() ? nullptr : it->second;
    };
    // A box takes column 0 for its label, if it has one, and column 1 for itself. Any other
    // control spans both columns. Each call uses one row.
    auto place = [&](QGridLayout* g, int& row, std::string_view name) {
        const ConfigControlDef* def = findConfigControl(name);
        QWidget* w = control(name);
        if (isBox(def)) {
            if (QWidget* label = labelOf(name)) g->addWidget(label, row, 0);
            g->addWidget(w, row, 1, Qt::AlignLeft);
        } else {
            g->addWidget(w, row, 0, 1, 2, Qt::AlignLeft);
        }
        ++row;
    };

    switch (tab) {
    // Rows 0 to 2 hold single boxes spanning columns 1 to 3. Rows 3 to 7 pair a name box with a
    // phone box.
    case TabOfficers: {
        QGridLayout* g = grid("");
        for (int i = 0; i < 3; ++i) {
            std::string box = "Text1_" + std::to_string(i);
            g->addWidget(labelOf(box), i, 0);
            g->addWidget(control(box), i, 1, 1, 3);
        }
        for (int i = 3; i <= 11; i += 2) {
            // Pairs start at odd boxes: 3 gives row 3 with Text1_3 and Text1_4, 5 gives row 4, and
            // so on up to 11, which gives row 7.
            int row = 3 + (i - 3) / 2;
            std::string name = "Text1_" + std::to_string(i),
                        phone = "Text1_" + std::to_string(i + 1);
            // On row 7, the control Text1_11 itself takes column 0 in place of a label, and
            // Text1_12 and Text1_13 fill the pair.
            if (i == 11) {
                g->addWidget(control("Text1_11"), row, 0);
                name = "Text1_12";
                phone = "Text1_13";
            } else {
                g->addWidget(labelOf(name), row, 0);
            }
            g->addWidget(control(name), row, 1);
            g->addWidget(labelOf(phone), row, 2);
            g->addWidget(control(phone), row, 3);
        }
        // The three check boxes follow the last pair row, on rows 8 to 10, spanning all four
        // columns.
        int row = 8;
        for (const char* check : {"Check13", "Check9", "Check1"})
            g->addWidget(control(check), row++, 0, 1, 4);
        break;
    }
    case TabScoring: {
        // Rows 0 to 3 hold the options. Rows 4 to 6 pair Text3_0 with Text3_1, Text3_2 with
        // Text3_3, and Text3_4 with Text3_5. Rows 7 to 11 hold the checks, and row 12 holds
        // Label2_3.
        QGridLayout* g = grid("");
        int row = 0;
        for (int i = 0; i < 4; ++i)
            g->addWidget(control("Option2_" + std::to_string(i)), row++, 0, 1, 4);
        for (int i = 0; i < 6; i += 2) {
            std::string pct = "Text3_" + std::to_string(i), base = "Text3_" + std::to_string(i + 1);
            g->addWidget(labelOf(pct), row, 0);
            g->addWidget(control(pct), row, 1);
            g->addWidget(labelOf(base), row, 2);
            g->addWidget(control(base), row, 3);
            ++row;
        }
        for (int i = 0; i < 5; ++i)
            g->addWidget(control("Check2_" + std::to_string(i)), row++, 0, 1, 4);
        g->addWidget(control("Label2_3"), row++, 0, 1, 4);
        break;
    }
    case TabCustom2: {
        QGridLayout* g = grid("");
        int row = 0;
        for (const ConfigControlDef& def : configControls()) {
            // Text8_1 is skipped here because it is placed on Text8_8's row when that entry comes
            // up.
            if (def.tab != tab || def.name == "Text8_1") continue;
            if (def.name == "Text8_8") {
                // "... beating the other team by [pins] pins (0 or 1 Usually 0)   [points]"
                auto* line = new QHBoxLayout;
                line->addWidget(labelOf("Text8_8"));
                line->addWidget(control("Text8_8"));
                line->addWidget(labelOf("Text8_1"));
                line->addStretch();
                g->addLayout(line, row, 0);
                // The label line fills column 0 and the Text8_1 box sits in column 1 of the same
                // row.
                g->addWidget(control("Text8_1"), row++, 1, Qt::AlignLeft);
                continue;
            }
            place(g, row, def.name);
        }
        break;
    }
    case TabSchedule: {
        QGridLayout* g = grid("");
        int row = 0;
        for (const char* name : {"Text10_1", "Text10_3", "Label10_0", "Text10_6", "MaskEdBox1"})
            place(g, row, name);
        auto* buttons = new QHBoxLayout;
        for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
            control(name)->setEnabled(false); // the schedule grid's commands
            buttons->addWidget(control(name));
        }
        buttons->addStretch();
        g->addLayout(buttons, row++, 0, 1, 2);
        g->addWidget(control("Label10_1"), row++, 0, 1, 2);
        m_grid = new QTableView(page);
        m_grid->setObjectName("MSFlexGrid1");
        m_laneModel = new LaneTableModel(m_grid);
        m_grid->setModel(m_laneModel);
        // The grid is display only: no cell editing or selection.
        m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_grid->setSelectionMode(QAbstractItemView::NoSelection);
        m_grid->verticalHeader()->hide();
        m_grid->verticalHeader()->setDefaultSectionSize(20);
        m_grid->horizontalHeader()->setMinimumSectionSize(20);
        m_grid->horizontalHeader()->setDefaultSectionSize(28);
        m_grid->setMinimumHeight(220);
        // The lane grid's row takes any extra height, which is why this page gets no trailing
        // stretch.
        g->setRowStretch(row, 1);
        g->addWidget(m_grid, row++, 0, 1, 2);
        auto* keys = new QHBoxLayout;
        auto* green = static_cast<QLabel*>(control("Label10_2"));
        green->setStyleSheet("background-color: #00ff00; padding: 2px;");
        auto* yellow = static_cast<QLabel*>(control("Label10_3"));
        yellow->setStyleSheet("background-color: #ffff00; padding: 2px;");
        keys->addWidget(green);
        keys->addWidget(yellow);
        keys->addStretch();
        g->addLayout(keys, row++, 0, 1, 2);
        break;
    }
    default: {
        // Row counters per frame. operator[] starts each new frame at row 0.
        std::map<QWidget*, int> rows;
        for (const ConfigControlDef& def : configControls()) {
            // Label12 is skipped in table order and placed on the row after Text7_1 instead.
            if (def.tab != tab || def.name == "Label12") continue;
            QWidget* frame = frameFor(def.frame);
            auto* g = static_cast<QGridLayout*>(frame->layout());
            place(g, rows[frame], def.name);
            if (def.name == "Text7_1") {
                // Label12 shows the total points a team can win, beside its description.
                QWidget* description = control("Label12");
                // The table's Label12 becomes the description under a new name. A new QLabel takes
                // the name "Label12" and its m_controls entry, so later lookups and sync() reach
                // the number rather than the description.
                description->setObjectName("lblLabel12");
                m_totalPoints = new QLabel(frame);
                m_totalPoints->setObjectName("Label12");
                m_controls["Label12"] = m_totalPoints;
                g->addWidget(description, rows[frame], 0);
                // The post-increment moves the frame's row counter past this extra row.
                g->addWidget(m_totalPoints, rows[frame]++, 1);
            }
        }
        // Command7, the "&More Options" button, is wired only when the Blinds tab is built.
        if (tab == TabBlinds)
            connect(static_cast<QPushButton*>(control("Command7")), &QPushButton::clicked, this,
                    &frmConfigtv::moreOptions);
        break;
    }
    }
    // Every page except Schedule pushes its frames to the top.
    if (tab != TabSchedule) pageLayout->addStretch();
    return page;
}

// Copies the form onto the widgets. It sets enabled and hidden flags, box text, and check state on
// checkable buttons, and gives each box's label the same enabled and hidden state as the box.
// Buttons are left alone so their enabled state is set elsewhere, and Label12 is left alone
// because it shows the total set below.
void frmConfigtv::sync() {
    const ConfigForm& form = m_session.form();
    for (const auto& [name, state] : form.controls()) {
        QWidget* w = control(name);
        if (!w || name == "Label12") continue;
        const ConfigControlDef* def = findConfigControl(name);
        if (def && def->kind == ControlKind::Button) continue;
        w->setEnabled(state.enabled);
        w->setHidden(!state.visible);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // Comparing through boxText keeps an empty date box from being rewritten. It also
            // leaves the caret alone when the text already matches.
            if (boxText(edit) != state.text) edit->setText(toQString(state.text));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button && button->isCheckable()) {
            // The blocker keeps setChecked's signals from passing as a change of the button.
            QSignalBlocker block(button);
            button->setChecked(state.checked);
        }
        if (auto it = m_labels.find(name); it != m_labels.end()) {
            it->second->setEnabled(state.enabled);
            it->second->setHidden(!state.visible);
        }
    }
    m_totalPoints->setText(toQString(form.totalPointsText()));
    for (int tab = 0; tab < ConfigTabCount; ++tab)
        m_tabs->setTabVisible(tab, form.tabVisible(tab));
    // The lane model is told the week held in Text10_3, converted by Val.
    m_laneModel->setCurrentWeek(static_cast<int>(Val(form.text("Text10_3"))));
}

bool frmConfigtv::eventFilter(QObject* watched, QEvent* event) {
    // The tab bar is filtered only for the hover hint and is otherwise passed on.
    if (watched == m_tabs->tabBar()) {
        if (event->type() == QEvent::Enter) m_status->showMessage(toQString(ConfigTabsHint));
        return QDialog::eventFilter(watched, event);
    }
    std::string name = nameOf(watched);
    const ConfigControlDef* def = findConfigControl(name);
    // Widgets that are not registered controls, such as box labels, get no special handling.
    if (!def) return QDialog::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl and Alt combinations pass through, so shortcuts and Alt letters still work.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
        // Enter and Down move forward (and may turn the tab), Up moves back.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->key() == Qt::Key_Down) {
            // The direction is recorded before moving, because focusChanged uses it to decide
            // whether leaving the tab's last control turns the tab.
            m_movingForward = true;
            moveFocus(true);
            // The key is consumed, so the box or button never sees Enter or the arrow key.
            return true;
        }
        if (key->key() == Qt::Key_Up) {
            m_movingForward = false;
            moveFocus(false);
            return true;
        }
        // Auto proper case in the officer boxes.
        auto* edit = qobject_cast<QLineEdit*>(watched);
        // Applies only to single-character keys in the officer boxes, and only when the form has
        // proper casing turned on.
        if (edit && name.starts_with("Text1_") && m_session.form().autoProperCase() &&
            key->text().size() == 1) {
            char typed = key->text().at(0).toLatin1();
            // The form decides the case from the text before the caret, or before the selection
            // start when text is selected.
            int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            char shown = ConfigForm::properCaseKey(fromQString(edit->text().left(caret)), typed);
            if (shown != typed) {
                // insert replaces any selection with the recased character. The form is updated
                // here, and the key is consumed so the original character is not typed as well.
                edit->insert(QString(QChar(shown)));
                m_session.form().setText(name, boxText(edit));
                return true;
            }
        }
        break;
    }
    case QEvent::FocusIn:
        // Check10 shows its hint on hover rather than on focus.
        if (!def->hint.empty() && name != "Check10") m_status->showMessage(toQString(def->hint));
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        break;
    case QEvent::Enter:
        if (name == "Check10") m_status->showMessage(toQString(def->hint));
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmConfigtv::moveFocus(bool forward) {
    QWidget* from = focusWidget();
    // m_refused is cleared before the move so that only a refusal caused by this move, set in
    // leaveBox, counts.
    m_refused = false;
    focusNextPrevChild(forward);
    // Leaving the last control of a tab moving forward selects the next tab even when no other
    // control follows it in the window; a box that refused its entry keeps the focus instead.
    if (forward && !m_refused && focusWidget() == from && !nameOf(from).empty())
        focusChanged(from, m_tabs);
}

void frmConfigtv::focusChanged(QWidget* old, QWidget* now) {
    // Ignores nested calls, moves made while the window is closing, null widgets, and focus going
    // outside this window.
    if (m_inFocusChange || m_closing || !old || !now || !isAncestorOf(now)) return;
    std::string name = nameOf(old);
    const ConfigControlDef* def = findConfigControl(name);
    if (!def) return;
    m_inFocusChange = true;
    // Controls other than boxes are left without a check.
    bool accepted = !isBox(def) || leaveBox(name);
    // The tab turns only on a key move forward from the current tab's last active control, as the
    // form reports it. A negative next tab means there is nowhere to go, and the ScheduleOnly mode
    // never turns.
    if (accepted && m_movingForward && m_tabs->currentIndex() == def->tab &&
        m_session.form().lastActiveControl(def->tab) == name) {
        int next = nextTabMovingForward(def->tab, m_session.newLeague());
        if (next >= 0) next = m_session.form().nextVisibleTab(next);
        if (next >= 0 && m_session.mode() != ConfigMode::ScheduleOnly) selectTab(next);
    }
    m_inFocusChange = false;
}

bool frmConfigtv::leaveBox(std::string_view name) {
    // sync() runs in both cases because leaving a box can change what other controls show. An
    // accepted box is also reported to the schedule tab.
    ConfigForm::LeaveResult r = m_session.form().leave(name, m_prompter);
    if (r.accepted) m_scheduleTab->boxLeft(name);
    sync();
    if (r.accepted) return true;
    // On refusal, the focus goes to the box the form names, which may be a different box from the
    // one left.
    m_refused = true;
    goToBox(r.focus);
    return false;
}

// Runs the leave check on the focused box before OK or printing, since that entry may not have
// been left yet. A non-box or no focus counts as accepted. The guard keeps the resulting focus
// moves out of focusChanged.
bool frmConfigtv::commitFocusedBox() {
    std::string name = nameOf(focusWidget());
    if (!isBox(findConfigControl(name))) return true;
    m_inFocusChange = true;
    bool accepted = leaveBox(name);
    m_inFocusChange = false;
    return accepted;
}

// Does nothing for an unknown name. The tab is switched with signals blocked so tabChanged does
// not run. The guard is restored rather than cleared so a call made from inside focusChanged keeps
// that guard set.
void frmConfigtv::goToBox(std::string_view name) {
    const ConfigControlDef* def = findConfigControl(name);
    QWidget* w = control(name);
    if (!def || !w) return;
    bool guard = m_inFocusChange;
    m_inFocusChange = true;
    if (m_tabs->currentIndex() != def->tab) {
        QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(def->tab);
    }
    w->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
    m_inFocusChange = guard;
}

void frmConfigtv::selectTab(int tab) {
    // This does emit currentChanged, so tabChanged runs as for a user click.
    m_tabs->setCurrentIndex(tab);
    for (const ConfigControlDef& def : configControls()) {
        if (def.tab != tab || !takesKeys(&def)) continue;
        QWidget* w = control(def.name);
        // isHidden tests the widget's own flag, which is meaningful even before the new page has
        // been shown. If no control qualifies, the focus stays where it was.
        if (w->isEnabled() && !w->isHidden()) {
            bool guard = m_inFocusChange;
            m_inFocusChange = true;
            w->setFocus(Qt::TabFocusReason);
            m_inFocusChange = guard;
            return;
        }
    }
}

void frmConfigtv::tabChanged(int index) {
    // In ScheduleOnly mode, choosing any other tab shows the message and switches back with
    // signals blocked, so this handler is not re-entered.
    if (m_session.mode() == ConfigMode::ScheduleOnly && index != TabSchedule) {
        m_prompter.message("Only the Lanes Tab is available at this time");
        QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(TabSchedule);
    }
    // The schedule tab is told it was entered whether the user chose it or was sent back to it.
    if (m_tabs->currentIndex() == TabSchedule) m_scheduleTab->entered();
}

// The opening tab never went through tabChanged, so it is handled here. Entering the schedule tab
// is deferred until the show has finished.
void frmConfigtv::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_tabs->currentIndex() == TabOfficers)
        control("Text1_0")->setFocus(Qt::ActiveWindowFocusReason);
    if (m_tabs->currentIndex() == TabSchedule)
        QTimer::singleShot(0, this, [this] { m_scheduleTab->entered(); });
}

void frmConfigtv::okClicked() {
    if (!commitFocusedBox()) return;
    // The session is told whether the lane grid currently has any rows.
    const bool scheduleShown = m_laneModel && m_laneModel->rowCount() > 0;
    const ConfigSession::OkStep step =
        m_session.okOnTab(m_tabs->currentIndex(), scheduleShown, m_prompter);
    sync();
    switch (step.kind) {
    case ConfigSession::OkStep::Kind::Stay:
        if (!step.focus.empty()) goToBox(step.focus);
        return;
    case ConfigSession::OkStep::Kind::NextTab:
        selectTab(step.tab);
        return;
    case ConfigSession::OkStep::Kind::Store:
        break;
    }
    // If saving the schedule fails, OK stops before anything is committed.
    if (!m_scheduleTab->saveForOk()) return;
    ConfigSession::Outcome out = m_session.commit(m_prompter);
    sync();
    if (!out.result) {
        if (!out.focus.empty()) goToBox(out.focus);
        return;
    }
    m_result = out.result;
    // Setting m_closing first means the later reject and close paths do not ask again, and
    // focusChanged ignores the focus moves caused by closing.
    m_closing = true;
    QDialog::accept();
}

void frmConfigtv::askCancel() {
    // No is the default answer, so only Yes discards the changes.
    Answer a = m_prompter.askYesNo(
        "Abort Configure Tolvane",
        "Cancel will abort and you will lose any changes\n      Do you wish to continue?",
        Answer::No);
    if (a != Answer::Yes) return;
    m_session.cancel(&m_prompter);
    m_result.reset();
    m_closing = true;
    // Calls the base reject directly so the override does not ask the question a second time.
    QDialog::reject();
}

void frmConfigtv::reject() {
    // Once closing has been decided, Esc or reject closes without asking.
    if (m_closing) {
        QDialog::reject();
        return;
    }
    askCancel();
}

void frmConfigtv::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        QDialog::closeEvent(event);
        return;
    }
    // The window stays open until the question is answered. Yes then closes it through
    // QDialog::reject.
    event->ignore();
    askCancel();
}

void frmConfigtv::exitClicked() {
    // Exit discards the changes without the question that Cancel asks.
    m_session.cancel(&m_prompter);
    m_result.reset();
    m_closing = true;
    QDialog::reject();
}

void frmConfigtv::helpClicked() {
    if (m_hooks.showHelp)
        m_hooks.showHelp(HelpTopicNo::Configuration);
    else
        ShowHelp(HelpTopicNo::Configuration);
}

void frmConfigtv::printReport() {
    if (!commitFocusedBox()) return;
    // The focused box is checked first, then the form is stored. A refusal at either step ends
    // here, the second one after moving the focus to the box the form names.
    ConfigForm::LeaveResult stored = m_session.storeBeforePrint(m_prompter);
    sync();
    if (!stored.accepted) {
        if (!stored.focus.empty()) goToBox(stored.focus);
        return;
    }
    // An empty string from writeReport means the report was written.
    std::string error = m_session.writeReport();
    if (!error.empty()) {
        m_prompter.message("The configuration report could not be written (" + error + ").", "",
                           Icon::Stop);
        return;
    }
    // Without a showReport hook, the report is written but not shown.
    if (m_hooks.showReport) m_hooks.showReport(this);
}

void frmConfigtv::moreOptions() {
    m_prompter.message(BlindPinsExplanation);
}

std::optional<ConfigResult> openConfiguration(QWidget* parent, League& league, Session& session,
                                              Prompter& prompter, ConfigStart start,
                                              const ConfigWindowHooks& hooks) {
    ConfigSession config(league, session, start);
    // The window holds a reference to `config`. It is declared after it, so it is destroyed first.
    frmConfigtv window(config, prompter, hooks, parent);
    window.exec();
    // exec runs the dialog modally. The result is copied out before the window and the session go
    // away.
    return window.result();
}

} // namespace tolvane
