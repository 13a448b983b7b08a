/*
 * Builds the "Track High Games" dialog over a working copy of the league's count settings, kept as
 * a CountsForm that starts from the league constants. Each threshold box feeds the form as the
 * user types and is tidied by the form when it loses focus. OK, the keys handled in keyPressEvent
 * and the recount button all go through store(), which reads every control back through form()
 * before writing the constants. The recount button does nothing until a recount hook is set, which
 * edit() does right after construction.
 */
#include "altsheet/windows/frmConfigureAltStandings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "session/StoreConstants.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {

constexpr const char* BoxCaptions[CountsForm::BoxCount] = {
    "Track the number of {Default 175 games}",  "Track the number of {Default 200 games}",
    "Track the number of {Default 450 series}", "Track the number of {Default 500 series}",
    "Track the number of {Default 600 series}", "Track the number of {Default 700 series}"};

} // namespace

frmConfigureAltStandings::frmConfigureAltStandings(League& league, Prompter& prompter,
                                                   QWidget* parent)
    : QDialog(parent), m_league(league), m_prompter(prompter), m_form(league.constants) {
    setObjectName("frmConfigureAltStandings");
    setWindowTitle("Track High Games");

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel("Options for Printing the 175 200 Games");
    layout->addWidget(title);
    layout->addWidget(new QLabel(
        "You can track the number of 175 games, or change these default values to any number"));
    auto* grid = new QGridLayout;
    for (int b = 0; b < CountsForm::BoxCount; ++b) {
        auto* box = new QLineEdit;
        box->setObjectName(QStringLiteral("Text1_%1").arg(b));
        // Digits only: a count threshold is a whole number of pins.
        box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), box));
        // The validator above is parented to the box, so it is deleted along with it.
        box->setMaximumWidth(70);
        box->installEventFilter(this);
        // textEdited fires only on user edits, not on setText, so showBoxes() and the focus-out
        // rewrite do not loop back into the form.
        connect(box, &QLineEdit::textEdited, this,
                [this, b](const QString& text) { m_form.setText(b, fromQString(text)); });
        auto* label = new QLabel(BoxCaptions[b]);
        label->setBuddy(box);
        grid->addWidget(label, b, 0);
        grid->addWidget(box, b, 1);
        m_boxes[static_cast<std::size_t>(b)] = box;
    }
    layout->addLayout(grid);
    m_explanation = new QLabel;
    m_explanation->setObjectName("Label2");
    layout->addWidget(m_explanation);

    auto* order = new QGroupBox;
    auto* orderLayout = new QVBoxLayout(order);
    const char* orderCaptions[] = {"Print bowlers in team order ",
                                   "Print bowlers in average order "};
    for (int i = 0; i < 2; ++i) {
        m_order[static_cast<std::size_t>(i)] = new QRadioButton(orderCaptions[i]);
        m_order[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        orderLayout->addWidget(m_order[static_cast<std::size_t>(i)]);
    }
    (m_form.teamOrder ? m_order[0] : m_order[1])->setChecked(true);
    layout->addWidget(order);

    m_nextToName = new QComboBox;
    m_nextToName->setObjectName("Combo1");
    for (std::string_view text : countsNextToNameTexts())
        m_nextToName->addItem(toQString(text));
    // The form counts from 1 and the combo box from 0: nextToName 2 selects the second text.
    m_nextToName->setCurrentIndex(m_form.nextToName - 1);
    layout->addWidget(m_nextToName);

    m_space = new QCheckBox("Add a space between each team");
    m_space->setObjectName("Check1");
    m_space->setChecked(m_form.spaceBetweenTeams);
    layout->addWidget(m_space);

    auto* highGame = new QGroupBox;
    auto* highLayout = new QVBoxLayout(highGame);
    int i = 0;
    for (std::string_view text : countsHighGameTexts()) {
        auto* option = new QRadioButton(toQString(text));
        option->setObjectName(QStringLiteral("Option4_%1").arg(i));
        highLayout->addWidget(option);
        m_highGame[static_cast<std::size_t>(i++)] = option;
    }
    // highGameColumn is 1-based; a column of 3 checks m_highGame[2]. The value must lie in 1 to 5
    // to index the five-button array.
    m_highGame[static_cast<std::size_t>(m_form.highGameColumn - 1)]->setChecked(true);
    layout->addWidget(highGame);
    layout->addWidget(new QLabel("If you change values after you start, you can recount them "
                                 "under Edit, Recompute Yearly Highs"));

    DialogButtonRow buttons = makeDialogButtons(
        this, {{"Command3", "&Set to Defaults",
                [this] {
                    m_form.setDefaults();
                    showBoxes();
                }},
               {"Command4", "&Re Count 175, 200 Games", [this] { recount(); }},
               {"Command1", "&OK", [this] { accept(); }, true},
               {"Command2", "&Cancel", [this] { reject(); }},
               {"Command5", "&Help", [this] {
                    m_prompter.message("Double click on each item in the order you want to print "
                                       "them.");
                }}});
    // The index follows the order of the button list above: entry 1 is "&Re Count 175, 200 Games".
    m_recountButton = buttons.buttons[1];
    // Runs after m_recountButton is set, so the button starts disabled until edit() supplies a
    // hook.
    setRecount({});
    layout->addLayout(buttons.layout);
    showBoxes();
}

