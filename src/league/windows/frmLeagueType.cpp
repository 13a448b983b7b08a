/*
 * Asks which bowler categories the league has: four radio buttons, none checked at first, and an
 * OK button that stays disabled until one is picked. choose returns the pick, or nothing when the
 * window is closed without OK.
 */
#include "league/windows/frmLeagueType.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "session/windows/DialogButtons.h"

namespace tolvane {

frmLeagueType::frmLeagueType(QWidget* parent) : QDialog(parent) {
    setObjectName("frmLeagueType");
    setWindowTitle("Type of league");
    auto* layout = new QVBoxLayout(this);
    static const char* const captions[] = {"Mixed League", "All Male League", "All Female League",
                                           "Adult Junior League"};
    for (int i = 0; i < 4; ++i) {
        m_options[i] = new QRadioButton(captions[i]);
        m_options[i]->setObjectName(QString("Option1_%1").arg(i));
        layout->addWidget(m_options[i]);
        connect(m_options[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            // The button index is cast straight to LeagueType, so the captions must follow the
            // enum's value order.
            m_chosen = static_cast<LeagueType>(i);
            m_ok->setEnabled(true);
        });
    }
    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { accept(); }, true}});
    m_ok = buttons.buttons[0];
    m_ok->setEnabled(false);
    layout->addLayout(buttons.layout);
}

std::optional<LeagueType> frmLeagueType::choose(QWidget* parent) {
    frmLeagueType window(parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.chosen();
}

} // namespace tolvane
