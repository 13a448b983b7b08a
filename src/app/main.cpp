// tolvane: the league secretary's program.
//   tolvane [PROGRAM_FOLDER | Local]
// The program folder holds one subfolder per league: the folder named, or for the switch "Local"
// the folder "Tolvane" in the home folder, or the folder Tolvane was started in.

#include <QApplication>
#include <QDir>
#include <QFile>

#include "session/windows/Codec.h"
#include "session/windows/QtPrompter.h"
#include "shell/StartUp.h"
#include "shell/windows/frmTolvane.h"

using namespace tolvane;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tolvane");

    std::vector<std::string> args;
    for (const QString& a : QApplication::arguments().mid(1))
        args.push_back(fileNameFromQString(a));
    Session session;
    session.ProgramDir = programDirFromCommandLine(args, fileNameFromQString(QDir::currentPath()),
                                                   fileNameFromQString(QDir::homePath()));
    std::error_code ec;
    fs::create_directories(session.ProgramDir, ec);
    session.ProgramFilesDir = defaultProgramFilesDir();

    League league;
    QtPrompter prompter;
    frmTolvane window(session, league, prompter);
    prompter.setParentWidget(&window);
    if (!window.Main()) return 1;
    return QApplication::exec();
}
