#include "shell/windows/frmAboutTolvane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/windows/Codec.h"
#include "shell/windows/Desktop.h"
#include "shell/windows/HelpWindow.h"

namespace tolvane {

namespace {
constexpr int HelpTopicTutorial = 10930;
}

frmAboutTolvane::frmAboutTolvane(const Session& session, Prompter& prompter, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmAboutTolvane");
    setWindowTitle("About Tolvane");

    auto* product = new QLabel("Tolvane");
    product->setObjectName("Label1");
    QFont big = product->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    product->setFont(big);
    auto* purpose = new QLabel("The league secretary's program for ten-pin bowling leagues.");
    auto* version = new QLabel("Version " + toQString(session.VersionStr));
    version->setObjectName("Label2");

    auto* ok = new QPushButton("&OK");
    ok->setObjectName("Command1");
    ok->setDefault(true);
    auto* guide = new QPushButton("User Guide");
    guide->setObjectName("Command2");
    guide->setAutoDefault(false);
    auto* tutorial = new QPushButton("&Tutorial");
    tutorial->setObjectName("Command3");
    tutorial->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(guide);
    buttons->addWidget(tutorial);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(product);
    layout->addWidget(purpose);
    layout->addWidget(version);
    layout->addSpacing(12);
    layout->addLayout(buttons);

    fs::path programFiles = session.ProgramFilesDir;
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(guide, &QPushButton::clicked, this,
            [programFiles, &prompter] { RunAcrobat(programFiles, prompter); });
    connect(tutorial, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpTopicTutorial); });
}

} // namespace tolvane
