/*
 * Asks for the league's type with one option button per caption. OK stays disabled until a button
 * is checked. A checked button is held as the selection, and OK copies it into the choice before
 * accepting, so closing the window leaves the choice empty.
 */
#include "shell/windows/frmLeagueType.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/windows/Codec.h"

namespace tolvane {

frmLeagueType::frmLeagueType(QWidget* parent) : QDialog(parent) {
    setObjectName("frmLeagueType");
    setWindowTitle("Type of league");
    auto* layout = new QVBoxLayout(this);
    // The caption's index is cast to LeagueType, so the captions must be listed in the enum's
    // order.
    for (std::size_t i = 0; i < LeagueTypeCaptions.size(); ++i) {
        auto* option = new QRadioButton(toQString(LeagueTypeCaptions[i]), this);
        option->setObjectName(QString("Option1_%1").arg(i));
        const auto type = static_cast<LeagueType>(i);
        // Option buttons sharing a parent exclude one another. toggled fires for the button losing
        // its check as well, and that call is ignored.
        connect(option, &QRadioButton::toggled, this, [this, type](bool on) {
            if (!on) return;
            m_selected = type;
            m_ok->setEnabled(true);
        });
        layout->addWidget(option);
    }
    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton("&OK", this);
    m_ok->setObjectName("cmdOK");
    m_ok->setEnabled(false);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_choice = m_selected;
        accept();
    });
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addStretch();
    layout->addLayout(buttons);
}

std::optional<LeagueType> askLeagueType(QWidget* parent) {
    frmLeagueType window(parent);
    // The exec() result is not needed: choice() is empty unless OK was pressed.
    window.exec();
    return window.choice();
}

} // namespace tolvane
