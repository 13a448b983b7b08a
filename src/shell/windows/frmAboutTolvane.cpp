/*
 * Builds the About window: the product name in a larger bold font, a line on its purpose, and the
 * version from the Session. Below them is a centred row of OK, the user guide and the tutorial.
 */
#include "shell/windows/frmAboutTolvane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/Desktop.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

frmAboutTolvane::frmAboutTolvane(const Session& session, Prompter& prompter, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmAboutTolvane");
    setWindowTitle("About Tolvane");

    auto* product = new QLabel("Tolvane");
    product->setObjectName("Label1");
    QFont big = product->font();
    // Doubles the label font's point size.
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    product->setFont(big);
    auto* purpose = new QLabel("The league secretary's program for ten-pin bowling leagues.");
    auto* version = new QLabel("Version " + toQString(session.VersionStr));
    version->setObjectName("Label2");

    // A copy of the folder is captured, because the User Guide handler can run at any time while
    // the dialog is open. The Prompter is captured by reference, so it must outlive the dialog.
    fs::path programFiles = session.ProgramFilesDir;
    DialogButtonRow buttons =
        makeDialogButtons(this,
                          {{"Command1", "&OK", [this] { accept(); }, true},
                           {"Command2", "User Guide",
                            [programFiles, &prompter] { RunAcrobat(programFiles, prompter); }},
                           {"Command3", "&Tutorial", [] { ShowHelp(HelpTopicNo::Tutorial); }}},
                          ButtonPlacement::RowCentre);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(product);
    layout->addWidget(purpose);
    layout->addWidget(version);
    layout->addSpacing(12);
    // The button row is added last, 12 pixels below the version line.
    layout->addLayout(buttons.layout);
}

} // namespace tolvane