void frmConfigureAltStandings::setRecount(Recount recount) {
    m_recount = std::move(recount);
    const bool available = static_cast<bool>(m_recount);
    m_recountButton->setEnabled(available);
    m_recountButton->setToolTip(available ? QString() : QString("not available in this version"));
}

bool frmConfigureAltStandings::store() {
    LeagueConstants changed = m_league.constants;
    // When the form's store reports false, storeConstants is not called and the result is still
    // true, so OK closes. Otherwise the result is whatever storeConstants returns, and a false
    // keeps the window open.
    return !form().store(changed) || storeConstants(m_league, changed, m_prompter);
}

void frmConfigureAltStandings::recount() {
    // The new thresholds are stored first: the recount counts with them.
    if (!m_recount || !store()) return;
    // The hook gets this window as its parent, and the dialog closes as accepted only after the
    // hook returns.
    m_recount(this);
    QDialog::accept();
}

void frmConfigureAltStandings::showBoxes() {
    for (int b = 0; b < CountsForm::BoxCount; ++b)
        m_boxes[static_cast<std::size_t>(b)]->setText(toQString(m_form.text(b)));
}

CountsForm frmConfigureAltStandings::form() const {
    // Starts from m_form and reapplies every box's current text with leaveBox, so text still being
    // typed in the focused box is taken in even though its focus-out has not run yet.
    CountsForm f = m_form;
    for (int b = 0; b < CountsForm::BoxCount; ++b) {
        f.setText(b, fromQString(m_boxes[static_cast<std::size_t>(b)]->text()));
        f.leaveBox(b);
    }
    f.teamOrder = m_order[0]->isChecked();
    f.nextToName = m_nextToName->currentIndex() + 1;
    f.spaceBetweenTeams = m_space->isChecked();
    // If no button is checked, highGameColumn keeps the value m_form already held.
    for (int i = 0; i < 5; ++i)
        if (m_highGame[static_cast<std::size_t>(i)]->isChecked()) f.highGameColumn = i + 1;
    return f;
}

void frmConfigureAltStandings::accept() {
    if (store()) QDialog::accept();
}

bool frmConfigureAltStandings::edit(League& league, Prompter& prompter, QWidget* parent,
                                    const Recount& recount) {
    // The window is a local object, so it is destroyed when edit returns; exec() blocks until OK,
    // Cancel or the close box.
    frmConfigureAltStandings window(league, prompter, parent);
    window.setRecount(recount);
    return window.exec() == QDialog::Accepted;
}

bool frmConfigureAltStandings::eventFilter(QObject* watched, QEvent* event) {
    for (int b = 0; b < CountsForm::BoxCount; ++b) {
        QLineEdit* box = m_boxes[static_cast<std::size_t>(b)];
        if (watched != box) continue;
        if (event->type() == QEvent::FocusIn) {
            m_explanation->setText(toQString(CountsForm::explanation(b)));
            // Queued, so the select-all runs after the focus change has been handled rather than
            // during it.
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (event->type() == QEvent::FocusOut) {
            m_form.setText(b, fromQString(box->text()));
            m_form.leaveBox(b);
            // Writes the form's version of the text back, so the box shows the value as the form
            // keeps it.
            box->setText(toQString(m_form.text(b)));
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
                focusNextChild();
                // Returning true consumes the key, so the line edit never sees Enter, Down or Up;
                // focus events are not consumed and still reach the box.
                return true;
            }
            if (key == Qt::Key_Up) {
                focusPreviousChild();
                return true;
            }
        }
    }
    // Events for watched objects that are not threshold boxes, and unhandled keys, fall through to
    // the base filter.
    return QDialog::eventFilter(watched, event);
}

void frmConfigureAltStandings::keyPressEvent(QKeyEvent* event) {
    // Esc and Page Down finish the window as OK does.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_PageDown) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tolvane
