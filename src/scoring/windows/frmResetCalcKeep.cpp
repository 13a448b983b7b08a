/*
 * Asks for one number, how many games to keep averages for. It is preset to 21 and selected, so
 * typing replaces it. games() passes the box text through calcKeepGames for the caller to use
 * after the dialog is accepted. The window itself changes nothing.
 */
#include "scoring/windows/frmResetCalcKeep.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "scoring/AverageRecompute.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

frmResetCalcKeep::frmResetCalcKeep(QWidget* parent) : QDialog(parent) {
    setObjectName("frmResetCalcKeep");
    setWindowTitle("Set Calculate Keep Averages");
    auto* text = new QLabel(CalcKeepText, this);
    text->setObjectName("Label1");
    text->setWordWrap(true);
    m_games = new QLineEdit("21", this);
    m_games->setObjectName("Text1");
    m_games->setMaxLength(2);
    m_games->setMaximumWidth(60);
    m_games->setAlignment(Qt::AlignRight);
    auto* form = new QFormLayout;
    form->addRow("Keep  the averages for how many games (0 to 21)", m_games);
    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { accept(); }, true},
                                 {"Command2", "&Cancel", [this] { reject(); }},
                                 helpButton("Command3", HelpTopicNo::UpdateScores)});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addLayout(buttons.layout);
    // The width is fixed at 460 while the height follows the layout, so the wrapped explanation
    // label sets how tall the window is.
    resize(460, sizeHint().height());
    m_games->setFocus();
    m_games->selectAll();
}

// OK accepts without checking the text; it is only converted here when read.
int frmResetCalcKeep::games() const {
    return calcKeepGames(fromQString(m_games->text()));
}

} // namespace tolvane
