/*
 * Offers three ways to fill an empty league folder, enabling each only when the available callback
 * allows it. The first enabled option is preselected. OK, or Enter on an option, goes through the
 * overridden accept, which records the checked and enabled option in m_chosen before closing;
 * choose returns it, or nothing after Cancel.
 */
#include "league/windows/frmNewLeagueOptions.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "session/windows/DialogButtons.h"

namespace tolvane {

frmNewLeagueOptions::frmNewLeagueOptions(const std::function<bool(NewLeagueOption)>& available,
                                         QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmNewLeagueOptions");
    setWindowTitle("New League Options");

    static const char* const captions[] = {"Start a new league ", "Restore Tolvane Backup  Files",
                                           "Convert files from Tolvora or Tolvira"};
    static const char* const missing[] = {
        "The league configuration window is not available in this version.",
        "Restoring backup files is not available in this version.",
        "The converter program (upvane) was not found beside Tolvane.",
    };
    auto* layout = new QVBoxLayout(this);
    bool preselected = false;
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(captions[i]);
        option->setObjectName(QString("Option1_%1").arg(i));
        // The loop index is cast to NewLeagueOption, so captions and tooltips must follow the
        // enum's value order.
        bool on = available(static_cast<NewLeagueOption>(i));
        option->setEnabled(on);
        if (!on) option->setToolTip(missing[i]);
        // "Start a new league " is preselected; when it cannot be chosen, the first that can.
        if (on && !preselected) {
            option->setChecked(true);
            preselected = true;
        }
        option->installEventFilter(this);
        m_options[i] = option;
        layout->addWidget(option);
    }

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { accept(); }, true},
                                 {"Command2", "&Cancel", [this] { reject(); }}});
    m_ok = buttons.buttons[0];
    // With no option available nothing is checked and OK stays disabled, leaving only Cancel.
    m_ok->setEnabled(preselected);
    layout->addLayout(buttons.layout);
}

bool frmNewLeagueOptions::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a choice is OK.
    if (event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Only an enabled radio button takes Enter here; Enter anywhere else goes on to
            // QDialog.
            if (auto* option = qobject_cast<QRadioButton*>(watched);
                option && option->isEnabled()) {
                // Checking it first makes accept take the option Enter was pressed on, not the one
                // checked before.
                option->setChecked(true);
                accept();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Closes only when some option is both checked and enabled; otherwise the window stays open and
// m_chosen stays empty.
void frmNewLeagueOptions::accept() {
    for (int i = 0; i < 3; ++i) {
        if (m_options[i]->isChecked() && m_options[i]->isEnabled()) {
            m_chosen = static_cast<NewLeagueOption>(i);
            QDialog::accept();
            return;
        }
    }
}

std::optional<NewLeagueOption>
frmNewLeagueOptions::choose(const std::function<bool(NewLeagueOption)>& available,
                            QWidget* parent) {
    frmNewLeagueOptions window(available, parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.chosen();
}

} // namespace tolvane
