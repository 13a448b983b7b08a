#pragma once
// About Tolvane: the product, its version, and the ways into the user guide and the tutorial.
// Controls: Label1 (the product), Label2 ("Version " and the version), Command1 "&OK",
// Command2 "User Guide", Command3 "&Tutorial".

#include <QDialog>

#include "session/Prompter.h"
#include "session/Session.h"

namespace tolvane {

class frmAboutTolvane : public QDialog {
    Q_OBJECT
public:
    frmAboutTolvane(const Session& session, Prompter& prompter, QWidget* parent = nullptr);
};

} // namespace tolvane
